/*
 * Lets the user check R packages, lists their data sets, and opens the selected ones as tables.
 * The package list is read from R when the dialog is first shown; each later change of a check
 * mark rebuilds the data set list. Button, double click and Enter all lead to AbrirSeleccionados,
 * which leaves the dialog open. The flags leidas_ and llenando_ keep the first reading from being
 * repeated and from triggering listings while it fills the list.
 */
#include "r/console/ui/r_data_set_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/services/progress_window.h"
#include "core/services/r_string_literal.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "r/console/r_data_sets.h"
#include "r/r_connector.h"
#include "texts/console.h"

namespace corvana {

TFRImportarRDataSetDialog::TFRImportarRDataSetDialog(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("FRImportarRDataSetDialog"));
  setWindowTitle(QTexto(Texto::TituloImportadorDatosR));
  auto* capa = new QHBoxLayout(this);
  gbLibrerias = new QGroupBox(QTexto(Texto::GrupoLibreria), this);
  gbLibrerias->setObjectName(QStringLiteral("gbLibrerias"));
  auto* capaLibrerias = new QVBoxLayout(gbLibrerias);
  clLibrerias = new QListWidget(gbLibrerias);
  clLibrerias->setObjectName(QStringLiteral("clLibrerias"));
  capaLibrerias->addWidget(clLibrerias);
  capa->addWidget(gbLibrerias);
  gbRdataSets = new QGroupBox(QTexto(Texto::GrupoDatosEnR), this);
  gbRdataSets->setObjectName(QStringLiteral("gbRdataSets"));
  auto* capaDatos = new QVBoxLayout(gbRdataSets);
  lbDataSets = new QListWidget(gbRdataSets);
  lbDataSets->setObjectName(QStringLiteral("lbDataSets"));
  lbDataSets->setSelectionMode(QAbstractItemView::ExtendedSelection);
  capaDatos->addWidget(lbDataSets, 1);
  BitBtn1 = new QPushButton(QTexto(Texto::BotonAbrirDataSets), gbRdataSets);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  capaDatos->addWidget(BitBtn1);
  capa->addWidget(gbRdataSets, 1);
  connect(clLibrerias, &QListWidget::itemChanged, this, [this] {
    // itemChanged also fires when code sets a check state, so without this test filling the list
    // would start a listing for each package added.
    if (!llenando_) ListarDataSets();
  });
  connect(lbDataSets, &QListWidget::itemDoubleClicked, this, [this] { AbrirSeleccionados(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { AbrirSeleccionados(); });
}

void TFRImportarRDataSetDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Reading waits until the dialog is shown, so constructing it needs no connection to R.
  if (!leidas_) LeerLibrerias();
}

void TFRImportarRDataSetDialog::keyPressEvent(QKeyEvent* evento) {
  // Enter opens the chosen data sets and leaves the dialog open for more.
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    AbrirSeleccionados();
    // The event stops here; passing it on would let QDialog also press the default button and open
    // the entries a second time.
    return;
  }
  QDialog::keyPressEvent(evento);
}

void TFRImportarRDataSetDialog::LeerLibrerias() {
  // Set before reading, so a failed reading is not repeated when this same dialog is shown again.
  leidas_ = true;
  llenando_ = true;
  clLibrerias->clear();
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::LeyendoLibreriasDeR)));
  try {
    for (const std::string& p : LibreriasConDatos(*RCon, progreso)) {
      auto* item = new QListWidgetItem(QDesdeUtf8(p), clLibrerias);
      // A check box appears only once a state has been set, so this makes the item checkable as
      // well as unchecked.
      item->setCheckState(Qt::Unchecked);
    }
  } catch (const std::exception&) {
    // The progress window is closed first, so that it does not stay up behind the error message.
    progreso.cerrar();
    Ui().Error(std::string(TextoDe(Texto::ErrorLecturaDeLibrerias)));
  }
  clLibrerias->sortItems();
  // Reached after a caught failure too; otherwise check marks would no longer list anything.
  llenando_ = false;
}

// Rebuilds the list from nothing, so unchecking a package removes its entries. Each package is
// read in its own try block: one that fails is reported and the others are still listed.
void TFRImportarRDataSetDialog::ListarDataSets() {
  TBarradeProgreso progreso;
  lbDataSets->clear();
  int contados = 0;
  for (int i = 0; i < clLibrerias->count(); ++i) {
    if (clLibrerias->item(i)->checkState() != Qt::Checked) continue;
    const std::string paquete = Utf8DesdeQ(clLibrerias->item(i)->text());
    try {
      const std::vector<std::string> entradas = DataSetsDeLibreria(*RCon, paquete, progreso);
      for (const std::string& e : entradas) lbDataSets->addItem(QDesdeUtf8(e));
      contados = static_cast<int>(entradas.size());
    } catch (const std::exception&) {
      Ui().Error(Formatear(Texto::ErrorLecturaDeLibreria, paquete));
    }
  }
  lbDataSets->sortItems();
  gbRdataSets->setTitle(
      QDesdeUtf8(Formatear(Texto::ConteoEntreParentesis, TextoDe(Texto::GrupoDatosEnR), contados)));
  progreso.cerrar();
}

// Does nothing without a main window or an R connector.
void TFRImportarRDataSetDialog::AbrirSeleccionados() {
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  if (!principal || !RCon) return;
  // The selected texts are copied first, so opening tables works on a fixed list whatever happens
  // to the widget meanwhile.
  std::vector<std::string> entradas;
  for (int i = 0; i < lbDataSets->count(); ++i)
    if (lbDataSets->item(i)->isSelected())
      entradas.push_back(Utf8DesdeQ(lbDataSets->item(i)->text()));
  for (const std::string& entrada : entradas) {
    principal->AbrirTabla(ArchivoDeDataSet(entrada));
    try {
      // rm() gets the name as a quoted string through its list argument, so names that are not
      // valid R identifiers work too. suppressWarnings covers an object that does not exist.
      RCon->ENR("suppressWarnings(rm(list=" + LiteralDeR(PartirEntradaDeDataSet(entrada).datos) +
                ",envir=globalenv()))");
    } catch (const std::exception&) {  // the copy is a leftover, nothing to tell
    }
  }
}

void MostrarImportadorDeDataSetsDeR() {
  // The dialog has no parent, so this function owns it and deletes it below.
  if (!FRImportarRDataSetDialog) FRImportarRDataSetDialog = new TFRImportarRDataSetDialog;
  FRImportarRDataSetDialog->exec();
  delete FRImportarRDataSetDialog;
  // Deleting does not clear the global by itself; resetting it makes the next call build a new
  // dialog, which reads the packages again.
  FRImportarRDataSetDialog = nullptr;
}

}  // namespace corvana
