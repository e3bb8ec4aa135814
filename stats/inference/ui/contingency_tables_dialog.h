// TFTablasDialog: the options of "Tablas de contingencia". The page "Selección filas y
// columnas" splits the classification variables of the selector between rows and columns;
// the page "Opciones" chooses the frequency displays and the statistics. The main window
// keeps the dialog for the whole run, so its choices last until the program ends.
#pragma once

#include "stats/inference/contingency_tables_options.h"
#include "stats/inference/ui/test_dialog_frame.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QTabWidget;
class QToolButton;
class QWidget;

namespace corvana {

class TFTablasDialog : public TDialogoDePrueba {
  Q_OBJECT

 public:
  explicit TFTablasDialog(QWidget* parent = nullptr);

  void MetodoAlgoritmo(TOperGen& operador);
  TOpcionesTablas Opciones() const;

  // Pressing an arrow moves the selected classification variables to its list; releasing
  // it moves back the entries selected in that list, as a double click on it does.
  void UpDown1MouseDown();
  void UpDown2MouseDown();
  void ListBoxFilasDblClick();
  void ListBoxColumnasDblClick();
  // "Mc Nemar" excludes the other measures of 2 x 2 tables.
  void cbMcNemarClick();
  // Closes with OK unless neither rows nor columns have a variable.
  void BitBtn1Click();
  // Opens the dialog's help document from the program's help folder.
  void BitBtn3Click();
  void accept() override;

  QTabWidget* PageControl1;
  QWidget *TabSeleccion, *TabOpciones;
  QListWidget *ListBox1, *ListBoxFilas, *ListBoxColumnas;
  QToolButton *UpDown1, *UpDown2;
  QCheckBox *cbTodosLosPares, *cbOrdenalfabetico;
  QCheckBox *cbFrecuenciasAbsolutas, *cbFrecuenciasRelativasPorFila,
      *CbFrecuenciasRelativasPorColumnas, *cbFrecuenciasRelativasAlTotal, *cbFrecuenciasEsperadas,
      *CbDesviosdeloEsperado, *cbDesviosEstandarizados, *cbResiduosAjustados, *cbFRcomoPorcentajes;
  QGroupBox *gbStatistics, *gb2x2;
  QCheckBox *cbChi_Cuadrado, *cbOddsRatio, *cbMcNemar, *cbPhi, *cbIrwinFisher, *cbRiesgoRelativo;
  QCheckBox *cbMostrarTablasParciales, *cbMostrarPruebasParciales;

 protected:
  // The first page; the classification variables again when the selector changed.
  void showEvent(QShowEvent* evento) override;

 private:
  QWidget* PaginaSeleccion();
  QWidget* PaginaOpciones();
};

}  // namespace corvana
