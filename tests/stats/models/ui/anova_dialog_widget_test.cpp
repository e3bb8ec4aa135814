// The analysis-of-variance form, offscreen, each case through a real request of its
// operator: captions, hints and defaults; the model from the selection and the interactions
// button; the comparisons tab (terms, "Otro", the single term); the contrasts tab (the
// treatment combinations, the marks and their colours, the generated lines, the coefficient
// counter, the model font); the checks of "Aceptar"; and the presentation preference.
#include <QtGui/QShortcut>
#include <QtGui/QTextCursor>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <functional>

#include "analysis/analysis_operator.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "stats/models/multiple_comparisons.h"
#include "stats/models/ui/anova_dialog.h"
#include "stats/models/ui/marked_item_delegate.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::anova_dialog_widget_test {

namespace {

// Row order is kept, so one comparison checks both the texts and their order.
QStringList Textos(const QListWidget& l) {
  QStringList r;
  for (int i = 0; i < l.count(); ++i) r << l.item(i)->text();
  return r;
}

QStringList Marcados(const QListWidget& l) {
  QStringList r;
  for (int i = 0; i < l.count(); ++i)
    if (l.item(i)->checkState() == Qt::Checked) r << l.item(i)->text();
  return r;
}

// Qt returns the buttons in the order they were added to the group. The expected lists depend on
// that order, and so does Elegir, which takes its index from the same search.
QStringList Items(const QGroupBox* grupo) {
  QStringList r;
  for (QRadioButton* b : grupo->findChildren<QRadioButton*>()) r << b->text();
  return r;
}

// A click on item i of a radio group, as the user makes it.
void Elegir(GrupoDeRadio& grupo, int i) { grupo.findChildren<QRadioButton*>().at(i)->click(); }

// The old selection is dropped first, so exactly the given rows end up selected, whatever a
// previous step left.
void Seleccionar(QListWidget& l, const QList<int>& filas) {
  l.clearSelection();
  for (int f : filas) l.item(f)->setSelected(true);
}

// Twenty-four cases: A (a1, a2, a3), B (b1, b2), the factor Dosis2 (d1, d2), the covariate
// Dosis and the response y.
struct Banco {
  // Fills and labels the table, then connects it and the selector to the dialog's operator. It
  // also changes two globals, lastdata and DefaultPath, which the destructor puts back.
  Banco() : tabla{5, 24} {
    // Integer division gives a balanced design: A changes every 8 cases, B every 4 and Dosis2
    // every 2, so each of the 12 combinations has two cases. For i = 13 the row is a2, b2, d1,
    // Dosis 3 and y 13.9, from 10 + 91 % 11 = 13 and 39 % 10 = 9.
    std::vector<std::string> a, b, dosis2, dosis, y;
    for (int i = 0; i < 24; ++i) {
      a.push_back("a" + std::to_string(1 + i / 8));
      b.push_back("b" + std::to_string(1 + (i / 4) % 2));
      dosis2.push_back("d" + std::to_string(1 + (i / 2) % 2));
      dosis.push_back(std::to_string(i % 5));
      y.push_back(std::to_string(10 + (i * 7) % 11) + "." + std::to_string((i * 3) % 10));
    }
    // The entries point at the local vectors above, which is enough because the loop below uses
    // them before the constructor ends. The order here is the column order, from 1.
    const std::pair<const char*, std::pair<TTipoDato, std::vector<std::string>*>> columnas[] = {
        {"A", {tdCategoria, &a}},
        {"B", {tdCategoria, &b}},
        {"Dosis2", {tdCategoria, &dosis2}},
        {"Dosis", {tdReal, &dosis}},
        {"y", {tdReal, &y}}};
    int j = 1;
    for (const auto& [nombre, datos] : columnas) {
      prueba::LlenarColumna(*tabla, j, datos.first, *datos.second);
      tabla->GrabarEtiqueta(j++, nombre);
    }
    tabla->GrabarNroRegistros(24);
    lastdata = tabla.tabla.get();
    Roles({"A", "B"}, {"Dosis"});
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    d.Metodo->SetSelector(&s);
    DefaultPath = carpetas::Programa();  // the critical-value tables
  }
  // The body runs before the members are destroyed, so lastdata stops pointing at the table while
  // the table still exists, and the next test finds the previous path again.
  ~Banco() {
    lastdata = nullptr;
    DefaultPath = ruta_;
  }
  // The operator keeps pointers to this object's table and selector, and the destructor resets
  // globals, so a copy would share and undo state that is not its own.
  Banco(const Banco&) = delete;
  Banco& operator=(const Banco&) = delete;

  // Replaces all the roles for the next request. Without covariates the Z role is left out
  // altogether instead of being passed with an empty list.
  void Roles(const std::vector<std::string>& factores,
             const std::vector<std::string>& covariables) {
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, factores}};
    if (!covariables.empty()) s.roles.push_back({TCajaDeRol::Z, covariables});
  }
  // A request: `enElDialogo` acts on the form while it is shown; a form left open is
  // cancelled, so that the test never hangs.
  bool Correr(const std::function<void()>& enElDialogo) {
    // The timer is set before Ejecutar because that call does not return until the form closes;
    // the callback runs from the form's own event loop. A QCOMPARE that fails inside `enElDialogo`
    // returns only from that function, so the reject after it still closes the form and the
    // request ends.
    QTimer::singleShot(0, &d, [this, &enElDialogo] {
      enElDialogo();
      if (d.isVisible()) d.reject();
    });
    return d.Metodo->Ejecutar();
  }
  // Looks for the text anywhere within a single line of the output. A request that left no result
  // counts as not containing it.
  bool ResultadoContiene(const std::string& texto) const {
    if (!d.Metodo->Resultado) return false;
    for (const std::string& l : d.Metodo->Resultado->Lineas())
      if (l.find(texto) != std::string::npos) return true;
    return false;
  }
  // The tab widget signals a change only when the index differs, so a test that wants a page
  // rebuilt has to go to another page and come back.
  void Pestania(TAnavaDialog::Pagina p) { d.TabbedNotebook1->setCurrentIndex(p); }
  // Goes through the button, found by its object name, so the checks made on acceptance run as
  // they do for a user.
  void Aceptar() { d.findChild<QPushButton*>("OKBtn")->click(); }

  // Order matters here. The regional settings are in force before the dialog is built, and since
  // members are destroyed in reverse, the dialog goes before the selector and table that its
  // operator points to.
  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
  TAnavaDialog d;

 private:
  // Takes the path before the constructor's body changes it, since member initialisers run first
  // even for a member declared last.
  std::string ruta_ = DefaultPath;
};

}  // namespace

// Qt Test runs each private slot as a test, except init and cleanup, which it calls before and
// after every one of them. A new case needs only a new slot.
class AnovaDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The preferences are global and the form stores its presentation there, so without clearing
  // them a test could open with a choice made in another one.
  void init() { preferencias.clear(); }
  void cleanup() { preferencias.clear(); }

  void captionsHintsAndDefaults() {
    prueba::UiDePrueba ui;
    // The comma is set before the dialog is made, because the proposed level is written as text at
    // that point: 0,15 and not 0.15.
    prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    TAnavaDialog d;
    const TOperGen& op = *d.Metodo;
    QCOMPARE(op.MethodTitle, std::string("Análisis de la varianza"));
    QCOMPARE(op.MethodNickName, std::string("ANAVA"));
    QCOMPARE(op.HelpJump, std::string("Anava"));
    QVERIFY(op.OpcionesSelector.Contiene(TOpSel::Zoptativas));
    QCOMPARE(op.GetYlabel(), std::string("Variables dependientes"));
    QCOMPARE(op.getXlabel(), std::string("Variables de clasificación"));
    QCOMPARE(op.getZlabel(), std::string("Covariables"));
    QStringList pestanias;
    for (int i = 0; i < d.TabbedNotebook1->count(); ++i) pestanias << d.TabbedNotebook1->tabText(i);
    QCOMPARE(pestanias, (QStringList{"Modelo", "Comparaciones", "Contrastes"}));
    QCOMPARE(d.TabbedNotebook1->currentIndex(), 0);
    QStringList rotulos;
    // All the labels of the form are gathered and each expected one is only looked for, so
    // additional labels do not break the test.
    for (QLabel* l : d.findChildren<QLabel*>()) rotulos << l->text();
    for (const char* t : {"Especificación de los términos del modelo", "Variables de clasificación",
                          "Covariables", "Mostrar medias según", "Tratamientos", "gl"})
      QVERIFY2(rotulos.contains(QString::fromUtf8(t)), t);
    QCOMPARE(d.ListBox1->toolTip(), QString("Lista de factores principales"));
    QCOMPARE(d.ListBox2->toolTip(), QString("Lista de covariables"));
    QCOMPARE(d.btInteracciones->text(), QString("Agregar Interacciones"));
    QCOMPARE(d.rgMetodoSeleccionado->title(), QString("Seleccionar Método de Comparación"));
    QStringList metodos;
    // The buttons must follow MetodosDeComparacion one for one, because the tests use the mc
    // constants directly as button indices.
    for (const std::string& m : MetodosDeComparacion()) metodos << QString::fromStdString(m);
    QCOMPARE(Items(d.rgMetodoSeleccionado), metodos);
    QCOMPARE(d.rgMetodoSeleccionado->ItemIndex(), 0);
    QCOMPARE(d.rgVisualizacion->title(), QString("Presentación"));
    QCOMPARE(Items(d.rgVisualizacion),
             (QStringList{"En lista ascendente", "En lista descendente", "En forma matricial"}));
    QCOMPARE(d.rgVisualizacion->ItemIndex(), 0);
    QCOMPARE(d.rgNivelAlfa->title(), QString("Nivel significación"));
    QCOMPARE(Items(d.rgNivelAlfa), (QStringList{"0.10", "0.05", "0.01"}));
    QCOMPARE(d.rgNivelAlfa->ItemIndex(), 1);
    QCOMPARE(d.CheckBox1->text(), QString("Otro"));
    QCOMPARE(d.Edit2->text(), QString("0,15"));  // in the locale's notation
    // This form is never shown, so isVisible would be false for every control; isHidden tells
    // which ones were hidden explicitly.
    QVERIFY(d.GroupBoxOtro->isHidden());
    QCOMPARE(d.cbError->text(), QString("Error"));
    QVERIFY(d.EdError->isHidden() && d.SpinEditGl->isHidden() && d.LabelGl->isHidden());
    QCOMPARE(d.SpinEditGl->minimum(), 1);
    QCOMPARE(d.SpinEditGl->maximum(), 100000);
    QCOMPARE(d.SpinEditGl->value(), 1);
    d.cbError->click();
    QVERIFY(!d.EdError->isHidden() && !d.SpinEditGl->isHidden() && !d.LabelGl->isHidden());
    QCOMPARE(d.cbDiagramadeBarras->text(), QString("Gráfico de barras"));
    QCOMPARE(d.ComboBox2->placeholderText(), QString("Escoger Efectos"));
    QCOMPARE(d.ComboBox2->toolTip(),
             QString("Permite seleccionar el conjunto e medias sobre las cuales aplicar los "
                     "contrastes"));
    QCOMPARE(d.lbTratamientos->toolTip(), QString("Muestra combinación de niveles de factores"));
    QCOMPARE(d.GroupBoxContrastes->title(), QString("Matriz de contrastes"));
    QVERIFY(!d.GroupBoxContrastes->isEnabled());
    QCOMPARE(d.MemoHipotesis->toolTip(),
             QString("Especificar aquí el contraste (el número de coeficientes debe ser igual al "
                     "número de combinaciones de factores)"));
    QVERIFY(d.MemoVectorH->isHidden());
    QCOMPARE(d.BitBtn1->text(), QString("+"));
    QCOMPARE(d.BitBtn2->text(), QString("-"));
    QCOMPARE(d.bibGenerarContraste->text(), QString(">>"));
    QVERIFY(!d.bibGenerarContraste->isEnabled());
    const std::tuple<QCheckBox*, const char*, bool> casillas[] = {
        {d.cbControlarOrtogonalidad, "Controlar ortogonalidad", true},
        {d.cbTipoI, "SC Tipo I", false},
        {d.cbPvalue, "Sólo generar tabla resumen con p-valores", false},
        {d.cbResiduos, "Residuos", false},
        {d.cbPredichos, "Predichos", false},
        {d.cbREstudentizados, "Res estud.", false},
        {d.cbAbsResiduos, "Abs(residuos)", false},
        {d.cbSobrescribir, "Sobrescribir", true}};
    for (const auto& [caja, rotulo, marcada] : casillas) {
      QCOMPARE(caja->text(), QString::fromUtf8(rotulo));
      QCOMPARE(caja->isChecked(), marcada);
    }
    QCOMPARE(d.cbControlarOrtogonalidad->toolTip(),
             QString("Si está chequeado controla la ortogonalidad de los contrastes"));
    QCOMPARE(d.findChild<QGroupBox*>("GroupBoxGuardar")->title(), QString("Guardar"));
  }

  void modelFromTheSelectionAndItsButtons() {
    Banco b;
    // Two factors and a covariate: factors, then covariates; the interactions of the factors.
    QVERIFY(b.Correr([&b] {
      // The text ends with a line break, which is why LineasDelModelo returns an empty last
      // element further down.
      QCOMPARE(b.d.Memo1->toPlainText(), QString("A\nB\nDosis\n"));
      QCOMPARE(Textos(*b.d.ListBox1), (QStringList{"A", "B"}));
      QCOMPARE(Textos(*b.d.ListBox2), (QStringList{"Dosis"}));
      QVERIFY(!b.d.btInteracciones->isHidden());
      b.d.btInteracciones->click();
      // The button adds after the lines already there and combines only the factors: A*B appears,
      // but nothing with Dosis.
      QCOMPARE(b.d.LineasDelModelo(), (std::vector<std::string>{"A", "B", "Dosis", "A*B", ""}));
      b.Aceptar();
    }));
    QVERIFY(b.ResultadoContiene("A*B"));
    // Three factors: every interaction; a changed model resets the contrast term and the
    // method.
    b.Roles({"A", "B", "Dosis2"}, {});
    // The return value is ignored because nothing accepts this form; Correr cancels it once the
    // checks are done.
    b.Correr([&b] {
      b.d.Memo1->clear();
      b.d.btInteracciones->click();
      // Three factors give three pairs and then the one triple. The main effects are absent
      // because the button writes interactions only and the memo was emptied first.
      QCOMPARE(b.d.LineasDelModelo(),
               (std::vector<std::string>{"A*B", "A*Dosis2", "B*Dosis2", "A*B*Dosis2", ""}));
      b.d.Memo1->setPlainText("A\nB\n");
      b.Pestania(TAnavaDialog::PaginaContrastes);
      // The term and the method are chosen after the model text is set, since any change to that
      // text would clear them. The append below is then the only change that can cause the reset
      // being checked.
      b.d.ComboBox2->setCurrentIndex(0);
      Elegir(*b.d.rgMetodoSeleccionado, mcTukey);
      b.d.Memo1->appendPlainText("A*B");
      QCOMPARE(b.d.ComboBox2->currentIndex(), -1);
      QCOMPARE(b.d.rgMetodoSeleccionado->ItemIndex(), static_cast<int>(mcNinguna));
      QVERIFY(!b.d.GroupBoxContrastes->isEnabled());
      // A double-click on a factor appends it.
      Seleccionar(*b.d.ListBox1, {2});
      b.d.ListBox1DblClick();
      // The A*B appended above has no line break after it, so this ending also shows that the
      // factor starts on a line of its own and closes it.
      QVERIFY(b.d.Memo1->toPlainText().endsWith("A*B\nDosis2\n"));
    });
    // One factor: no interactions button.
    b.Roles({"A"}, {});
    b.Correr([&b] {
      QCOMPARE(b.d.Memo1->toPlainText(), QString("A\n"));
      QVERIFY(b.d.btInteracciones->isHidden());
    });
  }

  void comparisonsTab() {
    Banco b;
    b.Roles({"A", "B", "Dosis2"}, {"Dosis"});
    b.Correr([&b] {
      b.d.Memo1->setPlainText("A\n\nB\nA*B \\ A\nDosis2\nDosis\nA*Dosis\n");
      b.Pestania(TAnavaDialog::PaginaComparaciones);
      // Cut before the backslash; every line naming the covariate goes, "Dosis2" too.
      QCOMPARE(Textos(*b.d.CheckListBox1), (QStringList{"A", "B", "A*B"}));
      QCOMPARE(b.d.CheckListBox1->currentRow(), 0);
      // The blank line goes from the model.
      QCOMPARE(b.d.Memo1->toPlainText(), QString("A\nB\nA*B \\ A\nDosis2\nDosis\nA*Dosis\n"));
      // "Otro" only for the methods that take any level.
      for (int m = 0; m < static_cast<int>(MetodosDeComparacion().size()); ++m) {
        Elegir(*b.d.rgMetodoSeleccionado, m);
        const bool otro = m == mcLSDFisher || m == mcJollife || m == mcBonferroni || m == mcBSS ||
                          m == mcScottKnott;
        // isVisibleTo asks whether the group would show inside the form, so the answer does not
        // depend on the form's own state. The method number is the failure message, as the loop
        // covers them all.
        QVERIFY2(b.d.GroupBoxOtro->isVisibleTo(&b.d) == otro, std::to_string(m).c_str());
      }
      // Unchecking "Otro" selects 0.10, not the level chosen before.
      Elegir(*b.d.rgMetodoSeleccionado, mcLSDFisher);
      // Level 0.01 differs both from the initial 0.05 and from the 0.10 expected after "Otro" is
      // unchecked, so neither keeping the choice nor returning to the default would pass.
      Elegir(*b.d.rgNivelAlfa, 2);
      b.d.CheckBox1->click();
      // While "Otro" is checked no listed level is selected, so the two ways of giving the level
      // exclude each other.
      QCOMPARE(b.d.rgNivelAlfa->ItemIndex(), -1);
      b.d.CheckBox1->click();
      QCOMPARE(b.d.rgNivelAlfa->ItemIndex(), 0);
      // A tabled method leaves "Otro", so the level is one with a table.
      b.d.CheckBox1->click();
      // "Otro" has just been checked again, so it is the choice of Tukey that unchecks it and
      // brings back 0.10.
      Elegir(*b.d.rgMetodoSeleccionado, mcTukey);
      QVERIFY(!b.d.CheckBox1->isChecked());
      QCOMPARE(b.d.rgNivelAlfa->ItemIndex(), 0);
      // A checked term stays checked when the list is rebuilt.
      b.d.CheckListBox1->item(1)->setCheckState(Qt::Checked);
      // The terms are rebuilt on entering the comparisons page, so the test leaves it and returns;
      // the mark on B has to survive that.
      b.Pestania(TAnavaDialog::PaginaModelo);
      b.Pestania(TAnavaDialog::PaginaComparaciones);
      QCOMPARE(Marcados(*b.d.CheckListBox1), (QStringList{"B"}));
      // A single term is checked by any method but "Ninguna".
      b.Pestania(TAnavaDialog::PaginaModelo);
      // Dosis is a covariate, so A is the only term left to compare. Changing the text also puts
      // the method back to none, and the click on Duncan below is therefore a real change.
      b.d.Memo1->setPlainText("A\nDosis\n");
      b.Pestania(TAnavaDialog::PaginaComparaciones);
      QCOMPARE(Textos(*b.d.CheckListBox1), (QStringList{"A"}));
      Elegir(*b.d.rgMetodoSeleccionado, mcDuncan);
      QCOMPARE(Marcados(*b.d.CheckListBox1), (QStringList{"A"}));
      Elegir(*b.d.rgMetodoSeleccionado, mcNinguna);
      QVERIFY(Marcados(*b.d.CheckListBox1).isEmpty());
      // Tukey is chosen again because "Ninguna" has just removed the mark, and the accepted run
      // must have a term to compare for its heading to appear.
      Elegir(*b.d.rgMetodoSeleccionado, mcTukey);
      b.Aceptar();
    });
    QVERIFY(b.ResultadoContiene("Test:Tukey"));
  }

  void contrastsTab() {
    Banco b;
    b.Roles({"A", "B", "Dosis2"}, {});
    QVERIFY(b.Correr([&b] {
      // Each of the five lines becomes an entry of ComboBox2 in the same order, so index 0 is A, 3
      // is A*B and 4 is B*Dosis2.
      b.d.Memo1->setPlainText("A\nB\nDosis2\nA*B\nB*Dosis2\n");
      b.Pestania(TAnavaDialog::PaginaContrastes);
      QCOMPARE(b.d.ComboBox2->count(), 5);
      QVERIFY(!b.d.GroupBoxContrastes->isEnabled());
      // The combinations of A*B, labelled with their levels joined by ":".
      b.d.ComboBox2->setCurrentIndex(3);
      QVERIFY(b.d.GroupBoxContrastes->isEnabled());
      // Three levels by two give six combinations, with the last factor changing fastest. This
      // order is also the order of the coefficients in a contrast.
      QCOMPARE(Textos(*b.d.lbTratamientos),
               (QStringList{"a1:b1", "a1:b2", "a2:b1", "a2:b2", "a3:b1", "a3:b2"}));
      // Three treatments, the first positive: 1 -1/2 -1/2.
      b.d.ComboBox2->setCurrentIndex(0);
      QCOMPARE(Textos(*b.d.lbTratamientos), (QStringList{"a1", "a2", "a3"}));
      QVERIFY(!b.d.bibGenerarContraste->isEnabled());
      Seleccionar(*b.d.lbTratamientos, {0});
      b.d.BitBtn1->click();
      QVERIFY(b.d.bibGenerarContraste->isEnabled());
      // Marking clears the selection, so each later mark has to select its rows again.
      QVERIFY(b.d.lbTratamientos->selectedItems().isEmpty());
      QCOMPARE(b.d.ColorDelTratamiento(0), QColor(Qt::red));
      QCOMPARE(b.d.ColorDelTratamiento(1), QColor(Qt::black));
      b.d.bibGenerarContraste->click();
      // No treatment is marked negative, so the unmarked ones share the -1 between them: 1 - 1/2 -
      // 1/2 = 0.
      QCOMPARE(b.d.MemoHipotesis->toPlainText(), QString("1 -1/2 -1/2"));
      // The same treatment marked negative leaves the positive side; the clear button with
      // nothing selected unmarks all.
      Seleccionar(*b.d.lbTratamientos, {0});
      b.d.BitBtn2->click();
      QCOMPARE(b.d.ColorDelTratamiento(0), QColor(Qt::blue));
      // ListaLeft holds the positive marks and ListaRight the negative ones; a treatment is in at
      // most one of them, so marking it negative takes it out of the first.
      QVERIFY(b.d.ListaLeft.empty());
      // The previous mark left nothing selected, which is what makes this button clear every mark.
      b.d.BitBtnLimpiar->click();
      QVERIFY(b.d.ListaRight.empty());
      QVERIFY(!b.d.bibGenerarContraste->isEnabled());
      // The selected background is white minus the text's colour, light grey for black.
      QCOMPARE(FondoDeSeleccion(Qt::black), QColor(221, 221, 221));
      QCOMPARE(FondoDeSeleccion(Qt::red), QColor(0, 255, 255));
      QCOMPARE(FondoDeSeleccion(Qt::blue), QColor(255, 255, 0));
      // Four treatments, two positive, the third negative: 1/2 1/2 -1 0.
      b.d.MemoHipotesis->clear();
      // The memo was emptied first because the check below compares its whole text, and the
      // earlier line has three coefficients while this term has four treatments.
      b.d.ComboBox2->setCurrentIndex(4);
      QCOMPARE(Textos(*b.d.lbTratamientos), (QStringList{"b1:d1", "b1:d2", "b2:d1", "b2:d2"}));
      Seleccionar(*b.d.lbTratamientos, {0, 1});
      b.d.BitBtn1->click();
      Seleccionar(*b.d.lbTratamientos, {2});
      b.d.BitBtn2->click();
      b.d.bibGenerarContraste->click();
      // The two positive treatments share 1 and the single negative one takes -1. Once a negative
      // is marked the unmarked b2:d2 gets 0, unlike the first contrast, where the unmarked ones
      // supplied the negative side.
      QCOMPARE(b.d.MemoHipotesis->toPlainText(), QString("1/2 1/2 -1 0"));
      // More coefficients than treatments: the message, and the line as it was.
      QTextCursor cursor = b.d.MemoHipotesis->textCursor();
      // Typed text goes in at the cursor, so it must be at the end for the new digit to count as a
      // fifth coefficient.
      cursor.movePosition(QTextCursor::End);
      b.d.MemoHipotesis->setTextCursor(cursor);
      QTest::keyClicks(b.d.MemoHipotesis, " 1");
      // The list holds the messages of the whole request, so a size of one also shows that the
      // earlier steps raised none.
      QCOMPARE(b.ui.ui.mensajes.size(), std::size_t{1});
      QCOMPARE(b.ui.ui.mensajes[0].texto,
               std::string("No puede especificar más coeficientes que parámetros"));
      // The space was accepted before the digit was refused, hence the blank left at the end.
      QCOMPARE(b.d.MemoHipotesis->toPlainText(), QString("1/2 1/2 -1 0 "));
      // Shift+Insert and Ctrl+Insert change the model's font by one point.
      QCOMPARE(b.d.AgrandarModelo->key(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
      QCOMPARE(b.d.AchicarModelo->key(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
      const int puntos = b.d.Memo1->font().pointSize();
      // The signal is emitted directly, so the test does not depend on the offscreen form having
      // the keyboard focus. One step up and two down end one point below the start.
      emit b.d.AgrandarModelo->activated();
      QCOMPARE(b.d.Memo1->font().pointSize(), puntos + 1);
      emit b.d.AchicarModelo->activated();
      emit b.d.AchicarModelo->activated();
      QCOMPARE(b.d.Memo1->font().pointSize(), puntos - 1);
      // Over b1:d1, b1:d2, b2:d1 and b2:d2, each line adds up to 0 and the product of the two is 1
      // + 0 - 1 + 0 = 0, so both pass with the orthogonality check on, as it is by default. The
      // text before the colon names the second contrast.
      b.d.MemoHipotesis->setPlainText("1 -1 1 -1\nb1 vs b2 d1: 1 0 -1 0");
      b.Aceptar();
    }));
    QVERIFY(b.ResultadoContiene("Contrastes"));
    QVERIFY(b.ResultadoContiene("b1 vs b2 d1"));
    QVERIFY(b.ResultadoContiene("Coeficientes de los contrastes"));
  }

  void acceptanceMessagesKeepTheFormOpen() {
    struct Caso {
      const char* que;
      QString error;  // empty: "Error" unchecked
      QString contrastes;
      bool ortogonalidad;
      std::vector<std::string> mensajes;
    };
    // The coefficients belong to the three levels of A. In "bad lines" the first adds up to 1 and
    // the third to -1, and only those two are reported, by line number. 1 -1 0 and 1 0 -1 each add
    // up to 0 but their product is 1, so they are not orthogonal; 1 -1 0 and 1 1 -2 give 1 - 1 + 0
    // = 0. The last case also shows that a blank line is passed over and that 2,5 is read although
    // the separator in force is the point.
    const Caso casos[] = {
        {"error no number",
         "abc",
         "",
         true,
         {"El error especificado (abc) no es un numero válido"}},
        {"error not above 0", "0", "", true, {"El error especificado (0) debe ser mayor que cero"}},
        {"bad lines, each its message",
         "",
         "1 1 -1\n1 -1 0\n-1 0 0",
         true,
         {"Los coeficientes del contraste 1 están mal especificados",
          "Los coeficientes del contraste 3 están mal especificados"}},
        {"not orthogonal", "", "1 -1 0\n1 0 -1", true, {"Los contrastes 1 y 2 no son ortogonales"}},
        {"not orthogonal, unchecked", "", "1 -1 0\n1 0 -1", false, {}},
        {"orthogonal and an error mean square", "2,5", "1 -1 0\n\n1 1 -2", true, {}},
    };
    for (const Caso& c : casos) {
      // A new bench for each case starts with no messages, so the lists compared below hold only
      // what this case raised.
      Banco b;
      bool abierto = false;
      const bool corrio = b.Correr([&] {
        if (!c.error.isEmpty()) {
          b.d.cbError->click();
          b.d.EdError->setText(c.error);
        }
        b.Pestania(TAnavaDialog::PaginaContrastes);
        // The term comes before the contrasts because its number of treatments limits how many
        // coefficients a line may have.
        b.d.ComboBox2->setCurrentIndex(0);
        b.d.MemoHipotesis->setPlainText(c.contrastes);
        b.d.cbControlarOrtogonalidad->setChecked(c.ortogonalidad);
        b.Aceptar();
        // Read inside the request, since Correr cancels a form that is still open and afterwards
        // it would look closed in every case.
        abierto = b.d.isVisible();
      });
      std::vector<std::string> mensajes;
      for (const auto& m : b.ui.ui.mensajes) mensajes.push_back(m.texto);
      // Whole lists are compared, so an additional message, a missing one or a different order
      // fails the case.
      QVERIFY2(mensajes == c.mensajes, c.que);
      QVERIFY2(abierto == !c.mensajes.empty(), c.que);
      QVERIFY2(corrio == c.mensajes.empty(), c.que);
      // The contrasts section is expected only when the form was accepted and some contrast was
      // written; having a term chosen is not enough.
      QVERIFY2(b.ResultadoContiene("Contrastes") == (c.mensajes.empty() && !c.contrastes.isEmpty()),
               c.que);
    }
  }

  void presentationChoiceIsStoredAndReopensDescending() {
    // One bench serves the three requests, so the stored preference carries over from one to the
    // next.
    Banco b;
    b.Correr([&b] {
      QCOMPARE(b.d.rgVisualizacion->ItemIndex(), 0);
      b.Pestania(TAnavaDialog::PaginaComparaciones);
      Elegir(*b.d.rgVisualizacion, 2);
      // The value is read while the form is open, and this form is later cancelled: the click
      // itself stores the choice, without "Aceptar".
      QCOMPARE(BuscarEnListaparametros(preferencias, "prf_Anava_listaDescendente").Entero, 1);
    });
    // The preference only tells ascending (0) from the rest (1), so the matrix form chosen before,
    // index 2, comes back as descending, index 1.
    b.Correr([&b] { QCOMPARE(b.d.rgVisualizacion->ItemIndex(), 1); });
    b.Correr([&b] {
      // The form opened at index 1, so this click is a change and writes 0 over the stored 1.
      Elegir(*b.d.rgVisualizacion, 0);
      QCOMPARE(BuscarEnListaparametros(preferencias, "prf_Anava_listaDescendente").Entero, 0);
    });
  }
};

}  // namespace corvana::anova_dialog_widget_test

// The test class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be
// included here, after the class.
CORVANA_WIDGET_TEST(corvana::anova_dialog_widget_test::AnovaDialogTest)
#include "anova_dialog_widget_test.moc"
