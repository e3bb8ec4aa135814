// The regression's diagnostic charts through the run, on the headless chart model, against R
// (regression_diagnostic_charts_reference.R): the points, labels, axis titles and reference
// lines of the partial-residual, residual, leverage, Cook and Q-Q charts of a two-regressor
// model; the fitted line with its bands at two levels, without constant and without "Ajuste";
// the Q-Q plot of a small model whose residuals pass the normal range; the thinning of the
// residual chart; partitions, a date regressor and a model without error.
#include "stats/models/regression_diagnostic_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "stats/models/linear_regression_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/regression_diagnostic_charts_reference.h"
#include "tests/support/empty_graph_collection.h"

namespace corvana {
namespace regression_diagnostic_charts_test {

namespace ref = prueba::referencia_graficos_regresion;
using prueba::Celdas;
using prueba::Textos;

constexpr TColor kGris = 14540253;
constexpr TColor kRojo = 255;

Textos EtiquetasDe(const TGrafico& g) {
  Textos e;
  for (int s = 0; s < g.Count(); ++s) e.push_back(g.getSerie(s)->getetiqueta());
  return e;
}

std::vector<double> Xs(const TSerie& s) {
  std::vector<double> v;
  for (int i = 0; i < s.Count(); ++i) v.push_back(s.Item(i)->getxx());
  return v;
}

std::vector<double> Ys(const TSerie& s) {
  std::vector<double> v;
  for (int i = 0; i < s.Count(); ++i) v.push_back(s.Item(i)->FDatos.Getvalue(1));
  return v;
}

void Iguales(const std::vector<double>& v, const std::vector<double>& r, double tol,
             const std::string& que) {
  ASSERT_EQ(v.size(), r.size()) << que;
  for (std::size_t i = 0; i < r.size(); ++i)
    EXPECT_NEAR(v[i], r[i], tol * std::max(1.0, std::fabs(r[i]))) << que << " [" << i << "]";
}

// The cut lines of an axis: value text and colour.
struct Corte {
  std::string valor;
  TColor color;
  bool operator==(const Corte&) const = default;
};
std::vector<Corte> CortesDe(const TEje& eje) {
  std::vector<Corte> c;
  const TPuntosDeCorte& lista = *eje.PuntosDeCorte;
  for (int i = 0; i < lista.Count(); ++i) {
    EXPECT_EQ(lista.Objeto(i)->Width, 1);
    c.push_back({lista.Strings(i), lista.Objeto(i)->Color});
  }
  return c;
}

std::vector<double> Secuencia(int n) {
  std::vector<double> v;
  for (int i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

class GraficosDeRegresion : public prueba::CorridaDePrueba {
 protected:
  explicit GraficosDeRegresion(int filas = 120) : prueba::CorridaDePrueba(filas) {
    regresion.ConfigurarOperador(op);
    regresion.Graficos = &graficos;
    TOpcionesRegresion& o = regresion.opciones;
    o.cbResiduosvsPredichos = false;
  }
  // Entry of the regressor in table column `columna`, k-th in ListaX.
  void Entrada(int columna, int k, TTipoDato tipo = tdReal) {
    regresion.ListBoxZAmpliada.push_back(
        {tabla->LeerEtiqueta(columna), TIndice{columna, k, tipo, 1}});
  }
  // y ~ x1 + x2 on 30 rows, with a label and a size per row.
  void DosRegresoras() {
    Columna(1, "x1", tdReal, Celdas(ref::X1));
    Columna(2, "x2", tdReal, Celdas(ref::X2));
    Columna(3, "Y", tdReal, Celdas(ref::Y));
    Textos rotulos;
    for (int i = 1; i <= 30; ++i) rotulos.push_back("c" + std::to_string(i));
    Columna(4, "Rotulo", tdCategoria, rotulos);
    std::vector<double> tamanos;
    for (int i = 1; i <= 30; ++i) tamanos.push_back(i % 4 + 1);
    Columna(5, "Tam", tdReal, Celdas(tamanos));
    s.roles = {{TCajaDeRol::Y, {"Y"}},
               {TCajaDeRol::X, {"x1", "x2"}},
               {TCajaDeRol::Rotulo, {"Rotulo"}},
               {TCajaDeRol::Tamano, {"Tam"}}};
    Entrada(1, 1);
    Entrada(2, 2);
  }
  // ys ~ xs on 8 rows.
  void UnaRegresora(TTipoDato tipo = tdReal) {
    Columna(1, "xs", tipo, Celdas(ref::XS));
    Columna(2, "ys", tdReal, Celdas(ref::YS));
    s.roles = {{TCajaDeRol::Y, {"ys"}}, {TCajaDeRol::X, {"xs"}}};
    Entrada(1, 1, tipo);
  }
  const TGrafico& Grafico(int i) const { return *Graficos->GetGrafico(i); }

  prueba::ColeccionDeGraficosVacia coleccion;
  TRegresionLineal regresion;
  TGraficosDeDiagnostico graficos;
};

TEST_F(GraficosDeRegresion, TheDiagnosticChartsOfTwoRegressorsPlotRsValues) {
  DosRegresoras();
  TOpcionesRegresion& o = regresion.opciones;
  o.cbGraficarResidualesParciales = o.cbResiduosvsPredichos = o.cbMostrarREstudVsRExtEstud =
      o.cbMostrarLeverage = o.cbMostrarDcook = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_TRUE(op.GraphicMethod);
  ASSERT_EQ(Graficos->Count(), 6);

  const std::vector<double> filas = Secuencia(30);
  std::vector<double> predichos = ref::Predicho;
  const struct {
    const char* serie;
    const char* tituloX;
    std::vector<double> x, y;
  } casos[] = {
      {"RPAR Y x1", "x1", ref::X1, ref::ParcialX1},
      {"RPAR Y x2", "x2", ref::X2, ref::ParcialX2},
      {"Res. estudentizados_Y", "Predichos", predichos, ref::RS},
      {"Res. estudentizados_Y", "Res. ext. estudent.", ref::REXS, ref::RS},
      {"Leverage_Y", "Caso", filas, ref::Leverage},
      {"DCook_Y", "Caso", filas, ref::Cook},
  };
  for (int k = 0; k < 6; ++k) {
    const auto& c = casos[k];
    SCOPED_TRACE(c.serie + std::string(" / ") + c.tituloX);
    const TGrafico& g = Grafico(k);
    ASSERT_EQ(EtiquetasDe(g), Textos{c.serie});
    EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, c.tituloX);
    const TSerie& s = *g.getSerie(0);
    EXPECT_EQ(s.Fbrush.Color, TSerie::getpaleta(1));
    Iguales(Xs(s), c.x, 1e-9, "x");
    Iguales(Ys(s), c.y, 1e-9, "y");
    // Every point carries its row, label and size.
    for (int i = 0; i < s.Count(); ++i) {
      EXPECT_EQ(s.Item(i)->FCasos.Getvalue(1), i + 1);
      EXPECT_EQ(s.Item(i)->GetRotulo(), "c" + std::to_string(i + 1));
      // The series scales the sizes to its range; their order stays.
      for (const int j : {0, 1, 2, 3})
        EXPECT_EQ(s.Item(i)->FVolumen < s.Item(j)->FVolumen,
                  op.LeerDatosS(i + 1) < op.LeerDatosS(j + 1));
    }
  }

  // The residual chart: grey at 0, red at -2 and 2, and a Y axis widened to -3..3 from
  // residuals within +-1.96.
  const TEje& residuos = Grafico(2).coordenadas->PrimerEjeY();
  EXPECT_EQ(CortesDe(residuos), (std::vector<Corte>{{"0", kGris}, {"-2", kRojo}, {"2", kRojo}}));
  EXPECT_EQ(residuos.FMin, -3);
  EXPECT_EQ(residuos.FMax, 3);
  EXPECT_EQ(CortesDe(Grafico(3).coordenadas->PrimerEjeY()), (std::vector<Corte>{{"0", kGris}}));
  EXPECT_EQ(CortesDe(*Grafico(3).coordenadas->EjeX), (std::vector<Corte>{{"0", kGris}}));
  // 2p/N with 3 columns and 30 cases.
  EXPECT_EQ(CortesDe(Grafico(4).coordenadas->PrimerEjeY()), (std::vector<Corte>{{"0.2", kRojo}}));
  EXPECT_EQ(CortesDe(Grafico(5).coordenadas->PrimerEjeY()), (std::vector<Corte>{{"1", kRojo}}));
  for (int k : {0, 1, 4, 5}) EXPECT_TRUE(CortesDe(*Grafico(k).coordenadas->EjeX).empty()) << k;
}

// Q-Q plots of 30 and of 8 residuals: the positions of ppoints(N, 3/8) (where R's qqnorm
// would switch to 1/2 above 10 points), the line and both axes over the extremes of x and y.
// The 30 residuals lie inside the normal's range, the smallest of the 8 below it.
TEST_F(GraficosDeRegresion, TheQQPlotSetsTheResidualsAgainstNormalPositions) {
  struct Caso {
    bool dos;
    std::vector<double> teoricos, observados;
    const char* ylab;
  };
  for (const Caso& c : {Caso{true, ref::QQTeoricos, ref::QQObservados, "Y"},
                        Caso{false, ref::QQTeoricos8, ref::QQObservados8, "ys"}}) {
    SCOPED_TRACE(c.ylab);
    Graficos->limpiar();
    regresion.ListBoxZAmpliada.clear();
    c.dos ? DosRegresoras() : UnaRegresora();
    tabla->GrabarDecimales(c.dos ? 3 : 2, 4);
    regresion.opciones.cbqqplot = true;
    ASSERT_TRUE(Correr()) << op.ErrorMessage;
    ASSERT_EQ(Graficos->Count(), 1);
    const TGrafico& g = Grafico(0);
    ASSERT_EQ(EtiquetasDe(g), (Textos{c.ylab, "Recta Y=X"}));
    const TSerie& puntos = *g.getSerie(0);
    EXPECT_FALSE(puntos.FConnector.FVisible);
    // The inverse normal (AS 111) is good to about 1e-6 in standard units.
    Iguales(Xs(puntos), c.teoricos, 2e-6, "x");
    Iguales(Ys(puntos), c.observados, 1e-9, "y");
    const double lo = std::min(c.teoricos.front(), c.observados.front());
    const double hi = std::max(c.teoricos.back(), c.observados.back());
    const TSerie& recta = *g.getSerie(1);
    Iguales(Xs(recta), {lo, hi}, 2e-6, "line x");
    Iguales(Ys(recta), {lo, hi}, 2e-6, "line y");
    EXPECT_EQ(recta.FSize, 0);
    EXPECT_TRUE(recta.FConnector.FVisible);
    EXPECT_EQ(recta.Fbrush.Color, TSerie::getpaleta(2));
    const TCoordenadas& marco = *g.coordenadas;
    const TEje& ejeY = marco.PrimerEjeY();
    for (const TEje* eje : {static_cast<const TEje*>(marco.EjeX.get()), &ejeY}) {
      EXPECT_NEAR(eje->FMin, lo, 2e-6);
      EXPECT_NEAR(eje->FMax, hi, 2e-6);
    }
    EXPECT_EQ(marco.EjeX->etiqueta->FText, "Cuantiles de una Normal(0,1)");
    const TEjeLeyenda& tituloY = *marco.PrimerEjeY().etiqueta;
    EXPECT_EQ(tituloY.FText, std::string("Cuantiles observados - RE (") + c.ylab + ")");
    EXPECT_TRUE(tituloY.FEditado);
    EXPECT_GE(marco.PrimerEjeY().LaEscala->GetDecimales(), 4);
    EXPECT_EQ(marco.FShiftLeft, puntos.Item(0)->GetSize());
  }
}

// The fitted line and bands against predict(interval =), at two levels, without constant,
// and with "Ajuste" off.
TEST_F(GraficosDeRegresion, TheFittedLineAndBandsFollowRsIntervals) {
  struct Caso {
    const char* nombre;
    bool constante, confianza, prediccion, ajuste;
    int nivel;
    Textos series;
    // The values of the series after the observations, in their order.
    std::vector<std::vector<double>> valores;
  };
  const Caso casos[] = {
      {"both bands at 95",
       true,
       true,
       true,
       true,
       95,
       {"ys", "BCSup 95(%) ys", "BCInf 95(%) ys", "BPSup 95(%) ys", "BPInf 95(%) ys", "PRED ys"},
       {ref::Con95ICSup, ref::Con95ICInf, ref::Con95IPSup, ref::Con95IPInf, ref::ConPredicho}},
      {"confidence at 80",
       true,
       true,
       false,
       true,
       80,
       {"ys", "BCSup 80(%) ys", "BCInf 80(%) ys", "PRED ys"},
       {ref::Con80ICSup, ref::Con80ICInf, ref::ConPredicho}},
      {"no constant",
       false,
       false,
       true,
       true,
       95,
       {"ys", "BPSup 95(%) ys", "BPInf 95(%) ys", "PRED ys"},
       {ref::Sin95IPSup, ref::Sin95IPInf, ref::SinPredicho}},
      {"line only", true, false, false, true, 95, {"ys", "PRED ys"}, {ref::ConPredicho}},
      {"bands without the fit", true, true, true, false, 95, {"ys"}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Graficos->limpiar();
    regresion.ListBoxZAmpliada.clear();
    UnaRegresora();
    TOpcionesRegresion& o = regresion.opciones;
    o.cbConstante = c.constante;
    o.cbBandasConfianza = c.confianza;
    o.CbBandasPrediccion = c.prediccion;
    o.cbMostrarAjuste = c.ajuste;
    o.seConfianza = c.nivel;
    ASSERT_TRUE(Correr()) << op.ErrorMessage;
    ASSERT_EQ(Graficos->Count(), 1);
    const TGrafico& g = Grafico(0);
    ASSERT_EQ(EtiquetasDe(g), c.series);
    EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "xs");
    if (c.ajuste) {
      EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "ys");
    }
    // The regressor on the data scale in every series: the mean comes back only with a
    // constant, and without one the column is only scaled.
    const TSerie& observados = *g.getSerie(0);
    Iguales(Xs(observados), ref::XS, 1e-12, "observed x");
    Iguales(Ys(observados), ref::YS, 1e-12, "observed y");
    for (std::size_t s = 0; s < c.valores.size(); ++s) {
      const TSerie& linea = *g.getSerie(static_cast<int>(s) + 1);
      SCOPED_TRACE(linea.getetiqueta());
      Iguales(Xs(linea), ref::XS, 1e-12, "x");
      // The limits carry the Student quantile's accuracy (about 1e-7).
      Iguales(Ys(linea), c.valores[s], 1e-6, "y");
      EXPECT_EQ(linea.FSize, 0);
      EXPECT_TRUE(linea.FConnector.FVisible);
      EXPECT_EQ(linea.Item(0)->FCasos.Getvalue(1), 1);
    }
    // A lower band in its upper band's colour; the fitted line in a new one.
    for (int s = 1; s + 1 < g.Count(); s += 2)
      EXPECT_EQ(g.getSerie(s + 1)->Fbrush.Color, g.getSerie(s)->Fbrush.Color) << s;
    if (g.Count() > 2) {
      EXPECT_NE(g.getSerie(g.Count() - 1)->Fbrush.Color, g.getSerie(1)->Fbrush.Color);
    }
  }
}

// The band series hold only valid limits: a row whose regressor is missing has none.
TEST_F(GraficosDeRegresion, ARowWithoutRegressorGetsNoPointOnTheLines) {
  std::vector<double> x = ref::XS;
  x.push_back(std::nan(""));
  std::vector<double> y = ref::YS;
  y.push_back(5);
  Columna(1, "xs", tdReal, Celdas(x));
  Columna(2, "ys", tdReal, Celdas(y));
  s.roles = {{TCajaDeRol::Y, {"ys"}}, {TCajaDeRol::X, {"xs"}}};
  Entrada(1, 1);
  regresion.opciones.cbMostrarAjuste = regresion.opciones.cbBandasConfianza = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  ASSERT_EQ(Graficos->Count(), 1);
  const TGrafico& g = Grafico(0);
  ASSERT_EQ(g.Count(), 4);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(g.getSerie(s)->Count(), 8) << s;
  Iguales(Ys(*g.getSerie(1)), ref::Con95ICSup, 1e-6, "upper");
}

// About 2000 random cases of a large partition in the residual chart, all of a small one.
class RaleoDeResiduos : public GraficosDeRegresion {
 protected:
  RaleoDeResiduos() : GraficosDeRegresion(10000) {}
  std::set<double> CasosDibujados(int n) {
    std::vector<double> x, y;
    for (int i = 1; i <= n; ++i) {
      x.push_back(i);
      y.push_back(3 + 0.5 * i + 40 * std::sin(i * 1.7));
    }
    Columna(1, "x", tdReal, Celdas(x));
    Columna(2, "y", tdReal, Celdas(y));
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"x"}}};
    regresion.ListBoxZAmpliada.clear();
    Entrada(1, 1);
    regresion.opciones.cbResiduosvsPredichos = true;
    Graficos->limpiar();
    EXPECT_TRUE(Correr()) << op.ErrorMessage;
    std::set<double> casos;
    if (Graficos->Count() != 1) return casos;
    const TSerie& s = *Grafico(0).getSerie(0);
    for (int i = 0; i < s.Count(); ++i) casos.insert(s.Item(i)->FCasos.Getvalue(1));
    return casos;
  }
};

TEST_F(RaleoDeResiduos, ALargePartitionKeepsAboutOneCaseInFiveAtRandom) {
  EXPECT_EQ(CasosDibujados(1000).size(), 1000u);
  // Binomial(10000, 0.2): 2000 +- 200 is five standard deviations.
  const std::set<double> primera = CasosDibujados(10000);
  const std::set<double> segunda = CasosDibujados(10000);
  for (const auto* casos : {&primera, &segunda}) {
    EXPECT_GE(casos->size(), 1800u);
    EXPECT_LE(casos->size(), 2200u);
  }
  EXPECT_NE(primera, segunda);
}

// Each partition's charts are titled after its key; a date regressor gives a date axis;
// a model without error draws only its fitted line.
TEST_F(GraficosDeRegresion, PartitionsDatesAndAnExactFit) {
  // The first group fits exactly (no error), the second does not.
  Columna(1, "dia", tdfecha,
          {"45000", "45001", "45002", "45003", "45000", "45001", "45002", "45003"});
  Columna(2, "y", tdReal, Celdas({1, 2, 3, 4, 1, 2.5, 2.9, 4.4}));
  Columna(3, "g", tdCategoria, {"A", "A", "A", "A", "B", "B", "B", "B"});
  tabla->GrabarCategorias(3, {"A", "B"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"dia"}}, {TCajaDeRol::By, {"g"}}};
  Entrada(1, 1, tdfecha);
  TOpcionesRegresion& o = regresion.opciones;
  o.cbResiduosvsPredichos = o.cbMostrarAjuste = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  ASSERT_EQ(Graficos->Count(), 3);
  const struct {
    const char* titulo;
    Textos series;
    bool fecha;
  } esperados[] = {{"g = A", {"y", "PRED y"}, true},
                   {"g = B", {"Res. estudentizados_y"}, false},
                   {"g = B", {"y", "PRED y"}, true}};
  for (int k = 0; k < 3; ++k) {
    const TGrafico& g = Grafico(k);
    EXPECT_EQ(g.Titulo->FText, esperados[k].titulo) << k;
    EXPECT_EQ(EtiquetasDe(g), esperados[k].series) << k;
    EXPECT_EQ(g.coordenadas->EjeX->LaEscala->FEscalaTipo == tdfecha, esperados[k].fecha) << k;
  }
  Iguales(Xs(*Grafico(2).getSerie(0)), {45000, 45001, 45002, 45003}, 1e-12, "dates");
}

}  // namespace regression_diagnostic_charts_test
}  // namespace corvana
