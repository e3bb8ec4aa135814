/*
 * Shows the modal dialog that decides where the partitions of a table go, then starts writing
 * them. Running the operator reaches MetodoAlgoritmo, which shows the dialog, turns its result
 * into Estado and, when accepted, passes Opciones to EscribirParticiones. The radio choice and
 * mydirectory together decide whether Action1 is enabled. archivos_ lives in the dialog so that it
 * outlasts a single call.
 */
#include "datamgmt/ui/partition_dialog.h"

#include <QtGui/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/dialog_queries.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

TFParticionarTablaDlog::TFParticionarTablaDlog(QWidget* parent)
    : QDialog(parent),
      RadioGroup1(
          new GrupoDeRadio(QString(),
                           {QTexto(Texto::ParticionTablas), QTexto(Texto::ParticionArchivosDeTexto),
                            QTexto(Texto::ParticionExcelXls), QTexto(Texto::ParticionExcelXlsx)},
                           1, this)),
      Action1(new QAction(QTexto(Texto::BotonAceptar), this)),
      OKBtn(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      CancelBtn(new QPushButton(QTexto(Texto::BotonCancelar), this)) {
  setObjectName(QStringLiteral("FParticionarTablaDlog"));
  setWindowTitle(QTexto(Texto::ParticionTitulo));
  setModal(true);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->SetItemIndex(0);
  Action1->setObjectName(QStringLiteral("Action1"));
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // The button follows its action: its caption, its state and what it does.
  connect(Action1, &QAction::changed, OKBtn, [this] { OKBtn->setEnabled(Action1->isEnabled()); });
  // A click goes through the action, and a disabled action ignores trigger, so accept depends on
  // Action1's state.
  connect(OKBtn, &QPushButton::clicked, Action1, &QAction::trigger);
  connect(Action1, &QAction::triggered, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(RadioGroup1, &GrupoDeRadio::itemClicked, this, &TFParticionarTablaDlog::RadioGroup1Click);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(OKBtn);
  botones->addWidget(CancelBtn);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(RadioGroup1);
  principal->addLayout(botones);

  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
  Action1Update();
}

// The operator's callback holds this, so the operator goes while the dialog is still whole.
TFParticionarTablaDlog::~TFParticionarTablaDlog() { FMetodo.reset(); }

void TFParticionarTablaDlog::ConfigurarMetodo() {
  TOperGen& m = *FMetodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::ParticionTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::ParticionPor)));
}

void TFParticionarTablaDlog::showEvent(QShowEvent* evento) {
  // The groups are identified again at each showing; without a data source the earlier caption
  // stays.
  if (FMetodo->FuenteDatos())
    setWindowTitle(
        QDesdeUtf8(Formatear(Texto::ParticionTitulo, IdentificarGruposDeParticion(*FMetodo))));
  QDialog::showEvent(evento);
}

void TFParticionarTablaDlog::Action1Update() {
  // Index 2 with an empty mydirectory disables the action; index 0 needs no folder.
  Action1->setEnabled(RadioGroup1->ItemIndex() == 0 || !mydirectory.empty());
}

void TFParticionarTablaDlog::RadioGroup1Click(int item) {
  if (item >= 1 && item <= 3) {
    // Each click on a file kind asks again, and an empty result replaces the earlier folder and
    // keeps the dialog open. The assignment comes before Action1Update, which reads it.
    mydirectory = ChooseFolderDlg(std::string(TextoDe(Texto::ParticionElegirDirectorio)), true);
    Action1Update();
    if (!mydirectory.empty()) accept();
    return;
  }
  Action1Update();
}

TOpcionesParticion TFParticionarTablaDlog::Opciones() const {
  TOpcionesParticion o;
  // The cast relies on the radio items standing in the order of TSalidaParticion; an index of -1
  // would become 0.
  o.salida = static_cast<TSalidaParticion>(std::clamp(RadioGroup1->ItemIndex(), 0, 3));
  o.mydirectory = mydirectory;
  return o;
}

void TFParticionarTablaDlog::MetodoAlgoritmo(TOperGen& operador) {
  // The names written are those of this run, which may span several partitions.
  if (!operador.AlgoritmoEjecutado) archivos_.Olvidar();
  // Set after the test above and even when the dialog is cancelled, so a later call that finds it
  // set keeps the names.
  operador.AlgoritmoEjecutado = true;
  operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  EscribirParticiones(operador, Opciones(), archivos_);
}

}  // namespace corvana
