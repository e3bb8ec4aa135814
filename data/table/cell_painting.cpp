// Painting one grid cell: the colour rules in their order of precedence, the text and its
// horizontal place.
#include <QtGui/QFont>

#include "core/services/color_blend.h"
#include "data/table/grilla.h"
#include "data/table/text_width.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr TColor clAzul = 0xFF0000;
constexpr TColor clGris = 0x808080;
constexpr TColor clNegro = 0x000000;
constexpr TColor clVerde = 0x008000;
constexpr TColor clRojo = 0x0000FF;

bool Entre(int k, int desde, int hasta) { return k >= desde && k <= hasta; }

}  // namespace

bool TGrilla::CeldaSeleccionadaParaCortar(int fila, int columna) const {
  return Entre(fila, FSeleccionParaCortar.Top, FSeleccionParaCortar.Bottom) &&
         Entre(columna, FSeleccionParaCortar.Left, FSeleccionParaCortar.Right);
}

PinturaDeCelda TGrilla::GrillaDrawCell(int columna, int fila, unsigned estado, int ancho,
                                       const ColoresDeGrilla& base) const {
  const bool fija = estado & gdFixed;
  const bool seleccionada = estado & gdSelected;
  PinturaDeCelda p;
  p.fondo = fija ? base.fijo : seleccionada ? base.resaltado : base.fondo;
  p.letra = seleccionada && !fija ? base.textoResaltado : base.texto;

  const TGridRect s = getSelection();
  const TColumnaGrilla* c = columna > 0 ? LeerColumnas(columna) : nullptr;
  const TColor colorColumna = c ? c->Atributos->color : clWhite;
  if (columna == 0 && GetFilaSeleccionada(fila) && Entre(fila, s.Top, s.Bottom))
    p.fondo = clFilaColumaSeleccionada;
  if (fila == 0 && Entre(columna, s.Left, s.Right)) p.fondo = clFilaColumaSeleccionada;
  if (seleccionada) {
    const TColor colorCelda = getcolor(fila, columna);
    if (colorCelda == clWhite) {
      p.fondo = colorColumna == clWhite ? base.resaltado : clWhite - colorColumna;
    } else if (fila > 0) {
      p.fondo = clWhite - colorCelda;
      if (p.fondo == clWhite) p.fondo = clGris;
    }
  } else if (estado & gdFocused) {
    p.fondo = clAzul;
  } else if (!fija) {
    if (!GetFilaSeleccionada(fila)) {
      p.fondo = clFilaOmitida;
      p.letra = clGris;
    } else if (CeldaSeleccionadaParaCortar(fila, columna)) {
      p.fondo = clSeleccionParaCortar;
      p.cursiva = true;
      p.letra = clGris;
    } else if (columna > 0) {
      p.fondo = CombinarColores(CombinarColores(colorColumna, GetColorFila(fila), 0.6),
                                getcolor(fila, columna), 0.5);
      if (p.fondo == clNegro) p.letra = clWhite;
    }
  }
  if (fila == FilaEncontrada && (columna == ColEncontrada || ColEncontrada == -1))
    p.fondo = CombinarColores(clWhite, ColEncontrada == -1 ? clVerde : clRojo, 0.6);

  if (columna > 0)
    p.texto = FormatearCelda(Row{fila}, Col{columna}, false);
  else if (fila == 0)
    p.texto = TextoDe(Texto::Caso);
  else
    p.texto = GetFilaSeleccionada(fila) ? std::to_string(fila) : "(" + std::to_string(fila) + ")";

  QFont fuente = FFont;
  fuente.setItalic(fuente.italic() || p.cursiva);
  const int w = AnchoEnPixeles(fuente, p.texto + " ");
  const TAlignment alineacion = fila > 0 && columna > 0 ? LeerAlineacion(columna) : taCenter;
  switch (alineacion) {
    case taLeftJustify:
      p.x = 2;
      break;
    case taRightJustify:
      p.x = ancho - w;
      break;
    case taCenter:
      p.x = (ancho - w) / 2;
      break;
  }
  return p;
}

}  // namespace corvana
