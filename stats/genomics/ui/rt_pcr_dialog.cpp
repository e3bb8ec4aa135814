/*
 * Asks for the options of the relative expression comparison by real-time PCR and starts it. For
 * each call of the operator, MetodoAlgoritmo adapts the form to the current columns and partition
 * with Preparar, shows it, and on acceptance passes the result of LeerOpciones to
 * CompararExpresionRelativaRTPCR. The efficiencies can come from W and F columns, in which case
 * their fields are disabled. The reference efficiency is also kept in the preferences and offered
 * again when the dialog is next built.
 */
#include "stats/genomics/ui/rt_pcr_dialog.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <initializer_list>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

constexpr double kEficienciaInicial = 1.8;

// A titled column of radio buttons with ids 0, 1, ... in the items' order.
QButtonGroup* GrupoDeRTPCR(QDialog* dialogo, QGroupBox* caja, std::initializer_list<IdTexto> items,
                           int marcado) {
  auto* grupo = new QButtonGroup(dialogo);
  auto* columna = new QVBoxLayout(caja);
  int id = 0;
  for (const IdTexto t : items) {
    auto* boton = new QRadioButton(QTexto(t), caja);
    // Explicit ids matter because LeerOpciones passes checkedId on as the option's value:
    // reordering the items changes what each choice means to the computation.
    grupo->addButton(boton, id++);
    columna->addWidget(boton);
  }
  // marcado must be the id of one of the items; for any other value button() returns null and this
  // line would dereference it.
  grupo->button(marcado)->setChecked(true);
  return grupo;
}

// The stored reference efficiency when it is a number above 0, else the starting 1.8.
double EficienciaReferenciaGuardada() {
  const double e = BuscarEnListaparametros(preferencias, kPreferenciaEficienciaReferencia).Valor;
  // A missing, zero or negative value is replaced: 0 gives 1.8, while 1.95 is kept.
  return EsValido(e) && e > 0 ? e : kEficienciaInicial;
}

// A field's number, repaired for the other decimal separator.
double NumeroDelCampo(const QLineEdit& campo) {
  return StrToFloat(convertirnumeromalescrito(Utf8DesdeQ(campo.text())));
}

}  // namespace

TFRealTimePCRRelativeComparisonDialog::TFRealTimePCRRelativeComparisonDialog(QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FRealTimePCRRelativeComparisonDialog"));
  setWindowTitle(QTexto(Texto::RtpcrTitulo));
  setModal(true);

  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  seCiclos = new QSpinBox(this);
  seCiclos->setObjectName(QStringLiteral("seCiclos"));
  seCiclos->setRange(0, 1000000);
  seCiclos->setSingleStep(500);
  seCiclos->setValue(5000);
  auto* gbRemuestreo = new QGroupBox(QTexto(Texto::RtpcrRemuestreoTecnicas), this);
  gbRemuestreo->setObjectName(QStringLiteral("RadioGroup1"));
  // rsAleatorio is used as a button id here, so the order of the three items has to stay in line
  // with the values of that enumeration.
  RadioGroup1 = GrupoDeRTPCR(
      this, gbRemuestreo,
      {Texto::RtpcrNinguno, Texto::RtpcrAleatorio, Texto::RtpcrReplicasApareadas}, rsAleatorio);
  auto* gbEscala = new QGroupBox(QTexto(Texto::RtpcrEscalaY), this);
  gbEscala->setObjectName(QStringLiteral("rgScaletype"));
  // Id 1 is the second item, so the log2 scale starts selected.
  rgScaletype = GrupoDeRTPCR(this, gbEscala, {Texto::RtpcrLineal, Texto::RtpcrLog2}, 1);
  cbGraphs = new QCheckBox(QTexto(Texto::RtpcrDiagramaDeBarras), this);
  cbGraphs->setObjectName(QStringLiteral("cbGraphs"));
  cbGraphs->setChecked(true);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // Stays hidden until Preparar finds an active partition to name.
  Label1->setVisible(false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* campos = new QFormLayout;
  campos->addRow(QTexto(Texto::RtpcrEficienciaTarget), Edit1);
  campos->addRow(QTexto(Texto::RtpcrEficienciaReference), Edit2);
  campos->addRow(QTexto(Texto::RtpcrCiclos), seCiclos);
  auto* grupos = new QHBoxLayout;
  grupos->addWidget(gbRemuestreo);
  grupos->addWidget(gbEscala);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(Label1);
  principal->addLayout(campos);
  principal->addLayout(grupos);
  principal->addWidget(cbGraphs);
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  // Comes after the creation of both the edits and the operator, since FormCreate fills the former
  // and configures the latter.
  FormCreate();
}

// Releases the operator while the dialog members that its Algoritmo uses still exist.
TFRealTimePCRRelativeComparisonDialog::~TFRealTimePCRRelativeComparisonDialog() { Metodo.reset(); }

void TFRealTimePCRRelativeComparisonDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.MethodTitle = TextoDe(Texto::RtpcrTitulo);
  m.MethodNickName = TextoDe(Texto::RtpcrApodo);
  m.HelpJump = "RTPCRHelp";
  m.SetYlabel(std::string(TextoDe(Texto::RtpcrTarget)));
  m.SetXlabel(std::string(TextoDe(Texto::RtpcrRolX)));
  m.SetZlabel(std::string(TextoDe(Texto::RtpcrReference)));
  m.SetWLabel(std::string(TextoDe(Texto::RtpcrEficienciaTarget)));
  m.SetFLabel(std::string(TextoDe(Texto::RtpcrEficienciaReference)));
  // Both efficiency roles are optional because a number typed in the form can stand in for either
  // column.
  m.OpcionesSelector = TopcionesSelector{TOpSel::Woptativas, TOpSel::Foptativas};
  // The target efficiency always starts at 1.8; the reference one as it was left.
  Edit1->setText(
      QDesdeUtf8(RtlFormat::EscribirGeneral(kEficienciaInicial, currentdecimalseparator)));
  // Preferences are read only here, when the dialog is built; afterwards the field simply keeps
  // what was typed. The number is written with the current decimal separator, so 1.8 may appear as
  // 1,8.
  Edit2->setText(QDesdeUtf8(
      RtlFormat::EscribirGeneral(EficienciaReferenciaGuardada(), currentdecimalseparator)));
}

// Has to run before each showing, because the column lists and the active partition belong to the
// operator and can differ between calls.
void TFRealTimePCRRelativeComparisonDialog::Preparar(const TOperGen& operador) {
  // A column assigned to W supplies the target efficiency, so the typed one is locked; F does the
  // same for the reference.
  Edit1->setEnabled(operador.ListaW.Count() == 0);
  Edit2->setEnabled(operador.ListaF.Count() == 0);
  // An empty active key means that the data are not partitioned, and the heading is then hidden
  // and emptied.
  const bool particion = !operador.ClaveActiva().empty();
  Label1->setVisible(particion);
  Label1->setText(particion
                      ? QDesdeUtf8(operador.GetEncabezamientoClaveActiva() + operador.ClaveActiva())
                      : QString());
  for (QLineEdit* campo : {Edit1, Edit2})
    if (campo->isEnabled()) {
      // Only the first enabled field gets the focus, with its text selected for overtyping: Edit2
      // gets it when Edit1 is disabled, and neither does when both are.
      campo->selectAll();
      campo->setFocus();
      break;
    }
}

TOpcionesRTPCR TFRealTimePCRRelativeComparisonDialog::LeerOpciones() {
  TOpcionesRTPCR o;
  o.etarget = NumeroDelCampo(*Edit1);
  o.ERef = NumeroDelCampo(*Edit2);
  // Stored on each accepted run. The target efficiency is not stored, in keeping with its fixed
  // starting value.
  ActualizarPreferencias(kPreferenciaEficienciaReferencia, o.ERef);
  o.ciclos = seCiclos->value();
  // The ids given by GrupoDeRTPCR are the option values: 0, 1 or 2 for the resampling and 0 or 1
  // for the scale.
  o.tiporemuestreosubmuestras = RadioGroup1->checkedId();
  o.scaletype = rgScaletype->checkedId();
  return o;
}

void TFRealTimePCRRelativeComparisonDialog::MetodoAlgoritmo(TOperGen& operador) {
  Preparar(operador);
  // The dialog opens on every call, so each partition can have its own options. Estado 1 reports a
  // cancellation, and the return below then leaves fields and preferences unread and unchanged.
  operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  // LeerOpciones runs only after acceptance, and the graph collection is lent as a plain pointer
  // while Graficos keeps ownership.
  CompararExpresionRelativaRTPCR(operador, LeerOpciones(), Graficos.get());
}

}  // namespace corvana
