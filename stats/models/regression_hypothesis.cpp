/*
 * Turns the typed lines of a linear hypothesis into a matrix and a vector, or tells which part
 * could not be read. Rows are read before values, so a bad row is reported first; both results
 * stay in locals until everything has passed. The number counter shares nothing with that reading.
 */
#include "stats/models/regression_hypothesis.h"

#include <cstddef>

#include "core/numeric/real_vector.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "stats/models/contrast_coefficients.h"
#include "stats/models/linear_model.h"

namespace corvana {

TLecturaDeHipotesis LeerHipotesisGeneral(const std::vector<std::string>& lineasH,
                                         const std::vector<std::string>& lineash, int coeficientes,
                                         TMatrizdeHipotesis& H, TvectorReal& h) {
  // Blank lines are dropped wherever they stand, so "1 0", "", "0 1" give q = 2.
  std::vector<std::string> filas;
  for (const std::string& l : lineasH)
    if (!StringVacio(l)) filas.push_back(l);
  const int q = static_cast<int>(filas.size());

  TMatrizdeHipotesis matriz;
  matriz.dim(q, coeficientes);
  for (int k = 1; k <= q; ++k) {
    TvectorReal fila;
    std::string etiqueta;
    if (!obtenercoeficientes(filas[static_cast<std::size_t>(k - 1)], coeficientes, fila, etiqueta))
      return TLecturaDeHipotesis::FilaMalEspecificada;
    for (int j = 1; j <= coeficientes; ++j) matriz.Setvalue(k, j, fila.Getvalue(j));
    matriz.rotulo[static_cast<std::size_t>(k - 1)] = etiqueta;
  }

  // A line break after the last value leaves blank lines that hold nothing.
  std::size_t valores = lineash.size();
  while (valores > 0 && StringVacio(lineash[valores - 1])) --valores;
  // h has one value per row of H; a value beyond them would be tested against nothing.
  if (static_cast<int>(valores) > q) return TLecturaDeHipotesis::ValorMalEspecificado;
  TvectorReal vector;
  vector.dim(q);
  // Rows past the last value keep this 0: three rows and one value 5 give 5, 0, 0.
  for (int g = 1; g <= q; ++g) vector.Setvalue(g, 0);
  // Values pair with rows by position; a blank line between two values is not skipped but goes
  // through the number test.
  for (std::size_t g = 0; g < valores; ++g) {
    const std::string texto = convertirnumeromalescrito(SacarEspacio(lineash[g]));
    if (!EsUnNumero(texto)) return TLecturaDeHipotesis::ValorMalEspecificado;
    vector.Setvalue(static_cast<int>(g) + 1, StrToFloat(texto));
  }
  H = matriz;
  h = vector;
  return TLecturaDeHipotesis::Valida;
}

int NumerosEscritos(const std::string& linea) {
  static const ConjuntoDeCaracteres separadores{' ', ',', ';'};
  std::string_view resto(linea);
  int numeros = 0;
  // Ends because proximocampo takes each field off the front of resto.
  while (!resto.empty()) {
    const std::string campo(proximocampo(resto, separadores));
    if (!campo.empty() && EsUnNumero(convertirnumeromalescrito(campo))) ++numeros;
  }
  return numeros;
}

}  // namespace corvana
