/*
 * Checks a progress window with two bars by comparing the drawing calls that a recording user
 * interface collects. The main bar redraws and processes events at fixed steps, while the second
 * only works for large ranges and repaints without processing events. Positions between two steps
 * cause no drawing, which keeps long loops cheap. Most tests clear the record, make some calls and
 * compare the lines that were added.
 */
#include "core/services/progress_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/recording_ui.h"

namespace corvana {
namespace progress_window_test {

class ProgressWindow : public ::testing::Test {
 protected:
  // Returns a reference, so clearing it empties the record itself.
  std::vector<std::string>& Registro() { return ui_.ui.progreso; }
  // What one call drew, starting from a clean record.
  template <class F>
  std::vector<std::string> Dibujo(F&& llamada) {
    Registro().clear();
    llamada();
    return Registro();
  }
  int Cuenta(const std::string& linea) const {
    return static_cast<int>(std::count(ui_.ui.progreso.begin(), ui_.ui.progreso.end(), linea));
  }

  // Has to exist before a TBarradeProgreso is created, because the constructor already draws.
  prueba::UiDePrueba ui_;
};

using Lineas = std::vector<std::string>;

TEST_F(ProgressWindow, StartsWithOneBarAndDoesNotShowItself) {
  TBarradeProgreso barra;
  EXPECT_EQ(Cuenta("Mostrar()"), 0);
  // Height 50 is the window with one bar; 70, further down, makes place for the second.
  EXPECT_EQ(Registro().back(), "FijarAltura(50)");
  EXPECT_EQ(barra.MaxValueParaSegundaBarra, 150000);
  EXPECT_EQ(barra.posicion(), 0);
  EXPECT_EQ(barra.max(), 100);
  EXPECT_EQ(barra.max2(), 0);
  EXPECT_EQ(barra.MostrarCadaTantoPorciento2(), 20);
  EXPECT_EQ(Dibujo([&] {
              barra.Show();
              barra.setCaption("Abriendo tabla");
            }),
            (Lineas{"Mostrar()", "FijarTitulo(Abriendo tabla)"}));
}

TEST_F(ProgressWindow, TheMainBarMovesAndProcessesEventsEveryFivePerCent) {
  TBarradeProgreso barra;
  barra.setmax(1000);
  // The step is 5 per cent of 1000, which is 50. At 49 nothing is drawn, but the position is
  // stored, so getters stay exact between redraws.
  EXPECT_EQ(Dibujo([&] { barra.setposicion(49); }), Lineas{});
  EXPECT_EQ(barra.posicion(), 49);
  EXPECT_EQ(Dibujo([&] { barra.setposicion(50); }),
            (Lineas{"FijarPosicion(1,50)", "ProcesarEventos()"}));
  barra.setposicion(0);
  Registro().clear();
  for (int i = 1; i <= 1000; ++i) barra.next();
  // 1000 positions in steps of 50 make 20 updates, the last one at the maximum.
  EXPECT_EQ(Cuenta("ProcesarEventos()"), 20);
  EXPECT_EQ(Cuenta("FijarPosicion(1,100)"), 1);
  EXPECT_EQ(Cuenta("FijarPosicion(1,1000)"), 1);
  EXPECT_EQ(barra.getposicion(), 1000);
}

TEST_F(ProgressWindow, BelowARangeOf100EveryPositionUpdates) {
  TBarradeProgreso barra;
  barra.setmax(50);
  Registro().clear();
  for (int i = 1; i <= 50; ++i) barra.setposicion(i);
  EXPECT_EQ(Cuenta("ProcesarEventos()"), 50);
  // Each update adds two lines, the position and the event processing, so the 37th position is
  // found at index 2 * 36 = 72.
  EXPECT_EQ(Registro()[2 * 36], "FijarPosicion(1,37)");
}

TEST_F(ProgressWindow, ThePercentageIsStoredButTheMainBarKeepsItsStep) {
  TBarradeProgreso barra;
  barra.setmax(1000);
  barra.setfm(1);
  EXPECT_EQ(barra.MostrarCadaTantoPorciento(), 1);
  // With the stored 1 per cent, position 10 of 1000 would be a step. It draws nothing, since the
  // main bar still moves by 50; 150 is a multiple of that and does draw.
  EXPECT_EQ(Dibujo([&] { barra.setposicion(10); }), Lineas{});
  EXPECT_EQ(Dibujo([&] { barra.setposicion(150); }),
            (Lineas{"FijarPosicion(1,150)", "ProcesarEventos()"}));
}

TEST_F(ProgressWindow, TheSecondBarOnlyWorksAboveItsThreshold) {
  TBarradeProgreso barra;
  // The range must be above MaxValueParaSegundaBarra, not equal to it. At 150000 the height stays
  // 50 and positions are not even stored.
  EXPECT_EQ(Dibujo([&] { barra.setmax2(150000); }),
            (Lineas{"FijarRango(2,0,150000)", "FijarAltura(50)"}));
  Registro().clear();
  for (int i = 0; i <= 150000; i += 1000) barra.setposicion2(i);
  EXPECT_EQ(Registro(), Lineas{});
  EXPECT_EQ(barra.posicion2(), 0);

  EXPECT_EQ(Dibujo([&] { barra.setmax2(150001); }),
            (Lineas{"FijarRango(2,0,150001)", "FijarAltura(70)"}));
  Registro().clear();
  for (int i = 1; i <= 150001; ++i) barra.setposicion2(i);
  // 20 per cent of 150001 gives steps of 30000. The maximum is no multiple of that, so it gets a
  // sixth update of its own and the bar ends full.
  EXPECT_EQ(Registro(), (Lineas{"FijarPosicion(2,30000)", "Repintar()", "FijarPosicion(2,60000)",
                                "Repintar()", "FijarPosicion(2,90000)", "Repintar()",
                                "FijarPosicion(2,120000)", "Repintar()", "FijarPosicion(2,150000)",
                                "Repintar()", "FijarPosicion(2,150001)", "Repintar()"}));
  EXPECT_EQ(barra.posicion2(), 150001);
  barra.Setmin2(5);
  EXPECT_EQ(barra.min2(), 5);
  // A new minimum sets the position to 0, even though that lies below the minimum of 5.
  EXPECT_EQ(barra.posicion2(), 0);
}

TEST_F(ProgressWindow, TheSecondBarsPercentageSetsItsStep) {
  TBarradeProgreso barra;
  barra.setmax2(200000);
  barra.setMostrarCadaTantoPorciento2(50);
  Registro().clear();
  for (int i = 1; i <= 200000; ++i) barra.setposicion2(i);
  // The step is 100000. Position 200000 is both a step and the maximum, yet repaints once.
  EXPECT_EQ(Cuenta("Repintar()"), 2);
}

TEST_F(ProgressWindow, CerrarFillsAndHidesResetAllowsASecondPhase) {
  TBarradeProgreso barra;
  barra.setmax(1003);
  barra.setposicion(1001);
  // Closing draws the maximum although 1001 to 1003 crosses no step, then repaints before hiding
  // so that the full bar is seen.
  EXPECT_EQ(Dibujo([&] { barra.cerrar(); }),
            (Lineas{"FijarPosicion(1,1003)", "Repintar()", "Ocultar()"}));
  EXPECT_EQ(barra.posicion(), 1003);

  barra.setmin(10);
  EXPECT_EQ(barra.min(), 10);
  // A reset keeps the main maximum of 1003 but returns its minimum to 0, and gives the second bar
  // an empty range. The next phase must set its own maximum, as setmax(20) does below.
  EXPECT_EQ(Dibujo([&] { barra.reset(); }), (Lineas{"FijarRango(1,0,1003)", "FijarPosicion(1,0)",
                                                    "FijarRango(2,0,0)", "FijarPosicion(2,0)"}));
  EXPECT_EQ(barra.min(), 0);
  EXPECT_EQ(barra.posicion(), 0);
  EXPECT_EQ(barra.MostrarCadaTantoPorciento(), 1);
  barra.Show();
  barra.setmax(20);
  EXPECT_EQ(Dibujo([&] { barra.next(); }), (Lineas{"FijarPosicion(1,1)", "ProcesarEventos()"}));
}

}  // namespace progress_window_test
}  // namespace corvana
