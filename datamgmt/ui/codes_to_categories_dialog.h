// TFCodigosACategoriasDialog: the code table dialog ("Asignar categorías según código de
// valores"). It lists the distinct codes of one numeric column, takes a category for each
// (typed, loaded from a text file or pasted), and on "Aceptar" writes the categorised column.
#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QTableWidget>
#include <string>

#include "core/resource_strings.h"
#include "data/data_management_services.h"
#include "datamgmt/category_codes.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;

namespace corvana {

// The code grid: Enter moves to the next row (never past the last), typing or not.
class GrillaDeCodigos final : public QTableWidget {
  Q_OBJECT

 public:
  explicit GrillaDeCodigos(QWidget* padre);
  // A category still being typed is taken into its cell.
  void TerminarEdicion();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  void BajarUnaFila();
};

class TFCodigosACategoriasDialog final : public QDialog, public DialogoCodigosACategorias {
  Q_OBJECT

 public:
  explicit TFCodigosACategoriasDialog(QWidget* parent = nullptr);

  // Shows the dialog for column `columna` of the table; the modal result (1 OK, 2 Cancel).
  int Ejecutar(TGrilla& tabla, int columna) override;

  // The grid filled with the codes of the current column.
  void FormActivate();
  // Asks for a code file and loads it.
  void FileOpen1Execute();
  // Loads the categories of a code file.
  void FileOpen1Accept(const std::string& ruta);
  // Loads the categories from the clipboard's text; nothing when it holds none.
  void ActionCopiardesdeElClipboarExecute();
  // Writes the categorised column, then closes with OK.
  void BitBtn1Click();
  // "Copiar desde la memoria" follows whether the clipboard holds text.
  void ActualizarAcciones();

  // The codes and categories as the grid holds them.
  TablaDeCodigos TablaDeLaGrilla() const;

  int columna = 0;
  GrillaDeCodigos* grilla;
  QLineEdit* Edit1;
  QCheckBox* cbSobreescribir;
  QMenu* PopupMenu1;
  QAction* FileOpen1;
  QAction* ActionCopiardesdeElClipboar;

 private:
  // The grid's categories set from the table, under the heading of the second column.
  void MostrarCategorias(const TablaDeCodigos& codigos, IdTexto encabezado);
  void NombreDelDestino();

  TGrilla* tabla_ = nullptr;
};

}  // namespace corvana
