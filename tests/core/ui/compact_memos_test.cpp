/*
 * Runs compactarMemos on a form holding a plain and a rich text editor and compares what is left:
 * lines trimmed, blank lines gone, formatting kept. The editors are reached through the form they
 * are children of, and textChanged must stay silent throughout.
 */
#include "core/ui/compact_memos.h"

#include <gtest/gtest.h>

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QWidget>

namespace corvana {
namespace compact_memos_test {

TEST(compactarMemos, TrimsLinesAndDropsEmptyOnesWithoutChangeSignals) {
  QWidget formulario;
  auto* memo = new QPlainTextEdit(&formulario);
  auto* rico = new QTextEdit(&formulario);
  memo->setPlainText("  \n  uno  \n\n\t dos\t\n   ");
  rico->setHtml("<p>  <b>negrita</b>  </p><p>   </p><p> fin</p>");
  int cambios = 0;
  QObject::connect(memo, &QPlainTextEdit::textChanged, [&] { ++cambios; });
  QObject::connect(rico, &QTextEdit::textChanged, [&] { ++cambios; });

  int editores = 0;
  // The installed callback outlives this scope unless it is removed, and it captures locals by
  // reference. Hence the nullptr call straight after the run: a later compactarMemos would
  // otherwise call into dead variables.
  InstalarCompactadorDeEditores([&](QWidget& f) { editores += &f == &formulario; });
  compactarMemos(formulario);
  InstalarCompactadorDeEditores(nullptr);

  EXPECT_EQ(memo->toPlainText(), QStringLiteral("uno\ndos"));
  EXPECT_EQ(rico->toPlainText(), QStringLiteral("negrita\nfin"));
  EXPECT_TRUE(rico->document()->firstBlock().begin().fragment().charFormat().fontWeight() >
              QFont::Normal);  // what stays keeps its formatting
  EXPECT_EQ(cambios, 0);
  EXPECT_EQ(editores, 1);
}

TEST(compactarMemos, AMemoOfBlanksBecomesEmpty) {
  QWidget formulario;
  auto* memo = new QPlainTextEdit(&formulario);
  memo->setPlainText(" \n \n ");
  compactarMemos(formulario);
  EXPECT_EQ(memo->toPlainText(), QString());
}

}  // namespace compact_memos_test
}  // namespace corvana
