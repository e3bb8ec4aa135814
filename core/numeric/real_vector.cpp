#include "core/numeric/real_vector.h"

#include "core/platform/memory_advice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/numeric/integer_vector.h"
#include "core/numeric/list_index.h"

namespace corvana {

namespace {

// Rounds half to even and keeps the low 32 bits, as the run-time library's conversion of a
// real to an integer does; never undefined, whatever the value.
std::int32_t AEntero32(double v) {
  const double r = std::fmod(std::nearbyint(v), 4294967296.0);
  if (!std::isfinite(r)) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(r)));
}

}  // namespace

// --- Element access and life cycle ---------------------------------------------------------

std::size_t TvectorReal::Posicion(int i) const {
  if (i < 1 || i > Count()) throw ErrorDeIndice(i);
  return static_cast<std::size_t>(i - 1);
}

void TvectorReal::Inicializar() {
  Fsorted = false;
  FNCalculada = FNMissCalculado = FsumaCalculada = false;
  FSumaDeCuadradosCorregidaCalculada = FSumaDeCuadradosCalculada = false;
  FMinimoCalculado = FMaximoCalculado = false;
  orden_.Olvidar();
  FN = 0;
}

void TvectorReal::dim(int n) {
  FreeMemoria();
  Inicializar();
  if (n > 0) {
    const auto k = static_cast<std::size_t>(n);
    // A large vector is taken first and advised before it is filled, so that filling it
    // costs a few huge-page faults rather than one fault per small page.
    valores_.reserve(k);
    AconsejarPaginasGrandes(valores_.data(), k * sizeof(double));
    valores_.assign(k, MissingValue);
  }
}

double TvectorReal::Getvalue(int i) const {
  if (i < 1 || i > Count()) return MissingValue;
  return valores_[static_cast<std::size_t>(i - 1)];
}

void TvectorReal::Setvalue(int i, double x) {
  if (i < 1) throw ErrorDeIndice(i);
  if (i > Count()) {
    valores_.push_back(x);
    if (!frecuencias_.empty()) frecuencias_.push_back(1);
    if (!casos_.empty()) casos_.push_back(0);
  } else {
    valores_[static_cast<std::size_t>(i - 1)] = x;
  }
  Inicializar();
}

void TvectorReal::SetValores(int desde, std::span<const double> x) {
  if (x.empty()) return;
  const long long hasta = desde + static_cast<long long>(x.size()) - 1;
  if (desde < 1) throw ErrorDeIndice(desde);
  if (hasta > Count())
    throw ErrorDeIndice(
        static_cast<int>(std::min<long long>(hasta, std::numeric_limits<int>::max())));
  // A derived vector may keep its values elsewhere (a matrix row writes its matrix): it is
  // written through its own Setvalue.
  if (!ValoresPropios()) {
    for (std::size_t k = 0; k < x.size(); ++k) Setvalue(desde + static_cast<int>(k), x[k]);
    return;
  }
  std::copy(x.begin(), x.end(), valores_.begin() + (desde - 1));
  Inicializar();
}

std::int32_t TvectorReal::GetFreq(int i) const { return FrecuenciaEn(Posicion(i)); }

void TvectorReal::SetFreq(int i, std::int32_t f) {
  const std::size_t k = Posicion(i);
  if (frecuencias_.empty()) {
    if (f == 1) {
      Inicializar();
      return;
    }
    frecuencias_.assign(valores_.size(), 1);
  }
  frecuencias_[k] = f;
  Inicializar();
}

std::intptr_t TvectorReal::GetCaso(int i) const {
  if (i < 1 || i > Count()) return 0;
  return CasoEn(static_cast<std::size_t>(i - 1));
}

void TvectorReal::SetCaso(int i, std::intptr_t c) {
  const std::size_t k = Posicion(i);
  if (casos_.empty()) {
    if (c == 0) return;
    casos_.assign(valores_.size(), 0);
  }
  casos_[k] = c;
}

void TvectorReal::deleteitem(int i) {
  const auto k = static_cast<std::ptrdiff_t>(Posicion(i));
  valores_.erase(valores_.begin() + k);
  if (!frecuencias_.empty()) frecuencias_.erase(frecuencias_.begin() + k);
  if (!casos_.empty()) casos_.erase(casos_.begin() + k);
  Inicializar();
}

void TvectorReal::DropMissing() {
  std::size_t destino = 0;
  for (int i = 1; i <= Count(); ++i) {
    if (EsValido(Getvalue(i))) {
      const auto k = static_cast<std::size_t>(i - 1);
      valores_[destino] = valores_[k];
      if (!frecuencias_.empty()) frecuencias_[destino] = frecuencias_[k];
      if (!casos_.empty()) casos_[destino] = casos_[k];
      ++destino;
    }
  }
  if (destino == valores_.size()) return;
  valores_.resize(destino);
  AjustarOpcionales();
  // Every other statistic skips missing values and stays right; the positions of the
  // extremes do not.
  FNCalculada = FNMissCalculado = false;
  orden_.OlvidarPosiciones();
}

void TvectorReal::CopiarEn(TvectorReal& x) const {
  if (&x == this) return;
  x.dim(Count());
  for (int i = 1; i <= Count(); ++i) x.valores_[static_cast<std::size_t>(i - 1)] = Getvalue(i);
  x.frecuencias_ = frecuencias_;
  x.casos_ = casos_;
  x.Fsorted = Fsorted;
  x.FNCalculada = FNCalculada;
  x.FNMissCalculado = FNMissCalculado;
  x.FsumaCalculada = FsumaCalculada;
  x.FSumaDeCuadradosCorregidaCalculada = FSumaDeCuadradosCorregidaCalculada;
  x.FSumaDeCuadradosCalculada = FSumaDeCuadradosCalculada;
  x.FMinimoCalculado = FMinimoCalculado;
  x.FMaximoCalculado = FMaximoCalculado;
  x.FN = FN;
  x.FNMISS = FNMISS;
  if (const CachesDeOrden* o = orden_.Existentes()) {
    CachesDeOrden& d = *x.orden_;
    d.Q1Calculado = o->Q1Calculado;
    d.Q2Calculado = o->Q2Calculado;
    d.Q3Calculado = o->Q3Calculado;
    d.Q95calculado = o->Q95calculado;
    d.Q05calculado = o->Q05calculado;
    d.FQ1 = o->FQ1;
    d.FQ2 = o->FQ2;
    d.FQ3 = o->FQ3;
    d.FQ95 = o->FQ95;
    d.FQ05 = o->FQ05;
  }
  x.FSuma = FSuma;
  x.FSumaDeCuadradosCorregida = FSumaDeCuadradosCorregida;
  x.FSumaDeCuadrados = FSumaDeCuadrados;
  x.FMinimo = FMinimo;
  x.FMaximo = FMaximo;
}

void TvectorReal::CopiarEn(TVectorEntero& x) const {
  x.dim(Count());
  for (int i = 1; i <= Count(); ++i) {
    const double v = Getvalue(i);
    x.Setvalue(i, EsValido(v) ? AEntero32(v) : 0);
  }
}

bool TvectorReal::novacio() const {
  for (int i = 1; i <= Count(); ++i) {
    if (EsValido(Getvalue(i))) return true;
  }
  return false;
}

void TvectorReal::ordenar(int lo, int hi) {
  OrdenarConCompania(lo, hi, [](int, int) {});
}

void TvectorReal::Exchange(int i, int j) {
  Intercambiar(Posicion(i), Posicion(j));
  Fsorted = false;
  orden_.OlvidarPosiciones();
}

// --- Counts and sums -----------------------------------------------------------------------

void TvectorReal::Contar() const {
  std::int64_t n = 0;
  int validos = 0;
  ParaCadaValido([&](double, std::int32_t f) {
    n += f;
    ++validos;
  });
  const auto perdidos = static_cast<std::int32_t>(Count() - validos);
  FN = static_cast<std::int32_t>(n);
  FNMISS = perdidos;
  FNCalculada = FNMissCalculado = true;
}

int TvectorReal::NumeroDeObservaciones() const {
  if (!FNCalculada) Contar();
  return FN;
}

int TvectorReal::Nmis() const {
  if (!FNMissCalculado) Contar();
  return FNMISS;
}

int TvectorReal::ContarUnos() const {
  std::int64_t unos = 0;
  ParaCadaValido([&](double x, std::int32_t f) {
    if (x == 1) unos += f;
  });
  return static_cast<int>(unos);
}

double TvectorReal::suma() const {
  if (FsumaCalculada) return FSuma;
  double s = 0, s2 = 0, menor = 0, mayor = 0;
  std::int64_t n = 0;
  bool hay = false;
  // The extremes start from the first valid value, so that no value is out of their reach.
  ParaCadaValido([&](double x, std::int32_t f) {
    const double fx = f * x;
    s += fx;
    s2 += fx * x;
    n += f;
    if (!hay) {
      menor = mayor = x;
      hay = true;
    } else {
      menor = std::min(menor, x);
      mayor = std::max(mayor, x);
    }
  });
  // The count is the one Contar gives, whichever of the two ran.
  FN = static_cast<std::int32_t>(n);
  if (n < 1) {
    FSuma = FSumaDeCuadrados = FMinimo = FMaximo = MissingValue;
  } else {
    FSuma = s;
    FSumaDeCuadrados = s2;
    FMinimo = menor;
    FMaximo = mayor;
  }
  FsumaCalculada = FSumaDeCuadradosCalculada = FMinimoCalculado = FMaximoCalculado = true;
  FNCalculada = true;
  return FSuma;
}

double TvectorReal::SumaDeCuadrados() const {
  if (FSumaDeCuadradosCalculada) return FSumaDeCuadrados;
  if (NumeroDeObservaciones() < 1) {
    FSumaDeCuadrados = MissingValue;
  } else {
    long double s2 = 0;
    ParaCadaValido([&](double x, std::int32_t f) { s2 += f * static_cast<long double>(x) * x; });
    FSumaDeCuadrados = static_cast<double>(s2);
  }
  FSumaDeCuadradosCalculada = true;
  return FSumaDeCuadrados;
}

long double TvectorReal::MediaCorregida() const {
  const long double m = Media();
  long double residuos = 0;
  ParaCadaValido([&](double x, std::int32_t f) { residuos += f * (x - m); });
  return m + residuos / NumeroDeObservaciones();
}

double TvectorReal::SumaDeCuadradosCorregida() const {
  if (FSumaDeCuadradosCorregidaCalculada) return FSumaDeCuadradosCorregida;
  if (!EsValido(Media())) return MissingValue;
  // Two passes about a corrected mean in extended precision: exact 0 for constant data,
  // and full double accuracy when the mean is large against the spread.
  const long double m = MediaCorregida();
  long double scc = 0;
  ParaCadaValido([&](double x, std::int32_t f) {
    const long double d = x - m;
    scc += f * d * d;
  });
  FSumaDeCuadradosCorregida = static_cast<double>(scc);
  FSumaDeCuadradosCorregidaCalculada = true;
  return FSumaDeCuadradosCorregida;
}

double TvectorReal::Media() const {
  // The pass of the sum counts too: a fresh vector is read once, not once to count first.
  suma();
  const int n = NumeroDeObservaciones();
  if (n <= 0) return MissingValue;
  // The quotient in extended precision, rounded once.
  return static_cast<double>(static_cast<long double>(FSuma) / n);
}

double TvectorReal::Varianza() const {
  const int n = NumeroDeObservaciones();
  if (n <= 0) return MissingValue;
  if (n == 1) return 0;
  return static_cast<double>(static_cast<long double>(SumaDeCuadradosCorregida()) / (n - 1));
}

double TvectorReal::Desvio() const {
  const double v = Varianza();
  return EsValido(v) ? std::sqrt(v) : MissingValue;
}

double TvectorReal::ErrorEstandar() const {
  const double v = Varianza();
  return EsValido(v) ? std::sqrt(v / NumeroDeObservaciones()) : MissingValue;
}

double TvectorReal::ErrorEstandarMediana() const {
  const double se = ErrorEstandar();
  return EsValido(se) ? std::sqrt(std::numbers::pi / 2) * se : MissingValue;
}

double TvectorReal::coefvar() const {
  const double m = Media();
  if (!EsValido(m) || m == 0) return MissingValue;
  return 100 * std::sqrt(Varianza()) / std::fabs(m);
}

double TvectorReal::ErrorCuadraticoMedio(double theta) const {
  const int n = NumeroDeObservaciones();
  if (!EsValido(theta) || n <= 0) return MissingValue;
  long double s = 0;
  ParaCadaValido([&](double x, std::int32_t f) {
    const long double d = static_cast<long double>(x) - theta;
    s += f * d * d;
  });
  return static_cast<double>(s / n);
}

double TvectorReal::MediaPonderada(const TvectorReal& w) const {
  long double sw = 0, swx = 0;
  for (int i = 1; i <= Count(); ++i) {
    const double x = Getvalue(i);
    const double wi = w.Getvalue(i);
    if (EsValido(x) && EsValido(wi)) {
      sw += wi;
      swx += static_cast<long double>(wi) * x;
    }
  }
  return sw > 0 ? static_cast<double>(swx / sw) : MissingValue;
}

double TvectorReal::MediaGeometrica() const {
  long double s = 0;
  int m = 0;
  ParaCadaValido([&](double x, std::int32_t) {
    if (x > 0) {
      s += std::log(static_cast<long double>(x));
      ++m;
    }
  });
  return m > 0 ? static_cast<double>(std::exp(s / m)) : MissingValue;
}

double TvectorReal::MediaArmonica() const {
  long double s = 0;
  int m = 0;
  ParaCadaValido([&](double x, std::int32_t) {
    if (x != 0) {
      s += 1 / static_cast<long double>(x);
      ++m;
    }
  });
  return m > 0 && s != 0 ? static_cast<double>(m / s) : MissingValue;
}

double TvectorReal::Asimetria() const {
  const long double n = NumeroDeObservaciones();
  const double s = Desvio();
  if (n <= 2 || !(s > 0)) return MissingValue;
  const long double m = MediaCorregida();
  long double s1 = 0, s2 = 0, s3 = 0;
  ParaCadaValido([&](double x, std::int32_t f) {
    const long double z = (x - m) / s;
    s1 += f * z;
    s2 += f * z * z;
    s3 += f * z * z * z;
  });
  return static_cast<double>((n * s3 - 3 * s1 * s2 + 2 * s1 * s1 * s1 / n) / ((n - 1) * (n - 2)));
}

double TvectorReal::Kurtosis() const {
  const long double n = NumeroDeObservaciones();
  if (n <= 3 || !(Desvio() > 0)) return MissingValue;
  const long double m = MediaCorregida();
  long double s2 = 0, s4 = 0;
  ParaCadaValido([&](double x, std::int32_t f) {
    const long double d2 = (x - m) * (x - m);
    s2 += f * d2;
    s4 += f * d2 * d2;
  });
  const long double m2 = s2 / n;
  return static_cast<double>(s4 / n / (m2 * m2) - 3);
}

// --- Extremes ------------------------------------------------------------------------------

double TvectorReal::minimo() const {
  if (FMinimoCalculado) return FMinimo;
  double menor = MissingValue;
  if (Fsorted) {
    for (int i = 1; i <= Count() && !EsValido(menor); ++i) menor = Getvalue(i);
    if (!EsValido(menor)) menor = MissingValue;
  } else {
    // From infinity, so that every valid value, however large, can be the minimum.
    double m = std::numeric_limits<double>::infinity();
    bool hay = false;
    ParaCadaValido([&](double x, std::int32_t) {
      hay = true;
      m = std::min(m, x);
    });
    if (hay) menor = m;
  }
  FMinimo = menor;
  FMinimoCalculado = true;
  return menor;
}

double TvectorReal::maximo() const {
  if (FMaximoCalculado) return FMaximo;
  double mayor = MissingValue;
  if (Fsorted) {
    for (int i = Count(); i >= 1 && !EsValido(mayor); --i) mayor = Getvalue(i);
    if (!EsValido(mayor)) mayor = MissingValue;
  } else {
    ParaCadaValido([&](double x, std::int32_t) { mayor = std::max(mayor, x); });
  }
  FMaximo = mayor;
  FMaximoCalculado = true;
  return mayor;
}

double TvectorReal::rango() const {
  const double mayor = maximo();
  const double menor = minimo();
  return EsValido(mayor) && EsValido(menor) ? mayor - menor : MissingValue;
}

TValorExtremo TvectorReal::minimo2() const {
  CachesDeOrden& o = *orden_;
  if (!o.FMinimo2Calculado) {
    TValorExtremo e;
    for (int i = 1; i <= Count(); ++i) {
      const double x = Getvalue(i);
      if (EsValido(x) && (e.Indice == 0 || x < e.Value)) e = TValorExtremo{x, i};
    }
    o.FMinimo2 = e;
    o.FMinimo2Calculado = true;
    FMinimo = e.Value;
    FMinimoCalculado = true;
  }
  return o.FMinimo2;
}

TValorExtremo TvectorReal::maximo2() const {
  CachesDeOrden& o = *orden_;
  if (!o.Fmaximo2Calculado) {
    TValorExtremo e;
    for (int i = 1; i <= Count(); ++i) {
      const double x = Getvalue(i);
      if (EsValido(x) && (e.Indice == 0 || x > e.Value)) e = TValorExtremo{x, i};
    }
    o.FMaximo2 = e;
    o.Fmaximo2Calculado = true;
    FMaximo = e.Value;
    FMaximoCalculado = true;
  }
  return o.FMaximo2;
}

}  // namespace corvana
