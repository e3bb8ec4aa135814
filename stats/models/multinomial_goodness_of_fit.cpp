/*
 * Tests observed counts against expected frequencies or proportions with a chi-square statistic,
 * and converts the two-column grid to and from clipboard-style text. Calcular first has
 * actualizargrilla evaluate the cells, refresh the sums and choose the scale s, then adds up the
 * statistic and fills the result texts. CalculoHabilitado and ObservadosValidos answer from the
 * state left by the last reading of the grid, so that reading has to come first.
 */
#include "stats/models/multinomial_goodness_of_fit.h"

#include <algorithm>
#include <cmath>

#include "core/missing_value.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr double Epsilon = static_cast<double>(ErrorDeRepresentacion);

bool SumaDeProporcionesEsUno(double suma) { return suma >= 1 - Epsilon && suma <= 1 + Epsilon; }

// Missing cells are skipped, so a column without values sums to 0. The long double total limits
// rounding before the sums are compared.
double Suma(const std::vector<double>& v) {
  long double total = 0;
  for (double x : v)
    if (EsValido(x)) total += x;
  return static_cast<double>(total);
}

bool HayNegativo(const std::vector<double>& v) {
  return std::any_of(v.begin(), v.end(), [](double x) { return EsValido(x) && x < 0; });
}

std::string TextoDeSuma(double suma) {
  return suma < 0 ? std::string() : RtlFormat::EscribirGeneral(suma, currentdecimalseparator);
}

bool EsFinDeLinea(char c) { return c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

TPruebaMultinomial::TPruebaMultinomial() {
  // The cells hold numbers and arithmetic only: a name stands for nothing.
  EvaluadorDeFormulas.OnEvaluate([](TFatExpression& sender, const std::string&,
                                    const std::vector<double>&, int, double&,
                                    bool&) { sender.missingname(true); });
}

// Evaluates a cell as an arithmetic expression, so "3+4" can stand for 7. Blank, failing, named or
// non-finite input yields the missing mark, and one bad cell does not stop the reading of the
// others.
double TPruebaMultinomial::ValorDeCelda(const std::string& texto) {
  const std::string limpio = SacarEspacio(texto);
  if (limpio.empty()) return MissingValue;
  try {
    EvaluadorDeFormulas.ParseString(convertirnumeromalescrito(limpio));
    const double v = EvaluadorDeFormulas.ParseValue();
    if (EvaluadorDeFormulas.parseerror() || EvaluadorDeFormulas.missingname() ||
        !std::isfinite(v) || !EsValido(v))
      return MissingValue;
    return v;
  } catch (...) {
    // A text that does not compile, or arithmetic out of range: no value.
    return MissingValue;
  }
}

void TPruebaMultinomial::VaciarResultado() {
  campos.ChiCuadrado.clear();
  campos.pvalor.clear();
  campos.gl = "0";
}

// Returns true when the calculation must stop, after reporting the error and emptying the result.
// o and e keep one entry per row, missing ones included, so their indices match the rows.
bool TPruebaMultinomial::actualizargrilla(const std::vector<Fila>& filas, ModoTeorico modo,
                                          bool silencioso) {
  o.assign(filas.size(), MissingValue);
  e.assign(filas.size(), MissingValue);
  for (std::size_t i = 0; i < filas.size(); ++i) {
    o[i] = ValorDeCelda(filas[i][0]);
    e[i] = ValorDeCelda(filas[i][1]);
  }
  sumaO_ = Suma(o);
  sumaE_ = Suma(e);
  hayNegativos_ = HayNegativo(o) || HayNegativo(e);
  campos.SumaO = TextoDeSuma(sumaO_);
  campos.SumaE = TextoDeSuma(sumaE_);
  // A silent reading refreshes values and sums but leaves the scale and the result texts alone.
  if (silencioso) return false;

  if (modo == FrecuenciasEsperadas) {
    // Expected frequencies are used unscaled. Differing sums just raise a warning, while a
    // negative cell ends the test.
    s = 1;
    // Sums that differ only in the last bits of their arithmetic are the same sum.
    if (std::fabs(sumaO_ - sumaE_) >
        Epsilon * std::max({1.0, std::fabs(sumaO_), std::fabs(sumaE_)}))
      Ui().Advertencia(std::string(TextoDe(Texto::MultinomialSumasNoCoinciden)));
    if (hayNegativos_) {
      Ui().Error(std::string(TextoDe(Texto::MultinomialFrecuenciasNegativas)));
      VaciarResultado();
      return true;
    }
    return false;
  }
  if (SumaDeProporcionesEsUno(sumaE_)) {
    // Proportions become frequencies through the observed total: with 50 observed, 0.2 stands for
    // 10 expected.
    s = sumaO_;
    return false;
  }
  Ui().Error(std::string(TextoDe(Texto::MultinomialProporcionesQueSumenUno)));
  VaciarResultado();
  return true;
}

// Observed 30 and 70 against proportions 0.5 and 0.5 give s = 100, expected values of 50 and a
// statistic of 400 / 50 + 400 / 50 = 16 with 1 degree of freedom.
void TPruebaMultinomial::Calcular(const std::vector<Fila>& filas, ModoTeorico modo,
                                  int corregirGl) {
  if (actualizargrilla(filas, modo, false)) return;
  long double chi = 0;
  int usadas = 0;
  for (std::size_t i = 0; i < o.size(); ++i) {
    // A skipped row adds nothing to the statistic and does not count towards the degrees of
    // freedom either.
    if (!EsValido(o[i]) || !EsValido(e[i]) || e[i] <= 0 || o[i] < 0) continue;
    const double esperado = s * e[i];
    // A scale of 0 (no observed count) or below would divide by zero or give a negative
    // expected frequency: no test, rather than a non-finite statistic.
    if (!(esperado > 0)) {
      Ui().Error(std::string(TextoDe(Texto::ErrorInespecifico)));
      VaciarResultado();
      return;
    }
    const long double d = o[i] - esperado;
    chi += d * d / esperado;
    ++usadas;
  }
  // corregirGl takes away further degrees of freedom: three usable rows with a correction of 1
  // leave 1, while two such rows leave 0 and no test.
  const int gl = usadas - 1 - corregirGl;
  if (gl <= 0) {
    VaciarResultado();
    Ui().Error(std::string(TextoDe(Texto::MultinomialSinGrados)));
    return;
  }
  const double x = static_cast<double>(chi);
  // The p-value is the upper tail, the probability of a statistic above x.
  const double p = 1 - ChiSquareDFunction(x, gl, 0);
  campos.ChiCuadrado = RtlFormat::EscribirFijo(x, 4, currentdecimalseparator);
  campos.gl = RtlFormat::EscribirFijo(gl, 0, currentdecimalseparator);
  campos.pvalor = RtlFormat::EscribirFijo(p, 4, currentdecimalseparator);
}

bool TPruebaMultinomial::CalculoHabilitado(ModoTeorico modo) const {
  return modo == ProporcionesEsperadas ? SumaDeProporcionesEsUno(sumaE_) : !hayNegativos_;
}

// Counts rows by their observed cell alone, so it can exceed the number of rows that enter the
// statistic.
int TPruebaMultinomial::ObservadosValidos() const {
  return static_cast<int>(std::count_if(o.begin(), o.end(), [](double x) { return EsValido(x); }));
}

std::string TextoDeCopiaMultinomial(const std::vector<TPruebaMultinomial::Fila>& filas) {
  std::string texto;
  for (const TPruebaMultinomial::Fila& f : filas) {
    texto += f[0];
    texto += '\t';
    texto += f[1];
    // The last row also gets a line end.
    texto += "\r\n";
  }
  return texto;
}

// Reads one field and moves posicion past its separator, which is returned in fin; 0 means the
// text ended. The field is a view into texto, so it is valid only as long as that text is.
std::string_view ProximoCampo(std::string_view texto, std::size_t& posicion, bool conTabulador,
                              char& fin) {
  const std::size_t inicio = std::min(posicion, texto.size());
  std::size_t p = inicio;
  while (p < texto.size() && texto[p] != '\t' && !EsFinDeLinea(texto[p]) &&
         (conTabulador || texto[p] != ' '))
    ++p;
  const std::string_view campo = texto.substr(inicio, p - inicio);
  if (p == texto.size()) {
    fin = 0;
    posicion = p;
    return campo;
  }
  fin = texto[p++];
  // A run of spaces counts as one separator, so aligned columns do not produce empty fields.
  if (!conTabulador && fin == ' ')
    while (p < texto.size() && texto[p] == ' ') ++p;
  posicion = p;
  return campo;
}

// Pasting "1 2\r\n3 4" at row 0, column 0 of a two-column grid gives 1 and 2 in row 0 and 3 and 4
// in row 1.
std::vector<CeldaPegada> CeldasDelTextoPegado(std::string_view texto, int fila, int columna,
                                              int columnas) {
  std::vector<CeldaPegada> celdas;
  // One tab anywhere in the text makes spaces part of the fields.
  const bool conTabulador = texto.find('\t') != std::string_view::npos;
  int r = fila, c = columna;
  std::size_t posicion = 0;
  // Stops at the end of the text, so a final line end adds no empty row.
  while (posicion < texto.size()) {
    char fin = 0;
    const std::string_view campo = ProximoCampo(texto, posicion, conTabulador, fin);
    // Fields beyond the last column are dropped but still read, which keeps the following rows in
    // place.
    if (c < columnas) celdas.push_back({r, c, SacarEspacio(std::string(campo))});
    if (fin == '\t' || fin == ' ') {
      ++c;
    } else if (fin != 0) {
      // A carriage return with its line feed ends one row, not two.
      if (fin == '\r' && posicion < texto.size() && texto[posicion] == '\n') ++posicion;
      ++r;
      // Each new row starts again at the column where the paste began.
      c = columna;
    }
  }
  return celdas;
}

}  // namespace corvana
