/*
 * Covers two ways the program changes fonts: the menu font read from the stored preferences, and
 * the growth of the focused control's text with Ctrl held. The first goes through global state,
 * namely the preference list, MainMenuFont and the application's fonts per widget class, so its
 * tests use a fixture that restores the menu font. The second works on a form and picks its target
 * by keyboard focus.
 */
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/font_growth.h"
#include "core/ui/menu_font.h"

namespace corvana {
namespace fonts_test {

// Keeps the application's QMenu font from before the test and puts it back afterwards, and empties
// the preference list on both sides, so that no test sees another's settings.
class MenuFont : public ::testing::Test {
 protected:
  void SetUp() override {
    menu_ = QApplication::font("QMenu");
    preferencias.clear();
  }
  void TearDown() override {
    QApplication::setFont(menu_, "QMenu");
    preferencias.clear();
  }
  QFont menu_;
};

TEST_F(MenuFont, SizeIsClampedAndAbsentValuesAreStored) {
  struct Caso {
    int guardado;  // 0: absent
    int esperado;
  };
  const int actual = QApplication::font("QMenu").pointSize();
  // Sizes are held between 8 and 24: 30 becomes 24, 3 becomes 8 and 12 passes. With nothing
  // stored, the current menu size is used and must come out unchanged.
  const Caso casos[] = {{30, 24}, {3, 8}, {12, 12}, {0, actual}};
  for (const Caso& k : casos) {
    // The previous case left its own size in the application font, which the absent case would
    // otherwise pick up as the current one.
    QApplication::setFont(menu_, "QMenu");
    preferencias.clear();
    if (k.guardado > 0) ActualizarPreferencias("pfrTheMainMenuFontSize", k.guardado);
    leerpreferenciastipograficas();
    EXPECT_EQ(QApplication::font("QMenu").pointSize(), k.esperado) << k.guardado;
    EXPECT_EQ(QApplication::font("QMessageBox").pointSize(), k.esperado);
    EXPECT_EQ(MainMenuFont.pointSize(), k.esperado);
    // The clamp affects only the font in use: a stored 30 is still 30 in the preferences while the
    // menus show 24. An absent value is written with the current size.
    EXPECT_EQ(BuscarEnListaparametros(preferencias, "pfrTheMainMenuFontSize").Entero,
              k.guardado > 0 ? k.guardado : actual);
  }
}

TEST_F(MenuFont, NameAndStyleAreAppliedOrStored) {
  leerpreferenciastipograficas();
  EXPECT_EQ(BuscarEnListaparametros(preferencias, "pfrTheMainMenuFontName").Rotulo,
            menu_.family().toStdString());
  EXPECT_FALSE(MainMenuFont.bold());

  preferencias.clear();
  ActualizarPreferencias("pfrTheMainMenuFontName", "DejaVu Serif");
  ActualizarPreferencias("pfrTheMainMenuFontStypefsBold", true);
  ActualizarPreferencias("pfrTheMainMenuFontStypefsStrikeOut", true);
  leerpreferenciastipograficas();
  EXPECT_EQ(MainMenuFont.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_TRUE(MainMenuFont.bold());
  EXPECT_FALSE(MainMenuFont.italic());
  EXPECT_TRUE(MainMenuFont.strikeOut());
  EXPECT_EQ(QApplication::font("QMenu").family(), QStringLiteral("DejaVu Serif"));
}

TEST(FontGrowth, OnlyWithCtrlAndOnlyForItsKindsOfControl) {
  QDialog formulario;
  auto* capas = new QVBoxLayout(&formulario);
  auto* memo = new QTextEdit(&formulario);
  auto* lista = new QListWidget(&formulario);
  auto* edicion = new QLineEdit(&formulario);
  auto* boton = new QPushButton(&formulario);
  auto* codigo = new QsciScintilla(&formulario);
  // Every control starts at 10 points, so the sizes expected below are 10 plus the step: 12 after
  // +2, 7 after -3.
  for (QWidget* w :
       {static_cast<QWidget*>(memo), static_cast<QWidget*>(lista), static_cast<QWidget*>(edicion),
        static_cast<QWidget*>(boton), static_cast<QWidget*>(codigo)}) {
    capas->addWidget(w);
    QFont f = w->font();
    f.setPointSize(10);
    w->setFont(f);
  }
  formulario.show();

  memo->setFocus();
  cambiartamaniotipografia(&formulario, 0, 2);
  EXPECT_EQ(memo->font().pointSize(), 10);  // no Ctrl: nothing
  cambiartamaniotipografia(&formulario, ssCtrl, 2);
  EXPECT_EQ(memo->font().pointSize(), 12);

  for (QWidget* w : {static_cast<QWidget*>(lista), static_cast<QWidget*>(edicion)}) {
    w->setFocus();
    // Shift held along with Ctrl does not stop the change.
    cambiartamaniotipografia(&formulario, ssCtrl | ssShift, -3);
    EXPECT_EQ(w->font().pointSize(), 7);
  }

  boton->setFocus();
  cambiartamaniotipografia(&formulario, ssCtrl, 2);
  EXPECT_EQ(boton->font().pointSize(), 10);  // buttons do not grow

  codigo->setFocus();
  cambiartamaniotipografia(&formulario, ssCtrl, 3);
  // The code editor answers through its zoom level instead of its widget font. The steps add up: 0
  // + 3 = 3, then 3 - 5 = -2, so the level may go below zero.
  EXPECT_EQ(codigo->SendScintilla(QsciScintillaBase::SCI_GETZOOM), 3);
  cambiartamaniotipografia(&formulario, ssCtrl, -5);
  EXPECT_EQ(codigo->SendScintilla(QsciScintillaBase::SCI_GETZOOM), -2);
}

}  // namespace fonts_test
}  // namespace corvana
