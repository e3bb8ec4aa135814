/*
 * Lets the user choose an open table and append its rows to the active one. ListarTablas fixes the
 * target LD at each showing; a click in ListBox1 sets the source D and fills the column list;
 * Anexar then turns the check marks into options and hands both tables to AnexarFilas. A double
 * click and the OK button both end in Anexar, but OK alone can also close the dialog.
 */
#include "datamgmt/ui/append_tables_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "datamgmt/table_append.h"
#include "datamgmt/ui/table_list.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The caption for the messages: the window's, or the table's file name when it has no window, or
// nothing for a null table.
std::string CaptionDeAnexion(const TGrilla* tabla) {
  const TablaDeVentana* v = VentanaDeTabla(tabla);
  return v ? v->Caption() : (tabla ? tabla->FFileName : std::string());
}

}  // namespace

TFConcatenarVerticalmenteDialog::TFConcatenarVerticalmenteDialog(QWidget* parent)
    : QDialog(parent),
      ListBox1(new QListWidget(this)),
      BtOtraTabla(new QPushButton(QTexto(Texto::UnirOtraTabla), this)),
      CheckListBox1(new QListWidget(this)),
      PopupMenu1(new QMenu(this)),
      cbSoloCasosActivos(new QCheckBox(QTexto(Texto::UnirSoloCasosActivos), this)),
      btOk(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      btCancel(new QPushButton(QTexto(Texto::BotonCancelar), this)) {
  setObjectName(QStringLiteral("FConcatenarVerticalmenteDialog"));
  setWindowTitle(QTexto(Texto::UnirCaption));
  PrepararVentanaDeUnion(*this);
  const std::pair<QWidget*, const char*> nombres[] = {{ListBox1, "ListBox1"},
                                                      {BtOtraTabla, "BtOtraTabla"},
                                                      {CheckListBox1, "CheckListBox1"},
                                                      {PopupMenu1, "PopupMenu1"},
                                                      {cbSoloCasosActivos, "cbSoloCasosActivos"},
                                                      {btOk, "btOk"},
                                                      {btCancel, "btCancel"}};
  for (const auto& [w, nombre] : nombres) w->setObjectName(QString::fromLatin1(nombre));
  btOk->setDefault(true);

  PopupMenu1->addAction(QTexto(Texto::UnirSeleccionarTodos), this, [this] { Marcar(true); });
  PopupMenu1->addAction(QTexto(Texto::UnirDeseleccionarTodos), this, [this] { Marcar(false); });
  // The menu with "select all" and "deselect all" belongs to the column list, and both entries go
  // through Marcar.
  ConectarMenuEmergente(*CheckListBox1, *PopupMenu1);

  connect(ListBox1, &QListWidget::itemClicked, this,
          &TFConcatenarVerticalmenteDialog::ListBox1Click);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this,
          &TFConcatenarVerticalmenteDialog::ListBox1DblClick);
  connect(BtOtraTabla, &QPushButton::clicked, this,
          &TFConcatenarVerticalmenteDialog::BtOtraTablaClick);
  connect(btOk, &QPushButton::clicked, this, &TFConcatenarVerticalmenteDialog::btOkClick);
  // The code given to done is what exec, and so ShowModal, returns to the caller.
  connect(btCancel, &QPushButton::clicked, this, [this] { done(ResultadoCancelar); });

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(new QLabel(QTexto(Texto::UnirTablasParaConcatenar), this));
  izquierda->addWidget(ListBox1);
  izquierda->addWidget(BtOtraTabla);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(new QLabel(QTexto(Texto::UnirSeleccioneColumnas), this));
  derecha->addWidget(CheckListBox1);
  derecha->addWidget(cbSoloCasosActivos);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda);
  cuerpo->addLayout(derecha);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btOk);
  botones->addWidget(btCancel);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addLayout(botones);
}

// The lists are rebuilt before the window appears, so a dialog shown a second time starts from the
// table that is active then.
void TFConcatenarVerticalmenteDialog::showEvent(QShowEvent* evento) {
  ListarTablas();
  QDialog::showEvent(evento);
}

void TFConcatenarVerticalmenteDialog::ListarTablas() {
  LD = lastdata;
  // The columns listed belonged to the source chosen earlier, so they go until a table is clicked
  // again.
  CheckListBox1->clear();
  setWindowTitle(QTexto(Texto::UnirCaption));
  LlenarListaDeTablas(*ListBox1, LD);
  // Worked out at each listing, so it follows tables opened meanwhile: with one table listed OK
  // closes the dialog, and after a second one is opened it stays.
  cerrarAlAceptar_ = ListBox1->count() < 2;
}

void TFConcatenarVerticalmenteDialog::ListBox1Click(QListWidgetItem* item) {
  D = VentanaDelItem(item);
  CheckListBox1->clear();
  if (!D || !LD) return;
  // Columns that cannot be appended get an item too. The items thus keep the order and number of
  // ColumnasParaAnexar, on which the positions in marcadas rest.
  for (const ColumnaParaAnexar& c : ColumnasParaAnexar(D->Tabla(), *LD)) {
    auto* columna = new QListWidgetItem(QDesdeUtf8(c.etiqueta), CheckListBox1);
    const Qt::ItemFlags marcable = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
    // Without ItemIsEnabled the box is still drawn but the user cannot change it, and Marcar
    // passes over it by the same flag.
    columna->setFlags(
        c.condicion == CondicionDeColumna::Deshabilitada ? marcable : marcable | Qt::ItemIsEnabled);
    columna->setCheckState(c.condicion == CondicionDeColumna::Marcada ? Qt::Checked
                                                                      : Qt::Unchecked);
  }
}

void TFConcatenarVerticalmenteDialog::ListBox1DblClick() { Anexar(); }

void TFConcatenarVerticalmenteDialog::BtOtraTablaClick() {
  if (ServiciosDeVentanaPrincipal* principal = CorvaMainForm()) principal->ActionAbrirTabla();
  // The target must be made active again before ListarTablas, which takes the active table as LD;
  // otherwise the table just opened could become the target.
  ActivarDestino(LD);
  ListarTablas();
}

void TFConcatenarVerticalmenteDialog::Marcar(bool marcar) {
  for (int i = 0; i < CheckListBox1->count(); ++i)
    if (QListWidgetItem* item = CheckListBox1->item(i); item->flags() & Qt::ItemIsEnabled)
      item->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
}

bool TFConcatenarVerticalmenteDialog::Anexar() {
  // Nothing is appended before a source has been clicked, or when the source table has no window.
  if (!D || !LD || !VentanaDeTabla(&D->Tabla())) return false;
  TOpcionesAnexion o;
  // One flag per listed column, in list order and with the disabled ones included as unchecked.
  for (int i = 0; i < CheckListBox1->count(); ++i)
    o.marcadas.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
  o.cbSoloCasosActivos = cbSoloCasosActivos->isChecked();
  o.captionFuente = D->Caption();
  o.captionDestino = CaptionDeAnexion(LD);
  if (!AnexarFilas(*LD, D->Tabla(), o)) return false;
  // The message appears when several tables are listed, the case in which the dialog stays open
  // after OK.
  if (ListBox1->count() > 1)
    Ui().Informacion(Formatear(Texto::UnirColumnasAgregadas, o.captionFuente, o.captionDestino));
  return true;
}

void TFConcatenarVerticalmenteDialog::btOkClick() {
  Anexar();
  // The close does not depend on the result of Anexar: with fewer than two tables listed, OK
  // closes the dialog even when nothing was appended.
  if (cerrarAlAceptar_) done(ResultadoOK);
}

}  // namespace corvana
