/*
 * Relabels the visible columns of a table from lines of text, one line per column, each either a
 * label or "label=description". The file entry point only reads the lines and passes them on.
 * Nothing is changed unless the number of lines equals the number of visible columns.
 */
#include "data/window/label_file.h"

#include <algorithm>
#include <optional>

#include "core/platform/text_file.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The text after "=" of the first line whose name (the untrimmed text before its first "=")
// is the label, letter case aside; empty when none.
std::string DescripcionDe(const std::vector<std::string>& lineas, const std::string& etiqueta) {
  // The first match wins, so a repeated name keeps its earliest description.
  for (const std::string& linea : lineas) {
    const std::size_t igual = linea.find('=');
    if (igual != std::string::npos && MismaEtiqueta(linea.substr(0, igual), etiqueta))
      return linea.substr(igual + 1);
  }
  return {};
}

}  // namespace

void EtiquetarConLineas(TGrilla& t, const std::vector<std::string>& lineas) {
  const int cuantas = static_cast<int>(lineas.size());
  // Blank lines count too, so a trailing one is enough to refuse the whole list.
  if (cuantas != t.FColumnasVisibles) {
    Ui().Informacion(
        Formatear(Texto::ColumnasVisiblesNoCoincidenConEtiquetas, t.FColumnasVisibles, cuantas));
    return;
  }
  const int columnas = t.LeerNroCampos();
  for (int j = 1; j <= std::min(columnas, cuantas); ++j)
    if (t.getvisible(j)) t.GrabarEtiqueta(j, std::string(TextoDe(Texto::Columna)) + std::to_string(-j));
  std::size_t k = 0;
  for (int j = 1; j <= columnas && k < lineas.size(); ++j) {
    if (!t.getvisible(j)) continue;
    std::string etiqueta = RecortarBlancos(lineas[k++]);
    if (const std::size_t igual = etiqueta.find('='); igual != std::string::npos)
      etiqueta = RecortarBlancos(etiqueta.substr(0, igual));
    t.GrabarEtiqueta(j, etiqueta);
    if (const std::string descripcion = DescripcionDe(lineas, etiqueta); !descripcion.empty())
      t.GragarDescripcion(j, descripcion);
  }
  t.AjustarAnchoColumnas();
  t.Repaint();
}

void LeerEtiquetasDesdeArchivo(TGrilla& t, const std::string& archivo) {
  const std::optional<ArchivoDeTexto> texto = LeerArchivoDeTexto(archivo);
  // An unreadable file is reported and leaves the table untouched.
  if (!texto) {
    Ui().Error(Formatear(Texto::ArchivoNoPudoLeerse, archivo));
    return;
  }
  EtiquetarConLineas(t, texto->lineas);
}

}  // namespace corvana
