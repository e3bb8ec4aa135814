/*
 * Collects and checks the options of a run and hands them to MuestreoPorConglomerados. The
 * operator calls MetodoAlgoritmo for each partition; while the run is not marked as executed the
 * form opens, and its acceptance or cancellation is kept in the operator's Estado. OKBtnClick
 * stands between the button and the closing of the form, so the run starts from entries that
 * passed the checks. Opciones reads the widgets anew at every call, with the panel supplying the
 * estimation part.
 */
#include "stats/sampling/ui/cluster_sampling_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/sampling/ui/estimation_options_panel.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

TMConglomeradosDialog::TMConglomeradosDialog(QWidget* parent)
    : QDialog(parent),
      lbConglomerados(new QLabel(QTexto(Texto::MconNumeroDeConglomerados))),
      EdConglomerados(new QLineEdit),
      lbTamanioPromedio(new QLabel(QTexto(Texto::MconTamanioPromedio))),
      EdTamanioPromedio(new QLineEdit) {
  setObjectName(QStringLiteral("MConglomeradosDialog"));
  setWindowTitle(QTexto(Texto::MconCaption));
  setModal(true);

  Panel = new TPanelDeEstimacion(this);
  Panel->cbErrorEstandar->setText(QTexto(Texto::MconErrorEstandar));
  Panel->cbIntervalo->setText(QTexto(Texto::MuestreoIntervaloDeConfianza));
  Panel->cbCoeficienteDeVariacion->setText(QTexto(Texto::MconCoeficienteDeVariacion));

  lbConglomerados->setObjectName(QStringLiteral("lbConglomerados"));
  EdConglomerados->setObjectName(QStringLiteral("EdConglomerados"));
  EdConglomerados->setToolTip(QTexto(Texto::MuestreoHintTamanioPoblacional));
  lbConglomerados->setBuddy(EdConglomerados);
  lbTamanioPromedio->setObjectName(QStringLiteral("lbTamanioPromedio"));
  EdTamanioPromedio->setObjectName(QStringLiteral("EdTamanioPromedio"));
  lbTamanioPromedio->setBuddy(EdTamanioPromedio);
  // The two edits sit on the first page, which their checks bring to the front.
  auto* tamanios = new QFormLayout;
  tamanios->addRow(lbConglomerados, EdConglomerados);
  tamanios->addRow(lbTamanioPromedio, EdTamanioPromedio);
  // addLayout is a member of box layouts, not of QLayout, so the cast relies on the panel giving
  // this page a QVBoxLayout.
  static_cast<QVBoxLayout*>(Panel->TabCaracteristicas->layout())->addLayout(tamanios);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // Goes to OKBtnClick instead of accept, so a failed check can keep the form open.
  connect(botones, &QDialogButtonBox::accepted, this, &TMConglomeradosDialog::OKBtnClick);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(Panel);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The operator's callback captures this dialog, so the operator is destroyed before the other
// members and the child widgets. Defined here, where TOperGen is complete, as unique_ptr requires.
TMConglomeradosDialog::~TMConglomeradosDialog() { Metodo.reset(); }

void TMConglomeradosDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "mconglo";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Foptativas};
  m.MethodTitle = TextoDe(Texto::CmdMuestreoPorConglomerados);
  m.MethodNickName = "MCONG";
  m.SetYlabel(std::string(TextoDe(Texto::MuestreoCaracteristicasMuestreadas)));
  m.SetXlabel(std::string(TextoDe(Texto::MconConglomerados)));
  m.SetFLabel(std::string(TextoDe(Texto::MedResFrecuenciaSoloUna)));
}

TOpcionesMCong TMConglomeradosDialog::Opciones() const {
  TOpcionesMCong o;
  o.estimacion = Panel->Opciones();
  o.conglomerados = Utf8DesdeQ(EdConglomerados->text());
  o.tamanioPromedio = Utf8DesdeQ(EdTamanioPromedio->text());
  return o;
}

void TMConglomeradosDialog::OKBtnClick() {
  bool bien = true;
  // Ñ is read with either decimal separator, as the run reads it; M as typed.
  const auto comprobar = [this, &bien](QLineEdit* edicion, bool reparar, IdTexto mensaje) {
    const std::string texto = Utf8DesdeQ(edicion->text());
    if (EsUnNumero(reparar ? convertirnumeromalescrito(texto) : texto)) return;
    Ui().Error(std::string(TextoDe(mensaje)));
    Panel->PageControl1->setCurrentIndex(0);
    // When both edits fail, both boxes appear and the second edit takes the focus from the first.
    edicion->setFocus();
    bien = false;
  };
  comprobar(EdConglomerados, false, Texto::MconNumeroNoEsNumero);
  comprobar(EdTamanioPromedio, true, Texto::MconTamanioNoEsNumero);
  // Called unconditionally, so a bad threshold is reported even when an edit has already failed.
  if (!Panel->ComprobarUmbral()) bien = false;
  if (bien) accept();
}

void TMConglomeradosDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Asked only while the flag is clear; afterwards the earlier answer stays in Estado. A cancelled
  // form stores 1 and the next line leaves without writing a row.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  MuestreoPorConglomerados(operador, Opciones());
}

}  // namespace corvana
