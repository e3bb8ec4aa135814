// A spatial correlation structure bound to real widgets, offscreen: names checked as they
// are typed, criteria tidied on Enter, the metric and nugget options, and the release.
#include <QtGui/QTextBlock>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>

#include "r/mixed/ui/term_controls_qt.h"
#include "r/mixed/variance_structures.h"
#include "tests/support/widget_tests.h"

namespace corvana::variance_structures_widget_test {

// Qt Test finds its tests through the meta-object and runs each private slot as one, so the helper
// stays outside the slots section.
class VarianceStructuresWidgetTest : public QObject {
  Q_OBJECT

  static bool RojaYNegrita(QTextEdit& memo, int linea) {
    // charFormat() reads the character before the cursor, so the cursor first steps over the
    // line's first character. The line must not be empty, or the step would cross into the next
    // one.
    QTextCursor c(memo.document()->findBlockByNumber(linea));
    c.movePosition(QTextCursor::NextCharacter);
    return c.charFormat().fontWeight() >= QFont::Bold &&
           c.charFormat().foreground().color() == QColor(Qt::red);
  }

 private slots:
  void aSpatialStructureFollowsItsControlsUntilReleased() {
    // Declared before its children so that it is destroyed after them; a parent that went first
    // would try to delete widgets that live on the stack.
    QWidget dialogo;
    QLineEdit edX(&dialogo), edY(&dialogo), edExpresion(&dialogo);
    QTextEdit memo(&dialogo);
    QSpinBox p(&dialogo), q(&dialogo);
    QComboBox metrica(&dialogo);
    QCheckBox nugget(&dialogo);
    QGroupBox gbX(&dialogo), gbY(&dialogo), gbARMA(&dialogo), gbEspacial(&dialogo);
    // Checked beforehand, so that finding it unchecked later shows that the constructor reset it.
    nugget.setChecked(true);
    // The structure keeps pointers to these adapters, so they are declared before it and outlive
    // it.
    EditQt x(edX), y(edY), expresion(edExpresion);
    MemoEnriquecidoQt estratos(memo);
    CajaNumericaQt cp(p), cq(q);
    CajaCombinadaQt cm(metrica);
    CasillaQt cn(nugget);
    CajaDeGrupoQt gx(gbX), gy(gbY), ga(gbARMA), ge(gbEspacial);
    const std::vector<std::string> variables = {"bloque", "x", "y"};
    // Filled by position: several neighbours share a type, so two swapped adapters would still
    // compile. The frame for Y comes after the two option frames.
    ControlesDeCorrelacion controles{&x,  &estratos, &expresion, &gx, &y,  &cp,       &cq,
                                     &cm, &cn,       &ga,        &ge, &gy, &variables};
    TcorExp objeto(controles);

    QCOMPARE(metrica.count(), 3);
    QCOMPARE(metrica.itemText(0), QString("euclidean"));
    QCOMPARE(metrica.itemText(1), QString("manhattan"));
    QCOMPARE(metrica.itemText(2), QString("maximum"));
    QCOMPARE(metrica.currentIndex(), 0);
    QVERIFY(!metrica.isEditable());
    QVERIFY(!nugget.isChecked());
    QCOMPARE(gbX.title(), QString("Coordenada X"));
    QCOMPARE(gbY.title(), QString("Coordenada Y"));
    // The dialog is never shown, so isVisible() would be false for each frame; isHidden() tells
    // which ones were hidden explicitly.
    QVERIFY(gbARMA.isHidden());
    QVERIFY(!gbEspacial.isHidden() && gbEspacial.isEnabled());

    edX.setText("X");  // the list's spelling replaces the typed one
    QCOMPARE(edX.text(), QString("x"));
    QVERIFY(!edX.font().bold());
    edY.setText("nada");  // unknown: flagged and kept as typed
    QCOMPARE(edY.text(), QString("nada"));
    QVERIFY(edY.font().bold());
    QCOMPARE(edY.palette().color(QPalette::Text), QColor(Qt::red));
    // The unknown name still enters the expression: the flag warns but does not block.
    QCOMPARE(edExpresion.text(),
             QString("corExp(form=~as.numeric(as.character(x))+as.numeric(as.character(nada)),"
                     "metric=\"euclidean\",nugget=FALSE)"));

    // Releasing Return commits the memo. The empty line and the one of blanks go, and the unknown
    // zona is marked yet still counts as a stratum.
    memo.setPlainText("BLOQUE\n\n  \nzona");
    QTest::keyRelease(&memo, Qt::Key_Return);
    QCOMPARE(memo.toPlainText(), QString("bloque\nzona"));
    QVERIFY(!RojaYNegrita(memo, 0));
    QVERIFY(RojaYNegrita(memo, 1));
    QCOMPARE(objeto.estratos, (std::vector<std::string>{"bloque", "zona"}));

    metrica.setCurrentIndex(2);
    nugget.click();
    QCOMPARE(edExpresion.text(),
             QString("corExp(form=~as.numeric(as.character(x))+as.numeric(as.character(nada))"
                     "|bloque/zona,metric=\"maximum\",nugget=TRUE)"));

    // Releasing empties the three edits and the memo and unbinds the controls. The same gestures
    // are then repeated: BLOQUE keeps its capitals, and neither the expression nor the strata fill
    // again.
    objeto.free();
    QVERIFY(edX.text().isEmpty() && edY.text().isEmpty() && edExpresion.text().isEmpty());
    QVERIFY(memo.toPlainText().isEmpty());
    edX.setText("BLOQUE");
    edY.setText("y");
    metrica.setCurrentIndex(0);
    nugget.click();
    memo.setPlainText("bloque");
    QTest::keyRelease(&memo, Qt::Key_Return);
    QCOMPARE(edX.text(), QString("BLOQUE"));
    QVERIFY(edExpresion.text().isEmpty());
    QVERIFY(objeto.estratos.empty());
  }
};

}  // namespace corvana::variance_structures_widget_test

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, as on the
// next line; without it the meta-object would be missing at link time.
CORVANA_WIDGET_TEST(corvana::variance_structures_widget_test::VarianceStructuresWidgetTest)
#include "variance_structures_widget_test.moc"
