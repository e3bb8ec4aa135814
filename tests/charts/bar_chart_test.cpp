// The bar, box and dot chart builder run through the analysis frame on a table, without
// widgets: groups in the order they first occur, X positions and axes by the criterion's
// type, the error measures, the Y scale, sizes and colours of several series, and the three
// ways partitions are drawn. Numbers are R's (bar_chart_reference.R).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "charts/axis.h"
#include "charts/bar_chart.h"
#include "charts/bar_chart_run.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "data/table/grilla.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace bar_chart_test {

using Textos = std::vector<std::string>;
using Valores = std::vector<double>;

// bar_chart_reference.R, groups B, A, C.
namespace ref {
const Valores media{5.1, 3.575, 8.43333333333333};
const Valores mediana{5.1, 3.5, 8.4};
const Valores q1{4.2, 2.9, 7.8};
const Valores q3{6, 3.7, 9.1};
const Valores n{3, 4, 3};
const Valores frecuenciaRelativa{0.3, 0.4, 0.3};
const Valores minimo{4.2, 2.9, 7.8};
const Valores maximo{6, 4.4, 9.1};
const Valores ee{0.519615242270663, 0.319830684373258, 0.375647588986155};
const Valores de{0.9, 0.639661368746516, 0.650640709864771};
const Valores ic90{1.51726901476234, 0.752677837931669, 1.09688554313421};
const Valores pred90{2.62798702231835, 1.50535567586334, 1.89986149079624};
const Valores dias{45352, 45366, 45384};
}  // namespace ref

class DiagramaDeBarrasTest : public ::testing::Test {
 protected:
  DiagramaDeBarrasTest() : anterior(std::move(Graficos)) {
    Graficos = std::make_unique<TGraficos>();
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.MethodTitle = "Gráfico de barras";
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas};
    op.Algoritmo = [this](TOperGen& o) { DiagramaDeBarras(o, opciones, posicion); };
    Columna(1, "g", tdCategoria, {"B", "B", "A", "C", "A", "B", "C", "A", "C", "A"});
    Columna(2, "y", tdReal, {"4.2", "5.1", "3.3", "7.8", "2.9", "6.0", "8.4", "3.7", "9.1", "4.4"});
    Columna(3, "z", tdReal, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    Columna(4, "Dosis", tdReal, {"10", "10", "20", "30", "20", "10", "30", "20", "30", "20"});
    const std::string b = "45352", a = "45366", c = "45384";
    Columna(5, "Fecha", tdfecha, {b, b, a, c, a, b, c, a, c, a});
    Columna(6, "Lote", tdCategoria, {"P", "P", "P", "Q", "Q", "Q", "R", "R", "R", "R"});
    Columna(7, "e", tdReal, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"});
    Columna(8, "Rot", tdCategoria, {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"});
    Columna(9, "Tam", tdReal, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    tabla->GrabarDecimales(2, 2);
    tabla->GrabarDecimales(3, 3);
    tabla->GrabarDecimales(4, 1);
    tabla->GrabarNroRegistros(10);
  }
  ~DiagramaDeBarrasTest() override {
    lastdata = nullptr;
    Graficos = std::move(anterior);
    G = nullptr;
  }

  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }

  // Runs with y on Y, g as criterion and the further roles given.
  bool Correr(std::vector<std::pair<TCajaDeRol, Textos>> roles = {}) {
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"g"}}};
    for (auto& r : roles) {
      bool reemplazado = false;
      for (auto& actual : s.roles)
        if (actual.first == r.first) {
          actual.second = r.second;
          reemplazado = true;
        }
      if (!reemplazado) s.roles.push_back(r);
    }
    return op.Ejecutar();
  }

  TGrafico& Grafico(int i = 0) { return *Graficos->GetGrafico(i); }
  TSerie& Serie(int s = 0, int g = 0) { return *Grafico(g).getSerie(s); }

  std::unique_ptr<TGraficos> anterior;
  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{9, 10};
  prueba::SelectorQueElige s;
  TOperGen op;
  TOpcionesDiagramaDeBarras opciones;
  int posicion = -1;
};

void ExpectCerca(double real, double esperado, const std::string& que) {
  EXPECT_NEAR(real, esperado, 1e-12 * std::max(1.0, std::fabs(esperado))) << que;
}

TEST_F(DiagramaDeBarrasTest, GroupsKeepTheOrderTheyFirstOccurInWithRValues) {
  opciones.representacion = 0;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(Graficos->Count(), 1);
  EXPECT_EQ(Grafico().FTipo, gtUnivariado);
  TSerie& serie = Serie();
  EXPECT_EQ(serie.FTipo, StbarPlot);
  EXPECT_EQ(serie.getetiqueta(), "y");
  EXPECT_EQ(serie.FIdentificador.Tipo, IdY);
  EXPECT_FALSE(serie.FConnector.FVisible);
  EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(0));
  ASSERT_EQ(serie.Count(), 3);
  const TEjeX& ejeX = *Grafico().coordenadas->EjeX;
  EXPECT_EQ(ejeX.ListaCategorias, (Textos{"B", "A", "C"}));
  EXPECT_EQ(ejeX.LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(ejeX.etiqueta->FText, "g");
  for (int t = 0; t < 3; ++t) {
    const TItemGrafico& item = *serie.Item(t);
    EXPECT_NE(dynamic_cast<const TBarPlotItem*>(&item), nullptr);
    EXPECT_EQ(item.GetXlabel(), ejeX.ListaCategorias[static_cast<std::size_t>(t)]);
    EXPECT_DOUBLE_EQ(item.FX, t);
    ExpectCerca(item.GetYY(), ref::media[t], "mean");
    ExpectCerca(item.GetErrorUP(), ref::ee[t], "standard error");
    ExpectCerca(item.GetErrorDown(), ref::ee[t], "standard error");
    EXPECT_EQ(item.FDatos.Count(), ref::n[t]);
  }
  // Y decimals: the largest of the Y columns'.
  EXPECT_EQ(Grafico().coordenadas->PrimerEjeY().LaEscala->GetDecimales(), 2);
}

// Each representation of bars: its value per group, the suffix of the series' name and the
// Y scale; dots take the same values without a suffix.
TEST_F(DiagramaDeBarrasTest, RepresentationsShowRValuesAndNameTheSeries) {
  struct Caso {
    int subtipo;
    const Valores* valores;
    std::string sufijo;
    int decimales;
  };
  const Caso casos[] = {{1, &ref::mediana, ": Mediana", 2},
                        {2, &ref::n, ": frecuencia absoluta", 1},
                        {3, &ref::frecuenciaRelativa, ": frecuencia relativa", 2},
                        {4, &ref::minimo, ": Mínimo", 2},
                        {5, &ref::maximo, ": Máximo", 2}};
  int g = 0;
  for (int tipo : {0, 2}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::to_string(tipo) + "/" + std::to_string(c.subtipo));
      opciones.tipo = tipo;
      opciones.representacion = c.subtipo;
      posicion = -1;
      op.AlgoritmoEjecutado = false;
      ASSERT_TRUE(Correr());
      TSerie& serie = Serie(0, g);
      EXPECT_EQ(serie.getetiqueta(), tipo == 0 ? "y" + c.sufijo : std::string("y"));
      ASSERT_EQ(serie.Count(), 3);
      for (int t = 0; t < 3; ++t) ExpectCerca(serie.Item(t)->GetYY(), (*c.valores)[t], "value");
      const TEjeY& ejeY = Grafico(g).coordenadas->PrimerEjeY();
      EXPECT_EQ(ejeY.LaEscala->GetDecimales(), c.decimales);
      if (c.subtipo == 3) {
        EXPECT_EQ(ejeY.FMin, 0);
        EXPECT_LE(ejeY.FMax, 1);
      }
      ++g;
    }
  }
}

// The dialog's error items, the level 90 and the constant, as the series' measure and the
// bars' lengths (R's values).
TEST_F(DiagramaDeBarrasTest, ErrorMeasuresFromTheDialogItems) {
  // The intervals' t quantile is found by bisection to 1e-6, so their lengths agree to about
  // that; the percentile ends extrapolate beyond the data here, which R's quantile does not,
  // so only their measure and level are checked.
  struct Caso {
    int item;
    TErrorTipo tipo;
    const Valores* arriba;
    const Valores* abajo;
    double tolerancia = 1e-12;
  };
  const Valores cero{0, 0, 0};
  const Valores constante{2.5, 2.5, 2.5};
  Valores hastaMax, desdeMin;
  for (int t = 0; t < 3; ++t) {
    hastaMax.push_back(ref::maximo[t] - ref::media[t]);
    desdeMin.push_back(ref::media[t] - ref::minimo[t]);
  }
  const Caso casos[] = {{0, etNinguno, &cero, &cero},
                        {1, etErrorEstandar, &ref::ee, &ref::ee},
                        {2, etDesviacionEstandar, &ref::de, &ref::de},
                        {3, etConfianza, &ref::ic90, &ref::ic90, 2e-6},
                        {4, etPrediccion, &ref::pred90, &ref::pred90, 4e-6},
                        {5, etPercentil, nullptr, nullptr},
                        {6, etMinMax, &hastaMax, &desdeMin},
                        {7, etConstante, &constante, &constante}};
  opciones.representacion = 0;
  opciones.intervalo = 90;
  opciones.constante = "2.5";
  int g = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    opciones.errores = c.item;
    posicion = -1;
    op.AlgoritmoEjecutado = false;
    ASSERT_TRUE(Correr());
    const TSerie& serie = Serie(0, g++);
    EXPECT_EQ(serie.FError.Tipo, c.tipo);
    if (c.tipo == etConfianza) {
      EXPECT_DOUBLE_EQ(serie.FError.Confianza, 0.90);
    }
    if (c.tipo == etPrediccion || c.tipo == etPercentil) {
      EXPECT_DOUBLE_EQ(serie.FError.Prediccion, 0.90);
    }
    for (int t = 0; c.arriba != nullptr && t < 3; ++t) {
      EXPECT_NEAR(serie.Item(t)->GetErrorUP(), (*c.arriba)[t], c.tolerancia) << t;
      EXPECT_NEAR(serie.Item(t)->GetErrorDown(), (*c.abajo)[t], c.tolerancia) << t;
    }
  }
}

TEST_F(DiagramaDeBarrasTest, AConstantThatIsNoNumberCountsZero) {
  for (const char* texto : {"abc", "", "1,2,3"}) {
    TError e(nullptr);
    FijarMedidaDeError(e, 7, 95, ConstanteDeTexto(texto));
    EXPECT_EQ(e.Tipo, etConstante);
    EXPECT_EQ(e.Confianza, 0) << texto;
  }
  EXPECT_EQ(ConstanteDeTexto(" 1.5 "), 1.5);
}

// The F role makes own errors whatever the dialog chose; label, size and own error of an
// item are its group's last case's.
TEST_F(DiagramaDeBarrasTest, AnErrorVariableGivesOwnErrorsOfTheGroupsLastCase) {
  opciones.representacion = 0;
  opciones.errores = 0;
  ASSERT_TRUE(Correr(
      {{TCajaDeRol::F, {"e"}}, {TCajaDeRol::Rotulo, {"Rot"}}, {TCajaDeRol::Tamano, {"Tam"}}}));
  const TSerie& serie = Serie();
  EXPECT_EQ(serie.FError.Tipo, etPropio);
  // B's last case is row 6, A's row 10, C's row 9.
  const struct {
    double error;
    const char* rotulo;
    int caso;
  } ultimos[] = {{0.6, "r6", 6}, {1.0, "r10", 10}, {0.9, "r9", 9}};
  for (int t = 0; t < 3; ++t) {
    const TItemGrafico& item = *serie.Item(t);
    EXPECT_DOUBLE_EQ(item.GetErrorUP(), ultimos[t].error);
    EXPECT_DOUBLE_EQ(item.GetErrorDown(), ultimos[t].error);
    EXPECT_EQ(item.GetRotulo(), ultimos[t].rotulo);
    // The series spreads its items' sizes over 0.5 .. 1.5: the last cases' 6, 10 and 9.
    EXPECT_DOUBLE_EQ(item.FVolumen, 0.5 + (op.LeerDatosS(ultimos[t].caso) - 6) / (10 - 6));
  }
}

// A numeric criterion with the categorical option cleared places the groups at its values,
// takes its decimals and shifts the plot by the item size x (K / 2 + scale); with the option
// the same criterion gives categories.
TEST_F(DiagramaDeBarrasTest, ANumericCriterionPlacesTheGroupsAtItsValues) {
  opciones.representacion = 0;
  opciones.ejeXCategorico = false;
  ASSERT_TRUE(Correr({{TCajaDeRol::X, {"Dosis"}}}));
  const TGrafico& g = Grafico();
  const TEjeX& ejeX = *g.coordenadas->EjeX;
  EXPECT_EQ(ejeX.LaEscala->FEscalaTipo, tdReal);
  EXPECT_EQ(ejeX.LaEscala->GetDecimales(), 1);
  EXPECT_TRUE(ejeX.ListaCategorias.empty());
  const TSerie& serie = Serie();
  ASSERT_EQ(serie.Count(), 3);
  for (int t = 0; t < 3; ++t) {
    EXPECT_DOUBLE_EQ(serie.Item(t)->getxx(), 10.0 * (t + 1));
    ExpectCerca(serie.Item(t)->GetYY(), ref::media[t], "mean");
  }
  EXPECT_EQ(g.coordenadas->FShiftLeft,
            static_cast<int>(std::trunc(serie.Item(0)->GetSize() * (1 / 2.0 + g.Fescala))));
  EXPECT_GT(g.coordenadas->FShiftLeft, 0);

  opciones.ejeXCategorico = true;
  posicion = -1;
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(Correr({{TCajaDeRol::X, {"Dosis"}}}));
  const TEjeX& categorias = *Grafico(1).coordenadas->EjeX;
  EXPECT_EQ(categorias.LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(categorias.ListaCategorias, (Textos{"10.0", "20.0", "30.0"}));
  EXPECT_EQ(Grafico(1).coordenadas->FShiftLeft, 0);
}

TEST_F(DiagramaDeBarrasTest, ADateCriterionGivesADateAxisAtTheDayNumbers) {
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"Fecha"}}};
  op.Algoritmo = [](TOperGen&) {};
  ASSERT_TRUE(op.Ejecutar());
  const TPreparacionDiagramaDeBarras p = PrepararDiagramaDeBarras(op);
  EXPECT_FALSE(p.mostrarEjeXCategorico);
  EXPECT_TRUE(p.limpiarEjeXCategorico);

  op.Algoritmo = [this](TOperGen& o) { DiagramaDeBarras(o, opciones, posicion); };
  opciones.representacion = 0;
  opciones.ejeXCategorico = false;
  ASSERT_TRUE(Correr({{TCajaDeRol::X, {"Fecha"}}}));
  EXPECT_EQ(Grafico().coordenadas->EjeX->LaEscala->FEscalaTipo, tdfecha);
  const TSerie& serie = Serie();
  ASSERT_EQ(serie.Count(), 3);
  for (int t = 0; t < 3; ++t) EXPECT_DOUBLE_EQ(serie.Item(t)->getxx(), ref::dias[t]);
}

// Which layout options the dialog offers for the roles chosen.
TEST_F(DiagramaDeBarrasTest, TheLayoutOptionsFollowTheRoles) {
  struct Caso {
    Textos criterios;
    Textos por;
    bool particiones, ejeX, limpiar;
  };
  const Caso casos[] = {{{"g"}, {}, false, false, false},
                        {{"Dosis"}, {"Lote"}, true, true, false},
                        {{"Fecha"}, {}, false, false, true},
                        {{"g", "Dosis"}, {}, false, false, false},
                        {{}, {"Lote"}, true, false, false}};
  op.Algoritmo = [](TOperGen&) {};
  for (const Caso& c : casos) {
    s.roles = {{TCajaDeRol::Y, {"y"}}};
    if (!c.criterios.empty()) s.roles.push_back({TCajaDeRol::X, c.criterios});
    if (!c.por.empty()) s.roles.push_back({TCajaDeRol::By, c.por});
    ASSERT_TRUE(op.Ejecutar());
    const TPreparacionDiagramaDeBarras p = PrepararDiagramaDeBarras(op);
    EXPECT_EQ(p.mostrarParticiones, c.particiones) << c.criterios.size();
    EXPECT_EQ(p.mostrarEjeXCategorico, c.ejeX) << c.criterios.size();
    EXPECT_EQ(p.limpiarEjeXCategorico, c.limpiar) << c.criterios.size();
  }
}

// Two Y variables: two series in palette order (boxes two places on), each sized
// trunc(max(2 x size / 2, 2)); bar decimals from the wider column.
TEST_F(DiagramaDeBarrasTest, TwoVariablesGiveTwoSeriesInPaletteOrder) {
  for (int tipo : {0, 1}) {
    SCOPED_TRACE(tipo);
    opciones.tipo = tipo;
    opciones.representacion = tipo == 0 ? 0 : -1;
    posicion = -1;
    op.AlgoritmoEjecutado = false;
    ASSERT_TRUE(Correr({{TCajaDeRol::Y, {"y", "z"}}}));
    const TGrafico& g = *Graficos->GetGrafico(Graficos->Count() - 1);
    ASSERT_EQ(g.Count(), 2);
    const int desde = tipo == 1 ? 2 : 0;
    for (int i = 0; i < 2; ++i) {
      const TSerie& serie = *g.getSerie(i);
      EXPECT_EQ(serie.FTipo, tipo == 0 ? StbarPlot : stBoxPlot);
      EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(desde + i));
      EXPECT_EQ(serie.FDefaultSize, 14);
      EXPECT_EQ(serie.FSize, 14);
    }
    EXPECT_EQ(g.getSerie(1)->getetiqueta(), "z");
    EXPECT_EQ(g.coordenadas->PrimerEjeY().LaEscala->GetDecimales(), 3);
  }
  // Boxes show R's type-1 quartiles and median of each group.
  const TSerie& cajas = *Graficos->GetGrafico(1)->getSerie(0);
  for (int t = 0; t < 3; ++t) {
    auto* caja = dynamic_cast<TBoxPlotItem*>(cajas.Item(t));
    ASSERT_NE(caja, nullptr);
    ExpectCerca(caja->GetQ1(), ref::q1[t], "Q1");
    ExpectCerca(caja->GetQ2(), ref::mediana[t], "median");
    ExpectCerca(caja->GetQ3(), ref::q3[t], "Q3");
  }
}

// With three partitions: one shared graph whose series read "<label>-<key>", or one graph
// per partition titled with the heading and the key.
TEST_F(DiagramaDeBarrasTest, PartitionsInOneGraphOrOneGraphEach) {
  opciones.representacion = 0;
  opciones.parEnMismoGrafico = true;
  ASSERT_TRUE(Correr({{TCajaDeRol::By, {"Lote"}}}));
  ASSERT_EQ(Graficos->Count(), 1);
  EXPECT_EQ(posicion, 0);
  const TGrafico& compartido = Grafico();
  ASSERT_EQ(compartido.Count(), 3);
  EXPECT_EQ(compartido.getSerie(0)->getetiqueta(), "y-P");
  EXPECT_EQ(compartido.getSerie(1)->getetiqueta(), "y-Q");
  EXPECT_EQ(compartido.getSerie(2)->getetiqueta(), "y-R");
  // P holds B and A, Q holds C, A and B, R holds C and A: categories in first-seen order.
  EXPECT_EQ(compartido.coordenadas->EjeX->ListaCategorias, (Textos{"B", "A", "C"}));
  EXPECT_EQ(compartido.Titulo->FText.find("Lote"), std::string::npos);

  opciones.parEnMismoGrafico = false;
  posicion = -1;
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(Correr({{TCajaDeRol::By, {"Lote"}}}));
  ASSERT_EQ(Graficos->Count(), 4);
  const char* claves[] = {"P", "Q", "R"};
  for (int i = 0; i < 3; ++i) {
    const TGrafico& g = Grafico(i + 1);
    ASSERT_EQ(g.Count(), 1);
    EXPECT_EQ(g.getSerie(0)->getetiqueta(), "y");
    EXPECT_EQ(g.Titulo->FText, std::string("Lote = ") + claves[i]);
  }
  // R's partition: cases 7 to 10, C (8.4, 9.1) before A (3.7, 4.4).
  const TSerie& r = *Grafico(3).getSerie(0);
  ASSERT_EQ(r.Count(), 2);
  EXPECT_NEAR(r.Item(0)->GetYY(), 8.75, 1e-12);
  EXPECT_NEAR(r.Item(1)->GetYY(), 4.05, 1e-12);
}

// A partition without records gets no series and the operator's error; one whose records all
// miss the numeric criterion gets an empty series and leaves the shift as it was.
TEST_F(DiagramaDeBarrasTest, EmptyPartitionsBuildNoItems) {
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"Dosis"}}};
  op.Algoritmo = [](TOperGen&) {};
  ASSERT_TRUE(op.Ejecutar());
  TGrafico grafico;
  TBarChart b;
  b.Metodo = &op;
  b.UnGrafico = &grafico;
  b.EjeXCategorico = false;
  op.RegistrosDe.dim(0);
  b.execute();
  EXPECT_EQ(grafico.Count(), 0);
  EXPECT_TRUE(op.Error);
  EXPECT_EQ(op.ErrorMessage, "No hay datos disponibles");

  for (int i = 1; i <= 10; ++i) tabla->LeerColumnas(4)->SetString(i, "");
  op.Error = false;
  op.ErrorMessage.clear();
  op.SeleccionarRegistros();
  grafico.coordenadas->FShiftLeft = 7;
  b.execute();
  EXPECT_FALSE(op.Error);
  ASSERT_EQ(grafico.Count(), 1);
  EXPECT_EQ(grafico.getSerie(0)->Count(), 0);
  EXPECT_EQ(grafico.coordenadas->FShiftLeft, 7);
}

}  // namespace bar_chart_test
}  // namespace corvana
