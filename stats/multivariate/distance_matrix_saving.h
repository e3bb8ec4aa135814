// The two ways a distance or similarity matrix is saved as data: the full matrix below the
// earlier ones of the run in one new table, and the pairs below the diagonal as rows of the
// run's pair table, one column per measure.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TDistancia;
class TOperGen;
struct TCorridaDeDistancias;

// The full n-by-n matrix: on the run's first write a new table (AbrirTablaNuevaOculta) with
// column 1 "Distancia" and columns 2..n + 1 labelled with the item names; each matrix takes n
// more rows, the first holding the measure's name in column 1. Nothing without a main window.
void GuardarMatrizCompleta(TCorridaDeDistancias& corrida, const TDistancia& D,
                           const std::string& medida, const std::vector<std::string>& nombres);

// The pairs j < i of the matrix as rows of the pair table (opened on the run's first write),
// from the row after corrida.registrosdelaparticion: the measure in the column labelled with
// its name (appended when there is none), and, with the first measure column, the item names
// under "i" (item j) and "j" (item i) and, with partition variables, the partition key in the
// leading column. With partition variables the table is named "Dist. originales y
// ultrametricas". Nothing without a main window.
void GuardarMatrizComoVector(const TOperGen& op, TCorridaDeDistancias& corrida, const TDistancia& D,
                             const std::string& medida, const std::vector<std::string>& nombres);

}  // namespace corvana
