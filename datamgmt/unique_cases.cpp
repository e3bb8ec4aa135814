/*
 * Builds a table of distinct rows in two passes over the source. Each active row is turned into a
 * text key from the chosen columns, and a hash set of the keys already met decides which row
 * numbers are kept. The kept numbers then drive the copying of texts and colours into the new
 * table, whose columns were set up beforehand from the same list of source columns.
 */
#include "datamgmt/unique_cases.h"

#include <unordered_set>

#include "analysis/analysis_operator.h"
#include "core/color.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "datamgmt/tool_tables.h"
#include "texts/datamgmt.h"

namespace corvana {

std::string ClaveDeCasoUnico(const TGrilla& tabla, int fila, std::span<const int> columnas) {
  std::string clave;
  for (const int j : columnas) {
    const std::string texto = MayusculasLatinas(tabla.LeerCelda(Row{fila}, Col{j}));
    // The length counts the bytes of the upper-case text: "1", "23" gives "1:12:23", while "12",
    // "3" gives "2:121:3".
    clave += std::to_string(texto.size());
    clave += ':';
    clave += texto;
  }
  return clave;
}

std::vector<int> PrimerosCasosUnicos(const TGrilla& tabla, std::span<const int> filas,
                                     std::span<const int> columnas, TBarradeProgreso* progreso) {
  std::unordered_set<std::string> vistas;
  std::vector<int> primeras;
  for (const int r : filas) {
    // The insertion reports true just for a key not yet in the set, so a repeated row is dropped
    // and the first one keeps its place.
    if (vistas.insert(ClaveDeCasoUnico(tabla, r, columnas)).second) primeras.push_back(r);
    if (progreso) progreso->next();
  }
  return primeras;
}

void GenerarTablaDeCasosUnicos(TOperGen& op) {
  const TGrilla* s = op.FuenteDatos();
  const int k = op.ListaY.Count();
  if (!s || k == 0) return;
  TBarradeProgreso progreso;
  progreso.setmin(0);
  TGrilla* t = AbrirTablaDeHerramienta(op);
  if (!t) return;
  // Run on both the normal and the exception path, so the progress window does not stay up and the
  // new table is shown even when the copying stops halfway.
  const auto terminar = [&] {
    progreso.Hide();
    t->AjustarAnchoColumnas();
    t->show();
  };
  try {
    for (int u = t->LeerNroCampos() + 1; u <= k; ++u) {
      t->AgregarColumna(tdIndefinido);
      progreso.next();
    }
    std::vector<int> columnas;
    for (int u = 1; u <= k; ++u) {
      // List elements count from 0. One without a source column is skipped, and later ones close
      // the gap: with the second of three missing, the third fills column 2.
      const int c = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, u - 1);
      if (c < 1) continue;
      columnas.push_back(c);
      CopiarColumnaDeFuente(*s, c, *t, static_cast<int>(columnas.size()));
    }
    t->SetFont(s->FFont);
    t->ActualizarFontsDelDisplay();

    progreso.setCaption(std::string(TextoDe(Texto::UnicosEligiendo)));
    progreso.Show();
    progreso.setposicion(0);
    progreso.setmax(op.RegistrosDe.Count());
    const std::vector<int> primeras =
        PrimerosCasosUnicos(*s, op.RegistrosDe.Elementos(), columnas, &progreso);
    const int m = static_cast<int>(primeras.size());
    // Rows are added but not removed here, so a table that already has enough keeps its size.
    if (m > t->LeerNroRegistros()) t->AgregarFilas(m - t->LeerNroRegistros());
    for (std::size_t u = 0; u < columnas.size(); ++u) {
      const int j = static_cast<int>(u) + 1;
      TColumnaGrilla& destino = *t->LeerColumnas(j);
      for (int i = 1; i <= m; ++i) {
        const int r = primeras[static_cast<std::size_t>(i - 1)];
        destino.SetString(i, TextoAlmacenadoDeCelda(*s, r, columnas[u]));
        // White counts as no colour and is not written to the new cell.
        if (const TColor color = s->getcolor(r, columnas[u]); color != clWhite)
          t->Setcolor(i, j, color);
      }
      destino.setcategoriasmodificadas(true);
    }
    for (int i = 1; i <= m; ++i)
      if (const TColor color = s->GetColorFila(primeras[static_cast<std::size_t>(i - 1)]);
          color != clWhite)
        t->SetColorFila(i, color);
    // Columns were made for the whole list; this brings the number down to those filled, with one
    // kept even when none was found.
    FijarNumeroDeColumnas(*t, std::max(1, static_cast<int>(columnas.size())));
    t->Description = s->Description;
    t->SetEditada(true);
  } catch (...) {
    terminar();
    throw;
  }
  terminar();
}

}  // namespace corvana
