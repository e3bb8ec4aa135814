// Copying a series into another graph through the transfer file: the class of its kind, its
// whole record, nothing shared with the source, and the transfer file gone afterwards.
#include "charts/series_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <typeindex>

#include "charts/graph.h"
#include "charts/graph_file_codec.h"
#include "charts/histogram.h"
#include "charts/item_kinds.h"
#include "charts/pie_plot_series.h"
#include "charts/series_factory.h"
#include "core/errors.h"
#include "core/services/globals.h"
#include "tests/charts/graph_window_double.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace series_copy_test {

namespace stdfs = std::filesystem;

// The series' record behind its kind, as the transfer file holds it.
std::string Registro(const TSerie& serie) {
  TEscritorGrafico escritor;
  escritor.Entero(serie.FTipo);
  serie.guardar(escritor);
  return escritor.Contenido();
}

// A series of the kind with three items of two values, a name, its own colours and a point
// label, in the graph.
TSerie& Serie(TGrafico& g, TSerieTipo tipo) {
  auto serie = CrearSerieGrafica(tipo, &g);
  serie->SetEtiqueta("serie de tipo " + std::to_string(tipo));
  for (int i = 1; i <= 3; ++i) {
    TItemGrafico* item = CrearItemGrafico(tipo, serie.get());
    item->setXX(i);
    item->FDatos.Setvalue(1, 1.5 * i);
    item->FDatos.Setvalue(2, 2.5 * i);
    item->SetSize(11);
  }
  serie->Fbrush.Color = 0x2040C0;
  serie->FPen.Width = 3;
  serie->Update();
  TSerie& agregada = *serie;
  g.AddSerie(std::move(serie));
  return agregada;
}

struct CasoDeCopia {
  TSerieTipo tipo;
  std::type_index clase;
};

class CopiaDeSeries : public ::testing::Test {
 protected:
  CopiaDeSeries() { RUTATEMPORAL = carpeta.Raiz(); }
  ~CopiaDeSeries() override { RUTATEMPORAL = anterior; }

  const std::string anterior = RUTATEMPORAL;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::CarpetasDePrueba carpeta;
  prueba::VentanaDeGraficosDePrueba ventana;
};

// Each kind arrives as the class the factory gives for it; kinds with state of their own keep
// it through their records. The issues of further kinds add their rows here.
TEST_F(CopiaDeSeries, LaCopiaTieneLaClaseDeSuTipoYTodoSuRegistro) {
  const CasoDeCopia casos[] = {
      {stScatterPlot, typeid(TSerie)},
      {StbarPlot, typeid(TSerie)},
      {sthistograma, typeid(THistograma)},
      {stPiePlot, typeid(TPiePlotSerie)},
      // A picture drawn by R has no class of its own here: it arrives plain.
      {stRgraph, typeid(TSerie)},
  };
  for (const CasoDeCopia& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.tipo));
    TGrafico origen;
    TGrafico destino;
    Serie(destino, stScatterPlot);
    TSerie& serie = Serie(origen, caso.tipo);
    if (caso.tipo == stPiePlot) static_cast<TPiePlotItem*>(serie.Item(1))->FID = true;
    const std::string antes = Registro(serie);

    TSerie* copia = CopiarSerieAlGrafico(serie, destino);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(std::type_index(typeid(*copia)), caso.clase);
    EXPECT_EQ(copia->FTipo, caso.tipo);
    EXPECT_EQ(copia->Fowner, &destino);
    ASSERT_EQ(destino.Count(), 2);
    EXPECT_EQ(destino.getSerie(1), copia);
    EXPECT_EQ(destino.Strings(1), serie.FEtiqueta);
    EXPECT_EQ(Registro(*copia), antes);
    if (caso.tipo == stPiePlot) {
      EXPECT_TRUE(static_cast<const TPiePlotItem*>(copia->Item(1))->FID);
    }
    EXPECT_FALSE(stdfs::exists(RUTATEMPORAL + "sgraph.tmp"));

    // Recolouring and emptying the copy leaves the source alone.
    copia->Fbrush.Color = 0x00FF00;
    copia->Item(0)->FDatos.Setvalue(1, -7);
    copia->Item(2)->setXX(99);
    EXPECT_EQ(Registro(serie), antes);
    destino.DeleteSerie(copia, false);
    EXPECT_EQ(Registro(serie), antes);
  }
}

// The label of an item comes back made only when its record differs from a fresh label's;
// it holds what was changed, whether the lines end in CR LF or in LF alone.
TEST_F(CopiaDeSeries, LasEtiquetasDeLosItemsVuelvenHechasSoloSiCambiaron) {
  TGrafico origen;
  TSerie& serie = Serie(origen, stScatterPlot);
  // Item 0 keeps no label; item 1 made a fresh one; item 2's is shown with a text of its own.
  serie.Item(1)->Etiqueta();
  serie.Item(2)->Etiqueta().SetText("tercero");
  serie.Item(2)->Etiqueta().SetVisible(true);
  const std::string conCrLf = Registro(serie);
  std::string soloLf = conCrLf;
  for (std::size_t i = soloLf.find("\r\n"); i != std::string::npos; i = soloLf.find("\r\n", i))
    soloLf.erase(i, 1);
  for (const std::string& texto : {conCrLf, soloLf}) {
    SCOPED_TRACE(texto.size());
    TGrafico destino;
    TLectorGrafico lector(texto);
    auto copia = CrearSerieGrafica(lector.TipoDeSerie(), &destino);
    copia->cargar(lector);
    EXPECT_TRUE(lector.AlFinal());
    ASSERT_EQ(copia->Count(), 3);
    EXPECT_EQ(copia->Item(0)->EtiquetaHecha(), nullptr);
    EXPECT_EQ(copia->Item(1)->EtiquetaHecha(), nullptr);
    const TTitulo* tercera = copia->Item(2)->EtiquetaHecha();
    ASSERT_NE(tercera, nullptr);
    EXPECT_EQ(tercera->FText, "tercero");
    EXPECT_TRUE(tercera->FVisible);
    EXPECT_EQ(copia->Item(2)->getxx(), 3);
    EXPECT_EQ(Registro(*copia), conCrLf);
  }
}

// A series whose record goes to the transfer file in many pieces arrives as its record read
// straight from memory makes it, whichever encoding its texts call for and wherever the first
// text beyond ASCII falls: in the first item, in a middle one, or only in the series' own
// name after all the items.
TEST_F(CopiaDeSeries, UnaSerieGrandeLlegaComoSuRegistroConTextosDeCualquierCodificacion) {
  struct Caso {
    int item;  // the item labelled; -1 for none
    std::string etiqueta;
  };
  const Caso casos[] = {{-1, "Año"}, {0, "Año"}, {1500, "Año"}, {1500, "漢字"}, {0, "Ã©"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.item) + " " + caso.etiqueta);
    TGrafico origen;
    TGrafico destino;
    auto nueva = CrearSerieGrafica(stScatterPlot, &origen);
    for (int i = 0; i < 3000; ++i) {
      TItemGrafico* item = CrearItemGrafico(stScatterPlot, nueva.get());
      item->setXX(i / 7.0);
      item->FDatos.Setvalue(1, -i * 1.25);
      item->SetRotulo("caso " + std::to_string(i));
    }
    if (caso.item >= 0) nueva->Item(caso.item)->SetRotulo(caso.etiqueta);
    nueva->SetEtiqueta("serie " + caso.etiqueta);
    nueva->Update();
    const TSerie& serie = *nueva;
    origen.AddSerie(std::move(nueva));
    const std::string registro = Registro(serie);
    ASSERT_GT(registro.size(), 4u << 18);
    TLectorGrafico lector(registro);
    const auto leida = CrearSerieGrafica(lector.TipoDeSerie(), &destino);
    leida->cargar(lector);
    const std::string esperado = Registro(*leida);

    const TSerie* copia = CopiarSerieAlGrafico(serie, destino);
    ASSERT_NE(copia, nullptr);
    // Where the records part, rather than a difference of megabytes.
    const std::string llegado = Registro(*copia);
    const std::size_t igual = static_cast<std::size_t>(
        std::mismatch(esperado.begin(), esperado.end(), llegado.begin(), llegado.end()).first -
        esperado.begin());
    EXPECT_EQ(llegado.size(), esperado.size());
    EXPECT_EQ(llegado.substr(igual, 60), esperado.substr(igual, 60)) << "at byte " << igual;
    EXPECT_FALSE(stdfs::exists(RUTATEMPORAL + "sgraph.tmp"));
  }
}

TEST_F(CopiaDeSeries, SinCarpetaDeTrabajoDaElErrorYNoAgregaNada) {
  RUTATEMPORAL = carpeta.Escribir("archivo", "x") + "/";
  TGrafico origen;
  TGrafico destino;
  const TSerie& serie = Serie(origen, stScatterPlot);
  try {
    CopiarSerieAlGrafico(serie, destino);
    ADD_FAILURE() << "copied without a transfer file";
  } catch (const ErrorCorvana& e) {
    EXPECT_EQ(std::string(e.what()),
              "I/O error: cannot create file \"" + RUTATEMPORAL + "sgraph.tmp\"");
  }
  EXPECT_EQ(destino.Count(), 0);
}

}  // namespace series_copy_test
}  // namespace corvana
