/*
 * Asks how the arrays are grouped into replicates and whether to store relevances or show a
 * percentage of genes, then passes the answers to FiltrarGenes. The operator calls MetodoAlgoritmo
 * for each partition; while AlgoritmoEjecutado is unset, it loads the array labels into the groups
 * frame, refreshes the controls and runs the dialog. The store-relevances box decides which other
 * controls are visible and what MuestraResultados reports. Options are read from the controls
 * again at each call, so they must stay unchanged during a run.
 */
#include "stats/genomics/ui/gene_filter_dialog.h"

#include <QtWidgets/QCheckBox>
#include <algorithm>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/genomics/ui/replicate_groups_frame.h"
#include "texts/genomics.h"

namespace corvana {

TFMicroarreglosFiltradoDialog::TFMicroarreglosFiltradoDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FMicroarreglosFiltradoDialog"));
  setWindowTitle(QTexto(Texto::GenesTitulo));
  setModal(true);

  idgrupos = new TIndentificadorGruposVariables(this);
  cbGuardarRelevancias = new QCheckBox(QTexto(Texto::GenesGuardarRelevancias), this);
  cbGuardarRelevancias->setObjectName(QStringLiteral("cbGuardarRelevancias"));
  cbGuardarRelevancias->setChecked(true);
  cbSobreEscribir = new QCheckBox(QTexto(Texto::GenesSobreescribir), this);
  cbSobreEscribir->setObjectName(QStringLiteral("cbSobreEscribir"));
  cbSobreEscribir->setChecked(true);
  sePorcentaje = new QSpinBox(this);
  sePorcentaje->setObjectName(QStringLiteral("sePorcentaje"));
  sePorcentaje->setRange(1, 100);
  sePorcentaje->setValue(5);
  lbMostrarPorcentaje = new QLabel(this);
  lbMostrarPorcentaje->setObjectName(QStringLiteral("lbMostrarPorcentaje"));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // Goes through OKBtnClick instead of accept, so that a dialog without labelled groups stays
  // open.
  connect(botones, &QDialogButtonBox::accepted, this, [this] { OKBtnClick(); });

  auto* porcentaje = new QHBoxLayout;
  porcentaje->addWidget(sePorcentaje);
  porcentaje->addWidget(lbMostrarPorcentaje);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(idgrupos);
  principal->addWidget(cbGuardarRelevancias);
  principal->addWidget(cbSobreEscribir);
  principal->addLayout(porcentaje);
  principal->addWidget(botones);

  connect(cbGuardarRelevancias, &QCheckBox::toggled, this, [this](bool) { cbGuardarRelevanciasClick(); });
  connect(sePorcentaje, &QSpinBox::valueChanged, this, [this](int) { sePorcentajeChange(); });

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
  // The initial check and the value 5 were set before the signals were connected, so both handlers
  // are called by hand to bring the label and visibility into line.
  sePorcentajeChange();
  cbGuardarRelevanciasClick();
}

// Destroys the operator while the controls its callback uses are still alive.
TFMicroarreglosFiltradoDialog::~TFMicroarreglosFiltradoDialog() { Metodo.reset(); }

void TFMicroarreglosFiltradoDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.MethodTitle = TextoDe(Texto::GenesTitulo);
  m.MethodNickName = TextoDe(Texto::FiltrosApodo);
  m.SetYlabel(std::string(TextoDe(Texto::GenesRolY)));
  m.SetXlabel(std::string(TextoDe(Texto::GenesRolX)));
}

void TFMicroarreglosFiltradoDialog::OKBtnClick() {
  // One non-empty label is enough: "", "A", "" passes, while "", "" is refused. all_of is true for
  // an empty list, so having no labels is refused too.
  if (idgrupos->r.empty() || std::ranges::all_of(idgrupos->Etiquetas(), [](const std::string& e) {
        return e.empty();
      })) {
    Ui().Advertencia(std::string(TextoDe(Texto::GenesSinGrupos)));
    return;
  }
  accept();
}

void TFMicroarreglosFiltradoDialog::FormShow() {
  // This runs before exec(), when the dialog is still hidden; Qt remembers the focus request and
  // applies it once the window appears.
  idgrupos->Edit1->selectAll();
  idgrupos->Edit1->setFocus();
  cbGuardarRelevanciasClick();
  sePorcentajeChange();
}

void TFMicroarreglosFiltradoDialog::cbGuardarRelevanciasClick() {
  // The two modes exclude each other: storing shows the overwrite box, otherwise the percentage
  // and its label appear. Hidden controls keep their values, and Opciones() copies them regardless
  // of mode.
  const bool guardar = cbGuardarRelevancias->isChecked();
  cbSobreEscribir->setVisible(guardar);
  sePorcentaje->setVisible(!guardar);
  lbMostrarPorcentaje->setVisible(!guardar);
}

void TFMicroarreglosFiltradoDialog::sePorcentajeChange() {
  lbMostrarPorcentaje->setText(QDesdeUtf8(Formatear(Texto::GenesMostrarPorcentaje, sePorcentaje->value(), "%")));
}

TOpcionesGenes TFMicroarreglosFiltradoDialog::Opciones() const {
  TOpcionesGenes o;
  o.etiquetas = idgrupos->Etiquetas();
  o.guardarRelevancias = cbGuardarRelevancias->isChecked();
  o.sobrescribir = cbSobreEscribir->isChecked();
  o.porcentaje = sePorcentaje->value();
  return o;
}

bool TFMicroarreglosFiltradoDialog::MuestraResultados() const { return !cbGuardarRelevancias->isChecked(); }

void TFMicroarreglosFiltradoDialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) {
    std::vector<std::string> arreglos;
    // Labels are gathered in ListaY order and loaded before the dialog opens, so the user groups
    // the arrays of the current run.
    for (int v = 0; v < operador.ListaY.Count(); ++v) arreglos.push_back(operador.LeerListaYEtiqueta(v));
    idgrupos->LlenarArreglos(arreglos);
    FormShow();
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    // A cancelled dialog leaves Estado at 1 and FiltrarGenes is not called.
    if (operador.Estado != 0) return;
  }
  FiltrarGenes(operador, Opciones());
}

}  // namespace corvana
