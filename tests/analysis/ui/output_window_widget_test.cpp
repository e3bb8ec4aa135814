// The output window: new tabs and the place kept in the others, decimals, notation and
// separator, copies with and without a selection, deletions, tab order and renaming, the
// length of string cells, fonts, printing to PDF, the RTF export, the export as a table,
// results files and a rendering that fails.
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QGesture>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

#include "analysis/result_document.h"
#include "analysis/result_export.h"
#include "analysis/result_table.h"
#include "analysis/ui/output_window.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "data/main_window_services.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::output_window_widget_test {

namespace {

// A title, a header row and three rows of numbers: 1.5 and 2.25, 2.5 and 4.5, 3.5 and 6.75. The
// expected texts of the tests below come from these values.
std::unique_ptr<TResultado> Tabla(const std::string& titulo) {
  auto r = std::make_unique<TResultado>();
  r->Title(titulo);
  r->BeginTable();
  r->AddStr("Peso");
  r->AddStr("Alto");
  for (int i = 1; i <= 3; ++i) {
    r->InsertNewTableRow();
    r->AddFloat(i + 0.5);
    r->AddFloat(i * 2.25);
  }
  r->EndTable();
  return r;
}

// Literal lines numbered from 0, so the last one ends in lineas - 1; finding it in the view shows
// that the whole text was rendered.
std::unique_ptr<TResultado> Largo(const std::string& texto, int lineas) {
  auto r = std::make_unique<TResultado>();
  r->BeginLiteral();
  for (int i = 0; i < lineas; ++i) r->Add(texto + " " + std::to_string(i));
  r->EndLiteral();
  return r;
}

QString Texto(const TOutPutForm& v) { return v.memo1->toPlainText(); }

// Looks an action up by its object name. A name that does not exist ends the run with a message
// naming it, where a null pointer would only crash in the caller.
QAction* Item(const TOutPutForm& v, const char* nombre) {
  auto* a = v.findChild<QAction*>(QString::fromLatin1(nombre));
  if (!a) qFatal("no action %s", nombre);
  return a;
}

// The keys go to the text view, which has the focus in normal use, so these tests also cover the
// path from there to the window's shortcuts.
void Teclear(TOutPutForm& v, int tecla, Qt::KeyboardModifiers m) {
  QTest::keyClick(v.memo1, Qt::Key(tecla), m);
}

// A PDF printer in the scratch folder that counts the page breaks it is asked for.
class ImpresoraDePrueba : public QPrinter {
 public:
  explicit ImpresoraDePrueba(const std::string& archivo) : QPrinter(QPrinter::HighResolution) {
    setOutputFormat(QPrinter::PdfFormat);
    setOutputFileName(QString::fromStdString(archivo));
    setPageSize(QPageSize(QPageSize::A4));
  }
  // Counts and then lets the real printer break the page, so the PDF is still written.
  bool newPage() override {
    ++saltos;
    return QPrinter::newPage();
  }
  int saltos = 0;
};

// Stands in for the main window. It installs itself when built and withdraws when destroyed, so no
// later test reaches a dead object. Of the services it only keeps a record of the tables opened;
// the rest do nothing or return fixed values.
class PrincipalDePrueba final : public ServiciosDeVentanaPrincipal {
 public:
  PrincipalDePrueba() { InstalarCorvaMainForm(this); }
  ~PrincipalDePrueba() override { InstalarCorvaMainForm(nullptr); }
  void FijarTitulo(const std::string&) override {}
  std::vector<std::string>& TablasAbiertas() override { return lista; }
  std::vector<std::string>& UltimosArchivosAbiertos() override { return lista; }
  QMenu* MenuArchivo() override { return nullptr; }
  void EscribirEnEdit1(const std::string&) override {}
  QSize TamanioDeVentana() const override { return {800, 600}; }
  // A request without a file is recorded as an empty text, so it still counts as an opening.
  void AbrirTabla(const std::optional<std::string>& archivo) override {
    abiertas.push_back(archivo.value_or(""));
  }
  void ActualizarListadeArchivosUsados() override {}
  void ActualizarLastMenu(QAction*) override {}
  void ApplicationEvents1Deactivate() override {}
  void abrirtablapordobleclic(const std::string&) override {}
  std::vector<std::string> lista;
  std::vector<std::string> abiertas;
};

// A window shown on screen with a few results.
struct Ventana {
  // Each title is also the name of its tab. Every added result gets selected, so the window starts
  // on the last one.
  explicit Ventana(std::initializer_list<const char*> titulos = {}) {
    v.resize(520, 320);
    v.show();
    for (const char* t : titulos) v.Agregar(Tabla(t), t);
  }
  // Declared before the window so that the recording interface is in place when the window is
  // built and outlives it.
  prueba::UiDePrueba ui;
  TOutPutForm v;
};

}  // namespace

class OutputWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test. Preferences, separator and font style are globals that
  // the tests change, so without it the outcome would depend on their order.
  void init() {
    preferencias.clear();
    separadorcolumnas = ' ';
    CurrentFontStyleForOutput = 0;
  }

  void anEmptyWindowSaysSoAndOwnsNothing() {
    Ventana w;
    QCOMPARE(Texto(w.v), QString("No hay resultados disponibles"));
    // -1 stands for no result shown; otherwise this is the index of the tab whose text is in the
    // view.
    QCOMPARE(w.v.Mostrado(), -1);
    // Building the window is enough to make it the one that the rest of the program gets as the
    // results window.
    QCOMPARE(OutPutForm(), static_cast<VentanaDeResultados*>(&w.v));
    QVERIFY(!w.v.ActionGuardarResultados->isEnabled());
    QVERIFY(!w.v.ActionIncrementarDecimales->isEnabled());
  }

  void aNewResultGetsASelectedRenderedTabAndThePreviousKeepsItsPlace() {
    Ventana w;
    w.v.Agregar(Largo("primero", 300), "Uno");
    QCOMPARE(w.v.TabSet->count(), 1);
    QVERIFY(Texto(w.v).contains("primero 299"));
    w.v.DesplazarA(120);
    // The line reached is read back and used as the reference, because the view need not stop
    // exactly at the line asked for.
    const int lugar = w.v.PrimeraLineaVisible();
    QVERIFY(lugar > 100);
    w.v.Agregar(Largo("segundo", 10), "Dos");
    QCOMPARE(w.v.TabSet->count(), 2);
    QCOMPARE(w.v.TabSet->currentIndex(), 1);
    QCOMPARE(w.v.TabSet->tabText(1), QString("Dos"));
    QCOMPARE(w.v.Mostrado(), 1);
    QVERIFY(Texto(w.v).contains("segundo 9") && !Texto(w.v).contains("primero"));
    QVERIFY(w.v.ActionGuardarResultados->isEnabled());
    // Going back renders the first result again, which would leave the view at its start if the
    // window did not restore the place it saved.
    w.v.TabSet->setCurrentIndex(0);
    QVERIFY(Texto(w.v).contains("primero 0"));
    QCOMPARE(w.v.PrimeraLineaVisible(), lugar);
  }

  void decimalsFromTheMenuAndTheToolbarStopAtNineAndZero() {
    Ventana w({"Medidas"});
    TResultado& r = *w.v.Resultados.ResultadoSeleccionado();
    // The number of decimals belongs to the result, and the choice renders it again at once: 1.5
    // becomes 1.50000.
    Item(w.v, "MenuDecimalesDecimales5")->trigger();
    QCOMPARE(r.GetDecimals(), 5);
    QVERIFY(Texto(w.v).contains("1.50000"));
    Item(w.v, "PopupDecimalesDecimales0")->trigger();
    QCOMPARE(r.GetDecimals(), 0);
    // At zero a further decrease changes nothing.
    w.v.ActionDisminuirDecimales->trigger();
    QCOMPARE(r.GetDecimals(), 0);
    // Twelve steps up from zero, more than the nine allowed, so the last three must be ignored.
    for (int i = 0; i < 12; ++i) w.v.ActionIncrementarDecimales->trigger();
    QCOMPARE(r.GetDecimals(), 9);
    QVERIFY(Texto(w.v).contains("1.500000000"));
    // Reaching the limit does not disable the action.
    QVERIFY(w.v.ActionIncrementarDecimales->isEnabled());
  }

  void exponentNotationTogglesAndIsShownCheckedForTheSelectedResult() {
    Ventana w;
    auto chico = std::make_unique<TResultado>();
    chico->BeginTable();
    chico->AddStr("x");
    chico->InsertNewTableRow();
    // With six decimals this value would show as 0.000000; it is small enough for exponent
    // notation to take over.
    chico->AddFloat(0.0000001234);
    chico->EndTable();
    chico->SetDecimals(6);
    w.v.Agregar(std::move(chico), "chico");
    QVERIFY(Texto(w.v).contains("1.23E-07"));
    // The check mark is brought up to date when the menu is about to open, so the test emits the
    // signal instead of opening the menu.
    emit w.v.MenuDecimales->aboutToShow();
    QVERIFY(w.v.ItemNotacionExponencial->isChecked());
    w.v.ItemNotacionExponencial->trigger();  // unchecks
    QVERIFY(!w.v.Resultados.ResultadoSeleccionado()->GetNotacionExponencial());
    QVERIFY(Texto(w.v).contains("0.000000"));
    // The notation is kept per result: the new one starts with it on while the first keeps it off,
    // and the mark has to follow the selected tab.
    w.v.Agregar(Tabla("otro"), "otro");  // exponent notation on
    emit w.v.PopupDecimales->aboutToShow();
    QVERIFY(w.v.PopupNotacionExponencial->isChecked());
    w.v.TabSet->setCurrentIndex(0);
    emit w.v.PopupDecimales->aboutToShow();
    QVERIFY(!w.v.PopupNotacionExponencial->isChecked());
  }

  void theFieldSeparatorRendersAgainWithTheChosenOne() {
    Ventana w({"Medidas"});
    // The separator is a global used when rendering, so choosing one has to render the shown
    // result again as well as store the character.
    Item(w.v, "ItemPuntoYComa")->trigger();
    QCOMPARE(separadorcolumnas, ';');
    QVERIFY(Texto(w.v).contains("Peso;Alto"));
    // The separator items exclude one another: checking one unchecks the previous.
    QVERIFY(Item(w.v, "ItemPuntoYComa")->isChecked() && !Item(w.v, "ItemEspacio")->isChecked());
    Item(w.v, "ItemTabulador")->trigger();
    QVERIFY(Texto(w.v).contains("Peso\tAlto"));
    Item(w.v, "ItemEspacio")->trigger();
    QVERIFY(Texto(w.v).contains("Peso Alto"));
  }

  void copyingShortSelectionsAsShownAndTheRestWithTabs() {
    prueba::CarpetasDePrueba c;
    // The temporary folder is a global too; it is pointed at the scratch folder for this test and
    // put back at the end.
    const std::string temporal = RUTATEMPORAL;
    RUTATEMPORAL = c.Raiz();
    prueba::VentanaPrincipalDePrueba enlace;  // gives the results their cache files
    Ventana w({"Medidas"});
    QClipboard* portapapeles = QGuiApplication::clipboard();
    const QString vista = Texto(w.v);
    const int peso = static_cast<int>(vista.indexOf("Peso"));

    const auto seleccionar = [&](int desde, int largo) {
      QTextCursor cursor(w.v.memo1->document());
      cursor.setPosition(desde);
      cursor.setPosition(desde + largo, QTextCursor::KeepAnchor);
      w.v.memo1->setTextCursor(cursor);
    };
    // Ten characters are a short selection, copied exactly as displayed.
    seleccionar(peso, 10);
    w.v.ActionCopiar->trigger();
    QCOMPARE(portapapeles->text(), vista.mid(peso, 10));  // "Peso Alto " as shown

    // Twenty characters take in the header and the first row with their line breaks, 9 + 1 + 9 +
    // 1. That is long enough for the copy to have tabs between the columns.
    seleccionar(peso, 20);
    QTest::keyClick(w.v.memo1, Qt::Key_C, Qt::ControlModifier);
    QString conTabs = vista;
    // Each tab takes the place of one blank, so the positions do not move and the same range can
    // be cut from the changed text. The last two rows are outside the selection and are replaced
    // further down.
    conTabs.replace("Peso Alto", "Peso\tAlto").replace("1.50 2.25", "1.50\t2.25");
    QCOMPARE(portapapeles->text(), conTabs.mid(peso, 20));

    // A fresh cursor selects nothing, and then the whole result is copied.
    w.v.memo1->setTextCursor(QTextCursor(w.v.memo1->document()));
    w.v.ItemResultadosCopiarClick();
    QCOMPARE(portapapeles->text(),
             conTabs.replace("3.50 6.75", "3.50\t6.75").replace("2.50 4.50", "2.50\t4.50"));
    // The copy has tabs, but the global separator must be the blank again afterwards or later
    // renderings would change.
    QCOMPARE(separadorcolumnas, ' ');
    QVERIFY(w.v.RichEdit1->toPlainText().isEmpty());
    // Shown again from another tab, the result has its blanks, not the copy's tabs.
    w.v.Agregar(Tabla("Otro"), "Otro");
    w.v.TabSet->setCurrentIndex(0);
    QCOMPARE(Texto(w.v), vista);
    RUTATEMPORAL = temporal;
  }

  void theDeletionsAndTheLastOneClosesTheWindow() {
    Ventana w({"A", "B", "C", "D", "E"});
    w.v.TabSet->setCurrentIndex(2);
    // Removes the selected tab and those after it: from C on, which leaves A and B with B
    // selected.
    Item(w.v, "ItemBorrarPosteriores")->trigger();
    QCOMPARE(w.v.TabSet->count(), 2);
    QCOMPARE(w.v.TabSet->currentIndex(), 1);
    QVERIFY(Texto(w.v).contains("B"));
    QCOMPARE(w.v.Mostrado(), 1);
    // Removes the selected tab and those before it. With B selected that is everything left, and a
    // window without results closes.
    Item(w.v, "ItemBorrarAnteriores")->trigger();
    QCOMPARE(w.v.TabSet->count(), 0);
    QVERIFY(!w.v.isVisible());
    QVERIFY(Texto(w.v).isEmpty());

    Ventana x({"A", "B", "C"});
    x.v.TabSet->setCurrentIndex(1);
    // The Delete key removes only the selected result. The tab that follows takes its index, so C
    // is now at 1 and is the one the next action deletes.
    QTest::keyClick(x.v.memo1, Qt::Key_Delete);
    QCOMPARE(x.v.Resultados.Pestanas(), (std::vector<std::string>{"A", "C"}));
    QCOMPARE(x.v.TabSet->tabText(1), QString("C"));
    Item(x.v, "ItemBorrarEste")->trigger();
    Item(x.v, "ItemBorrarTodos")->trigger();
    QCOMPARE(x.v.Resultados.Count(), 0);
    QVERIFY(!x.v.isVisible());
  }

  void ctrlArrowsChangeTheTabAndShiftArrowsSwapWithANeighbour() {
    Ventana w({"A", "B", "C"});
    // The window starts on its last tab, so this key has nowhere to go and the selection does not
    // wrap around.
    Teclear(w.v, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(w.v.TabSet->currentIndex(), 2);
    Teclear(w.v, Qt::Key_Left, Qt::ControlModifier);
    Teclear(w.v, Qt::Key_Left, Qt::ControlModifier);
    // The third press starts from the first tab already and must leave it selected.
    Teclear(w.v, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(w.v.TabSet->currentIndex(), 0);
    QVERIFY(Texto(w.v).contains("A"));
    Teclear(w.v, Qt::Key_Left, Qt::ShiftModifier);  // first tab: nothing
    QCOMPARE(w.v.Resultados.Pestanas(), (std::vector<std::string>{"A", "B", "C"}));
    // The swap moves the result together with its tab, and the selection follows it: A goes from
    // index 0 to 1 and stays in the view.
    Teclear(w.v, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w.v.Resultados.Pestanas(), (std::vector<std::string>{"B", "A", "C"}));
    QCOMPARE(w.v.TabSet->tabText(1), QString("A"));
    QCOMPARE(w.v.TabSet->currentIndex(), 1);
    QCOMPARE(w.v.Mostrado(), 1);
    // The title alone on its line; a plain search for the letter would also find it in "Alto".
    QVERIFY(Texto(w.v).contains("\nA\n"));
    Teclear(w.v, Qt::Key_Right, Qt::ShiftModifier);
    Teclear(w.v, Qt::Key_Right, Qt::ShiftModifier);  // last tab: nothing
    QCOMPARE(w.v.Resultados.Pestanas(), (std::vector<std::string>{"B", "C", "A"}));
  }

  void renamingAsksWithTheCaptionAndChangesOnlyTheTab() {
    Ventana w({"Medidas"});
    std::string titulo, propuesto;
    // Replaces the input dialog: it keeps the title and the proposed name it is given and answers
    // with a new one.
    w.v.pedirNombre = [&](const std::string& t, const std::string& p) {
      titulo = t;
      propuesto = p;
      return std::string("Ensayo 1");
    };
    w.v.ItemRenombrar->trigger();
    QCOMPARE(titulo, std::string("Renombrar :Medidas"));
    QCOMPARE(propuesto, std::string("Medidas"));
    QCOMPARE(w.v.TabSet->tabText(0), QString("Ensayo 1"));
    // The stored name of the result does not change with the text of its tab.
    QCOMPARE(w.v.Resultados.GetNickName(0), std::string("Medidas"));
  }

  void theMaximumLengthItemsStoreThePreference() {
    Ventana w;
    // With the preferences emptied before the test, 25 is the default length, and the marks are
    // set when the menu is about to open.
    emit w.v.MenuMaximo->aboutToShow();
    QVERIFY(Item(w.v, "ItemMaximo25")->isChecked());
    Item(w.v, "ItemMaximo40")->trigger();
    QCOMPARE(
        BuscarEnListaparametros(preferencias, "prf_MaximoTamanoStringEnTablasDeResultados").Entero,
        40);
    QCOMPARE(w.ui.ui.Textos().back(),
             std::string("Se ha establecido un nuevo máximo (40) para el número de caracteres "
                         "de las entrada de las tablas de resultados"));
    emit w.v.MenuMaximo->aboutToShow();
    QVERIFY(Item(w.v, "ItemMaximo40")->isChecked() && !Item(w.v, "ItemMaximo25")->isChecked());
    // A result takes the limit from the preferences when it is built, so the new value applies to
    // those created from now on.
    QCOMPARE(TResultado().MaximoTamamoStrings, 40);
    // Without results the menu still offers loading and the maximum length.
    emit w.v.MenuResultados->aboutToShow();
    QVERIFY(w.v.ActionCargarResultados->isEnabled() && w.v.MenuMaximo->menuAction()->isEnabled());
    QVERIFY(!w.v.ActionGuardarResultados->isEnabled() && !w.v.ItemTipografia->isEnabled());
  }

  void fontsSizesAndPresentationMode() {
    Ventana w({"Medidas"});
    QFont grande("Monospace");
    grande.setPointSize(40);
    grande.setBold(true);
    // Replaces the font dialog; an empty optional, used further down, means that the user
    // cancelled.
    w.v.elegirFuente = [&](const QFont&) { return std::optional<QFont>(grande); };
    w.v.ItemTipografia->trigger();
    // This item limits the size to 26 points, while the action tried next accepts the full 40 from
    // the same font.
    QCOMPARE(w.v.memo1->font().pointSize(), 26);
    QCOMPARE(CurrentFontStyleForOutput, unsigned{fsBold});
    w.v.ActionFuente->trigger();
    QCOMPARE(w.v.memo1->font().pointSize(), 40);
    w.v.elegirFuente = [](const QFont&) { return std::optional<QFont>(); };
    w.v.ActionFuente->trigger();
    // A cancelled dialog leaves the font as it was.
    QCOMPARE(w.v.memo1->font().pointSize(), 40);

    // The presses are more than needed to reach each end, so the size has to stop at 72 going up
    // and at 6 coming down.
    for (int i = 0; i < 40; ++i) Teclear(w.v, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(w.v.memo1->font().pointSize(), 72);
    for (int i = 0; i < 80; ++i) Teclear(w.v, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(w.v.memo1->font().pointSize(), 6);
    w.v.ActionOutputAgrandarLetras->trigger();
    QCOMPARE(w.v.memo1->font().pointSize(), 7);

    // The presentation sizes go round in a cycle, 16, 18, 10 and 16 again, whatever the size was
    // before.
    for (const int esperado : {16, 18, 10, 16}) {
      w.v.ActionModoPresentacion->trigger();
      QCOMPARE(w.v.memo1->font().pointSize(), esperado);
    }
    // The zoom gesture only ever enlarges the font.
    QPinchGesture pinza;
    // A pinch with its default values, sent straight to the window; it adds one point to the 16
    // left by the cycle.
    QGestureEvent gesto({&pinza});
    QApplication::sendEvent(&w.v, &gesto);
    QCOMPARE(w.v.memo1->font().pointSize(), 17);
  }

  void printingUsesTheCaptionThreeCentimetreMarginsAndTheCopies() {
    prueba::CarpetasDePrueba c;
    Ventana w;
    // Enough lines to need more than one page, without which there would be no page breaks to
    // count.
    w.v.Agregar(Largo("línea", 150), "Medidas");
    ImpresoraDePrueba impresora(c.Ruta("resultados.pdf"));
    impresora.setCopyCount(2);
    w.v.ImprimirEn(impresora);
    QCOMPARE(impresora.docName(), QString("Medidas"));
    QCOMPARE(impresora.copyCount(), 1);  // the copies are jobs of their own
    const QMarginsF m = impresora.pageLayout().margins(QPageLayout::Millimeter);
    QVERIFY(std::abs(m.left() - 30) < 0.1 && std::abs(m.top() - 30) < 0.1);
    QVERIFY(std::abs(m.right() - 30) < 0.1 && std::abs(m.bottom() - 30) < 0.1);
    // Each copy of n pages breaks the page n - 1 times.
    QVERIFY(impresora.saltos >= 2 && impresora.saltos % 2 == 0);
    QVERIFY(prueba::CarpetasDePrueba::Leer(c.Ruta("resultados.pdf")).starts_with("%PDF"));

    // Ctrl+P shows the print dialog; cancelled, nothing is printed.
    bool mostrado = false;
    // The comma expression notes that the dialog was asked for and returns false, the answer of a
    // cancelled dialog.
    w.v.ejecutarDialogoDeImpresion = [&](QPrinter&) { return mostrado = true, false; };
    QTest::keyClick(w.v.memo1, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(mostrado);
  }

  void theRtfExportProposesANameAndWritesTheView() {
    prueba::CarpetasDePrueba c;
    Ventana w;
    // The tab has the name of a file with its path: the proposed name must drop the folder and
    // turn the inner dot into an underscore, so that it is not taken for an extension.
    w.v.Agregar(Tabla("Título"), "/datos/ensayo.2024");
    const std::string archivo = c.Ruta("r.RTF");
    // The file that the recording interface returns when the window asks where to save.
    w.ui.ui.archivos.push_back(archivo);
    w.v.ActionExportarRtf->trigger();
    const PedidoDeArchivo& pedido = w.ui.ui.pedidos.back();
    QCOMPARE(pedido.nombrePropuesto, std::string("ensayo_2024.RTF"));
    QCOMPARE(pedido.filtro, std::string("Formato de texto enriquecido (*.rtf) (*.rtf)"));
    QVERIFY(pedido.guardar);
    const std::string rtf = prueba::CarpetasDePrueba::Leer(archivo);
    QVERIFY(rtf.starts_with("{\\rtf1"));
    QVERIFY(rtf.find("\\red0\\green0\\blue255;") != std::string::npos);  // the title's blue
    // RTF writes the accented letter as a hexadecimal escape, ed being its code in the Windows
    // Latin code page.
    QVERIFY(rtf.find("\\b T\\'edtulo}") != std::string::npos);
    QVERIFY(rtf.find("\\cf2\\ul Peso Alto}") != std::string::npos);  // the header underlined
  }

  void exportingAsATableHandsTheLinesWithoutTheNameLineToTheWizard() {
    PrincipalDePrueba principal;
    Ventana w({"Medidas"});
    std::vector<std::string> recibidas;
    // Takes the place of the import wizard. It keeps the lines it receives, checks that no table
    // has been opened yet and then accepts, which is what opens the new one.
    InstalarAsistenteDeImportacionDeResultado(
        [&](const std::vector<std::string>& lineas, const std::function<void()>& alAceptar) {
          recibidas = lineas;
          QVERIFY(principal.abiertas.empty());
          alAceptar();
        });
    w.v.ItemGuardarResultadoComoTabla->trigger();
    // The wizard is a global that refers to variables of this test, so it is withdrawn before they
    // go out of scope.
    InstalarAsistenteDeImportacionDeResultado(nullptr);
    const QStringList vista = Texto(w.v).split('\n');
    QCOMPARE(recibidas.size(), static_cast<std::size_t>(vista.size() - 1));
    QCOMPARE(recibidas[1], std::string("Medidas"));
    QCOMPARE(QString::fromStdString(recibidas[2]), vista[3]);
    QCOMPARE(principal.abiertas, std::vector<std::string>{"Nueva.TXR"});
  }

  void loadingIntoAWindowWithTwoResultsShowsTheFifth() {
    prueba::CarpetasDePrueba c;
    std::string archivo;
    {
      Ventana origen({"tres", "cuatro", "cinco"});
      // A value other than the default, to check that the decimals travel with each result through
      // the file.
      origen.v.Resultados.GetElResultado(0)->SetDecimals(4);
      archivo = c.Ruta("r.CXRES");
      origen.ui.ui.archivos.push_back(archivo);
      origen.v.ActionGuardarResultados->trigger();
      QCOMPARE(origen.ui.ui.pedidos.back().extensionPorDefecto, std::string(".CXRES"));
      QCOMPARE(origen.ui.ui.pedidos.back().filtro, std::string("Resultados (*.CXRES) (*.CXRES)"));
    }
    // The window that saved is gone by now, so all that the new one can know of those results
    // comes from the file.
    Ventana w({"uno", "dos"});
    w.ui.ui.archivos.push_back(archivo);
    w.v.ActionCargarResultados->trigger();
    QCOMPARE(w.v.TabSet->count(), 5);
    // The loaded results go after the two already there, and the last of the five is selected and
    // shown.
    QCOMPARE(w.v.TabSet->currentIndex(), 4);
    QCOMPARE(w.v.TabSet->tabText(2), QString("tres"));
    QCOMPARE(w.v.Mostrado(), 4);
    QVERIFY(Texto(w.v).contains("cinco"));
    QCOMPARE(w.v.Resultados.GetElResultado(2)->GetDecimals(), 4);
    QVERIFY(w.ui.ui.Textos().empty());
  }

  void aFailedLoadKeepsWhatWasReadAndTabsStillRender() {
    prueba::CarpetasDePrueba c;
    Ventana w({"uno"});
    const std::string archivo =
        c.Escribir("malo.CXRES",
                   "2\r\nleido\r\nn\r\n3\r\n2\r\n25\r\n0\r\n0\r\n<H1>\r\nleido\r\n</H1>\r\n"
                   "otro\r\nn\r\nx\r\n");
    w.v.Cargar(archivo);
    // The file announces two results, and the second has "x" where the first has the integer 3.
    // The conversion error reaches the user as a message and does not leave Cargar as an
    // exception.
    QCOMPARE(w.ui.ui.Textos(), std::vector<std::string>{"'x' is not a valid integer value"});
    // The result read in full before the error is kept, after the one already in the window.
    QCOMPARE(w.v.TabSet->count(), 2);
    QCOMPARE(w.v.TabSet->currentIndex(), 1);
    QVERIFY(Texto(w.v).contains("leido"));
    // This flag must be on again after the failure; the change of tab that follows checks that
    // rendering works.
    QVERIFY(w.v.formatearresultados);
    w.v.TabSet->setCurrentIndex(0);
    QVERIFY(Texto(w.v).contains("uno"));
  }

  void aRenderingThatFailsSaysTheResultsAreTooLong() {
    Ventana w({"Medidas"});
    // Makes the rendering fail as if memory had run out, without needing a result that large.
    InstalarConversionDeTablaDeResultados(
        [](const TTabla&, const std::string&) { throw std::bad_alloc(); });
    TResultado& r = *w.v.Resultados.ResultadoSeleccionado();
    // Naming the table here makes the rendering go through the conversion just replaced, and
    // clearing the flag below makes the result be formatted again.
    r.TablasADatos = {"Medidas"};
    r.previamenteformateado = false;
    w.v.VerClick();
    // The conversion is a global, so it is withdrawn before the checks, any of which may end the
    // test on failure.
    InstalarConversionDeTablaDeResultados(nullptr);
    QCOMPARE(w.ui.ui.Textos(),
             std::vector<std::string>{"Resultados muy largos para ser presentados"});
    QVERIFY(Texto(w.v).contains("Peso"));  // what was rendered stays
    QVERIFY(w.v.memo1->isVisible());
  }
};

}  // namespace corvana::output_window_widget_test

CORVANA_WIDGET_TEST(corvana::output_window_widget_test::OutputWindowTest)
#include "output_window_widget_test.moc"
