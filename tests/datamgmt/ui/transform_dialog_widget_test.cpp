// The transformations dialog: its caption, items and codes in order, the rules between the two
// groups and the fields of single items, what depends on the number of selected variables,
// the coefficient messages that keep it open, and Cancel ending the run without a word.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "datamgmt/ui/transform_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::transform_dialog_widget_test {

// Drives a real TFTransformdialog through its widgets and reads the outcome back from those
// widgets, from Metodo() and from Opciones(). Mostrado opens the dialog modally and runs a step
// inside its event loop, because field visibility and closing on OK need a shown dialog. Variables
// fills the operator's ListaY before that, since the number of entries decides which items are
// enabled and how many coefficients OK accepts. The position of a button in Items serves
// throughout as its item index.
QList<QRadioButton*> Items(QGroupBox* grupo) { return grupo->findChildren<QRadioButton*>(); }

// Keeps the order of Items, so comparing the list checks the positions of the items as well as
// their wording.
QStringList Textos(QGroupBox* grupo) {
  QStringList r;
  for (QRadioButton* b : Items(grupo)) r << b->text();
  return r;
}

// Y entries as the run copies them from the selector.
void Variables(TOperGen& op, int n) {
  // Column numbers start at 1: n = 2 adds "C1" with value 1 and "C2" with value 2. Each index
  // object is moved into the list, so it is set up before the call to Add.
  for (int j = 1; j <= n; ++j) {
    auto indice = std::make_unique<TIndiceColumna>();
    indice->Setvalue(j);
    op.ListaY.Add("C" + std::to_string(j), std::move(indice));
  }
}

// Shows the dialog as the run does, runs the step on it, then closes it with Cancel.
void Mostrado(TFTransformdialog& d, const std::function<void()>& paso) {
  // Queued before exec() because that call blocks; the zero timer fires once the dialog's event
  // loop is running. Capturing by reference works because exec() returns only after the dialog has
  // closed.
  QTimer::singleShot(0, &d, [&] {
    paso();
    // A step that closed the dialog with OK keeps its accepted result. A failed QCOMPARE returns
    // from the step alone, so this line still runs and exec() does not hang.
    if (d.isVisible()) d.reject();
  });
  d.exec();
}

// Qt Test runs each private slot as a test of its own, and each builds its own dialog, so no
// choice carries over from one to the next.
class TransformDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog is never shown here, so the checks keep to texts, object names, indexes and
  // operator settings; visibility would read false for every field.
  void captionItemsCodesAndOperator() {
    prueba::UiDePrueba ui;
    TFTransformdialog d;
    QCOMPARE(d.windowTitle(), QString("Transformaciones"));
    QCOMPARE(d.RadioGroup1->objectName(), QString("RadioGroup1"));
    QCOMPARE(d.RadioGroup1->title(), QString("Elegir transformación"));
    QCOMPARE(Textos(d.RadioGroup1), (QStringList{"Estandarizar",
                                                 "Estandarizar (por fila)",
                                                 "Centrar",
                                                 "Centrar (por fila)",
                                                 "Eliminar efectos de filas y columnas",
                                                 "Residuos Ext Estud",
                                                 "Rangos",
                                                 "Escores normales",
                                                 "Log10",
                                                 "Log2",
                                                 "Ln",
                                                 "Raíz cuadrada",
                                                 "Recíproco",
                                                 "Potencia",
                                                 "ArcoSeno(Raíz(p))",
                                                 "Probit",
                                                 "Logit",
                                                 "Complemento log-log",
                                                 "Llevar al intervalo [0,1]",
                                                 "1 si >=media sino 0",
                                                 "1 si >=mediana sino 0",
                                                 "Acumular",
                                                 "Multiplicar por...",
                                                 "Escalar por el máximo",
                                                 "Dividir por la suma",
                                                 "Secuenciar",
                                                 "Rango percentil",
                                                 "Fold change"}));
    // The codes run parallel to the items of RadioGroup1, 28 of each: index 6 is "Rangos" and
    // "RANG", index 13 is "Potencia" and "POT". An item inserted in one list needs its code at the
    // same place in the other.
    QStringList codigos;
    // The length is passed along with the pointer, so the conversion does not depend on a
    // terminating null.
    for (IdTexto c : ResultsHeading())
      codigos << QString::fromUtf8(TextoDe(c).data(), TextoDe(c).size());
    QCOMPARE(codigos, (QStringList{"EST",  "FEST",   "CENc",  "CENf",  "EFC",   "REXT", "RANG",
                                   "NSC",  "LOG10",  "LOG2",  "LN",    "RAIZ",  "INV",  "POT",
                                   "ASEN", "PROBIT", "LOGIT", "CLLOG", "[0-1]", "DicM", "DicMed",
                                   "ACUM", "PROD",   "SCMx",  "DPSx",  "Sec",   "RP",   "FCt"}));
    QCOMPARE(d.RadioGroup2->title(), QString("Combinación de variables"));
    QCOMPARE(Textos(d.RadioGroup2),
             (QStringList{"Suma", "Media", "Mediana", "Varianza", "Desviación estándar", "Mínimo",
                          "Máximo", "Combinación lineal"}));
    // -1 means that no item is chosen.
    QCOMPARE(d.RadioGroup2->ItemIndex(), -1);
    const std::pair<QWidget*, QString> componentes[] = {{d.cbSobreEscribir, "cbSobreEscribir"},
                                                        {d.GroupBox1, "GroupBox1"},
                                                        {d.Memo1, "Memo1"},
                                                        {d.edPotencia, "edPotencia"},
                                                        {d.edMultiplicarPor, "edMultiplicarPor"},
                                                        {d.cbRangoAscendente, "cbRangoAscendente"},
                                                        {d.cbCopiarAtributos, "cbCopiarAtributos"},
                                                        {d.cbIntercalar, "cbIntercalar"}};
    for (const auto& [w, nombre] : componentes) QCOMPARE(w->objectName(), nombre);
    QCOMPARE(d.cbSobreEscribir->text(), QString("Sobrescribir"));
    QCOMPARE(d.GroupBox1->title(), QString("Coeficientes"));
    QCOMPARE(d.cbRangoAscendente->text(), QString("Descendente"));
    QCOMPARE(d.cbCopiarAtributos->text(), QString("Copiar atributos"));
    QCOMPARE(d.cbIntercalar->text(), QString("Intercalar"));
    QCOMPARE(d.edPotencia->text(), QString("1"));
    QCOMPARE(d.edMultiplicarPor->text(), QString("1"));
    // Looked up by object name, as coefficientsOnOk does for OK; renaming the button would give
    // that test a null pointer.
    QVERIFY(d.findChild<QPushButton*>("OKBtn") && d.findChild<QPushButton*>("CancelBtn"));

    const TOperGen& m = d.Metodo();
    QCOMPARE(m.MethodTitle, std::string("Transformaciones"));
    QCOMPARE(m.HelpJump, std::string("Transformar"));
    QVERIFY(!m.GraphicMethod);
    // The whole set is compared, so an extra option fails as well as a missing one.
    QVERIFY(m.OpcionesSelector == TopcionesSelector{TOpSel::Xoptativas});
    QCOMPARE(m.GetYlabel(), std::string("Variables a transformar"));
    QCOMPARE(m.getXlabel(), std::string("Criterios de clasificación (optativa)"));
  }

  // Choosing an item clears the other group and checks "Sobrescribir"; the fields of
  // "Rangos", "Potencia" and "Multiplicar por..." show only with their item, and the
  // coefficients are enabled only with "Combinación lineal".
  void choosingItems() {
    prueba::UiDePrueba ui;
    TFTransformdialog d;
    Variables(d.Metodo(), 2);
    Mostrado(d, [&] {
      // The first three values are visibility and the last is whether the coefficients are
      // enabled. isVisible() is true only while the parents are shown too, hence the call inside
      // Mostrado.
      const auto estado = [&] {
        return QList<bool>{d.cbRangoAscendente->isVisible(), d.edPotencia->isVisible(),
                           d.edMultiplicarPor->isVisible(), d.GroupBox1->isEnabled()};
      };
      QCOMPARE(estado(), (QList<bool>{false, false, false, false}));
      // The order matters, as nothing is reset between steps: item 13 after item 6 also proves
      // that the field of "Rangos" is hidden again. The changes of group go both ways, so each
      // group is seen clearing the other.
      const struct {
        QGroupBox* grupo;
        int item;
        QList<bool> visibles;
      } pasos[] = {
          {d.RadioGroup1, 6, {true, false, false, false}},
          {d.RadioGroup1, 13, {false, true, false, false}},
          {d.RadioGroup1, 22, {false, false, true, false}},
          {d.RadioGroup2, 7, {false, false, false, true}},
          {d.RadioGroup1, 0, {false, false, false, false}},
          {d.RadioGroup2, 1, {false, false, false, false}},
      };
      for (const auto& p : pasos) {
        // Unchecked before every click, so the check below proves that this click set it and not
        // an earlier one.
        d.cbSobreEscribir->setChecked(false);
        Items(p.grupo)[p.item]->click();
        QCOMPARE(estado(), p.visibles);
        QVERIFY(d.cbSobreEscribir->isChecked());
        // The clicked group must hold the item and the other must fall back to -1: for item 7 of
        // RadioGroup2 the indexes are -1 and 7.
        const bool primero = p.grupo == d.RadioGroup1;
        QCOMPARE(d.RadioGroup1->ItemIndex(), primero ? p.item : -1);
        QCOMPARE(d.RadioGroup2->ItemIndex(), primero ? -1 : p.item);
      }
    });
  }

  // "Intercalar" and the two row items need more than one variable.
  void whatOneVariableLeavesOut() {
    prueba::UiDePrueba ui;
    for (int variables : {1, 2}) {
      TFTransformdialog d;
      Variables(d.Metodo(), variables);
      Mostrado(d, [&] {
        const bool varias = variables > 1;
        QCOMPARE(d.cbIntercalar->isVisible(), varias);
        const QList<QRadioButton*> items = Items(d.RadioGroup1);
        // With one variable, indexes 1 and 4 are disabled, "Estandarizar (por fila)" and "Eliminar
        // efectos de filas y columnas"; "Centrar (por fila)", index 3, stays enabled. With two,
        // every item is enabled.
        for (int i = 0; i < items.size(); ++i)
          QCOMPARE(items[i]->isEnabled(), varias || (i != 1 && i != 4));
      });
    }
  }

  // OK with "Combinación lineal": empty lines dropped; a wrong count or a line that is no
  // number shows its message and keeps the dialog open; right ones close it.
  void coefficientsOnOk() {
    prueba::UiDePrueba ui;
    // The decimal separator is fixed to a point, yet "0,5" below must still be read as 0.5.
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    TFTransformdialog d;
    Variables(d.Metodo(), 2);
    bool aceptado = false;
    connect(&d, &QDialog::accepted, [&] { aceptado = true; });
    Mostrado(d, [&] {
      Items(d.RadioGroup2)[7]->click();
      auto* ok = d.findChild<QPushButton*>("OKBtn");
      // Three coefficients for two variables: the count is wrong although each line is a number.
      d.Memo1->setPlainText("1\n2\n3");
      ok->click();
      QVERIFY(d.isVisible());
      // Dropping the empty line leaves "1" and "x", two lines for two variables, so the count
      // passes and the number check is what refuses.
      d.Memo1->setPlainText("1\n\nx");
      ok->click();
      QVERIFY(d.isVisible());
      // One message for each refused OK, in that order; the list would show any further one.
      QCOMPARE(ui.ui.Textos(),
               (std::vector<std::string>{
                   "El número de coeficientes no coincide con el número de variables",
                   "Alguno de los coeficientes no es un número válido"}));
      d.Memo1->setPlainText("0,5\n\n-2\n");
      ok->click();
      QVERIFY(!d.isVisible());
    });
    // Tells closing by OK from the reject() that Mostrado falls back on.
    QVERIFY(aceptado);
    // The memo itself loses its empty lines, while the comma stays as typed.
    QCOMPARE(d.Memo1->toPlainText(), QString("0,5\n-2"));
    const TOpcionesTransformacion o = d.Opciones();
    QCOMPARE(o.combinacion, std::optional<TCombinacion>(TCombinacion::CombinacionLineal));
    QVERIFY(!o.transformacion);
    QCOMPARE(o.coeficientes, (std::vector<double>{0.5, -2}));
  }

  // The dialog shows on the run's first call only; Cancel ends the run and says nothing.
  void cancelEndsTheRunSilently() {
    prueba::UiDePrueba ui;
    TFTransformdialog d;
    TOperGen& op = d.Metodo();
    // Makes the next call count as the run's first; the flag must be true afterwards even though
    // the dialog was cancelled.
    op.AlgoritmoEjecutado = false;
    // Queued first, because MetodoAlgoritmo blocks while the dialog is open.
    QTimer::singleShot(0, &d, [&] { d.reject(); });
    d.MetodoAlgoritmo(op);
    QCOMPARE(op.Estado, 1);
    QVERIFY(op.AlgoritmoEjecutado);
    QVERIFY(ui.ui.Textos().empty());
  }
};

}  // namespace corvana::transform_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::transform_dialog_widget_test::TransformDialogTest)
#include "transform_dialog_widget_test.moc"
