// The control-chart engine with the attribute charts through the analysis frame, headless:
// centres, sigmas and limits against R (control_chart_reference.R), the chart's series,
// points, error bars, categories, reference lines and axis range, the result tables, known
// parameters, missing counts and sizes, and the runs that fail.
#include "stats/timeseries/control_chart_run.h"
#include "stats/timeseries/control_chart_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series.h"
#include "tests/stats/timeseries/control_chart_fixture.h"
#include "tests/stats/timeseries/control_chart_reference.h"

namespace corvana {
namespace control_chart_run_test {

namespace ref = prueba::referencia_diagramas_de_control;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

using prueba::Cortes;
using prueba::Vector;

class CorridaDeControl : public prueba::CorridaDeControl {
 protected:
  void Esoph() {
    Columna(1, "ncases", tdReal, Celdas(Vector(ref::kEsophCasos)));
    Columna(2, "total", tdReal, Celdas(Vector(ref::kEsophTotales)));
    s.roles = {{TCajaDeRol::Y, {"ncases"}}, {TCajaDeRol::X, {"total"}}};
  }
};

// Reference lines are texts with four decimals; the axis starts at 0, below the lower line.
TEST_F(CorridaDeControl, PChartOnEsophUsesThePlainMeanOfTheProportions) {
  Esoph();
  ASSERT_TRUE(Correr(dc_p));
  const std::vector<double> limites = TablaDeLimites();
  EXPECT_NEAR(limites[0], ref::kPSuperior, 1e-12);  // 0.7757749
  EXPECT_NEAR(limites[1], ref::kPCentro, 1e-12);    // 0.3468068, not the pooled 0.2051282
  EXPECT_NEAR(limites[2], ref::kPInferior, 1e-12);  // -0.0821612
  const std::vector<Filas> tablas = Tablas();
  ASSERT_EQ(tablas.size(), 2u);
  EXPECT_EQ(tablas[1][0], (Textos{"CLímites de Control", "C"}));
  EXPECT_EQ(tablas[1][1][0], "CLínea Superior:");
  EXPECT_EQ(tablas[1][2][0], "CLínea Central:");
  EXPECT_EQ(tablas[1][3][0], "CLínea Inferior:");
  // The data table: one row per record.
  ASSERT_EQ(tablas[0].size(), 89u);
  EXPECT_EQ(tablas[0][0], (Textos{"CProporción defectos", "C"}));
  for (std::size_t i = 0; i < 88; ++i)
    EXPECT_NEAR(Numero(tablas[0][i + 1][0]), ref::kPProporciones[i], 1e-12) << i;
  const std::vector<std::string>& lineas = op.Resultado->Lineas();
  const auto subtitulo = [&](const std::string& t) {
    return std::find(lineas.begin(), lineas.end(), t) != lineas.end();
  };
  EXPECT_TRUE(subtitulo("Datos y estadísticos del diagrama de control"));
  EXPECT_TRUE(subtitulo("Límites de Control:Proporción defectos"));

  EXPECT_EQ(Cortes(EjeY()), (std::vector<std::string>{"-0.0822", "0.7758"}));
  for (int i = 0; i < 2; ++i) {
    const TPen& pluma = *EjeY().PuntosDeCorte->Objeto(i);
    EXPECT_EQ(pluma.Color, 0x808080u);
    EXPECT_EQ(pluma.Width, 1);
  }
  EXPECT_EQ(EjeY().FMin, 0);
  EXPECT_EQ(EjeY().LaEscala->GetDecimales(), 4);
  EXPECT_DOUBLE_EQ(EjeY().Fbase, ref::kPCentro);
  EXPECT_EQ(Grafico().Titulo->FText, "Diagrama de control p");
}

TEST_F(CorridaDeControl, NpAndCChartsAgainstR) {
  Esoph();
  ASSERT_TRUE(Correr(dc_np));
  std::vector<double> l = TablaDeLimites();
  EXPECT_NEAR(l[0], ref::kNpSuperior, 1e-12);  // 6.665034, nw = 40 (the first subgroup)
  EXPECT_NEAR(l[1], ref::kNpCentro, 1e-12);    // 2.272727
  EXPECT_NEAR(l[2], ref::kNpInferior, 1e-12);  // -2.119579, not cut at 0
  EXPECT_EQ(Serie().getetiqueta(), "Cantidad defectos");
  EXPECT_EQ(EjeY().FMin, 0);

  Columna(3, "breaks", tdReal, Celdas(Vector(ref::kRoturas)));
  s.roles = {{TCajaDeRol::Y, {"breaks"}}};
  ASSERT_TRUE(Correr(dc_c));
  l = TablaDeLimites();
  EXPECT_NEAR(l[0], ref::kCSuperior, 1e-12);  // 44.06460
  EXPECT_NEAR(l[1], ref::kCCentro, 1e-12);    // 28.14815
  EXPECT_NEAR(l[2], ref::kCInferior, 1e-12);  // 12.23170
  EXPECT_EQ(Serie().getetiqueta(), "Defectos x unidad");
  EXPECT_EQ(Tablas()[0][0], (Textos{"CDefectos x unidad", "C"}));
  // A large k cuts the lower limit at 0, which then draws its line.
  opciones.k = 9;
  ASSERT_TRUE(Correr(dc_c));
  EXPECT_EQ(TablaDeLimites()[2], 0);
  EXPECT_EQ(Cortes(EjeY()).front(), "0.0000");
}

// The per-point limits of the u chart are the ends of its error bars: measured from the
// centre (the axis base) outward for a point above it, swapped at or below it.
TEST_F(CorridaDeControl, UChartPointsCarryTheirOwnLimits) {
  Columna(1, "Claims", tdReal, Celdas(Vector(ref::kSiniestros)));
  Columna(2, "Holders", tdReal, Celdas(Vector(ref::kAsegurados)));
  s.roles = {{TCajaDeRol::Y, {"Claims"}}, {TCajaDeRol::X, {"Holders"}}};
  ASSERT_TRUE(Correr(dc_u));
  const TSerie& serie = Serie();
  EXPECT_EQ(serie.getetiqueta(), "Media defectos/unidad");
  ASSERT_EQ(serie.Count(), 64);
  EXPECT_DOUBLE_EQ(EjeY().Fbase, ref::kUCentro);  // 0.1348945
  int debajo = 0;
  for (int i = 0; i < 64; ++i) {
    const TItemGrafico& p = *serie.Item(i);
    const double u = ref::kUValores[i], sup = ref::kUSuperiores[i], inf = ref::kUInferiores[i];
    EXPECT_NEAR(p.FDatos.Getvalue(1), u, 1e-12);
    if (u > ref::kUCentro) {
      EXPECT_NEAR(p.FErrorUp, sup - u, 1e-12) << i;
      EXPECT_NEAR(p.FErrorDown, u - inf, 1e-12) << i;
    } else {
      ++debajo;
      EXPECT_NEAR(p.FErrorUp, u - inf, 1e-12) << i;
      EXPECT_NEAR(p.FErrorDown, sup - u, 1e-12) << i;
    }
  }
  EXPECT_GT(debajo, 0);
  // Record 1: u = 0.1928934 > ū, limits 0.2133973 and 0.0563917.
  EXPECT_NEAR(serie.Item(0)->FErrorUp, 0.0205039, 5e-8);
  EXPECT_NEAR(serie.Item(0)->FErrorDown, 0.1365017, 5e-8);
  EXPECT_TRUE(Cortes(EjeY()).empty());
  const std::vector<Filas> tablas = Tablas();
  ASSERT_EQ(tablas.size(), 1u);  // no limits table
  EXPECT_EQ(tablas[0][0], (Textos{"CTamaño muestral", "CMedia defectos/unidad",
                                  "CLínea Superior:", "CLínea Inferior:"}));
  EXPECT_EQ(Numero(tablas[0][1][0]), ref::kAsegurados[0]);
  EXPECT_NEAR(Numero(tablas[0][1][2]), 0.2133973, 5e-8);
  EXPECT_NEAR(Numero(tablas[0][1][3]), 0.0563917, 5e-8);
  EXPECT_EQ(serie.FError.Tipo, etPropio);
}

// At the centre both lengths are k·√(ū/n).
TEST_F(CorridaDeControl, UChartPointAtTheCentreHasEqualLengths) {
  Columna(1, "c", tdReal, {"2", "4", "6"});
  Columna(2, "n", tdReal, {"10", "10", "10"});
  s.roles = {{TCajaDeRol::Y, {"c"}}, {TCajaDeRol::X, {"n"}}};
  ASSERT_TRUE(Correr(dc_u));
  const TItemGrafico& p = *Serie().Item(1);
  EXPECT_DOUBLE_EQ(p.FErrorUp, 3 * std::sqrt(0.4 / 10));
  EXPECT_DOUBLE_EQ(p.FErrorDown, p.FErrorUp);
}

TEST_F(CorridaDeControl, DemeritChartWeighsTheFourClasses) {
  Columna(1, "A", tdReal, Celdas(Vector(ref::kDemeritoA)));
  Columna(2, "B", tdReal, Celdas(Vector(ref::kDemeritoB)));
  Columna(3, "C", tdReal, Celdas(Vector(ref::kDemeritoC)));
  Columna(4, "D", tdReal, Celdas(Vector(ref::kDemeritoD)));
  s.roles = {{TCajaDeRol::Y, {"A", "B", "C", "D"}}};
  ASSERT_TRUE(Correr(dc_Dem));
  const std::vector<double> l = TablaDeLimites();
  EXPECT_NEAR(l[0], ref::kDemeritoSuperior, 1e-10);
  EXPECT_NEAR(l[1], ref::kDemeritoCentro, 1e-10);
  EXPECT_NEAR(l[2], ref::kDemeritoInferior, 1e-10);
  const Filas datos = Tablas()[0];
  EXPECT_EQ(datos[0], (Textos{"CDemérito", "C"}));
  for (std::size_t i = 0; i < std::size(ref::kDemeritos); ++i)
    EXPECT_EQ(Numero(datos[i + 1][0]), ref::kDemeritos[i]);
  EXPECT_EQ(Serie().getetiqueta(), "Demérito");
  EXPECT_EQ(Grafico().Titulo->FText, "Gravedad de defectos (demérito)");

  // Three Y variables: the error box after OK, and nothing runs.
  s.roles = {{TCajaDeRol::Y, {"A", "B", "C"}}};
  std::vector<bool> aceptados;
  algoritmo = [&aceptados](TOperGen& o) {
    aceptados = {DiagramaAceptado(o, dc_Dem), DiagramaAceptado(o, dc_p)};
  };
  ASSERT_TRUE(prueba::CorridaDePrueba::Correr());
  EXPECT_EQ(aceptados, (std::vector<bool>{false, true}));
  EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{"Nro.columnas demérito distinto de 4!!!"});
}

// The main series, its points, the categories and the graph window.
TEST_F(CorridaDeControl, TheChartsSeriesCategoriesAndWindow) {
  Esoph();
  ASSERT_TRUE(Correr(dc_p));
  const TSerie& serie = Serie();
  EXPECT_EQ(serie.getetiqueta(), "Proporción defectos");
  EXPECT_EQ(serie.FTipo, stDotPlot);
  EXPECT_TRUE(serie.FConnector.FVisible);
  EXPECT_EQ(serie.FSimbolo, circulo);
  EXPECT_EQ(serie.FDefaultSize, 5);
  EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(0));
  EXPECT_FALSE(serie.FError.BrazoVisible);
  EXPECT_TRUE(serie.FError.BarradeTerminacionVisible);
  EXPECT_EQ(serie.FError.Pen.Width, 3);
  ASSERT_EQ(serie.Count(), 88);
  const TItemGrafico& p = *serie.Item(4);
  EXPECT_NE(dynamic_cast<const TDotplotItem*>(&p), nullptr);
  EXPECT_EQ(p.getxx(), 4);
  EXPECT_EQ(p.GetXlabel(), "5");
  EXPECT_EQ(p.FCasos.Getvalue(1), 5);
  const TEje& x = *Grafico().coordenadas->EjeX;
  EXPECT_EQ(x.etiqueta->FText, "Orden Cronológico");
  EXPECT_EQ(x.LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(x.ListaCategorias.size(), 88u);
  EXPECT_EQ(x.RotulosVisiblesDeCategorias, 18);
  EXPECT_TRUE(op.GraphicMethod);
  EXPECT_GE(ventanaDeGraficos.marcoDeVentana.Right - ventanaDeGraficos.marcoDeVentana.Left, 400);

  // A categorical Z names the points and titles the X axis; five records label every one.
  Columna(1, "y", tdReal, {"1", "2", "3", "4", "5"});
  Columna(2, "n", tdReal, {"10", "10", "10", "10", "10"});
  Columna(3, "Mes", tdCategoria, {"ene", "feb", "mar", "abr", "may"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"n"}}, {TCajaDeRol::Z, {"Mes"}}};
  ASSERT_TRUE(Correr(dc_p));
  const TEje& x5 = *Grafico().coordenadas->EjeX;
  EXPECT_EQ(x5.etiqueta->FText, "Mes");
  EXPECT_EQ(x5.ListaCategorias, (std::vector<std::string>{"ene", "feb", "mar", "abr", "may"}));
  EXPECT_EQ(x5.RotulosVisiblesDeCategorias, 1);
  EXPECT_EQ(Serie().Item(2)->GetXlabel(), "mar");
  // Equal sizes: the centre is the pooled proportion 15/50.
  EXPECT_NEAR(TablaDeLimites()[1], 0.3, 1e-15);
}

// Known parameters replace the centre and limits everywhere; a negative centre lets the axis
// go below 0. The default zeros draw no line.
TEST_F(CorridaDeControl, KnownParametersReplaceCentreAndLimits) {
  Columna(1, "y", tdReal, {"2", "4", "3", "5", "1", "2"});
  s.roles = {{TCajaDeRol::Y, {"y"}}};
  opciones.parametrosConocidos = true;
  opciones.primeraFila = {"8", "-1", "-6,5"};  // the separator repaired
  ASSERT_TRUE(Correr(dc_c));
  EXPECT_EQ(TablaDeLimites(), (std::vector<double>{8, -1, -6.5}));
  EXPECT_EQ(Cortes(EjeY()), (std::vector<std::string>{"-6.5000", "8.0000"}));
  EXPECT_EQ(EjeY().Fbase, -1);
  // Δ = (8 - (-6.5)) / 15.
  EXPECT_DOUBLE_EQ(EjeY().FMin, -6.5 - 14.5 / 15);
  EXPECT_DOUBLE_EQ(EjeY().FMax, 8 + 14.5 / 15);

  opciones.primeraFila = {};
  ASSERT_TRUE(Correr(dc_c));
  EXPECT_EQ(TablaDeLimites(), (std::vector<double>{0, 0, 0}));
  EXPECT_TRUE(Cortes(EjeY()).empty());

  opciones.primeraFila = {"8", "x", "1"};
  EXPECT_FALSE(Correr(dc_c));
  EXPECT_EQ(ui.ui.Textos().back(), "Ha ocurrido un error inespecífico");
}

// A missing count or size, or a size of 0, leaves the record out of the chart, the centre and
// the mean size, and the table writes it missing.
TEST_F(CorridaDeControl, MissingCountsAndSizesAreLeftOut) {
  Columna(1, "y", tdReal, {"2", "", "3", "1", "4"});
  Columna(2, "n", tdReal, {"10", "10", "", "0", "20"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"n"}}};
  ASSERT_TRUE(Correr(dc_p));
  ASSERT_EQ(Serie().Count(), 2);
  EXPECT_EQ(Serie().Item(1)->getxx(), 4);
  // R: p <- c(0.2, 0.2); n <- c(10, 20); p + c(3, 0, -3) * sqrt(p * (1 - p) / mean(n))
  EXPECT_NEAR(TablaDeLimites()[1], 0.2, 1e-15);
  EXPECT_NEAR(TablaDeLimites()[0], 0.2 + 3 * std::sqrt(0.2 * 0.8 / 15), 1e-15);
  const Filas datos = Tablas()[0];
  ASSERT_EQ(datos.size(), 6u);
  for (int f : {2, 3, 4}) EXPECT_TRUE(std::isnan(Numero(datos[f][0]))) << f;

  ASSERT_TRUE(Correr(dc_c));
  EXPECT_EQ(Serie().Count(), 4);
  EXPECT_NEAR(TablaDeLimites()[1], 2.5, 1e-15);  // mean(c(2, 3, 1, 4))
}

// Only the first Y is charted; the p limits use the sizes of the X paired with the last Y.
TEST_F(CorridaDeControl, SeveralYChartTheFirstWithTheLastSizes) {
  Columna(1, "y1", tdReal, {"1", "2", "3"});
  Columna(2, "y2", tdReal, {"5", "5", "5"});
  Columna(3, "n1", tdReal, {"10", "10", "10"});
  Columna(4, "n2", tdReal, {"40", "40", "40"});
  s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, {"n1", "n2"}}};
  ASSERT_TRUE(Correr(dc_p));
  ASSERT_EQ(Serie().Count(), 3);
  EXPECT_DOUBLE_EQ(Serie().Item(2)->FDatos.Getvalue(1), 0.3);
  EXPECT_NEAR(TablaDeLimites()[0], 0.2 + 3 * std::sqrt(0.2 * 0.8 / 40), 1e-15);

  // More Y than X: the frame's generic error, nothing charted.
  s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, {"n1"}}};
  EXPECT_FALSE(Correr(dc_p));
  EXPECT_EQ(ui.ui.Textos().back(), "Ha ocurrido un error inespecífico");
  EXPECT_EQ(graficos.Count(), 0);
  // Non-numeric weights fail every kind alike.
  opciones.pesos[2] = "diez";
  s.roles = {{TCajaDeRol::Y, {"y1"}}};
  EXPECT_FALSE(Correr(dc_c));
  EXPECT_EQ(graficos.Count(), 0);
}

TEST_F(CorridaDeControl, KindsWithoutComputationDrawAnEmptyNamedSeries) {
  Columna(1, "y", tdReal, {"1", "2"});
  s.roles = {{TCajaDeRol::Y, {"y"}}};
  for (auto [tipo, nombre] :
       {std::pair{dc_mv, "Media:"}, std::pair{dc_mvg, "Media geométrica móvil"}}) {
    ASSERT_TRUE(Correr(tipo));
    EXPECT_EQ(Serie().getetiqueta(), nombre);
    EXPECT_EQ(Serie().Count(), 0);
    EXPECT_TRUE(Cortes(EjeY()).empty());
  }
}

TEST_F(CorridaDeControl, XBarChartsNeedTwoMeasuresPerCase) {
  Columna(1, "y", tdReal, {"1", "2"});
  s.roles = {{TCajaDeRol::Y, {"y"}}};
  bool p = false;
  algoritmo = [&p](TOperGen& o) {
    p = DiagramaPuedeMostrarse(o, dc_p) && !o.Error;
    if (DiagramaPuedeMostrarse(o, dc_MyS)) o.ErrorMessage = "sin error";
  };
  EXPECT_FALSE(prueba::CorridaDePrueba::Correr());
  EXPECT_TRUE(p);
  EXPECT_EQ(ui.ui.Textos(),
            std::vector<std::string>{"El algoritmo requiere al menos dos medidas por caso"});
}

// The program's constants are R's values rounded to three (d2, d3) or four (c4) decimals.
TEST(ConstantesDeControl, RoundedFromRsValues) {
  EXPECT_EQ(ListaCod_d2(1), 1);
  EXPECT_FALSE(EsValido(ListaCod_d3(1)));
  EXPECT_FALSE(EsValido(ListaCod_c4(1)));
  for (int n = 2; n <= 25; ++n) {
    const auto k = static_cast<std::size_t>(n - 2);
    EXPECT_NEAR(ListaCod_d2(n), ref::kD2DeR[k], 5e-4 + 1e-9) << n;
    // The usual table has d3(19) = 0.734 for 0.73347.
    EXPECT_NEAR(ListaCod_d3(n), ref::kD3DeR[k], 6e-4) << n;
    EXPECT_NEAR(ListaCod_c4(n), ref::kC4DeR[k], 5e-5 + 1e-9) << n;
  }
  EXPECT_EQ(ListaCod_c4(40), ListaCod_c4(25));
}

}  // namespace control_chart_run_test
}  // namespace corvana
