// TFSelectorDeAparienciasDialog: the choice of the visual style among the styles the
// platform offers. OK stores the chosen name in the preferences; the style is applied at
// the next start (AplicarEstiloVisual), so the dialog only says so.
#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class QLineEdit;
class QPushButton;

namespace corvana {

class GrupoDeRadio;

class TFSelectorDeAparienciasDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFSelectorDeAparienciasDialog(QWidget* parent = nullptr);

  // Stores the chosen style under "prf_AppearanceName" and tells that it takes effect after
  // a restart.
  void accept() override;

  GrupoDeRadio* RadioGroup1;
  QLineEdit* AparienciaActual;  // the style stored when the dialog opened
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  QStringList estilos_;  // the items of RadioGroup1, in order
};

// The position of a style name in the list, ignoring letter case as the start-up does when
// it applies the name; 0 (the first style) when the list lacks it.
int PosicionDelEstilo(const QStringList& estilos, const QString& nombre);

// "Cambiar apariencia": shows the dialog modally and releases it.
void CambiarApariencia();

}  // namespace corvana
