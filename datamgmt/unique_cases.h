// Unique cases ("Generar tabla con casos no duplicados"): a new table of the selected variables
// holding, in the order of the source rows, the first active case of every distinct
// combination of their display texts, letter case ignored.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace corvana {

class TBarradeProgreso;
class TGrilla;
class TOperGen;

// The key of a row's combination: each column's display text in upper case, preceded by its
// length, so that combinations compare value by value ("1", "23" is not "12", "3").
std::string ClaveDeCasoUnico(const TGrilla& tabla, int fila, std::span<const int> columnas);

// Of the given rows, in order, those whose combination has not come before; the progress
// window, when given, advances once per row.
std::vector<int> PrimerosCasosUnicos(const TGrilla& tabla, std::span<const int> filas,
                                     std::span<const int> columnas, TBarradeProgreso* progreso);

// The algorithm of one partition: the new table of the Y variables' unique cases among the
// partition's active rows, with the source's labels, attributes, cell and row colours, font
// and description.
void GenerarTablaDeCasosUnicos(TOperGen& operador);

}  // namespace corvana
