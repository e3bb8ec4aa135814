/*
 * Gathers the settings for species accumulation curves and draws them partition by partition. The
 * constructor builds the widgets with their default values, then the operator, whose callback is
 * MetodoAlgoritmo. The first call opens the form; after acceptance, each call reads the widgets
 * through Opciones and passes them to CurvasDeAcumulacionDeEspecies with the shared graph
 * collection and the remembered graph index.
 */
#include "stats/ecology/ui/species_accumulation_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "texts/ecology.h"

namespace corvana {

TFCurvasDeAcumulacionDeEspeciesDialog::TFCurvasDeAcumulacionDeEspeciesDialog(QWidget* parent)
    : QDialog(parent),
      cbParEnMismoGrafico(new QCheckBox(QTexto(Texto::AcumMismoGrafico), this)),
      lbNumeroTrayectorias(new QLineEdit(QStringLiteral("300"), this)),
      SpinEdit1(new QSpinBox(this)),
      Label1(new QLabel(QTexto(Texto::AcumIntervalo), this)) {
  setObjectName(QStringLiteral("FCurvasDeAcumulacionDeEspeciesDialog"));
  setWindowTitle(QTexto(Texto::AcumTitulo));
  setModal(true);
  cbParEnMismoGrafico->setObjectName(QStringLiteral("cbParEnMismoGrafico"));
  lbNumeroTrayectorias->setObjectName(QStringLiteral("lbNumeroTrayectorias"));
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  Label1->setObjectName(QStringLiteral("Label1"));
  // The confidence level is a whole percentage from 50 to 99, so the spin box itself rules out
  // values such as 0 or 100.
  SpinEdit1->setRange(50, 99);
  SpinEdit1->setValue(95);

  auto* campos = new QFormLayout;
  campos->addRow(QTexto(Texto::AcumCiclos), lbNumeroTrayectorias);
  campos->addRow(Label1, SpinEdit1);
  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(campos);
  principal->addWidget(cbParEnMismoGrafico);
  principal->addWidget(botones);

  // The button box must exist by this point, because the operator wires it through the form
  // adapter.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::AcumTitulo);
  m.MethodNickName = "CAE";
  m.SetYlabel(std::string(TextoDe(Texto::AcumIdentificador)));
}

// Releases the operator while the widgets are still alive; the header knows TOperGen only by a
// forward declaration, so this cannot be inline there.
TFCurvasDeAcumulacionDeEspeciesDialog::~TFCurvasDeAcumulacionDeEspeciesDialog() { Metodo.reset(); }

TOpcionesAcumulacion TFCurvasDeAcumulacionDeEspeciesDialog::Opciones() const {
  TOpcionesAcumulacion o;
  // The number of trajectories is passed on as typed, initially "300"; this dialog neither parses
  // nor checks it.
  o.trayectorias = lbNumeroTrayectorias->text().toStdString();
  o.confianzaPorCiento = SpinEdit1->value();
  o.particionesEnElMismoGrafico = cbParEnMismoGrafico->isChecked();
  return o;
}

void TFCurvasDeAcumulacionDeEspeciesDialog::MetodoAlgoritmo(TOperGen& op) {
  if (!op.AlgoritmoEjecutado) {
    op.Estado = exec() == QDialog::Accepted ? 0 : 1;
    // A cancelled form leaves AlgoritmoEjecutado false, so the run is not marked as started.
    if (op.Estado != 0) return;
    op.AlgoritmoEjecutado = true;
  }
  // Tested outside the block above so that it also covers later partitions, which skip the form.
  // Without a graph collection there is nowhere to draw, and dereferencing Graficos below needs
  // it.
  if (op.Estado != 0 || !Graficos) return;
  CurvasDeAcumulacionDeEspecies(op, Opciones(), *Graficos, indiceDelGrafico_);
}

}  // namespace corvana
