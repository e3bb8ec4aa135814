// What the linear discriminant page leaves besides its tables, on iris against MASS::lda: the
// saved canonical scores and the category column "Clasificación" (its description, a group
// "a:b" saved as "a_b", cells of records without a score emptied also in a reused column,
// overwrite on and off), and the canonical plots (one graph per pair of shown functions, the
// "Desconocido" series, the dotted vectors to the assigned centroid, the spanning tree and the
// biplot of the variables), with two and with four groups.
#include "stats/multivariate/discriminant_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/biplot_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "stats/multivariate/discriminant_run.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/spanning_tree_series.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/linear_discriminant_reference.h"

namespace corvana {
namespace discriminant_outputs_test {

namespace ref = prueba::referencia_discriminante;
using prueba::Celdas;
using prueba::Textos;

const Textos kVariables{"SL", "SW", "PL", "PW"};
const Textos kEspecies{"setosa", "versicolor", "virginica"};
const double kNaN = std::numeric_limits<double>::quiet_NaN();

void Cerca(double x, double r, const std::string& donde) {
  EXPECT_NEAR(x, r, 1e-10 * std::max(1.0, std::abs(r))) << donde;
}

class SalidasDiscriminantes : public prueba::CorridaDePrueba {
 protected:
  SalidasDiscriminantes() : prueba::CorridaDePrueba(160) {
    op.SetXlabel("Criterios de agrupamiento");
    algoritmo = [this](TOperGen& o) {
      TDiscriminanteLineal::IdentificarGrupos(o);
      AnalisisDiscriminante(o, opciones, distancias, &graficos);
    };
  }

  // iris in columns 1 to 5 of the six (the species last, named by `especie`), then record 151
  // outside the species (R's first extra record) and record 152, a setosa without its sepal
  // length. Saved columns follow from column 7.
  void Iris(const std::function<std::string(int)>& especie = {}) {
    for (int v = 0; v < 4; ++v) {
      std::vector<double> x;
      for (std::size_t i = static_cast<std::size_t>(v); i < ref::Iris.size(); i += 4)
        x.push_back(ref::Iris[i]);
      x.push_back(ref::Fuera[static_cast<std::size_t>(v)]);
      x.push_back(v == 0 ? kNaN : 1);
      Columna(v + 1, kVariables[static_cast<std::size_t>(v)], tdReal, Celdas(x));
    }
    Textos especies;
    for (std::size_t i = 0; i < ref::IrisEspecie.size(); ++i) {
      const int e = ref::IrisEspecie[i];
      especies.push_back(especie ? especie(e) : kEspecies[static_cast<std::size_t>(e - 1)]);
    }
    especies.push_back("");
    especies.push_back(especie ? especie(1) : "setosa");
    Columna(5, "Especie", tdCategoria, especies);
    s.roles = {{TCajaDeRol::Y, kVariables}, {TCajaDeRol::X, {"Especie"}}};
  }

  std::string Celda(int fila, int columna) { return tabla->LeerCelda(Row{fila}, Col{columna}); }
  double Valor(int fila, int columna) {
    return RtlFormat::TextoAReal(Celda(fila, columna), '.').value_or(kNaN);
  }

  TOpcionesDiscriminante opciones;
  TDistancia distancias;
  TGraficos graficos;
};

TEST_F(SalidasDiscriminantes, SavedScoresAndClassificationMatchR) {
  Iris();
  ASSERT_TRUE(Correr());
  ASSERT_EQ(tabla->LeerNroCampos(), 9);
  EXPECT_EQ(tabla->LeerEtiqueta(7), "Eje Canónico 1");
  EXPECT_EQ(tabla->LeerEtiqueta(8), "Eje Canónico 2");
  EXPECT_EQ(tabla->LeerEtiqueta(9), "Clasificación");
  EXPECT_EQ(tabla->LeerTipoDato(7), tdReal);
  EXPECT_EQ(tabla->LeerTipoDato(9), tdCategoria);
  for (int i = 1; i <= 150; ++i)
    for (int j = 1; j <= 2; ++j) {
      Cerca(Valor(i, 6 + j), ref::IrisScores[static_cast<std::size_t>(2 * (i - 1) + j - 1)],
            "score " + std::to_string(i));
      EXPECT_EQ(Celda(i, 9), kEspecies[static_cast<std::size_t>(ref::IrisClases[i - 1] - 1)]) << i;
    }
  // Outside the groups: scored and classified; without a variable: empty cells.
  Cerca(Valor(151, 7), ref::FueraScores[0], "fuera 1");
  Cerca(Valor(151, 8), ref::FueraScores[1], "fuera 2");
  EXPECT_EQ(Celda(151, 9), "setosa");
  for (int j = 7; j <= 9; ++j) EXPECT_EQ(Celda(152, j), "") << j;
  EXPECT_EQ(tabla->leerDescripcion(9),
            "Análisis discriminante lineal\r\nCasos leidos 152\r\n\r\nVariables\r\nSL\r\nSW\r\nPL"
            "\r\nPW\r\n\r\nVariables de clasificación\r\nEspecie");
}

// Overwriting reuses both columns and empties the cells of records without a score, whatever
// an earlier run left there; without it every run appends its columns.
TEST_F(SalidasDiscriminantes, OverwriteReusesTheColumnsAndEmptiesStaleCells) {
  Iris();
  ASSERT_TRUE(Correr());
  tabla->grabarceldadirecta(Row{152}, Col{8}, "9");
  tabla->grabarceldadirecta(Row{152}, Col{9}, "virginica");
  tabla->GrabarTipoDato(9, tdIndefinido);
  ASSERT_TRUE(Correr());
  ASSERT_EQ(tabla->LeerNroCampos(), 9);
  EXPECT_EQ(Celda(152, 8), "");
  EXPECT_EQ(Celda(152, 9), "");
  EXPECT_EQ(tabla->LeerTipoDato(9), tdCategoria);
  Cerca(Valor(1, 7), ref::IrisScores[0], "score");

  opciones.cbSobreescribir = false;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(tabla->LeerNroCampos(), 12);
  Cerca(Valor(1, 10), ref::IrisScores[0], "appended score");
  EXPECT_EQ(Celda(1, 12), "setosa");
}

TEST_F(SalidasDiscriminantes, GroupNamesWithColonsAreSavedWithUnderscores) {
  Iris([](int e) { return std::string(e == 1 ? "a" : e == 2 ? "b" : "c"); });
  // Two classification variables make the group "a:x" of the first species.
  tabla->GrabarEtiqueta(6, "Lote");
  prueba::LlenarColumna(*tabla, 6, tdCategoria, Textos(152, "x"));
  s.roles = {{TCajaDeRol::Y, kVariables}, {TCajaDeRol::X, {"Especie", "Lote"}}};
  opciones.cbGuardarScore = false;
  opciones.cbPlot = false;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(tabla->LeerNroCampos(), 7);
  EXPECT_EQ(Celda(1, 7), "a_x");
  EXPECT_EQ(Celda(101, 7), "c_x");
}

TEST_F(SalidasDiscriminantes, CanonicalPlotOfIris) {
  Iris();
  opciones.cbBiplot = true;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(op.GraphicMethod);
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "Eje Canónico 1");
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Eje Canónico 2");
  // Added from the last to the first: "Desconocido", virginica, versicolor, setosa, then the
  // variables.
  ASSERT_EQ(g.Count(), 5);
  const Textos nombres{"Desconocido", "virginica", "versicolor", "setosa",
                       "Biplot(1,2) - Variables"};
  for (int s = 0; s < 5; ++s) EXPECT_EQ(g.getSerie(s)->getetiqueta(), nombres[s]);
  for (int s = 0; s < 4; ++s) {
    const TSerie& serie = *g.getSerie(s);
    EXPECT_EQ(serie.FTipo, StScatterPlotVectores);
    EXPECT_EQ(serie.FVectores.Pen.Style, psDot);
    ASSERT_EQ(serie.Count(), s == 0 ? 1 : 50) << s;
  }
  // Each point at its scores, numbered by its table row, its vector to the centroid of the
  // group R assigns it to.
  const auto comprobar = [&](const TItemGrafico& p, int fila, double x, double y, int clase) {
    EXPECT_EQ(p.FCasos.Getvalue(1), fila);
    Cerca(p.getxx(), x, "x");
    Cerca(p.GetYY(), y, "y");
    Cerca(p.vector.Direccion.x, ref::IrisCentroides[static_cast<std::size_t>(2 * (clase - 1))],
          "centroid x");
    Cerca(p.vector.Direccion.y, ref::IrisCentroides[static_cast<std::size_t>(2 * clase - 1)],
          "centroid y");
  };
  comprobar(*g.getSerie(0)->GetItem(0), 151, ref::FueraScores[0], ref::FueraScores[1],
            ref::FueraClases[0]);
  EXPECT_EQ(g.getSerie(0)->GetItem(0)->Rotulo(), "Desconocido");
  // versicolor's 21st record (table row 71) is classified into virginica.
  comprobar(*g.getSerie(2)->GetItem(20), 71, ref::IrisScores[140], ref::IrisScores[141], 3);
  EXPECT_EQ(g.getSerie(2)->GetItem(20)->Rotulo(), "versicolor");
  // The variables at Q * 3 sqrt((mu1 + mu2) / 2), from the origin.
  const TSerie& variables = *g.getSerie(4);
  EXPECT_EQ(variables.FTipo, stbiplot);
  ASSERT_EQ(variables.Count(), 4);
  const double s = 3 * std::sqrt((ref::IrisMu[0] + ref::IrisMu[1]) / 2);
  for (int v = 0; v < 4; ++v) {
    const TItemGrafico& p = *variables.GetItem(v);
    Cerca(p.getxx(), ref::IrisQ[static_cast<std::size_t>(2 * v)] * s, "biplot x");
    Cerca(p.GetYY(), ref::IrisQ[static_cast<std::size_t>(2 * v + 1)] * s, "biplot y");
    EXPECT_EQ(p.FCasos.Getvalue(1), v + 1);
    EXPECT_EQ(p.Rotulo(), kVariables[static_cast<std::size_t>(v)]);
    EXPECT_EQ(p.vector.Direccion.x, 0);
    EXPECT_EQ(p.vector.Direccion.y, 0);
  }
}

TEST_F(SalidasDiscriminantes, TheTreeOfTheScoresComesFirstAtSizeZero) {
  Iris();
  opciones.cbMST = true;
  opciones.cbGuardarScore = opciones.cbGuardarClasificacion = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), 6);
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 5);
  const auto* arbol = dynamic_cast<const TMSpanningTree*>(g.getSerie(0));
  ASSERT_NE(arbol, nullptr);
  EXPECT_EQ(arbol->FSize, 0);
  // Every record with scores is a node.
  EXPECT_EQ(arbol->Count(), 151);
  EXPECT_EQ(g.getSerie(1)->getetiqueta(), "Desconocido");
}

// Two groups: one function, one score column and no plot. Four groups of three variables:
// three functions, of which two are shown by default (one graph) or all three (three graphs).
TEST_F(SalidasDiscriminantes, TheNumberOfFunctionsDecidesColumnsAndGraphs) {
  Iris([](int e) { return e == 1 ? std::string("setosa") : std::string("otra"); });
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), 8);
  EXPECT_EQ(tabla->LeerEtiqueta(7), "Eje Canónico 1");
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_FALSE(op.GraphicMethod);

  // Versicolor split in two by the record's parity makes a fourth group.
  int n = 0;
  Iris([&n](int e) {
    ++n;
    return e == 2 ? std::string(n % 2 ? "vi" : "vp") : kEspecies[static_cast<std::size_t>(e - 1)];
  });
  s.roles = {{TCajaDeRol::Y, {"SL", "SW", "PL"}}, {TCajaDeRol::X, {"Especie"}}};
  opciones.cbGuardarScore = opciones.cbGuardarClasificacion = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(graficos.Count(), 1);
  opciones.lineal.funciones = 3;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 4);
  const Textos ejes{"1", "2", "1", "3", "2", "3"};
  for (int k = 1; k <= 3; ++k) {
    const TGrafico& g = *graficos.GetGrafico(k);
    EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "Eje Canónico " + ejes[2 * (k - 1)]);
    EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Eje Canónico " + ejes[2 * (k - 1) + 1]);
    // Four groups and "Desconocido" (record 151).
    EXPECT_EQ(g.Count(), 5);
  }
}

}  // namespace discriminant_outputs_test
}  // namespace corvana
