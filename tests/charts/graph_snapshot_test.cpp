// A single graph in a file of its own and the undo snapshots: the record alone, written
// whole before it is listed, the size limit of undo, undo going back state by state, names
// that never meet, the release of a graph's files, and the folder or the disk failing.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "charts/graph_collection.h"
#include "charts/graph_file_codec.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/errors.h"
#include "core/platform/codepage1252.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "tests/charts/graph_window_double.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace graph_snapshot_test {

using prueba::CarpetasDePrueba;
using prueba::VentanaDeGraficosDePrueba;
namespace stdfs = std::filesystem;

// The graph's record as the graph file writes it.
std::string Registro(TGrafico& g) {
  TEscritorGrafico escritor;
  g.guardar(escritor);
  return escritor.Contenido();
}

std::string Bytes(TGrafico& g) { return CodePage1252::CodificarArchivo(Registro(g)); }

// A scatter series of `items` points, the first `conValor` of which hold one value.
void AgregarDispersion(TGrafico& g, int items, int conValor, const std::string& nombre = "y") {
  auto serie = CrearSerieGrafica(stScatterPlot, &g);
  serie->SetEtiqueta(nombre);
  serie->PrepararParaCargarDatos(items);
  for (int i = 1; i <= items; ++i) {
    TItemGrafico* item = TItemGrafico::Create<TScatterplotItem>(serie.get());
    item->setXX(i);
    // Sized as a chart sizes its points, which is what a point's record reads back.
    item->SetSize(serie->FSize);
    if (i <= conValor) item->FDatos.Setvalue(1, 0.5 * i);
  }
  serie->Update();
  g.AddSerie(std::move(serie));
}

// The graph window's undo, as the window runs it: the newest snapshot goes, the one now last
// is read back, and the redraw is not recorded.
void Deshacer(TGraficos& graficos, TGrafico& g) {
  ASSERT_GT(g.listaundofiles.size(), 1u);
  g.eliminardelalistaundofiles(static_cast<int>(g.listaundofiles.size()) - 1);
  graficos.cargargrafico(g, g.listaundofiles.back());
  g.Setundoactivo(false);
  g.Show();
}

class Instantaneas : public ::testing::Test {
 protected:
  Instantaneas() {
    ventana.lienzo = &lienzo;
    RUTATEMPORAL = carpeta.Ruta("trabajo/");
  }
  ~Instantaneas() override { RUTATEMPORAL = anterior; }

  TGrafico& Nuevo(int items = 3, int conValor = 3) {
    auto g = std::make_unique<TGrafico>();
    AgregarDispersion(*g, items, conValor);
    return *graficos.AddGrafico(std::move(g));
  }

  const std::string anterior = RUTATEMPORAL;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  CarpetasDePrueba carpeta;
  LienzoSinVentana lienzo{QSize(400, 300)};
  VentanaDeGraficosDePrueba ventana;
  TGraficos graficos;
};

TEST_F(Instantaneas, GuardarGraficoEscribeSoloElRegistroYCargarGraficoLoLeeEnOtroGrafico) {
  TGrafico& origen = Nuevo();
  origen.Titulo->SetText("Rinde");
  origen.coordenadas->PrimerEjeY().Fticksinteriores = true;
  TGrafico& destino = Nuevo(7, 2);
  graficos.filename = carpeta.Ruta("coleccion.cgb");
  graficos.modificado = false;
  graficos.versionalmacenada = 1;

  const std::string archivo = carpeta.Ruta("uno.tmp");
  TGraficos::guardargrafico(origen, archivo);
  const std::string escrito = CarpetasDePrueba::Leer(archivo);
  EXPECT_EQ(escrito, Bytes(origen));
  EXPECT_FALSE(escrito.starts_with("@@CorvaGraph@@"));
  EXPECT_EQ(escrito.find("{@@ADITIONS@@}"), std::string::npos);
  EXPECT_EQ(graficos.filename, carpeta.Ruta("coleccion.cgb"));
  EXPECT_FALSE(graficos.modificado);
  EXPECT_EQ(graficos.Count(), 2);

  // Read as this program's version although the collection came from a version-1 file: the
  // inner-ticks line is there.
  ventana.llamadas.clear();
  graficos.cargargrafico(destino, archivo);
  EXPECT_EQ(destino.Count(), 1);
  EXPECT_EQ(destino.getSerie(0)->Count(), 3);
  EXPECT_TRUE(destino.coordenadas->PrimerEjeY().Fticksinteriores);
  EXPECT_EQ(Registro(destino), Registro(origen));
  EXPECT_EQ(ventana.llamadas, (std::vector<std::string>{"HabilitarPestanas",
                                                        "SeleccionarPestanaDeGrafico(1)"}));
  EXPECT_EQ(graficos.Count(), 2);
  EXPECT_FALSE(graficos.modificado);

  EXPECT_THROW(graficos.cargargrafico(destino, carpeta.Ruta("no existe.tmp")), ErrorCorvana);
}

// Each pass with undo active writes the graph as it stands before drawing, then lists the
// file; the flag is on after every pass.
TEST_F(Instantaneas, CadaPasadaConDeshacerActivoCreaLaCarpetaYEscribeAntesDeListar) {
  ASSERT_FALSE(stdfs::exists(RUTATEMPORAL));
  TGrafico& g = Nuevo();
  std::vector<std::string> esperados;
  for (const char* titulo : {"uno", "dos"}) {
    g.Titulo->SetText(titulo);
    esperados.push_back(Bytes(g));
    g.Show();
    EXPECT_TRUE(g.Fundoactivo);
  }
  ASSERT_EQ(g.listaundofiles.size(), 2u);
  EXPECT_EQ(stdfs::status(RUTATEMPORAL).permissions() & stdfs::perms::all, stdfs::perms::owner_all);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(stdfs::path(g.listaundofiles[i]).parent_path(), stdfs::path(RUTATEMPORAL).parent_path());
    EXPECT_EQ(CarpetasDePrueba::Leer(g.listaundofiles[i]), esperados[i]);
  }
}

struct CasoDeLimite {
  const char* nombre;
  int items;
  int conValor;
  int pasadas;
  // The pass before which undo is switched off; -1 for none.
  int sinDeshacer;
  std::size_t entradas;
};

TEST_F(Instantaneas, SoloLosGraficosDeHasta5000ItemsYValoresTomanInstantaneas) {
  const CasoDeLimite casos[] = {
      {"4000 items + 1000 values", 4000, 1000, 2, -1, 2},
      {"4000 items + 1001 values", 4000, 1001, 2, -1, 0},
      {"5001 items, no values", 5001, 0, 2, -1, 0},
      {"5000 items, no values", 5000, 0, 1, -1, 1},
      {"undo off before one pass", 3, 3, 3, 1, 2},
  };
  for (const CasoDeLimite& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TGrafico& g = Nuevo(caso.items, caso.conValor);
    for (int pasada = 0; pasada < caso.pasadas; ++pasada) {
      if (pasada == caso.sinDeshacer) g.Setundoactivo(false);
      g.Show();
      EXPECT_TRUE(g.Fundoactivo);
    }
    EXPECT_EQ(g.listaundofiles.size(), caso.entradas);
    EXPECT_EQ(g.getUndoActivo(), caso.entradas > 0);
  }
}

TEST_F(Instantaneas, DeshacerVuelveAlSegundoEstadoYLuegoAlPrimero) {
  TGrafico& g = Nuevo();
  const auto pasada = [&g] {
    g.Show();
    return Registro(g);
  };
  const std::string primero = pasada();
  g.getSerie(0)->Fbrush.Color = 0x0000FF;
  g.Titulo->Font.Height = -21;
  const std::string segundo = pasada();
  g.FEtiquetas.addEtiqueta(20, 20, nullptr, "nota");
  g.coordenadas->EjeX->SetMax(40);
  pasada();
  ASSERT_EQ(g.listaundofiles.size(), 3u);
  const std::string tercero = g.listaundofiles[2];

  Deshacer(graficos, g);
  EXPECT_EQ(g.listaundofiles.size(), 2u);
  EXPECT_FALSE(stdfs::exists(tercero));
  EXPECT_EQ(Registro(g), segundo);
  Deshacer(graficos, g);
  EXPECT_EQ(g.listaundofiles.size(), 1u);
  EXPECT_EQ(Registro(g), primero);
  EXPECT_NE(segundo, primero);
}

TEST_F(Instantaneas, UnTituloEditadoConservaSuTextoYRecuperaSuLetraYSuLugar) {
  TGrafico& g = Nuevo();
  g.Titulo->SetDefaultPos(false);
  g.Titulo->Fleft = 1.25;
  g.Titulo->FTop = 1.5;
  g.Show();
  const TFont letra = g.Titulo->Font;
  const double izquierda = g.Titulo->Fleft;
  const double arriba = g.Titulo->FTop;
  // The user types a title of their own, with another font, and moves it.
  g.Titulo->setEditado(false);
  g.Titulo->SetText("Rinde por parcela");
  g.Titulo->setEditado(true);
  g.Titulo->Font.Height = -30;
  g.Titulo->Font.Italic = !letra.Italic;
  g.Titulo->Fleft = 2.75;
  g.Titulo->FTop = 0.5;
  g.Show();

  Deshacer(graficos, g);
  EXPECT_EQ(g.Titulo->FText, "Rinde por parcela");
  EXPECT_EQ(g.Titulo->Font.Height, letra.Height);
  EXPECT_EQ(g.Titulo->Font.Italic, letra.Italic);
  EXPECT_FALSE(g.Titulo->FDefaultPos);
  EXPECT_EQ(g.Titulo->Fleft, izquierda);
  EXPECT_EQ(g.Titulo->FTop, arriba);
}

// The typed sample as a version-1 file: no inner-ticks line, an opacity-less brush, no
// extra parameters.
std::string MuestraDeVersionUno() {
  const std::string muestra = CarpetasDePrueba::Leer(carpetas::Programa() +
                                                     "tests/fixtures/charts/un_grafico.cgb");
  std::vector<std::string> lineas = PartirEnLineas(CodePage1252::DecodificarArchivo(muestra));
  lineas[1] = "1";
  std::erase(lineas, "Eje_tickinteriores=0");
  for (std::string& linea : lineas) {
    if (linea == "255;0.3") linea = "255";
    if (linea.starts_with("AditionalParameters=")) linea.clear();
  }
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  return CodePage1252::CodificarArchivo(texto);
}

TEST_F(Instantaneas, TrasAbrirUnArchivoDeVersionUnoDeshacerRestauraElGrafico) {
  graficos.cargar(carpeta.Escribir("viejo.cgb", MuestraDeVersionUno()));
  ASSERT_EQ(graficos.versionalmacenada, 1);
  ASSERT_EQ(graficos.Count(), 1);
  TGrafico& g = *graficos.GetGrafico(0);
  g.Show();
  const std::string abierto = Registro(g);
  g.getSerie(0)->FSize = 14;
  g.coordenadas->EjeX->Fticksinteriores = true;
  g.Show();
  Deshacer(graficos, g);
  EXPECT_EQ(Registro(g), abierto);
  EXPECT_EQ(g.getcaption(), "Ensayo 1");
}

// The snapshot's serial, the last number of its name.
long long Serie(const std::string& archivo) {
  const std::string nombre = stdfs::path(archivo).stem().string();
  return std::stoll(nombre.substr(nombre.rfind('-') + 1));
}

// The background colour of the graph a snapshot holds.
TColor FondoGuardado(const std::string& archivo) {
  TGrafico leido;
  TLectorGrafico lector(CodePage1252::DecodificarArchivo(CarpetasDePrueba::Leer(archivo)));
  leido.cargar(lector);
  return leido.FColor;
}

// Index 1 with 12 entries and index 11 with 2 entries ran together to the same name; every
// entry of every list names a file of its own, also once graphs were deleted and the rest
// renumbered, and a name already taken in the folder is passed over.
TEST_F(Instantaneas, CadaEntradaNombraUnArchivoPropioAunTrasBorrarGraficos) {
  for (int i = 0; i < 12; ++i) Nuevo(2, 2);
  TGrafico& uno = *graficos.GetGrafico(1);
  TGrafico& once = *graficos.GetGrafico(11);
  for (int k = 0; k < 13; ++k) uno.Show();
  for (int k = 0; k < 3; ++k) once.Show();
  EXPECT_TRUE(std::regex_match(stdfs::path(uno.listaundofiles[12]).filename().string(),
                               std::regex(R"(G1-12-\d+\.tmp)")));
  EXPECT_TRUE(std::regex_match(stdfs::path(once.listaundofiles[2]).filename().string(),
                               std::regex(R"(G11-2-\d+\.tmp)")));

  // Graph 0 goes: graph 1 is now at index 0, graph 11 at 10.
  graficos.deleteGrafico(graficos.GetGrafico(0));
  uno.FColor = 0x00FFFF;
  uno.Show();
  // Names that the next serials would take are in the folder already.
  const long long ultima = Serie(uno.listaundofiles.back());
  const std::string ocupado = RUTATEMPORAL + "G10-3-" + std::to_string(ultima + 1) + ".tmp";
  const std::string enlace = RUTATEMPORAL + "G10-3-" + std::to_string(ultima + 2) + ".tmp";
  const std::string destinoDelEnlace = carpeta.Ruta("fuera.txt");
  carpeta.Escribir("trabajo/" + stdfs::path(ocupado).filename().string(), "ajeno");
  stdfs::create_symlink(destinoDelEnlace, enlace);
  once.FColor = 0xFF00FF;
  once.Show();
  EXPECT_EQ(Serie(once.listaundofiles.back()), ultima + 3);
  EXPECT_EQ(CarpetasDePrueba::Leer(ocupado), "ajeno");
  EXPECT_FALSE(stdfs::exists(destinoDelEnlace));

  std::set<std::string> nombres;
  std::size_t entradas = 0;
  for (int i = 0; i < graficos.Count(); ++i) {
    TGrafico& g = *graficos.GetGrafico(i);
    for (const std::string& f : g.listaundofiles) {
      nombres.insert(f);
      ++entradas;
    }
  }
  EXPECT_EQ(nombres.size(), entradas);
  EXPECT_EQ(uno.listaundofiles.size(), 14u);
  EXPECT_EQ(once.listaundofiles.size(), 4u);
  // Each file holds its own graph's state.
  EXPECT_EQ(FondoGuardado(uno.listaundofiles.back()), 0x00FFFFu);
  EXPECT_EQ(FondoGuardado(once.listaundofiles.back()), 0xFF00FFu);
}

TEST_F(Instantaneas, LiberarUnGraficoBorraLosArchivosDeSuLista) {
  TGrafico& g = Nuevo();
  TGrafico& otro = Nuevo();
  g.Show();
  g.Show();
  otro.Show();
  const std::vector<std::string> archivos = g.listaundofiles;
  graficos.deleteGrafico(&g);
  for (const std::string& f : archivos) EXPECT_FALSE(stdfs::exists(f)) << f;
  EXPECT_TRUE(stdfs::exists(otro.listaundofiles[0]));
}

// What stands where the working folder should be: a file, or a link to a folder elsewhere.
TEST_F(Instantaneas, UnaCarpetaQueNoSePuedeCrearDaElMensajeYNadaSeDibujaNiSeLista) {
  const std::string archivo = carpeta.Escribir("ocupado", "x");
  stdfs::create_directories(carpeta.Ruta("otra"));
  stdfs::create_symlink(carpeta.Ruta("otra"), carpeta.Ruta("enlace"));
  for (const std::string& ruta : {archivo + "/sub/", carpeta.Ruta("enlace/")}) {
    SCOPED_TRACE(ruta);
    RUTATEMPORAL = ruta;
    TGrafico& g = Nuevo();
    const int antes = lienzo.imagenesTomadas;
    try {
      g.Show();
      ADD_FAILURE() << "drawn without a working folder";
    } catch (const ErrorCorvana& e) {
      EXPECT_EQ(std::string(e.what()), "No se puede crear el directorio " + ruta);
    }
    EXPECT_EQ(lienzo.imagenesTomadas, antes);
    EXPECT_TRUE(g.listaundofiles.empty());
  }
  EXPECT_TRUE(stdfs::is_empty(carpeta.Ruta("otra")));
}

TEST_F(Instantaneas, UnaInstantaneaQueNoSeEscribeEnteraDaElErrorYNoSeLista) {
  TGrafico& g = Nuevo();
  g.Show();
  ASSERT_EQ(g.listaundofiles.size(), 1u);
  const int antes = lienzo.imagenesTomadas;
  {
    const prueba::DiscoLleno lleno(64);
    try {
      g.Show();
      ADD_FAILURE() << "a snapshot that could not be written was taken as written";
    } catch (const ErrorCorvana& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("I/O error: cannot create file \"" +
                                                    RUTATEMPORAL + "G0-1-"))
          << e.what();
    }
  }
  EXPECT_EQ(lienzo.imagenesTomadas, antes);
  EXPECT_EQ(g.listaundofiles.size(), 1u);
  // Nothing partial is left in the folder: the first snapshot alone.
  std::vector<std::string> enLaCarpeta;
  for (const auto& e : stdfs::directory_iterator(RUTATEMPORAL))
    enLaCarpeta.push_back(e.path().string());
  EXPECT_EQ(enLaCarpeta, g.listaundofiles);
  g.Show();
  EXPECT_EQ(g.listaundofiles.size(), 2u);
}

}  // namespace graph_snapshot_test
}  // namespace corvana
