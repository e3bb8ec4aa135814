// The random part of a mixed model, from the random-effects tree (terms, groupings,
// covariance classes) or from the memo of grouping lines ("+" between crossed terms, ">"
// from an outer to an inner level): the nlme text ",random=list(...)" of an lme call on both
// roads, and the lme4 terms (+(1|bloque)...) of an lmer or glmer formula.
#pragma once

#include <string>
#include <vector>

#include "r/mixed/term_controls.h"

namespace corvana {

// One random term within one grouping.
class TEfectoAleatorio {
 public:
  // pdSymm(~1), or the term without its intercept (pdIdent(~x-1)) unless it includes one.
  std::string expresion() const;
  // "" when the bound grouping memo has no lines, else "|" and its lines joined by "/".
  std::string estratificacion() const;
  // Writes the text into the bound expression edit and selects the covariance class in the
  // radio group, whose click then calls rgRandomVarTypeOnClick.
  void show();
  void rgRandomVarTypeOnClick();

  std::string Estrato;
  std::string Terminoaleatorio = "1";
  std::string TipoVarianza = "pdSymm";
  EditDeTexto* edRandomExpression = nullptr;
  GrupoDeOpciones* rgRandomVarType = nullptr;
  MemoDeLineas* MemoRandomGrouping = nullptr;
};

// Some "+"-piece of the text, trimmed, is "1".
bool incluyeconstante(const std::string& texto);
// Some "+"-piece of the text, untrimmed, is "1".
bool incluyeElterminoUno(const std::string& texto);
bool tieneanidamientopropio(const std::string& texto);

// One term of a memo line, given the memo's lines: crossed (a piece of a "+" line) and on a
// line that nests (holds ">"). A term of three or more levels names the interaction of its
// outer levels, which R is asked to create when `enviarAR` is set.
std::string procesartermino(const std::string& termino, bool cruzado, bool anidado,
                            const std::vector<std::string>& lineas, bool enviarAR);

// The connector road: ",random=list(...)" or "". Rewrites the memo in its memo form ("*"
// read ":", blank lines gone) and creates in R the groupings that the text names (crossed
// a_b columns of misdatos, interactions of nested levels, the one-group .U.).
std::string EvaluarExpresionParaEfectosAleatorios(MemoDeCodigo& MemoEfectosAleatorios,
                                                  const ArbolDeEfectos& treeview1);
// The batch road: the same text, and nothing sent to R; the batch script creates the
// groupings that the data lack.
std::string Rdirect_EvaluarExpresionParaEfectosAleatorios(MemoDeCodigo& MemoEfectosAleatorios,
                                                          const ArbolDeEfectos& treeview1);
// The lme4 terms of the checked groupings whose text is a memo line, or "".
std::string EvaluarExpresionParaEfectosAleatoriosModelo_mer(
    const MemoDeCodigo& MemoEfectosAleatorios, const ArbolDeEfectos& treeview1);

}  // namespace corvana
