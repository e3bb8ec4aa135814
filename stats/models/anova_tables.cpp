// The tables of one dependent variable of the analysis of variance: the summary, the table
// of type I or type III sums of squares with each term's error term, and the contrasts with
// their coefficients.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/f_distribution.h"
#include "stats/models/anova_run.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A pooled error counts only above this sum of squares, as the residual's mean square does.
constexpr double kErrorNulo = 1e-12;

std::string T(IdTexto t) { return std::string(TextoDe(t)); }

// The p-value of F with (gl, glError) degrees of freedom.
double PValorF(double f, int gl, int glError) { return 1 - FSnedecorDFunction(f, gl, glError, 0); }

// A test against an error mean square: F and its p-value, both missing when not made.
struct Prueba {
  // Both start missing, so a default Prueba stands for "no test" and its cells are printed as
  // missing values.
  double f = MissingValue;
  double p = MissingValue;
  bool hecha() const { return EsValido(p); }
};

// Divides without checking: callers first make sure that the error mean square is above zero and
// that both degrees of freedom are at least 1. With cm 20 on 2 and an error of 4 on 12, F is 5 and
// p about 0.026.
Prueba Probar(double cm, int gl, double cmError, int glError) {
  Prueba r;
  r.f = cm / cmError;
  r.p = PValorF(r.f, gl, glError);
  return r;
}

}  // namespace

// Starts from the residual error and replaces it only once every component has been found among
// the model terms. The pool is read from the sums of squares held in FEfectos, so these must
// already be of the type being reported.
TErrorDelTermino TAnava::ResolverError(int t) {
  TLinearRegressionModel& m = *Modelo;
  TErrorDelTermino e;
  e.cm = static_cast<double>(m.cuadradomediodelerror);
  e.gl = m.gradosdelibertaddelerror;
  errores.clear();
  if (t < 0 || t >= m.FEfectos.Count()) return e;
  e.texto = m.FEfectos.getterminodeerror(t);
  // The components between "+" signs, a leading "+" skipped; an empty text is one empty
  // component, which names no term.
  std::string texto = e.texto;
  // Left in place, the leading "+" would give an empty first component, and that would send the
  // whole term back to the residual.
  if (!texto.empty() && texto.front() == '+') texto.erase(0, 1);
  std::size_t desde = 0;
  // "A+B" gives "A" and "B"; "A+" gives "A" and an empty component. The last piece is stored
  // before leaving, so errores gets at least one entry.
  while (true) {
    const std::size_t mas = texto.find('+', desde);
    errores.push_back(
        texto.substr(desde, mas == std::string::npos ? std::string::npos : mas - desde));
    if (mas == std::string::npos) break;
    desde = mas + 1;
  }
  double sc = 0;
  int gl = 0;
  for (const std::string& componente : errores) {
    const int c = m.FEfectos.IndexOf(componente);
    // One unknown name discards the whole pool, even if earlier components were already added. The
    // text stays in e.texto, so callers look at compuesto before showing it.
    if (c < 0) return e;  // the residual error
    sc += m.FEfectos.gesumadecuadrados(c);
    gl += m.FEfectos.getgradosdelibertad(c);
  }
  e.compuesto = true;
  // Sums of squares and degrees of freedom are added separately and divided once: 12 on 3 and 8 on
  // 2 pool to 20 on 5, a mean square of 4. With no degrees of freedom the mean square is missing,
  // and callers test gl before using it.
  e.sc = sc;
  e.gl = gl;
  e.cm = gl > 0 ? sc / gl : MissingValue;
  return e;
}

void TAnava::MostrarTablaAnava(TOperGen& op, int JJ) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  // Without a fit the operator's error message takes the place of all the tables, and no p-value
  // line is recorded.
  if (!m.FEstimado) {
    r.Title(op.ErrorMessage);
    return;
  }
  const std::string etiqueta = op.LeerListaYEtiqueta(JJ - 1);
  const int N = m.GetN();
  const double sct = static_cast<double>(m.sumadecuadradostotal);
  const double scm = static_cast<double>(m.sumadecuadradosdelmodelo);
  const double sce = static_cast<double>(m.sumadecuadradosdelerror);
  const double cme = static_cast<double>(m.cuadradomediodelerror);
  const int glE = m.gradosdelibertaddelerror;
  // With FConstant at 1, 20 cases leave 19 total degrees of freedom.
  const int glT = N - m.FConstant;

  // Summary.
  r.BeginTable();
  for (int b = 0; b < op.ListaB.Count(); ++b) r.AddStr(op.LeerListaByEtiqueta(b));
  for (IdTexto t :
       {Texto::RegLinVariable, Texto::RegLinN, Texto::RegLinR2, Texto::SelR2Aj, Texto::MedResCV})
    r.AddStr(T(t));
  r.InsertNewTableRow();
  r.AddClaves(op.ClaveActiva());
  r.AddStr(etiqueta);
  r.AddInt(N);
  r.AddFloat(sct > 0 ? scm / sct : MissingValue);
  // Adjusted R² compares mean squares: with sce 20 on 10 and sct 100 on 14 it is 1 - 2/7.14 =
  // 0.72. Negative results are shown as 0.
  r.AddFloat(glE > 0 && sct > 0 && glT > 0 ? std::max(0.0, 1 - (sce / glE) / (sct / glT))
                                           : MissingValue);
  long double suma = 0;
  int casos = 0;
  // The weight only decides whether a case enters the mean; it does not multiply the value.
  // Ycentro is added back afterwards.
  for (int i = 1; i <= m.FY.Count(); ++i)
    if (m.FW.Getvalue(i) > 0 && EsValido(m.FY.Getvalue(i))) {
      suma += m.FY.Getvalue(i);
      ++casos;
    }
  const double media = casos > 0 ? static_cast<double>(suma / casos) + m.Ycentro : 0;
  // The coefficient of variation: an error mean square of 4 with a mean of 20 gives 10. The
  // absolute value keeps it positive for negative means, and a zero mean leaves it missing.
  r.AddFloat(EsValido(cme) && cme >= 0 && media != 0 ? 100 * std::sqrt(cme) / std::fabs(media)
                                                     : MissingValue);
  r.EndTable();

  // Type III unless the cells are unbalanced or type I was asked for.
  const bool tipoI = m.desbalanceado || opciones.cbTipoI;
  if (m.desbalanceado) {
    r.SubTitle("");
    r.SubTitle(T(Texto::AnavaDesbalanceado));
    r.SubTitle(T(Texto::AnavaOtraDescomposicion));
    r.SubTitle(T(Texto::AnavaEspecifiqueContrastes));
  }
  r.Title(T(tipoI ? Texto::RegLinAnavaTipoI : Texto::RegLinAnavaTipoIII));
  // A single term with its own error text is enough to give the last column a heading; otherwise
  // it stays blank. The contrasts table reuses the same heading.
  bool conError = false;
  for (int t = 0; t < m.FEfectos.Count(); ++t)
    if (!m.FEfectos.getterminodeerror(t).empty()) conError = true;
  const std::string encabezadoError =
      conError ? Formatear(Texto::MlgEntreParentesis, T(Texto::RegLinError)) : " ";
  // Covariates add a coefficient column, so every row below must add one more cell, blank where it
  // has no coefficient, to stay aligned with the headings.
  const bool conCoeficientes = op.ListaZ.Count() > 0;
  r.BeginTable();
  for (IdTexto t : {Texto::RegLinFV, Texto::RegLinSC, Texto::PruebaTGl, Texto::RegLinCM,
                  Texto::PruebaFF, Texto::TextoPValor})
    r.AddStr(T(t));
  r.AddStr(encabezadoError);
  if (conCoeficientes) r.AddStr(T(Texto::RegLinCoef));

  r.InsertNewTableRow();
  r.AddStr(T(Texto::RegLinModelo));
  r.AddFloat(scm);
  r.AddInt(m.gradosdelibertaddelmodelo);
  r.AddFloat(static_cast<double>(m.cuadradomediodelmodelo));
  // The model is always tested against the residual, never against a pooled error.
  const Prueba modelo = glE >= 1 && cme > 0 && m.gradosdelibertaddelmodelo >= 1
                            ? Probar(static_cast<double>(m.cuadradomediodelmodelo),
                                     m.gradosdelibertaddelmodelo, cme, glE)
                            : Prueba{};
  r.AddFloat(modelo.f);
  r.AddPvalue(modelo.p);
  r.AddStr(" ");
  if (conCoeficientes) r.AddStr(" ");

  if (!tipoI) {
    for (int t = 0; t < m.FEfectos.Count(); ++t) {
      double sc = 0;
      int gl = 0;
      m.SumaDeCuadradosMarginal(t, sc, gl);
      m.FEfectos.setsumadecuadrados(t, sc);
      m.FEfectos.setgradosdelibertad(t, gl);
      // The floor of 1 avoids dividing by zero for a term left without degrees of freedom.
      m.FEfectos.setcuadradomedio(t, m.FEfectos.gesumadecuadrados(t) / std::max(gl, 1));
    }
  }
  // The line begins with the partition key, when there is one, and the variable's label;
  // mostrartablita then adds one field per term, and the error mean square closes it.
  LPVStrings = op.ClaveActiva().empty() ? etiqueta : op.ClaveActiva() + "\t" + etiqueta;
  mostrartablita(op, conCoeficientes);
  const int q = m.FInvXprimaX.GetRows();
  // Drops the last row and column of a square matrix, so 5x5 becomes 4x4. The contrasts,
  // comparisons and saved columns that follow see the smaller matrix, so this must not move ahead
  // of the type III sums above.
  if (q >= 1 && m.FInvXprimaX.GetColumns() == q) {
    m.FInvXprimaX.DeleteRow(q);
    m.FInvXprimaX.DeleteColumn(q);
  }

  r.InsertNewTableRow();
  r.AddStr(T(Texto::RegLinError));
  r.AddFloat(sce);
  r.AddInt(glE);
  r.AddFloat(cme);
  for (int k = 0; k < (conCoeficientes ? 4 : 3); ++k) r.AddStr(" ");
  LPVStrings += "\t" + TextoDeCelda(cme);
  // Recorded only now that the error mean square has been added as the last field.
  ListaPvalues.push_back(LPVStrings);

  r.InsertNewTableRow();
  r.AddStr(T(Texto::RegLinTotal));
  r.AddFloat(sct);
  r.AddInt(glT);
  for (int k = 0; k < (conCoeficientes ? 5 : 4); ++k) r.AddStr(" ");
  r.EndTable();

  if (!opciones.MemoHipotesis.empty()) MostrarContrastes(op, encabezadoError);
}

void TAnava::mostrartablita(TOperGen& op, bool conCoeficientes) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  const double cme = static_cast<double>(m.cuadradomediodelerror);
  const int glE = m.gradosdelibertaddelerror;
  // Tracks the last coefficient column of the current term, the first term's columns starting at
  // 2. A factor with 3 levels moves it to 4, and a covariate with one level after it reads
  // coefficient 5.
  int columna = 1;
  for (int t = 0; t < m.FEfectos.Count(); ++t) {
    const double sc = m.FEfectos.gesumadecuadrados(t);
    const int gl = m.FEfectos.getgradosdelibertad(t);
    const double cm = m.FEfectos.GetCuadradoMedio(t);
    columna += m.FEfectos.getniveles(t);
    r.InsertNewTableRow();
    r.AddStr(m.FEfectos.Strings(t));
    r.AddFloat(sc);
    r.AddInt(gl);
    r.AddFloat(cm);
    const TErrorDelTermino e = ResolverError(t);
    Prueba prueba;
    // The residual is judged by its mean square and a pool by its sum of squares; in both cases a
    // value at or below kErrorNulo gives no test, as F would be meaningless.
    if (!e.compuesto) {
      if (glE >= 1 && cme > kErrorNulo && gl >= 1) prueba = Probar(cm, gl, cme, glE);
    } else if (e.gl >= 1 && e.sc > kErrorNulo && gl >= 1) {
      prueba = Probar(cm, gl, e.cm, e.gl);
    }
    // Kept in the model because Comparar later passes it to the multiple comparisons.
    if (prueba.hecha()) m.FEfectos.setpvalue(t, prueba.p);
    r.AddFloat(prueba.f);
    r.AddPvalue(prueba.p);
    r.AddStr(e.compuesto ? Formatear(Texto::MlgEntreParentesis, e.texto) : " ");
    // A term without a test still adds its tab and an empty field, so the later fields stay under
    // their own columns in the summary.
    LPVStrings += "\t" + (prueba.hecha() ? TextoDeCelda(prueba.p) : std::string());
    if (!conCoeficientes) continue;
    const TTipoDato tipo = m.FEfectos.getTipo(t);
    // Only integer, real and date terms have a single slope to show; the other types get a blank
    // cell.
    if (tipo == tdEntero || tipo == tdReal || tipo == tdfecha)
      r.AddFloat(m.FBetas.Getvalue(columna));
    else
      r.AddStr(" ");
  }
}

void TAnava::MostrarContrastes(TOperGen& op, const std::string& encabezadoError) {
  TLinearRegressionModel& m = *Modelo;
  TResultado& r = *op.Resultado;
  const std::string& termino = opciones.ComboBox2;
  const double cme = static_cast<double>(m.cuadradomediodelerror);
  const int glE = m.gradosdelibertaddelerror;
  const int tratamientos = MH.GetRows();
  const int contrastes = MH.GetColumns();
  // Fills the means and their matrix for the contrast term; the estimates, standard errors and
  // hypothesis tests below all read them.
  m.CalcularMediasyVarianzas(termino);
  const TErrorDelTermino e = ResolverError(m.FEfectos.IndexOf(termino));

  r.Title(T(Texto::KWContrastes));
  r.BeginTable();
  r.AddStr(termino);
  for (IdTexto t : {Texto::KWContraste, Texto::MedResEE, Texto::RegLinSC, Texto::PruebaTGl,
                  Texto::RegLinCM, Texto::PruebaFF, Texto::TextoPValor})
    r.AddStr(T(t));
  r.AddStr(encabezadoError);

  // SC, gl, CM, F, p-value and error cell of the hypothesis H (rows of contrasts).
  const auto prueba = [&](const TStatMatrix& H) {
    double sc = 0;
    int gl = 0;
    // The null argument leaves out the hypothesised values, so the contrasts are tested against 0.
    m.Hipotesis(H, nullptr, m.FMedias, m.FMInvXprimaX, sc, gl);
    r.AddFloat(sc);
    r.AddInt(gl);
    Prueba p;
    std::string celda = " ";
    double cm = MissingValue;
    if (gl >= 1) {
      cm = sc / gl;
      if (!e.compuesto && glE >= 1 && cme > 0) {
        p = Probar(cm, gl, cme, glE);
      } else if (e.compuesto && e.gl >= 1 && e.sc > kErrorNulo) {
        p = Probar(cm, gl, e.cm, e.gl);
        celda = Formatear(Texto::MlgEntreParentesis, e.texto);
      }
    }
    r.AddFloat(cm);
    r.AddFloat(p.f);
    r.AddPvalue(p.p);
    r.AddStr(celda);
  };

  // Rows of MH beyond the available means add nothing to the estimate.
  const int medias = std::min(tratamientos, m.FMedias.Count());
  for (int c = 1; c <= contrastes; ++c) {
    TStatMatrix L;
    L.dim(1, tratamientos);
    TvectorReal coeficientes;
    coeficientes.dim(tratamientos);
    double valor = 0;
    for (int j = 1; j <= tratamientos; ++j) {
      // MH holds a contrast per column while the hypothesis wants one per row, so the column is
      // transposed here. Coefficients 1, -1, 0 on means 12, 9, 7 give an estimate of 3.
      L.Setvalue(1, j, MH.Getvalue(j, c));
      coeficientes.Setvalue(j, MH.Getvalue(j, c));
      if (j <= medias) valor += MH.Getvalue(j, c) * m.FMedias.Getvalue(j);
    }
    r.InsertNewTableRow();
    // MH.rotulo needs an entry for each column of MH; an empty one is replaced by the generic name
    // and the contrast's number.
    const std::string& rotulo = MH.rotulo[static_cast<std::size_t>(c - 1)];
    r.AddStr(rotulo.empty() ? T(Texto::KWContraste) + std::to_string(c) : rotulo);
    r.AddFloat(valor);
    // The standard error is the root of the error mean square times the quadratic form of the
    // coefficients: 4 and 0.5 give about 1.41.
    r.AddFloat(cme > 0 ? std::sqrt(cme * m.FMInvXprimaX.formacuadratica(coeficientes)) : 0.0);
    prueba(L);
  }
  // All the contrasts as rows of one hypothesis: the total row is their joint test, not the sum of
  // the rows above.
  TStatMatrix todos;
  todos.dim(contrastes, tratamientos);
  for (int c = 1; c <= contrastes; ++c)
    for (int j = 1; j <= tratamientos; ++j) todos.Setvalue(c, j, MH.Getvalue(j, c));
  r.InsertNewTableRow();
  r.AddStr(T(Texto::RegLinTotal));
  // Two blanks hold the places of the estimate and standard error, which a joint test does not
  // have.
  r.AddStr(" ");
  r.AddStr(" ");
  prueba(todos);
  r.EndTable();

  r.Title(T(Texto::AnavaCoeficientesDeLosContrastes));
  r.BeginTable();
  r.AddStr(termino);
  for (int c = 1; c <= contrastes; ++c) r.AddStr(Formatear(Texto::AnavaCt, std::to_string(c)));
  for (int j = 1; j <= tratamientos; ++j) {
    r.InsertNewTableRow();
    const auto i = static_cast<std::size_t>(j - 1);
    // A treatment without a stored label gets a blank cell, and its coefficients are still listed.
    r.AddStr(i < IdentificadorMediasDeTratamiento.size() ? IdentificadorMediasDeTratamiento[i]
                                                         : std::string());
    for (int c = 1; c <= contrastes; ++c) r.AddFloat(MH.Getvalue(j, c));
  }
  r.EndTable();
}

}  // namespace corvana
