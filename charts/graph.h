// TGrafico: one graph of the program-wide collection, an ordered list of series drawn
// together. Each entry's text is the series' name and its object the series, which the
// graph owns; entry order is drawing order.
//
// A drawing pass composes the whole picture in the back buffer `LaImagen` and hands it to
// the visible surface `ElLienzo` in one copy. Coordinates are pixels of the picture at 96
// per inch; a pass may instead paint another device through a replaced `ElCanvas`.
#pragma once

#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "charts/background_grid.h"
#include "charts/canvas.h"
#include "charts/drawing_surface.h"
#include "charts/format_inheritance_link.h"
#include "charts/graph_panel_link.h"
#include "charts/legend.h"
#include "charts/movable_text.h"
#include "charts/palette.h"
#include "charts/series.h"
#include "core/geometry.h"
#include "data/table/text_list.h"

class QPaintDevice;

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCoordenadas;
class TGraficos;

enum TGraficoTipo { gtUnivariado, gtMultivariado };
enum THerramienta { htNone, htTextInsertion, htLineInsertion, htKillingItem, htColor };

class TGrafico : public ListaDeTextos<TSerie> {
 public:
  TGrafico();
  // Releases the series, the undo snapshot files and everything else the graph owns.
  virtual ~TGrafico();
  TGrafico(const TGrafico&) = delete;
  TGrafico& operator=(const TGrafico&) = delete;

  // --- Series.
  // Appends the series under its name and binds it to the axes and the legend.
  void AddSerie(std::unique_ptr<TSerie> serie);
  // The series at the 0-based index; none outside the list.
  TSerie* getSerie(int i) const;
  // Releases the series and its entry; nothing without a series.
  void DeleteSerie(TSerie* LaSerie, bool mostrarproceso);
  // Removes every series, last first, under a progress window shown when asked and there is
  // more than one series.
  void eliminarseries(bool visible);
  int NumeroDeSeriesTipo(ConjuntoDeTiposDeSerie tipos) const;
  int GetNumSeriesVisible() const;
  // At least one series, all of the first one's kind.
  bool gethomogeneo() const;

  // --- Free labels.
  // Appends the label under its text.
  void addEtiqueta(std::unique_ptr<TTitulo> etiqueta);
  void deleteEtiqueta(int i) { FEtiquetas.deleteEtiqueta(i); }
  // Label i, or none outside the list.
  TTitulo* etiqueta(int i) const { return FEtiquetas.getetiqueta(i); }

  // --- Drawing.
  // One full drawing pass. A pass that throws leaves the surface's previous picture and the
  // canvas state as they were.
  void Show();
  // Hands the back buffer to the surface without drawing.
  void ActualizarImagen();
  // Draws on the replaced canvas, or on one over the back buffer for the drawing's length
  // (an item redrawn after a pick).
  void Pintar(const std::function<void(TCanvas&)>& dibujo);
  void Actualizar() {}
  // The pixel height and width of a text as it will be drawn, at the graph's resolution.
  int TextHeight(const std::string& texto, const TFont& fuente) const;
  int textwidth(const std::string& texto, const TFont& fuente) const;

  // --- Settings.
  void Setescala(int escala) { Fescala = escala; }
  const std::string& getcaption() const { return Fcaption; }
  void setcaption(const std::string& caption) { Fcaption = caption; }
  void SetAssociatedFileName(const std::string& archivo) { FAssociatedFileName = archivo; }
  void Setundoactivo(bool activo) { Fundoactivo = activo; }
  void SetPanel(std::unique_ptr<TPanelDeGrafico> panel) { FPanel = std::move(panel); }
  // The next pass takes an undo snapshot: the flag is on and the graph's items and their
  // values number at most 5,000.
  bool getUndoActivo() const;

  // --- Resolution.
  // Enlarges the graph k times for a high-resolution picture (charts/graph_enlargement.cpp):
  // every text, line width, symbol, tick, connector, arrow and error bar, the legend and the
  // margins grow k times, so that the picture drawn on a surface k times as large is the
  // small one k times as large. contraer with the same k gives the graph back exactly.
  void expandir(int escala);
  void contraer(int escala);
  // Tunes the decimals of the axis labels to the axes' ranges.
  void OptimizarDecimalesDeLosEjes();

  // --- Undo.
  // Deletes the snapshot file of entry i and the entry; a missing file keeps its entry.
  void eliminardelalistaundofiles(int i);

  // --- Pictures. The raster ones take the picture that `ElLienzo` shows, pixel for pixel,
  // and redraw nothing; the vector ones draw the graph once more, undo off, onto a vector
  // device of that picture's size at its 96 pixels per inch. A file that cannot be written
  // raises "I/O error: cannot create file" and leaves the old file; afterwards the graph
  // draws into its back buffer again, also when a step failed.
  void guardarcomopng(const std::string& archivo);
  // 24-bit colour at the image library's default quality.
  void guardarcomojpg(const std::string& archivo);
  // The JPEG bytes ("image/jpeg") and the image itself.
  void copytoclipboardasjpg();
  // A PDF page of the picture's size in points for a name ending in ".pdf", an SVG drawing
  // otherwise.
  void guardarcomoemf(const std::string& archivo);
  // The SVG drawing ("image/svg+xml") and an image of the same size drawn in a second pass
  // onto a transparent start, so that a background of no colour stays see-through.
  void copytoclipboard();

  // --- Format copy and subscription (charts/format_copy.cpp).
  // Takes over the source's format, by the source's copy options; nothing when the source is
  // absent or is the current graph.
  void CopiarFormatoDelGrafico(TGrafico* fuente);
  // Follows the source's format from now on: leaves the graph followed before, and joins
  // the source's followers.
  void SubsCribirAlFormatoDe(TGrafico* fuente);
  // Stops following: every entry of this graph leaves the source's followers.
  void CancelarSubscripcion();
  // Cancels this graph's own subscription and, last first, those of its followers, so that
  // no link to the graph is left; releasing and emptying the graph do it.
  void CancelarSubscripciones();

  // --- Graph file. One graph record; reading empties the graph first. The extra-parameter
  // line is rebuilt on writing.
  void guardar(TEscritorGrafico& archivo);
  void cargar(TLectorGrafico& archivo);

  TGraficos* Owner = nullptr;
  QImage LaImagen;
  // The canvas of the pass under way, or the one a caller put in its place for one pass
  // (not owned); none between passes.
  TCanvas* ElCanvas = nullptr;
  TLienzo* ElLienzo = nullptr;
  // A separate window that shows every drawing of the graph as well; none until asked. The
  // graph's release lets the panel go first, which closes it.
  std::unique_ptr<TPanelDeGrafico> FPanel;
  Tgrilla LaGrilla{this};
  // The title and the subtitle above the plot, whose rooms the frame layout keeps free.
  std::unique_ptr<TTituloGrafico> Titulo;
  std::unique_ptr<TSubTituloGrafico> SubTitulo;
  // The free labels that the user or an analysis put on the graph, drawn after the series.
  TListadeEtiquetas FEtiquetas{this};
  // The plot frame with the X axis and the Y axes.
  std::unique_ptr<TCoordenadas> coordenadas;
  // The colours the graph's series and elements take theirs from.
  std::unique_ptr<TPaleta> Paleta;
  std::unique_ptr<TLeyenda> Leyenda;
  // The full paths of the undo snapshot files, oldest first.
  std::vector<std::string> listaundofiles;
  bool sealcanzoelmaximo = false;
  TGraficoTipo FTipo = gtUnivariado;
  // The data table the graph was made from.
  std::string FLaTabla;
  // The index of the graph's tab in the graph window.
  int FTabIndex = 0;
  THerramienta FHerramientaActiva = htNone;
  bool FNeedRepaint = true;
  TColor FColor = clWhite;
  double FFactorDeEscalaH = 1.0;
  double FFactorDeEscalaV = 1.0;
  // Pixel offset added to every mapped data point.
  TPoint FOrigen;
  // The graphs that follow this graph's format (not owned), each following exactly this one.
  std::vector<TGrafico*> FSubscriptoresdeFormato;
  // The graph whose format this graph follows (not owned); none on creation.
  TGrafico* FEditorDeFormato = nullptr;
  // What the graphs that follow this one, or copy its format, take from it.
  HerenciaDeFormato HerenciadeFormato = HerenciaDeFormato::PorOmision();
  // When not empty, the text of the graph's tab.
  std::string Fcaption;
  bool Fundoactivo = true;
  int Fescala = 1;
  std::string FAssociatedFileName;
  // A series drew through the translucent road during the last pass.
  bool ContieneLlamadasaD2D = false;
  // Gap in pixels between side-by-side items of grouped series.
  int seriesseparator = 2;
  // The extra parameters of the graph file, "name=value" entries, unknown ones kept.
  std::vector<std::string> parametrosadicionales;
  // The pen, brush and font of the graph's canvas between passes.
  TEstadoDelCanvas EstadoDelCanvas;

 protected:
  // Writes a snapshot of the graph whole into a new file of the working folder (RUTATEMPORAL)
  // and only then appends the file to the undo files; a pass calls it when undo is active,
  // before it draws. A folder that cannot be made raises "No se puede crear el directorio
  // %s", a file that cannot be written "I/O error: cannot create file"; nothing is listed.
  virtual void TomarInstantanea();

 private:
  // The steps of a pass that compose the picture on the canvas.
  void Componer(TCanvas& canvas);
  // One pass, undo off, drawn onto the device instead of the back buffer; the canvas is the
  // back buffer's again when it returns or throws. The device is complete afterwards.
  void DibujarEn(QPaintDevice& dispositivo);
  // The graph drawn so onto a PDF page or an SVG drawing of the picture's size: its bytes.
  std::string DibujoVectorial(bool comoPdf);
  // Series kinds that have no axes (pies, stars, scatter-plot matrices, networks, pictures
  // drawn by R) hide the X axis and their Y axis, with scales and titles.
  void OcultarEjesSinSentido();
  // A new buffer of the surface's size, transparent, when the size changed.
  void DimensionarImagen();
  // The surface of a graph with no graph window.
  std::unique_ptr<LienzoSinVentana> lienzoPropio_;
};

}  // namespace corvana
