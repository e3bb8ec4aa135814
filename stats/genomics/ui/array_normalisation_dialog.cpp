/*
 * Lets the user pick a normalisation method and transformation, then applies them to the
 * partitions a TOperGen hands in one at a time. The constructor builds the controls and registers
 * MetodoAlgoritmo as the operator's callback. The first partition opens the dialog modally; once
 * it is accepted, later partitions go straight to NormalizarArreglos with the same choices.
 * corrida_ carries state from one partition to the next and is emptied when a run is confirmed.
 */
#include "stats/genomics/ui/array_normalisation_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <initializer_list>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "texts/genomics.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A titled column of radio buttons with ids 0, 1, ... in the items' order.
QButtonGroup* GrupoDeNormalizacion(QDialog* dialogo, QGroupBox* caja,
                                   std::initializer_list<IdTexto> items) {
  // Ids follow list position and are later cast straight to an enum, so the item order must match
  // the enumerators. In the method list NormIgualarQ50 is third and gets id 2. Nothing is checked
  // here, so checkedId() starts at -1.
  auto* grupo = new QButtonGroup(dialogo);
  auto* columna = new QVBoxLayout(caja);
  int id = 0;
  for (const IdTexto t : items) {
    auto* boton = new QRadioButton(QTexto(t), caja);
    grupo->addButton(boton, id++);
    columna->addWidget(boton);
  }
  return grupo;
}

}  // namespace

TFMA_ADN_Normalizacion::TFMA_ADN_Normalizacion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FMA_ADN_Normalizacion"));
  setWindowTitle(QTexto(Texto::NormTitulo));
  setModal(true);

  gbNormalizacion = new QGroupBox(QTexto(Texto::NormMetodo), this);
  gbNormalizacion->setObjectName(QStringLiteral("rgNormalizacion"));
  rgNormalizacion = GrupoDeNormalizacion(
      this, gbNormalizacion,
      {Texto::NormEstandarizar, Texto::NormIgualarQ75, Texto::NormIgualarQ50,
       Texto::NormIgualarCuantiles, Texto::NormEscoresNormales, Texto::NormRank});
  gbTransformacion = new QGroupBox(QTexto(Texto::NormTransformacion), this);
  gbTransformacion->setObjectName(QStringLiteral("rgTransformacion"));
  rgTransformacion = GrupoDeNormalizacion(
      this, gbTransformacion,
      {Texto::TransfIdentidad, Texto::NormLog2, Texto::NormLog10, Texto::NormLn});
  // Keeps checkedId() at 0 or above, which Opciones() relies on: it casts the transformation
  // without testing for -1.
  rgTransformacion->button(0)->setChecked(true);
  gbTransformacion->setEnabled(false);
  cbSobreEscribir = new QCheckBox(QTexto(Texto::GenesSobreescribir), this);
  cbSobreEscribir->setObjectName(QStringLiteral("cbSobreEscribir"));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(rgNormalizacion, &QButtonGroup::idClicked, this, [this](int) { rgNormalizacionClick(); });

  auto* grupos = new QHBoxLayout;
  grupos->addWidget(gbNormalizacion);
  grupos->addWidget(gbTransformacion);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(grupos);
  principal->addWidget(cbSobreEscribir);
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.MethodTitle = TextoDe(Texto::NormTitulo);
  m.MethodNickName = TextoDe(Texto::NormApodo);
  m.SetYlabel(std::string(TextoDe(Texto::GenesRolY)));
}

// The operator goes first, while the controls and corrida_ that its callback reaches still exist.
TFMA_ADN_Normalizacion::~TFMA_ADN_Normalizacion() { Metodo.reset(); }

void TFMA_ADN_Normalizacion::rgNormalizacionClick() {
  const int metodo = rgNormalizacion->checkedId();
  gbTransformacion->setEnabled(metodo >= 0 &&
                               AdmiteTransformacion(static_cast<TMetodoNormalizacion>(metodo)));
  // Resets even when the new method admits a transformation, so a choice made for the previous
  // method cannot linger in a disabled group that Opciones() still reads.
  rgTransformacion->button(0)->setChecked(true);
}

TOpcionesNormalizacion TFMA_ADN_Normalizacion::Opciones() const {
  TOpcionesNormalizacion o;
  // With no method checked the id is -1 and o.metodo keeps its default.
  if (const int metodo = rgNormalizacion->checkedId(); metodo >= 0)
    o.metodo = static_cast<TMetodoNormalizacion>(metodo);
  o.transformacion = static_cast<TTransformacionNormalizacion>(rgTransformacion->checkedId());
  o.sobrescribir = cbSobreEscribir->isChecked();
  return o;
}

void TFMA_ADN_Normalizacion::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) {
    // Cancelling leaves Estado at 1 and returns before the flag and corrida_ are touched.
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    if (operador.Estado != 0) return;
    operador.AlgoritmoEjecutado = true;
    corrida_ = {};
  }
  NormalizarArreglos(operador, Opciones(), corrida_);
}

}  // namespace corvana
