// The table description editor, opened from the data window: untouched it asks nothing and
// stores nothing; an edit or a resize enables "Guardar" and closing then asks (yes stores, no
// drops, cancel stays); "Guardar" closes without asking; the character and paragraph
// formats survive a store and a reopen; "Cargar desde" reads .txt and .rtf and keeps the
// text when a file cannot be read; Ctrl with the wheel zooms the display only.
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextList>
#include <QtGui/QWheelEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QTextEdit>

#include "datamgmt/rich_text.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/rich_text_dialog.h"
#include "datamgmt/ui/rich_text_document.h"
#include "tests/data/ui/data_window_fixture.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::rich_text_dialog_widget_test {

const char* const kPregunta = "La descripción no ha sido guardada, ¿la quiere guardar?";

// The data window with the program's own dialogs registered.
struct VentanaConDescripcion {
  VentanaConDescripcion() { RegistrarGestionDeDatos(); }
  ~VentanaConDescripcion() { RegistroDeGestion() = {}; }
  prueba::VentanaDeTresColumnas v;
  TGrilla& t = v.Tabla();
  std::vector<std::string>& preguntas = v.ui.ui.preguntas;
};

// Selects the text from..to of the editor.
void Seleccionar(QTextEdit* e, int desde, int hasta) {
  QTextCursor c = e->textCursor();
  c.setPosition(desde);
  c.setPosition(hasta, QTextCursor::KeepAnchor);
  e->setTextCursor(c);
}

class RichTextDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void untouchedAsksNothingAndStoresNothing() {
    VentanaConDescripcion w;
    w.t.Description = "Ensayo de 2019";
    bool visto = false;
    prueba::AlMostrarse<TFdialogRichEdit> cerrar([&](TFdialogRichEdit& d) {
      QCOMPARE(d.windowTitle(), QString("Mostrar-editar descripción de la tabla de datos"));
      QCOMPARE(d.RichEdit1->toPlainText(), QString("Ensayo de 2019"));
      QVERIFY(!d.ActionGuardar->isEnabled());
      QCOMPARE(d.ActionCargar->text(), QString("Cargar desde"));
      QCOMPARE(d.ActionCargar->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
      QCOMPARE(d.ActionFuente->text(), QString("Select &Font..."));
      d.close();
      visto = true;
    });
    w.v.Ejecutar("ActionMostrarEditarDescripcion");
    QVERIFY(visto);
    QVERIFY(w.preguntas.empty());
    QCOMPARE(QString::fromStdString(w.t.Description), QString("Ensayo de 2019"));
    QVERIFY(!w.t.FEditada);
  }

  // An edit: cancel keeps the editor open, no closes without storing, yes stores the text
  // as rich text with the size and marks the table edited.
  void editsAskBeforeClosing() {
    VentanaConDescripcion w;
    w.v.ui.ui.respuestas = {Respuesta::Cancelar, Respuesta::No};
    prueba::AlMostrarse<TFdialogRichEdit> no([](TFdialogRichEdit& d) {
      d.RichEdit1->insertPlainText("nuevo");
      QVERIFY(d.ActionGuardar->isEnabled());
      d.close();
      QVERIFY(d.isVisible());  // cancel stays
      d.close();
    });
    w.v.Ejecutar("ActionMostrarEditarDescripcion");
    QVERIFY(w.preguntas == (std::vector<std::string>{kPregunta, kPregunta}));
    QVERIFY(w.t.Description.empty());
    QVERIFY(!w.t.FEditada);

    w.v.ui.ui.respuestas = {Respuesta::Si};
    QSize tamano;
    prueba::AlMostrarse<TFdialogRichEdit> si([&](TFdialogRichEdit& d) {
      d.RichEdit1->insertPlainText("guardado");
      tamano = d.size();
      d.close();
    });
    w.v.Ejecutar("ActionMostrarEditarDescripcion");
    QCOMPARE(si.corridas, 1);
    QVERIFY(EsRtf(w.t.Description));
    const TextoEnriquecido leido = LeerRtf(w.t.Description);
    QCOMPARE(leido.parrafos.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(leido.parrafos[0].tramos.at(0).texto), QString("guardado"));
    QCOMPARE(w.t.DataDescription_height, tamano.height());
    QCOMPARE(w.t.DataDescription_width, tamano.width());
    QVERIFY(w.t.FEditada);
  }

  // A resize enables "Guardar", which closes without asking and stores the new size.
  void aResizeEnablesGuardar() {
    VentanaConDescripcion w;
    w.t.DataDescription_height = 300;
    w.t.DataDescription_width = 450;
    QSize nuevo;
    prueba::AlMostrarse<TFdialogRichEdit> agrandar([&](TFdialogRichEdit& d) {
      QCOMPARE(d.height(), 300);
      QVERIFY(!d.ActionGuardar->isEnabled());
      d.resize(d.width() + 40, d.height() + 30);
      nuevo = d.size();
      QVERIFY(d.ActionGuardar->isEnabled());
      d.ActionGuardar->trigger();
    });
    w.v.Ejecutar("ActionMostrarEditarDescripcion");
    QVERIFY(w.preguntas.empty());
    QCOMPARE(w.t.DataDescription_height, nuevo.height());
    QCOMPARE(w.t.DataDescription_width, nuevo.width());
    QVERIFY(w.t.FEditada);
  }

  // Bold, italic, underline, strike-out, bullets, alignment and font, stored and reopened.
  void formatsSurviveStoreAndReopen() {
    prueba::UiDePrueba ui;
    TFdialogRichEdit d;
    d.RichEdit1->setPlainText("negrita cursiva\nsubrayada tachada\nlista\ncentrada");
    Seleccionar(d.RichEdit1, 0, 7);
    d.ActionNegrita->trigger();
    Seleccionar(d.RichEdit1, 8, 15);
    d.ActionCursiva->trigger();
    Seleccionar(d.RichEdit1, 16, 25);
    d.ActionSubrayado->trigger();
    Seleccionar(d.RichEdit1, 26, 33);
    d.ActionTachado->trigger();
    QTextCharFormat fuente;
    fuente.setFontFamilies(QStringList{"DejaVu Serif"});
    fuente.setFontPointSize(15);
    d.RichEdit1->mergeCurrentCharFormat(fuente);
    Seleccionar(d.RichEdit1, 35, 35);
    d.ActionVinetas->trigger();
    Seleccionar(d.RichEdit1, 42, 42);
    d.ActionCentrar->trigger();
    const TextoEnriquecido antes = TextoDelDocumento(*d.RichEdit1->document());

    TFdialogRichEdit otra;
    otra.CargarTexto(d.Texto());
    const TextoEnriquecido despues = TextoDelDocumento(*otra.RichEdit1->document());
    QVERIFY(despues == antes);
    QCOMPARE(despues.parrafos.size(), std::size_t{4});
    QVERIFY(despues.parrafos[0].tramos[0].negrita);
    QVERIFY(despues.parrafos[0].tramos[2].cursiva);
    QVERIFY(despues.parrafos[1].tramos[0].subrayado);
    const TramoEnriquecido& tachado = despues.parrafos[1].tramos[2];
    QVERIFY(tachado.tachado);
    QCOMPARE(QString::fromStdString(tachado.fuente), QString("DejaVu Serif"));
    QCOMPARE(tachado.puntos, 15.0);
    QVERIFY(despues.parrafos[2].vineta && !despues.parrafos[3].vineta);
    QVERIFY(otra.RichEdit1->document()->findBlockByNumber(2).textList());
    QCOMPARE(despues.parrafos[3].alineacion, AlineacionDeParrafo::Centro);
  }

  // "Cargar desde" with its filter: a .txt as plain text, an .rtf as rich text; a file that
  // cannot be read shows the error and keeps the text.
  void loadFromFiles() {
    prueba::UiDePrueba ui;
    prueba::CarpetasDePrueba carpetas;
    const std::string txt = carpetas.Escribir("nota.txt", "l\xEDnea\r\nsegunda\r\n");
    const std::string rtf = carpetas.Escribir("nota.rtf", "{\\rtf1 {\\b fuerte} suave\\par}");
    ui.ui.archivos = {txt, rtf, carpetas.Ruta("no-existe.rtf")};
    TFdialogRichEdit d;
    d.ActionCargar->trigger();
    QCOMPARE(d.RichEdit1->toPlainText(), QString("línea\nsegunda"));
    QVERIFY(QString::fromStdString(ui.ui.pedidos.at(0).filtro).contains("*.txt"));
    QVERIFY(QString::fromStdString(ui.ui.pedidos.at(0).filtro).contains("*.rtf"));
    d.ActionCargar->trigger();
    QCOMPARE(d.RichEdit1->toPlainText(), QString("fuerte suave"));
    QVERIFY(d.RichEdit1->document()->begin().begin().fragment().charFormat().fontWeight() >=
            QFont::Bold);
    d.ActionCargar->trigger();
    QCOMPARE(d.RichEdit1->toPlainText(), QString("fuerte suave"));
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
    QVERIFY(ui.ui.mensajes[0].tipo == TipoMensaje::Error);
    QVERIFY(QString::fromStdString(ui.ui.mensajes[0].texto).contains("no-existe.rtf"));
  }

  // Ctrl with the wheel changes the display font by a point; the text and "Guardar" stay.
  void ctrlWheelZoomsTheDisplayOnly() {
    prueba::UiDePrueba ui;
    TFdialogRichEdit d;
    d.CargarTexto(EscribirTextoEnriquecido(LeerTextoPlano("uno")));
    const std::string texto = d.Texto();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(!d.ActionGuardar->isEnabled());
    const qreal antes = d.RichEdit1->font().pointSizeF();
    QWheelEvent rueda(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(d.RichEdit1->viewport(), &rueda);
    QCOMPARE(d.RichEdit1->font().pointSizeF(), antes + 1);
    QVERIFY(d.Texto() == texto);
    QVERIFY(!d.ActionGuardar->isEnabled());
    d.ActionGuardar->setEnabled(false);
    d.hide();
  }
};

}  // namespace corvana::rich_text_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::rich_text_dialog_widget_test::RichTextDialogTest)
#include "rich_text_dialog_widget_test.moc"
