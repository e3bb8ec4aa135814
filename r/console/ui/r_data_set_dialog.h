// The R data set dialog: the installed R packages that hold data sets, the data sets of the
// checked ones, and the chosen data sets opened as tables.
#pragma once

#include <QtWidgets/QDialog>
#include <string>
#include <vector>

class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace corvana {

class TFRImportarRDataSetDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit TFRImportarRDataSetDialog(QWidget* padre = nullptr);

  // Fills the library list with the packages that hold data sets (done once, on showing).
  void LeerLibrerias();
  // Lists the data sets of the checked libraries.
  void ListarDataSets();
  // Opens every selected entry as a table and removes its copy from R.
  void AbrirSeleccionados();

  QGroupBox* gbLibrerias;
  QListWidget* clLibrerias;
  QGroupBox* gbRdataSets;
  QListWidget* lbDataSets;
  QPushButton* BitBtn1;

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  bool leidas_ = false;
  bool llenando_ = false;
};

// The dialog in use while it shows, none otherwise.
inline TFRImportarRDataSetDialog* FRImportarRDataSetDialog = nullptr;

// Creates the dialog when there is none, shows it modally, then releases it.
void MostrarImportadorDeDataSetsDeR();

}  // namespace corvana
