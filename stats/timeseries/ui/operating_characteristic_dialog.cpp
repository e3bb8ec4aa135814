/*
 * Asks for a chart kind and three numbers, and computes its operating characteristic when OK is
 * pressed. Unlike a dialog driven by an operator callback, it does the work in BitBtn1Click: it
 * validates, calculates the curve, fills Resultado with a table, adds a graph for kinds that have
 * one, and closes. Choosing a kind updates elem_fcoper and the captions, and that stored kind
 * drives the calculation.
 */
#include "stats/timeseries/ui/operating_characteristic_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

std::string TextoDeCampoFCO(const QLineEdit* campo) { return Utf8DesdeQ(campo->text()); }

bool EsNumeroFCO(const std::string& texto) {
  return EsUnNumero(convertirnumeromalescrito(texto));
}

// The order is binding: rgTipoDiagControlClick casts the chosen position straight to TFCOperset,
// so items and enumerators must be reordered together.
QStringList ItemsDeTipoFCO() {
  QStringList items;
  for (IdTexto id : {Texto::FcoTipoP, Texto::FcoTipoNp, Texto::FcoTipoC, Texto::FcoTipoU,
                     Texto::FcoTipoMedia, Texto::FcoTipoRango, Texto::FcoTipoDesvio})
    items << QTexto(id);
  return items;
}

}  // namespace

TFCCPFCOper::TFCCPFCOper(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FCCPFCOper"));
  setWindowTitle(QTexto(Texto::FcoCaption));
  setModal(true);
  Label1 = new QLabel(QTexto(Texto::FcoTamanoDeMuestra), this);
  Label2 = new QLabel(QTexto(Texto::FcoLimiteInferior), this);
  Label3 = new QLabel(QTexto(Texto::FcoLimiteSuperior), this);
  Edit1 = new QLineEdit(this);
  Edit2 = new QLineEdit(this);
  Edit3 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit3->setObjectName(QStringLiteral("Edit3"));
  auto* campos = new QGridLayout;
  campos->addWidget(Label1, 0, 0);
  campos->addWidget(Edit1, 0, 1);
  campos->addWidget(Label2, 1, 0);
  campos->addWidget(Edit2, 1, 1);
  campos->addWidget(Label3, 2, 0);
  campos->addWidget(Edit3, 2, 1);
  rgTipoDiagControl = new GrupoDeRadio(QTexto(Texto::FcoTipoDiagrama), ItemsDeTipoFCO(), 1, this);
  rgTipoDiagControl->setObjectName(QStringLiteral("rgTipoDiagControl"));
  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &TFCCPFCOper::BitBtn1Click);
  connect(rgTipoDiagControl, &GrupoDeRadio::itemClicked, this,
          [this](int) { rgTipoDiagControlClick(); });
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(campos);
  principal->addWidget(rgTipoDiagControl);
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  Metodo->GraphicMethod = true;
  Metodo->MethodTitle = TextoDe(Texto::FcoMetodo);
  Metodo->MethodNickName = "FCOper";
}

TFCCPFCOper::~TFCCPFCOper() { Metodo.reset(); }

// Refreshes on each showing, so elem_fcoper and the captions match the selected item before the
// user clicks anything.
void TFCCPFCOper::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  rgTipoDiagControlClick();
}

void TFCCPFCOper::rgTipoDiagControlClick() {
  const int i = rgTipoDiagControl->ItemIndex();
  // With nothing selected the index is negative and becomes 0, the first item; an index of 2 is
  // cast as it is.
  elem_fcoper = static_cast<TFCOperset>(i < 0 ? 0 : i);
  struct Rotulos {
    IdTexto primero, inferior, superior;
  };
  Rotulos r{};
  switch (elem_fcoper) {
    case fco_p:
      r = {Texto::FcoTamanoDeMuestra, Texto::FcoInferiorP, Texto::FcoSuperiorP};
      break;
    case fco_np:
      r = {Texto::FcoTamanoDeMuestra, Texto::FcoInferiorNp, Texto::FcoSuperiorNp};
      break;
    case fco_c:
      r = {Texto::FcoCMaxima, Texto::FcoInferiorC, Texto::FcoSuperiorC};
      // This kind's first field is a maximum count, not a sample size, so 50 is put in whenever
      // the kind is applied, replacing what was typed.
      Edit1->setText(QStringLiteral("50"));
      break;
    case fco_u:
      r = {Texto::FcoTamanoDeMuestra, Texto::FcoInferiorU, Texto::FcoSuperiorU};
      break;
    // Other kinds keep the captions already showing, though elem_fcoper has changed by now.
    default:
      return;
  }
  Label1->setText(QTexto(r.primero));
  Label1->show();
  Edit1->show();
  Label2->setText(QTexto(r.inferior));
  Label3->setText(QTexto(r.superior));
}

void TFCCPFCOper::BitBtn1Click() {
  const std::string n = TextoDeCampoFCO(Edit1);
  const std::string lic = TextoDeCampoFCO(Edit2);
  const std::string lsc = TextoDeCampoFCO(Edit3);
  if (!EsNumeroFCO(n) || !EsNumeroFCO(lic) || !EsNumeroFCO(lsc)) {
    Ui().Informacion(std::string(TextoDe(Texto::DCtrlArgumentosNoNumericos)));
    return;
  }
  // Converted only after the three texts pass the check. For kinds with a sample size, 0 is
  // refused as below 1 and 2.5 because trunc gives 2, while 1e9 is the largest size accepted.
  const double primerCampo = StrToFloat(n);
  // A fraction or a size below 1 would give no sound binomial or Poisson count.
  if (FcoConTamanoDeMuestra(elem_fcoper) &&
      (primerCampo < 1 || primerCampo != std::trunc(primerCampo) || primerCampo > 1e9)) {
    Ui().Informacion(std::string(TextoDe(Texto::FcoTamanoNoEntero)));
    return;
  }
  // Set by hand, since the calculation runs here and no Algoritmo callback is assigned.
  Metodo->AlgoritmoEjecutado = true;
  nXticks = 40;
  const TCurvaFCO curva =
      CalcularFCO(elem_fcoper, primerCampo, StrToFloat(lic), StrToFloat(lsc), nXticks);
  // Each accepted OK replaces the previous result with a new one.
  Resultado = std::make_unique<TResultado>();
  MostrarTabla(*Resultado, elem_fcoper, n, curva);
  // Decided anew for each kind: those without a curve produce only the table and leave the graphs
  // untouched.
  Metodo->GraphicMethod = FcoConCurva(elem_fcoper);
  if (Metodo->GraphicMethod) {
    if (!Graficos) Graficos = std::make_unique<TGraficos>();
    Graficar(*Graficos, elem_fcoper, n, curva);
  }
  accept();
}

}  // namespace corvana
