// The option panels of the graph tools window, offscreen on the real graph and tools
// windows: which panel a refill shows and that filling it writes nothing into the graph;
// the error-bar kinds, levels and constant; the box plot's fields; the grid, settings and
// order of pies; the grid and marks of stars; and the road from a changed control to the
// redrawn picture.
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <functional>
#include <memory>

#include "charts/axis.h"
#include "charts/biplot_series.h"
#include "charts/contour_series.h"
#include "charts/density_series.h"
#include "charts/interval_series.h"
#include "charts/pie_plot_series.h"
#include "charts/plot_frame.h"
#include "charts/r_drawn_series.h"
#include "charts/smoothed_series.h"
#include "charts/star_plot_series.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/y_axes.h"
#include "core/ui/radio_group.h"
// moc does not read the stand-in's raw string literals.
#ifndef Q_MOC_RUN
#include "tests/charts/r_stand_in.h"
#endif
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_tools_option_panels_widget_test {

namespace {

using prueba::EscenaDeHerramientas;
using prueba::Punto;
using prueba::Registro;

// Clicks item i of a radio group as the user does.
void Elegir(GrupoDeRadio& grupo, int i) { grupo.findChildren<QAbstractButton*>().at(i)->click(); }

const char* const kPaneles[] = {"gbErrores",          "gbOpcionesBoxPlot", "gbOpcionesPiePlot",
                                "gbOpcionesStarPlot", "gbOpcionesBiplot",  "gbOpcionesContornos"};

// The scene with a graph built by `llenar`, added to the collection and shown in its tab.
struct Escena {
  Escena() { escena.Mostrar(); }
  TGrafico* Grafico(const std::function<void(TGrafico&)>& llenar) {
    auto nuevo = std::make_unique<TGrafico>();
    llenar(*nuevo);
    TGrafico* g = Graficos->AddGrafico(std::move(nuevo));
    TGraphForm& w = *escena.grafica;
    const int ultima = w.TabSet->count() - 1;
    if (w.TabSet->currentIndex() != ultima)
      w.TabSet->setCurrentIndex(ultima);
    else
      w.TabSetClick();
    return g;
  }
  TPanelesDeOpciones& p() const { return *escena.herramientas->Paneles; }
  QListWidget& Lista() const { return *escena.herramientas->LbSeries; }
  // The panels shown, by name.
  QStringList Visibles() const {
    QStringList v;
    for (const char* n : kPaneles)
      if (escena.herramientas->findChild<QGroupBox*>(n)->isVisibleTo(escena.herramientas.get()))
        v << n;
    return v;
  }
  prueba::CarpetaDeTrabajoDePrueba trabajo;
  EscenaDeHerramientas escena;
};

// A series of the kind with one item per value, at X 1, 2, ...
template <class Item>
TSerie& Serie(TGrafico& g, TSerieTipo tipo, const std::string& nombre,
              const std::vector<double>& valores) {
  auto s = CrearSerieGrafica(tipo, &g);
  s->SetEtiqueta(nombre);
  for (std::size_t i = 0; i < valores.size(); ++i)
    Punto<Item>(*s, static_cast<double>(i + 1), valores[i]);
  s->Update();
  TSerie& serie = *s;
  g.AddSerie(std::move(s));
  return serie;
}

// A dot series whose error bars are confidence intervals at the level.
TSerie& Puntos(TGrafico& g, const std::string& nombre, double nivel) {
  TSerie& s = Serie<TDotplotItem>(g, stDotPlot, nombre, {3, 5, 4});
  s.FError.Tipo = etConfianza;
  s.FError.Confianza = nivel;
  return s;
}

// Pies: two classes of five pies each, and the series that names the pies (no values, Y
// extent 0 to 0).
void Tortas(TGrafico& g, int pies) {
  for (const char* clase : {"Soja", "Maiz"}) {
    std::vector<double> v(static_cast<std::size_t>(pies), 2.0);
    Serie<TPiePlotItem>(g, stPiePlot, clase, v);
  }
  TSerie& nombres = Serie<TPiePlotItem>(g, stPiePlot, "Grupos",
                                        std::vector<double>(static_cast<std::size_t>(pies), 0));
  for (int i = 0; i < nombres.Count(); ++i) {
    nombres.GetItem(i)->SetRotulo(std::string(1, static_cast<char>('A' + i)));
    static_cast<TPiePlotItem*>(nombres.GetItem(i))->FID = true;
    for (int k = 0; k < g.Count(); ++k) g.getSerie(k)->GetItem(i)->IDNumber = i;
  }
  nombres.FYMIN = nombres.FYMAX = 0;
}

// A smoothed series of r rows (Y, X) on the line y = x / 2 with a wave.
void Suavizada(TGrafico& g, int r) {
  auto s = CrearSerieGrafica(stSmootedScatterPlot, &g);
  auto& suave = static_cast<TSerieSuavizada&>(*s);
  suave.SetEtiqueta("Altura");
  suave.datos.dim(r, 2);
  for (int i = 1; i <= r; ++i) {
    suave.datos.Setvalue(i, 1, i / 2.0 + (i % 3));
    suave.datos.Setvalue(i, 2, i);
    suave.datos.SetCaso(i, 2, i);
  }
  suave.execute();
  g.AddSerie(std::move(s));
}

// A contour series around 12 points of a ring and its centre.
void Contorno(TGrafico& g) {
  auto s = CrearSerieGrafica(stCountorPlot, &g);
  auto& c = static_cast<TseriedeContornos&>(*s);
  c.SetEtiqueta("Suelo");
  const double x[] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 2};
  const double y[] = {2, 3, 4, 3, 2, 1, 0, 1, 2.5, 2, 3, 2, 2};
  c.datos.dim(13, 2);
  for (int i = 1; i <= 13; ++i) {
    c.datos.Setvalue(i, 1, y[i - 1]);
    c.datos.Setvalue(i, 2, x[i - 1]);
    c.datos.SetCaso(i, 2, i);
  }
  c.execute();
  g.AddSerie(std::move(s));
}

// A standard normal density.
TSerieDensidad& Densidad(TGrafico& g) {
  auto s = CrearSerieGrafica(stDensidad, &g);
  auto& d = static_cast<TSerieDensidad&>(*s);
  d.SetEtiqueta("Normal(0,1)");
  d.execute();
  g.AddSerie(std::move(s));
  return d;
}

}  // namespace

class GraphToolsOptionPanelsTest : public QObject {
  Q_OBJECT

 private slots:
  // The refill shows the panel of the graph's kind and no other; a kind without a panel
  // shows none.
  void ElPanelDelTipo() {
    const struct {
      const char* panel;
      std::function<void(TGrafico&)> llenar;
    } casos[] = {
        {"gbErrores", [](TGrafico& g) { Puntos(g, "A", 0.95); }},
        {"gbOpcionesBoxPlot", [](TGrafico& g) { Serie<TBoxPlotItem>(g, stBoxPlot, "A", {1}); }},
        {"gbOpcionesPiePlot", [](TGrafico& g) { Tortas(g, 2); }},
        {"gbOpcionesStarPlot",
         [](TGrafico& g) {
           Serie<TStarPlotItem>(g, ststarplot, "A", {1, 2, 3});
         }},
        {"gbOpcionesBiplot",
         [](TGrafico& g) {
           Serie<TScatterplotItem>(g, stbiplot, "A", {1, 2});
         }},
        {nullptr, [](TGrafico& g) {
           Serie<TScatterplotItem>(g, stScatterPlot, "A", {1, 2});
         }}};
    Escena e;
    for (const auto& c : casos) {
      e.Grafico(c.llenar);
      const QStringList esperados = c.panel ? QStringList{c.panel} : QStringList{};
      QCOMPARE(e.Visibles(), esperados);
      if (c.panel) QVERIFY(e.escena.herramientas->findChild<QGroupBox*>(c.panel)->isEnabled());
    }
  }

  // Moving the focus from a dot chart at level 90 to one at 95 shows 95, and neither the
  // refill nor the focus change writes into the graph.
  void LlenarNoEscribe() {
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) {
      Puntos(g, "A", 0.90);
      Puntos(g, "B", 0.95);
    });
    QCOMPARE(e.p().seIntervalo->value(), 90);
    QCOMPARE(e.p().rgErrores->ItemIndex(), 3);
    const std::string antes = Registro(*g);
    e.Lista().setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    e.escena.herramientas->LbSeriesClick();
    QCOMPARE(e.p().seIntervalo->value(), 95);
    QCOMPARE(Registro(*g), antes);
    QCOMPARE(g->getSerie(0)->FError.Confianza, 0.90);
  }

  // Each error kind sets its own field from the level or the constant, with nothing
  // selected in a one-series graph; the extents and the limit edits follow.
  void LosErrores() {
    const prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    const struct {
      int indice;
      int nivel;
      const char* constante;
      double confianza, prediccion;
    } casos[] = {{3, 90, "0", 0.90, 0.95}, {4, 80, "0", 0.95, 0.80},  {5, 70, "0", 0.95, 0.70},
                 {7, 95, "x", 0, 0.95},    {7, 95, "2,5", 2.5, 0.95}, {7, 95, "40", 40, 0.95}};
    for (const auto& c : casos) {
      Escena e;
      TGrafico* g = e.Grafico([](TGrafico& g) {
        TSerie& s = Puntos(g, "A", 0.95);
        s.FError.Tipo = etNinguno;
      });
      e.Lista().clearSelection();
      TPanelesDeOpciones& p = e.p();
      {
        const QSignalBlocker b(p.seIntervalo);
        p.seIntervalo->setValue(c.nivel);
      }
      p.edConstante->setText(c.constante);
      Elegir(*p.rgErrores, c.indice);
      const TSerie& s = *g->getSerie(0);
      QCOMPARE(int(s.FError.Tipo), c.indice);
      QCOMPARE(s.FError.Confianza, c.confianza);
      QCOMPARE(s.FError.Prediccion, c.prediccion);
      // The constant bar of 40 over the highest dot (5) widens the series and the axis, and
      // the Y page shows the axis's new maximum.
      if (c.confianza == 40) {
        QVERIFY(s.FYMAX >= 45);
        QVERIFY(g->coordenadas->PrimerEjeY().FMax >= 45);
        QCOMPARE(e.escena.herramientas->edEjeYMax->text().toDouble(),
                 g->coordenadas->PrimerEjeY().FMax);
      }
    }
  }

  // Typing in the constant field chooses the item of its tag: "Min/Max" at first and after
  // "Min/Max", "Constante" after "Constante".
  void ElCampoDeLaConstante() {
    Escena e;
    e.Grafico([](TGrafico& g) { Puntos(g, "A", 0.95); });
    TPanelesDeOpciones& p = e.p();
    QTest::keyClicks(p.edConstante, "1");
    QCOMPARE(p.rgErrores->ItemIndex(), 6);
    Elegir(*p.rgErrores, 7);
    QTest::keyClicks(p.edConstante, "2");
    QCOMPARE(p.rgErrores->ItemIndex(), 7);
    Elegir(*p.rgErrores, 6);
    QTest::keyClicks(p.edConstante, "3");
    QCOMPARE(p.rgErrores->ItemIndex(), 6);
  }

  // The box plot's four fields follow the controls; an outlier text that is no number
  // becomes "3" and 3 is stored. Hiding the mean changes the drawn box.
  void LaCaja() {
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) {
      Serie<TBoxPlotItem>(g, stBoxPlot, "A", {4});
      TItemGrafico& caja = *g.getSerie(0)->GetItem(0);
      for (int i = 1; i <= 20; ++i) caja.FDatos.Setvalue(i, i * i);
      g.getSerie(0)->Update();
    });
    e.Lista().clearSelection();
    TPanelesDeOpciones& p = e.p();
    QVERIFY(p.cbOpBoxPlotMedia->isChecked());
    const QImage antes = g->LaImagen.copy();
    p.cbOpBoxPlotMinMax->click();
    p.cbOpBoxPlotMedia->click();
    Elegir(*p.rgOpBoxPlotCuantiles, 1);
    Elegir(*p.gbrgOpBoxPlotOutlierOptions, 0);
    p.EdOpBoxPlotOutliers->clear();
    QTest::keyClicks(p.EdOpBoxPlotOutliers, "x");
    const TOpcionesdeSerie& o = g->getSerie(0)->opciones;
    QCOMPARE(p.EdOpBoxPlotOutliers->text(), QStringLiteral("3"));
    QCOMPARE(o.FBoxPlotOutliers, 3.0);
    QVERIFY(o.FBoxPlotMinMax);
    QVERIFY(!o.FBoxPlotMedia);
    QCOMPARE(o.FBoxPlotCuantiles, 1);
    QCOMPARE(o.FBoxPlotOutliersOption, 0);
    QVERIFY(g->LaImagen != antes);
  }

  // The grid of 5 pies: the column count held to 1 .. the number of pies, the pies' X and
  // tag, and the axes' ranges by the size s of the pies.
  void LaRejillaDeTortas() {
    const struct {
      int pedidas, columnas, filas;
    } casos[] = {{2, 2, 3}, {7, 5, 1}, {0, 1, 5}, {3, 3, 2}};
    for (const auto& c : casos) {
      Escena e;
      TGrafico* g = e.Grafico([](TGrafico& g) { Tortas(g, 5); });
      TPanelesDeOpciones& p = e.p();
      p.seColumnasdeTortas->setValue(c.pedidas == 0 ? 1 : 0);
      p.seColumnasdeTortas->setValue(c.pedidas);
      QCOMPARE(p.seColumnasdeTortas->value(), c.columnas);
      const double s = g->getSerie(0)->GetItem(0)->GetSize();
      for (int k = 0; k < g->Count(); ++k)
        for (int i = 0; i < 5; ++i) {
          const TItemGrafico& item = *g->getSerie(k)->GetItem(i);
          QCOMPARE(item.getxx(), s * ((i % c.columnas) + 1) * 1.2);
          QCOMPARE(item.tag, c.columnas);
        }
      const TEje& x = *g->coordenadas->EjeX;
      const TEje& y = g->coordenadas->PrimerEjeY();
      const int mitad = static_cast<int>(s) / 2;
      QCOMPARE(x.FMin, double(mitad));
      QCOMPARE(x.FMax, (c.columnas + 0.8) * s + (c.columnas - 1) * 0.2 * s);
      QCOMPARE(y.FMin, s);
      QCOMPARE(y.FMax, c.filas * s * 1.5 + mitad + (c.filas > 1 ? mitad : 0));
    }
  }

  // Without pies the grid does nothing (no column count to divide by).
  void SinTortas() {
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) { Tortas(g, 0); });
    const std::string antes = Registro(*g);
    e.p().seColumnasdeTortas->setValue(3);
    e.p().gbOpcionesPiePlotClick();
    QCOMPARE(Registro(*g), antes);
  }

  // The separation shows "3D" while above 0 and goes into every item of the selected series;
  // labels and decimals set the series' fields and show its point labels; the ring goes into
  // every series.
  void LosAjustesDeTortas() {
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) { Tortas(g, 3); });
    TPanelesDeOpciones& p = e.p();
    e.Lista().setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    p.cbEfecto3D->setChecked(true);
    p.SESeparacion->setValue(12);
    p.seColumnasdeTortas->setValue(2);
    QVERIFY(p.cbEfecto3D->isVisibleTo(p.gbOpcionesPiePlot));
    auto& a = static_cast<TPiePlotSerie&>(*g->getSerie(0));
    auto& b = static_cast<TPiePlotSerie&>(*g->getSerie(1));
    QVERIFY(a.PiePlot3D);
    QVERIFY(!b.PiePlot3D);
    for (int i = 0; i < a.Count(); ++i) {
      QCOMPARE(a.GetItem(i)->vector.Direccion.x, 12.0);
      QVERIFY(a.GetItem(i)->EFECTO3D);
    }
    p.SESeparacion->setValue(0);
    p.seColumnasdeTortas->setValue(1);
    QVERIFY(!p.cbEfecto3D->isVisibleTo(p.gbOpcionesPiePlot));

    p.PiePlotSpineditdecimales->setValue(2);
    Elegir(*p.rgOpcionesDeRotulos, 4);
    QCOMPARE(a.PiePlotRotulos, 4);
    QCOMPARE(a.PiePlotDecimales, 2);
    QVERIFY(a.FIdentificador.FVisible);
    QCOMPARE(b.PiePlotRotulos, 0);

    p.cbAnillo->click();
    for (int k = 0; k < g->Count(); ++k)
      QVERIFY(static_cast<TPiePlotSerie&>(*g->getSerie(k)).PiePlotAnillo);
  }

  // Ctrl+Down and Ctrl+Up exchange two pies in every series: X, tag, IDNumber and place.
  void ElOrdenDeLasTortas() {
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) { Tortas(g, 3); });
    QListWidget& lista = *e.p().lbTortas;
    QCOMPARE(lista.count(), 3);
    QCOMPARE(lista.item(0)->text(), QStringLiteral("A"));
    std::vector<TItemGrafico*> primeros, segundos;
    std::vector<double> x0, x1;
    for (int k = 0; k < g->Count(); ++k) {
      primeros.push_back(g->getSerie(k)->GetItem(0));
      segundos.push_back(g->getSerie(k)->GetItem(1));
      x0.push_back(primeros.back()->getxx());
      x1.push_back(segundos.back()->getxx());
    }
    lista.setCurrentRow(0);
    QTest::keyClick(&lista, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(lista.item(0)->text(), QStringLiteral("B"));
    QCOMPARE(lista.item(1)->text(), QStringLiteral("A"));
    QCOMPARE(lista.currentRow(), 1);
    for (int k = 0; k < g->Count(); ++k) {
      const TSerie& s = *g->getSerie(k);
      QCOMPARE(s.GetItem(1), primeros[static_cast<std::size_t>(k)]);
      QCOMPARE(s.GetItem(0), segundos[static_cast<std::size_t>(k)]);
      QCOMPARE(s.GetItem(0)->IDNumber, 0);
      QCOMPARE(s.GetItem(1)->IDNumber, 1);
      QCOMPARE(s.GetItem(0)->getxx(), x0[static_cast<std::size_t>(k)]);
      QCOMPARE(s.GetItem(1)->getxx(), x1[static_cast<std::size_t>(k)]);
    }
    // The first entry has none above it.
    lista.setCurrentRow(0);
    QTest::keyClick(&lista, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(lista.item(0)->text(), QStringLiteral("B"));
  }

  // A method of a fraction shows the series' own value, or min(50 / rows, 0.5) the first
  // time; the moving methods and the polynomial show the spin edit instead.
  void ElMetodoDeSuavizado() {
    const struct {
      int filas, metodo;
      const char* texto;
      bool campo, campo2, giro;
    } casos[] = {{40, stRegLocPonderada, "0.5", true, false, false},
                 {200, stRegLocPonderada, "0.25", true, false, false},
                 {200, stHolt, "0.25", true, true, false},
                 {100, stExponencial, "0.5", true, false, false},
                 {40, stMediaMovil, nullptr, false, false, true},
                 {40, stPolinomio, nullptr, false, false, true}};
    const prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    for (const auto& c : casos) {
      Escena e;
      TGrafico* g = e.Grafico([&](TGrafico& g) { Suavizada(g, c.filas); });
      TPanelesDeOpciones& p = e.p();
      e.Lista().clearSelection();
      QCOMPARE(p.SmoothRadioGroup->ItemIndex(), int(stPolinomio));
      Elegir(*p.SmoothRadioGroup, c.metodo);
      QWidget* panel = p.gbOpcionesdeSmooth;
      QCOMPARE(p.SmoothEditText->isVisibleTo(panel), c.campo);
      QCOMPARE(p.SmoothEditText2->isVisibleTo(panel), c.campo2);
      QCOMPARE(p.SmoothSpinEdit->isVisibleTo(panel), c.giro);
      if (c.texto) QCOMPARE(p.SmoothEditText->text(), QString(c.texto));
      if (c.metodo == stMediaMovil) {
        QCOMPARE(p.SmoothSpinEdit->minimum(), 3);
        QCOMPARE(p.SmoothSpinEdit->maximum(), c.filas);
        QCOMPARE(p.SmoothSpinEdit->singleStep(), 2);
      }
      // Choosing smooths nothing yet.
      QCOMPARE(int(static_cast<TSerieSuavizada&>(*g->getSerie(0)).FTipoSuavizado),
               int(stPolinomio));
    }
  }

  // "Act.." stores the method and its parameter and smooths again; a parameter that is no
  // number reports the conversion error, and the button is usable again either way.
  void LaActualizacionDelSuavizado() {
    const prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) { Suavizada(g, 40); });
    auto& s = static_cast<TSerieSuavizada&>(*g->getSerie(0));
    TPanelesDeOpciones& p = e.p();
    e.Lista().clearSelection();
    Elegir(*p.SmoothRadioGroup, stRegLocPonderada);
    p.SmoothEditText->setText("0,3");
    p.btActualizar->click();
    QCOMPARE(int(s.FTipoSuavizado), int(stRegLocPonderada));
    QCOMPARE(s.FPR1, 0.3);
    QVERIFY(s.Fsuavizada);
    QVERIFY(p.btActualizar->isEnabled());
    QVERIFY(e.escena.ui.ui.mensajes.empty());

    Elegir(*p.SmoothRadioGroup, stExponencial);
    p.SmoothEditText->setText("x");
    p.btActualizar->click();
    QCOMPARE(e.escena.ui.ui.mensajes.size(), std::size_t(1));
    QCOMPARE(int(e.escena.ui.ui.mensajes[0].tipo), int(TipoMensaje::Error));
    QCOMPARE(s.FPR1, 0.3);
    QVERIFY(p.btActualizar->isEnabled());
  }

  // The contour's fields by the kind, a change of the confidence that only shows
  // "Actualizar", and the update that stores it and writes the percentage.
  void ElContorno() {
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) { Contorno(g); });
    auto& c = static_cast<TseriedeContornos&>(*g->getSerie(0));
    TPanelesDeOpciones& p = e.p();
    QWidget* panel = p.gbOpcionesdeContorno;
    e.Lista().clearSelection();
    QVERIFY(p.seNivelesdeContorno->isVisibleTo(panel));
    QVERIFY(p.edPorcentajeDentroDelContorno->isVisibleTo(panel));
    QVERIFY(!p.seContornosConfianza->isVisibleTo(panel));
    QCOMPARE(p.edPorcentajeDentroDelContorno->text(),
             "(" + QString::number(c.porcentajedentrodelcontorno, 'f', 0) + "%)");
    for (int eleccion = 1; eleccion <= 6; ++eleccion) {
      Elegir(*p.rgOpcionesdeContorno, eleccion);
      QCOMPARE(int(c.contorno), eleccion);
      QVERIFY(p.seContornosConfianza->isVisibleTo(panel));
      QVERIFY(!p.seNivelesdeContorno->isVisibleTo(panel));
      QVERIFY(!p.edPorcentajeDentroDelContorno->isVisibleTo(panel));
    }
    p.seContornosConfianza->setValue(80);
    QVERIFY(p.BtActualizarContornos->isVisibleTo(panel));
    QCOMPARE(c.confianza, 95);
    p.BtActualizarContornos->click();
    QCOMPARE(c.confianza, 80);
    QVERIFY(!p.BtActualizarContornos->isVisibleTo(panel));
    // Back to the simple contour: the depth and "Relleno" update at once.
    Elegir(*p.rgOpcionesdeContorno, 0);
    p.seNivelesdeContorno->setValue(2);
    QCOMPARE(c.niveldecontorno, 2);
    p.cbRelleno->click();
    QCOMPARE(c.rellenovisible, p.cbRelleno->isChecked());
    QVERIFY(QRegularExpression(QStringLiteral("^\\(\\d+%\\)$"))
                .match(p.edPorcentajeDentroDelContorno->text())
                .hasMatch());
  }

  // The event without limits takes the model's quantiles (R's qnorm, in the reference
  // script beside this test) and puts its fields at their places.
  void ElEventoDeLaDensidad() {
    const struct {
      int eleccion;
      double li, ls;
      QPoint lugarLi, lugarLs;
    } casos[] = {
        {1, 1.644853626951472, 0, {74, 72}, {-1, -1}},
        {2, 0, -1.644853626951473, {-1, -1}, {74, 82}},
        {3, -1.959963984540054, 1.959963984540054, {74, 92}, {133, 92}},
    };
    for (const auto& c : casos) {
      Escena e;
      TSerieDensidad* d = nullptr;
      e.Grafico([&](TGrafico& g) { d = &Densidad(g); });
      TPanelesDeOpciones& p = e.p();
      Elegir(*p.rgEventoDensidad, c.eleccion);
      const TEvento& ev = d->GetDensidad().evento;
      QCOMPARE(d->GetDensidad().Fgraficarevento, c.eleccion);
      if (c.lugarLi.x() >= 0) {
        // The model inverts its distribution function to about 1e-8.
        QVERIFY(qAbs(ev.FLI - c.li) < 1e-8);
        QCOMPARE(p.EdEventoLi->pos(), c.lugarLi);
        QVERIFY(p.EdEventoLi->isVisibleTo(p.gbOpcionesDensidades));
      }
      if (c.lugarLs.x() >= 0) {
        QVERIFY(qAbs(ev.FLS - c.ls) < 1e-8);
        QCOMPARE(p.edEventoLS->pos(), c.lugarLs);
        QVERIFY(p.edEventoLS->isVisibleTo(p.gbOpcionesDensidades));
      }
    }
  }

  // Entering a limit field selects its whole text.
  void ElLimiteSeSeleccionaAlEntrar() {
    Escena e;
    e.Grafico([&](TGrafico& g) { Densidad(g); });
    TPanelesDeOpciones& p = e.p();
    Elegir(*p.rgEventoDensidad, 1);
    QVERIFY(!p.EdEventoLi->text().isEmpty());
    p.EdEventoLi->deselect();
    p.EdEventoLi->setFocus();
    QTRY_COMPARE(p.EdEventoLi->selectedText(), p.EdEventoLi->text());
  }

  // "Integral" switches the titles and takes the event away; "Clonar" adds an equal density
  // with the next palette colour.
  void LaIntegralYElClon() {
    Escena e;
    TSerieDensidad* d = nullptr;
    TGrafico* g = e.Grafico([&](TGrafico& g) { d = &Densidad(g); });
    TPanelesDeOpciones& p = e.p();
    e.Lista().setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    Elegir(*p.rgEventoDensidad, 1);
    p.cbOpcionesDensidadesIntegral->click();
    QVERIFY(d->FIntegral);
    QCOMPARE(g->Titulo->FText, std::string("Función de distribución"));
    QCOMPARE(d->FEjeY->etiqueta->FText, std::string("Probabilidad acumulada"));
    QCOMPARE(p.rgEventoDensidad->ItemIndex(), 0);
    QVERIFY(!p.rgEventoDensidad->isEnabled());
    p.cbOpcionesDensidadesIntegral->click();
    QCOMPARE(g->Titulo->FText, std::string("Función de densidad"));
    QCOMPARE(d->FEjeY->etiqueta->FText, std::string("Densidad"));
    QVERIFY(p.rgEventoDensidad->isEnabled());

    e.Lista().setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    p.btClonar->click();
    QCOMPARE(g->Count(), 2);
    const TSerie& clon = *g->getSerie(1);
    QCOMPARE(clon.FTipo, stDensidad);
    QCOMPARE(clon.getetiqueta(), d->getetiqueta());
    QCOMPARE(clon.Fbrush.Color, TSerie::getpaleta(2));
    QVERIFY(dynamic_cast<const TSerieDensidad*>(&clon));
    QCOMPARE(clon.opciones.grupo, std::string("gbOpcionesDensidades"));
  }

  // The interval buttons flip their tags and captions and the band's fill and visibility.
  void LosIntervalos() {
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) {
      auto s = CrearSerieGrafica(stIntervalos, &g);
      s->SetEtiqueta("Intervalos");
      static_cast<TSerieIntervalos&>(*s).Fintervalos = 10;
      static_cast<TSerieIntervalos&>(*s).execute();
      g.AddSerie(std::move(s));
    });
    TSerie& s = *g->getSerie(0);
    TPanelesDeOpciones& p = e.p();
    e.Lista().setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(p.seIntervalos->value(), 10);
    QVERIFY(!s.FEnvelope.FVisible);
    QCOMPARE(p.btIntervalosContornear->text(), QStringLiteral("Dibujar contornos"));
    QVERIFY(!p.btIntervalosColorear->isEnabled());
    p.btIntervalosContornear->click();
    QVERIFY(s.FEnvelope.FVisible);
    QCOMPARE(p.btIntervalosContornear->text(), QStringLiteral("Borrar contornos"));
    QCOMPARE(p.btIntervalosContornear->property("Tag").toInt(), -1);
    QVERIFY(p.btIntervalosColorear->isEnabled());
    const bool relleno = s.FEnvelope.Frelleno;
    p.btIntervalosColorear->click();
    QCOMPARE(s.FEnvelope.Frelleno, !relleno);
    QCOMPARE(p.btIntervalosColorear->text(), QStringLiteral("Decolorar"));
    p.btIntervalosColorear->click();
    QCOMPARE(s.FEnvelope.Frelleno, relleno);
    QVERIFY(!s.FEnvelope.FVisible);
    QCOMPARE(p.btIntervalosColorear->text(), QStringLiteral("Colorear"));
    // The spin edit is the series' own: a new count draws a new set.
    p.seIntervalos->setValue(12);
    QCOMPARE(static_cast<TSerieIntervalos&>(s).Fintervalos, 12);
  }

  // The biplot's track bar rescales it; with the adjusting box both axes take the same
  // symmetric range.
  void ElBiplot() {
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) {
      TSerie& s = Serie<TScatterplotItem>(g, stbiplot, "Casos", {-2, 4});
      s.GetItem(0)->setXX(-3);
      s.GetItem(1)->setXX(5);
      s.Update();
    });
    TPanelesDeOpciones& p = e.p();
    e.Lista().setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(p.trackbarbiplot->value(), 19);
    p.trackbarbiplot->setValue(20);
    QCOMPARE(static_cast<TSerieGraficaBiplot&>(*g->getSerie(0)).Fescala, 20);
    const TEje& x = *g->coordenadas->EjeX;
    const TEje& y = g->coordenadas->PrimerEjeY();
    QCOMPARE(x.FMin, y.FMin);
    QCOMPARE(x.FMax, y.FMax);
    QCOMPARE(x.FMin, -x.FMax);
    QVERIFY(x.FMax >= 5);
  }

  // The views of a series R draws: levels, colour and the rotation bars by the view; the
  // grid control stores the levels of series 0.
  void LaVistaDeR() {
    prueba::RDePrueba r;
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) {
      auto s = std::make_unique<TSerieGraficaR>(&g);
      s->script = {"fxy <- function(x, y) x^2 + y^2"};
      s->xmin = s->ymin = -1;
      s->xmax = s->ymax = 1;
      g.AddSerie(std::move(s));
    });
    auto& s = static_cast<TSerieGraficaR&>(*g->getSerie(0));
    TPanelesDeOpciones& p = e.p();
    QCOMPARE(e.Visibles(), QStringList{"gbOpcionesContornos"});
    const struct {
      int vista, niveles;
      const char* color;
      bool rotacion;
    } casos[] = {{2, 5, "aquamarine", true}, {1, 20, "rainbow", false}, {0, 20, "rainbow", false}};
    for (const auto& c : casos) {
      Elegir(*p.rgContornoTipo, c.vista);
      QCOMPARE(s.indice, c.vista);
      QCOMPARE(s.niveles, c.niveles);
      QCOMPARE(s.color, std::string(c.color));
      QCOMPARE(p.updowngrilla->value(), c.niveles);
      QCOMPARE(p.panelrotacion->isVisibleTo(p.gbOpcionesContornos), c.rotacion);
    }
    p.updowngrilla->setValue(12);
    QCOMPARE(s.niveles, 12);
    p.tbTheta->setValue(30);
    QCOMPARE(s.theta, 30);
  }

  // Stars: the column count held to the number of series, the closing and end marks on
  // every series, the sizes as they were.
  void LasEstrellas() {
    Escena e;
    TGrafico* g = e.Grafico([](TGrafico& g) {
      for (const char* n : {"A", "B", "C"}) Serie<TStarPlotItem>(g, ststarplot, n, {1, 2, 3});
    });
    TPanelesDeOpciones& p = e.p();
    std::vector<int> tamanios;
    for (int k = 0; k < g->Count(); ++k) tamanios.push_back(g->getSerie(k)->FSize);
    p.seColumnasdeEstrellas->setValue(5);
    // Each box turns to the other state, which every series then takes.
    const bool cerrada = !p.cbEstrellaCerrada->isChecked();
    const bool terminaciones = !p.CbEstrellaConTerminales->isChecked();
    p.cbEstrellaCerrada->click();
    p.CbEstrellaConTerminales->click();
    QCOMPARE(p.seColumnasdeEstrellas->value(), 3);
    for (int k = 0; k < g->Count(); ++k) {
      const auto& s = static_cast<const TStarPlotSerie&>(*g->getSerie(k));
      QCOMPARE(s.columnasenelarreglo, 3);
      QCOMPARE(s.FConnector.FVisible, cerrada);
      QCOMPARE(s.FRellenoCuerpoVisible, terminaciones);
      QCOMPARE(s.FBordeCuerpoVisible, terminaciones);
      QVERIFY(!s.EstrellaCerrada);
      QCOMPARE(s.FSize, tamanios[static_cast<std::size_t>(k)]);
    }
    p.seColumnasdeEstrellas->setValue(0);
    QCOMPARE(p.seColumnasdeEstrellas->value(), 1);
  }
};

}  // namespace corvana::graph_tools_option_panels_widget_test

CORVANA_WIDGET_TEST(corvana::graph_tools_option_panels_widget_test::GraphToolsOptionPanelsTest)
#include "graph_tools_option_panels_widget_test.moc"
