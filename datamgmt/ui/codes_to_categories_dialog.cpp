/*
 * Pairs the codes of one table column with categories and, on acceptance, hands the pairs to
 * AsignarCategorias. Ejecutar lends the table to the dialog for one modal run, and FormActivate
 * fills the grid from it. From then on the grid itself is the store: a file or clipboard load
 * reads it into a TablaDeCodigos with TablaDeLaGrilla, changes that copy and shows it again
 * through MostrarCategorias. BitBtn1Click must close an open cell editor before it reads the grid,
 * or the text being typed would be left out.
 */
#include "datamgmt/ui/codes_to_categories_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>

#include "analysis/ui/analysis_form_qt.h"
#include "core/platform/system_clipboard.h"
#include "core/platform/text_file.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

GrillaDeCodigos::GrillaDeCodigos(QWidget* padre) : QTableWidget(padre) {}

// With 5 rows, row 3 moves to row 4, and row 4 stays because 4 + 1 is not below 5. A currentRow of
// -1, meaning no current cell, is ignored too.
void GrillaDeCodigos::BajarUnaFila() {
  const int fila = currentRow();
  if (fila >= 0 && fila + 1 < rowCount()) setCurrentCell(fila + 1, currentColumn());
}

// The text in an open editor reaches its cell only through commitData, so closing the editor alone
// would lose it. NoHint then leaves the current cell where it is, unlike Enter. Without an open
// editor nothing happens.
void GrillaDeCodigos::TerminarEdicion() {
  if (state() != QAbstractItemView::EditingState) return;
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

// Handles Enter when no cell is being edited; with an open editor, closeEditor does the moving.
void GrillaDeCodigos::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    BajarUnaFila();
    // An accepted key does not travel on to the dialog, where Enter would press the default
    // button.
    evento->accept();
    return;
  }
  QTableWidget::keyPressEvent(evento);
}

// The base class closes the editor first, so the row changes only once editing is over. Other
// hints, such as those of Tab, are left to the base class.
void GrillaDeCodigos::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  QTableWidget::closeEditor(editor, hint);
  // Enter in the editor commits the text and closes it with this hint.
  if (hint == QAbstractItemDelegate::SubmitModelCache) BajarUnaFila();
}

TFCodigosACategoriasDialog::TFCodigosACategoriasDialog(QWidget* parent)
    : QDialog(parent),
      grilla(new GrillaDeCodigos(this)),
      Edit1(new QLineEdit(this)),
      cbSobreescribir(new QCheckBox(QTexto(Texto::TransfSobrescribir), this)),
      PopupMenu1(new QMenu(this)),
      FileOpen1(new QAction(QTexto(Texto::CodigosCargarArchivo), this)),
      ActionCopiardesdeElClipboar(new QAction(QTexto(Texto::CodigosCopiarMemoria), this)) {
  setObjectName(QStringLiteral("FCodigosACategoriasDialog"));
  setWindowTitle(QTexto(Texto::CodigosCaption));
  setModal(true);
  grilla->setObjectName(QStringLiteral("grilla"));
  grilla->setColumnCount(2);
  grilla->verticalHeader()->hide();
  grilla->horizontalHeader()->setStretchLastSection(true);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  cbSobreescribir->setObjectName(QStringLiteral("cbSobreescribir"));
  cbSobreescribir->setChecked(true);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  FileOpen1->setObjectName(QStringLiteral("FileOpen1"));
  ActionCopiardesdeElClipboar->setObjectName(QStringLiteral("ActionCopiardesdeElClipboar"));
  PopupMenu1->addAction(FileOpen1);
  PopupMenu1->addAction(ActionCopiardesdeElClipboar);
  // The clipboard can change while the dialog is open, so the paste action is brought up to date
  // just before the menu appears.
  connect(PopupMenu1, &QMenu::aboutToShow, this, &TFCodigosACategoriasDialog::ActualizarAcciones);
  connect(FileOpen1, &QAction::triggered, this, &TFCodigosACategoriasDialog::FileOpen1Execute);
  connect(ActionCopiardesdeElClipboar, &QAction::triggered, this,
          &TFCodigosACategoriasDialog::ActionCopiardesdeElClipboarExecute);
  grilla->setContextMenuPolicy(Qt::CustomContextMenu);
  // For a scroll area this signal gives the point in viewport coordinates, hence the mapping from
  // the viewport and not from the grid.
  connect(grilla, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(grilla->viewport()->mapToGlobal(p)); });

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  botones->button(QDialogButtonBox::Ok)->setText(QTexto(Texto::BotonAceptar));
  botones->button(QDialogButtonBox::Cancel)->setText(QTexto(Texto::BotonCancelar));
  botones->button(QDialogButtonBox::Help)->setText(QTexto(Texto::Ayuda));
  // The dialog names no help topic.
  botones->button(QDialogButtonBox::Help)->setEnabled(false);
  // OK goes to BitBtn1Click instead of straight to accept, so that the column is written before
  // the dialog closes.
  connect(botones, &QDialogButtonBox::accepted, this, &TFCodigosACategoriasDialog::BitBtn1Click);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(grilla);
  principal->addWidget(Edit1);
  principal->addWidget(cbSobreescribir);
  principal->addWidget(botones);
  ActualizarAcciones();
}

// The table and column must be set before FormActivate, which reads both. The table is only
// borrowed: it has to outlive the call, and the pointer is cleared afterwards so that none is kept
// between runs.
int TFCodigosACategoriasDialog::Ejecutar(TGrilla& tabla, int j) {
  tabla_ = &tabla;
  columna = j;
  FormActivate();
  const int resultado = exec() == QDialog::Accepted ? ResultadoOK : ResultadoCancelar;
  tabla_ = nullptr;
  return resultado;
}

void TFCodigosACategoriasDialog::NombreDelDestino() {
  Edit1->setText(QTexto(Texto::CodigosPrefijo) +
                 QDesdeUtf8(tabla_ ? tabla_->LeerEtiqueta(columna) : std::string()));
}

// Makes one row per code and rewrites both columns. The category list may be shorter than the code
// list: with 3 codes and 2 categories, the third row gets an empty category. Edit1 goes back to
// the default name on each call, so a load also replaces a name typed earlier.
void TFCodigosACategoriasDialog::MostrarCategorias(const TablaDeCodigos& codigos,
                                                   IdTexto encabezado) {
  grilla->setHorizontalHeaderLabels(
      {QDesdeUtf8(tabla_ ? tabla_->LeerEtiqueta(columna) : std::string()), QTexto(encabezado)});
  grilla->setRowCount(static_cast<int>(codigos.codigos.size()));
  for (int i = 0; i < grilla->rowCount(); ++i) {
    auto* codigo = new QTableWidgetItem(QDesdeUtf8(codigos.codigos[static_cast<std::size_t>(i)]));
    // The code column is fixed: it is read, never typed.
    codigo->setFlags(Qt::ItemIsEnabled);
    codigo->setBackground(palette().button());
    grilla->setItem(i, 0, codigo);
    const std::string categoria = static_cast<std::size_t>(i) < codigos.categorias.size()
                                      ? codigos.categorias[static_cast<std::size_t>(i)]
                                      : std::string();
    grilla->setItem(i, 1, new QTableWidgetItem(QDesdeUtf8(categoria)));
  }
  NombreDelDestino();
}

void TFCodigosACategoriasDialog::FormActivate() {
  grilla->clearContents();
  MostrarCategorias(tabla_ ? CodigosDeLaColumna(*tabla_, columna) : TablaDeCodigos{},
                    Texto::Categorias);
  // Starts on the category column of the first row, since the code column cannot be edited; a
  // table without codes has no cell to select.
  if (grilla->rowCount() > 0) grilla->setCurrentCell(0, 1);
}

// Both lists get one entry per row, with an empty string for a missing item, so index i is the
// same row in each.
TablaDeCodigos TFCodigosACategoriasDialog::TablaDeLaGrilla() const {
  TablaDeCodigos t;
  for (int i = 0; i < grilla->rowCount(); ++i) {
    const QTableWidgetItem* codigo = grilla->item(i, 0);
    const QTableWidgetItem* categoria = grilla->item(i, 1);
    t.codigos.push_back(codigo ? Utf8DesdeQ(codigo->text()) : std::string());
    t.categorias.push_back(categoria ? Utf8DesdeQ(categoria->text()) : std::string());
  }
  return t;
}

void TFCodigosACategoriasDialog::ActualizarAcciones() {
  ActionCopiardesdeElClipboar->setEnabled(Portapapeles().TieneTexto());
}

void TFCodigosACategoriasDialog::FileOpen1Execute() {
  ActualizarAcciones();
  PedidoDeArchivo pedido;
  pedido.filtro = TextoDe(Texto::CodigosFiltro);
  if (const std::optional<std::string> ruta = Ui().PedirArchivo(pedido)) FileOpen1Accept(*ruta);
}

// An unreadable file leaves the grid untouched. Otherwise the lines are applied to a copy of the
// grid, which is shown even when an error comes back; the message follows, over the updated grid.
void TFCodigosACategoriasDialog::FileOpen1Accept(const std::string& ruta) {
  const std::optional<ArchivoDeTexto> archivo = LeerArchivoDeTexto(ruta);
  if (!archivo) {
    Ui().Error(Formatear(Texto::CodigosNoSePuedeLeer, ruta));
    return;
  }
  TablaDeCodigos t = TablaDeLaGrilla();
  const std::optional<std::string> error = CargarCategoriasDeLineas(archivo->lineas, t);
  MostrarCategorias(t, Texto::Descripcion);
  if (error) Ui().Error(*error);
}

void TFCodigosACategoriasDialog::ActionCopiardesdeElClipboarExecute() {
  ActualizarAcciones();
  // Asked again here, because the clipboard may have lost its text since the menu was opened.
  if (!Portapapeles().TieneTexto()) return;
  TablaDeCodigos t = TablaDeLaGrilla();
  CargarCategoriasDelTexto(Portapapeles().LeerTexto(), t);
  MostrarCategorias(t, Texto::Descripcion);
}

void TFCodigosACategoriasDialog::BitBtn1Click() {
  ActualizarAcciones();
  if (tabla_) {
    grilla->TerminarEdicion();
    DestinoDeCategorias destino;
    destino.nombre = Utf8DesdeQ(Edit1->text());
    destino.cbSobreescribir = cbSobreescribir->isChecked();
    const TGridRect s = tabla_->getSelection();
    // The leftmost selected column, whichever order the two ends have: Left 5 and Right 2 give 2.
    destino.izquierdaDeSeleccion = std::min(s.Left, s.Right);
    AsignarCategorias(*tabla_, columna, TablaDeLaGrilla(), destino);
  }
  accept();
}

}  // namespace corvana
