// The R script window's lists and bounds without widgets: the open-scripts list, the search
// histories, the place of the replace confirmation, the window size and the gutter digits.
#include <gtest/gtest.h>

#include "r/console/open_scripts_list.h"
#include "r/console/r_window_size.h"
#include "r/console/replace_confirmation_placement.h"
#include "r/console/search_state.h"
#include "tests/r/console/console_folders.h"

namespace corvana {
namespace console_lists_test {

// The first line is the index of the active script; each later line is a path, "=" and a number.
// The index is not adjusted to the list: in the duplicates case it stays 2 although two scripts
// remain.
TEST(OpenScriptsList, ReadsTheActiveIndexAndOneScriptALine) {
  struct Caso {
    const char* que;
    std::vector<std::string> lineas;
    int activo;
    std::vector<ScriptAbierto> scripts;
  };
  const Caso casos[] = {
      {"empty file", {}, 0, {}},
      {"three scripts",
       {"1", "/d/c.r=7", "/d/b.r=0", "/d/a.r=12"},
       1,
       {{"/d/c.r", 7}, {"/d/b.r", 0}, {"/d/a.r", 12}}},
      // Split at the last "=": a path holding "=" survives.
      {"path with =", {"0", "/d/x=y/a=b.r=3"}, 0, {{"/d/x=y/a=b.r", 3}}},
      {"duplicates keep the first",
       {"2", "/d/a.r=1", "/d/b.r=2", "/d/a.r=9"},
       2,
       {{"/d/a.r", 1}, {"/d/b.r", 2}}},
      {"malformed numbers read as 0",
       {"uno", "/d/a.r=tres", "/d/b.r", "/d/c.r=4x"},
       0,
       {{"/d/a.r", 0}, {"/d/b.r", 0}, {"/d/c.r", 0}}},
      {"overflow reads as 0", {"99999999999", "/d/a.r=99999999999"}, 0, {{"/d/a.r", 0}}},
  };
  // A number counts only when the whole text is one, so "4x" gives 0 rather than 4. A line without
  // "=" is kept as a path with 0.
  for (const Caso& c : casos) {
    const ListaDeScriptsAbiertos l = InterpretarUltimosScripts(c.lineas);
    EXPECT_EQ(l.activo, c.activo) << c.que;
    EXPECT_EQ(l.scripts, c.scripts) << c.que;
  }
  // Writing does not escape the "=" in the path; reading copes because it splits at the last one.
  EXPECT_EQ(LineaDeScriptAbierto("/d/x=y.r", 5), "/d/x=y.r=5");
}

TEST(OpenScriptsList, WrittenAtomicallyInThePreferencesFolder) {
  prueba::CarpetaDeConsola f;
  // Before the first save there is no list, and reading gives no lines instead of an error.
  EXPECT_TRUE(LeerUltimosScripts().empty());
  GrabarUltimosScripts({"1", "/d/ñandú.r=3"});
  EXPECT_EQ(ArchivoDeUltimosScripts(), RutaMisPreferencias + "ultimosscripts.txt");
  EXPECT_EQ(LeerUltimosScripts(), (std::vector<std::string>{"1", "/d/ñandú.r=3"}));
}

TEST(SearchHistory, TextOnTopOnceAndAtMostTenPassed) {
  std::vector<std::string> h;
  // Traced: x, then y x, then x y when x moves up, and the empty text changes nothing.
  AlTopeDelHistorial(h, "x");
  AlTopeDelHistorial(h, "y");
  AlTopeDelHistorial(h, "x");
  AlTopeDelHistorial(h, "");
  EXPECT_EQ(h, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(HistorialComoTexto(h), "x\r\ny");
  std::vector<std::string> muchos;
  for (int i = 0; i < 12; ++i) muchos.push_back("t" + std::to_string(i));
  // Twelve entries are turned into text and read back; the ten nearest the top stay, t0 to t9, and
  // the oldest two drop out.
  const std::vector<std::string> diez = HistorialDesdeTexto(HistorialComoTexto(muchos));
  ASSERT_EQ(diez.size(), 10u);
  EXPECT_EQ(diez.front(), "t0");
  EXPECT_EQ(diez.back(), "t9");
  // A bare line feed separates entries as well as the pair that the writer uses.
  EXPECT_EQ(HistorialDesdeTexto("a\nb\r\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ReplaceConfirmation, AboveAMatchInTheLowerThirdElseBelowAndWithinTheEditor) {
  struct Caso {
    const char* que;
    TRect editor;
    int x, y1, y2, ancho, alto;
    TPoint esperado;
  };
  // Editor 100..700 wide, 100..400 high: two thirds of the height end at 300.
  const TRect e{100, 100, 700, 400};
  // The gap to the match is 4: below it, 165 + 4 = 169; above it, 320 - 80 - 4 = 236. A match
  // ending exactly at 300 still counts as upper. At the right edge the left side becomes 700 - 300
  // = 400, and in the narrow editor centring gives 100 + (200 - 400) / 2 = 0.
  const Caso casos[] = {
      {"upper part: below the match", e, 200, 150, 165, 300, 80, {200, 169}},
      {"at two thirds: still below", e, 200, 285, 300, 300, 80, {200, 304}},
      {"lower third: above the match", e, 200, 320, 335, 300, 80, {200, 236}},
      {"would pass the right edge: ends there", e, 600, 150, 165, 300, 80, {400, 169}},
      {"editor narrower than the dialog: centred on it",
       {100, 100, 300, 400},
       150,
       150,
       165,
       400,
       80,
       {0, 169}},
      {"as wide as the dialog: its left", {100, 100, 400, 400}, 150, 150, 165, 300, 80, {100, 169}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PosicionDeLaConfirmacion(c.editor, c.x, c.y1, c.y2, c.ancho, c.alto), c.esperado)
        << c.que;
}

TEST(RWindowSize, DefaultsBoundedByTheMainWindow) {
  struct Caso {
    const char* que;
    int ancho, alto, anchoPrincipal, altoPrincipal, panel;
    int esperadoAncho, esperadoAlto;
  };
  // A stored size of 0 means none, so 797 by 640 applies. In the last row the main window is
  // smaller than that and limits the size to 758 by 603.
  const Caso casos[] = {
      {"defaults", 0, 0, 2000, 2000, 30, 797, 640},
      {"stored", 500, 400, 2000, 2000, 30, 500, 400},
      {"bounded", 0, 0, 800, 700, 30, 800 - 2 - 40, 700 - 30 - 2 - 65},
  };
  for (const Caso& c : casos) {
    const TamanioDeVentanaR t =
        TamanioAlMostrar(c.ancho, c.alto, c.anchoPrincipal, c.altoPrincipal, c.panel, 2, 2);
    EXPECT_EQ(t.ancho, c.esperadoAncho) << c.que;
    EXPECT_EQ(t.alto, c.esperadoAlto) << c.que;
  }
}

TEST(RWindowSize, PreferencesReadAndTheOutputWidthRaisedTo80) {
  prueba::CarpetaDeConsola f;
  preferencias = {"prf_RInt_width=600", "prf_RInt_height=500", "prf_outputR_OptionWidth=60"};
  actualizarTamanio();
  EXPECT_EQ(prf_RInt_width, 600);
  EXPECT_EQ(prf_RInt_height, 500);
  EXPECT_EQ(prf_outputR_OptionWidth, 80);
  // The raised width must also be written back to the preference list, or the next reading would
  // bring 60 again.
  EXPECT_EQ(BuscarEnListaparametros(preferencias, "prf_outputR_OptionWidth").Entero, 80);
  preferencias = {"prf_outputR_OptionWidth=120"};
  actualizarTamanio();
  EXPECT_EQ(prf_outputR_OptionWidth, 120);
  // The arguments go in the order top, left, width, height, as the four checks show.
  GuardarTamanioDeVentanaR(3, 4, 700, 650);
  EXPECT_EQ(BuscarEnListaparametros(preferencias, "prf_RInt_top").Entero, 3);
  EXPECT_EQ(BuscarEnListaparametros(preferencias, "prf_RInt_left").Entero, 4);
  EXPECT_EQ(BuscarEnListaparametros(preferencias, "prf_RInt_width").Entero, 700);
  EXPECT_EQ(BuscarEnListaparametros(preferencias, "prf_RInt_height").Entero, 650);
}

TEST(RWindowSize, GutterDigitsAreTheRoundedLogarithmAndAtLeastTwo) {
  // The pairs fit the base 10 logarithm of lines + 1. For 315 lines it is just under 2.5 and
  // rounds to 2, for 316 just over and rounds to 3; 3161 and 3162 lie on either side of 3.5 in the
  // same way. Small counts are lifted to 2.
  const std::pair<int, int> casos[] = {{0, 2},   {1, 2},    {99, 2},   {315, 2},
                                       {316, 3}, {3161, 3}, {3162, 4}, {99999, 5}};
  for (const auto& [lineas, digitos] : casos)
    EXPECT_EQ(DigitosDelMargen(lineas), digitos) << lineas;
}

}  // namespace console_lists_test
}  // namespace corvana
