// The Qt progress window: modal to the application, one bar at first, a second one when
// the window is made taller.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>

#include "core/services/progress_window.h"
#include "core/ui/qt_ui_services.h"

namespace corvana {
namespace qt_progress_view_test {

// Searches by object name among the top-level windows; nullptr means that no progress window
// exists, which the test relies on at its end.
QWidget* VentanaDeProgreso() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("TBarradeProgreso")) return w;
  return nullptr;
}

TEST(QtProgressView, ShowsModalBarsThatFollowTheWindowsLogic) {
  QtUiServices servicios;
  // The services go in before the bar is built, since its window comes from them, and are taken
  // out at the end because they are local to the test.
  InstalarUi(&servicios);
  {
    TBarradeProgreso barra;
    QWidget* ventana = VentanaDeProgreso();
    ASSERT_NE(ventana, nullptr);
    auto* barra1 = ventana->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    auto* barra2 = ventana->findChild<QProgressBar*>(QStringLiteral("ProgressBar2"));
    ASSERT_TRUE(barra1 && barra2);

    barra.setCaption("Leyendo");
    barra.Show();
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Leyendo"));
    EXPECT_FALSE(barra2->isVisible());

    barra.setmax(1000);
    barra.setposicion(500);
    EXPECT_EQ(barra1->value(), 500);
    // Giving the second bar a maximum is what reveals it; until then it exists but stays hidden.
    barra.setmax2(200000);
    EXPECT_TRUE(barra2->isVisible());
    EXPECT_GT(ventana->height(), barra1->height());
    barra.setposicion2(40000);
    EXPECT_EQ(barra2->value(), 40000);

    barra.setmax(10);
    barra.setposicion(99);  // beyond the range: shown full
    EXPECT_EQ(barra1->value(), 10);
    barra.cerrar();
    EXPECT_FALSE(ventana->isVisible());
  }
  // cerrar only hid the window; it is the end of the inner block, which destroys barra, that must
  // remove it.
  EXPECT_EQ(VentanaDeProgreso(), nullptr);
  InstalarUi(nullptr);
}

}  // namespace qt_progress_view_test
}  // namespace corvana
