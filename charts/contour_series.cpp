#include "charts/contour_series.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/numeric/f_distribution.h"
#include "core/numeric/radix_sort.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

namespace {

// The slope that stands for a vertical step in the chain walk.
constexpr double kPendienteInfinita = 1e30;
// The marks of the layers count down from this one, so layer L marks with 101 - L.
constexpr int kMarcaDeLaPrimeraCapa = 100;
constexpr int kPuntosPorMitad = 60;

// The positions 0 .. n - 1 in ascending order of their X, equal X (-0 and +0 alike) in
// position order, in linear time, since a large scatter is peeled layer after layer.
std::vector<int> OrdenPorX(const std::vector<double>& x) {
  std::vector<std::pair<double, int>> elementos(x.size());
  for (std::size_t k = 0; k < x.size(); ++k)
    elementos[k] = {x[k] == 0 ? 0.0 : x[k], static_cast<int>(k)};
  OrdenarPorClave(elementos);
  std::vector<int> orden(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) orden[k] = elementos[k].second;
  return orden;
}

// The mean of the valid values of a column; missing when there is none.
double MediaDe(const TStatMatrix& m, int columna) {
  return m.GetColumns() >= columna ? m.GetCol(columna).Media() : MissingValue;
}

}  // namespace

TseriedeContornos::TseriedeContornos(TGrafico* owner) : TSerie(owner) {
  FTipo = stCountorPlot;
  FConnector.SetVisible(true);
  SetDefaultSize(0);
  Fopacity = 0.4;
  datos.dim(0, 2);
  DatosXY.dim(0, 2);
  radios.dim(0, 2);
}

TseriedeContornos::~TseriedeContornos() = default;

void TseriedeContornos::execute() {
  switch (contorno) {
    case ctNoParametrico:
      ContornoNoParametrico();
      break;
    case ctElipsedePrediccion:
    case ctElipsedeConfianza:
      Elipse();
      break;
    default:
      BarrasDeError();
      break;
  }
  if (Count() > 0) {
    Item(0)->SetRotulo(EtiquetaDelCentro());
  }
  FIdentificador.Tipo = idalfa;
  TExtension e;
  ExtensionDeSusDatos(e);
  FXMIN = e.xmin;
  FXMAX = e.xmax;
  FYMIN = e.ymin;
  FYMAX = e.ymax;
}

std::string TseriedeContornos::EtiquetaDelCentro() const {
  const std::string& nombre = FEtiqueta;
  const std::size_t inicio = nombre.find_first_not_of('_');
  if (inicio == std::string::npos) return {};
  const std::size_t fin = nombre.find('_', inicio);
  return nombre.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
}

void TseriedeContornos::ExtensionDeSusDatos(TExtension& e) const {
  const TStatMatrix& m = contorno >= ctIP ? datos : DatosXY;
  if (m.GetColumns() < 2) return;
  for (int i = 1; i <= m.GetRows(); ++i) {
    e.ymin = Min(m.Getvalue(i, 1), e.ymin);
    e.ymax = Max(m.Getvalue(i, 1), e.ymax);
    e.xmin = Min(m.Getvalue(i, 2), e.xmin);
    e.xmax = Max(m.Getvalue(i, 2), e.xmax);
  }
}

void TseriedeContornos::CrearCentro(double x, double y) {
  limpiar();
  auto* centro = TItemGrafico::Create<TScatterplotItem>(this);
  centro->setXX(x);
  centro->FDatos.Setvalue(1, y);
  centro->vector.Direccion = {x, y};
  FIdentificador.Tipo = IdXY;
}

void TseriedeContornos::ContornoNoParametrico() {
  DatosXY.dim(0, 2);
  const int filas = datos.GetColumns() >= 2 ? datos.GetRows() : 0;
  const int marca = kMarcaDeLaPrimeraCapa + 1 - niveldecontorno;
  // The candidates, read once from the columns in row order, then put in X order.
  std::vector<double> xs, ys;
  std::vector<int> filasDe;
  if (filas > 0) {
    const TvectorReal& columnaY = datos.GetCol(1);
    const TvectorReal& columnaX = datos.GetCol(2);
    xs.reserve(static_cast<std::size_t>(filas));
    ys.reserve(static_cast<std::size_t>(filas));
    filasDe.reserve(static_cast<std::size_t>(filas));
    for (int i = 1; i <= filas; ++i) {
      const double yi = columnaY.Getvalue(i), xi = columnaX.Getvalue(i);
      if (columnaY.GetCaso(i) <= marca && EsValido(yi) && EsValido(xi)) {
        xs.push_back(xi);
        ys.push_back(yi);
        filasDe.push_back(i);
      }
    }
  }
  const int n = static_cast<int>(xs.size());
  porcentajedentrodelcontorno = filas > 0 ? 100.0 * n / filas : 100;
  if (n < 2) {
    // No centre item without an outline: nothing is drawn and nothing is labelled.
    limpiar();
    return;
  }
  const std::vector<int> orden = OrdenPorX(xs);
  std::vector<double> x(n), y(n);
  std::vector<int> fila(n);
  for (int k = 0; k < n; ++k) {
    x[k] = xs[orden[k]];
    y[k] = ys[orden[k]];
    fila[k] = filasDe[orden[k]];
  }
  std::vector<int> camino;
  const auto anexar = [&](int k) {
    camino.push_back(k);
    datos.SetCaso(fila[k], 1, marca);
  };

  int actual = 0;
  for (int k = 1; k < n && x[k] == x[0]; ++k)
    if (y[k] > y[actual]) actual = k;
  anexar(actual);
  // Upper chain, left to right: the steepest rise; of equal slopes the farther point.
  while (actual < n - 1) {
    int siguiente = actual + 1;
    double mejor = -2 * kPendienteInfinita;
    for (int k = actual + 1; k < n; ++k) {
      const double dx = x[k] - x[actual];
      const double pendiente = dx <= 0 ? -kPendienteInfinita : (y[k] - y[actual]) / dx;
      if (pendiente >= mejor) {
        mejor = pendiente;
        siguiente = k;
      }
    }
    actual = siguiente;
    anexar(actual);
  }
  // Lower chain, right to left: the steepest slope; of equal slopes the farther point.
  while (actual > 0) {
    int siguiente = actual - 1;
    double mejor = -2 * kPendienteInfinita;
    for (int k = 0; k < actual; ++k) {
      const double dx = x[k] - x[actual];
      const double dy = y[k] - y[actual];
      const double pendiente =
          dx == 0 ? (dy <= 0 ? kPendienteInfinita : -kPendienteInfinita) : dy / dx;
      if (pendiente > mejor) {
        mejor = pendiente;
        siguiente = k;
      }
    }
    actual = siguiente;
    anexar(actual);
  }
  camino.push_back(camino.front());

  DatosXY.dim(static_cast<int>(camino.size()), 2);
  for (std::size_t p = 0; p < camino.size(); ++p) {
    DatosXY.Setvalue(static_cast<int>(p) + 1, 1, y[camino[p]]);
    DatosXY.Setvalue(static_cast<int>(p) + 1, 2, x[camino[p]]);
  }
  CrearCentro(MediaDe(datos, 2), MediaDe(datos, 1));
}

void TseriedeContornos::Elipse() {
  DatosXY.dim(0, 2);
  const int n = datos.GetColumns() >= 2 ? datos.GetRows() : 0;
  if (n < 2) {
    // Without two points there is no spread and no F quantile.
    limpiar();
    return;
  }
  const double F = InverseFSnedecorDFunction(confianza / 100.0, 2, n - 1, 0);
  const double c2 = 2.0 * n * F / (n - 1);
  const double H = std::sqrt(c2);
  const double mediaX = MediaDe(datos, 2), mediaY = MediaDe(datos, 1);
  Tmatriz cov;
  datos.Covarianzas(&cov);
  double sY = std::sqrt(cov.Getvalue(1, 1));
  double sX = std::sqrt(cov.Getvalue(2, 2));
  // Points on a horizontal or vertical line have no correlation to speak of.
  const double r = sY * sX > 0 ? cov.Getvalue(1, 2) / (sY * sX) : 0;
  if (contorno == ctElipsedeConfianza) {
    sX /= std::sqrt(double(n));
    sY /= std::sqrt(double(n));
  }
  const double K = 2 * H / kPuntosPorMitad;
  const double h = c2 * (1 - r * r);
  DatosXY.dim(2 * kPuntosPorMitad + 1, 2);
  const auto poner = [&](int fila, double u, double signo) {
    const double v = r * u + signo * std::sqrt(std::max(0.0, r * r * u * u - u * u + h));
    DatosXY.Setvalue(fila, 1, mediaY + v * sY);
    DatosXY.Setvalue(fila, 2, mediaX + u * sX);
  };
  for (int k = 0; k < kPuntosPorMitad; ++k) {
    poner(k + 1, -H + k * K, 1);
    poner(kPuntosPorMitad + k + 1, H - k * K, -1);
  }
  DatosXY.Setvalue(2 * kPuntosPorMitad + 1, 1, DatosXY.Getvalue(1, 1));
  DatosXY.Setvalue(2 * kPuntosPorMitad + 1, 2, DatosXY.Getvalue(1, 2));
  CrearCentro(mediaX, mediaY);
}

void TseriedeContornos::BarrasDeError() {
  if (datos.GetColumns() < 2 || datos.GetRows() < 2) return;
  CrearCentro(MediaDe(datos, 2), MediaDe(datos, 1));
}

}  // namespace corvana
