/*
 * Runs stratified sampling from a form that sets a list of strata beside a text box with one size
 * per line. MetodoAlgoritmo fills the list before it shows the form, because the accept handler
 * compares the number of lines with the number of strata listed. That handler also tidies the text
 * and writes it back, and Opciones later splits the same text again. Line order is the only link
 * between a size and its stratum.
 */
#include "stats/sampling/ui/stratified_sampling_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/sampling/ui/estimation_options_panel.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

TMEstratificadoDialog::TMEstratificadoDialog(QWidget* parent)
    : QDialog(parent),
      lbEstratos(new QLabel(QTexto(Texto::MestListaDeEstratos), this)),
      ListaEstratos(new QListWidget(this)),
      lbTamanios(new QLabel(QTexto(Texto::MestTamanioDeLosEstratos), this)),
      MemoTamanios(new QPlainTextEdit(this)),
      cbPostEstratificado(new QCheckBox(QTexto(Texto::MestPostEstratificado), this)) {
  setObjectName(QStringLiteral("MEstratificadoDialog"));
  setWindowTitle(QTexto(Texto::CmdMuestreoEstratificado));
  setModal(true);

  lbEstratos->setObjectName(QStringLiteral("lbEstratos"));
  ListaEstratos->setObjectName(QStringLiteral("ListaEstratos"));
  // The list is only for reading: it takes neither selection nor focus, so the keyboard goes past
  // it to the sizes.
  ListaEstratos->setSelectionMode(QAbstractItemView::NoSelection);
  ListaEstratos->setFocusPolicy(Qt::NoFocus);
  lbEstratos->setBuddy(ListaEstratos);
  lbTamanios->setObjectName(QStringLiteral("lbTamanios"));
  MemoTamanios->setObjectName(QStringLiteral("MemoTamanios"));
  MemoTamanios->setLineWrapMode(QPlainTextEdit::NoWrap);
  lbTamanios->setBuddy(MemoTamanios);
  cbPostEstratificado->setObjectName(QStringLiteral("cbPostEstratificado"));
  // This constructor leaves totals always available, since the sizes they need are typed in this
  // form and checked in OKBtnClick.
  Panel = new TPanelDeEstimacion(this);
  Panel->cbIntervalo->setText(QTexto(Texto::MuestreoIntervaloDeConfianza));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // Connected to OKBtnClick and not to accept, so that the checks stand between the button and the
  // closing of the form.
  connect(botones, &QDialogButtonBox::accepted, this, &TMEstratificadoDialog::OKBtnClick);

  auto* estratos = new QGridLayout;
  estratos->addWidget(lbEstratos, 0, 0);
  estratos->addWidget(lbTamanios, 0, 1);
  estratos->addWidget(ListaEstratos, 1, 0);
  estratos->addWidget(MemoTamanios, 1, 1);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(estratos);
  principal->addWidget(cbPostEstratificado);
  principal->addWidget(Panel);
  principal->addWidget(botones);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// Destroys the operator before the form it was built on, which goes with the dialog's other
// children in the base destructor.
TMEstratificadoDialog::~TMEstratificadoDialog() { Metodo.reset(); }

void TMEstratificadoDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "mestrato";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Foptativas};
  m.MethodTitle = TextoDe(Texto::CmdMuestreoEstratificado);
  m.MethodNickName = "MESTRAT";
  m.SetYlabel(std::string(TextoDe(Texto::MuestreoCaracteristicasMuestreadas)));
  m.SetXlabel(std::string(TextoDe(Texto::MestEstratos)));
  m.SetFLabel(std::string(TextoDe(Texto::MedResFrecuenciaSoloUna)));
}

TOpcionesMEstrat TMEstratificadoDialog::Opciones() const {
  TOpcionesMEstrat o;
  o.estimacion = Panel->Opciones();
  // Splits with the same function as OKBtnClick, so after an accepted form it finds the lines that
  // were checked there.
  o.tamanios = PartirEnLineas(Utf8DesdeQ(MemoTamanios->toPlainText()));
  o.postestratificado = cbPostEstratificado->isChecked();
  return o;
}

void TMEstratificadoDialog::OKBtnClick() {
  const auto H = static_cast<std::size_t>(ListaEstratos->count());
  std::vector<std::string> lineas = PartirEnLineas(Utf8DesdeQ(MemoTamanios->toPlainText()));
  const std::size_t revisar = std::min(H, lineas.size());
  // Goes backwards so that an erase does not shift lines still to be looked at. The decrement
  // inside the condition lets the unsigned index reach 0 and stop without wrapping.
  for (std::size_t i = revisar; i-- > 0;)
    if (StringVacio(lineas[i])) lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(i));
  QStringList texto;
  for (const std::string& l : lineas) texto << QString::fromStdString(l);
  // Written back before the checks, so that the user sees the tidied lines even when the form
  // stays open.
  MemoTamanios->setPlainText(texto.join('\n'));

  bool bien = true;
  // A wrong count does not end the handler: the later checks still run, and one press may bring up
  // several boxes.
  if (lineas.size() != H) {
    Ui().Error(std::string(TextoDe(Texto::MestNumeroDeEstratosNoEsNumero)));
    bien = false;
  }
  for (const std::string& l : lineas)
    if (!EsUnNumero(SacarEspacio(l))) {
      Ui().Error(std::string(TextoDe(Texto::MestTamanioNoEsNumero)));
      MemoTamanios->setFocus();
      bien = false;
      // Stops at the first bad size, so a long list of bad lines gives a single message.
      break;
    }
  // Called even when an earlier check has failed, because it shows its own message and moves the
  // focus.
  if (!Panel->ComprobarUmbral()) bien = false;
  if (bien) accept();
}

void TMEstratificadoDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Refilled on every call, not only when the form is shown. Without the clear, the strata of
  // successive partitions would pile up.
  ListaEstratos->clear();
  for (const std::string& e : IdentificarEstratos(operador))
    ListaEstratos->addItem(QString::fromStdString(e));
  // The form is shown only while nothing has been computed in this run. Later partitions keep the
  // Estado already set and reuse the choices made.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  MuestreoEstratificado(operador, Opciones(), disposicion_);
}

}  // namespace corvana
