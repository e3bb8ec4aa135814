// TMultivariateLinearModel: one least-squares fit of several responses on a classification
// design, and what multivariate analysis of variance and the comparison of mean vectors ask
// of it: the coefficient matrix, the residual cross-product matrix, the cross-product matrix
// of any hypothesis C·B·A = B0 and the least-squares mean vectors of a term.
//
// The owner fills the design (FX, FXCero, FMInversa, FEfectos, FCeldaDeFila), the responses
// FY, the weights FW and FWW and the column combinations A, then calls EstimarMC; the other
// operations read the fit. Failure is a false result, a zero matrix or MissingValue.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/models/linear_model.h"
#include "stats/models/model_terms.h"

namespace corvana {

class TMultivariateLinearModel : public TModeloLineal {
 public:
  explicit TMultivariateLinearModel(TOperGen* metodo);

  bool getConstant() const { return FConstant == 1; }
  void setConstant(bool constante) { FConstant = constante ? 1 : 0; }

  // Records of positive weight; columns of the design.
  int GetN() const;
  int GetP() const { return FX.GetColumns(); }
  // Terms that are not factors and have one design column.
  int GetNumeroDeCovariables() const;
  // min(p, covariates + non-empty cells), less the constant; the error's: n less that
  // minimum.
  int GetGLSCM() const;
  int GetGLSCE() const;
  // Σ X(k,i)·X(k,j)·w_k over the records of positive weight.
  double GetXPrimaX(int i, int j) const;
  // The fitted value of record i for response j; MissingValue for a record left out.
  double Getyestimado(int i, int j) const;

  // B := G·X'WY with G the generalized inverse of X'WX; the per-cell counts and FNTCR from
  // the operator's treatments. True: the classification mode always reaches a fit.
  bool EstimarMC();
  // The residual cross products E (r × r), computed once per fit.
  const TStatMatrix& GetSCE();
  // E(j, j) / (n - p).
  double GetCME(int j);
  // The cross products Q (c × c) of C·B·A = B0 (B0 null for 0) with M standing for the
  // covariance factor of B, and their degrees of freedom gl = rank(C·M·C'). A model not
  // estimated gives Q zero and gl 0.
  void Hipotesis(const TStatMatrix& C, const TStatMatrix& A, const TStatMatrix& B,
                 const TStatMatrix* B0, const TStatMatrix& M, TStatMatrix& Q, int& gl) const;
  // The least-squares means of the term (one row per level combination, one column per
  // response) into FMedias, their covariance factor L·G·L' into FMInvXprimaX, the level
  // counts into Fn and the variances into FVarianzas. A name that is not a term gives one
  // mean per occurring cell; a level without records gets missing means and variances.
  void CalcularMediasyVarianzas(const std::string& termino);

  TStatMatrix A;  // r × c combinations of the responses used in every hypothesis
  bool SCECalculada = false;
  bool FCMECalculado = false;
  bool FLeverageCalculado = false;
  TEfectos FEfectos;
  bool FEstimado = false;
  TStatMatrix FX;     // n × p, column 1 the constant
  TStatMatrix FY;     // n × r
  TStatMatrix FBeta;  // p × r
  TStatMatrix FInvXprimaX;
  TStatMatrix FMInvXprimaX;
  TvectorReal FW;   // per row of FX; each element's case number is its table record
  TvectorReal FWW;  // the weights by position in the operator's selection
  int FNTCR = 0;
  int FConstant = 1;
  TStatMatrix FMInversa;  // g × p: row k the design row of the k-th occurring cell
  TDesignMatrix FXCero;   // g × (1 + Σ L_t): the cells' incidence rows
  // Per row of FX the row of FXCero and FMInversa of its cell (0-based), as the owner
  // assigned it; -1 for none.
  std::vector<int> FCeldaDeFila;
  TStatMatrix FSCE;
  TStatMatrix FMedias;
  TvectorReal Fn;
  TStatMatrix FVarianzas;
};

}  // namespace corvana
