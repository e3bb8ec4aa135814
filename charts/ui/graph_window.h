// TGraphForm: the one graph window. It shows the program-wide graph collection one graph per
// tab, makes the graph of the selected tab current and fills the graph tools window from it,
// sizes the picture the graphs draw into and names its size in the caption, and offers the
// navigation, animation, drawing-road, wheel and keyboard commands. It is the chart model's
// link to a window (tabs, picture, overlays) for as long as it lives.
#pragma once

#include <QtGui/QFont>
#include <QtGui/QKeySequence>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/drawing_tools.h"
#include "charts/graph_picture_size.h"
#include "charts/graph_window_link.h"
#include "charts/movable_text.h"

class QAction;
class QFileDialog;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPrinter;
class QTabBar;
class QTimer;
class QToolBar;

namespace corvana {

class TGraphForm;
class TImagenDeGrafico;
class TMyEdit;

// The graph window; none until it is made.
inline TGraphForm* GraphForm = nullptr;
// The picture's size at the last resize.
inline int lastImage1width = 313;
inline int lastImage1height = 313;
// The unit of the size caption (pixels, centimetres, inches), kept in "prf_tamaniografico".
inline int prf_UnidadesTamanioGrafico = UnidadPixeles;

// The Shift, Ctrl and Alt keys and the mouse buttons as last recorded.
struct EstadoDelRaton {
  Qt::KeyboardModifiers teclas;
  Qt::MouseButtons botones;
};

class TGraphForm : public QWidget, public EnlaceConVentanaDeGraficos {
  Q_OBJECT

 public:
  explicit TGraphForm(QWidget* parent = nullptr);
  // Releases the graphs, which draw into this window, and unlinks the window.
  ~TGraphForm() override;
  // The window's size at creation, which the subwindow holding it takes.
  QSize sizeHint() const override;

  // Brings the window forward in normal state without re-laying out the graphs, brings the
  // tools window forward and shows the newest graph.
  void Activar() override;
  void TraerAlFrenteEnSuPestana() override;
  // Makes the graph of the selected tab current, fills the tools window from it and draws it.
  void TabSetClick();
  // The resize event: re-lays out the graphs and refreshes the hint, caption and editor.
  void FormResize();
  // Re-lays out every graph for the picture's new size and draws the current one; nothing
  // while the left mouse button is down.
  void ReDefinirTamanio();
  void MostrartamanioImagen(int unidad, TtamanioGrafico& tamanio) const;
  // Closing: closes the tools window and minimises this one, which stays; always false.
  bool FormClose();

  // --- Navigation.
  void SiguienteGrafico();
  void AnteriorGrafico();
  void PrimerGrafico();
  void UltimoGrafico();
  // Exchange the selected graph with the next or the previous one, tabs and collection.
  void IntercambiarConSiguiente();
  void IntercambiarConAnterior();
  // --- Other commands of this window.
  void AnimarGraficosClick();
  void CambiarDibujoClick();
  void MenuPorTeclado();
  void MostrarEnPanelSeparadoClick();

  // --- The graph commands that the menus, the tool bar, the keys and the wheel reach. Each
  // does nothing until its command is built beside the window.
  // Commits the text under edit in the in-place editor; nothing when no text is under edit.
  virtual void EdComodinExit();
  virtual void ItemGraficosCopiarClick();
  virtual void ItemGraficosPegarClick() {}
  // Drops G's newest undo snapshot and reloads G from the one before; with one snapshot or
  // none only the item's enabling and the cursor change.
  virtual void ItemDeshacerClick();
  virtual void ItemImprimirClick();
  virtual void ItemGraficosGuardarClick();
  // The save run by the item named `remitente`: the main window's "save as" item
  // ("ItemGuardarGraficoComo") always asks for the file.
  virtual void ItemGraficosGuardarClick(const std::string& remitente);
  virtual void ItemGuardarComoClick();
  // Asks for a graph file and opens it.
  virtual void ItemCargarClick();
  // Appends the graphs of a graph file to the collection and shows the window on them.
  virtual void CargarArchivo(const std::string& archivo);
  // Deletes the graph of the selected tab, asking first unless Ctrl is held.
  virtual void ItemBorrarClick();
  // Deletes the selected graph and those before it, or those after it.
  void ItemBorrarAnterioresClick();
  void ItemBorrarPosterioresClick();
  // Deletes every graph and closes both windows; the main window runs it at shut-down.
  virtual void ItemBorrartodosClick();
  // Toggles "Grilla visible" and the grid with it.
  virtual void GrillaClick();
  // The grid's pen width (1 to 4 points) and its colour (palette entry below 29).
  void GrillaEspesorClick(int espesor);
  void GrillaColorClick(int indice);
  // Captions the grid submenu's first item by the grid's visibility.
  void GrillaPopup();
  // Shows or hides the legend by the legend item's tag, which then alternates.
  virtual void LeyendaClick();
  // The next click on the picture places a free label.
  virtual void AgregarTextoClick();
  // The next pair of text and background colours of the presentation cycle, with large
  // bold fonts and wide lines.
  virtual void FormatoRapidoClick();
  // Renames the selected tab and its graph.
  virtual void RenombrarClick();
  // Enables "Renombrar" while there is a tab.
  void PopupMenuTabSetPopup();
  // Adds copies of the series marked in the tools window to G.
  void AgregarSeriesMarcadasClick();
  // The keys that click the tools window's series items: case labels, selected series, point
  // labels, hiding the point labels, and connectors shown and hidden in turn.
  void MostrarOcultarCasosClick();
  void MostrarOcultarSeriesClick();
  void MostrarOcultarEtiquetasClick();
  virtual void OcultarIdentificadoresClick();
  void ConectoresClick();
  // Larger (+1) or smaller (-1) letters, series symbols, series default size and series
  // separator of the current graph.
  virtual void CambiarLetras(int paso);
  virtual void CambiarSimbolos(int paso);
  virtual void CambiarTamanioPorDefecto(int paso);
  virtual void CambiarSeparador(int paso);

  // --- The files, pictures and printing commands.
  virtual void CopiarConFondoTransparenteClick();
  virtual void CopiarComoJPGClick();
  virtual void CopiarComoBMPClick();
  // How many times its size the picture of an export command is drawn.
  static constexpr int FactorDeExportacion = 4;
  // Exports the current graph as "png", "jpg" or "emf" (the vector drawing), enlarged
  // `factordeexpansion` times; every tab in turn, each with its own dialog.
  virtual void GuardarGraficoComo(const std::string& extension, int factordeexpansion);
  // Writes the current graph to `destino` as the export command `extension` would, without
  // asking; a failure says why.
  void EscribirImagenDelGrafico(const std::string& destino, const std::string& extension,
                                int factordeexpansion);
  virtual void GuardarTodosComo(const std::string& extension);
  // The picture-size dialog.
  virtual void TamanioDelGraficoClick();

  // --- EnlaceConVentanaDeGraficos.
  int AgregarPestana(const std::string& texto) override;
  void HabilitarVentanaDeGraficos() override;
  void LimpiarHerramientas() override;
  void HabilitarHerramientas() override;
  TLienzo* Lienzo() override;
  void FijarTextoDePestanaActual(const std::string& texto) override;
  void SeleccionarPestanaDeGrafico(int indice) override;
  void HabilitarPestanas() override;
  void RepintarListaDeSeries() override;
  // The frame is the subwindow's inside the main window, the window's own when free.
  TRect MarcoDeVentana() const override;
  void FijarTamanoDeVentana(int ancho, int alto) override;
  void FijarIzquierdaDeVentana(int izquierda) override;
  void FijarArribaDeVentana(int arriba) override;
  void FijarTituloDeVentana(const std::string& titulo) override;
  TCajaDeTexto* CajaDeTituloDelEjeX() override;
  TCajaDeTexto* CajaDeTituloDelEjeY() override;
  TCajaDeTexto* CajaDeTituloDelGrafico() override;
  void MostrarLimitesDeEjes(double ymin, double ymax, double xmin, double xmax) override;
  void MostrarPanelDeOpciones(TSerie& serie, bool visible) override;
  void MostrarCapaDeArrastre(const QImage& imagen, const TPoint& origen) override;
  void OcultarCapaDeArrastre() override;
  void MostrarImagenSuperpuesta(const QImage& imagen, const TRect& marco) override;
  void MostrarSobreItem(const TRect& marco, int item, int serie) override;
  void EditarEnSitio(TTitulo* titulo, const TRect& marco, const std::string& texto,
                     const TFont& fuente) override;

  // --- Mouse editing of the picture (picture pixels, the keys and buttons of the press).
  // Selects what lies under the press: the legend, an item or its label, an axis, a scale
  // label, the title, the subtitle or a free label, in that order; runs the text and line
  // tools; brings the matching page of the tools window forward.
  void Image1MouseDown(int x, int y, Qt::KeyboardModifiers teclas, Qt::MouseButtons botones);
  // Ends the line tool with a straight line on the picture only.
  void Image1MouseUp(int x, int y);
  // Dragging the legend's floating picture; its double-click opens the legend's font.
  void Image3MouseDown(int x, int y);
  void Image3MouseMove(const QPoint& enVentana, Qt::MouseButtons botones);
  // Dragging the floating picture of the text under edit, by more than 2 pixels to count;
  // its double-click edits the text.
  void Image2MouseDown(int x, int y);
  void Image2MouseMove(const QPoint& enVentana, Qt::MouseButtons botones);
  void Image2MouseUp();
  void Image2DblClick();

  // --- The in-place editor.
  // Disables the commands whose keys the editor takes (letters, symbols, neighbour graphs).
  void MyEditComodinEnter();
  // Keeps a centred text centred and a vertical one inside the picture as the text grows.
  void MyEditComodinChange();
  // Marks the graph for a full repaint, the text edited by typing, commits on Tab and Enter
  // and nudges the editor with Ctrl (4 pixels) or Shift+Ctrl (1 pixel) and an arrow. Whether
  // the key was taken.
  bool MyEditComodinKeyDown(const QKeyEvent& tecla);
  // Nothing under edit: editor and text picture hidden and parked right of the picture.
  void AparcarEditor();

  // --- The text popup.
  void PopupMenuEdComodinPopup();
  void CopiarTextoClick();
  void PegarTextoClick();
  void OcultarTextoClick();
  void TipografiaTextoClick();
  void OrientacionTextoClick(TtituloOrientacion orientacion);
  void FondoTransparenteClick();
  void EditarTextoClick();
  void ResetTextoClick();
  // --- The legend popup; each command repaints G fully.
  void PopupMenu2Popup();
  void LeyendaPosicionClick(Tposicion posicion);
  void LeyendaBordeClick(bool visible);
  // 0: automatic columns.
  void LeyendaColumnasClick(int columnas);
  void LeyendaTipografiaClick();
  void LeyendaColorClick(int indice);
  void LeyendaFondoClick();
  void LeyendaOcultarClick();
  // The main popup's state as it opens: the grid by G's kind, the exports by its drawing
  // road, the legend item by the legend, the format items by G's links, and the graphs to
  // copy from or to follow.
  void MainGraphPopUpMenuPopup();
  // --- The format commands of the main popup (graph_window_format_menu.cpp); each runs
  // the tab switch afterwards.
  // G takes the format of graph i of the collection once, or from now on at every drawing.
  void CopiarFormatodelGrafico1Click(int i);
  void Subscribiralformatodelgrafico1Click(int i);
  void ItemCancelarsubscripciondeformatoClick();
  // G's copy options and followers, in a modal dialog.
  void ItemPreferenciasdecopiaysubscripcionClick();
  // --- The item colour popup: palette entry 29 gives the item back its series' brush.
  void ColorDelItemClick(int indice);

  // The state of the keys and the mouse buttons, and the screen's pixels per inch, as the
  // window reads them; tests replace them.
  std::function<Qt::KeyboardModifiers()> leerTeclas;
  std::function<Qt::MouseButtons()> leerBotones;
  std::function<double()> leerPuntosPorPulgada;
  // The print dialog: whether the user chose to print on the printer as it left it; tests
  // print to a file instead.
  std::function<bool(QPrinter&)> elegirImpresora;

  EstadoDelRaton MouseState{};
  std::unique_ptr<TMyEdit> Edcomodin;
  // The grab point of a drag of a floating picture, in window client coordinates.
  QPoint inicialpos;
  // The font that new free labels take.
  QFont FuenteDeEtiquetas;

  QToolBar* ActionToolBar1;
  QTabBar* TabSet;
  QWidget* Panel2;
  TImagenDeGrafico* Image1;
  TImagenDeGrafico* Image2;
  TImagenDeGrafico* Image3;
  TImagenDeGrafico* Image4;
  QLineEdit* MyEditComodin;
  QTimer* Timer1;
  QFileDialog* SaveDialog1;
  QMenu* MainGraphPopUpMenu;
  QMenu* PopupMenuTabSet;
  QMenu* PopupMenuEdComodin;
  QMenu* PopupMenu2;
  QMenu* PopupMenuItemGrafico;
  // The text popup's orientation items and "Ocultar".
  QAction* ItemHorizontal;
  QAction* ItemVertical;
  QAction* ItemDiagonal;
  QAction* ItemOcultarTexto;
  // The legend popup's items that its opening enables, checks or captions.
  QMenu* MenuPosicionLeyenda;
  QMenu* MenuBordeLeyenda;
  QMenu* MenuColumnasLeyenda;
  QMenu* MenuColorLeyenda;
  QAction* ItemTipografiaLeyenda;
  QAction* ItemFondoLeyenda;
  QAction* ItemOcultarLeyenda;
  // "Automático", then "1" to "10".
  std::vector<QAction*> ItemsColumnasLeyenda;

  QAction* ActionCopiar;
  QAction* ActionAbrir;
  QAction* ActionPegar;
  QAction* ActionBorrar;
  QAction* ActionGrilla;
  QAction* ActionAgregarTexto;
  QAction* ActionAgrandarLetras;
  QAction* ActionAchicarLetras;
  QAction* ActionLeyenda;
  QAction* ActionFormatoRapido;
  QAction* ActionDeshacer;
  QAction* ActionGuardar;
  QAction* ActionGuardarComo;
  QAction* ItemGrillaVisible;
  // The main popup's items, in their order.
  QAction* ItemCopiar;
  QAction* ItemCopiarConFondoTransparente;
  QAction* ItemCopiarComoJPG;
  QAction* ItemCopiarComoBMP;
  QMenu* GuardarComoPNG;
  QMenu* GuardarComoJPG;
  QMenu* GuardarComoEMF;
  QAction* ItemGuardarGrafico;
  QAction* ItemGuardarComo;
  QAction* ItemAbrirGrafico;
  // Filled and handled by the tools window.
  QMenu* ColorDeFondo;
  // Tag 1 while the legend shows, 0 while hidden.
  QAction* ItemLeyenda;
  QMenu* Grilla;
  QMenu* MenuEspesorGrilla;
  QMenu* MenuColorGrilla;
  QAction* ItemImprimir;
  QAction* ItemBorrar;
  QMenu* MenuBorrar;
  QAction* ItemAgregarSeriesMarcadas;
  QAction* ItemTamanioDelGrafico;
  QAction* ItemRenombrar;
  // Its tag: 0 shows the connectors next, 1 hides them.
  QAction* AtajoConectores;
  QAction* PrimeraImagen;
  QAction* UltimaImagen;
  QAction* ItemAnimar;
  QAction* ItemMostrarEnPanelSeparado;
  // The format items: two submenus of graph numbers, then two commands.
  QMenu* CopiarFormatodelGrafico1;
  QMenu* Subscribiralformatodelgrafico1;
  QAction* ItemCancelarsubscripciondeformato;
  QAction* ItemPreferenciasdecopiaysubscripcion;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  bool event(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void wheelEvent(QWheelEvent* evento) override;

 private:
  void CrearAcciones();
  void CrearMenus();
  void CrearBarra();
  void CrearAtajos();
  void CrearMenusDeEdicion();
  void CrearMenuDeTexto();
  void CrearMenuDeLeyenda();
  void CrearMenuDeItem();
  void CrearMenuDeFormato();
  void CrearMenuDeGrilla(QMenu& menu);
  // Clicks the tools window's action of that name when it is there and enabled.
  void PulsarEnHerramientas(const char* nombre);
  // Empties the tools window's series list.
  void VaciarListaDeSeries();
  // After a delete: the tabs from the index on take their positions as captions.
  void RenumerarPestanas(int desde);
  // After a delete: the switch to G's tab when there is a graph left, else both windows close
  // disabled.
  void TerminarBorrado();
  // Routes the mouse, key and focus events of the pictures and the editor to their handlers.
  bool EventoDeEdicion(QObject* objeto, QEvent* evento);
  // The tools window's page comes forward; with the handler, the page change runs also when
  // the page was already on show.
  void PaginaDeHerramientas(int pagina, bool conManejador);
  // The width of the editor's text and three blanks in the editor's font.
  int AnchoDelEditor() const;
  // The window's letter, symbol and neighbour-graph keys, which the editor takes while a text
  // is under edit.
  void HabilitarAtajosDeGraficos(bool habilitados);
  // Moves a floating picture with the mouse, within the picture.
  QPoint Arrastrar(const QWidget& flotante, const QPoint& enVentana) const;
  // Ends a legend command: floating picture hidden, G repainted.
  void TerminarOrdenDeLeyenda();
  // An action of the window reached by its keys while the window has the focus.
  QAction* Atajo(const char* nombre, QKeySequence tecla, std::function<void()> orden);
  // Selects tab i; a tab already selected runs the switch only when its graph is not the one
  // on show.
  void SeleccionarPestana(int i);
  void Intercambiar(int i, int j);
  void AvanzarAnimacion();
  // The window that the main window shows: the subwindow holding this one, else itself.
  QWidget* Marco();
  void AlFrente();
  void MostrarRotuloDeTamanio();

  // The tools window's title fields as the chart model writes into them.
  std::unique_ptr<TCajaDeTexto> cajaDeTitulo_;
  std::unique_ptr<TCajaDeTexto> cajaDelEjeX_;
  std::unique_ptr<TCajaDeTexto> cajaDelEjeY_;
  // Off while the window restores itself, so that the restore lays nothing out again.
  bool redimensionConectada_ = true;
  bool enRueda_ = false;
  // The font of the editor, as the text under edit will take it on commit.
  TFont fuenteDelEditor_;
  // Set while a commit runs, so that the editor's exit does not enter it again.
  bool enSalida_ = false;
  // Where the line tool's line starts.
  QPoint inicioDeLinea_;
  // The tab whose switch ran last; -1 before the first.
  int pestanaMostrada_ = -1;
  QWidget* subventanaVigilada_ = nullptr;
  // Set once the window has its place in the main window: centred when first shown, or where
  // a graph file put it.
  bool colocada_ = false;
};

}  // namespace corvana
