// The name line of a result document, shown above it in the output window, and the name of
// its rendering cache file.
#include <QtCore/QDateTime>
#include <cmath>
#include <cstdio>

#include "analysis/main_window_link.h"
#include "analysis/r_version.h"
#include "analysis/result_document.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "texts/analysis.h"

namespace corvana {

double MomentoActual() {
  const QDateTime ahora = QDateTime::currentDateTime();
  const QDate base(1899, 12, 30);
  const double dia = static_cast<double>(base.daysTo(ahora.date()));
  return dia + ahora.time().msecsSinceStartOfDay() / 86400000.0;
}

namespace {

std::string TextoDeHora(double momento) {
  const double fraccion = momento - std::floor(momento);
  const int segundos = static_cast<int>(std::floor(fraccion * 86400.0 + 1e-6));
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", segundos / 3600 % 24, segundos / 60 % 60,
                segundos % 60);
  return texto;
}

// A table name as one component of a file name: path separators and control characters
// (which table names built from result titles may hold) become "_", so the cache file
// stays inside the temporary folder and can be written.
std::string ComponenteDeArchivo(const std::string& nombre) {
  std::string seguro = nombre;
  for (char& c : seguro) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) c = '_';
  }
  if (seguro == "." || seguro == "..") seguro = "_";
  return seguro;
}

}  // namespace

void TResultado::SetROutput(bool valor) {
  FRoutput = valor;
  EnlaceConVentanaPrincipal* ventana = VentanaPrincipalDeAnalisis();
  if (!ventana) return;
  const std::string fecha = RtlFormat::FechaATexto(Fecha, ConfiguracionRegional);
  const std::string hora = TextoDeHora(Hora);
  const std::string momento = TextoDeCelda(MomentoActual());
  TGrilla* tabla = lastdata;
  if (!tabla) {
    FName = "XXXX: " + fecha + " - " + hora;
    FSwapName = RUTATEMPORAL + "XXXX" + momento + "_" + ".RTF";
    return;
  }
  FName = tabla->FFileName;
  try {
    const std::string lanzamiento =
        RtlFormat::FechaATexto(ventana->FechaDeLaVersion(), ConfiguracionRegional);
    const std::string version(TextoDe(Texto::VersionEnResultados));
    if (valor && R_present)
      FName = Formatear("%s : %s - %s - [%s : %s] - [R %s]", tabla->FFileName, fecha, hora, version,
                        lanzamiento, VersionDeR());
    else
      FName = Formatear("%s : %s - %s - [%s : %s]", tabla->FFileName, fecha, hora, version,
                        lanzamiento);
  } catch (...) {
    // A connector that fails to answer leaves the bare file name.
  }
  FSwapName = RUTATEMPORAL + ComponenteDeArchivo(tabla->FNombreTabla) + momento + "_" + ".RTF";
}

}  // namespace corvana
