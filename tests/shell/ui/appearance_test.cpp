/*
 * Applies visual styles by name and checks that a known one becomes the application's style, while
 * an unknown one returns false, leaves the current style in place and records one message quoting
 * the name.
 */
#include "shell/ui/appearance.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include "tests/support/recording_ui.h"

namespace corvana {
namespace appearance_test {

TEST(AplicarEstiloVisual, UnNombreConocidoCambiaElAspectoYUnoDesconocidoSeInforma) {
  prueba::UiDePrueba ui;
  EXPECT_TRUE(AplicarEstiloVisual("fusion"));
  EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
  EXPECT_FALSE(AplicarEstiloVisual("Carbon Plus"));
  EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
  EXPECT_EQ(ui.ui.Textos(),
            (std::vector<std::string>{"El estilo visual \"Carbon Plus\" no existe"}));
}

}  // namespace appearance_test
}  // namespace corvana
