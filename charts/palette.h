// TPaleta: the fixed list of named colours from which series and chart elements take theirs:
// 28 named colours (black first, white last), then the entry that asks the colour dialog
// for a new colour and the one that stands for the series' own colour. Every graph owns
// one, and the colour menus of the graph windows are filled from it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/color.h"
#include "data/table/text_list.h"

class QMenu;

namespace corvana {

// A colour of the palette with its name.
class TMyColors {
 public:
  // Copies colour and name from the other entry.
  void assign(const TMyColors& otro) {
    Color = otro.Color;
    name = otro.name;
  }
  // Swaps colour and name with the other entry.
  void exchange(TMyColors& otro) {
    std::swap(Color, otro.Color);
    std::swap(name, otro.name);
  }

  TColor Color = clBlack;
  std::string name;
};

// The colour dialog as the palette uses it, opened at the colour being changed (`inicial`):
// the chosen colour, nothing when the user cancels.
using TDialogoDeColor = std::function<std::optional<TColor>(TColor inicial)>;

// Installs the program's colour dialog (the shell's, with the main window's custom colours);
// an empty function goes back to none, with which every choice is a cancel.
void InstalarDialogoDeColor(TDialogoDeColor dialogo);
// Asks the installed colour dialog, opened at `inicial`.
std::optional<TColor> ElegirColorConElDialogo(TColor inicial);

class TPaleta : public ListaDeTextos<TMyColors> {
 public:
  // The entry that asks the colour dialog and the one that means the series' own colour.
  static constexpr int ColorNuevo = 28;
  static constexpr int ColorDeLaSerie = 29;
  static constexpr int Entradas = 30;

  // The 30 entries, each under an empty key; the palette asks `dialogo` for new colours.
  explicit TPaleta(TDialogoDeColor dialogo = ElegirColorConElDialogo);

  // White below 0; the entry's colour from 0 to 27; for 28 the colour chosen in the dialog,
  // which opens at `actual` (the colour being changed), white when the user cancels; 0 for
  // 29 (the caller takes the series' own colour) and beyond.
  TColor Getcolor(int i, TColor actual = clWhite) const;
  // The entry's name from 0 to 27, "nuevo" for 28, "de la serie" for 29, "clblack" for any
  // other index.
  std::string Getname(int i) const;
  // Empties the menu and fills it with one item per entry: captioned with the entry's name
  // and "**", its data the entry's index, a swatch of the entry's colour as its icon; a
  // click calls `alPulsar` with the index (chart/ui).
  void ActualizarMenu(QMenu& menu, const std::function<void(int)>& alPulsar) const;

  TDialogoDeColor TheColorDialog;
  std::string FName;
};

}  // namespace corvana
