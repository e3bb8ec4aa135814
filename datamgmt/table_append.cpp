/*
 * Appends the rows of one table below those of another, matching columns by label. The first
 * function classifies the source columns for the choice of what to append; the second takes the
 * resulting flags, creates the missing target columns, adds all new rows at once and fills them
 * column by column.
 */
#include "datamgmt/table_append.h"

#include <memory>

#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/datamgmt.h"

namespace corvana {

std::vector<ColumnaParaAnexar> ColumnasParaAnexar(const TGrilla& fuente, const TGrilla& destino) {
  std::vector<ColumnaParaAnexar> columnas;
  for (int l = 1; l <= fuente.LeerNroCampos(); ++l) {
    ColumnaParaAnexar c{fuente.LeerEtiqueta(l), CondicionDeColumna::Libre};
    if (const int j = destino.IndiceDe(c.etiqueta, 2); j >= 1)
      c.condicion = destino.LeerTipoDato(j) == fuente.LeerTipoDato(l)
                        ? CondicionDeColumna::Marcada
                        : CondicionDeColumna::Deshabilitada;
    columnas.push_back(std::move(c));
  }
  return columnas;
}

bool AnexarFilas(TGrilla& destino, const TGrilla& fuente, const TOpcionesAnexion& opciones) {
  const int campos = fuente.LeerNroCampos();
  // Columns beyond the end of the flags count as unchecked, so a short or empty vector is
  // accepted.
  const auto marcada = [&](int l) {
    const auto k = static_cast<std::size_t>(l - 1);
    return k < opciones.marcadas.size() && opciones.marcadas[k];
  };
  bool alguna = false;
  for (int l = 1; l <= campos; ++l) alguna = alguna || marcada(l);
  const int n = fuente.LeerNroRegistros();
  // Leaves before the progress window opens and before the target is changed.
  if (!alguna || n <= 0) return false;

  std::vector<int> filas;
  filas.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    if (!opciones.cbSoloCasosActivos || fuente.GetFilaSeleccionada(i)) filas.push_back(i);
  // Can be 0 when only active cases are wanted and none is active; checked columns without a
  // counterpart are still created and the result is true.
  const int a = static_cast<int>(filas.size());

  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(campos);
  progreso.setCaption(
      Formatear(Texto::UnirCopiandoRegistros, a, opciones.captionFuente, opciones.captionDestino));
  progreso.Show();

  // New columns are made before the rows, so that the single row addition below covers them too.
  for (int l = 1; l <= campos; ++l) {
    const std::string etiqueta = fuente.LeerEtiqueta(l);
    if (!marcada(l) || destino.IndiceDe(etiqueta, 2) >= 1) continue;
    destino.AgregarColumna(tdIndefinido);
    const int j = destino.LeerNroCampos();
    destino.LeerColumnas(j)->Atributos->assign(*fuente.LeerColumnas(l)->Atributos);
    destino.GrabarEtiqueta(j, etiqueta);
  }

  // Every column gets its empty cells for the new rows in one step; the checked ones are
  // then filled.
  const int antes = destino.LeerNroRegistros();
  // With 10 rows before and 3 appended, k = 0 to 2 fills rows 11 to 13.
  destino.AgregarFilas(a);
  for (int l = 1; l <= campos; ++l) {
    progreso.next();
    if (!marcada(l)) continue;
    const int j = destino.IndiceDe(fuente.LeerEtiqueta(l), 2);
    if (j < 1 || destino.LeerTipoDato(j) != fuente.LeerTipoDato(l)) continue;
    const TColumnaGrilla& desde = *fuente.LeerColumnas(l);
    TColumnaGrilla& hacia = *destino.LeerColumnas(j);
    for (int k = 0; k < a; ++k) {
      const int i = filas[static_cast<std::size_t>(k)];
      hacia.SetString(antes + 1 + k, desde.Strings(i));
      if (const TAtributoCelda* color = desde.Objeto(i))
        hacia.FijarObjeto(antes + 1 + k, std::make_unique<TAtributoCelda>(*color));
    }
    hacia.setcategoriasmodificadas(true);
  }
  // Only inactive source rows need marking. With cbSoloCasosActivos the list holds active rows
  // alone, so nothing is marked.
  for (int k = 0; k < a; ++k)
    if (!fuente.GetFilaSeleccionada(filas[static_cast<std::size_t>(k)]))
      destino.SetFilaSeleccionada(antes + 1 + k, false);

  progreso.Hide();
  destino.AjustarAnchoColumnas();
  destino.actualizarbarraestado();
  destino.SetEditada(true);
  return true;
}

}  // namespace corvana
