// The correlation-coefficients dialog: its design and operator, the boxes the list shows,
// the preferences kept on change and read at creation, and the text file chosen for the
// saved pairs, with the question before an existing file is replaced.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

#include "analysis/analysis_operator.h"
#include "core/services/preferences.h"
#include "core/ui/radio_group.h"
#include "stats/inference/ui/correlation_dialog.h"
#include "stats/inference/ui/correlation_forms.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::correlation_dialog_widget_test {

namespace {

// Operates the correlation dialog through its radio groups and boxes and compares the options,
// preferences and file requests that result. The dialogs share the global list `preferencias`: a
// click writes to it and a newly built dialog reads it, so it is emptied before each test. For the
// file choice, the recording UI is loaded with the file and the answer first; the click then
// consumes them and leaves the request and any question to be examined.
void Clic(GrupoDeRadio* grupo, int item) { grupo->findChildren<QRadioButton*>().at(item)->click(); }

// Reads the bytes as UTF-8, so accented captions compare correctly and a failure prints readable
// text.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

class CorrelationDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init before every test slot. Without it, a presentation stored by one test would
  // become the starting state of the next and break the checks of defaults.
  void init() { preferencias.clear(); }

  void theDesignAndTheOperators() {
    TFcorrelacionDialog d;
    QCOMPARE(d.windowTitle(), QString("Coeficientes de correlación"));
    const TOperGen& m = *d.Metodo;
    QCOMPARE(Q(m.MethodTitle), QString("Coeficientes de correlación"));
    QCOMPARE(Q(m.MethodNickName), QString("Corr"));
    QCOMPARE(Q(m.HelpJump), QString("correlacion"));
    QCOMPARE(Q(m.GetYlabel()), QString("Variables"));
    QCOMPARE(d.GroupBox1->title(), QString("Guardar resultados como tabla..."));
    QCOMPARE(d.rgSignificacion->findChildren<QRadioButton*>().size(), 8);
    const TOpcionesCorrelacion o = d.Opciones();
    QVERIFY(o.coeficiente == CoeficienteDeCorrelacion::Pearson);
    QVERIFY(o.presentacion == PresentacionDeCorrelacion::Matricial);
    QVERIFY(!o.eliminarRegistrosIncompletos && !o.formatoCompacto && !o.resultadosComoTabla);
    // The threshold is a text, not a number, and starts at "1"; the third radio button gives
    // "0.05" in the next test.
    QCOMPARE(Q(o.umbral), QString("1"));

    // For the two related dialogs only the operator is checked: its names and the labels of its
    // variable roles.
    TCorrelacionParcialDialog parcial;
    QCOMPARE(Q(parcial.Metodo->MethodNickName), QString("CorrParc"));
    QCOMPARE(Q(parcial.Metodo->getZlabel()), QString("Variables fijadas"));
    QVERIFY(parcial.Metodo->HelpJump.empty());
    TPathAnalysisDialog sendero;
    QCOMPARE(Q(sendero.Metodo->MethodTitle), QString("Análisis de sendero (path analysis)"));
    QCOMPARE(Q(sendero.Metodo->GetYlabel()), QString("Variable dependiente"));
    QCOMPARE(Q(sendero.Metodo->getZlabel()), QString("Variables independientes"));
  }

  // The inner block destroys the first dialog before the second is built, so the second can learn
  // the choices only from the stored preferences.
  void theListShowsItsBoxesAndThePreferencesFollow() {
    {
      TFcorrelacionDialog d;
      d.show();
      // The two boxes follow the presentation differently: with the matrix one is hidden, while
      // the other is disabled.
      QVERIFY(!d.cbTriangular->isVisible());
      QVERIFY(!d.cbResultadosComoTabla->isEnabled());
      Clic(d.rgPresentacion, 1);
      QVERIFY(d.cbTriangular->isVisible());
      QVERIFY(d.cbResultadosComoTabla->isEnabled());
      // The preference is written by the click itself; the dialog has not been accepted. The
      // presentation is kept as a number in Entero, the state of the box below as text in Rotulo.
      QCOMPARE(BuscarEnListaparametros(preferencias, "prf_corr_present").Entero, 1);
      d.cbTriangular->click();
      QCOMPARE(Q(BuscarEnListaparametros(preferencias, "prf_corr_formatocompacto").Rotulo),
               QString("1"));
      QVERIFY(!d.GroupBox1->isVisible());
      d.cbResultadosComoTabla->click();
      QVERIFY(d.GroupBox1->isVisible());
      QVERIFY(d.GuardaComoTabla());
      Clic(d.rgSignificacion, 2);
      QCOMPARE(Q(d.Opciones().umbral), QString("0.05"));
      // Back to the matrix: the checked box saves nothing, so the matrix is shown.
      Clic(d.rgPresentacion, 0);
      QVERIFY(!d.GuardaComoTabla());
      QVERIFY(!d.Opciones().resultadosComoTabla);
      // Returns to the list so that 1 is the last presentation stored. Left on the matrix, the new
      // dialog would start at 0 and the checks after the block would fail.
      Clic(d.rgPresentacion, 1);
    }
    // A new dialog starts from the stored choices.
    TFcorrelacionDialog otro;
    QCOMPARE(otro.rgPresentacion->ItemIndex(), 1);
    QVERIFY(otro.cbTriangular->isChecked());
    QVERIFY(otro.cbResultadosComoTabla->isEnabled());
  }

  void theTextFileIsTakenOnlyWhenItMayBeReplaced() {
    prueba::UiDePrueba ui;
    prueba::CarpetasDePrueba carpetas;
    const std::string nuevo = carpetas.Ruta("nuevo.txt");
    const std::string existente = carpetas.Escribir("existente.txt", "x");
    struct Caso {
      std::optional<std::string> archivo;
      std::optional<Respuesta> respuesta;
      std::string nombre;
    };
    // `respuesta` serves twice: it is the reply to load and, when absent, the statement that no
    // question may be asked. Only the existing file has one.
    const Caso casos[] = {
        {nuevo, std::nullopt, nuevo},
        {existente, Respuesta::Si, existente},
        {existente, Respuesta::No, ""},
        {std::nullopt, std::nullopt, ""},  // the save dialog cancelled
    };
    for (const Caso& c : casos) {
      // A new dialog for each case keeps the previous file name out of it. The recording UI is
      // shared by all cases, so its questions are cleared and its last request is the one
      // examined.
      TFcorrelacionDialog d;
      Clic(d.rgPresentacion, 1);
      d.cbResultadosComoTabla->click();
      // The file and the reply must be waiting before the radio button is clicked, because that
      // click asks for both.
      ui.ui.archivos.push_back(c.archivo);
      ui.ui.preguntas.clear();
      if (c.respuesta) ui.ui.respuestas.push_back(*c.respuesta);
      Clic(d.rgTipoTabla, 1);
      const PedidoDeArchivo& pedido = ui.ui.pedidos.back();
      QCOMPARE(Q(pedido.titulo), QString("Guardar tabla como ..."));
      QCOMPARE(Q(pedido.extensionPorDefecto), QString(".txt"));
      QVERIFY(pedido.guardar);
      // One question for the existing file, whether the reply is yes or no, and none for the new
      // file or the cancelled dialog.
      QCOMPARE(ui.ui.preguntas.size(), std::size_t{c.respuesta ? 1u : 0u});
      if (c.respuesta)
        QCOMPARE(Q(ui.ui.preguntas.back()),
                 Q("La tabla \"" + existente + "\" existe, ¿la quiere reemplazar?"));
      // Replying no ends like cancelling: the name is empty.
      QCOMPARE(Q(d.NombreDelaTabla), Q(c.nombre));
      // Without a file the kind falls back to the new data table.
      QCOMPARE(d.rgTipoTabla->ItemIndex(), c.nombre.empty() ? 0 : 1);
      const TOpcionesCorrelacion o = d.Opciones();
      QCOMPARE(Q(o.nombreDeLaTabla), Q(c.nombre));
    }
  }
};

}  // namespace corvana::correlation_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::correlation_dialog_widget_test::CorrelationDialogTest)
#include "correlation_dialog_widget_test.moc"
