/*
 * Turns cell colours into small integer classes. For each selected column the colours become
 * codes, the codes become ranks, and the ranks are written into a column inserted to its right. A
 * cell without a valid value carries -1 through these steps and is skipped at the writing.
 */
#include "data/window/colour_codes.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/color.h"
#include "core/missing_value.h"
#include "data/table/grilla.h"
#include "texts/data.h"

namespace corvana {

// The masks keep 24 bits of each colour, so the result lies between 0 and twice white and cannot
// collide with the -1 of cells without a value. With a white row, a cell of 0x0000FF gives
// 0xFFFF00, that is 16776960.
int CodigoDeColor(TColor colorDeCelda, TColor colorDeFila) {
  return static_cast<int>(2 * clWhite - (colorDeCelda & clWhite) - (colorDeFila & clWhite));
}

// For example 500, -1, 0, 500 has the distinct codes 0 and 500, and gives 1, -1, 0, 1.
std::vector<int> PosicionesDeLosCodigos(std::span<const int> codigos) {
  // A column holds few distinct colours: they are sorted once and each cell finds its own
  // by hashing, rather than sorting every cell's code.
  std::unordered_map<int, int> lugar;
  for (const int c : codigos)
    if (c >= 0) lugar.emplace(c, 0);
  std::vector<int> distintos;
  distintos.reserve(lugar.size());
  for (const auto& [codigo, _] : lugar) distintos.push_back(codigo);
  std::sort(distintos.begin(), distintos.end());
  // Replaces the 0 each code was entered with; the keys stay the same, so the lookup below finds
  // every code that is not negative.
  for (std::size_t k = 0; k < distintos.size(); ++k) lugar[distintos[k]] = static_cast<int>(k);
  std::vector<int> posiciones(codigos.size(), -1);
  for (std::size_t i = 0; i < codigos.size(); ++i)
    if (codigos[i] >= 0) posiciones[i] = lugar.find(codigos[i])->second;
  return posiciones;
}

void GenerarClasificacionPorCodigoDeColores(TGrilla& t) {
  const int arriba = t.GetTopRow();
  const TGridRect s = t.getSelection();
  const int izquierda = std::max(1, std::min(s.Left, s.Right));
  const int derecha = std::min(t.LeerNroCampos(), std::max(s.Left, s.Right));
  const int filas = t.LeerNroRegistros();
  std::vector<int> codigos(static_cast<std::size_t>(filas));
  // From the right, so that the columns still to do keep their places.
  for (int j = derecha; j >= izquierda; --j) {
    for (int i = 1; i <= filas; ++i)
      codigos[static_cast<std::size_t>(i - 1)] =
          EsValido(t.LeerValor(Row{i}, Col{j})) ? CodigoDeColor(t.getcolor(i, j), t.GetColorFila(i))
                                                 : -1;
    // Ranked column by column: the same number in two new columns may stand for different colours.
    const std::vector<int> posiciones = PosicionesDeLosCodigos(codigos);
    t.InsertarColumna(j + 1, tdEntero);
    t.GrabarEtiqueta(j + 1, std::string(TextoDe(Texto::PrefijoDeClasificacionPorColores)) +
                                t.LeerEtiqueta(j));
    for (int i = 1; i <= filas; ++i)
      if (const int p = posiciones[static_cast<std::size_t>(i - 1)]; p >= 0)
        t.GrabarCelda(Row{i}, Col{j + 1}, std::to_string(p));
  }
  t.AjustarAnchoColumnas();
  t.SetTopRow(arriba);
}

}  // namespace corvana
