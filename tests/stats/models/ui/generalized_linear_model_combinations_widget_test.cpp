// The page "Comb. lineal" of the generalized linear model form, offscreen, while the form is
// shown by its run: the coefficient list built from the model, the marks and their colours,
// the generated lines, the live check of a typed line, the check on "Aceptar", and the
// p-value adjustment's packages on the stand-in connector.
#include <Qsci/qsciscintilla.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <functional>
#include <memory>

#include "analysis/analysis_operator.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/radio_group.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"
#include "stats/models/ui/generalized_linear_model_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/r/fake_connector.h"
#include "tests/stats/models/generalized_linear_model_reference.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::generalized_linear_model_combinations_widget_test {

namespace {

namespace ref = prueba::referencia_mlg;

std::vector<std::string> Textos(const std::vector<double>& v, bool letras) {
  std::vector<std::string> t;
  for (double x : v)
    t.push_back(letras ? std::string(1, static_cast<char>('A' + static_cast<int>(x) - 1))
                       : std::to_string(static_cast<int>(x)));
  return t;
}

QStringList Nombres(const QListWidget& l) {
  QStringList n;
  for (int i = 0; i < l.count(); ++i) n << l.item(i)->text();
  return n;
}

void Elegir(QListWidget& l, std::initializer_list<int> filas) {
  l.clearSelection();
  for (int f : filas) l.item(f)->setSelected(true);
}

// The pixels of row `fila` as the list's delegate paints it, selected or not.
QImage Fila(QListWidget& l, int fila, bool elegida) {
  QStyleOptionViewItem opcion;
  opcion.initFrom(&l);
  opcion.rect = QRect(0, 0, 120, 20);
  opcion.state = elegida ? QStyle::State_Selected : QStyle::State_None;
  QImage imagen(120, 20, QImage::Format_RGB32);
  imagen.fill(Qt::green);
  QPainter p(&imagen);
  l.itemDelegate()->paint(&p, opcion, l.model()->index(fila, 0));
  return imagen;
}

bool TieneColor(const QImage& imagen, const std::function<bool(QColor)>& prueba) {
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (prueba(imagen.pixelColor(x, y))) return true;
  return false;
}

}  // namespace

class GeneralizedLinearModelCombinationsTest : public QObject {
  Q_OBJECT

 private:
  // The birthwt table: "bajo", "raza" (A, B, C) and "peso".
  struct Datos {
    Datos() {
      prueba::LlenarColumna(*tabla, 1, tdCategoria, Textos(ref::BwLow, false));
      prueba::LlenarColumna(*tabla, 2, tdCategoria, Textos(ref::BwRace, true));
      prueba::LlenarColumna(*tabla, 3, tdReal, Textos(ref::BwLwt, false));
      tabla->GrabarEtiqueta(1, "bajo");
      tabla->GrabarEtiqueta(2, "raza");
      tabla->GrabarEtiqueta(3, "peso");
      tabla->GrabarNroRegistros(static_cast<int>(ref::BwLow.size()));
      lastdata = tabla.tabla.get();
      s.roles = {{TCajaDeRol::Y, {"bajo"}}, {TCajaDeRol::X, {"raza"}}, {TCajaDeRol::Z, {"peso"}}};
    }
    ~Datos() { lastdata = nullptr; }
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::VentanaPrincipalDePrueba ventana;
    prueba::TablaDePrueba tabla{3, 200};
    prueba::SelectorQueElige s;
  };

  // Runs the logistic command on the table and calls `paso` while the form is shown; the
  // form is closed afterwards when the step left it open.
  static void Mostrar(TMLGeneralizadoDialog& d, Datos& datos,
                      const std::function<void(TMLGeneralizadoDialog&)>& paso) {
    d.PrepararComando(TModeloMLG::Logistico);
    d.Metodo->setFuenteDatos(datos.tabla.tabla.get());
    d.Metodo->SetSelector(&datos.s);
    QTimer::singleShot(0, &d, [&d, paso] {
      paso(d);
      if (d.isVisible()) d.reject();
    });
    d.Metodo->Ejecutar();
  }

 private slots:
  void init() {
    preferencias.clear();
    R_present = false;
  }
  void cleanup() {
    preferencias.clear();
    RCon.reset();
    R_present = false;
  }

  void marksColoursAndGeneratedLines() {
    Datos datos;
    prueba::UiDePrueba ui;
    TMLGeneralizadoDialog d;
    Mostrar(d, datos, [&](TMLGeneralizadoDialog& f) {
      f.PageControl1->setCurrentIndex(1);
      QCOMPARE(f.PageControl1->currentIndex(), 1);
      QCOMPARE(Nombres(*f.lbTratamientos), (QStringList{"Constante", "raza_B", "raza_C", "peso"}));
      QListWidget& l = *f.lbTratamientos;
      QVERIFY(f.ActionMarcarRojos->isEnabled());
      QVERIFY(!f.ActionMarcarAzules->isEnabled());
      QVERIFY(!f.ActionRojosVsAzules->isEnabled());
      QCOMPARE(f.ActionRojosVsAzules->toolTip(),
               QString::fromUtf8("Generar contraste de [\"Rojos\"] vs [\"Azules\"]"));
      // Two rows at once: appended from the last selected row to the first.
      Elegir(l, {0, 1});
      f.ActionMarcarRojos->trigger();
      QCOMPARE(f.ListaLeft, (std::vector<std::string>{"raza_B", "Constante"}));
      QVERIFY(l.selectedItems().isEmpty());
      QVERIFY(f.ActionMarcarAzules->isEnabled() && f.ActionRojosvsRojos->isEnabled());
      QVERIFY(!f.ActionCadaRojoVsCadaAzul->isEnabled());
      f.ActionRojosvsRojos->trigger();
      Elegir(l, {2});
      f.ActionMarcarAzules->trigger();
      QVERIFY(f.ActionCadaRojoVsCadaAzul->isEnabled() && !f.ActionRojosvsRojos->isEnabled());
      f.ActionRojosVsAzules->trigger();
      f.ActionCadaRojoVsCadaAzul->trigger();
      QCOMPARE(f.MemoHipotesis->toPlainText(), QString("1 -1 0 0\n1 1 -2 0\n0 1 -1 0\n1 0 -1 0"));

      // Red, blue and black on white; selected, on white minus the text's colour.
      const QImage rojo = Fila(l, 0, false);
      QCOMPARE(rojo.pixelColor(0, 0), QColor(Qt::white));
      QVERIFY(TieneColor(rojo, [](QColor c) { return c.red() > 150 && c.green() < 100; }));
      QCOMPARE(Fila(l, 0, true).pixelColor(0, 0), QColor(0, 255, 255));
      const QImage azul = Fila(l, 2, false);
      QVERIFY(TieneColor(azul, [](QColor c) { return c.blue() > 150 && c.red() < 100; }));
      QCOMPARE(Fila(l, 2, true).pixelColor(0, 0), QColor(255, 255, 0));
      QCOMPARE(Fila(l, 3, true).pixelColor(0, 0), QColor(0xDD, 0xDD, 0xDD));
      QVERIFY(TieneColor(Fila(l, 3, false), [](QColor c) { return c.lightness() < 100; }));

      // A double click takes a mark away; clearing with nothing selected takes them all.
      f.lbTratamientosDblClick(l.item(2));
      QVERIFY(f.ListaRight.empty());
      QVERIFY(!f.ActionCadaRojoVsCadaAzul->isEnabled());
      f.ActionLimpiarListas->trigger();
      QVERIFY(f.ListaLeft.empty());
      QVERIFY(!f.ActionMarcarAzules->isEnabled());
      QVERIFY(ui.ui.mensajes.empty());
    });
  }

  void typedLinesAreCheckedAsTypedAndOnAceptar() {
    Datos datos;
    prueba::UiDePrueba ui;
    TMLGeneralizadoDialog d;
    bool abierto = false;
    Mostrar(d, datos, [&](TMLGeneralizadoDialog& f) {
      f.PageControl1->setCurrentIndex(1);
      QPlainTextEdit& memo = *f.MemoHipotesis;
      memo.setFocus();
      QTest::keyClicks(&memo, "a: 1 2");
      QCOMPARE(f.lbTratamientos->selectedItems().size(), 2);
      QVERIFY(f.lbTratamientos->item(1)->isSelected());
      QTest::keyClicks(&memo, " 3 4 5");
      QCOMPARE(ui.ui.Textos(),
               (std::vector<std::string>{"No puede especificar más coeficientes que parámetros"}));
      QCOMPARE(memo.toPlainText(), QString("a: 1 2 3 4 "));
      ui.ui.mensajes.clear();

      // On "Aceptar": empty lines go, and each bad line has its message.
      memo.setPlainText("0 0 0 0\n\n1 2\n0 1 -1 0");
      QTest::mouseClick(f.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
      abierto = f.isVisible();
      QCOMPARE(memo.toPlainText(), QString("0 0 0 0\n1 2\n0 1 -1 0"));
      QCOMPARE(ui.ui.Textos(),
               (std::vector<std::string>{
                   "Los coeficientes de la combinación # 1 estan mal especificados\n[0 0 0 0]",
                   "Los coeficientes de la combinación # 2 estan mal especificados\n[1 2]"}));
      QCOMPARE(
          f.Metodo->ErrorMessage,
          std::string("Los coeficientes de la combinación # 2 estan mal especificados\n[1 2]"));
      QCOMPARE(f.Opciones().combinaciones.size(), std::size_t{3});
    });
    QVERIFY(abierto);
  }

  void theModelDecidesTheCoefficientList() {
    Datos datos;
    prueba::UiDePrueba ui;
    TMLGeneralizadoDialog d;
    Mostrar(d, datos, [&](TMLGeneralizadoDialog& f) {
      f.Memo1->setText("raza\n");
      f.PageControl1->setCurrentIndex(1);
      QCOMPARE(Nombres(*f.lbTratamientos), (QStringList{"Constante", "raza_B", "raza_C"}));
      f.MemoHipotesis->setPlainText("0 1 -1");
      // A model that fails its check brings the first page back.
      f.PageControl1->setCurrentIndex(0);
      f.Memo1->setText("raza\nbajo\n");
      f.PageControl1->setCurrentIndex(1);
      QCOMPARE(f.PageControl1->currentIndex(), 0);
      QCOMPARE(ui.ui.Textos(),
               (std::vector<std::string>{"Algún componente de (bajo) es incorrecto"}));
      QCOMPARE(f.MemoHipotesis->toPlainText(), QString("0 1 -1"));
      // Without the constant the list is rebuilt on entering the page.
      f.Memo1->setText("raza\npeso\n");
      f.cbConstante->setChecked(false);
      f.PageControl1->setCurrentIndex(1);
      QCOMPARE(Nombres(*f.lbTratamientos), (QStringList{"raza_A", "raza_B", "raza_C", "peso"}));
      // A key in the model editor empties the lines.
      f.PageControl1->setCurrentIndex(0);
      f.Memo1->setFocus();
      QTest::keyClick(f.Memo1, Qt::Key_End);
      QVERIFY(f.MemoHipotesis->toPlainText().isEmpty());
    });
  }

  void adjustmentNeedsRAndBothPackages() {
    Datos datos;
    prueba::UiDePrueba ui;
    prueba::EscritorioDePrueba escritorio{false};
    TMLGeneralizadoDialog d;
    const auto elegir = [](TMLGeneralizadoDialog& f, int i) {
      const auto botones = f.rgContrastesAjustarPvalores->findChildren<QRadioButton*>();
      QTest::mouseClick(botones[i], Qt::LeftButton);
      return f.rgContrastesAjustarPvalores->ItemIndex();
    };
    Mostrar(d, datos, [&](TMLGeneralizadoDialog& f) {
      f.PageControl1->setCurrentIndex(1);
      // Without R the choice stays "No".
      QCOMPARE(elegir(f, 1), 0);

      // Both packages load: the choice stays.
      auto servidor = std::make_unique<prueba::ConectorFalso>();
      const std::string puerto = port;
      port = std::to_string(servidor->Puerto()) + "/SBD7";
      RCon = std::make_unique<TRConnector>();
      R_present = true;
      const prueba::RespuestaGuionada nada{200, "{}"}, cargado{200, R"({"result":false})"},
          falta{200, R"({"result":true})"};
      servidor->Responder({nada, cargado, nada, cargado});
      QCOMPARE(elegir(f, 4), 4);
      QVERIFY(f.LibreriaBIOBASEYMULTTESTDisponible);
      QCOMPARE(servidor->Pedidos().size(), std::size_t{4});
      QCOMPARE(f.Opciones().ajuste, TAjustePvalores::BY);
      // multtest missing and no internet: back to "No".
      servidor->Responder({nada, cargado, nada, falta});
      QCOMPARE(elegir(f, 2), 0);
      QVERIFY(!f.LibreriaBIOBASEYMULTTESTDisponible);
      // R lost: the connector no longer answers.
      servidor.reset();
      ui.ui.mensajes.clear();
      QCOMPARE(elegir(f, 3), 0);
      QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
      port = puerto;
    });
  }
};

}  // namespace corvana::generalized_linear_model_combinations_widget_test

CORVANA_WIDGET_TEST(corvana::generalized_linear_model_combinations_widget_test::GeneralizedLinearModelCombinationsTest)
#include "generalized_linear_model_combinations_widget_test.moc"
