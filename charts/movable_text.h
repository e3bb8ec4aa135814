// TTitulo: a text of a graph that the user can move and retype (titles, axis titles, tick
// labels, item labels, free labels). Its place is kept in data units of the X axis and the
// first Y axis, so it stays at its spot of the plot when the graph is resized or enlarged,
// and turned into pixels whenever it is measured or drawn. Flags remember what the user
// changed, so that automatic steps leave it alone.
//
// TTituloGrafico and TSubTituloGrafico: the graph's title and subtitle, which find their
// automatic place above the plot frame.
//
// TListadeEtiquetas: a list of such texts, owned by the list (a graph's free labels, a
// scale's tick labels).
#pragma once

#include <memory>
#include <string>

#include "charts/drawing_tools.h"
#include "core/geometry.h"
#include "data/table/text_list.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TGrafico;
class TItemGrafico;

// An edit box of the graph tools window that mirrors a text.
class TCajaDeTexto {
 public:
  virtual ~TCajaDeTexto() = default;
  virtual void SetText(const std::string& texto) = 0;
};

enum TtituloOrientacion : int { horizontal, vertical, DiagonalPositiva };

class TTitulo {
 public:
  explicit TTitulo(TGrafico* grafico);
  virtual ~TTitulo() = default;
  TTitulo(const TTitulo&) = delete;
  TTitulo& operator=(const TTitulo&) = delete;

  virtual bool GetVisible() const { return FVisible; }
  // Draws the text horizontally, upward or at 45 degrees; nothing when it is not visible.
  virtual void Show(TCanvas& canvas);

  void SetVisible(bool visible) { FVisible = visible; }
  void SetDefaultPos(bool automatica) { FDefaultPos = automatica; }
  bool getmovido() const { return !FDefaultPos; }
  void setEditado(bool editado) { FEditado = editado; }
  void SetDefaultFontSize(int puntos);
  // Refused while the user's own text stands; otherwise the linked edit box follows.
  void SetText(const std::string& texto);
  void borrar() { SetText(""); }
  void SetOrientacion(TtituloOrientacion orientacion);

  // The place in pixels of the graph picture, through the plot frame and the axis ranges.
  int GetLeft() const;
  int GetTop() const;
  void SetLeft(int x);
  void SetTop(int y);
  int GetRight() const;
  int GetBottom() const;
  int GetWidth() const { return GetRight() - GetLeft(); }
  int GetHeight() const { return GetBottom() - GetTop(); }
  // The gap below the text, enlarged with the graph.
  int Readoverhead() const;
  // The room the text takes in a layout: none when hidden or empty.
  int Ancho() const;
  // A press at (x, y) of the picture on the visible text, edges included, turns the text into
  // the graph window's in-place editor: the picture shows the place framed and blank, the
  // overlay carries the text as drawn, and the editor stands over it.
  bool Selected(int x, int y);
  // Its record of the graph file. The text is read through SetText, so a text the user
  // typed stays; the orientation code is read without moving the text.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TGrafico* ElGrafico;
  TItemGrafico* ItemGraficoAsociado = nullptr;
  TFont Font;
  TBrush brush;
  TCajaDeTexto* editbox = nullptr;
  double Fleft = -1.0;
  // May be missing: the text then sits at the Y axis minimum.
  double FTop = -1.0;
  std::string FText;
  int FOverHead = 4;
  bool FCentrado = false;
  bool FDefaultPos = true;
  TtituloOrientacion FOrientacion = horizontal;
  int FDefaultFontSize = 9;
  TPoint ReferencePosition;
  bool FEditado = false;
  bool FfondoEditado = false;
  bool FTipografiaEditada = false;
  bool FVisible = true;
};

class TTituloGrafico : public TTitulo {
 public:
  using TTitulo::TTitulo;
  // At its automatic place: centred over the frame, above it by the font size and 2.8 times
  // more.
  void Show(TCanvas& canvas) override;
};

class TSubTituloGrafico : public TTitulo {
 public:
  using TTitulo::TTitulo;
  // At its automatic place: centred over the frame, right above it.
  void Show(TCanvas& canvas) override;
};

class TListadeEtiquetas : public ListaDeTextos<TTitulo> {
 public:
  explicit TListadeEtiquetas(TGrafico* grafico) : ElGrafico(grafico) {}

  // A new label at (x, y) pixels with the text, at its automatic place, linked to the box.
  void addEtiqueta(int x, int y, TCajaDeTexto* caja, const std::string& texto);
  void deleteEtiqueta(int i) { Delete(i); }
  // Label i, or none outside the list.
  TTitulo* getetiqueta(int i) const { return i >= 0 && i < Count() ? Objeto(i) : nullptr; }
  void Show(TCanvas& canvas);
  // Deletes every label, last first.
  void limpiar();
  // The count and each label's record; reading empties the list and appends each label under
  // its text.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TGrafico* ElGrafico;
};

}  // namespace corvana
