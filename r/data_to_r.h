// The program's data into R's workspace: a table (all of it or chosen rows and columns) or
// a matrix becomes an R data frame, through a tab-separated transfer file that R reads in
// one go; the roles of an analysis become the data frames R-based analyses expect.
#pragma once

#include <string>

namespace corvana {

class TGrilla;
class TOperGen;
class TVectorEntero;
class Tmatriz;

// The rows (every active row when none) and columns (every column when none) of the table
// as the data frame nombreR; hidden columns stay out. Columns are "numeric" or "factor" by
// type, dates arrive as Date; a factor flag above 0 (one per listed column) makes that
// column a factor too. Nothing is sent when no listed column is visible.
void pasarcontenidodeunagrillaaR(TGrilla& tabla, const TVectorEntero* filas,
                                 const TVectorEntero* columnas, const TVectorEntero* factores,
                                 const std::string& nombreR);

// The role data frames of an analysis for the operator's active partition: MyY, MyX, MyZ,
// MyF, MyW, MyColor, MyS and MyLabels (emptied first, so that an empty role is an empty
// vector; X and labels as factors), MyPartition and is.LastPartition, and the folder
// variables of the R code.
void PasarDatosYXZWP(TOperGen& operador);
// The Y, X, Z and F columns of the active partition as one data frame, X as factors.
void PasarTablaDeDatosA_R(TOperGen& operador, const std::string& nombreR);
// The Y columns of the active partition as one data frame.
void PasarDatosY_a_R(TOperGen& operador, const std::string& nombreR);

// Every active row and visible column of the table as the data frame named with the R-safe
// table name, which is returned.
std::string CargarTabla_R(TGrilla& tabla);

// The matrix as the data frame nombreR, columns V1, V2, ...; NA for a missing value.
void pasarMatrizCorvanaAR(const Tmatriz& matriz, const std::string& nombreR);

}  // namespace corvana
