#include "datamgmt/column_transformations.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "core/numeric/integer_vector.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/real_vector.h"

namespace corvana {

namespace {

// A result is kept only when it is a finite number: overflow, a negative base under a
// fractional exponent and the like leave the cell empty.
void GrabarSiFinito(TvectorReal& r, int i, double y) {
  if (std::isfinite(y)) r.Setvalue(i, y);
}

// Applies f to every valid value.
template <class F>
void CadaValor(const TvectorReal& x, TvectorReal& r, F&& f) {
  for (int i = 1; i <= x.Count(); ++i) {
    const double v = x.Getvalue(i);
    if (EsValido(v)) GrabarSiFinito(r, i, f(v, i));
  }
}

// Applies f to every valid value whose value satisfies the domain test.
template <class D, class F>
void CadaValorEnDominio(const TvectorReal& x, TvectorReal& r, D&& enDominio, F&& f) {
  CadaValor(x, r, [&](double v, int) { return enDominio(v) ? f(v) : NAN; });
}

double Fila(std::span<const double> fila, int i) {
  return i >= 1 && static_cast<std::size_t>(i) <= fila.size()
             ? fila[static_cast<std::size_t>(i - 1)]
             : MissingValue;
}

// The standard normal quantile to the full precision of a double.
double CuantilNormal(double p) { return CuantilNormalRefinado(p, 3); }

// Mid-ranks of the valid values, 1 for the smallest (of the negated values when descending).
TvectorReal Rangos(const TvectorReal& x, bool descendente) {
  TvectorReal base;
  x.CopiarEn(base);
  if (descendente) base.MultiplicarPorEscalar(-1);
  TvectorReal rangos;
  TVectorEntero empates;
  base.rank(rangos, empates);
  return rangos;
}

// The externally studentised residual of each value against the other n - 1 values of the
// group: (x - a) / sqrt(v), with a and v the mean and variance of the others. Both come from
// the group's centred sums, m and SS, rather than from raw sums of x and x^2, which lose every
// digit when the values lie far from 0: a = m - (x - m)/(n - 1), and the corrected sum of
// squares of the others is SS - n/(n - 1) (x - m)^2. When that is 0 up to rounding (within
// 1e-12 of SS) the others are all equal and the residual is 0.
void ResiduosExternos(const TvectorReal& x, TvectorReal& r) {
  const int n = x.NumeroDeObservaciones();
  if (n < 3) return;
  const double m = x.Media();
  const long double ss = x.SumaDeCuadradosCorregida();
  CadaValor(x, r, [&](double v, int) {
    const long double d = static_cast<long double>(v) - m;
    const long double a = m - d / (n - 1);
    const long double resto = ss - static_cast<long double>(n) / (n - 1) * d * d;
    if (resto <= ErrorDeRepresentacion * ss) return 0.0;
    return static_cast<double>((v - a) / std::sqrt(resto / (n - 2)));
  });
}

}  // namespace

void Transformar(TTransformacion item, const TvectorReal& x, const TParametrosDeTransformacion& p,
                 TvectorReal& r) {
  using T = TTransformacion;
  const auto siempre = [](double) { return true; };
  switch (item) {
    case T::Estandarizar: {
      if (x.NumeroDeObservaciones() == 0) return;
      const double m = x.Media();
      const double s = x.Desvio();
      CadaValor(x, r, [&](double v, int) { return s > 0 ? (v - m) / s : 0.0; });
      return;
    }
    case T::EstandarizarPorFila:
      CadaValor(x, r, [&](double v, int i) {
        const double media = Fila(p.mediaDeFila, i);
        const double desvio = Fila(p.desvioDeFila, i);
        return EsValido(media) && EsValido(desvio) && desvio > 0 ? (v - media) / desvio : NAN;
      });
      return;
    case T::Centrar: {
      const double m = x.Media();
      CadaValor(x, r, [&](double v, int) { return v - m; });
      return;
    }
    case T::CentrarPorFila:
      CadaValor(x, r, [&](double v, int i) {
        const double media = Fila(p.mediaDeFila, i);
        return EsValido(media) ? v - media : NAN;
      });
      return;
    case T::EliminarEfectos: {
      const double m = x.Media();
      const double g = p.mediaDeLasFilas;
      CadaValor(x, r, [&](double v, int i) {
        const double media = Fila(p.mediaDeFila, i);
        return EsValido(media) && EsValido(g) ? v - media - m + g : NAN;
      });
      return;
    }
    case T::ResiduosExtEstud:
      ResiduosExternos(x, r);
      return;
    case T::Rangos:
      Rangos(x, p.descendente).CopiarEn(r);
      return;
    case T::EscoresNormales: {
      const TvectorReal k = Rangos(x, false);
      const int n = x.NumeroDeObservaciones();
      CadaValor(x, r, [&](double, int i) { return CuantilNormal(k.Getvalue(i) / (n + 1)); });
      return;
    }
    case T::Log10:
      CadaValorEnDominio(
          x, r, [](double v) { return v > 0; }, [](double v) { return std::log10(v); });
      return;
    case T::Log2:
      CadaValorEnDominio(
          x, r, [](double v) { return v > 0; }, [](double v) { return std::log2(v); });
      return;
    case T::Ln:
      CadaValorEnDominio(
          x, r, [](double v) { return v > 0; }, [](double v) { return std::log(v); });
      return;
    case T::RaizCuadrada:
      CadaValorEnDominio(
          x, r, [](double v) { return v >= 0; }, [](double v) { return std::sqrt(v); });
      return;
    case T::Reciproco:
      CadaValorEnDominio(
          x, r, [](double v) { return v != 0; }, [](double v) { return 1 / v; });
      return;
    case T::Potencia:
      CadaValorEnDominio(x, r, siempre, [&](double v) { return std::pow(v, p.potencia); });
      return;
    case T::ArcoSeno:
      CadaValorEnDominio(
          x, r, [](double v) { return v >= 0 && v <= 1; },
          [](double v) { return std::asin(std::sqrt(v)); });
      return;
    case T::Probit:
      CadaValorEnDominio(
          x, r, [](double v) { return v > 0 && v < 1; }, [](double v) { return CuantilNormal(v); });
      return;
    case T::Logit:
      CadaValorEnDominio(
          x, r, [](double v) { return v > 0 && v < 1; },
          [](double v) { return std::log(v / (1 - v)); });
      return;
    case T::ComplementoLogLog:
      CadaValorEnDominio(
          x, r, [](double v) { return v > 0 && v < 1; },
          [](double v) { return std::log(-std::log(1 - v)); });
      return;
    case T::Intervalo01: {
      if (x.NumeroDeObservaciones() == 0) return;
      const double menor = x.minimo();
      const double mayor = x.maximo();
      if (menor >= mayor) return;
      CadaValor(x, r, [&](double v, int) { return (v - menor) / (mayor - menor); });
      return;
    }
    case T::DicotomizarMedia: {
      const double m = x.Media();
      CadaValor(x, r, [&](double v, int) { return v >= m ? 1.0 : 0.0; });
      return;
    }
    case T::DicotomizarMediana: {
      const double mediana = x.Mediana();
      CadaValor(x, r, [&](double v, int) { return v >= mediana ? 1.0 : 0.0; });
      return;
    }
    case T::Acumular: {
      long double suma = 0;  // as R's cumsum accumulates
      CadaValor(x, r, [&](double v, int) {
        suma += v;
        return static_cast<double>(suma);
      });
      return;
    }
    case T::MultiplicarPor:
      CadaValorEnDominio(x, r, siempre, [&](double v) { return v * p.factor; });
      return;
    case T::EscalarPorMaximo: {
      if (x.NumeroDeObservaciones() == 0) return;
      const double mayor = x.maximo();
      if (mayor <= 0) return;
      CadaValor(x, r, [&](double v, int) { return v / mayor; });
      return;
    }
    case T::DividirPorSuma: {
      if (x.NumeroDeObservaciones() == 0) return;
      const double s = x.suma();
      if (s <= 0) return;
      CadaValor(x, r, [&](double v, int) { return v / s; });
      return;
    }
    case T::Secuenciar: {
      int k = 0;
      CadaValor(x, r, [&](double, int) { return static_cast<double>(++k); });
      return;
    }
    case T::RangoPercentil: {
      TvectorReal rp;
      x.RangoPercentil(rp);
      rp.CopiarEn(r);
      return;
    }
    case T::FoldChange:
      // -1/x is undefined at 0, which leaves an empty cell as every other undefined value.
      CadaValorEnDominio(
          x, r, [](double v) { return v != 0; }, [](double v) { return v >= 1 ? v : -1 / v; });
      return;
  }
}

}  // namespace corvana
