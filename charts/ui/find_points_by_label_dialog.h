// TIdentifcarPuntoPorRotulosDialog: finds the plotted items of the current graph whose labels
// match the texts typed or pasted one a line, in the series selected and visible in the
// graph tools window's series list, and highlights them: shows their labels, colours and
// enlarges them, or copies them into a new series. Every change applies at once and redraws.
#pragma once

#include <QtWidgets/QDialog>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/numeric/integer_vector.h"

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolBar;

namespace corvana {

class TGrafico;
class TSerie;

class TIdentifcarPuntoPorRotulosDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int TamanioMinimo = 2;
  static constexpr int TamanioMaximo = 100;
  static constexpr int Alfa = 235;

  // Works on the graph and on the selection of `listaDeSeries`, whose rows are the graph's
  // series in order.
  TIdentifcarPuntoPorRotulosDialog(TGrafico& grafico, const QListWidget& listaDeSeries,
                                   QWidget* parent = nullptr);

  // --- Handlers, as the controls run them.
  void FormShow();
  void Memo1Change();
  // Whether the key was taken.
  bool Memo1KeyDown(const QKeyEvent& tecla);
  void clOpcionesClick();
  void RadioGroup1Click();
  void btActualizarClick();
  void SpinEdit1Change();
  void DialogColorSelect1Accept(TColor color);
  void btElegirColorClick();
  void btOcultarRotulosClick();
  void btGenerarSerieClick();

  // The lines of the text box, the matches found per row of the series list.
  std::vector<std::string> Lineas() const;
  const std::vector<TVectorEntero>& CasosEncontrados() const { return casosencontrados; }
  bool MostrarRotulos() const;

  QPlainTextEdit* Memo1;
  QToolBar* ToolBar1;
  QGroupBox* RadioGroup1;
  QButtonGroup* Criterios;
  QListWidget* clOpciones;
  QPushButton* btOcultarRotulos;
  QPushButton* btElegirColor;
  QPushButton* btActualizar;
  QPushButton* btGenerarSerie;
  QSpinBox* SpinEdit1;

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The action behind every handler: removes the blank lines, searches again when the
  // result is stale, marks the matches of every selected, visible series and redraws.
  void Aplicar();
  // Undoes the previous result, then fills one vector per row of the series list.
  void identificarcasos();
  // The selected and visible series at the row, or none.
  TSerie* SerieElegida(int fila) const;
  void HabilitarControles(bool habilitados);

  TGrafico& grafico_;
  const QListWidget& listaDeSeries_;
  bool generarnuevaserie = false;
  std::string nombredelaserie;
  bool seeligiouncolor = false;
  bool seeligiountamano = false;
  TColor colorElegido_ = clBlack;
  std::vector<TVectorEntero> casosencontrados;
  bool casosidentificados = false;
  // While the handlers write the controls themselves.
  bool llenando_ = false;
};

}  // namespace corvana
