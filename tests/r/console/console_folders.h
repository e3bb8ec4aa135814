// A scratch preferences folder for the R script window's tests, with the globals the window
// reads (preferences folder and list, program folder, R flag, search options) restored
// afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "r/console/r_window_size.h"
#include "r/console/search_state.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

// Saves the globals on construction and puts them back on destruction, so one instance at the top
// of a test covers its whole body, early returns by failed assertions included.
class CarpetaDeConsola {
 public:
  // The initialiser list copies the globals before the body changes them; copying later would save
  // the scratch values.
  CarpetaDeConsola()
      : preferencias_(RutaMisPreferencias),
        programa_(DefaultPath),
        lista_(preferencias),
        presente_(R_present) {
    RutaMisPreferencias = c.Ruta("preferencias/");
    DefaultPath = c.Ruta("programa/");
    std::filesystem::create_directories(RutaMisPreferencias);
    preferencias.clear();
    R_present = false;
    LimpiarBusqueda();
  }
  ~CarpetaDeConsola() {
    RutaMisPreferencias = preferencias_;
    DefaultPath = programa_;
    preferencias = lista_;
    R_present = presente_;
    LimpiarBusqueda();
    // The window bounds are set to 0 instead of being restored, as the search options are cleared,
    // so the next test starts from the defaults.
    prf_RInt_top = prf_RInt_left = prf_RInt_width = prf_RInt_height = 0;
  }
  // A copy would restore the same globals a second time.
  CarpetaDeConsola(const CarpetaDeConsola&) = delete;
  CarpetaDeConsola& operator=(const CarpetaDeConsola&) = delete;

  static void LimpiarBusqueda() {
    gbSearchBackwards = gbSearchCaseSensitive = gbSearchFromCaret = false;
    gbSearchSelectionOnly = gbSearchWholeWords = gbSearchRegex = false;
    gsSearchText.clear();
    gsSearchTextHistory.clear();
    gsReplaceText.clear();
    gsReplaceTextHistory.clear();
  }

  CarpetasDePrueba c;

 private:
  std::string preferencias_, programa_;
  std::vector<std::string> lista_;
  bool presente_;
};

}  // namespace corvana::prueba
