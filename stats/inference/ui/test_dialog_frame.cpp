/*
 * Shared base of the test option dialogs: it supplies the framed panel, the factories for its
 * controls, the buttons and the analysis operator. A derived constructor first makes its controls,
 * then hands their layout to Armar, and then sets the operator's algorithm. During a run that
 * algorithm asks Aceptado whether to go on.
 */
#include "stats/inference/ui/test_dialog_frame.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "texts/shared.h"

namespace corvana {

TDialogoDePrueba::TDialogoDePrueba(QWidget* parent, const char* nombre)
    : QDialog(parent), Bevel1(new QFrame(this)) {
  setObjectName(QString::fromLatin1(nombre));
  setModal(true);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::StyledPanel);
}

// Defined here because unique_ptr needs the complete TOperGen to delete it. The reset releases the
// operator before QDialog destroys the child widgets.
TDialogoDePrueba::~TDialogoDePrueba() { Metodo.reset(); }

QCheckBox* TDialogoDePrueba::Casilla(const char* nombre, IdTexto rotulo, bool marcada,
                                     std::optional<IdTexto> ayuda) {
  auto* caja = new QCheckBox(QTexto(rotulo), Bevel1);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setChecked(marcada);
  if (ayuda) caja->setToolTip(QTexto(*ayuda));
  return caja;
}

QSpinBox* TDialogoDePrueba::CajaNumerica(const char* nombre, int minimo, int maximo, int valor) {
  auto* caja = new QSpinBox(Bevel1);
  caja->setObjectName(QString::fromLatin1(nombre));
  // The range goes first because setValue clamps to the current one: with the default 0 to 99, a
  // value of 500 would become 99.
  caja->setRange(minimo, maximo);
  caja->setValue(valor);
  return caja;
}

void TDialogoDePrueba::Armar(QLayout* opciones, IdTexto titulo, const char* apodo,
                             const char* ayuda) {
  Bevel1->setLayout(opciones);
  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(Bevel1);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.MethodTitle = TextoDe(titulo);
  if (apodo) m.MethodNickName = apodo;
  m.HelpJump = ayuda;
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
}

// Call after Armar, because it dereferences Metodo.
void TDialogoDePrueba::ComoPruebaDeDosMuestras() {
  Metodo->SetXlabel(std::string(TextoDe(Texto::VariablesDeClasificacion)));
}

bool TDialogoDePrueba::Aceptado(TOperGen& op) {
  // Estado 0 means go on and 1 means cancelled. Once AlgoritmoEjecutado is set the dialog stays
  // closed and the Estado already stored decides.
  if (!op.AlgoritmoEjecutado) op.Estado = exec() == QDialog::Accepted ? 0 : 1;
  return op.Estado == 0;
}

}  // namespace corvana
