/*
 * Joins the options form of simple random sampling to the operator that runs it. The constructor
 * builds the widgets, then the form wrapper, then the operator, whose algorithm is pointed back at
 * this dialog. During a run the operator calls MetodoAlgoritmo, which gets the user's answer and
 * passes the choices on to MuestreoAleatorioSimple.
 */
#include "stats/sampling/ui/simple_random_sampling_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "stats/sampling/ui/estimation_options_panel.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

TMASdialog::TMASdialog(QWidget* parent)
    : QDialog(parent),
      lbTamPoblacional(new QLabel(QTexto(Texto::MuestreoTamanioPoblacional), this)),
      EdTamPoblacional(new QLineEdit(QTexto(Texto::MuestreoInfinito), this)) {
  setObjectName(QStringLiteral("MASdialog"));
  setWindowTitle(QTexto(Texto::CmdMuestreoAleatorioSimple));
  setModal(true);

  lbTamPoblacional->setObjectName(QStringLiteral("lbTamPoblacional"));
  lbTamPoblacional->setBuddy(EdTamPoblacional);
  EdTamPoblacional->setObjectName(QStringLiteral("EdTamPoblacional"));
  EdTamPoblacional->setToolTip(QTexto(Texto::MuestreoHintTamanioPoblacional));
  // The function reads the field at the moment a total is clicked, so a size typed after the form
  // opened counts. Any text that is not a number makes the panel refuse totals.
  Panel = new TPanelDeEstimacion(
      [this] { return EsUnNumero(Utf8DesdeQ(EdTamPoblacional->text())); },
      Texto::MasTamanioPoblacionalMalEspecificado, this);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* tamanio = new QHBoxLayout;
  tamanio->addWidget(lbTamPoblacional);
  tamanio->addWidget(EdTamPoblacional);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(tamanio);
  principal->addWidget(Panel);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The operator was built on formulario_, so it is destroyed while the form still exists. Qt
// deletes the child widgets later, in the base destructor.
TMASdialog::~TMASdialog() { Metodo.reset(); }

void TMASdialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  // The operator keeps a pointer to this dialog through the capture, so it must not outlive the
  // dialog.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "Msimple";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas};
  m.MethodTitle = TextoDe(Texto::CmdMuestreoAleatorioSimple);
  m.MethodNickName = "MAS";
  m.SetYlabel(std::string(TextoDe(Texto::MasCaracteristicasMuestreadas)));
  m.SetXlabel(std::string(TextoDe(Texto::MasSubdominioOpcional)));
  m.SetFLabel(std::string(TextoDe(Texto::MedResFrecuenciaSoloUna)));
}

TOpcionesMAS TMASdialog::Opciones() const {
  TOpcionesMAS o;
  o.estimacion = Panel->Opciones();
  // The size travels as text, so a population left as infinite reaches the computation as that
  // word and not as a number.
  o.tamanioPoblacional = Utf8DesdeQ(EdTamPoblacional->text());
  return o;
}

void TMASdialog::MetodoAlgoritmo(TOperGen& operador) {
  // exec blocks until the form closes, and a cancelled form sets Estado to 1, which ends the call
  // below. Once AlgoritmoEjecutado is true the form is not shown again and Estado is left as it
  // stands.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  MuestreoAleatorioSimple(operador, Opciones(), disposicion_);
}

}  // namespace corvana
