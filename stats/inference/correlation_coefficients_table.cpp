/*
 * Writes a correlation run into a result document as a table, reading coefficients, p-values and
 * counts from an already computed measure matrix. One layout packs coefficients and p-values into
 * a single square, the other gives a row per pair. Both index the matrix from 1 and the labels
 * from 0, so the labels must come in the matrix's own variable order.
 */
#include "stats/inference/correlation_coefficients_table.h"

#include "analysis/result_document.h"
#include "stats/multivariate/distance_matrix.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Must equal the number of cells EncabezamientoDeLista returns, or the blank separator rows would
// not span the list.
constexpr int kColumnasDeLista = 5;

}  // namespace

std::vector<std::string> EncabezamientoDeLista(const std::string& coeficiente) {
  const std::string variable(TextoDe(Texto::MedResVariable));
  return {Formatear("%s(1)", variable), Formatear("%s(2)", variable),
          std::string(TextoDe(Texto::MedResN)), coeficiente,
          std::string(TextoDe(Texto::TextoPValor))};
}

void MatrizDeCorrelaciones(TResultado& r, const TDistancia& d,
                           const std::vector<std::string>& variables) {
  const auto k = static_cast<int>(variables.size());
  r.SubTitle(Formatear("%s: %s", d.getname(), TextoDe(Texto::CorrCoeficientesProbabilidades)));
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(" ");
  for (const std::string& v : variables) r.AddStr(v);
  for (int i = 1; i <= k; ++i) {
    r.InsertNewTableRow();
    r.AddStr(variables[static_cast<std::size_t>(i - 1)]);
    for (int j = 1; j <= i; ++j) r.AddFloat(d.Getvalue(i, j));
    // The p-value is asked for with the larger index first, so the reads stay on or below the
    // diagonal. With k = 3, row 2 holds the coefficients (2,1) and (2,2), then the p-value of
    // (3,2).
    for (int j = i + 1; j <= k; ++j) r.AddFloat(d.getprob(j, i));
  }
  r.EndTable();
}

void ListaDeCorrelaciones(TResultado& r, const TDistancia& d,
                          const std::vector<std::string>& variables, bool compacto,
                          const std::string& coeficiente) {
  const auto k = static_cast<int>(variables.size());
  r.SubTitle(d.getname());
  r.SubTitle("");
  r.BeginTable();
  for (const std::string& celda : EncabezamientoDeLista(coeficiente)) r.AddStr(celda);
  for (int i = 1; i <= k; ++i) {
    // Compact, i = k starts at k + 1 and gives no row.
    for (int j = compacto ? i + 1 : 1; j <= k; ++j) {
      r.InsertNewTableRow();
      r.AddStr(variables[static_cast<std::size_t>(i - 1)]);
      r.AddStr(variables[static_cast<std::size_t>(j - 1)]);
      r.AddInt(d.getn(i, j));
      r.AddFloat(d.Getvalue(i, j));
      r.AddPvalue(d.getprob(i, j));
    }
    // Between the rows of one variable and those of the next; compact, the last variable
    // has no rows of its own.
    if (i < (compacto ? k - 1 : k)) {
      r.InsertNewTableRow();
      for (int c = 0; c < kColumnasDeLista; ++c) r.AddStr(" ");
    }
  }
  r.EndTable();
}

}  // namespace corvana
