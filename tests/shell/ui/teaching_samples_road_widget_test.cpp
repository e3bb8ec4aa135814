// The two teaching tools from the menu, offscreen: "Aplicaciones" > "Didácticas" >
// "Todas las muestras posibles" shows the selector, then the form with the population,
// makes a new data window at each press of "Obtener muestras" and ends with "Cancelar";
// "Muestreo desde la distribución empírica" makes a data window "Muestras" of the asked
// shape.
#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "shell/ui/main_window.h"
#include "stats/sampling/ui/all_possible_samples_dialog.h"
#include "stats/sampling/ui/empirical_sampling_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::teaching_samples_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

// The item under "Aplicaciones" > "Didácticas" with this caption, after the menus refreshed
// their rules as they do when they open.
QAction* ItemDidactico(QMainWindow& principal, const QString& texto) {
  for (QAction* a : principal.menuBar()->actions()) {
    if (!a->menu() || a->menu()->objectName() != "MenuAplicaciones") continue;
    emit a->menu()->aboutToShow();
    for (QAction* b : a->menu()->actions()) {
      if (!b->menu() || b->text() != QString("Didácticas")) continue;
      emit b->menu()->aboutToShow();
      for (QAction* c : b->menu()->actions())
        if (c->text() == texto) return c;
    }
  }
  return nullptr;
}

// The tables of the data windows, one per child window of the main window's area (a data
// window has no meta-object of its own, so it is found by its C++ type).
std::vector<TGrilla*> Tablas(QWidget& principal) {
  std::vector<TGrilla*> tablas;
  for (QMdiSubWindow* w : principal.findChild<QMdiArea*>()->subWindowList(QMdiArea::CreationOrder))
    for (QWidget* hijo : w->findChildren<QWidget*>())
      if (auto* d = dynamic_cast<TDatos*>(hijo); d && d->LaTabla()) {
        tablas.push_back(d->LaTabla());
        break;
      }
  return tablas;
}

// A new table with the population 3, 7, 1, 9, 5 in a column "Y", by-variable "G" = "a",
// followed by `otros` rows 1, 2, ... of "G" = "b".
void Poblacion(TCorvaMainForm& ventana, int otros = 0) {
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  t.GrabarNombre(1, "Y");
  t.GrabarEtiqueta(1, "Y");
  t.GrabarTipoDato(1, tdReal);
  t.GrabarNombre(2, "G");
  t.GrabarEtiqueta(2, "G");
  t.GrabarTipoDato(2, tdCategoria);
  t.AgregarFilas(4 + otros);
  const char* y[] = {"3", "7", "1", "9", "5"};
  for (int i = 1; i <= 5 + otros; ++i) {
    t.grabarceldadirecta(Row{i}, Col{1}, i <= 5 ? std::string(y[i - 1]) : std::to_string(i - 5));
    t.grabarceldadirecta(Row{i}, Col{2}, i <= 5 ? "a" : "b");
  }
}

QStringList Celdas(TGrilla& t, int j) {
  QStringList c;
  for (int i = 1; i <= t.LeerNroRegistros(); ++i)
    c << QString::fromStdString(t.LeerCelda(Row{i}, Col{j}));
  return c;
}

}  // namespace

class TeachingSamplesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void allPossibleSamplesMakeATableAtEachPress() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Poblacion(ventana);
      TGrilla* poblacion = lastdata;
      QVERIFY(poblacion);

      Guion guion;
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(), QString("Valores en la población"));
        Elegir(*Hijo<QListWidget>(selector, "ListaVar"), {"Y"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QWidget& opciones) {
        auto* d = qobject_cast<TMuestrasPosiblesDialog*>(&opciones);
        QVERIFY(d);
        QCOMPARE(d->EdTamanioPoblacion->text(), QString("5"));
        QCOMPARE(d->EdMuestrasPosibles->text(), QString("5"));
        QCOMPARE(d->EdMedia->text(), QString("5"));
        QCOMPARE(d->EdVarianza->text(), QString("8"));
        QVERIFY(!d->EdPeriodo->isVisibleTo(d));
        QVERIFY(!d->EdUmbral->isVisibleTo(d));
        d->SpinTamanio->setValue(2);
        QCOMPARE(d->EdMuestrasPosibles->text(), QString("10"));
        QTest::mouseClick(d->ObtenerBtn, Qt::LeftButton);
        d->Resultado->button(static_cast<int>(TResultadoDeMuestra::VarianzaCorregida))->click();
        QTest::mouseClick(d->ObtenerBtn, Qt::LeftButton);
        QVERIFY(d->isVisible());
        QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
      });
      guion.Empezar();
      QAction* item = ItemDidactico(ventana, "Todas las muestras posibles");
      QVERIFY(item);
      QVERIFY(item->isEnabled());
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QTRY_COMPARE(Tablas(ventana).size(), std::size_t{3});
      QVERIFY2(programa.ui.ui.mensajes.empty(),
               programa.ui.ui.mensajes.empty() ? "" : programa.ui.ui.mensajes[0].texto.c_str());

      const std::vector<TGrilla*> tablas = Tablas(ventana);
      TGrilla& medias = *tablas[1];
      TGrilla& varianzas = *tablas[2];
      QCOMPARE(QString::fromStdString(medias.FFileName), QString("Media muestral"));
      QCOMPARE(QString::fromStdString(medias.LeerEtiqueta(1)), QString("Media(n=2)"));
      QCOMPARE(medias.LeerNroRegistros(), 10);
      QCOMPARE(medias.LeerValor(Row{1}, Col{1}), 5.0);
      QCOMPARE(medias.LeerValor(Row{10}, Col{1}), 7.0);
      QCOMPARE(QString::fromStdString(varianzas.FFileName), QString("Varianza muestral corregida"));
      QCOMPARE(QString::fromStdString(varianzas.LeerEtiqueta(1)), QString("VarianzaC(n=2)"));
      QCOMPARE(varianzas.LeerValor(Row{8}, Col{1}), 25.6);
      QCOMPARE(lastdata, &varianzas);
      (void)poblacion;
    }
  }

  void aPartitionWhoseCountFailsEndsTheRun() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Poblacion(ventana, 44);

      Guion guion;
      guion.Agregar([](QWidget& selector) {
        Elegir(*Hijo<QListWidget>(selector, "ListaVar"), {"Y"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Hijo<QTabWidget>(selector, "PageControl")->setCurrentIndex(1);
        Elegir(*Hijo<QListWidget>(selector, "ListaVar"), {"G"});
        Hijo<QPushButton>(selector, "BtnPasarBy")->click();
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      // The same form would come up again for the next partition, so it is watched directly:
      // each tick that finds it showing is one showing, since it is closed at once. The first
      // partition (five values) leaves the size at 10; the second (44 values) then counts
      // C(44, 10), which does not fit, before its form shows.
      QStringList tamanios;
      QTimer reloj;
      reloj.setInterval(5);
      connect(&reloj, &QTimer::timeout, [&tamanios] {
        auto* d = qobject_cast<TMuestrasPosiblesDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        tamanios << d->EdTamanioPoblacion->text();
        d->SpinTamanio->setValue(10);
        QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
      });
      reloj.start();
      guion.Empezar();
      ItemDidactico(ventana, "Todas las muestras posibles")->trigger();
      QTRY_VERIFY(guion.Terminado());
      QCOMPARE(tamanios, (QStringList{"5"}));
      QCOMPARE(programa.ui.ui.Textos(), (std::vector<std::string>{"Ha ocurrido un error inespecífico"}));
      QCOMPARE(Tablas(ventana).size(), std::size_t{1});
    }
  }

  void empiricalSamplesGoToATableMuestras() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Poblacion(ventana);

      Guion guion;
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(), QString("Variable"));
        Elegir(*Hijo<QListWidget>(selector, "ListaVar"), {"Y"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QWidget& opciones) {
        auto* d = qobject_cast<TMuestrearDesdeDistribribucionEmpiricaDialog*>(&opciones);
        QVERIFY(d);
        d->SpinMuestras->setValue(3);
        d->SpinTamanio->setValue(10);
        d->Disposicion->button(1)->click();
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      QAction* item = ItemDidactico(ventana, "Muestreo desde la distribución empírica");
      QVERIFY(item);
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QTRY_COMPARE(Tablas(ventana).size(), std::size_t{2});
      QVERIFY(programa.ui.ui.mensajes.empty());

      TGrilla& muestras = *Tablas(ventana)[1];
      QCOMPARE(QString::fromStdString(muestras.FFileName), QString("Muestras"));
      QCOMPARE(muestras.LeerNroCampos(), 2);
      QCOMPARE(muestras.LeerNroRegistros(), 30);
      QCOMPARE(QString::fromStdString(muestras.LeerEtiqueta(1)), QString("Muestra"));
      QCOMPARE(QString::fromStdString(muestras.LeerEtiqueta(2)), QString("Y"));
      QCOMPARE(Celdas(muestras, 1).mid(9, 2), (QStringList{"1", "2"}));
      for (int i = 1; i <= 30; ++i) {
        const double x = muestras.LeerValor(Row{i}, Col{2});
        QVERIFY(x >= 1 && x <= 9);
      }
    }
  }
};

}  // namespace corvana::teaching_samples_road_widget_test

CORVANA_WIDGET_TEST(corvana::teaching_samples_road_widget_test::TeachingSamplesRoadTest)
#include "teaching_samples_road_widget_test.moc"
