// The polygon series: one polygon per Y column, filled or open; the centre item's X and value
// and the series' extents, missing values left out; and the record, whose reader sizes the
// matrix only when the file can fill it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "charts/graph_file_codec.h"
#include "charts/item_kinds.h"
#include "charts/polygon_series.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/list_index.h"
#include "tests/charts/item_drawing_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace polygon_series_test {

class SerieDePoligonos : public prueba::DibujoDeItems {
 protected:
  // Columns X, Y1, Y2, ... from rows.
  TSeriePoligonos& Poligonos(const std::vector<std::vector<double>>& filas) {
    auto* s = Serie<TSeriePoligonos>(stPolygonPlot, "Zona 1");
    s->FConnector.Pen = {prueba::kAzul, 1, psSolid};
    s->datos.dim(static_cast<int>(filas.size()), static_cast<int>(filas.at(0).size()));
    for (std::size_t i = 0; i < filas.size(); ++i)
      for (std::size_t j = 0; j < filas[i].size(); ++j)
        s->datos.Setvalue(static_cast<int>(i) + 1, static_cast<int>(j) + 1, filas[i][j]);
    return *s;
  }

  prueba::UiDePrueba ui;
};

// Two squares: Y1 on 0.1 .. 0.3, Y2 on 0.6 .. 0.8, both over X 0.1 .. 0.4.
const std::vector<std::vector<double>> kDosCuadrados = {
    {0.1, 0.1, 0.6}, {0.4, 0.1, 0.6}, {0.4, 0.3, 0.8}, {0.1, 0.3, 0.8}};

TEST_F(SerieDePoligonos, DosColumnasDosPoligonosYLaMediaDeTodasLasY) {
  TSeriePoligonos& s = Poligonos(kDosCuadrados);
  s.execute();
  ASSERT_EQ(s.Count(), 1);
  const TItemGrafico& centro = *s.Item(0);
  EXPECT_NE(dynamic_cast<const TPolygonItem*>(&centro), nullptr);
  EXPECT_DOUBLE_EQ(centro.getxx(), 0.25);
  EXPECT_DOUBLE_EQ(centro.FDatos.Getvalue(1), (0.1 * 2 + 0.3 * 2 + 0.6 * 2 + 0.8 * 2) / 8);
  EXPECT_EQ(centro.GetRotulo(), "Zona 1");
  EXPECT_EQ(s.FIdentificador.Tipo, idalfa);
  EXPECT_EQ(s.FXMIN, 0.1);
  EXPECT_EQ(s.FXMAX, 0.4);
  EXPECT_EQ(s.FYMIN, 0.1);
  EXPECT_EQ(s.FYMAX, 0.8);

  s.FSize = 0;
  Dibujar(s);
  for (const double y : {0.2, 0.7}) {
    const TPoint p = centro.FitToCoord(0.3, y);
    EXPECT_EQ(En(p.X, p.Y), prueba::kRojo) << y;
  }
  const TPoint entre = centro.FitToCoord(0.3, 0.45);
  EXPECT_FALSE(Tinta(entre.X, entre.Y));

  // Without fill: the outlines only.
  Borrar();
  s.rellenovisible = false;
  Dibujar(s);
  const TPoint adentro = centro.FitToCoord(0.3, 0.7);
  EXPECT_FALSE(Tinta(adentro.X, adentro.Y));
  const TPoint lado = centro.FitToCoord(0.4, 0.7);
  EXPECT_EQ(En(lado.X, lado.Y), prueba::kAzul);
}

TEST_F(SerieDePoligonos, LosValoresFaltantesQuedanFuera) {
  std::vector<std::vector<double>> filas = kDosCuadrados;
  filas[2][2] = MissingValue;
  TSeriePoligonos& s = Poligonos(filas);
  s.execute();
  EXPECT_DOUBLE_EQ(s.Item(0)->FDatos.Getvalue(1), (0.1 * 2 + 0.3 * 2 + 0.6 * 2 + 0.8) / 7);
  EXPECT_EQ(s.FYMAX, 0.8);
  // The polygon of Y2 loses that vertex and is drawn with the other three.
  s.FSize = 0;
  Dibujar(s);
  const TPoint p = s.Item(0)->FitToCoord(0.15, 0.7);
  EXPECT_EQ(En(p.X, p.Y), prueba::kRojo);

  TSeriePoligonos& vacia = Poligonos({{0.1, MissingValue}, {0.2, MissingValue}});
  vacia.execute();
  EXPECT_FALSE(EsValido(vacia.Item(0)->FDatos.Getvalue(1)));
  EXPECT_EQ(vacia.FYMIN, 1e30);
  EXPECT_EQ(vacia.FYMAX, -1e30);
  Dibujar(vacia);
}

TEST_F(SerieDePoligonos, ElRegistroIdaYVuelta) {
  TSeriePoligonos& s = Poligonos(kDosCuadrados);
  s.rellenovisible = false;
  s.execute();
  TEscritorGrafico escritor;
  s.guardar(escritor);
  std::unique_ptr<TSerie> leida = CrearSerieGrafica(stPolygonPlot, &g.grafico);
  TLectorGrafico lector(escritor.Contenido());
  leida->cargar(lector);
  EXPECT_TRUE(lector.AlFinal());
  auto& r = dynamic_cast<TSeriePoligonos&>(*leida);
  ASSERT_EQ(r.datos.GetRows(), 4);
  ASSERT_EQ(r.datos.GetColumns(), 3);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.datos.Getvalue(i, j), s.datos.Getvalue(i, j));
  EXPECT_FALSE(r.rellenovisible);
  EXPECT_EQ(r.Count(), 1);
}

TEST_F(SerieDePoligonos, UnTamanioQueElArchivoNoLlenaEsUnError) {
  TSeriePoligonos& s = Poligonos(kDosCuadrados);
  s.execute();
  TEscritorGrafico soloSerie;
  s.TSerie::guardar(soloSerie);
  TEscritorGrafico escritor;
  s.guardar(escritor);
  const std::string cola = escritor.Contenido().substr(soloSerie.Contenido().size());
  // Rows and columns each within the lines left, their product beyond them.
  const std::string tamanio = "4\r\n3\r\n";
  ASSERT_EQ(cola.substr(0, tamanio.size()), tamanio);
  for (const std::string otro : {"9\r\n9\r\n", "12\r\n3\r\n", "2000000000\r\n3\r\n"}) {
    std::unique_ptr<TSerie> leida = CrearSerieGrafica(stPolygonPlot, &g.grafico);
    TLectorGrafico lector(soloSerie.Contenido() + otro + cola.substr(tamanio.size()));
    EXPECT_THROW(leida->cargar(lector), ErrorDeIndice) << otro;
  }
}

}  // namespace polygon_series_test
}  // namespace corvana
