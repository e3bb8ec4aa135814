// TItemGrafico: one plotted item of a series (a point, a bar, a box, a sector), holding the
// values it summarises and their case numbers, its X position, its label and its body. From
// the data and the series' settings it derives its Y value, its vertical extent and the
// lengths of its error bars; it maps data to pixels, knows whether it lies inside the axes,
// draws itself and its label, and answers mouse picks. The item kinds derive from it.
#pragma once

#include <memory>
#include <string>

#include "charts/drawing_tools.h"
#include "charts/item_body.h"
#include "charts/item_data.h"
#include "charts/item_memory.h"
#include "charts/item_vector.h"
#include "charts/movable_text.h"
#include "charts/series_kind.h"
#include "core/geometry.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TEje;
class TGrafico;
class TSerie;

class TItemGrafico {
 public:
  // An item bound to the series, not yet in it: Create appends it.
  explicit TItemGrafico(TSerie* serie);
  virtual ~TItemGrafico() = default;
  TItemGrafico(const TItemGrafico&) = delete;
  TItemGrafico& operator=(const TItemGrafico&) = delete;
  // Items of every kind live in the item memory, by the million in a large scatter.
  static void* operator new(std::size_t bytes) { return memoria_de_items::Tomar(bytes); }
  static void operator delete(void* item, std::size_t bytes) noexcept {
    memoria_de_items::Devolver(item, bytes);
  }

  // A new item of class T appended to the series, numbered by its position there.
  template <class T = TItemGrafico, class... A>
  static T* Create(TSerie* serie, A&&... argumentos) {
    return static_cast<T*>(Anexar(std::make_unique<T>(serie, std::forward<A>(argumentos)...)));
  }

  // --- Copying. The other item's values, extents, error lengths, label and own size,
  // bound to the series (its own errors switch the series to own errors).
  void assignWS(const TItemGrafico& otro, TSerie* serie);
  void assign(const TItemGrafico& otro) { assignWS(otro, otro.FTheSerie); }

  // --- Looks: the item's own brush, pen, size and symbol, or its series'.
  const TBrush& GetBrush() const;
  const TPen& GetPen() const;
  // The own brush (pen), made on first request.
  TBrush& MiBrushPropio() const;
  TPen& MiPenPropio() const;
  virtual int GetSize() const;
  // Sets the series size; scatter-like items take it as their body size.
  virtual void SetSize(int n);
  void SetMitamanio(int n) {
    FMiTamanio = n;
    usomitamanio = true;
  }
  Tsimbolo GetSimbolo() const;
  void SetSimbolo(Tsimbolo s) { MiSimbolo = s; }

  // --- Values and extents. The extents an item has are derived from its values (the
  // getters below); the setters widen the series' extents to take a value in.
  void setXX(double x);
  void SetMaxY(double y);
  void SetMinY(double y);
  void SetMaxX(double x);
  void SetMinX(double x);
  // Own vertical error lengths, which switch the series to own errors.
  void SetErrorUp(double e);
  void SetErrorDown(double e);
  // The item's own label text, which GetRotulo gives unless its kind says otherwise.
  void SetRotulo(const std::string& rotulo);
  const std::string& Rotulo() const { return FTextos ? FTextos->rotulo : TextoVacio(); }
  virtual std::string GetRotulo() const { return Rotulo(); }
  void SetXlabel(const std::string& categoria);
  const std::string& GetXlabel() const { return FTextos ? FTextos->categoria : TextoVacio(); }
  // The Y text of the graph file, kept as read to be written back.
  void SetYlabelLeido(const std::string& texto);
  const std::string& YlabelLeido() const { return FTextos ? FTextos->y : TextoVacio(); }
  // The Y value in the format of the series' Y-axis scale.
  std::string GetYlabel() const;
  // The X value: the stored one, or the category's position on a categorical X axis.
  virtual double getxx() const;
  virtual double GetYY() const;
  virtual double GetMinY() const;
  virtual double GetMaxY() const;
  virtual double GetMinX() const { return getxx(); }
  virtual double GetMaxX() const { return getxx(); }
  virtual double GetErrorUP() const;
  virtual double GetErrorDown() const;
  virtual double GetErrorLeft() const { return 0; }
  virtual double GetErrorRight() const { return 0; }

  // --- Mapping.
  // The series' Y axis, or the graph's first one.
  const TEje& EjeY() const;
  // The pixel point of data point (x, y).
  TPoint FitToCoord(double x, double y) const;
  // The data values of pixel coordinates, untransformed and without the graph's origin.
  double CoordToXX(int px) const;
  double CoordToYY(int py) const;
  // The horizontal offset of the item among the grouped series with an item at its X.
  int Shift() const;
  // The item lies inside the axes, widened by half a unit of their last digit.
  bool GetVisible() const;
  int GetIndice() const;

  // --- Drawing.
  // The common frame of every kind's drawing: error bars, vector, body, label.
  virtual void Show(TCanvas& canvas);
  // Writes, places and draws the item's label.
  void IDShow(TCanvas& canvas);
  // The text of the label by the kind of the series' point labels.
  std::string TextoDeEtiqueta() const;
  // Puts the label at its place p relative to the body.
  void ColocarEtiqueta();
  // The item's label, made on first request: most items of a large scatter never show one.
  TTitulo& Etiqueta();
  // The label, or none while nothing asked for it; an item without one has an empty, hidden,
  // unedited label at its automatic place.
  TTitulo* EtiquetaHecha() { return FEtiqueta.get(); }
  const TTitulo* EtiquetaHecha() const { return FEtiqueta.get(); }
  // Shows or hides the label, making it only to show it.
  void MostrarEtiqueta(bool visible);
  // A mouse pick at (x, y) with the shift state (EstadoShift bits): whether it hit the
  // item; a hit links the item to the data table, shows its label and lays the graph
  // window's item overlay over it.
  virtual bool Selected(int x, int y, unsigned shift);

  // Its record of the graph file. An item drawn with its series' brush or pen writes the
  // series' one and reads it into the series' one.
  virtual void guardar(TEscritorGrafico& archivo) const;
  virtual void cargar(TLectorGrafico& archivo);

  // The members are laid out by size, largest first, without gaps: a large scatter makes
  // its items by the million, and every byte of an item is memory touched for the first time.
  // The values that the item summarises.
  TDatosDelItem FDatos;
  // The table row of each value.
  TDatosDelItem FCasos;
  TVector vector;
  TCuerpo cuerpo{this};
  TSerie* FTheSerie;
  // Made on first request only, so that a large scatter's items stay small.
  mutable std::unique_ptr<TBrush> MiBrush;
  mutable std::unique_ptr<TPen> MiPen;
  // The texts, made when one is first set: most points of a large scatter have none.
  struct TTextos {
    std::string rotulo;
    std::string categoria;
    std::string y;
  };
  std::unique_ptr<TTextos> FTextos;
  double xl = 0;
  double xr = 0;
  double FErrorUp = 0;
  double FErrorDown = 0;
  double FX = 0;
  double FY = 0;
  double FVolumen = 1.0;
  TPoint FCentro;
  int IDNumber = 0;
  int tag = 0;
  int posicionrelativaEtiqueta = 1;
  int FMiTamanio = 0;
  Tsimbolo MiSimbolo = cuadrado;
  int FHeight = 0;
  int Fwidth = 0;
  int FIndice = 0;
  TSerieTipo Tipo;
  bool EFECTO3D = false;
  bool usomibrush = false;
  bool usomipen = false;
  bool usomitamanio = false;
  bool usomisimbolo = false;
  bool Fcalculado = true;
  bool FVisible = true;

 protected:
  // The common drawing with error bars of the lengths given.
  void DibujoComun(TCanvas& canvas, double errorArriba, double errorAbajo);
  // The item's pixel point, (X, Y) of the kinds' layouts.
  TPoint Punto() const { return FitToCoord(getxx(), GetYY()); }
  // The pixel row of value v on the series' Y axis at the item's X.
  int FilaDe(double v) const { return FitToCoord(getxx(), v).Y; }

 private:
  // Appends a new item to its series and numbers it.
  static TItemGrafico* Anexar(std::unique_ptr<TItemGrafico> item);
  // The value of the data the series' sub-kind shows (mean, median, count, ...).
  double ValorDelSubTipo() const;
  // The length of the error bar above (below) the Y value, by the item's kind.
  double LargoVertical(bool arriba) const;
  // The error length of bars, dots and profiles, up or down.
  double LargoDeError(bool arriba) const;
  // The whisker length of a box, up or down.
  double LargoDeBigote(bool arriba) const;
  // Share (pies) or cumulative sum (stacked bars) of this item's position over the graph.
  double SumaDeLaPosicion(bool hastaEstaSerie) const;
  // The first case number, or 0 without cases.
  int PrimerCaso() const;
  // Links a pick to the rows of the active data table.
  void EnlazarConLaTabla(unsigned shift);
  // A label as items have it until it is asked for, of the graph and the item given.
  static std::unique_ptr<TTitulo> EtiquetaNueva(TGrafico* grafico, TItemGrafico* item);
  // The texts, made now if they are not yet.
  TTextos& Textos();
  static const std::string& TextoVacio();
  // What the file record of a label never made holds.
  static const TTitulo& EtiquetaPorOmision();

  std::unique_ptr<TTitulo> FEtiqueta;
};

}  // namespace corvana
