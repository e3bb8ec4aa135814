// The Qt side of an analysis dialog as its operator sees it: the dialog's button box (OK,
// Cancel, Help), its caption and placement, and Ctrl + mouse wheel over any of its controls.
#pragma once

#include <QtCore/QObject>
#include <functional>
#include <string>

#include "analysis/analysis_form.h"

class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace corvana {

class FormularioQt final : public QObject, public FormularioDeAnalisis {
  Q_OBJECT

 public:
  // Lives as long as the dialog, which is its parent.
  explicit FormularioQt(QDialog* dialogo);

  void Preparar(std::function<void()> ayuda) override;
  void HabilitarAyuda(bool habilitada) override;
  void PresentarComoDialogo(const std::string& titulo) override;

  // The wheel handlers: with Ctrl held, the focused control's font shrinks (down) or
  // grows (up) by one step. True when the event was used.
  bool MemoMouseWheelDown(unsigned shift);
  bool MemoMouseWheelUp(unsigned shift);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QPushButton* BotonDeAyuda() const;

  QDialog* dialogo_;
  std::function<void()> ayuda_;
};

// The OK, Cancel and Help buttons of an analysis dialog, named OKBtn, CancelBtn and BitBtn3
// as the form and the tests find them; Cancel rejects the dialog, and the caller connects OK.
QDialogButtonBox* BotonesDeAnalisis(QDialog* dialogo);

}  // namespace corvana
