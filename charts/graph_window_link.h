// What the graph collection and its graphs ask of the graph window and of the graph tools
// window, which live above the chart model. The windows install their link at start-up;
// until then (tests, benchmarks) a headless link numbers the tabs and does nothing else.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/geometry.h"

class QImage;

namespace corvana {

class TCajaDeTexto;
class TLienzo;
class TSerie;
class TTitulo;
struct TFont;

class EnlaceConVentanaDeGraficos {
 public:
  virtual ~EnlaceConVentanaDeGraficos() = default;
  // Adds a tab with the text to the graph window's tab set; the new tab's index.
  virtual int AgregarPestana(const std::string& texto) = 0;
  virtual void HabilitarVentanaDeGraficos() = 0;
  // Empties the tools window's series list, its X-axis category list and its X-axis and
  // Y-axis cut-line texts.
  virtual void LimpiarHerramientas() = 0;
  virtual void HabilitarHerramientas() = 0;
  // The graph window's picture, which new graphs draw into; none without a window.
  virtual TLienzo* Lienzo() = 0;
  virtual void FijarTextoDePestanaActual(const std::string& texto) = 0;
  // Selects the tab of the graph at the index of the collection, drawing nothing: the caller
  // redraws when it is ready to.
  virtual void SeleccionarPestanaDeGrafico(int /*indice*/) {}
  virtual void HabilitarPestanas() = 0;
  virtual void RepintarListaDeSeries() = 0;
  // The graph window's frame on the screen, which graph files store and restore, its caption
  // and its activation (it comes forward and draws the current graph).
  virtual TRect MarcoDeVentana() const { return {}; }
  virtual void FijarTamanoDeVentana(int /*ancho*/, int /*alto*/) {}
  virtual void FijarIzquierdaDeVentana(int /*izquierda*/) {}
  virtual void FijarArribaDeVentana(int /*arriba*/) {}
  virtual void FijarTituloDeVentana(const std::string& /*titulo*/) {}
  virtual void Activar() {}
  // Forward in the normal state on the tab it shows, which is drawn again; nothing without a
  // window.
  virtual void TraerAlFrenteEnSuPestana() {}
  // The tools window's X-axis and Y-axis title fields, which the axis titles fill; none
  // without a window.
  virtual TCajaDeTexto* CajaDeTituloDelEjeX() { return nullptr; }
  virtual TCajaDeTexto* CajaDeTituloDelEjeY() { return nullptr; }
  // The tools window's field of the graph's title; none without a window.
  virtual TCajaDeTexto* CajaDeTituloDelGrafico() { return nullptr; }
  // Shows new axis limits in the tools window's four limit fields ("edEjeYMin", "edEjeYMax",
  // "edEjeXMin", "edEjeXMax"), in general float text; nothing without a window.
  virtual void MostrarLimitesDeEjes(double /*ymin*/, double /*ymax*/, double /*xmin*/,
                                    double /*xmax*/) {}
  // Shows or hides the tools window's option panel of the series' kind ("gbErrores", ...,
  // named by its options' `grupo`; an empty name names no panel), filling it from the series
  // when shown.
  virtual void MostrarPanelDeOpciones(TSerie& /*serie*/, bool /*visible*/) {}
  // Lays the graph window's transparent item overlay, with the item's popup menu, exactly
  // over the frame (picture pixels), shows it in front and tags it with the item's position
  // in its series and the menu with the series' position in the graph.
  virtual void MostrarSobreItem(const TRect& /*marco*/, int /*item*/, int /*serie*/) {}
  // Fills the graph window's details menu with the entries (the first its default one) and
  // lays the transparent item overlay, carrying that menu, exactly over the frame.
  virtual void MostrarDetallesSobreItem(const TRect& /*marco*/,
                                        const std::vector<std::string>& /*entradas*/) {}
  // Shows the graph window's drag overlay in front with the picture, its top-left corner at
  // the point (picture pixels); the window moves it with the mouse until the drag ends.
  virtual void MostrarCapaDeArrastre(const QImage& /*imagen*/, const TPoint& /*origen*/) {}
  virtual void OcultarCapaDeArrastre() {}
  // Shows the picture in the graph window's overlay picture, laid over the frame (picture
  // pixels) and brought to the front: a text being edited shows there as it was drawn.
  virtual void MostrarImagenSuperpuesta(const QImage& /*imagen*/, const TRect& /*marco*/) {}
  // Starts the in-place edit of a movable text: the graph window's editor goes over the frame,
  // bound to the text (not owned), with the text and the font, its caret at the start, and
  // the editor's on-enter handler runs.
  virtual void EditarEnSitio(TTitulo* /*titulo*/, const TRect& /*marco*/,
                             const std::string& /*texto*/, const TFont& /*fuente*/) {}
};

// The link in force: the installed one, or the headless one.
EnlaceConVentanaDeGraficos& VentanaDeGraficosEnlazada();
// Installs a link (not owned); nullptr goes back to the headless one.
void InstalarVentanaDeGraficosEnlazada(EnlaceConVentanaDeGraficos* enlace);

// What makes the graph window when a graph is made and no window is linked yet: the main
// window installs it, and the window it makes links itself. Empty: graphs go without.
void InstalarCreadorDeVentanaDeGraficos(std::function<void()> crear);
// The link in force after making the window when none is linked and a maker is installed.
EnlaceConVentanaDeGraficos& VentanaDeGraficosCreada();

}  // namespace corvana
