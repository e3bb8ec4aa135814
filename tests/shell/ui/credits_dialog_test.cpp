// The about box: what it shows, the rotation of its portraits tick by tick (with a missing
// picture among them), the contact picture that opens the web site once its page has been
// shown, and the command that shows it modally and frees it.
#include "shell/ui/credits_dialog.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "core/ui/qt_text.h"
#include "shell/program_settings.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace credits_dialog_test {

const char* const kNombres[] = {"Dirección del proyecto", "Desarrollo del programa",
                                "Métodos estadísticos",   "Conexión con R",
                                "Documentación",          "Docencia y pruebas"};

// A grey level per entry, so that a slot's picture tells which entry it came from.
int Gris(int entrada) { return 40 * (entrada + 1); }

void Soltar(QWidget* w) {
  QMouseEvent soltar(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &soltar);
}

// The program folder in a scratch folder, with the six portraits as plain grey pictures
// (all but the ones named missing).
class Creditos : public ::testing::Test {
 protected:
  ~Creditos() override { DefaultPath = anterior_; }
  void Retratos(std::initializer_list<int> faltantes = {}) {
    DefaultPath = carpetas.Raiz();
    QDir().mkpath(QDesdeUtf8(carpetas.Ruta("recursos")));
    for (int e = 0; e < 6; ++e) {
      if (std::find(faltantes.begin(), faltantes.end(), e) != faltantes.end()) continue;
      QImage imagen(8, 8, QImage::Format_RGB32);
      imagen.fill(QColor(Gris(e), Gris(e), Gris(e)));
      ASSERT_TRUE(imagen.save(
          QDesdeUtf8(carpetas.Ruta("recursos/retrato" + std::to_string(e + 1) + ".png"))));
    }
  }
  // The name and the grey level each slot shows.
  static std::vector<std::pair<std::string, int>> Ranuras(const TCreditosDialog& d) {
    std::vector<std::pair<std::string, int>> r;
    for (std::size_t k = 0; k < 4; ++k)
      r.emplace_back(
          Utf8DesdeQ(d.lb[k]->text()),
          d.Im[k]->pixmap().isNull() ? -1 : d.Im[k]->pixmap().toImage().pixelColor(0, 0).red());
    return r;
  }
  // Slots showing the entries' names and pictures.
  static std::vector<std::pair<std::string, int>> Entradas(const std::vector<int>& e) {
    std::vector<std::pair<std::string, int>> r;
    r.reserve(e.size());
    for (int i : e) r.emplace_back(kNombres[i], Gris(i));
    return r;
  }

  prueba::CarpetasDePrueba carpetas;
  prueba::EscritorioDePrueba escritorio{true};

 private:
  std::string anterior_ = DefaultPath;
};

TEST_F(Creditos, ShowsVersionUpdateDatePagesAndAFixedSize) {
  Retratos();
  TCreditosDialog d;
  EXPECT_EQ(Utf8DesdeQ(d.LbVersion->text()), "Versión: " + std::string(VersionDelPrograma));
  EXPECT_EQ(Utf8DesdeQ(d.LbActualizacion->text()), "Actualización: 30/4/2020");
  ASSERT_EQ(d.PageControl1->count(), 3);
  EXPECT_EQ(d.PageControl1->currentIndex(), 0);
  EXPECT_FALSE(d.PageControl1->tabText(0).isEmpty());
  EXPECT_EQ(Utf8DesdeQ(d.PageControl1->tabText(1)), "Historia");
  EXPECT_EQ(Utf8DesdeQ(d.PageControl1->tabText(2)), "Contáctenos");
  EXPECT_TRUE(d.RichEdit1->isReadOnly());
  EXPECT_TRUE(d.Memo1->isReadOnly());
  EXPECT_FALSE(d.RichEdit1->toPlainText().isEmpty());
  EXPECT_FALSE(d.Memo1->toPlainText().isEmpty());
  EXPECT_EQ(d.minimumSize(), d.maximumSize());
  EXPECT_TRUE(d.BtnSitioWeb->isHidden());
  EXPECT_EQ(Utf8DesdeQ(d.BtnSitioWeb->text()), std::string(SitioWebDelPrograma));
  EXPECT_EQ(d.Timer1->interval(), 2000);
  EXPECT_TRUE(d.Timer1->isActive());
  EXPECT_EQ(d.L.size(), 6u);
}

TEST_F(Creditos, RotationTickByTick) {
  Retratos();
  TCreditosDialog d;
  d.Timer1->stop();
  EXPECT_EQ(Ranuras(d), Entradas({0, 1, 2, 3}));
  // Slots 0 to 3 after each tick: entry 0 stays on top and never comes back below it.
  const std::vector<std::vector<int>> despues = {{0, 2, 3, 4}, {0, 3, 4, 5}, {0, 4, 5, 1},
                                                 {0, 5, 1, 2}, {0, 1, 2, 3}, {0, 2, 3, 4},
                                                 {0, 3, 4, 5}, {0, 4, 5, 1}};
  for (std::size_t t = 0; t < despues.size(); ++t) {
    d.Timer1Timer();
    EXPECT_EQ(Ranuras(d), Entradas(despues[t])) << "tick " << t + 1;
  }
}

TEST_F(Creditos, AMissingPictureLeavesTheSlotsPreviousOneAndTheRotationGoesOn) {
  Retratos({4});
  TCreditosDialog d;
  d.Timer1->stop();
  d.Timer1Timer();  // entry 4 comes into slot 3 without its picture
  auto ranuras = Ranuras(d);
  EXPECT_EQ(ranuras[3], std::make_pair(std::string(kNombres[4]), Gris(3)));
  d.Timer1Timer();
  ranuras = Ranuras(d);
  EXPECT_EQ(ranuras[1], std::make_pair(std::string(kNombres[3]), Gris(3)));
  EXPECT_EQ(ranuras[2], std::make_pair(std::string(kNombres[4]), Gris(3)));
  EXPECT_EQ(ranuras[3], std::make_pair(std::string(kNombres[5]), Gris(5)));
}

TEST_F(Creditos, TheShippedPicturesAreThere) {
  DefaultPath = carpetas::Programa();
  TCreditosDialog d;
  d.Timer1->stop();
  for (int t = 0; t < 6; ++t) {
    for (QLabel* imagen : d.Im) EXPECT_FALSE(imagen->pixmap().isNull()) << "tick " << t;
    d.Timer1Timer();
  }
  EXPECT_FALSE(d.Image1->pixmap().isNull());
}

TEST_F(Creditos, TheContactPictureOpensTheSiteOnceItsPageHasBeenShown) {
  Retratos();
  TCreditosDialog d;
  const std::vector<prueba::AperturaRegistrada> sitio = {{std::string(SitioWebDelPrograma), ""}};
  EXPECT_EQ(d.Image1->cursor().shape(), Qt::PointingHandCursor);
  Soltar(d.Image1);
  EXPECT_TRUE(escritorio.aperturas.empty());
  d.PageControl1->setCurrentIndex(1);
  Soltar(d.Image1);
  EXPECT_TRUE(escritorio.aperturas.empty());
  d.PageControl1->setCurrentIndex(2);
  Soltar(d.Image1);
  EXPECT_EQ(escritorio.aperturas, sitio);
  d.BtnSitioWeb->click();
  EXPECT_EQ(escritorio.aperturas.size(), 2u);
}

TEST_F(Creditos, ClosingSetsFin) {
  Retratos();
  for (bool porCierre : {true, false}) {
    TCreditosDialog d;
    d.show();
    EXPECT_FALSE(d.fin);
    if (porCierre)
      d.close();
    else
      d.reject();
    EXPECT_TRUE(d.fin) << porCierre;
  }
}

TEST_F(Creditos, TheCommandShowsItModallyAndFreesIt) {
  Retratos();
  QPointer<TCreditosDialog> visto;
  int veces = 0;
  TCreditosDialog::ejecutar = [&](TCreditosDialog& d) {
    ++veces;
    visto = &d;
    return int(QDialog::Accepted);
  };
  MostrarCreditos();
  TCreditosDialog::ejecutar = {};
  EXPECT_EQ(veces, 1);
  EXPECT_TRUE(visto.isNull());
}

}  // namespace credits_dialog_test
}  // namespace corvana
