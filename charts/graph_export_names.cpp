/*
 * Translates export commands to file formats and file names back to commands, and builds the names
 * for saving. The vector picture is "emf" as a command but "svg" as an extension, so both
 * translations must change together.
 */
#include "charts/graph_export_names.h"
#include "texts/charts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace corvana {

std::optional<FormatoDeExportacion> FormatoDeExportacionDe(const std::string& orden) {
  if (orden == "png") return FormatoDeExportacion{Texto::FiltroExportarPng, "png"};
  if (orden == "jpg") return FormatoDeExportacion{Texto::FiltroExportarJpg, "jpg"};
  if (orden == "emf") return FormatoDeExportacion{Texto::FiltroExportarSvg, "svg"};
  return std::nullopt;
}

std::optional<std::string> OrdenDeExportacionDelNombre(const std::string& archivo) {
  std::string extension = std::filesystem::path(archivo).extension().string();
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return "png";
  if (extension == ".jpg" || extension == ".jpeg") return "jpg";
  if (extension == ".svg") return "emf";
  return std::nullopt;
}

std::string NombrePropuestoDeExportacion(const std::string& tituloDeVentana, int pestana,
                                         const std::string& rotuloDePestana,
                                         const std::string& extension) {
  char indice[16];
  // Tab 3 gives "03" and tab 120 gives "120"; 16 bytes hold any 32-bit int.
  std::snprintf(indice, sizeof indice, "%02d", pestana);
  std::string rotulo = rotuloDePestana;
  std::replace(rotulo.begin(), rotulo.end(), '/', '_');
  return tituloDeVentana + "_" + indice + "_" + rotulo + "." + extension;
}

std::string ConExtension(const std::string& archivo, const std::string& extension) {
  std::filesystem::path nombre(archivo);
  // Only the last extension goes: "plot.v2" with "png" becomes "plot.png".
  nombre.replace_extension("." + extension);
  return nombre.string();
}

}  // namespace corvana
