#include "r/ui/r_syntax_highlighter.h"

#include <Qsci/qsciscintilla.h>

#include <QGuiApplication>
#include <QPalette>
#include <string_view>

#include "core/ui/qt_color.h"

namespace corvana {

namespace {

QString FiltroR() { return QStringLiteral("R Files (*.r)|*.r"); }

const AtributoR* AtributoDelEstilo(int estilo) {
  if (estilo < 0 || estilo >= kTiposDeToken) return nullptr;
  const int i = IndiceDeAtributoR(static_cast<TtkTokenKind>(estilo));
  return i < 0 ? nullptr : &AtributosR()[i];
}

}  // namespace

TSynRSyn::TSynRSyn(QObject* owner) : QsciLexerCustom(owner), filtro_(FiltroR()) {}

const char* TSynRSyn::language() const { return "R"; }

QString TSynRSyn::GetLanguageName() const { return QStringLiteral("R"); }

QString TSynRSyn::GetFriendlyLanguageName() const { return QStringLiteral("R"); }

std::string TSynRSyn::GetSampleSource() const { return corvana::GetSampleSource(); }

QString TSynRSyn::description(int style) const {
  const AtributoR* atributo = AtributoDelEstilo(style);
  return atributo ? QString::fromStdString(atributo->nombreVisible) : QString();
}

QColor TSynRSyn::Color(const EstiloDeAtributoR& estilo) const {
  if (estilo.colorDeTextoDeVentana) return QGuiApplication::palette().color(QPalette::WindowText);
  if (estilo.frente == clNone) return QsciLexer::defaultColor();
  return QColorDe(estilo.frente);
}

QFont TSynRSyn::Letra(int estilo, const EstiloDeAtributoR& atributo) const {
  QFont letra = QsciLexer::defaultFont(estilo);
  letra.setBold(atributo.negrita);
  letra.setItalic(atributo.cursiva);
  return letra;
}

QColor TSynRSyn::defaultColor(int style) const {
  const AtributoR* atributo = AtributoDelEstilo(style);
  return atributo ? Color(atributo->alCrear) : QsciLexer::defaultColor(style);
}

QFont TSynRSyn::defaultFont(int style) const {
  const AtributoR* atributo = AtributoDelEstilo(style);
  return atributo ? Letra(style, atributo->alCrear) : QsciLexer::defaultFont(style);
}

TtkTokenKind TSynRSyn::GetDefaultAttribute(int indice) const {
  switch (indice) {
    case SYN_ATTR_COMMENT:
      return tkComment;
    case SYN_ATTR_KEYWORD:
      return tkKey;
    case SYN_ATTR_WHITESPACE:
      return tkSpace;
    case SYN_ATTR_SYMBOL:
      return tkSymbol;
    default:
      return tkNull;
  }
}

bool TSynRSyn::IsFilterStored() const { return filtro_ != FiltroR(); }

void TSynRSyn::SetEnabled(bool habilitado) {
  if (habilitado == habilitado_) return;
  habilitado_ = habilitado;
  Recolorear();
}

void TSynRSyn::setDefaultColors() {
  for (const AtributoR& atributo : AtributosR())
    if (atributo.conColoresPredeterminados) {
      setColor(Color(*atributo.conColoresPredeterminados), atributo.tipo);
      setFont(Letra(atributo.tipo, *atributo.conColoresPredeterminados), atributo.tipo);
    }
}

void TSynRSyn::SetForeground(TtkTokenKind tipo, const QColor& c) {
  if (tipo != tkNull) setColor(c, tipo);
}

void TSynRSyn::SetStyle(TtkTokenKind tipo, bool negrita, bool cursiva) {
  if (tipo == tkNull) return;
  QFont letra = font(tipo);
  letra.setBold(negrita);
  letra.setItalic(cursiva);
  setFont(letra, tipo);
}

void TSynRSyn::LoadExternalKeyWords(const std::string& archivo, TtkTokenKind tipo, bool add) {
  escaner_.LoadExternalKeyWords(archivo, tipo, add);
  Recolorear();
}

void TSynRSyn::AdjuntarA(QsciScintilla& editor) { editor.setLexer(this); }

void TSynRSyn::Recolorear() {
  if (QsciScintilla* ed = editor()) ed->recolor();
}

void TSynRSyn::styleText(int start, int end) {
  QsciScintilla* ed = editor();
  if (!ed || end <= start) return;
  const int largo = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
  const int lineas = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT));
  int linea = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
  const int ultima =
      static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end - 1));
  int posicion =
      static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, linea));
  startStyling(posicion);
  if (!habilitado_) {
    setStyling(end - posicion, tkNull);
    return;
  }
  // Styling does not change the text, so the pointer stays valid throughout.
  const char* texto = static_cast<const char*>(
      ed->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  RangoR rango = linea > 0 ? RangoR::Desempaquetado(static_cast<int>(
                                 ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, linea - 1)))
                           : RangoR{};
  for (; linea < lineas; ++linea) {
    const int siguiente = linea + 1 < lineas
                              ? static_cast<int>(ed->SendScintilla(
                                    QsciScintillaBase::SCI_POSITIONFROMLINE, linea + 1))
                              : largo;
    escaner_.SetRange(rango);
    escaner_.SetLine(std::string_view(texto + posicion, siguiente - posicion));
    for (escaner_.Next(); !escaner_.GetEol(); escaner_.Next())
      if (escaner_.GetTokenLen() > 0)
        setStyling(static_cast<int>(escaner_.GetTokenLen()), escaner_.GetTokenKind());
    rango = escaner_.GetRange();
    const int estado = rango.Empaquetado();
    const int anterior =
        static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, linea));
    ed->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, linea, estado);
    posicion = siguiente;
    // Past the asked range, go on only while the state that the next line starts in changed.
    if (linea >= ultima && estado == anterior) break;
  }
}

}  // namespace corvana
