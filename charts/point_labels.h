// Tidentificador: the point-label setting of a series: what its items' labels show, on
// which background, in which font and with how many decimals, and whether they are shown.
#pragma once

#include "charts/drawing_tools.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TSerie;

enum TTipoDeIdentificador : int { idCaso, IdY, idX, IdXY, idalfa };

class Tidentificador {
 public:
  explicit Tidentificador(TSerie* serie) : LaSerie(serie) {}

  // Shows or hides the label of every item of the series with the setting.
  void SetVisible(bool visible);
  // Copies brush, font, decimals and kind, then the visibility through SetVisible.
  void assign(const Tidentificador& fuente);
  // Its record of the graph file.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TSerie* LaSerie;
  TTipoDeIdentificador Tipo = idCaso;
  TBrush brush{clWhite, bsSolid};
  TFont Font;
  int Decimales = 2;
  bool FVisible = false;
};

}  // namespace corvana
