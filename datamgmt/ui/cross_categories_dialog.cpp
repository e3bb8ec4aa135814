/*
 * Asks how the values of several columns are to be joined and runs the join as the algorithm of an
 * operator that the dialog owns. Running that operator calls MetodoAlgoritmo, which shows the
 * dialog modally, turns its widgets into an OpcionesDeCruce and passes this to CruzarColumnas. The
 * position of the chosen radio item doubles as the SeparadorDeCruce value, so the list and the
 * enumeration must keep the same order.
 */
#include "datamgmt/ui/cross_categories_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <string>

#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Order matters: Opciones casts the item's index to SeparadorDeCruce. The item for the point, for
// example, has index 1, so Punto must be 1 as well.
QStringList ItemsDeCruce() {
  return {QTexto(Texto::CruzarGuionBajo), QTexto(Texto::CruzarPunto),
          QTexto(Texto::CruzarEspacio),   QTexto(Texto::CruzarNulo),
          QTexto(Texto::CruzarMasMenos),  QTexto(Texto::CruzarParentesis),
          QTexto(Texto::SeparadorOtro),   QTexto(Texto::CruzarMultiples)};
}

}  // namespace

TFCruzarCaterogiasDialog::TFCruzarCaterogiasDialog(QWidget* parent)
    : QDialog(parent),
      RadioGroup1(
          new GrupoDeRadio(QTexto(Texto::CruzarSeleccioneSeparador), ItemsDeCruce(), 1, this)),
      EOtro(new QLineEdit(QStringLiteral(";"), this)),
      lbPlantilla(new QLabel(QTexto(Texto::CruzarPlantilla), this)),
      lbMultiple(new QLineEdit(this)),
      cbRegistrosCompletos(new QCheckBox(QTexto(Texto::CruzarRegistrosCompletos), this)) {
  setObjectName(QStringLiteral("FCruzarCaterogiasDialog"));
  setWindowTitle(QTexto(Texto::CruzarCaption));
  setModal(true);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->SetItemIndex(static_cast<int>(SeparadorDeCruce::Punto));
  EOtro->setObjectName(QStringLiteral("EOtro"));
  lbMultiple->setObjectName(QStringLiteral("lbMultiple"));
  lbPlantilla->setBuddy(lbMultiple);
  cbRegistrosCompletos->setObjectName(QStringLiteral("cbRegistrosCompletos"));
  connect(RadioGroup1, &GrupoDeRadio::itemClicked, this,
          &TFCruzarCaterogiasDialog::RadioGroup1Click);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // The form has no help of its own.
  botones->button(QDialogButtonBox::Help)->hide();
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(RadioGroup1);
  principal->addWidget(EOtro);
  principal->addWidget(lbPlantilla);
  principal->addWidget(lbMultiple);
  principal->addWidget(cbRegistrosCompletos);
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
  // The initial item was set before the signal was connected, so the handler is called by hand;
  // without this the separator and template fields would all stay visible until the first click.
  RadioGroup1Click(RadioGroup1->ItemIndex());
}

// Releases the operator while the dialog's child widgets still exist; the base class deletes those
// later.
TFCruzarCaterogiasDialog::~TFCruzarCaterogiasDialog() { FMetodo.reset(); }

void TFCruzarCaterogiasDialog::ConfigurarMetodo() {
  TOperGen& m = *FMetodo;
  // The captured pointer stays valid for as long as the operator lives, because the dialog owns
  // it.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::CruzarTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
}

void TFCruzarCaterogiasDialog::RadioGroup1Click(int item) {
  EOtro->setVisible(item == static_cast<int>(SeparadorDeCruce::Otro));
  const bool plantilla = item == static_cast<int>(SeparadorDeCruce::Plantilla);
  lbPlantilla->setVisible(plantilla);
  lbMultiple->setVisible(plantilla);
}

// The clamp keeps the cast in range: an index of -1 becomes 0, the first item. The missing-value
// flag comes from the member, not from the check box, so it holds what MetodoAlgoritmo last
// stored.
OpcionesDeCruce TFCruzarCaterogiasDialog::Opciones() const {
  OpcionesDeCruce o;
  o.separador = static_cast<SeparadorDeCruce>(
      std::clamp(RadioGroup1->ItemIndex(), 0, NumeroDeSeparadoresDeCruce - 1));
  o.EOtro = Utf8DesdeQ(EOtro->text());
  o.lbMultiple = Utf8DesdeQ(lbMultiple->text());
  o.omitirfaltantes = omitirfaltantes;
  return o;
}

void TFCruzarCaterogiasDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Shown every time the algorithm runs.
  operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  // Set on Cancel too; Estado is what tells the outcomes apart, 0 for accepted and 1 for
  // cancelled.
  operador.AlgoritmoEjecutado = true;
  if (operador.Estado != 0) return;
  // Must come before Opciones, which copies this member.
  omitirfaltantes = cbRegistrosCompletos->isChecked();
  CruzarColumnas(operador, Opciones());
}

}  // namespace corvana
