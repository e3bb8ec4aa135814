// The density curve series on the 400 x 300 graph of GraficoConEjes: sampling, the range kept
// in the domain, the curve over the visible domain, the shaded event areas, the subtitle and
// the titles. Expected places come from FitToCoord and R's densities (dnorm, dbeta).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "charts/density_series.h"
#include "charts/item_kinds.h"
#include "tests/charts/item_drawing_fixture.h"

namespace corvana {
namespace density_series_test {

// Draws density series on the fixture's graph g and compares the points they leave in curva and
// superficies, both in pixels, with places worked out from the data. Densidad builds a series with
// its centre item, Evento sets the event, Rangos fixes the visible axes and Dibujar fills the two
// lists, so ranges and event must be set before drawing. Item 0 converts between data and pixels
// for the expected places. Series drawn on the same graph share its title and subtitle, which some
// tests read after each drawing.
class SerieDeDensidad : public prueba::DibujoDeItems {
 protected:
  // A density series of the model with its centre item, as its callers build it.
  TSerieDensidad* Densidad(int modelo = dtnormal, const std::string& nombre = "D") {
    auto* s = Serie<TSerieDensidad>(stDensidad, nombre);
    s->GetDensidad().SetDistribucion(modelo);
    auto* centro = TItemGrafico::Create<TScatterplotItem>(s);
    centro->setXX(s->GetDensidad().Centro());
    centro->FDatos.Setvalue(1, 0);
    return s;
  }
  // Mode 1 takes what lies above li, 2 what lies below ls, 3 the stretch between them and 0
  // nothing. The limit a mode does not use may hold any number, as in the calls with ls = 0 or li
  // = 0.
  void Evento(TSerieDensidad& s, int modo, double li, double ls, bool complementario) {
    Tdensidad& d = s.GetDensidad();
    d.SetGraficarEvento(modo);
    d.evento.FLI = li;
    d.evento.FLS = ls;
    d.evento.Seteventocomplementario(complementario);
  }
  // The abscissa of a screen column, through the reference item.
  static double X(const TSerieDensidad& s, const TPoint& p) { return s.Item(0)->CoordToXX(p.X); }
};

TEST_F(SerieDeDensidad, MuestreaDoscientosPuntosDesdeElMinimo) {
  TSerieDensidad* s = Densidad();
  s->SetMinimo(-3);
  s->SetMaximo(3);
  s->execute();
  // The step is the range over the number of points, 6 / 200 = 0.03, so value 200 belongs to -3 +
  // 0.03 * 199 = 2.97 and the maximum itself is not sampled.
  ASSERT_EQ(s->f.Count(), 200);
  // dnorm(-3), dnorm(-3 + 6/200 * 100), dnorm(-3 + 6/200 * 199)
  EXPECT_NEAR(s->f.Getvalue(1), 0.0044318484119380075, 1e-12);
  EXPECT_NEAR(s->f.Getvalue(101), 0.3989422804014327, 1e-12);
  EXPECT_NEAR(s->f.Getvalue(200), 0.0048470329059789527, 1e-12);
  EXPECT_EQ(s->FXMIN, -3);
  // FXMAX is the end of the range, 3, and not the last abscissa sampled, 2.97.
  EXPECT_EQ(s->FXMAX, 3);
  EXPECT_NEAR(s->FYMAX, 0.3989422804014327, 1e-12);
  EXPECT_NEAR(s->FYMIN, 0.0044318484119380075, 1e-12);
}

TEST_F(SerieDeDensidad, ElRangoQuedaDentroDelDominio) {
  const struct {
    int modelo;
    double pedidoMin, pedidoMax, minimo, maximo;
  } casos[] = {
      {dtbeta, -1, 2, 0.001, 0.999}, {dtbeta, 0.2, 0.7, 0.2, 0.7}, {dtexponencial, -1, 5, 0.001, 5},
      {dtchicuadrado, -1, 5, 0, 5},  {dtnormal, -5, 5, -5, 5},     {dtpareto, 0, 9, 1.001, 9},
  };
  // A request outside the domain moves to its end: 0.001 inside it for the beta, exponential and
  // Pareto models, 0 itself for the chi-square. Requests already inside come back unchanged.
  for (const auto& c : casos) {
    TSerieDensidad* s = Densidad(c.modelo);
    s->SetMinimo(c.pedidoMin);
    s->SetMaximo(c.pedidoMax);
    EXPECT_DOUBLE_EQ(s->GetMinimo(), c.minimo) << c.modelo;
    EXPECT_DOUBLE_EQ(s->GetMaximo(), c.maximo) << c.modelo;
  }
}

TEST_F(SerieDeDensidad, UnaBetaSeDibujaSoloSobreSuDominio) {
  TSerieDensidad* s = Densidad(dtbeta);
  Rangos(-1, 2, 0, 3);
  Dibujar(*s);
  // The view runs from -1 to 2, but the 200 points are spread over the domain 0 to 1: a step of
  // 0.005, with the last at 0.005 * 199 = 0.995.
  ASSERT_EQ(s->curva.size(), 200u);
  const TItemGrafico& ref = *s->Item(0);
  EXPECT_EQ(s->curva.front(), ref.FitToCoord(0, 0));
  // dbeta(0.995, 5, 5)
  EXPECT_EQ(s->curva.back(), ref.FitToCoord(0.995, 3.859338658710961e-07));
  EXPECT_TRUE(s->superficies.empty());
}

TEST_F(SerieDeDensidad, ElEventoSombreaElCentroOSuComplementoLasColas) {
  struct Caso {
    int modo;
    bool complementario;
    std::vector<std::pair<double, double>> areas;
  };
  // A side with no limit ends at the edge of the view, -4 or 4. The complement of mode 3 is the
  // one case with two areas, left tail first.
  const std::vector<Caso> casos = {
      {3, false, {{-1, 1}}}, {3, true, {{-4, -1}, {1, 4}}}, {1, false, {{-1, 4}}},
      {1, true, {{-4, -1}}}, {2, false, {{-4, 1}}},         {2, true, {{1, 4}}},
      {0, false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.modo) + (c.complementario ? " complementary" : ""));
    // The series of the case before leaves the graph before a new one is built; doing it after
    // Densidad would remove the series under test.
    g.grafico.eliminarseries(false);
    TSerieDensidad* s = Densidad();
    Rangos(-4, 4, 0, 0.5);
    Evento(*s, c.modo, -1, 1, c.complementario);
    Dibujar(*s);
    ASSERT_EQ(s->superficies.size(), c.areas.size());
    const TItemGrafico& ref = *s->Item(0);
    for (std::size_t k = 0; k < c.areas.size(); ++k) {
      const auto& poligono = s->superficies[k];
      const auto [desde, hasta] = c.areas[k];
      EXPECT_EQ(poligono.front(), ref.FitToCoord(desde, 0));
      EXPECT_EQ(poligono.back(), poligono.front());
      // The abscissae sampled inside the area, between the two vertical sides.
      int dentro = 0;
      for (int i = 0; i < 200; ++i) {
        const double x = -4 + 8.0 / 200 * i;
        if (desde <= x && x <= hasta) ++dentro;
      }
      // For the area from -1 to 1 with a step of 0.04, i runs from 75 to 125: 51 samples and 55
      // points. The base corners and the closing point are among the four extra ones.
      EXPECT_EQ(poligono.size(), static_cast<std::size_t>(dentro + 4));
      // The closing side may stand one step short of the limit: an area up to 4 has its last
      // sample at 3.96. The 0.05 more allows for rounding to whole pixels.
      EXPECT_NEAR(X(*s, poligono[poligono.size() - 2]), hasta, 8.0 / 200 + 0.05);
    }
  }
}

TEST_F(SerieDeDensidad, LaBaseDelAreaSubeMedioAnchoDeLaPlumaDelEjeX) {
  TSerieDensidad* s = Densidad();
  Rangos(-4, 4, 0, 0.5);
  g.grafico.coordenadas->Pen.Width = 5;
  Evento(*s, 3, -1, 1, false);
  Dibujar(*s);
  ASSERT_EQ(s->superficies.size(), 1u);
  const auto& p = s->superficies[0];
  // Half of 5 in whole pixels is 2, subtracted because Y grows downwards on the screen.
  const int base = s->Item(0)->FitToCoord(-1, 0).Y - 2;
  EXPECT_EQ(p.front().Y, base);
  EXPECT_EQ(p[p.size() - 2].Y, base);
  // The side at the area's start rises from the base to the curve.
  EXPECT_EQ(p[1], s->Item(0)->FitToCoord(-1, s->GetDensidad().evaluar(-1)));
  for (const TPoint& q : p) EXPECT_LE(q.Y, base);
}

TEST_F(SerieDeDensidad, UnEventoFueraDeLaVistaNoSombreaPeroDaSuProbabilidad) {
  TSerieDensidad* s = Densidad();
  Rangos(-4, 4, 0, 0.5);
  // The event starts at 5, beyond the view's end at 4. Its probability comes from the model and
  // not from the area drawn, so the subtitle still gets one.
  Evento(*s, 1, 5, 0, false);
  Dibujar(*s);
  EXPECT_TRUE(s->superficies.empty());
  // 1 - pnorm(5) is below 0.00005
  EXPECT_EQ(g.grafico.SubTitulo->FText, "Normal(0,1): p(evento)=0.0000");
}

TEST_F(SerieDeDensidad, ElSubtituloDaCadaSerieConSuProbabilidad) {
  TSerieDensidad* primera = Densidad();
  TSerieDensidad* segunda = Densidad(dttstudent, "T");
  Rangos(-4, 4, 0, 0.5);
  Evento(*primera, 2, 0, 1.96, false);
  Evento(*segunda, 2, 0, 1, false);
  Dibujar(*primera);
  // The second series already has its event but has not been drawn, so it is not in the subtitle
  // yet.
  EXPECT_EQ(g.grafico.SubTitulo->FText, "Normal(0,1): p(evento)=0.9750");
  Dibujar(*segunda);
  // pt(1, 3) = 0.8045
  EXPECT_EQ(g.grafico.SubTitulo->FText,
            "Normal(0,1): p(evento)=0.9750; T Student(3): p(evento)=0.8045");
  // A subtitle the user typed stays.
  g.grafico.SubTitulo->SetText("mio");
  g.grafico.SubTitulo->setEditado(true);
  Dibujar(*primera);
  EXPECT_EQ(g.grafico.SubTitulo->FText, "mio");
}

TEST_F(SerieDeDensidad, LaFuncionDeDistribucionNoSombreaYCambiaLosTitulos) {
  TSerieDensidad* s = Densidad();
  Rangos(-4, 4, 0, 1);
  Evento(*s, 3, -1, 1, false);
  Dibujar(*s);
  EXPECT_EQ(g.grafico.Titulo->FText, "Función de densidad");
  EXPECT_EQ(s->FEjeY->etiqueta->FText, "Densidad");
  // Switching to the distribution function also sets the event mode to 0, which is why the next
  // drawing leaves the subtitle empty.
  s->SetIntegral(true);
  EXPECT_EQ(s->GetDensidad().Fgraficarevento, 0);
  Dibujar(*s);
  EXPECT_TRUE(s->superficies.empty());
  EXPECT_EQ(g.grafico.Titulo->FText, "Función de distribución");
  EXPECT_EQ(s->FEjeY->etiqueta->FText, "Probabilidad acumulada");
  EXPECT_EQ(g.grafico.SubTitulo->FText, "");
  // The curve climbs to pnorm(3.96) at its last abscissa.
  EXPECT_EQ(s->curva.back(), s->Item(0)->FitToCoord(3.96, 0.99996252511830896));
}

TEST_F(SerieDeDensidad, ElAreaEsTranslucidaYSinBorde) {
  TSerieDensidad* s = Densidad();
  Rangos(-4, 4, 0, 0.5);
  Evento(*s, 3, -1, 1, false);
  // The one-pixel curve passes (0, 0.3989), far above the point sampled at 0.1, so its blue cannot
  // mix into the colour read there.
  s->FConnector.Pen = {prueba::kAzul, 1, psSolid};
  Borrar();
  Dibujar(*s);
  EXPECT_TRUE(g.grafico.ContieneLlamadasaD2D);
  // Inside the area, away from the curve: red at opacity 0.7 over white.
  const TPoint dentro = s->Item(0)->FitToCoord(0, 0.1);
  const QColor c = Color(dentro.X, dentro.Y);
  EXPECT_EQ(c.red(), 255);
  EXPECT_NEAR(c.green(), 255 * 0.3, 2);
  EXPECT_NEAR(c.blue(), 255 * 0.3, 2);
}

TEST_F(SerieDeDensidad, CopiarDaOtraSerieIgualConSuItemCentral) {
  TSerieDensidad* s = Densidad(dtgamma);
  Tdensidad& d = s->GetDensidad();
  d.LosParametros.setvalor(0, 0.8);
  d.LosParametros.setvalor(1, 2.5);
  d.SetGraficarEvento(3);
  d.evento.FLI = 1;
  d.evento.FLS = 4;
  d.evento.Seteventocomplementario(true);
  s->SetMinimo(0);
  s->SetMaximo(12);
  // The field is set directly because SetIntegral would put the event mode back to 0, and the copy
  // is to show both mode 3 and the switch.
  s->FIntegral = true;
  s->execute();

  TSerieDensidad* otra = Densidad(dtnormal, "copia");
  // The centre item made by Densidad is removed, so the single item counted later has to come from
  // copiaren, placed at 2.5 / 0.8 = 3.125.
  otra->limpiar();
  s->copiaren(*otra);
  const Tdensidad& o = otra->GetDensidad();
  EXPECT_EQ(o.FModeloDeDistribucion, dtgamma);
  EXPECT_EQ(o.GetNombre(), "Gama(0.8,2.5)");
  EXPECT_EQ(o.Fgraficarevento, 3);
  EXPECT_EQ(o.evento.FLI, 1);
  EXPECT_EQ(o.evento.FLS, 4);
  EXPECT_TRUE(o.evento.Feventocomplementario);
  EXPECT_EQ(otra->GetMinimo(), 0);
  EXPECT_EQ(otra->GetMaximo(), 12);
  EXPECT_TRUE(otra->FIntegral);
  ASSERT_EQ(otra->Count(), 1);
  // r / lambda
  EXPECT_DOUBLE_EQ(otra->Item(0)->getxx(), 3.125);
  // The copy has its own 200 values without a call to execute here. Value 101 belongs to 12 / 200
  // * 100 = 6 and is cumulative because FIntegral was copied.
  ASSERT_EQ(otra->f.Count(), 200);
  // pgamma(6, shape = 2.5, rate = 0.8)
  EXPECT_NEAR(otra->f.Getvalue(101), 0.91260434667941781, 1e-8);
}

}  // namespace density_series_test
}  // namespace corvana
