// The smoothed series: each method's smoother with the series' parameters, the items made
// from R's smoothed values (smoothers_reference.R), the second smoothing after a change of
// parameters, and the record that reads back without smoothing again.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "charts/exponential_smoother.h"
#include "charts/graph_file_codec.h"
#include "charts/item_kinds.h"
#include "charts/local_regression_smoother.h"
#include "charts/moving_smoother.h"
#include "charts/polynomial_smoother.h"
#include "charts/series_factory.h"
#include "charts/smoothed_series.h"
#include "core/numeric/list_index.h"
#include "tests/charts/item_drawing_fixture.h"
#include "tests/charts/smoother_fixture.h"
#include "tests/charts/smoothers_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace smoothed_series_test {

namespace ref = prueba::referencia_suavizadores;

// Suavizada gives a series its method and data, the test sets the parameters, and execute smooths
// and builds the items. Drawing smooths by itself when Fsuavizada is false, so tests clear that
// flag to ask for a new smoothing.
class SerieSuavizada : public prueba::DibujoDeItems {
 protected:
  TSerieSuavizada& Suavizada(int metodo, std::span<const double> x, std::span<const double> y) {
    auto* s = Serie<TSerieSuavizada>(stSmootedScatterPlot, "Y_suavizada");
    s->Settiposuavizado(metodo);
    // The smoother points at the series' own matrix, so filling that matrix after the method is
    // chosen still reaches it.
    s->datos = prueba::MatrizSuavizador(x, y);
    return *s;
  }
  // An item's smoothed value is the first entry of its FDatos, which counts from 1.
  static std::vector<double> Valores(const TSerie& s) {
    std::vector<double> v;
    for (const auto& item : s.Items) v.push_back(item->FDatos.Getvalue(1));
    return v;
  }

  prueba::UiDePrueba ui;
};

TEST_F(SerieSuavizada, CadaMetodoConSusParametrosDaLosValoresDeR) {
  struct Caso {
    int metodo;
    int pe1;
    double pr1, pr2;
    std::span<const double> x, y, esperado;
  };
  // FPE1 is the window or the degree, FPR1 the smoothing constant or the span, and FPR2 is read by
  // Holt; the 0.9 in the simple and double rows must not affect them. Values out of range are
  // raised: a centred window of 1 or 2 becomes 3, and a degree of -4 becomes 0, a constant fit.
  const Caso casos[] = {
      // A window below the method's least takes the least: 3 centred, 2 trailing.
      {stMediaMovil, 1, 0, 0, ref::MovilX, ref::MovilY, ref::MediaCentrada3},
      {stMediaMovil, 5, 0, 0, ref::MovilX, ref::MovilY, ref::MediaCentrada5},
      {stMediaMovilNoCentrada, 3, 0, 0, ref::MovilX, ref::MovilY, ref::MediaTrasera3},
      {stMedianaMovil, 2, 0, 0, ref::MovilX, ref::MovilY, ref::MedianaCentrada3},
      {stMedianaMovilNoCentrada, 4, 0, 0, ref::MovilX, ref::MovilY, ref::MedianaTrasera4},
      {stExponencial, 1, ref::Alfa, 0.9, ref::ExpX, ref::ExpY, ref::Simple},
      {stDobleExponencial, 1, ref::Alfa, 0.9, ref::ExpX, ref::ExpY, ref::Doble},
      {stHolt, 1, ref::Alfa, ref::Gama, ref::ExpX, ref::ExpY, ref::HoltNivel},
      {stRegLocPonderada, 1, 0.3, 0, ref::LowessX, ref::LowessY, ref::LowessSpan03},
      {stPolinomio, 3, 0, 0, ref::PolX, ref::PolY, ref::PolAjustado[3]},
      {stPolinomio, -4, 0, 0, ref::PolX, ref::PolY, ref::PolAjustado[0]},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE("metodo " + std::to_string(c.metodo) + " FPE1 " + std::to_string(c.pe1));
    TSerieSuavizada& s = Suavizada(c.metodo, c.x, c.y);
    s.FPE1 = c.pe1;
    s.FPR1 = c.pr1;
    s.FPR2 = c.pr2;
    s.execute();
    EXPECT_TRUE(s.Fsuavizada);
    // Column 3 of the matrix receives the smoothed values; column 2 holds the x they belong to.
    EXPECT_TRUE(prueba::IgualAReferencia(prueba::Columna(s.datos, 3), c.esperado, 1e-9));
    // One item per row in X order, with the row's smoothed value and case number.
    ASSERT_EQ(s.Count(), s.datos.GetRows());
    EXPECT_TRUE(prueba::IgualAReferencia(Valores(s), c.esperado, 1e-9));
    // Matrix rows count from 1 and items from 0, hence the i - 1. The case number ties each item
    // to its source row, even though the rows are put in X order.
    for (int i = 1; i <= s.Count(); ++i) {
      const TItemGrafico& item = *s.Item(i - 1);
      EXPECT_EQ(item.getxx(), s.datos.Getvalue(i, 2));
      EXPECT_EQ(item.FCasos.Getvalue(1), static_cast<double>(s.datos.GetCaso(i, 2)));
      EXPECT_EQ(item.GetRotulo(), "");
    }
  }
}

TEST_F(SerieSuavizada, LosNueveMetodosYSoloEllos) {
  struct Caso {
    int metodo;
    const std::type_info& clase;
  };
  // Centred and trailing versions share a class, as do the three exponential methods, so the class
  // alone does not tell the method; GetTipoSuavizado is checked as well.
  const Caso casos[] = {
      {0, typeid(TMediaMovilSmooth)},   {1, typeid(TMediaMovilSmooth)},
      {2, typeid(TMedianaMovilSmooth)}, {3, typeid(TMedianaMovilSmooth)},
      {4, typeid(TExponencialSmooth)},  {5, typeid(TExponencialSmooth)},
      {6, typeid(TExponencialSmooth)},  {7, typeid(TLocalWeightedRegressionSmooth)},
      {8, typeid(TpolinomialSmooth)},
  };
  TSerieSuavizada s(&g.grafico);
  EXPECT_EQ(s.GetTipoSuavizado(), stPolinomio);
  EXPECT_EQ(typeid(*s.suavizador), typeid(TpolinomialSmooth));
  for (const Caso& c : casos) {
    s.Settiposuavizado(c.metodo);
    EXPECT_EQ(typeid(*s.suavizador), c.clase) << c.metodo;
    // Each change of method makes a new smoother, which has to be pointed at the series' matrix
    // again.
    EXPECT_EQ(s.suavizador->Data, &s.datos);
    EXPECT_EQ(s.GetTipoSuavizado(), c.metodo);
  }
  for (int malo : {-1, 9, 255}) {
    // The number is checked before anything is replaced, so a rejected one leaves the method and
    // the smoother from the last valid call, 8, in place.
    EXPECT_THROW(s.Settiposuavizado(malo), ErrorDeIndice) << malo;
    EXPECT_EQ(s.GetTipoSuavizado(), stPolinomio);
    EXPECT_EQ(typeid(*s.suavizador), typeid(TpolinomialSmooth));
  }
}

TEST_F(SerieSuavizada, ElGradoSeLimitaA15) {
  TSerieSuavizada& s = Suavizada(stPolinomio, ref::PolX, ref::PolY);
  s.FPE1 = 40;
  // The degree passes from FPE1 to the smoother here, and 40 is cut to 15 on the way.
  s.suavizar();
  EXPECT_EQ(static_cast<TpolinomialSmooth&>(*s.suavizador).grado, 15);
}

TEST_F(SerieSuavizada, UnaMediaTraseraDeTresDibujaDesdeElTercerPunto) {
  TSerieSuavizada& s = Suavizada(stMediaMovilNoCentrada, ref::MovilX, ref::MovilY);
  s.FPE1 = 3;
  s.execute();
  // execute makes an item for each row, including the first two, which have fewer than three
  // values behind them and hold an invalid value.
  ASSERT_EQ(s.Count(), s.datos.GetRows());
  EXPECT_FALSE(EsValido(s.Item(0)->FDatos.Getvalue(1)));
  EXPECT_FALSE(EsValido(s.Item(1)->FDatos.Getvalue(1)));
  EXPECT_TRUE(EsValido(s.Item(2)->FDatos.Getvalue(1)));
  // Fsuavizada is already true, so drawing neither smooths again nor drops the two items without a
  // value.
  Dibujar(s);
  EXPECT_EQ(s.Count(), s.datos.GetRows());
}

TEST_F(SerieSuavizada, TrasUnCambioDeParametrosSuavizaOtraVezConUnItemPorValorValido) {
  TSerieSuavizada& s = Suavizada(stMediaMovil, ref::MovilX, ref::MovilY);
  s.FPE1 = 3;
  s.execute();
  const int n = s.Count();
  s.Settiposuavizado(stMediaMovilNoCentrada);
  s.FPE1 = 4;
  // Changing the method or FPE1 does not start a smoothing; the drawing below does it because this
  // flag is false.
  s.Fsuavizada = false;
  Dibujar(s);
  EXPECT_TRUE(s.Fsuavizada);
  // The trailing window of 4 leaves the first three rows without a value.
  ASSERT_EQ(s.Count(), n - 3);
  // Unlike execute, the second smoothing leaves out rows without a value, so the items match the
  // reference from its fourth entry and the first one has the x of row 4.
  const std::span<const double> esperado(ref::MediaTrasera4);
  EXPECT_TRUE(prueba::IgualAReferencia(Valores(s), esperado.subspan(3), 1e-12));
  EXPECT_EQ(s.Item(0)->getxx(), s.datos.Getvalue(4, 2));
  // Back to a centred window: the items grow to one per row again.
  s.Settiposuavizado(stMediaMovil);
  s.FPE1 = 5;
  s.Fsuavizada = false;
  Dibujar(s);
  EXPECT_EQ(s.Count(), n);
  EXPECT_TRUE(prueba::IgualAReferencia(Valores(s), ref::MediaCentrada5, 1e-12));
}

TEST_F(SerieSuavizada, UnaSolaFilaYUnaSerieVaciaNoFallan) {
  const double x[] = {2.5}, y[] = {7};
  // With a single row there are no neighbours to fit, and the smoothed value is the row's own y.
  TSerieSuavizada& una = Suavizada(stRegLocPonderada, x, y);
  una.execute();
  ASSERT_EQ(una.Count(), 1);
  EXPECT_EQ(una.Item(0)->FDatos.Getvalue(1), 7);
  Dibujar(una);
  // With no rows at all, drawing still tries to smooth, and has to end with no items.
  TSerieSuavizada& vacia = Suavizada(stMediaMovil, {}, {});
  Dibujar(vacia);
  EXPECT_EQ(vacia.Count(), 0);
}

TEST_F(SerieSuavizada, EnUnEjeCategoricoCadaItemLlevaLaCategoriaDeSuX) {
  prueba::GraficoConEjes::Categorico(g.x, {"a", "b", "c"});
  // Given out of order; the items follow X: 0.4 falls on category 0, 1.2 on 1 and 2 on 2. The 7 is
  // past the last category and gets an empty label.
  const double x[] = {2, 0.4, 1.2, 7}, y[] = {1, 2, 3, 4};
  TSerieSuavizada& s = Suavizada(stPolinomio, x, y);
  s.execute();
  std::vector<std::string> categorias;
  for (const auto& item : s.Items) categorias.push_back(item->GetXlabel());
  EXPECT_EQ(categorias, (std::vector<std::string>{"a", "b", "c", ""}));
}

TEST_F(SerieSuavizada, GuardadaTrasSuavizarSeLeeYSeDibujaSinSuavizarOtraVez) {
  TSerieSuavizada& s = Suavizada(stHolt, ref::ExpX, ref::ExpY);
  s.FPE1 = 7;
  s.FPR1 = ref::Alfa;
  s.FPR2 = ref::Gama;
  s.execute();
  TEscritorGrafico escritor;
  s.guardar(escritor);

  std::unique_ptr<TSerie> leida = CrearSerieGrafica(stSmootedScatterPlot, &g.grafico);
  TLectorGrafico lector(escritor.Contenido());
  leida->cargar(lector);
  // Nothing may be left over: a field written but not read would shift the series that follow in a
  // graph's file.
  EXPECT_TRUE(lector.AlFinal());
  auto& r = dynamic_cast<TSerieSuavizada&>(*leida);
  EXPECT_EQ(r.GetTipoSuavizado(), stHolt);
  EXPECT_EQ(typeid(*r.suavizador), typeid(TExponencialSmooth));
  // The smoother made while loading must point at the matrix of the series read, not at that of
  // the one saved.
  EXPECT_EQ(r.suavizador->Data, &r.datos);
  EXPECT_EQ(r.FPE1, 7);
  EXPECT_EQ(r.FPR1, ref::Alfa);
  EXPECT_EQ(r.FPR2, ref::Gama);
  EXPECT_TRUE(r.Fsuavizada);
  ASSERT_EQ(r.datos.GetColumns(), s.datos.GetColumns());
  // The file keeps 15 significant digits.
  EXPECT_TRUE(
      prueba::IgualAReferencia(prueba::Columna(r.datos, 3), prueba::Columna(s.datos, 3), 1e-14));
  ASSERT_EQ(r.Count(), s.Count());

  // A smoothing would fill column 3 again; the drawing keeps what was read.
  for (int i = 1; i <= r.datos.GetRows(); ++i) r.datos.Setvalue(i, 3, 1234);
  // The series read is not in the fixture's graph, so it is drawn directly on a canvas over the
  // graph's image.
  TCanvas canvas(g.grafico.LaImagen, 1);
  r.Show(canvas);
  EXPECT_EQ(r.datos.Getvalue(1, 3), 1234);
  EXPECT_EQ(r.Count(), s.Count());
}

TEST_F(SerieSuavizada, UnRegistroDanadoEsUnErrorDelArchivo) {
  TSerieSuavizada& s = Suavizada(stMediaMovil, ref::MovilX, ref::MovilY);
  s.execute();
  TEscritorGrafico soloSerie;
  // The qualified call writes just the inherited record. Its length marks where the smoothed
  // series' own part begins in the full text.
  s.TSerie::guardar(soloSerie);
  TEscritorGrafico escritor;
  s.guardar(escritor);
  const std::string& texto = escritor.Contenido();
  const std::string cola = texto.substr(soloSerie.Contenido().size());
  // The method line comes first after the inherited record.
  for (const std::string metodo : {"9", "-1"}) {
    // Replaces the method line up to its line end and keeps the rest, so the number is the one
    // thing wrong. 9 and -1 lie just outside the valid 0 to 8, and loading reports them with the
    // same error as Settiposuavizado.
    const std::string danado = soloSerie.Contenido() + metodo + cola.substr(cola.find("\r\n"));
    std::unique_ptr<TSerie> leida = CrearSerieGrafica(stSmootedScatterPlot, &g.grafico);
    TLectorGrafico lector(danado);
    EXPECT_THROW(leida->cargar(lector), ErrorDeIndice) << metodo;
  }
}

}  // namespace smoothed_series_test
}  // namespace corvana
