#include "stats/sampling/empirical_sampling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/window/new_data_table.h"
#include "stats/models/regression_threads.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

TDistribucionEmpirica DistribucionEmpirica(const std::vector<double>& valores,
                                           const std::vector<double>& frecuencias) {
  std::vector<std::pair<double, std::int32_t>> filas;
  for (std::size_t i = 0; i < valores.size(); ++i) {
    if (!EsValido(valores[i])) continue;
    const double f = i < frecuencias.size() ? frecuencias[i] : 1.0;
    filas.emplace_back(valores[i],
                       EsValido(f) && f > 0 ? static_cast<std::int32_t>(std::nearbyint(f)) : 0);
  }
  std::stable_sort(filas.begin(), filas.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  TvectorReal v;
  v.dim(static_cast<int>(filas.size()));
  for (std::size_t i = 0; i < filas.size(); ++i) {
    v.Setvalue(static_cast<int>(i) + 1, filas[i].first);
    v.SetFreq(static_cast<int>(i) + 1, filas[i].second);
  }
  TDistribucionEmpirica d;
  d.x.resize(filas.size());
  d.F.resize(filas.size());
  // Tied values share their F, so it is asked once per distinct value.
  for (int i = static_cast<int>(filas.size()); i >= 1; --i) {
    const auto r = static_cast<std::size_t>(i - 1);
    const bool igualAlSiguiente = r + 1 < filas.size() && filas[r + 1].first == filas[r].first;
    d.F[r] = igualAlSiguiente ? d.F[r + 1] : v.FrecuenciaRelativaAcumulada(i);
    d.x[r] = filas[r].first;
  }
  // One stretch per row; F does not decrease, as the guide needs (a single observation's
  // missing F is never searched).
  if (d.F.size() > 1 && EsValido(d.F.front()) && std::is_sorted(d.F.begin(), d.F.end())) {
    const std::size_t tramos = d.F.size();
    d.guia.resize(tramos + 1);
    for (std::size_t g = 0; g <= tramos; ++g)
      d.guia[g] = static_cast<std::int32_t>(
          std::lower_bound(d.F.begin(), d.F.end(),
                           static_cast<double>(g) / static_cast<double>(tramos)) -
          d.F.begin());
  }
  return d;
}

namespace {

// The first row whose F reaches u, as std::lower_bound over the whole of F finds it.
std::size_t PrimeraQueAlcanza(const TDistribucionEmpirica& d, double u) {
  auto desde = d.F.begin();
  auto hasta = d.F.end();
  if (!d.guia.empty()) {
    const std::size_t tramos = d.guia.size() - 1;
    const std::size_t g =
        u > 0 ? std::min(tramos - 1, static_cast<std::size_t>(u * static_cast<double>(tramos))) : 0;
    const auto a = d.F.begin() + d.guia[g];
    const auto b = d.F.begin() + d.guia[g + 1];
    // The stretch holds the answer when the row before it is below u and the row after it
    // reaches u; a u that rounding put beside its stretch searches the whole.
    if ((a == d.F.begin() || *(a - 1) < u) && (b == d.F.end() || !(*b < u))) {
      desde = a;
      hasta = b;
    }
  }
  return static_cast<std::size_t>(std::lower_bound(desde, hasta, u) - d.F.begin());
}

}  // namespace

double ValorPorInversion(const TDistribucionEmpirica& d, double u) {
  if (d.x.empty()) return MissingValue;
  // A single observation has a missing F, which reaches no u; otherwise F does not
  // decrease, so the first row reaching u is found by bisection.
  if (!EsValido(d.F.front())) return d.x.back();
  const std::size_t r = PrimeraQueAlcanza(d, u);
  if (r == d.F.size()) return d.x.back();
  // At or below the first F the tie at the minimum holds the mass: nothing lies below it.
  if (r == 0) return d.x[0];
  const double xlo = d.x[r - 1];
  const double Flo = d.F[r - 1];
  return xlo + (d.x[r] - xlo) / (d.F[r] - Flo) * (u - Flo);
}

namespace {

// The table the samples go into, opened and shaped at the first sample.
TGrilla* PrepararTabla(const TOpcionesMuestreoEmpirico& o, const std::string& etiqueta) {
  TGrilla* tabla = AbrirTablaNueva(std::string(TextoDe(Texto::MdeMuestras)));
  if (!tabla) return nullptr;
  tabla->SetEnabled(false);
  tabla->GrabarTipoDato(1, tdReal);
  if (o.unicaColumna) {
    tabla->AgregarColumna(tdReal);
    tabla->GrabarEtiqueta(1, std::string(TextoDe(Texto::MdeMuestra)));
    tabla->GrabarTipoDato(1, tdEntero);
    tabla->GrabarEtiqueta(2, etiqueta);
    tabla->AgregarFilas(o.muestras * o.tamanio - tabla->LeerNroRegistros());
  } else {
    for (int s = 2; s <= o.muestras; ++s) tabla->AgregarColumna(tdReal);
    tabla->AgregarFilas(o.tamanio - tabla->LeerNroRegistros());
    for (int s = 1; s <= o.muestras; ++s)
      tabla->GrabarEtiqueta(s, Formatear(Texto::MdeEtiquetaDeColumna, etiqueta, std::to_string(s)));
  }
  return tabla;
}

}  // namespace

void MuestrearDesdeDistribucionEmpirica(TOperGen& op, const TOpcionesMuestreoEmpirico& o,
                                        std::function<double()> uniforme) {
  const int registros = op.RegistrosDe.Count();
  std::vector<double> valores(static_cast<std::size_t>(registros));
  std::vector<double> frecuencias(static_cast<std::size_t>(registros));
  for (int i = 1; i <= registros; ++i) {
    valores[static_cast<std::size_t>(i - 1)] = op.LeerDatosY(i, 1);
    frecuencias[static_cast<std::size_t>(i - 1)] = op.LeerDatosF(i, 1);
  }
  const TDistribucionEmpirica d = DistribucionEmpirica(valores, frecuencias);
  if (d.x.empty()) {
    op.Error = true;
    op.ErrorMessage = std::string(TextoDe(Texto::NoHayDatosDisponibles));
    return;
  }
  if (!uniforme) {
    PlatformRandom::SembrarConReloj();
    uniforme = [] { return PlatformRandom::Uniforme(); };
  }
  const std::string etiqueta = op.LeerListaYEtiqueta(0);
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(o.muestras * o.tamanio);
  TGrilla* tabla = PrepararTabla(o, etiqueta);
  if (!tabla) return;
  progreso.Show();
  // Every draw first, on this thread and in the generator's order, a sample after the
  // other; then their texts, which take most of the time, one sample per task over the
  // worker threads. A task writes only its own sample's cells, so the table is the same
  // whatever the number of threads.
  const auto tamanio = static_cast<std::size_t>(o.tamanio);
  std::vector<double> extraidos(static_cast<std::size_t>(o.muestras) * tamanio);
  int escritos = 0;
  for (double& x : extraidos) {
    x = ValorPorInversion(d, uniforme());
    progreso.setposicion(++escritos);
  }
  // The columns are looked up here, as the table asks its grid how many there are; they are
  // typed already and every text written is a number, so the cells are set directly rather
  // than checked one by one.
  std::vector<TColumnaGrilla*> columnas;
  for (int j = 1; j <= (o.unicaColumna ? 2 : o.muestras); ++j)
    columnas.push_back(tabla->LeerColumnas(j));
  const char separador = currentdecimalseparator;
  hilos::EnParalelo(static_cast<std::size_t>(o.muestras), [&](std::size_t t) {
    const int s = static_cast<int>(t) + 1;
    const std::string muestra = std::to_string(s);
    TColumnaGrilla* numeros = columnas[o.unicaColumna ? 0 : t];
    TColumnaGrilla* valores = columnas[o.unicaColumna ? 1 : t];
    const int primera = o.unicaColumna ? (s - 1) * o.tamanio : 0;
    const double* x = extraidos.data() + t * tamanio;
    for (int k = 1; k <= o.tamanio; ++k) {
      if (o.unicaColumna) numeros->SetString(primera + k, muestra);
      valores->SetString(primera + k, RtlFormat::EscribirGeneral(x[k - 1], separador));
    }
  });
  tabla->SetEditada(true);
  tabla->AjustarAnchoColumnas();
  tabla->SetEnabled(true);
  tabla->show();
  progreso.Hide();
}

}  // namespace corvana
