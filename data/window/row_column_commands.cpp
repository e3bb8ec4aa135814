#include "data/window/row_column_commands.h"

#include <algorithm>

#include "core/services/number_text.h"
#include "data/analysis_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "data/table/undo.h"

namespace corvana {

namespace {

// The selection's columns and rows, left <= right and top <= bottom.
TGridRect Seleccion(const TGrilla& t) {
  const TGridRect s = t.getSelection();
  return {std::min(s.Left, s.Right), std::min(s.Top, s.Bottom), std::max(s.Left, s.Right),
          std::max(s.Top, s.Bottom)};
}

// Runs f(j, column) on each visible column of the selection, from the left.
template <class F>
void PorColumnaVisible(const TGrilla& t, F f) {
  const TGridRect s = Seleccion(t);
  for (int j = std::max(s.Left, 1); j <= std::min(s.Right, t.LeerNroCampos()); ++j)
    if (TColumnaGrilla* c = t.LeerColumnas(j); c && c->getvisible()) f(j, *c);
}

}  // namespace

int FilasNuevasPedidas(const std::string& texto) {
  const std::string numero = RecortarBlancos(texto);
  if (!EsUnNumero(numero)) return 0;
  return std::max(StrToInt(numero), 1);
}

void EliminarColumnasSeleccionadas(TGrilla& t) {
  const TGridRect s = Seleccion(t);
  t.hide();
  const int filaSuperior = t.GetTopRow();
  const int columnaIzquierda = t.GetLeftCol();
  t.beginundo();
  for (int j = std::min(s.Right, t.LeerNroCampos()); j >= std::max(s.Left, 1); --j) {
    if (t.LeerNroCampos() <= 1 || !t.getvisible(j)) continue;
    const std::string etiqueta = t.LeerEtiqueta(j);
    for (SelectorDeVariables* selector : {t.MiPSelvar, t.MiGSelvar, t.MiDSelvar})
      if (selector) selector->eliminardelaslistas(etiqueta);
    t.EliminarColumna(j);
  }
  t.EndUndo();
  t.SetTopRow(filaSuperior);
  t.SetLeftCol(std::min(columnaIzquierda, t.LeerNroCampos()));
  t.show();
}

std::optional<TAlignment> AlineacionDeTag(int tag) {
  switch (tag) {
    case 1:
      return taLeftJustify;
    case 2:
      return taCenter;
    case 3:
      return taRightJustify;
    default:
      return std::nullopt;
  }
}

void AlinearSeleccion(TGrilla& t, int tag) {
  const std::optional<TAlignment> alineacion = AlineacionDeTag(tag);
  if (!alineacion) return;
  PorColumnaVisible(t, [&](int j, TColumnaGrilla&) { t.GrabarAlineacion(j, *alineacion); });
  t.Repaint();
}

std::optional<TAlignment> AlineacionMarcada(const TGrilla& t) {
  const TGridRect s = Seleccion(t);
  if (s.Left != s.Right || !t.LeerColumnas(t.getCol())) return std::nullopt;
  return t.LeerAlineacion(t.getCol());
}

void FijarDecimalesDeSeleccion(TGrilla& t, int decimales) {
  PorColumnaVisible(t, [&](int j, TColumnaGrilla& c) {
    const int antes = c.getDecimales();
    if (c.getTipoDato() == tdReal) t.GrabarDecimales(j, decimales);
    if (t.LeerDecimales(j) > antes) t.AjustarAnchoColumna(j);
  });
  t.AjustarAnchoVentana();
}

void IncrementarDecimales(TGrilla& t) {
  PorColumnaVisible(t, [&](int j, TColumnaGrilla& c) {
    if (c.getTipoDato() == tdReal) t.GrabarDecimales(j, c.getDecimales() + 1);
    t.AjustarAnchoColumna(j);
  });
  t.AjustarAnchoVentana();
}

void DisminuirDecimales(TGrilla& t) {
  PorColumnaVisible(t, [&](int j, TColumnaGrilla& c) {
    if (c.getTipoDato() == tdReal) t.GrabarDecimales(j, std::max(c.getDecimales() - 1, 0));
  });
  t.Repaint();
}

void ColorearSeleccion(TGrilla& t, TColor color) {
  const TGridRect s = Seleccion(t);
  const int filas = t.LeerNroRegistros();
  const int columnas = t.LeerNroCampos();
  t.beginundo();
  if (s.Top == 1 && s.Bottom == filas) {
    PorColumnaVisible(t, [&](int j, TColumnaGrilla& c) {
      // The step keeps the column's attributes, so that an undo gives the old colour back.
      if (TUndoBuffer* paso = t.FUndo ? t.UndobufferList->bufferactivo() : nullptr)
        paso->agregaratributodelacolumna(j);
      c.Atributos->color = color;
    });
  } else if (s.Left == 1 && s.Right == columnas) {
    for (int i = std::max(s.Top, 1); i <= std::min(s.Bottom, filas); ++i) t.SetColorFila(i, color);
  } else {
    PorColumnaVisible(t, [&](int j, TColumnaGrilla&) {
      for (int i = std::max(s.Top, 1); i <= std::min(s.Bottom, filas); ++i) t.Setcolor(i, j, color);
    });
  }
  t.EndUndo();
  t.SetEditada(true);
  t.Repaint();
}

void AgruparSeleccion(TGrilla& t, const std::string& grupo, TColor color) {
  PorColumnaVisible(t, [&](int, TColumnaGrilla& c) {
    c.Atributos->grupos.push_back(grupo);
    c.Atributos->color = color;
  });
  t.SetEditada(true);
  t.Repaint();
}

}  // namespace corvana
