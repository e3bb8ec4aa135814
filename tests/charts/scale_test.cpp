// Tick labels: their texts for every kind of axis, the power transformation, categories
// and dates, double lines, labels the user edited or moved, and the room they take.
#include "charts/scale.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "tests/charts/axes_fixture.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace scale_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::GraficoConEjes;
using Textos = std::vector<std::string>;

// One row of the table below: how the axis is set up, and the texts it must then show, one per
// tick. An empty text stands for a tick without a label.
struct CasoDeEtiquetas {
  bool ejeY;
  TTipoDato tipo;
  double minimo;
  double maximo;
  int ticks;
  int decimales;
  // 1 is a linear axis and 0 a logarithmic one. The rows with 0 start at 1, because a minimum of 0
  // has no logarithm and would send the axis back to linear.
  double potencia;
  char separador;
  Textos etiquetas;
};

// The labels are R's, from scale_labels_reference.R: equal steps, halves away from zero.
TEST(EtiquetasDeEscala, TextosPorTipoRangoYDecimales) {
  // The ticks split the range evenly and rounding comes last. From 0 to 0.5 the step is 0.125, so
  // 0.125 shows as 0.13 and 0.375 as 0.38. From -50005.25 to 1050000.25 the step is 275001.375,
  // and the middle tick, 499997.5, shows as 499998.
  const CasoDeEtiquetas casos[] = {
      {false, tdReal, 0, 1, 5, 2, 1, '.', {"0.00", "0.25", "0.50", "0.75", "1.00"}},
      {false, tdReal, 0, 1, 5, 2, 1, ',', {"0,00", "0,25", "0,50", "0,75", "1,00"}},
      {false, tdReal, 0, 0.5, 5, 2, 1, '.', {"0.00", "0.13", "0.25", "0.38", "0.50"}},
      {false,
       tdReal,
       -50005.25,
       1050000.25,
       5,
       0,
       1,
       '.',
       {"-50005", "224996", "499998", "774999", "1050000"}},
      {false, tdReal, 0, 9.999, 2, 1, 1, '.', {"0.0", "10.0"}},
      // Whole numbers stay on their ticks: 2.5 and 7.5 round away from zero.
      {true, tdEntero, 0, 10, 5, 2, 1, '.', {"0", "3", "5", "8", "10"}},
      {false, tdEntero, -2.5, 2.5, 3, 2, 1, '.', {"-3", "0", "3"}},
      // A logarithmic axis labels the values back from the logarithms.
      {false, tdReal, 1, 100, 3, 0, 0, '.', {"1", "10", "100"}},
      {true, tdEntero, 1, 100, 3, 0, 0, '.', {"1", "10", "100"}},
      {false, tdIndefinido, 0, 1, 3, 2, 1, '.', {"", "", ""}},
  };
  for (const CasoDeEtiquetas& c : casos) {
    // Built inside the loop, before the graph, so that each row is drawn under its own decimal
    // separator.
    ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(c.separador));
    GraficoConEjes g;
    // The cast gives both branches the type TEje, so the conditional yields a reference to the
    // graph's own axis.
    TEje& eje = c.ejeY ? static_cast<TEje&>(g.y) : g.x;
    GraficoConEjes::Rango(eje, c.minimo, c.maximo);
    eje.FTicks = c.ticks;
    // n ticks bound n - 1 intervals over 300 pixels: 5 ticks stand 75 apart, 2 ticks 300. Each row
    // needs at least two ticks, or the divisor would be zero.
    eje.TickInterval = 300.0 / (c.ticks - 1);
    eje.LaEscala->SetTipo(c.tipo);
    eje.LaEscala->FDecimales = c.decimales;
    eje.LaEscala->potencia = c.potencia;
    g.Dibujar(eje);
    EXPECT_EQ(GraficoConEjes::Etiquetas(eje), c.etiquetas) << c.minimo << " " << c.maximo;
  }
}

// Drawing itself changes the scale here: it finds a minimum of 0 under a logarithmic power and
// writes 1 into potencia. Nothing remembers the power that was asked for.
TEST(EtiquetasDeEscala, UnMinimoSinLogaritmoVuelveALaEscalaLinealParaSiempre) {
  GraficoConEjes g;
  GraficoConEjes::Rango(g.x, 0, 100);
  g.x.LaEscala->FDecimales = 0;
  g.x.LaEscala->potencia = 0;
  g.Dibujar(g.x);
  EXPECT_EQ(g.x.LaEscala->potencia, 1);
  EXPECT_EQ(GraficoConEjes::Etiquetas(g.x), (Textos{"0", "25", "50", "75", "100"}));
  // A minimum of 1 does have a logarithm, yet the axis stays linear. The step is 24.75, so the
  // ticks 25.75, 50.5 and 75.25 show as 26, 51 and 75.
  g.x.SetMin(1);
  g.Dibujar(g.x);
  EXPECT_EQ(g.x.LaEscala->potencia, 1);
  EXPECT_EQ(GraficoConEjes::Etiquetas(g.x), (Textos{"1", "26", "51", "75", "100"}));
}

TEST(EtiquetasDeEscala, CategoriasCadaTantasYDecodificadas) {
  GraficoConEjes g;
  GraficoConEjes::Categorico(g.x, {"a", "b", "c"});
  // Categories take one tick each, plus an empty one at either end, so 3 categories give 5 ticks
  // and category i, counted from 1, sits on tick i.
  EXPECT_EQ(g.x.GetTicks(), 5);

  GraficoConEjes h;
  // A packed date between its two marks, as grouping keys carry them.
  const std::string marca(MarcaDeFechaEmpaquetada);
  // The text between the marks is a day number: 45292 is 1 January 2024. What follows the second
  // mark is kept as it is, and the blanks after commas are dropped.
  GraficoConEjes::Categorico(h.x, {marca + "45292" + marca + "-A", "uno, dos,  tres", "c", "d"});
  // With 2, every second category is labelled, counting from the first: ticks 1 and 3 have text
  // while 2 and 4 stay blank.
  h.x.RotulosVisiblesDeCategorias = 2;
  ASSERT_EQ(h.x.GetTicks(), 6);
  h.x.TickInterval = 60;
  h.Dibujar(h.x);
  EXPECT_EQ(GraficoConEjes::Etiquetas(h.x), (Textos{"", "01/01/24-A", "", "c", "", ""}));
  h.x.RotulosVisiblesDeCategorias = 1;
  h.Dibujar(h.x);
  EXPECT_EQ(GraficoConEjes::Etiquetas(h.x),
            (Textos{"", "01/01/24-A", "uno,dos,tres", "c", "d", ""}));
}

TEST(EtiquetasDeEscala, FechasConYSinAnioEnElSeparadorDeLaConfiguracion) {
  struct Caso {
    bool anio;
    char separador;
    // Counted from tick 0 on a date axis, so 2 blanks ticks 1 and 3. A category axis counts from
    // tick 1, its first category.
    int intervalo;
    Textos etiquetas;
  };
  // 1 to 30 January 2024; the days are R's (scale_labels_reference.R).
  const Caso casos[] = {
      {false, '/', 1, {"01/01", "08/01", "16/01", "23/01", "30/01"}},
      {true, '/', 1, {"01/01/24", "08/01/24", "16/01/24", "23/01/24", "30/01/24"}},
      {false, '-', 1, {"01-01", "08-01", "16-01", "23-01", "30-01"}},
      {false, '/', 2, {"01/01", "", "16/01", "", "30/01"}},
  };
  // The range of 29 days in four steps gives 7.25 days a tick, and each tick is rounded to the
  // nearest day: 45306.5 becomes 16 January and 45313.75 becomes 23 January.
  for (const Caso& c : casos) {
    RtlFormat::FormatSettings fs;
    fs.DateSeparator = c.separador;
    ConfiguracionRegionalDePrueba regional(fs);
    GraficoConEjes g;
    GraficoConEjes::Rango(g.x, 45292, 45321);
    g.x.LaEscala->SetTipo(tdfecha);
    g.x.LaEscala->SetShowYear(c.anio);
    g.x.RotulosVisiblesDeCategorias = c.intervalo;
    g.Dibujar(g.x);
    EXPECT_EQ(GraficoConEjes::Etiquetas(g.x), c.etiquetas) << c.anio << c.separador;
    // The settings' own date pattern is back after the drawing.
    EXPECT_EQ(MisFormatingSettings.ShortDateFormat, "dd/mm/yyyy");
  }
}

// The text between the marks is no day number, so decoding it throws in the middle of the drawing.
// The date pattern is shared state: if it stayed changed, dates written later would come out in
// the wrong form.
TEST(EtiquetasDeEscala, LaConfiguracionVuelveTambienCuandoElDibujoFalla) {
  GraficoConEjes g;
  const std::string marca(MarcaDeFechaEmpaquetada);
  GraficoConEjes::Categorico(g.x, {marca + "abc" + marca});
  const std::string antes = MisFormatingSettings.ShortDateFormat;
  EXPECT_ANY_THROW(g.Dibujar(g.x));
  EXPECT_EQ(MisFormatingSettings.ShortDateFormat, antes);
}

TEST(EtiquetasDeEscala, DobleLineaAlternaLaMitadQueBaja) {
  GraficoConEjes g;
  TEscala& escala = *g.x.LaEscala;
  // Each change from off to on swaps the half that goes down: the odd labels the first time, the
  // even ones the next. Drawing again without a change would not show this.
  escala.Setdobleline(true);
  ASSERT_TRUE(escala.Getdobleline());
  g.Dibujar(g.x);
  const auto fila = [&](int i) { return escala.LabelMarcks.getetiqueta(i)->GetTop(); };
  const int h = g.grafico.TextHeight("0.25", g.x.Font);
  const int arriba = 250 + g.x.GetAncho();
  // The odd labels go down one label height and 3 pixels.
  EXPECT_EQ(fila(0), arriba);
  EXPECT_EQ(fila(1), arriba + h + 3);
  EXPECT_EQ(fila(2), arriba);
  // Off and on again: the even ones go down.
  escala.Setdobleline(false);
  g.Dibujar(g.x);
  EXPECT_EQ(fila(1), arriba);
  escala.Setdobleline(true);
  g.Dibujar(g.x);
  EXPECT_EQ(fila(0), arriba + h + 3);
  EXPECT_EQ(fila(1), arriba);
  // Room for two lines: 2h + 3 and the gap.
  EXPECT_EQ(escala.GetAncho(), 2 * g.grafico.TextHeight("A", g.x.Font) + 3 + escala.Getoverhead());

  // A bottom axis with upward labels never uses double lines; a side axis does.
  g.x.Font.Orientation = 1;
  // Setdobleline(true) was the last call on this scale, so the false answer comes from the font's
  // orientation, not from the switch.
  EXPECT_FALSE(escala.Getdobleline());
  g.y.LaEscala->Setdobleline(true);
  g.y.Font.Orientation = 1;
  EXPECT_TRUE(g.y.LaEscala->Getdobleline());
}

TEST(EtiquetasDeEscala, DobleLineaDeUnEjeIzquierdoSeCorreAlCostado) {
  GraficoConEjes g;
  g.y.LaEscala->Setdobleline(true);
  g.Dibujar(g.y);
  const TListadeEtiquetas& etiquetas = g.y.LaEscala->LabelMarcks;
  // The second column is moved by the wider of the two end labels, so it clears every label of the
  // first one.
  const int W =
      std::max(g.grafico.textwidth("1.00", g.y.Font), g.grafico.textwidth("0.00", g.y.Font));
  const int w1 = g.grafico.textwidth("0.25", g.y.Font);
  // Labels are aligned on their right edge, which lies TickLength + 2 to the left of the axis at
  // 60. An odd label's edge lies W further left.
  EXPECT_EQ(etiquetas.getetiqueta(1)->GetLeft(), 60 - W - w1 - g.y.TickLength - 2);
  const int w0 = g.grafico.textwidth("0.00", g.y.Font);
  EXPECT_EQ(etiquetas.getetiqueta(0)->GetLeft(), 60 - w0 - g.y.TickLength - 2);
}

TEST(EtiquetasDeEscala, LoQueElUsuarioEscribioDuraUnDibujoYLoQueMovioQueda) {
  GraficoConEjes g;
  g.Dibujar(g.x);
  // The reference is used across the next two drawings, so a drawing must reuse its label objects.
  // A list rebuilt each time would leave it dangling.
  TTitulo& tercera = *g.x.LaEscala->LabelMarcks.getetiqueta(2);
  tercera.SetText("medio");
  // The mark protects the text for one drawing, which also uses it up: the drawing after that
  // writes 0.50 again.
  tercera.setEditado(true);
  g.Dibujar(g.x);
  EXPECT_EQ(tercera.FText, "medio");
  g.Dibujar(g.x);
  EXPECT_EQ(tercera.FText, "0.50");

  GraficoConEjes c;
  GraficoConEjes::Categorico(c.x, {"a", "b", "c"});
  c.x.TickInterval = 75;
  c.Dibujar(c.x);
  // Label 0 belongs to the empty tick before the first category, so index 2 is "b" and index 1 is
  // "a".
  TTitulo& segunda = *c.x.LaEscala->LabelMarcks.getetiqueta(2);
  TTitulo& primera = *c.x.LaEscala->LabelMarcks.getetiqueta(1);
  const int izquierdaAutomatica = primera.GetLeft();
  // Only this switch makes a position last. The other label is moved without it, and the next
  // drawing puts it back.
  segunda.SetDefaultPos(false);
  segunda.SetLeft(20);
  segunda.SetTop(40);
  primera.SetLeft(10);
  c.Dibujar(c.x);
  EXPECT_EQ(segunda.GetLeft(), 20);
  EXPECT_EQ(segunda.GetTop(), 40);
  // A label left at its place goes back there.
  EXPECT_EQ(primera.GetLeft(), izquierdaAutomatica);
}

TEST(EtiquetasDeEscala, LugarQueOcupanSegunOrientacion) {
  GraficoConEjes g;
  TEscala& x = *g.x.LaEscala;
  TEscala& y = *g.y.LaEscala;
  const int gap = x.Getoverhead();
  const int alto = g.grafico.TextHeight("A", g.x.Font);
  // The widest label of 0 to 1: minus the larger end, "-1.00".
  const int ancha = g.grafico.textwidth("-1.00", g.x.Font) + gap;
  EXPECT_EQ(x.GetAncho(), alto + gap);
  EXPECT_EQ(y.GetAncho(), ancha);
  g.x.Font.Orientation = 1;
  g.y.Font.Orientation = 1;
  // ancha already holds one gap, so upward labels on the bottom axis count it twice. The side axis
  // then needs just the height of a letter.
  EXPECT_EQ(x.GetAncho(), ancha + gap);
  EXPECT_EQ(y.GetAncho(), alto);
  g.x.Font.Orientation = 2;
  g.y.Font.Orientation = 2;
  EXPECT_EQ(x.GetAncho(), Round(ancha * 0.707) + gap);
  EXPECT_EQ(y.GetAncho(), Round(ancha * 0.707));
  g.y.Font.Orientation = 0;
  y.Setdobleline(true);
  EXPECT_EQ(y.GetAncho(), 2 * ancha);
  // A hidden scale keeps only its gap.
  x.SetVisible(false);
  EXPECT_EQ(x.GetAncho(), gap);
}

TEST(EtiquetasDeEscala, FormatoYDecimalesSegunElTipo) {
  GraficoConEjes g;
  TEscala& escala = *g.x.LaEscala;
  escala.SetFormato(ffExponent);
  EXPECT_EQ(escala.FFormato, ffExponent);
  EXPECT_EQ(escala.GetDecimales(), 2);
  EXPECT_EQ(escala.GetDigSig(), 3);
  // In exponent notation this sets the significant digits: 4 gives 1.234, and the exponent keeps
  // two digits.
  escala.SetDecimales(4);
  EXPECT_EQ(escala.GetDigSig(), 4);
  GraficoConEjes::Rango(g.x, 0, 1234);
  EXPECT_EQ(escala.TextoDeValor(1234), "1.234E+03");
  escala.SetFormato(ffFixed);
  EXPECT_EQ(escala.GetDigSig(), 999);
  EXPECT_EQ(escala.GetDecimales(), 999);
  escala.SetDecimales(1);
  EXPECT_EQ(escala.TextoDeValor(0.25), "0.3");
  // Whole numbers refuse exponent notation, and SetFormato leaves ffFixed in place. They also
  // ignore the one decimal set above: 1234.5 shows as 1235.
  escala.SetTipo(tdEntero);
  escala.SetFormato(ffExponent);
  EXPECT_EQ(escala.FFormato, ffFixed);
  EXPECT_EQ(escala.GetDigSig(), 999);
  EXPECT_EQ(escala.TextoDeValor(1234.5), "1235");
}

TEST(EtiquetasDeEscala, ElAreaDeLasEtiquetasResponde) {
  GraficoConEjes g;
  g.Dibujar(g.x);
  // The frame is filled in by the drawing, so it has to be read after Dibujar. Its top is where
  // the first line of labels starts.
  const TRect& marco = g.x.LaEscala->marco;
  EXPECT_EQ(marco.Top, 250 + g.x.GetAncho());
  EXPECT_TRUE(g.x.LaEscala->Selected(200, marco.Top + 2));
  EXPECT_FALSE(g.x.LaEscala->Selected(200, 100));
}

}  // namespace scale_test
}  // namespace corvana
