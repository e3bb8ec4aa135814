/*
 * Turns the lines typed in the form into coefficient matrices and its typed level into a number,
 * giving refusals back as messages. Both matrix readers first drop the blank lines, so the number
 * in a message counts only the lines kept, and both use obtenercoeficientes to parse a line. The
 * matrix is filled even when some line is refused, so a caller must look at the messages before
 * using it.
 */
#include "stats/multivariate/manova_form_rules.h"

#include <cmath>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "stats/models/anova_form_rules.h"
#include "stats/models/contrast_coefficients.h"
#include "stats/models/linear_model.h"
#include "stats/models/multiple_comparisons.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// The level typed with "Otro" when it is no number.
constexpr double kNivelOtroPorDefecto = 0.1;

}  // namespace

std::vector<std::string> ChequearCoeficientesManova(const std::vector<std::string>& lineas, int v,
                                                    bool contrastes, bool ortogonalidad,
                                                    TMatrizdeHipotesis& MH) {
  std::vector<std::string> validas;
  for (const std::string& l : lineas)
    if (!SacarEspacio(l).empty()) validas.push_back(l);
  const int k = static_cast<int>(validas.size());
  // Sized and zeroed before any line is read, so a refused line leaves a column of zeros and
  // column j stays matched to kept line j.
  MH.dim(v, k);
  MH.SetToZero();
  std::vector<std::string> mensajes;
  for (int j = 1; j <= k; ++j) {
    TvectorReal coeficientes;
    std::string etiqueta;
    const bool leida = v > 0 && obtenercoeficientes(validas[static_cast<std::size_t>(j - 1)], v,
                                                    coeficientes, etiqueta);
    MH.rotulo[static_cast<std::size_t>(j - 1)] = etiqueta;
    if (!leida) {
      mensajes.push_back(Formatear(
          contrastes ? Texto::ManovaContrasteIncompleto : Texto::ManovaMatrizCIncompleta, j));
      continue;
    }
    long double suma = 0;
    for (int i = 1; i <= v; ++i) {
      MH.Setvalue(i, j, coeficientes.Getvalue(i));
      suma += coeficientes.Getvalue(i);
    }
    // Typed fractions seldom add up to exactly 0 in floating point.
    if (contrastes && std::fabs(static_cast<double>(suma)) > kCeroDeContrastes)
      mensajes.push_back(Formatear(Texto::ManovaContrasteNoSumaCero, j));
  }
  if (!mensajes.empty() || !contrastes || !ortogonalidad || k < 2) return mensajes;
  for (int i = 1; i < k; ++i)
    for (int j = i + 1; j <= k; ++j) {
      // Two contrasts are orthogonal when their products add up to 0: (1, -1, 0) and (1, 1, -2)
      // give 1 - 1 + 0 = 0 and pass, while (1, -1, 0) and (1, 0, -1) give 1 and are refused as a
      // pair.
      long double productos = 0;
      for (int t = 1; t <= v; ++t)
        productos += static_cast<long double>(MH.Getvalue(t, i)) * MH.Getvalue(t, j);
      if (std::fabs(static_cast<double>(productos)) > kCeroDeContrastes)
        mensajes.push_back(Formatear(Texto::ManovaNoOrtogonales, i, j));
    }
  return mensajes;
}

std::vector<std::string> LeerMatrizA(const std::vector<std::string>& lineas, int r,
                                     TStatMatrix& A) {
  std::vector<std::string> validas;
  for (const std::string& l : lineas)
    if (!SacarEspacio(l).empty()) validas.push_back(l);
  std::vector<std::string> mensajes;
  if (validas.empty()) {
    // With the identity each response is its own combination, so multiplying by A changes nothing.
    A.SetToIdentity(r);
    return mensajes;
  }
  const int c = static_cast<int>(validas.size());
  A.dim(r, c);
  A.SetToZero();
  for (int j = 1; j <= c; ++j) {
    TvectorReal coeficientes;
    std::string etiqueta;
    if (r > 0 &&
        obtenercoeficientes(validas[static_cast<std::size_t>(j - 1)], r, coeficientes, etiqueta)) {
      for (int i = 1; i <= r; ++i) A.Setvalue(i, j, coeficientes.Getvalue(i));
    } else {
      mensajes.push_back(Formatear(Texto::ManovaMatrizAMal, j));
    }
  }
  return mensajes;
}

double NivelOtro(const std::string& texto) {
  const std::string t = SacarEspacio(texto);
  // The text is converted only after EsUnNumero accepts it.
  return EsUnNumero(t) ? StrToFloat(convertirnumeromalescrito(t)) : kNivelOtroPorDefecto;
}

}  // namespace corvana
