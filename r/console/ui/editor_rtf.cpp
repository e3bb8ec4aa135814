/*
 * Converts a byte range of the editor into lines of runs, each run holding text of one style, and
 * hands them to EscribirRtf. The styles are read byte by byte from Scintilla, and their colours
 * and fonts come from the lexer, or from the editor itself when no lexer is set.
 */
#include "r/console/ui/editor_rtf.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include "analysis/rtf_writer.h"
#include "core/services/globals.h"
#include "core/ui/qt_color.h"
#include "core/ui/qt_text.h"

namespace corvana {

namespace {

// The font flags are combined as bits, so a bold italic style carries both.
AtributosDeTexto AtributosDelEstilo(const QsciScintilla& editor, int estilo) {
  const QsciLexer* lexer = editor.lexer();
  const QColor color = lexer ? lexer->color(estilo) : editor.color();
  const QFont letra = lexer ? lexer->font(estilo) : editor.font();
  AtributosDeTexto a;
  a.color = TColorDe(color);
  // pointSize() is -1 for a font sized in pixels; the default size of AtributosDeTexto is kept
  // then.
  a.tamano = letra.pointSize() > 0 ? letra.pointSize() : a.tamano;
  a.estilo = (letra.bold() ? fsBold : 0u) | (letra.italic() ? fsItalic : 0u) |
             (letra.underline() ? fsUnderline : 0u) | (letra.strikeOut() ? fsStrikeOut : 0u);
  return a;
}

}  // namespace

std::string RtfDelEditor(QsciScintilla& editor, int desde, int hasta) {
  // Scintilla styles text lazily, so parts not yet displayed may have no styles. This call styles
  // the whole document before any style is read.
  editor.SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
  const QByteArray bytes = editor.bytes(desde, hasta);
  // Starting with one line keeps back() valid from the first byte; an empty range yields a single
  // empty line.
  std::vector<LineaRtf> lineas(1);
  int estiloDelTramo = -1;
  for (int i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    // Dropping "\r" makes "\r\n" count as one break: "a\r\n\nb" gives three lines, the middle one
    // without runs.
    if (c == '\r') continue;
    if (c == '\n') {
      lineas.emplace_back();
      // No style is -1, so the next line opens a run of its own even when its style continues.
      estiloDelTramo = -1;
      continue;
    }
    const int estilo = static_cast<int>(
        editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, static_cast<unsigned long>(desde + i)));
    if (estilo != estiloDelTramo || lineas.back().empty()) {
      lineas.back().push_back({std::string(), AtributosDelEstilo(editor, estilo)});
      estiloDelTramo = estilo;
    }
    // Bytes are appended one at a time; a UTF-8 character stays whole as long as its bytes share a
    // style.
    lineas.back().back().texto += c;
  }
  const QsciLexer* lexer = editor.lexer();
  const QString familia = lexer ? lexer->defaultFont().family() : editor.font().family();
  return EscribirRtf(lineas, Utf8DesdeQ(familia));
}

}  // namespace corvana
