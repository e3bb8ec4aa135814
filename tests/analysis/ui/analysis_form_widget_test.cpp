// The Qt side of an analysis dialog: its buttons relabelled and wired to the operator's
// help, the Help button following the help references, Ctrl + wheel over its controls; and
// a list widget as the box of a coded list.
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/coded_list.h"
#include "analysis/ui/analysis_form_qt.h"
#include "analysis/ui/list_box_qt.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::analysis_form_widget_test {

namespace {

// A minimal dialog with one control and the three standard buttons. The layout, the edit and the
// button box are children of the dialog, which deletes them, so the pointers are valid only as
// long as this object.
struct Dialogo {
  Dialogo() {
    auto* capa = new QVBoxLayout(&ventana);
    edit = new QLineEdit(&ventana);
    botones = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, &ventana);
    capa->addWidget(edit);
    capa->addWidget(botones);
  }
  QPushButton* Boton(QDialogButtonBox::StandardButton b) const { return botones->button(b); }

  QDialog ventana;
  QLineEdit* edit;
  QDialogButtonBox* botones;
};

}  // namespace

class AnalysisFormTest : public QObject {
  Q_OBJECT

 private slots:
  void buttonsAreRelabelledAndHelpRunsTheOperatorsHelp() {
    prueba::UiDePrueba ui;
    prueba::EscritorioDePrueba escritorio(true);
    Dialogo d;
    // Wrapping the dialog is enough to relabel its buttons; the texts are checked before anything
    // is run.
    TOperGen op(new FormularioQt(&d.ventana));
    QCOMPARE(d.Boton(QDialogButtonBox::Ok)->text(), QString("Aceptar"));
    QCOMPARE(d.Boton(QDialogButtonBox::Cancel)->text(), QString("Cancelar"));
    QCOMPARE(d.Boton(QDialogButtonBox::Help)->text(), QString("Ayuda"));

    op.MethodTitle = "Medidas resumen";
    // Running the operator carries its title to the window and sets the state of the Help button,
    // which stays disabled while there is no help reference.
    op.Ejecutar();
    QVERIFY(!d.Boton(QDialogButtonBox::Help)->isEnabled());
    QCOMPARE(d.ventana.windowTitle(), QString("Medidas resumen"));

    // The button does not follow the new address by itself: the operator is run again before it is
    // checked.
    op.SetHelpURL("https://ayuda.example.org/resumen");
    op.Ejecutar();
    QVERIFY(d.Boton(QDialogButtonBox::Help)->isEnabled());
    d.Boton(QDialogButtonBox::Help)->click();
    // The desktop double records what would be opened, so the click is checked by its destination.
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    QCOMPARE(escritorio.aperturas[0].destino, std::string("https://ayuda.example.org/resumen"));
  }

  void ctrlWheelOverAControlResizesItsFont() {
    prueba::UiDePrueba ui;
    Dialogo d;
    TOperGen op(new FormularioQt(&d.ventana));
    d.ventana.show();
    d.edit->setFocus();
    QApplication::setActiveWindow(&d.ventana);
    const int tamano = d.edit->font().pointSize();
    // Builds a wheel event by hand; 120 is one notch of a usual mouse, positive away from the
    // user. sendEvent delivers it at once, so the font can be read right after.
    auto rodar = [&](int delta, Qt::KeyboardModifiers teclas) {
      QWheelEvent e(QPointF(5, 5), d.edit->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                    Qt::NoButton, teclas, Qt::NoScrollPhase, false);
      QApplication::sendEvent(d.edit, &e);
    };
    rodar(120, Qt::ControlModifier);
    QCOMPARE(d.edit->font().pointSize(), tamano + 1);
    rodar(-120, Qt::ControlModifier);
    // The second notch down goes below the starting size: one up and two down leave it one point
    // smaller.
    rodar(-120, Qt::ControlModifier);
    QCOMPARE(d.edit->font().pointSize(), tamano - 1);
    rodar(120, Qt::NoModifier);  // without Ctrl the wheel only scrolls
    QCOMPARE(d.edit->font().pointSize(), tamano - 1);
  }

  void aListWidgetKeepsTheCodedListsPayloads() {
    QListWidget widget;
    widget.setSelectionMode(QAbstractItemView::MultiSelection);
    // Small enough that twenty items do not fit; with all of them in view there would be nothing
    // to scroll and the top index could not become 5.
    widget.resize(120, 60);
    CajaQt caja(&widget);
    TListaCod lista(&caja);
    for (int i = 0; i < 20; ++i) lista.Agregar(i, "Variable " + std::to_string(i));
    // Changes only the description of item 3; its code must remain 3, and the search has to find
    // the new text.
    lista.GrabarDescripcion(3, "C3");
    QCOMPARE(widget.count(), 20);
    QCOMPARE(lista.LeerCodigo(3), 3);
    QCOMPARE(lista.LeerDescripcion(3), std::string("C3"));
    QCOMPARE(lista.IndiceDeDescripcion("C3"), 3);

    // The widget is shown first because scrolling depends on its laid out size.
    widget.show();
    lista.setTopIndex(5);
    QCOMPARE(lista.getTopIndex(), 5);

    lista.Setselected(1, true);
    lista.Setselected(3, true);
    QCOMPARE(lista.getSelCount(), 2);
    // Removes items 1 and 3 together. What was at position 2 moves to 1, so the code read there is
    // 2.
    lista.deleteSelected();
    QCOMPARE(lista.count(), 18);
    QCOMPARE(lista.IndiceDeDescripcion("C3"), -1);  // the payload went with its item
    QCOMPARE(lista.LeerCodigo(1), 2);

    // The hint is kept but does not reach the tool tip until hints are turned on.
    lista.Sethint("Claves");
    QCOMPARE(widget.toolTip(), QString());
    lista.setshowhint(true);
    QCOMPARE(widget.toolTip(), QString("Claves"));
  }
};

}  // namespace corvana::analysis_form_widget_test

CORVANA_WIDGET_TEST(corvana::analysis_form_widget_test::AnalysisFormTest)
#include "analysis_form_widget_test.moc"
