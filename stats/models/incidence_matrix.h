// The design of a generalized linear model from its term lines: the term parser, the model
// check, and the incidence matrix in indicator coding. A factor's 0/1 columns drop one
// reference level (the last, or the first with the R parametrization) unless it must keep all
// of them; interactions are element-wise products of their components' columns.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/models/term_lists.h"

namespace corvana {

class TOperGen;

// Fills the term's components from the term text (variables joined by "*" or ">"); pieces
// that name no column are skipped. False when a variable of the table is neither a
// classification variable nor a covariate of the operator.
bool IdentificarComponentesDentroDeUnTerminoDelModelo(TOperGen& metodo, const std::string& termino,
                                                      TTermino& t);

// Trims the lines and deletes the empty ones; true when the model is usable. Shows "El modelo
// está mal especificado" for no line without a constant, and "Algún componente de (%s) es
// incorrecto" for the first line with a variable outside the roles.
bool ChequearConsistenciaDelModelo(TOperGen& metodo, std::vector<std::string>& lineas,
                                   bool constante);

// Builds X (one row per selected case of the operator), the column names and the terms from
// the lines; s becomes the 1 x 1 count of cases with weight > 0 when it has no columns and
// the model has a constant. A covariate's missing value sets the case's weight in w to 0.
void GenerarLaMatrizDeIncidencia(TOperGen& metodo, const std::vector<std::string>& lineas,
                                 TStatMatrix& s, TStatMatrix& X, std::vector<std::string>& nombres,
                                 TListaDeTerminos& terminos, TvectorReal& w, bool constante,
                                 bool parametrizacionR);

// Appends to X the columns of one term whose components are already parsed.
void GenerarLasColumnasDeXCorrespondientesAlTermino(TOperGen& metodo, TvectorReal& w,
                                                    TStatMatrix& X, bool parametrizacionR,
                                                    bool constante,
                                                    std::vector<std::string>& nombres,
                                                    TListaDeTerminos& terminos, TTermino& t);

}  // namespace corvana
