// TFTamanioMuestralDMSDialog: the sample-size calculator, one dialog of four pages that
// recompute while the user types: the power to detect a minimum difference between
// treatment means, and the sizes to estimate a mean, a proportion and the difference of two
// proportions (or that difference's power for a fixed size). It reads no table; the powers
// of the first page can be logged, and the log goes to the clipboard when it closes. The
// main window keeps one for the whole run, so typed values stay between openings.
#pragma once

#include <QtWidgets/QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;

namespace corvana {

class TFTamanioMuestralDMSDialog : public QDialog {
  Q_OBJECT

 public:
  enum Pagina : int { PaginaDMS = 0, PaginaMedia, PaginaProporcion, PaginaDifProp };

  explicit TFTamanioMuestralDMSDialog(QWidget* parent = nullptr);

  // Brings the page to the front; with `calcular` its result is computed at once.
  void MostrarPagina(int pagina, bool calcular);

  // The computation of each page.
  void CalcularPotencia();
  void CalcularTamanioMedia();
  void CalcularTamanioProporcion();
  void CalcularDiferenciaDeProporciones();
  void CalcularPagina(int pagina);

  // The log back to its header line.
  void ReiniciarListado();
  // The header line of the log: the captions of the page's values, joined by tabs.
  static QString EncabezadoDelListado();

  QTabWidget* PageControl1;
  // Page "Detectar una DMS".
  QSpinBox* seTratamientos;
  QLineEdit* edDiferencia;
  QSpinBox* seRepeticiones;
  QLineEdit* edVarianza;
  QLineEdit* edAlfa;
  QLineEdit* edPotencia;
  QProgressBar* pbPotencia;
  QCheckBox* cbGuardar;
  QPushButton* btBorrar;
  QPlainTextEdit* listadepotencias;
  // Page "Estimar una media".
  QRadioButton* rbAmplitud;
  QRadioButton* rbErrorEstandar;
  QLineEdit* edVarianzaMaxima;
  QLineEdit* edAmplitud;
  QSpinBox* seConfianzaMedia;
  QLineEdit* edErrorEstandar;
  QLineEdit* edTamanioMedia;
  // Page "Estimar una proporción".
  QSlider* tbProporcion;
  QLineEdit* edProporcion;
  QSpinBox* seConfianzaProp;
  QSpinBox* seAmplitudProp;
  QLineEdit* edAmplitudProp;
  QLineEdit* edEEProp;
  QLineEdit* edTamanioProp;
  // Page "Dif Prop".
  QSlider* tbP1;
  QSlider* tbP2;
  QLineEdit* edP1;
  QLineEdit* edP2;
  QLineEdit* edDiferenciaProp;
  QSpinBox* seAmplitudDif;
  QSpinBox* seConfianzaDif;
  QCheckBox* cbPotenciaNFijo;
  QLineEdit* edEEDif;
  QLineEdit* edTamanioDif;
  QLabel* lbPotenciaDif;
  QLineEdit* edPotenciaDif;
  QProgressBar* pbPotenciaDif;

  QPushButton* HelpBtn;
  QPushButton* CancelBtn;

  void done(int resultado) override;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* CrearPaginaDMS();
  QWidget* CrearPaginaMedia();
  QWidget* CrearPaginaProporcion();
  QWidget* CrearPaginaDifProp();
  // The checks of Enter in an edit; true when the value passed.
  bool ComprobarAlPulsarEnter(QLineEdit* caja);
  void ActualizarCriterio();
  void ActualizarTamanioFijo();
  void AgregarAlListado(const QString& potencia);
};

}  // namespace corvana
