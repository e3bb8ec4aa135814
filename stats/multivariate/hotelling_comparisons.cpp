// Hotelling comparisons of mean vectors: the distances and decisions of every pair, the
// letter groups of the list form and the matrix form.
#include "stats/multivariate/hotelling_comparisons.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/f_distribution.h"
#include "core/numeric/quicksort.h"
#include "core/platform/codepage1252.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "stats/multivariate/measure_controls.h"
#include "stats/multivariate/multivariate_linear_model.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The highest index a group of means can hold.
constexpr int kMayorMiembro = 255;

std::string AlfaConDosDecimales(double alfa) {
  return RtlFormat::EscribirFijo(alfa, 2, currentdecimalseparator);
}

// The letter of group g (1-based): the character of code 64 + g of the program's 8-bit code
// page, so that more than 26 groups go on past "Z"; none beyond that page.
std::string LetraDeGrupoHotelling(int g) {
  // Group 1 gives 65, "A", and group 26 gives 90, "Z"; group 191 is the last with a character, and
  // from 192 on the cell is a blank.
  const int codigo = 64 + g;
  if (codigo > 255) return " ";
  return CodePage1252::AUtf8(std::string(1, static_cast<char>(static_cast<unsigned char>(codigo))));
}

// Writes one heading cell per field, or a single one with the term's name when there are no
// fields. The count has to match the labels Etiquetas returns for a row, or the columns after them
// shift.
void EncabezadoDeCamposHotelling(TResultado& r, const TEfectos& campos, const std::string& efecto) {
  if (campos.Count() == 0) {
    r.AddStr(efecto);
    return;
  }
  for (int f = 0; f < campos.Count(); ++f) r.AddStr(campos.Strings(f));
}

}  // namespace

TComparacionesMultiplesMultivariadas::TComparacionesMultiplesMultivariadas(
    GrupoDeOpciones* rgMetodo, TMultivariateLinearModel* modelo, ListaDesplegable* comboBoxEfecto)
    : RgMetodo(rgMetodo),
      ComboBoxEfecto(comboBoxEfecto),
      Metodo(modelo != nullptr ? modelo->Metodo : nullptr),
      Modelo(modelo),
      Resultado(Metodo != nullptr ? Metodo->Resultado.get() : nullptr) {
  // The items must stay in the order of MetodoHotelling, because execute and the list compare
  // ItemIndex with those values directly.
  if (RgMetodo != nullptr)
    RgMetodo->Llenar({std::string(TextoDe(Texto::KWNinguna)),
                      std::string(TextoDe(Texto::HotellingMetodo)),
                      std::string(TextoDe(Texto::HotellingMetodoBonferroni))});
}

// The pair is put in order first because only the cell above the diagonal holds the flag; its
// mirror holds a distance. The diagonal is 0, so a mean never differs from itself.
bool TComparacionesMultiplesMultivariadas::Distintas(int i, int j) const {
  return Getvalue(std::min(i, j), std::max(i, j)) == 1;
}

int TComparacionesMultiplesMultivariadas::TerminoDeError() const {
  const TEfectos& efectos = Modelo->FEfectos;
  const int t = efectos.IndexOf(NombreDelEfecto);
  // The result is negative in three cases: the compared term is not in the model, it names no
  // error term, or the name it gives is not found. Callers then fall back on the residual.
  if (t < 0 || efectos.getterminodeerror(t).empty()) return -1;
  return efectos.IndexOf(efectos.getterminodeerror(t));
}

// Works in three passes over the same k × k matrix: the error covariance is built and inverted,
// the distances are written on both sides of the diagonal, and the decisions then replace the
// upper copy. M is filled on the way, and the list presentation reads it later.
void TComparacionesMultiplesMultivariadas::execute() {
  TMultivariateLinearModel& modelo = *Modelo;
  const TStatMatrix& medias = modelo.FMedias;
  const int k = medias.GetRows();
  dim(k, k);
  SetToZero();

  // S: the error term's cross products over its degrees of freedom, or the residual's
  // carried to the combinations A.
  TStatMatrix S;
  int gl = 0;
  if (const int e = TerminoDeError(); e >= 0) {
    modelo.FEfectos.getmss(e).CopiarEn(S);
    gl = modelo.FEfectos.getgradosdelibertad(e);
  } else {
    TStatMatrix EA;
    modelo.GetSCE().PosMultiplicarPor(modelo.A, EA);
    // Together with the product before it this forms A'EA, with E the residual cross products, so
    // S has one row and column per combination, matching the columns of M.
    modelo.A.PosMultiplicarTranspuestaPor(EA, S);
    gl = modelo.GetGLSCE();
  }
  // Without degrees of freedom there is no covariance matrix: every distance is missing
  // and no pair differs.
  const bool conError = gl > 0 && S.GetRows() > 0;
  if (conError) {
    // S changes meaning in place: cross products, then covariance matrix, then its inverse. The
    // inverse is what DistanciaGeneralizada receives below.
    S.MultiplicarPorEscalar(1.0 / gl);
    // An S that cannot be inverted takes the generalized inverse, not its own content.
    if (!S.Invertir()) S.GInvertir();
  }

  medias.PosMultiplicarPor(modelo.A, M);
  // A level without records keeps missing means, whatever A combines.
  for (int i = 1; i <= k; ++i) {
    // The test looks at the original means, not at M, and one missing variable is enough to make
    // the level's whole row in M missing.
    bool faltante = false;
    for (int j = 1; j <= medias.GetColumns(); ++j)
      faltante = faltante || !EsValido(medias.Getvalue(i, j));
    if (faltante)
      for (int j = 1; j <= M.GetColumns(); ++j) M.Setvalue(i, j, MissingValue);
  }
  std::vector<TvectorReal> filas(static_cast<std::size_t>(k));
  for (int i = 1; i <= k; ++i) {
    TvectorReal& fila = filas[static_cast<std::size_t>(i - 1)];
    fila.dim(M.GetColumns());
    for (int j = 1; j <= M.GetColumns(); ++j) fila.Setvalue(j, M.Getvalue(i, j));
  }
  // The diagonal is 0 even when there is no error matrix, while the other cells are then missing.
  // The copy above the diagonal lasts only until the decision loop writes its flags there.
  for (int i = 1; i <= k; ++i)
    for (int j = 1; j <= i; ++j) {
      const double d2 = conError ? DistanciaGeneralizada(filas[static_cast<std::size_t>(i - 1)],
                                                         filas[static_cast<std::size_t>(j - 1)], &S)
                                 : MissingValue;
      Setvalue(i, j, i == j ? 0 : d2);
      Setvalue(j, i, i == j ? 0 : d2);
    }

  const int metodo = RgMetodo != nullptr ? RgMetodo->ItemIndex() : mhNinguna;
  if (metodo != mhHotelling && metodo != mhHotellingBonferroni) return;
  // N counts the records of all the levels, not just those of a pair, because the covariance
  // matrix is shared by every comparison. The counts are stored as reals, hence the rounding.
  double suma = 0;
  for (int l = 1; l <= modelo.Fn.Count(); ++l) suma += modelo.Fn.Getvalue(l);
  const int N = static_cast<int>(std::nearbyint(suma));
  const int p = modelo.A.GetColumns();
  // The lower bound of 1 keeps the F quantile defined for very small samples. With N = 30, k = 3
  // and p = 2 it is 26.
  const int df2 = std::max(1, N - k - p + 1);
  // With fewer than two means there is no pair to share the level among.
  const double alfaPrima =
      metodo == mhHotellingBonferroni && k >= 2 ? alfa / (k * (k - 1) / 2.0) : alfa;
  // One critical value serves every pair, since the level, p and df2 do not depend on the pair.
  dms = InverseFSnedecorDFunction(1 - alfaPrima, p, df2, 0);
  const double divisor = static_cast<double>(N - k) * p;
  // Reads each distance below the diagonal and writes its decision to the mirrored cell above, so
  // no distance is overwritten before it is used.
  for (int i = 1; i <= k; ++i)
    for (int j = 1; j < i; ++j) {
      const double ni = std::nearbyint(modelo.Fn.Getvalue(i));
      const double nj = std::nearbyint(modelo.Fn.Getvalue(j));
      const double d2 = Getvalue(i, j);
      // A pair with a mean of no records, or a sample without room for the error, has no
      // statistic: it does not differ.
      bool difieren = false;
      if (divisor > 0 && ni + nj > 0 && EsValido(d2)) {
        // Scales the distance to an F statistic. With N = 30, k = 3, p = 2 and ten records in each
        // mean, the factor is 26 / 54 × 100 / 20, about 2.41, so a squared distance of 2 gives f
        // of about 4.81.
        const double f = (N - k - p + 1) / divisor * (ni * nj / (ni + nj)) * d2;
        difieren = f >= dms;
      }
      Setvalue(j, i, difieren ? 1 : 0);
    }
}

std::vector<std::string> TComparacionesMultiplesMultivariadas::Etiquetas(
    int i, const TEfectos& campos) const {
  std::vector<std::string> etiquetas;
  if (campos.Count() > 0 && Metodo != nullptr) {
    F(i, campos, *Metodo, etiquetas);
  } else {
    // Means count from 1 and the treatment names from 0. A mean beyond the end of the names still
    // gets an empty label, which keeps its row aligned with the heading.
    const auto t = static_cast<std::size_t>(i - 1);
    etiquetas.push_back(t < Tratamiento.size() ? Compactar(Tratamiento[t]) : std::string());
  }
  return etiquetas;
}

// Only presents what execute left in the matrix and in M, so execute has to run first for the same
// term.
void TComparacionesMultiplesMultivariadas::show() {
  TEfectos campos;
  Modelo->IdentificarCampos(NombreDelEfecto, campos);
  if (Visualizacion == TVisualizacion::tvLista)
    generarpresentacionenlista(campos);
  else
    MostrarMatriz(campos);
}

void TComparacionesMultiplesMultivariadas::MostrarMatriz(const TEfectos& campos) {
  TResultado& r = *Metodo->Resultado;
  const int k = GetRows();
  r.Title(std::string(TextoDe(Texto::HotellingMatrizD2)));
  r.Title(Formatear(Texto::HotellingComparacionDe, NombreDelEfecto,
                    std::string(TextoDe(Texto::TamNivel)),
                    RtlFormat::EscribirGeneral(alfa, currentdecimalseparator)));
  r.BeginTable();
  EncabezadoDeCamposHotelling(r, campos, NombreDelEfecto);
  for (int j = 1; j <= k; ++j) r.AddStr(std::to_string(j));
  for (int i = 1; i <= k; ++i) {
    r.InsertNewTableRow();
    // The columns are headed by mean numbers alone, so each row label carries its number in
    // parentheses to let a reader match the two.
    const std::string sufijo = "(" + std::to_string(i) + ")";
    for (const std::string& e : Etiquetas(i, campos)) r.AddStr(e + sufijo);
    for (int j = 1; j <= k; ++j) {
      if (j < i)
        r.AddFloat(Getvalue(i, j));
      else if (j == i)
        r.AddStr(" ");
      else
        r.AddStr(Distintas(i, j) ? "*" : " ");
    }
  }
  r.SubTitle(std::string(TextoDe(Texto::ComparacionAsteriscos)));
}

void TComparacionesMultiplesMultivariadas::generarpresentacionenlista(const TEfectos& campos) {
  TMultivariateLinearModel& modelo = *Modelo;
  const int k = GetRows();
  const int c = M.GetColumns();
  // The groups: for each mean, the means that differ neither from it nor from any mean
  // taken into its group before them.
  std::vector<TConjuntoDeEnteros> grupos(static_cast<std::size_t>(k));
  std::vector<int> tamanios(static_cast<std::size_t>(k), 0);
  // The groups are grown greedily. If 1 and 3 differ but 2 differs from neither, mean 1 gives {1,
  // 2}, mean 2 gives {1, 2} as well because 3 clashes with 1, and mean 3 gives {2, 3}. Dropping
  // the repeat leaves two letters, and mean 2 carries both.
  for (int i = 1; i <= k; ++i) {
    TSomeInts& s = grupos[static_cast<std::size_t>(i - 1)].elementos;
    // The bit set ends at index 255, so a mean with a higher number joins no group and shows no
    // letters.
    for (int j = 1; j <= k && j <= kMayorMiembro; ++j) {
      if (Distintas(i, j)) continue;
      bool entra = true;
      for (int m = 1; m <= kMayorMiembro && m <= k && entra; ++m)
        if (s.test(static_cast<std::size_t>(m)) && Distintas(m, j)) entra = false;
      if (entra) s.set(static_cast<std::size_t>(j));
    }
    tamanios[static_cast<std::size_t>(i - 1)] = static_cast<int>(s.count());
  }
  OrdenarRapido(
      0, k - 1, [&](int i) { return tamanios[static_cast<std::size_t>(i)]; },
      [&](int i, int j) {
        // Sizes and groups are swapped together, so the key at a position remains that of the
        // group there. The order left by the sort also decides which group gets which letter.
        std::swap(tamanios[static_cast<std::size_t>(i)], tamanios[static_cast<std::size_t>(j)]);
        std::swap(grupos[static_cast<std::size_t>(i)], grupos[static_cast<std::size_t>(j)]);
      });
  // A set built so that contains another equals it: only repeated sets go.
  for (int g = static_cast<int>(grupos.size()) - 2; g >= 0; --g) {
    // The reference stays valid through the erasures below, because they only remove elements
    // after position g.
    const TSomeInts& s = grupos[static_cast<std::size_t>(g)].elementos;
    for (auto h = static_cast<std::size_t>(g) + 1; h < grupos.size();) {
      if ((grupos[h].elementos & s) == s)
        grupos.erase(grupos.begin() + static_cast<std::ptrdiff_t>(h));
      else
        ++h;
    }
  }
  const int letras = static_cast<int>(grupos.size());

  // The work matrix: mean number, sort key, n, the means, then 0 for a member and 1 for a
  // non-member of each group.
  constexpr int kNumero = 1, kClave = 2, kN = 3, kMedias = 4;
  // With two mean columns and three groups, the means sit in columns 4 and 5, the letters in 6 to
  // 8, and W is 8 columns wide.
  const int primeraLetra = kMedias + c;
  TStatMatrix W;
  W.dim(k, primeraLetra - 1 + letras);
  for (int i = 1; i <= k; ++i) {
    W.Setvalue(i, kNumero, i);
    W.Setvalue(i, kN, modelo.Fn.Getvalue(i));
    for (int j = 1; j <= c; ++j) W.Setvalue(i, kMedias + j - 1, M.Getvalue(i, j));
    std::string patron;
    for (int g = 0; g < letras; ++g) {
      const bool miembro = i <= kMayorMiembro && grupos[static_cast<std::size_t>(g)].elementos.test(
                                                     static_cast<std::size_t>(i));
      W.Setvalue(i, primeraLetra + g, miembro ? 0 : 1);
      patron += miembro ? '0' : '1';
    }
    // A single column sorts by the mean itself. Otherwise the membership pattern is read as a
    // number: with three groups, a mean in the first two only gives 001, that is 1, and one in the
    // last only gives 110. Means with the same letters get equal keys and end up together.
    double clave = 0;
    if (c == 1)
      clave = M.Getvalue(i, 1);
    else if (!patron.empty())
      clave = StrToFloat(convertirnumeromalescrito(patron));
    W.Setvalue(i, kClave, clave);
  }
  // Sorting moves the rows away from their mean numbers; from here on a mean is identified by its
  // kNumero column, not by its row.
  W.sortby(kClave);

  TResultado& r = *Metodo->Resultado;
  const int metodo = RgMetodo != nullptr ? RgMetodo->ItemIndex() : mhNinguna;
  r.Title(std::string(TextoDe(metodo == mhHotellingBonferroni ? Texto::HotellingPruebaBonferroni
                                                              : Texto::HotellingPrueba)) +
          " " + std::string(TextoDe(Texto::ComparacionAlfa)) + "=" + AlfaConDosDecimales(alfa));
  // Follows the same choice as execute, so the matrix and degrees of freedom named here are those
  // behind the distances.
  if (const int e = TerminoDeError(); e >= 0)
    r.SubTitle(Formatear(Texto::ComparacionError,
                         std::string(TextoDe(Texto::MlgMatrizDeCovarianzas)),
                         std::to_string(modelo.FEfectos.getgradosdelibertad(e))));
  else
    r.SubTitle(Formatear(Texto::ComparacionError,
                         std::string(TextoDe(Texto::HotellingCovarianzasComun)),
                         std::to_string(modelo.GetGLSCE())));
  r.BeginTable();
  EncabezadoDeCamposHotelling(r, campos, NombreDelEfecto);
  // When A is the identity the columns of M are the variables themselves and can bear their names;
  // otherwise each is a combination and gets a number.
  const bool identidad = EsIdentidad(modelo.A);
  for (int j = 1; j <= c; ++j)
    r.AddStr(identidad && Metodo != nullptr
                 ? Metodo->LeerListaYEtiqueta(j - 1)
                 : std::string(TextoDe(Texto::HotellingColumnaBA)) + std::to_string(j) + ")");
  r.AddStr(std::string(TextoDe(Texto::MedResN)));
  // One blank heading for each letter column keeps the heading as wide as the rows.
  for (int g = 0; g < letras; ++g) r.AddStr(" ");
  for (int f = 1; f <= k; ++f) {
    r.InsertNewTableRow();
    for (const std::string& e : Etiquetas(static_cast<int>(W.Getvalue(f, kNumero)), campos))
      r.AddStr(e);
    for (int j = 1; j <= c; ++j) r.AddFloat(W.Getvalue(f, kMedias + j - 1));
    r.AddInt(static_cast<int>(W.Getvalue(f, kN)));
    // A 0 in W marks a member, and each group keeps its own column, so equal letters line up
    // vertically.
    for (int g = 0; g < letras; ++g)
      r.AddStr(W.Getvalue(f, primeraLetra + g) == 0 ? LetraDeGrupoHotelling(g + 1) : " ");
  }
  r.SubTitle(Formatear(Texto::FriedmanNotaLetras, AlfaConDosDecimales(alfa)));
  r.Title("");
}

}  // namespace corvana
