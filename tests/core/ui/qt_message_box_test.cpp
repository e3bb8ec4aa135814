// The Qt message and question boxes show the program's single-CR line breaks as breaks, and
// leave CR LF pairs alone.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <string>

#include "core/ui/qt_ui_services.h"

namespace corvana {
namespace qt_message_box_test {

// The text of the next box that comes up, which is then closed.
class TextoDeLaCaja {
 public:
  TextoDeLaCaja() {
    reloj_.setInterval(5);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!caja || !caja->isVisible()) return;
      reloj_.stop();
      texto = caja->text();
      caja->done(0);
    });
    reloj_.start();
  }
  QString texto;

 private:
  QTimer reloj_;
};

TEST(QtMessageBox, ALoneCarriageReturnIsShownAsALineBreak) {
  QtUiServices servicios;
  for (const auto& [dado, mostrado] : {std::pair{"Casos desactivados: 1\rCasos activados: 5",
                                                 "Casos desactivados: 1\nCasos activados: 5"},
                                       std::pair{"a\r\nb\r", "a\r\nb\n"}}) {
    {
      TextoDeLaCaja caja;
      servicios.Mensaje(TipoMensaje::Informacion, dado);
      EXPECT_EQ(caja.texto, QString::fromUtf8(mostrado));
    }
    TextoDeLaCaja pregunta;
    servicios.PreguntarSiNo(dado);
    EXPECT_EQ(pregunta.texto, QString::fromUtf8(mostrado));
  }
}

}  // namespace qt_message_box_test
}  // namespace corvana
