// TFSunflowerOntologyDialog: the form of the Gene Ontology enrichment report of ranked genes:
// the output folder (browsed by double-click), the two thresholds, the three categories and
// whether the per-term gene lists are saved. The main window keeps it for the whole session.
#pragma once

#include <QtWidgets/QDialog>
#include <functional>
#include <memory>
#include <string>

#include "stats/genomics/gene_set_enrichment.h"

class QCheckBox;
class QLineEdit;

namespace corvana {

class FormularioQt;
class TOperGen;

class TFSunflowerOntologyDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFSunflowerOntologyDialog(QWidget* parent = nullptr);
  ~TFSunflowerOntologyDialog() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesEnriquecimientoGO Opciones() const;
  // The folder browse of a double-click: a chosen folder replaces the field.
  void leOutputDirectoryDblClick();

  QLineEdit* leOutputDirectory;
  QLineEdit* lePvalue;
  QLineEdit* leThresholdGeneInclusion;
  QCheckBox* cbMF;
  QCheckBox* cbCC;
  QCheckBox* cbBP;
  QCheckBox* cbSAF;
  std::unique_ptr<TOperGen> Metodo;
  // The dialog's R frame of the table, the one sent last.
  std::string misdatos;
  // The folder browser, given the title; replaced by tests.
  std::function<std::string(const std::string&)> elegirCarpeta;
  // The modal showing; replaced by tests. Gives the modal result.
  std::function<int()> mostrarModal;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void FormCreate();
  // The field's number as used, shown and stored under the preference key.
  double UmbralUsado(QLineEdit* campo, double siIlegible, const char* clave);

  FormularioQt* formulario_ = nullptr;
  bool seleccionCambiada_ = false;
};

}  // namespace corvana
