// TFormatodeGraficoDlg: the copy options of a graph, which the graphs that copy or follow its
// format go by, and the list of the graphs that follow it. Every change takes effect at
// once: the check boxes and the series choice edit the graph's options as they are clicked,
// and the arrows between the lists subscribe or release graphs; OK and Cancel only close.
#pragma once

#include <QtWidgets/QDialog>
#include <map>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace corvana {

class TGrafico;

class TFormatodeGraficoDlg : public QDialog {
  Q_OBJECT

 public:
  // Edits the options and the followers of the graph (the current graph, for the menu).
  explicit TFormatodeGraficoDlg(TGrafico& grafico, QWidget* parent = nullptr);

  // --- Handlers, as the controls run them.
  // The left list: the graphs that follow no format and are not this one, sorted as text;
  // the right list: this graph's followers; the index label: this graph's index.
  void FormShow();
  // The selected followers go to the left list and stop following.
  void UpDown1MouseDown();
  // The selected graphs of the left list go to the right one and follow this graph.
  void UpDown1MouseUp();
  void HelpBtnClick();

  // The check box of a copy option, by the option's name ("CbEjeX_Minimo", ...).
  QCheckBox* Opcion(const std::string& nombre) const;

  QTabWidget* PageControl1;
  QGroupBox* GroupBoxEjeX;
  QGroupBox* GroupBoxEjeY;
  QGroupBox* GroupBoxLeyendas;
  QGroupBox* GroupBoxTitulo;
  QGroupBox* rgAtributosdeSeries;
  QButtonGroup* AtributosdeSeries;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* LabelIndice;
  QListWidget* ListBox1;
  QListWidget* ListBox2;
  // The up-down between the lists: both arrows run both handlers, the press the first.
  QToolButton* UpDown1Arriba;
  QToolButton* UpDown1Abajo;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
  QPushButton* HelpBtn;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  QCheckBox* CasillaDeOpcion(QGroupBox& grupo, const char* nombre, const QString& texto);

  TGrafico& grafico_;
  std::map<std::string, QCheckBox*> opciones_;
};

}  // namespace corvana
