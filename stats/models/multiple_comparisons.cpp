/*
 * Starts from a matrix in which every pair of cells differs and clears the pairs a procedure finds
 * alike. execute copies the model's means and sizes into a working matrix sorted by mean and
 * passes it to the routine picked in the selector, which works by a critical difference, by
 * cutting a cluster tree or by grouping. These routines speak of rows of the sorted matrix, and
 * Iguales turns rows back into cell numbers. alfa, cme and gle must be set before execute, and
 * pvalor too for DGC. F stands apart: it turns a cell number into factor labels.
 */
#include "stats/models/multiple_comparisons.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/numeric/f_distribution.h"
#include "core/numeric/stat_matrix.h"
#include "core/numeric/student_t_distribution.h"
#include "core/numeric/studentized_range_distribution.h"
#include "stats/models/critical_value_tables.h"
#include "stats/models/linear_model.h"
#include "stats/models/model_terms.h"
#include "stats/multivariate/average_linkage_tree.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/hierarchical_clustering.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Columns of the working matrix.
constexpr int kCelda = 1;
constexpr int kMedia = 2;
constexpr int kTamano = 3;

double MediaDe(const Tmatriz& M, int r) { return M.Getvalue(r, kMedia); }
double TamanoDe(const Tmatriz& M, int r) { return M.Getvalue(r, kTamano); }

}  // namespace

std::vector<std::string> MetodosDeComparacion() {
  std::vector<std::string> items;
  // The order must follow the enum MetodoDeComparacion, because execute and generartitulo use the
  // item index as the method's number: MetodoDgc sits at 2, the value of mcDGC.
  for (const IdTexto t :
       {Texto::KWNinguna, Texto::MetodoLsdFisher, Texto::MetodoDgc, Texto::MetodoJollife,
        Texto::MetodoBonferroni, Texto::MetodoTukey, Texto::MetodoDuncan, Texto::MetodoSnk,
        Texto::MetodoBss, Texto::MetodoScottKnott, Texto::MetodoScheffe})
    items.emplace_back(TextoDe(t));
  return items;
}

TcomparacionesMultiples::TcomparacionesMultiples(GrupoDeOpciones* rgMetodo,
                                                 TLinearRegressionModel* modelo)
    : RgMetodo(rgMetodo), Metodo(modelo ? modelo->Metodo : nullptr), Modelo(modelo) {
  if (RgMetodo) RgMetodo->Llenar(MetodosDeComparacion());
}

// Rows are in mean order, so row a may hold a higher cell number than row b. Taking the smaller as
// row index keeps the write in the upper triangle: rows holding cells 5 and 2 clear (2, 5).
void TcomparacionesMultiples::Iguales(const Tmatriz& M, int a, int b) {
  const int ca = static_cast<int>(M.Getvalue(a, kCelda));
  const int cb = static_cast<int>(M.Getvalue(b, kCelda));
  Setvalue(std::min(ca, cb), std::max(ca, cb), 0);
}

void TcomparacionesMultiples::execute() {
  const TvectorReal& medias = Modelo->FMedias;
  const int k = medias.Count();
  int d = 0;
  for (int i = 1; i <= k; ++i)
    if (EsValido(medias.Getvalue(i))) ++d;
  dim(k, k);
  SetToZero();
  TStatMatrix M;
  M.dim(k, 3);
  for (int i = 1; i <= k; ++i) {
    M.Setvalue(i, kCelda, i);
    M.Setvalue(i, kMedia, medias.Getvalue(i));
    M.Setvalue(i, kTamano, Modelo->FN.Getvalue(i));
  }
  M.DropMissing();
  M.sortby(kMedia);
  // Cells whose mean is missing are no longer in M, so no procedure reaches them and their pairs
  // keep this 1. With no method chosen every pair keeps it.
  for (int i = 1; i <= k; ++i)
    for (int j = i + 1; j <= k; ++j) Setvalue(i, j, 1);
  if (d < 2 || M.GetRows() < 2) return;
  // One common size for cells of unequal size: 4 and 12 give 2 / (1/4 + 1/12) = 6, below their
  // plain average of 8.
  const double H = M.GetCol(kTamano).MediaArmonica();

  switch (RgMetodo ? RgMetodo->ItemIndex() : mcNinguna) {
    case mcLSDFisher:
    case mcBonferroni:
    case mcScheffe:
      ConT(M, RgMetodo->ItemIndex(), H, k);
      break;
    case mcTukey:
    case mcDuncan:
    case mcSNK:
      ConTabla(M, RgMetodo->ItemIndex(), H);
      break;
    case mcDGC:
      DGC(M, H);
      break;
    case mcJollife:
      Jollife(M, H);
      break;
    case mcBSS:
      BSS(M);
      break;
    case mcScottKnott:
      ScottKnott(M);
      break;
    default:
      break;
  }
}

void TcomparacionesMultiples::ConT(const Tmatriz& M, int metodo, double H, int k) {
  const int d = M.GetRows();
  if (metodo == mcLSDFisher) {
    // Two-sided, so alfa is halved: 0.05 asks for the 0.975 quantile.
    dms2 = InverseTStudentDFunction(1 - alfa / 2, gle);
  } else if (metodo == mcBonferroni) {
    // The level is shared among all pairs: 4 means make 6 pairs, and 0.05 / 12 is left in each
    // tail.
    const double pares = d * (d - 1) / 2.0;
    dms2 = InverseTStudentDFunction(1 - alfa / (2 * pares), gle);
  } else {
    dms2 = std::sqrt((k - 1) * InverseFSnedecorDFunction(1 - alfa, k - 1, gle, 0));
  }
  // A single figure for the title, based on the harmonic size. The decisions below use each pair's
  // own sizes instead.
  minimadiferenciasignificativa = EsValido(H) && H > 0 ? dms2 * std::sqrt(2 * cme / H) : 0;
  for (int a = 1; a <= d; ++a)
    for (int b = a + 1; b <= d; ++b) {
      const double na = TamanoDe(M, a);
      const double nb = TamanoDe(M, b);
      // An empty cell gives a difference of 0, and since the test below is strict, its pairs stay
      // marked as different.
      dms = na * nb <= 0 ? 0 : dms2 * std::sqrt(cme * (na + nb) / (na * nb));
      if (std::abs(MediaDe(M, a) - MediaDe(M, b)) < dms) Iguales(M, a, b);
    }
}

std::string TcomparacionesMultiples::ArchivoDeTabla(const char* prefijo) const {
  // The level is matched within a tolerance because a decimal such as 0.05 has no exact binary
  // form. DGC at 0.05 yields DGC05.txt.
  const char* nivel = std::abs(alfa - 0.10) < 1e-9   ? "10"
                      : std::abs(alfa - 0.05) < 1e-9 ? "05"
                      : std::abs(alfa - 0.01) < 1e-9 ? "01"
                                                     : nullptr;
  // The tables exist for these three levels only; the dialog offers no other with them.
  if (!nivel) throw ErrorCorvana("No critical-value table for this significance level");
  return RutaDeTabla(std::string(prefijo) + nivel + ".txt");
}

void TcomparacionesMultiples::ConTabla(const Tmatriz& M, int metodo, double H) {
  TvectorReal q;
  // Tukey and SNK read the same table and differ only in the column they take. Above 120 degrees
  // of freedom all lookups ask for 121.
  LeerVectorDeCuantiles(ArchivoDeTabla(metodo == mcDuncan ? "Duncan" : "QTukey"), q,
                        gle > 120 ? 121 : gle);
  const int d = M.GetRows();
  const double escala = EsValido(H) && H > 0 ? std::sqrt(cme / H) : 0;
  for (int a = 1; a <= d; ++a)
    for (int b = a + 1; b <= d; ++b) {
      // Tukey uses the number of means for every pair, the others the number of means the pair
      // spans: with 5 means, rows 2 and 4 give 5 for Tukey and 3 for SNK and Duncan.
      const int p = metodo == mcTukey ? d : b - a + 1;
      // When there are more means than the table has quantiles, the last quantile serves for the
      // rest.
      dms = q.Getvalue(std::min(p, q.Count())) * escala;
      const double diferencia = std::abs(MediaDe(M, a) - MediaDe(M, b));
      const bool difieren = metodo == mcDuncan ? diferencia > dms : diferencia >= dms;
      if (!difieren) Iguales(M, a, b);
    }
  // For Tukey dms is the same for all pairs, so the value left by the last one is the common
  // difference.
  if (metodo == mcTukey) minimadiferenciasignificativa = dms;
}

void TcomparacionesMultiples::DGC(const Tmatriz& M, double H) {
  const int d = M.GetRows();
  const int n = static_cast<int>(std::nearbyint(H));
  // One replicate per mean leaves the threshold's law no degree of freedom; its quantile is
  // taken at two, the smallest size it is defined for, as the table lookup does.
  const int repeticiones = std::max(n, 2);
  TStatMatrix datos;
  datos.dim(d, 1);
  // Leaf r of the tree is row r of M, which is what lets Union(a, b) and Iguales(M, a, b) share
  // their indices.
  for (int r = 1; r <= d; ++r) datos.Setvalue(r, 1, MediaDe(M, r));
  TArbolDePromedios promedios(datos);
  THCluster& arbol = promedios.arbol;

  const double Q =
      d == 2 ? std::sqrt(2 * InverseFSnedecorDFunction(1 - alfa, 1, 2 * (repeticiones - 1), 0))
             : buscarpercentildeQ(ArchivoDeTabla("DGC"), repeticiones, d);
  dms = n > 0 ? Q * std::sqrt(cme / n) : 0;
  // When the overall test is significant, the threshold may not exceed the height of the root.
  // With a threshold of 5 and a root at 4 it becomes 4, and as the comparison below is strict, the
  // pairs that join only at the root remain different.
  if (pvalor <= alfa) dms = std::min(dms, arbol.rootnodedistance());
  for (int a = 1; a <= d; ++a)
    for (int b = a + 1; b <= d; ++b) {
      const double altura = arbol.Union(a, b);
      if (EsValido(altura) && altura < dms) Iguales(M, a, b);
    }
}

void TcomparacionesMultiples::Jollife(const Tmatriz& M, double H) {
  const int d = M.GetRows();
  const double escala = EsValido(H) && H > 0 ? std::sqrt(cme / H) : 0;
  TDistancia distancias;
  distancias.dim(d);
  for (int a = 1; a <= d; ++a)
    for (int b = 1; b < a; ++b) {
      // The distance is a probability, not a difference of means: the studentized range
      // distribution at the pair's scaled difference, for the a - b + 1 means it spans. Values
      // near 1 speak for a real difference.
      const double s = escala > 0 ? std::abs(MediaDe(M, a) - MediaDe(M, b)) / escala : MissingValue;
      distancias.Setvalue(
          a, b, EsValido(s) ? RangosEstudentizadosDFunction(s, a - b + 1, gle) : MissingValue);
    }
  THCluster arbol;
  arbol.FD = &distancias;
  arbol.MetodoConglomerado = TMetodoConglomerado::SingleLinkage;
  arbol.execute();
  // The tree is cut on the same probability scale: at alfa 0.05, cells joined below 0.95 count as
  // alike.
  dms = 1 - alfa;
  for (int a = 1; a <= d; ++a)
    for (int b = a + 1; b <= d; ++b) {
      const double altura = arbol.Union(a, b);
      if (EsValido(altura) && altura < dms) Iguales(M, a, b);
    }
}

void F(int indice, const TEfectos& Campos, TOperGen& Metodo, std::vector<std::string>& lista) {
  lista.clear();
  const int factores = Campos.Count();
  if (factores == 0) return;
  std::vector<const std::vector<std::string>*> niveles;
  for (int i = 0; i < factores; ++i)
    niveles.push_back(&Metodo.LeerDatosXCategorias(Campos.getLookUp(i)));
  // Starting at -1 makes the first step set every position to 0, since reaching 0 carries on to
  // the factor before. With 2 and 3 levels, cells 1 to 4 are (0,0), (0,1), (0,2), (1,0).
  std::vector<int> posicion(static_cast<std::size_t>(factores), -1);
  // The odometer step: one more at position i, carrying into the one before on a wrap.
  const auto sumar = [&](int i) {
    for (; i >= 0; --i) {
      const int m = static_cast<int>(niveles[static_cast<std::size_t>(i)]->size());
      int& p = posicion[static_cast<std::size_t>(i)];
      p = m > 0 ? (p + 1) % m : 0;
      if (p != 0) break;
    }
  };
  for (int paso = 0; paso < indice; ++paso) sumar(factores - 1);
  for (int i = 0; i < factores; ++i) {
    const auto& categorias = *niveles[static_cast<std::size_t>(i)];
    const int p = posicion[static_cast<std::size_t>(i)];
    // A factor with no categories gives an empty label, so the list still has one entry per
    // factor.
    lista.push_back(p >= 0 && p < static_cast<int>(categorias.size())
                        ? categorias[static_cast<std::size_t>(p)]
                        : std::string());
  }
}

}  // namespace corvana
