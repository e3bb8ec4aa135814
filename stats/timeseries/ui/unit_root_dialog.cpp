/*
 * Offers the options of the unit-root test and runs it for one partition at a time. The operator
 * calls MetodoAlgoritmo, which keeps the operator in enCurso_ and blocks in a modal loop;
 * accepting the dialog runs PruebaDeRaizUnitaria on that operator with the boxes as they then
 * stand. Cancelling runs nothing, and either way enCurso_ is cleared once the loop ends.
 */
#include "stats/timeseries/ui/unit_root_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "texts/timeseries.h"

namespace corvana {

TFSTRaUnit::TFSTRaUnit(QWidget* parent)
    : QDialog(parent), ResultsHeading(EncabezadosDeRaizUnitaria()) {
  setObjectName(QStringLiteral("FSTRaUnit"));
  setWindowTitle(QTexto(Texto::RaizUnitariaDialogo));
  gbPruebas = new QGroupBox(QTexto(Texto::RaizUnitariaGrupo), this);
  cb_DF = new QCheckBox(QTexto(Texto::RaizUnitariaDickeyFuller), gbPruebas);
  cb_Cte_DF = new QCheckBox(QTexto(Texto::RaizUnitariaConstante), gbPruebas);
  cb_Trend_DF = new QCheckBox(QTexto(Texto::RaizUnitariaTendencia), gbPruebas);
  cb_DF->setObjectName(QStringLiteral("cb_DF"));
  cb_Cte_DF->setObjectName(QStringLiteral("cb_Cte_DF"));
  cb_Trend_DF->setObjectName(QStringLiteral("cb_Trend_DF"));
  for (QCheckBox* c : {cb_DF, cb_Cte_DF, cb_Trend_DF}) c->setChecked(true);
  // The constant and trend boxes belong to the Dickey-Fuller regression: indented under it.
  auto* grupo = new QVBoxLayout(gbPruebas);
  grupo->addWidget(cb_DF);
  auto* opciones = new QVBoxLayout;
  opciones->setContentsMargins(20, 0, 0, 0);
  opciones->addWidget(cb_Cte_DF);
  opciones->addWidget(cb_Trend_DF);
  grupo->addLayout(opciones);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // Goes to AceptarBtnClick and not straight to accept, which would close the dialog without
  // running the test.
  connect(botones, &QDialogButtonBox::accepted, this, &TFSTRaUnit::AceptarBtnClick);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(gbPruebas);
  raiz->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.MethodTitle = TextoDe(Texto::RaizUnitariaTitulo);
  m.MethodNickName = "RUNIT";
  m.HelpJump = "SeriesRaizUnitaria";
  m.SetYlabel(std::string(TextoDe(Texto::RaizUnitariaSeries)));
}

TFSTRaUnit::~TFSTRaUnit() { Metodo.reset(); }

TOpcionesRaizUnitaria TFSTRaUnit::Opciones() const {
  // The constant and trend boxes are read even with cb_DF unchecked; the report then makes no fit
  // and ignores them.
  return {.dickeyFuller = cb_DF->isChecked(),
          .constante = cb_Cte_DF->isChecked(),
          .tendencia = cb_Trend_DF->isChecked()};
}

void TFSTRaUnit::MetodoAlgoritmo(TOperGen& operador) {
  operador.AlgoritmoEjecutado = true;
  enCurso_ = &operador;
  exec();
  enCurso_ = nullptr;
}

void TFSTRaUnit::AceptarBtnClick() {
  // The test runs before the dialog closes because enCurso_ is set only while exec is running.
  // Outside a run it is null and the dialog just closes.
  if (enCurso_ != nullptr) PruebaDeRaizUnitaria(*enCurso_, ResultsHeading, Opciones());
  accept();
}

}  // namespace corvana
