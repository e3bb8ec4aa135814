/*
 * Sorts one variable's values into classes and fills the table's rows from the counts. The class
 * width and origin are settled first, since both the classifier and the limits written to F derive
 * from them. Rows are put in their final order before anything is accumulated, so the running sums
 * and the fit, left to AjustarDistribucion, follow the order the reader sees.
 */
#include "stats/descriptive/frequency_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/descriptive/frequency_fit.h"

namespace corvana {

int NumeroAutomaticoDeClases(int n) {
  if (n < 1) return 0;
  // With n = 1 this gives log2(2) = 1 class; n = 100 gives log2(101), about 6.66, hence 6.
  return static_cast<int>(std::trunc(std::log(static_cast<double>(n) + 1) / std::log(2.0)));
}

namespace {

// The row of each value: the first class whose upper limit plus the tolerance is above the
// value, else the last class. Increasing limits allow a binary search, which finds the same
// class as the walk from the first one.
class Clasificador {
 public:
  Clasificador(int nclass, double min, double D, bool enteros, double maximo, long double er) {
    const std::size_t k = static_cast<std::size_t>(std::max(nclass, 1));
    cotas_.reserve(k);
    for (std::size_t i = 0; i < k; ++i) {
      // For whole classes the last limit comes from maximo, not from the class count: values 2 to
      // 5 give 2.5, 3.5, 4.5 and 5.5.
      const double limite =
          enteros && i + 1 == k ? maximo + 0.5 : static_cast<double>(i + 1) * D + min;
      cotas_.push_back(static_cast<long double>(limite) + er);
    }
    // A maximo below minimo makes the width negative and the limits descend; binary search needs
    // them ascending, so Clase then walks them.
    crecientes_ = std::is_sorted(cotas_.begin(), cotas_.end());
  }

  // 0-based.
  std::size_t Clase(double valor) const {
    const long double v = valor;
    std::size_t j = 0;
    if (crecientes_) {
      // The search wants a limit strictly above the value: with a limit of 10, the value 10 moves
      // to the next class unless er has raised that limit.
      j = static_cast<std::size_t>(std::upper_bound(cotas_.begin(), cotas_.end(), v) -
                                   cotas_.begin());
    } else {
      while (j < cotas_.size() && !(cotas_[j] > v)) ++j;
    }
    return std::min(j, cotas_.size() - 1);
  }

 private:
  std::vector<long double> cotas_;
  bool crecientes_ = true;
};

}  // namespace

void TableOfFrecuencies(const TvectorReal& y, TTipoDato DatoTipo, bool EnterosComoConteos,
                        int nclass, int& casos, double& min, double minimo, double maximo,
                        double& D, TStatMatrix& F, int distribucion,
                        const std::array<double, 5>& pts, int cgl, double& p, bool LIAbierto,
                        bool LSAbierto, bool IntervalosCerradosPorDerecha, int test,
                        const std::vector<int>& orden) {
  const int filas = F.GetRows();
  for (int j = 1; j <= F.GetColumns(); ++j) F.GetCol(j).LlenarConstante(0);
  p = MissingValue;

  const bool FEnteros = (DatoTipo == tdEntero && EnterosComoConteos) || DatoTipo == tdCategoria ||
                        DatoTipo == tdfecha;
  D = (maximo - minimo) / nclass;
  min = minimo;
  if (FEnteros) {
    D = 1;
    // Half a unit down centres each class on its integer: minimo 3 gives a first class from 2.5 to
    // 3.5.
    min = minimo - 0.5;
  }
  const long double er = IntervalosCerradosPorDerecha ? ErrorDeRepresentacion : 0.0L;
  const Clasificador clases(nclass, min, D, FEnteros, maximo, er);

  // Counted apart and written once per class: the table's columns drop their caches on
  // every write.
  std::vector<std::int64_t> fa(static_cast<std::size_t>(std::max(nclass, 1)), 0);
  for (int i = 1; i <= y.Count(); ++i) {
    const double v = y.Getvalue(i);
    // Missing values are skipped here, so casos and the relative frequencies rest on valid values
    // alone.
    if (v == MissingValue) continue;
    fa[clases.Clase(v)] += y.GetFreq(i);
  }
  // The counts were sized by nclass, at least one; the loop below indexes them by F's rows.
  fa.resize(static_cast<std::size_t>(filas), 0);
  const std::int64_t total = std::accumulate(fa.begin(), fa.end(), std::int64_t{0});
  casos = static_cast<int>(total);

  for (int i = 1; i <= filas; ++i) {
    const double base = (i - 1) * D + min;
    const double a = static_cast<double>(fa[static_cast<std::size_t>(i - 1)]);
    F.Setvalue(i, LI, base);
    F.Setvalue(i, LS, base + D);
    F.Setvalue(i, MC, base + D / 2);
    F.Setvalue(i, FA, a);
    F.Setvalue(i, FR, a / casos);
    // Still the row's own count; accumulating now would be undone by the reordering.
    F.Setvalue(i, FAA, a);
    F.Setvalue(i, FRA, a / casos);
  }
  if (FEnteros && filas > 0) {
    // Keeps the written limit equal to the one the classifier used for the last class.
    F.Setvalue(filas, LS, maximo + 0.5);
    F.Setvalue(filas, MC, (F.Getvalue(filas, LI) + F.Getvalue(filas, LS)) / 2);
  }

  if (!orden.empty()) {
    // Rows are read from a copy because writing in place would overwrite rows still to be moved.
    // An orden of 3, 1, 2 puts built row 3 first.
    TStatMatrix copia;
    F.CopiarEn(copia);
    for (int i = 1; i <= filas && i <= static_cast<int>(orden.size()); ++i)
      for (int j = 1; j <= F.GetColumns(); ++j)
        F.Setvalue(i, j, copia.Getvalue(orden[static_cast<std::size_t>(i - 1)], j));
  }

  // Top down, since each row adds its predecessor's finished sum: counts 2, 5, 3 become 2, 7, 10.
  for (int i = 2; i <= filas; ++i) {
    F.Setvalue(i, FAA, F.Getvalue(i, FAA) + F.Getvalue(i - 1, FAA));
    F.Setvalue(i, FRA, F.Getvalue(i, FRA) + F.Getvalue(i - 1, FRA));
  }
  p = AjustarDistribucion(F, casos, distribucion, pts, cgl, LIAbierto, LSAbierto, test);
}

std::vector<int> OrdenDeFilas(const std::vector<std::string>& textos, TTipoDato tipo,
                              const std::vector<double>& dias) {
  std::vector<int> orden(textos.size());
  std::iota(orden.begin(), orden.end(), 1);
  const auto k = [](int i) { return static_cast<std::size_t>(i - 1); };
  // Days 30, 10, 20 give the order 2, 3, 1; equal keys keep their list order.
  if (tipo == tdfecha)
    std::stable_sort(orden.begin(), orden.end(),
                     [&](int a, int b) { return dias.at(k(a)) < dias.at(k(b)); });
  else
    std::stable_sort(orden.begin(), orden.end(),
                     [&](int a, int b) { return textos[k(a)] < textos[k(b)]; });
  return orden;
}

}  // namespace corvana
