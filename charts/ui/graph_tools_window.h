// TGraphToolsForm: the graph tools window, the one editing panel beside the graph window. It
// keeps no graph of its own: every control writes straight into the current graph G and
// redraws it, and the graph window refills it from G on every tab switch, with the busy flag
// Tag at -1 meanwhile so that the controls' handlers leave the graph alone.
//
// The series page lists G's series (selection, block moves, renaming, Alt-click visibility),
// with the search box, the size control and the title group. The axis pages tsEjeX and
// tsEjeY edit the X axis and the current Y axis (graph_tools_axis_*.cpp), and Apply writes
// every edit field back in one pass (graph_tools_apply.cpp). The other parts of the window
// have their places here: the option panels of the series kinds
// in FlowPanel1, the series menu PopupMenuSerieTipo, and the colour menus, whose choices
// arrive through ColorDePaletaElegido.
#pragma once

#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "charts/ui/graph_tools_link.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace corvana {

class TEje;
class TEjeY;
class TFont;
struct TPen;
class TSerie;
class TTitulo;
class TGraphToolsForm;
class TPanelesDeOpciones;

// The one tools window; none until it is made.
inline TGraphToolsForm* GraphToolsForm = nullptr;

class TGraphToolsForm : public QWidget, public EnlaceConHerramientasDeGrafico {
  Q_OBJECT

 public:
  // The window's busy flag at creation: the graph window's first refill clears it.
  static constexpr int TagAlCrear = -1;
  // Places of the window inside the main window's area.
  static constexpr int Izquierda = 20;
  static constexpr int Arriba = 5;

  // Made disabled and minimised, as the tools window of the graphs to come; it installs
  // itself as the graph window's tools window.
  explicit TGraphToolsForm(QWidget* parent = nullptr);
  ~TGraphToolsForm() override;

  // --- What the graph window asks of the tools window.
  QWidget* Ventana() override { return this; }
  int Tag() const override { return tag_; }
  void SetTag(int tag) override { tag_ = tag; }
  // Rewrite the limit edits from the X axis and the current Y axis, coloured by the
  // limits' edited flags.
  void UpdateEjeXEdits() override;
  void UpdateEjeYEdits() override;
  // Fills the Y page from the current Y axis (a click on an axis in the graph window made
  // another one current).
  void LlenarPaginaEjeY() override;
  // With no row selected and series in G: focuses and selects the first visible series, the
  // last one when none is visible, and runs LbSeriesClick.
  void UpdateLbSeries() override;
  QIcon Imagen(int i) const override;
  // Restores the window and brings it to the front, leaving the active window as it is. Coming
  // back from minimised (or the first time) it takes its place (`LugarAlFrente`).
  void AlFrente() override;
  // Closing the tools window minimises it: it lives for the whole run.
  void Cerrar() override;
  // The option panels' own showing and fill (TOpcionesdeSerie.SetVisible).
  void MostrarPanelDeSerie(TSerie& serie, bool visible) override;
  void AplicarOpcionesDeTortas() override;
  void AplicarOpcionesDeEstrellas() override;

  // --- Frame, size and pages.
  // The first showing: the default size rules, the fixed heights of the series page's
  // panels, then the page change.
  void FormShow();
  // Ends a label edit under way in the graph window and the legend edit of G; what fails
  // there is of no concern to this window.
  void FormActivate();
  // The page change: the series page takes its stored free size above its least size; an
  // axis page stores the series page's size (once per visit) and fixes the window's size.
  void PageControlClick();
  void SetearRestriccionesDeTamanioPorDefecto();
  // 282 x 470 above 96 pixels per inch, else 263 x 450.
  QSize TamanioPorDefecto() const;
  // The frame's least size: the default size, raised to what the pages' layouts need to show
  // every caption whole (the option panel shown counts).
  QSize TamanioMinimo();
  // The window that the main window shows: the subwindow holding this one, else itself.
  QWidget* Marco();
  // Where the frame goes when it comes forward, in its parent's coordinates (the screen's for
  // a window of its own): its own place (Izquierda, Arriba) unless it would hide the Y axis of
  // the current graph there (the axis, its scale and the graph window's edge on that side);
  // then beside the graph window, right or left, where there is room; else at the side of the
  // room away from the axis.
  QPoint LugarAlFrente();

  // --- Series page.
  // The row of the focused series when every selected series is of its kind, else -1; 0
  // when nothing is focused or G has no series. Shows the focused series' option panel by
  // that test and puts the size of its first item in the size control.
  int SeriesHomogeneas();
  // Marks G as needing a redraw after a change of the axis; changes nothing else.
  void AjustarEscala(TEje& eje);
  // The list's click: multiple selection on, the homogeneity test under the busy flag, a
  // repaint; with Alt at the last key or click, the focused series' visibility toggles and G
  // is redrawn.
  void LbSeriesClick();
  // Shows G's series in their order, redraws G and selects rows primero to ultimo.
  void actualizarListaSeries(int primero, int ultimo);
  // Renames the selected series one by one in the name dialog, with G's followers; Cancel
  // stops. Then the graph window refills the window and the row after the last one renamed
  // takes the focus.
  void Editar1Click();
  // Opens the find-points-by-label dialog for G modally; then the graph window refills this
  // window and redraws G.
  void IdentificarPorRotulosClick();
  // The search box: selects the series whose names contain the text, as the position
  // choice and the case choice say.
  void Edit1Change();
  // Every selected series (the only row, when there is one) takes the size control's value
  // as its default size; busy-aware redraw.
  void UpDownTamanioMouseUp();
  // Apply: writes the window's edit fields into G in one pass and redraws it.
  void ActualizarClick();
  void cbTituloVisibleClick();

  // --- Axis pages (the X axis and the current Y axis of G).
  // The current Y axis: entry FItemIndex of G's Y axes, raised to 0 when negative.
  TEjeY* EjeYActual();
  // Enter in an edit that Apply reads: in a limit edit the limit is fixed against automatic
  // ranges, unless exactly Shift is held; Apply runs.
  void edKeyDown(QLineEdit& edit, const QKeyEvent& tecla);
  // A new number of decimals, kept only when the axis's ends still read apart with it;
  // otherwise the field climbs by one, up to its maximum.
  void SEEjeXDecimalesChange();
  void SEEjeyDecimalesChange();
  void SEEjeXTicksChange();
  void SEEjeYTicksChange();
  // Exponent notation to fixed and back, for the X axis and the current Y axis.
  void SpeedButton1Click();
  void SpeedButton2Click();
  // The tick labels' orientation code goes (code + 1) mod 2.
  void ActionEscalaXVerticalExecute();
  void ActionEscalaYOrientacionExecute();
  void DobleLineaClick(bool ejeX);
  // "Invertir Escala": the page's axis runs from its maximum to its minimum, every edited
  // flag of the limits as it was.
  void btEjeOrdenReversoClick(const QObject& boton);
  // Enter in a power field: the power is taken when it applies to the axis minimum.
  void PotenciaEnter(bool ejeX);
  void cbSeguirAlMinimoClick();
  // Every tick label of the X axis returns to its computed place.
  void EscalaAPosicionOriginalClick();
  void seEjeXNumeroCategoriasVisiblesChange();
  void cbMostrarAnoClick();
  // One of the two width fields of the frame pen; the other follows.
  void AnchoDelMarcoChange(QSpinBox& campo);
  void ColorDelMarcoClick();
  // Shifts of the current Y axis (toward the right or the left) and of the X axis (up or
  // down), by one pixel.
  void UpDown1Click(bool haciaLaDerecha);
  void UpDown2Click(bool haciaArriba);
  // "Invertir la posición del eje": the current Y axis goes to the other side.
  void InvertirPosicionDelEjeClick();
  // "Eliminar eje seleccionado": never the first Y axis.
  void EliminarEjeClick();
  void FuenteEscalaXClick();
  void FuenteTituloXClick();
  void FuenteEscalaYClick();
  void FuenteTituloYClick();
  // "Reposiciona la leyenda en su posición por defecto" of the X title or the Y title.
  void PosicionDelTituloClick(bool ejeX);
  void sbTituloPosOriginalClick();
  void SbTituloFuenteClick();
  // --- Cut lines and categories of the axis pages.
  // Apply's cut-line step for the memo and its axis: unreadable and blank lines leave the
  // memo, the axis's list then holds exactly its lines.
  void AplicarMemoDeCortes(QPlainTextEdit& memo, TEje& eje);
  // Enter applies; Ctrl+Up and Ctrl+Down move the line that is the selected text. True when
  // the key was taken.
  bool MemoEjeXPuntosdeCorteKeyDown(QPlainTextEdit& memo, const QKeyEvent& tecla);
  void PuntoDeCorteXEspesorClick(int ancho);
  void PuntoDeCorteXColorClick(int indice);
  void ItemLineaCorteRellenoSolidoEjeXClick(int estilo);
  void Eliminartodaslaslineasdecorte1Click();
  void Agregarlineasdecorteentodoslosticks1Click();
  void EspesorLineasDeCorteYClick(int ancho);
  void PuntosDeCorteYColorClick(int indice);
  void ItemLineaCorteRellenoSolidoEjeYClick(int estilo);
  void EliminartodaslaslineasdecorteClick();
  void Lineasdecorteentodoslosticks1Click();
  // Ctrl with an arrow exchanges the focused category with its neighbour. True when taken.
  bool lbCategoriasEjeXKeyDown(const QKeyEvent& tecla);
  // Renames the selected category in the name dialog, with the graphs that follow G's format.
  void EditarCategoriasEjeXClick();
  // "Línea de Corte": a cut line at the selected category's position.
  void LineadeCorteEnCategoriaClick();

  // Opens the series menu 100 pixels right of and below the window's corner.
  void ActionAbrirMenuSeriesExecute();

  // --- Series menu (graph_tools_series_*.cpp). Each command acts on the series of the
  // selected rows of the list and redraws G; those that only restyle skip the redraw while
  // the window is busy.
  // The state of the menu's items before it opens.
  void PopupMenuSerieTipoPopup();
  // A palette entry (index) of a colour submenu whose Tag is `tag`: 2 the series colour, 3 the
  // connector (kinds 11 and 25: the vectors), 4 the envelope, 5 the graph background; 1 and 6
  // the background and the text colour of the label being edited in the graph window.
  void ColordeConectoresClick(int tag, int indice);
  void ItemIlumninarColorClick();
  void ItemOscurecerColorClick();
  // A smoothed copy (LOWESS) of each selected series with items.
  void SuavizarSerieClick();
  // A contour series around each selected series of more than one item.
  void DibujarcontornosClick();
  // A minimum spanning tree of the points of each selected series, through the installed
  // tree maker, with the series' colour and its items' labels, sizes and brushes.
  void itemMSTClick();
  // "Mostrar<->Ocultar", "Mostrar" or "Ocultar", told apart by the item's name.
  void ItemMostrarOcultarSeriesSeleccionadasClick(const QString& item);
  void btNuevoEjeClick();
  // 0 alphabetically, 1 by increasing and 2 by decreasing mean Y of the selected series.
  void OrdenarejeXsegun1Click(int s);
  // The symbol of the item's tag (the tag table of the menu).
  void SimboloClick(int tag);
  void RellenoVacioClick();
  void ConSinBordeClick();
  void RellenoDelCuerpoClick(int estilo);
  // The upper (partes 0), lower (1) or both (2) arms of the error bars shown or hidden.
  void ErroresClick(bool visibles, int partes);
  void BrazosClick();
  void TerminacionesClick();
  void IdentificadoresVisiblesClick(int tipo);
  void ItemIdentificadoresInvisiblesClick();
  // Enables the label kinds that the focused series' kind can show.
  void IdentificadoresVisiblesPopup();
  void TipografiaDeIdentificadoresClick();
  void FondoTransparenteDeIdentificadoresClick();
  void FondoDeIdentificadoresClick(int indice);
  // Enables joining in data order only when no selected series is ordered.
  void ConectoresPopup();
  void ConectoresVisiblesClick(bool visibles);
  void EspesorDeConectoresClick(int ancho);
  void EstiloDeConectoresClick(int estilo);
  void PosicionDeConectoresClick(bool adelante);
  void ConectarSegunSecuenciaClick();
  void EnvolventeVisibleClick(bool visible);
  void EspesorDeEnvolventeClick(int ancho);
  void RellenoDeEnvolventeClick();
  void Leyendavisibleinvisible1Click();
  void Borrarseriegrfica1Click();
  void ItemMarcarparamoverClick();

  // The screen's pixels per inch as the window reads them, from its creation on; empty: the
  // screen's own. Tests set it.
  static inline std::function<double()> leerPuntosPorPulgada;

  // The series marked for copying to other graphs (not owned).
  std::vector<TSerie*> ListaDeSeriesACopiar;

  QTabWidget* PageControl;
  QWidget* tsSeries;
  QWidget* tsEjeX;
  QWidget* tsEjeY;
  QListWidget* LbSeries;
  QCheckBox* cbLbSeriesML;
  QWidget* Panel1;
  QGroupBox* GroupBox3;
  QLineEdit* Edit1;
  QGroupBox* rgBeginEnd;
  QLabel* LbSoloparaelselector;
  QLabel* LbTamano;
  QSpinBox* UpDownTamanio;
  QLineEdit* EdTamanio;
  // The option panels of the series kinds, one group box each, at most one shown.
  QWidget* FlowPanel1;
  TPanelesDeOpciones* Paneles;
  QGroupBox* GroupBox5;
  QLineEdit* edTitulo;
  QCheckBox* cbTituloVisible;
  QToolBar* ToolBarTitulo;
  QToolButton* sbTituloPosOriginal;
  QToolButton* SbTituloFuente;
  // X page.
  QGroupBox* GbEscalaEjeX;
  QLineEdit* edEjeXMin;
  QLineEdit* edEjeXMax;
  QSpinBox* SEEjeXTicks;
  QSpinBox* SEEjeXDecimales;
  QLineEdit* edEjeXPotencia;
  QLabel* lbEjeXpotencia;
  QCheckBox* cbEjeXEscalaVisible;
  QToolBar* ToolBarEjeX;
  QToolButton* sbEjeXInvertirEscala;
  QToolButton* sbEjeXDobleLinea;
  QToolButton* sbEscalaEjeXOrientacion;
  QToolButton* sbEjeXFuente;
  QToolButton* sbEjeXPosicionOriginal;
  QToolButton* SpeedButton1;
  QSpinBox* seEjeXNumeroCategoriasVisibles;
  QCheckBox* cbMostrarAno;
  QGroupBox* GroupBox1;
  QCheckBox* cbEjeXVisible;
  QSpinBox* SEEjeXPenWidth;
  QToolButton* btColor;
  QWidget* UpDown2;
  QCheckBox* cbEjeXTicksInteriores;
  QGroupBox* GbEtiquetaEjeX;
  QLineEdit* EdEjeXEtiqueta;
  QCheckBox* cbEjeXEtiquetaVisible;
  QToolBar* tbEtiquetaEjeX;
  QToolButton* sbEtiquetaEjeXPosicion;
  QToolButton* sbEtiquetaEjeXFuente;
  QPlainTextEdit* MemoEjeXPuntosdeCorte = nullptr;
  QListWidget* lbCategoriasEjeX = nullptr;
  QMenu* PopUpMenuLineasdeCorteX = nullptr;
  QMenu* PopUpCategorias = nullptr;
  // Y page.
  QLabel* LabelY;
  QGroupBox* GbEscalaEjeY;
  QLineEdit* edEjeYMin;
  QLineEdit* edEjeYMax;
  QLineEdit* edEjeYbase;
  QCheckBox* cbSeguirAlMinimo;
  QSpinBox* SEEjeyDecimales;
  QSpinBox* SEEjeYTicks;
  QLineEdit* EdEjeYPotencia;
  QLabel* LbEjeYPotencia;
  QCheckBox* CbEjeYEscalaVisible;
  QToolBar* ToolBarEjeY;
  QToolButton* sbEjeYInvertirEscala;
  QToolButton* sbEjeYDobleLinea;
  QToolButton* sbEjeYEscalaOrientacion;
  QToolButton* sbEjeYFuente;
  QToolButton* sbEjeYPosicionOriginal;
  QToolButton* sbEjeYInvertirPosicion;
  QToolButton* sbEjeYEliminar;
  QToolButton* SpeedButton2;
  QGroupBox* GroupBox4;
  QCheckBox* cbEjeYVisible;
  QSpinBox* SEEjeYPenWidth;
  QToolButton* btEjeXColor;
  QWidget* UpDown1;
  QCheckBox* cbEjeYTicksInteriores;
  QGroupBox* GbEtiquetaEjeY;
  QLineEdit* EdEjeYEtiqueta;
  QCheckBox* cbEjeYEtiquetaVisible;
  QToolBar* tbEtiquetaEjeY;
  QToolButton* sbEtiquetaEjeYPosicion;
  QToolButton* sbEtiquetaEjeYFuente;
  QPlainTextEdit* MemoEjeYPuntosdeCorte = nullptr;
  QMenu* PopupMenuLineasDeCorteY = nullptr;

  QMenu* PopupMenuSerieTipo;
  QMenu* PopupMenuEdit1;
  QAction* Editar1;
  QAction* ItemSensibleALaTipografia;
  QAction* ActionAbrirMenuSeries;
  // The point labels' "Invisibles" command of the series menu.
  QAction* ItemIdentificadoresInvisibles;
  QAction* ItemIdentificarPorRotulos;
  // The series menu's items whose state its opening sets.
  QMenu* MenuColor = nullptr;
  QAction* ItemSuavizar = nullptr;
  QAction* ItemDibujarContornos = nullptr;
  QAction* itemMST = nullptr;
  QAction* ItemNuevoEjeY = nullptr;
  QMenu* OrdenarejeX = nullptr;
  QMenu* MenuSimbolo = nullptr;
  QMenu* MenuCuerpo = nullptr;
  QMenu* MenuErrores = nullptr;
  QMenu* MenuIdentificadores = nullptr;
  QMenu* MenuIdentificadoresVisibles = nullptr;
  QMenu* MenuConectores = nullptr;
  QMenu* MenuEnvolvente = nullptr;
  QAction* ItemConectarSegunSecuencia = nullptr;
  QAction* Leyendavisibleinvisible1 = nullptr;
  QAction* Borrarseriegrfica1 = nullptr;
  // The colour menus filled from a palette at creation.
  QMenu* Color2;
  QMenu* Color3;
  QMenu* Color4;
  QMenu* Color5;
  QMenu* PuntosDeCorteXColor;
  QMenu* PuntosDeCorteYColor;

 signals:
  // An entry of a colour menu was chosen: the menu and the palette index.
  void ColorDePaletaElegido(QMenu* menu, int indice);

 protected:
  bool event(QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  // The Down key on the window itself moves the last selected series one unit left.
  void keyPressEvent(QKeyEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The application's focus changes, followed while the form lives: its destructor cuts the
  // connection before the widgets go, whose destruction moves the focus too.
  QMetaObject::Connection focoCambiado_;
  void CrearPaginaDeSeries();
  void CrearBuscador();
  void CrearGrupoDelTitulo();
  void CrearPaginasDeEjes();
  void CrearPaginaEjeX();
  void CrearPaginaEjeY();
  // The edits that Apply reads, with their Enter, entering and leaving; the font buttons,
  // which note the Shift state at the mouse-down.
  void VigilarEdicionDeEje(QLineEdit* edit);
  bool EventoDeControlesDeEjes(QObject* objeto, QEvent* evento);
  // Recolours the four limit edits from the edited flags.
  void ColorearLimites();
  // The redraw of an axis change that the window's own fill may cause.
  void RedibujarEje();
  // The decimals change of either page, on the axis's ends hi and lo.
  void CambioDeDecimales(QSpinBox& campo, TEje& eje, double hi, double lo, bool ejeX);
  void CambioDeFormato(QSpinBox& campo, TEje& eje, bool ejeX);
  // Opens the font dialog on `inicial`; the chosen font, or nothing on Cancel.
  std::optional<QFont> FuenteDelDialogo(const TFont& inicial);
  void CrearMenus();
  void CrearMenusDeColores();
  // The series menu's items after "Editar", in the menu's order.
  void CrearMenuDeSeries();
  // The series of the selected rows, in list order.
  std::vector<TSerie*> SeriesSeleccionadas() const;
  // The cut-line memos, their menus and the category list, once the pages and the colour
  // menus are made.
  void CrearLineasDeCorteYCategorias();
  QMenu* MenuDeLineasDeCorte(QPlainTextEdit& memo, bool ejeX);
  bool EventoDeCortesYCategorias(QObject* objeto, QEvent* evento);
  // The axis a memo writes into: the X axis or the current Y axis.
  TEje* EjeDelMemo(const QPlainTextEdit& memo);
  // The width or style for every selected line's entry; the colour or width for the
  // caret's line's entry.
  void EstiloDeLineasSeleccionadas(QPlainTextEdit& memo, const std::function<void(TPen&)>& cambio);
  void EstiloDeLineaDelCursor(QPlainTextEdit& memo, const std::function<void(TPen&)>& cambio);
  void ColorDeLineaDeCorte(QPlainTextEdit& memo, int indice);
  void LineasEnTodosLosTicks(QPlainTextEdit& memo);
  // The axis pages' fill after a page change.
  void LlenarPaginaDeEjes();
  // The frame's place and its size at creation, taken once the window has its frame.
  void ColocarMarco();
  // Once shown, the least size (and an axis page's fixed size) follows what the layouts need.
  void AjustarAlContenido();
  // AjustarAlContenido once the events under way are done; asked again meanwhile, once.
  void PedirAjusteAlContenido();
  void FijarTamanio(QSize tamanio, bool fijo);
  // The event filter of the search box, the size control and the title edit.
  bool EventoDeControlesDeLaPagina(QObject* objeto, QEvent* evento);
  bool LbSeriesKeyDown(const QKeyEvent& tecla);
  void LbSeriesKeyUp();
  // Hides the position choice when the focus leaves the search group.
  void SalirDelBuscador(QWidget* nuevo);
  void Redibujar();
  // The redraw of a handler that only restyles: skipped while the window is being filled.
  void RedibujarSiLibre();
  std::vector<int> FilasSeleccionadas() const;

  int tag_ = TagAlCrear;
  bool bloquemovido = false;
  int IndiceBegin = 0;
  int IndiceEnd = 0;
  bool mostrada_ = false;
  // Set once the window came forward at its own place.
  bool colocada_ = false;
  // A fit of the least size to the layouts is due.
  bool ajustePendiente_ = false;
  // A mouse button went down on the list and its release has not come yet.
  bool ratonEnLista_ = false;
  QWidget* subventanaVigilada_ = nullptr;
};

}  // namespace corvana
