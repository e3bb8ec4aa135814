/*
 * Shows a modal grid for observed and expected values and the results of the multinomial test on
 * them. Typed cells, mode changes, deletions and pastes lead to a reading, which hands the cell
 * texts to Prueba, shows the texts it leaves in campos and enables the calculation controls from
 * its answer. Code that writes many cells blocks the grid's signals first, since each cellChanged
 * would start a reading of its own, and reads once at the end. FormShow must follow whatever adds
 * rows or changes the mode, because it writes the row numbers and headings.
 */
#include "stats/models/ui/multinomial_goodness_of_fit_dialog.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/platform/system_clipboard.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "data/ui/command_icons.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int Columnas = 3;
constexpr int AnchoColumnaCaso = 45;

// Every cell's text centred across its cell, one pixel below its top.
class DelegadoCentrado final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The base call fills the option from the index first; run last, it would overwrite the
  // alignment set here.
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcion, indice);
    opcion->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    opcion->rect.adjust(0, 1, 0, 0);
  }
};

QLineEdit* CampoDeResultado(QWidget* padre, const char* nombre) {
  auto* campo = new QLineEdit(padre);
  campo->setObjectName(QString::fromLatin1(nombre));
  campo->setReadOnly(true);
  return campo;
}

// Adding the action to the parent activates its shortcut there, and the WidgetWithChildrenShortcut
// context makes the key work while the parent or a widget inside it, such as the grid, has the
// focus.
QAction* AccionDeEdicion(QWidget* padre, const char* nombre, const char* icono, IdTexto texto,
                         const QKeySequence& tecla) {
  auto* accion = new QAction(IconoDeComando(icono), QTexto(texto), padre);
  accion->setObjectName(QString::fromLatin1(nombre));
  accion->setToolTip(QTexto(texto));
  accion->setShortcut(tecla);
  accion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  padre->addAction(accion);
  return accion;
}

}  // namespace

// Builds the widgets and connections, then runs FormShow and Releer so that headings, sums and
// enabled state match the still empty grid. The grid gets Clases + 1 = 101 rows, one of them for
// the header.
TFPruebaMultinomialDialog::TFPruebaMultinomialDialog(QWidget* parent)
    : QDialog(parent),
      SGrid(new QTableWidget(Clases + 1, Columnas, this)),
      RadioGroup1(new GrupoDeRadio(QTexto(Texto::MultinomialValoresTeoricosEn),
                                   {QTexto(Texto::MultinomialProporcionesEsperadas),
                                    QTexto(Texto::MultinomialFrecuenciasEsperadas)},
                                   1, this)),
      SpinEdit2(new QSpinBox(this)),
      SumaO(CampoDeResultado(this, "SumaO")),
      SumaE(CampoDeResultado(this, "SumaE")),
      LabeledEdit1(CampoDeResultado(this, "LabeledEdit1")),
      LabeledEdit2(CampoDeResultado(this, "LabeledEdit2")),
      LabeledEdit3(CampoDeResultado(this, "LabeledEdit3")) {
  setObjectName(QStringLiteral("FPruebaMultinomialDialog"));
  setWindowTitle(QTexto(Texto::CmdPruebaDeBondadDeAjusteMultinomial));
  setModal(true);
  setFixedWidth(530);

  // Row 0 is the header and column 0 the row numbers, as cells that are neither edited nor
  // selected, so the rows of the grid are the classes counted from 1.
  SGrid->setObjectName(QStringLiteral("SGrid"));
  SGrid->horizontalHeader()->hide();
  SGrid->verticalHeader()->hide();
  SGrid->setItemDelegate(new DelegadoCentrado(SGrid));
  SGrid->installEventFilter(this);
  SGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
  SpinEdit2->setRange(0, 100);
  SpinEdit2->setToolTip(QTexto(Texto::MultinomialHintCorregirGl));

  EditPaste1 = AccionDeEdicion(this, "EditPaste1", "pegar", Texto::ItemPegar, QKeySequence::Paste);
  EditCopy1 = AccionDeEdicion(this, "EditCopy1", "copiar", Texto::ItemCopiar, QKeySequence::Copy);
  EditDelete1 =
      AccionDeEdicion(this, "EditDelete1", "borrar", Texto::ItemBorrar, QKeySequence::Delete);
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  for (QAction* a : {EditPaste1, EditCopy1, EditDelete1}) {
    ToolBar1->addAction(a);
    // These are the entries of the grid's right-click menu, which ActionsContextMenu builds from
    // the widget's own actions.
    SGrid->addAction(a);
  }
  connect(EditPaste1, &QAction::triggered, this, &TFPruebaMultinomialDialog::EditPaste1Execute);
  connect(EditCopy1, &QAction::triggered, this, &TFPruebaMultinomialDialog::EditCopy1Execute);
  connect(EditDelete1, &QAction::triggered, this, &TFPruebaMultinomialDialog::EditDelete1Execute);

  ActionCalcularBondadDeAjuste = new QAction(QTexto(Texto::ProbCalcular), this);
  ActionCalcularBondadDeAjuste->setObjectName(QStringLiteral("ActionCalcularBondadDeAjuste"));
  connect(ActionCalcularBondadDeAjuste, &QAction::triggered, this,
          &TFPruebaMultinomialDialog::ActionCalcularBondadDeAjusteExecute);
  btGo = new QPushButton(QTexto(Texto::ProbCalcular), this);
  btCancel = new QPushButton(QTexto(Texto::BotonCancelar), this);
  btAyuda = new QPushButton(QTexto(Texto::Ayuda), this);
  btGo->setObjectName(QStringLiteral("btGo"));
  btCancel->setObjectName(QStringLiteral("btCancel"));
  btAyuda->setObjectName(QStringLiteral("btAyuda"));
  // With no default button, Enter pressed in the dialog does not click one of these three and
  // stays free for moving through the grid.
  btGo->setAutoDefault(false);
  btCancel->setAutoDefault(false);
  btAyuda->setAutoDefault(false);
  // The trigger computes and shows the results before accept() ends the modal loop.
  connect(btGo, &QPushButton::clicked, this, [this] {
    ActionCalcularBondadDeAjuste->trigger();
    accept();
  });
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btAyuda, &QPushButton::clicked, this, [] { AbrirHelp("multinomial"); });

  connect(SGrid, &QTableWidget::cellChanged, this, [this] { Releer(); });
  // The mode decides the heading of column 2, so FormShow rewrites it before the same cells are
  // read under the new mode.
  connect(RadioGroup1, &GrupoDeRadio::itemClicked, this, [this] {
    FormShow();
    Releer();
  });
  connect(SpinEdit2, &QSpinBox::valueChanged, this,
          &TFPruebaMultinomialDialog::ActionCalcularBondadDeAjusteExecute);
  // Enter in an open editor moves on to the next row; Tab and Enter then read the grid.
  connect(SGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this](QWidget*, QAbstractItemDelegate::EndEditHint pista) {
            // The delegate sends SubmitModelCache for Enter, and EditNextItem or EditPreviousItem
            // for Tab and Backtab. A close with another hint, as after Escape, neither moves nor
            // reads with messages.
            if (pista == QAbstractItemDelegate::SubmitModelCache &&
                SGrid->currentRow() + 1 < SGrid->rowCount())
              SGrid->setCurrentCell(SGrid->currentRow() + 1, SGrid->currentColumn());
            if (pista == QAbstractItemDelegate::SubmitModelCache ||
                pista == QAbstractItemDelegate::EditNextItem ||
                pista == QAbstractItemDelegate::EditPreviousItem)
              LeerPorTecla();
          });

  auto* sumas = new QHBoxLayout;
  sumas->addWidget(new QLabel(QTexto(Texto::Suma), this));
  sumas->addWidget(SumaO);
  sumas->addWidget(SumaE);
  auto* opciones = new QHBoxLayout;
  opciones->addWidget(RadioGroup1);
  auto* correccion = new QVBoxLayout;
  correccion->addWidget(new QLabel(QTexto(Texto::MultinomialCorregirGl), this));
  correccion->addWidget(SpinEdit2);
  correccion->addStretch();
  opciones->addLayout(correccion);
  auto* resultados = new QGridLayout;
  int columna = 0;
  // Each pair fills one column, label above field, so chi-square, degrees of freedom and p-value
  // stand from left to right in LabeledEdit2, LabeledEdit3 and LabeledEdit1.
  for (auto [texto, campo] :
       {std::pair{Texto::MultinomialChiCuadrado, LabeledEdit2},
        std::pair{Texto::PruebaTGl, LabeledEdit3}, std::pair{Texto::TextoPValor, LabeledEdit1}}) {
    resultados->addWidget(new QLabel(QTexto(texto), this), 0, columna);
    resultados->addWidget(campo, 1, columna++);
  }
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (QPushButton* b : {btGo, btCancel, btAyuda}) botones->addWidget(b);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ToolBar1);
  principal->addWidget(SGrid);
  principal->addLayout(sumas);
  principal->addLayout(opciones);
  principal->addLayout(resultados);
  principal->addLayout(botones);

  FormShow();
  Releer();
}

// Index 1 alone means frequencies; another index, or none chosen, counts as proportions.
ModoTeorico TFPruebaMultinomialDialog::Modo() const {
  return RadioGroup1->ItemIndex() == 1 ? FrecuenciasEsperadas : ProporcionesEsperadas;
}

// Only grows the grid. `filas` includes the header, so a caller about to write row 120 asks for
// 121. New rows have no number until FormShow runs.
void TFPruebaMultinomialDialog::AsegurarFilas(int filas) {
  if (SGrid->rowCount() < filas) SGrid->setRowCount(filas);
}

// Rewrites row 0 and column 0 with the grid's signals blocked, so no reading starts. What was
// typed in columns 1 and 2 is left alone, so it can be called again at any time.
void TFPruebaMultinomialDialog::FormShow() {
  const QSignalBlocker bloqueo(SGrid);
  const QString encabezados[Columnas] = {
      QTexto(Texto::Caso), QTexto(Texto::MultinomialFrecuenciasObservadas),
      QTexto(Modo() == FrecuenciasEsperadas ? Texto::MultinomialFrecuenciasTeoricas
                                            : Texto::MultinomialProporcionesTeoricas)};
  const auto fija = [this](int fila, int columna, const QString& texto) {
    auto* celda = new QTableWidgetItem(texto);
    // Setting ItemIsEnabled alone removes the editable and selectable flags a new item has. The
    // table then owns the item and deletes the one it replaces.
    celda->setFlags(Qt::ItemIsEnabled);
    SGrid->setItem(fila, columna, celda);
  };
  for (int j = 0; j < Columnas; ++j) fija(0, j, encabezados[j]);
  for (int i = 1; i < SGrid->rowCount(); ++i) fija(i, 0, QString::number(i));
  AnchosDeColumna();
}

// Columns 1 and 2 share the grid's width less 70 pixels. At a width of 500 each gets (500 - 70) /
// 2 = 215, which with the 45 of column 0 makes 475. A grid narrower than 70 gives 0 instead of a
// negative width.
void TFPruebaMultinomialDialog::AnchosDeColumna() {
  SGrid->setColumnWidth(0, AnchoColumnaCaso);
  const int resto = std::max(0, (SGrid->width() - 70) / 2);
  SGrid->setColumnWidth(1, resto);
  SGrid->setColumnWidth(2, resto);
}

void TFPruebaMultinomialDialog::showEvent(QShowEvent* evento) {
  FormShow();
  QDialog::showEvent(evento);
}

void TFPruebaMultinomialDialog::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  AnchosDeColumna();
}

bool TFPruebaMultinomialDialog::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != SGrid || evento->type() != QEvent::KeyPress)
    return QDialog::eventFilter(objeto, evento);
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // An open editor's Enter reaches the grid too; its closing moves on instead.
      if (QWidget* foco = QApplication::focusWidget();
          foco && foco->parentWidget() == SGrid->viewport())
        return QDialog::eventFilter(objeto, evento);
      // Enter goes down one row, or stays on the last one, and reads the grid in both cases. The
      // column is at least 1, so the cursor does not land on the row numbers.
      if (SGrid->currentRow() + 1 < SGrid->rowCount())
        SGrid->setCurrentCell(SGrid->currentRow() + 1, std::max(1, SGrid->currentColumn()));
      LeerPorTecla();
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // The grid moves first; the reading follows.
      const bool hecho = QDialog::eventFilter(objeto, evento);
      // The grid handles the key only after this filter has returned false. The queued call waits
      // for the event loop and so runs after the move; a direct call would read too early.
      QMetaObject::invokeMethod(
          this, [this] { LeerPorTecla(); }, Qt::QueuedConnection);
      return hecho;
    }
    default:
      return QDialog::eventFilter(objeto, evento);
  }
}

QString TFPruebaMultinomialDialog::TextoDeCelda(int fila, int columna) const {
  const QTableWidgetItem* celda = SGrid->item(fila, columna);
  return celda ? celda->text() : QString();
}

// An existing item keeps its flags and changes only its text; a new one passes into the table's
// ownership. Without a QSignalBlocker a changed text raises cellChanged and so a reading.
void TFPruebaMultinomialDialog::EscribirCelda(int fila, int columna, const QString& texto) {
  if (QTableWidgetItem* celda = SGrid->item(fila, columna))
    celda->setText(texto);
  else
    SGrid->setItem(fila, columna, new QTableWidgetItem(texto));
}

// Entry 0 of the result is grid row 1, since the header is skipped. Empty rows are included: 101
// grid rows give 100 entries.
std::vector<TPruebaMultinomial::Fila> TFPruebaMultinomialDialog::Filas() const {
  std::vector<TPruebaMultinomial::Fila> filas;
  filas.reserve(static_cast<std::size_t>(SGrid->rowCount()));
  for (int i = 1; i < SGrid->rowCount(); ++i)
    filas.push_back({Utf8DesdeQ(TextoDeCelda(i, 1)), Utf8DesdeQ(TextoDeCelda(i, 2))});
  return filas;
}

void TFPruebaMultinomialDialog::MostrarCampos() {
  const CamposMultinomial& c = Prueba.campos;
  SumaO->setText(QDesdeUtf8(c.SumaO));
  SumaE->setText(QDesdeUtf8(c.SumaE));
  LabeledEdit2->setText(QDesdeUtf8(c.ChiCuadrado));
  LabeledEdit3->setText(QDesdeUtf8(c.gl));
  LabeledEdit1->setText(QDesdeUtf8(c.pvalor));
}

// The fields are refreshed even when the values are unusable, so they show whatever the reading
// left in Prueba.campos.
bool TFPruebaMultinomialDialog::actualizargrilla(bool silencioso) {
  const bool inutilizable = Prueba.actualizargrilla(Filas(), Modo(), silencioso);
  MostrarCampos();
  return inutilizable;
}

void TFPruebaMultinomialDialog::ActionCalcularBondadDeAjusteExecute() {
  Prueba.Calcular(Filas(), Modo(), SpinEdit2->value());
  MostrarCampos();
  ActionCalcularBondadDeAjusteUpdate();
}

// Judges by what Prueba holds, so it has to run after a reading or a calculation, not before.
void TFPruebaMultinomialDialog::ActionCalcularBondadDeAjusteUpdate() {
  const bool habilitado = Prueba.CalculoHabilitado(Modo());
  ActionCalcularBondadDeAjuste->setEnabled(habilitado);
  btGo->setEnabled(habilitado);
  SpinEdit2->setEnabled(habilitado);
}

void TFPruebaMultinomialDialog::Releer() {
  actualizargrilla(true);
  ActionCalcularBondadDeAjusteUpdate();
}

void TFPruebaMultinomialDialog::LeerPorTecla() {
  actualizargrilla(false);
  ActionCalcularBondadDeAjusteUpdate();
}

// The silent reading brings ObservadosValidos() up to date with the cells. Copying starts at row 0
// to include the headings: a result of 3 copies rows 0 to 3. The std::min stops at the last grid
// row.
void TFPruebaMultinomialDialog::EditCopy1Execute() {
  actualizargrilla(true);
  std::vector<TPruebaMultinomial::Fila> filas;
  const int n = std::min(Prueba.ObservadosValidos(), SGrid->rowCount() - 1);
  for (int i = 0; i <= n; ++i)
    filas.push_back({Utf8DesdeQ(TextoDeCelda(i, 1)), Utf8DesdeQ(TextoDeCelda(i, 2))});
  Portapapeles().PonerTexto(TextoDeCopiaMultinomial(filas));
}

// Empties columns 1 and 2 of every row, whatever is selected. The blocker covers the writing, and
// one Releer replaces the reading that each emptied cell would start.
void TFPruebaMultinomialDialog::EditDelete1Execute() {
  {
    const QSignalBlocker bloqueo(SGrid);
    for (int i = 1; i < SGrid->rowCount(); ++i)
      for (int j = 1; j < Columnas; ++j) EscribirCelda(i, j, QString());
  }
  FormShow();
  Releer();
}

// Copies the selected rectangle of the grid copied inside the program; the caller has checked that
// the pointer is not null. Row i lands i - r.Top rows below `fila`: with Top 4 and fila 2, source
// row 6 goes to row 4.
void TFPruebaMultinomialDialog::PegarDesdeTabla(int fila, int columna) {
  const TGrilla& tabla = *GrillaCopiadaAlClipboard;
  const TGridRect r = GrillaCopiadaSeleccion;
  for (int i = r.Top; i <= r.Bottom; ++i) {
    const int destino = fila + (i - r.Top);
    AsegurarFilas(destino + 1);
    int c = columna;
    for (int j = r.Left; j <= r.Right; ++j) {
      // A hidden column is skipped without leaving a gap, because c does not advance for it. With
      // columna 1 and source columns 2 to 4, of which 3 is hidden, 2 goes to column 1 and 4 to
      // column 2. Columns beyond the grid's last are dropped.
      if (j > 0 && !tabla.getvisible(j)) continue;
      if (c < Columnas) EscribirCelda(destino, c, QDesdeUtf8(tabla.LeerCelda(Row{i}, Col{j})));
      ++c;
    }
  }
}

void TFPruebaMultinomialDialog::PegarTexto(const std::string& texto, int fila, int columna) {
  for (const CeldaPegada& p : CeldasDelTextoPegado(texto, fila, columna, Columnas)) {
    AsegurarFilas(p.fila + 1);
    EscribirCelda(p.fila, p.columna, QDesdeUtf8(p.texto));
  }
}

// Pastes from the top left cell of the first selected range, or from the current cell when nothing
// is selected. The std::max keeps the target off the header and the row numbers, and turns the -1
// of a missing current cell into 1.
void TFPruebaMultinomialDialog::EditPaste1Execute() {
  int fila = std::max(1, SGrid->currentRow());
  int columna = std::max(1, SGrid->currentColumn());
  const QList<QTableWidgetSelectionRange> seleccion = SGrid->selectedRanges();
  if (!seleccion.isEmpty()) {
    fila = std::max(1, seleccion.first().topRow());
    columna = std::max(1, seleccion.first().leftColumn());
  }
  // The scroll position, like the selection, is remembered and put back after the paste, so the
  // user's view does not jump.
  const int arriba = SGrid->verticalScrollBar()->value();
  {
    CursorOcupadoGuard ocupado;
    // Cell by cell without a reading each; the grid is read once afterwards.
    const QSignalBlocker bloqueo(SGrid);
    SGrid->setUpdatesEnabled(false);
    const int filasAntes = SGrid->rowCount();
    // A grid copied inside the program takes precedence over the text on the system clipboard.
    if (GrillaCopiadaAlClipboard)
      PegarDesdeTabla(fila, columna);
    else if (Portapapeles().TieneTexto())
      PegarTexto(Portapapeles().LeerTexto(), fila, columna);
    if (SGrid->rowCount() != filasAntes) FormShow();
    SGrid->setUpdatesEnabled(true);
  }
  SGrid->verticalScrollBar()->setValue(arriba);
  SGrid->clearSelection();
  for (const QTableWidgetSelectionRange& r : seleccion) SGrid->setRangeSelected(r, true);
  Releer();
}

}  // namespace corvana
