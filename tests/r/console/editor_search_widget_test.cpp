// Find and replace in the R script window's editor through the search dialogs, offscreen:
// the dialogs' captions and histories, find next and previous from the caret, selection-only
// searches, the failed search, regular expressions, and the confirmation of each replacement.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStatusBar>

#include "core/ui/radio_group.h"
#include "r/console/search_state.h"
#include "r/console/ui/confirm_replace_dialog.h"
#include "r/console/ui/editor_search.h"
#include "r/console/ui/r_script_window.h"
#include "r/console/ui/text_search_dialog.h"
#include "tests/r/console/console_folders.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::editor_search_widget_test {

using prueba::AlMostrarse;

// The texts of a radio group's items.
QStringList ItemsDelGrupo(const GrupoDeRadio& g) {
  // The buttons are read in child order, so the comparisons also fix which item has index 0 and
  // which has index 1.
  QStringList t;
  for (const QRadioButton* b : g.findChildren<QRadioButton*>()) t << b->text();
  return t;
}

// The selected text's position as (line, index) of its start.
std::pair<int, int> InicioDeLaSeleccion(const QsciScintilla& e) {
  // QScintilla sets these values to -1 when nothing is selected, so a failed search shows up as
  // (-1, -1).
  int l1, i1, l2, i2;
  e.getSelection(&l1, &i1, &l2, &i2);
  return {l1, i1};
}

// Answers each showing of the replace confirmation with the next button; Cancel when none is
// left, so that a failing test never waits.
class Confirmaciones {
 public:
  using Boton = QPushButton* TConfirmReplaceDialog::*;
  // The replacement loop blocks inside each modal dialog, whose own event loop still runs timers.
  // That is how a click can come from here while DoSearchReplaceText has not returned. The object
  // must exist before the search starts and stay in place, because the timer's callback holds its
  // address.
  explicit Confirmaciones(std::vector<Boton> botones) : botones_(std::move(botones)) {
    reloj_.setInterval(5);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      // The cast gives null when there is no modal window or another one is on top, and the next
      // tick tries again.
      auto* d = dynamic_cast<TConfirmReplaceDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      textos << d->lblConfirmation->text();
      // The counter also grows for showings beyond the prepared buttons, so a test that checks it
      // notices a question too many even though Cancel answered it.
      const std::size_t i = static_cast<std::size_t>(mostradas++);
      (d->*(i < botones_.size() ? botones_[i] : &TConfirmReplaceDialog::btnCancel))->click();
    });
    reloj_.start();
  }
  int mostradas = 0;
  QStringList textos;

 private:
  std::vector<Boton> botones_;
  QTimer reloj_;
};

// Qt Test runs the private slots one by one. As the class is declared in a source file, its
// meta-object code has to be included at the end of that file.
class EditorSearchTest : public QObject {
  Q_OBJECT

  // A search dialog answered with a text and options.
  static std::function<void(TTextSearchDialog&)> Buscar(
      const QString& texto, std::function<void(TTextSearchDialog&)> mas = {}) {
    // Text and extra step are captured by value because the returned function runs later, when the
    // dialog is shown.
    return [texto, mas](TTextSearchDialog& d) {
      d.cbSearchText->setEditText(texto);
      if (mas) mas(d);
      d.btnOK->click();
    };
  }

 private slots:
  void theDialogsCaptionsAndTheirHistories() {
    prueba::CarpetaDeConsola f;
    TTextSearchDialog s(nullptr);
    QCOMPARE(s.windowTitle(), QString("Buscar texto..."));
    QCOMPARE(s.Label1->text(), QString("Buscar"));
    QCOMPARE(s.gbSearchOptions->title(), QString("Options"));
    QCOMPARE(s.cbSearchCaseSensitive->text(), QString("Sensible a la tipografía"));
    QCOMPARE(s.cbSearchWholeWords->text(), QString("Palabras completas"));
    QCOMPARE(s.cbSearchFromCursor->text(), QString("Buscar desde el cursor"));
    QCOMPARE(s.cbSearchSelectedOnly->text(), QString("Buscar en selección"));
    QCOMPARE(s.cbRegularExpression->text(), QString("Expresión regular"));
    QCOMPARE(s.rgSearchDirection->title(), QString("Empezar por el..."));
    QCOMPARE(ItemsDelGrupo(*s.rgSearchDirection), (QStringList{"inicio", "final"}));
    QVERIFY(!s.SearchBackwards());
    QCOMPARE(s.btnOK->text(), QString("Aceptar"));
    QCOMPARE(s.btnCancel->text(), QString("Cancelar"));
    s.SetSearchBackwards(true);
    QCOMPARE(s.rgSearchDirection->ItemIndex(), 1);

    TTextReplaceDialog r(nullptr);
    QCOMPARE(r.windowTitle(), QString("Buscar y reemplazar"));
    QCOMPARE(r.Label2->text(), QString("Reemplazar con..."));
    QCOMPARE(r.rgSearchDirection->title(), QString("Dirección"));
    QCOMPARE(ItemsDelGrupo(*r.rgSearchDirection), (QStringList{"Hacia adelante", "final"}));

    // Cleared first, so that the next check proves that the constructor registers the dialog.
    // Leaving the inner scope destroys it, and the global must then be null again.
    ConfirmReplaceDialog = nullptr;
    {
      TConfirmReplaceDialog c(nullptr);
      QCOMPARE(ConfirmReplaceDialog, &c);
      QCOMPARE(c.btnReplace->text(), QString("Aceptar"));
      QCOMPARE(c.btnSkip->text(), QString("No"));
      QCOMPARE(c.btnCancel->text(), QString("Cancelar"));
      QCOMPARE(c.btnReplaceAll->text(), QString("Si a todos"));
      c.PrepareShow(QRect(0, 0, 2000, 900), 100, 100, 115, "x");
      QCOMPARE(c.lblConfirmation->text(), QString("Replace this occurence of \"x\"?"));
      // 115 + 4 = 119, just below the match. With a height of 900 the lower third starts at 600,
      // so the match at 700 gets the dialog above it, 4 away.
      QCOMPARE(c.pos(), QPoint(100, 119));
      c.PrepareShow(QRect(0, 0, 2000, 900), 100, 700, 715, "x");
      QCOMPARE(c.pos(), QPoint(100, 700 - c.height() - 4));
    }
    QCOMPARE(ConfirmReplaceDialog, nullptr);

    // OK puts the texts on top of their histories, once.
    r.SetSearchTextHistory("a\r\nx\r\nb");
    r.SetSearchText("x");
    r.SetReplaceText("y");
    r.accept();
    QCOMPARE(r.SearchTextHistory(), std::string("x\r\na\r\nb"));
    QCOMPARE(r.ReplaceTextHistory(), std::string("y"));
    QCOMPARE(r.SearchText(), std::string("x"));
  }

  void findFindNextFromTheCaretAndTheHistory() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    TFEjecutarComandoSR v;
    QAction* proximo = AccionDeVentanaR(v, "ActionBuscarProx");
    QAction* previo = AccionDeVentanaR(v, "ActionBuscarPrevio");
    QAction* buscar = AccionDeVentanaR(v, "ActionBuscar");
    QAction* reemplazar = AccionDeVentanaR(v, "ActionBuscarReemplazar");
    QVERIFY(!buscar->isEnabled());
    v.MemoR->setText("x <- 1\ny <- x\nz <- x + x");
    QVERIFY(buscar->isEnabled());
    // Text alone enables the find action. Find next, find previous and replace wait until a search
    // has been made.
    QVERIFY(!proximo->isEnabled() && !previo->isEnabled() && !reemplazar->isEnabled());
    {
      // Set up before the trigger, since the action does not return until the dialog is closed.
      AlMostrarse<TTextSearchDialog> d(Buscar("x"));
      buscar->trigger();
      QCOMPARE(d.corridas, 1);
    }
    QCOMPARE(v.MemoR->selectedText(), QString("x"));
    QCOMPARE(InicioDeLaSeleccion(*v.MemoR), std::pair(0, 0));
    QVERIFY(proximo->isEnabled() && previo->isEnabled() && reemplazar->isEnabled());
    proximo->trigger();
    // The second line is "y <- x", where the x stands at index 5. Find next moved on from the
    // match already selected instead of finding it again.
    QCOMPARE(InicioDeLaSeleccion(*v.MemoR), std::pair(1, 5));
    proximo->trigger();
    QCOMPARE(InicioDeLaSeleccion(*v.MemoR), std::pair(2, 5));
    previo->trigger();
    QCOMPARE(InicioDeLaSeleccion(*v.MemoR), std::pair(1, 5));
    // Searched twice, "x" stands once at the top of the history.
    {
      // The dialog opens with the last searched text; replacing it by "<-" puts a second entry
      // into the history.
      AlMostrarse<TTextSearchDialog> d([](TTextSearchDialog& dd) {
        QCOMPARE(dd.cbSearchText->currentText(), QString("x"));
        dd.cbSearchText->setEditText("<-");
        dd.btnOK->click();
      });
      buscar->trigger();
    }
    {
      AlMostrarse<TTextSearchDialog> d(Buscar("x"));
      buscar->trigger();
    }
    QCOMPARE(gsSearchTextHistory, std::string("x\r\n<-"));
  }

  void notFoundBeepsShowsTheTextAndCollapsesTheSelection() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    TFEjecutarComandoSR v;
    int pitidos = 0;
    // Replaces the beep with a counter, so the signal can be checked without sound.
    v.Busqueda->pitar = [&] { ++pitidos; };
    v.MemoR->setText("abc abc");
    v.MemoR->setSelection(0, 1, 0, 3);
    // The search text is set directly; DoSearchReplaceText reads the globals, so no dialog is
    // needed. Its arguments are replace and backwards.
    gsSearchText = "zz";
    v.Busqueda->DoSearchReplaceText(false, false);
    QCOMPARE(pitidos, 1);
    QCOMPARE(v.StatusBar1->currentMessage(), QString("Texto no encontrado"));
    QVERIFY(!v.MemoR->hasSelectedText());
    int linea, indice;
    v.MemoR->getCursorPosition(&linea, &indice);
    QCOMPARE(indice, 3);  // forwards: at the selection's end
    v.MemoR->setSelection(0, 1, 0, 3);
    v.Busqueda->DoSearchReplaceText(false, true);
    v.MemoR->getCursorPosition(&linea, &indice);
    QCOMPARE(indice, 1);  // backwards: at its start
    QCOMPARE(v.MemoR->text(), QString("abc abc"));
  }

  void selectionOnlyWithoutASelectionAsksAndYesClearsTheChoice() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    TFEjecutarComandoSR v;
    v.MemoR->setText("uno dos uno");
    gsSearchText = "uno";
    gbSearchSelectionOnly = true;
    // The prepared answer No ends the search: the choice stays set and nothing is selected.
    ui.ui.respuestas = {Respuesta::No};
    v.Busqueda->DoSearchReplaceText(false, false);
    QCOMPARE(ui.ui.preguntas.back(),
             std::string("No hay texto seleccionado, ¿buscar en el texto completo?"));
    QVERIFY(gbSearchSelectionOnly);
    QVERIFY(!v.MemoR->hasSelectedText());
    // Yes drops the choice and the search goes on over the whole text in the same call.
    ui.ui.respuestas = {Respuesta::Si};
    v.Busqueda->DoSearchReplaceText(false, false);
    QVERIFY(!gbSearchSelectionOnly);
    QCOMPARE(v.MemoR->selectedText(), QString("uno"));

    // With a selection, the search stays inside it.
    gbSearchSelectionOnly = true;
    // Covers " dos uno". The first uno lies outside, so the match must be the one at index 8, and
    // no question may be added.
    v.MemoR->setSelection(0, 3, 0, 11);
    const std::size_t preguntas = ui.ui.preguntas.size();
    v.Busqueda->DoSearchReplaceText(false, false);
    QCOMPARE(ui.ui.preguntas.size(), preguntas);
    QCOMPARE(InicioDeLaSeleccion(*v.MemoR), std::pair(0, 8));
  }

  void theRegularExpressionChoiceStaysForTheNextDialogAndF3() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    TFEjecutarComandoSR v;
    v.MemoR->setText("a1 b22 c333");
    {
      // The pattern needs two digits or more, so the 1 in "a1" is passed over and 22 is the first
      // match.
      AlMostrarse<TTextSearchDialog> d(Buscar(
          "[0-9]{2,}", [](TTextSearchDialog& dd) { dd.cbRegularExpression->setChecked(true); }));
      AccionDeVentanaR(v, "ActionBuscar")->trigger();
    }
    QCOMPARE(v.MemoR->selectedText(), QString("22"));
    // Finds 333 only if the pattern is still read as a regular expression, although no dialog was
    // shown this time.
    AccionDeVentanaR(v, "ActionBuscarProx")->trigger();
    QCOMPARE(v.MemoR->selectedText(), QString("333"));
    AlMostrarse<TTextSearchDialog> d([](TTextSearchDialog& dd) {
      QVERIFY(dd.cbRegularExpression->isChecked());
      // The dialog has to be closed here, or the trigger would not return.
      dd.reject();
    });
    AccionDeVentanaR(v, "ActionBuscar")->trigger();
    QCOMPARE(d.corridas, 1);
  }

  void eachReplacementIsConfirmedYesNoAllAndCancelKeepsEarlierOnes() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    TFEjecutarComandoSR v;
    v.resize(700, 500);
    v.show();
    v.MemoR->setText("x x x x x");
    gsSearchText = "x";
    gsReplaceText = "y";
    // Yes, No, then cancel: the first stays replaced.
    {
      // With five x, Yes changes the first, No keeps the second and Cancel stops at the third.
      // Cancel ends the loop but does not undo the first change.
      Confirmaciones c({&TConfirmReplaceDialog::btnReplace, &TConfirmReplaceDialog::btnSkip,
                        &TConfirmReplaceDialog::btnCancel});
      v.Busqueda->DoSearchReplaceText(true, false);
      QCOMPARE(c.mostradas, 3);
      QCOMPARE(c.textos.front(), QString("Replace this occurence of \"x\"?"));
    }
    QCOMPARE(v.MemoR->text(), QString("y x x x x"));
    QCOMPARE(ConfirmReplaceDialog, nullptr);
    // "Si a todos" replaces this and every further occurrence without asking again.
    {
      // The search starts from the top again, as the option to start at the caret is off. No keeps
      // the x at index 2, then the answer for all changes those at 4, 6 and 8, so two dialogs are
      // enough.
      Confirmaciones c({&TConfirmReplaceDialog::btnSkip, &TConfirmReplaceDialog::btnReplaceAll});
      v.Busqueda->DoSearchReplaceText(true, false);
      QCOMPARE(c.mostradas, 2);
    }
    QCOMPARE(v.MemoR->text(), QString("y x y y y"));
    gsSearchText = "x";
    {
      // A single x is left, so one prepared answer is enough.
      Confirmaciones c({&TConfirmReplaceDialog::btnReplace});
      v.Busqueda->DoSearchReplaceText(true, false);
    }
    QCOMPARE(v.MemoR->text(), QString("y y y y y"));
    // A text replaced by itself asks nothing.
    gsSearchText = "y";
    gsReplaceText = "y";
    {
      // No buttons are prepared: a dialog would be cancelled and counted, and the check for 0
      // would fail instead of the test hanging.
      Confirmaciones c({});
      v.Busqueda->DoSearchReplaceText(true, false);
      QCOMPARE(c.mostradas, 0);
    }
    QCOMPARE(v.MemoR->text(), QString("y y y y y"));
  }
};

}  // namespace corvana::editor_search_widget_test

CORVANA_WIDGET_TEST(corvana::editor_search_widget_test::EditorSearchTest)
#include "editor_search_widget_test.moc"
