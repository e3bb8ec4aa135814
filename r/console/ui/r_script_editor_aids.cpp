// The R script window's editor aids: their commands bound, the editor's keys, clicks, wheel
// and typed characters that start them, and the Enter rule after a completion.
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <algorithm>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/qt_color.h"
#include "core/ui/qt_text.h"
#include "data/ui/grid_keys.h"
#include "r/console/editor_completion.h"
#include "r/console/function_definition_search.h"
#include "r/console/sweave_markup.h"
#include "r/console/symbol_insertion.h"
#include "r/console/ui/r_script_window.h"
#include "r/ui/bracket_matching.h"
#include "r/ui/r_syntax_highlighter.h"

namespace corvana {

namespace {

// The delays after "$", "(" and "." before their lists open; "." keeps the completion
// lists' default of one second.
constexpr int kDemoraDeComponentesMs = 250;
constexpr int kDemoraDeArgumentosMs = 300;
constexpr int kDemoraDeMetodosMs = 1000;

// The insertion commands in tag order, then the markup commands in tag order.
constexpr const char* kNombresDeInsercion[kComandosDeSimbolo] = {
    "ActionInsertaMas",
    "ActionInsertaMenos",
    "ActionInsertaPor",
    "ActionInsertaDividir",
    "ActionInsertaPotencia",
    "ActionInsertaIgual",
    "ActionInsertaSimboloFormula",
    "ActionInsertaParentesisIzq",
    "InsertaParentesisDerecho",
    "ActionInsertaCorcheteIzq",
    "ActionInsertaCorcheteDerecho",
    "ActionInsertaLlaveIzq",
    "ActionInsertaLlaveDer",
    "ActionInsertaMenor",
    "ActionInsertaMayor",
    "ActionInsertaAdmiracion",
    "ActionInsertarAND",
    "ActionInsertarOR",
    "ActionInsertarComilla",
    "Action1InsertarAsignacion",
    "ActionInsertarCaracterdeComentario",
    "Action1",
    "ActionInsertarProdutoMatrical"};
constexpr const char* kNombresDeMarca[kComandosDeMarca] = {
    "ActionExpresion",      "ActionItalic",         "ActionBold", "ActionMath",
    "ActionIntertarCrunch", "ActionInsertarFigura", "ActionCite"};

// The same number is the list waiting for the timer and the id of the editor's user list, and the
// completion methods cast it back to ListaDeCompletado.
constexpr int TagDeLista(ListaDeCompletado lista) { return static_cast<int>(lista); }

// Qt reports the main key as Key_Return and the keypad's as Key_Enter.
bool EsTeclaEnter(int tecla) { return tecla == Qt::Key_Return || tecla == Qt::Key_Enter; }

}  // namespace

// Binds the commands and signals and sets the editor's starting font and colours. The actions, the
// editor, the tabs and the highlighter must exist by now, and it must run once per window, since a
// second run would connect every handler twice.
void TFEjecutarComandoSR::CrearAyudasDelEditor() {
  const auto enlazar = [this](const char* nombre, auto manejador) {
    connect(AccionDeVentanaR(*this, nombre), &QAction::triggered, this, manejador);
  };
  enlazar("ActionComentar", [this] { ActionComentarExecute(); });
  enlazar("ActionMostrarOcultarSimbolos", [this] { ActionMostrarOcultarSimbolosExecute(); });
  enlazar("ActionMemoRAgrandarLetras", [this] { ActionMemoRAgrandarLetrasExecute(); });
  enlazar("ActionMemoRAchicarLetras", [this] { ActionMemoRAchicarLetrasExecute(); });
  enlazar("FontEdit1", [this] { FontEdit1Execute(); });
  enlazar("ActionStyle", [this] { ActionStyleExecute(); });
  // The position in the name table is the tag handed to SimboloDeInsercion, so moving a name in
  // the table changes which symbol its command inserts.
  for (int tag = 0; tag < kComandosDeSimbolo; ++tag) {
    AccionDeVentanaR(*this, kNombresDeInsercion[tag])->setProperty("Tag", tag);
    enlazar(kNombresDeInsercion[tag], [this, tag] { ActionInsertaMasExecute(tag); });
  }
  for (int tag = 0; tag < kComandosDeMarca; ++tag) {
    AccionDeVentanaR(*this, kNombresDeMarca[tag])->setProperty("Tag", tag);
    enlazar(kNombresDeMarca[tag], [this, tag] { ActionBoldExecute(tag); });
  }
  // Every command hides the argument hint.
  for (QAction* a : actions()) connect(a, &QAction::triggered, this, [this] { hideGenericHint(); });
  // The editor's own bindings of the commands' keys would take them first (Ctrl+T, Ctrl+V...).
  for (QAction* a : actions())
    if (!a->shortcut().isEmpty())
      if (QsciCommand* orden = MemoR->standardCommands()->boundTo(a->shortcut()[0].toCombined()))
        orden->setKey(0);

  // The caret may stand past a line's end; an insertion there first fills the line up to it.
  MemoR->SendScintilla(QsciScintilla::SCI_SETVIRTUALSPACEOPTIONS,
                       QsciScintilla::SCVS_USERACCESSIBLE);
  // Clicks and wheel turns reach the editor's viewport, while keys reach the editor itself;
  // EventoDelEditor tells the two objects apart.
  MemoR->viewport()->installEventFilter(this);
  ActionToolBar1->installEventFilter(this);
  // One single-shot timer serves all three delayed lists, so at most one list is pending at a
  // time.
  temporizadorDeCompletado_ = new QTimer(this);
  temporizadorDeCompletado_->setSingleShot(true);
  connect(temporizadorDeCompletado_, &QTimer::timeout, this,
          [this] { SynCompleMethodExecute(listaProgramada_); });
  connect(MemoR, &QsciScintillaBase::SCN_CHARADDED, this, [this](int caracter) {
    switch (caracter) {
      case '$':
        ProgramarCompletado(TagDeLista(ListaDeCompletado::Componentes), kDemoraDeComponentesMs);
        break;
      case '(':
        ProgramarCompletado(TagDeLista(ListaDeCompletado::Argumentos), kDemoraDeArgumentosMs);
        break;
      case '.':
        ProgramarCompletado(TagDeLista(ListaDeCompletado::Metodos), kDemoraDeMetodosMs);
        break;
      case '[':
      case '{': {
        // Closed only at the very end of the text.
        const long caret = MemoR->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
        // The caret already stands after the typed bracket. The closing one is inserted behind it
        // without moving it, so typing goes on between the two.
        if (caret == MemoR->SendScintilla(QsciScintilla::SCI_GETLENGTH)) {
          const int arriba = MemoR->firstVisibleLine();
          MemoR->SendScintilla(QsciScintilla::SCI_INSERTTEXT, caret, caracter == '[' ? "]" : "}");
          MemoR->setFirstVisibleLine(arriba);
        }
        break;
      }
      default:
        break;
    }
  });
  connect(MemoR, &QsciScintilla::userListActivated, this, [this](int tag, const QString& valor) {
    SynCompleMethodCodeCompletion(tag, Utf8DesdeQ(valor));
  });
  // The hint belongs to a line of the script being left.
  connect(TabSetScripts, &QTabBar::currentChanged, this, [this] { hideGenericHint(); });
  // Focus is followed for the whole application because the insertion commands depend on whether
  // the editor has it, wherever it goes next.
  connect(qApp, &QApplication::focusChanged, this, [this] { ActualizarComandosDelEditor(); });

  FBracketFG = TColorDe(SynRSyn1->Foreground(tkSymbol));
  FBracketBG = TColorDe(palette().color(QPalette::Light));
  ResaltarCorchetes(*MemoR, QColorDe(FBracketFG), QColorDe(FBracketBG));
  // This font is the one the wheel enlarges and the argument hint measures its line height with.
  letraDelEditor_ = SynRSyn1->font(tkIdentifier);
  // An empty result means the dialog was cancelled, which is distinct from accepting the same font
  // again.
  elegirLetra = [this](const QFont& inicial) -> std::optional<QFont> {
    QFontDialog dialogo(inicial, this);
    dialogo.setOption(QFontDialog::MonospacedFonts);
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return dialogo.selectedFont();
  };
  // The stored style is applied at creation.
  AccionDeVentanaR(*this, "ActionStyle")
      ->setProperty("Tag", PreferenciaMarcada("prf_EjecutarComandosR_FondoNegro", false) ? 1 : 0);
  ActionStyleExecute();
}

// The insertion commands need the focus in the editor, except the comment one, which stays enabled
// without it. The markup commands depend only on the active script being Sweave, the same test
// ActionBoldExecute makes.
void TFEjecutarComandoSR::ActualizarComandosDelEditor() {
  const bool conFoco = MemoR->hasFocus();
  for (int tag = 0; tag < kComandosDeSimbolo; ++tag)
    AccionDeVentanaR(*this, kNombresDeInsercion[tag])
        ->setEnabled(conFoco || tag == kTagDelComentario);
  const bool sweave = activo_ && activo_->tipo == TScriptType::SweaveScript;
  for (const char* nombre : kNombresDeMarca) AccionDeVentanaR(*this, nombre)->setEnabled(sweave);
}

// Starting a running timer restarts it, so the latest character wins. If "(" comes 100 ms after
// "$", the components list is dropped and the arguments list opens 300 ms after the "(". The line
// is read when the timer fires, so letters typed during the wait count too.
void TFEjecutarComandoSR::ProgramarCompletado(int tag, int demoraMs) {
  listaProgramada_ = tag;
  temporizadorDeCompletado_->start(demoraMs);
}

// Follows the event filter convention: true keeps the event from the widget, false lets it go on
// as usual.
bool TFEjecutarComandoSR::EventoDelEditor(QObject* objeto, QEvent* evento) {
  if (objeto == ActionToolBar1 && evento->type() == QEvent::MouseButtonPress) {
    hideGenericHint();
    return false;
  }
  if (objeto == MemoR->viewport()) {
    if (evento->type() == QEvent::MouseButtonPress) {
      const auto* raton = static_cast<QMouseEvent*>(evento);
      MyShift = EstadoShiftDe(raton->modifiers(), raton->buttons());
      hideGenericHint();
      if ((MyShift & ssCtrl) == 0 || raton->button() != Qt::LeftButton) return false;
      const QPoint p = raton->position().toPoint();
      const long pos =
          MemoR->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINTCLOSE, p.x(), p.y());
      // The position is negative when the click is not close to any character, for instance in the
      // blank area right of a line. Such a click keeps its normal effect.
      if (pos < 0) return false;
      const int linea =
          static_cast<int>(MemoR->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, pos));
      const long inicio = MemoR->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, linea);
      const long fin = MemoR->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, linea);
      const std::string nombre = NombreEnLaColumna(
          Utf8DesdeQ(MemoR->text(static_cast<int>(inicio), static_cast<int>(fin))),
          static_cast<int>(pos - inicio));
      if (nombre.empty()) return false;
      buscarfuncion(nombre);
      // The click is consumed, so the editor does not also move its caret or selection after the
      // jump.
      return true;
    }
    if (evento->type() == QEvent::Wheel) {
      auto* rueda = static_cast<QWheelEvent*>(evento);
      hideGenericHint();
      if (!rueda->modifiers().testFlag(Qt::ControlModifier)) return false;
      // A common wheel notch is 120 units: 240 gives 2 points more, -120 one point less, and 60
      // divides to 0 and changes nothing.
      const int muescas = rueda->angleDelta().y() / 120;
      if (muescas != 0) {
        QFont letra = letraDelEditor_;
        // A point size must be above zero, so shrinking stops at 1.
        letra.setPointSize(std::max(1, letra.pointSize() + muescas));
        FijarLetraDelEditor(letra);
      }
      // Consumed even when the size stays the same, so the editor's own Ctrl+wheel zoom does not
      // act on top of this one.
      return true;
    }
    return false;
  }
  if (objeto != MemoR) return false;
  if (evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    MyShift = EstadoShiftDe(tecla->modifiers(), Qt::NoButton);
    // The keypad flag is dropped so that the keypad's Enter and arrows match too. The comparisons
    // are exact: Ctrl+Shift+Space does not open the object list.
    const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier && tecla->key() == Qt::Key_Space) {
      SynCompleMethodExecute(TagDeLista(ListaDeCompletado::Objetos));
      return true;
    }
    if (mods == Qt::ControlModifier &&
        (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
      if (tecla->key() == Qt::Key_Up)
        ActionMemoRAgrandarLetrasExecute();
      else
        ActionMemoRAchicarLetrasExecute();
      return true;
    }
    // Shift+Enter runs the caret line at its key-up, without a line break.
    if (mods == Qt::ShiftModifier && EsTeclaEnter(tecla->key()) && !MemoR->isListActive())
      return true;
    return false;
  }
  if (evento->type() == QEvent::KeyRelease) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // A held key sends repeated releases; only the real one counts, so holding Shift+Enter runs
    // the line once.
    if (!tecla->isAutoRepeat() && EsTeclaEnter(tecla->key()))
      EnterEnElEditor(tecla->modifiers().testFlag(Qt::ShiftModifier));
    MyShift = 0;
  }
  return false;
}

// Runs at the release of Enter, when a plain Enter has already acted on the text at its press. It
// settles where the caret ends up and closes the parameter panel and the hint.
void TFEjecutarComandoSR::EnterEnElEditor(bool conShift) {
  if (conShift) {
    ActionEjecutarLineaExecute();
  } else {
    int linea = 0, columna = 0;
    MemoR->getCursorPosition(&linea, &columna);
    const long inicio = MemoR->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, linea);
    const long fin = MemoR->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, linea);
    const long caret = MemoR->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    // Trailing blanks count as none, as the editor trims them.
    const QString texto = MemoR->text(static_cast<int>(inicio), static_cast<int>(fin));
    // For a blank line the search gives npos, and adding 1 wraps it to 0, which is how an empty
    // line is recognised below.
    const long largo = static_cast<long>(Utf8DesdeQ(texto).find_last_not_of(" \t") + 1);
    // A caret at or next to the end of a line with text goes on to the following line, if there is
    // one. In a line of 6 bytes, offset 5 moves on (5 + 1 >= 6) and offset 4 stays. Either way the
    // column becomes 0.
    if (largo > 0 && caret - inicio + 1 >= largo && linea + 1 < MemoR->lines()) ++linea;
    MemoR->setCursorPosition(linea, 0);
  }
  update();
  MemoFunctionParameters->setVisible(false);
  hideGenericHint();
  if (!SynCompletionProposalUsed) return;
  // For the methods list the saved column was already advanced by the inserted text. With column 4
  // and 6 bytes inserted, that list has 10 and adds 0, while the others have 4 and add 6.
  const int desplazamiento =
      SynCompletionProposalUsedbyMethods ? 0 : static_cast<int>(CompletionValue.size());
  const int lineaGuardada = Completioncurrenposition.linea;
  const long inicio = MemoR->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, lineaGuardada);
  const long fin = MemoR->SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, lineaGuardada);
  // Puts the caret back behind the completed text, undoing the move to column 0 above, and never
  // past the line's end.
  MemoR->SendScintilla(QsciScintilla::SCI_GOTOPOS,
                       std::min(fin, inicio + Completioncurrenposition.columna + desplazamiento));
  // The completion is used up here, so the next Enter follows the plain rule again.
  CompletionValue.clear();
  SynCompletionProposalUsed = false;
  SynCompletionProposalUsedbyMethods = false;
}

}  // namespace corvana
