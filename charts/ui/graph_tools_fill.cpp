/*
 * Copies the state of a graph into the controls of the tools window, which it finds by object name
 * and not through the window's class. LlenarHerramientas does the full refill: it lays out the X
 * page, fills the title, both axes and the series, and then locks what the graph inherits from a
 * format. The two page functions do the smaller part needed when an axis page is shown, and the
 * full refill runs that same part first for each axis. Small helpers do the writing; they skip a
 * control that is not found, and some hold back its signals so that filling does not act like a
 * user's edit. The enabling steps come last because they override one another.
 */
#include "charts/ui/graph_tools_fill.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "charts/axis_fields.h"
#include "charts/chart_numerics.h"
#include "charts/format_inheritance_link.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_tools_link.h"
#include "charts/y_axes.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/ui/qt_text.h"

namespace corvana {

namespace {

constexpr const char* kPanelesDeOpciones[] = {"gbErrores",
                                              "gbOpcionesBoxPlot",
                                              "gbOpcionesStarPlot",
                                              "gbOpcionesPiePlot",
                                              "gbOpcionesdeSmooth",
                                              "gbOpcionesdeContorno",
                                              "gbOpcionesIntervalos",
                                              "gbOpcionesDensidades",
                                              "gbOpcionesDeHistogramas",
                                              "gbOpcionesContornos",
                                              "gbOpcionesBiplot"};

// The tools-window controls that each inheritance option locks while it is checked.
struct ControlesHeredados {
  // The name by which HerenciaDeFormato::Marcada is asked, not a control of the tools window; the
  // names in the list beside it are the controls.
  const char* opcion;
  std::initializer_list<const char*> controles;
};
// Locking a container such as GroupBox4 or a tool bar locks everything inside it, whatever the
// other rows say about a control within. A control should stand in one row only, because each row
// both enables and disables and the last one would win.
const ControlesHeredados kHerencia[] = {
    {"CbTituloAtribGenerales", {"cbTituloVisible", "SbTituloFuente"}},
    {"CbTituloPosicion", {"sbTituloPosOriginal"}},
    {"cbTituloEtiqueta", {"edTitulo"}},
    {"CbEjeX_Minimo", {"edEjeXMin"}},
    {"CbEjeX_Maximo", {"edEjeXMax"}},
    {"CbEjeX_Decimales", {"SEEjeXDecimales"}},
    {"CbEjeX_Ticks", {"SEEjeXTicks", "cbEjeXTicksInteriores"}},
    {"CbEjeX_AtribEje", {"cbEjeXVisible", "GroupBox1", "ToolBarEjeX"}},
    {"CbEjeX_AtribEtiqueta", {"cbEjeXEtiquetaVisible", "tbEtiquetaEjeX"}},
    {"cbEjeX_Etiqueta", {"EdEjeXEtiqueta"}},
    {"CbEjeY_Minimo", {"edEjeYMin"}},
    {"CbEjeY_Maximo", {"edEjeYMax"}},
    {"CbEjeY_Decimales", {"SEEjeyDecimales"}},
    {"CbEjeY_Ticks", {"SEEjeYTicks", "cbEjeYTicksInteriores"}},
    {"CbEjeY_AtribEje", {"cbEjeYVisible", "GroupBox4", "ToolBarEjeY"}},
    {"CbEjeY_AtribEtiqueta", {"cbEjeYEtiquetaVisible", "tbEtiquetaEjeY"}},
    {"CbEjeY_Etiqueta", {"EdEjeYEtiqueta"}},
};
// The series-attributes choice locks these unless it lets the graph keep its own.
constexpr const char* kControlesDeSeries[] = {"LbSeries", "lbCategoriasEjeX"};

// The images of the scale orientation buttons for horizontal and vertical labels.
constexpr int kImagenXHorizontalDeRelleno = 2;
// These numbers index the window's own images, so they must stay in step with them; the Y page is
// built with image 4 as its first icon.
constexpr int kImagenXVerticalDeRelleno = 3;
constexpr int kImagenYHorizontalDeRelleno = 4;
constexpr int kImagenYVerticalDeRelleno = 5;

constexpr int kAltoDeCortesConCategorias = 65;
constexpr int kAltoDeCortes = 67;
constexpr int kSeparacionDeCortes = 4;

// Searches all descendants by name and type together, so a control of another type under the same
// name gives null, as a missing one does.
template <class T = QWidget>
T* Control(QWidget& v, const char* nombre) {
  return v.findChild<T*>(QLatin1String(nombre));
}

void Visible(QWidget& v, const char* nombre, bool visible) {
  if (QWidget* w = Control(v, nombre)) w->setVisible(visible);
}

void Habilitado(QWidget& v, const char* nombre, bool habilitado) {
  if (QWidget* w = Control(v, nombre)) w->setEnabled(habilitado);
}

// Tries the text-bearing types in turn, which lets the caller ignore whether a name is a field, a
// memo or a label.
void EscribirTexto(QWidget& v, const char* nombre, const std::string& texto) {
  const QString t = QDesdeUtf8(texto);
  if (auto* e = Control<QLineEdit>(v, nombre))
    e->setText(t);
  else if (auto* m = Control<QPlainTextEdit>(v, nombre))
    m->setPlainText(t);
  else if (auto* l = Control<QLabel>(v, nombre))
    l->setText(t);
}

// With the change handler held back, the control's own signals stay silent.
void Marca(QWidget& v, const char* nombre, bool marcada, bool sinManejador = false) {
  auto* b = Control<QAbstractButton>(v, nombre);
  if (!b) return;
  // A QSignalBlocker on null does nothing, so by default the toggled signal goes out and it is up
  // to the handler to ignore a fill, as those made by enEjeY do through the busy flag.
  const QSignalBlocker bloqueo(sinManejador ? b : nullptr);
  b->setChecked(marcada);
}

// The value is clamped to the spin box's range: a pen width of 0 shows as 1 where the range starts
// at 1. A signal follows only if the shown value changes and the handler is not held back.
void Valor(QWidget& v, const char* nombre, int valor, bool sinManejador = false) {
  auto* s = Control<QSpinBox>(v, nombre);
  if (!s) return;
  const QSignalBlocker bloqueo(sinManejador ? s : nullptr);
  s->setValue(valor);
}

// Replaces the content and does not add to it, so an empty vector is the way to clear a list or
// memo.
void Lineas(QWidget& v, const char* nombre, const std::vector<std::string>& lineas) {
  if (auto* lista = Control<QListWidget>(v, nombre)) {
    lista->clear();
    for (const std::string& l : lineas) lista->addItem(QDesdeUtf8(l));
  } else if (auto* memo = Control<QPlainTextEdit>(v, nombre)) {
    memo->clear();
    for (const std::string& l : lineas) memo->appendPlainText(QDesdeUtf8(l));
  }
}

void Imagen(QWidget& v, const char* nombre, const QIcon& icono) {
  if (auto* b = Control<QAbstractButton>(v, nombre)) b->setIcon(icono);
}

std::vector<std::string> Cortes(const TEje& eje) {
  std::vector<std::string> cortes;
  for (int i = 0; i < eje.PuntosDeCorte->Count(); ++i)
    cortes.push_back(eje.PuntosDeCorte->Strings(i));
  return cortes;
}

// The power applies to numeric scales over positive values only.
bool ConPotencia(const TEje& eje) {
  const TTipoDato tipo = eje.LaEscala->FEscalaTipo;
  return (tipo == tdEntero || tipo == tdReal) && eje.FMin > 0;
}

// A graph that follows no format has nothing locked.
bool Bloqueado(const std::optional<HerenciaDeFormato>& herencia, const char* opcion) {
  return herencia && herencia->Marcada(opcion);
}

// The decimals are the user's on real scales, the ticks on real and date scales (the Y page:
// real scales only), unless the followed format locks them.
void HabilitarDecimalesYTicks(QWidget& v, const TGrafico& g, const TEje& ejeX, const TEje& ejeY) {
  const std::optional<HerenciaDeFormato> herencia = HerenciaDeFormatoDe(g);
  const TTipoDato x = ejeX.LaEscala->FEscalaTipo;
  const TTipoDato y = ejeY.LaEscala->FEscalaTipo;
  Habilitado(v, "SEEjeXDecimales", x == tdReal && !Bloqueado(herencia, "CbEjeX_Decimales"));
  Habilitado(v, "SEEjeXTicks",
             (x == tdReal || x == tdfecha) && !Bloqueado(herencia, "CbEjeX_Ticks"));
  Habilitado(v, "SEEjeyDecimales", y == tdReal && !Bloqueado(herencia, "CbEjeY_Decimales"));
  Habilitado(v, "SEEjeYTicks", y == tdReal && !Bloqueado(herencia, "CbEjeY_Ticks"));
}

// Relies on the graph having a current Y axis; the pointer is not tested.
TEje& EjeYActualDe(TGrafico& g) { return *g.coordenadas->EjesY->EjeActual(); }

// What showing the X page sets.
void PaginaEjeX(EnlaceConHerramientasDeGrafico& h, QWidget& v, TGrafico& g) {
  TEje& eje = *g.coordenadas->EjeX;
  const TEscala& escala = *eje.LaEscala;
  const TTipoDato tipo = escala.FEscalaTipo;
  Marca(v, "cbEjeXTicksInteriores", eje.Fticksinteriores);
  HabilitarDecimalesYTicks(v, g, eje, EjeYActualDe(g));
  Valor(v, "SEEjeXDecimales", escala.GetDecimales(), true);
  Valor(v, "SEEjeXTicks", eje.GetTicks(), true);
  if (auto* intervalo = Control<QSpinBox>(v, "seEjeXNumeroCategoriasVisibles")) {
    // Covers the range as well as the value, because narrowing the range can itself change the
    // value and emit the signal.
    const QSignalBlocker bloqueo(intervalo);
    intervalo->setVisible(tipo == tdCategoria || tipo == tdfecha);
    intervalo->setMinimum(1);
    // The days of a date axis, else its categories; an empty range leaves one.
    const double tope = tipo == tdfecha ? std::clamp(eje.FMax - eje.FMin, 1.0, 1e9)
                                        : std::max<double>(1, eje.ListaCategorias.size());
    // For a date axis from 100 to 130 the maximum is 30, and for equal limits it is 1; the upper
    // bound of 1e9 keeps the result within an int. Twelve categories give 12.
    intervalo->setMaximum(Round(tope));
    // Set after the range, or it would be clamped to the limits of the graph shown before.
    intervalo->setValue(eje.RotulosVisiblesDeCategorias);
  }
  Visible(v, "cbMostrarAno", tipo == tdfecha);
  const int orientacion = escala.GetFont().Orientation;
  // An orientation other than 0 or 1 clears the icon here, while the Y page keeps the icon it had.
  Imagen(v, "sbEscalaEjeXOrientacion",
         orientacion == 0   ? h.Imagen(kImagenXHorizontalDeRelleno)
         : orientacion == 1 ? h.Imagen(kImagenXVerticalDeRelleno)
                            : QIcon());
  // Two-line labels are offered only while the labels are horizontal.
  Habilitado(v, "sbEjeXDobleLinea", orientacion == 0);
  h.UpdateEjeXEdits();
}

// What showing the Y page sets, on the current Y axis.
void PaginaEjeY(EnlaceConHerramientasDeGrafico& h, QWidget& v, TGrafico& g) {
  TEje& eje = EjeYActualDe(g);
  // An index past the end falls back to 0: with two axes, a stored 3 shows as axis 0.
  const int indice = g.coordenadas->EjesY->FItemIndex < g.coordenadas->EjesY->Count()
                         ? g.coordenadas->EjesY->FItemIndex
                         : 0;
  const TEscala& escala = *eje.LaEscala;
  EscribirTexto(v, "LabelY", std::to_string(indice));
  // Axis 0 always remains, so its delete button is off.
  Habilitado(v, "sbEjeYEliminar", indice != 0);
  Marca(v, "cbEjeYTicksInteriores", eje.Fticksinteriores);
  Valor(v, "SEEjeYPenWidth", eje.GetPen().Width);
  Valor(v, "SEEjeyDecimales", escala.GetDecimales(), true);
  Valor(v, "SEEjeYTicks", eje.GetTicks(), true);
  EscribirTexto(v, "EdEjeYEtiqueta", eje.etiqueta->FText);
  Lineas(v, "MemoEjeYPuntosdeCorte", Cortes(eje));
  HabilitarDecimalesYTicks(v, g, *g.coordenadas->EjeX, eje);
  // The box has no stored state of its own: it shows whether the base equals the minimum exactly.
  // Its handler is held back, as this reports the axis and is not a request to change it.
  Marca(v, "cbSeguirAlMinimo", eje.FMin == eje.Fbase, true);
  const int orientacion = escala.GetFont().Orientation;
  if (orientacion == 0) Imagen(v, "sbEjeYEscalaOrientacion", h.Imagen(kImagenYHorizontalDeRelleno));
  if (orientacion == 1) Imagen(v, "sbEjeYEscalaOrientacion", h.Imagen(kImagenYVerticalDeRelleno));
  h.UpdateEjeYEdits();
}

// Places the cut-line memo by hand, since no layout holds it. The positions come from the present
// sizes of its parent and of the maximum field, so they are right only for the geometry at the
// time of the call.
void DisponerEjeX(QWidget& v, bool categorica) {
  Visible(v, "seEjeXNumeroCategoriasVisibles", categorica);
  Visible(v, "lbCategoriasEjeX", categorica);
  QWidget* memo = Control(v, "MemoEjeXPuntosdeCorte");
  if (!memo || !memo->parentWidget()) return;
  QWidget* padre = memo->parentWidget();
  if (categorica) {
    // Along the bottom of its panel, under the category list, which fills the rest.
    const int alto = padre->height() - kAltoDeCortesConCategorias;
    // In a panel 200 high, alto is 135: the list takes rows 0 to 134 and the memo the 65 below, so
    // they do not overlap.
    memo->setGeometry(0, alto, padre->width(), kAltoDeCortesConCategorias);
    if (QWidget* lista = Control(v, "lbCategoriasEjeX")) {
      lista->setGeometry(0, 0, padre->width(), alto);
      lista->raise();
    }
    memo->raise();
    return;
  }
  QWidget* maximo = Control(v, "edEjeXMax");
  if (!maximo) return;
  // Converted through global coordinates because the field and the memo need not share a parent. A
  // field at y = 40 and 20 high puts the memo at 40 + 20 + 4 = 64.
  const QPoint esquina = padre->mapFromGlobal(maximo->mapToGlobal(QPoint(0, 0)));
  memo->setGeometry(esquina.x(), esquina.y() + maximo->height() + kSeparacionDeCortes,
                    maximo->width(), kAltoDeCortes);
}

void LlenarTitulo(QWidget& v, TGrafico& g) {
  EscribirTexto(v, "edTitulo", g.Titulo->FText);
  Marca(v, "cbTituloVisible", g.Titulo->FVisible);
  // Here the fill writes to the graph as well: the first series' options take that series' own
  // visibility when it is the only one, and become visible when there are several.
  if (g.gethomogeneo()) {
    TSerie& primera = *g.getSerie(0);
    primera.opciones.SetVisible(g.Count() == 1 ? primera.FVisible : true);
  }
}

// The refill: the X page as showing it sets, with the power, the boxes, the title, the pen,
// the cut lines and the categories.
void LlenarEjeX(EnlaceConHerramientasDeGrafico& h, QWidget& v, TGrafico& g) {
  TEje& eje = *g.coordenadas->EjeX;
  const TEscala& escala = *eje.LaEscala;
  // Goes first so that the rest only adds what showing the page leaves out.
  PaginaEjeX(h, v, g);
  EscribirTexto(v, "edEjeXPotencia", TextoDePotencia(escala));
  Visible(v, "edEjeXPotencia", ConPotencia(eje));
  Visible(v, "lbEjeXpotencia", ConPotencia(eje));
  Marca(v, "cbMostrarAno", escala.FShowYear);
  Lineas(v, "MemoEjeXPuntosdeCorte", Cortes(eje));
  Valor(v, "SEEjeXPenWidth", eje.GetPen().Width);
  EscribirTexto(v, "EdEjeXEtiqueta", eje.etiqueta->FText);
  Marca(v, "cbEjeXEtiquetaVisible", eje.etiqueta->FVisible);
  Marca(v, "cbEjeXVisible", eje.FVisible);
  Marca(v, "cbEjeXEscalaVisible", escala.FVisible);
  // The categories in their own order.
  auto* categorias = Control<QListWidget>(v, "lbCategoriasEjeX");
  if (!categorias) return;
  categorias->clear();
  // The list has been cleared by now, so a non-category axis leaves it empty and no names remain
  // from the graph shown before.
  if (escala.FEscalaTipo != tdCategoria) return;
  for (const std::string& c : eje.ListaCategorias) categorias->addItem(QDesdeUtf8(c));
  categorias->show();
  categorias->raise();
}

// The refill of the Y page: as showing it sets, with the power and the boxes; a category
// scale hides the scale group's controls but its tool bar.
void LlenarEjeY(EnlaceConHerramientasDeGrafico& h, QWidget& v, TGrafico& g) {
  TEje& eje = EjeYActualDe(g);
  const TEscala& escala = *eje.LaEscala;
  // Only direct children are switched; going deeper would also reach the inner parts of the spin
  // boxes and the buttons of the bar. This has to come before the power's own visibility below,
  // since it shows the power field on a real scale even when the minimum is 0 or less.
  if (QWidget* grupo = Control(v, "GbEscalaEjeY"))
    for (QWidget* w : grupo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!qobject_cast<QToolBar*>(w)) w->setVisible(escala.FEscalaTipo != tdCategoria);
  PaginaEjeY(h, v, g);
  EscribirTexto(v, "EdEjeYPotencia", TextoDePotencia(escala));
  Visible(v, "EdEjeYPotencia", ConPotencia(eje));
  Visible(v, "LbEjeYPotencia", ConPotencia(eje));
  Marca(v, "cbEjeYVisible", eje.FVisible);
  Marca(v, "cbEjeYEtiquetaVisible", eje.etiqueta->FVisible);
  Marca(v, "CbEjeYEscalaVisible", escala.FVisible);
}

// Needs a graph with at least one series, because the first one is read without a test. The list
// is hidden while it is refilled and shown again once UpdateLbSeries has run.
void LlenarSeries(EnlaceConHerramientasDeGrafico& h, QWidget& v, const TGrafico& g) {
  auto* lista = Control<QListWidget>(v, "LbSeries");
  if (lista) {
    lista->clear();
    lista->hide();
    for (int i = 0; i < g.Count(); ++i) lista->addItem(QDesdeUtf8(g.Strings(i)));
  }
  h.UpdateLbSeries();
  Habilitado(v, "EdTamanio", true);
  const TSerie& primera = *g.getSerie(0);
  // The size shown is that of the first item of the first series; an empty series leaves the
  // earlier value.
  if (primera.Count() > 0) Valor(v, "UpDownTamanio", primera.GetItem(0)->GetSize());
  if (lista) lista->show();
}

// Sets every listed control one way or the other, so it also frees those locked for the previous
// graph. Enabling a tool bar does not wake a button disabled by itself, so the delete button stays
// off for axis 0.
void BloquearHeredados(QWidget& v, const TGrafico& g) {
  const std::optional<HerenciaDeFormato> herencia = HerenciaDeFormatoDe(g);
  for (const ControlesHeredados& fila : kHerencia) {
    const bool bloqueado = herencia && herencia->Marcada(fila.opcion);
    for (const char* control : fila.controles) Habilitado(v, control, !bloqueado);
  }
  // Without a followed format, or with the choice at 0, the graph keeps its own series attributes
  // and both lists stay usable.
  const bool seriesPropias = !herencia || herencia->rgAtributosdeSeries == 0;
  for (const char* control : kControlesDeSeries) Habilitado(v, control, seriesPropias);
}

}  // namespace

void OcultarPanelesDeOpciones(QWidget& herramientas) {
  for (const char* panel : kPanelesDeOpciones) Visible(herramientas, panel, false);
}

// Clears just the four lists and memos that hold a graph's lines; the other controls keep their
// last values.
void VaciarHerramientas(QWidget& herramientas) {
  for (const char* nombre :
       {"LbSeries", "lbCategoriasEjeX", "MemoEjeXPuntosdeCorte", "MemoEjeYPuntosdeCorte"})
    Lineas(herramientas, nombre, {});
}

void LlenarHerramientas(EnlaceConHerramientasDeGrafico& herramientas, TGrafico& grafico) {
  QWidget* ventana = herramientas.Ventana();
  if (!ventana) return;
  QWidget& v = *ventana;
  TEje& ejeX = *grafico.coordenadas->EjeX;
  // Must precede the X fill: it hides the visible-categories box on any axis that is not of
  // categories, and PaginaEjeX then shows it again for a date axis. In the other order a date axis
  // would lose the box.
  DisponerEjeX(v, ejeX.LaEscala->FEscalaTipo == tdCategoria);
  LlenarTitulo(v, grafico);
  LlenarEjeX(herramientas, v, grafico);
  LlenarEjeY(herramientas, v, grafico);
  LlenarSeries(herramientas, v, grafico);
  BloquearHeredados(v, grafico);
  // The lock freed the decimals and ticks that the scales' kinds keep fixed.
  HabilitarDecimalesYTicks(v, grafico, ejeX, EjeYActualDe(grafico));
}

// Leaves out the locks, the boxes and the cut lines of the full refill; it does nothing while the
// window does not exist.
void LlenarPaginaDelEjeX(EnlaceConHerramientasDeGrafico& herramientas, TGrafico& grafico) {
  if (QWidget* v = herramientas.Ventana()) PaginaEjeX(herramientas, *v, grafico);
}

void LlenarPaginaDelEjeY(EnlaceConHerramientasDeGrafico& herramientas, TGrafico& grafico) {
  if (QWidget* v = herramientas.Ventana()) PaginaEjeY(herramientas, *v, grafico);
}

// Writes to the control named nombre_ through the current link, and does nothing when there is no
// link or no window.
void CajaDeHerramientas::SetText(const std::string& texto) {
  if (EnlaceConHerramientasDeGrafico* h = HerramientasDeGrafico())
    if (QWidget* v = h->Ventana()) EscribirTexto(*v, nombre_, texto);
}

}  // namespace corvana
