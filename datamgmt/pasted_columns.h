// One column made of the values of several columns pasted together row by row, with a
// separator between them or following a template ("(* - *)"), written into the operator's
// table for the rows of its active partition.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TOperGen;

// The items of "Seleccione el separador", in order.
enum class SeparadorDeCruce {
  GuionBajo,
  Punto,
  Espacio,
  Nulo,
  MasMenos,
  Parentesis,
  Otro,
  Plantilla,
};
inline constexpr int NumeroDeSeparadoresDeCruce = 8;

// The choices of the pasting dialog.
struct OpcionesDeCruce {
  SeparadorDeCruce separador = SeparadorDeCruce::Punto;
  std::string EOtro = ";";
  std::string lbMultiple;        // the template
  bool omitirfaltantes = false;  // "Sólo registros completos"
};

// The separator of the chosen item: "_", ".", " ", none, " ± ", " ( ", the first character of
// the trimmed "Otro" text (none when blank), and "_" for the template.
std::string SeparadorDelCruce(const OpcionesDeCruce& opciones);

// The label of the new column: the labels joined by the separator, then ")" after " ( ".
std::string EtiquetaDeCruce(const std::vector<std::string>& etiquetas,
                            const OpcionesDeCruce& opciones);

// The value pasted from the trimmed texts of one row, in variable order.
std::string ValorCruzado(const std::vector<std::string>& textos, const OpcionesDeCruce& opciones);

// Appends the pasted column of the operator's selected (Y) variables, filled in the rows of
// the active partition; with "Sólo registros completos" a row where a value is missing gets
// an empty cell. The new column's number.
int CruzarColumnas(TOperGen& operador, const OpcionesDeCruce& opciones);

}  // namespace corvana
