// The data window's row and column commands through its actions: new rows through the kept
// number dialog, inserting and deleting rows and columns, the label dialog from the menu and
// the pop-up, labels from a file, alignment with its submenu's check marks, decimals, the
// colour dialog for the selection and for column groups, and the table description.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/file_names.h"
#include "core/ui/name_entry_dialog.h"
#include "data/data_management_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/label_dialog.h"
#include "data/table/undo.h"
#include "data/ui/data_window.h"
#include "data/ui/number_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/ui/data_window_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::row_column_commands_widget_test {

namespace {

using Textos = std::vector<std::string>;

using Ventana = prueba::VentanaDeTresColumnas;

// The status bar's count of rows and columns.
QString Registros(const Ventana& v) { return v.ventana.PanelReg->text(); }

// The label dialog, answering from a script: the text typed, OK or Cancel.
struct RespuestaDeEtiqueta {
  std::string texto;
  bool aceptar = true;
};

// Lets a test answer the label dialog without a window. The script is held by reference, so the
// test that owns it can see afterwards whether the answers were used, and must keep it alive while
// dialogs can still be made.
class EtiquetaDeFilasYColumnas final : public DialogoDeEtiqueta {
 public:
  explicit EtiquetaDeFilasYColumnas(std::deque<RespuestaDeEtiqueta>& guion) : guion_(guion) {}
  // Keeps the label and the description, and ignores the other three arguments.
  void Preparar(const std::string& etiqueta, const std::string& descripcion, int, bool,
                bool) override {
    texto_ = etiqueta;
    descripcion_ = descripcion;
  }
  bool Ejecutar() override {
    // With no answer left the dialog counts as cancelled, so an unexpected second asking ends
    // instead of hanging.
    if (guion_.empty()) return false;
    const RespuestaDeEtiqueta r = guion_.front();
    guion_.pop_front();
    // The text changes even when the answer is Cancel, so a caller that stored it without looking
    // at the result would be caught.
    texto_ = r.texto;
    return r.aceptar;
  }
  std::string Texto() const override { return texto_; }
  // Gives back the description it was prepared with, as if the user had not touched it.
  std::string Descripcion() const override { return descripcion_; }
  bool Sensible() const override { return true; }
  void FijarAlto(int) override {}

 private:
  std::deque<RespuestaDeEtiqueta>& guion_;
  std::string texto_;
  std::string descripcion_;
};

// Stands in for the description editor: records what it was given and answers from its
// script.
struct GuionDeDescripcion {
  // This record outlives the dialogs, which are made and freed inside the command; it is where the
  // test sets answers beforehand and reads results afterwards.
  int resultado = ResultadoOK;
  std::string textoNuevo;
  GeometriaDeVentana geometriaAlCerrar;
  std::string cargado;
  std::vector<std::string> fijados;  // "alto=300", ... in the order set
  // Constructor and destructor count here, so equal numbers mean that no dialog was left alive.
  int creados = 0;
  int liberados = 0;
};

class DescripcionDeFilasYColumnas final : public DialogoDeTextoEnriquecido {
 public:
  explicit DescripcionDeFilasYColumnas(GuionDeDescripcion& g) : g_(g) { ++g_.creados; }
  ~DescripcionDeFilasYColumnas() override { ++g_.liberados; }
  void CargarTexto(const std::string& d) override { g_.cargado = d; }
  std::string Texto() const override { return g_.textoNuevo; }
  // The four setters only note the call. A measure that the command does not set leaves no entry,
  // which is how the test tells "not set" from "set to zero".
  void FijarAlto(int v) override { g_.fijados.push_back("alto=" + std::to_string(v)); }
  void FijarAncho(int v) override { g_.fijados.push_back("ancho=" + std::to_string(v)); }
  void FijarIzquierda(int v) override { g_.fijados.push_back("izquierda=" + std::to_string(v)); }
  void FijarArriba(int v) override { g_.fijados.push_back("arriba=" + std::to_string(v)); }
  GeometriaDeVentana Geometria() const override { return g_.geometriaAlCerrar; }
  // Returns at once without an event loop; the text and the geometry are read from the script as
  // if the user had just closed the window.
  int ShowModal() override { return g_.resultado; }

 private:
  GuionDeDescripcion& g_;
};

// Only the middle byte is set, so the value is green whichever end of the number holds red.
constexpr TColor kVerde = 0x00FF00;

// Accepts the colour dialog with green.
void ElegirVerde(QColorDialog& d) {
  // The colour has to be current before the dialog is accepted, since accepting takes the current
  // one.
  d.setCurrentColor(QColor(0, 255, 0));
  d.accept();
}

}  // namespace

// Each test builds its own window of five rows and columns A, B and C, and runs commands by action
// name. A helper that answers a dialog must exist before the command that opens it, because the
// command does not return until the dialog closes.
class RowColumnCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void newRowsThroughTheKeptNumberDialog() {
    // Numbers below 1 still add one row: "0" and "-3" both give 1. "abc" adds none without a word,
    // while "1.5" adds none and shows a message.
    const struct {
      const char* texto;
      int agregadas;
      const char* mensaje;
    } casos[] = {{"3", 3, nullptr},
                 {"0", 1, nullptr},
                 {"-3", 1, nullptr},
                 {"abc", 0, nullptr},
                 {"1.5", 0, "'1.5' is not a valid integer value"}};
    // Declared outside the loop, so the address is compared across both menu items and across
    // windows: the same dialog object serves them all.
    TFAgregarFilasDialog* primero = nullptr;
    for (const auto& c : casos) {
      Ventana v;
      TGrilla& t = v.Tabla();
      // A marker text shows that the command rewrites the status bar even when no row was added.
      v.ventana.PanelReg->setText(QStringLiteral("antes"));
      for (const char* item : {"ItemNuevaFila", "ItemNuevaFila1"}) {
        // Counted again for each item, because the first one has already added its rows: with "3"
        // the table goes from 5 to 8 and then to 11.
        const int filas = t.LeerNroRegistros();
        prueba::AlMostrarse<TFAgregarFilasDialog> escribir([&](TFAgregarFilasDialog& d) {
          QCOMPARE(d.windowTitle(), QStringLiteral("Nuevas filas"));
          // The whole text is selected when the dialog appears, so typing replaces the old number.
          QCOMPARE(d.EdNumeroNuevasFilas->selectedText(), d.EdNumeroNuevasFilas->text());
          if (!primero) primero = &d;
          QCOMPARE(&d, primero);
          d.EdNumeroNuevasFilas->setText(QString::fromLatin1(c.texto));
          d.accept();
        });
        v.Ejecutar(item);
        QCOMPARE(escribir.corridas, 1);
        QCOMPARE(t.LeerNroRegistros(), filas + c.agregadas);
        QCOMPARE(Registros(v),
                 QStringLiteral("  Registros: %1*3").arg(t.LeerNroRegistros()));
      }
      // The command ran twice in this window, so a message is expected twice.
      QCOMPARE(v.ui.ui.Textos(), (c.mensaje ? Textos{c.mensaje, c.mensaje} : Textos{}));
      prueba::ComprobarForma(t);
    }
    // Cancel adds nothing and leaves the status bar alone.
    Ventana v;
    v.ventana.PanelReg->setText(QStringLiteral("antes"));
    prueba::AlMostrarse<TFAgregarFilasDialog> cancelar([](TFAgregarFilasDialog& d) {
      // A valid number is typed before cancelling, so the five rows prove that the result of the
      // dialog counts and not its text.
      d.EdNumeroNuevasFilas->setText(QStringLiteral("4"));
      d.reject();
    });
    v.Ejecutar("ItemNuevaFila");
    QCOMPARE(v.Tabla().LeerNroRegistros(), 5);
    QCOMPARE(Registros(v), QStringLiteral("antes"));
  }

  void theNumberDialogAsTheROutputWidthAsksIt() {
    TFAgregarFilasDialog& d = FAgregarFilasDialog();
    // Two calls give the same object, so what one caller sets stays there for the next.
    QCOMPARE(&d, &FAgregarFilasDialog());
    // A caller sets its own title and text before exec; the dialog must show both unchanged and
    // select the text.
    d.setWindowTitle(QStringLiteral("Ancho"));
    d.EdNumeroNuevasFilas->setText(QStringLiteral("80"));
    prueba::AlMostrarse<TFAgregarFilasDialog> escribir([](TFAgregarFilasDialog& dialogo) {
      QCOMPARE(dialogo.windowTitle(), QStringLiteral("Ancho"));
      QCOMPARE(dialogo.EdNumeroNuevasFilas->selectedText(), QStringLiteral("80"));
      dialogo.EdNumeroNuevasFilas->setText(QStringLiteral("120"));
      dialogo.accept();
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(d.EdNumeroNuevasFilas->text(), QStringLiteral("120"));
    // The next caller that sets no text finds the one typed last, selected.
    prueba::AlMostrarse<TFAgregarFilasDialog> mirar([](TFAgregarFilasDialog& dialogo) {
      // Nothing was set between the two runs, so the 120 typed in the first is still there.
      QCOMPARE(dialogo.EdNumeroNuevasFilas->selectedText(), QStringLiteral("120"));
      dialogo.accept();
    });
    d.exec();
    QCOMPARE(mirar.corridas, 1);
  }

  void insertingAndDeletingRows() {
    Ventana v;
    TGrilla& t = v.Tabla();
    // Whole row 2 selected: one empty row goes in at the current row.
    t.Setselection({1, 2, 3, 2});
    // The current row is set as well as the selection, because it decides where the new row goes.
    t.setRow(2);
    v.Ejecutar("ActionInsertarFila");
    // Column A began as 1, 10, empty, 4, 5. The new empty row takes place 2 and the old row 2
    // moves down to 3.
    QCOMPARE(prueba::Columna(t, 1), (Textos{"1", "", "10", "", "4", "5"}));
    // Rows 3 and 4 deleted in one step, which one undo gives back.
    t.Setselection({1, 3, 3, 4});
    // Counted after the insertion, which may have left steps of its own; only what the deletion
    // adds is compared.
    const int pasos = t.UndobufferList->Count();
    v.Ejecutar("ActionEliminarFila");
    // Rows 3 and 4 held "10" and an empty cell; removing both leaves 1, empty, 4, 5.
    QCOMPARE(prueba::Columna(t, 1), (Textos{"1", "", "4", "5"}));
    QCOMPARE(t.UndobufferList->Count(), pasos + 1);
    t.Undo();
    QCOMPARE(prueba::Columna(t, 1), (Textos{"1", "", "10", "", "4", "5"}));
    prueba::ComprobarForma(t);
  }

  void addingInsertingAndDeletingColumns() {
    Ventana v;
    TGrilla& t = v.Tabla();
    // A marker, so the later text can only come from the command refreshing the status bar.
    v.ventana.PanelReg->setText(QStringLiteral("antes"));
    v.Ejecutar("ActionAgregarColumna");
    QCOMPARE(t.LeerNroCampos(), 4);
    QCOMPARE(t.LeerTipoDato(4), tdIndefinido);
    QCOMPARE(Registros(v), QStringLiteral("  Registros: 5*4"));
    // Whole column 2 selected: a new undefined column 2 goes in before B.
    t.Setselection({2, 1, 2, 5});
    // The current column fixes the place of the new one, as the current row does for rows.
    t.setCol(2);
    v.Ejecutar("ActionInsertarColumna");
    QCOMPARE(t.LeerNroCampos(), 5);
    QCOMPARE(t.LeerTipoDato(2), tdIndefinido);
    // With a column added at the end and one inserted at 2, B now stands at 3 and C at 4, out of
    // five in all.
    QCOMPARE(t.LeerEtiqueta(3), std::string("B"));

    // Columns 3 to 4 (B and C) deleted right to left, one step for both.
    t.Setselection({3, 1, 4, 5});
    // Taken before the deletion so that its two columns can be shown to cost a single undo step.
    const int pasos = t.UndobufferList->Count();
    v.Ejecutar("ActionEliminarColumna");
    QCOMPARE(prueba::Etiquetas(t).size(), std::size_t{3});
    QCOMPARE(t.LeerEtiqueta(1), std::string("A"));
    QCOMPARE(t.UndobufferList->Count(), pasos + 1);
    QCOMPARE(Registros(v), QStringLiteral("  Registros: 5*3"));
    t.Undo();
    QCOMPARE(t.LeerEtiqueta(3), std::string("B"));
    QCOMPARE(t.LeerEtiqueta(4), std::string("C"));
    // The undo must bring back the cells of C and not just its label.
    QCOMPARE(prueba::Columna(t, 4), (Textos{"3", "30", "", "4", "5"}));
    prueba::ComprobarForma(t);
  }

  void editingLabelsFromTheMenuAndThePopUp() {
    const struct {
      const char* item;
      const char* escrito;
      const char* etiqueta;
      const char* mensaje;
    } casos[] = {
        {"ActionEditarEtiquetas", "Peso", "Peso", nullptr},
        {"ItemEditarEtiquetas1", "Peso", "Peso", nullptr},
        // A change of letter case alone renames without the duplicate message.
        {"ActionEditarEtiquetas", "b", "b", nullptr},
        {"ActionEditarEtiquetas", "C", "B", "El nombre ya existe?"},
        {"ItemEditarEtiquetas1", "Caso", "B", "El nombre ya existe?"},
    };
    // A new window for each case, so a rename in one cannot turn the next into a duplicate.
    for (const auto& c : casos) {
      Ventana v;
      // The factory below captures this local script by reference, so it is uninstalled further
      // down before the script goes out of scope.
      std::deque<RespuestaDeEtiqueta> guion{{c.escrito, true}};
      InstalarDialogoDeEtiqueta([&guion](const std::string&) {
        return std::make_unique<EtiquetaDeFilasYColumnas>(guion);
      });
      // Column 2, labelled B, is the one edited. "C" belongs to column 3 and is refused; "Caso" is
      // refused with the same message although none of the three columns bears it.
      v.Tabla().Setselection({2, 1, 2, 1});
      v.Ejecutar(c.item);
      InstalarDialogoDeEtiqueta({});
      // An empty script proves that the dialog was really asked; a second asking after a refusal
      // would be cancelled and leave B.
      QVERIFY(guion.empty());
      QCOMPARE(v.Tabla().LeerEtiqueta(2), std::string(c.etiqueta));
      QCOMPARE(v.ui.ui.Textos(), (c.mensaje ? Textos{c.mensaje} : Textos{}));
    }
  }

  void readingLabelsFromAFile() {
    prueba::CarpetasDePrueba carpeta;
    Ventana v;
    TGrilla& t = v.Tabla();
    // Queues one answer for the file prompt, so the second command below finds none and is
    // cancelled. In the second line of the file the part before "=" is the label and the part
    // after it the description.
    v.ui.ui.archivos.push_back(carpeta.Escribir("etiquetas.txt", "a\nb=weight in kg\nc\n"));
    v.Ejecutar("ActionsLeerEtiquetas");
    // Checked before the command runs again, while exactly one prompt has been recorded.
    QCOMPARE(v.ui.ui.pedidos.size(), std::size_t{1});
    QCOMPARE(v.ui.ui.pedidos[0].titulo, std::string("Abrir ...."));
    QCOMPARE(v.ui.ui.pedidos[0].filtro, FiltroParaDialogo("Etiquetas (*.txt)|*.txt"));
    QCOMPARE(prueba::Etiquetas(t), (Textos{"a", "b", "c"}));
    QCOMPARE(t.leerDescripcion(2), std::string("weight in kg"));
    // Cancelling the prompt changes nothing.
    v.Ejecutar("ActionsLeerEtiquetas");
    QCOMPARE(prueba::Etiquetas(t), (Textos{"a", "b", "c"}));
    QVERIFY(v.ui.ui.mensajes.empty());
  }

  void alignmentByTagAndTheSubmenusCheckMark() {
    Ventana v;
    TGrilla& t = v.Tabla();
    // Columns 1 and 2 are selected; column 3 stays outside and has to remain left-aligned
    // throughout.
    t.Setselection({1, 1, 2, 1});
    const struct {
      const char* item;
      TAlignment alineacion;
    } casos[] = {{"ActionCentrar", taCenter},         {"ItemDerecha", taRightJustify},
                 {"ActionAlinearAlaIzquierda", taLeftJustify}, {"ItemCentro1", taCenter},
                 {"ActionAlinearAlaDerecha", taRightJustify}};
    // Each case asks for another alignment than the one before it, so a command that did nothing
    // would fail here.
    for (const auto& c : casos) {
      v.Ejecutar(c.item);
      QCOMPARE(t.LeerAlineacion(1), c.alineacion);
      QCOMPARE(t.LeerAlineacion(2), c.alineacion);
      QCOMPARE(t.LeerAlineacion(3), taLeftJustify);
    }
    QVERIFY(t.FEditada);

    // One column: its alignment is checked in either submenu; two columns: none is.
    t.GrabarAlineacion(3, taCenter);
    // Sends aboutToShow by hand, as opening the menu would, so the check marks are brought up to
    // date before they are read. It returns the names of the checked entries.
    const auto marcados = [&v](const char* submenu) {
      QMenu* m = v.ventana.Submenu(submenu);
      emit m->aboutToShow();
      QStringList texto;
      for (QAction* a : m->actions())
        if (a->isChecked()) texto << a->objectName();
      return texto;
    };
    t.setCol(3);
    t.Setselection({3, 2, 3, 4});
    QCOMPARE(marcados("ItemAlineacion"), QStringList{"ItemCentro"});
    QCOMPARE(marcados("ItemAlineacion1"), QStringList{"ItemCentro1"});
    // Column 2 was last aligned right and column 3 is centred, so no single entry would be true
    // for both.
    t.Setselection({2, 2, 3, 4});
    QCOMPARE(marcados("ItemAlineacion"), QStringList{});
    QCOMPARE(marcados("ItemAlineacion1"), QStringList{});
  }

  void decimalsFromTheSubmenuAndTheToolBar() {
    Ventana v;
    TGrilla& t = v.Tabla();
    // Column 2 is made real with two decimals, while column 1 keeps its type; the pair shows which
    // of the selected columns the commands act on.
    prueba::LlenarColumna(t, 2, tdReal, {"1.5", "2.25", "", "4", "5"});
    t.GrabarDecimales(2, 2);
    // The starting decimals of column 1 are kept for comparison, since they must not change
    // although the column is selected.
    const int entero = t.LeerDecimales(1);
    t.Setselection({1, 1, 2, 5});
    // The leftmost column decides whether the decimals commands are enabled.
    v.Ejecutar("ItemDecimales1_4");
    QCOMPARE(t.LeerDecimales(1), entero);
    QCOMPARE(t.LeerDecimales(2), 4);
    v.Ejecutar("ActionIncrementarDecimales");
    QCOMPARE(t.LeerDecimales(2), 5);
    // Six steps down from 5 would reach -1; the last one has to stop at 0.
    for (int k = 0; k < 6; ++k) v.Ejecutar("ActionDisminuirDecimales");
    QCOMPARE(t.LeerDecimales(2), 0);
    QCOMPARE(t.LeerDecimales(1), entero);
    // Column 1 is the leftmost of the selection. Once it is a category the commands are disabled,
    // even though column 2 is still real.
    t.GrabarTipoDato(1, tdCategoria);
    // The enabled state is worked out on request, so it is refreshed after the change of type and
    // before it is read.
    v.ventana.ActualizarAcciones();
    for (const char* nombre : {"ActionIncrementarDecimales", "ActionDisminuirDecimales", "ItemDecimales_3"})
      QVERIFY2(!v.ventana.Accion(nombre)->isEnabled(), nombre);
    QVERIFY(!v.ventana.Submenu("ItemDecimales")->menuAction()->isEnabled());
  }

  void colouringTheSelection() {
    Ventana v;
    TGrilla& t = v.Tabla();
    t.Setselection({2, 2, 3, 3});
    {
      // The block ends this helper before the accepting one is made, so two helpers never wait for
      // the same kind of dialog.
      prueba::AlMostrarse<QColorDialog> cancelar([](QColorDialog& d) { d.reject(); });
      v.Ejecutar("ActionDataColorSelect");
      QCOMPARE(cancelar.corridas, 1);
    }
    QCOMPARE(t.getcolor(2, 2), TColor(clWhite));
    // Cancelling must not mark the table as edited; the check after the green run depends on
    // starting from a clear mark.
    QVERIFY(!t.FEditada);
    const int pasos = t.UndobufferList->Count();
    {
      prueba::AlMostrarse<QColorDialog> verde(ElegirVerde);
      v.Ejecutar("ItemColorearSeleccion1");
      QCOMPARE(verde.corridas, 1);
    }
    // Opposite corners of the 2 by 2 block are green and the cell to its left stays white. The
    // four cells together take one undo step.
    QCOMPARE(t.getcolor(2, 2), kVerde);
    QCOMPARE(t.getcolor(3, 3), kVerde);
    QCOMPARE(t.getcolor(1, 2), TColor(clWhite));
    QCOMPARE(t.UndobufferList->Count(), pasos + 1);
    QVERIFY(t.FEditada);
    // The window has one colour dialog for all its uses.
    QCOMPARE(v.ventana.findChildren<QColorDialog*>().size(), qsizetype{1});
  }

  void groupingColumns() {
    Ventana v;
    TGrilla& t = v.Tabla();
    t.Setselection({1, 1, 2, 5});
    // Reads the groups straight from the attributes of a column, so a change that never reached
    // the table would show.
    const auto grupos = [&t](int j) { return t.LeerColumnas(j)->Atributos->grupos; };
    // Cancel at the colour, then at the name: nothing changes.
    {
      prueba::AlMostrarse<QColorDialog> cancelar([](QColorDialog& d) { d.reject(); });
      v.Ejecutar("ActionAgrupar");
    }
    {
      prueba::AlMostrarse<QColorDialog> verde(ElegirVerde);
      prueba::AlMostrarse<TIngresoNombre> cancelar([&verde](TIngresoNombre& d) {
        // The name is asked only after a colour was accepted: the colour helper must already have
        // run when this dialog appears.
        QCOMPARE(verde.corridas, 1);
        d.reject();
      });
      v.Ejecutar("ActionAgrupar");
      QCOMPARE(cancelar.corridas, 1);
    }
    QCOMPARE(grupos(1), Textos{});
    // A colour was accepted in the second try, but without a name it must not reach the columns
    // either.
    QCOMPARE(t.LeerColumnas(1)->Atributos->color, TColor(clWhite));
    QVERIFY(!t.FEditada);

    // Only the growth of this counter matters, because building the window may already have raised
    // it.
    const int reinicios = v.entorno.reiniciosDeSelector;
    {
      prueba::AlMostrarse<QColorDialog> verde(ElegirVerde);
      prueba::AlMostrarse<TIngresoNombre> nombrar([](TIngresoNombre& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Editar nombre del grupo"));
        // In this use the dialog asks for a group name and nothing more, so the button that
        // unfolds a description is hidden.
        QCOMPARE(d.sbDescripcion->property("Tag").toInt(), 1);
        QVERIFY(d.sbDescripcion->isHidden());
        d.Edit->setText(QStringLiteral("Medidas"));
        d.accept();
      });
      v.Ejecutar("ActionAgrupar");
      QCOMPARE(nombrar.corridas, 1);
    }
    // Both selected columns receive the group name and the colour; column 3 stays in no group.
    QCOMPARE(grupos(1), Textos{"Medidas"});
    QCOMPARE(grupos(2), Textos{"Medidas"});
    QCOMPARE(grupos(3), Textos{});
    QCOMPARE(t.LeerColumnas(2)->Atributos->color, kVerde);
    QVERIFY(t.FEditada);
    QVERIFY(v.entorno.reiniciosDeSelector > reinicios);
    // A single column cannot be grouped.
    t.Setselection({1, 1, 1, 5});
    // Enabling follows the selection only when refreshed, so this call comes before the check.
    v.ventana.ActualizarAcciones();
    QVERIFY(!v.ventana.Accion("ActionAgrupar")->isEnabled());
  }

  void theTableDescription() {
    Ventana v;
    TGrilla& t = v.Tabla();
    GuionDeDescripcion g;
    // Each call makes a new dialog, and they all report to the same record.
    RegistroDeGestion().TFdialogRichEdit = [&g] {
      return std::make_unique<DescripcionDeFilasYColumnas>(g);
    };
    t.Description = "Ensayo de 2019";
    t.DataDescription_height = 300;
    // The measures mix usable and unusable values: height 300 and left 12 are passed on to the
    // dialog, while width 0 and top -5 are skipped.
    t.DataDescription_width = 0;
    t.DataDescription_left = 12;
    t.DataDescription_top = -5;
    // Cancel: nothing changes.
    g.resultado = ResultadoCancelar;
    g.textoNuevo = "otra";
    v.Ejecutar("ActionMostrarEditarDescripcion");
    QCOMPARE(g.cargado, std::string("Ensayo de 2019"));
    // Also fixes the order of the calls, since entries are added as the setters run.
    QCOMPARE(g.fijados, (Textos{"alto=300", "izquierda=12"}));
    QCOMPARE(t.Description, std::string("Ensayo de 2019"));
    QCOMPARE(t.DataDescription_height, 300);
    QVERIFY(!t.FEditada);
    // The dialog is freed after Cancel too.
    QCOMPARE(g.liberados, 1);
    // OK writes back the text and where the window stood.
    g.resultado = ResultadoOK;
    // The order is height, width, left, top, as the comparison with the table's four fields below
    // shows.
    g.geometriaAlCerrar = {420, 510, 30, 40};
    v.Ejecutar("ActionMostrarEditarDescripcion");
    QCOMPARE(t.Description, std::string("otra"));
    QCOMPARE((std::vector<int>{t.DataDescription_height, t.DataDescription_width,
                               t.DataDescription_left, t.DataDescription_top}),
             (std::vector<int>{420, 510, 30, 40}));
    QVERIFY(t.FEditada);
    QCOMPARE(g.creados, 2);
    QCOMPARE(g.liberados, 2);
  }
};

}  // namespace corvana::row_column_commands_widget_test

CORVANA_WIDGET_TEST(corvana::row_column_commands_widget_test::RowColumnCommandsTest)
#include "row_column_commands_widget_test.moc"
