/*
 * Holds the settings of the star plots and runs the drawing on behalf of the analysis operator.
 * The constructor gives the controls their starting values, then builds the form and the operator
 * and installs MetodoAlgoritmo as the callback. That callback never opens the dialog: it reads the
 * check boxes through Opciones and goes straight to GraficoDeEstrellas, with Corrida kept between
 * calls.
 */
#include "stats/descriptive/ui/star_plot_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "texts/shared.h"

namespace corvana {

TStarPlotForm::TStarPlotForm(QWidget* parent)
    : QDialog(parent),
      SpinEdit1(new QSpinBox(this)),
      Label1(new QLabel(QTexto(Texto::EstrellasColumnasDelArreglo), this)),
      cbEstrellaCerrada(new QCheckBox(QTexto(Texto::EstrellasEstrellaCerrada), this)),
      CbEstrellaConTerminales(new QCheckBox(QTexto(Texto::EstrellasConTerminaciones), this)),
      Image1(new QLabel(this)) {
  setObjectName(QStringLiteral("StarPlotForm"));
  setWindowTitle(QTexto(Texto::CmdGraficoDeEstrellas));
  setModal(true);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(1, 1000);
  Label1->setObjectName(QStringLiteral("Label1"));
  cbEstrellaCerrada->setObjectName(QStringLiteral("cbEstrellaCerrada"));
  // As the callback shows no dialog, this value and the one for the end marks act as the run's
  // defaults; changing either changes the plots drawn from the menu.
  cbEstrellaCerrada->setChecked(false);
  CbEstrellaConTerminales->setObjectName(QStringLiteral("CbEstrellaConTerminales"));
  CbEstrellaConTerminales->setChecked(true);
  Image1->setObjectName(QStringLiteral("Image1"));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Created without a parent; addLayout below hands it to the main layout, which then owns it.
  auto* columnas = new QHBoxLayout;
  columnas->addWidget(Label1);
  columnas->addWidget(SpinEdit1);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(Image1);
  capa->addLayout(columnas);
  capa->addWidget(cbEstrellaCerrada);
  capa->addWidget(CbEstrellaConTerminales);
  capa->addWidget(botones);
  // The window follows the size hint of its contents and the user cannot resize it.
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// Releases the operator ahead of Corrida and the child widgets, since its callback uses both
// through this dialog.
TStarPlotForm::~TStarPlotForm() { Metodo.reset(); }

void TStarPlotForm::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "estrellas";
  m.GraphicMethod = false;
  // Only the classification criteria are marked optional; the Y variables remain required.
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::CmdGraficoDeEstrellas);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));
}

TOpcionesEstrellas TStarPlotForm::Opciones() const {
  return {.estrellaCerrada = cbEstrellaCerrada->isChecked(),
          .conTerminaciones = CbEstrellaConTerminales->isChecked()};
}

void TStarPlotForm::MetodoAlgoritmo(TOperGen& operador) {
  // Estado is not consulted, because no dialog sets it here; the check just keeps the dereference
  // below from meeting a null Graficos.
  if (!Graficos) return;
  GraficoDeEstrellas(operador, Opciones(), Corrida, *Graficos);
}

}  // namespace corvana
