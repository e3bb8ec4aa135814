#include "core/services/startup.h"

#include <unistd.h>

#include <QtCore/QLocale>
#include <chrono>
#include <thread>

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/folders.h"
#include "core/platform/instance_lock.h"
#include "core/platform/platform_random.h"
#include "core/services/folder_services.h"
#include "core/services/format_settings.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/services/text_helpers.h"
#include "core/ui/menu_font.h"
#include "texts/core.h"
#include "texts/shared.h"

namespace corvana {

namespace {

MarcaDeInstancia& MarcaPropia() {
  static MarcaDeInstancia marca;
  return marca;
}

[[noreturn]] void NoSePuedeCrear(const std::string& carpeta) {
  throw ErrorCorvana(Formatear(Texto::NoSePuedeCrearElDirectorio, carpeta));
}

// The user's private base folder, or nothing when it is refused (another owner, a link).
bool BaseTemporalSegura() { return !fs::CarpetaPrivada(CarpetaTemporalBase).has_value(); }

// The installed connector files, which the program folder keeps in "connector/".
std::string CarpetaDelConectorInstalado() { return DefaultPath + "connector/"; }

}  // namespace

std::string NombreDeCarpetaDeInstancia() { return "instance-" + std::to_string(::getpid()); }

void InicializarModulo() {
  RtlFormat::FijarConfiguracionRegional(RtlFormat::DesdeLocale(QLocale()));
  noconectarconR = false;
  useInstalledR = true;
  screenrectw = 620;
  screenrecth = 500;
  R_present = false;
  RepositorioDeRSeleccionado = false;
  DefaultPath = carpetas::Programa();
  DirectorioReferencias = DefaultPath + std::string(TextoDe(Texto::CarpetaReferencias)) + "/";
  CarpetaTemporalBase = carpetas::TemporalDelUsuario(std::string(TextoDe(Texto::TituloAplicacion)));
  RUTATEMPORAL = CarpetaTemporalBase + NombreDeCarpetaDeInstancia() + "/";
  RutaRoaming = carpetas::DatosDelUsuario() + "RCorvana/";
  if (!fs::EsCarpeta(RutaRoaming)) {
    if (!fs::CrearCarpeta(RutaRoaming)) NoSePuedeCrear(RutaRoaming);
    copiarDirectorio(CarpetaDelConectorInstalado(), RutaRoaming);
  }
  separadorcolumnas = ' ';
  separadoresdecampo = ConjuntoDeCaracteres{0, '\t', 13, ' ', ';'};
  Direct2dSuported = true;
  DefalutScriptFolder = DefaultPath + std::string(TextoDe(Texto::CarpetaRScripts));
}

void ApuntarArchivoDeAyuda() {
  ArchivoDeAyuda =
      WinPathToRPath(eliminardoblebarra(DefaultPath + std::string(TextoDe(Texto::ArchivoDeAyuda))));
}

void InicializarAplicacion(const std::string& titulo) {
  CarpetaTemporalBase = carpetas::TemporalDelUsuario(titulo);
  RUTATEMPORAL = CarpetaTemporalBase + NombreDeCarpetaDeInstancia() + "/";
  if (BaseTemporalSegura()) fs::CrearCarpeta(RUTATEMPORAL);  // failure ignored here
  RutaMisPreferencias = carpetas::ConfiguracionDelUsuario() + titulo + "/";
  if (!fs::CrearCarpeta(RutaMisPreferencias)) NoSePuedeCrear(RutaMisPreferencias);
  PlatformRandom::SembrarConReloj();
  separadorcolumnas = ' ';
  separadoresdecampo = ConjuntoDeCaracteres{0, '\t', 13, ' ', ';'};
  ApuntarArchivoDeAyuda();
  LastMenuItem = nullptr;
  LastMenuAction = nullptr;
  RUTATEMPORAL = fs::ConSeparador(ShortToLongFileName(RUTATEMPORAL));
  RutaMisPreferencias = fs::ConSeparador(ShortToLongFileName(RutaMisPreferencias));
  misRMensajes = WinPathToRPath(RUTATEMPORAL) +
                 Formatear("misRMensajes%s.txt", std::to_string(PlatformRandom::Entero(1000)));
  leerpreferencias();
  leerpreferenciastipograficas();
}

void PrepararCarpetaTemporal() {
  if (!BaseTemporalSegura()) NoSePuedeCrear(CarpetaTemporalBase);
  const std::string propia = NombreDeCarpetaDeInstancia();
  MarcaPropia().Soltar();
  for (const fs::Entrada& e : fs::Listar(CarpetaTemporalBase)) {
    if (!e.carpeta || e.nombre == propia) continue;
    const std::string carpeta = CarpetaTemporalBase + e.nombre;
    // Only folders that carry an instance marker are working folders; an instance whose
    // marker is still held runs, and its folder stays.
    if (fs::Existe(MarcaDeInstancia::ArchivoDe(carpeta)) && !MarcaDeInstancia::EnUso(carpeta))
      DelFilesInDir(carpeta);
  }
  if (fs::Existe(RUTATEMPORAL)) DelFilesInDir(RUTATEMPORAL);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // A working folder that cannot be made is left to the writers, which fail on their own.
  if (fs::EsCarpeta(RUTATEMPORAL) || fs::CrearCarpeta(RUTATEMPORAL))
    MarcaPropia().Tomar(RUTATEMPORAL);
}

void EliminarCarpetaTemporal() {
  MarcaPropia().Soltar();
  if (fs::Existe(RUTATEMPORAL)) DelFilesInDir(RUTATEMPORAL);
}

int ArrancarPrograma(const std::vector<std::string>& argumentos, const PasosDeArranque& pasos) {
  const std::string archivo = argumentos.empty() ? std::string() : argumentos.front();
  const std::string titulo(TextoDe(Texto::TituloAplicacion));
  if (pasos.datosIncompletos) {
    if (const std::optional<std::string> mensaje = pasos.datosIncompletos()) {
      if (pasos.mostrarError) pasos.mostrarError(*mensaje);
      return 1;
    }
  }
  try {
    InicializarModulo();
    InicializarAplicacion(titulo);
    const std::string estilo = BuscarEnListaparametros(preferencias, "prf_AppearanceName").Rotulo;
    if (!estilo.empty() && estilo != "Windows" && pasos.aplicarEstilo) pasos.aplicarEstilo(estilo);
    if (!argumentos.empty() && pasos.entregarAOtraInstancia &&
        pasos.entregarAOtraInstancia(archivo)) {
      // The working folder made for this start was never used.
      fs::EliminarCarpetaVacia(RUTATEMPORAL);
      return 0;
    }
    PrepararCarpetaTemporal();
  } catch (const ErrorCorvana& e) {
    if (pasos.mostrarError) pasos.mostrarError(e.what());
    return 1;
  }
  return pasos.ejecutarVentanaPrincipal ? pasos.ejecutarVentanaPrincipal(archivo) : 0;
}

}  // namespace corvana
