/*
 * Lets the user choose a sheet and a starting cell from a small preview grid. The caller first
 * hands over the sheet names and a preview function through FijarHojas, then calls ShowModal, and
 * afterwards reads the choices through the getters. Showing the dialog or clicking a sheet calls
 * the preview function and rebuilds the grid, whose row 0 and column 0 are headers. Because of
 * those headers, the current grid position already counts from 1, as the sheet number does.
 */
#include "datamgmt/ui/excel_import_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A fixed cell of the preview: a header that cannot be selected.
QTableWidgetItem* CeldaFijaDeMuestra(const QString& texto) {
  auto* item = new QTableWidgetItem(texto);
  item->setFlags(Qt::ItemIsEnabled);
  item->setBackground(QPalette().brush(QPalette::Button));
  return item;
}

}  // namespace

// Runs for each cell about to be painted and leaves ordinary cells with the base style. A cell
// that has focus without being selected is marked as selected too, so that it gets the highlight
// colours.
void DibujoDeCeldaInicial::initStyleOption(QStyleOptionViewItem* opcion,
                                           const QModelIndex& indice) const {
  QStyledItemDelegate::initStyleOption(opcion, indice);
  if (!(opcion->state & (QStyle::State_Selected | QStyle::State_HasFocus))) return;
  opcion->state |= QStyle::State_Selected;
  opcion->font.setBold(true);
  opcion->palette.setColor(QPalette::Highlight, Qt::blue);
  opcion->palette.setColor(QPalette::HighlightedText, Qt::white);
  opcion->backgroundBrush = QBrush(Qt::blue);
}

TFExcelImportacionDlg::TFExcelImportacionDlg(QWidget* parent)
    : QDialog(parent),
      ListBox(new QListWidget(this)),
      StringGrid(new QTableWidget(this)),
      cbNombresDeColumnasBox(new QCheckBox(QTexto(Texto::ExcelNombresDeColumnas), this)),
      cbrespetarcoloresBox(new QCheckBox(QTexto(Texto::ExcelImportarColores), this)),
      PanelHojas(new QLabel(QTexto(Texto::ExcelHojasEnElLibro), this)),
      PanelMuestra(new QLabel(QTexto(Texto::ExcelMuestra), this)),
      OkBoton(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      CancelarBoton(new QPushButton(QTexto(Texto::BotonCancelar), this)),
      AyudaBoton(new QPushButton(QTexto(Texto::Ayuda), this)) {
  setObjectName(QStringLiteral("FExcelImportacionDlg"));
  setWindowTitle(QTexto(Texto::ExcelSeleccioneLaCeldaInicial));
  setModal(true);
  ListBox->setObjectName(QStringLiteral("ListBox"));
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  cbNombresDeColumnasBox->setObjectName(QStringLiteral("cbNombresDeColumnas"));
  cbrespetarcoloresBox->setObjectName(QStringLiteral("cbrespetarcolores"));
  PanelHojas->setObjectName(QStringLiteral("PanelHojas"));
  PanelMuestra->setObjectName(QStringLiteral("PanelMuestra"));
  OkBoton->setObjectName(QStringLiteral("OkBoton"));
  CancelarBoton->setObjectName(QStringLiteral("CancelarBoton"));
  AyudaBoton->setObjectName(QStringLiteral("AyudaBoton"));
  cbNombresDeColumnasBox->setChecked(true);
  cbrespetarcoloresBox->setChecked(false);

  StringGrid->horizontalHeader()->hide();
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The view does not take ownership of a delegate, so the grid is also made its parent and
  // deletes it.
  StringGrid->setItemDelegate(new DibujoDeCeldaInicial(StringGrid));
  connect(ListBox, &QListWidget::itemClicked, this, [this] { ListBoxClick(); });
  connect(StringGrid, &QTableWidget::cellClicked, this,
          [this] { StringGrid->viewport()->update(); });
  connect(OkBoton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelarBoton, &QPushButton::clicked, this, &QDialog::reject);
  OkBoton->setDefault(true);

  auto* estado = new QStatusBar(this);
  estado->setSizeGripEnabled(false);
  // The 1 to 3 stretch is the same as that of the list and the grid below, which keeps each label
  // roughly above its widget.
  estado->addWidget(PanelHojas, 1);
  estado->addWidget(PanelMuestra, 3);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(ListBox, 1);
  cuerpo->addWidget(StringGrid, 3);
  auto* botones = new QHBoxLayout;
  botones->addWidget(cbNombresDeColumnasBox);
  botones->addWidget(cbrespetarcoloresBox);
  botones->addStretch();
  botones->addWidget(OkBoton);
  botones->addWidget(CancelarBoton);
  botones->addWidget(AyudaBoton);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(estado);
  principal->addLayout(cuerpo, 1);
  principal->addLayout(botones);
}

// Selecting the first row draws nothing yet, since the preview is tied to clicks and to showEvent.
// The preview function stored here is therefore first called when the dialog is shown, and
// whatever it captures must live that long.
void TFExcelImportacionDlg::FijarHojas(const std::vector<std::string>& nombres, VistaPrevia vista) {
  ListBox->clear();
  for (const std::string& n : nombres) ListBox->addItem(QDesdeUtf8(n));
  if (ListBox->count() > 0) ListBox->setCurrentRow(0);
  vista_ = std::move(vista);
}

int TFExcelImportacionDlg::ShowModal() {
  return exec() == QDialog::Accepted ? ResultadoOK : ResultadoCancelar;
}

void TFExcelImportacionDlg::showEvent(QShowEvent* evento) {
  ListBoxClick();
  QDialog::showEvent(evento);
}

void TFExcelImportacionDlg::ListBoxClick() {
  const CursorOcupadoGuard cursor;
  // Sheet numbers start at 1, so 0 means that no row is chosen. In that case, or without a preview
  // function, the grid shrinks to its corner cell.
  const std::vector<std::vector<std::string>> celdas =
      vista_ && HojaElegida() >= 1 ? vista_(HojaElegida())
                                   : std::vector<std::vector<std::string>>{};
  const int filas = std::min(static_cast<int>(celdas.size()), kFilasDeMuestra);
  // The width is that of the longest previewed row, up to the limit: rows of 3 and 5 cells give 5
  // columns, and a longer row below the preview does not count.
  int columnas = 0;
  for (int i = 0; i < filas; ++i)
    columnas = std::max(columnas, static_cast<int>(celdas[static_cast<std::size_t>(i)].size()));
  columnas = std::min(columnas, kColumnasDeMuestra);
  StringGrid->clear();
  StringGrid->setRowCount(filas + 1);
  StringGrid->setColumnCount(columnas + 1);
  StringGrid->setItem(0, 0, CeldaFijaDeMuestra(QString()));
  // One letter is enough while the limit is 20 columns, which ends at T; a limit above 26 would
  // need two-letter headers.
  for (int j = 1; j <= columnas; ++j)
    StringGrid->setItem(0, j, CeldaFijaDeMuestra(QString(QChar(u'A' + (j - 1)))));
  for (int i = 1; i <= filas; ++i) {
    StringGrid->setItem(i, 0, CeldaFijaDeMuestra(QString::number(i)));
    const std::vector<std::string>& fila = celdas[static_cast<std::size_t>(i - 1)];
    for (int j = 1; j <= columnas; ++j) {
      const std::size_t k = static_cast<std::size_t>(j - 1);
      // Rows may be shorter than the grid; their missing cells become blank items that can still
      // be picked as the start.
      auto* item = new QTableWidgetItem(k < fila.size() ? QDesdeUtf8(fila[k]) : QString());
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      StringGrid->setItem(i, j, item);
    }
  }
  // Each rebuild puts the start back on the first data cell, A1 of the preview, so a cell picked
  // on another sheet is not carried over.
  if (filas > 0 && columnas > 0) StringGrid->setCurrentCell(1, 1);
}

// Turns the list's row, counted from 0, into a sheet number counted from 1; with no current row,
// -1 becomes 0.
int TFExcelImportacionDlg::HojaElegida() const { return ListBox->currentRow() + 1; }

// No offset is needed because the header takes row 0: picking B3 in the preview gives row 3 here
// and column 2 in ColumnaInicial.
int TFExcelImportacionDlg::FilaInicial() const { return StringGrid->currentRow(); }

int TFExcelImportacionDlg::ColumnaInicial() const { return StringGrid->currentColumn(); }

bool TFExcelImportacionDlg::cbNombresDeColumnas() const {
  return cbNombresDeColumnasBox->isChecked();
}

bool TFExcelImportacionDlg::cbrespetarcolores() const { return cbrespetarcoloresBox->isChecked(); }

}  // namespace corvana
