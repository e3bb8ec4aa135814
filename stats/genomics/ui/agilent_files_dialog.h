// TF_R_Agilent4xOligonucletidosTxTFilesDialog: the dialog that reads a set of Agilent 4x
// array files through R, in one of two modes (1 single channel, 2 two channels): the file
// list and the optional sample names with their editing actions, the gene-filter file, the
// preprocessing options (kept in the preferences at every change) and the report title.
// Created for one launch and released after it; creating it forgets the gene filter and
// sample names that an earlier launch left in R.
#pragma once

#include <QtWidgets/QDialog>
#include <string>

#include "stats/genomics/agilent_file_lists.h"
#include "stats/genomics/agilent_reading.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;

namespace corvana {

class GrupoDeRadio;

class TF_R_Agilent4xOligonucletidosTxTFilesDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TF_R_Agilent4xOligonucletidosTxTFilesDialog(int modo, QWidget* parent = nullptr);

  // "Leer archivos": asks for the array files, shows the dialog modally and, when it is
  // confirmed, processes the files. True when the processing got to the report.
  bool ActionLeerArchivosOligos4x();

  // The options as the controls hold them.
  TOpcionesAgilent4x Opciones() const;

  // The actions, callable from tests as the user would trigger them.
  void FileOpen1Execute();
  void FileOpenMaNamesExecute();
  void FileOpenGeneIDsExecute();
  void FileSaveAs1Execute();
  void ActionEditarExecute();
  void ActionListoExecute();
  void MoverArchivo(int paso);
  void MoverNombre(int paso);
  void ActionSort_SampleNamesExecute();
  void ActionEliminarSeleccionExecute();
  void EditCopy2Execute();

  int modo;
  ListasDeArchivosAgilent listas;

  QGroupBox* gbArchivos;
  QListWidget* lbMicroarrayFileNames;
  QGroupBox* gbNombres;
  QStackedWidget* pilaNombres;
  QListWidget* lbMANames;
  QPlainTextEdit* ListMemo;
  QPushButton* btGeneIDs;
  GrupoDeRadio* rgBCMethod;
  QSpinBox* seOffset;
  GrupoDeRadio* rgBetweenArrayNormalization;
  GrupoDeRadio* rgRepsSummary;
  QCheckBox* cbEliminateControls;
  QLineEdit* edReportTitle;
  QPushButton* OKBtn;

  QAction* FileOpen1;
  QAction* FileOpenMaNames;
  QAction* FileOpenGeneIDs;
  QAction* FileSaveAs1;
  QAction* ActionEditar;
  QAction* ActionListo;
  QAction *ActionPegar, *ActionDeshacer, *ActionCortar, *ActionBorrar;
  QAction *ActionSubirArchivo, *ActionBajarArchivo, *ActionSubirNombre, *ActionBajarNombre;
  QAction* ActionSort_SampleNames;
  QAction* ActionEliminarSeleccion;
  QAction* EditCopy2;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CrearControles();
  void CrearAcciones();
  void LeerPreferencias();
  void GuardarPreferencias();
  // Refills both lists from `listas`, selecting position `fila` of the given list.
  void MostrarListas(ListaAgilent lista, int fila);
  void ActualizarAcciones();
  // A click on an entry selects the same position in the other list and gives Ctrl+Up and
  // Ctrl+Down to that list's move actions.
  void AlElegir(ListaAgilent lista);
  bool Editando() const;

  std::string archivoDeNombres_;
  std::string archivoDeGenes_;
  std::string carpeta_;
  bool leyendoPreferencias_ = false;
};

}  // namespace corvana
