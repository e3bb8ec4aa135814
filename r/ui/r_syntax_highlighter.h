// The R highlighter of the program's code editors: a QScintilla lexer that colours each line
// with the R code scanner, one editor style per display attribute.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "r/r_attributes.h"
#include "r/r_scanner.h"

class QsciScintilla;

namespace corvana {

// The editor's standard attribute indexes.
enum IndiceDeAtributoEstandar {
  SYN_ATTR_COMMENT,
  SYN_ATTR_IDENTIFIER,
  SYN_ATTR_KEYWORD,
  SYN_ATTR_STRING,
  SYN_ATTR_WHITESPACE,
  SYN_ATTR_SYMBOL,
};

// The editor style of a token is its kind's number (`tkComment` is style 0, ...); the style
// of `tkNull` has no attribute and shows as the editor's default text.
class TSynRSyn : public QsciLexerCustom {
  Q_OBJECT

 public:
  explicit TSynRSyn(QObject* owner = nullptr);

  using QsciLexer::defaultColor;
  using QsciLexer::defaultFont;
  const char* language() const override;
  QString description(int style) const override;
  QColor defaultColor(int style) const override;
  QFont defaultFont(int style) const override;
  void styleText(int start, int end) override;
  // Brackets match only in the symbol style, never inside strings or comments.
  int braceStyle() const override { return tkSymbol; }

  QString GetLanguageName() const;
  QString GetFriendlyLanguageName() const;
  std::string GetSampleSource() const;

  // The kind whose attribute the editor uses for one of its standard indexes; tkNull when
  // the highlighter has none for that index.
  TtkTokenKind GetDefaultAttribute(int indice) const;

  QString DefaultFilter() const { return filtro_; }
  void SetDefaultFilter(const QString& filtro) { filtro_ = filtro; }
  bool IsFilterStored() const;

  // A disabled highlighter leaves the text in the editor's default style.
  bool Enabled() const { return habilitado_; }
  void SetEnabled(bool habilitado);

  // The second colour scheme of the attributes.
  void setDefaultColors();

  // An attribute's foreground colour and style, which a window may set.
  QColor Foreground(TtkTokenKind tipo) const { return color(tipo); }
  void SetForeground(TtkTokenKind tipo, const QColor& color);
  void SetStyle(TtkTokenKind tipo, bool negrita, bool cursiva);

  void LoadExternalKeyWords(const std::string& archivo, TtkTokenKind tipo, bool add);
  const ListaDePalabrasR& FKeywords() const { return escaner_.FKeywords(); }

  // Makes this the editor's lexer.
  void AdjuntarA(QsciScintilla& editor);

 private:
  QColor Color(const EstiloDeAtributoR& estilo) const;
  QFont Letra(int estilo, const EstiloDeAtributoR& atributo) const;
  void Recolorear();

  EscanerR escaner_;
  QString filtro_;
  bool habilitado_ = true;
};

}  // namespace corvana
