/*
 * Shows a modal dialog in which the user picks CEL files, ticks the ones to read and sets two
 * options, then hands the result to LeerArchivosCEL. The list shows bare file names while
 * `carpeta_` keeps their common folder, and Opciones puts both together again. The OK button
 * follows the check marks: ActualizarAceptar runs after each new selection of files and after each
 * change to an item.
 */
#include "stats/genomics/ui/affy_files_dialog.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <filesystem>
#include <vector>

#include "analysis/ui/analysis_form_qt.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

std::string CarpetaDeArchivoCEL(const std::string& ruta) {
  // Gives the folder with a closing slash: "/datos/a.CEL" gives "/datos/", "/a.CEL" gives "/"
  // without doubling it, and a bare "a.CEL" gives an empty string.
  const std::string carpeta = std::filesystem::path(ruta).parent_path().string();
  return carpeta.empty() || carpeta.back() == '/' ? carpeta : carpeta + "/";
}

}  // namespace

TF_R_AffyReadCELFilesDialog::TF_R_AffyReadCELFilesDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("F_R_AffyReadCELFilesDialog"));
  setWindowTitle(QTexto(Texto::AffyTitulo));
  setModal(true);

  CheckListBox2 = new QListWidget(this);
  CheckListBox2->setObjectName(QStringLiteral("CheckListBox2"));
  auto* opciones = new QGroupBox(QTexto(Texto::AffyOpciones), this);
  cbMASKS2NA = new QCheckBox(QTexto(Texto::AffyMascaras), opciones);
  cbMASKS2NA->setObjectName(QStringLiteral("cbMASKS2NA"));
  cbMASKS2NA->setChecked(true);
  cbOUTLIERS2NA = new QCheckBox(QTexto(Texto::AffyAtipicos), opciones);
  cbOUTLIERS2NA->setObjectName(QStringLiteral("cbOUTLIERS2NA"));
  cbOUTLIERS2NA->setChecked(true);
  auto* columna = new QVBoxLayout(opciones);
  columna->addWidget(cbMASKS2NA);
  columna->addWidget(cbOUTLIERS2NA);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  OKBtn = botones->button(QDialogButtonBox::Ok);
  OKBtn->setDefault(true);
  // The list starts empty, so OK stays off until a file is ticked.
  OKBtn->setEnabled(false);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  FileOpen1 = new QAction(QTexto(Texto::AgilentElegirArchivos), this);
  FileOpen1->setObjectName(QStringLiteral("FileOpen1"));
  FileOpen1->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  addAction(FileOpen1);
  connect(FileOpen1, &QAction::triggered, this, [this] { FileOpen1Execute(); });
  connect(CheckListBox2, &QListWidget::itemChanged, this, [this] { ActualizarAceptar(); });

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(CheckListBox2);
  principal->addWidget(opciones);
  principal->addWidget(botones);
}

bool TF_R_AffyReadCELFilesDialog::ActionLeerArchivosCEL() {
  // The file picker comes before the dialog. Cancelling it still opens the dialog, where FileOpen1
  // can ask again.
  FileOpen1Execute();
  if (exec() != QDialog::Accepted) return false;
  return LeerArchivosCEL(Opciones());
}

TOpcionesAffy TF_R_AffyReadCELFilesDialog::Opciones() const {
  TOpcionesAffy o;
  o.carpeta = carpeta_;
  for (int i = 0; i < CheckListBox2->count(); ++i)
    if (CheckListBox2->item(i)->checkState() == Qt::Checked)
      o.archivos.push_back(Utf8DesdeQ(CheckListBox2->item(i)->text()));
  o.mascarasANA = cbMASKS2NA->isChecked();
  o.atipicosANA = cbOUTLIERS2NA->isChecked();
  return o;
}

void TF_R_AffyReadCELFilesDialog::FileOpen1Execute() {
  PedidoDeArchivo pedido;
  pedido.filtro = TextoDe(Texto::AffyFiltro);
  pedido.carpeta = carpeta_;
  const std::vector<std::string> elegidos = Ui().PedirArchivos(pedido);
  if (elegidos.empty()) {
    OKBtn->setEnabled(false);
    return;
  }
  carpeta_ = CarpetaDeArchivoCEL(elegidos.front());
  // Setting flags and check state emits itemChanged for every row. The blocker holds those signals
  // back while the list fills, which is why ActualizarAceptar is called explicitly at the end.
  const QSignalBlocker bloqueo(CheckListBox2);
  CheckListBox2->clear();
  for (const std::string& ruta : elegidos) {
    // Passing the list as parent appends the item and gives the list its ownership.
    auto* item = new QListWidgetItem(QDesdeUtf8(std::filesystem::path(ruta).filename().string()),
                                     CheckListBox2);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // An item shows no check box until it has a check state, so this is needed besides the flag.
    item->setCheckState(Qt::Checked);
  }
  ActualizarAceptar();
}

void TF_R_AffyReadCELFilesDialog::ActualizarAceptar() {
  bool alguno = false;
  for (int i = 0; i < CheckListBox2->count() && !alguno; ++i)
    alguno = CheckListBox2->item(i)->checkState() == Qt::Checked;
  OKBtn->setEnabled(alguno);
}

}  // namespace corvana
