/*
 * Checks how registered analysis commands are launched, judged by the ordered steps they leave
 * behind. Fake operators, dialogs and a fake host write to one log through gPasos, which the
 * fixture points at its own vector. The fixture's tests register a dialog class with a set of
 * options, run the handler stored under "ItemPrueba" and look at the log. The log pointer, the
 * active table lastdata, the R flags, the installed host and the kept dialogs outlive a single
 * test, so the fixture's destructor puts them back.
 */
#include "shell/ui/analysis_launch.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>

#include "core/services/globals.h"
#include "core/ui/menu_helpers.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace analysis_launch_test {

// What the fake dialogs and the host saw, in order.
std::vector<std::string>* gPasos = nullptr;
// Needs gPasos to be set, so the fakes can only log while a Lanzamientos fixture is alive.
void Anotar(const std::string& paso) { gPasos->push_back(paso); }

// Tests set the fields to choose an outcome; Ejecutar() turns them into what the launcher reads
// after the run: the return value, GraphicMethod and the tag.
class OperadorFalso final : public TOperGen {
 public:
  bool exito = true;
  bool haceGraficos = false;
  int tagTrasLaCorrida = 0;
  void Setnumerodeselector(int n) override { Anotar("selector " + std::to_string(n)); }
  bool Ejecutar() override {
    // The source is looked up during the run, so the log proves that the table was handed over
    // before Ejecutar() and not after it.
    Anotar(std::string("Ejecutar ") + (FuenteDatos() ? "con tabla" : "sin tabla"));
    Resultado = std::make_unique<TResultado>();  // each run makes its own document
    GraphicMethod = haceGraficos;
    Settag(tagTrasLaCorrida);
    return exito;
  }
};

// A dialog class as a subsystem would register it.
struct DialogoFalso {
  // Logging creation and release is what lets a test tell a reused dialog from a new one.
  DialogoFalso() { Anotar("crear"); }
  ~DialogoFalso() { Anotar("liberar"); }
  void Cerrar() { Anotar("cerrar"); }
  // Held by pointer here and by value in OtroDialogo, so the launcher has to cope with both forms.
  std::unique_ptr<OperadorFalso> Metodo = std::make_unique<OperadorFalso>();
  int clase = -1;
  std::string titulo;
};

// A second class, so that kept dialogs of different classes live apart.
struct OtroDialogo {
  OtroDialogo() { Anotar("crear otro"); }
  ~OtroDialogo() { Anotar("liberar otro"); }
  OperadorFalso Metodo;
};

// Logs to the same list as the dialogs, so the tests can check the order between host calls and
// dialog calls.
class AnfitrionFalso final : public AnfitrionDeAnalisis {
 public:
  void ActualizarLastMenu(QAction* item) override {
    Anotar("repetir " + (item ? item->objectName().toStdString() : std::string("-")));
  }
  void AgregarResultado(std::unique_ptr<TResultado>& r, const std::string& apodo) override {
    Anotar("resultado " + apodo);
    // The content is copied first because the reset below destroys the document.
    lineas = r->Lineas();
    salidaDeR = r->GetROutput();
    r.reset();
  }
  std::vector<std::string> lineas;
  bool salidaDeR = false;
  void ActivarGraficos() override { Anotar("graficos"); }
  void EscribirCopiaPendiente() override { Anotar("copia pendiente"); }
  void EjecutarComandoPorNombre(const std::string& nombre) override {
    Anotar("ejecutar " + nombre);
  }
};

class Lanzamientos : public ::testing::Test {
 protected:
  Lanzamientos() {
    gPasos = &pasos;
    // The host is installed by address and belongs to this fixture, so the destructor must
    // uninstall it.
    InstalarAnfitrionDeLanzamientos(&anfitrion);
    item.setObjectName(QStringLiteral("ItemPrueba"));
    // Gives every test an active table by default; those about a missing table set lastdata to
    // null themselves.
    lastdata = tabla.tabla.get();
  }
  ~Lanzamientos() override {
    // Comes before gPasos is cleared: the kept dialogs log "liberar" from their destructors and
    // would otherwise write through a null pointer.
    LiberarDialogosConservados();
    InstalarAnfitrionDeLanzamientos(nullptr);
    // Some tests register lambdas that capture their locals by reference. Those locals are dead by
    // now, so the command must not stay registered.
    OlvidarComando("ItemPrueba");
    lastdata = nullptr;
    R_present = R_direct = false;
    gPasos = nullptr;
  }
  // Runs the registered command and returns the steps it took.
  std::vector<std::string> Ejecutar() {
    // Drops earlier steps, including releases logged between two runs, so the result covers this
    // run alone.
    pasos.clear();
    (*ManejadorDe("ItemPrueba"))(&item);
    return pasos;
  }

  std::vector<std::string> pasos;
  AnfitrionFalso anfitrion;
  QAction item;
  prueba::TablaDePrueba tabla;
  prueba::UiDePrueba ui;
};

using Pasos = std::vector<std::string>;

TEST_F(Lanzamientos, KeptDialogIsMadeOnceRunWithTheTableAndClosed) {
  RegistrarAnalisis<DialogoFalso>(
      "ItemPrueba",
      {.uso = Uso::Conservado, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
  EXPECT_EQ(Ejecutar(), (Pasos{"repetir ItemPrueba", "crear", "selector 1", "Ejecutar con tabla",
                               "resultado xxxx", "cerrar"}));
  // No "crear" this time: closing the dialog left the kept object alive and the second run uses it
  // again.
  EXPECT_EQ(Ejecutar(), (Pasos{"repetir ItemPrueba", "selector 1", "Ejecutar con tabla",
                               "resultado xxxx", "cerrar"}));
  EXPECT_NE(DialogoConservado(typeid(DialogoFalso)), nullptr);
}

// Ctrl+R can reach an analysis item after its table was closed: nothing runs, nothing is
// marked and no dialog is made, neither kept nor new.
TEST_F(Lanzamientos, WithoutAnActiveTableAnOperatorsRunDoesNothing) {
  for (Uso uso : {Uso::Conservado, Uso::Nuevo}) {
    RegistrarAnalisis<DialogoFalso>(
        "ItemPrueba", {.uso = uso, .selector = 1, .resultados = true, .fin = Fin::Cerrar});
    lastdata = tabla.tabla.get();
    // The kept dialog takes six steps: repeat mark, creation, selector, run, result and close. The
    // new one adds "liberar" as the seventh.
    EXPECT_EQ(Ejecutar().size(), uso == Uso::Conservado ? 6u : 7u);
    lastdata = nullptr;
    EXPECT_EQ(Ejecutar(), Pasos{});
    // Without exigeTabla the missing table is passed over silently; the shared-dialog test below
    // shows the message that exigeTabla brings.
    EXPECT_TRUE(ui.ui.Textos().empty());
    // Without this the dialog kept in the first pass would still exist when the second registers
    // the same class.
    LiberarDialogosConservados();
  }
}

TEST_F(Lanzamientos, NewDialogIsReleasedEvenWhenTheTableLeavesItAlone) {
  RegistrarAnalisis<DialogoFalso>(
      "ItemPrueba",
      {.selector = 2, .resultados = true, .graficos = MostrarGraficos::Siempre, .fin = Fin::Ninguno});
  // Leaving out .uso gives a new dialog. Fin::Ninguno means no "cerrar", yet "liberar" still
  // comes, after the graphs.
  EXPECT_EQ(Ejecutar(), (Pasos{"repetir ItemPrueba", "crear", "selector 2", "Ejecutar con tabla",
                               "resultado xxxx", "graficos", "liberar"}));
  EXPECT_EQ(DialogoConservado(typeid(DialogoFalso)), nullptr);
}

TEST_F(Lanzamientos, AFailedRunAddsNothingAndShowsNoGraphButEndsAsUsual) {
  RegistrarAnalisis<DialogoFalso>(
      "ItemPrueba", {.uso = Uso::Conservado,
                     .resultados = true,
                     .graficos = MostrarGraficos::Siempre,
                     .fin = Fin::Cerrar,
                     .preajustes = [](DialogoFalso& d, int) { d.Metodo->exito = false; }});
  // The preset makes the run fail, so the result and the graphs are skipped although both were
  // asked for. Closing doesn't depend on success. "selector 1" is the default, as no selector was
  // given.
  EXPECT_EQ(Ejecutar(),
            (Pasos{"repetir ItemPrueba", "crear", "selector 1", "Ejecutar con tabla", "cerrar"}));
}

// A failed run whose dialog asks for it releases the kept dialog and runs the command again
// with a new one; the new one's run stands.
TEST_F(Lanzamientos, AFailedRunThatAsksForARestartRunsAgainWithANewDialog) {
  // Counts across dialogs, since the first one is released. The first preset makes it 1, so exito
  // is false; the second makes it 2, and 2 > 1 lets the run succeed.
  int corridas = 0;
  RegistrarAnalisis<DialogoFalso>(
      "ItemPrueba",
      {.uso = Uso::Conservado,
       .fin = Fin::Cerrar,
       .preajustes = [&corridas](DialogoFalso& d, int) { d.Metodo->exito = ++corridas > 1; },
       .reiniciar = [](DialogoFalso& d) { return !d.Metodo->exito; }});
  // The second "repetir" shows that the whole command starts over, not just the operator's run.
  // The first dialog is closed and released before the new one is created.
  EXPECT_EQ(Ejecutar(), (Pasos{"repetir ItemPrueba", "crear", "selector 1", "Ejecutar con tabla",
                               "cerrar", "liberar", "repetir ItemPrueba", "crear", "selector 1",
                               "Ejecutar con tabla", "cerrar"}));
  EXPECT_NE(DialogoConservado(typeid(DialogoFalso)), nullptr);
}

TEST_F(Lanzamientos, GraphsWhenMadeFollowTheOperator) {
  // Captured by reference, so changing it alters the next run without registering the command
  // again.
  bool hace = false;
  RegistrarAnalisis<DialogoFalso>("ItemPrueba", {.uso = Uso::Conservado,
                                                 .graficos = MostrarGraficos::SiSeHicieron,
                                                 .fin = Fin::Ninguno,
                                                 .preajustes = [&hace](DialogoFalso& d, int) {
                                                   d.Metodo->haceGraficos = hace;
                                                 }});
  EXPECT_EQ(Ejecutar().back(), "Ejecutar con tabla");
  hace = true;
  EXPECT_EQ(Ejecutar().back(), "graficos");
}

TEST_F(Lanzamientos, KeptButReleasedDialogLeavesTheKeptReference) {
  RegistrarAnalisis<DialogoFalso>("ItemPrueba",
                                  {.uso = Uso::Conservado, .fin = Fin::CerrarYLiberar});
  EXPECT_EQ(Ejecutar(), (Pasos{"repetir ItemPrueba", "crear", "selector 1", "Ejecutar con tabla",
                               "cerrar", "liberar"}));
  EXPECT_EQ(DialogoConservado(typeid(DialogoFalso)), nullptr);
  // Step 0 is the repeat mark, so step 1 shows whether a dialog had to be created.
  EXPECT_EQ(Ejecutar()[1], "crear");
}

// The items that share a kept dialog overwrite its presets; the control charts take their
// kind from the item's tag and need an active table.
TEST_F(Lanzamientos, SharedKeptDialogTakesEachItemsPresets) {
  std::vector<std::pair<int, std::string>> vistos;
  // Registers the same item name again with another title. The title is captured by value because
  // the parameter ends with this call, long before the command runs. The dialog is kept by class,
  // so both registrations work on one object.
  const auto registrar = [&](const std::string& titulo) {
    RegistrarAnalisis<DialogoFalso>(
        "ItemPrueba",
        {.uso = Uso::Conservado,
         .fin = Fin::Ninguno,
         .preajustes =
             [titulo](DialogoFalso& d, int tag) {
               // The tag counts from 1 and the kind from 0: tag 1 gives 0 and tag 13 gives 12, the
               // pairs expected below.
               d.clase = tag - 1;
               d.titulo = titulo;
             },
         .alTerminar = [&vistos](DialogoFalso& d) { vistos.emplace_back(d.clase, d.titulo); },
         .exigeTabla = true});
  };
  registrar("Regresión logística");
  FijarTag(&item, 1);
  Ejecutar();
  registrar("Regresión Poisson");
  FijarTag(&item, 13);
  Ejecutar();
  EXPECT_EQ(vistos, (std::vector<std::pair<int, std::string>>{{0, "Regresión logística"},
                                                              {12, "Regresión Poisson"}}));

  // With exigeTabla the run still does nothing, but the user is told why.
  lastdata = nullptr;
  EXPECT_EQ(Ejecutar(), Pasos{});
  EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{"No hay tabla abierta..."});
}

// The formula plotter: not marked for Ctrl+R, the pending copy written first, a kept
// dialog shown modally whose OK brings the graphs forward.
struct DialogoModal {
  DialogoModal() { Anotar("crear modal"); }
  // This class has no operator, so the launcher shows it with exec() and takes the returned code
  // as the outcome.
  int exec() {
    Anotar("mostrar");
    return QDialog::Accepted;
  }
  // Lower case, unlike DialogoFalso::Cerrar(); the launcher closes dialogs of either form.
  void close() { Anotar("cerrar"); }
};

TEST_F(Lanzamientos, ModalDialogNotMarkedForRepeatWritesThePendingCopyFirst) {
  RegistrarAnalisis<DialogoModal>("ItemPrueba", {.uso = Uso::Conservado,
                                                 .selector = 0,
                                                 .graficos = MostrarGraficos::Siempre,
                                                 .fin = Fin::Cerrar,
                                                 .repetible = false,
                                                 .escribirCopiaPendiente = true});
  // The copy is written even before the dialog is created, and .repetible = false removes the
  // usual "repetir" at the start.
  EXPECT_EQ(Ejecutar(), (Pasos{"copia pendiente", "crear modal", "mostrar", "graficos", "cerrar"}));
}

TEST_F(Lanzamientos, TheRRoadPicksTheConnectorDialogThenTheBatchTwinThenNothing) {
  ComoSeLanza<DialogoFalso> conector{.resultados = true,
                                     .diagnostico = [](DialogoFalso&) { return true; }};
  ComoSeLanza<OtroDialogo> lotes{.resultados = true};
  RegistrarEstimacionConDosCaminos("ItemPrueba", LanzamientoDe(conector), LanzamientoDe(lotes),
                                   "ItemMLMExploracion");
  // Both R flags are still false, so no road is open and not even the repeat mark is made.
  EXPECT_EQ(Ejecutar(), Pasos{});

  R_direct = true;
  // Only the batch road is open, so the second class is used. The item is marked again at the end
  // of the run.
  EXPECT_EQ(Ejecutar(), (Pasos{"repetir ItemPrueba", "crear otro", "selector 1",
                               "Ejecutar con tabla", "resultado xxxx", "repetir ItemPrueba"}));

  R_present = true;
  // With both flags set the connector wins. The diagnostics run another command, and marking the
  // item again afterwards leaves the estimation, not the exploration, as the one to repeat.
  EXPECT_EQ(Ejecutar(), (Pasos{"repetir ItemPrueba", "crear", "selector 1", "Ejecutar con tabla",
                               "resultado xxxx", "ejecutar ItemMLMExploracion",
                               "repetir ItemPrueba", "cerrar"}));

  // A negative operator tag after the run means no diagnostics.
  static_cast<DialogoFalso*>(DialogoConservado(typeid(DialogoFalso))->Objeto())
      ->Metodo->tagTrasLaCorrida = -1;
  // No "crear": the tag was changed on the kept dialog that this run uses. The run gives the
  // operator tag -1, so the exploration command is left out.
  EXPECT_EQ(Ejecutar(), (Pasos{"repetir ItemPrueba", "selector 1", "Ejecutar con tabla",
                               "resultado xxxx", "repetir ItemPrueba", "cerrar"}));
}

// The exploration dialogs: shown modally; on OK a copy of their own document is handed
// over under the nickname; released either way.
struct ExploracionFalsa {
  ExploracionFalsa() {
    Anotar("crear exploracion");
    misresultados.Clear();
    misresultados.Add("modelo 1");
    misresultados.SetROutput(true);
  }
  ~ExploracionFalsa() { Anotar("liberar exploracion"); }
  int exec() {
    Anotar("mostrar");
    return aceptar ? QDialog::Accepted : QDialog::Rejected;
  }
  TResultado misresultados;
  // Static because the launcher creates the dialog itself and the test has no instance to set
  // before exec() runs.
  static inline bool aceptar = true;
};

TEST_F(Lanzamientos, ExplorationCopiesTheDialogsDocumentUnderItsNickname) {
  // One class serves both roads, so the steps are the same whichever road is open.
  RegistrarExploracionConDosCaminos<ExploracionFalsa, ExploracionFalsa>("ItemPrueba", "CompMLGM",
                                                                        true);
  EXPECT_EQ(Ejecutar(), Pasos{});  // no R road
  R_direct = true;
  EXPECT_EQ(Ejecutar(), (Pasos{"repetir ItemPrueba", "crear exploracion", "mostrar",
                               "resultado CompMLGM", "liberar exploracion"}));
  // The host read these lines before its reset destroyed the document it was given, which is a
  // copy and not the dialog's own member.
  EXPECT_EQ(anfitrion.lineas, (std::vector<std::string>{"modelo 1"}));
  EXPECT_TRUE(anfitrion.salidaDeR);
  ExploracionFalsa::aceptar = false;
  EXPECT_EQ(Ejecutar(),
            (Pasos{"repetir ItemPrueba", "crear exploracion", "mostrar", "liberar exploracion"}));
  // The flag is shared by all instances, so it is put back for tests that run later.
  ExploracionFalsa::aceptar = true;
}

// The first flag decides alone when it is true; the second counts only when the first is false.
TEST(CaminoDeR, ConnectorBeforeBatchBeforeNone) {
  EXPECT_EQ(ElegirCaminoDeR(true, true), CaminoDeR::Conector);
  EXPECT_EQ(ElegirCaminoDeR(true, false), CaminoDeR::Conector);
  EXPECT_EQ(ElegirCaminoDeR(false, true), CaminoDeR::Lotes);
  EXPECT_EQ(ElegirCaminoDeR(false, false), CaminoDeR::Ninguno);
}

}  // namespace analysis_launch_test
}  // namespace corvana
