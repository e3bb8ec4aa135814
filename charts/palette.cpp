/*
 * Holds the fixed table of 30 palette entries and the program-wide slot for the colour dialog.
 * Each palette copies the table into objects of its own when it is built, and afterwards answers
 * by entry number. Only the entry for a new colour leaves the table: it goes through the palette's
 * dialog function, which by default forwards to the installed one.
 */
#include "charts/palette.h"

#include <array>
#include <utility>

#include "texts/charts.h"

namespace corvana {

namespace {

struct EntradaDeLaPaleta {
  IdTexto nombre;
  // A Windows colour, 0x00BBGGRR.
  TColor color;
};

// Entry 23 repeats entry 3: graph files keep colour values, not entry numbers, so the
// repetition only means that two series numbers share a colour.
constexpr std::array<EntradaDeLaPaleta, TPaleta::Entradas> kEntradas = {{
    {Texto::ColorNegro, 0x000000},     {Texto::ColorRojo1, 0x0000FF},
    {Texto::ColorAzul1, 0xFF0000},     {Texto::ColorAmarillo1, 0x80FFFF},
    {Texto::ColorVerde1, 0x80FF80},    {Texto::ColorGris1, 0xDDDDDD},
    {Texto::ColorRojo2, 0x8080FF},     {Texto::ColorAzul2, 0xC08000},
    {Texto::ColorAmarillo2, 0x00FFFF}, {Texto::ColorVerde2, 0xC0EDB8},
    {Texto::ColorGris2, 0xC0C0C0},     {Texto::ColorRojo3, 0x8000FF},
    {Texto::ColorAzul3, 0xC16590},     {Texto::ColorAmarillo3, 0x00E6E6},
    {Texto::ColorVerde3, 0x5ACE46},    {Texto::ColorGris3, 0xB3B3B3},
    {Texto::ColorRojo4, 0x4080FF},     {Texto::ColorAzul4, 0xA00000},
    {Texto::ColorAmarillo4, 0x00CECE}, {Texto::ColorVerde4, 0x00A200},
    {Texto::ColorGris4, 0xA3A3A3},     {Texto::ColorRojo5, 0xC080FF},
    {Texto::ColorAzul5, 0x800080},     {Texto::ColorAmarillo1, 0x80FFFF},
    {Texto::ColorVerde5, 0x808000},    {Texto::ColorGris5, 0x808080},
    {Texto::ColorRojo6, 0xFF80FF},     {Texto::ColorBlanco, 0xFFFFFF},
    {Texto::ColorPaleta, 0x000000},    {Texto::ColorLaSerie, 0x000000},
}};

// The function-local static is built at the first call, so a dialog can be installed or asked for
// at any moment of start-up. The reference lets the installer replace it in place.
TDialogoDeColor& DialogoInstalado() {
  static TDialogoDeColor dialogo;
  return dialogo;
}

}  // namespace

void InstalarDialogoDeColor(TDialogoDeColor dialogo) { DialogoInstalado() = std::move(dialogo); }

std::optional<TColor> ElegirColorConElDialogo(TColor inicial) {
  const TDialogoDeColor& dialogo = DialogoInstalado();
  // Calling an empty std::function would throw, so having no dialog counts as a cancel.
  if (!dialogo) return std::nullopt;
  return dialogo(inicial);
}

// The default dialog looks up the installed one at each call, so a dialog installed after the
// palette was built is still used.
TPaleta::TPaleta(TDialogoDeColor dialogo) : TheColorDialog(std::move(dialogo)) {
  for (const EntradaDeLaPaleta& entrada : kEntradas) {
    auto color = std::make_unique<TMyColors>();
    color->Color = entrada.color;
    color->name = std::string(TextoDe(entrada.nombre));
    Add("", std::move(color));
  }
}

TColor TPaleta::Getcolor(int i, TColor actual) const {
  if (i < 0) return clWhite;
  if (i < ColorNuevo) return Objeto(i)->Color;
  if (i == ColorNuevo) {
    // Asking for this entry's colour opens the dialog each time, so callers should not ask just to
    // look.
    const std::optional<TColor> elegido = TheColorDialog ? TheColorDialog(actual) : std::nullopt;
    return elegido.value_or(clWhite);
  }
  return clBlack;
}

std::string TPaleta::Getname(int i) const {
  // The names stored for entries 28 and 29 are not used here; those two take texts of their own
  // below.
  if (i >= 0 && i < ColorNuevo) return Objeto(i)->name;
  if (i == ColorNuevo) return std::string(TextoDe(Texto::ColorNuevo));
  if (i == ColorDeLaSerie) return std::string(TextoDe(Texto::ColorDeLaSerie));
  return "clblack";
}

}  // namespace corvana
