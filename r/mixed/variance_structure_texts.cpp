// The R text of each variance function and correlation structure.
#include "core/resource_strings.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "r/mixed/model_text_names.h"
#include "r/mixed/variance_structures.h"

namespace corvana {

namespace {

// A variance function on the covariate, or on the fitted values without one.
std::string FuncionDeVarianzaEnR(const char* funcion, const std::string& covariable,
                                 const std::string& estratos) {
  // Without a covariate the variance follows the fitted values: varPower with criteria A and B
  // gives varPower(form=~fitted(.)|A*B).
  if (StringVacio(covariable)) return Formatear("%s(form=~%s%s)", funcion, "fitted(.)", estratos);
  // In R, as.numeric on a factor returns its level codes, so the covariate goes through
  // as.character first: labels 10, 20, 50 stay 10, 20, 50 instead of becoming 1, 2, 3.
  return Formatear("%s(form=~as.numeric(as.character(%s))%s)", funcion,
                   TerminoDeModeloEnR(covariable), estratos);
}

}  // namespace

// The covariate plays no part: the variance differs between strata, so the form is the constant
// ~1.
std::string TvarIdent::expresion() const {
  return Formatear("varIdent(form=~1%s)", estratificacion());
}

std::string TvarFixed::expresion() const {
  // There is no fallback to the fitted values here; an empty covariate gives empty text instead of
  // a varFixed call.
  if (StringVacio(covariable)) return {};
  return Formatear("varFixed(~as.numeric(as.character(%s))%s)", CovariableEnR(), estratificacion());
}

std::string TvarPower::expresion() const {
  return FuncionDeVarianzaEnR("varPower", covariable, estratificacion());
}

std::string TvarConstPower::expresion() const {
  return FuncionDeVarianzaEnR("varConstPower", covariable, estratificacion());
}

std::string TvarExp::expresion() const {
  return FuncionDeVarianzaEnR("varExp", covariable, estratificacion());
}

std::string TcorIndependent::expresion() const { return {}; }

// An order variable is ignored, since compound symmetry gives any two errors of a group the same
// correlation.
std::string TcorCompSymm::expresion() const {
  return Formatear("corCompSymm(form=~%s%s)", "1", estratificacion());
}

// A variable that is not a factor is replaced by its rank, so distinct values 0, 7, 30 become
// positions 1, 2, 3; a factor supplies its level codes.
std::string TcorSymm::expresion() const {
  return SegunFactor("corSymm(form=~as.integer(rank(as.numeric(as.character(%s))))%s)",
                     "corSymm(form=~as.integer(as.numeric(%s))%s)", "corSymm(form=~%s%s)");
}

// A non-factor order is read as whole numbers, so gaps between times count as lags; a factor
// counts by level position instead.
std::string TcorAR1::expresion() const {
  return SegunFactor("corAR1(form=~as.integer(as.character(%s))%s)",
                     "corAR1(form=~as.integer(as.numeric(%s))%s)", "corAR1(form=~%s%s)");
}

// Time is continuous in this structure, so a non-factor keeps its fractions: 1.5 stays 1.5, where
// the corAR1 text would cut it to 1.
std::string TcorCAR1::expresion() const {
  return SegunFactor("corCAR1(form=~as.numeric(as.character(%s))%s)",
                     "corCAR1(form=~as.integer(as.numeric(%s))%s)", "corCAR1(form=~%s%s)");
}

std::string TcorARMA::expresion() const {
  // This structure does not ask whether the variable is a factor. With the default orders and
  // criterion A, no covariate gives corARMA(form=~1|A,p=1,q=1).
  if (StringVacio(covariable))
    return Formatear("corARMA(form=~%s%s,p=%d,q=%d)", "1", estratificacion(), p, q);
  return Formatear("corARMA(form=~as.integer(%s)%s,p=%d,q=%d)", CovariableEnR(), estratificacion(),
                   p, q);
}

// The text refers to the R object myCorrValues, which must exist when R evaluates it; fixed=TRUE
// keeps those correlations from being re-estimated.
std::string TcorFixed::expresion() const {
  if (StringVacio(covariable))
    return Formatear("corSymm(value=myCorrValues,form=~%s%s,fixed=TRUE)", "1", estratificacion());
  return Formatear("corSymm(value=myCorrValues,form=~(as.integer(%s))%s,fixed=TRUE)",
                   CovariableEnR(), estratificacion());
}

std::string TSpactialCorStruct::FuncionGenericaParaCorrelacionEspacial() const {
  // A coordinate holding "+" is an R expression; any other is a number.
  const auto coordenada = [](const std::string& c) {
    return c.find('+') != std::string::npos
               ? TerminoDeModeloEnR(c)
               : "as.numeric(as.character(" + TerminoDeModeloEnR(c) + "))";
  };
  // One coordinate is enough, and either may be the missing one. With neither, the result is empty
  // and the callers below write a call without arguments, such as corExp().
  const bool hayX = !StringVacio(covariable), hayY = !StringVacio(Y);
  std::string forma;
  if (hayX && hayY)
    forma = coordenada(covariable) + "+" + coordenada(Y);
  else if (hayX || hayY)
    forma = coordenada(hayX ? covariable : Y);
  else
    return {};
  // The metric is a string in R and needs a literal; nugget already holds the bare R logical TRUE
  // or FALSE.
  return Formatear("form=~%s%s,metric=%s,nugget=%s", forma, estratificacion(), LiteralDeR(metrica),
                   nugget);
}

std::string TcorExp::expresion() const {
  return "corExp(" + FuncionGenericaParaCorrelacionEspacial() + ")";
}

std::string TcorGaus::expresion() const {
  return "corGaus(" + FuncionGenericaParaCorrelacionEspacial() + ")";
}

std::string TcorLin::expresion() const {
  return "corLin(" + FuncionGenericaParaCorrelacionEspacial() + ")";
}

std::string TcorRatio::expresion() const {
  return "corRatio(" + FuncionGenericaParaCorrelacionEspacial() + ")";
}

std::string TcorSpher::expresion() const {
  return "corSpher(" + FuncionGenericaParaCorrelacionEspacial() + ")";
}

}  // namespace corvana
