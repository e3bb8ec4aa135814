// The item classes of the series kinds: the class and kind each series kind makes, the even
// sizes of bars and boxes, bars below the base, stacked bars, dot strips, stars, intervals
// and the details of a polygon pick.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "charts/histogram.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/polygon_series.h"
#include "charts/star_plot_series.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "tests/charts/item_drawing_fixture.h"
#include "tests/charts/test_points.h"

namespace corvana {
namespace item_kinds_test {

using prueba::kAzul;
using prueba::kRojo;
using prueba::kVerde;
using prueba::Punto;

// An empty subclass gives these tests a suite name of their own. GoogleTest builds a new fixture
// for each test, so each starts with its own graph and window double.
class Clases : public prueba::DibujoDeItems {};

// The factory has to pick the item class, set the item's kind and put the item in the series; the
// count of 1 at the end of each round checks that last part.
TEST_F(Clases, CadaTipoDeSerieCreaSuClaseDeItem) {
  struct Caso {
    TSerieTipo tipo;
    // Holding a reference is sound here, since the object that typeid yields lives until the
    // program ends.
    const std::type_info& clase;
    TSerieTipo tipoDelItem;
  };
  // Several kinds share a class: smoothed scatters and polygon plots get scatter items that call
  // themselves stScatterPlot, and a Pareto gets bars that call themselves StbarPlot. The last two
  // rows expect the plain base class, which still carries the kind asked for.
  const Caso casos[] = {
      {stScatterPlot, typeid(TScatterplotItem), stScatterPlot},
      {stSmootedScatterPlot, typeid(TScatterplotItem), stScatterPlot},
      {stPolygonPlot, typeid(TScatterplotItem), stScatterPlot},
      {StbarPlot, typeid(TBarPlotItem), StbarPlot},
      {stPareto, typeid(TBarPlotItem), StbarPlot},
      {stBoxPlot, typeid(TBoxPlotItem), stBoxPlot},
      {stLinePlot, typeid(TLinePlotItem), stLinePlot},
      {stDotPlot, typeid(TDotplotItem), stDotPlot},
      {stDotDensityplot, typeid(TDotDensityplotItem), stDotDensityplot},
      {stPiePlot, typeid(TPiePlotItem), stPiePlot},
      {stStackBarPlot, typeid(TStackbarPlotItem), stStackBarPlot},
      {stProfileplot, typeid(TProfilePlotItem), stProfileplot},
      {sthistograma, typeid(THistogramItem), sthistograma},
      {ststarplot, typeid(TStarPlotItem), ststarplot},
      {stIntervalos, typeid(TIntervaloPlotItem), stIntervalos},
      {stDitPlot, typeid(TItemGrafico), stDitPlot},
      {stRgraph, typeid(TItemGrafico), stRgraph},
  };
  for (const Caso& c : casos) {
    TSerie* serie = Serie(c.tipo);
    const TItemGrafico* item = CrearItemGrafico(c.tipo, serie);
    // The pointer is dereferenced so that typeid reports the object's dynamic class; typeid of the
    // pointer itself would give the same pointer type in every row.
    EXPECT_EQ(typeid(*item), c.clase) << c.tipo;
    EXPECT_EQ(item->Tipo, c.tipoDelItem) << c.tipo;
    EXPECT_EQ(serie->Count(), 1) << c.tipo;
  }
  // A polygon item keeps the scatter kind.
  EXPECT_EQ(TItemGrafico::Create<TPolygonItem>(Serie(stPolygonPlot))->Tipo, stScatterPlot);
}

// An odd width goes up to the next even one: 7 gives 8 and an own size of 9 gives 10. A fractional
// product loses its half first: 7 x 1.5 = 10.5 gives 10, not 12. An own size takes the place of
// the series' 14.
TEST_F(Clases, BarrasYCajasTienenAnchoPar) {
  struct Caso {
    int tamanio;
    double volumen;
    // Zero stands for no own size: the loop then leaves SetMitamanio uncalled and the series' size
    // applies.
    int propio;
    int esperado;
  };
  for (const Caso& c : {Caso{7, 1, 0, 8}, Caso{8, 1, 0, 8}, Caso{7, 1.5, 0, 10},
                        Caso{8, 1.5, 0, 12}, Caso{14, 1, 9, 10}, Caso{14, 1, 6, 6}}) {
    TSerie* barras = Serie(StbarPlot);
    barras->FSize = c.tamanio;
    TItemGrafico* barra = TItemGrafico::Create<TBarPlotItem>(barras);
    TSerie* cajas = Serie(stBoxPlot);
    cajas->FSize = c.tamanio;
    TItemGrafico* caja = TItemGrafico::Create<TBoxPlotItem>(cajas);
    for (TItemGrafico* item : {barra, caja}) {
      item->FVolumen = c.volumen;
      if (c.propio) item->SetMitamanio(c.propio);
      EXPECT_EQ(item->GetSize(), c.esperado) << c.tamanio << " " << c.volumen << " " << c.propio;
    }
  }
}

// The lower bar needs its triangle upside down, but the symbol belongs to the series that both
// bars share. The test therefore checks the pixels of both bars and also that the series' symbol
// is unchanged after drawing.
TEST_F(Clases, UnaBarraBajoLaBaseInvierteSusTriangulosSoloParaSi) {
  TSerie* serie = Serie(StbarPlot);
  serie->FSimbolo = triangulo1;
  serie->SetDefaultSize(20);
  // Error bars are turned off so that the pixels read near the bars' corners can come from the
  // bodies.
  serie->FError.UpVisible = serie->FError.DownVisible = false;
  Rangos(0, 3, -1, 1);
  // With the base at 0 inside an axis from -1 to 1, the value -0.5 hangs below it and 0.5 stands
  // above it.
  g.y.Fbase = 0;
  TItemGrafico* abajo = Punto<TBarPlotItem>(*serie, 1, -0.5);
  TItemGrafico* arriba = Punto<TBarPlotItem>(*serie, 2, 0.5);
  Dibujar(*serie);
  EXPECT_EQ(serie->FSimbolo, triangulo1);
  // Both point away from the base: the lower bar's wide side is on top, at the base.
  const TRect& m = abajo->cuerpo.marco;
  // The frame of a hanging bar runs from the base down to the value, with no extra pixel, while
  // the standing bar's bottom lies one pixel past the base row.
  EXPECT_EQ(m.Top, abajo->FitToCoord(1, 0).Y);
  EXPECT_EQ(m.Bottom, abajo->FitToCoord(1, -0.5).Y);
  EXPECT_EQ(En(m.Left + 2, m.Top + 1), kRojo);
  const TRect& n = arriba->cuerpo.marco;
  EXPECT_EQ(n.Top, arriba->FitToCoord(2, 0.5).Y);
  EXPECT_EQ(n.Bottom, arriba->FitToCoord(2, 0).Y + 1);
  // The same offset from the top left corner that is red in the lower bar is blank here, because
  // this triangle has its point at the top.
  EXPECT_FALSE(Tinta(n.Left + 2, n.Top + 1));
}

// The single class covers the whole axis, so both of its sides meet the axis ends and its foot
// meets the base, where the axis pen would otherwise be painted over.
TEST_F(Clases, LasBarrasDelHistogramaDejanLibreLaPlumaDelEje) {
  auto* histograma = Serie<THistograma>(sthistograma);
  Rangos(0, 1, 0, 1);
  TItemGrafico* clase = Punto<THistogramItem>(*histograma, 0.5, 0.5);
  clase->xl = 0;
  clase->xr = 1;
  const int x0 = g.x.TheBegin.X;
  const int x1 = g.x.TheEnd.X;
  const int base = clase->FitToCoord(0.5, 0).Y;
  // Take d as the pixels left clear: w / 2 in whole numbers with borders, w without. Left is x0 +
  // d, right x1 - d and bottom base + 1 - d. Width 3 gives d = 1 with borders and d = 3 without,
  // hence base and base - 2.
  struct Caso {
    bool bordes;
    int w;
    int izquierda, derecha, fondo;
  };
  // With bar borders half the axis pen stays clear, without them all of it.
  for (const Caso c :
       {Caso{true, 1, x0, x1, base + 1}, Caso{false, 1, x0 + 1, x1 - 1, base},
        Caso{true, 3, x0 + 1, x1 - 1, base}, Caso{false, 3, x0 + 3, x1 - 3, base - 2}}) {
    histograma->Fseparadores = c.bordes;
    g.grafico.coordenadas->Pen.Width = c.w;
    Dibujar(*histograma);
    const TRect& m = clase->cuerpo.marco;
    EXPECT_EQ(m.Left, c.izquierda) << c.bordes << c.w;
    EXPECT_EQ(m.Right, c.derecha) << c.bordes << c.w;
    EXPECT_EQ(m.Bottom, c.fondo) << c.bordes << c.w;
    // The top depends on the value alone, so it stays the same for every pen width.
    EXPECT_EQ(m.Top, clase->FitToCoord(0.5, 0.5).Y) << c.bordes << c.w;
  }
}

// Both series hold the value 1 at x = 1, so the second bar must run from 1 to 2. With the axis
// minimum at 0.5 the first bar still ends at 1, not 1.5: the floor cuts the bar and does not shift
// it.
TEST_F(Clases, LasBarrasApiladasParten) {
  struct Caso {
    double minimo;
    double piso;
  };
  // The first series stands on 0 when the axis minimum is negative, on the minimum when
  // it is positive; the second on the first.
  for (const Caso c : {Caso{-1, 0}, Caso{0.5, 0.5}}) {
    TSerie* primera = Serie(stStackBarPlot, "A");
    TSerie* segunda = Serie(stStackBarPlot, "B");
    segunda->FSimbolo = estrella6;
    TItemGrafico* a = nullptr;
    TItemGrafico* b = nullptr;
    for (TSerie* serie : {primera, segunda}) {
      serie->FSubTipo = 2;
      TItemGrafico* item = Punto<TStackbarPlotItem>(*serie, 1, 1);
      (serie == primera ? a : b) = item;
    }
    // The ranges are set before drawing, since the frames and the places expected from FitToCoord
    // must come from the same scale.
    Rangos(0, 2, c.minimo, 3);
    Dibujar(*primera);
    Dibujar(*segunda);
    EXPECT_EQ(a->cuerpo.marco.Bottom, a->FitToCoord(1, c.piso).Y + 1) << c.minimo;
    EXPECT_EQ(a->cuerpo.marco.Top, a->FitToCoord(1, 1).Y) << c.minimo;
    EXPECT_EQ(b->cuerpo.marco.Bottom, b->FitToCoord(1, 1).Y + 1) << c.minimo;
    EXPECT_EQ(b->cuerpo.marco.Top, b->FitToCoord(1, 2).Y) << c.minimo;
    // The bar's edges in data units.
    EXPECT_LT(a->xl, 1);
    EXPECT_GT(a->xr, 1);
    // A symbol beyond the rhombus becomes a square, and stays so.
    EXPECT_EQ(segunda->FSimbolo, cuadrado);
    // Both series leave the graph before the next case, so that its first series stands on the
    // floor again and not on these bars.
    g.grafico.DeleteSerie(primera, false);
    g.grafico.DeleteSerie(segunda, false);
  }
}

// Two equal values make two dots side by side about the item's x: ink at x - 4 and x + 3 with a
// gap at x - 1. The lone value 2 makes one dot centred on x, blank at those two outer places.
TEST_F(Clases, LaDensidadDePuntosApilaLosValoresIguales) {
  TSerie* serie = Serie(stDotDensityplot);
  Rangos(0, 2, 0, 3);
  serie->SetDefaultSize(6);
  // Error bars and label are switched on in the series on purpose; otherwise their absence from
  // the drawing would prove nothing.
  serie->FError.UpVisible = serie->FError.DownVisible = true;
  serie->FIdentificador.FVisible = true;
  TItemGrafico* item = TItemGrafico::Create<TDotDensityplotItem>(serie);
  for (const double v : {1.0, 1.0, 2.0}) item->FDatos.Setvalue(item->FDatos.Count() + 1, v);
  item->FDatos.Setvalue(4, MissingValue);
  item->setXX(1);
  // Drawn even when hidden, with neither error bars nor label.
  item->FVisible = false;
  Dibujar(*serie);
  const int x = item->FitToCoord(1, 1).X;
  const int uno = item->FitToCoord(1, 1).Y;
  const int dos = item->FitToCoord(1, 2).Y;
  EXPECT_EQ(En(x - 4, uno), kRojo);
  EXPECT_EQ(En(x + 3, uno), kRojo);
  EXPECT_FALSE(Tinta(x - 1, uno));
  EXPECT_EQ(En(x, dos), kRojo);
  EXPECT_FALSE(Tinta(x - 4, dos));
  EXPECT_FALSE(Tinta(x + 3, dos));
  // Every pixel drawn is the dots' red, or red blended with the white.
  for (int y = 0; y < 300; ++y)
    for (int c = 0; c < 400; ++c) ASSERT_EQ(Color(c, y).red(), 255) << c << "," << y;
  // The scan above works because white, red and their blends have full red, while the blue pen or
  // black has none. ASSERT stops at the first bad pixel instead of reporting up to 120000.
  EXPECT_TRUE(item->Etiqueta().FText.empty());
}

// Centres lie 4 units apart, times the scale of 2. With three per row the fourth star is first in
// row 2, at (8, 16); a count of 0 acts as 1 and puts it in row 4, at (8, 32).
TEST_F(Clases, LaCuartaEstrellaDeTresPorFila) {
  g.grafico.Fescala = 2;
  struct Caso {
    int columnas;
    double x, y;
  };
  // A damaged count of stars per row counts as 1.
  for (const Caso c : {Caso{3, 4 * 2, 8 * 2}, Caso{0, 4 * 2, 16 * 2}}) {
    std::vector<TStarPlotSerie*> estrellas;
    for (int k = 0; k < 4; ++k) {
      auto* estrella = Serie<TStarPlotSerie>(ststarplot, "E" + std::to_string(k));
      estrella->columnasenelarreglo = c.columnas;
      Punto<TStarPlotItem>(*estrella, 0, 0);
      estrellas.push_back(estrella);
    }
    TItemGrafico& cuarta = *estrellas[3]->Item(0);
    EXPECT_DOUBLE_EQ(cuarta.getxx(), c.x) << c.columnas;
    EXPECT_DOUBLE_EQ(cuarta.GetYY(), c.y) << c.columnas;
    // The item's vector holds the star's centre, the same place that a point with both values 0
    // has.
    EXPECT_DOUBLE_EQ(cuarta.vector.Direccion.x, c.x);
    EXPECT_DOUBLE_EQ(cuarta.vector.Direccion.y, c.y);
    // A point lies at s / 50 of its values from the centre.
    cuarta.FDatos.Setvalue(1, 25);
    // With s as the item's size, x = -50 moves the point by -50 / 50 of s, a full size to the
    // left, and the value 25 by half a size up in y.
    cuarta.setXX(-50);
    EXPECT_DOUBLE_EQ(cuarta.getxx(), c.x - cuarta.GetSize());
    EXPECT_DOUBLE_EQ(cuarta.GetYY(), c.y + cuarta.GetSize() / 2.0);
    // A star's place depends on the star series before it, so the graph is emptied for the next
    // case to count from the first again.
    g.grafico.eliminarseries(false);
  }
}

// Of nine items, those at index 4 to 8 end with an edited vector, and the last one also carries
// the series' name as a visible label. The vectors stay hidden even though the series shows its
// own.
TEST_F(Clases, LosCincoUltimosItemsDeLaEstrella) {
  auto* estrella = Serie<TStarPlotSerie>(ststarplot, "Caso 7");
  Rangos(0, 10, 0, 10);
  estrella->FVectores.visible = true;
  for (int i = 0; i < 9; ++i) {
    Punto<TStarPlotItem>(*estrella, i % 4, i % 3);
  }
  const int tamanio = estrella->FSize;
  // A size set through one item must not leak into the size of the series.
  estrella->Item(0)->SetSize(tamanio + 10);
  EXPECT_EQ(estrella->FSize, tamanio);
  Dibujar(*estrella);
  for (int i = 0; i < 9; ++i) {
    TItemGrafico& punto = *estrella->Item(i);
    EXPECT_EQ(punto.vector.editado, i >= 4) << i;
    EXPECT_EQ(punto.vector.visible, false) << i;
    EXPECT_EQ(punto.Rotulo(), i == 8 ? "Caso 7" : "") << i;
    EXPECT_EQ(punto.Etiqueta().GetVisible(), i == 8) << i;
  }
}

// The item that misses the parameter draws in red without changing the series' error pen, which
// must still be green afterwards for the one that covers it.
TEST_F(Clases, UnIntervaloQueNoCubreElParametroTieneBarrasRojas) {
  TSerie* serie = Serie(stIntervalos);
  serie->FError.Pen.Color = kVerde;
  serie->SetDefaultSize(8);
  Rangos(0, 3, 0, 10);
  auto* falla = TItemGrafico::Create<TIntervaloPlotItem>(serie);
  auto* cubre = TItemGrafico::Create<TIntervaloPlotItem>(serie);
  cubre->Setincluyealparametro(true);
  int x = 1;
  for (TIntervaloPlotItem* intervalo : {falla, cubre}) {
    // These values centre on 5, and errors of 2 reach from 3 to 7, so the pixels read at 6.5 and
    // 3.5 fall on the bars.
    for (const double v : {4.0, 5.0, 6.0})
      intervalo->FDatos.Setvalue(intervalo->FDatos.Count() + 1, v);
    intervalo->setXX(x++);
    intervalo->SetErrorUp(2);
    intervalo->SetErrorDown(2);
  }
  EXPECT_EQ(falla->GetPen().Color, kRojo);
  EXPECT_EQ(cubre->GetPen().Color, kVerde);
  Dibujar(*serie);
  EXPECT_EQ(serie->FError.Pen.Color, kVerde);
  EXPECT_EQ(En(falla->FitToCoord(1, 6.5).X, falla->FitToCoord(1, 6.5).Y), kRojo);
  EXPECT_EQ(En(cubre->FitToCoord(2, 6.5).X, cubre->FitToCoord(2, 6.5).Y), kVerde);
  EXPECT_EQ(En(falla->FitToCoord(1, 3.5).X, falla->FitToCoord(1, 3.5).Y), kRojo);
}

// For parameter 0 the errors are distances from the mean: 5.25 + 1.5 = 6.75 and 5.25 - 2.5 = 2.75.
// For parameter 1 they are the limits themselves, 16 and 4, around the variance 26.75 / 3. Another
// parameter gives 0 throughout.
TEST_F(Clases, ElIntervaloDeUnaMediaODeUnaVarianza) {
  // Values 2, 4, 6, 9: mean 5.25, var 8.916667 (R: var(c(2, 4, 6, 9))).
  TSerie* serie = Serie(stIntervalos);
  serie->FError.Pen.Color = kVerde;
  serie->SetDefaultSize(8);
  Rangos(0, 3, 0, 20);
  auto* intervalo = TItemGrafico::Create<TIntervaloPlotItem>(serie);
  intervalo->Setincluyealparametro(true);
  for (const double v : {2.0, 4.0, 6.0, 9.0})
    intervalo->FDatos.Setvalue(intervalo->FDatos.Count() + 1, v);
  intervalo->setXX(1);
  struct Caso {
    int parametro;
    double arriba, abajo, y, maximo, minimo;
  };
  for (const Caso c : {Caso{0, 1.5, 2.5, 5.25, 6.75, 2.75},
                       Caso{1, 16, 4, 8.916666666666666, 16, 4}, Caso{2, 1, 1, 0, 0, 0}}) {
    intervalo->parametro = c.parametro;
    intervalo->SetErrorUp(c.arriba);
    intervalo->SetErrorDown(c.abajo);
    EXPECT_NEAR(intervalo->GetYY(), c.y, 1e-12) << c.parametro;
    EXPECT_NEAR(intervalo->GetMaxY(), c.maximo, 1e-12) << c.parametro;
    EXPECT_NEAR(intervalo->GetMinY(), c.minimo, 1e-12) << c.parametro;
    // The getters hand back the errors as they were set, whichever parameter is chosen.
    EXPECT_EQ(intervalo->GetErrorUP(), c.arriba);
    EXPECT_EQ(intervalo->GetErrorDown(), c.abajo);
  }
  // A variance's bars run to its limits.
  intervalo->parametro = 1;
  // The limits are set again because the loop's last case left both errors at 1.
  intervalo->SetErrorUp(16);
  intervalo->SetErrorDown(4);
  Dibujar(*serie);
  const TRect& m = intervalo->cuerpo.marco;
  for (const double limite : {16.0, 4.0}) {
    const int fila = intervalo->FitToCoord(1, limite).Y;
    EXPECT_EQ(En(m.Left + 1, fila), kVerde) << limite;
    // Pixel rows grow downwards, so two rows beyond the upper limit is -2 and beyond the lower one
    // +2; 8 merely tells 16 from 4. Ink there would mean that the bar runs past its limit.
    EXPECT_FALSE(Tinta(m.Left + 1, fila + (limite > 8 ? -2 : 2))) << limite;
  }
}

TEST_F(Clases, ElCentroDeUnPoligonoEnElColorComplementario) {
  auto* poligonos = Serie<TSeriePoligonos>(stPolygonPlot, "Zonas");
  Rangos(0, 1, 0, 1);
  poligonos->Fbrush.Color = 0x00FFFF;  // yellow: the centre is drawn in blue
  poligonos->SetDefaultSize(9);
  poligonos->FRellenoCuerpoVisible = false;
  poligonos->FSimbolo = cuadrado;
  auto* centro = Punto<TPolygonItem>(*poligonos, 0.5, 0.5);
  // Kept from before the drawing, to check that the centre's own colour does not stay in the
  // series' pen.
  const TColor pluma = poligonos->FPen.Color;
  Dibujar(*poligonos);
  EXPECT_EQ(En(centro->cuerpo.marco.Left, centro->cuerpo.marco.Top + 2), 0xFF0000u);
  EXPECT_EQ(poligonos->FPen.Color, pluma);
}

TEST_F(Clases, ElDetalleDeUnPoligono) {
  auto* poligonos = Serie<TSeriePoligonos>(stPolygonPlot, "Zonas");
  Rangos(0, 1, 0, 1);
  poligonos->Variable = "Rinde";
  poligonos->grupo = 3;
  auto* centro = Punto<TPolygonItem>(*poligonos, 0.5, 0.5);
  // Nothing is drawn in this test, so the frame is set by hand; the picks at the end are tested
  // against it.
  centro->cuerpo.marco = {100, 100, 110, 110};
  const std::vector<std::string> fijas{"Zonas", "Variable:Rinde", "Zona:3"};
  // Puts the three lines common to every data kind before the ones a case expects.
  const auto con = [&](std::vector<std::string> resto) {
    std::vector<std::string> todas = fijas;
    todas.insert(todas.end(), resto.begin(), resto.end());
    return todas;
  };
  // As the polygon series leaves it: one value, missing.
  EXPECT_EQ(centro->EntradasDeDetalle(), con({"Valor=sd"}));
  // In the order written these are the count, mean, standard deviation, minimum and maximum.
  for (const double v : {12.0, 4.26, 1.5, 1.0, 9.0}) centro->vr.Setvalue(centro->vr.Count() + 1, v);
  centro->decimales = 2;
  centro->tipodato = tdReal;
  EXPECT_EQ(centro->EntradasDeDetalle(),
            con({"n=12", "Media=4.26", "D.E.=1.50", "Mínimo=1.00", "Máximo=9.00"}));
  // With no decimals the mean and deviation still keep one, 4.26 becoming 4.3, while the extremes
  // are shown whole.
  centro->decimales = 0;
  EXPECT_EQ(centro->EntradasDeDetalle(),
            con({"n=12", "Media=4.3", "D.E.=1.5", "Mínimo=1", "Máximo=9"}));
  centro->vr = TvectorReal();
  // Two values make a single line with the second of them, again with one decimal although
  // decimales is still 0.
  for (const double v : {1.0, 7.5}) centro->vr.Setvalue(centro->vr.Count() + 1, v);
  centro->tipodato = tdEntero;
  EXPECT_EQ(centro->EntradasDeDetalle(), con({"Valor=7.5"}));
  centro->tipodato = tdIndefinido;
  EXPECT_EQ(centro->EntradasDeDetalle(), fijas);
  // Categories: cut to 12 characters, padded to 15, a tab and the percentage, at least 0.
  centro->tipodato = tdCategoria;
  centro->ListaCategorias = {"Norte", "Sudoeste lejano", "Oeste"};
  centro->vr = TvectorReal();
  // Three categories get two values: the negative one is raised to 0, and the third category,
  // which has none, is still listed with 0.0 %.
  for (const double v : {45.2, -3.0}) centro->vr.Setvalue(centro->vr.Count() + 1, v);
  EXPECT_EQ(centro->EntradasDeDetalle(),
            con({"Norte          \t45.2 %", "Sudoeste lej   \t0.0 %", "Oeste          \t0.0 %"}));

  // A pick outside the body does nothing; inside it fills the details menu over the body.
  ventana.llamadas.clear();
  // x = 99 is one pixel left of the frame, while the corner (110, 110) counts as inside, so the
  // right and bottom edges belong to the body.
  EXPECT_FALSE(centro->Selected(99, 105, ssLeft));
  EXPECT_TRUE(ventana.llamadas.empty());
  EXPECT_TRUE(centro->Selected(110, 110, ssLeft));
  EXPECT_EQ(ventana.llamadas,
            std::vector<std::string>{"MostrarDetallesSobreItem(100,100,110,110)"});
  EXPECT_EQ(ventana.detalles, centro->EntradasDeDetalle());
  EXPECT_TRUE(centro->Etiqueta().GetVisible());
  // A pick with 0 in place of ssLeft is also accepted, but it leaves the label hidden.
  EXPECT_TRUE(centro->Selected(105, 105, 0));
  EXPECT_FALSE(centro->Etiqueta().GetVisible());
}

}  // namespace item_kinds_test
}  // namespace corvana
