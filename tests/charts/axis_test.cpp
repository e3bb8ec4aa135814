// Axes: ranges and their edited limits, tick counts, the list of Y axes and what it does
// with the series of a deleted axis, which kinds of first series hide axes, and the ordering
// of categories by values.
#include "charts/axis.h"

#include <gtest/gtest.h>

#include "charts/y_axes.h"
#include "core/numeric/real_vector.h"
#include "tests/charts/axes_fixture.h"

namespace corvana {
namespace axis_test {

using prueba::GraficoConEjes;

// Checks axes on graphs built in memory and local to a test or a single case, so limits,
// categories and subscriptions start fresh. A series handed to AddSerie subscribes to the first Y
// axis, which widens its range to fit and lists the series as a subscriber; when a series leaves,
// the axis falls back to what the others need. Agregar reads the raw pointer before the move
// because the graph then owns the series, so the pointer is good only while the graph keeps it.
TSerie* Agregar(TGrafico& grafico, TSerieTipo tipo, const std::string& nombre = "serie") {
  auto serie = std::make_unique<TSerie>(&grafico);
  serie->SetTipo(tipo);
  serie->FEtiqueta = nombre;
  TSerie* puntero = serie.get();
  grafico.AddSerie(std::move(serie));
  return puntero;
}

TEST(RangoDelEje, ElMinimoArrastraLaBaseQueLoIgualaYLoEditadoNoCambia) {
  TGrafico grafico;
  TEje& eje = *grafico.coordenadas->EjeX;
  // An unset range is inverted, with the minimum at 1e20 and the maximum at -1e20, so the first
  // real limit replaces either one.
  EXPECT_EQ(eje.FMin, 1e20);
  EXPECT_EQ(eje.FMax, -1e20);
  EXPECT_EQ(eje.Fbase, 1e20);
  // The base still equals the minimum (both 1e20), so it moves along to 0.
  eje.SetMin(0);
  EXPECT_EQ(eje.Fbase, 0);
  // With the base at 2 and the minimum at 0 the two differ, so the next SetMin leaves the base
  // alone.
  eje.Fbase = 2;
  eje.SetMin(5);
  EXPECT_EQ(eje.FMin, 5);
  EXPECT_EQ(eje.Fbase, 2);

  // Limits marked as edited ignore SetMin and SetMax. The base is put level with the minimum
  // first, to show that a refused SetMin does not drag it to -1 either.
  eje.SetMinimoEditado(true);
  eje.SetMaximoEditado(true);
  eje.Fbase = 5;
  eje.SetMin(-1);
  eje.SetMax(99);
  EXPECT_EQ(eje.FMin, 5);
  EXPECT_EQ(eje.Fbase, 5);
  EXPECT_EQ(eje.FMax, -1e20);
  // The marks are cleared and a real maximum set before the reset, so that the reset has a changed
  // limit to undo.
  eje.SetMinimoEditado(false);
  eje.SetMaximoEditado(false);
  eje.SetMax(7);
  eje.ResetMinMax();
  EXPECT_EQ(eje.FMin, 1e20);
  EXPECT_EQ(eje.FMax, -1e20);
  EXPECT_EQ(eje.Fbase, 1e20);
}

TEST(RangoDelEje, TicksAutomaticosSegunElTipo) {
  struct Caso {
    TTipoDato tipo;
    int ticks;
    int categorias;
    int esperados;
  };
  // Zero ticks asks for the automatic count: 5 for numbers and dates, the categories plus two for
  // a categorical axis (3 give 5, 4 give 6), and none for an undefined type. A count set by hand
  // wins, even 3 ticks for 4 categories.
  const Caso casos[] = {{tdEntero, 0, 0, 5},    {tdReal, 0, 0, 5},      {tdfecha, 0, 0, 5},
                        {tdCategoria, 0, 3, 5}, {tdCategoria, 0, 4, 6}, {tdIndefinido, 0, 0, 0},
                        {tdReal, 7, 0, 7},      {tdCategoria, 3, 4, 3}};
  for (const Caso& c : casos) {
    TGrafico grafico;
    TEje& eje = *grafico.coordenadas->EjeX;
    eje.LaEscala->SetTipo(c.tipo);
    eje.FTicks = c.ticks;
    eje.ListaCategorias.assign(static_cast<std::size_t>(c.categorias), "c");
    EXPECT_EQ(eje.GetTicks(), c.esperados) << c.tipo;
  }
}

TEST(EjesY, SeAlternanIzquierdaDerechaYElPrimeroNoSeBorra) {
  TGrafico grafico;
  TCoordenadas& marco = *grafico.coordenadas;
  TEjes& ejes = *marco.EjesY;
  // Both values are set before the axes are added; the right shift expected once there is an axis
  // on that side is 6 x 2 = 12.
  marco.FShiftLeft = 6;
  grafico.Fescala = 2;
  ejes.AddEje();
  ejes.AddEje();
  ASSERT_EQ(ejes.Count(), 3);
  EXPECT_EQ(ejes.GetEje(0)->getPosicion(), izquierda);
  EXPECT_EQ(ejes.GetEje(1)->getPosicion(), derecha);
  EXPECT_EQ(ejes.GetEje(2)->getPosicion(), izquierda);
  EXPECT_EQ(ejes.Strings(2), "2");
  EXPECT_EQ(marco.FShiftRight, 12);

  TSerie* a = Agregar(grafico, stScatterPlot, "a");
  TSerie* b = Agregar(grafico, stScatterPlot, "b");
  ASSERT_EQ(a->FEjeY, ejes.GetEje(0));
  // Adding the series put it on axis 0, so it has to leave there before it can join axis 1. From
  // here a is on axis 1 and b on axis 0.
  ASSERT_TRUE(a->RemoverSubscripcion());
  a->SubscribirAlEjeY(1, false);
  // Neither call removes anything: axis 0 is the permanent one, and 3 is one past the last index
  // of three axes.
  ejes.DeleteEje(0);
  ejes.DeleteEje(3);
  EXPECT_EQ(ejes.Count(), 3);
  // Deleting axis 1 moves its series to axis 0, which then holds both a and b. The selected index
  // ends at 1, the last one valid for two axes.
  ejes.DeleteEje(1);
  EXPECT_EQ(ejes.Count(), 2);
  EXPECT_EQ(a->FEjeY, ejes.GetEje(0));
  EXPECT_EQ(ejes.GetEje(0)->FSubscriptores.size(), 2u);
  EXPECT_EQ(b->FEjeY, ejes.GetEje(0));
  EXPECT_EQ(ejes.FItemIndex, 1);
  // An index outside the list is ignored and the selection stays where it was.
  ejes.SetFItemIndex(5);
  EXPECT_EQ(ejes.FItemIndex, 1);
  ejes.SetFItemIndex(0);
  EXPECT_EQ(ejes.FItemIndex, 0);
}

TEST(EjesY, LaSuscripcionEnsanchaYAlSalirElRestoFijaElRango) {
  TGrafico grafico;
  TEje& eje = grafico.coordenadas->PrimerEjeY();
  auto a = std::make_unique<TSerie>(&grafico);
  a->FEtiqueta = "Altura";
  // The limits are written straight into the series, so the range the axis takes on subscription
  // can be told exactly.
  a->FYMIN = 2;
  a->FYMAX = 9;
  TItemGrafico::Create(a.get());
  auto b = std::make_unique<TSerie>(&grafico);
  b->FYMIN = -4;
  b->FYMAX = 3;
  TItemGrafico::Create(b.get());
  TSerie* pa = a.get();
  grafico.AddSerie(std::move(a));
  EXPECT_EQ(eje.FMin, 2);
  EXPECT_EQ(eje.FMax, 9);
  EXPECT_EQ(eje.etiqueta->FText, "Altura");
  TSerie* pb = b.get();
  grafico.AddSerie(std::move(b));
  EXPECT_EQ(eje.FMin, -4);
  // The range is worked out again from the subscribers left. Only a remains, so the minimum
  // returns from -4 to 2; a second removal finds no axis and answers false.
  EXPECT_TRUE(pb->RemoverSubscripcion());
  EXPECT_EQ(eje.FMin, 2);
  EXPECT_EQ(eje.FMax, 9);
  EXPECT_EQ(pb->FEjeY, nullptr);
  EXPECT_FALSE(pb->RemoverSubscripcion());
  // A released series leaves its axis.
  grafico.DeleteSerie(pa, false);
  EXPECT_TRUE(eje.FSubscriptores.empty());
}

TEST(VisibilidadDeLosEjes, SegunLaPrimeraSerie) {
  struct Caso {
    TSerieTipo tipo;
    bool x;
    bool y;
    bool escala;
    bool titulo;
  };
  // Columns are the X axis, the Y axis, both scales and the X title. They vary separately: a tree
  // plot loses only its Y axis line and keeps both scales, while stRgraph loses only the title.
  const Caso casos[] = {
      {stScatterPlot, true, true, true, true},      {stTreePlot, true, false, true, true},
      {stPiePlot, false, false, false, false},      {ststarplot, false, false, false, false},
      {stScatterPlotM, false, false, false, false}, {stMSNetWork, false, false, false, false},
      {stRgraph, true, true, true, false},
  };
  for (const Caso& c : casos) {
    TGrafico grafico;
    Agregar(grafico, c.tipo);
    const TCoordenadas& marco = *grafico.coordenadas;
    EXPECT_EQ(marco.EjeX->GetVisible(), c.x) << c.tipo;
    EXPECT_EQ(marco.PrimerEjeY().GetVisible(), c.y) << c.tipo;
    EXPECT_EQ(marco.EjeX->LaEscala->GetVisible(), c.escala) << c.tipo;
    EXPECT_EQ(marco.PrimerEjeY().LaEscala->GetVisible(), c.escala) << c.tipo;
    EXPECT_EQ(marco.EjeX->etiqueta->GetVisible(), c.titulo) << c.tipo;
  }
}

TEST(VisibilidadDeLosEjes, UnaPasadaConUnaTortaApagaEjesEscalasYTitulos) {
  TGrafico grafico;
  Agregar(grafico, stScatterPlot);
  // The pie is the second series, so the first one alone would leave the axes on; it is the
  // drawing pass that clears the stored flags.
  Agregar(grafico, stPiePlot);
  grafico.Show();
  const TCoordenadas& marco = *grafico.coordenadas;
  // The casts give both pointers one type, which a braced list in a range for needs in order to
  // deduce its element type.
  for (const TEje* eje : {static_cast<const TEje*>(marco.EjeX.get()),
                          static_cast<const TEje*>(&marco.PrimerEjeY())}) {
    EXPECT_FALSE(eje->FVisible);
    EXPECT_FALSE(eje->LaEscala->FVisible);
    EXPECT_FALSE(eje->etiqueta->FVisible);
  }
}

TEST(OrdenDeCategorias, OrdenaSegunLaDireccionYDesordenaLasSeries) {
  struct Caso {
    int direccion;
    std::vector<std::string> categorias;
    std::vector<double> valores;
  };
  // The values 3, 1, 4, 2 belong to a, b, c, d. Direction 1 sorts upwards: 1, 2, 3, 4 gives b, d,
  // a, c. Direction 2 sorts downwards and hands the values back negated: -4, -3, -2, -1 gives c,
  // a, d, b. Direction 3 changes nothing.
  const Caso casos[] = {
      {1, {"b", "d", "a", "c"}, {1, 2, 3, 4}},
      {2, {"c", "a", "d", "b"}, {-4, -3, -2, -1}},
      {3, {"a", "b", "c", "d"}, {3, 1, 4, 2}},
  };
  for (const Caso& c : casos) {
    TGrafico grafico;
    TGrafico seguidor;
    // A graph that follows the format of another shares the effect: reordering the categories must
    // also mark its series as unsorted.
    seguidor.SubsCribirAlFormatoDe(&grafico);
    TSerie* propia = Agregar(grafico, stDotPlot);
    TSerie* ajena = Agregar(seguidor, stDotPlot);
    // Both marks start true, so a cleared one can only come from the sort.
    propia->FOrdenada = ajena->FOrdenada = true;
    TEje& eje = *grafico.coordenadas->EjeX;
    eje.LaEscala->SetTipo(tdCategoria);
    eje.ListaCategorias = {"a", "b", "c", "d"};
    TvectorReal y;
    const double valores[] = {3, 1, 4, 2};
    for (int i = 1; i <= 4; ++i) y.Setvalue(i, valores[i - 1]);
    eje.OrdenarSegun(y, c.direccion);
    EXPECT_EQ(eje.ListaCategorias, c.categorias) << c.direccion;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(y.Getvalue(i), c.valores[i - 1]) << c.direccion;
    const bool cambio = c.direccion == 1 || c.direccion == 2;
    EXPECT_EQ(propia->FOrdenada, !cambio);
    EXPECT_EQ(ajena->FOrdenada, !cambio);
  }
}

TEST(OrdenDeCategorias, SoloEjesCategoricosConTantosValoresComoCategorias) {
  TGrafico grafico;
  TEje& eje = *grafico.coordenadas->EjeX;
  eje.ListaCategorias = {"a", "b"};
  TvectorReal y;
  y.Setvalue(1, 2);
  y.Setvalue(2, 1);
  // The scale is still tdReal, its type at creation, so nothing moves although the values 2, 1
  // would swap the two categories.
  eje.OrdenarSegun(y, 1);
  EXPECT_EQ(eje.ListaCategorias, (std::vector<std::string>{"a", "b"}));
  eje.LaEscala->SetTipo(tdCategoria);
  // A third value for two categories breaks the one-to-one match, and the sort is refused on a
  // categorical axis too.
  y.Setvalue(3, 0);
  eje.OrdenarSegun(y, 1);
  EXPECT_EQ(eje.ListaCategorias, (std::vector<std::string>{"a", "b"}));
}

TEST(OtrosDelEje, CortesFuenteYSeleccion) {
  GraficoConEjes g;
  g.x.AgregarPuntoDeCorte(2, 0x0000FF, 2.5);
  ASSERT_EQ(g.x.PuntosDeCorte->Count(), 1);
  EXPECT_EQ(g.x.PuntosDeCorte->Strings(0), "2.5");
  EXPECT_EQ(g.x.PuntosDeCorte->Objeto(0)->Width, 2);
  EXPECT_EQ(g.x.PuntosDeCorte->Objeto(0)->Color, 0x0000FFu);
  EXPECT_TRUE(g.x.PuntosDeCorte->visible);

  // Drawing comes first, so the new size is checked on a label of a scale that has already been
  // drawn.
  g.Dibujar(g.x);
  g.x.SetDefaultFontSize(12);
  EXPECT_EQ(g.x.Font.Size(), 12);
  EXPECT_EQ(g.x.LaEscala->LabelMarcks.getetiqueta(4)->Font.Size(), 12);

  // The first two points are hits near opposite ends of the axis. The misses lie just beyond them:
  // x = 364 is one pixel past 363, and y = 254 one pixel below 253.
  EXPECT_TRUE(g.x.Selected(57, 253));
  EXPECT_TRUE(g.x.Selected(363, 247));
  EXPECT_FALSE(g.x.Selected(364, 250));
  EXPECT_FALSE(g.x.Selected(200, 254));
}

TEST(OtrosDelEje, ValoresAlCrearse) {
  TGrafico grafico;
  const TEjeX& x = *grafico.coordenadas->EjeX;
  const TEjeY& y = grafico.coordenadas->PrimerEjeY();
  EXPECT_EQ(x.getPosicion(), abajo);
  EXPECT_EQ(y.getPosicion(), izquierda);
  EXPECT_EQ(x.Font.Name, "Arial");
  EXPECT_EQ(x.Font.Size(), 8);
  EXPECT_EQ(x.etiqueta->FText, "Eje Coordenado");
  EXPECT_TRUE(x.etiqueta->FCentrado);
  EXPECT_EQ(x.etiqueta->Font.Size(), 9);
  EXPECT_EQ(x.etiqueta->FOrientacion, horizontal);
  EXPECT_EQ(y.etiqueta->FOrientacion, vertical);
  EXPECT_EQ(x.LaEscala->FEscalaTipo, tdReal);
  EXPECT_EQ(x.TickLength, 4);
  // The width is 2 plus the tick length of 4. The total below adds the scale, the title's text
  // height and 4 more; that height is measured in the title's own font of size 9, not the axis
  // font of size 8.
  EXPECT_EQ(x.GetAncho(), 2 + 4);
  EXPECT_EQ(x.AnchoTotal(), x.GetAncho() + x.LaEscala->GetAncho() +
                                grafico.TextHeight("Eje Coordenado", x.etiqueta->Font) + 4);
}

}  // namespace axis_test
}  // namespace corvana
