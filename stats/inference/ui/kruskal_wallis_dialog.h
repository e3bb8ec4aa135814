// TKruskalWallisDialog: the options of "Prueba de Kruskal Wallis": the columns of the
// treatment table on the page "General", the pairs on "Comp. Múltiples" and the contrasts on
// "Contrastes", shown by the comparison chosen, and the significance gate below the pages.
// "Aceptar" checks the contrasts before it closes the dialog.
#pragma once

#include "stats/inference/kruskal_wallis_options.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace corvana {

class GrupoDeRadio;

class TKruskalWallisDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TKruskalWallisDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesKruskalWallis Opciones() const;

  // Page logic of the two radio groups.
  void RbComparacionesClick();
  void rgParesPresentacionClick();
  // Closes the dialog with OK, or shows why the contrasts cannot run and keeps it open.
  void OKBtnClick();
  void accept() override;

  QTabWidget* PageControl1;
  QWidget *TabGeneral, *TabCompMultiples, *TabContrastes;
  // "General"
  QCheckBox *cbDE, *cbU, *cbp, *cbC, *cbgl, *cbMediana, *cbN, *cbMedia, *cbranks, *cbnt;
  GrupoDeRadio* RbComparaciones;
  // "Comp. Múltiples"
  GrupoDeRadio *rgParesPresentacion, *rgparesDiagonalinferior, *rgParesDiagonalSuperior,
      *rgPLMostrar, *rgplnivel;
  // "Contrastes"
  QListWidget* lbTratamientos;
  QPlainTextEdit* Mcoeficientes;
  QCheckBox* cbortogonalidad;
  QGroupBox* gbcontrastes;
  QCheckBox *cbContraste, *cbVarContraste, *cbcoeficientes, *cbpcontraste;
  // Below the pages.
  QCheckBox* cbNivelParaMostrarComparaciones;
  QSpinBox* seNivelParaMostrarComparaciones;
  QLabel *Label3, *Label4;

 protected:
  // The first page, no comparison, and the active partition.
  void showEvent(QShowEvent* evento) override;

 private:
  QWidget* PaginaGeneral();
  QWidget* PaginaCompMultiples();
  QWidget* PaginaContrastes();
  void MostrarPagina(QWidget* pagina, bool visible);
  void MarcarContrastes(bool marcadas);
};

}  // namespace corvana
