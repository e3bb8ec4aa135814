#include "stats/multivariate/centred_pair_sums.h"

#include <algorithm>
#include <vector>

namespace corvana {

namespace {

// Positions per stretch: the stretches of all the rows of a correlation matrix of twenty
// variables fit in a core's second-level cache together.
constexpr std::size_t kTramo = 2048;

// One mean that a pair needs, MediaCorregida of row x at the positions where both x and y
// are valid: its two long double sums, then the mean itself. A row's own mean (y is x) also
// keeps the row's corrected sum of squares, which every pair on that mean shares.
struct Media {
  const double* x;
  const std::uint8_t* okX;
  const std::uint8_t* okY;
  long double s = 0, m = 0, r = 0;
  int k = 0;
  double valor = 0;
  double cuadrados = 0;
};

// The passes of the means over one stretch, G means at a time so that their long double
// additions overlap (as many as the x87 registers hold with what each pass keeps). Every
// sum adds the same terms in the same order as MediaCorregida on the gathered values.
template <int G>
void Sumas(Media* j, std::size_t desde, std::size_t hasta) {
  const double* x[G];
  const std::uint8_t* a[G];
  const std::uint8_t* b[G];
  long double s[G];
  int k[G];
  for (int g = 0; g < G; ++g) {
    x[g] = j[g].x;
    a[g] = j[g].okX;
    b[g] = j[g].okY;
    s[g] = j[g].s;
    k[g] = j[g].k;
  }
  for (std::size_t u = desde; u < hasta; ++u)
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g)
      if (a[g][u] & b[g][u]) {
        s[g] += x[g][u];
        ++k[g];
      }
  for (int g = 0; g < G; ++g) {
    j[g].s = s[g];
    j[g].k = k[g];
  }
}

template <int G>
void Residuos(Media* j, std::size_t desde, std::size_t hasta) {
  const double* x[G];
  const std::uint8_t* a[G];
  const std::uint8_t* b[G];
  long double r[G], m[G];
  for (int g = 0; g < G; ++g) {
    x[g] = j[g].x;
    a[g] = j[g].okX;
    b[g] = j[g].okY;
    r[g] = j[g].r;
    m[g] = j[g].m;
  }
  for (std::size_t u = desde; u < hasta; ++u)
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g)
      if (a[g][u] & b[g][u]) r[g] += x[g][u] - m[g];
  for (int g = 0; g < G; ++g) j[g].r = r[g];
}

// One pair's centred sums, on the means of its two rows.
struct Productos {
  const double* a;
  const double* b;
  const std::uint8_t* okA;
  const std::uint8_t* okB;
  Media* mediaA;
  Media* mediaB;
  double xx = 0, yy = 0, xy = 0;
};

// Two pairs at a time, as SumarCentrado adds them.
void SumarProductos(Productos* p, std::size_t desde, std::size_t hasta) {
  const double* const pa = p[0].a;
  const double* const pb = p[0].b;
  const double* const qa = p[1].a;
  const double* const qb = p[1].b;
  const std::uint8_t* const okPa = p[0].okA;
  const std::uint8_t* const okPb = p[0].okB;
  const std::uint8_t* const okQa = p[1].okA;
  const std::uint8_t* const okQb = p[1].okB;
  const double ma = p[0].mediaA->valor, mb = p[0].mediaB->valor;
  const double na = p[1].mediaA->valor, nb = p[1].mediaB->valor;
  double xx = p[0].xx, yy = p[0].yy, xy = p[0].xy, ww = p[1].xx, zz = p[1].yy, wz = p[1].xy;
  for (std::size_t u = desde; u < hasta; ++u) {
    if (okPa[u] & okPb[u]) {
      const double dx = pa[u] - ma;
      const double dy = pb[u] - mb;
      xx += dx * dx;
      yy += dy * dy;
      xy += dx * dy;
    }
    if (okQa[u] & okQb[u]) {
      const double dw = qa[u] - na;
      const double dz = qb[u] - nb;
      ww += dw * dw;
      zz += dz * dz;
      wz += dw * dz;
    }
  }
  p[0].xx = xx;
  p[0].yy = yy;
  p[0].xy = xy;
  p[1].xx = ww;
  p[1].yy = zz;
  p[1].xy = wz;
}

// The cross products alone of G pairs of complete rows on their own means, whose squares
// their means hold already.
template <int G>
void SumarCruzados(Productos* p, std::size_t desde, std::size_t hasta) {
  const double* a[G];
  const double* b[G];
  double ma[G], mb[G], xy[G];
  for (int g = 0; g < G; ++g) {
    a[g] = p[g].a;
    b[g] = p[g].b;
    ma[g] = p[g].mediaA->valor;
    mb[g] = p[g].mediaB->valor;
    xy[g] = p[g].xy;
  }
  for (std::size_t u = desde; u < hasta; ++u)
#pragma GCC unroll 4
    for (int g = 0; g < G; ++g) xy[g] += (a[g][u] - ma[g]) * (b[g][u] - mb[g]);
  for (int g = 0; g < G; ++g) p[g].xy = xy[g];
}

// Runs paso(i, desde, hasta) for the items 0, G, 2G, ... of a list padded to a multiple of G,
// stretch by stretch.
template <int G, class Lista, class Paso>
void PorTramos(Lista& lista, std::size_t longitud, Paso&& paso) {
  const std::size_t n = lista.size();
  while (lista.size() % G != 0) lista.push_back(lista.back());
  for (std::size_t desde = 0; desde < longitud; desde += kTramo) {
    const std::size_t hasta = std::min(longitud, desde + kTramo);
    for (std::size_t i = 0; i < lista.size(); i += G) paso(&lista[i], desde, hasta);
  }
  lista.resize(n);
}

}  // namespace

void SumarCentradoPorPares(const FilasConValidez& filas, std::span<const std::pair<int, int>> pares,
                           std::span<SumasCentradas> sumas) {
  if (pares.empty()) return;
  const std::size_t n = filas.longitud;
  const auto valores = [&](int f) { return filas.valores + static_cast<std::size_t>(f) * n; };
  const auto validos = [&](int f) { return filas.validos + static_cast<std::size_t>(f) * n; };
  // A row paired with itself, or two complete rows, take each row's own mean, computed
  // once; any other pair takes two means of its own, over the positions of the pair.
  std::vector<Media> medias;
  std::vector<int> mediaPropia(static_cast<std::size_t>(filas.numero), -1);
  const auto propia = [&](int f) {
    int& m = mediaPropia[static_cast<std::size_t>(f)];
    if (m < 0) {
      m = static_cast<int>(medias.size());
      medias.push_back({valores(f), validos(f), validos(f)});
    }
    return m;
  };
  std::vector<std::pair<int, int>> mediasDelPar;
  for (const auto& [a, b] : pares) {
    if (a == b || (filas.completas[a] && filas.completas[b])) {
      mediasDelPar.emplace_back(propia(a), propia(b));
      continue;
    }
    const int m = static_cast<int>(medias.size());
    medias.push_back({valores(a), validos(a), validos(b)});
    medias.push_back({valores(b), validos(b), validos(a)});
    mediasDelPar.emplace_back(m, m + 1);
  }
  PorTramos<4>(medias, n, [](Media* j, std::size_t d, std::size_t h) { Sumas<4>(j, d, h); });
  for (Media& m : medias)
    if (m.k > 0) m.m = m.s / static_cast<long double>(m.k);
  PorTramos<3>(medias, n, [](Media* j, std::size_t d, std::size_t h) { Residuos<3>(j, d, h); });
  for (Media& m : medias)
    if (m.k > 0) m.valor = static_cast<double>(m.m + m.r / static_cast<long double>(m.k));
  // The squares of the rows' own means; then the pairs on own means need only their cross
  // products, and the other pairs all three sums.
  std::vector<Productos> cuadrados, cruzados, generales;
  for (Media& m : medias)
    if (m.okX == m.okY) cuadrados.push_back({m.x, m.x, m.okX, m.okX, &m, &m});
  PorTramos<2>(cuadrados, n, SumarProductos);
  for (const Productos& c : cuadrados) c.mediaA->cuadrados = c.xx;
  std::vector<std::size_t> productoDelPar;
  for (std::size_t i = 0; i < pares.size(); ++i) {
    const auto [a, b] = pares[i];
    Media* ma = &medias[static_cast<std::size_t>(mediasDelPar[i].first)];
    Media* mb = &medias[static_cast<std::size_t>(mediasDelPar[i].second)];
    std::vector<Productos>& lista = ma->okX != ma->okY ? generales : cruzados;
    productoDelPar.push_back(a == b ? 0 : lista.size());
    if (a != b) lista.push_back({valores(a), valores(b), validos(a), validos(b), ma, mb});
  }
  PorTramos<2>(generales, n, SumarProductos);
  PorTramos<4>(cruzados, n,
               [](Productos* p, std::size_t d, std::size_t h) { SumarCruzados<4>(p, d, h); });
  for (std::size_t i = 0; i < pares.size(); ++i) {
    const auto [a, b] = pares[i];
    const Media& ma = medias[static_cast<std::size_t>(mediasDelPar[i].first)];
    const Media& mb = medias[static_cast<std::size_t>(mediasDelPar[i].second)];
    // The pair count is the count of either of its means (over the same positions).
    if (ma.k == 0) {
      sumas[i] = {};
    } else if (a == b) {
      sumas[i] = {ma.k, ma.valor, ma.valor, ma.cuadrados, ma.cuadrados, ma.cuadrados};
    } else if (ma.okX != ma.okY) {
      const Productos& p = generales[productoDelPar[i]];
      sumas[i] = {ma.k, ma.valor, mb.valor, p.xx, p.yy, p.xy};
    } else {
      const Productos& p = cruzados[productoDelPar[i]];
      sumas[i] = {ma.k, ma.valor, mb.valor, ma.cuadrados, mb.cuadrados, p.xy};
    }
  }
}

}  // namespace corvana
