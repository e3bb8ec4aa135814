#include "stats/multivariate/regression_tree_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "core/numeric/stat_matrix.h"

namespace corvana {

namespace {

// 2^40: n·ln(n) for n up to 2^31 stays below 2^76, and the quantum of 1e-12 lies far below
// any difference between two distinct cuts' deviances.
constexpr long double EscalaDeNLogN = 1099511627776.0L;

__int128 NLogNFijo(std::size_t n) {
  if (n < 2) return 0;
  const long double v =
      static_cast<long double>(n) * std::log(static_cast<long double>(n)) * EscalaDeNLogN;
  // In two pieces, since the value may exceed what a 64-bit integer holds.
  constexpr long double Mitad = 4294967296.0L;
  const long double alto = std::floor(v / Mitad);
  const long double bajo = v - alto * Mitad;
  return static_cast<__int128>(static_cast<long long>(alto)) * (static_cast<__int128>(1) << 32) +
         std::llround(bajo);
}

// The candidate cut of a run ending at value a, with b the next larger value.
double ValorDeCorteDeRun(double a, double b, TTipoDato tipo) {
  const bool enElPunto = tipo == tdCategoria || tipo == tdIndefinido;
  return enElPunto ? a : a + (b - a) / 2;
}

// One regressor's pass over the rows in its order: calls evaluar(nl, a, b) after the first nl
// rows went to the first half for every run of equal values a that a larger value b follows,
// after mover(row) moved each row.
template <class Mover, class Evaluar>
void RecorrerCandidatos(std::span<const double> x, const std::vector<int>& orden, Mover&& mover,
                        Evaluar&& evaluar) {
  const std::size_t n = orden.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    mover(orden[i]);
    const double a = x[static_cast<std::size_t>(orden[i])];
    const double b = x[static_cast<std::size_t>(orden[i + 1])];
    if (b > a) evaluar(i + 1, a, b);
  }
}

}  // namespace

void TTablasDeCortes::Preparar(std::span<const double> respuestas) {
  valores.assign(respuestas.begin(), respuestas.end());
  for (double& v : valores) v += 0.0;  // -0 is 0
  std::sort(valores.begin(), valores.end());
  valores.erase(std::unique(valores.begin(), valores.end()), valores.end());
  codigos.assign(valores.size(), 0);
  char texto[32];
  char anterior[32] = "";
  int codigo = -1;
  for (std::size_t k = 0; k < valores.size(); ++k) {
    std::snprintf(texto, sizeof texto, "%.15g", valores[k]);
    if (codigo < 0 || std::strcmp(texto, anterior) != 0) {
      ++codigo;
      std::memcpy(anterior, texto, sizeof texto);
    }
    codigos[k] = codigo;
  }
  local.assign(static_cast<std::size_t>(codigo + 1), -1);
  nLogN.resize(respuestas.size() + 1);
  for (std::size_t n = 0; n < nLogN.size(); ++n) nLogN[n] = NLogNFijo(n);
}

int TTablasDeCortes::Codigo(double y) const {
  const auto k = std::lower_bound(valores.begin(), valores.end(), y + 0.0) - valores.begin();
  return codigos[static_cast<std::size_t>(k)];
}

std::vector<std::vector<int>> OrdenesDeRegresoras(const TStatMatrix& datos) {
  const int n = datos.GetRows();
  std::vector<std::vector<int>> ordenes;
  std::vector<std::pair<double, int>> pares(static_cast<std::size_t>(n));
  for (int c = 2; c <= datos.GetColumns(); ++c) {
    const std::span<const double> x = datos.Valores(c);
    for (std::size_t i = 0; i < pares.size(); ++i) pares[i] = {x[i], static_cast<int>(i)};
    std::sort(pares.begin(), pares.end());
    std::vector<int>& orden = ordenes.emplace_back(pares.size());
    for (std::size_t i = 0; i < pares.size(); ++i) orden[i] = pares[i].second;
  }
  return ordenes;
}

std::vector<std::vector<int>> OrdenesDeLosHijos(const std::vector<std::vector<int>>& ordenes,
                                                const std::vector<int>& elegido, int posicion,
                                                std::vector<std::vector<int>>& segundo) {
  const std::size_t n = elegido.size();
  const auto enElPrimero = static_cast<std::size_t>(posicion);
  // Each row's child and its place there: the chosen order, cut at the position.
  std::vector<int> lugar(n);
  std::vector<std::uint8_t> alPrimero(n);
  for (std::size_t k = 0; k < n; ++k) {
    const auto fila = static_cast<std::size_t>(elegido[k]);
    alPrimero[fila] = k < enElPrimero ? 1 : 0;
    lugar[fila] = static_cast<int>(k < enElPrimero ? k : k - enElPrimero);
  }
  std::vector<std::vector<int>> primero(ordenes.size());
  segundo.assign(ordenes.size(), {});
  for (std::size_t c = 0; c < ordenes.size(); ++c) {
    primero[c].reserve(enElPrimero);
    segundo[c].reserve(n - enElPrimero);
    for (const int fila : ordenes[c]) {
      const auto f = static_cast<std::size_t>(fila);
      (alPrimero[f] ? primero[c] : segundo[c]).push_back(lugar[f]);
    }
  }
  return primero;
}

TCorteElegido MejorCorte(const TStatMatrix& datos, int tipo, const std::vector<TTipoDato>& tipos,
                         const std::vector<std::vector<int>>& ordenes, TTablasDeCortes& tablas) {
  TCorteElegido elegido;
  const int n = datos.GetRows();
  const int q = datos.GetColumns() - 1;
  if (n < 2 || q < 1) return elegido;
  const std::span<const double> y = datos.Valores(1);
  const auto un = static_cast<std::size_t>(n);

  // The deviance: each row's response as a number among the node's own categories.
  std::vector<int> categoria;
  std::vector<int> totales;
  if (tipo == 0) {
    categoria.resize(un);
    std::vector<int> usados;
    for (std::size_t i = 0; i < un; ++i) {
      int& local = tablas.local[static_cast<std::size_t>(tablas.Codigo(y[i]))];
      if (local < 0) {
        local = static_cast<int>(usados.size());
        usados.push_back(tablas.Codigo(y[i]));
        totales.push_back(0);
      }
      categoria[i] = local;
      ++totales[static_cast<std::size_t>(local)];
    }
    for (int g : usados) tablas.local[static_cast<std::size_t>(g)] = -1;
  }
  // The sum of squares: the responses shifted by the one nearest their mean, so that the
  // running sums of the shifted values and their squares lose nothing to cancellation, and
  // integer responses sum exactly.
  std::vector<long double> d;
  long double s1Total = 0, s2Total = 0, tolerancia = 0;
  if (tipo != 0) {
    long double media = 0;
    for (double v : y) media += v;
    media /= n;
    double centro = y[0];
    for (double v : y)
      if (std::fabs(v - media) < std::fabs(centro - media)) centro = v;
    d.resize(un);
    for (std::size_t i = 0; i < un; ++i) {
      d[i] = static_cast<long double>(y[i]) - centro;
      s1Total += d[i];
      s2Total += d[i] * d[i];
    }
    // Sums that differ by less than this are rounding apart: the earlier cut keeps its place.
    tolerancia = 1e-12L * std::max(0.0L, s2Total - s1Total * s1Total / n);
  }

  __int128 mejorDeviance = std::numeric_limits<__int128>::max();
  long double mejorSuma = std::numeric_limits<long double>::infinity();
  std::vector<int> izquierda(totales.size());
  for (int c = 1; c <= q; ++c) {
    const std::span<const double> x = datos.Valores(c + 1);
    const std::vector<int>& orden = ordenes[static_cast<std::size_t>(c - 1)];
    const TTipoDato tipoX = static_cast<std::size_t>(c) <= tipos.size()
                                ? tipos[static_cast<std::size_t>(c - 1)]
                                : tdReal;
    const auto elegir = [&](std::size_t nl, double a, double b) {
      elegido.regresora = c;
      elegido.valor = ValorDeCorteDeRun(a, b, tipoX);
      elegido.posicion = static_cast<int>(nl);
    };
    if (tipo == 0) {
      // Half of a half's deviance is m·ln(m) - sum of a·ln(a) over its counts a.
      std::fill(izquierda.begin(), izquierda.end(), 0);
      __int128 sumaIzquierda = 0, sumaDerecha = 0;
      for (int t : totales) sumaDerecha += tablas.nLogN[static_cast<std::size_t>(t)];
      const auto& f = tablas.nLogN;
      RecorrerCandidatos(
          x, orden,
          [&](int fila) {
            const auto k = static_cast<std::size_t>(categoria[static_cast<std::size_t>(fila)]);
            const auto a = static_cast<std::size_t>(izquierda[k]);
            const auto b = static_cast<std::size_t>(totales[k]) - a;
            sumaIzquierda += f[a + 1] - f[a];
            sumaDerecha += f[b - 1] - f[b];
            ++izquierda[k];
          },
          [&](std::size_t nl, double a, double b) {
            const __int128 v = f[nl] + f[un - nl] - sumaIzquierda - sumaDerecha;
            if (v < mejorDeviance) {
              mejorDeviance = v;
              elegir(nl, a, b);
            }
          });
    } else {
      long double s1 = 0, s2 = 0;
      RecorrerCandidatos(
          x, orden,
          [&](int fila) {
            const long double v = d[static_cast<std::size_t>(fila)];
            s1 += v;
            s2 += v * v;
          },
          [&](std::size_t nl, double a, double b) {
            const auto nIzq = static_cast<long double>(nl);
            const auto nDer = static_cast<long double>(un - nl);
            const long double r1 = s1Total - s1;
            const long double izq = std::max(0.0L, s2 - s1 * s1 / nIzq);
            const long double der = std::max(0.0L, (s2Total - s2) - r1 * r1 / nDer);
            const long double v = izq + der;
            if (v < mejorSuma - tolerancia) {
              mejorSuma = v;
              elegir(nl, a, b);
            }
          });
    }
  }
  return elegido;
}

}  // namespace corvana
