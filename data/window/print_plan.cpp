#include "data/window/print_plan.h"

#include <algorithm>
#include <cmath>

#include "core/services/color_blend.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr TColor kFondoDeEncabezado = 0xE6E6E6;
// Long tables repeat few texts; the measures kept are bounded so that memory does not grow
// with the rows.
constexpr std::size_t kMedidasGuardadas = 1 << 16;

}  // namespace

PlanDeImpresion::PlanDeImpresion(const TGrilla& tabla, bool seleccion,
                                 const PaginaDeImpresora& pagina, const MedidorDeImpresion& medidor)
    : tabla_(tabla), medidor_(medidor) {
  GeometriaDeImpresion& g = geometria_;
  const int PW = pagina.ancho;
  const int PH = pagina.alto;
  g.margenIzquierdo = PW / 8;
  g.arribaDeLaGrilla = PH / 8;
  g.limiteDerecho = PW - (PW / 8) / 2;
  // The current rounding mode is to nearest with halves to even. A row is at least one
  // pixel high, so that a page always holds rows.
  g.altoDeFila = std::max(static_cast<int>(std::nearbyint(1.5 * medidor.AltoDeA())), 1);
  g.mediaLetra = medidor.AnchoDeA() / 2;
  g.filasPorPagina = std::max((PH - 2 * g.arribaDeLaGrilla) / g.altoDeFila + 1, 1);
  g.tituloX = g.margenIzquierdo;
  g.tituloY = g.arribaDeLaGrilla - 2 * g.altoDeFila;
  g.numeroX = PW - PW / 15;
  g.numeroY = PH - PH / 20;
  ElegirRango(seleccion);
  RepartirColumnas(pagina);
}

void PlanDeImpresion::ElegirRango(bool seleccion) {
  const int columnas = tabla_.LeerNroCampos();
  int primeraColumna = 1;
  int ultimaColumna = columnas;
  primeraFila_ = 1;
  ultimaFila_ = tabla_.LeerNroRegistros();
  if (seleccion) {
    const TGridRect s = tabla_.getSelection();
    primeraColumna = std::max(s.Left, 1);
    ultimaColumna = std::min(s.Right, columnas);
    primeraFila_ = std::max(s.Top, 1);
    ultimaFila_ = std::min(s.Bottom, tabla_.LeerNroRegistros());
  }
  ultimaFila_ = std::max(ultimaFila_, primeraFila_ - 1);
  columnas_ = {0};
  for (int j = primeraColumna; j <= ultimaColumna; ++j)
    if (tabla_.getvisible(j)) columnas_.push_back(j);
}

void PlanDeImpresion::RepartirColumnas(const PaginaDeImpresora& pagina) {
  const GeometriaDeImpresion& g = geometria_;
  const int ppp = pagina.pixelesPorPulgada;
  // Without a window's resolution the screen widths are taken as they stand.
  const int pppVentana =
      pagina.pixelesPorPulgadaDeVentana > 0 ? pagina.pixelesPorPulgadaDeVentana : ppp;
  tramos_.assign(1, {});
  int x = g.margenIzquierdo;
  for (std::size_t k = 0; k < columnas_.size(); ++k) {
    // Multiplied first, so that a printer coarser than the screen still gets its share.
    const long long ancho =
        static_cast<long long>(std::max(tabla_.getAnchoColumna(columnas_[k]), 0)) * ppp /
        std::max(pppVentana, 1);
    anchos_.push_back(static_cast<int>(ancho));
    // A column that does not fit goes to a new page, unless this page holds nothing yet: a
    // column wider than the whole line is then printed here, cut at the right limit.
    if (x + anchos_.back() > g.limiteDerecho && !tramos_.back().columnas.empty()) {
      tramos_.emplace_back();
      x = g.margenIzquierdo;
    }
    tramos_.back().columnas.push_back(k);
    tramos_.back().x.push_back(x);
    x += anchos_.back();
  }
}

int PlanDeImpresion::Bandas() const {
  const int filas = ultimaFila_ - primeraFila_ + 1;
  return std::max((filas + geometria_.filasPorPagina - 1) / geometria_.filasPorPagina, 1);
}

PaginaImpresa PlanDeImpresion::Pagina(int k) const {
  const GeometriaDeImpresion& g = geometria_;
  const int porBanda = PaginasPorBanda();
  const int banda = k / porBanda;
  const Tramo& tramo = tramos_[static_cast<std::size_t>(k % porBanda)];
  const int desde = primeraFila_ + banda * g.filasPorPagina;
  const int hasta = std::min(desde + g.filasPorPagina - 1, ultimaFila_);

  PaginaImpresa p;
  p.numero = k + 1;
  p.titulo = {tabla_.FNombreTabla, g.tituloX, g.tituloY, LetraDeImpresion::Titulo};
  p.numeroDePagina = {std::to_string(p.numero), g.numeroX, g.numeroY, LetraDeImpresion::Normal};
  p.celdas.reserve(tramo.columnas.size() * static_cast<std::size_t>(hasta - desde + 2));
  for (std::size_t c = 0; c < tramo.columnas.size(); ++c) {
    const std::size_t indice = tramo.columnas[c];
    const int columna = columnas_[indice];
    const int ancho = anchos_[indice];
    p.celdas.push_back(Celda(0, columna, tramo.x[c], ancho, g.arribaDeLaGrilla));
    for (int fila = desde; fila <= hasta; ++fila)
      p.celdas.push_back(Celda(fila, columna, tramo.x[c], ancho,
                               g.arribaDeLaGrilla + (fila - desde + 1) * g.altoDeFila));
  }
  return p;
}

CeldaImpresa PlanDeImpresion::Celda(int fila, int columna, int x, int ancho, int arriba) const {
  const GeometriaDeImpresion& g = geometria_;
  const TGrilla& t = tabla_;
  CeldaImpresa c;
  c.fila = fila;
  c.columna = columna;
  c.rectangulo = {x + g.mediaLetra, arriba, std::min(x + ancho - g.mediaLetra, g.limiteDerecho),
                  arriba + g.altoDeFila};

  LetraDeImpresion letra = LetraDeImpresion::Normal;
  if (fila == 0) {
    c.fondo = kFondoDeEncabezado;
    letra = LetraDeImpresion::Negrita;
  } else if (!t.GetFilaSeleccionada(fila)) {
    c.fondo = t.clFilaOmitida;
    c.color = clGray;
  } else if (t.CeldaSeleccionadaParaCortar(fila, columna)) {
    c.fondo = t.clSeleccionParaCortar;
    c.color = clGray;
    letra = LetraDeImpresion::Cursiva;
  } else if (columna > 0) {
    const TColumnaGrilla* col = t.LeerColumnas(columna);
    const TColor colorColumna = col ? col->Atributos->color : clWhite;
    c.fondo = CombinarColores(CombinarColores(colorColumna, t.GetColorFila(fila), 0.6),
                              t.getcolor(fila, columna), 0.5);
    if (c.fondo == clBlack) c.color = clWhite;
  } else {
    c.fondo = kFondoDeEncabezado;
  }

  std::string texto;
  if (columna > 0)
    texto = t.FormatearCelda(Row{fila}, Col{columna}, false);
  else if (fila == 0)
    texto = TextoDe(Texto::Caso);
  else
    texto = t.GetFilaSeleccionada(fila) ? std::to_string(fila) : "(" + std::to_string(fila) + ")";

  // Widths for placing are measured on the text followed by one blank.
  c.anchoDeTexto = Ancho(letra, texto + " ");
  const RectanguloDeImpresion& r = c.rectangulo;
  const TAlignment alineacion = fila > 0 && columna > 0 ? t.LeerAlineacion(columna) : taCenter;
  int tx = r.izquierda + 2;
  if (alineacion == taRightJustify)
    tx = r.derecha - c.anchoDeTexto;
  else if (alineacion == taCenter)
    tx = r.izquierda + (r.derecha - r.izquierda - c.anchoDeTexto) / 2;
  c.texto = {std::move(texto), tx, r.arriba + g.mediaLetra, letra};
  return c;
}

int PlanDeImpresion::Ancho(LetraDeImpresion letra, const std::string& texto) const {
  auto& medidos = anchosMedidos_[static_cast<std::size_t>(letra)];
  if (const auto it = medidos.find(texto); it != medidos.end()) return it->second;
  if (medidos.size() >= kMedidasGuardadas) medidos.clear();
  const int ancho = medidor_.Ancho(letra, texto);
  medidos.emplace(texto, ancho);
  return ancho;
}

}  // namespace corvana
