/*
 * Matches the list's selection to the numbers on the caret's line, or puts the earlier text back
 * when there are too many.
 */
#include "stats/models/ui/typed_coefficient_line.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>

#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/models/regression_hypothesis.h"
#include "texts/models.h"

namespace corvana {

void RevisarLineaDeCoeficientes(QPlainTextEdit& memo, QListWidget& coeficientes,
                                const std::string& original, bool& restaurando,
                                const std::function<int(const std::string&)>& contar) {
  QTextCursor cursor = memo.textCursor();
  coeficientes.clearSelection();
  const std::string linea = Utf8DesdeQ(cursor.block().text());
  const int numeros = contar ? contar(linea) : NumerosEscritos(linea);
  // The selection is already cleared, so a line without numbers leaves no row selected.
  if (numeros < 1) return;
  if (numeros > coeficientes.count()) {
    Ui().Informacion(std::string(TextoDe(Texto::RegDlgDemasiadosCoeficientes)));
    restaurando = true;
    // Selecting from block start to block end makes insertText replace this line alone.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(QDesdeUtf8(original));
    memo.setTextCursor(cursor);
    restaurando = false;
    return;
  }
  // The check above keeps i within the list: 3 numbers select rows 0 to 2.
  for (int i = 0; i < numeros; ++i) coeficientes.item(i)->setSelected(true);
}

}  // namespace corvana
