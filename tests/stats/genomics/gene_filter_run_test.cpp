// The gene filter through the analysis frame: ten genes of two records each on four arrays
// in two groups, the weights of R's rule on the gene means (a constant gene weighs 0); the
// table of the most relevant share with its percentile, the saved column on every record of
// each gene, and an array without a group stopping the run.
#include "stats/genomics/gene_filter_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/stats/genomics/relieff_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana::gene_filter_run_test {

namespace ref = prueba::referencia_relieff;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

const Textos kArreglos{"a1", "a2", "a3", "a4"};

std::string Gen(int g) { return (g < 10 ? "g0" : "g") + std::to_string(g); }

class CorridaGenes : public prueba::CorridaDePrueba {
 protected:
  CorridaGenes() : prueba::CorridaDePrueba(30) {
    op.SetXlabel("Genes");
    algoritmo = [this](TOperGen& o) { FiltrarGenes(o, opciones); };
    for (std::size_t v = 0; v < 4; ++v) {
      std::vector<double> x;
      for (std::size_t i = v; i < ref::Genes.size(); i += 4) x.push_back(ref::Genes[i]);
      Columna(static_cast<int>(v) + 1, kArreglos[v], tdReal, Celdas(x));
    }
    Textos codigos;
    for (int i = 0; i < 20; ++i) codigos.push_back(Gen(i / 2 + 1));
    Columna(5, "gen", tdCategoria, codigos);
    s.roles = {{TCajaDeRol::Y, kArreglos}, {TCajaDeRol::X, {"gen"}}};
    opciones.etiquetas = {"1", "1", "2", "2"};
  }
  TOpcionesGenes opciones;
};

TEST_F(CorridaGenes, ListaLaParteMasRelevanteConSuPercentil) {
  opciones.guardarRelevancias = false;
  const struct {
    double pct;
    std::vector<int> genes;  // 1-based, most relevant first
  } casos[] = {{5, {1}}, {30, {1, 4, 9}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pct);
    opciones.porcentaje = c.pct;
    ASSERT_TRUE(Correr());
    const std::vector<Filas> tablas = prueba::TablasDe(*op.Resultado);
    ASSERT_EQ(1u, tablas.size());
    const Filas& t = tablas[0];
    ASSERT_EQ(c.genes.size() + 1, t.size());
    EXPECT_EQ((Textos{"CVariables", "CRelevancia", "CPercentil"}), t[0]);
    for (std::size_t q = 0; q < c.genes.size(); ++q) {
      EXPECT_EQ("C" + Gen(c.genes[q]), t[q + 1][0]);
      EXPECT_NEAR(ref::GenesPesos[static_cast<std::size_t>(c.genes[q] - 1)], Numero(t[q + 1][1]), 1e-12);
      EXPECT_NEAR((10.0 - static_cast<double>(q)) / 11 * 100, Numero(t[q + 1][2]), 1e-12);
    }
  }
}

TEST_F(CorridaGenes, GuardaLaRelevanciaEnCadaRegistroDelGen) {
  const int columnas = tabla->LeerNroCampos();
  const int j = columnas + 1;
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_TRUE(Correr());
    // "Sobreescribir" reuses the column on the second run.
    ASSERT_EQ(j, tabla->LeerNroCampos());
    EXPECT_EQ("Relevancia", tabla->LeerEtiqueta(j));
    for (int i = 1; i <= 20; ++i)
      EXPECT_NEAR(ref::GenesPesos[static_cast<std::size_t>((i - 1) / 2)],
                  std::stod(tabla->LeerCelda(Row{i}, Col{j})), 1e-12)
          << "record " << i;
    EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
    const Textos& l = op.Resultado->Lineas();
    EXPECT_NE(std::find(l.begin(), l.end(), "Relevancias guardadas en la tabla de datos"), l.end());
  }
}

TEST_F(CorridaGenes, UnArregloSinGrupoEsElErrorGenerico) {
  opciones.etiquetas = {"1", "1", "1", ""};
  const int columnas = tabla->LeerNroCampos();
  EXPECT_FALSE(Correr());
  EXPECT_TRUE(op.Error);
  EXPECT_EQ("Ha ocurrido un error inespecífico", op.ErrorMessage);
  EXPECT_EQ(columnas, tabla->LeerNroCampos());
}

}  // namespace corvana::gene_filter_run_test
