/*
 * Compares the means of two independent groups with a t test on their sizes, means and variances,
 * and writes the result. PruebaT first tests whether the variances differ, and that p helps decide
 * between a pooled and a separate standard error with its degrees of freedom. The class's
 * algoritmo feeds it the two group summaries and keeps the outcome in fields that
 * mostrarresultados reads, so algoritmo has to succeed first. The horizontal layout adds one row
 * per call to a shared table; the vertical one writes a closed table each time.
 */
#include "stats/inference/independent_t_test.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "stats/inference/variance_f_test.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The classification variables' labels joined by "*".
std::string EtiquetasDeClasificacion(const TOperGen& op) {
  std::string s;
  for (int i = 0; i < op.ListaX.Count(); ++i) {
    if (i > 0) s += '*';
    s += op.LeerListaXEtiqueta(i);
  }
  return s;
}

}  // namespace

double heterocedasticidad(const TResumenDeGrupo& g1, const TResumenDeGrupo& g2) {
  // a is the upper tail of v1/v2, the right-sided p of the F test.
  const double a = PruebaF(g1, g2, THipotesis::UnilateralDerecha).p;
  // Doubling the smaller tail makes the test two-sided whichever variance is larger: a = 0.98
  // gives 2 * 0.02 = 0.04.
  return EsValido(a) ? 2 * std::min(a, 1 - a) : MissingValue;
}

bool VarianzasHeterogeneas(double pHomVar, int nivel) {
  // A missing p counts as no evidence of a difference, which leaves PruebaT on pooled variances.
  return EsValido(pHomVar) && pHomVar <= nivel / 100.0;
}

int GradosDeLibertadSeparados(const TResumenDeGrupo& g1, const TResumenDeGrupo& g2) {
  const double a1 = g1.varianza / g1.n, a2 = g2.varianza / g2.n;
  // With n1 = n2 = 10 and variances 4 and 8, a1 = 0.4, a2 = 0.8 and the quotient is 1.44 / (0.8 /
  // 11) = 19.8; less 2 and truncated it gives 17, against 18 when pooled.
  const double g =
      std::trunc((a1 + a2) * (a1 + a2) / (a1 * a1 / (g1.n + 1) + a2 * a2 / (g2.n + 1)) - 2);
  // Keeps at least one degree of freedom for the t distribution: n1 = 1 with a2 = 0 would give 2 -
  // 2 = 0.
  return std::max(static_cast<int>(g), 1);
}

TResultadoPruebaT PruebaT(const TResumenDeGrupo& g1, const TResumenDeGrupo& g2, THipotesis h,
                          int nivel, bool usarSeparadas, int nivelHomocedasticidad) {
  TResultadoPruebaT r;
  const double n1 = g1.n, n2 = g2.n, v1 = g1.varianza, v2 = g2.varianza;
  // The probability of the t quantile: at 95 percent a two-sided test splits the other 5 percent
  // over both tails and uses 0.975, a one-sided test uses 0.95.
  const double c = h == THipotesis::Bilateral ? 1 - (1 - nivel / 100.0) / 2 : nivel / 100.0;
  r.pHomVar = heterocedasticidad(g1, g2);
  // The option alone is not enough; the variances must also differ at the given level.
  r.varianzasSeparadas = usarSeparadas && VarianzasHeterogeneas(r.pHomVar, nivelHomocedasticidad);
  double se = 0;
  if (r.varianzasSeparadas) {
    se = std::sqrt(v1 / n1 + v2 / n2);
    r.gl = GradosDeLibertadSeparados(g1, g2);
  } else {
    // The pooled variance weights each group by its degrees of freedom: sizes of 10 with variances
    // 4 and 8 give (36 + 72) / 18 = 6. With equal sizes both branches give the same se, here about
    // 1.095, and differ only in gl.
    const double sp = std::sqrt(((n1 - 1) * v1 + (n2 - 1) * v2) / (n1 + n2 - 2));
    se = sp * std::sqrt(n1 + n2) / (std::sqrt(n1) * std::sqrt(n2));
    r.gl = static_cast<int>(std::trunc(n1 + n2 - 2));
  }
  const double d = g1.media - g2.media;
  r.T = d / se;
  const double q = InverseTStudentDFunction(c, r.gl);
  // A missing quantile makes both limits missing instead of entering the arithmetic as a number.
  const double hq = EsValido(q) ? se * q : MissingValue;
  const double li = EsValido(hq) ? d - hq : MissingValue;
  const double ls = EsValido(hq) ? d + hq : MissingValue;
  r.p = PValorDeT(r.T, r.gl, h);
  // The interval follows the hypothesis: a right-sided one is bounded only below, a left-sided one
  // only above.
  switch (h) {
    case THipotesis::Bilateral:
      r.LI = li;
      r.LS = ls;
      break;
    case THipotesis::UnilateralDerecha:
      r.LI = li;
      r.LS = MissingValue;
      break;
    case THipotesis::UnilateralIzquierda:
      r.LI = MissingValue;
      r.LS = ls;
      break;
  }
  return r;
}

TPruebaTComparacionMediasMuestrasIndependientes::TPruebaTComparacionMediasMuestrasIndependientes(
    TControlesDeComparacion& controles, TOperGen& operador, const TOpcionesPruebaT& opciones)
    : TComparacionDeDosPoblaciones(controles, operador), opciones(opciones) {
  NombreDelaPrueba = TextoDe(Texto::PruebaTTitulo);
}

double TPruebaTComparacionMediasMuestrasIndependientes::heterocedasticidad() const {
  // Qualified because the member of the same name hides the function.
  return corvana::heterocedasticidad(Resumen(1), Resumen(2));
}

bool TPruebaTComparacionMediasMuestrasIndependientes::varianzasheterogeneas() const {
  // Looks at the level but not at opciones.homocedasticidad, so it can be true for a test that
  // used pooled variances.
  return VarianzasHeterogeneas(heterocedasticidad(), opciones.nivelHomocedasticidad);
}

bool TPruebaTComparacionMediasMuestrasIndependientes::algoritmo() {
  // On failure the fields set below keep what they held before.
  if (!TComparacionDeDosPoblaciones::algoritmo()) return false;
  const TResultadoPruebaT r = PruebaT(Resumen(1), Resumen(2), Hipotesis(), opciones.nivel,
                                      opciones.homocedasticidad, opciones.nivelHomocedasticidad);
  estadistico = r.T;
  p = r.p;
  gl = r.gl;
  LI = r.LI;
  LS = r.LS;
  pHomVar_ = r.pHomVar;
  return true;
}

std::string TPruebaTComparacionMediasMuestrasIndependientes::RotuloDiferencia() const {
  return Formatear(Texto::PruebaTDiferenciaFormato, TextoDe(Texto::PruebaTMedia1),
                   TextoDe(Texto::PruebaTMedia2));
}

void TPruebaTComparacionMediasMuestrasIndependientes::mostrarresultados(int /*variable*/) {
  if (opciones.presentacion == TPresentacionPruebaT::Horizontal)
    Horizontal();
  else
    Vertical();
}

void TPruebaTComparacionMediasMuestrasIndependientes::Horizontal() {
  TOperGen& op = Metodo();
  TResultado& r = *op.Resultado;
  const TOpcionesPruebaT& o = opciones;
  const std::string nivel = std::to_string(o.nivel);
  // The heading is written on the first comparison; the flag then makes later calls add only their
  // row. Its columns must keep the order and conditions of the row cells below, or values land
  // under the wrong heading.
  if (!op.AlgoritmoEjecutado) {
    r.BeginTable();
    for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
    for (IdTexto t : {Texto::PruebaTClasific, Texto::CompVariable, Texto::PruebaTGrupo1,
                    Texto::PruebaTGrupo2})
      r.AddStr(std::string(TextoDe(t)));
    const auto par = [&r](bool si, IdTexto a, IdTexto b) {
      if (!si) return;
      r.AddStr(std::string(TextoDe(a)));
      r.AddStr(std::string(TextoDe(b)));
    };
    par(o.n, Texto::PruebaTN1, Texto::PruebaTN2);
    par(o.medias, Texto::PruebaTMedia1, Texto::PruebaTMedia2);
    if (o.diferencia) r.AddStr(RotuloDiferencia());
    if (o.intervalo) {
      r.AddStr(Formatear(Texto::PruebaTLI, nivel));
      r.AddStr(Formatear(Texto::PruebaTLS, nivel));
    }
    par(o.varianzas, Texto::PruebaTVar1, Texto::PruebaTVar2);
    for (const auto& [si, t] : {std::pair{o.homocedasticidad, Texto::PruebaTPHomVar},
                                std::pair{o.t, Texto::PruebaTT}, std::pair{o.gl, Texto::PruebaTGl},
                                std::pair{o.p, Texto::PruebaTPValor}})
      if (si) r.AddStr(std::string(TextoDe(t)));
    r.AddStr(std::string(TextoDe(Texto::CompPrueba)));
    op.AlgoritmoEjecutado = true;
  }
  r.InsertNewTableRow();
  if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
  r.AddStr(EtiquetasDeClasificacion(op));
  r.AddStr(NombreVariable);
  r.AddStr(getGrupo(1));
  r.AddStr(getGrupo(2));
  if (o.n) {
    r.AddInt(static_cast<int>(std::lround(getn(1))));
    r.AddInt(static_cast<int>(std::lround(getn(2))));
  }
  if (o.medias) {
    r.AddFloat(getmedia(1));
    r.AddFloat(getmedia(2));
  }
  if (o.diferencia) r.AddFloat(getmedia(1) - getmedia(2));
  if (o.intervalo) {
    r.AddFloat(LI);
    r.AddFloat(LS);
  }
  if (o.varianzas) {
    r.AddFloat(getvarianza(1));
    r.AddFloat(getvarianza(2));
  }
  if (o.homocedasticidad) r.AddPvalue(pHomVar_);
  if (o.t) r.AddFloat(estadistico);
  if (o.gl) r.AddInt(gl);
  if (o.p) r.AddPvalue(p);
  r.AddStr(gettipodeprueba());
}

void TPruebaTComparacionMediasMuestrasIndependientes::Vertical() {
  TOperGen& op = Metodo();
  TResultado& r = *op.Resultado;
  const TOpcionesPruebaT& o = opciones;
  const std::string nivel = std::to_string(o.nivel);
  const std::string& clave = op.ClaveActiva();
  if (!clave.empty()) r.Title(op.GetEncabezamientoClaveActiva() + clave);
  r.SubTitle("");
  r.SubTitle(Formatear(Texto::PruebaTSubtitulo, TextoDe(Texto::CompVariable), NombreVariable,
                       TextoDe(Texto::PruebaTClasific), EtiquetasDeClasificacion(op),
                       TextoDe(Texto::CompPrueba), gettipodeprueba()));
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(" ");
  r.AddStr(std::string(TextoDe(Texto::PruebaTGrupo1)));
  r.AddStr(std::string(TextoDe(Texto::PruebaTGrupo2)));
  // The two groups may list different numbers of names; blanks fill the shorter column.
  const std::size_t filas = std::max(grupo1.size(), grupo2.size());
  for (std::size_t i = 0; i < filas; ++i) {
    r.InsertNewTableRow();
    r.AddStr(" ");
    r.AddStr(i < grupo1.size() ? grupo1[i] : " ");
    r.AddStr(i < grupo2.size() ? grupo2[i] : " ");
  }
  if (o.n) {
    r.InsertNewTableRow();
    r.AddStr(std::string(TextoDe(Texto::PruebaTN)));
    r.AddInt(static_cast<int>(std::lround(getn(1))));
    r.AddInt(static_cast<int>(std::lround(getn(2))));
  }
  const auto dos = [&](bool si, IdTexto rotulo, double a, double b) {
    if (!si) return;
    r.InsertNewTableRow();
    r.AddStr(std::string(TextoDe(rotulo)));
    r.AddFloat(a);
    r.AddFloat(b);
  };
  dos(o.medias, Texto::PruebaTMedia, getmedia(1), getmedia(2));
  dos(o.varianzas, Texto::PruebaTVarianza, getvarianza(1), getvarianza(2));
  // A blank row parts the figures of the groups from those of the comparison.
  r.InsertNewTableRow();
  for (int k = 0; k < 3; ++k) r.AddStr(" ");
  // These rows describe the comparison, not one group, so the value sits in the first group's
  // column and the second stays blank. The writer is passed in because the values need AddFloat,
  // AddInt or AddPvalue.
  const auto una = [&r](bool si, const std::string& rotulo, auto escribir) {
    if (!si) return;
    r.InsertNewTableRow();
    r.AddStr(rotulo);
    escribir();
    r.AddStr(" ");
  };
  una(o.diferencia, RotuloDiferencia(), [&] { r.AddFloat(getmedia(1) - getmedia(2)); });
  una(o.intervalo, Formatear(Texto::PruebaTLI, nivel), [&] { r.AddFloat(LI); });
  una(o.intervalo, Formatear(Texto::PruebaTLS, nivel), [&] { r.AddFloat(LS); });
  una(o.homocedasticidad, std::string(TextoDe(Texto::PruebaTPHomVar)),
      [&] { r.AddPvalue(pHomVar_); });
  una(o.t, std::string(TextoDe(Texto::PruebaTT)), [&] { r.AddFloat(estadistico); });
  una(o.gl, std::string(TextoDe(Texto::PruebaTGl)), [&] { r.AddInt(gl); });
  una(o.p, std::string(TextoDe(Texto::PruebaTPValor)), [&] { r.AddPvalue(p); });
  r.EndTable();
}

}  // namespace corvana
