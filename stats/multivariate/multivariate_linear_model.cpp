// The multivariate linear model: the fit by the generalized inverse of X'WX, the residual
// and hypothesis cross products, and the least-squares means of a term.
#include "stats/multivariate/multivariate_linear_model.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"

namespace corvana {

namespace {

// The Moore-Penrose inverse in place; a matrix of rank 0 has the zero matrix as its inverse,
// which GInvertir leaves as missing values.
void InversaGeneralizadaMultivariada(TStatMatrix& m) {
  const int filas = m.GetRows();
  const int columnas = m.GetColumns();
  if (!m.GInvertir()) {
    m.dim(columnas, filas);
    m.SetToZero();
  }
}

}  // namespace

TMultivariateLinearModel::TMultivariateLinearModel(TOperGen* metodo)
    : TModeloLineal(metodo), FXCero(this) {
  ModeloTipo = TmodeloTipo::Clasificacion;
}

int TMultivariateLinearModel::GetN() const {
  int n = 0;
  for (int i = 1; i <= FW.Count(); ++i)
    if (FW.Getvalue(i) > 0) ++n;
  return n;
}

int TMultivariateLinearModel::GetNumeroDeCovariables() const {
  int n = 0;
  for (int t = 0; t < FEfectos.Count(); ++t)
    if (FEfectos.getTipo(t) != tdCategoria && FEfectos.getniveles(t) == 1) ++n;
  return n;
}

int TMultivariateLinearModel::GetGLSCM() const {
  return std::min(GetP(), GetNumeroDeCovariables() + FNTCR) - (getConstant() ? 1 : 0);
}

int TMultivariateLinearModel::GetGLSCE() const {
  return GetN() - GetGLSCM() - (getConstant() ? 1 : 0);
}

double TMultivariateLinearModel::GetXPrimaX(int i, int j) const {
  long double s = 0;
  for (int k = 1; k <= FX.GetRows(); ++k) {
    const double w = FW.Getvalue(k);
    if (w > 0) s += static_cast<long double>(FX.Getvalue(k, i)) * FX.Getvalue(k, j) * w;
  }
  return static_cast<double>(s);
}

double TMultivariateLinearModel::Getyestimado(int i, int j) const {
  if (!(FW.Getvalue(i) > 0)) return MissingValue;
  long double s = 0;
  for (int k = 1; k <= FBeta.GetRows(); ++k)
    s += static_cast<long double>(FX.Getvalue(i, k)) * FBeta.Getvalue(k, j);
  return static_cast<double>(s);
}

bool TMultivariateLinearModel::EstimarMC() {
  SCECalculada = false;
  FCMECalculado = false;
  const int n = FX.GetRows();
  const int p = GetP();
  const int r = FY.GetColumns();

  // G: the owner judges a singular X'WX from G's diagonal, so no refusal here.
  FX.XprimaX(FInvXprimaX, &FW);
  InversaGeneralizadaMultivariada(FInvXprimaX);

  // Records per treatment of the operator, counting those the fit keeps.
  FNTCR = 0;
  if (Metodo != nullptr) {
    TOperGen& op = *Metodo;
    const int tratamientos = op.ListaTratamientos.Count();
    std::vector<int> cuenta(static_cast<std::size_t>(tratamientos), 0);
    for (int i = 1; i <= op.RegistrosDe.Count() && i <= FWW.Count(); ++i) {
      if (FWW.Getvalue(i) != 1) continue;
      const int t = op.ListaTratamientos.IndexOf(op.Tratamiento(i));
      if (t >= 0) ++cuenta[static_cast<std::size_t>(t)];
    }
    Fn.dim(tratamientos);
    for (int t = 0; t < tratamientos; ++t) {
      Fn.Setvalue(t + 1, cuenta[static_cast<std::size_t>(t)]);
      if (cuenta[static_cast<std::size_t>(t)] > 0) ++FNTCR;
    }
  }

  // B := G·X'WY.
  TStatMatrix T;
  T.dim(p, r);
  for (int a = 1; a <= p; ++a)
    for (int j = 1; j <= r; ++j) {
      long double s = 0;
      for (int k = 1; k <= n; ++k) {
        const double w = FW.Getvalue(k);
        if (w > 0) s += static_cast<long double>(FX.Getvalue(k, a)) * w * FY.Getvalue(k, j);
      }
      T.Setvalue(a, j, static_cast<double>(s));
    }
  FInvXprimaX.PosMultiplicarPor(T, FBeta);
  FEstimado = true;
  return true;
}

const TStatMatrix& TMultivariateLinearModel::GetSCE() {
  if (SCECalculada) return FSCE;
  // Y'Y - Ŷ'Ŷ equals the cross products of the residuals, which keep their digits where
  // the responses are large and the residuals small.
  const int r = FY.GetColumns();
  const auto orden = static_cast<std::size_t>(r);
  std::vector<long double> suma(orden * orden, 0);
  std::vector<double> e(orden);
  for (int i = 1; i <= FY.GetRows(); ++i) {
    if (!(FW.Getvalue(i) > 0)) continue;
    for (int j = 1; j <= r; ++j)
      e[static_cast<std::size_t>(j - 1)] = FY.Getvalue(i, j) - Getyestimado(i, j);
    for (std::size_t j = 0; j < e.size(); ++j)
      for (std::size_t l = 0; l <= j; ++l)
        suma[j * e.size() + l] += static_cast<long double>(e[j]) * e[l];
  }
  FSCE.dim(r, r);
  for (int j = 1; j <= r; ++j)
    for (int l = 1; l <= j; ++l) {
      const double s = static_cast<double>(
          suma[static_cast<std::size_t>(j - 1) * orden + static_cast<std::size_t>(l - 1)]);
      FSCE.Setvalue(j, l, s);
      FSCE.Setvalue(l, j, s);
    }
  SCECalculada = true;
  return FSCE;
}

double TMultivariateLinearModel::GetCME(int j) {
  const int gl = GetN() - GetP();
  if (gl <= 0) return MissingValue;
  return GetSCE().Getvalue(j, j) / gl;
}

void TMultivariateLinearModel::Hipotesis(const TStatMatrix& C, const TStatMatrix& A,
                                         const TStatMatrix& B, const TStatMatrix* B0,
                                         const TStatMatrix& M, TStatMatrix& Q, int& gl) const {
  gl = 0;
  if (!FEstimado) {
    Q.SetToZero();
    return;
  }
  TStatMatrix CB;
  C.PosMultiplicarPor(B, CB);
  TStatMatrix D;
  CB.PosMultiplicarPor(A, D);
  if (B0 != nullptr) D.RestarMatriz(*B0);
  TStatMatrix CM;
  C.PosMultiplicarPor(M, CM);
  TStatMatrix K;
  CM.PosMultiplicarPorTranspuesta(C, K);
  gl = K.GetRango();
  TStatMatrix rangoDeC;
  C.CopiarEn(rangoDeC);
  // A K that cannot be inverted although C has full row rank (a term that empty cells left
  // without estimate) takes the generalized inverse too, never its own content.
  if (rangoDeC.GetRango() != C.GetRows() || !K.Invertir()) InversaGeneralizadaMultivariada(K);
  TStatMatrix KD;
  K.PosMultiplicarPor(D, KD);
  D.PosMultiplicarTranspuestaPor(KD, Q);
}

void TMultivariateLinearModel::CalcularMediasyVarianzas(const std::string& termino) {
  const int celdas = FXCero.GetRows();
  const int t = FEfectos.IndexOf(termino);
  // L0: the term's columns of the basic design, or every cell its own level.
  TStatMatrix L0;
  if (t >= 0) {
    int desde = 2;
    for (int f = 0; f < t; ++f) desde += FEfectos.getParametros(f);
    const int niveles = FEfectos.getParametros(t);
    L0.dim(celdas, niveles);
    for (int i = 1; i <= celdas; ++i)
      for (int l = 1; l <= niveles; ++l) L0.Setvalue(i, l, FXCero.Getvalue(i, desde + l - 1));
  } else {
    L0.dim(celdas, celdas);
    L0.SetToIdentity(celdas);
  }
  const int k = L0.GetColumns();
  std::vector<int> porCelda(static_cast<std::size_t>(celdas), 0);
  for (int i = 1; i <= FW.Count(); ++i) {
    const auto fila = static_cast<std::size_t>(i - 1);
    const int celda = fila < FCeldaDeFila.size() ? FCeldaDeFila[fila] : -1;
    if (FW.Getvalue(i) > 0 && celda >= 0 && celda < celdas)
      ++porCelda[static_cast<std::size_t>(celda)];
  }
  Fn.dim(k);
  for (int l = 1; l <= k; ++l) {
    int casos = 0;
    int suyas = 0;
    for (int i = 1; i <= celdas; ++i) {
      const double x = L0.Getvalue(i, l);
      if (x != 0) casos += porCelda[static_cast<std::size_t>(i - 1)];
      if (x == 1) ++suyas;
    }
    Fn.Setvalue(l, casos);
    // Every cell of a level weighs equally in its mean.
    for (int i = 1; i <= celdas && suyas > 0; ++i) L0.Setvalue(i, l, L0.Getvalue(i, l) / suyas);
  }
  TStatMatrix L;
  L0.PosMultiplicarTranspuestaPor(FMInversa, L);
  L.PosMultiplicarPor(FBeta, FMedias);
  TStatMatrix LG;
  L.PosMultiplicarPor(FInvXprimaX, LG);
  LG.PosMultiplicarPorTranspuesta(L, FMInvXprimaX);
  const int r = FBeta.GetColumns();
  FVarianzas.dim(k, r);
  for (int j = 1; j <= r; ++j) {
    const double cme = GetCME(j);
    for (int l = 1; l <= k; ++l)
      FVarianzas.Setvalue(l, j, EsValido(cme) ? FMInvXprimaX.Getvalue(l, l) * cme : MissingValue);
  }
  for (int l = 1; l <= k; ++l) {
    if (Fn.Getvalue(l) != 0) continue;
    for (int j = 1; j <= r; ++j) {
      FMedias.Setvalue(l, j, MissingValue);
      FVarianzas.Setvalue(l, j, MissingValue);
    }
  }
}

}  // namespace corvana
