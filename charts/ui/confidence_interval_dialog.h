// TFIntervalosDeConfianzaDidacticosDialog: the form of the confidence-interval simulation.
// The user types the Normal model's mean and variance, and chooses the sample size, the
// number of intervals and the confidence; OK builds the graph of the simulated intervals
// and adds it to the graph collection.
#pragma once

#include <QtWidgets/QDialog>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace corvana {

class EdicionQt;
class EtiquetaQt;
class GrupoDeRadio;
class Tdensidad;

class TFIntervalosDeConfianzaDidacticosDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TFIntervalosDeConfianzaDidacticosDialog(QWidget* parent = nullptr);
  ~TFIntervalosDeConfianzaDidacticosDialog() override;

  // OK: checks the model's parameters (the dialog stays open on an error), then builds the
  // graph and closes with Accepted.
  void BitBtn1Click();
  void accept() override { BitBtn1Click(); }

  // The model the boxes are bound to; none once it has passed to the series.
  Tdensidad* Densidad() const { return densidad.get(); }

  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn3;
  GrupoDeRadio* RadioGroup1;
  QGroupBox* GroupBox1;
  QLineEdit* edMedia;
  QLineEdit* EdVarianza;
  QLabel* lbMedia;
  QLabel* lbVarianza;
  QSpinBox* seN;
  QLabel* Label5;
  QLabel* Label2;
  QSpinBox* seIntervalos;
  QSpinBox* seConfianza;
  QLabel* Label1;

 private:
  // Unbinds the boxes and labels from the parameters, since the model passes to a series
  // that outlives them.
  void DesligarControles();

  std::unique_ptr<EdicionQt> edicionMedia_, edicionVarianza_;
  std::unique_ptr<EtiquetaQt> etiquetaMedia_, etiquetaVarianza_;
  std::unique_ptr<Tdensidad> densidad;
};

}  // namespace corvana
