// The dialog "Generador de variables aleatorias": its captions and first state, the fields
// laid out for each distribution and kind of value, the seed button, what OK fills (and when
// it fills nothing), its help, and a fill of a data window's selection.
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/ui/variable_generator_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::variable_generator_dialog_widget_test {

namespace {

using Textos = std::vector<std::string>;

// The labels and texts of the fields shown, in order.
QStringList Campos(const TBtnBottomDlg& d) {
  QStringList l;
  // isVisible() is true only once the dialog itself is on screen, so a caller must call show()
  // first or the list comes back empty. Hidden fields are skipped, so the list's length is also
  // the number of fields laid out.
  for (std::size_t k = 0; k < 4; ++k)
    if (d.Edits[k]->isVisible()) l << d.Labels[k]->text() + "=" + d.Edits[k]->text();
  return l;
}

// Only digits pass, so a sign or a decimal separator fails: "12" is accepted, "4.0" and "-3" are
// not. The empty text needs its own check because all_of is true for an empty range.
bool EsEntero(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An active table of two columns and `filas` rows, all selected.
struct TablaActiva {
  // The dialog is built without being given a table, so lastdata must point at this one before OK
  // is clicked. The selection reads left, top, right, bottom.
  explicit TablaActiva(int filas) : t(2, filas) {
    lastdata = t.tabla.get();
    t->Setselection({1, 1, 2, filas});
  }
  // The body runs before the member t is destroyed, so lastdata is already null when the table
  // goes and the next block does not start with a dangling pointer.
  ~TablaActiva() { lastdata = nullptr; }
  prueba::TablaDePrueba t;
};

}  // namespace

// Qt Test runs each private slot as a test of its own. Every slot builds its own dialog and sets
// up the globals it needs, so none relies on what another left behind.
class VariableGeneratorDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnTheNormalLawWithItsCaptions() {
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    TBtnBottomDlg d;
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Generador de variables aleatorias"));
    QCOMPARE(d.rgDistribucion->title(), QStringLiteral("Seleccione la variable aleatoria"));
    QCOMPARE(d.Distribuciones[0]->text(), QStringLiteral("Uniforme (a,b)"));
    QCOMPARE(d.Distribuciones[16]->text(), QStringLiteral("Hypergeométrica (m,k,n)"));
    QCOMPARE(d.Distribuciones[18]->text(), QStringLiteral("Secuencia (inicio,salto)"));
    QCOMPARE(d.GbLlenarCon->title(), QStringLiteral("Llenar con .."));
    QCOMPARE(d.GbLlenarCon->toolTip(),
             QStringLiteral("Seleccione el tipo de llenado que quiere hacer"));
    QCOMPARE(d.Llenados[1]->text(), QStringLiteral("función de distribución (FD)"));
    QCOMPARE(d.Llenados[3]->text(), QStringLiteral("función de probabilidad"));
    QCOMPARE(d.GroupBox1->title(), QStringLiteral("Parámetros"));
    // Items and kinds count from 0, so the dialog opens on the second item and the first kind,
    // with two of its four fields visible.
    QCOMPARE(d.DistribucionElegida(), 1);
    QCOMPARE(d.LlenadoElegido(), 0);
    QCOMPARE(Campos(d), (QStringList{"media=0", "varianza=1"}));
    QCOMPARE(d.Edits[0]->toolTip(), QStringLiteral("Cualquier valor real"));
    QCOMPARE(d.Edits[1]->toolTip(), QStringLiteral("Cualquier real mayor que 0"));
    QVERIFY(!d.Edit5->isVisible());
    QCOMPARE(d.Edit5->text(), QStringLiteral("0"));
    QCOMPARE(d.Edit5->toolTip(), QStringLiteral("cualquier entero"));
    QCOMPARE(d.Button1->text(), QStringLiteral("Seleccionar Semilla"));
    QCOMPARE(d.OKBtn->text(), QStringLiteral("Aceptar"));
    QVERIFY(d.OKBtn->isDefault());
    QCOMPARE(d.CancelBtn->text(), QStringLiteral("Cancelar"));
    QCOMPARE(d.HelpBtn->text(), QStringLiteral("Ayuda"));
    QVERIFY(d.width() >= 404 && d.height() >= 424);
    // The double exponential and Pareto items cannot be chosen.
    for (const int item : {9, 11}) {
      QVERIFY(!d.Distribuciones[item]->isEnabled());
      // click() does nothing on a disabled button, so the choice must still be the item the dialog
      // opened with.
      d.Distribuciones[item]->click();
      QCOMPARE(d.DistribucionElegida(), 1);
    }
    d.Distribuciones[13]->click();
    QCOMPARE(d.DistribucionElegida(), 13);
    QCOMPARE(Campos(d), QStringList{"lambda=1"});
  }

  void laysOutTheFieldsOfEachLawAndKind() {
    for (const char separador : {'.', ','}) {
      prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal(separador)};
      // The defaults of one half are shown with the regional separator, so the expected texts have
      // to follow it.
      const QString medio = separador == '.' ? "0.5" : "0,5";
      // Items 3 and 4 gain an empty field after their parameters for kinds 1 and 2 ("X=" or "F=",
      // and "p="). The rows for items 2, 7 and 15 use those kinds too and expect no extra field.
      const struct {
        int item, llenado;
        QStringList campos;
      } casos[] = {
          {0, 0, {"a=0", "b=1"}},
          {2, 1, {"v=5"}},
          {3, 0, {"v=1", "lambda=0"}},
          {3, 1, {"v=1", "lambda=0", "X="}},
          {3, 2, {"v=1", "lambda=0", "p="}},
          {3, 3, {"v=1", "lambda=0"}},
          {4, 0, {"u=5", "v=5", "lambda=0"}},
          {4, 1, {"u=5", "v=5", "lambda=0", "F="}},
          {4, 2, {"u=5", "v=5", "lambda=0", "p="}},
          {5, 0, {"lambda=1"}},
          {6, 0, {"lambda=" + medio, "r=2"}},
          {7, 2, {"a=5", "b=5"}},
          {8, 0, {"a=" + medio, "b=2"}},
          {10, 0, {"a=1", "b=1"}},
          {12, 3, {"a=" + medio, "b=2"}},
          {14, 0, {"n=1", "p=" + medio}},
          {15, 1, {"p=" + medio}},
          {16, 0, {"m=1", "k=1", "n=1"}},
          {17, 0, {"media=1", "k=2"}},
          {18, 0, {"inicio=1", "salto=1"}},
      };
      // One dialog serves all the rows, so each row also checks that the previous layout is gone:
      // after the four fields of item 4 with kind 2, item 5 must show lambda alone.
      TBtnBottomDlg d;
      d.show();
      for (const auto& c : casos) {
        d.ElegirDistribucion(c.item);
        d.ElegirLlenado(c.llenado);
        QCOMPARE(Campos(d), c.campos);
      }
      d.ElegirDistribucion(3);
      d.ElegirLlenado(1);
      // With item 3 and kind 1 the third field is the added X, after v and lambda, so this is the
      // hint of the argument and not of a parameter.
      QCOMPARE(d.Edits[2]->toolTip(), QStringLiteral("Cualquier real mayor o igual que 0"));
      d.ElegirDistribucion(16);
      QCOMPARE(d.Edits[0]->toolTip(), QStringLiteral("Cualquier entero mayor o igual que 1"));
      QCOMPARE(d.Edits[1]->toolTip(), QStringLiteral("k=0,...,m"));
      QCOMPARE(d.Edits[2]->toolTip(), QStringLiteral("n=1,2,...,m"));
      d.ElegirDistribucion(14);
      QCOMPARE(d.Edits[1]->toolTip(), QStringLiteral("Cualquier real entre 0 y 1"));
      // A kind of value chosen by a click lays the fields out again.
      d.ElegirDistribucion(3);
      d.Llenados[2]->click();
      QCOMPARE(Campos(d), (QStringList{"v=1", "lambda=0", "p="}));
    }
  }

  void theSeedButtonShowsTheSeedAndHidingResetsIt() {
    TBtnBottomDlg d;
    d.show();
    d.Button1->click();
    QVERIFY(d.Edit5->isVisible());
    QCOMPARE(d.Button1->text(), QStringLiteral("Semilla al azar"));
    QCOMPARE(d.Tag, 1);
    // The field starts at 0, so another value is typed first; otherwise the check for 0 after
    // hiding would pass even without a reset.
    d.Edit5->setText("123");
    d.Button1->click();
    QVERIFY(!d.Edit5->isVisible());
    QCOMPARE(d.Edit5->text(), QStringLiteral("0"));
    QCOMPARE(d.Button1->text(), QStringLiteral("Seleccionar Semilla"));
    QCOMPARE(d.Tag, 0);
  }

  // OK fills with the seed first and the fields in order, under the caption item + "-" +
  // kind; a choice without a filler, or a parameter that is no number and names no column,
  // fills nothing; the dialog closes with OK every time.
  void okFillsTheSelectionWithTheChosenFiller() {
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    prueba::UiDePrueba ui;
    {
      // Declared before the dialog, the table is active when the dialog is built and outlives it.
      TablaActiva a(2);
      TBtnBottomDlg d;
      d.show();
      d.ElegirDistribucion(4);
      d.ElegirLlenado(1);
      d.Edits[0]->setText("3");
      d.Edits[1]->setText("10");
      // The fourth field is the argument F. The third, lambda, keeps its default 0, which reduces
      // the non-central F to the ordinary one, so the central reference value applies to all four
      // cells.
      d.Edits[3]->setText("2.5");
      d.OKBtn->click();
      QCOMPARE(d.result(), int(QDialog::Accepted));
      QVERIFY(d.VarGenParameters.empty());
      // R: pf(2.5, 3, 10) = 0.88096043734172191.
      for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 2; ++i)
          QVERIFY(std::abs(a.t->LeerValor(Row{i}, Col{j}) - 0.88096043734172191) < 1e-8);
      const auto& r = ui.ui.progreso;
      QVERIFY(std::find(r.begin(), r.end(),
                        "FijarTitulo(F no central (u,v,lambda)-función de distribución (FD))") !=
              r.end());
    }
    // The first three rows pair the sequence with kinds other than 0, the fourth takes the
    // disabled item 9, and the last two put a word where a number is expected.
    const struct {
      int item, llenado;
      QString texto;
    } nada[] = {{18, 1, "1"}, {18, 2, "1"},    {18, 3, "1"},
                {9, 0, "1"},  {1, 0, "media"}, {18, 0, "inicio"}};
    for (const auto& c : nada) {
      TablaActiva a(2);
      // Column 1 holds values and column 2 stays empty, so both an overwrite and a write into
      // blank cells would show up.
      prueba::LlenarColumna(*a.t, 1, tdReal, {"9", "9"});
      TBtnBottomDlg d;
      d.show();
      // setChecked works on a disabled button while click() would be ignored, and item 9 is
      // disabled.
      d.Distribuciones[static_cast<std::size_t>(c.item)]->setChecked(true);
      d.ElegirLlenado(c.llenado);
      d.Edits[0]->setText(c.texto);
      d.OKBtn->click();
      QCOMPARE(d.result(), int(QDialog::Accepted));
      QCOMPARE(prueba::Columna(*a.t, 1), (Textos{"9", "9"}));
      QCOMPARE(prueba::Columna(*a.t, 2), (Textos{"", ""}));
    }
    // The sequence, and a parameter naming a column.
    {
      TablaActiva a(3);
      TBtnBottomDlg d;
      d.show();
      d.ElegirDistribucion(18);
      d.Edits[0]->setText("2");
      d.Edits[1]->setText("0.5");
      d.OKBtn->click();
      // The sequence runs down column 1 and carries on in column 2 without restarting: the sixth
      // cell is 2 + 5 * 0.5 = 4.5.
      QCOMPARE(prueba::Columna(*a.t, 1), (Textos{"2", "2.5", "3"}));
      QCOMPARE(prueba::Columna(*a.t, 2), (Textos{"3.5", "4", "4.5"}));
    }
    {
      TablaActiva a(3);
      a.t->GrabarEtiqueta(2, "M");
      prueba::LlenarColumna(*a.t, 2, tdReal, {"10", "20", "30"});
      // The selection shrinks to column 1 so that the fill does not overwrite column M, which
      // supplies the means.
      a.t->Setselection({1, 1, 1, 3});
      TBtnBottomDlg d;
      d.show();
      d.Edits[0]->setText("M");
      // The dialog still has its opening choice, the normal law. A variance of 0.000001 is a
      // standard deviation of 0.001, so a tolerance of 0.01 is ten deviations, and row 2 must land
      // next to M's 20.
      d.Edits[1]->setText("0.000001");
      d.OKBtn->click();
      for (int i = 1; i <= 3; ++i)
        QVERIFY(std::abs(a.t->LeerValor(Row{i}, Col{1}) - 10 * i) < 0.01);
    }
  }

  void helpOpensTheFillTopic() {
    prueba::UiDePrueba ui;
    prueba::CarpetasDePrueba c;
    prueba::EscritorioDePrueba escritorio(false);
    DefaultPath = c.Raiz();
    c.Escribir("Ayuda/llenocon_esp.pdf", "%PDF");
    TBtnBottomDlg d;
    // The dialog is never shown here; click() also works on a button that is not visible.
    d.HelpBtn->click();
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    QCOMPARE(escritorio.aperturas[0].destino, c.Raiz() + "Ayuda/llenocon_esp.pdf");
    // DefaultPath is global, so it is emptied before the scratch folder goes out of use.
    DefaultPath.clear();
  }

  // A data window's 10 x 2 selection filled with Poisson draws with seed 7, twice.
  void fillsADataWindowsSelectionReproducibly() {
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    prueba::UiDePrueba ui;
    prueba::EntornoDeVentanaDeDatos entorno;
    TDatos ventana;
    ventana.SetFileName("Nueva tabla");
    QCOMPARE(ventana.AbrirTabla(ventana.GetFileName()), 1);
    TGrilla& t = *ventana.LaTabla();
    // Topping the table up to 12 rows leaves one row above and one below the selection of rows 2
    // to 11, to show that the fill stays inside it.
    t.AgregarFilas(12 - t.LeerNroRegistros());
    QVERIFY(t.LeerNroCampos() >= 2);
    ventana.FormActivate();
    QCOMPARE(lastdata, &t);

    const auto llenar = [&] {
      t.Setselection({1, 2, 2, 11});
      // exec() blocks until the dialog closes, so the steps that fill it in and press OK must be
      // in place beforehand.
      prueba::AlMostrarse<TBtnBottomDlg> ok([](TBtnBottomDlg& d) {
        d.ElegirDistribucion(13);
        d.ElegirLlenado(0);
        // A new dialog hides its seed field, so one click shows it; the seed is typed afterwards.
        d.Button1->click();
        d.Edit5->setText("7");
        d.Edits[0]->setText("4");
        d.OKBtn->click();
      });
      TBtnBottomDlg d(&ventana);
      const int resultado = d.exec();
      // QCOMPARE returns without a value and cannot be used in this lambda, so a failed run gives
      // an empty list, which the size check on the first result catches.
      if (resultado != QDialog::Accepted || ok.corridas != 1) return std::vector<Textos>{};
      return std::vector<Textos>{prueba::Columna(t, 1), prueba::Columna(t, 2)};
    };
    const std::vector<Textos> primera = llenar();
    QCOMPARE(primera.size(), std::size_t{2});
    for (int j = 0; j < 2; ++j) {
      QCOMPARE(primera[j].front(), std::string());
      QCOMPARE(primera[j].back(), std::string());
      // Index 0 is row 1, so indices 1 to 10 are the selected rows 2 to 11.
      for (int i = 1; i <= 10; ++i) QVERIFY(EsEntero(primera[j][i]));
      QCOMPARE(t.LeerDecimales(j + 1), 0);
    }
    // If the generator restarted from the seed at each column, both columns would be equal.
    QVERIFY(primera[0] != primera[1]);
    // A second dialog with the same seed must overwrite the cells with exactly the same draws.
    QCOMPARE(llenar(), primera);
    // The table belongs to the local window, so the global pointer is cleared before the window is
    // destroyed.
    lastdata = nullptr;
  }
};

}  // namespace corvana::variable_generator_dialog_widget_test

// The macro stands outside the namespace, so the class is named in full. The .moc include comes
// last because the Q_OBJECT class is defined in this source and its generated code needs the full
// definition.
CORVANA_WIDGET_TEST(corvana::variable_generator_dialog_widget_test::VariableGeneratorDialogTest)
#include "variable_generator_dialog_widget_test.moc"
