// The search and replace dialogs of the program's script editors: the text to find (and the
// replacement) with their histories, and the search options.
#pragma once

#include <QtWidgets/QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QGridLayout;

namespace corvana {

class GrupoDeRadio;

class TTextSearchDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TTextSearchDialog(QWidget* owner);

  bool SearchBackwards() const;
  void SetSearchBackwards(bool valor);
  bool SearchCaseSensitive() const;
  void SetSearchCaseSensitive(bool valor);
  bool SearchWholeWords() const;
  void SetSearchWholeWords(bool valor);
  bool SearchFromCursor() const;
  void SetSearchFromCursor(bool valor);
  bool SearchInSelectionOnly() const;
  void SetSearchInSelectionOnly(bool valor);
  bool SearchRegularExpression() const;
  void SetSearchRegularExpression(bool valor);
  std::string SearchText() const;
  void SetSearchText(const std::string& texto);
  // At most the first 10 items, joined by carriage return and line feed.
  std::string SearchTextHistory() const;
  void SetSearchTextHistory(const std::string& historial);

  void accept() override;

  QLabel* Label1;
  QComboBox* cbSearchText;
  QGroupBox* gbSearchOptions;
  QCheckBox* cbSearchCaseSensitive;
  QCheckBox* cbSearchWholeWords;
  QCheckBox* cbSearchFromCursor;
  QCheckBox* cbSearchSelectedOnly;
  QCheckBox* cbRegularExpression;
  GrupoDeRadio* rgSearchDirection;
  QPushButton* btnOK;
  QPushButton* btnCancel;

 protected:
  // The grid of the text rows, where the replace dialog adds its own.
  QGridLayout* filas_;
};

class TTextReplaceDialog final : public TTextSearchDialog {
  Q_OBJECT

 public:
  explicit TTextReplaceDialog(QWidget* owner);

  std::string ReplaceText() const;
  void SetReplaceText(const std::string& texto);
  std::string ReplaceTextHistory() const;
  void SetReplaceTextHistory(const std::string& historial);

  void accept() override;

  QLabel* Label2;
  QComboBox* cbReplaceText;
};

}  // namespace corvana
