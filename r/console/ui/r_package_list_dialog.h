// The package list dialog: the repositories R knows, the packages the checked ones offer, a
// search by prefix, and the installation of the checked packages into the user's library.
#pragma once

#include <QtWidgets/QDialog>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace corvana {

class LineasDeTexto;

class TRFpackageListDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit TRFpackageListDialog(QWidget* padre = nullptr);
  // Removes the dialog's R objects.
  ~TRFpackageListDialog() override;

  // The repositories (those chosen before checked) and the packages they offer (on showing).
  void Mostrar();
  // The package list of the checked repositories.
  void actualizarlista();
  void ActionInstalarPaquetesExecute();

  QGroupBox* gbPaquetes;
  QListWidget* clPaquetes;
  QGroupBox* gbRespositorios;
  QListWidget* clRepositorios;
  QLineEdit* Edit1;
  QPushButton* BitBtn1;
  QAction* ActionInstalarPaquetes;
  QTextEdit* Mensajes;
  // Each available package with its row in R's milistadepaquetes.
  std::map<std::string, int> lalista;
  // The checked packages in the order they were checked.
  std::vector<std::string> Paquetesseleccionados;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void RepositorioMarcado();
  void PaqueteMarcado(int fila);
  void Buscar();

  std::unique_ptr<LineasDeTexto> mensajes_;
  bool mostrado_ = false;
  bool llenando_ = false;
};

// The dialog in use while it shows, none otherwise.
inline TRFpackageListDialog* RFpackageListDialog = nullptr;

}  // namespace corvana
