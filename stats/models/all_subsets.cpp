// The evaluation of every subset of the regressors, ranked by a criterion. The subsets are
// enumerated as splits of the regressors into two groups (TMuestrasPosibles), so that each
// split gives two complementary models.
//
// A subset is scored without going back to the data: the rows of the full model's
// triangular factor R, restricted to the subset's columns, rotated into a factor of their
// own, give the subset's R and residual sum of squares exactly as a fit of the subset
// would (Q is orthogonal), in p²q operations instead of Nq². Only the deleted-residual
// criterion reads the rows, for the leverages.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/services/progress_window.h"
#include "stats/models/givens_qr.h"
#include "stats/models/linear_model.h"
#include "stats/models/possible_samples.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

using Largo = FactorQR::Largo;

enum Criterio { kCME = 0, kR2Ajustado = 1, kECMP = 2, kAIC = 3, kBIC = 4 };

// What a subset's fit gives.
struct Ajuste {
  long double sce = 0;  // residual sum of squares, before the rounding rules of GetSCE
  double jackknife = MissingValue;
};

// Scores subsets of the columns of a standardized design: column 1 (the constant) and the
// listed others.
class EvaluadorDeSubconjuntos {
 public:
  EvaluadorDeSubconjuntos(const TLinearRegressionModel& m, bool conLeverages)
      : p_(static_cast<std::size_t>(m.GetP())), total_(p_), conLeverages_(conLeverages) {
    std::vector<Largo> v(p_);
    const int n = m.FX.GetRows();
    for (int i = 1; i <= n; ++i) {
      const double w = m.FW.Getvalue(i);
      if (!(w > 0)) continue;
      const Largo raiz = std::sqrt(static_cast<Largo>(w));
      for (std::size_t j = 0; j < p_; ++j) {
        const double x = m.FX.Getvalue(i, static_cast<int>(j) + 1);
        v[j] = raiz * (EsValido(x) ? x : 0);
      }
      const double y = m.FY.Getvalue(i);
      if (conLeverages_) {
        for (std::size_t j = 0; j < p_; ++j) filas_.push_back(static_cast<double>(v[j]));
        y_.push_back(static_cast<double>(raiz * (EsValido(y) ? y : 0)));
        // The leverage carries the weight only under weighted least squares.
        pesos_.push_back(m.FMinimosCuadradosPonderados ? 1.0 : w);
      }
      total_.Agregar(v, raiz * (EsValido(y) ? y : 0));
      ++n_;
    }
    if (conLeverages_) {
      // Column-major copies, so that the leverages run down contiguous columns.
      columnas_.assign(p_ * n_, 0);
      for (std::size_t i = 0; i < n_; ++i)
        for (std::size_t j = 0; j < p_; ++j) columnas_[j * n_ + i] = filas_[i * p_ + j];
      filas_.clear();
      filas_.shrink_to_fit();
    }
  }

  // The fit of the constant and the listed columns (1-based, increasing); false when the
  // subset cannot be estimated (fewer rows than columns, or dependent columns).
  bool Evaluar(const std::vector<int>& columnas, Ajuste& ajuste) {
    const std::size_t q = columnas.size() + 1;
    if (n_ < q) return false;
    indices_.assign(1, 0);
    for (int c : columnas) indices_.push_back(static_cast<std::size_t>(c - 1));
    FactorQR sub(q);
    std::vector<Largo> v(q);
    for (std::size_t k = 0; k < p_; ++k) {
      for (std::size_t c = 0; c < q; ++c) v[c] = indices_[c] >= k ? total_.R(k, indices_[c]) : 0;
      sub.Agregar(v, total_.Qb(k));
    }
    if (!sub.RangoCompleto()) return false;
    ajuste.sce = total_.Residuo() + sub.Residuo();
    ajuste.jackknife = MissingValue;
    if (conLeverages_) ajuste.jackknife = SumaDeResiduosBorrados(sub);
    return true;
  }

 private:
  // Σ (eᵢ/(1 - hᵢ))² over the rows with hᵢ < 1, from the subset's factor.
  double SumaDeResiduosBorrados(const FactorQR& sub) {
    const std::size_t q = sub.Columnas();
    std::vector<double> beta(q);
    for (std::size_t k = q; k-- > 0;) {
      Largo s = sub.Qb(k);
      for (std::size_t j = k + 1; j < q; ++j) s -= sub.R(k, j) * beta[j];
      beta[k] = static_cast<double>(s / sub.R(k, k));
    }
    // u = R⁻ᵀx row by row, a column of u at a time: hᵢ = ‖uᵢ‖².
    u_.assign(q * n_, 0);
    h_.assign(n_, 0);
    e_.assign(y_.begin(), y_.end());
    for (std::size_t k = 0; k < q; ++k) {
      const double* x = columnas_.data() + indices_[k] * n_;
      double* uk = u_.data() + k * n_;
      std::copy(x, x + n_, uk);
      for (std::size_t j = 0; j < k; ++j) {
        const double r = static_cast<double>(sub.R(j, k));
        const double* uj = u_.data() + j * n_;
        for (std::size_t i = 0; i < n_; ++i) uk[i] -= r * uj[i];
      }
      const double d = static_cast<double>(1 / sub.R(k, k));
      const double b = beta[k];
      for (std::size_t i = 0; i < n_; ++i) {
        uk[i] *= d;
        h_[i] += uk[i] * uk[i];
        e_[i] -= x[i] * b;
      }
    }
    long double s = 0;
    for (std::size_t i = 0; i < n_; ++i) {
      const double h = h_[i] / pesos_[i];
      if (TLinearRegressionModel::EsLeverageUno(h)) continue;
      const double d = e_[i] / (1 - h);
      s += d * d;
    }
    return static_cast<double>(s);
  }

  std::size_t p_;
  std::size_t n_ = 0;  // rows of positive weight
  FactorQR total_;
  bool conLeverages_;
  std::vector<double> filas_;     // √w·x, row-major while the rows are read
  std::vector<double> columnas_;  // √w·x, column-major
  std::vector<double> y_;         // √w·y
  std::vector<double> pesos_;     // what the leverage is divided by
  std::vector<std::size_t> indices_;
  std::vector<double> u_, h_, e_;
};

// The best models offered, at most `maximo`, each model once. When the list is full an
// offer replaces the worst entry only when strictly better.
class MejoresModelos {
 public:
  struct Entrada {
    double valor;
    std::vector<int> columnas;
    std::string nombre;
  };

  MejoresModelos(int maximo, bool maximizar) : maximo_(maximo), maximizar_(maximizar) {}

  void Ofrecer(double valor, const std::vector<int>& columnas, const std::string& nombre) {
    if (maximo_ < 1 || nombres_.contains(nombre)) return;
    if (static_cast<int>(entradas_.size()) < maximo_) {
      entradas_.push_back({valor, columnas, nombre});
      nombres_.insert(nombre);
      return;
    }
    const auto peor = maximizar_ ? std::min_element(entradas_.begin(), entradas_.end(), Menor)
                                 : std::max_element(entradas_.begin(), entradas_.end(), Menor);
    if (!(maximizar_ ? valor > peor->valor : valor < peor->valor)) return;
    Ordenar();
    Entrada& reemplazada = maximizar_ ? entradas_.front() : entradas_.back();
    nombres_.erase(reemplazada.nombre);
    reemplazada = {valor, columnas, nombre};
    nombres_.insert(nombre);
  }

  // Best first.
  const std::vector<Entrada>& Ordenadas() {
    Ordenar();
    if (maximizar_) std::reverse(entradas_.begin(), entradas_.end());
    return entradas_;
  }

 private:
  static bool Menor(const Entrada& a, const Entrada& b) { return a.valor < b.valor; }
  void Ordenar() { std::stable_sort(entradas_.begin(), entradas_.end(), Menor); }

  int maximo_;
  bool maximizar_;
  std::vector<Entrada> entradas_;
  std::unordered_set<std::string> nombres_;
};

IdTexto EncabezadoDe(int criterio) {
  switch (criterio) {
    case kR2Ajustado:
      return Texto::SelR2Aj;
    case kECMP:
      return Texto::SelECMP;
    case kAIC:
      return Texto::SelAIC;
    case kBIC:
      return Texto::SelBIC;
    default:
      return Texto::SelCMError;
  }
}

}  // namespace

void TLinearRegressionModel::TodosLosModelosPosibles(const std::vector<std::string>& nombres,
                                                     int maximo, int criterio) {
  if (Metodo == nullptr || !Metodo->Resultado) return;
  TResultado& r = *Metodo->Resultado;
  TOperGen& op = *Metodo;
  const auto nombreDe = [&](int columna) {
    const auto k = static_cast<std::size_t>(columna - 1);
    return k < nombres.size() ? nombres[k] : std::string();
  };

  // The header: weights, the response and N, the regressors.
  if (op.ListaW.Count() > 0)
    r.SubTitle(Formatear(Texto::SelRegresionPonderada, op.LeerListaWEtiqueta(0)));
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  r.AddStr(std::string(TextoDe(Texto::MedResVariable)));
  r.AddStr(std::string(TextoDe(Texto::ParametroNMayuscula)));
  r.InsertNewTableRow();
  if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
  r.AddStr(op.ListaY.Count() > 0 ? op.LeerListaYEtiqueta(0) : std::string());
  r.AddInt(GetN());
  r.EndTable();
  const int m = GetP() - 1;
  r.Title(std::string(TextoDe(Texto::SelRegresorasEvaluadas)));
  r.BeginTable();
  r.AddStr("   ");
  r.AddStr(std::string(TextoDe(Texto::Regresoras)));
  for (int j = 2; j <= m + 1; ++j) {
    r.InsertNewTableRow();
    r.AddStr(" ");
    r.AddStr(nombreDe(j));
  }
  r.EndTable();

  // The full model once, which standardizes; every subset is scored on that design.
  EstimarMC();
  const int n = GetN();
  const double sct = GetSCT();
  const int glT = GetGlT();
  EvaluadorDeSubconjuntos evaluador(*this, criterio == kECMP);
  MejoresModelos mejores(maximo, criterio == kR2Ajustado);
  std::vector<std::string> fallidos;
  std::vector<int> ultimo;

  const auto evaluar = [&](const std::vector<int>& columnas) {
    std::string nombre;
    for (std::size_t k = 0; k < columnas.size(); ++k)
      nombre += (k > 0 ? "+" : "") + nombreDe(columnas[k]);
    ultimo = columnas;
    Ajuste a;
    if (!evaluador.Evaluar(columnas, a)) {
      fallidos.push_back(nombre);
      return;
    }
    const int p = static_cast<int>(columnas.size()) + 1;
    const int gl = n - p;
    const double sce = SCEDe(a.sce, gl);
    double valor = MissingValue;
    switch (criterio) {
      case kR2Ajustado:
        if (gl >= 1 && sct > 0) valor = std::max(0.0, 1 - (sce / gl) / (sct / glT));
        break;
      case kECMP:
        if (gl >= 1) valor = a.jackknife / gl;
        break;
      case kAIC:
        valor = AICDe(sce, n, p);
        break;
      case kBIC:
        valor = BICDe(sce, n, p);
        break;
      default:
        valor = gl > 0 ? sce / gl : 0;
    }
    // A criterion that cannot be computed ranks nowhere: offered as the missing code it
    // would head every "smallest is best" list.
    if (EsValido(valor)) mejores.Ofrecer(valor, columnas, nombre);
  };

  std::vector<int> todas;
  for (int j = 2; j <= m + 1; ++j) todas.push_back(j);
  evaluar(todas);
  TvectorReal candidatos;
  for (int j = 2; j <= m + 1; ++j) candidatos.Setvalue(j - 1, j);
  for (int s = 1; m >= 1; ++s) {
    TVectorEntero tamanos;
    tamanos.Setvalue(1, m - s);
    tamanos.Setvalue(2, s);
    TMuestrasPosibles divisiones;
    divisiones.o = &candidatos;
    divisiones.r = &tamanos;
    divisiones.inicializar();
    TBarradeProgreso progreso;
    progreso.setCaption(
        Formatear(Texto::SelEvaluandoModelos, divisiones.Getconfiguraciones(), m - s, s));
    progreso.setmin(0);
    progreso.setmax(static_cast<int>(
        std::min<std::int64_t>(divisiones.Getconfiguraciones(), std::numeric_limits<int>::max())));
    progreso.setposicion(0);
    progreso.Show();
    for (bool otra = true; otra;) {
      otra = divisiones.next();
      std::vector<int> primero, segundo;
      for (int k = 1; k <= divisiones.y.Count(); ++k)
        (k <= m - s ? primero : segundo).push_back(static_cast<int>(divisiones.y.Getvalue(k)));
      evaluar(primero);
      if (m - s != s) evaluar(segundo);
      progreso.next();
    }
    progreso.cerrar();
    if ((m - s) - s <= 1) break;
  }

  // The report.
  const std::vector<MejoresModelos::Entrada>& lista = mejores.Ordenadas();
  r.Title(Formatear(Texto::SelMejoresModelos, std::to_string(lista.size())));
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(std::string(TextoDe(Texto::SelNumReg)));
  r.AddStr(std::string(TextoDe(EncabezadoDe(criterio))));
  for (int k = 1; k <= m; ++k) r.AddStr(std::to_string(k));
  for (const MejoresModelos::Entrada& e : lista) {
    r.InsertNewTableRow();
    r.AddInt(static_cast<int>(e.columnas.size()));
    r.AddFloat(e.valor);
    for (int c : e.columnas) r.AddStr(nombreDe(c));
    for (auto k = static_cast<int>(e.columnas.size()); k < m; ++k) r.AddStr(" ");
  }
  r.EndTable();
  if (!fallidos.empty()) {
    r.Warning(Formatear(Texto::SelModelosNoEstimados, static_cast<int>(fallidos.size())));
    r.Title("");
    if (fallidos.size() > 99) {
      r.SubWarning(std::string(TextoDe(Texto::SelListaNoEstimadosLarga)));
    } else {
      for (const std::string& f : fallidos) r.SubTitle(f);
    }
  }

  // The model is left on the last subset evaluated.
  const Tmatriz anterior(FX);
  const TvectorReal medias(xmedias);
  const TvectorReal desvios(xdesvios);
  ultimo.insert(ultimo.begin(), 1);
  const int q = static_cast<int>(ultimo.size());
  FX.dim(anterior.GetRows(), q);
  xmedias.dim(q);
  xdesvios.dim(q);
  for (int k = 1; k <= q; ++k) {
    const int c = ultimo[static_cast<std::size_t>(k - 1)];
    FX.SetCol(k, anterior.GetCol(c));
    xmedias.Setvalue(k, medias.Getvalue(c));
    xdesvios.Setvalue(k, desvios.Getvalue(c));
  }
  FX.ResetearFlags();
  EstimarMC();
}

}  // namespace corvana
