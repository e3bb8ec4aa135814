// TViewerForm: the window that shows a picture drawn by R. It floats above the program and,
// when resized, tells the dialog that owns it, which draws the picture again at the new size.
#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QResizeEvent;

namespace corvana {

class TViewerForm : public QWidget {
 public:
  explicit TViewerForm(QWidget* parent = nullptr);

  // The picture, stretched over the whole window.
  QLabel* Image1 = nullptr;
  // The owning dialog's button whose click redraws the picture, or none.
  QAbstractButton* miboton = nullptr;
  // The owning dialog's check list and the click handler the dialog registers for it (it
  // receives the viewer as sender); the handler runs only when both are set.
  QWidget* miclbox = nullptr;
  std::function<void(QObject* sender)> alHacerClicEnMiclbox;

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void FormCreate();
  void FormResize();
};

}  // namespace corvana
