#include "stats/models/nonlinear_regression_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/formula/formula_characters.h"
#include "core/missing_value.h"
#include "core/numeric/function_minimiser.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/models/saved_column.h"
#include "texts/models.h"

namespace corvana {

namespace {

std::string Recortado(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace

TNonlinearRegressionModel::TNonlinearRegressionModel(TEditorDeModelo* editor) : Editor(editor) {}

std::string TNonlinearRegressionModel::getFormula() const {
  if (!Editor) return {};
  std::string texto;
  for (const std::string& linea : Editor->Lineas()) {
    const std::string t = Recortado(linea);
    if (t.empty() || t.front() == '#') continue;
    if (!texto.empty()) texto += '+';
    texto += t;
  }
  for (std::size_t p; (p = texto.find("++")) != std::string::npos;) texto.replace(p, 2, "+");
  return texto == "+" ? std::string() : texto;
}

void TNonlinearRegressionModel::ComprobarSintaxis() {
  const std::string texto = getFormula();
  std::vector<std::string> nombres = ListaZEtiquetas;
  TFormulaCompilada formula;
  formula.Compilar(texto, nombres, true);
  // The parameters in the order the formula meets them; known ones keep their settings.
  std::vector<std::pair<std::string, std::array<double, 3>>> anteriores;
  for (int i = 1; i <= VectorDeParametros.Count(); ++i)
    anteriores.push_back({VectorDeParametros.GetNombre(i - 1),
                          {VectorDeParametros.getvalue(i), VectorDeParametros.GetLI(i - 1),
                           VectorDeParametros.GetLS(i - 1)}});
  VectorDeParametros.clear();
  for (std::size_t k = ListaZEtiquetas.size(); k < nombres.size(); ++k) {
    const auto it = std::find_if(anteriores.begin(), anteriores.end(), [&](const auto& a) {
      return formula::IgualesSinMayusculas(a.first, nombres[k]);
    });
    if (it == anteriores.end()) {
      VectorDeParametros.agregar(nombres[k]);
    } else {
      VectorDeParametros.agregarparametro(nombres[k], ptReal, it->second[0], it->second[1], true,
                                          it->second[2], true);
    }
  }
  expresion = texto;
}

void TNonlinearRegressionModel::inicializar() {
  ndata = y.Count();
  mma = VectorDeParametros.Count();
  vars = ListaZEtiquetas;
  vars.insert(vars.end(), VectorDeParametros.listaDeNombres.begin(),
              VectorDeParametros.listaDeNombres.end());
  try {
    formula_.Compilar(expresion, vars, false);
  } catch (const ErrorCorvana&) {
    throw ErrorCorvana(std::string(TextoDe(Texto::NlModeloNoEstimable)));
  }
  vals.assign(vars.size(), 0.0);
  actualizarParametrosArtF();
  const auto p = static_cast<std::size_t>(mma);
  covar.dim(mma, mma);
  alpha.dim(mma, mma);
  glbeta.dim(mma);
  for (TvectorReal* v : {&Residuos, &REstud, &Predichos}) {
    v->dim(ndata);
    for (int i = 1; i <= ndata; ++i) v->Setvalue(i, MissingValue);
  }
  pred_.assign(static_cast<std::size_t>(ndata), MissingValue);
  res_.assign(static_cast<std::size_t>(ndata), MissingValue);
  dyda_.assign(p, 0.0);
  if (RegresorasCompletas.size() < static_cast<std::size_t>(ndata))
    RegresorasCompletas.resize(static_cast<std::size_t>(ndata), true);
  if (sig.Count() < ndata) {
    const int desde = sig.Count();
    sig.dim(ndata);
    for (int i = desde + 1; i <= ndata; ++i) sig.Setvalue(i, 1);
  }
  FEstimado = false;
  NoConvergido = false;
  Error = false;
  MensajeDeError.clear();
  inicioDelUsuario_.clear();
}

void TNonlinearRegressionModel::actualizarParametrosArtF() {
  const auto k = static_cast<std::size_t>(Regresoras());
  if (vals.size() < k + static_cast<std::size_t>(VectorDeParametros.Count()))
    vals.resize(k + static_cast<std::size_t>(VectorDeParametros.Count()), 0.0);
  for (int j = 1; j <= VectorDeParametros.Count(); ++j)
    vals[k + static_cast<std::size_t>(j) - 1] = VectorDeParametros.getvalue(j);
}

void TNonlinearRegressionModel::CargarRegresoras(int i) {
  const auto k = static_cast<std::size_t>(Regresoras());
  const double* fila = ValoresRegresoras.data() + static_cast<std::size_t>(i - 1) * k;
  std::copy(fila, fila + k, vals.begin());
}

double TNonlinearRegressionModel::Modelo(int i) {
  CargarRegresoras(i);
  return formula_.Evaluar(vals.data());
}

double TNonlinearRegressionModel::Residuos1e20() {
  std::fill(pred_.begin(), pred_.end(), MissingValue);
  std::fill(res_.begin(), res_.end(), MissingValue);
  double suma = 0;
  for (int i = 1; i <= ndata; ++i) {
    const auto r = static_cast<std::size_t>(i - 1);
    if (!RegresorasCompletas[r]) continue;
    const double f = Modelo(i);
    pred_[r] = f;
    const double yi = y.Getvalue(i);
    if (EsValido(yi)) {
      res_[r] = EsValido(f) ? yi - f : ResiduoNoCalculable;
      suma += res_[r] * res_[r];
    }
    // The records after one that cannot be computed stay missing.
    if (!EsValido(f)) break;
  }
  return suma;
}

void TNonlinearRegressionModel::CalcularPredichos() {
  actualizarParametrosArtF();
  Residuos1e20();
  bool faltante = false;
  for (int i = 1; i <= ndata; ++i) {
    const auto r = static_cast<std::size_t>(i - 1);
    Predichos.Setvalue(i, pred_[r]);
    Residuos.Setvalue(i, res_[r]);
    REstud.Setvalue(i, MissingValue);
    if (RegresorasCompletas[r] && !EsValido(pred_[r])) faltante = true;
  }
  const double c = cme();
  if (faltante || !(c > 0)) return;
  const double s = std::sqrt(c);
  for (int i = 1; i <= ndata; ++i)
    if (EsValido(res_[static_cast<std::size_t>(i - 1)]))
      REstud.Setvalue(i, res_[static_cast<std::size_t>(i - 1)] / s);
}

double TNonlinearRegressionModel::sce() const {
  double suma = 0;
  for (int i = 1; i <= std::min(ndata, Residuos.Count()); ++i) {
    const double r = Residuos.Getvalue(i);
    if (!EsValido(r)) continue;
    const double t = ConPesos ? r / sig.Getvalue(i) : r;
    suma += t * t;
  }
  return suma;
}

double TNonlinearRegressionModel::cme() const {
  int m = 0;
  for (int i = 1; i <= std::min(ndata, Residuos.Count()); ++i)
    if (EsValido(Residuos.Getvalue(i))) ++m;
  return sce() / std::max(1, m - mma);
}

void TNonlinearRegressionModel::grabar(const std::string& etiqueta, const TvectorReal& vector,
                                       bool sobrescribir) {
  TGrilla* tabla = Metodo != nullptr ? Metodo->FuenteDatos() : nullptr;
  if (tabla == nullptr) return;
  const int j = ColumnaParaGuardar(*tabla, etiqueta, sobrescribir);
  const TVectorEntero& registros = Metodo->RegistrosDe;
  const int n = std::min({registros.Count(), vector.Count(), ndata});
  for (int i = 1; i <= n; ++i)
    GrabarCeldaGuardada(*tabla, registros.Getvalue(i), j, vector.Getvalue(i));
  tabla->AjustarAnchoColumna(j);
}

long double TMinimosCuadrados::Evaluar(const TvectorReal& p) {
  TVectordeParametros& v = modelo->VectorDeParametros;
  for (int j = 1; j <= v.Count() && j <= p.Count(); ++j)
    if (!v.getparametro(j - 1).ValorEnRango(p.Getvalue(j)))
      return TNonlinearRegressionModel::FueraDeLimites;
  for (int j = 1; j <= v.Count() && j <= p.Count(); ++j) v.Setvalue(j, p.Getvalue(j));
  modelo->actualizarParametrosArtF();
  return modelo->Residuos1e20();
}

void TNonlinearRegressionModel::EstimarMC() {
  inicioDelUsuario_.resize(static_cast<std::size_t>(mma));
  for (int j = 1; j <= mma; ++j)
    inicioDelUsuario_[static_cast<std::size_t>(j - 1)] = VectorDeParametros.getvalue(j);
  TMinimosCuadrados objetivo(*this);
  objetivo.Parametros.dim(mma);
  for (int j = 1; j <= mma; ++j) objetivo.Parametros.Setvalue(j, VectorDeParametros.getvalue(j));
  TMinMax minimizador;
  minimizador.ftol = 1e-5L;
  minimizador.setmetodo(NelderyMead);
  minimizador.setnmaxiter(MaximoNumeroDeIteracionesParaNelderMead);
  minimizador.setobjetivo(Minimo);
  minimizador.FFuncion = &objetivo;
  minimizador.execute();
  for (int j = 1; j <= mma; ++j) VectorDeParametros.Setvalue(j, objetivo.Parametros.Getvalue(j));
  FEstimado = true;
  CalcularPredichos();
}

bool TNonlinearRegressionModel::DentroDeLimites(const std::vector<double>& a) const {
  for (int j = 0; j < mma; ++j)
    if (!VectorDeParametros.getparametro(j).ValorEnRango(a[static_cast<std::size_t>(j)]))
      return false;
  return true;
}

// The model value at record i for the parameter values a, and its derivatives into dyda_.
// The derivatives are taken on a copy of the values, with a step relative to each parameter
// (see PasoRelativo): forward differences, or central ones once the phase asks for them. A
// step that would leave a parameter's bounds is taken the other way, one-sided; the
// parameters themselves never move.
double TNonlinearRegressionModel::funcs(const std::vector<double>& a, int i) {
  std::fill(dyda_.begin(), dyda_.end(), 0.0);
  const auto k = static_cast<std::size_t>(Regresoras());
  CargarRegresoras(i);
  std::copy(a.begin(), a.end(), vals.begin() + static_cast<long>(k));
  const double f = formula_.Evaluar(vals.data());
  const double yi = y.Getvalue(i);
  if (!EsValido(f) || !EsValido(yi)) return MissingValue;
  pred_[static_cast<std::size_t>(i - 1)] = f;
  res_[static_cast<std::size_t>(i - 1)] = yi - f;
  for (int l = 0; l < mma; ++l) {
    const auto j = static_cast<std::size_t>(l);
    double& v = vals[k + j];
    const double original = v;
    const double tamano = std::max(std::fabs(original), j < tipico_.size() ? tipico_[j] : 0.0);
    double h = (centrales_ ? PasoRelativoCentral : PasoRelativo) * (tamano > 0 ? tamano : 1.0);
    const double inferior = VectorDeParametros.GetLI(l), superior = VectorDeParametros.GetLS(l);
    const auto valorEn = [&](double paso) {
      v = original + paso;
      return formula_.Evaluar(vals.data());
    };
    // The steps as the arithmetic takes them, so that the quotient divides by the true change.
    const double arriba = (original + h) - original, abajo = original - (original - h);
    double derivada = 0;
    if (centrales_ && original + h <= superior && original - h >= inferior) {
      const double g1 = valorEn(arriba), g2 = valorEn(-abajo);
      if (EsValido(g1) && EsValido(g2))
        derivada = (g1 - g2) / (arriba + abajo);
      else if (EsValido(g1))
        derivada = (g1 - f) / arriba;
      else if (EsValido(g2))
        derivada = (f - g2) / abajo;
    } else {
      h = original + h > superior ? -abajo : arriba;
      const double g = valorEn(h);
      if (EsValido(g)) derivada = (g - f) / h;
    }
    dyda_[j] = derivada;
    v = original;
  }
  return f;
}

void TNonlinearRegressionModel::mrqcof(const std::vector<double>& a, std::vector<double>& alfa,
                                       std::vector<double>& beta) {
  const auto p = static_cast<std::size_t>(mma);
  std::fill(alfa.begin(), alfa.end(), 0.0);
  std::fill(beta.begin(), beta.end(), 0.0);
  chisq = 0;
  usadosEnCof_ = 0;
  for (int i = 1; i <= ndata; ++i) {
    if (!RegresorasCompletas[static_cast<std::size_t>(i - 1)]) continue;
    const double f = funcs(a, i);
    if (!EsValido(f)) continue;
    ++usadosEnCof_;
    const double s = sig.Getvalue(i);
    const double s2 = 1.0 / (s * s);
    const double dy = y.Getvalue(i) - f;
    for (std::size_t l = 0; l < p; ++l) {
      const double wt = dyda_[l] * s2;
      for (std::size_t m = 0; m <= l; ++m) alfa[l * p + m] += wt * dyda_[m];
      beta[l] += dy * wt;
    }
    chisq += dy * dy * s2;
  }
  for (std::size_t l = 1; l < p; ++l)
    for (std::size_t m = 0; m < l; ++m) alfa[m * p + l] = alfa[l * p + m];
  if (!DentroDeLimites(a)) chisq = FueraDeLimites;
}

void TNonlinearRegressionModel::Singular() {
  Error = true;
  MensajeDeError = std::string(TextoDe(Texto::NlMatrizHesianaSingular)) +
                   Formatear(TextoDe(Texto::NlSufijoVariableParticion),
                             std::string(TextoDe(Texto::RegLinVariable)), TheYlabel,
                             std::string(TextoDe(Texto::Particion)), ThePartitionLabel);
}

// Gauss-Jordan elimination with full pivoting of the p x p matrix a with the right-hand side
// b; a becomes its inverse and b the solution. The later candidate wins a tie.
void TNonlinearRegressionModel::gaussj(std::vector<double>& a, std::vector<double>& b) {
  const int n = mma;
  const auto at = [&](int r, int c) -> double& { return a[static_cast<std::size_t>(r * n + c)]; };
  std::vector<int> indxc(static_cast<std::size_t>(n)), indxr(static_cast<std::size_t>(n)),
      ipiv(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    double big = 0;
    int irow = -1, icol = -1;
    for (int j = 0; j < n; ++j) {
      if (ipiv[static_cast<std::size_t>(j)] == 1) continue;
      for (int k = 0; k < n; ++k) {
        if (ipiv[static_cast<std::size_t>(k)] == 0) {
          if (std::fabs(at(j, k)) >= big) {
            big = std::fabs(at(j, k));
            irow = j;
            icol = k;
          }
        } else if (ipiv[static_cast<std::size_t>(k)] > 1) {
          Singular();
          return;
        }
      }
    }
    if (icol < 0) {
      Singular();
      return;
    }
    ++ipiv[static_cast<std::size_t>(icol)];
    if (irow != icol) {
      for (int l = 0; l < n; ++l) std::swap(at(irow, l), at(icol, l));
      std::swap(b[static_cast<std::size_t>(irow)], b[static_cast<std::size_t>(icol)]);
    }
    indxr[static_cast<std::size_t>(i)] = irow;
    indxc[static_cast<std::size_t>(i)] = icol;
    if (at(icol, icol) == 0.0) {
      Singular();
      return;
    }
    const double pivinv = 1.0 / at(icol, icol);
    at(icol, icol) = 1.0;
    for (int l = 0; l < n; ++l) at(icol, l) *= pivinv;
    b[static_cast<std::size_t>(icol)] *= pivinv;
    for (int ll = 0; ll < n; ++ll) {
      if (ll == icol) continue;
      const double dum = at(ll, icol);
      at(ll, icol) = 0.0;
      for (int l = 0; l < n; ++l) at(ll, l) -= at(icol, l) * dum;
      b[static_cast<std::size_t>(ll)] -= b[static_cast<std::size_t>(icol)] * dum;
    }
  }
  for (int l = n - 1; l >= 0; --l) {
    const int r = indxr[static_cast<std::size_t>(l)], c = indxc[static_cast<std::size_t>(l)];
    if (r != c)
      for (int k = 0; k < n; ++k) std::swap(at(k, r), at(k, c));
  }
}

// Every parameter is fitted, in its natural order: the inverse only needs to be symmetric.
void TNonlinearRegressionModel::covsrt(std::vector<double>& a) {
  const auto p = static_cast<std::size_t>(mma);
  for (std::size_t i = 0; i < p; ++i)
    for (std::size_t j = 0; j < i; ++j) a[i * p + j] = a[j * p + i];
}

// One Levenberg-Marquardt step; true when it was accepted.
bool TNonlinearRegressionModel::mrqmin() {
  const auto p = static_cast<std::size_t>(mma);
  std::vector<double> actual(p);
  for (std::size_t j = 0; j < p; ++j)
    actual[j] = VectorDeParametros.getvalue(static_cast<int>(j) + 1);
  if (alamda < 0) {
    alamda = 0.001;
    alpha_.assign(p * p, 0.0);
    beta_.assign(p, 0.0);
    mrqcof(actual, alpha_, beta_);
    glochisq = chisq;
    usados_ = usadosEnCof_;
  }
  covar_ = alpha_;
  for (std::size_t j = 0; j < p; ++j) covar_[j * p + j] *= 1.0 + alamda;
  paso_ = beta_;
  // A step holds a parameter that sits at a bound the gradient pushes it past: the others
  // move, instead of every step leaving the bounds and being rejected.
  if (alamda != 0)
    for (std::size_t j = 0; j < p; ++j) {
      if (!EnSuCota(static_cast<int>(j))) continue;
      for (std::size_t k = 0; k < p; ++k) covar_[j * p + k] = covar_[k * p + j] = 0.0;
      covar_[j * p + j] = 1.0;
      paso_[j] = 0.0;
    }
  gaussj(covar_, paso_);
  if (alamda == 0) {
    covsrt(covar_);
    return false;
  }
  // The trial point is kept inside the bounds: a step past one ends at it.
  prueba_.resize(p);
  for (std::size_t j = 0; j < p; ++j) {
    const int i = static_cast<int>(j);
    prueba_[j] =
        std::clamp(actual[j] + paso_[j], VectorDeParametros.GetLI(i), VectorDeParametros.GetLS(i));
  }
  alfaPrueba_.assign(p * p, 0.0);
  betaPrueba_.assign(p, 0.0);
  mrqcof(prueba_, alfaPrueba_, betaPrueba_);
  if (!(chisq < glochisq)) {
    alamda *= 10;
    chisq = glochisq;
    return false;
  }
  alamda *= 0.1;
  reduccion_ = glochisq > 0 ? (glochisq - chisq) / glochisq : 0;
  glochisq = chisq;
  alpha_ = alfaPrueba_;
  beta_ = betaPrueba_;
  usados_ = usadosEnCof_;
  for (std::size_t j = 0; j < p; ++j)
    VectorDeParametros.Setvalue(static_cast<int>(j) + 1, prueba_[j]);
  return true;
}

// Parameter j sits within a millionth of its size of a bound, and the gradient points past it.
bool TNonlinearRegressionModel::EnSuCota(int j) const {
  const auto k = static_cast<std::size_t>(j);
  if (k >= beta_.size()) return false;
  const double v = VectorDeParametros.getvalue(j + 1);
  const double cerca = 1e-6 * std::max(1.0, std::fabs(v));
  return (VectorDeParametros.GetLS(j) - v <= cerca && beta_[k] > 0) ||
         (v - VectorDeParametros.GetLI(j) <= cerca && beta_[k] < 0);
}

// Over the parameters free to move (one at a bound that the gradient pushes outwards is held
// there): the Gauss-Newton step d = alpha^-1 beta by Cholesky, and beta' d, the part of the
// sum of squares that the step would remove (the squared length of the residuals'
// projection on the tangent plane).
bool TNonlinearRegressionModel::Convergido() const {
  const auto p = static_cast<std::size_t>(mma);
  if (alpha_.size() < p * p || beta_.size() < p) return false;
  std::vector<std::size_t> libres;
  for (std::size_t j = 0; j < p; ++j)
    if (!EnSuCota(static_cast<int>(j))) libres.push_back(j);
  const std::size_t q = libres.size();
  // Nothing left to move, or nothing left to lower.
  if (q == 0 || !(glochisq > 0)) return true;
  std::vector<double> L(q * q, 0.0), z(q, 0.0);
  for (std::size_t a = 0; a < q; ++a) {
    for (std::size_t b = 0; b <= a; ++b) {
      double suma = alpha_[libres[a] * p + libres[b]];
      for (std::size_t k = 0; k < b; ++k) suma -= L[a * q + k] * L[b * q + k];
      if (a == b) {
        if (!(suma > 0)) return false;
        L[a * q + a] = std::sqrt(suma);
      } else {
        L[a * q + b] = suma / L[b * q + b];
      }
    }
  }
  double proyeccion = 0;
  for (std::size_t a = 0; a < q; ++a) {
    double suma = beta_[libres[a]];
    for (std::size_t k = 0; k < a; ++k) suma -= L[a * q + k] * z[k];
    z[a] = suma / L[a * q + a];
    proyeccion += z[a] * z[a];
  }
  double paso = 0;
  for (std::size_t a = q; a-- > 0;) {
    double suma = z[a];
    for (std::size_t k = a + 1; k < q; ++k) suma -= L[k * q + a] * z[k];
    z[a] = suma / L[a * q + a];
    const std::size_t j = libres[a];
    const double tamano =
        std::max(std::fabs(VectorDeParametros.getvalue(static_cast<int>(j) + 1)), tipico_[j]);
    paso = std::max(paso, std::fabs(z[a]) / (tamano > 0 ? tamano : 1.0));
  }
  if (reduccion_ <= ToleranciaDeReduccion && paso <= ToleranciaDePaso) return true;
  // The relative offset needs residual degrees of freedom and residuals off the plane.
  const int resto = usados_ - static_cast<int>(q);
  const double ortogonal = glochisq - proyeccion;
  if (resto <= 0 || !(ortogonal > 0)) return false;
  const double desvio = std::sqrt((proyeccion / static_cast<double>(q)) / (ortogonal / resto));
  return desvio < ToleranciaDeConvergencia;
}

void TNonlinearRegressionModel::PasarACentrales() {
  centrales_ = true;
  const auto p = static_cast<std::size_t>(mma);
  std::vector<double> actual(p);
  for (std::size_t j = 0; j < p; ++j)
    actual[j] = VectorDeParametros.getvalue(static_cast<int>(j) + 1);
  alpha_.assign(p * p, 0.0);
  beta_.assign(p, 0.0);
  mrqcof(actual, alpha_, beta_);
  glochisq = chisq;
  usados_ = usadosEnCof_;
}

// One run of the phase from the current parameters, to its covariance matrix.
void TNonlinearRegressionModel::Refinar(int limite) {
  niter = 0;
  alamda = -1;
  NoConvergido = false;
  Error = false;
  MensajeDeError.clear();
  centrales_ = false;
  reduccion_ = 1;
  const auto p = static_cast<std::size_t>(mma);
  // The floor of each parameter's derivative step: a thousandth of its size at the start (of
  // 1 when it starts at 0), so that the step stays away from 0 where the parameter passes
  // through it, and is relative to the parameter elsewhere.
  tipico_.assign(p, 0.0);
  for (std::size_t j = 0; j < p; ++j) {
    const double a = std::fabs(VectorDeParametros.getvalue(static_cast<int>(j) + 1));
    tipico_[j] = 1e-3 * (a > 0 ? a : 1.0);
  }
  // A rejected step only raises the damping, and the search goes on. It ends converged when
  // the test of Convergido holds, stalled after RechazosSeguidos rejections in a row, or at
  // the step limit. Forward differences decide neither convergence nor a stall: the test is
  // taken again with central differences, which then serve the rest of the run.
  int rechazos = 0;
  while (!Error) {
    ++niter;
    const bool aceptado = mrqmin();
    if (BarrardeProgreso) BarrardeProgreso->setposicion(niter);
    if (Error) break;
    rechazos = aceptado ? 0 : rechazos + 1;
    const bool cumple = Convergido();
    if (cumple || rechazos >= RechazosSeguidos) {
      if (centrales_) {
        NoConvergido = !cumple;
        break;
      }
      PasarACentrales();
      rechazos = 0;
      if (Error || Convergido()) break;
    }
    if (niter >= limite) {
      NoConvergido = true;
      break;
    }
  }
  if (!Error) {
    if (!centrales_) PasarACentrales();
    alamda = 0;
    mrqmin();
  }
}

void TNonlinearRegressionModel::execute() {
  const int limite = std::max(1, iteraciones);
  if (BarrardeProgreso) {
    BarrardeProgreso->setmin(1);
    BarrardeProgreso->setmax(limite);
  }
  const auto p = static_cast<std::size_t>(mma);
  const auto valores = [&] {
    std::vector<double> v(p);
    for (std::size_t j = 0; j < p; ++j) v[j] = VectorDeParametros.getvalue(static_cast<int>(j) + 1);
    return v;
  };
  const auto poner = [&](const std::vector<double>& v) {
    for (std::size_t j = 0; j < p; ++j) VectorDeParametros.Setvalue(static_cast<int>(j) + 1, v[j]);
  };
  Refinar(limite);
  // The result is no worse than the user's start would give: the simplex minimises the
  // unweighted sum of squares, and on the way it can leave a good start for a flat stretch
  // (where the curvature matrix is singular) or for another minimum's basin. So the phase
  // runs from the user's start too, when the simplex moved, and the better run stands: a
  // converged one before one that stopped unconverged, and that before a failed one; of two
  // alike, the smaller sum of squares.
  if (inicioDelUsuario_.size() != p || valores() == inicioDelUsuario_) {
    Terminar();
    return;
  }
  struct Corrida {
    std::vector<double> a, alpha, covar, beta;
    int niter, usados;
    double glochisq, chisq;
    bool noConvergido, error;
    std::string mensaje;
  };
  const auto guardar = [&] {
    return Corrida{valores(), alpha_, covar_,       beta_, niter,         usados_,
                   glochisq,  chisq,  NoConvergido, Error, MensajeDeError};
  };
  const auto rango = [](bool error, bool noConvergido) { return error ? 2 : noConvergido ? 1 : 0; };
  const Corrida simplex = guardar();
  poner(inicioDelUsuario_);
  Refinar(limite);
  const int r1 = rango(simplex.error, simplex.noConvergido), r2 = rango(Error, NoConvergido);
  if (r1 < r2 || (r1 == r2 && !(glochisq < simplex.glochisq))) {
    poner(simplex.a);
    alpha_ = simplex.alpha;
    covar_ = simplex.covar;
    beta_ = simplex.beta;
    niter = simplex.niter;
    usados_ = simplex.usados;
    glochisq = simplex.glochisq;
    chisq = simplex.chisq;
    NoConvergido = simplex.noConvergido;
    Error = simplex.error;
    MensajeDeError = simplex.mensaje;
  }
  Terminar();
}

void TNonlinearRegressionModel::Terminar() {
  const auto p = static_cast<std::size_t>(mma);
  for (int i = 1; i <= mma; ++i) {
    glbeta.Setvalue(i, beta_.empty() ? 0 : beta_[static_cast<std::size_t>(i - 1)]);
    for (int j = 1; j <= mma; ++j) {
      const std::size_t e = static_cast<std::size_t>(i - 1) * p + static_cast<std::size_t>(j - 1);
      covar.Setvalue(i, j, e < covar_.size() ? covar_[e] : MissingValue);
      alpha.Setvalue(i, j, e < alpha_.size() ? alpha_[e] : MissingValue);
    }
  }
  if (Error) {
    FEstimado = false;
    return;
  }
  CalcularPredichos();
  FEstimado = true;
}

}  // namespace corvana
