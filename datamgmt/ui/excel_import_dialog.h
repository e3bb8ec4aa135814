// TFExcelImportacionDlg ("Seleccione la celda inicial"): shown while an Excel workbook is
// opened as a table. It lists the sheets the caller found, previews the first 20 rows and 20
// columns of the chosen one, and lets the user pick the cell where the table starts, whether
// the first row holds column names, and whether cell colours are imported.
#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QStyledItemDelegate>

#include "data/data_management_services.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace corvana {

// Draws the preview's selected or focused cell on blue in bold white.
class DibujoDeCeldaInicial final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override;
};

class TFExcelImportacionDlg final : public QDialog, public DialogoImportacionExcel {
  Q_OBJECT

 public:
  static constexpr int kFilasDeMuestra = 20;
  static constexpr int kColumnasDeMuestra = 20;

  explicit TFExcelImportacionDlg(QWidget* parent = nullptr);

  void FijarHojas(const std::vector<std::string>& nombres, VistaPrevia vista) override;
  int ShowModal() override;
  int HojaElegida() const override;
  int FilaInicial() const override;
  int ColumnaInicial() const override;
  bool cbNombresDeColumnas() const override;
  bool cbrespetarcolores() const override;

  // The chosen sheet's preview: headers, then its cells as the workbook shows them.
  void ListBoxClick();

  QListWidget* ListBox;
  QTableWidget* StringGrid;
  QCheckBox* cbNombresDeColumnasBox;
  QCheckBox* cbrespetarcoloresBox;
  QLabel* PanelHojas;
  QLabel* PanelMuestra;
  QPushButton* OkBoton;
  QPushButton* CancelarBoton;
  QPushButton* AyudaBoton;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  VistaPrevia vista_;
};

}  // namespace corvana
