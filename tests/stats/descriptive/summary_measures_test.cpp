/*
 * Checks which summary measures are offered, how typed percentiles are read, and the value of each
 * measure. Most numeric tests follow one path: Vector builds the data, Valores computes every
 * measure into a map keyed by horizontal label, and ExpectCerca compares the entries with expected
 * numbers. Those numbers come from hand-worked small cases, from the same data with its records
 * repeated, and from a table of reference results. Labels are therefore part of the contract here:
 * renaming one makes the lookups fail, not just the catalogue test.
 */
#include "stats/descriptive/summary_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "tests/stats/descriptive/summary_measures_reference.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace summary_measures_test {

namespace ref = prueba::referencia_medidas;
using M = TMedidaResumen;

constexpr double NA = MissingValue;

// Every box checked, with the given further percentiles.
std::vector<TMedidaElegida> Todas(const std::vector<std::string>& LP = {}) {
  // Every box is set explicitly because a default-constructed options object has only five of them
  // checked.
  TOpcionesMedidasResumen o;
  o.marcadas.fill(true);
  return MedidasElegidas(o, LP);
}

// An empty f leaves the frequencies untouched, and each record then counts once; otherwise f must
// be at least as long as x, since it is read at the same index.
TvectorReal Vector(const std::vector<double>& x, const std::vector<int>& f = {}) {
  TvectorReal v;
  v.dim(static_cast<int>(x.size()));
  for (std::size_t i = 0; i < x.size(); ++i) {
    v.Setvalue(static_cast<int>(i + 1), x[i]);
    if (!f.empty()) v.SetFreq(static_cast<int>(i + 1), f[i]);
  }
  return v;
}

// Counts records, not weights: a missing value with frequency 2 adds 1.
int Faltantes(const TvectorReal& v) { return v.Nmis(); }

// Every measure of a vector, keyed by its horizontal label.
std::map<std::string, double> Valores(const TvectorReal& v, TTipoDePercentil tipo,
                                      const std::vector<std::string>& LP = {}) {
  // Two measures with the same label would share one entry and the later would win, so LP should
  // not repeat a built-in percentile such as 50.
  std::map<std::string, double> r;
  for (const TMedidaElegida& m : Todas(LP))
    r[m.rotuloHorizontal] = ValorDeMedida(m, v, Faltantes(v), tipo);
  return r;
}

void ExpectCerca(double obtenido, double esperado, const std::string& que) {
  // The reference results mark an undefined measure with NaN and the cases written here with NA;
  // both require exactly MissingValue, with no tolerance.
  if (std::isnan(esperado) || esperado == NA) {
    EXPECT_EQ(obtenido, NA) << que;
    return;
  }
  // The tolerance is relative above 1 and absolute below it: 3e-11 for an expected 30, but still
  // 1e-12 for an expected 0.
  EXPECT_NEAR(obtenido, esperado, 1e-12 * std::max(1.0, std::fabs(esperado))) << que;
}

TEST(SummaryMeasures, CatalogueOrderNamesAndDefaults) {
  const auto& c = CasillasDeMedidas();
  EXPECT_STREQ(c.front().nombre, "Cbn");
  EXPECT_STREQ(c.back().nombre, "Cbnmiss");
  std::vector<std::string> rotulos;
  for (const TMedidaElegida& m : Todas({"97.5"})) rotulos.push_back(m.rotuloHorizontal);
  const std::vector<std::string> esperados{
      "n",     "Media",     "D.E.",     "Var(n-1)", "Var(n)", "E.E.",           "CV",
      "Mín",   "Máx",       "Mediana",  "Q1",       "Q3",     "Suma",           "Suma Cuad.",
      "SCC",   "Asimetría", "Kurtosis", "P(05)",    "P(10)",  "P(25)",          "P(50)",
      "P(75)", "P(90)",     "P(95)",    "P(97.5)",  "MAD",    "Datos faltantes"};
  EXPECT_EQ(rotulos, esperados);
  // Further percentiles come after the built-in ones, the last of which, P(95), is at index 23, so
  // the first typed one is at 24.
  EXPECT_EQ(Todas({"97.5"})[24].rotuloVertical, "Percentil 97.5");
  EXPECT_EQ(Todas({"97.5"})[24].percentil, 97.5);

  std::vector<std::string> alComienzo;
  // Default options give only five measures, one fewer than the six boxes flagged as typical
  // below; the two sets are separate.
  for (const TMedidaElegida& m : MedidasElegidas(TOpcionesMedidasResumen{}, {}))
    alComienzo.push_back(m.rotuloHorizontal);
  EXPECT_EQ(alComienzo, (std::vector<std::string>{"n", "Media", "D.E.", "Mín", "Máx"}));
  int tipicas = 0;
  for (const TCasillaDeMedida& k : c) tipicas += k.tipica;
  EXPECT_EQ(tipicas, 6);
  EXPECT_TRUE(EsMedidaEntera(M::n));
  EXPECT_TRUE(EsMedidaEntera(M::Nmiss));
  EXPECT_FALSE(EsMedidaEntera(M::Media));
}

TEST(SummaryMeasures, FurtherPercentilesUnderEitherDecimalSeparator) {
  struct Caso {
    char separador;
    std::string texto;
    std::vector<std::string> LP;
  };
  // A comma or a point is read as the decimal mark under either setting, and the result is
  // rewritten with the current one. Semicolons, spaces and tabs separate entries. Empty entries
  // and those that are not numbers are dropped without an error: 1,2,3 is a single entry with two
  // decimal marks, so it gives nothing.
  const std::vector<Caso> casos{
      {'.', "97,5;99", {"97.5", "99"}},
      {'.', "97.5 ; 99", {"97.5", "99"}},
      {',', "97.5;99", {"97,5", "99"}},
      {',', "97,5\t\t99", {"97,5", "99"}},
      {'.', "  90;;98 x 99 ;", {"90", "98", "99"}},
      {'.', "abc; 1,2,3", {}},
      {'.', "", {}},
  };
  for (const Caso& c : casos) {
    // Built anew in each pass, so the separator is in force before the text is read.
    prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal(c.separador));
    EXPECT_EQ(obtenerlistadepercentiles(c.texto), c.LP) << c.texto << " with " << c.separador;
  }
  prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal('.'));
  const auto LP = obtenerlistadepercentiles("97,5;99");
  const auto medidas = Todas(LP);
  EXPECT_EQ(medidas[24].rotuloHorizontal, "P(97.5)");
  EXPECT_EQ(medidas[25].rotuloHorizontal, "P(99)");
  const TvectorReal v = Vector({1, 2, 3, 4});
  // The sample percentile takes a value of the data: 0.99 * 4 = 3.96 rounds up to the fourth
  // value, 4.
  EXPECT_EQ(ValorDeMedida(medidas[25], v, 0, TTipoDePercentil::Muestrales), 4);
}

// Each data set against the measures it pins down; a measure left out of a row is not
// checked there.
TEST(SummaryMeasures, EdgeCasesOfSmallDataSets) {
  using P = TTipoDePercentil;
  struct Caso {
    const char* nombre;
    TvectorReal datos;
    P tipo;
    std::map<std::string, double> esperados;
  };
  // For 1..4 the squared deviations sum to 2.25 + 0.25 + 0.25 + 2.25 = 5, giving variances 5/3 and
  // 5/4. The median averages 2 and 3, while the sample P(50) takes the second value, 2. The
  // deviations from 2.5 are 1.5, 0.5, 0.5 and 1.5, so MAD is 1. Q1 and Q3 stay at 1 and 3 under
  // both percentile types. A single value has zero variance, not a missing one, and CV is missing
  // when the mean is 0.
  const std::vector<Caso> casos{
      {"1..4",
       Vector({1, 2, 3, 4}),
       P::Muestrales,
       {{"n", 4},
        {"Media", 2.5},
        {"Var(n-1)", 5.0 / 3},
        {"Var(n)", 1.25},
        {"Mediana", 2.5},
        {"Q1", 1},
        {"Q3", 3},
        {"P(50)", 2},
        {"P(25)", 1},
        {"Suma", 10},
        {"Suma Cuad.", 30},
        {"SCC", 5},
        {"Mín", 1},
        {"Máx", 4},
        {"MAD", 1},
        {"Datos faltantes", 0}}},
      {"1..4 FDE",
       Vector({1, 2, 3, 4}),
       P::BasadosEnFDE,
       {{"P(50)", 2.5}, {"P(25)", 1.25}, {"Q1", 1}, {"Q3", 3}, {"Mediana", 2.5}}},
      {"one value",
       Vector({7, NA}),
       P::Muestrales,
       {{"n", 1},
        {"D.E.", 0},
        {"Var(n-1)", 0},
        {"Var(n)", 0},
        {"E.E.", 0},
        {"Asimetría", NA},
        {"Kurtosis", NA},
        {"Q1", NA},
        {"Q3", NA},
        {"P(05)", NA},
        {"P(95)", NA},
        {"Mediana", 7},
        {"Datos faltantes", 1}}},
      {"one value FDE",
       Vector({7}),
       P::BasadosEnFDE,
       {{"P(05)", 7}, {"P(50)", 7}, {"P(95)", 7}, {"Mediana", 7}}},
      {"two values",
       Vector({1, 3}),
       P::Muestrales,
       {{"Asimetría", NA}, {"Kurtosis", NA}, {"Var(n)", 1}}},
      {"three values",
       Vector({1, 2, 6}),
       P::Muestrales,
       // Deviations -2, -1, 3 and D.E. sqrt(7): g1 = 3 / (2 * 1) * 18 / 7^1.5.
       {{"Kurtosis", NA}, {"Asimetría", 27 / std::pow(7.0, 1.5)}}},
      {"constant 5",
       Vector({5, 5, 5, 5}),
       P::Muestrales,
       {{"CV", 0}, {"Asimetría", NA}, {"Kurtosis", NA}, {"D.E.", 0}, {"MAD", 0}}},
      {"constant 0",
       Vector({0, 0, 0, 0}),
       P::Muestrales,
       {{"CV", NA}, {"Asimetría", NA}, {"Kurtosis", NA}, {"Media", 0}}},
      {"no valid value",
       Vector({NA, NA}),
       P::Muestrales,
       {{"n", 0},
        {"Datos faltantes", 2},
        {"Media", NA},
        {"Var(n-1)", NA},
        {"Var(n)", NA},
        {"Mín", NA},
        {"Mediana", NA},
        {"P(50)", NA},
        {"MAD", NA},
        {"CV", NA}}},
  };
  for (const Caso& c : casos) {
    const auto valores = Valores(c.datos, c.tipo);
    // The lookup uses at(), so a misspelt label in a case throws and fails the test instead of
    // passing unnoticed.
    for (const auto& [medida, esperado] : c.esperados)
      ExpectCerca(valores.at(medida), esperado, std::string(c.nombre) + ": " + medida);
  }
}

// A record with frequency 3 counts as three records in every weighted measure; the extremes,
// MAD's deviations and the missing count go by records.
TEST(SummaryMeasures, FrequenciesWeighLikeRepeatedRecords) {
  // The frequencies add up to 6 valid records: three of 2, one of 9 and two of 7. The 1 has weight
  // 0 and the missing value has weight 2, to show how each is treated.
  const TvectorReal pesado = Vector({2, 9, 1, NA, 7}, {3, 1, 0, 2, 2});
  const TvectorReal expandido = Vector({2, 2, 2, 9, 7, 7, NA});
  for (TTipoDePercentil tipo : {TTipoDePercentil::Muestrales, TTipoDePercentil::BasadosEnFDE}) {
    const auto a = Valores(pesado, tipo);
    const auto b = Valores(expandido, tipo);
    for (const auto& [medida, valor] : b) {
      // These go by records, so the two vectors may differ: the minimum is 1 in the weighted one
      // and 2 in the expanded one, and MAD is 3 against 2.5.
      if (medida == "MAD" || medida == "Mín" || medida == "Máx") continue;
      // Below the first plotting position the weighted percentiles extrapolate from the
      // second distinct value, the expanded ones from the second copy of the first.
      const bool colaInferior = medida == "P(05)" || medida == "P(10)" || medida == "P(25)";
      // Only the plotting-position type is excused; sample percentiles must agree at every level,
      // the low ones included.
      if (tipo == TTipoDePercentil::BasadosEnFDE && colaInferior) continue;
      ExpectCerca(a.at(medida), valor, medida);
    }
    EXPECT_EQ(a.at("n"), 6);
    EXPECT_EQ(a.at("Datos faltantes"), 1);
    // The record weighed 0 still bounds the values and has a deviation of its own:
    // median 4.5 of the weighted data, deviations 2.5, 4.5, 3.5, 2.5 of the four records.
    EXPECT_EQ(a.at("Mín"), 1);
    EXPECT_EQ(a.at("Máx"), 9);
    // The four deviations in order are 2.5, 2.5, 3.5 and 4.5, and the median of the middle two is
    // 3.
    EXPECT_EQ(a.at("MAD"), 3);
  }
}

// R's values for every group and variable of a random table with frequencies and missing
// values (tests/stats/descriptive/summary_measures_reference.R: mean, sd, var, sum, min, max,
// median, median(abs(x - median(x))), quantile(type = 1), the plotting-position percentiles,
// g1 and g2 as the measures define them).
TEST(SummaryMeasures, AgreeWithR) {
  // Each expected entry is one pair of group and variable, so the table is scanned again to build
  // a vector for every entry.
  for (const ref::Medidas& e : ref::Esperadas) {
    TvectorReal v;
    for (const ref::Fila& f : ref::Tabla) {
      if (f.grupo != e.grupo) continue;
      const double x = e.variable == 1 ? f.x1 : f.x2;
      // Taken before Setvalue, which lengthens the vector, so that the value and its frequency
      // land on the same record.
      const int i = v.Count() + 1;
      v.Setvalue(i, std::isnan(x) ? MissingValue : x);
      // A missing or negative frequency becomes 0, and the record is kept because the extremes and
      // the missing count still see it. The test also keeps NaN away from the conversion to int,
      // which is undefined for it.
      const bool sinPeso = std::isnan(f.frecuencia) || f.frecuencia < 0;
      v.SetFreq(i, sinPeso ? 0 : static_cast<int>(f.frecuencia));
    }
    const std::string donde =
        "group " + std::to_string(e.grupo) + " variable " + std::to_string(e.variable) + ": ";
    const auto m = Valores(v, TTipoDePercentil::Muestrales, {"97.5"});
    // These measures are compared once, with the sample type; only the percentiles are checked
    // under both types.
    const std::pair<const char*, double> fijas[] = {{"n", e.n},
                                                    {"Media", e.media},
                                                    {"D.E.", e.de},
                                                    {"Var(n-1)", e.var},
                                                    {"Var(n)", e.varn},
                                                    {"E.E.", e.ee},
                                                    {"CV", e.cv},
                                                    {"Mín", e.min},
                                                    {"Máx", e.max},
                                                    {"Mediana", e.mediana},
                                                    {"Q1", e.q1},
                                                    {"Q3", e.q3},
                                                    {"Suma", e.suma},
                                                    {"Suma Cuad.", e.sumacuad},
                                                    {"SCC", e.scc},
                                                    {"Asimetría", e.asimetria},
                                                    {"Kurtosis", e.kurtosis},
                                                    {"MAD", e.mad},
                                                    {"Datos faltantes", e.faltantes}};
    for (const auto& [medida, esperado] : fijas)
      ExpectCerca(m.at(medida), esperado, donde + medida);
    const auto fde = Valores(v, TTipoDePercentil::BasadosEnFDE, {"97.5"});
    // The order must match the muestrales and fde arrays of the reference, which are read by the
    // same index k. The last label exists only because 97.5 was requested in both calls to
    // Valores.
    const char* percentiles[] = {"P(05)", "P(10)", "P(25)", "P(50)",
                                 "P(75)", "P(90)", "P(95)", "P(97.5)"};
    for (int k = 0; k < 8; ++k) {
      ExpectCerca(m.at(percentiles[k]), e.muestrales[k], donde + "Muestrales " + percentiles[k]);
      ExpectCerca(fde.at(percentiles[k]), e.fde[k], donde + "FDE " + percentiles[k]);
    }
  }
}

}  // namespace summary_measures_test
}  // namespace corvana
