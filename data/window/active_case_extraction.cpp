#include "data/window/active_case_extraction.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/services/progress_window.h"
#include "data/main_window_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/data.h"

namespace corvana {

namespace {

// Column j of `nueva` becomes a copy of column j of `origen`'s label and attributes. The
// label goes in as it stands: the source's labels are already distinct, and renaming one
// column at a time could meet a default label of a column not yet copied.
void CopiarAtributos(const TGrilla& origen, TGrilla& nueva, int j) {
  TColumnaGrilla* c = nueva.LeerColumnas(j);
  c->Atributos->assign(*origen.LeerColumnas(j)->Atributos);
  nueva.FListaCols->SetString(j - 1, c->getetiqueta());
}

int FilasActivas(const TGrilla& t) {
  int activas = 0;
  for (int i = 1; i <= t.LeerNroRegistros(); ++i) activas += t.GetFilaSeleccionada(i) ? 1 : 0;
  return activas;
}

}  // namespace

void CopiarCasosActivos(const TGrilla& origen, TGrilla& nueva, TBarradeProgreso& progreso) {
  const int n = origen.LeerNroCampos();
  progreso.setmax(std::max(n - 2, 1));
  for (int j = 3; j <= n; ++j) {
    nueva.AsignarColumna(j);
    progreso.next();
  }
  for (int j = 1; j <= n; ++j) CopiarAtributos(origen, nueva, j);
  nueva.SetFont(origen.FFont);
  nueva.ActualizarFontsDelDisplay();

  const int filas = origen.LeerNroRegistros();
  progreso.setCaption(std::string(TextoDe(Texto::ExtrayendoDatosActivos)));
  progreso.Show();
  progreso.setposicion(0);
  progreso.setmax(filas);
  // The rows come in one step; a new table already has one.
  nueva.AgregarFilas(FilasActivas(origen) - nueva.LeerNroRegistros());

  // Each new cell holds the text the source shows for its cell. The columns have the same
  // type and attributes, so the text is stored as it stands: written through the cell
  // write of code, a real column would take 2 decimals and a category such as "1,5" would
  // be repaired into a number. A date is shown formatted and held as its day number, which
  // is what is copied.
  std::vector<const TColumnaGrilla*> desde;
  std::vector<TColumnaGrilla*> hacia;
  for (int j = 1; j <= n; ++j) {
    desde.push_back(origen.LeerColumnas(j));
    hacia.push_back(nueva.LeerColumnas(j));
  }
  int k = 0;
  for (int i = 1; i <= filas; ++i) {
    progreso.next();
    if (!origen.GetFilaSeleccionada(i)) continue;
    ++k;
    for (int j = 1; j <= n; ++j) {
      const TColumnaGrilla& c = *desde[static_cast<std::size_t>(j - 1)];
      hacia[static_cast<std::size_t>(j - 1)]->SetString(
          k, c.getTipoDato() == tdfecha ? c.Strings(i) : origen.LeerCelda(Row{i}, Col{j}));
      // A cell without a colour of its own reads white: only coloured cells get a record.
      if (const TColor color = origen.getcolor(i, j); color != clWhite) nueva.Setcolor(k, j, color);
    }
  }
  for (TColumnaGrilla* c : hacia) c->setcategoriasmodificadas(true);
  nueva.SetEditada(true);

  if (n < 2) nueva.EliminarColumna(2);
  nueva.Description += origen.Description;
}

TGrilla* ExtraerCasosActivos(const TGrilla& tabla) {
  TBarradeProgreso progreso;
  progreso.setmin(0);
  TGrilla* nueva = AbrirTablaNuevaOculta();
  if (!nueva || nueva == &tabla) return nullptr;
  CopiarCasosActivos(tabla, *nueva, progreso);
  progreso.cerrar();
  nueva->AjustarAnchoColumnas();
  nueva->show();
  return nueva;
}

}  // namespace corvana
