// The R script window's objects, packages, workspaces, help and data sets on the real
// connector run by R: each check compares with what R itself says of the same objects. One R
// start serves the object checks, one the data sets.
#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <filesystem>

#include "core/platform/folders.h"
#include "core/platform/internet.h"
#include "core/services/preferences.h"
#include "core/services/r_string_literal.h"
#include "data/table/grilla.h"
#include "data/window/table_formats.h"
#include "r/console/ui/r_data_set_dialog.h"
#include "r/console/ui/r_script_window.h"
#include "r/r_connector.h"
#include "r/r_data_set.h"
#include "r/r_package_installation.h"
#include "r/r_session.h"
#include "r/ui/text_lines_qt.h"
#include "tests/r/console/console_folders.h"
#include "tests/r/r_session_fixture.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "texts/console.h"

namespace corvana {
namespace r_window_objects_test {

using Lineas = std::vector<std::string>;

Lineas LineasDe(QTextEdit& editor) { return LineasDeEditor(editor).Lineas(); }
Lineas ItemsDe(QListWidget& lista) { return LineasDeLista(lista).Lineas(); }

int FilaDe(QListWidget& lista, const std::string& nombre) {
  const Lineas items = ItemsDe(lista);
  const auto donde = std::find(items.begin(), items.end(), nombre);
  return donde == items.end() ? -1 : static_cast<int>(donde - items.begin());
}

// The main window as the R window sees it: a new table, or a table file (R data sets among
// them) read into a window of its own, which becomes the active table.
class VentanaPrincipalDeArchivos final : public prueba::ServiciosDeVentanaDePrueba {
 public:
  VentanaPrincipalDeArchivos() { InstalarCorvaMainForm(this); }
  ~VentanaPrincipalDeArchivos() override {
    InstalarCorvaMainForm(nullptr);
    lastdata = nullptr;
  }
  void AbrirTabla(const std::optional<std::string>& archivo) override {
    auto v = std::make_unique<prueba::VentanaPrincipalDeTablasNuevas::Ventana>();
    v->datos.SetFileName(archivo.value_or("Nueva tabla"));
    if (v->datos.AbrirTabla(v->datos.GetFileName()) != 1 && archivo) return;
    v->datos.Activar();
    ventanas.push_back(std::move(v));
  }
  TGrilla& Tabla(std::size_t i) { return ventanas.at(i)->datos.Tabla(); }
  Lineas Columna(std::size_t i, int j) {
    TGrilla& t = Tabla(i);
    Lineas c;
    for (int r = 1; r <= t.LeerNroRegistros(); ++r) c.push_back(t.LeerCelda(Row{r}, Col{j}));
    return c;
  }
  std::vector<std::unique_ptr<prueba::VentanaPrincipalDeTablasNuevas::Ventana>> ventanas;
};

class RWindowObjects : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    lector_ = FormatosRegistrados().LeerRDataSet;
    RegistrarLectorDeRDataSet();
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
  }
  void TearDown() override {
    InstalarConsultaDeConexion({});
    RCon.reset();
    FormatosRegistrados().LeerRDataSet = lector_;
    SesionDeR::TearDown();
  }
  void Ejecutar(TFEjecutarComandoSR& v, const char* comando) {
    QAction* a = AccionDeVentanaR(v, comando);
    v.ActualizarComandosDeObjetos();
    ASSERT_TRUE(a->isEnabled()) << comando;
    a->trigger();
  }
  void Seleccionar(QListWidget& lista, const Lineas& nombres) {
    lista.clearSelection();
    for (const std::string& n : nombres) {
      const int fila = FilaDe(lista, n);
      ASSERT_GE(fila, 0) << n;
      lista.setCurrentRow(fila, QItemSelectionModel::Select);
    }
  }
  bool Existe(const std::string& nombre) {
    return RCon->booleanEvaluate("exists(" + LiteralDeR(nombre) +
                                 ",envir=globalenv(),inherits=FALSE)");
  }

  prueba::CarpetaDeConsola consola;
  prueba::UiDePrueba ui;
  VentanaPrincipalDeArchivos principal;

 private:
  FormatosDeTabla::Lector lector_;
};

TEST_F(RWindowObjects, FiltersShowingRenamingTransfersWorkspacesHelpAndPackages) {
  TRConnector& r = *RCon;
  r.ENR(
      "f <- function(x) x; d <- data.frame(a = 1:3, row.names = c('a', 'b', 'c')); "
      "d2 <- d; m <- matrix(1:4, 2); fit <- lm(dist ~ speed, cars); l <- list(1, 'b')");
  TFEjecutarComandoSR v;
  v.CargarListaObjetos();
  EXPECT_EQ(ItemsDe(*v.lbListaObjetos), r.getStringVector("ls()"));

  // The tabs: a function, data, a model and a list land where R's classes put them.
  const std::vector<Lineas> enPestanas = {{"d", "d2", "f", "fit", "l", "m"},
                                          {"f"},
                                          {"d", "d2", "fit", "l", "m"},
                                          {"d", "d2", "m"},
                                          {"fit"},
                                          {"l"}};
  for (int t = 0; t < 6; ++t) {
    v.TabSet1->setCurrentIndex(t);
    EXPECT_EQ(ItemsDe(*v.lblistaRObjetos), enPestanas[static_cast<std::size_t>(t)]) << t;
  }

  // Delete on "Datos": gone from R and the list, the lowest deleted position selected.
  v.TabSet1->setCurrentIndex(3);
  Seleccionar(*v.lbDataObjects, {"d2"});
  Ejecutar(v, "ActionEliminarObjetos");
  EXPECT_FALSE(Existe("d2"));
  EXPECT_EQ(ItemsDe(*v.lbDataObjects), (Lineas{"d", "m"}));
  EXPECT_EQ(v.lbDataObjects->currentRow(), 1);

  // Showing: 100 of 250 rows under the long title, 80 rows under the name, head() of a long
  // list and print() of a short one; each as R's own capture.output prints it.
  r.ENR(
      "grande <- data.frame(x = 1:250, y = 250:1); chica <- data.frame(x = 1:80, y = 80:1); "
      "l60 <- as.list(1:60); l10 <- as.list(1:10)");
  v.TabSet1->setCurrentIndex(0);
  v.CargarListaObjetos();
  const struct {
    const char* nombre;
    std::string titulo;
    const char* referencia;
  } muestras[] = {
      {"grande", Formatear(Texto::MostrandoPrimerasFilas, "grande", 100, 250),
       "capture.output(grande[1:100, ])"},
      {"chica", "chica", "capture.output(chica[1:80, ])"},
      {"l60", "l60", "capture.output(head(l60))"},
      {"l10", "l10", "capture.output(print(l10))"},
      {"fit", "fit", "capture.output(fit)"},
  };
  for (const auto& m : muestras) {
    v.MemoOutput0->clear();
    v.MostrarObjeto(FilaDe(*v.lbListaObjetos, m.nombre));
    Lineas esperado = {m.titulo};
    for (const std::string& l : r.getStringVector(m.referencia)) esperado.push_back(l);
    esperado.insert(esperado.end(), {"", ">>>", ""});
    EXPECT_EQ(LineasDe(*v.MemoOutput0), esperado) << m.nombre;
  }

  // Renaming: a free name; a taken one asks first; a name with quotes and ";" is only a name.
  const std::string raro = "x\"; y <- 1; system(\"id\"); \"";
  const auto renombrar = [&](const std::string& viejo, const std::string& nuevo) {
    Seleccionar(*v.lbListaObjetos, {viejo});
    v.pedirNombreDeObjeto = [nuevo](const std::string&) { return std::optional(nuevo); };
    Ejecutar(v, "ActionRenombrarObjeto");
  };
  renombrar("chica", "chica2");
  EXPECT_TRUE(Existe("chica2"));
  EXPECT_FALSE(Existe("chica"));
  EXPECT_EQ(ui.ui.preguntas, Lineas{});
  ui.ui.respuestas = {Respuesta::No};
  renombrar("chica2", "l10");
  EXPECT_EQ(ui.ui.preguntas, (Lineas{Formatear(Texto::PreguntaReemplazarObjeto, "l10")}));
  EXPECT_TRUE(Existe("chica2"));
  EXPECT_EQ(r.intEvaluate("length(l10)"), 10);
  renombrar("chica2", raro);
  EXPECT_FALSE(Existe("chica2"));
  EXPECT_FALSE(Existe("y"));
  EXPECT_EQ(r.intEvaluate("nrow(get(" + LiteralDeR(raro) + "))"), 80);
  EXPECT_NE(FilaDe(*v.lbListaObjetos, raro), -1);

  // Copying names: one alone, several one per line.
  Seleccionar(*v.lbListaObjetos, {"d"});
  Ejecutar(v, "ItemCopiarNombreDeObjeto");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "d");
  Seleccionar(*v.lbListaObjetos, {"d", "m"});
  Ejecutar(v, "ItemCopiarNombreDeObjeto");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "d\nm");

  // Transfer to a table: row names a, b, c make a first column; 1 to n make none; the copy
  // goes; a function cannot be transferred.
  Seleccionar(*v.lbListaObjetos, {"d"});
  Ejecutar(v, "ActionTrasferirTablaMatizoVectorAunaTablaCorvana");
  ASSERT_EQ(principal.ventanas.size(), 1u);
  EXPECT_EQ(principal.Tabla(0).LeerEtiqueta(1), "RowNames");
  EXPECT_EQ(principal.Columna(0, 1), (Lineas{"a", "b", "c"}));
  EXPECT_EQ(principal.Columna(0, 2), (Lineas{"1", "2", "3"}));
  EXPECT_FALSE(Existe(".d"));
  Seleccionar(*v.lbListaObjetos, {"grande"});
  Ejecutar(v, "ActionTrasferirTablaMatizoVectorAunaTablaCorvana");
  ASSERT_EQ(principal.ventanas.size(), 2u);
  EXPECT_EQ(principal.Tabla(1).LeerEtiqueta(1), "x");
  EXPECT_EQ(principal.Tabla(1).LeerNroRegistros(), 250);
  Seleccionar(*v.lbListaObjetos, {"f"});
  v.ActualizarComandosDeObjetos();
  EXPECT_FALSE(
      AccionDeVentanaR(v, "ActionTrasferirTablaMatizoVectorAunaTablaCorvana")->isEnabled());

  // The active table becomes a data frame named after it.
  r.ENR("rm(grande)");
  Ejecutar(v, "ActionCargarTablaActivaComoDataFrame");
  EXPECT_EQ(r.intEvaluate("nrow(grande)"), 250);
  EXPECT_NE(FilaDe(*v.lbListaObjetos, "grande"), -1);

  // Workspaces: the first save asks, the next is silent; a load brings the objects back and
  // a failing one shows the connector's error; the cursor is back either way.
  const std::string espacio = c.Ruta("espacio.RData");
  ui.ui.archivos = {espacio};
  Ejecutar(v, "ActionSaveWorkSpaceAs");
  ASSERT_EQ(ui.ui.pedidos.size(), 1u);
  EXPECT_TRUE(ui.ui.pedidos[0].guardar);
  EXPECT_EQ(ui.ui.pedidos[0].extensionPorDefecto, ".RData");
  EXPECT_TRUE(std::filesystem::exists(espacio));
  std::filesystem::remove(espacio);
  Ejecutar(v, "ActionSaveWorkSpaceAs");
  EXPECT_EQ(ui.ui.pedidos.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(espacio));
  const Lineas objetos = r.getStringVector("ls()");
  r.ENR("rm(list = ls())");
  v.cargarEspacioDeTrabajo(espacio);
  EXPECT_EQ(ItemsDe(*v.lbListaObjetos), objetos);
  ui.ui.mensajes.clear();
  v.cargarEspacioDeTrabajo(c.Ruta("no existe.RData"));
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_NE(ui.ui.mensajes[0].texto.find("load("), std::string::npos) << ui.ui.mensajes[0].texto;
  EXPECT_EQ(ui.ui.cursorOcupado, 0);
  EXPECT_EQ(v.nombreespaciodetrabajo, espacio);

  // Help: the page of "mean" as R's text pager shows it, from its title line on.
  v.MemoR->setText("mean");
  v.MemoR->selectAll();
  v.MemoOutput0->clear();
  Ejecutar(v, "HelpContents1");
  const Lineas ayuda = LineasDe(*v.MemoOutput0);
  ASSERT_GT(ayuda.size(), 3u);
  Lineas pagina = r.getStringVector(
      "capture.output(tools::Rd2txt(utils:::.getHelpFile(help('mean')), package = 'base', "
      "options = list(underline_titles = FALSE)))");
  pagina.insert(pagina.end(), {"", ">>>", ""});
  EXPECT_EQ(ayuda, pagina);
  EXPECT_TRUE(ayuda[0].starts_with("mean ")) << ayuda[0];

  // Ctrl+H: the function's arguments as dput writes them.
  v.MemoOutput0->clear();
  Ejecutar(v, "ActionMostrarArgumentosdelaFuncion");
  Lineas argumentos = r.getStringVector("capture.output(dput(formals(args('mean'))))");
  argumentos.insert(argumentos.end(), {"", ">>>", ""});
  EXPECT_EQ(LineasDe(*v.MemoOutput0), argumentos);

  // The list dialogs in place of R's choosers: a package to load, a CRAN mirror that becomes
  // the setting and R's CRAN, and repositories by their positions in R's table.
  InstalarConsultaDeConexion([] { return true; });
  Lineas ofrecidos;
  v.elegirDeLista = [&](const std::string&, const Lineas& items, const std::vector<bool>&, bool) {
    ofrecidos = items;
    const auto splines = std::find(items.begin(), items.end(), "splines");
    return std::vector<int>{splines == items.end() ? 0 : static_cast<int>(splines - items.begin())};
  };
  Ejecutar(v, "ActionCargarPaquete");
  EXPECT_EQ(ofrecidos, r.getStringVector("sort(.packages(all.available = TRUE))"));
  EXPECT_TRUE(r.booleanEvaluate("'package:splines' %in% search()"));
  Ejecutar(v, "ActionElegirUnEspejoCRAN");
  ASSERT_FALSE(ofrecidos.empty());
  EXPECT_TRUE(ofrecidos[0].starts_with("https://"));
  EXPECT_EQ(r.stringEvaluate("getOption('repos')[['CRAN']]"), ofrecidos[0]);
  EXPECT_EQ(BuscarEnListaparametros(preferencias, kPreferenciaRepositorioCRAN).Rotulo,
            ofrecidos[0]);
  v.elegirDeLista = [&](const std::string&, const Lineas& items, const std::vector<bool>&, bool) {
    ofrecidos = items;
    return std::vector<int>{0, 1};
  };
  Ejecutar(v, "ActionSeleccionarRepositorio");
  EXPECT_EQ(ofrecidos, r.getStringVector("rownames(tools:::.get_repositories())"));
  EXPECT_EQ(r.getStringVector("names(getOption('repos'))"),
            (Lineas{ofrecidos.at(0), ofrecidos.at(1)}));
  InstalarConsultaDeConexion({});

  // Packages: the loaded ones red; a double click loads one.
  ASSERT_FALSE(r.booleanEvaluate("'MASS' %in% loadedNamespaces()"));
  const int stats = FilaDe(*v.lbpacks, "stats");
  const int mass = FilaDe(*v.lbpacks, "MASS");
  ASSERT_GE(stats, 0);
  ASSERT_GE(mass, 0);
  EXPECT_EQ(v.lbpacks->item(stats)->foreground().color(), QColor(Qt::red));
  EXPECT_EQ(v.lbpacks->item(mass)->foreground().color(), QColor(Qt::black));
  v.CargarPaqueteDeLaLista(mass);
  EXPECT_TRUE(r.booleanEvaluate("'package:MASS' %in% search()"));
  EXPECT_EQ(v.lbpacks->item(FilaDe(*v.lbpacks, "MASS"))->foreground().color(), QColor(Qt::red));
}

TEST_F(RWindowObjects, DataSetsOfCheckedLibrariesOpenAsTablesAndLeaveNoCopyInR) {
  TRConnector& r = *RCon;
  TFRImportarRDataSetDialog d;
  EXPECT_EQ(d.windowTitle().toStdString(), TextoDe(Texto::TituloImportadorDatosR));
  d.LeerLibrerias();
  // Exactly the libraries with a data index, as R lists them (sorted by character codes).
  const Lineas conDatos = r.getStringVector(
      "sort(Filter(function(p) nrow(data(package = p)$results) > 0, library()$results[, 1]), "
      "method = 'radix')");
  EXPECT_EQ(ItemsDe(*d.clLibrerias), conDatos);
  d.clLibrerias->item(FilaDe(*d.clLibrerias, "datasets"))->setCheckState(Qt::Checked);
  // The data sets of the index that load and become data frames.
  const int cargan = r.intEvaluate(
      "sum(vapply(trimws(sub('=.*', '', paste(data(package = 'datasets')$results[, 3], '='))), "
      "function(n) isTRUE(tryCatch({e <- new.env(); data(list = n, package = 'datasets', "
      "envir = e); is.data.frame(as.data.frame(get(n, envir = e))) }, error = function(e) FALSE)),"
      " logical(1)))");
  EXPECT_EQ(d.gbRdataSets->title().toStdString(), "Datos en R (" + std::to_string(cargan) + ")");
  EXPECT_EQ(d.lbDataSets->count(), cargan);
  EXPECT_NE(FilaDe(*d.lbDataSets, "AirPassengers , datasets"), -1);
  EXPECT_EQ(FilaDe(*d.lbDataSets, "state.x77 , datasets"), -1);

  // Three entries and Enter: three tables, no copies left in R.
  d.lbDataSets->clearSelection();
  for (const char* e : {"BOD , datasets", "CO2 , datasets", "women , datasets"})
    d.lbDataSets->item(FilaDe(*d.lbDataSets, e))->setSelected(true);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&d, &enter);
  ASSERT_EQ(principal.ventanas.size(), 3u);
  EXPECT_EQ(principal.Tabla(0).LeerNroRegistros(), r.intEvaluate("nrow(datasets::BOD)"));
  EXPECT_EQ(principal.Tabla(2).LeerNroRegistros(), r.intEvaluate("nrow(datasets::women)"));
  for (const char* n : {"BOD", "CO2", "women"}) EXPECT_FALSE(Existe(n)) << n;

  // A dotted name of MASS opens; the caption counts the library read last.
  d.clLibrerias->item(FilaDe(*d.clLibrerias, "MASS"))->setCheckState(Qt::Checked);
  EXPECT_NE(FilaDe(*d.lbDataSets, "AirPassengers , datasets"), -1);
  d.lbDataSets->clearSelection();
  d.lbDataSets->item(FilaDe(*d.lbDataSets, "Pima.tr , MASS"))->setSelected(true);
  d.AbrirSeleccionados();
  ASSERT_EQ(principal.ventanas.size(), 4u);
  EXPECT_EQ(principal.Tabla(3).LeerNroRegistros(), r.intEvaluate("nrow(MASS::Pima.tr)"));
  EXPECT_EQ(principal.Tabla(3).LeerNroCampos(), r.intEvaluate("ncol(MASS::Pima.tr)"));
  EXPECT_FALSE(Existe("Pima.tr"));

  // Tables opened into R leave data frames and no data window.
  TFEjecutarComandoSR v;
  const std::string tabla = c.Ruta("variedades.cdb2");
  std::filesystem::copy_file(carpetas::Programa() + "tests/fixtures/variedades.cdb2", tabla);
  const std::string otra = c.Ruta("regresion.cdb2");
  std::filesystem::copy_file(carpetas::Programa() + "tests/fixtures/regresion.cdb2", otra);
  ui.ui.listasDeArchivos = {{tabla, otra, c.Escribir("notas.doc", "x")}};
  Ejecutar(v, "ActionAbrirTablaDatos");
  EXPECT_TRUE(Existe("variedades"));
  EXPECT_TRUE(Existe("regresion"));
  EXPECT_EQ(r.intEvaluate("nrow(regresion)"), principal.Tabla(5).LeerNroRegistros());
  EXPECT_EQ(principal.ventanas.size(), 6u);
}

}  // namespace r_window_objects_test
}  // namespace corvana
