// Products and sums of TvectorReal with other vectors, and the frequency table of its
// values. Each result is built in a temporary first, so the target may be an operand.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/matrix.h"
#include "core/numeric/real_vector.h"
#include "core/services/number_conversion.h"
#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

// resultado(i) = op(a(i), b(i)) for i = 1..a.Count, into a fresh vector.
template <class LeerB, class Op>
void Combinar(const TvectorReal& a, LeerB&& b, Op&& op, TvectorReal& resultado) {
  TvectorReal r;
  r.dim(a.Count());
  for (int i = 1; i <= a.Count(); ++i) r.Setvalue(i, op(a.Getvalue(i), b(i)));
  r.CopiarEn(resultado);
}

}  // namespace

double TvectorReal::ProductoPunto(const TvectorReal& x) const {
  if (Count() == 0) return MissingValue;
  long double s = 0;
  for (int i = 1; i <= Count(); ++i) {
    const double a = Getvalue(i);
    const double b = x.Getvalue(i);
    if (!EsValido(a) || !EsValido(b)) return MissingValue;
    s += static_cast<long double>(a) * b;
  }
  return static_cast<double>(s);
}

void TvectorReal::ProductoElementoporElemento(const TvectorReal& x, TvectorReal& resultado) const {
  const int n = Count();
  if (x.Count() != n)
    Ui().Informacion(std::string(TextoDe(Texto::VectoresDeDimensionesDiferentes)));
  std::vector<double> p(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const double a = Getvalue(i);
    const double b = x.Getvalue(i);
    p[static_cast<std::size_t>(i - 1)] = EsValido(a) && EsValido(b) ? a * b : MissingValue;
  }
  // A target of the right length keeps its frequencies and labels.
  if (resultado.Count() != n) resultado.dim(n);
  for (int i = 1; i <= n; ++i) resultado.Setvalue(i, p[static_cast<std::size_t>(i - 1)]);
}

void TvectorReal::ProductoExterno(const TvectorReal& x, Tmatriz* m) const {
  const auto filas = static_cast<std::size_t>(Count());
  std::vector<double> p(filas * static_cast<std::size_t>(x.Count()));
  for (int j = 1; j <= x.Count(); ++j) {
    for (int i = 1; i <= Count(); ++i) {
      p[static_cast<std::size_t>(i - 1) + filas * static_cast<std::size_t>(j - 1)] =
          Getvalue(i) * x.Getvalue(j);
    }
  }
  if (m != nullptr) m->Recibir(Count(), x.Count(), std::move(p));
}

void TvectorReal::Diagonalizar(Tmatriz& m) const {
  const auto n = static_cast<std::size_t>(Count());
  std::vector<double> d(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) d[i + n * i] = Getvalue(static_cast<int>(i) + 1);
  m.Recibir(Count(), Count(), std::move(d));
}

void TvectorReal::SumarVector(const TVectorEntero& x, TvectorReal& resultado) const {
  Combinar(
      *this,
      [&x](int i) { return i <= x.Count() ? static_cast<double>(x.Getvalue(i)) : MissingValue; },
      [](double a, double b) { return a + b; }, resultado);
}

void TvectorReal::SumarVector(const TvectorReal& x, TvectorReal& resultado) const {
  Combinar(
      *this, [&x](int i) { return x.Getvalue(i); }, [](double a, double b) { return a + b; },
      resultado);
}

void TvectorReal::RestarVector(const TvectorReal& x, TvectorReal& resultado) const {
  Combinar(
      *this, [&x](int i) { return x.Getvalue(i); }, [](double a, double b) { return a - b; },
      resultado);
}

void TvectorReal::GenerarVectorDeFrecuencias(TvectorReal& x) const {
  TvectorReal tabla;
  // The text of a value (any separator: it changes no equality) to its position in tabla.
  std::unordered_map<std::string, int> posicion;
  ParaCadaValido([&](double v, std::int32_t) {
    const auto [it, nuevo] =
        posicion.try_emplace(RtlFormat::EscribirGeneral(v, '.'), tabla.Count() + 1);
    if (nuevo) {
      tabla.Setvalue(it->second, v);
    } else {
      tabla.SetFreq(it->second, tabla.GetFreq(it->second) + 1);
    }
  });
  tabla.CopiarEn(x);
}

}  // namespace corvana
