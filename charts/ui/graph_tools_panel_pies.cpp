// The pie panel: the grid of the pies, their separation, labels, size and ring, and the
// order and names of the pies.
#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/pie_plot_series.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_tools_window.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Builds the pie controls, loads them from a series and writes their values back to the graph.
// LlenarTortas does the loading with the signals blocked; after that, a change in a control runs a
// handler that stores its value in series or items and redraws. Columns, size and ring all end in
// gbOpcionesPiePlotClick, which lays out the whole graph, while separation and labels touch only
// the rows that Filas(false) gives. The order list works by position: its handlers take row i as
// item i of the series, so a swap or a new name must reach list and series alike.
constexpr int kLargoDelNombreDeTorta = 64;

// The group identification series: its Y extent is 0 to 0, its items name the pies.
bool Identifica(const TSerie& s) { return s.FYMIN == 0 && s.FYMAX == 0; }

// The range may move the value: a minimum of 5 takes a new spin box from 0 to 5. That happens
// before CrearTortas connects valueChanged, so no handler runs.
QSpinBox* Numero(QWidget* padre, const char* nombre, int minimo, int maximo) {
  auto* campo = new QSpinBox(padre);
  campo->setObjectName(QString::fromLatin1(nombre));
  campo->setRange(minimo, maximo);
  return campo;
}

}  // namespace

void TPanelesDeOpciones::CrearTortas() {
  gbOpcionesPiePlot = Panel("gbOpcionesPiePlot", QTexto(Texto::MenuOpciones));
  QWidget* p = gbOpcionesPiePlot;
  seColumnasdeTortas = Numero(p, "seColumnasdeTortas", 0, 1000);
  SESeparacion = Numero(p, "SESeparacion", 0, 200);
  cbEfecto3D = new QCheckBox(QTexto(Texto::PanelTorta3D), p);
  cbEfecto3D->setObjectName("cbEfecto3D");
  cbEfecto3D->hide();
  PiePlotSpineditdecimales = Numero(p, "PiePlotSpineditdecimales", 0, 4);
  sePiePlotSize = Numero(p, "sePiePlotSize", 5, 500);
  cbAnillo = new QCheckBox(QTexto(Texto::PanelTortaAnillo), p);
  cbAnillo->setObjectName("cbAnillo");
  pcTortas = new QTabWidget(p);
  pcTortas->setObjectName("pcTortas");
  // Made without a parent, as is tsOrden; addTab below hands both pages to pcTortas, which then
  // owns them.
  tsRotulacion = new QWidget;
  QStringList rotulos;
  for (const IdTexto t :
       {Texto::PanelTortaNombre, Texto::TablasPorCiento, Texto::PanelTortaValor,
        Texto::PanelTortaValorPorciento, Texto::PanelTortaNombrePorciento,
        Texto::PanelTortaNombreValor, Texto::PanelTortaNombreValorPorciento, Texto::RegDlgNinguno})
    rotulos << QTexto(t);
  // The position in this group is stored as it stands in PiePlotRotulos, from 0 for the name alone
  // to 7 for no label. Moving or inserting a text would change what the stored numbers mean.
  rgOpcionesDeRotulos =
      new GrupoDeRadio(QTexto(Texto::PanelTortaRotulacion), rotulos, 2, tsRotulacion);
  rgOpcionesDeRotulos->setObjectName("rgOpcionesDeRotulos");
  (new QVBoxLayout(tsRotulacion))->addWidget(rgOpcionesDeRotulos);
  tsOrden = new QWidget;
  lbTortas = new QListWidget(tsOrden);
  lbTortas->setObjectName("lbTortas");
  lbTortas->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Key presses go through eventFilter to lbTortasKeyDown before the list sees them; otherwise the
  // list would use Ctrl with an arrow for its own navigation.
  lbTortas->installEventFilter(this);
  (new QVBoxLayout(tsOrden))->addWidget(lbTortas);
  pcTortas->addTab(tsRotulacion, QTexto(Texto::PanelTortaRotulacion));
  pcTortas->addTab(tsOrden, QTexto(Texto::PanelTortaOrden));

  auto* capa = new QGridLayout(p);
  // A label in column c and its field in c + 1: c = 0 fills columns 0 and 1, c = 2 fills 2 and 3.
  // Column 4 is left to the check boxes, and the tabs span all five.
  const auto fila = [&](int f, int c, IdTexto rotulo, QWidget* campo) {
    capa->addWidget(new QLabel(QTexto(rotulo), p), f, c);
    capa->addWidget(campo, f, c + 1);
  };
  fila(0, 0, Texto::EstrellasColumnasDelArreglo, seColumnasdeTortas);
  fila(0, 2, Texto::TortaSeparacion, SESeparacion);
  capa->addWidget(cbEfecto3D, 0, 4);
  fila(1, 0, Texto::ItemDecimales, PiePlotSpineditdecimales);
  fila(1, 2, Texto::DispTamanio, sePiePlotSize);
  capa->addWidget(cbAnillo, 1, 4);
  capa->addWidget(pcTortas, 2, 0, 1, 5);

  // valueChanged also fires when code calls setValue, so whoever fills the spin boxes must block
  // them; clicked on the check boxes does not fire on setChecked.
  connect(seColumnasdeTortas, &QSpinBox::valueChanged, this, [this] { gbOpcionesPiePlotClick(); });
  connect(SESeparacion, &QSpinBox::valueChanged, this, [this] { SESeparacionChange(); });
  connect(cbEfecto3D, &QCheckBox::clicked, this, [this] { SESeparacionChange(); });
  connect(rgOpcionesDeRotulos, &GrupoDeRadio::itemClicked, this,
          [this] { rgOpcionesDeRotulosClick(); });
  connect(PiePlotSpineditdecimales, &QSpinBox::valueChanged, this,
          [this] { rgOpcionesDeRotulosClick(); });
  connect(sePiePlotSize, &QSpinBox::valueChanged, this, [this] { sePiePlotSizeChange(); });
  connect(cbAnillo, &QCheckBox::clicked, this, [this] { cbAnilloClick(); });
  connect(lbTortas, &QListWidget::itemDoubleClicked, this, [this] { lbTortasRenombrar(); });
}

// The series must belong to a graph, as Fowner is followed at once. The window's size controls are
// hidden even when the method then returns early because series 0 is missing or the series is not
// a pie.
void TPanelesDeOpciones::LlenarTortas(TSerie& serie) {
  herramientas_.EdTamanio->hide();
  herramientas_.UpDownTamanio->hide();
  herramientas_.LbTamano->hide();
  TGrafico& g = *serie.Fowner;
  TSerie* cero = g.getSerie(0);
  auto* torta = dynamic_cast<TPiePlotSerie*>(&serie);
  if (!cero || !torta) return;
  const QSignalBlocker lista(lbTortas);
  // Without these, the first setValue would run a handler that writes half-loaded controls back
  // into the series. They last until the method returns, by whichever way.
  const QSignalBlocker b1(seColumnasdeTortas), b2(SESeparacion), b3(cbEfecto3D),
      b4(rgOpcionesDeRotulos), b5(PiePlotSpineditdecimales), b6(sePiePlotSize), b7(cbAnillo);
  lbTortas->clear();
  // A single pie has no order to change: the tab is hidden and the list stays empty.
  const bool conOrden = cero->Count() >= 2;
  pcTortas->setTabVisible(pcTortas->indexOf(tsOrden), conOrden);
  if (conOrden)
    for (int i = 0; i < g.Count(); ++i)
      if (const TSerie* s = g.getSerie(i); Identifica(*s))
        for (int k = 0; k < s->Count(); ++k)
          lbTortas->addItem(QDesdeUtf8(s->GetItem(k)->GetRotulo()));
  // The remaining settings are read from the first item, so an empty series leaves those controls
  // as they were.
  if (serie.Count() == 0) return;
  const TItemGrafico& primero = *serie.GetItem(0);
  seColumnasdeTortas->setValue(primero.tag);
  SESeparacion->setValue(static_cast<int>(std::nearbyint(primero.vector.Direccion.x)));
  cbEfecto3D->setVisible(primero.tag > 0);
  cbEfecto3D->setChecked(primero.EFECTO3D);
  rgOpcionesDeRotulos->SetItemIndex(torta->PiePlotRotulos);
  PiePlotSpineditdecimales->setValue(torta->PiePlotDecimales);
  sePiePlotSize->setValue(primero.GetSize());
  cbAnillo->setChecked(torta->PiePlotAnillo);
}

// Places item i of every series in column i % columnas. With size 100 and 3 columns, items 0 to 3
// get x = 120, 240, 360 and 120 again. The number of pies is taken from series 0.
void TPanelesDeOpciones::gbOpcionesPiePlotClick() {
  if (!G || G->Count() == 0) return;
  const int n = G->getSerie(0)->Count();
  // Without pies there is no grid to lay out (the column count would be 0).
  if (n == 0) return;
  // Held between 1 and n: with 6 pies, 0 becomes 1 and 10 becomes 6. It must not be 0, since the
  // loop divides by it.
  const int columnas = std::min(n, std::max(seColumnasdeTortas->value(), 1));
  {
    // This method is itself connected to valueChanged, so the corrected value would otherwise
    // start a second run inside this one.
    const QSignalBlocker b(seColumnasdeTortas);
    seColumnasdeTortas->setValue(columnas);
  }
  cbEfecto3D->setVisible(SESeparacion->value() > 0);
  // Keeps the size of the last item visited; the axis limits below treat all the pies as being of
  // that size.
  int s = 0;
  for (int k = 0; k < G->Count(); ++k) {
    TSerie& serie = *G->getSerie(k);
    for (int i = 0; i < serie.Count(); ++i) {
      TItemGrafico& item = *serie.GetItem(i);
      s = item.GetSize();
      item.setXX(s * ((i % columnas) + 1) * 1.2);
      item.tag = columnas;
    }
    serie.Update();
  }
  TCoordenadas& c = *G->coordenadas;
  // The limits are set after these two calls, so that neither can replace them.
  c.ResetEjes();
  c.calculate();
  // Rounds up: 7 pies in 3 columns give 2.333 + 0.499 = 2.832, so 3 rows; 6 pies give 2.499, so 2.
  const double filas = std::nearbyint(static_cast<double>(n) / columnas + 0.499);
  c.EjeX->SetMin(s / 2);
  // With size 100 and 3 columns the axis runs from 50 to 380 + 40 = 420, around centres at 120 to
  // 360. s is an int, so s / 2 drops a half.
  c.EjeX->SetMax((columnas + 0.8) * s + (columnas - 1) * 0.2 * s);
  TEje& y = c.PrimerEjeY();
  y.SetMin(s);
  // With size 100, one row ends at 150 + 50 = 200 and two rows at 300 + 50 + 50 = 400.
  y.SetMax(filas * s * 1.5 + s / 2 + (filas > 1 ? s / 2 : 0));
  ActualizarLimitesYRedibujar();
}

// Serves both the separation and the 3D box, so each writes the two values. The 3D flag goes to
// the series and to its items, because LlenarTortas reads it back from the first item.
void TPanelesDeOpciones::SESeparacionChange() {
  if (!G) return;
  for (const int fila : Filas(false)) {
    auto* torta = dynamic_cast<TPiePlotSerie*>(G->getSerie(fila));
    if (!torta) continue;
    torta->PiePlot3D = cbEfecto3D->isChecked();
    for (int i = 0; i < torta->Count(); ++i) {
      TItemGrafico& item = *torta->GetItem(i);
      item.EFECTO3D = cbEfecto3D->isChecked();
      item.vector.Direccion.x = SESeparacion->value();
    }
  }
  Redibujar();
}

void TPanelesDeOpciones::rgOpcionesDeRotulosClick() {
  if (!G) return;
  for (const int fila : Filas(false)) {
    auto* torta = dynamic_cast<TPiePlotSerie*>(G->getSerie(fila));
    if (!torta) continue;
    torta->PiePlotRotulos = rgOpcionesDeRotulos->ItemIndex();
    torta->PiePlotDecimales = PiePlotSpineditdecimales->value();
    // Made visible whatever the choice, no label included; the choice itself lies in
    // PiePlotRotulos.
    torta->FIdentificador.SetVisible(true);
  }
  Redibujar();
}

// Positions and axis limits are multiples of the size, so the grid has to be laid out again after
// it changes.
void TPanelesDeOpciones::sePiePlotSizeChange() {
  if (!G) return;
  for (int k = 0; k < G->Count(); ++k) G->getSerie(k)->SetDefaultSize(sePiePlotSize->value());
  gbOpcionesPiePlotClick();
}

void TPanelesDeOpciones::cbAnilloClick() {
  if (!G) return;
  for (int k = 0; k < G->Count(); ++k)
    if (auto* torta = dynamic_cast<TPiePlotSerie*>(G->getSerie(k)))
      torta->PiePlotAnillo = cbAnillo->isChecked();
  gbOpcionesPiePlotClick();
}

// --- Order and names of the pies.

void TPanelesDeOpciones::IntercambiarTortas(int a, int b) {
  // Both rows must exist: item() returns null outside the list, and the pointers are used
  // unchecked.
  QListWidgetItem* ea = lbTortas->item(a);
  QListWidgetItem* eb = lbTortas->item(b);
  const QString texto = ea->text();
  ea->setText(eb->text());
  eb->setText(texto);
  for (int k = 0; k < G->Count(); ++k) {
    TSerie& serie = *G->getSerie(k);
    // A series too short to hold both positions is left as it is.
    if (std::max(a, b) >= serie.Count()) continue;
    TItemGrafico& ia = *serie.GetItem(a);
    TItemGrafico& ib = *serie.GetItem(b);
    // Position, tag and IDNumber are exchanged first so that they stay with the slot when the
    // items trade places. With A at x = 120 in slot 0 and B at 240 in slot 1, slot 0 ends with B
    // at 120 and slot 1 with A at 240.
    const double xa = ia.getxx();
    ia.setXX(ib.getxx());
    ib.setXX(xa);
    std::swap(ia.tag, ib.tag);
    std::swap(ia.IDNumber, ib.IDNumber);
    std::swap(serie.Items[static_cast<std::size_t>(a)], serie.Items[static_cast<std::size_t>(b)]);
  }
}

// The result goes back through eventFilter: true stops the key, false leaves it to the list. At
// either end of the list otro stays -1, so nothing is swapped.
bool TPanelesDeOpciones::lbTortasKeyDown(const QKeyEvent& tecla) {
  if (!G) return false;
  const int k = tecla.key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    lbTortasRenombrar();
    return true;
  }
  if (!(tecla.modifiers() & Qt::ControlModifier)) return false;
  const int actual = lbTortas->currentRow();
  int otro = -1;
  if ((k == Qt::Key_Up || k == Qt::Key_Left) && actual > 0) otro = actual - 1;
  if ((k == Qt::Key_Down || k == Qt::Key_Right) && actual >= 0 && actual < lbTortas->count() - 1)
    otro = actual + 1;
  if (otro < 0) return false;
  IntercambiarTortas(actual, otro);
  // The moved pie keeps the focus at its new place.
  lbTortas->setCurrentRow(otro);
  Redibujar();
  return true;
}

// Asks for a name for each selected row from the top. An accepted row is deselected, so a cancel
// keeps the names already given and leaves the remaining rows selected.
void TPanelesDeOpciones::lbTortasRenombrar() {
  if (!G) return;
  TIngresoNombre dialogo(&herramientas_);
  dialogo.setWindowTitle(QTexto(Texto::RenombrarLasSeries));
  dialogo.sbDescripcion->setProperty("Tag", 1);
  dialogo.Edit->setMaxLength(kLargoDelNombreDeTorta);
  int ultimo = -1;
  for (int i = 0; i < lbTortas->count(); ++i) {
    QListWidgetItem* entrada = lbTortas->item(i);
    if (!entrada->isSelected()) continue;
    dialogo.Edit->setText(entrada->text());
    dialogo.Edit->setFocus();
    if (dialogo.exec() != QDialog::Accepted) break;
    const std::string nombre = Utf8DesdeQ(dialogo.Edit->text());
    for (int k = 0; k < G->Count(); ++k)
      if (TSerie* s = G->getSerie(k); Identifica(*s) && i < s->Count())
        s->GetItem(i)->SetRotulo(nombre);
    entrada->setText(dialogo.Edit->text());
    entrada->setSelected(false);
    ultimo = i;
  }
  Redibujar();
  if (ultimo < 0 || lbTortas->count() == 0) return;
  // Moves on to the row after the last one renamed, so that Enter can walk down the list: of 5
  // rows, row 2 leads to 3, and row 4 stays at 4.
  const int siguiente = std::min(ultimo + 1, lbTortas->count() - 1);
  lbTortas->setCurrentRow(siguiente, QItemSelectionModel::SelectCurrent);
}

}  // namespace corvana
