/*
 * Fills a QTextDocument from a TextoEnriquecido and reads one back, carrying alignment, bullets,
 * line breaks and run formats both ways. LlenarDocumento replaces the whole content through one
 * cursor, and TextoDelDocumento walks the blocks and their fragments. What FormatoDeTramo and
 * AlineacionQt write is what the reading side looks for, so a format added on one side needs its
 * counterpart on the other.
 */
#include "datamgmt/ui/rich_text_document.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>

#include "core/ui/qt_text.h"

namespace corvana {

namespace {

QTextCharFormat FormatoDeTramo(const TramoEnriquecido& t) {
  QTextCharFormat f;
  f.setFontWeight(t.negrita ? QFont::Bold : QFont::Normal);
  f.setFontItalic(t.cursiva);
  f.setFontUnderline(t.subrayado);
  f.setFontStrikeOut(t.tachado);
  if (!t.fuente.empty()) f.setFontFamilies(QStringList{QDesdeUtf8(t.fuente)});
  if (t.puntos > 0) f.setFontPointSize(t.puntos);
  // The colour holds red in its low byte, then green, then blue: 0xFF8000 gives QColor(0, 128,
  // 255).
  if (t.color)
    f.setForeground(QColor(static_cast<int>(*t.color & 0xFF),
                           static_cast<int>((*t.color >> 8) & 0xFF),
                           static_cast<int>((*t.color >> 16) & 0xFF)));
  return f;
}

Qt::Alignment AlineacionQt(AlineacionDeParrafo a) {
  switch (a) {
    case AlineacionDeParrafo::Centro:
      return Qt::AlignHCenter;
    case AlineacionDeParrafo::Derecha:
      return Qt::AlignRight;
    case AlineacionDeParrafo::Justificado:
      return Qt::AlignJustify;
    case AlineacionDeParrafo::Izquierda:
      break;
  }
  return Qt::AlignLeft;
}

AlineacionDeParrafo AlineacionDeBloque(Qt::Alignment a) {
  if (a & Qt::AlignHCenter) return AlineacionDeParrafo::Centro;
  if (a & Qt::AlignJustify) return AlineacionDeParrafo::Justificado;
  if (a & (Qt::AlignRight | Qt::AlignTrailing)) return AlineacionDeParrafo::Derecha;
  return AlineacionDeParrafo::Izquierda;
}

bool EsVineta(const QTextList* lista) {
  if (!lista) return false;
  const QTextListFormat::Style s = lista->format().style();
  return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle ||
         s == QTextListFormat::ListSquare;
}

}  // namespace

void LlenarDocumento(QTextDocument& documento, const TextoEnriquecido& texto) {
  documento.clear();
  QTextCursor cursor(&documento);
  QTextList* lista = nullptr;
  bool primero = true;
  for (const ParrafoEnriquecido& p : texto.parrafos) {
    QTextBlockFormat bloque;
    bloque.setAlignment(AlineacionQt(p.alineacion));
    // A cleared document still has one empty block, so the first paragraph formats that block;
    // inserting one would leave a blank paragraph at the top.
    if (primero)
      cursor.setBlockFormat(bloque);
    else
      cursor.insertBlock(bloque, QTextCharFormat());
    primero = false;
    if (p.vineta) {
      // Consecutive bullets join one list; a paragraph without a bullet drops the pointer, so the
      // next bullet starts a new list.
      if (lista) {
        lista->add(cursor.block());
      } else {
        QTextListFormat formato;
        formato.setStyle(QTextListFormat::ListDisc);
        lista = cursor.createList(formato);
      }
    } else {
      lista = nullptr;
    }
    for (const TramoEnriquecido& t : p.tramos) {
      QString s = QDesdeUtf8(t.texto);
      // insertText would turn a line feed into a new block, so a break inside a run goes in as a
      // line separator and the paragraph stays whole.
      s.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
      cursor.insertText(s, FormatoDeTramo(t));
    }
  }
  // Filling counts as a change to the document, so the flag is cleared last; from here on it marks
  // later edits.
  documento.setModified(false);
}

TextoEnriquecido TextoDelDocumento(const QTextDocument& documento) {
  TextoEnriquecido texto;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    ParrafoEnriquecido p;
    p.alineacion = AlineacionDeBloque(b.blockFormat().alignment());
    p.vineta = EsVineta(b.textList());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragmento = it.fragment();
      if (!fragmento.isValid()) continue;
      const QTextCharFormat f = fragmento.charFormat();
      TramoEnriquecido t;
      QString s = fragmento.text();
      s.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
      t.texto = Utf8DesdeQ(s);
      t.negrita = f.fontWeight() >= QFont::Bold;
      t.cursiva = f.fontItalic();
      t.subrayado = f.fontUnderline();
      t.tachado = f.fontStrikeOut();
      // Font, size and colour are copied only when the fragment sets them itself, so the editor's
      // defaults do not end up in the stored text.
      if (f.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList familias = f.fontFamilies().toStringList();
        if (!familias.isEmpty()) t.fuente = Utf8DesdeQ(familias.front());
      }
      if (f.hasProperty(QTextFormat::FontPointSize)) t.puntos = f.fontPointSize();
      if (f.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor c = f.foreground().color();
        t.color = static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
                  (static_cast<TColor>(c.blue()) << 16);
      }
      // Neighbouring fragments can differ in a property that a run does not hold; they are joined
      // when MismoFormato finds them equal.
      if (!p.tramos.empty() && p.tramos.back().MismoFormato(t))
        p.tramos.back().texto += t.texto;
      else if (!t.texto.empty())
        p.tramos.push_back(std::move(t));
    }
    texto.parrafos.push_back(std::move(p));
  }
  return texto;
}

}  // namespace corvana
