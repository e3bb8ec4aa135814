/*
 * Lists the samples of a finite population and stores one row of results for each recorded sample.
 * FijarPoblacion must come first, then Recontar with the text of TextoDelConteo, because simple
 * random enumeration relies on the count and the subsampling switch that Recontar leaves behind.
 * ObtenerMuestras then picks an enumerator, which builds sets of 1-based positions and hands them
 * to Registrar. Registrar appends to the flat vector E, whose row width is columnas_.
 */
#include "stats/sampling/all_possible_samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/missing_value.h"
#include "core/platform/platform_random.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The vector must not be empty, since its size is the divisor; MediaPoblacional checks this, and
// samples have at least one value.
double Media(const std::vector<double>& v) {
  long double s = 0;
  for (const double x : v) s += x;
  return static_cast<double>(s / static_cast<long double>(v.size()));
}

// Sum of squared deviations from the mean, in two passes.
double SumaDeCuadrados(const std::vector<double>& v, double media) {
  long double s = 0;
  for (const double x : v) s += (static_cast<long double>(x) - media) * (x - media);
  return static_cast<double>(s);
}

bool EsLista(TResultadoDeMuestra r) {
  return r == TResultadoDeMuestra::Indices || r == TResultadoDeMuestra::Valores;
}

// Moves the progress window every 2 % of its range; cheap to call for every sample. The
// window repaints only at its own steps of a twentieth of its range, so each position given
// is the last of those steps reached.
class AvanceCadaDosPorciento {
 public:
  // Both steps are at least 1, so a small total moves on every call and the modulus in Avanzar
  // never divides by zero. A total of 1000 gives a step of 20 calls and a window step of 50.
  AvanceCadaDosPorciento(TBarradeProgreso& barra, std::int64_t total)
      : barra_(barra),
        paso_(std::max<std::int64_t>(total / 50, 1)),
        pasoDeLaVentana_(std::max<std::int64_t>(std::llround(static_cast<double>(total) / 20), 1)),
        falta_(paso_) {}
  void Avanzar(std::int64_t posicion) {
    if (--falta_ > 0) return;
    falta_ = paso_;
    // The count of sets can pass the bar's maximum, because ObtenerMuestras may lower the sample
    // size after the count was taken.
    posicion = std::min<std::int64_t>(posicion, barra_.max());
    // With a window step of 50, position 60 is given as 50.
    barra_.setposicion(static_cast<int>(posicion - posicion % pasoDeLaVentana_));
  }

 private:
  TBarradeProgreso& barra_;
  std::int64_t paso_;
  std::int64_t pasoDeLaVentana_;
  std::int64_t falta_;
};

}  // namespace

// Old results go with the old population. The count is left as it was, so Recontar has to follow
// before simple random samples are enumerated.
void TEnumeracionDeMuestras::FijarPoblacion(std::vector<double> valores) {
  Y = std::move(valores);
  E.clear();
  columnas_ = 0;
  ke_ = 0;
}

double TEnumeracionDeMuestras::MediaPoblacional() const {
  return Y.empty() ? MissingValue : Media(Y);
}

double TEnumeracionDeMuestras::VarianzaPoblacional() const {
  if (Y.empty()) return MissingValue;
  return SumaDeCuadrados(Y, Media(Y)) / static_cast<double>(Y.size());
}

std::string TEnumeracionDeMuestras::TextoDelConteo(int k, bool sistematico) const {
  // Integer division: 10 values with k = 3 give 3 systematic samples.
  if (sistematico) return std::to_string(k > 0 ? N() / k : 0);
  return std::to_string(std::llround(Combinatoria(N(), k)));
}

void TEnumeracionDeMuestras::Recontar(const std::string& textoDelConteo) {
  textoDelConteo_ = textoDelConteo;
  // The flag goes down before the conversion, so if StrToInt throws it stays down and
  // ObtenerMuestras knows that MuestrasPosibles is not current.
  conteoLeido_ = false;
  MuestrasPosibles = StrToInt(textoDelConteo);
  conteoLeido_ = true;
  Muestrear = MuestrasPosibles > MaximoDeMuestrasRegistradas;
  if (!Muestrear) {
    // A count within the limit arms the notice again for the next time it is exceeded.
    avisoDeSubmuestreo = -1;
    return;
  }
  if (avisoDeSubmuestreo != -1) return;
  // P is at least 1 here. For 53130 possible samples, P is 5 and the subsample has 10626, so the
  // size announced can be above 10000.
  const std::int64_t P = MuestrasPosibles / MaximoDeMuestrasRegistradas;
  tamanosubmuestra = MuestrasPosibles / P;
  Ui().Informacion(Formatear(Texto::MpAvisoDeSubmuestreo, textoDelConteo,
                             std::to_string(MaximoDeMuestrasRegistradas),
                             TextoDe(Texto::TituloAplicacion), std::to_string(tamanosubmuestra)));
  avisoDeSubmuestreo = 0;
}

void TEnumeracionDeMuestras::ObtenerMuestras(const TOpcionesMuestrasPosibles& o) {
  E.clear();
  columnas_ = 0;
  // The whole population is never taken as a sample: with N = 6 a size of 6 becomes 5. A
  // population of fewer than two values gives no samples, and the next line leaves the results
  // empty.
  ke_ = std::min(o.tamanio, N() - 1);
  if (ke_ < 1) return;
  // Converting the rejected text again raises the same error for the caller.
  if (!o.sistematico && !conteoLeido_) StrToInt(textoDelConteo_);
  // The threshold is read only for the proportion, so bad text in it does not stop the other
  // results.
  const double umbral =
      o.resultado == TResultadoDeMuestra::Proporcion ? StrToFloat(o.umbral) : 0.0;
  columnas_ = EsLista(o.resultado) ? ke_ : 1;
  v_.resize(static_cast<std::size_t>(ke_));
  if (o.sistematico)
    EnumerarSistematico(o, umbral);
  else
    EnumerarMAS(o, umbral);
  avisoDeSubmuestreo = -1;
}

// Walks every index set in lexicographic order, even when subsampling, and records either all of
// them or every P-th one from a random start.
void TEnumeracionDeMuestras::EnumerarMAS(const TOpcionesMuestrasPosibles& o, double umbral) {
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(static_cast<int>(std::clamp<std::int64_t>(MuestrasPosibles, 0, INT32_MAX)));
  progreso.setMostrarCadaTantoPorciento(2);
  const std::string conteo = std::to_string(MuestrasPosibles);
  progreso.setCaption(Muestrear ? Formatear(Texto::MpMuestreando, std::to_string(tamanosubmuestra),
                                            conteo)
                                : Formatear(Texto::MpGenerandoMuestras, conteo));
  configuraciones = 0;
  progreso.Show();
  AvanceCadaDosPorciento avance(progreso, MuestrasPosibles);

  const int N = this->N();
  const int k = ke_;
  // x holds the current index set (1-based positions); u_i = N - k + i bounds position i.
  std::vector<int> x(static_cast<std::size_t>(k));
  for (int i = 0; i < k; ++i) x[static_cast<std::size_t>(i)] = i + 1;
  const std::int64_t P = MuestrasPosibles / MaximoDeMuestrasRegistradas;
  // The start lies in 1..P when P is at least 1. The random draw happens even when every set is
  // recorded.
  Arranque = std::llround(PlatformRandom::Uniforme() * static_cast<double>(P - 1) + 1);
  const bool submuestrear = Muestrear && P > 0;
  // At most one row more than MuestrasPosibles / P can be recorded, so this space suffices for
  // that count.
  if (submuestrear) E.reserve(static_cast<std::size_t>((MuestrasPosibles / P + 1) * columnas_));
  // The sets recorded are those whose enumeration number j (from 0) has
  // (j - Arranque) mod P = 0: the first is Arranque mod P, then every P-th.
  std::int64_t hastaElProximo = submuestrear ? ((Arranque % P) + P) % P : 0;
  const int ultimoPrimero = N - k + 1;
  bool primero = true;
  while (true) {
    if (!primero) {
      // The next set in lexicographic order: the rightmost position below its bound grows
      // by one and the positions after it follow it by one.
      int i = k - 1;
      while (x[static_cast<std::size_t>(i)] == N - k + i + 1) --i;
      // For N = 5 and k = 3, {1, 4, 5} has its last two positions at their bounds, so the first
      // grows and the result is {2, 3, 4}. The search always stops, because the loop ends once
      // x[0] reaches its bound.
      int valor = ++x[static_cast<std::size_t>(i)];
      for (int j = i + 1; j < k; ++j) x[static_cast<std::size_t>(j)] = ++valor;
    }
    primero = false;
    if (hastaElProximo == 0) {
      Registrar(x, o, umbral);
      // Without subsampling the counter stays at 0 and each set is recorded.
      if (submuestrear) hastaElProximo = P - 1;
    } else {
      // Skipped sets are counted here and recorded ones in Registrar, so progress follows all sets
      // visited.
      ++configuraciones;
      --hastaElProximo;
    }
    avance.Avanzar(configuraciones);
    // Only the last set, {N - k + 1, ..., N}, starts with this value.
    if (x[0] == ultimoPrimero) break;
  }
  progreso.Hide();
}

// Takes every P-th position from each start 1..P. With N = 10 and k = 3 the samples are {1, 4, 7},
// {2, 5, 8} and {3, 6, 9}; position 10 falls in none.
void TEnumeracionDeMuestras::EnumerarSistematico(const TOpcionesMuestrasPosibles& o,
                                                 double umbral) {
  const int P = N() / ke_;
  configuraciones = 0;
  std::vector<int> x(static_cast<std::size_t>(ke_));
  for (int s = 1; s <= P; ++s) {
    for (int j = 0; j < ke_; ++j) x[static_cast<std::size_t>(j)] = s + j * P;
    Registrar(x, o, umbral);
  }
}

// Copies the sample's values into v_, which ObtenerMuestras has already sized, and appends exactly
// columnas_ numbers to E, as Filas requires.
void TEnumeracionDeMuestras::Registrar(const std::vector<int>& indices,
                                       const TOpcionesMuestrasPosibles& o, double umbral) {
  ++configuraciones;
  const std::size_t k = indices.size();
  for (std::size_t j = 0; j < k; ++j)
    v_[j] = Y[static_cast<std::size_t>(indices[j] - 1)];
  switch (o.resultado) {
    case TResultadoDeMuestra::Indices:
      for (const int i : indices) E.push_back(i);
      return;
    case TResultadoDeMuestra::Valores:
      E.insert(E.end(), v_.begin(), v_.end());
      return;
    case TResultadoDeMuestra::Media:
      E.push_back(Media(v_));
      return;
    case TResultadoDeMuestra::Total:
      E.push_back(Media(v_) * N());
      return;
    case TResultadoDeMuestra::Varianza:
    case TResultadoDeMuestra::VarianzaCorregida: {
      // One value has no sample variance; a missing value keeps the row in place.
      if (k < 2) {
        E.push_back(MissingValue);
        return;
      }
      const double s2 = SumaDeCuadrados(v_, Media(v_)) / static_cast<double>(k - 1);
      // The factor (N - 1) / N makes the average over all simple random samples equal
      // VarianzaPoblacional.
      E.push_back(o.resultado == TResultadoDeMuestra::Varianza
                      ? s2
                      : s2 * (N() - 1) / static_cast<double>(N()));
      return;
    }
    case TResultadoDeMuestra::Proporcion: {
      // Values equal to the threshold count as successes: 3, 5 and 8 with threshold 5 give 2/3.
      const auto exitos = std::count_if(v_.begin(), v_.end(), [umbral](double y) { return y >= umbral; });
      E.push_back(static_cast<double>(exitos) / static_cast<double>(k));
      return;
    }
  }
}

std::string EncabezadoDeResultado(TResultadoDeMuestra r, int j, int k) {
  const std::string n = std::to_string(k);
  switch (r) {
    case TResultadoDeMuestra::Indices:
      return Formatear(Texto::MpColumnaDeIndice, std::to_string(j));
    case TResultadoDeMuestra::Valores:
      return Formatear(Texto::MpColumnaDeValor, std::to_string(j));
    case TResultadoDeMuestra::Media:
      return Formatear(Texto::MpEncabezadoConTamanio, TextoDe(Texto::Media), n);
    case TResultadoDeMuestra::Total:
      return Formatear(Texto::MpEncabezadoConTamanio, TextoDe(Texto::MuestreoTotal), n);
    case TResultadoDeMuestra::Varianza:
      return Formatear(Texto::MpEncabezadoConTamanio, TextoDe(Texto::PruebaTVarianza), n);
    case TResultadoDeMuestra::VarianzaCorregida:
      return Formatear(Texto::MpEncabezadoConTamanio, TextoDe(Texto::MpVarianzaC), n);
    case TResultadoDeMuestra::Proporcion:
      return Formatear(Texto::MpEncabezadoConTamanio, TextoDe(Texto::TamProporcion), n);
  }
  return {};
}

std::string NombreDeResultado(TResultadoDeMuestra r) {
  // Indexed by the enum value, so the order must match TResultadoDeMuestra.
  static constexpr IdTexto nombres[] = {
      Texto::MpIndiceDeLosValores, Texto::MpValoresObservados,  Texto::UnaMediaHintMedia,
      Texto::MpTotalEstimado,      Texto::MpVarianzaMuestral,   Texto::MpVarianzaMuestralCorregida,
      Texto::MuestreoProporcionDeExitos};
  return std::string(TextoDe(nombres[static_cast<int>(r)]));
}

}  // namespace corvana
