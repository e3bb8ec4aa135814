// The picture formats that the graph window exports a graph to: the save dialog's filter and
// default extension of each, and the file name the dialog proposes.
#pragma once

#include <optional>
#include <string>

#include "core/resource_strings.h"

namespace corvana {

struct FormatoDeExportacion {
  // The filter in the program's "description|patterns|" form.
  IdTexto filtro;
  // The extension the file is written with, without its dot.
  std::string extension;
};

// The format of an export command: "png", "jpg", or "emf", the vector drawing, which is
// written as SVG so that the file's name says what it holds. Nothing for any other text.
std::optional<FormatoDeExportacion> FormatoDeExportacionDe(const std::string& orden);

// The export command whose picture a file name asks for by its extension, whatever its case:
// "png" for .png, "jpg" for .jpg and .jpeg, "emf" (the vector drawing) for .svg. Nothing for
// any other name.
std::optional<std::string> OrdenDeExportacionDelNombre(const std::string& archivo);

// The proposal: the window's caption, "_", the tab's index with at least two digits, "_",
// the tab's caption, ".", the extension. A "/" of the tab's caption becomes "_", so that the
// proposal stays one name in the dialog's folder.
std::string NombrePropuestoDeExportacion(const std::string& tituloDeVentana, int pestana,
                                         const std::string& rotuloDePestana,
                                         const std::string& extension);

// The name with its extension (the last "." of the file's own name and what follows) replaced
// by "." + extension, or with it added when it has none.
std::string ConExtension(const std::string& archivo, const std::string& extension);

}  // namespace corvana
