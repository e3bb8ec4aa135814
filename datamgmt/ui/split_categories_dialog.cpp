/*
 * Asks how to split compound categories and runs the split on the operator that the dialog owns.
 * The constructor builds the widgets first and then the operator, whose algorithm calls back into
 * metodoAlgoritmo; that opens the dialog unless the operator is already marked as executed, turns
 * the widgets into an OpcionesDeSeparacion and calls SepararCategorias. Opciones reads the widgets
 * anew on each call, so they are where the user's choices are kept.
 */
#include "datamgmt/ui/split_categories_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Entry k labels the list item that fills separadores[k], so the order here has to match the
// meaning the split gives to each index.
constexpr IdTexto ItemsSeparadores[NumeroDeSeparadores] = {
    Texto::CruzarGuionBajo, Texto::SepararDosPuntos, Texto::SepararComa, Texto::SepararPuntoYComa,
    Texto::CruzarEspacio,   Texto::SepararAsterisco, Texto::SepararMas,  Texto::SepararMenos,
    Texto::SepararBarra,    Texto::CruzarPunto};

// The position of each text is the number that Opciones casts to CriterioDeSeparacion, so the
// order must match that type. With n = 3, the "%d" in items 2 and 3 becomes "3".
QStringList ItemsDeCriterio(int n) {
  const QString numero = QString::number(n);
  return {QTexto(Texto::SepararPorCaracter), QTexto(Texto::SepararCaracterACaracter),
          QTexto(Texto::SepararIzquierda).replace(QStringLiteral("%d"), numero),
          QTexto(Texto::SepararDerecha).replace(QStringLiteral("%d"), numero),
          QTexto(Texto::SepararCorridas)};
}

QCheckBox* CasillaDeSeparacion(const char* nombre, IdTexto rotulo, QWidget* padre) {
  auto* c = new QCheckBox(QTexto(rotulo), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  return c;
}

}  // namespace

TFSepararCategoriasDialog::TFSepararCategoriasDialog(QWidget* parent)
    : QDialog(parent),
      CheckListBox(new QListWidget(this)),
      CBOtro(CasillaDeSeparacion("CBOtro", Texto::SeparadorOtro, this)),
      EOtro(new QLineEdit(QStringLiteral("."), this)),
      rgCriterioSeparacion(
          new GrupoDeRadio(QTexto(Texto::SepararPartirModalidad), ItemsDeCriterio(1), 1, this)),
      seCaracteres(new QSpinBox(this)),
      cbColumnasDiferentes(
          CasillaDeSeparacion("cbColumnasDiferentes", Texto::SepararColumnasDiferentes, this)),
      cbOrdenar(CasillaDeSeparacion("cbOrdenar", Texto::SepararOrdenar, this)),
      cbUbicarColumnasAlfinal(
          CasillaDeSeparacion("cbUbicarColumnasAlfinal", Texto::SepararAlFinal, this)) {
  setObjectName(QStringLiteral("FSepararCategoriasDialog"));
  setWindowTitle(QTexto(Texto::SepararTitulo));
  setModal(true);
  CheckListBox->setObjectName(QStringLiteral("CheckListBox"));
  for (int k = 0; k < NumeroDeSeparadores; ++k) {
    auto* item = new QListWidgetItem(QTexto(ItemsSeparadores[k]), CheckListBox);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(k == 0 ? Qt::Checked : Qt::Unchecked);
  }
  EOtro->setObjectName(QStringLiteral("EOtro"));
  rgCriterioSeparacion->setObjectName(QStringLiteral("rgCriterioSeparacion"));
  seCaracteres->setObjectName(QStringLiteral("seCaracteres"));
  seCaracteres->setRange(1, 1000);
  seCaracteres->setValue(1);
  // Connected after the range and value are set, so preparing the spin box does not rebuild the
  // rule's items.
  connect(seCaracteres, &QSpinBox::valueChanged, this,
          &TFSepararCategoriasDialog::seCaracteresChange);
  // toggled also fires when code changes the tick, so the dependent boxes follow however it is
  // changed.
  connect(cbColumnasDiferentes, &QCheckBox::toggled, this,
          &TFSepararCategoriasDialog::cbColumnasDiferentesClick);
  connect(CBOtro, &QCheckBox::toggled, this, &TFSepararCategoriasDialog::CBOtroClick);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* otro = new QHBoxLayout;
  otro->addWidget(CBOtro);
  otro->addWidget(EOtro);
  auto* separadores = new QVBoxLayout;
  separadores->addWidget(CheckListBox);
  separadores->addLayout(otro);
  auto* criterio = new QVBoxLayout;
  criterio->addWidget(rgCriterioSeparacion);
  criterio->addWidget(seCaracteres);
  criterio->addWidget(cbColumnasDiferentes);
  criterio->addWidget(cbOrdenar);
  criterio->addWidget(cbUbicarColumnasAlfinal);
  criterio->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(separadores);
  cuerpo->addLayout(criterio);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
  // The starting states send no toggled signal, so both handlers are run once by hand to bring the
  // dependent widgets into line.
  CBOtroClick();
  cbColumnasDiferentesClick();
}

TFSepararCategoriasDialog::~TFSepararCategoriasDialog() { FMetodo.reset(); }

void TFSepararCategoriasDialog::ConfigurarMetodo() {
  TOperGen& m = *FMetodo;
  // The lambda keeps this; the dialog owns the operator and resets it in its destructor, so the
  // pointer holds for as long as the operator does.
  m.Algoritmo = [this](TOperGen& operador) { metodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector =
      TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YSoloAceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::SepararTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::SepararVariablesCategoricas)));
}

void TFSepararCategoriasDialog::showEvent(QShowEvent* evento) {
  // The rule's items are rebuilt before the dialog appears, so that they carry the current number
  // of characters.
  seCaracteresChange();
  QDialog::showEvent(evento);
}

void TFSepararCategoriasDialog::seCaracteresChange() {
  rgCriterioSeparacion->SetItems(ItemsDeCriterio(seCaracteres->value()));
}

// Disabling a box leaves its tick in place, so the choice comes back when component mode is turned
// on again; Opciones ignores it meanwhile.
void TFSepararCategoriasDialog::cbColumnasDiferentesClick() {
  const bool porComponente = cbColumnasDiferentes->isChecked();
  cbOrdenar->setEnabled(porComponente);
  cbUbicarColumnasAlfinal->setEnabled(porComponente);
}

void TFSepararCategoriasDialog::CBOtroClick() {
  EOtro->setVisible(CBOtro->isChecked());
  EOtro->setEnabled(CBOtro->isChecked());
}

OpcionesDeSeparacion TFSepararCategoriasDialog::Opciones() const {
  OpcionesDeSeparacion o;
  for (int k = 0; k < NumeroDeSeparadores; ++k)
    o.separadores[k] = CheckListBox->item(k)->checkState() == Qt::Checked;
  o.CBOtro = CBOtro->isChecked();
  o.EOtro = Utf8DesdeQ(EOtro->text());
  const int item = rgCriterioSeparacion->ItemIndex();
  // An index outside 0 to 4, such as -1, falls back to rule 0.
  o.criterio = static_cast<CriterioDeSeparacion>(item < 0 || item > 4 ? 0 : item);
  o.seCaracteres = seCaracteres->value();
  o.cbColumnasDiferentes = cbColumnasDiferentes->isChecked();
  // Ticked but disabled boxes count as off: cbOrdenar ticked with cbColumnasDiferentes unticked
  // gives false.
  o.cbOrdenar = o.cbColumnasDiferentes && cbOrdenar->isChecked();
  o.cbUbicarColumnasAlfinal = o.cbColumnasDiferentes && cbUbicarColumnasAlfinal->isChecked();
  return o;
}

void TFSepararCategoriasDialog::metodoAlgoritmo(TOperGen& operador) {
  // The flag is set only once the dialog has been accepted. A later call with it still set skips
  // exec and splits with the choices still in the widgets. A cancel sets Estado to 1 and leaves
  // the flag clear.
  if (!operador.AlgoritmoEjecutado) {
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    if (operador.Estado != 0) return;
    operador.AlgoritmoEjecutado = true;
  }
  if (operador.Estado != 0) return;
  SepararCategorias(operador, Opciones());
}

}  // namespace corvana
