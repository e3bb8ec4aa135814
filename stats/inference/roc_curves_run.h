// The compute method of "Curvas de sensibilidad - especificidad", once per partition: for
// every response variable and every diagnostic variable one graph of the checked curves
// over the cut-offs, and with "Curvas ROC" a table of the areas under the ROC curves.
#pragma once

#include <string>
#include <vector>

#include "stats/inference/roc_curves_options.h"

namespace corvana {

class TGraficos;
class TGrilla;
class TOperGen;

// The options dialog as the run sees it.
class TPreguntaDeSensibilidad {
 public:
  virtual ~TPreguntaDeSensibilidad() = default;
  // Shown modally for response jj (1-based); true when accepted.
  virtual bool Mostrar(TOperGen& operador, int jj) = 0;
  // The choices as they stand.
  virtual TOpcionesSensibilidad Opciones() const = 0;
};

// Until a response's dialog is accepted it is shown for each response, and a cancelled
// response is skipped; once accepted its choices hold for every later response and
// partition. The graphs go to the collection (none without one); after the last response
// the operator's X role list is empty.
void CurvasDeSensibilidadEspecificidad(TOperGen& op, TPreguntaDeSensibilidad& pregunta,
                                       TGraficos* graficos);

// Turns the values of a response (none missing) into 1 for a success and 0 for a failure by
// its column's type: a categorical response by the chosen category's name, an integer, real
// or date one by the criterion against the values' mean or median or the typed threshold (read
// with either "." or "," as the decimal separator, 0 when it is not a number); a response of
// undefined type stays as it is.
void CodificarExitos(const TGrilla* tabla, int columna, const TOpcionesSensibilidad& opciones,
                     std::vector<double>& y);

// The categories of categorical response jj of the partition: the operator's treatments
// over that column alone, in their order. The X role list is left holding the response.
std::vector<std::string> CategoriasDeRespuesta(TOperGen& op, int jj);

}  // namespace corvana
