// The separate R output window: a top-level window that stays on top and shows the R script
// window's output pane, so that R's printed output can be read beside the script.
#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class QAction;
class QTextEdit;
class QToolBar;

namespace corvana {

class TROutputForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TROutputForm(QWidget* padre = nullptr);

  QTextEdit* MemoOutput1;
  QToolBar* ActionToolBarROutputForm;

  // What closing the window does (the script window moves the output back and releases it).
  std::function<void()> ActionClose;
  // The delete-output command: empties the pane until the script window sets its own.
  std::function<void()> ActionEliminarOutput;

  // The open and undo commands are shown only while the pane can be edited.
  void ActualizarComandos();
  void ActionAbrirDocumentoExecute();
  void ActionGuardarDocumentoExecute();
  void ActionAgrandarLetrasExecute();
  void ActionAchicarLetrasExecute();

 protected:
  // The first show centres the window on its screen.
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // Drops the stay-on-top state while a file dialog shows, and takes it back afterwards.
  template <class F>
  auto SinQuedarEncima(F dialogo);
  void CambiarLetra(int paso);

  bool centrada_ = false;
};

// The output window in use, none when the output is in the script window.
inline TROutputForm* ROutputForm = nullptr;

}  // namespace corvana
