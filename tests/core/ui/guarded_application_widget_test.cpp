// The program's application object: an error thrown inside a window, from a slot or from a
// paint handler, is shown as the program's error box and the program goes on delivering
// events. The widget test programs run under the same application object as the program.
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/ui/guarded_application.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::guarded_application_widget_test {

// A window whose paint handler fails while `fallar` is set, and counts the paints that
// went through.
class VentanaQueFalla final : public QWidget {
 public:
  bool fallar = true;
  int pintadas = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    if (fallar) {
      fallar = false;
      throw ErrorCorvana("'31/02/2024' is not a valid date");
    }
    pintor.fillRect(rect(), Qt::white);
    ++pintadas;
  }
};

class GuardedApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void theProgramsApplicationDeliversTheEvents() {
    QVERIFY(dynamic_cast<AplicacionProtegida*>(QCoreApplication::instance()));
  }

  void anErrorFromASlotShowsTheBoxAndTheProgramGoesOn() {
    struct Caso {
      std::function<void()> falla;
      std::string mensaje;
    };
    const Caso casos[] = {
        {[] { throw ErrorCorvana("'abc' is not a valid date"); },
         "Ha ocurrido un error inespecífico\n'abc' is not a valid date"},
        {[] { throw std::runtime_error(""); }, "Ha ocurrido un error inespecífico"},
        {[] { throw 7; },  // NOLINT(hicpp-exception-baseclass): anything at all
         "Ha ocurrido un error inespecífico"},
    };
    for (const Caso& c : casos) {
      prueba::UiDePrueba ui;
      // A click on a button, whose slot fails.
      QPushButton boton(QStringLiteral("Valores faltantes"));
      connect(&boton, &QPushButton::clicked, &boton, c.falla);
      boton.show();
      QVERIFY(QTest::qWaitForWindowExposed(&boton));
      QTest::mouseClick(&boton, Qt::LeftButton);
      QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
      QCOMPARE(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
      QCOMPARE(ui.ui.mensajes[0].texto, c.mensaje);
      // A slot the event loop calls later, which fails too, and one after it that runs.
      QTimer::singleShot(0, &boton, c.falla);
      bool siguio = false;
      QTimer::singleShot(0, &boton, [&siguio] { siguio = true; });
      QTRY_VERIFY(siguio);
      QCOMPARE(ui.ui.Textos(), (std::vector<std::string>{c.mensaje, c.mensaje}));
      // The button still takes clicks.
      boton.disconnect();
      int clics = 0;
      connect(&boton, &QPushButton::clicked, &boton, [&clics] { ++clics; });
      QTest::mouseClick(&boton, Qt::LeftButton);
      QCOMPARE(clics, 1);
    }
  }

  void anErrorWhilePaintingShowsTheBoxAndTheWindowPaintsAgain() {
    prueba::UiDePrueba ui;
    VentanaQueFalla ventana;
    ventana.resize(120, 80);
    ventana.show();
    QTRY_COMPARE(ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
    QCOMPARE(ui.ui.mensajes[0].texto,
             std::string("Ha ocurrido un error inespecífico\n'31/02/2024' is not a valid date"));
    ventana.update();
    QTRY_VERIFY(ventana.pintadas > 0);
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
  }
};

}  // namespace corvana::guarded_application_widget_test

CORVANA_WIDGET_TEST(corvana::guarded_application_widget_test::GuardedApplicationTest)
#include "guarded_application_widget_test.moc"
