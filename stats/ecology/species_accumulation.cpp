/*
 * Estimates accumulation curves by simulation. Records become species numbers, random trajectories
 * over those numbers fill the count table S, and each sample size of S is reduced to a median and
 * two percentiles. The steps share no state except the program-wide random generator, but the same
 * T and the same number of records must be passed along, because S is a flat vector without its
 * own dimensions.
 */
#include "stats/ecology/species_accumulation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"

namespace corvana {

int TrayectoriasPedidas(const std::string& texto) {
  const std::string reparado = convertirnumeromalescrito(texto);
  // A typed 300 stays 300, a word gives 100, and 3 or a negative number is raised to 10 below.
  const int T = EsUnNumero(reparado) ? StrToInt(reparado) : 100;
  return std::max(T, 10);
}

std::vector<int> EspeciesDeLosRegistros(const TvectorReal& valores, int& distintas) {
  // Each record's text is looked up once, so the draws only compare numbers.
  std::map<std::string, int> numeroDe;
  std::vector<int> especies(static_cast<std::size_t>(valores.Count()), -1);
  for (int i = 1; i <= valores.Count(); ++i) {
    const double v = valores.Getvalue(i);
    if (!EsValido(v)) continue;
    // A known text keeps its number and a new one gets the current size of the map, so the numbers
    // have no gaps. The values 3, missing, 3, 7 become 0, -1, 0, 1 with 2 distinct species.
    const auto [lugar, nueva] =
        numeroDe.try_emplace(RtlFormat::EscribirGeneral(v, '.'), static_cast<int>(numeroDe.size()));
    especies[static_cast<std::size_t>(i - 1)] = lugar->second;
  }
  distintas = static_cast<int>(numeroDe.size());
  return especies;
}

std::vector<int> TrayectoriasDeAcumulacion(const std::vector<int>& especies, int distintas, int T,
                                           TBarradeProgreso* progreso) {
  const int n = static_cast<int>(especies.size());
  std::vector<int> S(static_cast<std::size_t>(n) * static_cast<std::size_t>(std::max(T, 0)));
  // The trajectory that last saw each species, so nothing is emptied between trajectories.
  std::vector<int> vistaEn(static_cast<std::size_t>(distintas), -1);
  for (int k = 0; k < T; ++k) {
    int cuenta = 0;
    for (int L = 0; L < n; ++L) {
      const int e = especies[static_cast<std::size_t>(PlatformRandom::Entero(n))];
      // A mark equal to k means the species was already counted in this trajectory; the initial -1
      // matches no trajectory.
      if (e >= 0 && vistaEn[static_cast<std::size_t>(e)] != k) {
        vistaEn[static_cast<std::size_t>(e)] = k;
        ++cuenta;
      }
      S[static_cast<std::size_t>(L) * static_cast<std::size_t>(T) + static_cast<std::size_t>(k)] =
          cuenta;
    }
    if (progreso) progreso->setposicion(k + 1);
  }
  return S;
}

TCurvasDeAcumulacion ResumenDeTrayectorias(const std::vector<int>& S, int T, int n,
                                           int confianzaPorCiento, TBarradeProgreso* progreso) {
  // A confidence of 95 gives the percentiles 2.5 and 97.5.
  const double bajo = (100.0 - confianzaPorCiento) / 2;
  const double alto = 100.0 - bajo;
  TCurvasDeAcumulacion c;
  TvectorReal columna;
  columna.dim(T);
  for (int L = 0; L < n; ++L) {
    for (int k = 0; k < T; ++k)
      columna.Setvalue(k + 1, S[static_cast<std::size_t>(L) * static_cast<std::size_t>(T) +
                                static_cast<std::size_t>(k)]);
    c.mediana.push_back(columna.Mediana());
    c.inferior.push_back(columna.Percentil(bajo));
    c.superior.push_back(columna.Percentil(alto));
    if (progreso) progreso->setposicion(L + 1);
  }
  return c;
}

double FraccionDeSuavizado(int n) {
  // Up to 100 records the span is 0.5; beyond that it covers about 50 points, so 300 records give
  // 0.16667.
  const double f = std::min(0.5, 50.0 / n);
  return std::nearbyint(f * 1e5) / 1e5;
}

// The result is the next multiple of 4 strictly above m: 7 gives 8, but 8 gives 12, so a curve
// never touches the upper limit.
double LimiteDeEje(double m) { return 4 * std::floor((m + 4) / 4); }

}  // namespace corvana
