// TBuscarReemplazar ("Buscar / reemplazar"): the options of the data window's search over the
// selected cells. The data window keeps one for the whole run, so the options persist from
// one search to the next; the rules between them are datamgmt/search_options_rules.h. The
// layout stands at the design's pixel places scaled to the font, so it holds on any screen.
#pragma once

#include <QtWidgets/QDialog>

#include "data/data_management_services.h"

class QButtonGroup;
class QCheckBox;
class QColorDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace corvana {

class TBuscarReemplazar final : public QDialog, public DialogoBuscarReemplazar {
  Q_OBJECT

 public:
  explicit TBuscarReemplazar(QWidget* parent = nullptr);

  int ShowModal() override;
  OpcionesDeBusqueda Opciones() const override;
  void FijarTexto(Campo campo, const std::string& texto) override;

  // The layout and the rules for the options as they stand; focuses the value.
  void FormShow();
  void cbReemplazarClick();
  void cbOmitirClick();
  void cbCasoContrarioClick();
  void cbColorearClick();

  QLineEdit* Edit;
  QGroupBox* rg;
  QCheckBox* cbCeldaCompleta;
  QCheckBox* cbReemplazar;
  QWidget* Panel1;
  QLineEdit* Edit1;
  QCheckBox* cbCasoContrario;
  QLineEdit* Edit2;
  QCheckBox* cbOmitir;
  QCheckBox* cbActivarCasoContrario;
  QCheckBox* cbColorear;
  QWidget* panelcolor;
  QColorDialog* ColorDialog1;
  QPushButton* OkBoton;
  QPushButton* CancelarBoton;
  TColor Color = clWhite;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // Writes the options into the boxes and lays the dialog out for them.
  void Aplicar(OpcionesDeBusqueda o);
  QRect Escalado(int izquierda, int arriba, int ancho, int alto) const;

  QButtonGroup* relaciones_;
  double escala_ = 1;
};

}  // namespace corvana
