// TFParticionarTablaDlog: the dialog of "Particionar tabla" (caption "Particionar en %d
// tablas" with the number of groups). It owns the operator that the data window runs with the
// data-tool selector, shows itself every time the algorithm runs, asks for the folder of the
// file kinds and hands its choice to the writing of the partitions.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "data/data_management_services.h"
#include "datamgmt/table_partition.h"

class QAction;
class QPushButton;

namespace corvana {

class FormularioQt;
class GrupoDeRadio;

class TFParticionarTablaDlog final : public QDialog, public DialogoDeOperador {
  Q_OBJECT

 public:
  explicit TFParticionarTablaDlog(QWidget* parent = nullptr);
  ~TFParticionarTablaDlog() override;

  TOperGen& Metodo() override { return *FMetodo; }
  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesParticion Opciones() const;

  // The file kinds ask for the folder; a folder chosen starts the output at once.
  void RadioGroup1Click(int item);
  // Action1's update: "Aceptar" for the tables, or for a file kind once a folder is chosen.
  void Action1Update();

  GrupoDeRadio* RadioGroup1;
  QAction* Action1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  std::string mydirectory;

 protected:
  // FormShow: the groups and the caption.
  void showEvent(QShowEvent* evento) override;

 private:
  void ConfigurarMetodo();

  FormularioQt* formulario_ = nullptr;
  std::unique_ptr<TOperGen> FMetodo;
  ArchivosDeParticion archivos_;
};

}  // namespace corvana
