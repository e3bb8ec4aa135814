/*
 * Builds the form for regression trees, configures its operator and turns the state of the
 * controls into the options of a run. The constructor lays out the controls first, then creates
 * the operator on them and lets FormCreate fill in its settings and callback. During a run the
 * operator calls MetodoAlgoritmo, which asks the user if needed and passes a fresh reading of
 * Opciones to the computation.
 */
#include "stats/multivariate/ui/regression_tree_dialog.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <limits>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

TFRegressionTreeDialog::TFRegressionTreeDialog(QWidget* parent)
    : QDialog(parent),
      rgMedidas(new GrupoDeRadio(
          QTexto(Texto::ArbolesCRMedidas),
          {QTexto(Texto::ArbolesCRDeviance), QTexto(Texto::ArbolesCRSumaDeCuadrados)}, 1, this)),
      edUmbral(new QLineEdit(QStringLiteral("0"), this)),
      seTamanoMinimo(new QSpinBox(this)) {
  setObjectName(QStringLiteral("FRegressionTreeDialog"));
  setWindowTitle(QTexto(Texto::ArbolesCRTitulo));
  setModal(true);
  rgMedidas->setObjectName(QStringLiteral("rgMedidas"));
  rgMedidas->SetItemIndex(0);
  edUmbral->setObjectName(QStringLiteral("edUmbral"));
  seTamanoMinimo->setObjectName(QStringLiteral("seTamanoMinimo"));
  // The spin box accepts 0, but Opciones raises it to 1, so 0 and 1 give the same run.
  seTamanoMinimo->setRange(0, std::numeric_limits<int>::max());
  seTamanoMinimo->setValue(5);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* campos = new QFormLayout;
  campos->addRow(QTexto(Texto::ArbolesCRUmbral), edUmbral);
  campos->addRow(QTexto(Texto::ArbolesCRMinimoTamano), seTamanoMinimo);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(rgMedidas);
  capa->addLayout(campos);
  capa->addWidget(botones);
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
}

// The operator was built on formulario_, so it is released while the dialog's child widgets still
// exist; the base destructor deletes those later.
TFRegressionTreeDialog::~TFRegressionTreeDialog() { Metodo.reset(); }

void TFRegressionTreeDialog::FormCreate() {
  TOperGen& m = *Metodo;
  // The callback captures this, so the operator must not outlive the dialog that owns it.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.SetHelpPDF("trees");
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas,
                                         TOpSel::ZaceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::ArbolesCRTituloDelMetodo);
  m.MethodNickName = "RT";
  m.SetYlabel(std::string(TextoDe(Texto::VariablesDependientes)));
  m.SetZlabel(std::string(TextoDe(Texto::Regresoras)));
}

TOpcionesArbolesCR TFRegressionTreeDialog::Opciones() const {
  TOpcionesArbolesCR o;
  // Index 0 and no selection both give type 0.
  o.tipo = rgMedidas->ItemIndex() == 1 ? 1 : 0;
  const std::string umbral = convertirnumeromalescrito(edUmbral->text().toStdString());
  // The converted text is tested before StrToFloat sees it, so an entry such as "abc" gives 0.
  o.umbral = EsUnNumero(umbral) ? StrToFloat(umbral) : 0;
  o.tamanoMinimo = std::max(seTamanoMinimo->value(), 1);
  return o;
}

void TFRegressionTreeDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Cancelling sets Estado to 1 and the next line leaves without computing. Once
  // AlgoritmoEjecutado is true the form stays closed and Estado keeps its value.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  ArbolesDeClasificacionRegresion(operador, Opciones(), Graficos.get());
}

}  // namespace corvana
