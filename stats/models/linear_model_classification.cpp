// Classification mode: the sweep of the augmented cross-product matrix, giving each term its
// sequential sum of squares, and the adjusted means of a term.
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "stats/models/linear_model.h"

namespace corvana {

namespace {

// A column is swept only while its pivot keeps more than this fraction of its diagonal
// before any sweep: an absolute bound lets the rounding left by dependent columns of a
// large design pass for a pivot.
constexpr double kPivotRelativo = 1e-12;

}  // namespace

// Walks the terms in design order, each taking getniveles(f) consecutive columns of FX after the
// constant. Entry 0 and any column past the last term keep the initial true. With a factor term of
// two columns followed by a one-column covariate, the result is true, true, true, false.
std::vector<bool> TLinearRegressionModel::ColumnasDeFactor() const {
  std::vector<bool> factor(static_cast<std::size_t>(GetP()), true);
  std::size_t c = 1;
  for (int f = 0; f < FEfectos.Count(); ++f)
    for (int l = 0; l < FEfectos.getniveles(f) && c < factor.size(); ++l)
      factor[c++] = FEfectos.getTipo(f) == tdCategoria;
  return factor;
}

// Splits the work by column kind so that the pass over the rows touches only the varying columns
// and the response. Products between factor columns come from each cell's total weight, products
// of a factor column with a varying one from the cell's weighted sums, and both take the codes
// from the cell's row of FMInversa. That row must therefore carry the same codes as FX has for the
// rows of the cell.
void TLinearRegressionModel::ProductosCruzadosAumentados(TStatMatrix& a) const {
  const int n = FX.GetRows();
  const auto p = static_cast<std::size_t>(GetP());
  const std::vector<bool> factor = ColumnasDeFactor();
  // The columns that vary within a cell, then the response.
  std::vector<std::size_t> variables;
  std::vector<std::size_t> fijas;
  for (std::size_t j = 0; j < p; ++j) (factor[j] ? fijas : variables).push_back(j);
  // Index p, one past the last design column, stands for the response, which puts it in the last
  // row and column of the augmented matrix.
  variables.push_back(p);
  const std::size_t nv = variables.size();
  const auto celdas = static_cast<std::size_t>(FMInversa.GetRows());
  std::vector<long double> peso(celdas, 0);
  std::vector<long double> sumas(celdas * nv, 0);
  std::vector<long double> productos(nv * nv, 0);
  std::vector<long double> fila(nv);
  for (int r = 1; r <= n; ++r) {
    const double w = FW.Getvalue(r);
    const int celda = FCeldaDeFila.empty() ? -1 : FCeldaDeFila[static_cast<std::size_t>(r - 1)];
    // Written as a negation so that a NaN weight is dropped too. Without a row-to-cell map every
    // row is skipped and the matrix comes out all zeros.
    if (!(w > 0) || celda < 0) continue;
    for (std::size_t v = 0; v < nv; ++v)
      fila[v] =
          variables[v] == p ? FY.Getvalue(r) : FX.Getvalue(r, static_cast<int>(variables[v]) + 1);
    const auto c = static_cast<std::size_t>(celda);
    peso[c] += w;
    for (std::size_t v = 0; v < nv; ++v) {
      sumas[c * nv + v] += w * fila[v];
      for (std::size_t t = 0; t <= v; ++t) productos[v * nv + t] += w * fila[v] * fila[t];
    }
  }
  const std::size_t q = p + 1;
  std::vector<double> m(q * q, 0);  // column-major
  // Both halves are set from one value, so the sums above need only their lower triangles and the
  // result is exactly symmetric.
  auto poner = [&](std::size_t i, std::size_t j, double x) {
    m[j * q + i] = x;
    m[i * q + j] = x;
  };
  std::vector<double> codigos(fijas.size());
  std::vector<double> bloque(fijas.size() * fijas.size(), 0);
  std::vector<long double> cruzados(fijas.size() * nv, 0);
  for (std::size_t c = 0; c < celdas; ++c) {
    if (peso[c] == 0) continue;
    for (std::size_t f = 0; f < fijas.size(); ++f)
      codigos[f] = FMInversa.Getvalue(static_cast<int>(c) + 1, static_cast<int>(fijas[f]) + 1);
    const double s = static_cast<double>(peso[c]);
    for (std::size_t f = 0; f < fijas.size(); ++f) {
      const double sf = s * codigos[f];
      if (sf == 0) continue;
      double* destino = bloque.data() + f * fijas.size();
      for (std::size_t g = 0; g <= f; ++g) destino[g] += sf * codigos[g];
      for (std::size_t v = 0; v < nv; ++v) cruzados[f * nv + v] += codigos[f] * sumas[c * nv + v];
    }
  }
  for (std::size_t f = 0; f < fijas.size(); ++f) {
    for (std::size_t g = 0; g <= f; ++g) poner(fijas[f], fijas[g], bloque[f * fijas.size() + g]);
    for (std::size_t v = 0; v < nv; ++v)
      poner(fijas[f], variables[v], static_cast<double>(cruzados[f * nv + v]));
  }
  for (std::size_t v = 0; v < nv; ++v)
    for (std::size_t t = 0; t <= v; ++t)
      poner(variables[v], variables[t], static_cast<double>(productos[v * nv + t]));
  a.dim(static_cast<int>(q), static_cast<int>(q));
  for (std::size_t j = 0; j < q; ++j) {
    TvectorReal& columna = a.GetCol(static_cast<int>(j) + 1);
    for (std::size_t i = 0; i < q; ++i) columna.Setvalue(static_cast<int>(i) + 1, m[j * q + i]);
  }
  a.ResetearFlags();
}

// Centres the response, builds the augmented cross products in FInvXprimaX and sweeps the constant
// and then the terms in order. After each sweep the bottom-right element is the residual sum of
// squares of the columns taken so far. FY must hold the raw response on entry, because it is
// centred in place and Ycentro records only the mean subtracted here.
bool TLinearRegressionModel::EstimarModeloClasificacion() {
  const int n = FY.Count();
  const int p = GetP();
  long double suma = 0;
  int cuenta = 0;
  for (int r = 1; r <= n; ++r)
    if (FW.Getvalue(r) > 0 && EsValido(FY.Getvalue(r))) {
      suma += FY.Getvalue(r);
      ++cuenta;
    }
  Ycentro = cuenta > 0 ? static_cast<double>(suma / cuenta) : 0;
  // Rows of weight 0 do not enter the mean but are shifted as well, so every valid response stays
  // on the same scale.
  for (int r = 1; r <= n; ++r)
    if (EsValido(FY.Getvalue(r))) FY.Setvalue(r, FY.Getvalue(r) - Ycentro);
  // Everything cached from an earlier estimation is dropped before it can be read again. Clearing
  // FRInversa also makes the quadratic forms use the swept inverse and not the R⁻¹ of a regression
  // solve.
  FEstimado = true;
  FLeverageCalculado = false;
  FDiagonalXWX.clear();
  FRInversa.clear();
  FNCalculado = false;
  FSCECalculada = false;
  FSCTCalculada = false;

  ProductosCruzadosAumentados(FInvXprimaX);
  const int q = p + 1;
  std::vector<double> diagonal(static_cast<std::size_t>(q));
  for (int j = 1; j <= q; ++j)
    diagonal[static_cast<std::size_t>(j - 1)] = std::fabs(FInvXprimaX.Getvalue(j, j));
  std::vector<bool> barrida(static_cast<std::size_t>(p), false);
  // Sweeps column j if its remaining pivot is large enough relative to its starting diagonal. With
  // a diagonal of 40 the limit is 4e-11, so a column left with 3e-12 counts as dependent on those
  // already swept and is refused. A column of zeros is refused as well, since 0 > 0 fails.
  auto barrer = [&](int j) {
    const double pivote = std::fabs(FInvXprimaX.Getvalue(j, j));
    if (!(pivote > kPivotRelativo * diagonal[static_cast<std::size_t>(j - 1)])) return false;
    if (!FInvXprimaX.Sweep(j)) return false;
    barrida[static_cast<std::size_t>(j - 1)] = true;
    return true;
  };
  auto esquina = [&] { return static_cast<long double>(FInvXprimaX.Getvalue(q, q)); };

  // The constant goes first, so the corner read next is the total sum of squares corrected for the
  // mean. Ycentro is an unweighted mean, so with unequal weights this sweep still has a remainder
  // to remove.
  bool completo = p >= 1 && barrer(1);
  sumadecuadradostotal = esquina();
  sumadecuadradosdelerror = sumadecuadradostotal;
  gradosdelibertaddelmodelo = 0;
  sumadecuadradosdelmodelo = 0;
  int columna = 1;
  for (int f = 0; f < FEfectos.Count(); ++f) {
    const int niveles = FEfectos.getniveles(f);
    // The drop in the corner over the term's columns is its sequential sum of squares, and thus
    // depends on the order of the terms. If the corner goes from 120 to 90 while two columns are
    // swept, the term gets 30 with 2 degrees of freedom and a mean square of 15.
    const long double antes = esquina();
    int k = 0;
    for (int l = 0; l < niveles; ++l)
      if (barrer(++columna)) ++k;
    const long double sc = antes - esquina();
    FEfectos.setsumadecuadrados(f, static_cast<double>(sc));
    FEfectos.setgradosdelibertad(f, k);
    FEfectos.setcuadradomedio(f, FEfectos.gesumadecuadrados(f) / std::max(1, k));
    gradosdelibertaddelmodelo += k;
    sumadecuadradosdelmodelo += sc;
    if (k != niveles) completo = false;
  }

  FColumnasBarridas = barrida;
  FDiagonalSinBarrer = std::move(diagonal);
  FBeta.dim(p);
  // For a swept column the last column of the matrix holds its coefficient. For a refused one it
  // holds a leftover cross product, so the coefficient is set to 0.
  for (int j = 1; j <= p; ++j)
    FBeta.Setvalue(j, barrida[static_cast<std::size_t>(j - 1)] ? FInvXprimaX.Getvalue(j, q) : 0.0);
  FBetas = FBeta;
  const int N = GetN();
  gradosdelibertaddelerror = N - gradosdelibertaddelmodelo - 1;
  cuadradomediodelmodelo = sumadecuadradosdelmodelo / std::max(1, gradosdelibertaddelmodelo);
  // A saturated model gets exactly 0, and a corner that rounding left slightly negative is raised
  // to 0.
  sumadecuadradosdelerror = gradosdelibertaddelerror == 0 ? 0 : std::max<long double>(0, esquina());
  cuadradomediodelerror = sumadecuadradosdelerror / std::max(1, gradosdelibertaddelerror);
  CalcularVectorDeErrores();
  FCMECalculado = false;
  FSCErrorPuroCalculado = false;

  // FN counts the cases of positive weight per treatment, and FNTCR the treatments that have at
  // least one.
  const int tratamientos = Metodo != nullptr ? Metodo->ListaTratamientos.Count() : 0;
  FN.dim(tratamientos);
  FNTCR = 0;
  for (int t = 0; t < tratamientos; ++t) {
    int casos = 0;
    if (const TVectorEntero* filas = Metodo->ListaTratamientos.Objects(t); filas != nullptr)
      for (int e = 1; e <= filas->Count(); ++e) {
        const int r = filas->Getvalue(e);
        if (r >= 1 && r <= FW.Count() && FW.Getvalue(r) > 0) ++casos;
      }
    FN.Setvalue(t + 1, casos);
    if (casos > 0) ++FNTCR;
  }
  // Unbalanced: some level combination of a term of factors alone has no case left, so its
  // marginal hypothesis is not the usual one. Cells missing from the full cross of the
  // factors but from no term (a fraction confounded with blocks) leave the design balanced.
  std::vector<double> porCelda(static_cast<std::size_t>(FXCero.GetRows()), 0);
  for (int r = 1; r <= FW.Count(); ++r) {
    const int celda = static_cast<std::size_t>(r - 1) < FCeldaDeFila.size()
                          ? FCeldaDeFila[static_cast<std::size_t>(r - 1)]
                          : -1;
    if (celda >= 0 && celda < FXCero.GetRows() && FW.Getvalue(r) > 0)
      porCelda[static_cast<std::size_t>(celda)] += 1;
  }
  desbalanceado = false;
  int desde = 2;
  TEfectos campos;
  // Positions here are columns of FXCero, which advance by getParametros, while FX advances by
  // getniveles. The step sits in the loop header so that a term skipped by the continue still
  // moves `desde` past its columns.
  for (int t = 0; t < FEfectos.Count() && !desbalanceado; desde += FEfectos.getParametros(t++)) {
    IdentificarCampos(FEfectos.Strings(t), campos);
    bool deFactores = campos.Count() > 0;
    for (int v = 0; v < campos.Count(); ++v)
      if (campos.getTipo(v) != tdCategoria) deFactores = false;
    if (!deFactores) continue;
    for (int j = desde; j < desde + FEfectos.getParametros(t) && j <= FXCero.GetColumns(); ++j) {
      // Incidence times cases, summed over the cells, is the number of cases at that level
      // combination.
      double casos = 0;
      for (int i = 1; i <= FXCero.GetRows(); ++i)
        casos += FXCero.Getvalue(i, j) * porCelda[static_cast<std::size_t>(i - 1)];
      if (casos == 0) desbalanceado = true;
    }
  }
  return completo;
}

// Computes the means as Lβ and their variances as the mean square times the diagonal of LGL',
// where each row of L averages the design codes of one level's cells. It needs a fitted
// classification model, since β, G and the row-to-cell map come from the fit.
void TLinearRegressionModel::CalcularMediasyVarianzas(const std::string& termino) {
  const int celdas = FXCero.GetRows();
  const int t = FEfectos.IndexOf(termino);
  // C: one column per level of the term (or per present cell), one row per present cell.
  TStatMatrix C;
  if (t >= 0) {
    int desde = 2;
    for (int f = 0; f < t; ++f) desde += FEfectos.getParametros(f);
    const int niveles = FEfectos.getParametros(t);
    C.dim(celdas, niveles);
    for (int i = 1; i <= celdas; ++i)
      for (int j = 1; j <= niveles; ++j) C.Setvalue(i, j, FXCero.Getvalue(i, desde + j - 1));
  } else {
    // With the identity each present cell is its own level, which gives the cell means.
    C.dim(celdas, celdas);
    C.SetToIdentity(celdas);
  }
  const int k = C.GetColumns();
  // Cases of weight 1 per present cell, then per level.
  std::vector<double> porCelda(static_cast<std::size_t>(celdas), 0);
  for (int r = 1; r <= FW.Count(); ++r) {
    const int celda = static_cast<std::size_t>(r - 1) < FCeldaDeFila.size()
                          ? FCeldaDeFila[static_cast<std::size_t>(r - 1)]
                          : -1;
    if (celda >= 0 && FW.Getvalue(r) == 1) porCelda[static_cast<std::size_t>(celda)] += 1;
  }
  FN.dim(k);
  for (int j = 1; j <= k; ++j) {
    double casos = 0;
    int suyas = 0;
    for (int i = 1; i <= celdas; ++i) {
      casos += C.Getvalue(i, j) * porCelda[static_cast<std::size_t>(i - 1)];
      if (C.Getvalue(i, j) == 1) ++suyas;
    }
    // The count is taken before the division below, while the column still holds plain incidences.
    // A level found in 4 cells then weights each by 1/4, whatever their numbers of cases.
    FN.Setvalue(j, casos);
    // A level's mean is the unweighted average of its cells.
    for (int i = 1; i <= celdas && suyas > 0; ++i) C.Setvalue(i, j, C.Getvalue(i, j) / suyas);
  }
  TStatMatrix L;
  C.PosMultiplicarTranspuestaPor(FMInversa, L);
  TStatMatrix G;
  InversaBarrida(G);
  L.PosMultiplicarPorVector(FBeta, FMedias);
  TStatMatrix LG;
  L.PosMultiplicarPor(G, LG);
  LG.PosMultiplicarPorTranspuesta(L, FMInvXprimaX);
  double cuadradoMedio = GetCME();
  // A term that names its own error term is tested against that term's mean square. If the name is
  // not among the effects, the model's error mean square stays.
  if (t >= 0 && !FEfectos.getterminodeerror(t).empty()) {
    const int e = FEfectos.IndexOf(FEfectos.getterminodeerror(t));
    if (e >= 0) cuadradoMedio = FEfectos.GetCuadradoMedio(e);
  }
  FVarianzas.dim(k);
  for (int j = 1; j <= k; ++j) {
    if (FN.Getvalue(j) != 0) {
      // The coefficients were fitted to the centred response, so the centre is added back to the
      // mean; a shift leaves the variance alone.
      FMedias.Setvalue(j, FMedias.Getvalue(j) + Ycentro);
      FVarianzas.Setvalue(j, cuadradoMedio * FMInvXprimaX.Getvalue(j, j));
    } else {
      FMedias.Setvalue(j, MissingValue);
      FVarianzas.Setvalue(j, MissingValue);
    }
  }
}

// Relies on the sweep being its own inverse: sweeping a column of the fitted matrix again takes it
// out of the model. If the corner rises from 50 to 62, sc is 12. FInvXprimaX is altered until the
// last loop ends, so nothing else may read it meanwhile.
void TLinearRegressionModel::SumaDeCuadradosMarginal(int f, double& sc, int& gl) {
  sc = 0;
  gl = 0;
  const int q = FInvXprimaX.GetRows();
  if (f < 0 || f >= FEfectos.Count() || q < 1) return;
  int desde = 2;
  for (int t = 0; t < f; ++t) desde += FEfectos.getniveles(t);
  const long double antes = FInvXprimaX.Getvalue(q, q);
  std::vector<int> barridas;
  for (int j = desde; j < desde + FEfectos.getniveles(f) && j < q; ++j) {
    const auto k = static_cast<std::size_t>(j - 1);
    // Sweeping a column that the fit refused would bring it into the model instead of taking it
    // out.
    if (k >= FColumnasBarridas.size() || !FColumnasBarridas[k]) continue;
    // A column in the model holds the inverse of its residual pivot: it leaves the model
    // only while that residual keeps the fraction of its diagonal the fit demanded.
    const double pivote = FInvXprimaX.Getvalue(j, j);
    // A stored value of 0.05 means a residual pivot of 20, which is what gets compared with the
    // column's diagonal before the fit.
    if (!(pivote > 0) || !(1 / pivote > kPivotRelativo * FDiagonalSinBarrer[k])) continue;
    if (FInvXprimaX.Sweep(j)) barridas.push_back(j);
  }
  gl = static_cast<int>(barridas.size());
  if (gl > 0)
    sc = static_cast<double>(static_cast<long double>(FInvXprimaX.Getvalue(q, q)) - antes);
  // Undone in reverse order, so that each column is swept back from the very state its removal
  // left.
  for (auto j = barridas.rbegin(); j != barridas.rend(); ++j) FInvXprimaX.Sweep(*j);
}

// Elements in the row or column of a refused column are not part of an inverse, so they are
// replaced by 0. Before any classification fit FColumnasBarridas is empty and G is all zeros.
void TLinearRegressionModel::InversaBarrida(TStatMatrix& G) const {
  const int p = GetP();
  G.dim(p, p);
  for (int j = 1; j <= p; ++j)
    for (int i = 1; i <= p; ++i) {
      const bool dentro = static_cast<std::size_t>(std::max(i, j)) <= FColumnasBarridas.size() &&
                          FColumnasBarridas[static_cast<std::size_t>(i - 1)] &&
                          FColumnasBarridas[static_cast<std::size_t>(j - 1)];
      G.Setvalue(i, j, dentro ? FInvXprimaX.Getvalue(i, j) : 0.0);
    }
}

}  // namespace corvana
