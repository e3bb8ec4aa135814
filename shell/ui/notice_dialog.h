// TFPreferenciasDialog: a small modal notice with a text, an OK button and a box that lets
// the user suppress the notice from then on; the box's state is kept in the preferences
// under the caller's key.
#pragma once

#include <QtWidgets/QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace corvana {

class TFPreferenciasDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFPreferenciasDialog(QWidget* parent = nullptr);

  QLabel* Label1;
  QPushButton* BitBtn1;
  QCheckBox* CheckBox1;

  // Runs the dialog modally; tests replace it to answer in place of the user.
  static inline std::function<int(TFPreferenciasDialog&)> ejecutar;
};

// Shows the notice unless the Boolean preference `clave` is already set, then stores the
// box's state under that key.
void MostrarAvisoConCasilla(const std::string& clave, const std::string& texto);

// The key and the text of the mixed-model dialogs' notice on a correlation structure
// supplied by the user.
inline constexpr const char* ClaveAvisoCorrelacionProvista = "prf_MLM_DialogCorrProvistaUsuario";

}  // namespace corvana
