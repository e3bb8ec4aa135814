/*
 * Builds the controls for the histogram options and passes their state to the calculation. The
 * constructor lays out two tabs, then creates the operator and gives it a callback into the form.
 * When the operator calls back, MetodoAlgoritmo reads the controls afresh through Opciones and
 * hands the result to HistogramasDeLaParticion, so a changed control counts from the next call.
 * Radio choices travel as zero-based positions, which ties the order of the items to the meaning
 * of the options.
 */
#include "charts/ui/histogram_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <initializer_list>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kClasesMinimas = 3;
constexpr int kClasesMaximas = 40;

GrupoDeRadio* Grupo(QWidget* padre, const char* nombre, std::initializer_list<IdTexto> items,
                    int elegido) {
  QStringList textos;
  for (IdTexto t : items) textos << QTexto(t);
  auto* grupo = new GrupoDeRadio(QString(), textos, 1, padre);
  grupo->setObjectName(QString::fromLatin1(nombre));
  grupo->SetItemIndex(elegido);
  return grupo;
}

}  // namespace

THistogramaDialog::THistogramaDialog(QWidget* parent)
    : QDialog(parent), PageControl1(new QTabWidget(this)) {
  setObjectName(QStringLiteral("HistogramaDialog"));
  setWindowTitle(QTexto(Texto::Histograma));
  PageControl1->setObjectName(QStringLiteral("PageControl1"));

  auto* general = new QWidget;
  general->setObjectName(QStringLiteral("TabSheet1"));
  // The position chosen here becomes tipo, so reordering the items changes what each value means.
  // The initial 1 selects HistRelativas, the second item.
  RgFrecuencias = Grupo(general, "RgFrecuencias",
                        {Texto::HistAbsolutas, Texto::HistRelativas, Texto::HistAbsolutasAcumuladas,
                         Texto::HistRelativasAcumuladas, Texto::HistDensidad},
                        1);
  rgNIntervalos = Grupo(general, "rgNIntervalos", {Texto::HistAutomatico, Texto::HistManual}, 0);
  SpinEdit1 = new QSpinBox(general);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(kClasesMinimas, kClasesMaximas);
  SpinEdit1->setValue(kClasesMinimas);
  cbPoligono = new QCheckBox(QTexto(Texto::HistPoligono), general);
  cbPoligono->setObjectName(QStringLiteral("cbPoligono"));
  auto* disposicionGeneral = new QVBoxLayout(general);
  for (QWidget* w : {static_cast<QWidget*>(RgFrecuencias), static_cast<QWidget*>(rgNIntervalos),
                     static_cast<QWidget*>(SpinEdit1), static_cast<QWidget*>(cbPoligono)})
    disposicionGeneral->addWidget(w);

  auto* ajustes = new QWidget;
  ajustes->setObjectName(QStringLiteral("TabSheet2"));
  rgAjuste =
      Grupo(ajustes, "rgAjuste",
            {Texto::KWNinguna, Texto::MlgDistribucionNormal, Texto::HistChiCuadradoCentral}, 0);
  (new QVBoxLayout(ajustes))->addWidget(rgAjuste);

  // The pages were created without a parent; addTab hands them to the tab widget, which deletes
  // them with itself.
  PageControl1->addTab(general, QTexto(Texto::KWPaginaGeneral));
  PageControl1->addTab(ajustes, QTexto(Texto::FrecPaginaAjustes));
  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PageControl1);
  principal->addWidget(botones);

  // The form adapter must exist before the operator that receives it. As a child of the dialog it
  // is deleted by Qt.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "histograma";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::Histograma);
  m.MethodNickName.clear();
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
}

// The operator goes while the controls and formulario_ still exist, since the base class deletes
// those children later. The destructor is defined here because the header only declares TOperGen,
// and unique_ptr needs the full type to delete it.
THistogramaDialog::~THistogramaDialog() { Metodo.reset(); }

TOpcionesHistograma THistogramaDialog::Opciones() const {
  TOpcionesHistograma o;
  o.tipo = RgFrecuencias->ItemIndex();
  o.automatico = rgNIntervalos->ItemIndex() == 0;
  // The count is copied even when automatico is true. An untouched form gives tipo 1, automatico
  // true, clases 3, poligono false and ajuste 0.
  o.clases = SpinEdit1->value();
  o.poligono = cbPoligono->isChecked();
  o.ajuste = rgAjuste->ItemIndex();
  return o;
}

void THistogramaDialog::MetodoAlgoritmo(TOperGen& operador) {
  HistogramasDeLaParticion(operador, Opciones());
}

}  // namespace corvana
