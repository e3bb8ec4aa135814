/*
 * Builds the pie-chart form, configures its analysis operator and passes the controls' values to
 * the drawing routine. PrepararComando adapts the operator to classes in rows or in columns and
 * must come before the run, since Opciones reads the radio group it sets. During the run the
 * operator calls back into MetodoAlgoritmo, which draws into the shared graph collection, shows
 * the resulting column count and records the groups.
 */
#include "stats/descriptive/ui/pie_chart_dialog.h"

#include <algorithm>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

TFPiePlot::TFPiePlot(QWidget* parent)
    : QDialog(parent),
      SpinEdit1(new QSpinBox(this)),
      Image1(new QLabel(this)),
      SpinEdit2(new QSpinBox(this)),
      Label1(new QLabel(QTexto(Texto::TortaSeparacion), this)),
      Label2(new QLabel(QTexto(Texto::MenuNumeroDeColumnas), this)),
      cbEfecto3D(new QCheckBox(QTexto(Texto::TortaEfecto3D), this)),
      cbAnillo(new QCheckBox(this)),
      rgCategorias(new GrupoDeRadio(
          QString(), {QTexto(Texto::TablasFilas), QTexto(Texto::TablasColumnas)}, 1, this)) {
  setObjectName(QStringLiteral("FPiePlot"));
  setWindowTitle(QTexto(Texto::TortaTitulo));
  setModal(true);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(1, 1000);
  // The numbering of labels and spin boxes is crossed: Label2 captions SpinEdit1, the number of
  // columns, and Label1 captions SpinEdit2, the separation that Opciones reads.
  Image1->setObjectName(QStringLiteral("Image1"));
  SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
  SpinEdit2->setRange(0, 50);
  SpinEdit2->setValue(0);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2->setObjectName(QStringLiteral("Label2"));
  cbEfecto3D->setObjectName(QStringLiteral("cbEfecto3D"));
  cbEfecto3D->setChecked(false);
  cbAnillo->setObjectName(QStringLiteral("cbAnillo"));
  cbAnillo->setChecked(false);
  rgCategorias->setObjectName(QStringLiteral("rgCategorias"));
  rgCategorias->SetItemIndex(0);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* controles = new QGridLayout;
  controles->addWidget(Label2, 0, 0);
  controles->addWidget(SpinEdit1, 0, 1);
  controles->addWidget(Label1, 1, 0);
  controles->addWidget(SpinEdit2, 1, 1);
  controles->addWidget(cbEfecto3D, 2, 0);
  controles->addWidget(cbAnillo, 2, 1);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(Image1);
  capa->addLayout(controles);
  capa->addWidget(rgCategorias);
  capa->addWidget(botones);
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// Resetting in the body destroys the operator, whose callback holds `this`, before Corrida and the
// list of groups, and while the child widgets still exist.
TFPiePlot::~TFPiePlot() { Metodo.reset(); }

void TFPiePlot::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "tortas";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas};
  m.MethodTitle = TextoDe(Texto::TortaTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::ClasesSectoresDeLaTorta)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));
}

// Each branch reverses the other, so preparing columns after rows leaves neither the
// classification flag nor the frequency label behind.
void TFPiePlot::PrepararComando(int categorias) {
  TOperGen& m = *Metodo;
  if (categorias == 0) {
    m.OpcionesSelector.Incluir(TOpSel::YaceptaClasificatorias);
    m.SetFLabel(std::string(TextoDe(Texto::MedResFrecuenciaSoloUna)));
  } else {
    m.OpcionesSelector.Excluir(TOpSel::YaceptaClasificatorias);
    m.SetFLabel("");
  }
  rgCategorias->SetItemIndex(categorias);
}

// An index other than 1, including -1 for no selection, counts as classes in rows.
TOpcionesTorta TFPiePlot::Opciones() const {
  return {.categorias = rgCategorias->ItemIndex() == 1 ? 1 : 0,
          .separacion = SpinEdit2->value(),
          .efecto3D = cbEfecto3D->isChecked(),
          .anillo = cbAnillo->isChecked()};
}

void TFPiePlot::MetodoAlgoritmo(TOperGen& operador) {
  // Without a graph collection nothing is drawn, and the column count and the groups keep their
  // earlier values.
  if (!Graficos) return;
  // The spin box limits what it shows to 1..1000, so a returned 0 would appear as 1.
  SpinEdit1->setValue(GraficoDeTortas(operador, Opciones(), Corrida, *Graficos));
  // A partition without treatments still counts as one group: Count() = 0 gives Tratamientos = 1
  // with an empty name list, while 3 gives 3 and three names.
  Tratamientos = std::max(operador.ListaTratamientos.Count(), 1);
  // This runs once per partition, so the names of the previous one are dropped first.
  ListaTratamientos.clear();
  for (int k = 0; k < operador.ListaTratamientos.Count(); ++k)
    ListaTratamientos.push_back(operador.ListaTratamientos.Strings(k));
}

}  // namespace corvana
