// The graph file (CGB): a file typed from the format's record tables reads into the model and
// is written back byte for byte; older and later versions; graphs holding every record come
// back whole; saving and opening with the graph window; damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

#include "charts/graph_collection.h"
#include "charts/graph_file_codec.h"
#include "charts/item_kinds.h"
#include "charts/pie_plot_series.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/errors.h"
#include "core/numeric/list_index.h"
#include "core/platform/codepage1252.h"
#include "core/platform/folders.h"
#include "core/services/text_helpers.h"
#include "tests/charts/graph_window_double.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace graph_file_test {

using prueba::CarpetasDePrueba;
using prueba::VentanaDeGraficosDePrueba;

// Returns the raw bytes, not decoded text, because the rewrite test compares them byte for byte
// with what the program saves.
std::string Fixture() {
  return CarpetasDePrueba::Leer(carpetas::Programa() + "tests/fixtures/charts/un_grafico.cgb");
}

// The bytes are decoded before they are split, so that tests can look for accented lines such as
// "vacía" whatever encoding the file was saved in. The line ends are dropped here; Unir puts them
// back.
std::vector<std::string> LineasDe(const std::string& bytes) {
  return PartirEnLineas(CodePage1252::DecodificarArchivo(bytes));
}

// The way back from LineasDe. Each line gets CR LF, the last one too, and the text is encoded
// again as a file's bytes, so a test can change one line and leave the rest of the file as it was.
std::string Unir(const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l + "\r\n";
  return CodePage1252::CodificarArchivo(texto);
}

// The position of the first line equal to `texto` from `desde` on.
std::size_t Indice(const std::vector<std::string>& lineas, const std::string& texto,
                   std::size_t desde = 0) {
  for (std::size_t i = desde; i < lineas.size(); ++i)
    if (lineas[i] == texto) return i;
  ADD_FAILURE() << "no line " << texto;
  return 0;
}

// Gives each test an empty collection, a window double that records the calls made to it, a user
// interface double and a scratch folder. The collection is declared last, so it is built after the
// doubles and destroyed before them.
class ArchivoGrafico : public ::testing::Test {
 protected:
  // Left, top, right and bottom. Saving turns this frame into a size of 640 (670 - 30) by 480 (520
  // - 40), LEFT=30 and TOP=40, the values the tests look for in the files and in the window's
  // calls.
  ArchivoGrafico() { ventana.marcoDeVentana = {30, 40, 670, 520}; }

  // The fixture with its lines changed by `cambiar`, opened into the collection.
  void AbrirCambiado(const std::function<void(std::vector<std::string>&)>& cambiar) {
    std::vector<std::string> lineas = LineasDe(Fixture());
    cambiar(lineas);
    graficos.cargar(carpeta.Escribir("cambiado.cgb", Unir(lineas)));
  }

  // The opacity is written with the user's decimal separator, so the fixture's "255;0.3" is
  // rewritten identically only while the separator is a point.
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  VentanaDeGraficosDePrueba ventana;
  CarpetasDePrueba carpeta;
  TGraficos graficos;
};

TEST_F(ArchivoGrafico, ElArchivoTipeadoSeLeeEnElModeloYSeReescribeByteAByte) {
  const std::string ruta = carpeta.Escribir("un grafico.cgb", Fixture());
  // Drops whatever was recorded before the load, so that the calls checked below come from the
  // load alone.
  ventana.llamadas.clear();
  graficos.cargar(ruta);

  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.Titulo->FText, "Título");
  EXPECT_EQ(g.Titulo->Font.Size(), 12);
  EXPECT_TRUE(g.Titulo->Font.Bold);
  EXPECT_EQ(g.SubTitulo->FText, "");
  ASSERT_EQ(g.FEtiquetas.Count(), 1);
  EXPECT_EQ(g.FEtiquetas.Strings(0), "Nota libre");
  EXPECT_EQ(g.etiqueta(0)->Fleft, 0.25);
  EXPECT_EQ(g.etiqueta(0)->FTop, 6.5);
  EXPECT_FALSE(g.etiqueta(0)->FDefaultPos);
  EXPECT_EQ(g.FColor, clWhite);
  EXPECT_EQ(g.LaGrilla.Pen.Color, 0xC0C0C0u);
  // The path holds a blank, so in the delimited parameters line its entry stands between quotes;
  // they must be gone here.
  EXPECT_EQ(g.FAssociatedFileName, "/datos/mis ensayos.cdb2");
  const TEjeX& x = *g.coordenadas->EjeX;
  EXPECT_TRUE(x.LaEscala->FShowDay);
  // The file turns the year off. The version 1 test, which empties the parameters line, gets it
  // back as true, so this value does come from the file and not from the default.
  EXPECT_FALSE(x.LaEscala->FShowYear);
  EXPECT_EQ(g.seriesseparator, 2);

  ASSERT_EQ(g.Count(), 1);
  const TSerie& s = *g.getSerie(0);
  // typeid compares the exact class, so a series built as a class derived from TSerie would fail
  // here, where a dynamic_cast would let it pass.
  EXPECT_EQ(typeid(s), typeid(TSerie));
  EXPECT_EQ(s.FTipo, stScatterPlot);
  EXPECT_EQ(g.Strings(0), "Rendimiento");
  EXPECT_EQ(s.FSize, 8);
  EXPECT_EQ(s.FDefaultSize, 8);
  EXPECT_EQ(s.FXMIN, -0.5);
  EXPECT_EQ(s.FYMAX, 7.0);
  EXPECT_EQ(s.Fbrush.Color, 255u);
  // Colour and opacity share one line of the file, "255;0.3".
  EXPECT_DOUBLE_EQ(s.Fopacity, 0.3);
  EXPECT_FALSE(s.FConnector.FVisible);
  EXPECT_FALSE(s.FConnector.Fordenado);
  EXPECT_EQ(s.FError.Tipo, etErrorEstandar);
  EXPECT_TRUE(s.FEnvelope.Fbrush.Style == bsClear);
  ASSERT_EQ(s.Count(), 2);
  const TItemGrafico& a = *s.Item(0);
  const TItemGrafico& b = *s.Item(1);
  EXPECT_EQ(typeid(a), typeid(TScatterplotItem));
  EXPECT_EQ(a.GetXlabel(), "A");
  EXPECT_EQ(a.FDatos.Getvalue(1), 3.5);
  EXPECT_EQ(a.FCasos.Getvalue(1), 1);
  EXPECT_EQ(a.Rotulo(), "p1");
  EXPECT_EQ(a.cuerpo.marco, (TRect{10, 20, 18, 28}));
  // The first item takes its brush from the series and the second carries its own, so both forms
  // of the item record are read.
  EXPECT_FALSE(a.usomibrush);
  EXPECT_TRUE(b.usomibrush);
  EXPECT_EQ(b.GetBrush().Color, 0x00FF00u);
  EXPECT_EQ(b.getxx(), 1);

  EXPECT_TRUE(g.Leyenda->visible);
  EXPECT_EQ(g.Leyenda->GetPosicion(), derecha);
  EXPECT_EQ(g.Leyenda->Etiquetas, (std::vector<std::string>{"Rendimiento"}));

  ASSERT_EQ(g.coordenadas->EjesY->Count(), 1);
  const TEjeY& y = g.coordenadas->PrimerEjeY();
  // The file refers to the series' axis by its index; the load has to turn that index into a
  // pointer to the very axis object the frame holds, not to a copy.
  EXPECT_EQ(s.FEjeY, &y);
  EXPECT_EQ(y.etiqueta->FText, "Rendimiento");
  EXPECT_EQ(y.etiqueta->FOrientacion, vertical);
  EXPECT_EQ(y.FMin, 0);
  EXPECT_EQ(y.FMax, 10);
  EXPECT_EQ(y.FPosicion, izquierda);
  ASSERT_EQ(y.PuntosDeCorte->Count(), 2);
  EXPECT_TRUE(y.PuntosDeCorte->visible);
  EXPECT_EQ(y.PuntosDeCorte->Strings(1), "4;6");
  EXPECT_EQ(y.PuntosDeCorte->Objeto(0)->Style, psDot);
  EXPECT_EQ(y.PuntosDeCorte->Objeto(0)->Color, 255u);
  EXPECT_EQ(x.ListaCategorias, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(x.LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(x.LaEscala->LabelMarcks.Count(), 2);
  EXPECT_EQ(x.LaEscala->LabelMarcks.Strings(1), "B");
  EXPECT_EQ(x.etiqueta->FText, "Variedad");
  EXPECT_EQ(x.FMin, -0.5);
  EXPECT_EQ(g.coordenadas->FMargenHorizontal, 20);
  EXPECT_EQ(g.coordenadas->FMargenVertical, 20);
  EXPECT_EQ(g.coordenadas->FShiftLeft, 0);
  EXPECT_EQ(g.getcaption(), "Ensayo 1");

  EXPECT_EQ(graficos.filename, ruta);
  EXPECT_FALSE(graficos.modificado);
  // The load first puts the window in its place, then sizes it, titles it with the file's name
  // without its folder, and activates it last.
  const std::vector<std::string> ventanaEsperada{
      "FijarIzquierdaDeVentana(30)", "FijarArribaDeVentana(40)", "FijarTamanoDeVentana(640,480)",
      "FijarTituloDeVentana(un grafico.cgb)", "Activar"};
  // Has to be a fatal check: with fewer than five calls, the end() - 5 below would point before
  // the start of the vector.
  ASSERT_GE(ventana.llamadas.size(), ventanaEsperada.size());
  EXPECT_EQ(std::vector<std::string>(ventana.llamadas.end() - 5, ventana.llamadas.end()),
            ventanaEsperada);

  // Saved under a second name, so the comparison reads newly written bytes and not the file that
  // was loaded. The flag is raised first to show that saving is what clears it.
  graficos.filename = carpeta.Ruta("copia.cgb");
  graficos.modificado = true;
  graficos.guardar();
  EXPECT_FALSE(graficos.modificado);
  EXPECT_EQ(CarpetasDePrueba::Leer(graficos.filename), Fixture());
}

// Reads one graph without the collection around it. A graph reader that took one line too many or
// too few would still fill most fields, but the next line would no longer be the marker of the
// additions.
TEST_F(ArchivoGrafico, ElLectorSeDetieneJustoEnLasAdiciones) {
  TLectorGrafico archivo(CodePage1252::DecodificarArchivo(Fixture()));
  EXPECT_EQ(archivo.Linea(), "@@CorvaGraph@@");
  // The rest of the header: version, width, height and number of graphs.
  for (int i = 0; i < 4; ++i) archivo.Entero();
  TGrafico g;
  g.cargar(archivo);
  EXPECT_EQ(archivo.Linea(), "{@@ADITIONS@@}");
}

// Builds a version 1 file out of the fixture by taking away what that version lacks. The fields
// concerned must get their defaults and the records behind them must still be read from the right
// lines.
TEST_F(ArchivoGrafico, LaCopiaDeVersionUnoAbreConLosValoresPorOmision) {
  AbrirCambiado([](std::vector<std::string>& l) {
    l[1] = "1";
    // Takes out each such line, whichever axis it belongs to. The version 1 reader does not expect
    // them, so one left behind would shift all that follows.
    std::erase(l, "Eje_tickinteriores=0");
    // Without the ";0.3" the line gives the colour alone, and the series must come out opaque,
    // with an opacity of 1.
    l[Indice(l, "255;0.3")] = "255";
    // The parameters line is emptied and not erased: it keeps its place in the record, and
    // removing it would move the following lines up by one.
    for (std::string& linea : l)
      if (linea.starts_with("AditionalParameters=")) linea.clear();
  });
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(graficos.versionalmacenada, 1);
  EXPECT_EQ(g.getSerie(0)->Fopacity, 1);
  EXPECT_TRUE(g.coordenadas->EjeX->LaEscala->FShowYear);
  EXPECT_EQ(g.FAssociatedFileName, "");
  EXPECT_TRUE(g.parametrosadicionales.empty());
  EXPECT_FALSE(g.coordenadas->EjeX->Fticksinteriores);
  // Every record still lines up: the caption and the frame's integers come out right.
  EXPECT_EQ(g.getcaption(), "Ensayo 1");
  EXPECT_EQ(g.coordenadas->FMargenVertical, 20);
}

// Three files that cannot be loaded, one after the other on the same collection. None may add a
// graph or replace the file name set beforehand.
TEST_F(ArchivoGrafico, LaVersionCuatroYLosArchivosAjenosSeRechazanSinTocarNada) {
  graficos.filename = "anterior.cgb";
  AbrirCambiado([](std::vector<std::string>& l) { l[1] = "4"; });
  // One blank after the signature is enough for the file to count as foreign: the line is compared
  // whole, without trimming.
  AbrirCambiado([](std::vector<std::string>& l) { l[0] = "@@CorvaGraph@@ "; });
  // A file that does not exist is passed over in silence, which is why only two messages are
  // expected below for three attempts.
  graficos.cargar(carpeta.Ruta("no existe.cgb"));
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_EQ(graficos.filename, "anterior.cgb");
  EXPECT_EQ(ui.ui.Textos(),
            (std::vector<std::string>{"El archivo gráfico es de una versión posterior a la que "
                                      "puede manejar esta versión de Corvana",
                                      "El archivo no es un archivo gráfico de Corvana"}));
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Informacion);
  // A name that exists but cannot be read as a file.
  try {
    // Unlike the missing file, a path that exists but cannot be opened as a file raises an error.
    graficos.cargar(carpeta.Raiz());
    ADD_FAILURE() << "a folder was read as a graph file";
  } catch (const ErrorCorvana& e) {
    EXPECT_EQ(std::string(e.what()), "I/O error: cannot open file \"" + carpeta.Raiz() + "\"");
  }
  EXPECT_EQ(graficos.filename, "anterior.cgb");
}

TEST_F(ArchivoGrafico, LosValoresRarosSeLeenComoLaTablaLosDice) {
  AbrirCambiado([](std::vector<std::string>& l) {
    // The connector code 7, a not-a-number extent, two different legend origins, a diagonal
    // free label, an opacity written with a comma and a file with LF-only lines.
    const std::size_t brush = Indice(l, "255;0.3");
    // The connector code stands five lines behind the brush line, and the later offsets count on
    // from it. A line added to the series record would shift them all.
    const std::size_t conector = brush + 5;
    l[conector] = "7";
    // Replaces the first line with this value, which is the series' upper Y extent, as the check
    // of FYMAX shows.
    l[Indice(l, " 7.00000000000000E+0000")] = "Nan";
    // Holds an empty first field, the colour, an opacity with a comma although the separator in
    // force is a point, and a field too many. It must still read as colour 255 and opacity 0.25.
    l[brush] = ";255;0,25;x";
    // Behind the connector, envelope, vectors and error bars.
    const std::size_t leyenda = conector + 5 + 7 + 4 + 10;
    // The legend's record carries an origin twice. These lines change the first pair to 77, 88 and
    // the second to 5, 6; the second is the one that stays in the model.
    l[leyenda + 6] = "77";
    l[leyenda + 7] = "88";
    l[leyenda + 9] = "5";
    l[leyenda + 10] = "6";
    const std::size_t nota = Indice(l, "Nota libre");
    // The orientation code of the label. The value 2 must reach both the label's own orientation
    // and that of its font.
    l[nota + 4] = "2";
  });
  const TGrafico& g = *graficos.GetGrafico(0);
  const TSerie& s = *g.getSerie(0);
  // The code 7 stands for no known state of the connector and reads as neither visible nor
  // ordered.
  EXPECT_FALSE(s.FConnector.FVisible);
  EXPECT_FALSE(s.FConnector.Fordenado);
  EXPECT_TRUE(std::isnan(s.FYMAX));
  EXPECT_EQ(s.Fbrush.Color, 255u);
  EXPECT_DOUBLE_EQ(s.Fopacity, 0.25);
  EXPECT_EQ(g.Leyenda->Origen, (TPoint{5, 6}));
  EXPECT_EQ(g.etiqueta(0)->FOrientacion, DiagonalPositiva);
  EXPECT_EQ(g.etiqueta(0)->Font.Orientation, 2);
  EXPECT_EQ(g.etiqueta(0)->FTop, 6.5);
}

// Two graphs that hold every record the file has.
void LlenarGraficos(TGraficos& graficos) {
  auto g = std::make_unique<TGrafico>();
  g->Titulo->SetText("Dos ejes");
  g->Titulo->Font.Underline = true;
  g->LaGrilla.visible = true;
  g->FColor = 0xFF000005;
  g->FFactorDeEscalaH = 1.25;
  g->FOrigen = {3, -4};
  // Blanks and quotes together make the parameters line quote the entry and double the quotes
  // inside it.
  g->SetAssociatedFileName("datos con \"comillas\".cdb2");
  g->seriesseparator = 5;
  g->FEtiquetas.addEtiqueta(10, 10, nullptr, "libre");
  g->setcaption("Primero");
  for (int k = 0; k < 4; ++k) {
    auto s = CrearSerieGrafica(k == 3 ? StScatterPlotVectores : stScatterPlot, g.get());
    s->SetEtiqueta("serie " + std::to_string(k));
    s->Fbrush.Color = TSerie::getpaleta(k);
    // The opacities are 0.5, 0.6, 0.7 and 0.8 for k from 0 to 3. The test of the decimal separator
    // relies on the first two.
    s->Fopacity = 0.5 + k / 10.0;
    s->PrepararParaCargarDatos(3);
    for (int i = 1; i <= 3; ++i) {
      // The pointer is only for filling the item in. Create has already placed it in the series,
      // where Item finds it later.
      TItemGrafico* item = TItemGrafico::Create<TScatterplotItem>(s.get());
      item->setXX(i * 1.5);
      // The added 0.125 is exact in binary, so the values survive the file's 15 digits without any
      // rounding.
      item->FDatos.Setvalue(1, i * k + 0.125);
      item->FCasos.Setvalue(1, i);
      item->SetRotulo("caso " + std::to_string(i));
      item->Etiqueta().SetText("rótulo " + std::to_string(i));
      item->vector.Direccion = {0.5, -0.25};
      item->vector.editado = k == 3;
    }
    // With the next line this covers the four states of the connector: k = 0 is hidden and
    // ordered, 1 visible and ordered, 2 hidden and unordered, 3 visible and unordered.
    s->FConnector.SetVisible(k % 2 == 1);
    s->FConnector.SetOrdenado(k < 2);
    s->Update();
    g->AddSerie(std::move(s));
  }
  // The unique_ptr of each series was moved into the graph, so from here on the series are reached
  // through the graph.
  TSerie& primera = *g->getSerie(0);
  TItemGrafico& propio = *primera.Item(1);
  // The flags make the item use its own brush, pen and symbol instead of the series' ones; item 0
  // keeps them off for comparison.
  propio.usomibrush = propio.usomipen = propio.usomisimbolo = true;
  propio.MiBrushPropio() = {0x00FFFF, bsClear};
  propio.MiPenPropio() = {0x0000FF, 3, psDashDot};
  propio.SetMitamanio(14);
  propio.SetSimbolo(estrella6);
  primera.FIdentificador.SetVisible(true);
  primera.FIdentificador.Tipo = IdXY;
  primera.FIdentificador.Decimales = 3;
  primera.FError.Tipo = etConfianza;
  primera.FError.Confianza = 0.9;
  primera.FError.UpVisible = true;
  primera.FEnvelope.FVisible = true;
  primera.FEnvelope.Setrelleno(true);
  primera.FVectores.visible = true;
  primera.FVectores.Pen.Width = 2;
  // Gives the third series a second Y axis, so the file has to hold two axes and the index that
  // ties each series to its own.
  g->getSerie(2)->AgregarEje();
  for (int i = 0; i < g->Count(); ++i)
    for (int j = 0; j < g->getSerie(i)->Count(); ++j)
      g->getSerie(i)->Item(j)->FHeight = g->getSerie(i)->Item(j)->GetSize();
  TEje& y0 = g->coordenadas->PrimerEjeY();
  y0.PuntosDeCorte->visible = true;
  y0.AgregarPuntoDeCorte(2, clRed, 1.5);
  y0.PuntosDeCorte->Add("1;2", std::make_unique<TPen>(TPen{clBlue, 1, psDash}));
  y0.Fticksinteriores = true;
  y0.SetMinimoEditado(true);
  TEjeX& x = *g->coordenadas->EjeX;
  for (const char* t : {"1,5", "3"}) {
    auto rotulo = std::make_unique<TTitulo>(g.get());
    rotulo->SetText(t);
    rotulo->Font = x.Font;
    x.LaEscala->LabelMarcks.Add(t, std::move(rotulo));
  }
  g->Leyenda->visible = true;
  g->Leyenda->SetPosicion(libre);
  g->Leyenda->SetMovida(true);
  g->Leyenda->Origen = {120, 45};
  graficos.AddGrafico(std::move(g));

  // The second graph gathers the unusual series: a pie with its own class of item, a series
  // without items, one of the R kind and one of stacked bars.
  auto h = std::make_unique<TGrafico>();
  auto torta = CrearSerieGrafica(stPiePlot, h.get());
  torta->SetEtiqueta("torta");
  for (int i = 1; i <= 2; ++i) {
    auto* sector = TItemGrafico::Create<TPiePlotItem>(torta.get());
    sector->FDatos.Setvalue(1, i * 10.0);
    // True only for the second sector, so that a flag that is not read, or is read for the wrong
    // item, shows up.
    sector->FID = i == 2;
  }
  h->AddSerie(std::move(torta));
  // Left without items, to check that a count of zero is followed at once by the next record. The
  // damage test also finds its place in the file by this label.
  auto vacia = CrearSerieGrafica(StbarPlot, h.get());
  vacia->SetEtiqueta("vacía");
  h->AddSerie(std::move(vacia));
  auto dibujoDeR = CrearSerieGrafica(stRgraph, h.get());
  dibujoDeR->SetEtiqueta("R");
  // Without a template argument the item is a plain TItemGrafico, the class expected again after
  // loading.
  TItemGrafico::Create(dibujoDeR.get());
  h->AddSerie(std::move(dibujoDeR));
  auto pareto = CrearSerieGrafica(stStackBarPlot, h.get());
  pareto->SetEtiqueta("pareto");
  h->AddSerie(std::move(pareto));
  graficos.AddGrafico(std::move(h));
}

// Checks a sample of fields after a round trip and then saves the loaded graphs again. A written
// value that was lost or altered on reading makes the second file differ, even if no field check
// names it.
TEST_F(ArchivoGrafico, DosGraficosConTodosLosRegistrosVuelvenIgualesYSeReescribenIgual) {
  LlenarGraficos(graficos);
  graficos.filename = carpeta.Ruta("todo.cgb");
  graficos.guardar();
  const std::string primera = CarpetasDePrueba::Leer(graficos.filename);

  // A separate collection is needed, as loading appends: into the first one, the count would be 4
  // and not 2.
  TGraficos leidos;
  leidos.cargar(graficos.filename);
  ASSERT_EQ(leidos.Count(), 2);
  const TGrafico& g = *leidos.GetGrafico(0);
  EXPECT_EQ(g.Titulo->FText, "Dos ejes");
  EXPECT_TRUE(g.Titulo->Font.Underline);
  EXPECT_EQ(g.FColor, 0xFF000005u);
  EXPECT_EQ(g.FOrigen, (TPoint{3, -4}));
  EXPECT_EQ(g.FAssociatedFileName, "datos con \"comillas\".cdb2");
  EXPECT_EQ(g.seriesseparator, 5);
  EXPECT_EQ(g.getcaption(), "Primero");
  ASSERT_EQ(g.Count(), 4);
  ASSERT_EQ(g.coordenadas->EjesY->Count(), 2);
  // Compares addresses: the third series must point at the second axis itself, while the second
  // series stays on the first axis.
  EXPECT_EQ(g.getSerie(2)->FEjeY, g.coordenadas->EjesY->GetEje(1));
  EXPECT_EQ(g.getSerie(1)->FEjeY, g.coordenadas->EjesY->GetEje(0));
  for (int k = 0; k < 4; ++k) {
    const TConnector& c = g.getSerie(k)->FConnector;
    EXPECT_EQ(c.FVisible, k % 2 == 1) << k;
    EXPECT_EQ(c.Fordenado, k < 2) << k;
    EXPECT_DOUBLE_EQ(g.getSerie(k)->Fopacity, 0.5 + k / 10.0);
  }
  const TSerie& primeraSerie = *g.getSerie(0);
  const TItemGrafico& propio = *primeraSerie.Item(1);
  EXPECT_EQ(propio.GetBrush().Color, 0x00FFFFu);
  EXPECT_EQ(propio.GetPen().Style, psDashDot);
  EXPECT_EQ(propio.GetSize(), 14);
  EXPECT_EQ(propio.GetSimbolo(), estrella6);
  // An item without a brush of its own answers with the brush of its series, here the first
  // palette colour.
  EXPECT_EQ(primeraSerie.Item(0)->GetBrush().Color, TSerie::getpaleta(0));
  EXPECT_EQ(primeraSerie.Item(0)->Etiqueta().FText, "rótulo 1");
  EXPECT_TRUE(primeraSerie.FIdentificador.FVisible);
  EXPECT_EQ(primeraSerie.FIdentificador.Tipo, IdXY);
  EXPECT_EQ(primeraSerie.FError.Tipo, etConfianza);
  EXPECT_EQ(primeraSerie.FError.Confianza, 0.9);
  EXPECT_TRUE(primeraSerie.FEnvelope.Frelleno);
  EXPECT_EQ(primeraSerie.FVectores.Pen.Width, 2);
  EXPECT_TRUE(g.getSerie(3)->Item(0)->vector.editado);
  const TEje& y0 = g.coordenadas->PrimerEjeY();
  EXPECT_TRUE(y0.Fticksinteriores);
  EXPECT_TRUE(y0.FMinimoEditado);
  ASSERT_EQ(y0.PuntosDeCorte->Count(), 2);
  EXPECT_EQ(y0.PuntosDeCorte->Objeto(1)->Style, psDash);
  EXPECT_EQ(g.coordenadas->EjeX->LaEscala->LabelMarcks.Count(), 2);
  EXPECT_EQ(g.Leyenda->GetPosicion(), libre);
  EXPECT_TRUE(g.Leyenda->FMovida);
  EXPECT_EQ(g.Leyenda->Origen, (TPoint{120, 45}));

  const TGrafico& h = *leidos.GetGrafico(1);
  ASSERT_EQ(h.Count(), 4);
  EXPECT_EQ(typeid(*h.getSerie(0)), typeid(TPiePlotSerie));
  ASSERT_EQ(h.getSerie(0)->Count(), 2);
  const auto* sector = dynamic_cast<const TPiePlotItem*>(h.getSerie(0)->Item(1));
  ASSERT_NE(sector, nullptr);
  EXPECT_TRUE(sector->FID);
  EXPECT_EQ(h.getSerie(1)->Count(), 0);
  EXPECT_EQ(h.getSerie(1)->getetiqueta(), "vacía");
  // The series drawn by R and the Pareto diagram's stacked bars come back as plain series.
  EXPECT_EQ(typeid(*h.getSerie(2)), typeid(TSerie));
  EXPECT_EQ(h.getSerie(2)->FTipo, stRgraph);
  ASSERT_EQ(h.getSerie(2)->Count(), 1);
  EXPECT_EQ(typeid(*h.getSerie(2)->Item(0)), typeid(TItemGrafico));
  EXPECT_EQ(typeid(*h.getSerie(3)), typeid(TSerie));

  leidos.filename = carpeta.Ruta("otra vez.cgb");
  leidos.guardar();
  EXPECT_EQ(CarpetasDePrueba::Leer(leidos.filename), primera);
}

// Sends one series of each kind, with one item, through the file. The classes are compared with
// those of the originals, so a kind added to the factories is covered without changing the test.
TEST_F(ArchivoGrafico, CadaTipoDeSerieVuelveConLaClaseDeSuFabricaYSusItems) {
  auto g = std::make_unique<TGrafico>();
  for (int t = 0; t < CantidadDeTiposDeSerie; ++t) {
    auto s = CrearSerieGrafica(static_cast<TSerieTipo>(t), g.get());
    // The item is chosen by the kind the series ended up with, not by the loop's number. It joins
    // the series by itself, so the result is not needed.
    CrearItemGrafico(s->FTipo, s.get());
    g->AddSerie(std::move(s));
  }
  graficos.AddGrafico(std::move(g));
  graficos.filename = carpeta.Ruta("tipos.cgb");
  graficos.guardar();
  TGraficos leidos;
  leidos.cargar(graficos.filename);
  const TGrafico& l = *leidos.GetGrafico(0);
  const TGrafico& o = *graficos.GetGrafico(0);
  ASSERT_EQ(l.Count(), CantidadDeTiposDeSerie);
  for (int t = 0; t < CantidadDeTiposDeSerie; ++t) {
    EXPECT_EQ(l.getSerie(t)->FTipo, t);
    EXPECT_EQ(typeid(*l.getSerie(t)), typeid(*o.getSerie(t))) << t;
    ASSERT_EQ(l.getSerie(t)->Count(), 1) << t;
    EXPECT_EQ(typeid(*l.getSerie(t)->Item(0)), typeid(*o.getSerie(t)->Item(0))) << t;
  }
}

TEST_F(ArchivoGrafico, GuardarNecesitaNombreReemplazaEnteroYSiFallaConservaTodo) {
  LlenarGraficos(graficos);
  // Without a file name, saving does nothing and raises no error; the graphs stay marked as
  // modified.
  graficos.guardar();
  EXPECT_TRUE(graficos.modificado);

  const std::string ruta = carpeta.Escribir("g.cgb", "viejo");
  graficos.filename = ruta;
  graficos.guardar();
  EXPECT_FALSE(graficos.modificado);
  const std::string escrito = CarpetasDePrueba::Leer(ruta);
  // The header holds the signature, version 3, the window's width and height, and the number of
  // graphs.
  EXPECT_TRUE(escrito.starts_with("@@CorvaGraph@@\r\n3\r\n640\r\n480\r\n2\r\n"));
  EXPECT_TRUE(escrito.ends_with("{@@ADITIONS@@}\r\nLEFT=30\r\nTOP=40\r\n{@@END_ADITIONS@@}\r\n"));
  // "rótulo" fits the code page; a character beyond it switches the file to UTF-8.
  EXPECT_FALSE(CodePage1252::EsUtf8Valido(escrito));
  graficos.GetGrafico(0)->Titulo->SetText("Ω");
  graficos.guardar();
  EXPECT_NE(CarpetasDePrueba::Leer(ruta).find("Ω"), std::string::npos);

  graficos.modificado = true;
  // Creating the file fails because its folder does not exist. The flag must stay up, since the
  // graphs have not been stored, and the file saved earlier must be left intact.
  graficos.filename = carpeta.Ruta("no hay carpeta/g.cgb");
  try {
    graficos.guardar();
    FAIL() << "the write into a missing folder succeeded";
  } catch (const ErrorCorvana& e) {
    EXPECT_EQ(std::string(e.what()), "I/O error: cannot create file \"" + graficos.filename + "\"");
  }
  EXPECT_TRUE(graficos.modificado);
  EXPECT_NE(CarpetasDePrueba::Leer(ruta).find("Ω"), std::string::npos);
}

TEST_F(ArchivoGrafico, CargarAgregaYSoloUnaColeccionVaciaTomaElLugarDeLaVentana) {
  LlenarGraficos(graficos);
  graficos.filename = carpeta.Ruta("dos.cgb");
  graficos.guardar();
  ventana.llamadas.clear();
  // Differs from the 640 by 480 frame saved in the file, so the size seen below can only come from
  // the file.
  ventana.marcoDeVentana = {0, 0, 800, 600};
  graficos.cargar(graficos.filename);
  // The two graphs already there plus the two read from the file.
  EXPECT_EQ(graficos.Count(), 4);
  // The global current graph becomes the last one loaded.
  EXPECT_EQ(G, graficos.GetGrafico(3));
  EXPECT_FALSE(graficos.modificado);
  const std::vector<std::string> finales(ventana.llamadas.end() - 3, ventana.llamadas.end());
  EXPECT_EQ(finales, (std::vector<std::string>{"FijarTamanoDeVentana(640,480)",
                                               "FijarTituloDeVentana(dos.cgb)", "Activar"}));
  // The collection was not empty, so the window keeps its place and takes only the size and title.
  for (const std::string& l : ventana.llamadas) EXPECT_FALSE(l.starts_with("FijarIzquierda"));

  // Zero graphs, a place of 0 and no additions block at all.
  TGraficos otra;
  ventana.llamadas.clear();
  // LEFT=0 produces no call while TOP=15 does: each coordinate is applied on its own, and a zero
  // counts as no place given. The lines end in LF alone, which the reader must accept too.
  otra.cargar(carpeta.Escribir("vacio.cgb",
                               "@@CorvaGraph@@\n3\n300\n200\n0\n{@@ADITIONS@@}\n"
                               "LEFT=0\nTOP=15\n{@@END_ADITIONS@@}\n"));
  EXPECT_EQ(ventana.llamadas,
            (std::vector<std::string>{"FijarArribaDeVentana(15)", "FijarTamanoDeVentana(300,200)",
                                      "FijarTituloDeVentana(vacio.cgb)", "Activar"}));
  ventana.llamadas.clear();
  otra.cargar(carpeta.Escribir("sin adiciones.cgb", "@@CorvaGraph@@\r\n3\r\n300\r\n200\r\n0\r\n"));
  // The size comes first, so no place was set although the collection was empty.
  EXPECT_EQ(ventana.llamadas.front(), "FijarTamanoDeVentana(300,200)");
}

TEST_F(ArchivoGrafico, UnRegistroDanadoDescartaSuGraficoConservaLosAnterioresYElNombre) {
  LlenarGraficos(graficos);
  graficos.filename = carpeta.Ruta("dos.cgb");
  graficos.guardar();
  std::vector<std::string> lineas = LineasDe(CarpetasDePrueba::Leer(graficos.filename));
  // The caption closes the first graph's records, so the second graph starts on the next line.
  const std::size_t segundo = Indice(lineas, "Primero") + 1;
  const std::size_t serieVacia = Indice(lineas, "vacía", segundo);

  struct Caso {
    std::size_t linea;
    std::string texto;
    std::string error;
  };
  // The inner call finds the first such line of the second graph, the outer one the next, and the
  // line behind that holds an axis index. Starting the outer search one line further keeps it from
  // finding the same line again.
  const std::size_t indiceDelEje =
      Indice(lineas, "Eje_tickinteriores=0", Indice(lineas, "Eje_tickinteriores=0", segundo) + 1) +
      1;
  // Three kinds of damage, all in the second graph: letters where an integer belongs, the index of
  // an axis that does not exist, and a count larger than the number of lines left in the file.
  const std::vector<Caso> casos{
      {serieVacia + 1, "abc", "Invalid numeric input"},
      {indiceDelEje, "5", "List index out of bounds (5)"},
      {serieVacia - 8, "2000000000", "List index out of bounds (2000000000)"},
  };
  for (const Caso& c : casos) {
    // Each case starts from the undamaged lines, so only one defect is present at a time.
    std::vector<std::string> danadas = lineas;
    danadas[c.linea] = c.texto;
    TGraficos destino;
    destino.filename = "antes.cgb";
    try {
      destino.cargar(carpeta.Escribir("danado.cgb", Unir(danadas)));
      ADD_FAILURE() << "no error for " << c.texto;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
    // The first graph was read whole before the error and stays; the second is dropped. The
    // collection's file name is not changed, so a later save would not write over the damaged
    // file.
    EXPECT_EQ(destino.Count(), 1) << c.texto;
    EXPECT_EQ(destino.filename, "antes.cgb");
  }
  // A kind past the last one, in the first graph.
  std::vector<std::string> danadas = lineas;
  std::size_t parametros = 0;
  while (!lineas[parametros].starts_with("AditionalParameters=")) ++parametros;
  // The kind of the first series, behind the series count.
  danadas[parametros + 2] = "27";
  TGraficos destino;
  EXPECT_THROW(destino.cargar(carpeta.Escribir("tipo.cgb", Unir(danadas))), ErrorDeIndice);
  // Here the damage lies in the first graph, so there is no earlier one to keep.
  EXPECT_EQ(destino.Count(), 0);
  EXPECT_TRUE(destino.filename.empty());
}

TEST_F(ArchivoGrafico, LaOpacidadSeEscribeEnLaConfiguracionDelUsuarioYSeLeeConCualquierSeparador) {
  // Replaces the fixture's point with a comma for the save; further down a point is set again, so
  // the file is read under another separator than it was written with.
  prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
  LlenarGraficos(graficos);
  graficos.filename = carpeta.Ruta("coma.cgb");
  graficos.guardar();
  const std::vector<std::string> lineas = LineasDe(CarpetasDePrueba::Leer(graficos.filename));
  // The first series has opacity 0.5, written "0,5" here. The returned position is not used; the
  // call fails the test if the line is missing.
  Indice(lineas, std::to_string(TSerie::getpaleta(0)) + ";0,5");
  // Reals keep their point.
  Indice(lineas, " 1.25000000000000E+0000");
  prueba::ConfiguracionRegionalDePrueba punto2(prueba::ConSeparadorDecimal('.'));
  TGraficos leidos;
  leidos.cargar(graficos.filename);
  // The second series' 0.6 was written with a comma and must be read as such although the
  // separator is now a point.
  EXPECT_DOUBLE_EQ(leidos.GetGrafico(0)->getSerie(1)->Fopacity, 0.6);
}

}  // namespace graph_file_test
}  // namespace corvana
