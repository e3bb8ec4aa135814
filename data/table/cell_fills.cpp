// The fills of the grid selection: empty cells taking the text above them, and the cells
// numbered in sequence. Each fill is one undo step.
#include <string>

#include "data/table/fill_steps.h"
#include "data/table/grilla.h"

namespace corvana {

void TGrilla::RellenarCeldasHaciaAbajo() {
  AbrirPasoDeRelleno(*this);
  const TGridRect s = getSelection();
  for (int j = s.Left; j <= s.Right; ++j) {
    if (!getvisible(j)) continue;
    const Col c{j};
    std::string ultimo;
    for (int i = s.Top; i <= s.Bottom; ++i) {
      std::string texto = LeerCelda(Row{i}, c);
      if (!texto.empty())
        ultimo = std::move(texto);
      else
        GrabarCelda(Row{i}, c, ultimo);
    }
  }
  CerrarPasoDeRelleno(*this);
}

void TGrilla::RellenarConSecuencia() {
  AbrirPasoDeRelleno(*this);
  const TGridRect s = getSelection();
  int k = 0;
  for (int j = s.Left; j <= s.Right; ++j) {
    if (!getvisible(j)) continue;
    for (int i = s.Top; i <= s.Bottom; ++i) GrabarCelda(Row{i}, Col{j}, std::to_string(++k));
    GrabarTipoDato(j, tdEntero);
  }
  CerrarPasoDeRelleno(*this);
}

}  // namespace corvana
