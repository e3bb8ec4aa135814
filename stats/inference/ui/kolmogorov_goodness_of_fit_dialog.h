// TFKolmogorovBondadDeAjuste: the options of "Prueba de bondad de ajuste (Kolmogorov)": the
// distribution to test against and its parameter values, typed into four label and edit
// pairs bound to the chosen distribution's parameters. "Aceptar" keeps the dialog open while
// any typed value fails its parameter's check.
#pragma once

#include <array>
#include <memory>

#include "stats/inference/ui/test_dialog_frame.h"

class QLabel;
class QLineEdit;

namespace corvana {

class EdicionQt;
class EtiquetaQt;
class GrupoDeRadio;
class Tdensidad;

class TFKolmogorovBondadDeAjuste : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TFKolmogorovBondadDeAjuste(QWidget* parent = nullptr);
  ~TFKolmogorovBondadDeAjuste() override;

  // The compute method the operator calls once per partition.
  void MetodoAlgoritmo(TOperGen& operador);
  // Selects the chosen item's distribution and binds its parameters to the pairs.
  void rgDistribucionesClick();
  // The Tdensidad model of each item, in radio order.
  static int ModeloDelItem(int item);

  GrupoDeRadio* rgDistribuciones;
  QLabel *Label1, *Label2, *Label3, *Label4;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;

  Tdensidad& densidad() { return *densidad_; }

 public slots:
  // Each parameter checks and takes its typed value; any failure keeps the dialog open.
  void accept() override;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  // The adapters outlive the distribution, whose parameters unhook them when freed.
  std::array<std::unique_ptr<EtiquetaQt>, 4> etiquetas_;
  std::array<std::unique_ptr<EdicionQt>, 4> ediciones_;
  std::unique_ptr<Tdensidad> densidad_;
};

}  // namespace corvana
