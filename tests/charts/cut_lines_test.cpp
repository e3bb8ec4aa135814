// The cut lines of an axis: their notation, when they need the blending road, and their
// drawing over the plot of a 400 x 300 back buffer (X from column 60 to 360, the first Y
// axis from row 250 up to row 50). Day numbers and the blended channel are R's
// (cut_lines_reference.R).
#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/cut_lines.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "core/services/globals.h"
#include "core/ui/qt_color.h"
#include "tests/charts/axes_fixture.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/test_points.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace cut_lines_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::GraficoConEjes;

constexpr TColor kTinta = 0x3366CC;  // used by nothing else in the picture
// The low byte of a TColor is red.
constexpr TColor kRojo = 0x0000FF;

// One entry and what LeerCorte should make of it; valores is not compared when clase is Nada.
struct CasoDeNotacion {
  const char* entrada;
  TClaseDeCorte clase;
  std::vector<double> valores;
};

TEST(NotacionDeCortes, LeeLineasBandasYFiguras) {
  const ConfiguracionRegionalDePrueba punto{ConSeparadorDecimal('.')};
  using C = TClaseDeCorte;
  // Both '.' and ',' are read as decimal separators, whatever the regional one is. Dates become
  // day numbers with the day first: 1 January 2020 is 43831, so 01/02/2020 is 43831 + 31 = 43862.
  // A band takes the first two fields that are not empty, so "2;;4;9" gives 2 and 4, while ";5"
  // has only one and is nothing. Figures need a known prefix in either case, the '=' and four
  // numbers.
  const CasoDeNotacion casos[] = {
      {"5", C::Linea, {5}},
      {" 5 ", C::Linea, {5}},
      {"2,5", C::Linea, {2.5}},
      {"-1.5E1", C::Linea, {-15}},
      {"01/02/2020", C::Linea, {43862}},
      {"2;4", C::Banda, {2, 4}},
      {";2;4", C::Banda, {2, 4}},
      {"2;;4;9", C::Banda, {2, 4}},
      {"2;11", C::Banda, {2, 11}},
      {"1;15/03/2020", C::Banda, {1, 43905}},
      {"RS=1;1;2;2", C::RectanguloRelleno, {1, 1, 2, 2}},
      {"rs=1;1;2;2", C::RectanguloRelleno, {1, 1, 2, 2}},
      {"R=0;0,5;1;2", C::Rectangulo, {0, 0.5, 1, 2}},
      {"E=1;1;2;2", C::Elipse, {1, 1, 2, 2}},
      {"es=1;1;2;2", C::ElipseRellena, {1, 1, 2, 2}},
      {"RX=1;2;3;4", C::Nada, {}},
      {"R=1;2;3", C::Nada, {}},
      {"RS1;1;2;2", C::Nada, {}},
      {"abc", C::Nada, {}},
      {"5;abc", C::Nada, {}},
      {";5", C::Nada, {}},
      {"", C::Nada, {}},
  };
  for (const CasoDeNotacion& c : casos) {
    const TCorte corte = LeerCorte(c.entrada);
    EXPECT_EQ(corte.clase, c.clase) << c.entrada;
    if (c.clase == C::Nada) continue;
    // Stops the test here on a wrong count, since the loop below indexes corte.valores by the
    // expected size.
    ASSERT_EQ(corte.valores.size(), c.valores.size()) << c.entrada;
    for (std::size_t i = 0; i < c.valores.size(); ++i)
      EXPECT_DOUBLE_EQ(corte.valores[i], c.valores[i]) << c.entrada << " field " << i;
  }
}

TEST(NotacionDeCortes, BandasYFigurasPidenElCaminoQueMezcla) {
  prueba::VentanaDeGraficosDePrueba ventana;
  GraficoConEjes g;
  struct Caso {
    std::vector<std::string> entradas;
    bool requiere;
  };
  // One band or figure among plain lines is enough. "E=x" asks for the blending road although its
  // fields are not numbers.
  const Caso casos[] = {
      {{}, false},     {{"5", "7"}, false}, {{"5", "1;2"}, true}, {{" rs=1;1;2;2"}, true},
      {{"E=x"}, true}, {{"abc"}, false},
  };
  for (const Caso& c : casos) {
    TPuntosDeCorte& lista = *g.x.PuntosDeCorte;
    lista.Clear();
    for (const std::string& e : c.entradas) lista.Add(e, std::make_unique<TPen>());
    // requierecanvas2D also raises this flag on the graph, so it is lowered before each case; one
    // left raised by an earlier case would spoil those that expect false.
    g.grafico.ContieneLlamadasaD2D = false;
    EXPECT_EQ(lista.requierecanvas2D(), c.requiere) << ::testing::PrintToString(c.entradas);
    EXPECT_EQ(g.grafico.ContieneLlamadasaD2D, c.requiere);
  }
}

TEST(NotacionDeCortes, UnaLineaAgregadaSeEscribeEnElFormatoGeneralDelLugar) {
  prueba::VentanaDeGraficosDePrueba ventana;
  for (const char separador : {'.', ','}) {
    const ConfiguracionRegionalDePrueba regional{ConSeparadorDecimal(separador)};
    GraficoConEjes g;
    // The arguments are the pen's width, its colour and the value.
    g.x.AgregarPuntoDeCorte(2, kTinta, 2.5);
    TPuntosDeCorte& lista = *g.x.PuntosDeCorte;
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Strings(0), std::string("2") + separador + "5");
    ASSERT_NE(lista.Objeto(0), nullptr);
    EXPECT_EQ(lista.Objeto(0)->Color, kTinta);
    EXPECT_EQ(lista.Objeto(0)->Width, 2);
    EXPECT_EQ(lista.Objeto(0)->Style, psSolid);
  }
}

// Draws cut lines on the plain road, where colours are opaque and pixels can be compared exactly.
// With both axes at 0 .. 10, a value v falls at column 60 + 30 v on X and at row 250 - 20 v on Y.
// The series' one point gives the figures an item to take their location from.
class DibujoDeCortes : public ::testing::Test {
 protected:
  // Direct2dSuported is a global shared with other tests: its value is kept before the body
  // changes it, and the destructor puts it back.
  DibujoDeCortes() : antes_(Direct2dSuported) {
    Direct2dSuported = false;
    auto serie = std::make_unique<TSerie>(&g.grafico);
    serie->SetEtiqueta("S");
    prueba::Punto(*serie, 1, 1);
    // Taken before the move, after which the graph owns the series.
    serie_ = serie.get();
    g.grafico.AddSerie(std::move(serie));
    GraficoConEjes::Rango(g.x, 0, 10);
    GraficoConEjes::Rango(g.y, 0, 10);
  }
  ~DibujoDeCortes() override { Direct2dSuported = antes_; }

  // The pen is one pixel wide, so the columns or rows beside a line must stay blank.
  void Cortar(TEje& eje, const std::string& entrada, TColor color = kTinta) {
    eje.PuntosDeCorte->Add(entrada, std::make_unique<TPen>(TPen{color, 1, psSolid}));
  }
  // Draws the cut lines of the axes as the frame does, before the axes.
  void Dibujar() {
    // Each drawing starts from white, so Pixeles counts the marks of the last one alone.
    g.grafico.LaImagen.fill(Qt::white);
    TCanvas canvas(g.grafico.LaImagen, 1);
    g.x.PuntosDeCorte->Show(canvas);
    g.y.PuntosDeCorte->Show(canvas);
  }
  // An exact match: a blended pixel does not count as ink.
  bool Tinta(int columna, int fila, TColor color = kTinta) const {
    return g.En(columna, fila) == color;
  }
  int Pixeles(TColor color = kTinta) const {
    int n = 0;
    for (int f = 0; f < g.grafico.LaImagen.height(); ++f)
      for (int c = 0; c < g.grafico.LaImagen.width(); ++c) n += Tinta(c, f, color);
    return n;
  }

  ConfiguracionRegionalDePrueba regional{ConSeparadorDecimal('.')};
  prueba::VentanaDeGraficosDePrueba ventana;
  GraficoConEjes g;
  TSerie* serie_ = nullptr;

 private:
  bool antes_;
};

TEST_F(DibujoDeCortes, UnaLineaEnXVaDelEjeXAlFinalDelPrimerEjeY) {
  Cortar(g.x, " 5 ");
  Dibujar();
  // 5 of 0 .. 10 is halfway along the 300 columns from 60.
  for (const int fila : {60, 150, 240}) EXPECT_TRUE(Tinta(210, fila)) << fila;
  EXPECT_FALSE(Tinta(209, 150));
  EXPECT_FALSE(Tinta(211, 150));
  EXPECT_FALSE(Tinta(210, 40));
  EXPECT_FALSE(Tinta(210, 260));
  // Rows 50 to 250 make 201 pixels, the most a line one column wide can take within the plot.
  EXPECT_LE(Pixeles(), 201);
}

TEST_F(DibujoDeCortes, ElMaximoSeDibujaYLoQueLoPasaNo) {
  struct Caso {
    double valor;
    bool dibuja;
  };
  // Both ends of the axis are included. The list holds entries as text, so the excess has to
  // survive being written: 10 + 2e-11 is 10.00000000002, 13 significant digits.
  for (const Caso c :
       {Caso{10, true}, Caso{10 + 2e-11, false}, Caso{0, true}, Caso{-1e-10, false}}) {
    g.x.PuntosDeCorte->Clear();
    g.x.AgregarPuntoDeCorte(1, kTinta, c.valor);
    Dibujar();
    EXPECT_EQ(Pixeles() > 0, c.dibuja) << g.x.PuntosDeCorte->Strings(0);
  }
}

TEST_F(DibujoDeCortes, UnaBandaLlenaEntreSusColumnasSoloDentroDelEje) {
  Cortar(g.x, ";2;4");
  Dibujar();
  // 2 and 4 of 0 .. 10: columns 120 and 180, opaque on the plain road.
  EXPECT_TRUE(Tinta(150, 150));
  EXPECT_TRUE(Tinta(125, 60));
  EXPECT_FALSE(Tinta(110, 150));
  EXPECT_FALSE(Tinta(190, 150));

  // A band with one end beyond the axis is not clipped to it but left out whole, although
  // LeerCorte reads "2;11" as a valid band.
  g.x.PuntosDeCorte->Clear();
  Cortar(g.x, "2;11");
  Dibujar();
  EXPECT_EQ(Pixeles(), 0);
}

TEST_F(DibujoDeCortes, LasLineasDeUnEjeYLleganAlOtroLadoDelEjeX) {
  Cortar(g.y, "5");
  Dibujar();
  // On the left axis the line runs from its column to the X axis's end.
  EXPECT_TRUE(Tinta(100, 150));
  EXPECT_TRUE(Tinta(340, 150));
  EXPECT_FALSE(Tinta(200, 149));
  EXPECT_FALSE(Tinta(200, 151));

  // On a right axis it runs back to the X axis's begin.
  g.y.SetPosicion(derecha);
  // With the Y axis at column 360, the line has to run leftwards from it to reach column 80.
  GraficoConEjes::Colocar(g.y, {360, 250}, {360, 50}, 5);
  Dibujar();
  EXPECT_TRUE(Tinta(80, 150));
  EXPECT_TRUE(Tinta(300, 150));

  g.y.PuntosDeCorte->Clear();
  Cortar(g.y, "2;4");
  Dibujar();
  // 2 and 4 of 0 .. 10: rows 210 and 170.
  EXPECT_TRUE(Tinta(200, 190));
  EXPECT_FALSE(Tinta(200, 160));
  EXPECT_FALSE(Tinta(200, 220));
}

TEST_F(DibujoDeCortes, LaPotenciaDelEjeTransformaLosValores) {
  // The range starts at 1 because a power of 0 takes the logarithm, which has no value at 0. In
  // powers of ten the range runs from 0 to 2 and the entry is 1, hence column 60 + 150 = 210.
  GraficoConEjes::Rango(g.x, 1, 100);
  g.x.LaEscala->potencia = 0;
  Cortar(g.x, "10");
  Dibujar();
  // log(10) is halfway between log(1) and log(100).
  EXPECT_TRUE(Tinta(210, 150));
  EXPECT_FALSE(Tinta(60 + 30, 150));  // 10 on the linear scale would lie here
}

TEST_F(DibujoDeCortes, UnaListaOcultaOUnGraficoSinSeriesVisiblesNoDibujan) {
  Cortar(g.x, "5");
  g.x.PuntosDeCorte->visible = false;
  Dibujar();
  EXPECT_EQ(Pixeles(), 0);

  g.x.PuntosDeCorte->visible = true;
  serie_->FVisible = false;
  // Dibujar calls the lists directly, so the case with no visible series goes through the frame's
  // Show instead and has to clear the image itself.
  g.grafico.LaImagen.fill(Qt::white);
  {
    TCanvas canvas(g.grafico.LaImagen, 1);
    g.grafico.coordenadas->Show(canvas);
  }
  EXPECT_EQ(Pixeles(), 0);
}

TEST_F(DibujoDeCortes, LasFigurasUsanLaUbicacionDelPrimerItem) {
  const TItemGrafico& item = *serie_->GetItem(0);
  // The corners of the figure are data coordinates placed by the item: (1, 1) is column 90, row
  // 230 and (2, 2) is column 120, row 210, with the centre at (105, 220).
  const TPoint a = item.FitToCoord(1, 1);
  const TPoint b = item.FitToCoord(2, 2);
  const int medioX = (a.X + b.X) / 2;
  const int medioY = (a.Y + b.Y) / 2;
  struct Caso {
    const char* entrada;
    bool centroLleno;
  };
  // "R=" must stay last: the check after the loop looks for the rectangle's left side in the
  // picture of the last case.
  for (const Caso c : {Caso{"RS=1;1;2;2", true}, Caso{"rs=1;1;2;2", true}, Caso{"ES=1;1;2;2", true},
                       Caso{"E=1;1;2;2", false}, Caso{"R=1;1;2;2", false}}) {
    g.x.PuntosDeCorte->Clear();
    Cortar(g.x, c.entrada);
    Dibujar();
    EXPECT_EQ(Tinta(medioX, medioY), c.centroLleno) << c.entrada;
    EXPECT_GT(Pixeles(), 0) << c.entrada;
    // Nothing outside the box of the corners.
    EXPECT_FALSE(Tinta(std::min(a.X, b.X) - 3, medioY)) << c.entrada;
    EXPECT_FALSE(Tinta(medioX, std::max(a.Y, b.Y) + 3)) << c.entrada;
  }
  // The rectangle's outline is its frame.
  EXPECT_TRUE(Tinta(std::min(a.X, b.X), medioY));
}

TEST_F(DibujoDeCortes, SinItemsNoHayFiguras) {
  serie_->Items.clear();
  // The figure goes in before the line, so that skipping it must not keep the entries after it
  // from being drawn. Its centre would be at (105, 220).
  Cortar(g.x, "RS=1;1;2;2");
  Cortar(g.x, "5");
  Dibujar();
  EXPECT_TRUE(Tinta(210, 150));
  EXPECT_FALSE(Tinta(105, 220));
}

TEST_F(DibujoDeCortes, ElCaminoQueMezclaDejaVerElFondo) {
  for (const bool mezcla : {false, true}) {
    // Switched for each pass; the fixture's destructor restores the value from before the test.
    Direct2dSuported = mezcla;
    for (const char* entrada : {"2;4", "RS=2;2;4;4"}) {
      g.x.PuntosDeCorte->Clear();
      Cortar(g.x, entrada, kRojo);
      Dibujar();
      // This pixel lies inside both shapes: the band covers columns 120 to 180, and the rectangle
      // those columns from row 170 to 210. Red over white keeps its red channel at 255 on either
      // road, so only green and blue tell whether the background shows through.
      const QColor p = g.grafico.LaImagen.pixelColor(150, 190);
      EXPECT_EQ(p.red(), 255) << entrada;
      if (mezcla) {
        // 255 * (1 - 0.3) = 178.5, either way of rounding.
        EXPECT_GE(p.green(), 178) << entrada;
        EXPECT_LE(p.green(), 179) << entrada;
        EXPECT_GE(p.blue(), 178) << entrada;
        EXPECT_LE(p.blue(), 179) << entrada;
      } else {
        EXPECT_EQ(p.green(), 0) << entrada;
        EXPECT_EQ(p.blue(), 0) << entrada;
      }
    }
  }
}

}  // namespace cut_lines_test
}  // namespace corvana
