// One graph: its creation, the drawing pass onto the back buffer and the surface, undo
// bookkeeping, text measurement, enlargement and series removal.
#include "charts/graph.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <fstream>
#include <stdexcept>

#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "core/ui/label_painter.h"
#include "core/ui/qt_color.h"
#include "data/table/grilla.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/hidden_axes.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace graph_test {

using prueba::SinEjes;
using prueba::VentanaDeGraficosDePrueba;

// TColor keeps red in its low byte, so 0x0000FF is red and not blue: the background test fills
// with it and reads qRgb(255, 0, 0) back from the picture.
constexpr TColor kRojo = 0x0000FF;
constexpr TColor kVerde = 0x00FF00;

// A series that counts its drawings and marks the picture with a filled box.
class SerieDePrueba final : public TSerie {
 public:
  using TSerie::TSerie;
  void Show(TCanvas& canvas) override {
    // Counted before the throw, so a drawing that fails counts as well.
    ++dibujos;
    if (lanza) throw std::runtime_error("falla");
    // The width is a marker with no part in the box: after a good pass the failure test finds this
    // 7 in the graph's EstadoDelCanvas.
    canvas.Pen.Width = 7;
    canvas.Brush = {kVerde, bsSolid};
    // Tests read (15, 15) inside this box and (25, 25) outside it, so moving or enlarging it means
    // moving those points too.
    canvas.FillRect({10, 10, 20, 20});
  }
  void MostrarIdentificadores(TCanvas&) override { ++identificadores; }
  int dibujos = 0;
  int identificadores = 0;
  bool lanza = false;
};

// Builds a series with the given number of items and hands it to the graph, which owns it from
// then on. The returned pointer is only borrowed: it must not be followed once the series or its
// graph is gone.
SerieDePrueba* Agregar(TGrafico& grafico, TSerieTipo tipo = stScatterPlot, int items = 0,
                       int valoresPorItem = 0) {
  auto serie = std::make_unique<SerieDePrueba>(&grafico);
  serie->SetTipo(tipo);
  for (int i = 0; i < items; ++i) {
    TItemGrafico* item = TItemGrafico::Create(serie.get());
    // Positions start at 1 and each value equals its position, so valoresPorItem = 3 stores 1, 2
    // and 3.
    for (int k = 1; k <= valoresPorItem; ++k) item->FDatos.Setvalue(k, k);
  }
  // Taken before the move, because serie is null afterwards.
  SerieDePrueba* puntero = serie.get();
  grafico.AddSerie(std::move(serie));
  return puntero;
}

// A graph that counts its undo snapshots.
class GraficoDePrueba final : public TGrafico {
 public:
  int instantaneas = 0;

 protected:
  // Replaces the real snapshot, so the number tells how often a pass asked for one and the test
  // leaves no snapshot files behind.
  void TomarInstantanea() override { ++instantaneas; }
};

TColor En(const QImage& imagen, int x, int y) { return TColorDe(imagen.pixelColor(x, y)); }

TEST(TGrafico, CreateDejaLosValoresInicialesYTomaLaTablaActiva) {
  LienzoSinVentana lienzo(QSize(400, 250));
  VentanaDeGraficosDePrueba ventana;
  // Has to be set before the graph is made: the constructor picks its surface there and sizes
  // LaImagen after it.
  ventana.lienzo = &lienzo;
  TGrilla tabla;
  tabla.FFileName = "/datos/ensayo.cdb2";
  tabla.FNombreTabla = "ensayo";
  // The constructor reads the file and table names through this global. It is needed only while
  // the graph is made, and is cleared at once so that sinTabla further down finds no table and no
  // pointer to the local one stays behind.
  lastdata = &tabla;
  const TGrafico grafico;
  lastdata = nullptr;
  EXPECT_EQ(grafico.FColor, clWhite);
  EXPECT_EQ(grafico.seriesseparator, 2);
  EXPECT_EQ(grafico.Fescala, 1);
  EXPECT_TRUE(grafico.Fundoactivo);
  EXPECT_EQ(grafico.FAssociatedFileName, "/datos/ensayo.cdb2");
  EXPECT_EQ(grafico.FLaTabla, "ensayo");
  EXPECT_EQ(grafico.ElLienzo, &lienzo);
  EXPECT_EQ(grafico.LaImagen.size(), QSize(400, 250));

  // The title is centred; the subtitle is empty, 8 points, italic and centred.
  EXPECT_EQ(grafico.Titulo->FText, "Título");
  EXPECT_TRUE(grafico.Titulo->FCentrado);
  EXPECT_TRUE(grafico.Titulo->FVisible);
  const TTitulo& subtitulo = *grafico.SubTitulo;
  EXPECT_EQ(subtitulo.FText, "");
  EXPECT_EQ(subtitulo.FDefaultFontSize, 8);
  EXPECT_TRUE(subtitulo.Font.Italic);
  EXPECT_FALSE(subtitulo.Font.Bold);
  EXPECT_TRUE(subtitulo.FCentrado);

  const TGrafico sinTabla;
  EXPECT_TRUE(sinTabla.FAssociatedFileName.empty());
  EXPECT_TRUE(sinTabla.FLaTabla.empty());
}

TEST(TGrafico, SinVentanaDibujaEnUnLienzoPropioDe313) {
  // No window double is alive in this test, and each earlier one cleared the link in its
  // destructor, so the graph has to make its own surface.
  const TGrafico grafico;
  ASSERT_NE(grafico.ElLienzo, nullptr);
  EXPECT_EQ(grafico.ElLienzo->Tamanio(), QSize(313, 313));
  EXPECT_EQ(grafico.LaImagen.size(), QSize(313, 313));
}

TEST(Show, ElFondoSeLeeEnElBufer) {
  LienzoSinVentana lienzo(QSize(50, 40));
  VentanaDeGraficosDePrueba ventana;
  ventana.lienzo = &lienzo;
  TGrafico grafico;
  // Only the background is read back; the title stands where the fonts put it.
  grafico.Titulo->SetVisible(false);
  // A new buffer starts transparent.
  EXPECT_EQ(qAlpha(grafico.LaImagen.pixel(5, 5)), 0);
  grafico.Show();
  // The first and last pixels of the 50 x 40 buffer are read, (0, 0) and (49, 39), to show that
  // the fill reaches both ends.
  EXPECT_EQ(grafico.LaImagen.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(grafico.LaImagen.pixel(49, 39), qRgb(255, 255, 255));
  grafico.FColor = kRojo;
  grafico.Show();
  EXPECT_EQ(grafico.LaImagen.pixel(25, 20), qRgb(255, 0, 0));
  // No colour fills nothing: the red of the last pass stays.
  grafico.FColor = clNone;
  grafico.Show();
  EXPECT_EQ(grafico.LaImagen.pixel(25, 20), qRgb(255, 0, 0));
  // A resized surface gets a new buffer, transparent again.
  lienzo.SetTamanio(QSize(70, 30));
  // FColor is still clNone, so nothing fills the new buffer. The point (25, 20) was red before and
  // lies inside 70 x 30 too, so an old buffer kept or copied over would show there.
  grafico.Show();
  EXPECT_EQ(grafico.LaImagen.size(), QSize(70, 30));
  EXPECT_EQ(qAlpha(grafico.LaImagen.pixel(25, 20)), 0);
}

TEST(Show, LaSuperficieRecibeUnaImagenPorPasadaIgualAlBufer) {
  LienzoSinVentana lienzo(QSize(60, 60));
  VentanaDeGraficosDePrueba ventana;
  ventana.lienzo = &lienzo;
  TGrafico grafico;
  grafico.setcaption("Dispersión");
  SerieDePrueba* serie = Agregar(grafico);
  SinEjes(grafico);
  // The title stands where the fonts put it; only the series' box is read back.
  grafico.Titulo->SetVisible(false);
  // Drops what the set-up recorded, since the list below is compared whole and must hold the calls
  // of a single pass, in their order.
  ventana.llamadas.clear();
  grafico.Show();
  EXPECT_EQ(lienzo.imagenesTomadas, 1);
  EXPECT_EQ(lienzo.Imagen(), grafico.LaImagen);
  EXPECT_EQ(En(lienzo.Imagen(), 15, 15), kVerde);
  EXPECT_EQ(En(lienzo.Imagen(), 25, 25), clWhite);
  EXPECT_FALSE(grafico.FNeedRepaint);
  EXPECT_EQ(serie->dibujos, 1);
  EXPECT_EQ(serie->identificadores, 1);
  EXPECT_EQ(ventana.llamadas, (std::vector<std::string>{"RepintarListaDeSeries",
                                                        "FijarTextoDePestanaActual(Dispersión)"}));
  grafico.Show();
  EXPECT_EQ(lienzo.imagenesTomadas, 2);

  // Hands the finished buffer to the surface again without drawing: the pictures taken go from 2
  // to 3 while the series stays at 2 drawings.
  grafico.ActualizarImagen();
  EXPECT_EQ(lienzo.imagenesTomadas, 3);
  EXPECT_EQ(serie->dibujos, 2);
}

class CajaDeTituloDePrueba final : public TCajaDeTexto {
 public:
  void SetText(const std::string& texto) override { this->texto = texto; }
  std::string texto;
};

// Whether some pixel inside the text's box differs from the colour.
bool HayTextoEn(const QImage& imagen, const TTitulo& t, TColor fondo) {
  // The right and bottom edges lie outside the box, and the scan ends at the first pixel that
  // differs. An empty box gives false. The box must lie inside the picture, as pixels are read
  // without a check.
  for (int fila = t.GetTop(); fila < t.GetBottom(); ++fila)
    for (int columna = t.GetLeft(); columna < t.GetRight(); ++columna)
      if (En(imagen, columna, fila) != fondo) return true;
  return false;
}

TEST(Show, LasEtiquetasLibresElTituloYElSubtituloSeDibujanEnLaPasada) {
  LienzoSinVentana lienzo(QSize(400, 300));
  VentanaDeGraficosDePrueba ventana;
  CajaDeTituloDePrueba caja;
  ventana.lienzo = &lienzo;
  ventana.cajaDeTitulo = &caja;
  TGrafico grafico;
  // The title is mirrored in the tools window's title field.
  EXPECT_EQ(grafico.Titulo->editbox, &caja);
  grafico.Titulo->SetText("Riego");
  EXPECT_EQ(caja.texto, "Riego");
  grafico.SubTitulo->SetText("Campaña 2024");
  Agregar(grafico);
  SinEjes(grafico);

  auto nota = std::make_unique<TTitulo>(&grafico);
  nota->SetText("nota");
  // With a background of its own the label can be found by colour, whatever font is at hand: the
  // check after the pass reads the pixel one step in from its top left corner.
  nota->FfondoEditado = true;
  nota->brush.Color = kRojo;
  TTitulo* puntero = nota.get();
  grafico.addEtiqueta(std::move(nota));
  // Kept under its text.
  ASSERT_EQ(grafico.FEtiquetas.Count(), 1);
  EXPECT_EQ(grafico.FEtiquetas.Strings(0), "nota");
  EXPECT_EQ(grafico.etiqueta(0), puntero);
  // An index past the last label gives null.
  EXPECT_EQ(grafico.etiqueta(1), nullptr);

  grafico.Show();
  const QImage& imagen = lienzo.Imagen();
  EXPECT_EQ(En(imagen, puntero->GetLeft() + 1, puntero->GetTop() + 1), kRojo);
  EXPECT_TRUE(HayTextoEn(imagen, *grafico.Titulo, clWhite));
  EXPECT_TRUE(HayTextoEn(imagen, *grafico.SubTitulo, clWhite));
  // Both at their automatic places above the frame.
  const TCoordenadas& marco = *grafico.coordenadas;
  // The title's place is a fixed distance from the frame, while the subtitle's follows its font:
  // with a text height of 12 it would start 12 + 2 = 14 pixels above the frame.
  EXPECT_EQ(grafico.Titulo->GetTop(), marco.GetTop() - 34);
  EXPECT_EQ(grafico.SubTitulo->GetTop(),
            marco.GetTop() - grafico.TextHeight("A", grafico.SubTitulo->Font) - 2);

  grafico.deleteEtiqueta(0);
  EXPECT_EQ(grafico.FEtiquetas.Count(), 0);
}

TEST(Show, UnaSerieInvisibleNoMuestraSusIdentificadores) {
  TGrafico grafico;
  SerieDePrueba* serie = Agregar(grafico);
  serie->FVisible = false;
  grafico.Show();
  // The pass calls Show on a hidden series as well; what FVisible holds back here is the call for
  // the identifiers.
  EXPECT_EQ(serie->dibujos, 1);
  EXPECT_EQ(serie->identificadores, 0);
}

TEST(Show, UnGraficoDeRSoloDejaDibujarASuPrimeraSerie) {
  LienzoSinVentana lienzo(QSize(60, 60));
  VentanaDeGraficosDePrueba ventana;
  ventana.lienzo = &lienzo;
  GraficoDePrueba grafico;
  // The R series has to be added first, as the rule tested concerns the first series of the graph.
  SerieDePrueba* r = Agregar(grafico, stRgraph);
  SerieDePrueba* otra = Agregar(grafico);
  grafico.Show();
  EXPECT_EQ(r->dibujos, 1);
  EXPECT_EQ(otra->dibujos, 0);
  // No snapshot is taken for such a graph, although undo starts switched on and two series without
  // items are far below its limit.
  EXPECT_EQ(grafico.instantaneas, 0);
}

TEST(Show, UnaPasadaQueFallaDejaLaImagenAnteriorYElEstadoDelCanvas) {
  LienzoSinVentana lienzo(QSize(60, 60));
  VentanaDeGraficosDePrueba ventana;
  ventana.lienzo = &lienzo;
  TGrafico grafico;
  SerieDePrueba* serie = Agregar(grafico);
  // The titles, drawn after the series, leave their own pen width; the series' pen is the
  // last one without them.
  grafico.Titulo->SetVisible(false);
  grafico.SubTitulo->SetVisible(false);
  grafico.Show();
  // A copy by value: QImage shares its pixels only until one side writes, so a later change to the
  // surface could not alter antes and hide a difference.
  const QImage antes = lienzo.Imagen();
  EXPECT_EQ(grafico.EstadoDelCanvas.Pen.Width, 7);
  // Moved away from the 7 that the good pass stored, so the check after the failure can tell the
  // kept state from one left by a drawing.
  grafico.EstadoDelCanvas.Pen.Width = 1;
  serie->lanza = true;
  // A new background makes an unfinished pass visible: if its buffer reached the surface, the
  // comparison with antes would fail.
  grafico.FColor = kRojo;
  EXPECT_THROW(grafico.Show(), std::runtime_error);
  EXPECT_EQ(lienzo.imagenesTomadas, 1);
  EXPECT_EQ(lienzo.Imagen(), antes);
  EXPECT_EQ(grafico.EstadoDelCanvas.Pen.Width, 1);
  // The canvas pointer has to be cleared on the way out through an exception too, or it would
  // outlast the pass it belongs to.
  EXPECT_EQ(grafico.ElCanvas, nullptr);
}

TEST(Deshacer, ElLimiteEsDeCincoMilItemsYValores) {
  struct Caso {
    int items, valoresPorItem;
    bool activo;
  };
  // An item weighs 1 plus its values, and a total of exactly 5000 is still allowed: 1000 items
  // with 4 values make 1000 * (1 + 4) = 5000 and keep undo, with 5 values they make 6000 and lose
  // it. The 2500 items with one value each reach 5000 again.
  const Caso casos[] = {
      {5000, 0, true}, {5001, 0, false}, {1000, 4, true}, {1000, 5, false}, {2500, 1, true},
  };
  for (const Caso& c : casos) {
    TGrafico grafico;
    // The items are split over two series, 5001 as 2500 and 2501, so a limit applied to each
    // series by itself would not pass.
    Agregar(grafico, stScatterPlot, c.items / 2, c.valoresPorItem);
    Agregar(grafico, stScatterPlot, c.items - c.items / 2, c.valoresPorItem);
    EXPECT_EQ(grafico.getUndoActivo(), c.activo) << c.items << " x " << c.valoresPorItem;
    // Switching undo off wins over the size: even a graph below the limit then reports it
    // inactive.
    grafico.Setundoactivo(false);
    EXPECT_FALSE(grafico.getUndoActivo());
  }
}

TEST(Deshacer, LaInstantaneaSeTomaEnCadaPasadaRegistradaYSoloEnEllas) {
  GraficoDePrueba grafico;
  Agregar(grafico, stScatterPlot, 10, 2);
  grafico.Show();
  grafico.Show();
  EXPECT_EQ(grafico.instantaneas, 2);
  grafico.Setundoactivo(false);
  // Switching undo off covers one pass only. This pass takes no snapshot but sets Fundoactivo
  // again, so the next one counts up to 3.
  grafico.Show();
  EXPECT_EQ(grafico.instantaneas, 2);
  EXPECT_TRUE(grafico.Fundoactivo);
  grafico.Show();
  EXPECT_EQ(grafico.instantaneas, 3);

  GraficoDePrueba grande;
  // 3000 items with one value weigh 3000 * 2 = 6000, above the limit, so the pass takes no
  // snapshot even with undo switched on.
  Agregar(grande, stScatterPlot, 3000, 1);
  grande.Show();
  EXPECT_EQ(grande.instantaneas, 0);
}

TEST(TextHeight, SuperindicesYSubindicesAgreganSuAltura) {
  const TGrafico grafico;
  struct Caso {
    int puntos, pixeles, e;
  };
  // The pixel sizes are those of 96 dots per inch: 8 * 96 / 72 = 10.67 rounds to 11, and 9 points
  // give exactly 12. The last number is the height that one raised or lowered part adds.
  for (const Caso& c : {Caso{8, 11, 3}, Caso{9, 12, 4}}) {
    TFont fuente;
    fuente.SetSize(c.puntos);
    EXPECT_EQ(fuente.Height, -c.pixeles);
    const int alto = QFontMetrics(FuenteQt(fuente)).height();
    EXPECT_EQ(grafico.TextHeight("x", fuente), alto);
    EXPECT_EQ(grafico.TextHeight("x$^2", fuente), alto + c.e);
    // A subscript and a superscript each add their share, so at 8 points this text is 2 * 3 = 6
    // pixels higher than a plain one.
    EXPECT_EQ(grafico.TextHeight("x$_i$^2", fuente), alto + 2 * c.e);
    for (const char* texto : {"x", "x$^2", "x$_i$^2", "Peso (kg)"})
      EXPECT_EQ(grafico.textwidth(texto, fuente),
                supersublablewidth(FuenteQt(fuente), texto, PixelesPorPulgadaDelGrafico));
  }
}

TEST(Expandir, ContraerDevuelveCadaMedida) {
  TGraficos graficos;
  TGrafico* grafico = graficos.AddGrafico(std::make_unique<TGrafico>());
  Agregar(*grafico)->SetDefaultSize(6);
  Agregar(*grafico)->SetDefaultSize(3);
  grafico->EstadoDelCanvas.Pen.Width = 2;

  // Sizes and pen widths are multiplied by the factor: 6 becomes 24 and 2 becomes 8. Shrinking
  // must use the same factor to get back, 24 / 4 = 6 and 8 / 4 = 2, with Fescala at 1 again.
  grafico->expandir(4);
  EXPECT_EQ(grafico->Fescala, 4);
  EXPECT_EQ(grafico->getSerie(0)->FSize, 24);
  EXPECT_EQ(grafico->EstadoDelCanvas.Pen.Width, 8);
  grafico->contraer(4);
  EXPECT_EQ(grafico->Fescala, 1);
  EXPECT_EQ(grafico->getSerie(0)->FSize, 6);
  EXPECT_EQ(grafico->getSerie(0)->FDefaultSize, 6);
  EXPECT_EQ(grafico->getSerie(1)->FSize, 3);
  EXPECT_EQ(grafico->EstadoDelCanvas.Pen.Width, 2);
  // A factor of 1 changes nothing.
  grafico->expandir(1);
  grafico->contraer(1);
  EXPECT_EQ(grafico->EstadoDelCanvas.Pen.Width, 2);
}

TEST(EliminarSeries, ElProgresoSeMuestraSoloSiSePideYHayMasDeUnaSerie) {
  struct Caso {
    bool visible;
    int series;
    bool mostrado;
  };
  for (const Caso& c : {Caso{true, 2, true}, Caso{true, 1, false}, Caso{false, 3, false}}) {
    // Made anew for each case, so the progress calls of one case cannot be found in the next.
    prueba::UiDePrueba ui;
    TGrafico grafico;
    for (int i = 0; i < c.series; ++i) Agregar(grafico);
    grafico.eliminarseries(c.visible);
    EXPECT_EQ(grafico.Count(), 0);
    const auto& p = ui.ui.progreso;
    // The series are removed in each case; only the call that shows the progress depends on the
    // flag and on having at least two series.
    EXPECT_EQ(std::find(p.begin(), p.end(), "Mostrar()") != p.end(), c.mostrado)
        << c.visible << " " << c.series;
    if (c.mostrado) {
      EXPECT_NE(std::find(p.begin(), p.end(), "FijarTitulo(Eliminando series graficas...)"),
                p.end());
    }
  }
}

TEST(TGrafico, LasSeriesSeBuscanCuentanYBorran) {
  TGrafico grafico;
  // A graph without series does not count as homogeneous.
  EXPECT_FALSE(grafico.gethomogeneo());
  SerieDePrueba* a = Agregar(grafico, StbarPlot);
  // Hidden, yet it still counts for the type and for homogeneity. Only GetNumSeriesVisible leaves
  // it out, hence 2 of 3 below.
  Agregar(grafico, StbarPlot)->FVisible = false;
  EXPECT_TRUE(grafico.gethomogeneo());
  Agregar(grafico, stBoxPlot);
  EXPECT_FALSE(grafico.gethomogeneo());
  EXPECT_EQ(grafico.NumeroDeSeriesTipo({StbarPlot}), 2);
  EXPECT_EQ(grafico.NumeroDeSeriesTipo({StbarPlot, stBoxPlot}), 3);
  EXPECT_EQ(grafico.NumeroDeSeriesTipo({stPiePlot}), 0);
  EXPECT_EQ(grafico.GetNumSeriesVisible(), 2);
  EXPECT_EQ(grafico.getSerie(0), a);
  // An index on either side of the range gives null, so callers have to check the result.
  EXPECT_EQ(grafico.getSerie(-1), nullptr);
  EXPECT_EQ(grafico.getSerie(3), nullptr);
  // A null series is ignored and the count stays at 3.
  grafico.DeleteSerie(nullptr, false);
  EXPECT_EQ(grafico.Count(), 3);
  grafico.DeleteSerie(a, false);
  EXPECT_EQ(grafico.Count(), 2);
  // The pointer is only compared here and must not be followed, as its series has been deleted.
  EXPECT_NE(grafico.getSerie(0), a);
}

TEST(EliminarDeLaListaUndoFiles, UnArchivoQueFaltaConservaSuEntrada) {
  const prueba::CarpetasDePrueba carpeta;
  const std::string existe = carpeta.Escribir("G010.tmp", "x");
  const std::string falta = carpeta.Ruta("G021.tmp");
  TGrafico grafico;
  grafico.listaundofiles = {existe, falta};
  // The missing file cannot be deleted, so the list keeps both entries and index 0 still means the
  // existing file in the next call.
  grafico.eliminardelalistaundofiles(1);
  EXPECT_EQ(grafico.listaundofiles, (std::vector<std::string>{existe, falta}));
  // Here the deletion works, so file and entry go together and the missing one moves up to index
  // 0.
  grafico.eliminardelalistaundofiles(0);
  EXPECT_EQ(grafico.listaundofiles, (std::vector<std::string>{falta}));
  EXPECT_FALSE(std::ifstream(existe).good());

  // A released graph deletes the snapshot files it still lists.
  const std::string otra = carpeta.Escribir("G131.tmp", "x");
  {
    TGrafico liberado;
    liberado.listaundofiles = {otra};
  }
  EXPECT_FALSE(std::ifstream(otra).good());
}

}  // namespace graph_test
}  // namespace corvana
