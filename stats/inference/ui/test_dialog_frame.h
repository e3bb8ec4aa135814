// The frame of the options dialogs of the tests: "Aceptar", "Cancelar" and "Ayuda", a
// framed panel of options (Bevel1), the check boxes that choose the columns, and the
// dialog's analysis operator, created with the form.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <optional>

#include "core/resource_strings.h"

class QCheckBox;
class QFrame;
class QLayout;
class QSpinBox;

namespace corvana {

class FormularioQt;
class TOperGen;
struct TCasillasDescriptivasQt;

class TDialogoDePrueba : public QDialog {
  Q_OBJECT

 public:
  ~TDialogoDePrueba() override;

  std::unique_ptr<TOperGen> Metodo;
  QFrame* Bevel1;

 protected:
  TDialogoDePrueba(QWidget* parent, const char* nombre);

  // A check box named as its component, captioned from the resources.
  QCheckBox* Casilla(const char* nombre, IdTexto rotulo, bool marcada,
                     std::optional<IdTexto> ayuda = std::nullopt);
  // A spin box on the options panel, named as its component.
  QSpinBox* CajaNumerica(const char* nombre, int minimo, int maximo, int valor);
  // Lays the options panel out above the buttons and creates the operator; the algorithm,
  // title, nickname and help document are the caller's; without a nickname the operator
  // keeps its default one.
  void Armar(QLayout* opciones, IdTexto titulo, const char* apodo, const char* ayuda);
  // The settings of the two-sample tests: classification variables and variables.
  void ComoPruebaDeDosMuestras();
  // Shows the dialog on the first call of a run; true while the run goes on.
  bool Aceptado(TOperGen& operador);

 private:
  // Makes the descriptive boxes of the two-sample dialogs with Casilla.
  friend struct TCasillasDescriptivasQt;

  FormularioQt* formulario_ = nullptr;
};

}  // namespace corvana
