// The bar, box and dot charts from the "Gráficos" menu on the real main window, offscreen:
// the selector, the options dialog where the kind has one, one graph in the collection and
// on its tab of the graph window, whose picture shows the bars where their values map.
// Values: R's tapply of Rendimiento by Variedad (tests/charts/bar_chart_reference.R).
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <memory>

#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/ui/bar_chart_dialog.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/platform/folders.h"
#include "core/ui/qt_color.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"

namespace corvana::bar_chart_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

// Rendimiento to Y and Variedad to the criteria, then "Aceptar".
void ElegirRoles(QWidget& selector, const QString& titulo) {
  // The title is checked before any click, so a wrong dialog is reported by its caption and none
  // of its buttons are pressed.
  QCOMPARE(selector.windowTitle(), titulo);
  // Starts from a reset selector, because theOtherKindsFromTheMenu goes through it three times
  // with the same variables in one program.
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
  auto* variables = Hijo<QListWidget>(selector, "ListaVar");
  // Each transfer button acts on the current selection of the list, so every variable is selected
  // just before its own button is clicked.
  Elegir(*variables, {"Rendimiento"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
  Elegir(*variables, {"Variedad"});
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
  QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
}

// The checked item's text of a radio group.
QString Elegido(const QGroupBox& grupo) {
  for (const QRadioButton* b : grupo.findChildren<QRadioButton*>())
    if (b->isChecked()) return b->text();
  // With no button checked the result is an empty string, which makes the caller's comparison fail
  // instead of passing unnoticed.
  return {};
}

}  // namespace

class BarChartRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void barsFromTheMenuToTheGraphWindow() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);
      QAction* item = ventana.findChild<QAction*>("ItemGraficoDeBarras");
      QVERIFY(item);
      QCOMPARE(item->text(), QString("Gráfico de &barras"));
      QVERIFY(item->isEnabled());

      // The steps are queued and the script started before trigger(), since a modal dialog can
      // hold that call until it closes and the test could not act on it from here.
      Guion guion;
      guion.Agregar([](QWidget& s) { ElegirRoles(s, "Gráfico de barras"); });
      guion.Agregar([](QWidget& opciones) {
        QVERIFY(qobject_cast<TFBarChartDialogForm*>(&opciones));
        QCOMPARE(opciones.windowTitle(), QString("Diagrama de Barras"));
        QCOMPARE(Hijo<QComboBox>(opciones, "ComboBoxRepresentacion")->currentText(),
                 QString("Media"));
        // The options stay at their defaults, mean and standard error, and these are the
        // statistics listed in medias and errores below.
        QCOMPARE(Elegido(*Hijo<QGroupBox>(opciones, "rgErrores")), QString("Error Estándar"));
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());

      QCOMPARE(Graficos->Count(), 1);
      QVERIFY(GraphForm);
      QCOMPARE(GraphForm->TabSet->count(), 1);
      QCOMPARE(GraphForm->TabSet->currentIndex(), 0);
      TGrafico& grafico = *Graficos->GetGrafico(0);
      // The current graph G must be the very object in the collection, not a copy of it.
      QCOMPARE(G, &grafico);
      QCOMPARE(grafico.Count(), 1);
      const TSerie& serie = *grafico.getSerie(0);
      QCOMPARE(serie.Count(), 3);
      const double medias[] = {5.25, 3.75, 7};
      const double errores[] = {0.322748612183951, 0.322748612183951, 0.540061724867322};
      const char* variedades[] = {"A", "B", "C"};
      const QImage imagen = GraphForm->Image1->Imagen();
      // Starts at -1 so that a first bar at pixel 0 would still pass. Afterwards it holds the
      // right edge of the previous bar, so bars that touch or overlap fail.
      int anterior = -1;
      for (int t = 0; t < 3; ++t) {
        const TItemGrafico& barra = *serie.Item(t);
        QCOMPARE(QString::fromStdString(barra.GetXlabel()), QString(variedades[t]));
        QVERIFY(qAbs(barra.GetYY() - medias[t]) < 1e-12);
        QVERIFY(qAbs(barra.GetErrorUP() - errores[t]) < 1e-12);
        const TRect& marco = barra.cuerpo.marco;
        QVERIFY(marco.Right > marco.Left && marco.Bottom > marco.Top);
        // Bars follow the groups' order from left to right.
        QVERIFY(marco.Left > anterior);
        anterior = marco.Right;
        // Ties the stored frame to the axis: the top edge must be exactly the pixel row that the
        // group's mean maps to. Pixel rows grow downwards, so a larger mean gives a smaller Top.
        QCOMPARE(marco.Top, barra.FitToCoord(barra.getxx(), medias[t]).Y);
        // Inside the bar, beside the error bar's arm: the first palette colour.
        const int x = (marco.Left + marco.Right) / 2 - (marco.Right - marco.Left) / 4;
        // The sample column lies a quarter of the width left of the centre: with Left 100 and
        // Right 180, x is 140 - 20 = 120.
        const int y = (marco.Top + marco.Bottom) / 2;
        QCOMPARE(TColorDe(imagen.pixelColor(x, y)), TSerie::getpaleta(0));
        QCOMPARE(TColorDe(imagen.pixelColor(x, marco.Top + 2)), TSerie::getpaleta(0));
        // The two samples straddle the top edge, 2 pixels inside and 2 outside, so the painted bar
        // has to end where the frame says; the margin leaves room for an outline.
        QVERIFY(TColorDe(imagen.pixelColor(x, marco.Top - 2)) != TSerie::getpaleta(0));
      }
    }
  }

  // Boxes and dot density with a categorical criterion and no by-variable run without the
  // options dialog; dots show it with their own caption.
  void theOtherKindsFromTheMenu() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
    const struct {
      const char* item;
      const char* texto;
      const char* titulo;
      // Caption expected on the options dialog, or nullptr for a kind that must run without one.
      const char* dialogo;
      TSerieTipo tipo;
    } filas[] = {
        {"ItemGraficoDeCajasBoxPlot", "Gráfico de &cajas (Box-Plot)", "Gráfico de cajas (box plot)",
         nullptr, stBoxPlot},
        {"ItemGraficoDeDensidadDePuntos", "Gráfico de &densidad de puntos",
         "Diagrama de densidad de puntos", nullptr, stDotDensityplot},
        {"ItemGraficoDePuntos", "Gráfico de &puntos", "Diagrama de puntos", "Diagrama de puntos",
         stDotPlot},
    };
    // Number of graphs expected so far. The collection is not emptied between kinds, so it goes 1,
    // 2, 3 as the rows are run.
    int graficos = 0;
    for (const auto& f : filas) {
      QAction* item = ventana.findChild<QAction*>(f.item);
      QVERIFY(item);
      QCOMPARE(item->text(), QString(f.texto));
      Guion guion;
      const QString titulo(f.titulo);
      guion.Agregar([titulo](QWidget& s) { ElegirRoles(s, titulo); });
      // A second step is queued only when a dialog is expected; otherwise the script ends with the
      // selector.
      if (f.dialogo) {
        const QString caption(f.dialogo);
        guion.Agregar([caption](QWidget& opciones) {
          QCOMPARE(opciones.windowTitle(), caption);
          QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
        });
      }
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      // Gives an unexpected dialog time to appear, so that the check for no modal widget also
      // catches one that opens after the script has finished.
      QTest::qWait(50);
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());
      // The count is raised inside the comparison, so the lines below already use the new value:
      // for the third kind the count is 3 and both the graph and its tab have index 2.
      QCOMPARE(Graficos->Count(), ++graficos);
      const TGrafico& grafico = *Graficos->GetGrafico(graficos - 1);
      QCOMPARE(G, &grafico);
      QCOMPARE(grafico.getSerie(0)->FTipo, f.tipo);
      QCOMPARE(grafico.getSerie(0)->Count(), 3);
      QCOMPARE(GraphForm->TabSet->count(), graficos);
      QCOMPARE(GraphForm->TabSet->currentIndex(), graficos - 1);
    }
  }
};

}  // namespace corvana::bar_chart_road_widget_test

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp file
// and not in a header.
CORVANA_WIDGET_TEST(corvana::bar_chart_road_widget_test::BarChartRoadTest)
#include "bar_chart_road_widget_test.moc"
