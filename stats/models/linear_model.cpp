// The linear model's life cycle, counts, sums of squares, pure error, coefficient statistics,
// hypothesis tests and information criteria, shared by both modes.
#include "stats/models/linear_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "stats/models/regression_threads.h"

namespace corvana {

void TMatrizdeHipotesis::dim(int filas, int columnas) {
  TStatMatrix::dim(filas, columnas);
  // One label per row or column, whichever are more numerous. Resizing also erases the labels, so
  // they must be set after dim.
  rotulo.assign(static_cast<std::size_t>(std::max(filas, columnas)), std::string());
}

TLinearRegressionModel::TLinearRegressionModel(TOperGen* metodo)
    : TModeloLineal(metodo), FXCero(this) {}

void TLinearRegressionModel::Inicializar() {
  FX.dim(0, 0);
  FXCero.dim(0, 0);
  FMInversa.dim(0, 0);
  FEfectos.clear();
  FY.dim(0);
  FW.dim(0);
  FCeldaDeFila.clear();
  FRInversa.clear();
  FFactor.reset();
  // The cached counts and sums belong to the data dropped above; clearing these flags makes GetN,
  // GetSCE and GetSCT compute them again.
  FNCalculado = false;
  FSCECalculada = false;
  FSCTCalculada = false;
  Ycentro = 0;
  desbalanceado = false;
  desbalanceadoenX = false;
  xeyestandarizados = false;
  FEstimado = false;
}

void TLinearRegressionModel::SeleccionarVariableY(int j) {
  // The number of cases comes from FW, so the weights must have been dimensioned before a response
  // is chosen.
  const int n = FW.Count();
  FY.dim(n);
  for (int i = 1; i <= n; ++i) {
    const double y = Metodo->LeerDatosY(i, j);
    FY.Setvalue(i, y);
    // The weight is rebuilt as 0 or 1 from GetCaso and the new response, which is why n, both sums
    // of squares and the fit itself are invalidated below.
    FW.Setvalue(i, EsValido(y) && FW.GetCaso(i) == 1 ? 1 : 0);
  }
  FNCalculado = false;
  FSCECalculada = false;
  FSCTCalculada = false;
  FEstimado = false;
}

void TLinearRegressionModel::CalcularVectorDeErrores() {
  const int n = FX.GetRows();
  const int p = FX.GetColumns();
  FR.dim(n);
  FSCECalculada = false;
  FSCTCalculada = false;
  // ŷ a row at a time over the design's columns; a row with a missing regressor has no
  // fitted value.
  std::vector<std::span<const double>> columnas;
  std::vector<double> b;
  for (int j = 1; j <= p; ++j) {
    columnas.push_back(std::as_const(FX).Valores(j));
    b.push_back(FBeta.Getvalue(j));
  }
  // Each stretch of rows on its own thread into r, which then fills FR.
  std::vector<double> r(static_cast<std::size_t>(std::max(n, 0)), MissingValue);
  hilos::PorTramos(r.size(), [&](std::size_t, std::size_t desde, std::size_t hasta) {
    for (std::size_t k = desde; k < hasta; ++k) {
      const int i = static_cast<int>(k) + 1;
      const double w = FW.Getvalue(i);
      const double y = FY.Getvalue(i);
      // Skipped cases keep the MissingValue that r was filled with, and GetSCE passes over them.
      // Writing the test as !(w > 0) also skips a weight that is not a number.
      if (!(w > 0) || !EsValido(y)) continue;
      long double ajustado = 0;
      bool valido = true;
      for (std::size_t j = 0; j < columnas.size(); ++j) {
        // A column shorter than the first reads as missing past its end.
        const double x = k < columnas[j].size() ? columnas[j][k] : MissingValue;
        if (!EsValido(x)) valido = false;
        ajustado += static_cast<long double>(x) * b[j];
      }
      if (!valido) continue;
      // The residual carries the root of its weight, so its plain square is already the weighted
      // one: w = 4, y = 5 and a fitted value of 3 give 2·2 = 4, whose square 16 equals 4·2².
      r[k] = static_cast<double>(std::sqrt(static_cast<long double>(w)) * (y - ajustado));
    }
  });
  for (std::size_t k = 0; k < r.size(); ++k) FR.Setvalue(static_cast<int>(k) + 1, r[k]);
}

// --- Counts ------------------------------------------------------------------------------------

int TLinearRegressionModel::GetN() {
  if (!FNCalculado) {
    FNumeroDeDatos = 0;
    // Cases are counted, not weights: a case of weight 3 adds one to n.
    for (int i = 1; i <= FW.Count(); ++i)
      if (FW.Getvalue(i) > 0) ++FNumeroDeDatos;
    FNCalculado = true;
  }
  return FNumeroDeDatos;
}

int TLinearRegressionModel::GetGlT() { return GetN() - FConstant; }

int TLinearRegressionModel::GetNumeroDeCovariables() const {
  int k = 0;
  for (int t = 0; t < FEfectos.Count(); ++t)
    if (FEfectos.getTipo(t) != tdCategoria && FEfectos.getniveles(t) == 1) ++k;
  return k;
}

int TLinearRegressionModel::GetGLSCM() {
  // A fitted classification model has the rank its sweep found: an aliased term adds none.
  if (ModeloTipo == TmodeloTipo::Clasificacion && FEstimado) return gradosdelibertaddelmodelo;
  // Before the fit a classification model has only an upper bound for its rank, the smaller of its
  // columns and its covariates plus FNTCR: 7 columns, 1 covariate and FNTCR = 5 give 6, less
  // FConstant. GetGLSCE uses this value too, so the error degrees of freedom can change once the
  // model is fitted.
  const int p = ModeloTipo == TmodeloTipo::Regresion
                    ? GetP()
                    : std::min(GetP(), GetNumeroDeCovariables() + FNTCR);
  return p - FConstant;
}

int TLinearRegressionModel::GetGLSCE() {
  if (ModeloTipo == TmodeloTipo::Regresion) return GetN() - GetP();
  // GetGLSCM leaves the constant out, so it is taken off separately: 20 cases, 4 model degrees of
  // freedom and FConstant = 1 leave 15.
  return GetN() - GetGLSCM() - FConstant;
}

// --- Cross products and sums of squares ------------------------------------------------------

double TLinearRegressionModel::GetXPrimaX(int i, int j) const {
  long double s = 0;
  for (int r = 1; r <= FX.GetRows(); ++r) {
    const double w = FW.Getvalue(r);
    // The weight is tested before the product so that the missing marks of excluded cases do not
    // enter the sum.
    if (w > 0) s += static_cast<long double>(FX.Getvalue(r, i)) * FX.Getvalue(r, j) * w;
  }
  return static_cast<double>(s);
}

double TLinearRegressionModel::GetXprimaY(int i) const {
  long double s = 0;
  for (int r = 1; r <= FX.GetRows(); ++r) {
    const double w = FW.Getvalue(r);
    if (w > 0) s += static_cast<long double>(FX.Getvalue(r, i)) * FY.Getvalue(r) * w;
  }
  return static_cast<double>(s);
}

double TLinearRegressionModel::GetYprimaY() const {
  long double s = 0;
  for (int r = 1; r <= FY.Count(); ++r) {
    const double w = FW.Getvalue(r);
    if (w > 0) s += static_cast<long double>(FY.Getvalue(r)) * FY.Getvalue(r) * w;
  }
  return static_cast<double>(s);
}

double TLinearRegressionModel::GetSCT() {
  if (FSCTCalculada) return FSCT;
  long double sw = 0;
  long double swy = 0;
  for (int r = 1; r <= FY.Count(); ++r) {
    const double w = FW.Getvalue(r);
    if (!(w > 0)) continue;
    sw += w;
    swy += static_cast<long double>(w) * FY.Getvalue(r);
  }
  // With a constant the total is taken about the weighted mean, without it about zero: responses 1
  // and 3 with unit weights give 1 + 1 = 2 in the first case and 1 + 9 = 10 in the second.
  const long double media = getConstant() && sw > 0 ? swy / sw : 0;
  long double s = 0;
  for (int r = 1; r <= FY.Count(); ++r) {
    const double w = FW.Getvalue(r);
    if (!(w > 0)) continue;
    const long double d = FY.Getvalue(r) - media;
    s += w * d * d;
  }
  FSCT = static_cast<double>(s);
  FSCTCalculada = true;
  return FSCT;
}

double TLinearRegressionModel::SCEDe(long double suma, int gl) {
  // A saturated model leaves only rounding in its residuals, so its sum is reported as exactly 0;
  // with degrees of freedom left, a sum below ErrorDeRepresentacion in size is also taken as 0.
  if (gl == 0) return 0;
  return std::fabs(suma) < ErrorDeRepresentacion ? 0.0 : static_cast<double>(suma);
}

double TLinearRegressionModel::GetSCE() {
  if (GetGLSCE() == 0) return 0;
  if (!FSCECalculada) {
    long double s = 0;
    for (int r = 1; r <= FR.Count(); ++r) {
      const double e = FR.Getvalue(r);
      // No weight multiplies the square here, because CalcularVectorDeErrores already put its root
      // into the residual.
      if (FW.Getvalue(r) > 0 && EsValido(e)) s += static_cast<long double>(e) * e;
    }
    FSumaDeResiduos = s;
    FSCECalculada = true;
  }
  // The raw sum is what is cached; the rounding rule is applied on each call with the current
  // degrees of freedom.
  return SCEDe(FSumaDeResiduos, GetGLSCE());
}

double TLinearRegressionModel::GetSCM() { return GetSCT() - GetSCE(); }

double TLinearRegressionModel::GetCME() {
  if (!FCMECalculado) {
    const double sce = GetSCE();
    const int gl = GetGLSCE();
    // Without error degrees of freedom the mean square is 0, not missing, so GetCovar then gives
    // zeros; GetCpMallows checks for a positive value before dividing by it.
    FCME = EsValido(sce) && gl > 0 ? sce / gl : 0;
    FCMECalculado = true;
  }
  return FCME;
}

// --- Pure error and lack of fit --------------------------------------------------------------

double TLinearRegressionModel::GetSCErrorPuro() {
  if (FSCErrorPuroCalculado) return FSCErrorPuro;
  // The flag is set before the work so that a missing result is remembered too and the groups are
  // not counted again.
  FSCErrorPuroCalculado = true;
  const int grupos = Fgrupo.Count() > 0 ? Fgrupo.maximo() : 0;
  std::vector<int> miembros(static_cast<std::size_t>(std::max(grupos, 0)) + 1, 0);
  auto miembro = [&](int r) {
    const int g = r <= Fgrupo.Count() ? Fgrupo.Getvalue(r) : 0;
    // Cases without a group, a positive weight or a valid response are sent to group 0, whose slot
    // is counted but never summed.
    return g >= 1 && FW.Getvalue(r) > 0 && EsValido(FY.Getvalue(r)) ? g : 0;
  };
  for (int r = 1; r <= FY.Count(); ++r) ++miembros[static_cast<std::size_t>(miembro(r))];
  int gl = 0;
  // Each group gives one degree of freedom less than its cases: groups of 3, 2 and 1 cases give 2
  // + 1 + 0 = 3.
  for (std::size_t k = 1; k < miembros.size(); ++k)
    if (miembros[k] > 0) gl += miembros[k] - 1;
  // Without repeated cases (every case its own group) there is no pure error to sum.
  if (gl < 1) {
    FSCErrorPuro = MissingValue;
    FGLErrorPuro = 0;
    return FSCErrorPuro;
  }
  std::vector<long double> sw(miembros.size(), 0);
  std::vector<long double> swy(miembros.size(), 0);
  for (int r = 1; r <= FY.Count(); ++r) {
    const int g = miembro(r);
    if (g == 0) continue;
    const auto k = static_cast<std::size_t>(g);
    sw[k] += FW.Getvalue(r);
    swy[k] += static_cast<long double>(FW.Getvalue(r)) * FY.Getvalue(r);
  }
  long double s = 0;
  for (int r = 1; r <= FY.Count(); ++r) {
    const int g = miembro(r);
    if (g == 0) continue;
    const auto k = static_cast<std::size_t>(g);
    // Deviations are taken from the group's weighted mean and scaled by the root of the weight:
    // responses 2 and 4 with unit weights have mean 3 and add 1 + 1 = 2 to the sum.
    const long double d =
        (FY.Getvalue(r) - swy[k] / sw[k]) * std::sqrt(static_cast<long double>(FW.Getvalue(r)));
    s += d * d;
  }
  FSCErrorPuro = static_cast<double>(s);
  FGLErrorPuro = gl;
  return FSCErrorPuro;
}

double TLinearRegressionModel::GetCMErrorPuro() {
  const double sc = GetSCErrorPuro();
  return FGLErrorPuro > 0 && EsValido(sc) ? sc / FGLErrorPuro : MissingValue;
}

double TLinearRegressionModel::GetSCLOF() {
  const double puro = GetSCErrorPuro();
  return EsValido(puro) ? GetSCE() - puro : MissingValue;
}

int TLinearRegressionModel::GETGLLOF() {
  // This call is made for its side effect: it sets FGLErrorPuro, which the subtraction needs.
  // Without repeated cases that is 0 and all the error degrees of freedom are returned, while
  // GetSCLOF and GetCMLOF are missing.
  GetSCErrorPuro();
  return GetGLSCE() - FGLErrorPuro;
}

double TLinearRegressionModel::GetCMLOF() {
  const double sc = GetSCLOF();
  const int gl = GETGLLOF();
  return gl > 0 && EsValido(sc) ? sc / gl : MissingValue;
}

// --- Coefficients ------------------------------------------------------------------------------

double TLinearRegressionModel::GetCovar(int i, int j) {
  if (!FEstimado) return MissingValue;
  const double v = FInvXprimaX.Getvalue(i, j);
  return EsValido(v) ? v * GetCME() : MissingValue;
}

double TLinearRegressionModel::getee(int i) {
  const double v = GetCovar(i, i);
  return EsValido(v) && v >= 0 ? std::sqrt(v) : MissingValue;
}

double TLinearRegressionModel::GetEEBetas(int i) {
  if (!FEstimado || i < 1 || i > GetP()) return MissingValue;
  if (getConstant() && i == 1) {
    // c'(X'WX)⁻¹c with c = (1, -x̄ⱼ/sⱼ): the first diagonal entry of the back-transformed
    // inverse, formed in extended precision by the solve.
    const double v = FinvXprimaXns.Getvalue(1, 1);
    return EsValido(v) && v >= 0 ? std::sqrt(v * GetCME()) : MissingValue;
  }
  const double s = xdesvios.Getvalue(i);
  const double ee = getee(i);
  if (!(s > 0) || !EsValido(ee)) return MissingValue;
  // The error refers to the scaled regressor, so dividing by its deviation returns it to the
  // original units: 0.6 with a deviation of 2 gives 0.3. A deviation that is not positive has
  // already given a missing result.
  return ee / s;
}

std::vector<double> TLinearRegressionModel::DiagonalDeXPrimaX() const {
  const int p = GetP();
  std::vector<std::span<const double>> columnas;
  for (int j = 1; j <= p; ++j) columnas.push_back(FX.Valores(j));
  std::vector<double> s(static_cast<std::size_t>(p), 0);
  const auto n = static_cast<std::size_t>(FX.GetRows());
  // A column per task, each summed over the rows in order.
  hilos::EnParalelo(columnas.size(), [&](std::size_t j) {
    long double suma = 0;
    for (std::size_t r = 0; r < n; ++r) {
      const double w = FW.Getvalue(static_cast<int>(r) + 1);
      if (!(w > 0)) continue;
      const double x = r < columnas[j].size() ? columnas[j][r] : MissingValue;
      suma += static_cast<long double>(x) * x * w;
    }
    // Each task writes only the entry of its own column, so the tasks do not share a running sum.
    s[j] = static_cast<double>(suma);
  });
  return s;
}

double TLinearRegressionModel::GetVIF(int i) {
  if (getConstant() && i == 1) return MissingValue;
  if (!FEstimado || i < 1 || i > GetP()) return MissingValue;
  if (FDiagonalXWX.size() != static_cast<std::size_t>(GetP())) FDiagonalXWX = DiagonalDeXPrimaX();
  // The product is 1 when the column is orthogonal to all the others, because the inverse's
  // diagonal entry is then the reciprocal of the column's sum of squares; dependence among the
  // columns raises it.
  return FInvXprimaX.Getvalue(i, i) * FDiagonalXWX[static_cast<std::size_t>(i - 1)];
}

double TLinearRegressionModel::GetConditionNumber() {
  if (!FEstimado) return MissingValue;
  // The eigenvalues are asked of a copy, which leaves the stored inverse as it is for GetCovar and
  // the tests.
  TStatMatrix copia(FInvXprimaX);
  const TvectorReal& valores = copia.GetAutovalores();
  const double mayor = valores.Getvalue(1);
  const double menor = valores.Getvalue(valores.Count());
  if (!(menor > 0) || !EsValido(mayor)) return MissingValue;
  // The eigenvalues of an inverse are the reciprocals of the original ones, so the ratio of
  // largest to smallest is the same for both matrices: 4 and 0.25 give 16, and the root is 4. The
  // first value is read as the largest and the last as the smallest.
  return std::sqrt(mayor / menor);
}

// --- Tests
// ----------------------------------------------------------------------------------------

void TLinearRegressionModel::Hipotesis(const TStatMatrix& H, const TvectorReal* h,
                                       const TvectorReal& b, const TStatMatrix& A,
                                       double& sumadecuadrados, int& gradosdelibertad) {
  sumadecuadrados = MissingValue;
  gradosdelibertad = 0;
  if (!FEstimado) return;
  TvectorReal d;
  H.PosMultiplicarPorVector(b, d);
  // A null h stands for a zero right-hand side, so Hb is tested as it is.
  if (h != nullptr)
    for (int k = 1; k <= d.Count(); ++k) d.Setvalue(k, d.Getvalue(k) - h->Getvalue(k));
  TStatMatrix ha;
  H.PosMultiplicarPor(A, ha);
  TStatMatrix m;
  ha.PosMultiplicarPorTranspuesta(H, m);
  TStatMatrix rangoH(H);
  // The ordinary inverse is tried only when the rows of H are independent; the rank is taken on a
  // copy because H is const. If Invertir fails, GInvertir works on the same m, so the fallback
  // relies on the failed attempt leaving m usable.
  const bool invertida = H.GetRows() == rangoH.GetRango() ? m.Invertir() : false;
  if (!invertida && !m.GInvertir()) return;
  gradosdelibertad = m.GetRango();
  // The sum of squares is (Hb - h)'(HAH')⁻¹(Hb - h), with m already replaced by its inverse. The
  // degrees of freedom come from its rank and not from the number of rows of H. An early return
  // leaves the missing sum and 0 degrees set at the start.
  sumadecuadrados = m.formacuadratica(d);
}

double TLinearRegressionModel::GetCpMallows(int j) {
  if (!FEstimado) return 0;
  TStatMatrix H;
  H.dim(1, GetP());
  H.SetToZero();
  H.Setvalue(1, j, 1);
  double sc = 0;
  int gl = 0;
  Hipotesis(H, nullptr, FBeta, FInvXprimaX, sc, gl);
  const double cme = GetCME();
  if (!EsValido(sc) || !(cme > 0)) return 0;
  // Cp of the model without coefficient j: adding its sum of squares to the error gives the
  // reduced model's error. With SCE = 20, sc = 4, a mean square of 2, n = 14, 4 coefficients and
  // gl = 1, it is 24 / 2 - (14 - 6) = 4.
  return (GetSCE() + sc) / cme - (GetN() - 2.0 * (GetP() - gl));
}

double TLinearRegressionModel::AICDe(double sce, int n, int p) {
  if (!(sce > 0)) return 0;
  // The final 2 counts the error variance as one more parameter, making the penalty 2(p + 1), in
  // step with the p + 1 of BICDe. An error sum that is not positive has no usable logarithm; AICDe
  // returns 0 for it and BICDe a missing value, so callers must not treat the two alike.
  return n * (std::log(2 * std::numbers::pi * sce / n) + 1) + 2.0 * p + 2;
}

double TLinearRegressionModel::BICDe(double sce, int n, int p) {
  if (!(sce > 0)) return MissingValue;
  return n * (std::log(2 * std::numbers::pi * sce / n) + 1) +
         std::log(static_cast<double>(n)) * (p + 1);
}

double TLinearRegressionModel::AIC() { return AICDe(GetSCE(), GetN(), GetP()); }

double TLinearRegressionModel::BIC() { return BICDe(GetSCE(), GetN(), GetP()); }

}  // namespace corvana
