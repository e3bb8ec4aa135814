// The contour series: convex layers against grDevices::chull, ellipses against the formula
// computed in R from qf and cov, error bars against qt, sd and the standard error
// (contour_series_reference.R); the drawing of outlines, radii and bars, the centre's label,
// and the series' record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "charts/contour_series.h"
#include "charts/graph_file_codec.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/list_index.h"
#include "core/services/globals.h"
#include "tests/charts/contour_series_reference.h"
#include "tests/charts/item_drawing_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace contour_series_test {

struct Punto {
  double x, y;
  bool operator==(const Punto&) const = default;
};

class SerieDeContornos : public prueba::DibujoDeItems {
 protected:
  TseriedeContornos& Contorno(std::span<const double> x, std::span<const double> y,
                              const std::string& nombre = "Y_contorno") {
    auto* s = Serie<TseriedeContornos>(stCountorPlot, nombre);
    s->datos.dim(static_cast<int>(x.size()), 2);
    for (int i = 1; i <= s->datos.GetRows(); ++i) {
      s->datos.Setvalue(i, 1, y[static_cast<std::size_t>(i - 1)]);
      s->datos.Setvalue(i, 2, x[static_cast<std::size_t>(i - 1)]);
      s->datos.SetCaso(i, 2, i);
    }
    return *s;
  }
  TseriedeContornos& Contorno(const std::vector<Punto>& puntos) {
    std::vector<double> x, y;
    for (const Punto& p : puntos) {
      x.push_back(p.x);
      y.push_back(p.y);
    }
    return Contorno(x, y);
  }
  static std::vector<Punto> Contorno(const TStatMatrix& m) {
    std::vector<Punto> v;
    for (int i = 1; i <= m.GetRows(); ++i) v.push_back({m.Getvalue(i, 2), m.Getvalue(i, 1)});
    return v;
  }
  // The rows (1-based) marked by the layer.
  static std::vector<int> Marcadas(const TseriedeContornos& s, int capa) {
    std::vector<int> filas;
    for (int i = 1; i <= s.datos.GetRows(); ++i)
      if (s.datos.GetCaso(i, 1) == 101 - capa) filas.push_back(i);
    return filas;
  }
  static ::testing::AssertionResult Igual(std::span<const double> obtenido,
                                          std::span<const double> esperado, double tol) {
    if (obtenido.size() != esperado.size())
      return ::testing::AssertionFailure() << obtenido.size() << " values, " << esperado.size();
    for (std::size_t i = 0; i < esperado.size(); ++i)
      if (!(std::fabs(obtenido[i] - esperado[i]) <= tol * std::max(1.0, std::fabs(esperado[i]))))
        return ::testing::AssertionFailure()
               << "point " << i + 1 << ": " << obtenido[i] << ", expected " << esperado[i];
    return ::testing::AssertionSuccess();
  }
  static std::vector<double> Columna(const TStatMatrix& m, int j) {
    std::vector<double> v;
    for (int i = 1; i <= m.GetRows(); ++i) v.push_back(m.Getvalue(i, j));
    return v;
  }

  prueba::UiDePrueba ui;
};

TEST_F(SerieDeContornos, ElTrianguloYSuPuntoInterior) {
  TseriedeContornos& s = Contorno({{0, 0}, {4, 0}, {1, 1}, {2, 3}});
  Rangos(-1, 5, -1, 4);
  s.execute();
  // The lower chain ends on the start, which then closes the outline once more.
  EXPECT_EQ(Contorno(s.DatosXY), (std::vector<Punto>{{0, 0}, {2, 3}, {4, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(s.porcentajedentrodelcontorno, 100);
  EXPECT_EQ(Marcadas(s, 1), (std::vector<int>{1, 2, 4}));
  ASSERT_EQ(s.Count(), 1);
  EXPECT_DOUBLE_EQ(s.Item(0)->getxx(), 7.0 / 4);
  EXPECT_DOUBLE_EQ(s.Item(0)->GetYY(), 1);
  EXPECT_EQ(s.Item(0)->vector.Direccion.x, s.Item(0)->getxx());
  EXPECT_EQ(s.Item(0)->vector.Direccion.y, s.Item(0)->GetYY());
  EXPECT_EQ(s.Item(0)->GetRotulo(), "Y");
  EXPECT_EQ(s.FIdentificador.Tipo, idalfa);
  EXPECT_EQ(s.FXMIN, 0);
  EXPECT_EQ(s.FXMAX, 4);
  EXPECT_EQ(s.FYMAX, 3);

  // Layer 2 has the inner point alone: no outline, no item, a quarter of the points.
  s.niveldecontorno = 2;
  s.execute();
  EXPECT_EQ(s.DatosXY.GetRows(), 0);
  EXPECT_EQ(s.Count(), 0);
  EXPECT_EQ(s.porcentajedentrodelcontorno, 25);
  Borrar();
  Dibujar(s);
  for (int x = 0; x < 400; x += 3)
    for (int y = 0; y < 300; y += 3) ASSERT_FALSE(Tinta(x, y)) << x << "," << y;
  TEscritorGrafico escritor;
  EXPECT_NO_THROW(s.guardar(escritor));
}

TEST_F(SerieDeContornos, LasCapasSonLasDeChullEnR) {
  TseriedeContornos& s = Contorno(prueba::kCapaX, prueba::kCapaY);
  s.execute();
  EXPECT_EQ(Marcadas(s, 1), std::vector<int>(std::begin(prueba::kCapa1), std::end(prueba::kCapa1)));
  EXPECT_EQ(s.porcentajedentrodelcontorno, 100);
  const int n1 = static_cast<int>(std::size(prueba::kCapa1));
  ASSERT_EQ(s.DatosXY.GetRows(), n1 + 2);
  // The start: the smallest X; the outline closes on it.
  const double xMin = *std::min_element(std::begin(prueba::kCapaX), std::end(prueba::kCapaX));
  EXPECT_EQ(s.DatosXY.Getvalue(1, 2), xMin);
  EXPECT_EQ(Contorno(s.DatosXY).front(), Contorno(s.DatosXY).back());

  s.niveldecontorno = 2;
  s.execute();
  EXPECT_EQ(Marcadas(s, 2), std::vector<int>(std::begin(prueba::kCapa2), std::end(prueba::kCapa2)));
  EXPECT_DOUBLE_EQ(s.porcentajedentrodelcontorno, 100.0 * (200 - n1) / 200);
}

TEST_F(SerieDeContornos, LadosVerticalesHorizontalesYPuntosSobreLosLados) {
  struct Caso {
    const char* nombre;
    std::vector<Punto> puntos;
    std::vector<Punto> contorno;
  };
  const Caso casos[] = {
      // A square with the middle of every side and its centre: the middles are skipped, the
      // vertical sides taken by the ±1E30 slopes.
      {"cuadrado",
       {{0, 0}, {0, 0.5}, {0, 1}, {0.5, 1}, {0.5, 0}, {0.5, 0.5}, {1, 0}, {1, 0.5}, {1, 1}},
       {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}}},
      // Collinear points on the upper chain: the later one wins.
      {"colineales", {{0, 0}, {1, 1}, {2, 2}, {3, 0}}, {{0, 0}, {2, 2}, {3, 0}, {0, 0}, {0, 0}}},
      // Collinear points on the lower chain: the earlier one wins.
      {"colineales abajo",
       {{0, 0}, {1, -1}, {1.5, 2}, {2, -2}, {3, 0}},
       {{0, 0}, {1.5, 2}, {3, 0}, {2, -2}, {0, 0}, {0, 0}}},
      // Two equal points: an outline of no area, closed.
      {"iguales", {{2, 3}, {2, 3}}, {{2, 3}, {2, 3}, {2, 3}, {2, 3}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TseriedeContornos& s = Contorno(c.puntos);
    s.execute();
    EXPECT_EQ(Contorno(s.DatosXY), c.contorno);
    EXPECT_EQ(s.porcentajedentrodelcontorno, 100);
    EXPECT_EQ(s.Count(), 1);
  }
}

TEST_F(SerieDeContornos, LosRadiosVanAlPieDeLasPerpendicularesDentroDeLosEjes) {
  TseriedeContornos& s = Contorno(
      {{0, 0}, {0, 0.5}, {0, 1}, {0.5, 1}, {0.5, 0}, {0.5, 0.5}, {1, 0}, {1, 0.5}, {1, 1}});
  s.radiosvisibles = true;
  s.execute();
  Rangos(-0.5, 1.5, -0.5, 1.5);
  Dibujar(s);
  // Top side, right side and bottom side; the closing side (left) has none.
  EXPECT_EQ(Contorno(s.radios), (std::vector<Punto>{{0.5, 1}, {1, 0.5}, {0.5, 0}}));
  // A foot beyond the X axis' range is held at its end.
  Rangos(-0.5, 0.8, -0.5, 1.5);
  Dibujar(s);
  EXPECT_EQ(Contorno(s.radios), (std::vector<Punto>{{0.5, 1}, {0.8, 0.5}, {0.5, 0}}));
  // A slanted side: the foot of the perpendicular. The outline starts on the first point in X
  // order, so its closing edge is the one of no length and every side has its radius.
  TseriedeContornos& t = Contorno({{0, 0}, {2, 2}, {2, 0}});
  t.radiosvisibles = true;
  t.execute();
  Rangos(-1, 3, -1, 3);
  Dibujar(t);
  ASSERT_EQ(t.radios.GetRows(), 3);
  // Centroid (4/3, 2/3) onto y = x: (1, 1); then the vertical and the horizontal side.
  EXPECT_NEAR(t.radios.Getvalue(1, 1), 1, 1e-12);
  EXPECT_NEAR(t.radios.Getvalue(1, 2), 1, 1e-12);
  EXPECT_NEAR(t.radios.Getvalue(2, 1), 2.0 / 3, 1e-12);
  EXPECT_EQ(t.radios.Getvalue(2, 2), 2);
  EXPECT_EQ(t.radios.Getvalue(3, 1), 0);
  EXPECT_NEAR(t.radios.Getvalue(3, 2), 4.0 / 3, 1e-12);
}

// The F quantile comes from a bisection to 1e-8 in F, which bounds the agreement with qf:
// an error of 1e-8 in F moves the ends of the axes by about H s dF / (2 F).
constexpr double kTolElipse = 5e-8;

TEST_F(SerieDeContornos, LasElipsesComoEnR) {
  TseriedeContornos& s = Contorno(prueba::kElipseX, prueba::kElipseY);
  s.contorno = ctElipsedePrediccion;
  s.execute();
  ASSERT_EQ(s.DatosXY.GetRows(), 121);
  EXPECT_TRUE(Igual(Columna(s.DatosXY, 2), prueba::kPrediccion95X, kTolElipse));
  EXPECT_TRUE(Igual(Columna(s.DatosXY, 1), prueba::kPrediccion95Y, kTolElipse));
  ASSERT_EQ(s.Count(), 1);
  EXPECT_EQ(s.Item(0)->GetRotulo(), "Y");
  EXPECT_NEAR(
      s.FXMIN,
      *std::min_element(std::begin(prueba::kPrediccion95X), std::end(prueba::kPrediccion95X)),
      1e-6);

  s.contorno = ctElipsedeConfianza;
  s.execute();
  EXPECT_TRUE(Igual(Columna(s.DatosXY, 2), prueba::kConfianza95X, kTolElipse));
  EXPECT_TRUE(Igual(Columna(s.DatosXY, 1), prueba::kConfianza95Y, kTolElipse));

  const double x[] = {1, 3}, y[] = {4, 2};
  TseriedeContornos& dos = Contorno(x, y);
  dos.contorno = ctElipsedePrediccion;
  dos.confianza = 50;
  dos.execute();
  EXPECT_TRUE(Igual(Columna(dos.DatosXY, 2), prueba::kDosPuntos50X, kTolElipse));
  EXPECT_TRUE(Igual(Columna(dos.DatosXY, 1), prueba::kDosPuntos50Y, kTolElipse));

  // One point has no spread: nothing to draw, nothing fails.
  TseriedeContornos& uno = Contorno(std::span(x, 1), std::span(y, 1));
  uno.contorno = ctElipsedeConfianza;
  uno.execute();
  EXPECT_EQ(uno.DatosXY.GetRows(), 0);
  EXPECT_EQ(uno.Count(), 0);
  Dibujar(uno);
}

TEST_F(SerieDeContornos, LosSemianchosDeLasBarrasComoEnR) {
  TseriedeContornos& s = Contorno(prueba::kBarrasX, prueba::kBarrasY);
  s.confianza = 90;
  const TContornos tipos[] = {ctIP, ctIC, ctEE, ctDE};
  for (int k = 0; k < 4; ++k) {
    s.contorno = tipos[k];
    EXPECT_NEAR(s.Semiancho(2), prueba::kSemianchoX[k], 1e-6 * prueba::kSemianchoX[k]) << k;
    EXPECT_NEAR(s.Semiancho(1), prueba::kSemianchoY[k], 1e-6 * prueba::kSemianchoY[k]) << k;
  }
  // One value has no spread: the measure counts 0.
  const double x[] = {5}, y[] = {6};
  TseriedeContornos& uno = Contorno(x, y);
  uno.contorno = ctDE;
  EXPECT_EQ(uno.Semiancho(1), 0);
  uno.execute();
  EXPECT_EQ(uno.Count(), 0);
}

TEST_F(SerieDeContornos, LasBarrasTerminanEnTopesDeSuTamanio) {
  // Points at X 0.2 .. 0.8 and Y 0.5: the SD bar of X runs 0.5 ± sd, Y's has length 0.
  const double x[] = {0.2, 0.4, 0.6, 0.8}, y[] = {0.5, 0.5, 0.5, 0.5};
  struct Caso {
    int size;
    int tope;
  };
  for (const Caso c : {Caso{0, 3}, Caso{10, 5}, Caso{80, 15}}) {
    SCOPED_TRACE(c.size);
    TseriedeContornos& s = Contorno(x, y);
    s.contorno = ctDE;
    s.FConnector.Pen = {prueba::kVerde, 1, psSolid};
    s.execute();
    s.FSize = c.size;
    Borrar();
    Dibujar(s);
    const TItemGrafico& centro = *s.Item(0);
    const TPoint fin = centro.FitToCoord(0.5 + s.Semiancho(2), 0.5);
    EXPECT_EQ(En(fin.X, fin.Y - c.tope), prueba::kVerde);
    EXPECT_EQ(En(fin.X, fin.Y + c.tope), prueba::kVerde);
    EXPECT_FALSE(Tinta(fin.X, fin.Y - c.tope - 2));
    // Beyond the centre's symbol.
    const TPoint medio = centro.FitToCoord(0.5 + s.Semiancho(2) * 0.75, 0.5);
    EXPECT_EQ(En(medio.X, medio.Y), prueba::kVerde);
  }
}

TEST_F(SerieDeContornos, ElRellenoTranslucidoYElContornoAbierto) {
  TseriedeContornos& s = Contorno({{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}});
  s.FConnector.Pen = {prueba::kAzul, 1, psSolid};
  s.FSize = 0;
  s.execute();
  const TPoint adentro = s.Item(0)->FitToCoord(0.3, 0.3);
  const TPoint borde = s.Item(0)->FitToCoord(0.5, 0.9);

  s.rellenovisible = true;
  g.grafico.ContieneLlamadasaD2D = false;
  Dibujar(s);
  EXPECT_TRUE(g.grafico.ContieneLlamadasaD2D);
  // Red at 0.4 over white.
  const QColor c = Color(adentro.X, adentro.Y);
  EXPECT_EQ(c.red(), 255);
  EXPECT_NEAR(c.green(), 153, 2);
  EXPECT_NEAR(c.blue(), 153, 2);
  EXPECT_EQ(En(borde.X, borde.Y), prueba::kAzul);

  Borrar();
  s.rellenovisible = false;
  Dibujar(s);
  EXPECT_FALSE(Tinta(adentro.X, adentro.Y));
  EXPECT_EQ(En(borde.X, borde.Y), prueba::kAzul);
  EXPECT_EQ(s.Fbrush.Color, prueba::kRojo);

  // With the connector hidden neither the open outline nor the translucent fill is drawn.
  Borrar();
  s.FConnector.SetVisible(false);
  Dibujar(s);
  EXPECT_FALSE(Tinta(borde.X, borde.Y));
  s.rellenovisible = true;
  Dibujar(s);
  EXPECT_FALSE(Tinta(adentro.X, adentro.Y));
}

TEST_F(SerieDeContornos, LaEtiquetaDelCentro) {
  struct Caso {
    const char* nombre;
    const char* etiqueta;
  };
  const Caso casos[] = {{"_grupo_A", "grupo"}, {"Y_contorno", "Y"}, {"", ""},
                        {"__x", "x"},          {"peso", "peso"},    {"___", ""}};
  for (const Caso& c : casos) {
    const std::vector<double> x{0, 1, 0}, y{0, 0, 1};
    TseriedeContornos& s = Contorno(x, y, c.nombre);
    s.execute();
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Item(0)->GetRotulo(), c.etiqueta) << c.nombre;
  }
}

TEST_F(SerieDeContornos, ElRegistroDeCadaTipoIdaYVuelta) {
  for (const TContornos tipo : {ctNoParametrico, ctElipsedeConfianza, ctIC}) {
    for (const bool radios : {false, true}) {
      SCOPED_TRACE(std::to_string(tipo) + (radios ? " con radios" : ""));
      TseriedeContornos& s = Contorno(prueba::kElipseX, prueba::kElipseY);
      s.contorno = tipo;
      s.confianza = 80;
      s.niveldecontorno = 1;
      s.rellenovisible = !radios;
      s.radiosvisibles = radios;
      s.execute();
      TEscritorGrafico escritor;
      s.guardar(escritor);
      std::unique_ptr<TSerie> leida = CrearSerieGrafica(stCountorPlot, &g.grafico);
      TLectorGrafico lector(escritor.Contenido());
      leida->cargar(lector);
      EXPECT_TRUE(lector.AlFinal());
      auto& r = dynamic_cast<TseriedeContornos&>(*leida);
      EXPECT_EQ(r.contorno, tipo);
      EXPECT_EQ(r.confianza, 80);
      EXPECT_EQ(r.niveldecontorno, 1);
      EXPECT_EQ(r.porcentajedentrodelcontorno, s.porcentajedentrodelcontorno);
      EXPECT_EQ(r.radiosvisibles, radios);
      EXPECT_EQ(r.rellenovisible, !radios);
      // The file keeps 15 significant digits.
      for (int j = 1; j <= 2; ++j) {
        EXPECT_TRUE(Igual(Columna(r.datos, j), Columna(s.datos, j), 1e-14));
        EXPECT_TRUE(Igual(Columna(r.DatosXY, j), Columna(s.DatosXY, j), 1e-14));
      }
      for (int i = 1; i <= s.datos.GetRows(); ++i)
        EXPECT_EQ(r.datos.GetCaso(i, 1), s.datos.GetCaso(i, 1));
      EXPECT_EQ(r.Count(), s.Count());
    }
  }
}

TEST_F(SerieDeContornos, ConRadiosSeGuardaElPorcentajeNegativo) {
  TseriedeContornos& s = Contorno({{0, 0}, {4, 0}, {1, 1}, {2, 3}});
  s.radiosvisibles = true;
  s.execute();
  TEscritorGrafico soloSerie, conRadios;
  s.TSerie::guardar(soloSerie);
  s.guardar(conRadios);
  TLectorGrafico lector(conRadios.Contenido().substr(soloSerie.Contenido().size()));
  lector.Entero();
  lector.Entero();
  lector.Entero();
  EXPECT_EQ(lector.Real(), -100);
}

TEST_F(SerieDeContornos, UnRegistroDanadoEsUnErrorDelArchivo) {
  TseriedeContornos& s = Contorno({{0, 0}, {4, 0}, {1, 1}, {2, 3}});
  s.execute();
  TEscritorGrafico soloSerie;
  s.TSerie::guardar(soloSerie);
  TEscritorGrafico escritor;
  s.guardar(escritor);
  const std::string cola = escritor.Contenido().substr(soloSerie.Contenido().size());
  const std::size_t finDelTipo = cola.find("\r\n");
  for (const std::string tipo : {"7", "-1"}) {
    std::unique_ptr<TSerie> leida = CrearSerieGrafica(stCountorPlot, &g.grafico);
    TLectorGrafico lector(soloSerie.Contenido() + tipo + cola.substr(finDelTipo));
    EXPECT_THROW(leida->cargar(lector), ErrorDeIndice) << tipo;
  }
  // Columns of different lengths in the points.
  TseriedeContornos cojo(&g.grafico);
  cojo.datos.GetCol(2).dim(3);
  TEscritorGrafico malo;
  cojo.guardar(malo);
  std::unique_ptr<TSerie> leida = CrearSerieGrafica(stCountorPlot, &g.grafico);
  TLectorGrafico lector(malo.Contenido());
  EXPECT_THROW(leida->cargar(lector), ErrorDeIndice);
}

}  // namespace contour_series_test
}  // namespace corvana
