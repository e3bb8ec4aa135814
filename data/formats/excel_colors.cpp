/*
 * Colours arrive as a palette index or as hexadecimal text, and both routes swap the red and blue
 * bytes so that red ends in the low byte. The tint and nearest-colour functions take colours
 * already in that order and split them into channels with the same three helpers. Apart from the
 * palette, built once and then only read, no state is shared, so calls may come in any order.
 */
#include "data/formats/excel_colors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvana {

namespace {

constexpr TColor Rgb(std::uint32_t rrggbb) {
  // Red and blue trade places and green stays: 0xFF6600 becomes 0x0066FF.
  return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16);
}

int Rojo(TColor c) { return static_cast<int>(c & 0xFF); }
int Verde(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
int Azul(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

const std::array<TColor, 56>& PaletaDeLibro() {
  static const std::array<TColor, 56> paleta = [] {
    constexpr std::array<std::uint32_t, 56> rgb{
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    std::array<TColor, 56> p{};
    for (std::size_t i = 0; i < rgb.size(); ++i) p[i] = Rgb(rgb[i]);
    return p;
  }();
  return paleta;
}

std::optional<TColor> ColorIndexadoDeLibro(int indice) {
  // Indexes 0 to 7 and 8 to 15 reach the same eight entries, so 2 and 10 both give red.
  if (indice >= 0 && indice < PrimerIndiceDePaleta) return PaletaDeLibro()[static_cast<std::size_t>(indice)];
  if (indice >= PrimerIndiceDePaleta && indice < PrimerIndiceDePaleta + 56)
    return PaletaDeLibro()[static_cast<std::size_t>(indice - PrimerIndiceDePaleta)];
  return std::nullopt;
}

std::optional<TColor> ColorHexadecimalDeLibro(std::string_view texto) {
  // Eight digits carry alpha first; dropping two characters leaves RRGGBB.
  if (texto.size() == 8) texto.remove_prefix(2);
  if (texto.size() != 6) return std::nullopt;
  std::uint32_t rgb = 0;
  for (char c : texto) {
    const int h = Hex(c);
    if (h < 0) return std::nullopt;
    rgb = rgb * 16 + static_cast<std::uint32_t>(h);
  }
  return Rgb(rgb);
}

TColor ColorConTinte(TColor c, double tinte) {
  // Written as a negated range test so that a NaN tint also returns the colour unchanged.
  if (!(tinte >= -1 && tinte <= 1) || tinte == 0) return c;
  const double r = Rojo(c) / 255.0, g = Verde(c) / 255.0, b = Azul(c) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  double h = 0, s = 0;
  double l = (mx + mn) / 2;
  const double d = mx - mn;
  if (d > 0) {
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    // Hue is counted in sixths of the circle from the largest channel; adding 6 when green is
    // below blue keeps it from going negative.
    if (mx == r)
      h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g)
      h = (b - r) / d + 2;
    else
      h = (r - g) / d + 4;
    h /= 6;
  }
  // Only lightness changes; hue and saturation are kept. Pure red with tint 0.5 goes from l 0.5 to
  // 0.75, giving q = 1 and p = 0.5, hence FF8080.
  l = tinte < 0 ? l * (1 + tinte) : l * (1 - tinte) + tinte;
  const auto canal = [](double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
  };
  double R = l, G = l, B = l;
  if (s > 0) {
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    R = canal(p, q, h + 1.0 / 3);
    G = canal(p, q, h);
    B = canal(p, q, h - 1.0 / 3);
  }
  const auto byte = [](double v) {
    return static_cast<TColor>(std::clamp(std::lround(v * 255), 0L, 255L));
  };
  return byte(R) | (byte(G) << 8) | (byte(B) << 16);
}

std::size_t ColorMasCercano(TColor c, std::span<const TColor> paleta) {
  std::size_t mejor = 0;
  long distancia = std::numeric_limits<long>::max();
  for (std::size_t i = 0; i < paleta.size(); ++i) {
    const long dr = Rojo(c) - Rojo(paleta[i]), dg = Verde(c) - Verde(paleta[i]),
               db = Azul(c) - Azul(paleta[i]);
    const long d = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the first of equal distances, so a colour the palette repeats,
    // such as 000080 at positions 10 and 24, gives 10.
    if (d < distancia) {
      distancia = d;
      mejor = i;
    }
  }
  return mejor;
}

}  // namespace corvana
