/*
 * Tests the mean of each chosen variable against one typed value and writes a row with the
 * statistics, the confidence limits and p. For each variable the values of the active partition
 * are read into a vector, tested, and written; the first row of the run also triggers the title
 * and headings. The alternative decides which limits appear, and that choice is made once for the
 * headings and again for the cells, so both places have to change together.
 */
#include "stats/inference/one_sample_t_test.h"

#include <cmath>
#include <string>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "stats/inference/two_sample_pairs.h"
#include "texts/inference.h"

namespace corvana {

namespace {

void Encabezamiento(TOperGen& op, const TOpcionesPruebaTUnaMedia& o) {
  TResultado& r = *op.Resultado;
  op.AlgoritmoEjecutado = true;
  r.Title(Formatear(Texto::UnaMediaHipotesisNula, o.mu));
  r.SubTitle("");
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  r.AddStr(std::string(TextoDe(Texto::DosMuestrasVariable)));
  if (o.n) r.AddStr(std::string(TextoDe(Texto::UnaMediaN)));
  if (o.media) r.AddStr(std::string(TextoDe(Texto::UnaMediaMedia)));
  if (o.ds) r.AddStr(std::string(TextoDe(Texto::UnaMediaDE)));
  if (o.intervalo) {
    const std::string nivel = std::to_string(o.nivel);
    // A right-sided alternative shows only the lower limit, a left-sided one only the upper, and
    // the two-sided one both, lower first.
    if (o.prueba != THipotesis::UnilateralIzquierda) r.AddStr(Formatear(Texto::PruebaTLI, nivel));
    if (o.prueba != THipotesis::UnilateralDerecha) r.AddStr(Formatear(Texto::PruebaTLS, nivel));
  }
  if (o.t) r.AddStr(std::string(TextoDe(Texto::UnaMediaT)));
  if (o.p) r.AddStr(std::string(TextoDe(RotuloDeP(o.prueba, Texto::UnaMediaPBilateral))));
}

}  // namespace

IdTexto RotuloDeP(THipotesis h, IdTexto bilateral) {
  switch (h) {
    case THipotesis::UnilateralDerecha:
      return Texto::UnaMediaPUnilateralD;
    case THipotesis::UnilateralIzquierda:
      return Texto::UnaMediaPUnilateralI;
    case THipotesis::Bilateral:
      break;
  }
  return bilateral;
}

double LimiteT(double est, double q, int gl, double se) {
  // The quantile is asked for only with positive degrees of freedom; a single value gives gl = 0
  // and so a missing limit. With est 10, se 0.5, gl 15 and q 0.025 the quantile is about -2.131
  // and the limit about 8.93.
  const double cuantil = gl > 0 ? InverseTStudentDFunction(q, gl) : MissingValue;
  if (!EsValido(est) || !EsValido(se) || !EsValido(cuantil)) return MissingValue;
  return est + cuantil * se;
}

void TestTUnParametro(const TOperGen& op, int jj, double mu, THipotesis h, int& n,
                      double& media, double& desvio, double& t, double& p, bool& Error,
                      std::string& ErrorMessage) {
  const int filas = op.RegistrosDe.Count();
  TvectorReal v;
  v.dim(filas);
  for (int i = 1; i <= filas; ++i) v.Setvalue(i, op.LeerDatosY(i, jj));
  // Failure is assumed and withdrawn only on success. The message is filled in either way, so
  // callers must look at Error and not at the text.
  Error = true;
  t = MissingValue;
  p = MissingValue;
  media = v.Media();
  desvio = v.Desvio();
  n = v.NumeroDeObservaciones();
  ErrorMessage = TextoDe(Texto::UnaMediaSinObservaciones);
  if (EsValido(desvio) && desvio > 0 && n > 0) {
    // For 16 values with mean 10 and deviation 2 against mu = 9, t = 1 / (2 / 4) = 2 on 15 degrees
    // of freedom.
    t = (media - mu) / (desvio / std::sqrt(n));
    p = PValorDeT(t, n - 1, h);
    Error = false;
  }
}

void PruebaTParaUnaMedia(TOperGen& op, const TOpcionesPruebaTUnaMedia& o) {
  const double alfa = 1 - o.nivel / 100.0;
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    // Converted before the headings are written, so a typed value that is no number stops the run
    // before a table is opened.
    const double mu = StrToFloat(o.mu);
    int n = 0;
    double media = MissingValue, desvio = MissingValue, t = MissingValue, p = MissingValue;
    TestTUnParametro(op, j, mu, o.prueba, n, media, desvio, t, p, op.Error, op.ErrorMessage);
    if (!op.AlgoritmoEjecutado) Encabezamiento(op, o);

    TResultado& r = *op.Resultado;
    const std::string etiqueta = op.LeerListaYEtiqueta(j - 1);
    r.InsertNewTableRow();
    if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
    r.AddStr(etiqueta);
    if (o.n) r.AddInt(n);
    if (o.media) r.AddFloat(media);
    if (o.ds) r.AddFloat(desvio);
    if (o.intervalo) {
      const double se = EsValido(desvio) && n > 0 ? desvio / std::sqrt(n) : MissingValue;
      switch (o.prueba) {
        case THipotesis::Bilateral:
          // The two-sided interval splits alfa: at level 95 the quantiles are 0.025 and 0.975. The
          // one-sided limits below put all of it on one side, at 0.05 or 0.95.
          r.AddFloat(LimiteT(media, alfa / 2, n - 1, se));
          r.AddFloat(LimiteT(media, 1 - alfa / 2, n - 1, se));
          break;
        case THipotesis::UnilateralDerecha:
          r.AddFloat(LimiteT(media, alfa, n - 1, se));
          break;
        case THipotesis::UnilateralIzquierda:
          r.AddFloat(LimiteT(media, 1 - alfa, n - 1, se));
          break;
      }
    }
    if (o.t) r.AddFloat(t);
    if (o.p) r.AddPvalue(p);
    // The row has already been written with t and p missing; this only puts the partition and
    // variable in front of the message.
    if (op.Error && ShowErrorMessage)
      op.ErrorMessage = op.ClaveActiva() + "-" + etiqueta + ": " + op.ErrorMessage;
  }
  TerminarParticion(op);
}

}  // namespace corvana
