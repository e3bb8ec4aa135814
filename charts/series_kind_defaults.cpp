// The defaults a series takes with its kind: size, error parts, connector, outline and
// fill, symbol, option panel and what the user may change in the graph tools window.
#include <array>
#include <optional>

#include "charts/series.h"

namespace corvana {

namespace {

// How the kind sets the size: always, only while no size was chosen, or the chosen size
// alone (the current one stays).
enum class Tamanio { siempre, siNoHayOtro, soloElElegido };

// What the user may change: kind, symbol, error bars, smoothing, contours.
struct Capacidades {
  // C and the rows of kDefectos fill these five by position, so their order is part of the table's
  // format.
  bool metamorfica, simbolos, errores, suavizable, contorneable;
};

// One row of the table, filled by position: a field inserted among the others shifts the values in
// the rows. The three flags at the end default to false and are written out only in rows that need
// one of them.
struct DefectosDelTipo {
  ConjuntoDeTiposDeSerie tipos;
  Tamanio regla;
  int tamanio;
  // An empty optional here and below means the kind has no say and the series keeps its present
  // value; false is a real setting that switches the part off.
  std::optional<bool> errorArriba, errorAbajo;
  std::optional<bool> conector;
  std::optional<bool> borde, relleno;
  std::optional<Tsimbolo> simbolo;
  // The option panel; none leaves the current one.
  const char* panel;
  Capacidades capacidades;
  // Extras of some kinds.
  bool subTipoCero = false;
  bool sinErrores = false;
  bool vectoresOcultos = false;
};

// Cell values for the table: igual is empty and leaves the field alone, unlike no, which clears
// it.
constexpr auto no = std::optional<bool>(false);
constexpr auto si = std::optional<bool>(true);
constexpr std::optional<bool> igual;

// The scatter's C(0, 1, 0, 1, 1) lets the user change the symbol, the smoothing and the contours,
// but neither the kind nor the error bars.
constexpr Capacidades C(bool m, bool s, bool e, bool su, bool c) { return {m, s, e, su, c}; }

// Each kind stands in at most one row. stSinTipo, stRgraph and st2DCentroidPlot have none, so
// SetTipo gives them no defaults. A row added here needs the array size raised with it.
const std::array<DefectosDelTipo, 22> kDefectos = {{
    {{stScatterPlot, stScatterPlotM, StScatterPlotVectores}, Tamanio::siempre, 6, no, no, no,
     igual, igual, circulo, "", C(0, 1, 0, 1, 1)},
    {{StbarPlot}, Tamanio::siNoHayOtro, 14, si, no, igual, si, si, cuadrado, "gbErrores",
     C(1, 1, 1, 0, 0), true},
    {{stBoxPlot}, Tamanio::siNoHayOtro, 14, si, si, no, si, si, cuadrado, "gbOpcionesBoxPlot",
     C(1, 0, 0, 1, 0)},
    {{stLinePlot}, Tamanio::soloElElegido, 1, igual, igual, igual, igual, igual, std::nullopt,
     nullptr, C(0, 0, 0, 0, 0)},
    {{stDotPlot}, Tamanio::siNoHayOtro, 7, si, si, igual, si, si, cuadrado, "gbErrores",
     C(1, 1, 1, 1, 1)},
    {{stDotDensityplot}, Tamanio::siempre, 5, no, no, no, no, si, circulo, "", C(1, 1, 0, 1, 1)},
    {{stDitPlot}, Tamanio::siempre, 5, igual, igual, igual, igual, igual, std::nullopt, "",
     C(0, 0, 0, 0, 0)},
    {{stPiePlot}, Tamanio::siempre, 80, no, no, no, si, si, std::nullopt, "gbOpcionesPiePlot",
     C(0, 0, 0, 0, 0)},
    {{stStackBarPlot}, Tamanio::siempre, 14, no, no, no, igual, igual, cuadrado, "",
     C(0, 0, 0, 0, 0)},
    {{stProfileplot}, Tamanio::siempre, 6, si, si, no, igual, igual, cuadrado, "gbErrores",
     C(1, 1, 1, 1, 1), false, true},
    {{stTreePlot}, Tamanio::siempre, 6, no, no, no, igual, igual, circulo, "", C(0, 1, 0, 0, 0)},
    {{sthistograma}, Tamanio::siempre, 0, no, no, no, igual, igual, cuadrado,
     "gbOpcionesDeHistogramas", C(0, 0, 0, 1, 0)},
    {{ststarplot}, Tamanio::siempre, 32, no, no, si, igual, igual, triangulo1,
     "gbOpcionesStarPlot", C(0, 1, 0, 0, 0)},
    {{stSmootedScatterPlot}, Tamanio::siempre, 0, no, no, si, igual, igual, circulo,
     "gbOpcionesdeSmooth", C(0, 1, 0, 0, 0)},
    {{stCountorPlot}, Tamanio::siempre, 0, no, no, igual, igual, igual, circulo,
     "gbOpcionesdeContorno", C(0, 1, 0, 0, 0), false, false, true},
    {{stDensidad}, Tamanio::siempre, 0, no, no, no, igual, igual, cuadrado,
     "gbOpcionesDensidades", C(0, 1, 0, 0, 0), false, false, true},
    {{stIntervalos}, Tamanio::siNoHayOtro, 0, si, si, igual, si, si, circulo,
     "gbOpcionesIntervalos", C(0, 1, 1, 0, 0)},
    {{stPareto}, Tamanio::siNoHayOtro, 14, no, no, igual, si, si, cuadrado, "", C(0, 1, 0, 0, 0),
     true},
    {{stMSTPlot}, Tamanio::siempre, 6, no, no, no, igual, igual, circulo, "", C(0, 1, 0, 0, 0)},
    {{stPolygonPlot}, Tamanio::siempre, 0, no, no, no, igual, igual, circulo, "",
     C(0, 1, 0, 0, 0), false, false, true},
    {{stMSNetWork}, Tamanio::siempre, 6, no, no, no, igual, igual, circulo, "", C(0, 1, 0, 0, 1)},
    {{stbiplot}, Tamanio::siempre, 6, no, no, no, igual, igual, circulo, "gbOpcionesBiplot",
     C(0, 1, 0, 0, 0)},
}};

void Aplicar(const std::optional<bool>& valor, bool& campo) {
  if (valor) campo = *valor;
}

}  // namespace

// What a row leaves unset carries over from the kind before, so the result depends on the series'
// history: a bar series turned into a scatter keeps its outline and fill switched on, since the
// scatter's row has igual for both.
void TSerie::SetTipo(TSerieTipo tipo) {
  // Read before the row below overwrites it, because the old kind decides whether the items
  // follow. A bar series turned into a pie hands stPiePlot to its items; the pie's row then clears
  // the flag, and the next change of kind leaves the items as they are.
  const bool pasarALosItems = Fmetamorfica;
  FTipo = tipo;
  if (pasarALosItems)
    for (const auto& item : Items) item->Tipo = tipo;

  const DefectosDelTipo* d = nullptr;
  for (const DefectosDelTipo& fila : kDefectos)
    if (fila.tipos.Contiene(tipo)) d = &fila;
  // A kind without a row changes FTipo, and the items where they follow, and nothing else; the
  // capabilities of the former kind stay in force.
  if (!d) return;

  switch (d->regla) {
    case Tamanio::siempre:
      SetDefaultSize(d->tamanio);
      break;
    case Tamanio::siNoHayOtro:
      // Zero stands for no size chosen: a bar series with 0 takes 14, one with 9 keeps 9.
      if (FDefaultSize == 0) SetDefaultSize(d->tamanio);
      break;
    case Tamanio::soloElElegido:
      // Assigned directly, without SetDefaultSize, so that FSize is not touched.
      FDefaultSize = d->tamanio;
      break;
  }
  Aplicar(d->errorArriba, FError.UpVisible);
  Aplicar(d->errorAbajo, FError.DownVisible);
  if (d->conector) FConnector.SetVisible(*d->conector);
  Aplicar(d->borde, FBordeCuerpoVisible);
  Aplicar(d->relleno, FRellenoCuerpoVisible);
  if (d->simbolo) FSimbolo = *d->simbolo;
  if (d->panel) opciones.grupo = d->panel;
  const Capacidades& c = d->capacidades;
  // Unlike the optional settings, the five capabilities are replaced as a whole by every row.
  Fmetamorfica = c.metamorfica;
  FSimbolosDiferentes = c.simbolos;
  FPermiteVisualizarErrores = c.errores;
  FSuavizable = c.suavizable;
  Fcontorneable = c.contorneable;
  // These extras work one way: a row can reset the subtype, the error type or the vectors, but a
  // false flag restores nothing set by an earlier kind.
  if (d->subTipoCero) FSubTipo = 0;
  if (d->sinErrores) FError.Tipo = etNinguno;
  if (d->vectoresOcultos) FVectores.visible = false;
}

}  // namespace corvana
