// The multivariate analysis-of-variance form, offscreen, each case through a real request of
// its operator: captions and defaults; the model from the selection and the interactions
// button; the comparisons page (the terms, the "Otro" group); the contrasts page (a term's
// level combinations, the orthogonality box); the texts after editing the model; the checks
// of "Aceptar"; the kept choices of an unchanged selection; the matrices box after a run.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <algorithm>
#include <functional>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/numeric/matrix.h"
#include "core/services/globals.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "stats/multivariate/hotelling_comparisons.h"
#include "stats/multivariate/multivariate_linear_model.h"
#include "stats/multivariate/ui/manova_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::manova_dialog_widget_test {

namespace {

QStringList TextosDe(const QListWidget& l) {
  QStringList r;
  for (int i = 0; i < l.count(); ++i) r << l.item(i)->text();
  return r;
}

QStringList ItemsDe(const QComboBox& c) {
  QStringList r;
  for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
  return r;
}

QStringList Botones(const QGroupBox* grupo) {
  QStringList r;
  for (QRadioButton* b : grupo->findChildren<QRadioButton*>()) r << b->text();
  return r;
}

// A click on item i of a radio group, as the user makes it.
void Elegir(QGroupBox* grupo, int i) { grupo->findChildren<QRadioButton*>().at(i)->click(); }

// The selector double that takes the roles it names, or with `cambiado` off keeps the roles
// of its last request unchanged, as a user who only presses "Aceptar".
class SelectorQueRecuerda final : public TSelvar {
 public:
  int Mostrar() override {
    if (!cambiado) {
      Setmodificado(false);
      return ResultadoAceptar;
    }
    BtnResetClick();
    for (const auto& [rol, etiquetas] : roles) {
      ListaVar.clearSelection();
      for (int i = 0; i < ListaVar.count(); ++i)
        if (std::ranges::find(etiquetas, ListaVar.Texto(i)) != etiquetas.end())
          ListaVar.Setselected(i, true);
      ClickEnListaVar();
      Pasar(rol);
    }
    return ResultadoAceptar;
  }
  std::vector<std::pair<TCajaDeRol, std::vector<std::string>>> roles;
  bool cambiado = true;
};

// Twenty-four cases: A (a1, a2, a3), B (b1, b2), the covariate Z and the responses y1, y2.
struct BancoManova {
  BancoManova() : tabla{5, 24} {
    std::vector<std::string> a, b, z, y1, y2;
    for (int i = 0; i < 24; ++i) {
      a.push_back("a" + std::to_string(1 + i / 8));
      b.push_back("b" + std::to_string(1 + (i / 4) % 2));
      z.push_back(std::to_string(i % 5));
      y1.push_back(std::to_string(10 + (i * 7) % 11) + "." + std::to_string((i * 3) % 10));
      y2.push_back(std::to_string(3 + (i * 5) % 7) + "." + std::to_string((i * 7) % 10));
    }
    const std::pair<const char*, std::pair<TTipoDato, std::vector<std::string>*>> columnas[] = {
        {"A", {tdCategoria, &a}},
        {"B", {tdCategoria, &b}},
        {"Z", {tdReal, &z}},
        {"y1", {tdReal, &y1}},
        {"y2", {tdReal, &y2}}};
    int j = 1;
    for (const auto& [nombre, datos] : columnas) {
      prueba::LlenarColumna(*tabla, j, datos.first, *datos.second);
      tabla->GrabarEtiqueta(j++, nombre);
    }
    tabla->GrabarNroRegistros(24);
    lastdata = tabla.tabla.get();
    Roles({"A", "B"}, {"Z"});
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    d.Metodo->SetSelector(&s);
  }
  ~BancoManova() { lastdata = nullptr; }
  BancoManova(const BancoManova&) = delete;
  BancoManova& operator=(const BancoManova&) = delete;

  void Roles(const std::vector<std::string>& factores,
             const std::vector<std::string>& covariables) {
    s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::X, factores}};
    if (!covariables.empty()) s.roles.push_back({TCajaDeRol::Z, covariables});
  }
  // A request: `enElDialogo` acts on the form while it is shown; a form left open is
  // cancelled, so that the test never hangs.
  bool Correr(const std::function<void()>& enElDialogo) {
    QTimer::singleShot(0, &d, [this, &enElDialogo] {
      enElDialogo();
      if (d.isVisible()) d.reject();
    });
    return d.Metodo->Ejecutar();
  }
  void Pagina(TFMAnavaDialog::Pagina p) { d.PageControl1->setCurrentIndex(p); }
  void Aceptar() { d.findChild<QPushButton*>("OKBtn")->click(); }
  void Termino(const QString& t) {
    Pagina(TFMAnavaDialog::PaginaContrastes);
    d.ComboBoxTerminos->setCurrentIndex(d.ComboBoxTerminos->findText(t));
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  SelectorQueRecuerda s;
  TFMAnavaDialog d;
};

}  // namespace

class ManovaDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsAndDefaults() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    TFMAnavaDialog d;
    const TOperGen& op = *d.Metodo;
    QCOMPARE(d.windowTitle(), QString("Análisis de la varianza multivariado"));
    QCOMPARE(op.MethodTitle, std::string("Análisis de la varianza multivariado"));
    QCOMPARE(op.MethodNickName, std::string("ANAVAM"));
    QCOMPARE(op.HelpJump, std::string("manova"));
    QVERIFY(op.OpcionesSelector.Contiene(TOpSel::Zoptativas));
    QCOMPARE(op.GetYlabel(), std::string("Variables"));
    QCOMPARE(op.getXlabel(), std::string("Criterios de clasificación"));
    QCOMPARE(op.getZlabel(), std::string("Covariables"));
    QStringList paginas;
    for (int i = 0; i < d.PageControl1->count(); ++i) paginas << d.PageControl1->tabText(i);
    QCOMPARE(paginas, (QStringList{"Modelo", "Comparaciones", "Contrastes/comb. lineales",
                                   "Combinaciones lineales columnas"}));
    QCOMPARE(d.PageControl1->currentIndex(), 0);
    QCOMPARE(Botones(d.rgMetodo), (QStringList{"Ninguna", "Hotelling", "Hotelling (Bonferroni)"}));
    QVERIFY(d.rgMetodo->findChildren<QRadioButton*>().at(0)->isChecked());
    QCOMPARE(Botones(d.rgVisualizacion),
             (QStringList{"En forma de lista", "En forma de matricial"}));
    QCOMPARE(d.rgVisualizacion->ItemIndex(), 0);
    QCOMPARE(Botones(d.rgNivel), (QStringList{"0.05", "0.01"}));
    QCOMPARE(d.rgNivel->ItemIndex(), 0);
    QCOMPARE(ItemsDe(*d.ComboBoxEfecto), (QStringList{"Todas las medias"}));
    QCOMPARE(d.ComboBoxEfecto->currentIndex(), 0);
    QCOMPARE(d.EditOtro->text(), QString("0,1"));  // in the locale's notation
    QVERIFY(d.GroupBoxOtro->isHidden());
    QCOMPARE(Botones(d.rgContrastes), (QStringList{"Contrastes", "Comb. lineal"}));
    QCOMPARE(d.rgContrastes->ItemIndex(), 0);
    QVERIFY(d.cbControlarOrtogonalidad->isChecked());
    QVERIFY(!d.cbControlarOrtogonalidad->isHidden());
    QCOMPARE(d.ComboBoxTerminos->placeholderText(), QString("Escoger Efectos"));
    QVERIFY(!d.GroupBoxFilasDeC->isEnabled());
    QCOMPARE(d.GroupBoxFilasDeC->title(), QString("Filas de C de la hipótesis Ho: CBA=0"));
    QCOMPARE(d.cbMostrarMatricesSC->text(), QString("Mostrar matrices de SC de las hipótesis"));
    QVERIFY(!d.cbMostrarMatricesSC->isChecked());
    QCOMPARE(d.ListBoxFactores->selectionMode(), QAbstractItemView::ExtendedSelection);
  }

  // The model from the selection, the interactions of the selected factors (or all) with the
  // covariates after them once; the button only with two factors or more.
  void modelFromTheSelectionAndTheInteractions() {
    BancoManova b;
    QVERIFY(!b.Correr([&] {
      QCOMPARE(TextosDe(*b.d.ListBoxFactores), (QStringList{"A", "B"}));
      QCOMPARE(TextosDe(*b.d.ListBoxCovariables), (QStringList{"Z"}));
      QCOMPARE(b.d.MemoModelo->toPlainText(), QString("A\nB\nZ\n"));
      QCOMPARE(TextosDe(*b.d.lbColumnasDeB), (QStringList{"y1", "y2"}));
      QVERIFY(!b.d.btInteracciones->isHidden());
      b.d.btInteracciones->click();
      QCOMPARE(b.d.MemoModelo->toPlainText(), QString("A\nB\nZ\nA*B\n"));
      b.d.MemoModelo->setPlainText("A\nB\n");
      b.d.ListBoxFactores->item(1)->setSelected(true);
      b.d.btInteracciones->click();  // one factor selected: no interaction, the covariate
      QCOMPARE(b.d.MemoModelo->toPlainText(), QString("A\nB\nZ\n"));
    }));
    b.Roles({"A"}, {});
    b.s.cambiado = true;
    QVERIFY(!b.Correr([&] { QVERIFY(b.d.btInteracciones->isHidden()); }));
  }

  // "Medias a comparar" and the term box from the comparable terms (no covariate term); a
  // chosen term lists its level combinations joined by ","; editing the model shows "Todas"
  // and "Ninguna seleccionada"; the "Otro" group only for the Hotelling methods.
  void pagesTermsAndOther() {
    BancoManova b;
    QVERIFY(!b.Correr([&] {
      b.d.MemoModelo->setPlainText("A\nB\nA*B \\ A\nZ\nA*Z\n");
      b.Pagina(TFMAnavaDialog::PaginaComparaciones);
      QCOMPARE(ItemsDe(*b.d.ComboBoxEfecto), (QStringList{"Todas las medias", "A", "B", "A*B"}));
      QVERIFY(!b.d.btInteracciones->isEnabled());
      QCOMPARE(b.d.Metodo->HelpJump, std::string("Comparaciones"));
      b.d.ComboBoxEfecto->setCurrentIndex(2);
      b.Pagina(TFMAnavaDialog::PaginaModelo);
      QVERIFY(b.d.btInteracciones->isEnabled());
      b.Pagina(TFMAnavaDialog::PaginaComparaciones);
      QCOMPARE(b.d.ComboBoxEfecto->currentText(), QString("B"));  // kept

      QVERIFY(b.d.GroupBoxOtro->isHidden());
      Elegir(b.d.rgMetodo, mhHotelling);
      QVERIFY(!b.d.GroupBoxOtro->isHidden());
      b.d.cbOtro->click();
      QCOMPARE(b.d.rgNivel->ItemIndex(), -1);
      b.d.cbOtro->click();
      QCOMPARE(b.d.rgNivel->ItemIndex(), 0);
      Elegir(b.d.rgMetodo, mhHotellingBonferroni);
      QVERIFY(!b.d.GroupBoxOtro->isHidden());
      Elegir(b.d.rgMetodo, mhNinguna);
      QVERIFY(b.d.GroupBoxOtro->isHidden());

      b.Termino("A*B");
      QCOMPARE(ItemsDe(*b.d.ComboBoxTerminos), (QStringList{"A", "B", "A*B"}));
      QCOMPARE(b.d.Metodo->HelpJump, std::string("Contrastes"));
      QCOMPARE(TextosDe(*b.d.lbTratamientos),
               (QStringList{"a1,b1", "a1,b2", "a2,b1", "a2,b2", "a3,b1", "a3,b2"}));
      QVERIFY(b.d.GroupBoxFilasDeC->isEnabled());
      Elegir(b.d.rgContrastes, 1);
      QVERIFY(b.d.cbControlarOrtogonalidad->isHidden());
      Elegir(b.d.rgContrastes, 0);
      QVERIFY(!b.d.cbControlarOrtogonalidad->isHidden());

      b.Pagina(TFMAnavaDialog::PaginaModelo);
      QCOMPARE(b.d.Metodo->HelpJump, std::string("ANAVA"));
      b.d.MemoModelo->appendPlainText("B*Z");
      QCOMPARE(b.d.ComboBoxEfecto->currentIndex(), -1);
      QCOMPARE(b.d.ComboBoxEfecto->placeholderText(), QString("Todas"));
      QCOMPARE(b.d.ComboBoxTerminos->currentIndex(), -1);
      QCOMPARE(b.d.ComboBoxTerminos->placeholderText(), QString("Ninguna seleccionada"));
      b.Pagina(TFMAnavaDialog::PaginaComparaciones);
      QCOMPARE(b.d.ComboBoxEfecto->currentIndex(), 0);  // "Todas" is gone: the first item
    }));
  }

  // "Aceptar" refuses each bad line with its message in an error box and stays open; sums
  // within rounding pass; an empty combinations memo gives A the identity.
  void acceptanceChecks() {
    struct Caso {
      const char* que;
      int tipo;  // 0 contrasts, 1 rows of C
      QString lineas, combinaciones;
      QStringList mensajes;
    };
    const Caso casos[] = {
        {"incomplete contrast",
         0,
         "1 -1",
         "",
         {"Los coeficientes del contraste 1 están incompletos"}},
        {"incomplete row of C",
         1,
         "1 -1",
         "",
         {"Coeficientes del la matriz C 1 están incompletos"}},
        {"1 1 -1", 0, "1 1 -1", "", {"Los coeficientes del contraste 1 no suman cero"}},
        {"1 -1 -1", 0, "1 -1 -1", "", {"Los coeficientes del contraste 1 no suman cero"}},
        {"not orthogonal", 0, "1 -1 0\n1 0 -1", "", {"Los contrastes 1 y 2 no son ortogonales"}},
        {"bad A", 0, "", "1 2 3", {"Los coeficientes de la matriz A 1 están mal especificados"}},
        {"1 -1 0 and tenths", 0, "1 -1 0\n\n0.1 0.1 -0.2", "", {}},
    };
    for (const Caso& c : casos) {
      BancoManova b;
      bool abierto = false;
      b.Correr([&] {
        b.Termino("A");
        Elegir(b.d.rgContrastes, c.tipo);
        b.d.MemoCoeficientes->setPlainText(c.lineas);
        b.d.MemoCombinaciones->setPlainText(c.combinaciones);
        b.Aceptar();
        abierto = b.d.isVisible();
      });
      QStringList mensajes;
      for (const prueba::MensajeRegistrado& m : b.ui.ui.mensajes)
        if (m.tipo == TipoMensaje::Error) mensajes << QString::fromStdString(m.texto);
      if (c.mensajes.isEmpty()) {
        QVERIFY2(!abierto, c.que);
        QVERIFY2(mensajes.isEmpty(), c.que);
        QCOMPARE(b.d.Manova.MH.GetColumns(), 2);
        QVERIFY(EsIdentidad(b.d.Manova.Modelo->A));
        QCOMPARE(b.d.Manova.opciones.Termino, std::string("A"));
        QCOMPARE(b.d.Manova.Tratamientos, (std::vector<std::string>{"a1", "a2", "a3"}));
      } else {
        QVERIFY2(abierto, c.que);
        QCOMPARE(mensajes, c.mensajes);
        QCOMPARE(QString::fromStdString(b.d.Metodo->ErrorMessage), c.mensajes.back());
      }
    }
  }

  // An unchanged selection keeps the model and the memos; a changed one resets them. A run
  // that shows the matrices leaves the box unchecked.
  void keptChoicesAndTheMatricesBox() {
    BancoManova b;
    QVERIFY(b.Correr([&] {
      b.d.MemoModelo->setPlainText("A\nB\nA*B\n");
      b.d.MemoCombinaciones->setPlainText("1 -1");
      b.d.cbMostrarMatricesSC->setChecked(true);
      b.Aceptar();
    }));
    QVERIFY(!b.d.cbMostrarMatricesSC->isChecked());
    QCOMPARE(b.d.Manova.Modelo->A.GetColumns(), 1);
    b.s.cambiado = false;
    b.d.Metodo->cambioselector = false;
    QVERIFY(!b.Correr([&] {
      QCOMPARE(b.d.MemoModelo->toPlainText(), QString("A\nB\nA*B\n"));
      QCOMPARE(b.d.MemoCombinaciones->toPlainText(), QString("1 -1"));
    }));
    b.s.cambiado = true;
    QVERIFY(!b.Correr([&] {
      QCOMPARE(b.d.MemoModelo->toPlainText(), QString("A\nB\nZ\n"));
      QVERIFY(b.d.MemoCombinaciones->toPlainText().isEmpty());
      QCOMPARE(ItemsDe(*b.d.ComboBoxEfecto), (QStringList{"Todas las medias"}));
    }));
  }
};

}  // namespace corvana::manova_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::manova_dialog_widget_test::ManovaDialogTest)
#include "manova_dialog_widget_test.moc"
