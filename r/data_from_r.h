// R objects of the connector's workspace back into the program: a vector, factor, matrix
// or data frame into a new table or into columns of a table, a numeric expression into a
// column of an analysis's table, a numeric vector or matrix into a program vector or
// matrix. Rows, wherever a list of them can be given, are table row numbers that receive
// the object's rows in order; without the list the k-th value goes to the k-th active row.
// R values never go into the case-number column: a result labelled "Caso" gets a column of
// its own.
#pragma once

#include <string>
#include <vector>

#include "core/color.h"

namespace corvana {

class TGrilla;
class TOperGen;
class TVectorEntero;
class TvectorReal;
class Tmatriz;

// Fills the active table, freshly opened empty by the caller, with the object; the table
// and its window take the R name as file name and caption.
void GenerarTablaCorvana(const std::string& nombreR, const TVectorEntero* filas);
// The same, then the table counts as not typed in by hand and takes the table name as its
// name and its window's caption.
void GenerarTablaCorvana(const std::string& nombreR, const std::string& nombreTabla,
                         const TVectorEntero* filas);

// The object's columns into the table from column primeraColumna + 1 on (0 for a new
// table); with sobreescribir a data frame's columns are matched by label instead. The
// labels, when there is one per column of the object, label the columns.
void AgregarTablaRAUnaTablaCorvana(const std::string& nombreR, TGrilla& tabla,
                                   const TVectorEntero* filas,
                                   const std::vector<std::string>* etiquetas, int primeraColumna,
                                   bool sobreescribir);
// The same after the table's last column; the new columns join the group (made unique
// among the table's groups as "<name> 1", "<name> 2", ... and handed back), take the colour
// and, when there is one per new column, the descriptions.
void AgregarTablaRAUnaTablaCorvana(const std::string& nombreR, TGrilla& tabla,
                                   const TVectorEntero* filas,
                                   const std::vector<std::string>* etiquetas, int sinUso,
                                   std::string& grupo, TColor color,
                                   const std::vector<std::string>* descripciones,
                                   bool sobreescribir);

// The object's columns into the active table, matched by R's column names; unknown names
// (and an object without names) get new columns.
void AgregarAUnaTablaCorvana(const std::string& nombreR, const TVectorEntero* filas);

// The numeric R expression into the column labelled `etiqueta` of the operator's table (a
// new real column when there is none or sobreescribir is off): element k goes to the row at
// position posiciones[k] of the operator's rows; R's NA leaves the cell empty.
void AgregarSobreescribirColumnaEnTablaActiva(TOperGen& operador, const std::string& expresion,
                                              const std::string& etiqueta, bool sobreescribir,
                                              int decimales, const TVectorEntero& posiciones,
                                              const std::string& descripcion = {});

// A numeric R vector into the vector, NA as MissingValue.
void pasarVectorRaCorvana(TvectorReal& vector, const std::string& expresion);
// A numeric R matrix into the matrix, NA as MissingValue.
void pasarMatrizRaCorvana(Tmatriz& matriz, const std::string& nombreR);

}  // namespace corvana
