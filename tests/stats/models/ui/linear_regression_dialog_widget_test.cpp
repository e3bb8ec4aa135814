// The options dialog of the linear regression: its pages, captions, hints and defaults, the
// operator it configures, the rules between options, the filling of the lists from the
// selected regressors, the polynomial lists, the hypothesis editor and the checks of
// "Aceptar", each driven through a real request of the operator.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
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
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "stats/models/ui/linear_regression_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::linear_regression_dialog_widget_test {

namespace {

// Rows are read from top to bottom, so comparing the result with an expected list checks the order
// of the entries as well as their presence.
QStringList Textos(const QListWidget& l) {
  QStringList r;
  for (int i = 0; i < l.count(); ++i) r << l.item(i)->text();
  return r;
}

// The rows are walked instead of asking for selectedItems(), whose order Qt does not promise. The
// result follows the row order, and tests can compare it with a fixed list.
QStringList Elegidos(const QListWidget& l) {
  QStringList r;
  for (int i = 0; i < l.count(); ++i)
    if (l.item(i)->isSelected()) r << l.item(i)->text();
  return r;
}

// Captions come in the order in which the buttons are children of the group. methodChoiceThenNone
// indexes the same findChildren list, so the position checked here is also the number by which a
// method is chosen there.
QStringList Items(const QGroupBox* grupo) {
  QStringList r;
  for (QRadioButton* b : grupo->findChildren<QRadioButton*>()) r << b->text();
  return r;
}

// Replaces the selection from code, with no mouse event, so handlers of clicks do not run. A text
// that is not in the list is skipped silently; the expected lists in the caller reveal the
// mistake.
void Elegir(QListWidget& l, const QStringList& textos) {
  l.clearSelection();
  for (int i = 0; i < l.count(); ++i)
    if (textos.contains(l.item(i)->text())) l.item(i)->setSelected(true);
}

// Sends a real click to the middle of the row, so the page that holds the list must be the current
// one and the row must be in view. A failed QVERIFY here returns from this helper only; the caller
// goes on with its next step.
void ClicEn(QListWidget& l, const QString& texto) {
  const QList<QListWidgetItem*> items = l.findItems(texto, Qt::MatchExactly);
  QVERIFY(!items.isEmpty());
  QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, l.visualItemRect(items[0]).center());
}

void DobleClicEn(QListWidget& l, const QString& texto) {
  const QList<QListWidgetItem*> items = l.findItems(texto, Qt::MatchExactly);
  QVERIFY(!items.isEmpty());
  // The point is taken before the first click, so the item is not touched again if that click
  // moves or deletes it, and both events reach the same spot.
  const QPoint p = l.visualItemRect(items[0]).center();
  QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, p);
}

// Finds the button by object name, not by caption. The name must exist in the dialog, because the
// result is used at once without a null check.
void Pulsar(QWidget& d, const char* boton) {
  d.findChild<QPushButton*>(QString::fromLatin1(boton))->click();
}

// A table of twelve cases: x, z and u numeric, g categorical with three levels, y, w.
struct Banco {
  // Fills the table, points the global lastdata at it and connects table and selector to the
  // dialog's operator, so that Correr can be called right away. The values are computed from the
  // row number, which makes each run repeatable for any number of cases.
  explicit Banco(const std::vector<std::string>& regresoras, int casos = 12) : tabla{6, casos} {
    std::vector<std::string> x, z, u, g, y, w;
    // For i = 7 the row is x = 1 + 1 = 2, z = 49 % 5 = 4, u = 21 % 4 = 1, g = "B", y = "3.8" (2 +
    // 1, then 35 % 9) and w = "2". The different periods keep x, z and u from being multiples of
    // one another.
    for (int i = 0; i < casos; ++i) {
      x.push_back(std::to_string(1 + i % 6));
      z.push_back(std::to_string((i * 7) % 5));
      u.push_back(std::to_string((i * 3) % 4));
      g.push_back(std::string(1, static_cast<char>('A' + i % 3)));
      // The decimals are written with a dot, which agrees with the separator that the member punto
      // sets before the table is built.
      y.push_back(std::to_string(2 + i % 6) + "." + std::to_string((i * 5) % 9));
      w.push_back(i % 2 == 0 ? "1" : "2");
    }
    // The order of this array gives the column numbers, and its length must agree with the 6
    // columns given to tabla. It holds pointers to the local vectors, so it is usable only inside
    // this constructor.
    const std::pair<const char*, std::pair<TTipoDato, std::vector<std::string>*>> columnas[] = {
        {"x", {tdReal, &x}},      {"z", {tdReal, &z}}, {"u", {tdEntero, &u}},
        {"g", {tdCategoria, &g}}, {"y", {tdReal, &y}}, {"w", {tdReal, &w}}};
    // Columns count from 1. The filling uses j as it is and the labelling advances it afterwards,
    // so both calls of one pass refer to the same column.
    int j = 1;
    for (const auto& [nombre, datos] : columnas) {
      prueba::LlenarColumna(*tabla, j, datos.first, *datos.second);
      tabla->GrabarEtiqueta(j++, nombre);
    }
    tabla->GrabarNroRegistros(casos);
    // lastdata is a global that does not own the table. The destructor resets it, so two Banco
    // objects must not be alive at once: the first to go would clear the pointer of the other.
    lastdata = tabla.tabla.get();
    // The selector answers with these roles in place of a user: y is the dependent variable and
    // the regressors are those the test asked for. The column w gets no role, so no weights are
    // used.
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, regresoras}};
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    d.Metodo->SetSelector(&s);
  }
  // The body of a destructor runs before the members are destroyed, so the global is cleared while
  // the table still exists.
  ~Banco() { lastdata = nullptr; }
  // A copy would be wrong: the operator keeps the address of this object's selector, and
  // destroying the copy would reset lastdata under the original.
  Banco(const Banco&) = delete;
  Banco& operator=(const Banco&) = delete;

  // A request: `enElDialogo` acts on the dialog while it is shown and closes it.
  bool Correr(const std::function<void()>& enElDialogo) {
    // The timer must be armed before Ejecutar, which does not return while the dialog is open; the
    // step then runs from the dialog's own event loop. Capturing enElDialogo by reference is valid
    // because Correr is still waiting at that moment. With d as context, Qt drops the call if the
    // dialog is gone.
    QTimer::singleShot(0, &d, [this, &enElDialogo] {
      enElDialogo();
      // A step that failed returns early and leaves the dialog open: close it, so the test
      // never hangs.
      if (d.isVisible()) d.reject();
    });
    return d.Metodo->Ejecutar();
  }
  // Whether a line of the result (a title, or a cell after its type mark) ends with this.
  bool ResultadoContiene(const std::string& texto) const {
    // The size test comes first because the subtraction is unsigned and would wrap round for a
    // line shorter than the text. With "x^2", a line ending in "x^2" matches and one ending in
    // "x^12" does not. It needs a finished run, since it reads the operator's result.
    for (const std::string& l : d.Metodo->Resultado->Lineas())
      if (l.size() >= texto.size() && l.compare(l.size() - texto.size(), texto.size(), texto) == 0)
        return true;
    return false;
  }

  // Members are built in this order and destroyed in reverse. The test doubles and the separator
  // must be in place before the table and the dialog are created.
  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  // Declared before d because the dialog's operator holds its address; the selector therefore
  // outlives the dialog.
  prueba::SelectorQueElige s;
  // The program's graph collection, which the default residual chart fills.
  prueba::ColeccionDeGraficosVacia coleccion;
  // Last member on purpose: it is destroyed first, while the table, the selector and the graph
  // collection it works with are still alive.
  TRegresionDialog d;
};

}  // namespace

// Qt Test runs each private slot as one test. Every slot builds its own dialog, alone or inside a
// Banco, so no option set in one test reaches another and the slots can be run in any order.
class LinearRegressionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void pagesCaptionsHintsAndDefaults() {
    prueba::UiDePrueba ui;
    // The comma must be set before the dialog is built, because its limits are already written as
    // text when the constructor ends. Reading "0,15" below then shows that the separator comes
    // from the settings.
    prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    TRegresionDialog d;
    QCOMPARE(d.windowTitle(), QString("Análisis de regresión lineal"));
    QCOMPARE(d.minimumSize(), QSize(395, 362));
    QStringList paginas;
    for (int i = 0; i < d.PageControl1->count(); ++i) paginas << d.PageControl1->tabText(i);
    QCOMPARE(paginas, (QStringList{"General", "Diagnóstico", "Polinomios", "Hipótesis",
                                   "Selección de modelo"}));
    QCOMPARE(d.PageControl1->currentWidget(), d.TabSheet1);
    QCOMPARE(d.findChild<QPushButton*>("OKBtn")->text(), QString("Aceptar"));
    QCOMPARE(d.findChild<QPushButton*>("CancelBtn")->text(), QString("Cancelar"));
    QCOMPARE(d.findChild<QPushButton*>("HelpBtn")->text(), QString("Ayuda"));

    // One expected check box: object name, caption, initial state and hint. An empty pista means
    // that the hint is not compared, not that the box must have none.
    struct Casilla {
      const char* nombre;
      const char* rotulo;
      bool marcada;
      const char* pista;
    };
    const Casilla casillas[] = {
        {"cbCoeficientes", "Coeficientes de regresión y estadísticos asociados", true, ""},
        {"CbAnava", "Tabla de análisis de la varianza", true, ""},
        {"CbCovarianzas", "Matriz de covarianzas de los coef. de regresión", false, ""},
        {"CbResumen", "Tabla resumen criterios de diagnóstico", false, ""},
        {"cbSCTipoI", "SC Tipo I", false, ""},
        {"cbSoloCoeficientes", "Solo mostrar los coeficientes de regresión", false, ""},
        {"cbConstante", "Ordenada al origen", true, ""},
        {"cbRegresorasCentradas", "Regresoras centradas", false,
         "Previo al análisis de regresión las regresoras son centradas por su media "
         "(recomendado en modelos que incluyen polinomios). El termino constante "
         "correspondiendo a la respuesta media para las condiciones medias de las regresoras"},
        {"cbAtkinsons", "Prueba de Atkinson", false,
         "Genera una nueva regresora según una propuesta de Atkinsons que si es significativa "
         "implica la necesidad de una transformación de potencia con lambda=1-beta(Atkinsons))"},
        {"cbErrorPuro", "Error puro", false,
         "Si existen mediciones repetidas para alguna combinación de regresoras, se estima el "
         "error puro y si es distinto del error residual, se estima  la falta de ajuste"},
        {"cbTodasLasRegresionesSimples", "Todas las reg. simples", false, ""},
        {"cbResiduos", "Residuos", false, "Residuo (y-predicho)"},
        {"cbResiduosJackknife", "Residuos Jackknife", false, ""},
        {"cbREstudentizado", "Res. estudentizados", false, "Residuos estudentizados r/(s*(1-h))"},
        {"cbREXS", "Res. ext. estudent.", false, "Residuos externamente estudentizados"},
        {"cbpredicho", "Predichos", false, "Valor predicho de la variable dependiente"},
        {"cbDCook", "DCook", false, "Distancia de Cook"},
        {"cbLeverage", "Leverage", false, "Leverage (palanca)"},
        {"cbDFBetas", "DFBetas", false, ""},
        {"cbRParcial", "Rparcial", false, "Calcula los residuos parciales para cada regresora"},
        {"cbIConfianza", "Confianza", false, ""},
        {"CbIPrediccion", "Predicción", false, ""},
        {"cbSobreEscribir", "Sobrescribir", true, ""},
        {"cbGraficarResidualesParciales", "Residuos parciales", false, ""},
        {"cbResiduosvsPredichos", "REstud. vs. predichos", true, ""},
        {"cbMostrarREstudVsRExtEstud", "REstud vs R ExEstud", false, ""},
        {"cbMostrarLeverage", "Leverage", false, ""},
        {"cbMostrarDcook", "DCook", false, ""},
        {"cbqqplot", "QQ-plot", false, ""},
        {"cbMostrarAjuste", "Ajuste", false, ""},
        {"cbBandasConfianza", "Bandas de confianza", false, ""},
        {"CbBandasPrediccion", "Bandas de predicción", false, ""},
    };
    for (const Casilla& c : casillas) {
      auto* caja = d.findChild<QCheckBox*>(c.nombre);
      // The name is passed as the message, so a failure in this long table tells which box was not
      // found, and the null pointer is not used.
      QVERIFY2(caja, c.nombre);
      QCOMPARE(caja->text(), QString(c.rotulo));
      QCOMPARE(caja->isChecked(), c.marcada);
      if (*c.pista) QCOMPARE(caja->toolTip(), QString(c.pista));
    }
    QVERIFY(!d.cbDFBetas->isEnabled());
    // isHidden() reports a widget that was hidden explicitly. isVisible() would not do here, since
    // it is false for every child of a dialog that has not been shown.
    QVERIFY(d.cbhipotesis->isHidden());
    QCOMPARE(d.cbhipotesis->text(),
             QString("Matriz H y vector h de coeficientes para la hipótesis general Hb=h"));
    const std::pair<QGroupBox*, const char*> grupos[] = {
        {d.GroupBox1, "Mostrar...."},
        {d.GroupBox2, "Opciones"},
        {d.GroupBox3, "Guardar....."},
        {d.gbIntervalos, "Intervalos de .."},
        {d.gbGraficos, "Graficar..."},
        {d.gbOpciones, "Opciones"},
        {d.rgMetodoEstimacion, "Método de Estimación"},
        {d.rgMetodoDeSeleccion, "Método de selección de modelo"}};
    for (const auto& [grupo, titulo] : grupos) QCOMPARE(grupo->title(), QString(titulo));
    QCOMPARE(Items(d.rgMetodoEstimacion), QStringList{"Mínimos cuadrados"});
    QCOMPARE(d.rgMetodoEstimacion->toolTip(),
             QString("Estima los parámetros del modelo por mínimos cuadrados ordinarios"));
    QCOMPARE(Items(d.rgMetodoDeSeleccion),
             (QStringList{"Ninguno", "Eliminación hacia atrás (backward elimination)",
                          "Selección hacia adelante (forward selection)",
                          "Selección paso a paso (Stepwise)", "Todos los modelos posibles"}));
    QCOMPARE(d.rgMetodoDeSeleccion->ItemIndex(), 0);
    QCOMPARE(Items(d.rgCriterioSeleccionTodosModelosPosibles),
             (QStringList{"Minimizar error cuadrático medio", "Maximizar R cuadrado ajustado",
                          "Minimizar ECM de predicción", "Minimizar AIC", "Minimizar BIC"}));
    QCOMPARE(d.rgCriterioSeleccionTodosModelosPosibles->ItemIndex(), 0);
    QVERIFY(d.gbOpciones->isHidden());
    // The limits are written with the locale's separator.
    QCOMPARE(d.edPParaEntrar->text(), QString("0,15"));
    QCOMPARE(d.edPParaRetener->text(), QString("0,15"));
    QCOMPARE(d.LbMaxPParaEntrar->text(), QString("Máximo p-valor para entrar"));
    QCOMPARE(d.LbMaxPParaRetener->text(), QString("Máximo p-valor para retener"));
    QCOMPARE(d.lbNMMejoresModelos->text(), QString("Número de mejores modelos"));
    // Each row gives minimum, maximum and starting value. The upper limit of SpinEdit1 matters
    // elsewhere: cubicAndHighestOrders writes 20 and relies on its being held at 15.
    const std::tuple<QSpinBox*, int, int, int> giros[] = {
        {d.seConfianza, 55, 99, 95}, {d.SpinEdit1, 5, 15, 5}, {d.seNMModelos, 1, 1000, 10}};
    for (const auto& [giro, minimo, maximo, valor] : giros) {
      QCOMPARE(giro->minimum(), minimo);
      QCOMPARE(giro->maximum(), maximo);
      QCOMPARE(giro->value(), valor);
    }
    // The editor inside the spin box is read-only, so the confidence changes by steps and cannot
    // be typed in.
    QVERIFY(d.seConfianza->findChild<QLineEdit*>()->isReadOnly());
    QCOMPARE(d.SpinEdit1->toolTip(), QString("Orden del polinomio"));

    const std::tuple<QPushButton*, const char*, const char*> botones[] = {
        {d.Button1, "2do>>", "Completa un polinomio cuadrático para las variables seleccionadas"},
        {d.Button2, "3ro>>",
         "Completa un polinomio de tercer grado para las variables seleccionadas"},
        {d.Button3, "4to>>",
         "Completa un polinomio de cuarto grado para las variables seleccionadas"},
        {d.Button4, "n mo>>", "Completa un polinomio de orden n para las variables seleccionadas"},
        {d.Button5, "Limpiar", "Limpia todas las listas ..."},
        {d.Button6, "Típico", "Selecciona el conjunto típico de variables de diagnostico"}};
    for (const auto& [boton, rotulo, pista] : botones) {
      QCOMPARE(boton->text(), QString(rotulo));
      QCOMPARE(boton->toolTip(), QString(pista));
    }
    QCOMPARE(d.ListBoxZ->toolTip(),
             QString("Selección de variables para las que se quiere incluir términos polinómicos"));
    // Sorting is part of what polynomialLists expects: x and u arrive in ListBox3 as "u", "x".
    // Extended selection matters as well, because there a plain click reduces a selection of
    // several rows to the clicked one.
    for (QListWidget* l : {d.ListBox2, d.ListBox3, d.ListBox4, d.ListBox5}) {
      QCOMPARE(l->toolTip(), QString("Doble clic un ítem para removerlo"));
      QVERIFY(l->isSortingEnabled());
      QCOMPARE(l->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
    QVERIFY(d.ListBoxDummy->isHidden());
    QVERIFY(d.ListBoxZAmpliada->isHidden());
    QCOMPARE(d.Label4->text(), QString("Vector b"));
    QCOMPARE(d.Label2->text(), QString("Matriz H"));
    QCOMPARE(d.Label3->text(), QString("Vector h"));
    QCOMPARE(d.Label1->text(),
             QString("Especificación de la hipótesis general Hb=h. Por defecto h es un vector de "
                     "ceros"));
    QCOMPARE(d.MemoHipotesis->toolTip(),
             QString("Si b=[b0 b1 b2 b3] y se quiere probar la hipotesis b2=b3 entonces "
                     "H=[0 0 1 -1] y h=0"));
    QVERIFY(!d.MemoVectorH->toolTip().isEmpty());
    QVERIFY(d.lbBetas->toolTip().startsWith("Muestra las variables regresoras incluidas"));

    // The options as they start are the run's defaults.
    const TOpcionesRegresion o = d.Opciones();
    // A default-constructed options struct is the reference, so a default changed in only one of
    // the two places, form or struct, fails here.
    const TOpcionesRegresion porDefecto;
    QCOMPARE(o.cbCoeficientes, porDefecto.cbCoeficientes);
    QCOMPARE(o.CbAnava, porDefecto.CbAnava);
    QCOMPARE(o.cbConstante, porDefecto.cbConstante);
    QCOMPARE(o.cbSobreEscribir, porDefecto.cbSobreEscribir);
    QCOMPARE(o.cbResiduosvsPredichos, porDefecto.cbResiduosvsPredichos);
    QCOMPARE(o.seConfianza, porDefecto.seConfianza);
    QCOMPARE(o.seNMModelos, porDefecto.seNMModelos);
    QCOMPARE(o.rgMetodoDeSeleccion, TMetodoDeSeleccion::Ninguno);
    // The limit travels as the text of the edit box, still with the locale's comma, and not as a
    // number.
    QCOMPARE(o.edPParaEntrar, std::string("0,15"));
  }

  void operatorIsConfiguredForTheAnalysis() {
    prueba::UiDePrueba ui;
    prueba::EscritorioDePrueba escritorio(true);
    TRegresionDialog d;
    // Seen through the base class, as the general analysis code would see it, so the texts are
    // checked on the interface that other operators share.
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Análisis de regresión lineal"));
    QCOMPARE(m.MethodNickName, std::string("Regresión"));
    QCOMPARE(m.HelpJump, std::string("Análisis de Regresión"));
    QVERIFY(!m.GraphicMethod);
    // The set must hold Woptativas and nothing else. It goes with the weights label below: a
    // weight may be given but is not demanded.
    QVERIFY(m.OpcionesSelector == TopcionesSelector{TOpSel::Woptativas});
    QCOMPARE(m.GetYlabel(), std::string("Variable dependiente"));
    QCOMPARE(m.getXlabel(), std::string("Regresoras"));
    QCOMPARE(m.GetPlabel(), std::string("Pesos (solo una)"));
    // The desktop double records what would be opened, so the help request can be checked without
    // starting a program. Only the part before the accented letter is compared, which leaves out
    // how that letter is written in the destination.
    d.findChild<QPushButton*>("HelpBtn")->click();
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(escritorio.aperturas[0].destino).contains("Regresi"));
  }

  void rulesBetweenOptions() {
    prueba::UiDePrueba ui;
    TRegresionDialog d;
    // The two boxes depend on each other in both directions. The constant starts ticked, so the
    // second click removes it and must take the centring with it; ticking the centring again must
    // bring the constant back.
    d.cbRegresorasCentradas->click();
    d.cbConstante->click();
    QVERIFY(!d.cbConstante->isChecked());
    QVERIFY(!d.cbRegresorasCentradas->isChecked());
    d.cbRegresorasCentradas->click();
    QVERIFY(d.cbConstante->isChecked());

    d.cbSoloCoeficientes->click();
    QVERIFY(!d.GroupBox1->isEnabled());
    d.cbSoloCoeficientes->click();
    QVERIFY(d.GroupBox1->isEnabled());

    QVERIFY(!d.cbSCTipoI->isHidden());
    d.CbAnava->click();
    QVERIFY(d.cbSCTipoI->isHidden());
    d.CbAnava->click();
    QVERIFY(!d.cbSCTipoI->isHidden());

    d.Button6->click();
    for (QCheckBox* c : {d.cbREstudentizado, d.cbpredicho, d.cbLeverage}) QVERIFY(c->isChecked());
    // These boxes start unticked, so this loop shows that the typical set does not tick more than
    // it should.
    for (QCheckBox* c : {d.cbResiduos, d.cbResiduosJackknife, d.cbREXS, d.cbDCook, d.cbRParcial})
      QVERIFY(!c->isChecked());
  }

  // Each method clears the options it cannot report and shows its own limits; "Ninguno"
  // enables the groups again and leaves the options as the method set them.
  void methodChoiceThenNone() {
    // What choosing one method must show: the limit to retain, the limit to enter, or the controls
    // for all possible models. Backward needs only the first limit, forward only the second,
    // stepwise both, and all models neither.
    struct Caso {
      int metodo;
      bool retener, entrar, todos;
    };
    const Caso casos[] = {{1, true, false, false},
                          {2, false, true, false},
                          {3, true, true, false},
                          {4, false, false, true}};
    for (const Caso& c : casos) {
      prueba::UiDePrueba ui;
      TRegresionDialog d;
      // Everything starts opposite to the expected result, so each later check proves that the
      // method changed it. CbAnava is not in this list because it is already ticked by default;
      // cbCoeficientes goes the other way and is unticked.
      for (QCheckBox* o : {d.CbResumen, d.CbCovarianzas, d.cbRegresorasCentradas, d.cbAtkinsons,
                           d.cbErrorPuro, d.cbTodasLasRegresionesSimples})
        o->setChecked(true);
      d.cbCoeficientes->setChecked(false);
      d.PageControl1->setCurrentWidget(d.tsSeleccion);
      // The click goes to the button at that position among the group's children, so the order of
      // the captions must stay the one checked in the first test.
      d.rgMetodoDeSeleccion->findChildren<QRadioButton*>()[c.metodo]->click();
      for (QCheckBox* o : {d.CbAnava, d.CbResumen, d.CbCovarianzas, d.cbRegresorasCentradas,
                           d.cbAtkinsons, d.cbErrorPuro, d.cbTodasLasRegresionesSimples})
        QVERIFY2(!o->isChecked(), qPrintable(o->objectName()));
      QVERIFY(d.cbCoeficientes->isChecked());
      QVERIFY(d.cbConstante->isChecked());
      QVERIFY(!d.GroupBox1->isEnabled());
      QVERIFY(!d.GroupBox2->isEnabled());
      QVERIFY(!d.gbOpciones->isHidden());
      QCOMPARE(!d.edPParaRetener->isHidden(), c.retener);
      QCOMPARE(!d.LbMaxPParaRetener->isHidden(), c.retener);
      QCOMPARE(!d.edPParaEntrar->isHidden(), c.entrar);
      QCOMPARE(!d.LbMaxPParaEntrar->isHidden(), c.entrar);
      QCOMPARE(!d.seNMModelos->isHidden(), c.todos);
      QCOMPARE(!d.lbNMMejoresModelos->isHidden(), c.todos);
      QCOMPARE(!d.rgCriterioSeleccionTodosModelosPosibles->isHidden(), c.todos);
      // The numeric value of the enumerator must equal the position of the button, which ties the
      // order of TMetodoDeSeleccion to the order on the form.
      QCOMPARE(static_cast<int>(d.Opciones().rgMetodoDeSeleccion), c.metodo);

      // Position 0 is "Ninguno". The groups come back, but the boxes cleared by the method stay
      // cleared and cbCoeficientes stays ticked.
      d.rgMetodoDeSeleccion->findChildren<QRadioButton*>()[0]->click();
      QVERIFY(d.GroupBox1->isEnabled());
      QVERIFY(d.GroupBox2->isEnabled());
      QVERIFY(d.gbOpciones->isHidden());
      QVERIFY(!d.CbAnava->isChecked());
      QVERIFY(!d.cbAtkinsons->isChecked());
      QVERIFY(d.cbCoeficientes->isChecked());
    }
  }

  // Numeric regressors are offered for polynomials, categorical ones kept aside; one
  // regressor shows the fitted line and its bands, two show the partial residuals.
  void listsFilledFromTheRegressors() {
    struct Caso {
      std::vector<std::string> regresoras;
      QStringList numericas, categoricas;
      bool una;
    };
    // With x alone the model has a single regressor and a line can be drawn. Adding g makes two,
    // though only x is numeric, so the count that decides the charts includes categorical
    // regressors.
    const Caso casos[] = {{{"x"}, {"x"}, {}, true}, {{"x", "g"}, {"x"}, {"g"}, false}};
    for (const Caso& c : casos) {
      Banco b(c.regresoras);
      TRegresionDialog& d = b.d;
      b.Correr([&] {
        QCOMPARE(Textos(*d.ListBoxZ), c.numericas);
        QCOMPARE(Textos(*d.ListBoxDummy), c.categoricas);
        QCOMPARE(d.cbMostrarAjuste->isHidden(), !c.una);
        // The box is unticked in a dialog that has just been built, so finding it ticked here
        // shows that filling the lists did it.
        QCOMPARE(d.cbMostrarAjuste->isChecked(), c.una);
        QCOMPARE(d.cbGraficarResidualesParciales->isHidden(), c.una);
        QCOMPARE(d.cbBandasConfianza->isHidden(), !c.una);
        QCOMPARE(d.CbBandasPrediccion->isHidden(), !c.una);
        QVERIFY(d.cbResiduosvsPredichos->isChecked());
        // Leaves without accepting, so only the filling of the lists is tested and no regression
        // is needed.
        d.reject();
      });
    }
  }

  void manyCasesLeaveTheChartsOff() {
    // With 50001 cases even the residual chart must be off, although it is ticked by default and
    // stays ticked for the twelve cases of the previous test.
    Banco b({"x"}, 50001);
    TRegresionDialog& d = b.d;
    b.Correr([&] {
      for (QCheckBox* c : d.gbGraficos->findChildren<QCheckBox*>())
        QVERIFY2(!c->isChecked(), qPrintable(c->objectName()));
      d.reject();
    });
  }

  // "2do>>" ... "n mo>>" move the selected entries with the list's order; a click brings
  // them back from the cubic, quartic and n-th lists, a double click from the quadratic one.
  void polynomialLists() {
    Banco b({"x", "z", "u"});
    TRegresionDialog& d = b.d;
    b.Correr([&] {
      // The lists must be on the current page, because the clicks below are sent to positions in
      // their viewports.
      d.PageControl1->setCurrentWidget(d.TabSheet3);
      Elegir(*d.ListBoxZ, {"x", "u"});
      d.Button2->click();
      QCOMPARE(Textos(*d.ListBoxZ), QStringList{"z"});
      QCOMPARE(Textos(*d.ListBox3), (QStringList{"u", "x"}));
      Elegir(*d.ListBox3, {"u", "x"});
      ClicEn(*d.ListBox3, "x");  // a click selects x alone, and moves it
      QCOMPARE(Textos(*d.ListBox3), QStringList{"u"});
      // x returns to the end of ListBoxZ and not to its old place before z: this list keeps the
      // order of arrival, unlike the sorted ones.
      QCOMPARE(Textos(*d.ListBoxZ), (QStringList{"z", "x"}));

      Elegir(*d.ListBoxZ, {"z"});
      d.Button1->click();
      // A single click must leave the quadratic list as it is. Without this step the double click
      // that follows would not prove which of the two gestures moves the entry.
      ClicEn(*d.ListBox2, "z");
      QCOMPARE(Textos(*d.ListBox2), QStringList{"z"});
      DobleClicEn(*d.ListBox2, "z");
      QCOMPARE(Textos(*d.ListBox2), QStringList{});

      // x is moved while the order is 7, and the spin box then goes to 9. The entry must still say
      // 7 after accepting, so the order is stored with the entry and not read from the box at the
      // end.
      d.SpinEdit1->setValue(7);
      Elegir(*d.ListBoxZ, {"x"});
      d.Button4->click();
      d.SpinEdit1->setValue(9);  // entries already moved keep their order
      Elegir(*d.ListBoxZ, {"z"});
      d.Button3->click();
      Pulsar(d, "OKBtn");
    });
    // ListBox5 still held x when "Aceptar" was pressed, so accepting empties it; ListBoxZ was
    // empty already, as all three regressors had been moved.
    QVERIFY(b.d.ListBoxZ->count() == 0 && b.d.ListBox5->count() == 0);
    std::vector<std::pair<std::string, int>> entradas;
    for (const TEntradaRegresora& e : b.d.EntradasAmpliadas())
      entradas.emplace_back(e.etiqueta, e.indice.Orden);
    // The entries come by rising order, cubic, quartic and then n-th, and not in the order in
    // which they were moved, where x went before z.
    QCOMPARE(entradas, (std::vector<std::pair<std::string, int>>{{"u", 3}, {"z", 4}, {"x", 7}}));
  }

  // x moved to "3ro>>" gives x, x^2 and x^3; "Limpiar" puts it back; the highest order is 15.
  void cubicAndHighestOrders() {
    struct Caso {
      std::function<void(TRegresionDialog&)> mover;
      std::vector<std::string> columnas;
      bool aceptar;  // the fit exists: the run reports a coefficient per column
    };
    // The last case has 16 columns, the constant and fifteen powers, for twelve cases, so there is
    // no fit to run and the dialog is only cancelled. The spin box turns the 20 into its maximum,
    // 15.
    const Caso casos[] = {
        {[](TRegresionDialog& d) {
           Elegir(*d.ListBoxZ, {"x"});
           d.Button2->click();
         },
         {"const", "x", "x^2", "x^3"},
         true},
        {[](TRegresionDialog& d) {
           Elegir(*d.ListBoxZ, {"x"});
           d.Button2->click();
           d.Button5->click();
         },
         {"const", "x"},
         true},
        {[](TRegresionDialog& d) {
           d.SpinEdit1->setValue(20);
           Elegir(*d.ListBoxZ, {"x"});
           d.Button4->click();
         },
         {"const", "x", "x^2", "x^3", "x^4", "x^5", "x^6", "x^7", "x^8", "x^9", "x^10", "x^11",
          "x^12", "x^13", "x^14", "x^15"},
         false},
    };
    for (const Caso& c : casos) {
      Banco b({"x"});
      TRegresionDialog& d = b.d;
      QStringList vistos;
      b.Correr([&] {
        c.mover(d);
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        // Stored here and compared after Correr, because a failed QCOMPARE inside the lambda
        // leaves only the lambda and the test would go on.
        vistos = Textos(*d.lbBetas);
        if (c.aceptar)
          Pulsar(d, "OKBtn");
        else
          d.reject();
      });
      QStringList esperados;
      for (const std::string& n : c.columnas) esperados << QString::fromStdString(n);
      QCOMPARE(vistos, esperados);
      if (!c.aceptar) continue;
      QVERIFY(b.ui.ui.mensajes.empty());
      QCOMPARE(b.ResultadoContiene(c.columnas.back()), true);
      // Works in both directions: four columns must report "x^2", while the two left after
      // "Limpiar" must not mention it.
      QCOMPARE(b.ResultadoContiene("x^2"), c.columnas.size() > 2);
    }
  }

  // The page lists the design columns and their number; a categorical regressor counts its
  // first categories; the Atkinson variable comes last.
  void hypothesisPageListsTheDesignColumns() {
    Banco b({"x", "g"});
    TRegresionDialog& d = b.d;
    b.Correr([&] {
      d.cbAtkinsons->setChecked(true);
      d.PageControl1->setCurrentWidget(d.TabSheet4);
      // g has the levels A, B and C, and the last one gets no column. That makes 1 + 1 + 2 + 1 =
      // 5, the number shown in Label5.
      QCOMPARE(Textos(*d.lbBetas), (QStringList{"const", "x", "A", "B", "Atkinson"}));
      QCOMPARE(d.Label5->text(), QString("(Dim: 5)"));
      QCOMPARE(d.size(), d.minimumSize().expandedTo(d.minimumSizeHint()));
      d.cbConstante->setChecked(false);
      // The hypothesis page is already current, and selecting it again would not signal a change.
      // Going through another page makes the dialog enter it anew and rebuild the list.
      d.PageControl1->setCurrentWidget(d.TabSheet1);
      d.PageControl1->setCurrentWidget(d.TabSheet4);
      QCOMPARE(Textos(*d.lbBetas), (QStringList{"x", "A", "B", "Atkinson"}));
      QCOMPARE(d.Label5->text(), QString("(Dim: 4)"));
      d.reject();
    });
  }

  // Typing selects as many columns as numbers were written; too many is refused and the
  // line put back; Enter on a written line adds a zero to h.
  void hypothesisEditor() {
    Banco b({"x", "z"});
    TRegresionDialog& d = b.d;
    b.Correr([&] {
      d.PageControl1->setCurrentWidget(d.TabSheet4);
      d.MemoHipotesis->setFocus();
      // The text before the colon is the row's label and is not counted, so "r1: 0 1" has two
      // numbers and selects the first two columns.
      QTest::keyClicks(d.MemoHipotesis, "r1: 0 1");
      QCOMPARE(Elegidos(*d.lbBetas), (QStringList{"const", "x"}));
      QTest::keyClicks(d.MemoHipotesis, " -1");
      QCOMPARE(Elegidos(*d.lbBetas), (QStringList{"const", "x", "z"}));
      QVERIFY(b.ui.ui.mensajes.empty());
      QTest::keyClicks(d.MemoHipotesis, " 2");
      QCOMPARE(b.ui.ui.Textos(),
               std::vector<std::string>{"No puede especificar más coeficientes que parámetros"});
      // The blank before the 2 was accepted and only the digit was refused, hence the blank left
      // at the end of the line.
      QCOMPARE(d.MemoHipotesis->toPlainText(), QString("r1: 0 1 -1 "));
      QTest::keyClick(d.MemoHipotesis, Qt::Key_Return);
      QCOMPARE(d.MemoVectorH->toPlainText(), QString("0"));
      QTest::keyClick(d.MemoHipotesis, Qt::Key_Return);  // the last line is empty now
      QCOMPARE(d.MemoVectorH->toPlainText(), QString("0"));
      // Three numbers without a label select all three columns, so the count starts again on each
      // line.
      QTest::keyClicks(d.MemoHipotesis, "0 0 1");
      QCOMPARE(Elegidos(*d.lbBetas), (QStringList{"const", "x", "z"}));
      QTest::keyClick(d.MemoHipotesis, Qt::Key_Return);
      QCOMPARE(d.MemoVectorH->toPlainText(), QString("0\n0"));
      d.MemoVectorH->setPlainText("0\n2");
      Pulsar(d, "OKBtn");
    });
    // The single message is the refusal seen while typing; accepting added none.
    QCOMPARE(b.ui.ui.mensajes.size(), std::size_t{1});
    QVERIFY(b.d.cbhipotesis->isChecked());
    const TMatrizdeHipotesis& H = b.d.Regresion.MHHipotesis;
    // Two rows come out although Enter was also pressed on an empty line, so empty lines do not
    // become rows of H.
    QCOMPARE(H.GetRows(), 2);
    QCOMPARE(H.GetColumns(), 3);
    // The matrix counts from 1 and its labels from 0. Row 1 was "0 1 -1", so its third value is
    // -1; row 2 was "0 0 1", so its third value is 1.
    QCOMPARE(H.Getvalue(1, 3), -1.0);
    QCOMPARE(H.Getvalue(2, 3), 1.0);
    QCOMPARE(H.rotulo[0], std::string("r1"));
    QCOMPARE(b.d.Regresion.VHHipotesis.Getvalue(2), 2.0);
    // The run wrote the hypothesis tables with the row's label.
    QVERIFY(b.ResultadoContiene("Test para la hipótesis"));
    QVERIFY(b.ResultadoContiene("r1"));
  }

  // A badly written hypothesis keeps the dialog open with its box and changes nothing else;
  // once mended the dialog closes. A change of the design columns after the page was seen
  // asks for the hypothesis to be checked against the new ones.
  void acceptChecksTheHypothesis() {
    // One refused hypothesis: que names the case in a failure, preparar changes the model after
    // the page was seen and may be empty, and mensaje is the only box expected.
    struct Caso {
      const char* que;
      std::function<void(TRegresionDialog&)> preparar;
      QString H, h;
      const char* mensaje;
    };
    const char* const fila =
        "Alguna fila de la matriz H de la hipótesis Hb=h esta mal especificada";
    const char* const valor =
        "Algún coeficiente del vector h de la hipótesis Hb=h esta mal especificado";
    // The model has three columns: const, x and z. Dropping the constant leaves two, and moving x
    // to the quadratic list adds x^2 and makes four, so in both cases the three numbers written
    // earlier no longer fit.
    const Caso casos[] = {
        {"fewer values than Dim", {}, "0 1", "", fila},
        {"h no number", {}, "0 1 -1", "cero", valor},
        {"more values of h than rows", {}, "0 1 -1", "0\n1", valor},
        {"the constant changed after the page",
         [](TRegresionDialog& d) { d.cbConstante->setChecked(false); }, "0 1 -1", "", fila},
        {"a regressor moved after the page",
         [](TRegresionDialog& d) {
           Elegir(*d.ListBoxZ, {"x"});
           d.Button1->click();
         },
         "0 1 -1", "", fila},
    };
    for (const Caso& c : casos) {
      Banco b({"x", "z"});
      TRegresionDialog& d = b.d;
      // These are declared outside the lambda because they must be read while the dialog is still
      // open, and are compared after it has closed.
      bool abierto = false;
      QStringList antes, despues;
      QString memo;
      b.Correr([&] {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        // The empty lines around the row are deliberate: they must be removed without being taken
        // for badly written rows.
        d.MemoHipotesis->setPlainText("\n" + c.H + "\n\n");
        d.MemoVectorH->setPlainText(c.h);
        if (c.preparar) c.preparar(d);
        // The two lists are joined so that an entry passing from one to the other would show. An
        // accepted dialog empties its lists, and a refused one must not have begun to do so.
        antes = Textos(*d.ListBoxZ) + Textos(*d.ListBox2);
        Pulsar(d, "OKBtn");
        abierto = d.isVisible();
        despues = Textos(*d.ListBoxZ) + Textos(*d.ListBox2);
        memo = d.MemoHipotesis->toPlainText();
        d.reject();
      });
      QVERIFY2(abierto, c.que);
      QCOMPARE(b.ui.ui.Textos(), std::vector<std::string>{c.mensaje});
      QCOMPARE(despues, antes);
      QCOMPARE(memo, c.H);  // the empty lines are gone
      QVERIFY(!b.d.cbhipotesis->isChecked());
    }

    // Mended, with an empty h: h = 0 and the dialog closes.
    Banco b({"x", "z"});
    TRegresionDialog& d = b.d;
    b.Correr([&] {
      d.PageControl1->setCurrentWidget(d.TabSheet4);
      // The first press is refused for having two numbers for three columns. The second, on the
      // same open dialog, shows that the refusal leaves nothing behind that blocks a good
      // hypothesis.
      d.MemoHipotesis->setPlainText("0 1");
      Pulsar(d, "OKBtn");
      QVERIFY(d.isVisible());
      d.MemoHipotesis->setPlainText("0 1 -1");
      Pulsar(d, "OKBtn");
    });
    QVERIFY(!b.d.isVisible());
    // One row of H gives one value of h, filled with 0 because nothing was written. The ticked box
    // below shows that the dialog ended by accepting, since a refusal leaves it unticked.
    QCOMPARE(b.d.Regresion.VHHipotesis.Count(), 1);
    QCOMPARE(b.d.Regresion.VHHipotesis.Getvalue(1), 0.0);
    QVERIFY(b.d.cbhipotesis->isChecked());
  }
};

}  // namespace corvana::linear_regression_dialog_widget_test

// The test class is declared in a .cpp with Q_OBJECT, so the moc output has to be included after
// it for its meta-object to be compiled.
CORVANA_WIDGET_TEST(corvana::linear_regression_dialog_widget_test::LinearRegressionDialogTest)
#include "linear_regression_dialog_widget_test.moc"
