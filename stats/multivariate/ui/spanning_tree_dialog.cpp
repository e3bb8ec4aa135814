/*
 * Runs the minimum spanning tree analysis behind a form with a single check box. The constructor
 * builds the controls and then the operator, whose callback leads to MetodoAlgoritmo. That method
 * decides whether the user has to be asked and draws through Corrida, a member, so its state lasts
 * from one partition to the next.
 */
#include "stats/multivariate/ui/spanning_tree_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

TFMST::TFMST(QWidget* parent)
    : QDialog(parent),
      cbParEnMismoGrafico(
          new QCheckBox(QTexto(Texto::ParticionesEnElMismoGraficoMinuscula), this)) {
  setObjectName(QStringLiteral("FMST"));
  setWindowTitle(QTexto(Texto::ArbolTituloDelMetodo));
  setModal(true);
  cbParEnMismoGrafico->setObjectName(QStringLiteral("cbParEnMismoGrafico"));
  cbParEnMismoGrafico->setChecked(false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(cbParEnMismoGrafico);
  capa->addWidget(botones);
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
}

// The operator was built on formulario_, so it goes before the base destructor deletes the child
// widgets.
TFMST::~TFMST() { Metodo.reset(); }

void TFMST::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump.clear();
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::ArbolTituloDelMetodo);
  m.MethodNickName = "MST";
  // The operator's Y variables supply the vertical axis and its Z variables the horizontal one.
  m.SetYlabel(std::string(TextoDe(Texto::EjeY)));
  m.SetZlabel(std::string(TextoDe(Texto::EjeX)));
}

TOpcionesArbol TFMST::Opciones() const {
  return {.particionesEnElMismoGrafico = cbParEnMismoGrafico->isChecked()};
}

void TFMST::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) {
    // Without by-variables there is nothing to choose: the form is not shown.
    const bool conParticiones = operador.ListaB.Count() > 0;
    cbParEnMismoGrafico->setVisible(conParticiones);
    // The condition groups as (no partitions or accepted) ? 0 : 1. With no by-variables the short
    // circuit skips exec and Estado becomes 0; a cancelled form gives 1.
    operador.Estado = !conParticiones || exec() == QDialog::Accepted ? 0 : 1;
  }
  // A nonzero Estado ends the call here, and so does an empty Graficos, which is dereferenced
  // below.
  if (operador.Estado != 0 || !Graficos) return;
  ArbolDeRecorridoMinimo(operador, Opciones(), Corrida, *Graficos);
}

}  // namespace corvana
