// TGraphUnitsDialog: reads and sets the size of the graph window's picture in pixels,
// centimetres or inches, keeping its proportions while typing when asked. The unit chosen is
// the preference "prf_tamaniografico" and the unit of the window's size caption.
#pragma once

#include <QtWidgets/QDialog>
#include <string>

#include "charts/graph_picture_size.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace corvana {

class GrupoDeRadio;
class TGrafico;
class TGraphForm;
class TGraphUnitsDialog;

// The dialog while it is open; none otherwise.
inline TGraphUnitsDialog* GraphUnitsDialog = nullptr;

class TGraphUnitsDialog final : public QDialog {
 public:
  // The unit comes from the preference, pixels when it is absent or names no unit.
  TGraphUnitsDialog(TGraphForm& ventana, QWidget* parent);

  // The unit := the chosen item, kept in the preferences; both edits rewritten from the
  // picture's size in that unit, with their change handlers away; the window captioned so.
  void RadioGroup1Click();
  // With "Proporcionales", the other edit follows a number typed into this one.
  void EdLabelWidthChange();
  void EdLabelHeightChange();
  // Applies the size when both edits hold numbers and closes with OK in any case.
  void btOkClick();

  GrupoDeRadio* RadioGroup1;
  QLineEdit* EdLabelWidth;
  QLineEdit* EdLabelHeight;
  QCheckBox* cbProporcionalidad;
  QPushButton* btOk;
  QPushButton* btCancel;

  // The text of an edit before the last key, to restore an entry that is no number.
  std::string contenidopreviocampoedicion;
  // The picture's size and ratios when the unit was chosen.
  TtamanioGrafico TG;
  // The current graph when the dialog was opened.
  TGrafico* Grafico = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The other edit takes `valor` in the unit's notation.
  void Seguir(QLineEdit& otra, double valor);

  TGraphForm& ventana_;
  // Off while the dialog itself writes the edits.
  bool manejadores_ = true;
};

}  // namespace corvana
