// THCluster's number-of-clusters indices: the hierarchy cut at every k, each criterion of
// cluster_indices.h over the given distances.
#include <algorithm>
#include <string>

#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "stats/multivariate/cluster_indices.h"
#include "stats/multivariate/hierarchical_clustering.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// The progress window of one index: shown at once, captioned per k.
class ProgresoDelIndice {
 public:
  ProgresoDelIndice(IdTexto titulo, int pasos) : titulo_(titulo) {
    barra_.setmin(0);
    // At least one step, so that a MaxK of 0 still gives the bar a range that is not empty.
    barra_.setmax(std::max(pasos, 1));
    barra_.setposicion(0);
    barra_.Show();
  }
  // Closing here covers a normal return and an exception thrown by one of the index calculations
  // alike.
  ~ProgresoDelIndice() { barra_.cerrar(); }
  ProgresoDelIndice(const ProgresoDelIndice&) = delete;
  ProgresoDelIndice& operator=(const ProgresoDelIndice&) = delete;
  void Paso(int a, int b) {
    barra_.setCaption(Formatear(titulo_, a, b));
    barra_.next();
  }

 private:
  IdTexto titulo_;
  TBarradeProgreso barra_;
};

// The indices call this before their first cut, so a position their loop never reaches reads as
// missing instead of keeping an old value. A negative n gives an empty vector.
void Faltantes(TvectorReal& v, int n) {
  v.dim(std::max(n, 0));
  v.LlenarConstante(MissingValue);
}

}  // namespace

TVectorEntero THCluster::Membresia(int k) {
  FNconglo = k;
  construirgrupos();
  const int n = Objetos();
  TVectorEntero g;
  g.dim(n);
  // At k = 1 construirgrupos empties P and GetConglomeradoID answers 0 for every object; the
  // maximum turns that into group 1.
  for (int i = 1; i <= n; ++i) g.Setvalue(i, std::max(GetConglomeradoID(i), 1));
  return g;
}

void THCluster::CalcularGap(TvectorReal& Gaps, TvectorReal& Sd, int B, int Kmax) {
  // One cut more than asked, since the usual gap rule compares the gap at k with the one at k + 1:
  // a Kmax of 5 computes six cuts.
  const int ultimo = Kmax + 1;
  Faltantes(Gaps, ultimo);
  Faltantes(Sd, ultimo);
  ProgresoDelIndice progreso(Texto::IndiceGapCalculando, ultimo);
  for (int k = 1; k <= ultimo; ++k) {
    progreso.Paso(k, ultimo);
    const TGap r = gapTibshirani2001(*FD, Membresia(k), B);
    Gaps.Setvalue(k, r.gap);
    Sd.Setvalue(k, r.s);
  }
}

void THCluster::CalcularCalinskiHarabasz(TvectorReal& CH, int MaxK) {
  Faltantes(CH, MaxK);
  ProgresoDelIndice progreso(Texto::IndiceCalinskiHarabaszCalculando, MaxK);
  // With MaxK = 5 the values for k = 2..5 land in positions 1..4 and position 5 stays missing.
  for (int k = 2; k <= MaxK; ++k) {
    progreso.Paso(k, MaxK);
    CH.Setvalue(k - 1, PseudoFCalinskiHarabasz1974(*FD, Membresia(k)));
  }
}

void THCluster::CalcularHartigan(TvectorReal& H, int MaxK) {
  // The parameter H hides the member H here, so the merge heights are not touched.
  Faltantes(H, MaxK);
  if (MaxK < 2) return;
  ProgresoDelIndice progreso(Texto::IndiceHartiganCalculando, MaxK);
  // Downwards, each cut is the next k's "k + 1".
  TVectorEntero siguiente = Membresia(MaxK);
  for (int k = MaxK - 1; k >= 1; --k) {
    progreso.Paso(MaxK - k, MaxK);
    TVectorEntero g = Membresia(k);
    H.Setvalue(k, Hartigan1975(*FD, g, siguiente));
    // Handing the cut on saves making it twice: MaxK = 4 needs four cuts for the pairs (3, 4), (2,
    // 3) and (1, 2).
    siguiente = std::move(g);
  }
}

void THCluster::CalcularSiluetas(TvectorReal& S, int MaxK) {
  Faltantes(S, MaxK);
  ProgresoDelIndice progreso(Texto::IndiceSiluetaCalculando, MaxK);
  for (int k = 2; k <= MaxK; ++k) {
    progreso.Paso(MaxK - k, MaxK);
    S.Setvalue(k - 1, SilhouetteKaufmanRousseeuw1990(*FD, Membresia(k)));
  }
}

void THCluster::CalcularCCC(TvectorReal& values, int MaxK, int B) {
  Faltantes(values, MaxK);
  ProgresoDelIndice progreso(Texto::IndiceCCCCalculando, MaxK);
  for (int k = 2; k <= MaxK; ++k) {
    progreso.Paso(k, MaxK);
    values.Setvalue(k - 1, CCCSarle1983(*FD, Membresia(k), B));
  }
}

}  // namespace corvana
