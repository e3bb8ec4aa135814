// The work of one call of the smoothing compute method: every response smoothed against
// every ordering variable (the case number without one), the smoothed values saved as a
// table column, optionally drawn with the original points, and a subtitle per series.
#pragma once

#include <string>

#include "stats/models/smoothing_options.h"

namespace corvana {

class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;

// The first real parameter as the run takes it: the text read as a number (either decimal
// separator accepted) when strictly between 0 and 1, otherwise 0.25.
double FraccionValidada(const std::string& texto);

// The span proposed for the local regression over n cases: min(50 / n, 0.5), as the dialog
// shows it (fixed notation, 5 decimals).
std::string FraccionPropuesta(int casos);

// The parameters of a method as the run uses them.
struct TParametrosSuavizado {
  int periodo = 3;  // moving methods: at least 3
  int grado = 1;    // polynomial: 0 .. 5
  double alfa = 0.25;
  double gama = 0.25;
};

// The parameters of the options; the second real parameter is read only for the methods
// that use it, and a text that is no number raises the conversion error.
TParametrosSuavizado ParametrosDe(const TOpcionesSuavizado& opciones);

// The name of the saved column: the method's tag and parameters, "_", the response's label,
// "*" and the ordering variable's label (not yet cut to the table's longest name).
std::string NombreDeColumnaSuavizada(int metodo, const TParametrosSuavizado& p,
                                     const std::string& respuesta, const std::string& ordenadora);

// The method's item text ("MdiaMov" ... "Poli"), which is also its tag in column names.
std::string TextoDelMetodo(int metodo);

// Smooths the active partition: columns written, graphs drawn into the collection (when
// asked and there is one) and subtitles appended; sets the operator's GraphicMethod once a
// graph got a series. `columnasNuevas` tells, across the request's calls, that a column was
// added; the selector is reset to list the new columns after the last partition, since the
// reset empties its role lists, from which the later cases' labels are read.
void SuavizadosYAjustes(TOperGen& op, const TOpcionesSuavizado& opciones,
                        TGraficosDeLaCorrida& corrida, TGraficos* coleccion, bool& columnasNuevas);

}  // namespace corvana
