// The R script window's completion lists and argument hint: the lists filled by asking R
// shown as the editor's user lists, the chosen item put at the caret, and the hint placed
// below the caret line.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>

#include "core/services/globals.h"
#include "core/ui/qt_text.h"
#include "r/console/editor_completion.h"
#include "r/console/ui/r_script_window.h"
#include "r/r_connector.h"

namespace corvana {

namespace {

// Left and height of the hint's rectangle, beyond the caret's point and the text's width.
constexpr int kSangriaDeLaPista = 70;
constexpr int kAltoDeLaPista = 30;

struct LineaDelCaret {
  int linea = 0;
  long inicio = 0;    // position of the line's start
  int columna = 0;    // bytes from the line's start
  std::string texto;  // the line without its end
};

LineaDelCaret LineaDelCaretDe(QsciScintilla& editor) {
  LineaDelCaret l;
  const long caret = editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
  l.linea = static_cast<int>(editor.SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, caret));
  l.inicio = editor.SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, l.linea);
  const long fin = editor.SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, l.linea);
  l.columna = static_cast<int>(caret - l.inicio);
  l.texto = Utf8DesdeQ(editor.text(static_cast<int>(l.inicio), static_cast<int>(fin)));
  return l;
}

}  // namespace

void TFEjecutarComandoSR::SynCompleMethodExecute(int tag) {
  const auto lista = static_cast<ListaDeCompletado>(tag);
  SynCompletionProposalUsedbyMethods = false;
  CompletionValue.clear();
  const LineaDelCaret caret = LineaDelCaretDe(*MemoR);
  Completioncurrentline = caret.texto;
  Completioncurrenposition = {caret.columna, caret.linea};
  const ClaveDeCompletado clave =
      ClaveDeLaEntrada(std::string_view(caret.texto).substr(0, caret.columna), lista);
  miRmethod.clear();
  if (R_present && RCon) {
    const Completado c = PedirCompletado(*RCon, lista, clave);
    if (lista == ListaDeCompletado::Metodos) {
      miRmethod = c.metodo;
      SynCompletionProposalUsedbyMethods = true;
    }
    if (c.usado) SynCompletionProposalUsed = true;
    if (c.pista) showasynedithint(caret.columna + 1, caret.linea, QDesdeUtf8(*c.pista));
    if (!c.items.empty()) {
      QStringList items;
      for (const std::string& i : c.items) items << QDesdeUtf8(i);
      MemoR->SendScintilla(QsciScintilla::SCI_AUTOCSETFILLUPS, 0UL,
                           std::string(CaracteresDeFinDeLista(lista)).c_str());
      MemoR->showUserList(tag, items);
    }
  }
  if (lista != ListaDeCompletado::Argumentos) return;
  // The parenthesis is closed when nothing or a ")" follows the caret.
  const long pos = MemoR->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
  const long largo = MemoR->SendScintilla(QsciScintilla::SCI_GETLENGTH);
  if (pos == largo || MemoR->SendScintilla(QsciScintilla::SCI_GETCHARAT, pos) == ')') {
    const int arriba = MemoR->firstVisibleLine();
    MemoR->SendScintilla(QsciScintilla::SCI_INSERTTEXT, pos, ")");
    MemoR->setFirstVisibleLine(arriba);
  }
}

void TFEjecutarComandoSR::SynCompleMethodCodeCompletion(int tag, const std::string& valor) {
  const auto lista = static_cast<ListaDeCompletado>(tag);
  // The line as it stood when the list opened: what was typed meanwhile only chose the item.
  const int linea = Completioncurrenposition.linea;
  const long inicio = MemoR->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, linea);
  const long fin = MemoR->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, linea);
  MemoR->beginUndoAction();
  if (Utf8DesdeQ(MemoR->text(static_cast<int>(inicio), static_cast<int>(fin))) !=
      Completioncurrentline)
    ReemplazarRango(inicio, fin, QDesdeUtf8(Completioncurrentline));
  CompletionValue = TextoElegido(lista, miRmethod, valor);
  const long caret = inicio + Completioncurrenposition.columna;
  MemoR->SendScintilla(QsciScintilla::SCI_INSERTTEXT, caret, CompletionValue.c_str());
  MemoR->SendScintilla(QsciScintilla::SCI_GOTOPOS,
                       caret + static_cast<long>(CompletionValue.size()));
  MemoR->endUndoAction();
  if (lista == ListaDeCompletado::Metodos)
    Completioncurrenposition.columna += static_cast<int>(CompletionValue.size());
}

void TFEjecutarComandoSR::showasynedithint(int columna, int linea, const QString& texto) {
  hideGenericHint();
  // The text height of "a" in the editor's font, which is the font's height.
  const int altoDeLetra = QFontMetrics(letraDelEditor_).height();
  const QPoint punto =
      MemoR->mapToGlobal(QPoint(columna, (linea - MemoR->firstVisibleLine()) * altoDeLetra));
  auto* pista = new QLabel(texto, this, Qt::ToolTip | Qt::FramelessWindowHint);
  pista->setObjectName(QStringLiteral("mygenerichint"));
  const int ancho = QFontMetrics(pista->font()).horizontalAdvance(texto + QStringLiteral("AA"));
  pista->setGeometry(
      punto.x() + kSangriaDeLaPista,
      punto.y() + static_cast<int>(MemoR->SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, linea)),
      ancho, kAltoDeLaPista);
  pista->show();
  mygenerichint = pista;
  genericHintLine = linea;
}

void TFEjecutarComandoSR::hideGenericHint() {
  if (mygenerichint) {
    mygenerichint->hide();
    mygenerichint->deleteLater();
  }
  mygenerichint = nullptr;
}

}  // namespace corvana
