// The logical expression of the case selector as text: the criteria of the selected variables
// joined by " .AND. ", a categorical variable standing in it as its tag "[label]" and a numeric
// or date variable as its placeholder "([label])", whose criterion in x is expanded when the
// selection is applied. Everything here is text work, so the dialog's editing runs in tests
// without widgets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/constants.h"

namespace corvana {

// "[label]": a categorical variable in the expression.
std::string EtiquetaDeSeleccion(const std::string& nombre);
// "([label])": a numeric or date variable in the expression.
std::string MarcadorDeSeleccion(const std::string& nombre);

// The expression without the tag or placeholder and one connective next to it (the one before
// it when there is one). The connectives are first written " .AND. " and " .OR. " with one
// blank on each side (lower-case ".and." and ".or." included), so that the criterion goes with
// its connective however they were spaced; the blanks that the deletions leave stay inside,
// only the ends are trimmed.
std::string controlarduplicados(const std::string& expresion, const std::string& etiqueta);

// The text with every standalone occurrence of the token replaced: one whose neighbours (where
// there are any) both belong to "+-*/!^><= ([)]". The X inside a longer word stays, and the
// text inserted is not searched again.
std::string substituir(const std::string& token, const std::string& texto,
                       const std::string& reemplazo);

// The expression after a category check change: the tag removed when no category is checked,
// otherwise appended with " .AND. " (or made the whole expression) unless it is there already.
std::string ExpresionConEtiqueta(const std::string& expresion, const std::string& nombre,
                                 bool hayMarcadas);
// The expression after "Agregar": the placeholder appended with " .AND. " (or made the whole
// expression) when it is not one of the expression's words and the criterion is not blank;
// removed when the criterion is blank; left as it is when it is there.
std::string ExpresionConMarcador(const std::string& expresion, const std::string& nombre,
                                 const std::string& criterio);

// A limit as typed, made a number where it can be: a date becomes its serial day number, a
// number stays, a number written with the other decimal separator is repaired; any other text
// stays as it is.
std::string NormalizarLimite(const std::string& texto);

// The kinds of numeric and date criteria, numbered as the dialog's radio buttons are tagged.
enum TipoDeCriterio : int {
  CriterioMenorQue = 0,
  CriterioMayorQue = 1,
  CriterioEntre = 2,    // both limits excluded
  CriterioNoEntre = 3,  // both limits included
  CriterioFormula = 4,
};

// The criterion in x of a kind, from the normalised limits or the formula.
std::string CriterioEnX(int tipo, const std::string& inferior, const std::string& superior,
                        const std::string& formula);

// The criterion with every date between double quotes replaced by its serial day number. A
// quoted text that is no date is reported ("%s no es una fecha") and its piece (the text
// before it, the date and the text up to the next quote) is dropped.
std::string FechasEntreComillasComoDias(const std::string& criterio);

// The criterion of a numeric or date variable for the expansion.
struct CriterioDeVariable {
  std::string Nombre;
  TTipoDato TipoDato = tdIndefinido;
  std::optional<std::string> criterio;  // line 0 of its list; none before "Agregar"
};

// The expression with the placeholder of every numeric or date variable expanded into its
// criterion, x replaced by the upper-cased bracketed label; the whole expression is upper-cased
// once a placeholder was expanded. A variable named in the expression whose criterion is none
// or blank stops the expansion: its label is left in `sinCriterio` and nothing is returned.
std::optional<std::string> ExpandirMarcadores(const std::string& expresion,
                                              const std::vector<CriterioDeVariable>& variables,
                                              std::string& sinCriterio);

// The expression as the evaluator reads it: ".AND." and ".OR." (exact case) written "AND" and
// "OR".
std::string ExpresionParaEvaluar(const std::string& expresion);

}  // namespace corvana
