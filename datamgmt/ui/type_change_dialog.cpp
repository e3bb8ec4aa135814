/*
 * Puts one modal question with three ways of turning categories into numbers and a box to reuse
 * the answer. Preguntar runs the dialog and returns the choice as a CambioDeTipoElegido, or
 * nothing when it is cancelled. The widgets are not reset between calls, so a second call on the
 * same object starts from the previous choice.
 */
#include "datamgmt/ui/type_change_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

TFMensajeCambioTipoDatosDialog::TFMensajeCambioTipoDatosDialog(QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(QTexto(Texto::CambioTipoPregunta), this)),
      rgTransformacion(
          new GrupoDeRadio(QTexto(Texto::CambioTipoCriterio),
                           {QTexto(Texto::CambioTipoDesdeCero), QTexto(Texto::CambioTipoDesdeUno),
                            QTexto(Texto::CambioTipoSimbolosNumericos)},
                           1, this)),
      cbMismoCriterio(new QCheckBox(QTexto(Texto::CambioTipoMismoCriterio), this)),
      btOk(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      btCancel(new QPushButton(QTexto(Texto::BotonCancelar), this)) {
  setObjectName(QStringLiteral("FMensajeCambioTipoDatosDialog"));
  setWindowTitle(QString());
  setModal(true);
  Label1->setObjectName(QStringLiteral("Label1"));
  rgTransformacion->setObjectName(QStringLiteral("rgTransformacion"));
  // The starting choice comes from a default CambioDeTipoElegido, so the dialog and the struct
  // agree on it.
  rgTransformacion->SetItemIndex(CambioDeTipoElegido{}.rgTransformacion);
  cbMismoCriterio->setObjectName(QStringLiteral("cbMismoCriterio"));
  cbMismoCriterio->setChecked(CambioDeTipoElegido{}.cbMismoCriterio);
  btOk->setObjectName(QStringLiteral("btOk"));
  btCancel->setObjectName(QStringLiteral("btCancel"));
  btOk->setDefault(true);
  connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btOk);
  botones->addWidget(btCancel);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(Label1);
  principal->addWidget(rgTransformacion);
  principal->addWidget(cbMismoCriterio);
  principal->addLayout(botones);
}

std::optional<CambioDeTipoElegido> TFMensajeCambioTipoDatosDialog::Preguntar() {
  // Esc and closing the window count as a cancel too; the empty optional tells that apart from a
  // real answer.
  if (exec() != QDialog::Accepted) return std::nullopt;
  CambioDeTipoElegido elegido;
  // The result is a position in the list of texts given in the constructor: 0 from zero, 1 from
  // one, 2 numeric symbols. Reordering those texts changes what the number means.
  elegido.rgTransformacion = rgTransformacion->ItemIndex();
  elegido.cbMismoCriterio = cbMismoCriterio->isChecked();
  return elegido;
}

}  // namespace corvana
