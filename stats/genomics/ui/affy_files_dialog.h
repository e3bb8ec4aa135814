// TF_R_AffyReadCELFilesDialog: the dialog that reads checked Affymetrix CEL files through R's
// RMA into a new table: the file list with its check marks and the two options for masked
// and outlier spots. Created for one launch and released after it.
#pragma once

#include <QtWidgets/QDialog>
#include <string>

#include "stats/genomics/affy_reading.h"

class QAction;
class QCheckBox;
class QListWidget;
class QPushButton;

namespace corvana {

class TF_R_AffyReadCELFilesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TF_R_AffyReadCELFilesDialog(QWidget* parent = nullptr);

  // "Leer archivos": asks for the files, shows the dialog modally and, when it is confirmed,
  // reads the checked files. True when the new table was filled.
  bool ActionLeerArchivosCEL();

  // The options as the controls hold them: the checked files only.
  TOpcionesAffy Opciones() const;

  // Asks for the files: accepting replaces the list, all checked; cancelling disables OK.
  void FileOpen1Execute();

  QListWidget* CheckListBox2;
  QCheckBox* cbMASKS2NA;
  QCheckBox* cbOUTLIERS2NA;
  QPushButton* OKBtn;
  QAction* FileOpen1;

 private:
  void ActualizarAceptar();

  std::string carpeta_;
};

}  // namespace corvana
