/*
 * Lets the user say how a response becomes successes and failures and which curves to draw, and
 * hands those choices to the sensitivity and specificity computation. The constructor builds the
 * widgets and installs MetodoAlgoritmo as the operator's algorithm. When it runs, the dialog
 * passes itself as the question object, so the computation can call Mostrar for a response and
 * then read Opciones. The widgets are the only store of the choices, so Opciones reflects whatever
 * they hold at that moment.
 */
#include "stats/inference/ui/roc_curves_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "stats/inference/success_criteria.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {
namespace {

// Keeps the order of CriteriosDeExito(), so a radio item's index is also the index of its
// criterion; RgValoresdeCorteClick depends on that match.
QStringList TextosDeCriterios() {
  QStringList textos;
  for (const TCriterioDeExito& c : CriteriosDeExito()) textos << QTexto(c.texto);
  return textos;
}

}  // namespace

// Edit1 is created as a child of RgValoresdeCorte, and lbCategorias of gbCategorias, so in the
// class each parent must stay declared before its child: members are initialized in declaration
// order.
TFSens_Esp_VPred::TFSens_Esp_VPred(QWidget* parent)
    : TDialogoDePrueba(parent, "FSens_Esp_VPred"),
      Label1(new QLabel(Bevel1)),
      RgValoresdeCorte(new GrupoDeRadio(QTexto(Texto::SeConsideranExitosAValoresOpciones),
                                        TextosDeCriterios(), 1, Bevel1)),
      Edit1(new QLineEdit(QStringLiteral("0"), RgValoresdeCorte)),
      gbCategorias(new QGroupBox(QTexto(Texto::SensSeConsideraPositiva), Bevel1)),
      lbCategorias(new QListWidget(gbCategorias)),
      rgCriterioPronostico(new GrupoDeRadio(
          QTexto(Texto::SensCriterioPronostico),
          {QTexto(Texto::SensMayorOIgualQueUmbral), QTexto(Texto::SensMenorOIgualQueUmbral)}, 1,
          Bevel1)) {
  Label1->setObjectName(QStringLiteral("Label1"));
  RgValoresdeCorte->setObjectName(QStringLiteral("RgValoresdeCorte"));
  // Index 8 is the ninth criterion, so the list needs at least nine entries.
  RgValoresdeCorte->SetItemIndex(8);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  connect(RgValoresdeCorte, &GrupoDeRadio::itemClicked, this, [this] { RgValoresdeCorteClick(); });
  // Called by hand to place or hide Edit1 for the initial item, without waiting for a click.
  RgValoresdeCorteClick();
  gbCategorias->setObjectName(QStringLiteral("gbCategorias"));
  lbCategorias->setObjectName(QStringLiteral("lbCategorias"));
  (new QVBoxLayout(gbCategorias))->addWidget(lbCategorias);
  rgCriterioPronostico->setObjectName(QStringLiteral("rgCriterioPronostico"));
  rgCriterioPronostico->SetItemIndex(0);
  rgCriterioPronostico->hide();

  cbSensibilidad = Casilla("cbSensibilidad", Texto::SensSensibilidad, true);
  cbEspecificidad = Casilla("cbEspecificidad", Texto::SensEspecificidad, true);
  cbVPPositivo = Casilla("cbVPPositivo", Texto::SensVPPositivo, false);
  cbVPNegativo = Casilla("cbVPNegativo", Texto::SensVPNegativo, false);
  cbRoc = Casilla("cbRoc", Texto::SensCurvasRoc, false);
  // The clicked signal comes from the user and not from setChecked, so code that changes cbRoc
  // itself must also call cbRocClick.
  connect(cbRoc, &QCheckBox::clicked, this, [this] { cbRocClick(); });

  auto* curvas = new QVBoxLayout;
  for (QCheckBox* c : {cbSensibilidad, cbEspecificidad, cbVPPositivo, cbVPNegativo, cbRoc})
    curvas->addWidget(c);
  curvas->addStretch();
  auto* grupos = new QHBoxLayout;
  grupos->addWidget(gbCategorias);
  grupos->addWidget(RgValoresdeCorte);
  grupos->addWidget(rgCriterioPronostico);
  grupos->addLayout(curvas);
  auto* cuerpo = new QVBoxLayout;
  cuerpo->addWidget(Label1);
  cuerpo->addLayout(grupos);
  Armar(cuerpo, Texto::CmdCurvasDeSensibilidadEspecificidad, "SensyEspe", "sensibilidad");
  setWindowTitle(QTexto(Texto::SensTitulo));
  TOperGen& m = *Metodo;
  m.GraphicMethod = true;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::YaceptaClasificatorias};
  m.SetYlabel(std::string(TextoDe(Texto::SensRespuesta)));
  m.SetZlabel(std::string(TextoDe(Texto::SensVariablesDeDiagnostico)));
  // The lambda keeps a plain pointer to the dialog, so the algorithm may run only while the dialog
  // exists.
  m.Algoritmo = [this](TOperGen& op) { MetodoAlgoritmo(op); };
}

void TFSens_Esp_VPred::RgValoresdeCorteClick() {
  // The item index serves twice: as position in the criteria and as row of the group's grid. A
  // typed criterion at item 3 puts Edit1 in row 3, column 1. With no item chosen the index is
  // negative and the edit is hidden.
  const int item = RgValoresdeCorte->ItemIndex();
  const bool tecleado = item >= 0 && CriteriosDeExito()[static_cast<std::size_t>(item)].fuente ==
                                         TFuenteDeUmbral::Tecleado;
  auto* rejilla = static_cast<QGridLayout*>(RgValoresdeCorte->layout());
  // Taken out of its old cell first, since the row changes with the item. Removing it from the
  // layout does not hide it, hence the setVisible below.
  rejilla->removeWidget(Edit1);
  if (tecleado) rejilla->addWidget(Edit1, item, 1);
  Edit1->setVisible(tecleado);
}

void TFSens_Esp_VPred::cbRocClick() {
  const bool roc = cbRoc->isChecked();
  for (QCheckBox* c : {cbSensibilidad, cbEspecificidad, cbVPPositivo, cbVPNegativo}) {
    // The ticks are lost, not remembered: turning ROC on and off again leaves the four boxes
    // enabled but unchecked.
    if (roc) c->setChecked(false);
    c->setEnabled(!roc);
  }
}

void TFSens_Esp_VPred::FormShow(TOperGen& op, int jj) {
  Label1->setText(QString::fromStdString(op.LeerListaYEtiqueta(jj - 1)));
  // Both groups start hidden because the same dialog serves one response after another, and the
  // previous one may have had another type.
  gbCategorias->hide();
  RgValoresdeCorte->hide();
  const TGrilla* tabla = op.FuenteDatos();
  // jj counts from 1 and the list from 0, so response 1 is element 0. Without a table or a column
  // the type falls to tdIndefinido and neither group appears.
  const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, jj - 1);
  const TTipoDato tipo = tabla && columna >= 0 ? tabla->LeerTipoDato(columna) : tdIndefinido;
  switch (tipo) {
    case tdCategoria:
      lbCategorias->clear();
      for (const std::string& c : CategoriasDeRespuesta(op, jj))
        lbCategorias->addItem(QString::fromStdString(c));
      // Preselects the first category so that Opciones has one to return even if the user just
      // accepts.
      if (lbCategorias->count() > 0) lbCategorias->setCurrentRow(0);
      gbCategorias->show();
      break;
    case tdEntero:
    case tdReal:
    case tdfecha:
      RgValoresdeCorte->show();
      break;
    case tdIndefinido:
      break;
  }
}

bool TFSens_Esp_VPred::Mostrar(TOperGen& op, int jj) {
  FormShow(op, jj);
  return exec() == QDialog::Accepted;
}

TOpcionesSensibilidad TFSens_Esp_VPred::Opciones() const {
  // The criterion, threshold and category are filled in whichever group is visible, so the reader
  // must choose by the response's type. The category is empty when no row is current, and the
  // threshold travels as typed text, not yet converted.
  const QListWidgetItem* categoria = lbCategorias->currentItem();
  return {.criterio = RgValoresdeCorte->ItemIndex(),
          .umbral = Utf8DesdeQ(Edit1->text()),
          .categoria = categoria ? Utf8DesdeQ(categoria->text()) : std::string(),
          .cbSensibilidad = cbSensibilidad->isChecked(),
          .cbEspecificidad = cbEspecificidad->isChecked(),
          .cbVPPositivo = cbVPPositivo->isChecked(),
          .cbVPNegativo = cbVPNegativo->isChecked(),
          .cbRoc = cbRoc->isChecked()};
}

void TFSens_Esp_VPred::MetodoAlgoritmo(TOperGen& op) {
  CurvasDeSensibilidadEspecificidad(op, *this, Graficos.get());
}

}  // namespace corvana
