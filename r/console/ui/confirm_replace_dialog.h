// The question asked for each occurrence of a replacement: replace it, skip it, replace it
// and every further one, or stop.
#pragma once

#include <QtCore/QRect>
#include <QtWidgets/QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace corvana {

class TConfirmReplaceDialog final : public QDialog {
  Q_OBJECT

 public:
  // exec() gives Yes (replace), No (skip), SiATodos (replace all) or Cancel.
  enum Resultado { Cancel = 0, Yes = 6, No = 7, SiATodos = 14 };

  explicit TConfirmReplaceDialog(QWidget* owner);
  ~TConfirmReplaceDialog() override;

  // Sets the question for the text and places the dialog beside the occurrence (screen
  // coordinates: the editor's rectangle, the occurrence's left and its line's top and bottom).
  void PrepareShow(const QRect& editor, int x, int y1, int y2, const std::string& texto);

  QLabel* lblConfirmation;
  QLabel* Image1;
  QPushButton* btnReplace;
  QPushButton* btnSkip;
  QPushButton* btnCancel;
  QPushButton* btnReplaceAll;
};

// The dialog in use, none when there is none.
inline TConfirmReplaceDialog* ConfirmReplaceDialog = nullptr;

}  // namespace corvana
