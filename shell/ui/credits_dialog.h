// TCreditosDialog: the about box of the Help menu, with the version and update date, three
// pages of text (the program, its history and how to reach its makers) and a column of four
// portraits whose lower three rotate through the entries on a timer.
#pragma once

#include <QtWidgets/QDialog>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace corvana {

class TCreditosDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TCreditosDialog(QWidget* parent = nullptr);

  // The rotation: slots 1 and 2 take the next slot's name and picture, slot 3 the next
  // entry of 1 to 5; entry 0 keeps the top slot.
  void Timer1Timer();

  QLabel* LbVersion;
  QLabel* LbActualizacion;
  QTabWidget* PageControl1;
  QTextEdit* RichEdit1;  // page 0
  QTextEdit* Memo1;      // page 1, "Historia"
  QLabel* Image1;        // page 2, "Contáctenos"
  QPushButton* BtnSitioWeb;
  QTimer* Timer1;

  bool fin = false;            // set when the dialog closes
  std::vector<std::string> L;  // the portrait entries, "name;picture file"
  std::vector<QLabel*> Im;     // the portrait pictures, top to bottom
  std::vector<QLabel*> lb;     // their name labels
  int Indice = 0;              // the entry shown last
  int indicej = 0;             // counts 0 to 2
  bool continuar = false;

  // Runs the dialog modally; tests replace it to act in place of the user.
  static inline std::function<int(TCreditosDialog&)> ejecutar;

 public slots:
  void done(int resultado) override;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void PageControl1Change(int pagina);
  // Slot `k` shows entry `entrada`: its name, and its picture when that file loads.
  void MostrarEntrada(int k, int entrada);

  bool FImagenConEnlace = false;  // the contact picture opens the web site
};

// The command: creates the dialog over the active window, shows it modally and frees it.
void MostrarCreditos();

}  // namespace corvana
