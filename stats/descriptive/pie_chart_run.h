// The work of one call of the pie-chart compute method: the groups of the classification
// variables, the table of classes by groups (from the values of one variable, or from the
// sums of several), and one graph of pies laid out in a grid of columns.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/matrix.h"

namespace corvana {

class TGraficos;
class TGraficosDeLaCorrida;
class TOperGen;

// The choices of the options form, which the run reads without showing it.
struct TOpcionesTorta {
  // 0: the classes are the values of each response (one graph per response); 1: the classes
  // are the responses, summed by group (one graph).
  int categorias = 0;
  int separacion = 0;
  bool efecto3D = false;
  bool anillo = false;
};

// The classes of one graph and their totals: one row per group, one column per class.
struct TTablaDeTortas {
  std::vector<std::string> clases;
  Tmatriz celdas;
};

// Pies per row of the grid for G groups: half of them, then a third, a fifth or a seventh
// when G is a multiple of 3, 5 or 7 (the last rule that applies wins).
int ColumnasDeTortas(int grupos);

// The groups of the classification variables into the operator's group list (in the order
// they appear; one group without classification variables): their number, at least 1.
int IdentificarGruposDeTortas(TOperGen& op);

// For response j (1-based) with the groups identified: the classes are its values, and each
// cell adds up the frequencies of the records of its group and class. Records without a
// group or without a valid value count nowhere. The operator's classification list, group
// list and group indices are as before afterwards.
TTablaDeTortas TablaPorFilas(TOperGen& op, int j, int grupos);

// With the groups identified: the classes are the responses, and each cell is the sum of the
// group's valid values of the response, missing when the group has none.
TTablaDeTortas TablaPorColumnas(TOperGen& op, int grupos);

// Draws the graph of the table's pies for slot `ranura` and adds it to the collection.
void DibujarLasTortas(TOperGen& op, const TTablaDeTortas& tabla, int columnas,
                      const TOpcionesTorta& opciones, int ranura, TGraficosDeLaCorrida& corrida,
                      TGraficos& coleccion);

// The whole call for the active partition: groups, then one graph per response (classes in
// rows) or one for all (classes in columns). The number of columns it used.
int GraficoDeTortas(TOperGen& op, const TOpcionesTorta& opciones, TGraficosDeLaCorrida& corrida,
                    TGraficos& coleccion);

}  // namespace corvana
