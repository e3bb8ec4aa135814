/*
 * Holds the catalogue of measures and turns the user's choices into values. The text of further
 * percentiles is split into number tokens, which are merged with the ticked catalogue rows into
 * one ordered list of chosen measures. Each entry of that list carries its labels and percentile
 * argument, so the value of a measure can later be computed from the entry and a vector alone. The
 * catalogue is constant, and its row order is shared by the option flags and the resulting list.
 */
#include "stats/descriptive/summary_measures.h"

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/services/number_text.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

using M = TMedidaResumen;
namespace T = Texto;

// Row i belongs to marcadas[i] in the options, so moving a row moves the meaning of its flag and
// the place of the measure in the tables. The first flag is the initial tick, the second
// membership of the basic set; they differ for Varianza, which is basic but not ticked at first.
// The last number is a percent and is read only for percentile measures; the median and quartiles
// have 0 because they use their own vector methods. OtroPercentil has no row, since its entries
// come from the typed list.
constexpr std::array<TCasillaDeMedida, NumeroDeCasillas> Casillas{{
    {M::n, "Cbn", T::MedResN, T::MedResHintN, true, true, 0},
    {M::Media, "cbMedia", T::Media, T::MedResHintMedia, true, true, 0},
    {M::DE, "cbDS", T::DesvioEstandarAbreviado, T::MedResHintDE, true, true, 0},
    {M::Varianza, "cbVarianza", T::MedResVarianza, T::MedResHintVarianza, false, true, 0},
    {M::Varianzan, "cbVarianzan", T::MedResVarianzan, T::MedResHintVarianzan, false, false, 0},
    {M::EE, "cbES", T::MedResEE, T::MedResHintEE, false, false, 0},
    {M::CV, "cbCV", T::MedResCV, T::MedResHintCV, false, false, 0},
    {M::Minimo, "cbMinimo", T::MedResMinimo, T::MedResHintMinimo, true, true, 0},
    {M::Maximo, "cbMaximo", T::MedResMaximo, T::MedResHintMaximo, true, true, 0},
    {M::Mediana, "cbMediana", T::MedResMediana, T::MedResHintMediana, false, false, 0},
    {M::Q1, "cbQ1", T::MedResQ1, T::MedResHintQ1, false, false, 0},
    {M::Q3, "cbQ3", T::MedResQ3, T::MedResHintQ3, false, false, 0},
    {M::Suma, "cbSuma", T::Suma, T::MedResHintSuma, false, false, 0},
    {M::SumaCuad, "cbSumaCuad", T::MedResSumaCuad, T::MedResHintSumaCuad, false, false, 0},
    {M::SumaCC, "cbSumaCC", T::MedResSumaCC, T::MedResHintSumaCC, false, false, 0},
    {M::Asimetria, "cbAsimetria", T::MedResAsimetria, T::MedResHintAsimetria, false, false, 0},
    {M::Kurtosis, "cbKurtosis", T::MedResKurtosis, T::MedResHintKurtosis, false, false, 0},
    {M::P5, "cbP5", T::MedResP5, T::MedResHintP5, false, false, 5},
    {M::P10, "cbP10", T::MedResP10, T::MedResHintP10, false, false, 10},
    {M::P25, "cbP25", T::MedResP25, T::MedResHintP25, false, false, 25},
    {M::P50, "cbP50", T::MedResP50, T::MedResHintP50, false, false, 50},
    {M::P75, "cbP75", T::MedResP75, T::MedResHintP75, false, false, 75},
    {M::P90, "cbP90", T::MedResP90, T::MedResHintP90, false, false, 90},
    {M::P95, "cbP95", T::MedResP95, T::MedResHintP95, false, false, 95},
    {M::MAD, "cbMAD", T::MedResMAD, T::MedResHintMAD, false, false, 0},
    {M::Nmiss, "Cbnmiss", T::MedResNmiss, T::MedResHintNmiss, false, false, 0},
}};

// The comma is not a separator, so "2,5" stays one token and can be repaired as a decimal number.
bool EsSeparador(char c) { return c == '\t' || c == ' ' || c == ';'; }

// The two vector methods take the argument on different scales: for p = 5 the sample quantile gets
// the fraction 0.05, the other method gets 5.
double Percentil(const TvectorReal& v, double p, TTipoDePercentil tipo) {
  return tipo == TTipoDePercentil::Muestrales ? v.CuantilMuestral(p / 100) : v.Percentil(p);
}

}  // namespace

const std::array<TCasillaDeMedida, NumeroDeCasillas>& CasillasDeMedidas() { return Casillas; }

// Supplies the default of the marcadas member. The catalogue is constexpr, so an options object
// built during static initialisation also finds it filled.
std::array<bool, NumeroDeCasillas> TOpcionesMedidasResumen::MarcadasAlComienzo() {
  std::array<bool, NumeroDeCasillas> marcadas{};
  for (std::size_t i = 0; i < Casillas.size(); ++i) marcadas[i] = Casillas[i].marcadaAlComienzo;
  return marcadas;
}

// Each pass skips separators, takes one token and moves i to its end, so the loop advances until
// the text is used up. Repeated numbers are kept, and an empty text gives an empty list.
std::vector<std::string> obtenerlistadepercentiles(const std::string& texto) {
  std::vector<std::string> LP;
  std::size_t i = 0;
  while (i < texto.size()) {
    while (i < texto.size() && EsSeparador(texto[i])) ++i;
    std::size_t fin = i;
    while (fin < texto.size() && !EsSeparador(texto[fin])) ++fin;
    // Trailing separators end in an empty token, which is not passed on for conversion.
    if (fin > i) {
      const std::string token = convertirnumeromalescrito(texto.substr(i, fin - i));
      if (EsUnNumero(token)) LP.push_back(token);
    }
    i = fin;
  }
  return LP;
}

// LP must hold tokens that already passed the number test, as obtenerlistadepercentiles returns
// them, because they are converted here without another check.
std::vector<TMedidaElegida> MedidasElegidas(const TOpcionesMedidasResumen& opciones,
                                            const std::vector<std::string>& LP) {
  std::vector<TMedidaElegida> medidas;
  for (std::size_t i = 0; i < Casillas.size(); ++i) {
    const TCasillaDeMedida& c = Casillas[i];
    if (opciones.marcadas[i]) {
      const std::string rotulo(TextoDe(c.rotulo));
      medidas.push_back({c.medida, rotulo, rotulo, c.percentil});
    }
    // This test stands outside the check of the flag, so typed percentiles appear even when P95
    // itself is not ticked. With n, P95 and MAD ticked and "99" typed, the order is n, P95,
    // percentile 99, MAD.
    if (c.medida == M::P95) {
      for (const std::string& p : LP)
        medidas.push_back({M::OtroPercentil, Formatear(T::MedResFormatoPercentil, p),
                           Formatear("%s %s", TextoDe(T::MedResPercentil), p), StrToFloat(p)});
    }
  }
  return medidas;
}

bool EsMedidaEntera(TMedidaResumen m) { return m == M::n || m == M::Nmiss; }

// Most measures come straight from the vector. The missing count is passed separately because a
// caller may hand over a vector from which missing values were already left out.
double ValorDeMedida(const TMedidaElegida& m, const TvectorReal& v, int faltantes,
                     TTipoDePercentil tipo) {
  switch (m.medida) {
    case M::n:
      return v.NumeroDeObservaciones();
    case M::Media:
      return v.Media();
    case M::DE:
      return v.Desvio();
    case M::Varianza:
      return v.Varianza();
    case M::Varianzan: {
      const int n = v.NumeroDeObservaciones();
      if (n == 0) return MissingValue;
      // Changes the divisor from n - 1 to n: four observations with variance 5 give 5 * 3 / 4 =
      // 3.75. The test above keeps an empty group from dividing by zero.
      return v.Varianza() * (n - 1) / n;
    }
    case M::EE:
      return v.ErrorEstandar();
    case M::CV:
      return v.coefvar();
    case M::Minimo:
      return v.minimo();
    case M::Maximo:
      return v.maximo();
    case M::Mediana:
      return v.Mediana();
    case M::Q1:
      return v.Q1();
    case M::Q3:
      return v.Q3();
    case M::Suma:
      return v.suma();
    case M::SumaCuad:
      return v.SumaDeCuadrados();
    case M::SumaCC:
      return v.SumaDeCuadradosCorregida();
    case M::Asimetria:
      return v.Asimetria();
    case M::Kurtosis:
      return v.Kurtosis();
    case M::P5:
    case M::P10:
    case M::P25:
    case M::P50:
    case M::P75:
    case M::P90:
    case M::P95:
    case M::OtroPercentil:
      // Fixed and typed percentiles share this path, since the argument travels in the chosen
      // measure and not in the case.
      return Percentil(v, m.percentil, tipo);
    case M::MAD:
      return v.mad();
    case M::Nmiss:
      return faltantes;
  }
  // The switch has no default, so a compiler that checks enumerations can point out a measure
  // without a case; this return covers a value outside the enumeration.
  return MissingValue;
}

}  // namespace corvana
