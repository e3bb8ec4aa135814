// TEstadisticaDescriptivaMultivariada: mean vectors and the total, within-group and
// between-group matrices of sums of squares and cross products, covariances and
// correlations of grouped data, with the singular values of the data on request. The
// multivariate descriptive dialog prints them; the cluster dialog clusters group means
// with the pooled within-group covariance.
#pragma once

#include <string>

#include "analysis/column_index.h"
#include "analysis/treatment_list.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TEstadisticaDescriptivaMultivariada {
 public:
  // Stores the references (none owned): the variables (p is their count), the groups (each
  // a vector of row numbers of datos), the operator's case indexes, and the N x p data.
  TEstadisticaDescriptivaMultivariada(const ListaDeRol& MetodoListaY,
                                      TListaTratamientos& MetodoListaTratamientos,
                                      TVectorEntero& MetodoRegistrosDe,
                                      TVectorEntero& MetodoIndiceCaso,
                                      TVectorEntero& MetodoIndiceTrat, TStatMatrix* datos);

  // Drops the unusable rows from their groups (renumbering groups and case indexes), then
  // computes every matrix; failures go to error1, error2 and MetodoError.
  void execute();

  bool error1 = false;  // no usable group, or a group without rows
  bool error2 = false;  // no within-group degrees of freedom
  bool EliminarRegistrosIncompletos = false;
  bool descomposicionSV = false;
  TStatMatrix u, v;
  TStatMatrix NTotal, NPorGrupo, MTotal, MPorGrupo;
  TStatMatrix RC, RB, RT;
  TStatMatrix CovCN, CovCN1, CovBG, CovBG1, CovTN, CovTN1;
  TStatMatrix SCC, SCB, SCT;
  TvectorReal w;  // singular values, ascending
  const ListaDeRol& MetodoListaY;
  TListaTratamientos& MetodoListaTratamientos;
  TStatMatrix* datos;
  int DatosTotales = 0;
  int DatosEliminados = 0;
  bool MetodoError = false;
  std::string MetodoErrorMessage;
  TVectorEntero& MetodoRegistrosDe;
  TVectorEntero& MetodoIndiceCaso;
  TVectorEntero& MetodoIndiceTrat;

 private:
  void EliminarRegistros();
  // Means and valid counts over the given rows of datos into row fila of m and n.
  void MediasYCuentas(const std::vector<int>& filas, TStatMatrix& m, TStatMatrix& n,
                      int fila) const;
  void SingularValues(const std::vector<int>& filas);
};

}  // namespace corvana
