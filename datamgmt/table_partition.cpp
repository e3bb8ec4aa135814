/*
 * Splits a table into its groups and writes each group as a new table, a text file or a workbook.
 * The work has two steps that share the operator: IdentificarGruposDeParticion must run first,
 * because EscribirParticiones takes the groups and their cases from what it left there. A group's
 * case numbers become source rows, and those rows go to the writer of the chosen kind. For the
 * file kinds a name is built from the caption and the group, then ArchivosDeParticion turns it
 * into a distinct path, remembering what it gave out until Olvidar is called.
 */
#include "datamgmt/table_partition.h"

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/platform/whole_file.h"
#include "core/services/progress_window.h"
#include "core/services/r_names.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/formats/excel_table_writer.h"
#include "data/main_window_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "datamgmt/tool_tables.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

// The source rows of a group's cases.
std::vector<int> FilasDelGrupo(const TOperGen& op, const TVectorEntero& casos) {
  // Cases are positions in RegistrosDe, counted from 1, while the vector counts from 0. If
  // RegistrosDe holds 2, 5, 9, the cases 1 and 3 give the rows 2 and 9.
  std::vector<int> filas(static_cast<std::size_t>(casos.Count()));
  for (int i = 1; i <= casos.Count(); ++i)
    filas[static_cast<std::size_t>(i - 1)] = op.RegistrosDe.Getvalue(casos.Getvalue(i));
  return filas;
}

// A new table holding every column of the source, labels and attributes included, and the
// display texts of the group's rows; cell and row colours are not copied.
void EscribirTablaDeGrupo(const TGrilla& s, std::span<const int> filas) {
  TGrilla* t = AbrirTablaNuevaOculta();
  if (!t) return;
  const int columnas = s.LeerNroCampos();
  // The columns must exist before CopiarColumnaDeFuente writes into them, and they need the
  // source's attributes before the texts go in, because TextoAlmacenadoDeCelda gives text meant
  // for a column of the same type.
  FijarNumeroDeColumnas(*t, columnas);
  for (int j = 1; j <= columnas; ++j) CopiarColumnaDeFuente(s, j, *t, j);
  const int n = static_cast<int>(filas.size());
  if (n > t->LeerNroRegistros()) t->AgregarFilas(n - t->LeerNroRegistros());
  for (int j = 1; j <= columnas; ++j) {
    TColumnaGrilla& c = *t->LeerColumnas(j);
    for (int i = 1; i <= n; ++i)
      c.SetString(i, TextoAlmacenadoDeCelda(s, filas[static_cast<std::size_t>(i - 1)], j));
    c.setcategoriasmodificadas(true);
  }
  // The table was opened hidden and is shown when it is complete.
  t->SetEditada(true);
  t->show();
}

// One line of the text file: the visible columns' texts, each followed by a tab unless it is
// the table's last column, and the Windows line end.
template <class TextoDe>
void AgregarLineaDeParticion(const TGrilla& s, std::string& salida, TextoDe texto) {
  const int columnas = s.LeerNroCampos();
  for (int j = 1; j <= columnas; ++j) {
    if (!s.getvisible(j)) continue;
    salida += texto(j);
    // The test is against the table's last column, visible or not: with A, B and a hidden C, the
    // line is A, tab, B, tab.
    if (j < columnas) salida += '\t';
  }
  salida += "\r\n";
}

// The labels, then the display texts of the group's rows, as UTF-8 text replacing the file
// atomically.
void EscribirArchivoDeGrupo(const TGrilla& s, std::span<const int> filas, const std::string& ruta) {
  constexpr std::size_t kTramo = 1 << 20;
  EscrituraAtomica archivo(ruta);
  std::string salida;
  AgregarLineaDeParticion(s, salida, [&](int j) { return s.LeerEtiqueta(j); });
  bool bien = true;
  for (const int r : filas) {
    AgregarLineaDeParticion(s, salida, [&](int j) { return s.LeerCelda(Row{r}, Col{j}); });
    if (salida.size() >= kTramo) {
      // Escribir stands before the && so that it still runs after an earlier failure, while bien
      // keeps that failure to the end.
      bien = archivo.Escribir(salida) && bien;
      salida.clear();
    }
  }
  bien = archivo.Escribir(salida) && bien;
  // After a failed write Confirmar is not called, so the new content is not confirmed over the old
  // file.
  if (!bien || !archivo.Confirmar()) throw ErrorCorvana("I/O error: cannot write \"" + ruta + "\"");
}

const char* ExtensionDeParticion(TSalidaParticion salida) {
  switch (salida) {
    case TSalidaParticion::ArchivosDeTexto:
      return ".txt";
    case TSalidaParticion::ExcelXls:
      return ".xls";
    case TSalidaParticion::ExcelXlsx:
      return ".xlsx";
    default:
      return "";
  }
}

}  // namespace

int IdentificarGruposDeParticion(TOperGen& op) {
  CopiarListaDeRol(op.ListaY, op.ListaX);
  // Sorting is switched on before the treatments are identified, so the index g in
  // EscribirParticiones follows the sorted names.
  op.ListaTratamientos.SetSorted(true);
  op.IdentificarTratamientosyGenerarIndices();
  return op.ListaTratamientos.Count();
}

// Caption "Datos" and group "Lote: 3.5" give "Datos_Lote35". The group "Lote: 35" gives the same
// name, which is why Ruta has to tell them apart.
std::string NombreDeArchivoDeParticion(const std::string& caption, const std::string& grupo) {
  std::string nombre = caption + "_" + RecortarBlancos(EliminarCaracter(grupo, U':'));
  for (const char32_t c : {U' ', U'.', U'?', U'\u00BF', U'/'}) nombre = EliminarCaracter(nombre, c);
  return EliminarCaracteresEnIndeseables(nombre, {});
}

std::string ArchivosDeParticion::Ruta(const std::string& carpeta, const std::string& nombre,
                                      const std::string& extension) {
  namespace fs = std::filesystem;
  fs::path base = fs::path(carpeta).lexically_normal();
  if (!base.has_filename() && base.has_relative_path()) base = base.parent_path();  // "d/" is "d"
  std::string elegido = nombre + extension;
  // The search looks at the paths this object gave out, not at the folder, so a file left there by
  // an earlier run does not change the name.
  for (int k = 2; escritos_.contains((base / elegido).string()); ++k)
    elegido = nombre + "_" + std::to_string(k) + extension;
  // The name is cleaned of "/", but whatever it holds, the file must land in the folder itself.
  const fs::path ruta = (base / elegido).lexically_normal();
  // Both tests are needed: "../b.txt" changes the parent folder, while "a/../b.txt" ends in the
  // right folder but under another file name.
  if (ruta.parent_path() != base || ruta.filename() != fs::path(elegido))
    throw ErrorCorvana("The file \"" + ruta.string() + "\" lies outside \"" + carpeta + "\"");
  escritos_.insert(ruta.string());
  return ruta.string();
}

void EscribirParticiones(TOperGen& op, const TOpcionesParticion& o, ArchivosDeParticion& archivos) {
  const TGrilla* s = op.FuenteDatos();
  if (!s) return;
  const int grupos = op.ListaTratamientos.Count();
  TBarradeProgreso progreso;
  progreso.setposicion(0);
  progreso.setmax(grupos);
  progreso.Show();
  const std::string caption = NombreVisibleDeTabla(*s);
  try {
    for (int g = 0; g < grupos; ++g) {
      const TVectorEntero* casos = op.ListaTratamientos.Objects(g);
      // A group without a case list still produces its output, with labels and no rows.
      const std::vector<int> filas = casos ? FilasDelGrupo(op, *casos) : std::vector<int>();
      if (o.salida == TSalidaParticion::Tablas) {
        EscribirTablaDeGrupo(*s, filas);
      } else {
        progreso.setCaption(Formatear(Texto::ParticionGuardando, g + 1, grupos));
        const std::string ruta = archivos.Ruta(
            o.mydirectory, NombreDeArchivoDeParticion(caption, op.ListaTratamientos.Strings(g)),
            ExtensionDeParticion(o.salida));
        if (o.salida == TSalidaParticion::ArchivosDeTexto)
          EscribirArchivoDeGrupo(*s, filas, ruta);
        else
          GuardarFilasComoLibroExcel(*s, filas, ruta);
      }
      progreso.next();
    }
  } catch (...) {
    // The progress window is closed before the error travels on, and on the normal path before the
    // final message.
    progreso.cerrar();
    throw;
  }
  progreso.cerrar();
  if (o.salida != TSalidaParticion::Tablas)
    Ui().Informacion(std::string(TextoDe(Texto::ParticionFinal)));
}

}  // namespace corvana
