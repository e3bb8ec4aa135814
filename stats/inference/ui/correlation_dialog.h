// TFcorrelacionDialog: the options of "Coeficientes de correlación": the coefficient, whether
// incomplete records are left out, the matrix or the list, and for the list the compact form
// and the saving of the kept pairs as a new data table or a text file. The presentation and
// the compact form are kept in the preferences.
#pragma once

#include <string>

#include "stats/inference/correlation_coefficients.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;
class QGroupBox;

namespace corvana {

class GrupoDeRadio;

class TFcorrelacionDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TFcorrelacionDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesCorrelacion Opciones() const;

  void rgPresentacionClick();
  void cbTriangularClick();
  void cbResultadosComoTablaClick();
  // "Archivo de texto" asks for the file; an existing one only with the user's consent.
  void rgTipoTablaClick();
  // Without a chosen file the table kind goes back to the new data table.
  void ActionGoUpdate();
  // The list saved as a table writes no result document. A box left checked while the matrix
  // is chosen saves nothing: the matrix is written and shown.
  bool GuardaComoTabla() const;

  GrupoDeRadio* rgCorrelacion;
  QCheckBox* cbEliminarRegistros;
  GrupoDeRadio* rgPresentacion;
  QCheckBox* cbTriangular;
  QCheckBox* cbResultadosComoTabla;
  QGroupBox* GroupBox1;
  GrupoDeRadio* rgTipoTabla;
  GrupoDeRadio* rgSignificacion;
  std::string NombreDelaTabla;
};

}  // namespace corvana
