// The highlighter of Sweave documents: QScintilla's TeX lexer with the window's extra word
// characters (".", "_" and the accented vowels).
#pragma once

#include <Qsci/qscilexertex.h>

namespace corvana {

class ResaltadorTeX final : public QsciLexerTeX {
  Q_OBJECT

 public:
  explicit ResaltadorTeX(QObject* padre = nullptr) : QsciLexerTeX(padre) {}
  const char* wordCharacters() const override;
};

}  // namespace corvana
