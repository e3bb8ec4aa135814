// The converter of version-1 tables ("Convertidor de formato CDB-CDB2"): each showing asks for
// several .CDB files, opens each one in a data window, saves it beside itself as a version-2
// table (x.CDB becomes x.CDB2) and logs one line per file. The main window makes it on first
// use and keeps it; it stays on top of the other windows.
#pragma once

#include <QtWidgets/QDialog>
#include <string>

class QPlainTextEdit;

namespace corvana {

class TFConvertirtablasCDBDialog : public QDialog {
 public:
  explicit TFConvertirtablasCDBDialog(QWidget* padre = nullptr);

  QPlainTextEdit* Memo1;  // the log, read-only

  // The conversion each showing runs: the log cleared, the files asked for, each converted
  // in order with the window events let run first, one log line each.
  void FormShow();
  // Converts one file; true when its table was opened and saved as a version-2 table.
  bool leertablacdb(const std::string& archivo);

 protected:
  void showEvent(QShowEvent* evento) override;
};

// The kept converter; none before its first use.
TFConvertirtablasCDBDialog* FConvertirtablasCDBDialog();
// Makes the converter on first use (owned by the given window) and shows it modally.
void MostrarConvertidorDeTablas(QWidget* padre);

}  // namespace corvana
