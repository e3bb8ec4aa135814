// TFMensajeCambioTipoDatosDialog: the question the data window's type change asks before a
// category column becomes integer or real: how categories become numbers, and whether the
// answer holds for the other selected category columns. It has no caption.
#pragma once

#include <QtWidgets/QDialog>
#include <optional>

#include "data/data_management_services.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace corvana {

class GrupoDeRadio;

class TFMensajeCambioTipoDatosDialog final : public QDialog, public DialogoCambioDeTipo {
  Q_OBJECT

 public:
  explicit TFMensajeCambioTipoDatosDialog(QWidget* parent = nullptr);

  std::optional<CambioDeTipoElegido> Preguntar() override;

  QLabel* Label1;
  GrupoDeRadio* rgTransformacion;
  QCheckBox* cbMismoCriterio;
  QPushButton* btOk;
  QPushButton* btCancel;
};

}  // namespace corvana
