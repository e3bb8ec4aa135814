// TFdialogRichEdit ("Mostrar-editar descripción de la tabla de datos"): the editor of a
// table's description, a rich text with a tool bar of loading, storing, clipboard, character
// styles, bullets, alignment and font. "Guardar" is enabled while there are unsaved changes
// (an edit, or a resize once the window is shown); closing then asks whether to store them.
#pragma once

#include <QtWidgets/QDialog>

#include "core/resource_strings.h"
#include "data/data_management_services.h"

class QAction;
class QTextEdit;
class QToolBar;

namespace corvana {

class TFdialogRichEdit final : public QDialog, public DialogoDeTextoEnriquecido {
  Q_OBJECT

 public:
  explicit TFdialogRichEdit(QWidget* parent = nullptr);

  void CargarTexto(const std::string& descripcion) override;
  std::string Texto() const override;
  void FijarAlto(int alto) override;
  void FijarAncho(int ancho) override;
  void FijarIzquierda(int izquierda) override;
  void FijarArriba(int arriba) override;
  GeometriaDeVentana Geometria() const override;
  int ShowModal() override;

  // "Cargar desde": the chosen .txt or .rtf file replaces the content; a file that cannot
  // be read shows the system's error and leaves the text as it was.
  void ActionCargarExecute();
  // Loads the file; false (with the error shown) when it cannot be read.
  bool CargarArchivo(const std::string& ruta);
  // The font dialog on the selection's font.
  void ActionFuenteExecute();

  // Closing other than through "Guardar" asks first while there are unsaved changes.
  void reject() override;

  QToolBar* ToolBar1;
  QTextEdit* RichEdit1;
  QAction* ActionCargar;
  QAction* ActionGuardar;
  QAction* ActionCopiar;
  QAction* ActionPegar;
  QAction* ActionCortar;
  QAction* ActionNegrita;
  QAction* ActionCursiva;
  QAction* ActionSubrayado;
  QAction* ActionTachado;
  QAction* ActionVinetas;
  QAction* ActionAlinearIzquierda;
  QAction* ActionCentrar;
  QAction* ActionAlinearDerecha;
  QAction* ActionSeleccionarTodo;
  QAction* ActionFuente;

 protected:
  void showEvent(QShowEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QAction* Accion(const char* nombre, IdTexto texto, bool marcable = false);
  void Vinetas(bool con);
  void Alinear(Qt::Alignment a);
  void MarcarEstilos();

  bool mostrado_ = false;
  QSize tamanoAlMostrarse_;
};

}  // namespace corvana
