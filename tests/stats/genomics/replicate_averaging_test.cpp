// The technical-replicate averaging through the analysis frame: twelve spots of five genes on
// three arrays, against limma::avereps (array_table_tools_reference.R), in a new table
// "Resumen" with the gene column and one column per array in the source column's colour; a
// gene empty in every array left out, one empty in one array with an empty cell there; a
// further "Resumen" per run, and with by-variables the first partition only.
#include "stats/genomics/replicate_averaging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/color.h"
#include "data/table/grid_column.h"
#include "tests/stats/genomics/array_table_tools_reference.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"

namespace corvana::replicate_averaging_test {

namespace ref = prueba::referencia_arreglos;
using prueba::Celdas;
using prueba::Textos;

constexpr std::size_t kSpots = 12;

class CorridaReplicas : public prueba::CorridaDePrueba {
 protected:
  CorridaReplicas() : prueba::CorridaDePrueba(static_cast<int>(kSpots)) {
    algoritmo = [](TOperGen& o) { PromediarReplicasTecnicas(o); };
    for (std::size_t p = 0; p < 3; ++p) {
      const auto desde = ref::Replicas.begin() + static_cast<std::ptrdiff_t>(p * kSpots);
      Columna(static_cast<int>(p) + 1, kArreglos[p], tdReal,
              Celdas({desde, desde + static_cast<std::ptrdiff_t>(kSpots)}));
    }
    Columna(4, "gen", tdEntero, Celdas(ref::Genes));
    Columna(5, "lote", tdCategoria, {"a", "a", "a", "a", "a", "a", "b", "b", "b", "b", "b", "b"});
    tabla->LeerColumnas(1)->Atributos->color = clRed;
    tabla->LeerColumnas(3)->Atributos->color = clBlue;
    s.roles = {{TCajaDeRol::Y, kArreglos}, {TCajaDeRol::X, {"gen"}}};
  }

  const Textos kArreglos{"b1", "b2", "b3"};
  prueba::VentanaPrincipalDeTablasNuevas nuevas;
};

TEST_F(CorridaReplicas, MediasPorGenComoAvereps) {
  for (std::size_t vez = 1; vez <= 2; ++vez) {
    lastdata = tabla.tabla.get();  // the new table of the first run became the active one
    ASSERT_TRUE(Correr());
    ASSERT_EQ(vez, nuevas.ventanas.size());
    const std::size_t t = vez - 1;
    EXPECT_EQ("Resumen", nuevas.Nombre(t));
    TGrilla& r = nuevas.Tabla(t);
    const std::size_t G = ref::ReplicasGenes.size();
    ASSERT_EQ(static_cast<int>(G), r.LeerNroRegistros());
    ASSERT_EQ(4, r.LeerNroCampos());
    EXPECT_EQ("Gen", r.LeerEtiqueta(1));
    EXPECT_EQ(0, r.LeerColumnas(1)->getDecimales());
    const TColor colores[] = {clRed, clWhite, clBlue};
    for (std::size_t p = 0; p < 3; ++p) {
      const int j = static_cast<int>(p) + 2;
      EXPECT_EQ(kArreglos[p], r.LeerEtiqueta(j));
      EXPECT_EQ(colores[p], r.LeerColumnas(j)->Atributos->color);
    }
    for (std::size_t g = 0; g < G; ++g) {
      const Row i{static_cast<int>(g) + 1};
      EXPECT_EQ(std::to_string(static_cast<int>(ref::ReplicasGenes[g])), r.LeerCelda(i, Col{1}));
      for (std::size_t p = 0; p < 3; ++p) {
        const double m = ref::ReplicasMedias[p * G + g];
        const std::string c = r.LeerCelda(i, Col{static_cast<int>(p) + 2});
        SCOPED_TRACE(testing::Message() << "gene " << ref::ReplicasGenes[g] << ", array " << p + 1);
        if (std::isnan(m))
          EXPECT_EQ("", c);
        else
          EXPECT_NEAR(m, std::stod(c), 1e-12 * std::fabs(m));
      }
    }
  }
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
}

TEST_F(CorridaReplicas, ConParticionesSoloLaPrimera) {
  s.roles.push_back({TCajaDeRol::By, {"lote"}});
  ASSERT_TRUE(Correr());
  ASSERT_EQ(1u, nuevas.ventanas.size());
  // Lot a holds spots 1-6: genes 3, 7 and 12 (gene 40 empty), the means of those spots alone.
  EXPECT_EQ((Textos{"3", "7", "12"}), nuevas.Columna(0, 1));
  EXPECT_EQ((Textos{"0.25", "2.25", "1.625"}), nuevas.Columna(0, 2));
}

TEST_F(CorridaReplicas, SinRegistrosEsElErrorDelOperador) {
  op.RegistrosDe.dim(0);
  PromediarReplicasTecnicas(op);
  EXPECT_TRUE(op.Error);
  EXPECT_EQ("No hay datos para el conjunto seleccionado", op.ErrorMessage);
  EXPECT_TRUE(nuevas.ventanas.empty());
}

}  // namespace corvana::replicate_averaging_test
