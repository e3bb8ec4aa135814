// A data window's table without its widget: names and the list of open tables, reading by
// type, building a table from a result's text, saving and exporting, the close question,
// activation and the release of the table's selectors.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/platform/file_system.h"
#include "data/table/headless_grid.h"
#include "data/window/window_table.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace window_table_test {

using prueba::CarpetasDePrueba;
using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;

// One data window without a widget: the grid first, so that it outlives the table.
struct Ventana {
  GrillaSinVentana grilla;
  TablaDeVentana datos{grilla};
  std::vector<std::string> captions;
  Ventana() {
    // The callback captures this, so a Ventana must keep its address; Abrir holds it by unique_ptr
    // for that reason. It is set in the constructor, before any name is given, so captions also
    // records the first one.
    datos.alCambiarCaption = [this](const std::string& c) { captions.push_back(c); };
  }
};

// The preview grid of a text-import wizard, given row by row (row 0 holds the labels, column 0
// the row marks).
class VistaDePrueba final : public VistaPreviaDeTexto {
 public:
  // Needs at least one row, because ColCount takes the width of the first. The other rows must be
  // at least as wide as that one.
  explicit VistaDePrueba(std::vector<std::vector<std::string>> filas) : filas_(std::move(filas)) {}
  int RowCount() const override { return static_cast<int>(filas_.size()); }
  int ColCount() const override { return static_cast<int>(filas_.front().size()); }
  // The column comes first and the row second, the reverse of how filas_ is nested. A position
  // outside the preview gives an empty text instead of an access past the end; the width checked
  // is that of row 0, not that of the row being read.
  std::string Celda(int k, int i) const override {
    if (i < 0 || i >= RowCount() || k < 0 || k >= ColCount()) return {};
    return filas_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
  }

 private:
  std::vector<std::vector<std::string>> filas_;
};

// Windows are locals of each test body, so they are destroyed before these members and can still
// reach the recorded interface and the main window's double while they go.
class VentanaDeDatosTest : public ::testing::Test {
 protected:
  // A window opened as the main window opens it.
  std::unique_ptr<Ventana> Abrir(const std::string& nombre, int esperado = 1) {
    // The name is set before the table is opened, and the opener receives the name read back,
    // since SetFileName may have changed it: a third "Nueva tabla" is opened as "Nueva tabla_2".
    // In these tests 1 means the table was opened and 3 that it could not be read. The window is
    // returned even on failure so that its state can be examined.
    auto v = std::make_unique<Ventana>();
    v->datos.SetFileName(nombre);
    EXPECT_EQ(v->datos.AbrirTabla(v->datos.GetFileName()), esperado) << nombre;
    return v;
  }

  // A table file of two rows written beside the tests.
  std::string ArchivoCDB2(const std::string& nombre) {
    // Column 1 is declared real before its value is written, while column 2 stays undefined until
    // "b" arrives. Row 2 exists only after AgregarUnaFila, so the order of these calls matters.
    auto v = Abrir("Nueva tabla");
    TGrilla& t = v->datos.Tabla();
    t.GrabarTipoDato(1, tdReal);
    t.GrabarCelda(Row{1}, Col{1}, "2.5");
    t.AgregarUnaFila();
    t.GrabarCelda(Row{2}, Col{2}, "b");
    const std::string ruta = carpetas_.Ruta(nombre);
    EXPECT_TRUE(t.GuardarComoTablaCDB2(ruta));
    // Opening the helper's own window put a name in this list, which tests comparing the whole
    // list must not find. The clearing takes everything, including entries of windows opened
    // before the call.
    entorno_.principal.abiertas.clear();
    return ruta;
  }

  // Fixes the decimal mark so that texts such as "2.5" read the same whatever the settings of the
  // machine.
  ConfiguracionRegionalDePrueba regional_{ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui_;
  CarpetasDePrueba carpetas_;
  prueba::EntornoDeVentanaDeDatos entorno_;
};

// --- Names ---------------------------------------------------------------------------------

TEST_F(VentanaDeDatosTest, LasTablasNuevasSeNumeranYLaListaDeAbiertasSeMantiene) {
  auto a = Abrir("Nueva tabla");
  auto b = Abrir("Nueva tabla");
  auto c = Abrir("Nueva tabla");
  EXPECT_EQ(b->datos.Caption(), "Nueva tabla_1");
  EXPECT_EQ(c->datos.GetFileName(), "Nueva tabla_2");
  // A single entry shows that the caption is announced once, already with its number, and that
  // opening the table does not announce it again.
  EXPECT_EQ(c->captions, (std::vector<std::string>{"Nueva tabla_2"}));
  EXPECT_EQ(entorno_.principal.abiertas,
            (std::vector<std::string>{"Nueva tabla", "Nueva tabla_1", "Nueva tabla_2"}));
  // A named table keeps its own name and replaces its entry.
  b->datos.SetFileName("/d/ensayo.txt.txt");
  // Both extensions leave the table's name, while the list of open tables keeps the full path. The
  // type follows the new name at once, with no second call to AbrirTabla.
  EXPECT_EQ(b->datos.GetNombreTabla(), "ensayo");
  EXPECT_EQ(b->datos.FTipoTabla, TXTtable);
  // The new path takes the second position, where "Nueva tabla_1" stood, instead of going to the
  // end.
  EXPECT_EQ(entorno_.principal.abiertas,
            (std::vector<std::string>{"Nueva tabla", "/d/ensayo.txt.txt", "Nueva tabla_2"}));
}

// --- Reading -------------------------------------------------------------------------------

TEST_F(VentanaDeDatosTest, UnaTablaNuevaTieneDosColumnasIndefinidasYUnaFila) {
  auto v = Abrir("Nueva tabla");
  const TGrilla& t = v->datos.Tabla();
  EXPECT_EQ(v->datos.FTipoTabla, NewTable);
  EXPECT_EQ(t.LeerNroCampos(), 2);
  EXPECT_EQ(t.LeerNroRegistros(), 1);
  // Columns count from 1, as rows do.
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(t.LeerTipoDato(j), tdIndefinido);
    EXPECT_EQ(t.LeerAlineacion(j), taLeftJustify);
    EXPECT_EQ(t.LeerValorPerdido(j), "");
  }
  // Compared by address: after a successful opening the grid must send its events to this window's
  // own table.
  EXPECT_EQ(v->grilla.eventosDe, &t);
  EXPECT_EQ(t.Fextensionpordefecto, ".CDB2");
}

TEST_F(VentanaDeDatosTest, LasTablasQueNoSeLeenDanTresYQuedanSinEventos) {
  // Unknown extensions keep type 0; readers of later formats are not registered here.
  for (const char* nombre : {"/d/a.sav", "/d/a.CDB", "/d/a.db", "/d/a.dbf", "/d/a.txt", "/d/a.xls",
                             "/d/a.rec", "iris.r&datasets"}) {
    auto v = Abrir(nombre, 3);
    EXPECT_EQ(v->grilla.eventosDe, nullptr) << nombre;
  }
  // The type is settled from the name, so it can be read although the opening failed. The
  // temporary window lives until the end of the full expression, long enough for this access.
  EXPECT_EQ(Abrir("/d/a.sav", 3)->datos.FTipoTabla, CDBtable);
}

TEST_F(VentanaDeDatosTest, LaTablaCDB2PasaDelLectorALaVentana) {
  const std::string ruta = ArchivoCDB2("ensayo.cdb2");
  auto v = Abrir(ruta);
  EXPECT_EQ(v->datos.FTipoTabla, CDB2Table);
  EXPECT_EQ(v->datos.Tabla().LeerNroRegistros(), 2);
  EXPECT_EQ(v->datos.Tabla().LeerCelda(Row{2}, Col{2}), "b");
  EXPECT_EQ(v->grilla.eventosDe, &v->datos.Tabla());
  // A damaged file and a missing one (whose reader raises) fail alike.
  const std::string danado = carpetas_.Escribir("danado.cdb2", "no es una tabla\r\n");
  EXPECT_EQ(Abrir(danado, 3)->grilla.eventosDe, nullptr);
  // The reader's exception must not leave AbrirTabla; it becomes the same 3 that the damaged file
  // gives.
  EXPECT_EQ(Abrir(carpetas_.Ruta("falta.cdb2"), 3)->grilla.eventosDe, nullptr);
}

TEST_F(VentanaDeDatosTest, LosLectoresRegistradosDecidenElResultado) {
  std::vector<std::string> leidos;
  int resultado = 2;
  // The reader captures resultado by reference, so changing the variable between two openings
  // changes its answer. Both .csv and .txt arrive here.
  FormatosRegistrados().AbrirTablaTexto = [&](TGrilla& t, const std::string& archivo) {
    // The grid routes no events to a table being read.
    EXPECT_EQ(static_cast<GrillaSinVentana*>(t.FDisplay)->eventosDe, nullptr);
    leidos.push_back(archivo);
    return resultado;
  };
  FormatosRegistrados().Leertablaxls = [](TGrilla&, const std::string&) -> int {
    throw std::runtime_error("hoja dañada");
  };
  // The 2 reaches the caller unchanged, but only 1 connects the grid's events.
  EXPECT_EQ(Abrir("/d/x.csv", 2)->grilla.eventosDe, nullptr);
  resultado = 1;
  auto v = Abrir("/d/x.txt", 1);
  EXPECT_EQ(v->grilla.eventosDe, &v->datos.Tabla());
  EXPECT_EQ(leidos, (std::vector<std::string>{"/d/x.csv", "/d/x.txt"}));
  EXPECT_EQ(Abrir("/d/x.xlsx", 3)->grilla.eventosDe, nullptr);
}

TEST_F(VentanaDeDatosTest, ElTextoDeUnResultadoSeVuelveTabla) {
  // Without an open wizard there is nothing to build from; the opener closes the window.
  Abrir("Nueva.TXR", 3)->datos.FormClose(true);
  // Of the four data rows the two marked "*" are left out, so preview rows 1 and 3 become records
  // 1 and 2. Column 0 holds only marks and gives no field, which leaves two fields.
  VistaDePrueba vista({{"", "Bloque", "Peso"},
                       {"", "1", "2.5"},
                       {"*", "2", "omitida"},
                       {"", "3", "sd"},
                       {"*", "4", "omitida"}});
  // The pointer refers to a local, so vista is declared before the window that reads it and
  // outlives it.
  InstalarImporTexto(&vista);
  auto v = Abrir("Nueva.TXR");
  const TGrilla& t = v->datos.Tabla();
  EXPECT_EQ(v->datos.FTipoTabla, TXTtable);
  EXPECT_EQ(v->datos.GetFileName(), "Nueva.TXR");
  EXPECT_EQ(v->datos.Caption(), "Nueva");
  ASSERT_EQ(t.LeerNroCampos(), 2);
  ASSERT_EQ(t.LeerNroRegistros(), 2);
  EXPECT_EQ(t.LeerEtiqueta(1), "Bloque");
  EXPECT_EQ(t.LeerEtiqueta(2), "Peso");
  EXPECT_EQ(t.LeerCelda(Row{1}, Col{1}), "1");
  EXPECT_EQ(t.LeerCelda(Row{1}, Col{2}), "2.5");
  EXPECT_EQ(t.LeerCelda(Row{2}, Col{1}), "3");
  // "2.5" had already made this column real, so "sd", which is no number, ends up as an empty
  // cell.
  EXPECT_EQ(t.LeerCelda(Row{2}, Col{2}), "");
  // The first value written into each undefined column decides its type.
  EXPECT_EQ(t.LeerTipoDato(1), tdReal);
  EXPECT_EQ(t.LeerTipoDato(2), tdReal);
  // The number agrees with the two records built, not with the four data rows of the preview.
  EXPECT_EQ(entorno_.principal.edit1, "Registro 2");
  EXPECT_EQ(v->grilla.eventosDe, &t);
}

// --- Saving --------------------------------------------------------------------------------

TEST_F(VentanaDeDatosTest, ElDialogoDeGuardarComo) {
  auto v = Abrir("Nueva tabla");
  // With no file name scripted, the recorded dialog behaves as if the user had cancelled it.
  EXPECT_FALSE(v->datos.GuardarTablaComo());  // cancelled
  ASSERT_EQ(ui_.ui.pedidos.size(), 1u);
  const PedidoDeArchivo& p = ui_.ui.pedidos[0];
  EXPECT_EQ(p.titulo, "Guardar tabla como ...");
  EXPECT_EQ(p.filtro,
            "Archivos Corvana2(*.CDB2) (*.CDB2);;Archivos Corvana1(*.CDB) (*.CDB);;"
            "Archivos Excel xls (*.XLS) (*.xls);;Archivos Excel xlsx (*.XLSX) (*.xlsx);;"
            "Texto(*.txt) (*.txt);;Archivos DBASE(*.DBF) (*.DBF);;"
            "Archivos Palvox(*.PVDB) (*.PVDB);;Archivos Paradox (*.DB) (*.DB)");
  // The blank of "Nueva tabla" becomes a point in the proposed name.
  EXPECT_EQ(p.nombrePropuesto, "Nueva.tabla");
  EXPECT_EQ(p.extensionPorDefecto, ".CDB2");
  EXPECT_TRUE(p.guardar);
  // The dialog is told not to ask about replacing a file because the window puts that question
  // itself; otherwise the user would be asked twice.
  EXPECT_TRUE(p.sinConfirmarReemplazo);
}

TEST_F(VentanaDeDatosTest, GuardarComoCDB2CambiaLaIdentidadYLuegoSeGuardaEnElLugar) {
  auto v = Abrir("Nueva tabla");
  v->datos.Tabla().SetEditada(true);
  const std::string ruta = carpetas_.Ruta("x.CDB2");
  ui_.ui.archivos.push_back(ruta);
  // A new table has no file yet, so plain saving goes through the dialog and uses the scripted
  // name.
  ASSERT_TRUE(v->datos.GuardarTabla());
  EXPECT_EQ(v->datos.GetFileName(), ruta);
  EXPECT_EQ(v->datos.Caption(), "x");
  EXPECT_EQ(v->datos.FTipoTabla, CDB2Table);
  EXPECT_FALSE(v->datos.Tabla().FEditada);
  EXPECT_EQ(
      ui_.ui.Textos(),
      (std::vector<std::string>{"La tabla activa se ha guardado como una base de datos .CDB2"}));
  EXPECT_EQ(entorno_.principal.abiertas, (std::vector<std::string>{ruta}));
  // Later saves write in place, without a dialog or a message.
  v->datos.Tabla().GrabarCelda(Row{1}, Col{2}, "nuevo");
  ASSERT_TRUE(v->datos.GuardarTabla());
  EXPECT_EQ(ui_.ui.pedidos.size(), 1u);
  EXPECT_EQ(ui_.ui.mensajes.size(), 1u);
  // An unscripted question counts as Cancel and would give false, so closing here also proves that
  // the save in place left the table unedited.
  EXPECT_TRUE(v->datos.FormClose(false));
  EXPECT_EQ(Abrir(ruta)->datos.Tabla().LeerCelda(Row{1}, Col{2}), "nuevo");
}

TEST_F(VentanaDeDatosTest, UnaTablaCDB2GuardadaComoOtraNoDiceNada) {
  auto v = Abrir(ArchivoCDB2("a.cdb2"));
  // No writer is registered in this test, yet .pvdb is saved, unlike the extensions tried in
  // SinEscritorNadaSeEscribeNiSeBorraYSeAvisa.
  ui_.ui.archivos.push_back(carpetas_.Ruta("b.pvdb"));
  ASSERT_TRUE(v->datos.GuardarTablaComo());
  EXPECT_EQ(v->datos.Caption(), "b");
  EXPECT_TRUE(ui_.ui.mensajes.empty());
}

TEST_F(VentanaDeDatosTest, ReemplazarUnArchivoSePreguntaYNoLoToca) {
  const std::string ruta = carpetas_.Escribir("x.cdb2", "anterior");
  auto v = Abrir("Nueva tabla");
  ui_.ui.archivos.push_back(ruta);
  ui_.ui.respuestas.push_back(Respuesta::No);
  // Answering No makes the whole save fail: the file keeps its content and the table its name.
  EXPECT_FALSE(v->datos.GuardarTablaComo());
  EXPECT_EQ(ui_.ui.preguntas,
            (std::vector<std::string>{"La tabla \"" + ruta + "\" existe, ¿la quiere reemplazar?"}));
  EXPECT_EQ(CarpetasDePrueba::Leer(ruta), "anterior");
  EXPECT_EQ(v->datos.GetFileName(), "Nueva tabla");
  ui_.ui.archivos.push_back(ruta);
  ui_.ui.respuestas.push_back(Respuesta::Si);
  EXPECT_TRUE(v->datos.GuardarTablaComo());
  EXPECT_NE(CarpetasDePrueba::Leer(ruta), "anterior");
}

TEST_F(VentanaDeDatosTest, SinEscritorNadaSeEscribeNiSeBorraYSeAvisa) {
  auto v = Abrir("Nueva tabla");
  v->datos.Tabla().SetEditada(true);
  const std::string existente = carpetas_.Escribir("viejo.dbf", "dbase");
  for (const std::string& nombre :
       {carpetas_.Ruta("x.CSV"), carpetas_.Ruta("x.CDB"), carpetas_.Ruta("x.DB"), existente,
        carpetas_.Ruta("x.txt"), carpetas_.Ruta("x.xlsx")}) {
    ui_.ui.archivos.push_back(nombre);
    // An answer is queued on each pass although only viejo.dbf exists and needs one. Those left
    // over are also Si, so a later question gets the same answer.
    ui_.ui.respuestas.push_back(Respuesta::Si);  // replace the existing one
    ui_.ui.mensajes.clear();
    EXPECT_FALSE(v->datos.GuardarTablaComo()) << nombre;
    ASSERT_EQ(ui_.ui.mensajes.size(), 1u) << nombre;
    EXPECT_EQ(ui_.ui.mensajes[0].tipo, TipoMensaje::Advertencia);
    EXPECT_NE(ui_.ui.mensajes[0].texto.find("Nueva tabla"), std::string::npos);
    // One check covers both sides: a missing file must not be created, and the existing one must
    // not be deleted.
    EXPECT_EQ(fs::Existe(nombre), nombre == existente) << nombre;
  }
  EXPECT_EQ(CarpetasDePrueba::Leer(existente), "dbase");
  EXPECT_EQ(v->datos.FTipoTabla, NewTable);
  EXPECT_TRUE(v->datos.Tabla().FEditada);
  EXPECT_EQ(entorno_.principal.abiertas, (std::vector<std::string>{"Nueva tabla"}));
}

TEST_F(VentanaDeDatosTest, UnGuardadoCDB2FallidoDejaLaTablaComoEstaba) {
  auto v = Abrir("Nueva tabla");
  v->datos.Tabla().SetEditada(true);
  // The folder does not exist, so the writing itself fails after the dialog has given a name.
  // Name, type, edited mark and open list must therefore not change before the file is written.
  ui_.ui.archivos.push_back(carpetas_.Ruta("no/existe/x.cdb2"));
  EXPECT_FALSE(v->datos.GuardarTablaComo());
  EXPECT_EQ(v->datos.GetFileName(), "Nueva tabla");
  EXPECT_EQ(v->datos.FTipoTabla, NewTable);
  EXPECT_TRUE(v->datos.Tabla().FEditada);
  EXPECT_EQ(entorno_.principal.abiertas, (std::vector<std::string>{"Nueva tabla"}));
}

TEST_F(VentanaDeDatosTest, LasExportacionesDejanLaTablaAtadaASuArchivo) {
  std::vector<std::string> escritos;
  bool exito = true;
  FormatosRegistrados().GuardarTablaTXT = [&](TGrilla& t, const std::string& archivo) {
    escritos.push_back(archivo);
    t.SetEditada(false);  // even a writer that clears the mark does not clear it
    return exito;
  };
  // The copy holds the same references, so both writers append to escritos and obey exito.
  FormatosRegistrados().GuardarTablaXLS = FormatosRegistrados().GuardarTablaTXT;
  const std::string ruta = ArchivoCDB2("a.cdb2");
  auto v = Abrir(ruta);
  v->datos.Tabla().SetEditada(true);
  ui_.ui.archivos = {carpetas_.Ruta("a.txt"), carpetas_.Ruta("a.xls")};
  EXPECT_TRUE(v->datos.GuardarTablaComo());
  EXPECT_TRUE(v->datos.GuardarTablaComo());
  EXPECT_EQ(escritos, (std::vector<std::string>{carpetas_.Ruta("a.txt"), carpetas_.Ruta("a.xls")}));
  // Unlike saving as .CDB2, an export renames nothing: the table still belongs to a.cdb2 and still
  // counts as edited, so closing it would ask.
  EXPECT_EQ(v->datos.GetFileName(), ruta);
  EXPECT_EQ(v->datos.FTipoTabla, CDB2Table);
  EXPECT_TRUE(v->datos.Tabla().FEditada);
  EXPECT_EQ(entorno_.principal.abiertas, (std::vector<std::string>{ruta}));
  // A cancelled or failed export is no save.
  exito = false;
  ui_.ui.archivos = {carpetas_.Ruta("b.txt")};
  EXPECT_FALSE(v->datos.GuardarTablaComo());
}

// --- Closing -------------------------------------------------------------------------------

std::string Pregunta(const std::string& primera) {
  return primera + "\n(para omitir este diálogo apriete la tecla [Ctrl] mientras cierra la tabla)";
}

TEST_F(VentanaDeDatosTest, LaPreguntaDeCierreVaPorTipo) {
  // This reader reports success without touching the disk, so t.txt need not exist.
  FormatosRegistrados().AbrirTablaTexto = [](TGrilla&, const std::string&) { return 1; };
  auto nueva = Abrir("Nueva tabla");
  auto texto = Abrir(carpetas_.Ruta("t.txt"));
  auto propia = Abrir(ArchivoCDB2("p.cdb2"));
  for (Ventana* v : {nueva.get(), texto.get(), propia.get()}) {
    v->datos.Tabla().SetEditada(true);
    EXPECT_FALSE(v->datos.FormClose(false));  // unscripted: Cancel
  }
  EXPECT_EQ(ui_.ui.preguntas,
            (std::vector<std::string>{
                Pregunta("La tabla \"Nueva tabla\" no ha sido guardada, ¿la quiere guardar?"),
                Pregunta("La tabla \"t\" ha sido importada, ¿la quiere guardar?"),
                Pregunta("La tabla \"p\" (ha sido modificada, ¿la quiere guardar?")}));
  // Cancelled windows stay, still listed among the open tables.
  EXPECT_EQ(entorno_.principal.abiertas.size(), 3u);
  EXPECT_EQ(entorno_.principal.titulo, "Corvana");
}

TEST_F(VentanaDeDatosTest, SiNoCancelarYCtrl) {
  auto v = Abrir("Nueva tabla");
  TGrilla* tabla = &v->datos.Tabla();
  v->datos.Activar();
  tabla->SetEditada(true);
  // Yes whose save is cancelled keeps the window.
  ui_.ui.respuestas = {Respuesta::Si};
  // No file name is scripted, so the dialog opened by the Yes is cancelled, and that cancels the
  // closing too.
  EXPECT_FALSE(v->datos.FormClose(false));
  EXPECT_EQ(lastdata, tabla);
  // Yes whose save succeeds lets it go, and takes the new name off the list.
  ui_.ui.respuestas = {Respuesta::Si};
  ui_.ui.archivos = {carpetas_.Ruta("g.cdb2")};
  EXPECT_TRUE(v->datos.FormClose(false));
  // The active table is forgotten by FormClose itself, while the window object still exists.
  EXPECT_EQ(lastdata, nullptr);
  EXPECT_TRUE(entorno_.principal.abiertas.empty());
  EXPECT_TRUE(fs::Existe(carpetas_.Ruta("g.cdb2")));

  auto w = Abrir("Nueva tabla");
  w->datos.Tabla().SetEditada(true);
  ui_.ui.respuestas = {Respuesta::No};
  EXPECT_TRUE(w->datos.FormClose(false));
  // Ctrl held down, or a table not edited, goes without a question.
  const std::size_t preguntas = ui_.ui.preguntas.size();
  auto x = Abrir("Nueva tabla");
  x->datos.Tabla().SetEditada(true);
  EXPECT_TRUE(x->datos.FormClose(true));
  auto y = Abrir("Nueva tabla");
  y->datos.Tabla().SetEditada(false);
  EXPECT_TRUE(y->datos.FormClose(false));
  EXPECT_EQ(ui_.ui.preguntas.size(), preguntas);
}

TEST_F(VentanaDeDatosTest, CerrarLlevaElArchivoAlFrenteDeLosRecientesAunCancelando) {
  const std::string ruta = ArchivoCDB2("r.cdb2");
  entorno_.principal.recientes = {"/otro.cdb2", ruta};
  auto v = Abrir(ruta);
  v->datos.Tabla().SetEditada(true);
  EXPECT_FALSE(v->datos.FormClose(false));  // Cancel
  // The path was already second in the list; it moves to the front and is not repeated.
  EXPECT_EQ(entorno_.principal.recientes, (std::vector<std::string>{ruta, "/otro.cdb2"}));
  EXPECT_EQ(entorno_.principal.listadosDeRecientes, 1);
  entorno_.principal.recientes = {"/otro.cdb2"};
  EXPECT_TRUE(v->datos.FormClose(true));  // Ctrl
  // This time the path was absent from the list, so it is inserted ahead of the other entry.
  EXPECT_EQ(entorno_.principal.recientes, (std::vector<std::string>{ruta, "/otro.cdb2"}));
  // A table without a file leaves the list alone.
  auto nueva = Abrir("Nueva tabla");
  EXPECT_TRUE(nueva->datos.FormClose(true));
  // The two closings of r.cdb2 account for both listings; closing the new table added none.
  EXPECT_EQ(entorno_.principal.listadosDeRecientes, 2);
}

// --- Activation and destruction ------------------------------------------------------------

TEST_F(VentanaDeDatosTest, ActivarHaceActivaLaTablaYLeLlevaCtrlR) {
  auto a = Abrir("Nueva tabla");
  auto b = Abrir(ArchivoCDB2("b.cdb2"));
  QAction anterior;
  QAction propio;
  anterior.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  // A global now points at a local action, so it is set back to null at the end of the test,
  // before the action is destroyed.
  LastMenuItem = &anterior;
  b->datos.Tabla().MiLastMenu = &propio;

  a->datos.Activar();
  EXPECT_EQ(lastdata, &a->datos.Tabla());
  EXPECT_EQ(entorno_.principal.titulo, "Corvana - Nueva tabla");
  EXPECT_EQ(entorno_.calculadoraOcultada, 1);
  a->datos.Activar();
  EXPECT_EQ(entorno_.calculadoraOcultada, 1);  // the same table: the calculator stays
  b->datos.Activar();
  EXPECT_EQ(entorno_.calculadoraOcultada, 2);
  EXPECT_EQ(entorno_.principal.titulo, "Corvana - b");
  // The shortcut moves instead of being copied: it is taken from the previous action and given to
  // the one the activated table remembers, so that Ctrl+R belongs to one action at a time.
  EXPECT_TRUE(anterior.shortcut().isEmpty());
  EXPECT_EQ(propio.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_EQ(LastMenuItem, &propio);
  LastMenuItem = nullptr;
}

TEST_F(VentanaDeDatosTest, DestruirLiberaLosSelectoresYLaTablaActiva) {
  auto v = Abrir("Nueva tabla");
  // Opening already gave the table one selector. The one added below makes two, hence the counts
  // of 2 for resets and releases.
  ASSERT_NE(v->datos.Tabla().MiPSelvar, nullptr);
  // Created with new and never deleted here: the table takes ownership and releases it on
  // destruction.
  v->datos.Tabla().MiDSelvar =
      new prueba::SelectorDeVariablesDePrueba(entorno_.reiniciosDeSelector, entorno_.selectoresLiberados);
  v->datos.ResetearSelvar();
  EXPECT_EQ(entorno_.reiniciosDeSelector, 2);
  v->datos.Activar();
  v.reset();
  EXPECT_EQ(entorno_.selectoresLiberados, 2);
  // Destroying the active window must also clear the global, or it would point at a table that no
  // longer exists.
  EXPECT_EQ(lastdata, nullptr);
}

}  // namespace window_table_test
}  // namespace corvana
