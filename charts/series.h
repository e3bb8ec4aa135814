// TSerie: one series of a graph, an ordered list of plotted items drawn with one kind, one
// symbol, one brush and one pen, against one Y axis of the graph and the graph's X axis. It
// takes its extents from its items and widens the axes to show them. Every special series
// (histograms, pies, stars, densities, ...) derives from it.
//
// Builders follow one sequence: create the series with its graph as owner, SetTipo,
// SetEtiqueta, colour its brush with getpaleta, PrepararParaCargarDatos, create the items
// (each appends itself) and set their values, Update, then TGrafico.AddSerie.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/drawing_tools.h"
#include "charts/error_bars.h"
#include "charts/item_body.h"
#include "charts/item_vector.h"
#include "charts/plotted_item.h"
#include "charts/point_labels.h"
#include "charts/series_kind.h"
#include "core/numeric/integer_vector.h"
#include "core/services/progress_window.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TEje;
class TGrafico;
class TSerie;

// The kind-specific options of a series and the option panel of the graph tools window
// that belongs to its kind ("gbErrores", "gbOpcionesBoxPlot", ...; empty for none).
class TOpcionesdeSerie {
 public:
  explicit TOpcionesdeSerie(TSerie* serie) : Serie(serie) {}
  // Shows or hides the kind's option panel through the graph window.
  void SetVisible(bool visible);

  std::string grupo;
  TSerie* Serie;
  bool FBoxPlotMinMax = false;
  bool FBoxPlotMedia = true;
  int FBoxPlotCuantiles = 0;
  double FBoxPlotOutliers = 3.0;
  int FBoxPlotOutliersOption = 1;
};

// The ranges a series takes its extents from, and the range of its items' volumes; empty
// (1e20, -1e20) until widened.
struct TExtension {
  double xmin = 1e20, xmax = -1e20;
  double ymin = 1e20, ymax = -1e20;
  double vmin = 1e20, vmax = -1e20;
};

class TSerie {
 public:
  // The series belongs to its graph from the start, before the graph lists it.
  explicit TSerie(TGrafico* owner);
  // Releases the items and leaves its Y axis.
  virtual ~TSerie();
  TSerie(const TSerie&) = delete;
  TSerie& operator=(const TSerie&) = delete;

  // --- Kind and name.
  // Sets the kind and the kind's defaults: size, error parts, connector, outline and fill,
  // symbol, option panel and what the user may change. A metamorphic series passes the
  // kind on to its items.
  virtual void SetTipo(TSerieTipo tipo);
  // The name without surrounding blanks; the graph's entry follows once the series is in.
  void SetEtiqueta(const std::string& texto);
  const std::string& getetiqueta() const { return FEtiqueta; }
  // The colour of series number i: palette entry (i mod 26) + 1.
  static TColor getpaleta(int i);
  // Sets the size the kind or the user chose, and the current size with it.
  void SetDefaultSize(int tamanio) { FDefaultSize = FSize = tamanio; }

  // --- Items.
  // Releases every item, last first.
  void limpiar();
  // Empties the series and makes room for n items; above 500 a progress window follows
  // their creation.
  void PrepararParaCargarDatos(int n);
  // Appends an item made elsewhere; TItemGrafico::Create appends its items itself.
  TItemGrafico* AddItem(std::unique_ptr<TItemGrafico> item);
  TItemGrafico* GetItem(int i) const { return Item(i); }
  // Copies the item into item i.
  void SetItem(int i, const TItemGrafico& item) { Item(i)->assign(item); }
  double getxx(int i) const { return Item(i)->getxx(); }
  // Sorts items lo .. hi by X, ascending; the series is then in X order.
  void ordenar(int lo, int hi);
  int Count() const { return static_cast<int>(Items.size()); }
  TItemGrafico* Item(int i) const { return Items[static_cast<std::size_t>(i)].get(); }
  // The position of the item in the series; -1 when it is not in it.
  int IndiceDe(const TItemGrafico* item) const;

  // --- Extents and axes.
  // Set the Y extent and widen the Y axis with it.
  void SetYmin(double y);
  void SetYmax(double y);
  // Takes the extents from the items, with margins, and widens the axes to them.
  void Update();
  // Sets the Y axis without subscribing to it.
  void SetFEjeY(TEje* eje) { FEjeY = eje; }
  TEje* GetEjex() const;
  // Plots the series against Y axis i of the graph; with `ModificandoAtributos` the axis
  // widens to the series' Y range and takes its name as title.
  void SubscribirAlEjeY(int i, bool ModificandoAtributos);
  // Leaves the Y axis, whose range the remaining series then set; false when there is no
  // axis to leave.
  bool RemoverSubscripcion();
  // Moves the series from a shared Y axis to a new one of its own, with the old axis's
  // decimals and tick count; every Y axis is then titled after its last series.
  void AgregarEje();

  // --- Drawing.
  // Shows or hides the series, its option panel and, as far as it alone holds them, its
  // Y axis; a shared axis is titled after the series that stays in view.
  void SetFVisible(bool visible);
  // Draws the series' items on the graph's canvas.
  virtual void Show(TCanvas& canvas);
  // Draws the labels of the items that show one.
  virtual void MostrarIdentificadores(TCanvas& canvas);
  // The series has a legend entry and something to show in it.
  bool GetLeyendaVisible() const { return FLeyendaVisible && Count() > 0; }
  // Points of this kind can be linked to rows of the data table.
  bool getMSTable() const { return FTipo == stScatterPlot || FTipo == StScatterPlotVectores; }
  // Bars of means or medians, whose Y range always holds 0 (`Update`).
  bool BarrasDesdeCero() const { return FTipo == StbarPlot && (FSubTipo == 0 || FSubTipo == 1); }

  // Marks the items at the positions (0-based) that the find-points dialog found for a
  // label: text labels, shown when `mostrarRotulos`; the series size, plus `incremento`
  // when enlarging; the colour as their own brush when colouring. With `nuevaSerie` copies
  // of them go into a new scatter series named after the label, which fixes the axis
  // ranges and joins the graph.
  void BuscaItemsPorRotulo(const std::string& rotulo, const TVectorEntero& posiciones,
                           bool mostrarRotulos, int incremento, TColor color, bool nuevaSerie,
                           bool colorear, bool agrandar);

  // --- Graph file. The record after the kind line, which the graph writes and reads; kinds
  // with state of their own append theirs behind it.
  virtual void guardar(TEscritorGrafico& archivo) const;
  virtual void cargar(TLectorGrafico& archivo);
  // The brush colour and the opacity on one line ("255;0.3"), then the style. The opacity
  // reads with either decimal separator, and as 1 when absent or unreadable.
  void guardarBrush(TEscritorGrafico& archivo, const TBrush& brush) const;
  void cargarBrush(TLectorGrafico& archivo, TBrush& brush);

  // The items, in drawing order.
  std::vector<std::unique_ptr<TItemGrafico>> Items;
  TOpcionesdeSerie opciones{this};
  TBarradeProgreso stBarradeprogreso;
  bool Fmetamorfica = false;
  bool FSimbolosDiferentes = false;
  bool FPermiteVisualizarErrores = false;
  bool FSuavizable = false;
  bool Fcontorneable = false;
  bool FLeyendaVisible = true;
  TEje* FEjeY = nullptr;
  TError FError{this};
  TSerieTipo FTipo = stSinTipo;
  // Bars and dots: 0 mean, 1 median, 2 count, 3 relative frequency, 4 minimum, 5 maximum;
  // stacked bars: 0 proportion, 1 percentage, 2 sum.
  int FSubTipo = 0;
  int FSize = 0;
  int FDefaultSize = 0;
  bool FVisible = true;
  // Extents, margins included.
  double FXMIN = 1e20;
  double FYMIN = 1e20;
  double FXMAX = -1e20;
  double FYMAX = -1e20;
  TGrafico* Fowner;
  TBrush Fbrush;
  TPen FPen;
  // The series' name.
  std::string FEtiqueta;
  TConnector FConnector{this};
  TEnvelope FEnvelope{this};
  Tidentificador FIdentificador{this};
  TVectores FVectores{this};
  bool FItemVectorVisible = false;
  bool FBordeCuerpoVisible = true;
  bool FRellenoCuerpoVisible = true;
  // The items are in ascending X order.
  bool FOrdenada = false;
  Tsimbolo FSimbolo = cuadrado;
  double Fopacity = 1;

 protected:
  // Densities and contours take their ranges from their own data, not from their items.
  virtual void ExtensionDeSusDatos(TExtension&) const {}

 private:
  // Widens the series' Y axis with a Y extent.
  void EnsancharEjeY();
  // Titles the Y axis after its last visible series, or its first when none is visible.
  void TitularEjeY();
};

}  // namespace corvana
