// The real-time PCR comparison: the loading of a table (names compacted and merged without
// regard to case, empty names skipped, efficiencies carried forward), the ratios against hand
// values, the result document of three conditions, the bar charts in both scales drawn
// offscreen, and the edge cases of one condition, one biological replicate and no cycles.
// The p-values and standard errors are checked against R in against_r/rt_pcr_against_r_test.
#include "stats/genomics/rt_pcr_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/drawing_surface.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series.h"
#include "core/color.h"
#include "core/missing_value.h"
#include "tests/stats/genomics/rt_pcr_fixture.h"

namespace corvana::rt_pcr_comparison_test {

using prueba::Numero;
using prueba::RegistroRTPCR;
using prueba::Textos;

// Cq means of the three conditions and the ratios of the ordered pairs, from R:
//   m <- function(...) sum(c(...)) / length(c(...))
//   the condition means m(m(24.10, 24.35, 24.22), m(24.60, 24.48), m(23.90, 24.05, 24.01)), ...
//   and E[[i]][1]^(T[i] - T[j]) / E[[i]][2]^(R[i] - R[j]) with the mean efficiencies.
const double kCqTarget[] = {24.25, 22.156111111111112, 25.205833333333331};
const double kCqReference[] = {18.074444444444442, 18.144444444444446, 18.540833333333332};
const struct {
  // Positions in the list, counted from 1. The two orders of a pair are not reciprocals, since the
  // formula takes both efficiencies from the control: 4.1086 for 1, 2 times 0.2426 for 2, 1 gives
  // 0.9966, not 1.
  int control, muestra;
  double razon;
} kRazones[] = {{1, 2, 4.108648822152464},  {1, 3, 0.7154045456825886}, {2, 1, 0.24256899176876912},
                {2, 3, 0.1729586077480702}, {3, 1, 1.3862451842484746}, {3, 2, 5.5164558577265836}};

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class CorridaComparacion : public prueba::CorridaRTPCR {};

TEST_F(CorridaComparacion, LoadingMergesNamesAndCarriesEfficiencies) {
  const double na = std::nan("");
  // NaN leaves an efficiency out of its record. Such a record takes the last one read above it in
  // the table, whatever the condition, and the first record takes the value passed to
  // CargarCondiciones.
  Cargar({{"Ctl : A", na, 1.7, {20, 21, 22}, {15, 15, 15}},
          {"ctl:a", 2.0, na, {20, 21, 22}, {15, 15, 15}},
          {"", 2.1, 1.6, {20, 21, 22}, {15, 15, 15}},
          {"T1 : B", na, na, {20, na, 22}, {15, 15, na}},
          {"CTL :a", 1.95, na, {20, 21, 22}, {15, 15, 15}}});
  opciones.etarget = 1.85;
  std::vector<std::string> nombres;
  std::vector<std::vector<double>> et, er;
  // The list lives only inside this function, so names and efficiencies are copied out through the
  // captured references and compared once the run has ended.
  algoritmo = [&](TOperGen& o) {
    TListaCondicionesExperimentales lista(10, rsNinguno, 1);
    lista.CargarCondiciones(o, 1.85, 1.7);
    for (int i = 1; i <= lista.Count(); ++i) {
      nombres.push_back(lista.Nombre(i));
      const TCondicionExperimental& c = lista.GetCondicionExperimental(i);
      et.emplace_back();
      er.emplace_back();
      // Replicates count from 0, while conditions count from 1.
      for (int r = 0; r < c.getmuestrasbiologicas(); ++r) {
        et.back().push_back(c.Replica(r).etarget);
        er.back().push_back(c.Replica(r).eref);
      }
    }
  };
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  // The first spelling stays, without its spaces: "ctl:a" and "CTL :a" become further replicates
  // of "Ctl:A" and open no condition of their own.
  EXPECT_EQ(nombres, (Textos{"Ctl:A", "T1:B"}));
  // The record without a name still sets the efficiencies in force.
  EXPECT_EQ(et, (std::vector<std::vector<double>>{{1.85, 2.0, 1.95}, {2.1}}));
  // The 1.7 of the first record carries into the second; the nameless record then sets 1.6, which
  // both T1:B and the last replicate of Ctl:A receive.
  EXPECT_EQ(er, (std::vector<std::vector<double>>{{1.7, 1.7, 1.6}, {1.6}}));
}

// Conditions are built by hand, without a table or a run, with values simple enough to work out
// each ratio on paper.
TEST(RazonesRTPCR, AgainstHandValues) {
  TListaCondicionesExperimentales lista(0, rsNinguno, 1);
  auto c = std::make_unique<TCondicionExperimental>();
  // CqT 21 (means 20.5 and 21.5), CqR 15.5, ET 2.0, ER 1.8.
  c->agregarreplicabiologica({20, 21, MissingValue}, {15, 15}, 1.9, 1.8);
  c->agregarreplicabiologica({21.5, MissingValue, MissingValue}, {16, 16}, 2.1, 1.8);
  auto s = std::make_unique<TCondicionExperimental>();
  s->agregarreplicabiologica({23, 23, 23}, {15.5, MissingValue}, 1.9, 1.7);
  auto u = std::make_unique<TCondicionExperimental>();
  u->agregarreplicabiologica({22}, {16.5}, 2.0, 2.0);
  // Its target mean 20.5 is half a cycle below the 21 of "c", so the ratio raises -1.5 to the
  // power -0.5. A whole difference would give an ordinary number and miss the case.
  auto negativa = std::make_unique<TCondicionExperimental>();
  negativa->agregarreplicabiologica({20.5}, {15}, -1.5, 1.8);
  // The list takes ownership, which leaves these pointers empty; from here on the conditions are
  // reached through the list, by position in order of addition.
  lista.AgregarCondicion("c", std::move(c));
  lista.AgregarCondicion("s", std::move(s));
  lista.AgregarCondicion("u", std::move(u));
  lista.AgregarCondicion("n", std::move(negativa));
  // A name already in the list, in another case, adds nothing.
  lista.AgregarCondicion("C", std::make_unique<TCondicionExperimental>());
  ASSERT_EQ(lista.Count(), 4);
  // Means are taken within each biological replicate first and then across replicates: 20.5 and
  // 21.5 give 21, where pooling the three valid values would give 20.83. Missing values do not
  // count.
  EXPECT_DOUBLE_EQ(lista.GetCondicionExperimental(1).MediaTarget(), 21);
  EXPECT_DOUBLE_EQ(lista.GetCondicionExperimental(1).MediaReference(), 15.5);
  EXPECT_DOUBLE_EQ(lista.GetCondicionExperimental(1).MediaETarget(), 2.0);
  // For 1, 2 the target part is 2.0^(21-23) = 0.25 and the reference part 1.8^0 = 1. For 1, 3 it
  // is 2.0^(21-22) / 1.8^(15.5-16.5) = 0.5 * 1.8. For 3, 1 both parts are 2.0^1 and cancel.
  const struct {
    int control, muestra;
    double razon;
  } casos[] = {{1, 2, 0.25}, {2, 1, 1.9 * 1.9}, {1, 3, 0.5 * 1.8}, {3, 1, 1.0}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.control) + " vs " + std::to_string(k.muestra));
    EXPECT_NEAR(lista.ratio(k.control, k.muestra, false), k.razon, 1e-14);
    EXPECT_NEAR(lista.ratiolog2(k.control, k.muestra, false), std::log2(k.razon), 1e-14);
  }
  // A negative efficiency under a fractional power is no number.
  EXPECT_TRUE(std::isnan(lista.ratio(4, 1, false)));
}

TEST_F(CorridaComparacion, DocumentOfThreeConditions) {
  Cargar(prueba::TresCondiciones());
  opciones.ciclos = 50;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Textos h = Encabezados();
  const Textos esperados = {
      "",
      "Réplicas técnicas aleatorizada",
      "",
      "Ciclos de remuestreo=50",
      "",
      "Cq promedios en \"Target\" y \"Reference\"",
      "",
      "",
      "Eficiencia(\"Traget\"): ew; Eficiencia(\"Reference\"): ef",
      "",
      "Resumen",
      "",
      "Razón= DCq.\"Target\"(Control-Muestra)/DCq.\"Reference\"(Control-Muestra)",
      "",
      "Ciclos de remuestreo: 50",
      ""};
  // Only the last 16 headings are compared, so whatever precedes them is free to change. This
  // check must come first, or the subtraction from the end could leave the vector.
  ASSERT_GE(h.size(), esperados.size());
  EXPECT_EQ(Textos(h.end() - static_cast<long>(esperados.size()), h.end()), esperados);

  const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  const prueba::FilasDeTabla& cq = tablas[0];
  ASSERT_EQ(cq.size(), 4u);
  EXPECT_EQ(cq[0], (Textos{"CTratamiento", "CMuestras", "C\"Target\"", "C\"Reference\""}));
  const Textos nombres = {"ctl", "t1", "t2"};
  // The third condition has only two biological replicates, so an unbalanced design is covered
  // too.
  const Textos muestras = {"I3", "I3", "I2"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cq[i + 1][0], "C" + nombres[i]);
    EXPECT_EQ(cq[i + 1][1], muestras[i]);
    EXPECT_NEAR(Numero(cq[i + 1][2]), kCqTarget[i], 1e-12);
    EXPECT_NEAR(Numero(cq[i + 1][3]), kCqReference[i], 1e-12);
  }

  const prueba::FilasDeTabla& resumen = tablas[1];
  ASSERT_EQ(resumen.size(), 7u);
  EXPECT_EQ(resumen[0], (Textos{"CControl", "CMuestra", "CRazón", "CE.E.", "CLog2(Razón)",
                                "CE.E.(Log2(Razón))", "Cp-valor"}));
  // The rows follow kRazones: control by control, each against the other conditions in list order.
  // Row 0 is the header, hence f + 1.
  for (std::size_t f = 0; f < 6; ++f) {
    const Textos& fila = resumen[f + 1];
    const auto& k = kRazones[f];
    SCOPED_TRACE(fila[0] + " / " + fila[1]);
    EXPECT_EQ(fila[0], "C" + nombres[static_cast<std::size_t>(k.control - 1)]);
    EXPECT_EQ(fila[1], "C" + nombres[static_cast<std::size_t>(k.muestra - 1)]);
    // The tolerance grows with the ratio; the logarithms below are of order one and take an
    // absolute one.
    EXPECT_NEAR(Numero(fila[2]), k.razon, 1e-12 * k.razon);
    EXPECT_GT(Numero(fila[3]), 0);
    EXPECT_NEAR(Numero(fila[4]), std::log2(k.razon), 1e-12);
    EXPECT_GT(Numero(fila[5]), 0);
    EXPECT_EQ(fila[6][0], 'P');
    const double p = Numero(fila[6]);
    // The p-value comes from the resampling, so only its range is checked here.
    EXPECT_TRUE(p > 0 && p <= 0.5) << p;
  }
  // The pair's p-value stands in both of its rows.
  for (const auto& [a, b] : {std::pair{1, 3}, {2, 5}, {4, 6}})
    EXPECT_EQ(resumen[static_cast<std::size_t>(a)][6], resumen[static_cast<std::size_t>(b)][6]);
}

// Without efficiency columns the line prints the efficiencies in force with 3 decimals.
TEST_F(CorridaComparacion, EfficienciesInForceWithThreeDecimals) {
  Cargar(prueba::TresCondiciones(), false);
  opciones.ciclos = 10;
  // Both values have fewer than three decimals, so the expected 1.850 and 1.700 show the padding
  // with zeros.
  opciones.etarget = 1.85;
  opciones.ERef = 1.7;
  opciones.tiporemuestreosubmuestras = rsNinguno;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Textos h = Encabezados();
  EXPECT_NE(std::find(h.begin(), h.end(), "Réplicas técnicas no aleatorizada"), h.end());
  EXPECT_NE(std::find(h.begin(), h.end(),
                      "Eficiencia(\"Traget\"): 1.850; Eficiencia(\"Reference\"): 1.700"),
            h.end());
}

// Each bar is compared with the summary table of the same run, because the p-values on the labels
// depend on the resampling.
TEST_F(CorridaComparacion, BarChartsInBothScales) {
  Cargar(prueba::TresCondiciones());
  opciones.ciclos = 100;
  opciones.tiporemuestreosubmuestras = rsApareadas;
  conGraficos = true;
  for (const int escala : {0, 1}) {
    SCOPED_TRACE(escala == 0 ? "linear" : "log2");
    // A new collection per scale, so that the count below covers the three charts of this run
    // alone.
    Graficos = std::make_unique<TGraficos>();
    opciones.scaletype = escala;
    ASSERT_TRUE(Correr()) << op.ErrorMessage;
    EXPECT_TRUE(op.GraphicMethod);
    // Held by value: at() refers into a temporary list that is destroyed at the end of this
    // statement.
    const prueba::FilasDeTabla resumen = prueba::TablasDe(*op.Resultado).at(1);
    ASSERT_EQ(Graficos->Count(), 3);
    const Textos nombres = {"ctl", "t1", "t2"};
    // Starts after the header and runs on across the charts without a reset: chart i takes summary
    // rows 2i + 1 and 2i + 2.
    std::size_t fila = 1;
    for (int i = 0; i < 3; ++i) {
      TGrafico& g = *Graficos->GetGrafico(i);
      const std::string titulo = "Control: " + nombres[static_cast<std::size_t>(i)];
      EXPECT_EQ(g.Titulo->FText, titulo);
      ASSERT_EQ(g.Count(), 1);
      TSerie& serie = *g.getSerie(0);
      EXPECT_EQ(serie.FTipo, StbarPlot);
      EXPECT_EQ(serie.FError.Tipo, etPropio);
      EXPECT_EQ(serie.FIdentificador.Tipo, idalfa);
      EXPECT_EQ(serie.getetiqueta(), titulo);
      ASSERT_EQ(serie.Count(), 2);
      for (int b = 0; b < 2; ++b, ++fila) {
        const TItemGrafico& barra = *serie.Item(b);
        const Textos& r = resumen[fila];
        // Skips the control itself: for i = 1 the bars 0 and 1 stand for conditions 0 and 2.
        const int j = b < i ? b : b + 1;
        // The bar sits at its condition's position among all three categories, so the control's
        // place on the axis stays vacant.
        EXPECT_EQ(barra.getxx(), j);
        EXPECT_EQ(barra.GetXlabel(), nombres[static_cast<std::size_t>(j)]);
        // Column 2 holds the ratio and column 4 its base 2 logarithm.
        EXPECT_NEAR(barra.GetYY(), Numero(r[escala == 0 ? 2 : 4]), 1e-12);
        EXPECT_GT(barra.FErrorUp, 0);
        // The error bar goes upwards only.
        EXPECT_EQ(barra.FErrorDown, 0);
        EXPECT_EQ(barra.GetRotulo(), RotuloDelPvalorRTPCR(Numero(r[6])));
      }
      const TEje& x = *g.coordenadas->EjeX;
      EXPECT_EQ(x.LaEscala->FEscalaTipo, tdCategoria);
      EXPECT_EQ(x.ListaCategorias, nombres);
      EXPECT_EQ(x.etiqueta->FText, "Samples");
      const TEje& y = g.coordenadas->PrimerEjeY();
      ASSERT_EQ(y.PuntosDeCorte->Count(), 1);
      // The reference line marks no change between control and sample: a ratio of 1, whose
      // logarithm is 0.
      EXPECT_EQ(y.PuntosDeCorte->Strings(0), escala == 0 ? "1" : "0");
      EXPECT_EQ(y.PuntosDeCorte->Objeto(0)->Color, clRed);
      EXPECT_EQ(y.etiqueta->FText,
                escala == 0 ? "DCP.Target/DCP.Reference" : "Log2(DCP.Target/DCP.Reference)");
      // The axis reaches at least these limits however small the bars are; for control t1 both
      // ratios are below 0.25, yet the linear axis must still go up to 2.
      EXPECT_LE(y.FMin, escala == 0 ? 0 : -2);
      EXPECT_GE(y.FMax, 2);
      LienzoSinVentana lienzo(QSize(400, 300));
      g.ElLienzo = &lienzo;
      g.Setundoactivo(false);
      g.Show();
      EXPECT_EQ(lienzo.Imagen().size(), QSize(400, 300));
      // The chart outlives the canvas, which is destroyed at the end of this pass, so the pointer
      // must be cleared before then.
      g.ElLienzo = nullptr;
    }
  }
}

// The limit itself belongs to the "less than" form: 0.0001 gives (p<0.0001), while 0.00011 is
// above it and merely rounds to (p=0.0001). A missing p-value gives no label.
TEST(RotulosRTPCR, PValueOnTheBar) {
  const struct {
    double p;
    const char* texto;
  } casos[] = {{0.0123, "(p=0.0123)"}, {0.5, "(p=0.5000)"},     {0.00011, "(p=0.0001)"},
               {0.0001, "(p<0.0001)"}, {0.00005, "(p<0.0001)"}, {MissingValue, ""}};
  for (const auto& c : casos) EXPECT_EQ(RotuloDelPvalorRTPCR(c.p), c.texto) << c.p;
}

// One condition: no pairs, the Cq table complete, the summary only its header and a chart
// without bars. Then a condition of one biological replicate and no resampling cycles: the
// p-values are missing, the standard errors come from the technical values alone.
TEST_F(CorridaComparacion, EdgeCases) {
  std::vector<RegistroRTPCR> una = prueba::TresCondiciones();
  // The first three records are the replicates of ctl.
  una.resize(3);
  Cargar(una);
  conGraficos = true;
  opciones.ciclos = 20;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 2u);
  EXPECT_EQ(tablas[0].size(), 2u);
  EXPECT_EQ(tablas[1].size(), 1u);
  ASSERT_EQ(Graficos->Count(), 1);
  EXPECT_EQ(Graficos->GetGrafico(0)->getSerie(0)->Count(), 0);
  // Even with no bars to scale by, the axis keeps its minimum range.
  EXPECT_GE(Graficos->GetGrafico(0)->coordenadas->PrimerEjeY().FMax, 2);

  std::vector<RegistroRTPCR> dos = prueba::TresCondiciones();
  // Keeps the three replicates of ctl and the first one of t1.
  dos.resize(4);
  Cargar(dos);
  conGraficos = false;
  opciones.ciclos = 0;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  tablas = prueba::TablasDe(*op.Resultado);
  // Two tables again, not four: the result holds the second run alone.
  ASSERT_EQ(tablas.size(), 2u);
  ASSERT_EQ(tablas[1].size(), 3u);
  EXPECT_TRUE(std::isnan(Numero(tablas[1][1][6])));
  EXPECT_GT(Numero(tablas[1][1][3]), 0);
  EXPECT_GT(Numero(tablas[1][2][3]), 0);
}

}  // namespace corvana::rt_pcr_comparison_test
