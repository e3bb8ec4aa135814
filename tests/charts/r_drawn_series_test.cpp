// The series drawn by R against a stand-in for R: the commands of a drawing in order for each
// view, with the picture device sized from the graph's picture, every number with a decimal
// point whatever the locale, user texts as R string literals, the picture shown stretched and
// its file deleted; an R error closes R's devices, deletes the file and keeps the picture; the
// option panel's views; a graph file keeps the series as a plain one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <typeinfo>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/r_drawn_series.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/r_stand_in.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace r_drawn_series_test {

using prueba::ConSeparadorDecimal;

class SerieDeR : public ::testing::Test {
 protected:
  SerieDeR() {
    ventana.lienzo = &lienzo;
    grafico = std::make_unique<TGrafico>();
    auto nueva = std::make_unique<TSerieGraficaR>(grafico.get());
    serie = nueva.get();
    serie->script = {"fxy <- function(x, y) x^2 + y^2"};
    serie->xmin = serie->ymin = -1;
    serie->xmax = serie->ymax = 1;
    grafico->AddSerie(std::move(nueva));
  }
  std::string Fuente() const { return "source(\"" + r.Carpeta() + "/script.txt\")"; }

  prueba::RDePrueba r;
  LienzoSinVentana lienzo{QSize(700, 500)};
  prueba::VentanaDeGraficosDePrueba ventana;
  std::unique_ptr<TGrafico> grafico;
  TSerieGraficaR* serie;
};

TEST_F(SerieDeR, ValoresAlCrearse) {
  EXPECT_EQ(serie->FTipo, stRgraph);
  EXPECT_EQ(serie->opciones.grupo, "gbOpcionesContornos");
  ASSERT_EQ(serie->Count(), 1);
  EXPECT_EQ(typeid(*serie->Item(0)), typeid(TItemGrafico));
  const TSerieGraficaR nueva(grafico.get());
  EXPECT_TRUE(nueva.script.empty());
  EXPECT_EQ(nueva.contador, 0);
  EXPECT_EQ(nueva.niveles, 5);
  EXPECT_EQ(nueva.fontescale, 10);
  EXPECT_EQ(nueva.shade, 10);
  EXPECT_EQ(nueva.color, "red");
  EXPECT_EQ(nueva.indice, 0);
  EXPECT_EQ(nueva.nTicks, 5);
  EXPECT_EQ(nueva.lbx + nueva.lby + nueva.lbz, "XYZ");
  EXPECT_EQ(nueva.xmin, MissingValue);
  EXPECT_EQ(nueva.ymax, MissingValue);
  EXPECT_FALSE(nueva.rotando);
}

TEST_F(SerieDeR, CadaVistaEnviaSusComandosEnOrdenYMuestraLaImagenEstirada) {
  struct Caso {
    int indice;
    std::string color;
    char separador;
    bool tituloVisible;
    std::string grafico;
    std::string nombre;
  };
  const Caso casos[] = {
      {0, "red", '.', true,
       "contour(x,y,outer(x,y,fxy),nlevel=5,cex.axis=1.5,xlab=\"X \\\"equis\\\"\",ylab=\"Y\")",
       "Contornos"},
      // The decimal comma of the locale reaches no number of the commands.
      {1, "topo.colors", ',', false,
       "image(x,y,outer(x,y,fxy),col=topo.colors(15),cex.axis=1.5,xlab=\"X \\\"equis\\\"\","
       "ylab=\"Y\")",
       "Superficie"},
      // Only the palettes the program offers are called; any other text draws with the first.
      {1, "system(\"ls\");rainbow", '.', false,
       "image(x,y,outer(x,y,fxy),col=heat.colors(15),cex.axis=1.5,xlab=\"X \\\"equis\\\"\","
       "ylab=\"Y\")",
       "Superficie"},
      {2, "red\");q(\"no", ',', true,
       "persp(x,y,outer(x,y,fxy),col=\"red\\\");q(\\\"no\",shade=0.75,ticktype=\"detailed\","
       "phi=30,theta=-40,cex=1.5,xlab=\"X \\\"equis\\\"\",ylab=\"Y\",zlab=\"Z\",nticks=4)",
       "Superficie"},
  };
  for (const Caso& c : casos) {
    prueba::ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(c.separador));
    r.comandos.clear();
    serie->indice = c.indice;
    serie->color = c.color;
    serie->contador = 3;
    serie->fontescale = 1.5;
    serie->shade = 0.75;
    serie->phi = 30;
    serie->theta = -40;
    serie->nTicks = 4;
    serie->lbx = "X \"equis\"";
    grafico->Titulo->SetVisible(c.tituloVisible);
    grafico->Titulo->FText = "\");system(\"touch x\")#";
    grafico->Titulo->Font.SetSize(12);
    grafico->Show();

    std::vector<std::string> esperados = {
        "graphics.off()",
        "png(filename=\"MetaSs3.png\",width=9,height=7,units=\"in\",res=72,pointsize=10,"
        "type=\"cairo\")",
        Fuente(),
        "x<-seq(-1,1,0.2)",
        "y<-seq(-1,1,0.2)",
        c.grafico};
    if (c.tituloVisible) {
      esperados.push_back("par(cex.main=1.2)");
      esperados.push_back("title(\"\\\");system(\\\"touch x\\\")#\")");
    }
    esperados.push_back("graphics.off()");
    esperados.push_back("graphics.off()");
    EXPECT_EQ(r.comandos, esperados) << c.grafico;
    EXPECT_EQ(r.scriptFuente, "fxy <- function(x, y) x^2 + y^2\n");
    EXPECT_EQ(MisRGraficos, "MetaSs3.png");
    EXPECT_EQ(serie->getetiqueta(), c.nombre);
    EXPECT_EQ(grafico->Strings(0), c.nombre);
    // R's 648 x 504 picture fills the 700 x 500 picture, and its file is gone.
    const QImage& imagen = lienzo.Imagen();
    ASSERT_EQ(imagen.size(), QSize(700, 500));
    EXPECT_EQ(imagen.pixelColor(0, 0), r.colorDelDibujo);
    EXPECT_EQ(imagen.pixelColor(699, 499), r.colorDelDibujo);
    ASSERT_EQ(r.escritos.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(r.escritos[0]));
    r.escritos.clear();
  }
}

TEST_F(SerieDeR, ElDispositivoSeMideEnPulgadasEnterasDelDibujo) {
  struct Caso {
    QSize tamanio;
    int ancho, alto;
  };
  // The width over 72 and the height plus 40 over 72, both whole.
  const Caso casos[] = {{{700, 500}, 9, 7}, {{143, 31}, 1, 0}, {{720, 680}, 10, 10}};
  for (const Caso& c : casos) {
    lienzo.SetTamanio(c.tamanio);
    r.comandos.clear();
    grafico->Show();
    ASSERT_GE(r.comandos.size(), 2u);
    EXPECT_EQ(r.comandos[1], "png(filename=\"MetaSs0.png\",width=" + std::to_string(c.ancho) +
                                 ",height=" + std::to_string(c.alto) +
                                 ",units=\"in\",res=72,pointsize=10,type=\"cairo\")");
  }
}

TEST_F(SerieDeR, UnErrorDeRCierraLosDispositivosBorraElArchivoYConservaLaImagen) {
  grafico->Titulo->SetVisible(true);
  grafico->Show();
  const QImage antes = lienzo.Imagen();
  ASSERT_FALSE(antes.isNull());
  r.colorDelDibujo = Qt::red;
  struct Caso {
    std::string falla;
    // Commands sent after the failing one.
    std::vector<std::string> despues;
  };
  const Caso casos[] = {
      // A script that does not define fxy: the plot command fails.
      {"contour(", {"graphics.off()"}},
      {"source(", {"graphics.off()"}},
      {"title(", {"graphics.off()"}},
      // Before the device is open there is nothing to close.
      {"png(", {}},
  };
  for (const Caso& c : casos) {
    r.comandos.clear();
    r.escritos.clear();
    r.falla = c.falla;
    try {
      grafico->Show();
      ADD_FAILURE() << c.falla;
    } catch (const ErrorCorvana& e) {
      const std::string mensaje = e.what();
      EXPECT_EQ(mensaje.rfind("Error (" + c.falla, 0), 0u) << mensaje;
    }
    const auto fallido = std::find_if(r.comandos.begin(), r.comandos.end(),
                                      [&](const auto& k) { return k.rfind(c.falla, 0) == 0; });
    ASSERT_NE(fallido, r.comandos.end());
    EXPECT_EQ(std::vector<std::string>(fallido + 1, r.comandos.end()), c.despues) << c.falla;
    for (const std::string& archivo : r.escritos) EXPECT_FALSE(std::filesystem::exists(archivo));
    EXPECT_FALSE(std::filesystem::exists(r.Carpeta() + "/MetaSs0.png")) << c.falla;
    EXPECT_EQ(lienzo.Imagen(), antes) << c.falla;
  }
}

TEST_F(SerieDeR, LasVistasDelPanelFijanColorYNivelesYRedibujan) {
  struct Caso {
    int vista;
    std::string color;
    int niveles;
    std::string prefijo;
  };
  const Caso casos[] = {{1, "rainbow", 20, "image(x,y,outer(x,y,fxy),col=rainbow(15)"},
                        {2, "aquamarine", 5, "persp(x,y,outer(x,y,fxy),col=\"aquamarine\""},
                        {0, "aquamarine", 20, "contour(x,y,outer(x,y,fxy),nlevel=20,"}};
  grafico->Titulo->SetVisible(false);
  for (const Caso& c : casos) {
    r.comandos.clear();
    serie->ElegirVista(c.vista);
    EXPECT_EQ(serie->indice, c.vista);
    EXPECT_EQ(serie->color, c.color);
    EXPECT_EQ(serie->niveles, c.niveles);
    ASSERT_EQ(r.comandos.size(), 8u) << c.vista;
    EXPECT_EQ(r.comandos[5].rfind(c.prefijo, 0), 0u) << r.comandos[5];
    // The grid step is 1/niveles.
    EXPECT_EQ(r.comandos[3], c.niveles == 20 ? "x<-seq(-1,1,0.05)" : "x<-seq(-1,1,0.2)");
  }
}

TEST_F(SerieDeR, UnArchivoDeGraficosLaGuardaComoSerieSimpleDeUnItemSinDibujoDeR) {
  prueba::UiDePrueba ui;
  grafico->Show();
  TGraficos graficos;
  graficos.AddGrafico(std::move(grafico));
  graficos.filename = r.carpeta.Ruta("superficie.cgb");
  graficos.guardar();

  TGraficos leidos;
  leidos.cargar(graficos.filename);
  ASSERT_EQ(leidos.Count(), 1);
  TGrafico& g = *leidos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  EXPECT_EQ(typeid(*g.getSerie(0)), typeid(TSerie));
  EXPECT_EQ(g.getSerie(0)->FTipo, stRgraph);
  EXPECT_EQ(g.getSerie(0)->Count(), 1);
  r.comandos.clear();
  g.Show();
  EXPECT_TRUE(r.comandos.empty());
}

}  // namespace r_drawn_series_test
}  // namespace corvana
