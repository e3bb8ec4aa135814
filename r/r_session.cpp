#include "r/r_session.h"

#include <utility>

#include "core/platform/file_system.h"
#include "core/platform/platform_random.h"
#include "core/platform/process_wait.h"
#include "core/platform/r_installation.h"
#include "core/services/globals.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "r/r_connector.h"

namespace corvana {

namespace {

std::function<std::optional<std::string>()>& BusquedaDeR() {
  static std::function<std::optional<std::string>()> busqueda;
  return busqueda;
}

std::optional<std::string> EjecutableDeRInstalado() {
  return BusquedaDeR() ? BusquedaDeR()() : EjecutableDeR();
}

// Working folder and folder variables; the program and temporary folders end with "/".
void PrepararCarpetas(TRConnector& r) {
  const std::string temporal = WinPathToRPath(RUTATEMPORAL);
  const std::string programa = WinPathToRPath(DefaultPath);
  r.ENR("setwd(" + LiteralDeR(temporal) + ")");
  r.ENR(".myApplicationRSourcesDirectory=" + LiteralDeR(programa + "RSources/"));
  r.ENR(".myApplicationTemporaryDirectory=" + LiteralDeR(temporal));
  r.ENR(".myApplicationResourcesDirectory=" + LiteralDeR(programa + "recursos/"));
}

// The stand-ins for R's Windows graphics calls (windows(), bringToTop()) that the program's R
// code sends, from the program folder's RSources/ when it ships them.
void CargarSustitutosGraficos(TRConnector& r) {
  const std::string script = DefaultPath + "RSources/graphics_window.r";
  if (!fs::Existe(script)) return;
  r.ENR("source(" + LiteralDeR(WinPathToRPath(script)) + ",encoding=\"UTF-8\")");
}

}  // namespace

void InicializarUnidadR() {
  misRresultados = WinPathToRPath(RUTATEMPORAL) + "misRResultados" +
                   std::to_string(PlatformRandom::Entero(1000)) + ".txt";
  misdatosenR.clear();
}

void InstalarBusquedaDeR(std::function<std::optional<std::string>()> busqueda) {
  BusquedaDeR() = std::move(busqueda);
}

bool estaRinstalado() { return EjecutableDeRInstalado().has_value(); }

bool ActivarR() {
  if (noconectarconR) return false;
  if (useInstalledR && !estaRinstalado()) {
    R_present = false;
    return false;
  }
  bool resultado = false;
  try {
    RCon.reset();
    CursorOcupadoGuard cursor;
    RCon = TRConnector::Create(useInstalledR);
    resultado = RCon->booleanEvaluate("TRUE");
    PrepararCarpetas(*RCon);
    // Inside the guard as well: a start-up never raises, and a connector that fails here
    // is no more usable than one that failed before.
    if (resultado) {
      RCon->ENR("options(width=512)");
      RCon->ENR("options(max.print =200)");
      CargarSustitutosGraficos(*RCon);
    }
  } catch (const std::exception&) {
    RCon.reset();
    resultado = false;
  }
  R_present = resultado;
  return resultado;
}

bool StartRAndWait(const std::vector<std::string>& argumentos) {
  const std::optional<std::string> r = EjecutableDeRInstalado();
  if (!r || !fs::Existe(*r)) return false;
  CursorOcupadoGuard cursor;
  // R's own temporary folder of the run lives in the working folder, so that nothing of a run
  // outlives this program's.
  const std::string temporal = RUTATEMPORAL.empty() ? "" : RUTATEMPORAL + "Rbatch/";
  // R's own batch script reads its two paths unquoted, so a folder with a blank in its name
  // splits them; the same run (R reading the script, its output and errors in the log, the
  // script's options) with each path whole.
  if (argumentos.size() == 4 && argumentos[0] == "CMD" && argumentos[1] == "BATCH")
    return EjecutarYEsperar(*r, {"-f", argumentos[2], "--restore", "--save", "--no-readline"},
                            temporal, argumentos[3]);
  return EjecutarYEsperar(*r, argumentos, temporal);
}

}  // namespace corvana
