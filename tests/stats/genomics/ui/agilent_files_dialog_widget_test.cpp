// The Agilent reading dialog, offscreen and without R: the captions and items of each mode,
// the defaults and the six preferences (read at creation, out-of-range values taking the
// default, written at every change under the mode's own normalisation key), the chosen
// files and a sample-name file filling the lists, clicks selecting the partner entry, the
// names editor (Enter breaks no line, Done copies back), the copied file list, and "Aceptar"
// disabled while no file is chosen.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/radio_group.h"
#include "stats/genomics/ui/agilent_files_dialog.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::agilent_files_dialog_widget_test {

using Dialogo = TF_R_Agilent4xOligonucletidosTxTFilesDialog;

// Collects the captions in the order findChildren returns the buttons. The tests click buttons by
// index through the same call, so captions, ItemIndex values and clicks share one numbering.
QStringList Items(const GrupoDeRadio& g) {
  QStringList items;
  for (const QRadioButton* b : g.findChildren<QRadioButton*>()) items << b->text();
  return items;
}

// Reads the texts row by row, so a comparison checks the order of the list as well as its
// contents.
QStringList Entradas(const QListWidget& l) {
  QStringList e;
  for (int i = 0; i < l.count(); ++i) e << l.item(i)->text();
  return e;
}

// Looks the key up in the global list and returns the stored text, which is why numbers and check
// marks are compared as strings such as "40" or "0".
std::string Preferencia(const char* clave) {
  return BuscarEnListaparametros(preferencias, clave).Rotulo;
}

// The dialogs under test read and write the global preferencias, so each test needs a known start.
// Qt Test calls init before and cleanup after each test slot, and the two private fields carry the
// saved globals between them.
class AgilentFilesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    guardadas_ = preferencias;
    presente_ = R_present;
    // Cleared only after the copy above is taken. An empty list makes the dialog start from its
    // built-in defaults, which the first test relies on.
    preferencias.clear();
    R_present = false;
  }
  // Runs even when a QCOMPARE has left the test early, so altered preferences do not leak into the
  // next test.
  void cleanup() {
    preferencias = guardadas_;
    R_present = presente_;
  }

  void titulosItemsYValoresIniciales() {
    Dialogo uno(1);
    QCOMPARE(uno.windowTitle(), QStringLiteral("Agilent files - single channel"));
    const QStringList fondos = Items(*uno.rgBCMethod);
    QCOMPARE(fondos.size(), 10);
    QCOMPARE(fondos[0], QStringLiteral("\"none\""));
    QCOMPARE(fondos[6], QStringLiteral("\"normexp\",normexp.method=\"saddle\""));
    QCOMPARE(fondos[9], QStringLiteral("\"normexp\",normexp.method=\"rma75\""));
    // Index 6 is the "saddle" entry compared above; inserting an item before it would shift both
    // this default and any stored index.
    QCOMPARE(uno.rgBCMethod->ItemIndex(), 6);
    QCOMPARE(uno.seOffset->value(), 16);
    QCOMPARE(uno.seOffset->maximum(), 255);
    QCOMPARE(Items(*uno.rgBetweenArrayNormalization),
             (QStringList{"none", "scale", "quantile", "cyclicloess"}));
    QCOMPARE(uno.rgBetweenArrayNormalization->ItemIndex(), 2);
    QCOMPARE(Items(*uno.rgRepsSummary), (QStringList{"None", "Mean", "Median"}));
    QCOMPARE(uno.rgRepsSummary->ItemIndex(), 1);
    QVERIFY(!uno.cbEliminateControls->isChecked());
    QCOMPARE(uno.edReportTitle->text(),
             QStringLiteral("Report title - Agilent 4 x 4 single channel"));
    QCOMPARE(uno.btGeneIDs->text(), QStringLiteral("Read filtering genes' IDs (Optional)"));
    QVERIFY(!uno.OKBtn->isEnabled());
    QVERIFY(preferencias.empty());  // setting up the controls stores nothing

    Dialogo dos(2);
    QCOMPARE(dos.windowTitle(), QStringLiteral("Agilent files - two channels"));
    // Two channels offer eight methods against four for one channel, so an index valid here may
    // not exist there. That is why each mode keeps its own key.
    QCOMPARE(Items(*dos.rgBetweenArrayNormalization).size(), 8);
    QCOMPARE(dos.rgBetweenArrayNormalization->ItemIndex(), 4);
    QCOMPARE(dos.edReportTitle->text(),
             QStringLiteral("Report title - Agilent 4 x 4 two channels"));
  }

  // The trailing underscore matters: a slot called preferencias would hide the global of that name
  // inside the class.
  void preferencias_() {
    ActualizarPreferencias("prf_Agilent4x_bgCorrectionItemIndex", 3);
    // 300 is above the control's maximum of 255; the dialog shows the default 16, not the nearest
    // limit.
    ActualizarPreferencias("prf_Agilent4x_bgCorrectionOffSet", 300);  // out of range
    ActualizarPreferencias("pfr_Agilent4x_BetweenOneChannelItemIndex", 1);
    ActualizarPreferencias("pfr_Agilent4x_BetweenTwoChannelsItemIndex", 6);
    ActualizarPreferencias("prf_Agilent4x_summaryItemIndex", -1);  // out of range
    // The keys begin with either prf_ or pfr_; copy each one exactly as it stands.
    ActualizarPreferencias("pfr_Agilent4x_omitircontroles", true);
    {
      // The enclosing block destroys this dialog before the two-channel one is built, so what the
      // second shows can only come from the preferences.
      Dialogo uno(1);
      QCOMPARE(uno.rgBCMethod->ItemIndex(), 3);
      QCOMPARE(uno.seOffset->value(), 16);
      QCOMPARE(uno.rgBetweenArrayNormalization->ItemIndex(), 1);
      QCOMPARE(uno.rgRepsSummary->ItemIndex(), 1);
      QVERIFY(uno.cbEliminateControls->isChecked());
      // Changing the value is enough to store it; nothing is accepted here.
      uno.seOffset->setValue(40);
      QCOMPARE(Preferencia("prf_Agilent4x_bgCorrectionOffSet"), std::string("40"));
      uno.cbEliminateControls->setChecked(false);
      QCOMPARE(Preferencia("pfr_Agilent4x_omitircontroles"), std::string("0"));
      uno.rgRepsSummary->findChildren<QRadioButton*>()[2]->click();
      QCOMPARE(Preferencia("prf_Agilent4x_summaryItemIndex"), std::string("2"));
      uno.rgBetweenArrayNormalization->findChildren<QRadioButton*>()[3]->click();
      QCOMPARE(Preferencia("pfr_Agilent4x_BetweenOneChannelItemIndex"), std::string("3"));
      // The click on the one-channel method stored 3 under its own key and left the two-channel
      // value at 6.
      QCOMPARE(Preferencia("pfr_Agilent4x_BetweenTwoChannelsItemIndex"), std::string("6"));
      uno.rgBCMethod->findChildren<QRadioButton*>()[8]->click();
      QCOMPARE(Preferencia("prf_Agilent4x_bgCorrectionItemIndex"), std::string("8"));
    }
    Dialogo dos(2);
    QCOMPARE(dos.rgBetweenArrayNormalization->ItemIndex(), 6);
    // 8 here and 2 for the summary were written by the closed single-channel dialog: these two
    // keys are shared by both modes.
    QCOMPARE(dos.rgBCMethod->ItemIndex(), 8);
    QCOMPARE(dos.rgRepsSummary->ItemIndex(), 2);
    dos.rgBetweenArrayNormalization->findChildren<QRadioButton*>()[5]->click();
    QCOMPARE(Preferencia("pfr_Agilent4x_BetweenTwoChannelsItemIndex"), std::string("5"));
    QCOMPARE(Preferencia("pfr_Agilent4x_BetweenOneChannelItemIndex"), std::string("3"));
  }

  void listasYNombres() {
    prueba::UiDePrueba ui;
    prueba::CarpetasDePrueba c;
    prueba::PortapapelesDePrueba portapapeles;
    Dialogo d(1);
    // The recording interface hands out queued answers, so the file list must be pushed before the
    // action that asks for it.
    ui.ui.listasDeArchivos.push_back(
        {c.Ruta("d/arr1.txt"), c.Ruta("d/ARR2.TXT"), c.Ruta("d/arr3.txt")});
    d.FileOpen1Execute();
    QCOMPARE(ui.ui.pedidos.back().filtro, std::string("Agilent 4xOligo (*.TXT)"));
    QCOMPARE(ui.ui.pedidos.back().titulo, std::string("Elegir archivos a procesar"));
    QCOMPARE(Entradas(*d.lbMicroarrayFileNames), (QStringList{"arr1.txt", "ARR2.TXT", "arr3.txt"}));
    QCOMPARE(d.gbArchivos->title(), QStringLiteral("MA-file names (3)"));
    QCOMPARE(d.Opciones().carpeta, c.Ruta("d/"));
    QVERIFY(d.OKBtn->isEnabled());
    d.EditCopy2Execute();
    // Every name ends in a line break, the last one included.
    QCOMPARE(portapapeles.texto.value_or(""), std::string("arr1.txt\nARR2.TXT\narr3.txt\n"));

    // A short description keeps the names it found and says so.
    c.Escribir("d/nombres.txt", "arr2.txt\tdos\tmas\r\nARR1.TXT\tuno\r\n");
    ui.ui.archivos.push_back(c.Ruta("d/nombres.txt"));
    d.FileOpenMaNamesExecute();
    // Names follow the file list, not the description: its first line is arr2.txt, yet "uno" comes
    // first because ARR1.TXT matches arr1.txt regardless of case. The third field "mas" is
    // ignored, and arr3.txt has no line, hence two names and the message.
    QCOMPARE(Entradas(*d.lbMANames), (QStringList{"uno", "dos"}));
    QCOMPARE(ui.ui.Textos(), std::vector<std::string>{
                                 "Descripción en \"nombres.txt\" es inapropiada o incompleta"});
    QCOMPARE(d.Opciones().archivoDeNombres, c.Ruta("d/nombres.txt"));
    // Disabled while three files have only two names; it is enabled further down, once the editor
    // has supplied the third.
    QVERIFY(!d.ActionEliminarSeleccion->isEnabled());

    // Clicking a file selects the name at its place, when there is one.
    d.lbMicroarrayFileNames->setCurrentRow(1);
    // setCurrentRow does not emit itemClicked, so the test emits it by hand to reach the dialog's
    // click handling.
    emit d.lbMicroarrayFileNames->itemClicked(d.lbMicroarrayFileNames->item(1));
    QCOMPARE(d.lbMANames->currentRow(), 1);
    QCOMPARE(d.ActionSubirArchivo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Up")));
    d.lbMicroarrayFileNames->setCurrentRow(2);
    emit d.lbMicroarrayFileNames->itemClicked(d.lbMicroarrayFileNames->item(2));
    // The third file has no name at its place, so the selection in the names list is cleared
    // instead of staying on row 1.
    QCOMPARE(d.lbMANames->currentRow(), -1);
    d.lbMANames->setCurrentRow(0);
    emit d.lbMANames->itemClicked(d.lbMANames->item(0));
    QCOMPARE(d.lbMicroarrayFileNames->currentRow(), 0);
    QCOMPARE(d.ActionBajarNombre->shortcut(), QKeySequence(QStringLiteral("Ctrl+Down")));
    // The shortcuts move to the list clicked last. Qt treats one key sequence on two active
    // actions as ambiguous, so the file action must give up Ctrl+Up when the names take over.
    QVERIFY(d.ActionSubirArchivo->shortcut().isEmpty());

    // The editor: Enter inserts nothing; Done copies the lines into the list.
    d.ActionEditarExecute();
    QVERIFY(d.ActionListo->isVisible());
    QVERIFY(!d.ActionEditar->isVisible());
    QCOMPARE(d.ListMemo->toPlainText(), QStringLiteral("uno\ndos"));
    d.ListMemo->moveCursor(QTextCursor::End);
    QTest::keyClick(d.ListMemo, Qt::Key_Return);
    // The text already held one line break between "uno" and "dos"; a count of 2 would mean that
    // Enter had got through.
    QCOMPARE(d.ListMemo->toPlainText().count(QLatin1Char('\n')), 1);
    // The final line break must not produce an empty fourth name.
    d.ListMemo->setPlainText(QStringLiteral("c\nb\na\n"));
    d.ActionListoExecute();
    QCOMPARE(Entradas(*d.lbMANames), (QStringList{"c", "b", "a"}));
    QVERIFY(d.ActionEliminarSeleccion->isEnabled());
    d.ActionSort_SampleNamesExecute();
    QCOMPARE(Entradas(*d.lbMANames), (QStringList{"a", "b", "c"}));
    // Sorting the names carries the files along: c, b, a stood beside arr1, ARR2, arr3, so a, b, c
    // leaves the files reversed and each pair intact.
    QCOMPARE(Entradas(*d.lbMicroarrayFileNames), (QStringList{"arr3.txt", "ARR2.TXT", "arr1.txt"}));

    // Choosing files again empties the names.
    ui.ui.listasDeArchivos.push_back({c.Ruta("e/x.txt")});
    d.FileOpen1Execute();
    // Both the dialog's own data and the visible list have to be emptied, or old names would be
    // paired with the new files.
    QVERIFY(d.listas.nombres.empty());
    QCOMPARE(d.lbMANames->count(), 0);
  }

 private:
  std::vector<std::string> guardadas_;
  bool presente_ = false;
};

}  // namespace corvana::agilent_files_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::agilent_files_dialog_widget_test::AgilentFilesDialogTest)
#include "agilent_files_dialog_widget_test.moc"
