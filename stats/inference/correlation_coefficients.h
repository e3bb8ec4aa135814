// Correlation coefficients between every pair of the chosen variables: what the dialog
// collects and the work of one call of the compute method once it is accepted.
#pragma once

#include <string>

#include "stats/multivariate/distance_kinds.h"

namespace corvana {

class TOperGen;

// The items of "Selección el coeficiente de correlación", in their order.
enum class CoeficienteDeCorrelacion { Pearson, Spearman, Concordancia };
// The items of "Presentación".
enum class PresentacionDeCorrelacion { Matricial, Lista };
// The items of "Guardar como ...": a new data table of the program, or a text file.
enum class TablaDeCorrelaciones { NuevaTabla, ArchivoDeTexto };

struct TOpcionesCorrelacion {
  CoeficienteDeCorrelacion coeficiente = CoeficienteDeCorrelacion::Pearson;
  bool eliminarRegistrosIncompletos = false;
  PresentacionDeCorrelacion presentacion = PresentacionDeCorrelacion::Matricial;
  bool formatoCompacto = false;  // the list: each pair once, without the diagonal
  bool resultadosComoTabla = false;
  TablaDeCorrelaciones tipoTabla = TablaDeCorrelaciones::NuevaTabla;
  // The chosen item of "Retener p-valores <= que..", as its text.
  std::string umbral = "1";
  std::string nombreDeLaTabla;  // the text file; empty when none was chosen
};

// The measure kind of a coefficient and the text of its item (the list's heading).
TTipoDistancia TipoDeCoeficiente(CoeficienteDeCorrelacion c);
std::string TextoDeCoeficiente(CoeficienteDeCorrelacion c);

// Writes the chosen presentation of the active partition into the operator's result
// document, or, for the list saved as a table, fills a new data table or the text file and
// writes nothing into the document. A failed write of the text file raises ErrorCorvana.
void CoeficientesDeCorrelacion(TOperGen& operador, const TOpcionesCorrelacion& opciones);

}  // namespace corvana
