// The choice of the tables of a result that become data tables: a check list of the names
// the rendering gave the result's tables, none checked.
#pragma once

#include <QtWidgets/QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace corvana {

class TResultado;

class TFTablasResultadosSeleccionadorDialog : public QDialog {
  Q_OBJECT

 public:
  TFTablasResultadosSeleccionadorDialog(const std::vector<std::string>& nombres,
                                        QWidget* parent = nullptr);

  // The checked names, in the order of the list.
  std::vector<std::string> Elegidas() const;

  QListWidget* clTablas = nullptr;
  QPushButton* btOK = nullptr;
  QPushButton* btCancel = nullptr;

 protected:
  void showEvent(QShowEvent* evento) override;
};

// Fills the result's TablasADatos: with at most one named table, that one; with more, the
// names the user checks in the dialog (nothing when the dialog is cancelled).
void ElegirTablasADatos(TResultado& resultado);

}  // namespace corvana
