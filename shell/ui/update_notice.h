// TFActualizar: the notice that tells how to update the program, with a picture and a
// button, both of which open the program's web site; the button also closes the notice.
#pragma once

#include <QtWidgets/QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace corvana {

class TFActualizar : public QDialog {
  Q_OBJECT

 public:
  explicit TFActualizar(QWidget* parent = nullptr);

  // The result the button closes the notice with ("abort").
  static constexpr int ResultadoAbortar = 3;

  QLabel* Label1;  // the instructions
  QLabel* Image1;
  QPushButton* Button1;  // captioned with the web-site address

  // Runs the notice modally; tests replace it to act in place of the user.
  static inline std::function<int(TFActualizar&)> ejecutar;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The command: the notice without owner, shown modally and released.
void MostrarComoActualizar();

}  // namespace corvana
