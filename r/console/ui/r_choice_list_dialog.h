// A small list dialog in place of R's own graphical choosers, which a non-interactive R
// cannot show: choosing a package to load, a CRAN mirror, repositories or the packages to
// update.
#pragma once

#include <QtWidgets/QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace corvana {

class TDialogoDeListaR final : public QDialog {
  Q_OBJECT

 public:
  // With `varios` every item carries a check mark (`marcados` the initial ones); else one
  // item is chosen.
  TDialogoDeListaR(const std::string& titulo, const std::vector<std::string>& items,
                   const std::vector<bool>& marcados, bool varios, QWidget* padre = nullptr);
  // The chosen positions in list order (from 0).
  std::vector<int> Elegidos() const;

  QListWidget* lbItems;

 private:
  bool varios_;
};

// Shows the dialog modally; the chosen positions, none when cancelled.
std::vector<int> ElegirDeListaR(const std::string& titulo, const std::vector<std::string>& items,
                                const std::vector<bool>& marcados, bool varios);

}  // namespace corvana
