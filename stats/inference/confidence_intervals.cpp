#include "stats/inference/confidence_intervals.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/binomial_distribution.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/sampler.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "stats/inference/one_sample_t_test.h"
#include "stats/inference/two_sample_pairs.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// From this size on the proportion takes the normal limits instead of the exact ones.
constexpr int kTamanioNormal = 100;

// The radio items of the success comparison, as dicotomizar numbers them.
constexpr IdTexto kComparaciones[] = {Texto::IntervalosMayor, Texto::IntervalosMayorOIgual,
                                    Texto::IntervalosMenor, Texto::IntervalosMenorOIgual,
                                    Texto::IntervalosIgual};

struct TLimites {
  double li = MissingValue;
  double ls = MissingValue;
};

std::string Nombre(IdTexto t) { return std::string(TextoDe(t)); }

// The limits of est ± Q_t se on n - 1 degrees of freedom, for the mean and the median.
TLimites LimitesT(double est, double se, int n, double alfa, TLadoDeIntervalo lado) {
  TLimites l;
  switch (lado) {
    case TLadoDeIntervalo::Bilateral:
      l.li = LimiteT(est, alfa / 2, n - 1, se);
      l.ls = LimiteT(est, 1 - alfa / 2, n - 1, se);
      break;
    case TLadoDeIntervalo::Derecho:
      l.ls = LimiteT(est, 1 - alfa, n - 1, se);
      break;
    case TLadoDeIntervalo::Izquierdo:
      l.li = LimiteT(est, alfa, n - 1, se);
      break;
  }
  return l;
}

// (n - 1) v / χ²(p; n - 1), missing when the quantile cannot be had or is 0.
double LimiteVarianza(double v, int n, double p) {
  const double chi = n > 1 ? InverseChiSquareDFunction(p, n - 1, 0) : MissingValue;
  if (!EsValido(v) || !EsValido(chi) || chi <= 0) return MissingValue;
  return (n - 1) * v / chi;
}

TLimites LimitesVarianza(double v, int n, double alfa, TLadoDeIntervalo lado) {
  TLimites l;
  switch (lado) {
    case TLadoDeIntervalo::Bilateral:
      l.li = LimiteVarianza(v, n, 1 - alfa / 2);
      l.ls = LimiteVarianza(v, n, alfa / 2);
      break;
    case TLadoDeIntervalo::Derecho:
      l.ls = LimiteVarianza(v, n, alfa);
      break;
    case TLadoDeIntervalo::Izquierdo:
      l.li = LimiteVarianza(v, n, 1 - alfa);
      break;
  }
  return l;
}

// p ± z se; missing where the normal quantile is.
double LimiteNormal(double p, double q, double se) {
  const double z = InverseNormalDFunction(q, 0, 1);
  return EsValido(z) ? p + z * se : MissingValue;
}

// The smaller (larger) of two values, a missing one yielding the other.
double MenorValido(double a, double b) {
  if (!EsValido(a)) return b;
  if (!EsValido(b)) return a;
  return std::min(a, b);
}
double MayorValido(double a, double b) {
  if (!EsValido(a)) return b;
  if (!EsValido(b)) return a;
  return std::max(a, b);
}

TLimites LimitesProporcion(double p, double se, int x, int n, double alfa, TLadoDeIntervalo lado) {
  TLimites l;
  if (n >= kTamanioNormal) {
    switch (lado) {
      case TLadoDeIntervalo::Bilateral:
        l.li = LimiteNormal(p, alfa / 2, se);
        l.ls = LimiteNormal(p, 1 - alfa / 2, se);
        break;
      case TLadoDeIntervalo::Derecho:
        l.ls = LimiteNormal(p, 1 - alfa, se);
        break;
      case TLadoDeIntervalo::Izquierdo:
        l.li = LimiteNormal(p, alfa, se);
        break;
    }
  } else {
    // θ(q; k, n): the proportion at which k or fewer successes in n trials have probability q.
    switch (lado) {
      case TLadoDeIntervalo::Bilateral:
        l.li = InverseThetaBionomialDfunction(1 - alfa / 2, std::max(x - 1, 0), n);
        l.ls = InverseThetaBionomialDfunction(alfa / 2, x, n);
        break;
      case TLadoDeIntervalo::Derecho:
        l.ls = InverseThetaBionomialDfunction(alfa, x, n);
        break;
      case TLadoDeIntervalo::Izquierdo:
        l.li = InverseThetaBionomialDfunction(1 - alfa, x - 1, n);
        break;
    }
  }
  // No success (or no failure) puts a limit at the estimate itself.
  if (lado != TLadoDeIntervalo::Derecho) l.li = MenorValido(p, l.li);
  if (lado != TLadoDeIntervalo::Izquierdo) l.ls = MayorValido(p, l.ls);
  return l;
}

// The success threshold typed: a number in the locale's format, or 0.
double Umbral(const std::string& texto) {
  const std::string t = convertirnumeromalescrito(texto);
  return EsUnNumero(t) ? StrToFloat(t) : 0;
}

IdTexto RotuloDelLado(TLadoDeIntervalo lado) {
  switch (lado) {
    case TLadoDeIntervalo::Derecho:
      return Texto::IntervalosUnilateralDerecho;
    case TLadoDeIntervalo::Izquierdo:
      return Texto::IntervalosUnilateralIzquierdo;
    case TLadoDeIntervalo::Bilateral:
      break;
  }
  return Texto::IntervalosBilateral;
}

void Encabezamiento(TOperGen& op, const TOpcionesIntervalos& o) {
  TResultado& r = *op.Resultado;
  op.AlgoritmoEjecutado = true;
  r.SubTitle(Nombre(RotuloDelLado(o.lado)));
  r.SubTitle(o.bootstrap ? Nombre(Texto::IntervalosBootstrap) +
                               Formatear(Texto::IntervalosRepeticiones, std::to_string(o.B))
                         : Nombre(Texto::IntervalosParametrica));
  r.SubTitle("");
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  for (IdTexto t : {Texto::IntervalosVariable, Texto::IntervalosParametro,
                  Texto::IntervalosEstimacion, Texto::IntervalosEE, Texto::IntervalosN})
    r.AddStr(Nombre(t));
  const std::string nivel = std::to_string(o.nivel) + "%";
  if (o.lado != TLadoDeIntervalo::Derecho) r.AddStr(Formatear(Texto::IntervalosLI, nivel));
  if (o.lado != TLadoDeIntervalo::Izquierdo) r.AddStr(Formatear(Texto::IntervalosLS, nivel));
}

// The statistics of a variable, in the order of their rows.
struct TEstadistico {
  bool marcado;
  std::string nombre;
  bool exitos;  // computed on the values recoded to successes and failures
  std::function<double(const TvectorReal&)> valor;
};

// The proportion is the last row, so its recoding of the values to successes and failures
// is done on the values themselves once the other rows are written: no copy is needed.
void Parametricos(TOperGen& op, const TOpcionesIntervalos& o, int jj, TvectorReal& datos,
                  double umbral, int comparacion, const std::string& proporcion, double alfa) {
  const int n = datos.NumeroDeObservaciones();
  if (o.media) {
    const double est = datos.Media(), se = datos.ErrorEstandar();
    const TLimites l = LimitesT(est, se, n, alfa, o.lado);
    mostrar(op, o.lado, jj, Nombre(Texto::IntervalosMedia), est, se, n, l.li, l.ls);
  }
  if (o.mediana) {
    const double est = datos.Mediana(), se = datos.ErrorEstandarMediana();
    const TLimites l = LimitesT(est, se, n, alfa, o.lado);
    mostrar(op, o.lado, jj, Nombre(Texto::IntervalosMediana), est, se, n, l.li, l.ls);
  }
  if (o.varianza) {
    const double v = datos.Varianza();
    const double se = n < 2 || !EsValido(v) ? 0 : std::sqrt(2 * v * v / (n - 1));
    const TLimites l = LimitesVarianza(v, n, alfa, o.lado);
    mostrar(op, o.lado, jj, Nombre(Texto::IntervalosVarianza), v, se, n, l.li, l.ls);
  }
  if (o.proporcion) {
    datos.dicotomizar(umbral, comparacion);
    const TvectorReal& exitos = datos;
    const double p = exitos.Media();
    const double se = n > 0 ? std::sqrt(exitos.SumaDeCuadradosCorregida()) / n : MissingValue;
    const TLimites l =
        n > 0 ? LimitesProporcion(p, se, exitos.ContarUnos(), n, alfa, o.lado) : TLimites{};
    mostrar(op, o.lado, jj, proporcion, p, se, n, l.li, l.ls);
  }
}

void Bootstrap(TOperGen& op, const TOpcionesIntervalos& o, int jj, const TvectorReal& datos,
               const TvectorReal& exitos, const std::string& proporcion, double alfa) {
  const int n = datos.Count();
  const double orden = o.ordenPercentil / 100.0;
  const TEstadistico estadisticos[] = {
      {o.media, Nombre(Texto::IntervalosMedia), false,
       [](const TvectorReal& x) { return x.Media(); }},
      {o.mediana, Nombre(Texto::IntervalosMediana), false,
       [](const TvectorReal& x) { return x.Mediana(); }},
      {o.varianza, Nombre(Texto::IntervalosVarianza), false,
       [](const TvectorReal& x) { return x.Varianza(); }},
      {o.proporcion, proporcion, true, [](const TvectorReal& x) { return x.Media(); }},
      {o.percentil, Nombre(Texto::IntervalosPercentil) + "(" + std::to_string(o.ordenPercentil) + ")",
       false, [orden](const TvectorReal& x) { return x.CuantilMuestral(orden); }},
  };
  TSampler muestra;
  muestra.tamanomuestral = n;
  TvectorReal b;
  for (const TEstadistico& e : estadisticos) {
    if (!e.marcado) continue;
    muestra.Y = e.exitos ? &exitos : &datos;
    b.dim(o.B);
    for (int k = 1; k <= o.B; ++k) {
      muestra.execute();
      b.Setvalue(k, e.valor(muestra));
    }
    mostrarresultadobootstrap(b, op, o.lado, jj, n, alfa, e.nombre);
  }
}

}  // namespace

void mostrar(TOperGen& op, TLadoDeIntervalo itemindex, int jj, const std::string& s, double es,
             double ee, int n, double li, double ls) {
  // Without an estimate nothing else is known; a limit computed from a missing standard
  // error would only repeat the estimate.
  if (!EsValido(es)) ee = li = ls = MissingValue;
  TResultado& r = *op.Resultado;
  r.InsertNewTableRow();
  if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
  r.AddStr(op.LeerListaYEtiqueta(jj - 1));
  r.AddStr(s);
  r.AddFloat(es);
  r.AddFloat(ee);
  r.AddInt(n);
  if (itemindex != TLadoDeIntervalo::Derecho) r.AddFloat(li);
  if (itemindex != TLadoDeIntervalo::Izquierdo) r.AddFloat(ls);
}

void mostrarresultadobootstrap(const TvectorReal& b, TOperGen& op, TLadoDeIntervalo indice,
                               int jj, int n, double alfa, const std::string& s) {
  TLimites l;
  switch (indice) {
    case TLadoDeIntervalo::Bilateral:
      l.li = b.Percentil(100 * alfa / 2);
      l.ls = b.Percentil(100 * (1 - alfa / 2));
      break;
    case TLadoDeIntervalo::Derecho:
      l.ls = b.Percentil(100 * (1 - alfa));
      break;
    case TLadoDeIntervalo::Izquierdo:
      l.li = b.Percentil(100 * alfa);
      break;
  }
  mostrar(op, indice, jj, s, b.Media(), b.Desvio(), n, l.li, l.ls);
}

void IntervalosDeConfianza(TOperGen& op, const TOpcionesIntervalos& o) {
  const double alfa = 1 - o.nivel / 100.0;
  const double c = Umbral(o.umbral);
  const int comparacion = std::clamp(o.comparacion, 0, 4);
  const std::string proporcion =
      Nombre(Texto::IntervalosProporcion) + "(" +
      Nombre(kComparaciones[comparacion]) +
      RtlFormat::EscribirGeneral(c, currentdecimalseparator) + ")";
  const int filas = op.RegistrosDe.Count();
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    TvectorReal datos;
    datos.dim(filas);
    for (int i = 1; i <= filas; ++i) datos.Setvalue(i, op.LeerDatosY(i, j));
    datos.DropMissing();
    // The bootstrap's recoding works on a copy: the rows after it need the values themselves.
    TvectorReal exitos;
    if (o.proporcion && o.bootstrap) {
      exitos = datos;
      exitos.dicotomizar(c, comparacion);
    }
    if (!op.AlgoritmoEjecutado) Encabezamiento(op, o);
    if (o.bootstrap)
      Bootstrap(op, o, j, datos, exitos, proporcion, alfa);
    else
      Parametricos(op, o, j, datos, c, comparacion, proporcion, alfa);
  }
  TerminarParticion(op);
}

}  // namespace corvana
