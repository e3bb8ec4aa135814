// TBtnBottomDlg, the dialog "Generador de variables aleatorias" of the data window's fill
// menu: a distribution (or a sequence), the kind of value to fill with, its parameters and
// optionally a seed; OK fills the active table's selection with the matching column filler.
#pragma once

#include <QtWidgets/QDialog>
#include <array>

#include "data/window/column_filler.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corvana {

class TBtnBottomDlg final : public QDialog {
 public:
  explicit TBtnBottomDlg(QWidget* padre = nullptr);

  // Disables the double exponential and Pareto items, then lays out the fields.
  void FormShow();
  // Shows the parameter fields of the selected distribution and kind of value.
  void rgDistribucionClick();
  void GbLlenarConClick() { rgDistribucionClick(); }
  // Shows the seed field, or hides it and sets the seed back to "0".
  void Button1Click();
  // Fills the selection with the chosen filler (nothing when the choice has none), then
  // closes the dialog with OK.
  void OKBtnClick();
  void HelpBtnClick();

  // The selected item of each radio group (ItemIndex), and choosing one as a click does.
  int DistribucionElegida() const;
  void ElegirDistribucion(int item);
  int LlenadoElegido() const;
  void ElegirLlenado(int item);

  QGroupBox* rgDistribucion;
  std::array<QRadioButton*, 19> Distribuciones{};
  QGroupBox* GbLlenarCon;
  std::array<QRadioButton*, 4> Llenados{};
  QGroupBox* GroupBox1;
  std::array<QLabel*, 4> Labels{};    // Label1 to Label4
  std::array<QLineEdit*, 4> Edits{};  // Edit1 to Edit4
  QPushButton* Button1;
  QLineEdit* Edit5;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

  QString FReal;
  QString FRealP;
  QString FReal0P;
  QString FNatural;
  QString FReal0_1;

  // The list OK builds: the seed, then Edit1 to Edit4; emptied once the fill is done.
  ParametrosDeRelleno VarGenParameters;
  // 1 while the seed field is shown.
  int Tag = 0;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void FormCreate();
  void CrearControles();
  QButtonGroup* grupoDistribucion_;
  QButtonGroup* grupoLlenado_;
};

}  // namespace corvana
