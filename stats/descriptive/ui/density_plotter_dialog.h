// TFDensidades: the teaching graph of a continuous density. The user picks one of ten
// distributions, types its parameters and may shade an event; the density model checks the
// input and "Aceptar" draws one new graph. The dialog is made for each use.
#pragma once

#include <QtWidgets/QDialog>
#include <array>
#include <memory>

#include "charts/density_model.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvana {

class EdicionQt;
class EtiquetaQt;
class MarcaQt;

class TFDensidades : public QDialog {
  Q_OBJECT

 public:
  explicit TFDensidades(QWidget* parent = nullptr);
  ~TFDensidades() override;

  // A fresh normal density bound to the boxes, no event.
  void FormShow();
  // Frees the working density.
  void FormClose();
  // The chosen distribution replaces the parameters; the event goes back to none.
  void rgDensidadesClick();
  // Places and shows the limit boxes the event kind needs, with default limits.
  void RgEventosClick();
  // Checks the parameters and the event, then draws; a bad value keeps the dialog open.
  void btAceptarClick();
  void btAyudaClick();

  // The chosen item of a radio group, from 0; -1 for none.
  static int ItemIndex(const QButtonGroup& grupo);
  static void SetItemIndex(QButtonGroup& grupo, int i);

  QGroupBox *rgDensidadesCaja, *RgEventosCaja;
  QButtonGroup *rgDensidades, *RgEventos;
  std::array<QLabel*, 5> Labels{};
  std::array<QLineEdit*, 5> Edits{};
  QLineEdit *EdEventoLi, *edEventoLS;
  QCheckBox* CheckBox1;
  QPushButton *btAceptar, *btCancelar, *btAyuda;
  // The working density, from the show to the close.
  std::unique_ptr<Tdensidad> DensidadTipo;

 protected:
  void showEvent(QShowEvent* evento) override;
  void done(int resultado) override;

 private:
  // The adapters the density binds; they outlive DensidadTipo, which unhooks them.
  std::array<std::unique_ptr<EtiquetaQt>, 5> etiquetas_;
  std::array<std::unique_ptr<EdicionQt>, 5> campos_;
  std::unique_ptr<EdicionQt> campoLi_, campoLs_;
  std::unique_ptr<MarcaQt> marca_;
};

// The dialog while the main window uses it; cleared when the dialog is released.
inline TFDensidades* FDensidades = nullptr;

}  // namespace corvana
