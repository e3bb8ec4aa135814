// The R script window's fonts and colour style: the editor's font sizes and font, the dark and
// light styles of the editor and its output panes.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QTextEdit>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/font_growth.h"
#include "core/ui/qt_color.h"
#include "data/ui/grid_keys.h"
#include "r/console/editor_style.h"
#include "r/console/output_settings.h"
#include "r/console/ui/r_script_window.h"
#include "r/ui/bracket_matching.h"
#include "r/ui/r_syntax_highlighter.h"

namespace corvana {

namespace {

// The styles a highlighter of the window may use; each keeps its own weight and slant.
constexpr int kEstilosDeResaltador = 32;
// Limits only a size picked in the font dialog: 80 becomes 72. The step commands do not use it.
constexpr int kLetraMaximaDelDialogo = 72;

// Base is the pane's background and Text its default letter colour. The palette is copied and
// changed in just these two roles, so the others, such as the selection colours, stay as they
// were.
void ColoresDePanel(QTextEdit& panel, const QColor& fondo, const QColor& texto) {
  QPalette p = panel.palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  panel.setPalette(p);
}

}  // namespace

void TFEjecutarComandoSR::FijarLetraDelEditor(const QFont& letra) {
  // Read before any font changes, because new line heights can shift the view. It is put back as
  // the last step.
  const int arriba = MemoR->firstVisibleLine();
  letraDelEditor_ = letra;
  for (QsciLexer* resaltador : {static_cast<QsciLexer*>(SynRSyn1), SynTeXSyn1}) {
    // Only family and size are replaced in each style's own font. Giving every style the same
    // QFont would lose the bold and italic that tell the styles apart.
    for (int estilo = 0; estilo < kEstilosDeResaltador; ++estilo) {
      QFont f = resaltador->font(estilo);
      f.setFamily(letra.family());
      f.setPointSize(letra.pointSize());
      resaltador->setFont(f, estilo);
    }
    resaltador->setDefaultFont(letra);
  }
  // The margins have a font of their own that the highlighter styles do not cover, so line numbers
  // would otherwise keep the old size.
  MemoR->setMarginsFont(letra);
  MemoR->setFirstVisibleLine(arriba);
}

void TFEjecutarComandoSR::ActionMemoRAgrandarLetrasExecute() {
  // The editor's sizes keep the output pane's bounds, 4 to 96.
  QFont letra = letraDelEditor_;
  letra.setPointSize(TamanioDeLetraDeSalida(letra.pointSize(), 1));
  FijarLetraDelEditor(letra);
}

void TFEjecutarComandoSR::ActionMemoRAchicarLetrasExecute() {
  // Steps start from letraDelEditor_, the font last applied, and not from a highlighter style,
  // whose font may be bold or italic.
  QFont letra = letraDelEditor_;
  letra.setPointSize(TamanioDeLetraDeSalida(letra.pointSize(), -1));
  FijarLetraDelEditor(letra);
}

void TFEjecutarComandoSR::FontEdit1Execute() {
  // Without a chooser function the command does nothing, and an empty result from it leaves both
  // fonts unchanged.
  if (!elegirLetra) return;
  std::optional<QFont> letra = elegirLetra(letraDelEditor_);
  if (!letra) return;
  if (letra->pointSize() > kLetraMaximaDelDialogo) letra->setPointSize(kLetraMaximaDelDialogo);
  FijarLetraDelEditor(*letra);
  // The dialog sets the output pane's font too, whereas the two step commands above change only
  // the editor.
  MemoOutput->setFont(*letra);
}

void TFEjecutarComandoSR::ActionStyleExecute() {
  QAction* estilo = AccionDeVentanaR(*this, "ActionStyle");
  // Tag holds the style the next trigger will apply, not the current one. With Tag at 1 the dark
  // style is applied and Tag becomes 0, so the next trigger brings back the light one. The
  // preference stores what was applied.
  const bool oscuro = estilo->property("Tag").toInt() == 1;
  AplicarEstilo(oscuro);
  estilo->setProperty("Tag", oscuro ? 0 : 1);
  ActualizarPreferencias("prf_EjecutarComandosR_FondoNegro", oscuro);
}

void TFEjecutarComandoSR::AplicarEstilo(bool oscuro) {
  const EstiloDelEditorR& e = oscuro ? EstiloOscuro() : EstiloClaro();
  const QColor fondo = QColorDe(e.fondo);
  MemoR->setPaper(fondo);
  for (QsciLexer* resaltador : {static_cast<QsciLexer*>(SynRSyn1), SynTeXSyn1}) {
    // The default paper and the paper of the styles are separate settings. Without a style number
    // setPaper covers all of them, so no patches of the old colour remain behind the text.
    resaltador->setDefaultPaper(fondo);
    resaltador->setPaper(fondo);
  }
  // Colours token kinds of the R highlighter only; the TeX one gets just the new background from
  // this method.
  const auto frente = [this](std::initializer_list<TtkTokenKind> tipos, TColor color) {
    for (TtkTokenKind t : tipos) SynRSyn1->SetForeground(t, QColorDe(color));
  };
  frente({tkComment}, e.comentarios);
  SynRSyn1->SetStyle(tkComment, true, true);
  frente({tkIdentifier}, e.identificadores);
  frente({tkKey}, e.palabrasClave);
  frente({tkNonKeyword}, e.otrasReservadas);
  frente({tkNumber, tkHex, tkOct, tkFloat}, e.numeros);
  SynRSyn1->SetForeground(tkSpace, palette().color(QPalette::Window));
  frente({tkString}, e.cadenas);
  frente({tkSymbol}, e.simbolos);
  FBracketFG = e.simbolos;
  // A style may leave the bracket background unset, and then the palette's Light colour stands in.
  FBracketBG =
      e.fondoDeCorchetes ? *e.fondoDeCorchetes : TColorDe(palette().color(QPalette::Light));
  ColoresDeCorchetes(*MemoR, QColorDe(FBracketFG), QColorDe(FBracketBG));
  // Either output pane may be absent, so both are tested. The error pane below is used without a
  // test and must exist; it shares the editor's background instead of the output one.
  for (QTextEdit* salida : {MemoOutput0, MemoOutput})
    if (salida) ColoresDePanel(*salida, QColorDe(e.fondoDeSalida), QColorDe(e.textoDeSalida));
  ColoresDePanel(*ReErrors, fondo, QColorDe(e.textoDeErrores));
}

void TFEjecutarComandoSR::wheelEvent(QWheelEvent* evento) {
  // Ctrl and the wheel over the window's other controls steps the active control's font.
  const int muescas = evento->angleDelta().y() / 120;
  // A standard wheel notch is 120 units, and the integer division drops fractions: 240 gives 2
  // steps, -120 gives -1, and 60 gives 0 and goes on to the base class.
  if (muescas != 0 && evento->modifiers().testFlag(Qt::ControlModifier)) {
    cambiartamaniotipografia(this, EstadoShiftDe(evento->modifiers(), evento->buttons()), muescas);
    evento->accept();
    return;
  }
  QWidget::wheelEvent(evento);
}

}  // namespace corvana
