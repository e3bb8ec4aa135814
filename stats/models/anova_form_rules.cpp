/*
 * Turns what the user selects or types for an analysis of variance into checked data: comparable
 * terms, treatment labels, contrast lines and hypothesised values. A term from TerminosComparables
 * can be expanded by CombinacionesDelTermino, whose labels number the treatments;
 * GenerarLineaDeContraste writes one coefficient per treatment, and ChequearContrastes parses such
 * lines into the hypothesis matrix. The functions keep no state between calls, and the checks
 * report problems through their return values.
 */
#include "stats/models/anova_form_rules.h"

#include <cmath>

#include "analysis/analysis_operator.h"
#include "core/numeric/real_vector.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "stats/models/contrast_coefficients.h"
#include "stats/models/linear_model.h"
#include "stats/models/multiple_comparisons.h"
#include "texts/models.h"

namespace corvana {

namespace {

// "n/d", or "n" when d is 1.
std::string Fraccion(int numerador, int denominador) {
  // The sign stays with the numerator, so (-1, 2) gives "-1/2" and (1, 1) gives "1".
  std::string t = std::to_string(numerador);
  if (denominador != 1) t += "/" + std::to_string(denominador);
  return t;
}

}  // namespace

std::vector<std::string> CovariablesDe(const TOperGen& op) {
  std::vector<std::string> z;
  z.reserve(static_cast<std::size_t>(op.ListaZ.Count()));
  for (int i = 0; i < op.ListaZ.Count(); ++i) z.push_back(op.LeerListaZEtiqueta(i));
  return z;
}

std::vector<std::string> TerminosComparables(const std::vector<std::string>& lineas,
                                             const std::vector<std::string>& covariables) {
  std::vector<std::string> terminos;
  for (const std::string& linea : lineas) {
    if (SacarEspacio(linea).empty()) continue;
    bool conCovariable = false;
    // An empty label has to be skipped because find locates an empty string in every line, which
    // would discard all the terms.
    for (const std::string& z : covariables)
      if (!z.empty() && linea.find(z) != std::string::npos) conCovariable = true;
    if (conCovariable) continue;
    // Without a backslash find returns npos and substr keeps the whole line; "A\B" gives "A", and
    // a line that starts with the backslash gives nothing and is dropped.
    const std::string termino = SacarEspacio(linea.substr(0, linea.find('\\')));
    if (!termino.empty()) terminos.push_back(termino);
  }
  return terminos;
}

std::vector<std::string> CombinacionesDelTermino(TOperGen& op, const std::string& termino,
                                                 const std::string& separador) {
  const TModeloLineal modelo(&op);
  TEfectos campos;
  modelo.IdentificarCampos(termino, campos);
  // Starting from 0 when no variable was recognised keeps the empty product from yielding one
  // blank label. Two variables with 2 and 3 levels give 6 combinations.
  int combinaciones = campos.Count() > 0 ? 1 : 0;
  for (int i = 0; i < campos.Count(); ++i) combinaciones *= campos.getParametros(i);
  std::vector<std::string> etiquetas;
  std::vector<std::string> niveles;
  for (int k = 1; k <= combinaciones; ++k) {
    F(k, campos, op, niveles);
    std::string etiqueta;
    for (std::size_t n = 0; n < niveles.size(); ++n)
      etiqueta += (n > 0 ? separador : std::string()) + SacarEspacio(niveles[n]);
    etiquetas.push_back(etiqueta);
  }
  return etiquetas;
}

std::string GenerarLineaDeContraste(const std::vector<TMarcaDeTratamiento>& marcas) {
  int p = 0, q = 0;
  for (TMarcaDeTratamiento m : marcas) {
    if (m == TMarcaDeTratamiento::Positiva) ++p;
    if (m == TMarcaDeTratamiento::Negativa) ++q;
  }
  // The three counts are needed before any coefficient is written, since each one depends on how
  // many treatments share its mark. Marks +, -, -, none give p = 1, q = 2, r = 1 and the line "1
  // -1/2 -1/2 0".
  const int r = static_cast<int>(marcas.size()) - p - q;
  std::string linea;
  for (TMarcaDeTratamiento m : marcas) {
    std::string c;
    switch (m) {
      case TMarcaDeTratamiento::Positiva:
        c = Fraccion(1, p);
        break;
      case TMarcaDeTratamiento::Negativa:
        c = Fraccion(-1, q);
        break;
      case TMarcaDeTratamiento::Ninguna:
        // With one side empty, the unmarked treatments stand in for it: one positive among three
        // gives "1 -1/2 -1/2". With no marks at all they share 1/r, so three treatments give "1/3
        // 1/3 1/3", which adds up to 1 and does not pass ChequearContrastes.
        if (p == 0)
          c = Fraccion(1, r);
        else if (q == 0)
          c = Fraccion(-1, r);
        else
          c = "0";
        break;
    }
    if (!linea.empty()) linea += ' ';
    linea += c;
  }
  return linea;
}

std::string ChequearErrorEspecificado(const std::string& texto) {
  const std::string numero = convertirnumeromalescrito(SacarEspacio(texto));
  if (!EsUnNumero(numero)) return Formatear(Texto::AnavaErrorNoEsNumero, texto);
  // Written as a negated comparison so that a NaN is refused along with zero and negatives.
  if (!(StrToFloat(numero) > 0)) return Formatear(Texto::AnavaErrorNoPositivo, texto);
  return {};
}

std::vector<std::string> ChequearContrastes(const std::vector<std::string>& lineas, int v,
                                            bool ortogonalidad, TMatrizdeHipotesis& MH) {
  const int h = static_cast<int>(lineas.size());
  MH.dim(v, h);
  // A line that cannot be parsed leaves its column at zero, whereas one that fails only on its sum
  // leaves its coefficients in MH; the caller must look at the messages before using the matrix.
  MH.SetToZero();
  std::vector<std::string> mensajes;
  for (int c = 1; c <= h; ++c) {
    TvectorReal coeficientes;
    std::string etiqueta;
    bool valida = v > 0 && obtenercoeficientes(lineas[static_cast<std::size_t>(c - 1)], v,
                                               coeficientes, etiqueta);
    MH.rotulo[static_cast<std::size_t>(c - 1)] = etiqueta;
    if (valida) {
      long double suma = 0;
      for (int j = 1; j <= v; ++j) {
        MH.Setvalue(j, c, coeficientes.Getvalue(j));
        suma += coeficientes.Getvalue(j);
      }
      // Either sign: a negative sum tests a mean against 0, not a contrast.
      valida = std::fabs(static_cast<double>(suma)) <= kCeroDeContrastes;
    }
    if (!valida) mensajes.push_back(Formatear(Texto::AnavaContrasteMalEspecificado, c));
  }
  if (!mensajes.empty() || !ortogonalidad) return mensajes;
  for (int c = 1; c < h; ++c)
    for (int e = c + 1; e <= h; ++e) {
      // Columns (1, -1, 0) and (1/2, 1/2, -1) give 1/2 - 1/2 = 0 and pass; (1, -1, 0) and (1, 0,
      // -1) give 1 and are reported with both line numbers.
      long double productos = 0;
      for (int j = 1; j <= v; ++j)
        productos += static_cast<long double>(MH.Getvalue(j, c)) * MH.Getvalue(j, e);
      if (std::fabs(static_cast<double>(productos)) > kCeroDeContrastes)
        mensajes.push_back(Formatear(Texto::AnavaContrastesNoOrtogonales, c, e));
    }
  return mensajes;
}

bool LeerValoresEsperados(const std::vector<std::string>& lineas, int v, TvectorReal& h) {
  h.dim(v);
  h.SetToZero();
  int i = 0;
  for (const std::string& linea : lineas) {
    const std::string numero = convertirnumeromalescrito(SacarEspacio(linea));
    // Blank lines take no position: "5", a blank and "7" with v = 3 give 5, 7, 0.
    if (numero.empty()) continue;
    // The count advances only for a valid number. On failure h keeps the values read so far, so it
    // is usable only after a true result.
    if (!EsUnNumero(numero) || ++i > v) return false;
    h.Setvalue(i, StrToFloat(numero));
  }
  return true;
}

}  // namespace corvana
