// Backward elimination, forward selection and stepwise selection of regressors. Each
// shrinks or grows the model's design in place and leaves the model estimated on the
// retained columns; a regressor's p-value is that of its t test on the scale of the data.
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/pearson_correlation.h"
#include "core/numeric/student_t_distribution.h"
#include "stats/models/linear_model.h"

namespace corvana {

namespace {

// The standardized design as it stood before a selection, from which FX is rebuilt on any
// list of its columns. Column 0 stands for the constant: ones, mean 1, deviation 1.
class ColumnasCompletas {
 public:
  ColumnasCompletas(TLinearRegressionModel& m, const std::vector<std::string>& nombres) : m_(m) {
    const int p = m.GetP();
    for (int j = 1; j <= p; ++j) {
      columnas_.push_back(m.FX.GetCol(j));
      medias_.push_back(m.xmedias.Getvalue(j));
      desvios_.push_back(m.xdesvios.Getvalue(j));
      const auto k = static_cast<std::size_t>(j - 1);
      nombres_.push_back(k < nombres.size() ? nombres[k] : std::string());
    }
  }

  const TvectorReal& Columna(int j) const { return columnas_[static_cast<std::size_t>(j - 1)]; }

  // FX, xmedias, xdesvios and the names become those of the listed columns, in order.
  void Cargar(const std::vector<int>& lista, std::vector<std::string>& nombres) const {
    const int n = m_.FX.GetRows();
    const int q = static_cast<int>(lista.size());
    m_.FX.dim(n, q);
    m_.xmedias.dim(q);
    m_.xdesvios.dim(q);
    nombres.clear();
    for (int k = 1; k <= q; ++k) {
      const int j = lista[static_cast<std::size_t>(k - 1)];
      TvectorReal& destino = m_.FX.GetCol(k);
      if (j == 0) {
        for (int i = 1; i <= n; ++i) destino.Setvalue(i, 1);
        m_.xmedias.Setvalue(k, 1);
        m_.xdesvios.Setvalue(k, 1);
        nombres.push_back(nombres_.empty() ? std::string() : nombres_.front());
        continue;
      }
      const TvectorReal& origen = Columna(j);
      for (int i = 1; i <= n; ++i) destino.Setvalue(i, origen.Getvalue(i));
      const auto u = static_cast<std::size_t>(j - 1);
      m_.xmedias.Setvalue(k, medias_[u]);
      m_.xdesvios.Setvalue(k, desvios_[u]);
      nombres.push_back(nombres_[u]);
    }
    m_.FX.ResetearFlags();
  }

 private:
  TLinearRegressionModel& m_;
  std::vector<TvectorReal> columnas_;
  std::vector<double> medias_;
  std::vector<double> desvios_;
  std::vector<std::string> nombres_;
};

}  // namespace

double TLinearRegressionModel::PValorDeColumna(int j) {
  const double se = GetEEBetas(j);
  if (!EsValido(se) || !(se > 0)) return MissingValue;
  const double t = std::fabs(FBetas.Getvalue(j) / se);
  return 2 * (1 - tStudentDFunction(t, GetGLSCE()));
}

void TLinearRegressionModel::QuitarColumna(int j, std::vector<std::string>& nombres) {
  FX.DeleteColumn(j);
  xmedias.deleteitem(j);
  xdesvios.deleteitem(j);
  if (static_cast<std::size_t>(j) <= nombres.size()) nombres.erase(nombres.begin() + (j - 1));
}

void TLinearRegressionModel::BackwardSelection(std::vector<std::string>& nombres,
                                               double pParaRetener) {
  for (;;) {
    const int p = GetP();
    pvalorparaentrar.dim(p);
    for (int j = 1; j <= p; ++j) {
      pvalorparaentrar.Setvalue(j, 0);
      pvalorparaentrar.SetCaso(j, j);
    }
    if (!EstimarMC()) return;
    for (int j = 2; j <= p; ++j) {
      const double pv = PValorDeColumna(j);
      if (EsValido(pv)) pvalorparaentrar.Setvalue(j, pv);
    }
    pvalorparaentrar.ordenar(1, p);
    if (!(pvalorparaentrar.Getvalue(p) > pParaRetener)) return;
    QuitarColumna(static_cast<int>(pvalorparaentrar.GetCaso(p)), nombres);
    // The constant alone is left: the model is estimated on it and the search ends.
    if (GetP() == 1) {
      EstimarMC();
      return;
    }
  }
}

void TLinearRegressionModel::ForwardSelection(std::vector<std::string>& nombres, double pParaEntrar,
                                              double /*pParaRetener*/) {
  if (!xeyestandarizados) EstandarizarXeY();
  const ColumnasCompletas completas(*this, nombres);
  const int primera = getConstant() ? 2 : 1;
  std::vector<int> candidatos;
  for (int j = primera; j <= GetP(); ++j) candidatos.push_back(j);
  std::vector<int> modelo;
  if (getConstant()) modelo.push_back(0);

  while (!candidatos.empty()) {
    TvectorReal pvalores;
    TVectorEntero cuales;
    for (int c : candidatos) {
      std::vector<int> prueba = modelo;
      prueba.push_back(c);
      completas.Cargar(prueba, nombres);
      if (!EstimarMC()) continue;
      const double pv = PValorDeColumna(GetP());
      if (!EsValido(pv)) continue;
      pvalores.Setvalue(pvalores.Count() + 1, pv);
      cuales.Setvalue(cuales.Count() + 1, c);
    }
    if (pvalores.Count() > 0) pvalores.OrdenarArrastrando(cuales, 1, pvalores.Count());
    if (pvalores.Count() == 0 || pvalores.Getvalue(1) > pParaEntrar) {
      completas.Cargar(modelo, nombres);
      EstimarMC();
      return;
    }
    const int mejor = cuales.Getvalue(1);
    modelo.push_back(mejor);
    completas.Cargar(modelo, nombres);
    EstimarMC();
    std::erase(candidatos, mejor);
  }
}

void TLinearRegressionModel::StepWiseSelection(std::vector<std::string>& nombres,
                                               double pParaEntrar, double pParaRetener) {
  if (!xeyestandarizados) EstandarizarXeY();
  const ColumnasCompletas completas(*this, nombres);
  const int primera = getConstant() ? 2 : 1;
  // The candidates by decreasing absolute correlation with the response, over the rows
  // where both values are valid; one whose correlation cannot be computed goes last.
  TvectorReal clave;
  TVectorEntero orden;
  for (int j = primera; j <= GetP(); ++j) {
    std::vector<double> x, y;
    const TvectorReal& columna = completas.Columna(j);
    for (int i = 1; i <= FY.Count(); ++i) {
      const double a = columna.Getvalue(i);
      const double b = FY.Getvalue(i);
      if (!EsValido(a) || !EsValido(b)) continue;
      x.push_back(a);
      y.push_back(b);
    }
    const double r =
        CorrelacionDePearson(std::span<const double>(x), std::span<const double>(y)).valor;
    clave.Setvalue(clave.Count() + 1, EsValido(r) ? -std::fabs(r) : 1.0);
    orden.Setvalue(orden.Count() + 1, j);
  }
  if (clave.Count() > 0) clave.OrdenarArrastrando(orden, 1, clave.Count());

  std::vector<int> modelo;
  if (getConstant()) modelo.push_back(0);
  const auto primeraRegresora = static_cast<std::size_t>(getConstant() ? 1 : 0);
  // The p-value of every column of the fitted model; 0 where it cannot be computed.
  const auto pvalores = [&] {
    std::vector<double> pv(modelo.size(), 0);
    for (std::size_t k = primeraRegresora; k < modelo.size(); ++k) {
      const double v = PValorDeColumna(static_cast<int>(k) + 1);
      if (EsValido(v)) pv[k] = v;
    }
    return pv;
  };
  // Removes, from the last column to the first, every regressor whose p-value exceeds the
  // retention limit among the first `hasta` columns.
  const auto quitarNoRetenidas = [&](const std::vector<double>& pv, std::size_t hasta) {
    bool quitada = false;
    for (std::size_t k = hasta; k-- > primeraRegresora;) {
      if (!(pv[k] > pParaRetener)) continue;
      modelo.erase(modelo.begin() + static_cast<std::ptrdiff_t>(k));
      quitada = true;
    }
    return quitada;
  };

  bool pasadaCompleta = true;
  for (int i = 1; i <= orden.Count(); ++i) {
    modelo.push_back(orden.Getvalue(i));
    completas.Cargar(modelo, nombres);
    if (!EstimarMC()) {
      modelo.pop_back();
      continue;
    }
    const std::vector<double> pv = pvalores();
    const double q = pv.back();
    if (q > pParaEntrar) {
      // The first candidate stays in the model and ends the pass; a later one leaves.
      if (i == 1) {
        pasadaCompleta = false;
        break;
      }
      modelo.pop_back();
      continue;
    }
    quitarNoRetenidas(pv, modelo.size() - 1);
  }

  completas.Cargar(modelo, nombres);
  EstimarMC();
  const bool quitada = quitarNoRetenidas(pvalores(), modelo.size());
  if (pasadaCompleta || quitada) {
    completas.Cargar(modelo, nombres);
    EstimarMC();
  }
}

}  // namespace corvana
