// TIndentificadorGruposVariables: the frame where the replicate structure of the selected
// arrays is typed: a two-column grid (the array's label, its group label) and the text of
// the group sizes, which rebuilds the group labels on every change.
#pragma once

#include <QtWidgets/QWidget>
#include <string>
#include <vector>

class QLineEdit;
class QTableWidget;

namespace corvana {

class TIndentificadorGruposVariables : public QWidget {
  Q_OBJECT

 public:
  explicit TIndentificadorGruposVariables(QWidget* parent = nullptr);

  // Rows 1..k list the arrays; their group labels are cleared and r emptied.
  void LlenarArreglos(const std::vector<std::string>& arreglos);
  // The group label of each array as the grid holds it (trimmed).
  std::vector<std::string> Etiquetas() const;
  void Edit1Change();

  QTableWidget* Grilla;
  QLineEdit* Edit1;
  std::vector<int> r;
};

}  // namespace corvana
