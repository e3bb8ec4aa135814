// Editing a distribution model through its boxes: the parameter checks and their messages,
// the track bar's nudging, the event's limits against the domain, and the event
// probabilities against R (pnorm).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/density_model.h"
#include "charts/density_series.h"
#include "charts/graph.h"
#include "core/missing_value.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/tool_controls_double.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace density_editing_test {

using prueba::BarraDePrueba;
using prueba::EdicionDePrueba;
using prueba::EtiquetaDePrueba;
using prueba::MarcaDePrueba;

// Shared ground for the editing tests: a recorder that keeps the messages raised, test controls to
// type into, and one model. Members are destroyed in reverse order of declaration, so d goes
// first, while the controls bound to it still exist. Moving d above them would leave it bound to
// dead controls.
class EdicionDeDensidad : public ::testing::Test {
 protected:
  std::vector<std::string> Mensajes() const { return ui.ui.Textos(); }

  // The decimal point set here governs how numbers are written into the boxes, such as "0.05".
  // Typed text may use a comma as well: "0,05" and "1,5" are read as numbers further down.
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  // The tools window's controls outlive the models bound to them.
  EdicionDePrueba caja, caja2, li, ls;
  EtiquetaDePrueba etiqueta;
  BarraDePrueba barra, barra2;
  MarcaDePrueba marca;
  Tdensidad d;
};

TEST_F(EdicionDeDensidad, UnTextoRechazadoDaSusMensajesEnOrdenYElValorQueda) {
  struct Caso {
    std::string texto;
    std::vector<std::string> mensajes;
  };
  // 2.5 is above the limit 1 and fails just for not being whole. -2.5 fails both checks, and the
  // limit message comes before the integer one. 0 is whole but below 1. "tres" cannot be read as a
  // number, so neither later check speaks.
  const std::vector<Caso> casos = {
      {"2,5", {"v debe ser entero"}},
      {"-2,5", {"El parámetro \"v\" debe ser mayor o igual que 1", "v debe ser entero"}},
      {"0", {"El parámetro \"v\" debe ser mayor o igual que 1"}},
      {"tres", {"(tres) no es un numero valido"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    ui.ui.mensajes.clear();
    // Setting the model again rebuilds its parameters, which brings v back to 3 after the previous
    // round stored 7. It also releases the parameter the box was bound to, so the binding on the
    // next line has to come after it.
    d.SetDistribucion(dttstudent);
    d.LosParametros.SetCampodeEdicion(0, &caja);
    EXPECT_EQ(caja.texto, "3");
    EXPECT_TRUE(caja.visible);
    caja.Escribir(c.texto);
    EXPECT_EQ(Mensajes(), c.mensajes);
    for (const auto& m : ui.ui.mensajes) EXPECT_EQ(m.tipo, TipoMensaje::Error);
    EXPECT_TRUE(caja.seleccionada);
    EXPECT_EQ(d.LosParametros.getvalor(0), 3);
    // ParametrosOk reports how the last typed text fared, not whether the stored value is valid: v
    // still holds a valid 3 here.
    EXPECT_FALSE(d.LosParametros.ParametrosOk());
    // A later valid text clears the failure.
    caja.seleccionada = false;
    // The selection mark was cleared by hand just before, so finding it still off afterwards shows
    // that an accepted text does not select the box.
    caja.Escribir("7");
    EXPECT_TRUE(d.LosParametros.ParametrosOk());
    EXPECT_EQ(d.LosParametros.getvalor(0), 7);
    EXPECT_FALSE(caja.seleccionada);
  }
}

TEST_F(EdicionDeDensidad, LosLimitesSuperioresYLosExclusivosSeNombranAsi) {
  EdicionDePrueba& p = caja;
  EdicionDePrueba& k = caja2;
  TListaParametros lista(&d);
  // After the type and the initial value come the lower limit with its inclusive flag, then the
  // upper limit with its own. So p lies strictly between 0 and 1, while k may equal 0 or 10.
  lista.agregarparametro("p", ptReal, 0.5, 0, false, 1, false);
  lista.agregarparametro("k", ptEntero, 2, 0, true, 10, true);
  lista.SetCampodeEdicion(0, &p);
  lista.SetCampodeEdicion(1, &k);
  // Typing the exclusive limits themselves, 0 and 1, is refused, and 11 is refused against the
  // inclusive 10. The message wording follows the flag: "menor que" for an exclusive limit, "menor
  // o igual que" for an inclusive one. Typed values out of range are not clamped, so both
  // parameters keep their initial values.
  p.Escribir("0");
  p.Escribir("1");
  k.Escribir("11");
  EXPECT_EQ(Mensajes(),
            (std::vector<std::string>{"El parámetro \"p\" debe ser mayor que 0",
                                      "El parámetro \"p\" debe ser menor que 1",
                                      "El parámetro \"k\" debe ser menor o igual que 10"}));
  EXPECT_EQ(lista.getvalor(0), 0.5);
  EXPECT_EQ(lista.getvalor(1), 2);
}

TEST_F(EdicionDeDensidad, UnLimiteExclusivoGuardaElValorTecleadoConSusDecimales) {
  d.SetDistribucion(dtexponencial);
  Tparametro& lambda = d.LosParametros.getparametro(0);
  d.LosParametros.SetCampodeEdicion(0, &caja);
  EXPECT_EQ(caja.texto, "0.5");
  // The text sets the precision along with the value: two typed decimals make decimales 2, and the
  // effective lower limit becomes 0 + 0.01. The value 0.05 clears that limit and is stored
  // unchanged.
  caja.Escribir("0,05");
  EXPECT_TRUE(Mensajes().empty());
  EXPECT_EQ(lambda.decimales, 2);
  EXPECT_DOUBLE_EQ(lambda.LiTolerancia(), 0.01);
  EXPECT_DOUBLE_EQ(lambda.getvalor(), 0.05);
  EXPECT_EQ(caja.texto, "0.05");
  // Stored values are kept just inside the exclusive limit.
  lambda.setvalor(-3);
  // setvalor clamps where typing would refuse: -3 becomes 0.01, the smallest value above 0 that
  // two decimals can show.
  EXPECT_DOUBLE_EQ(lambda.getvalor(), 0.01);
  EXPECT_TRUE(lambda.ValorEnRango(0.01));
  EXPECT_FALSE(lambda.ValorEnRango(0));
}

TEST_F(EdicionDeDensidad, LosEnterosSeRedondeanYQuedanEnSusLimites) {
  d.SetDistribucion(dtfsnedecor);
  TListaParametros& l = d.LosParametros;
  // Rounding and clamping combine: 4.6 rounds to 5, -7 is raised to the lower limit 1, 0.4 also
  // ends at 1 rather than 0, and 12 passes untouched.
  const struct { double x, esperado; } casos[] = {{4.6, 5}, {-7, 1}, {0.4, 1}, {12, 12}};
  for (const auto& c : casos) {
    l.setvalor(0, c.x);
    EXPECT_EQ(l.getvalor(0), c.esperado) << c.x;
  }
  // A lower limit above the value brings the value to it.
  l.getparametro(1).SetLI(8);
  EXPECT_EQ(l.getvalor(1), 8);
}

TEST_F(EdicionDeDensidad, LaBarraEmpujaElValorDesdeSuCentro) {
  d.SetDistribucion(dtnormal);
  TListaParametros& l = d.LosParametros;
  EdicionDePrueba& media = caja;
  EdicionDePrueba& varianza = caja2;
  EtiquetaDePrueba& etiquetaMedia = etiqueta;
  BarraDePrueba& barraMedia = barra;
  BarraDePrueba& barraVarianza = barra2;
  l.SetCampodeEdicion(0, &media);
  l.SetCampodeEdicion(1, &varianza);
  l.SetEtiqueta(0, &etiquetaMedia);
  l.SetTrackBar(0, &barraMedia);
  l.SetTrackBar(1, &barraVarianza);
  EXPECT_EQ(etiquetaMedia.texto, "media");
  EXPECT_TRUE(etiquetaMedia.visible);
  EXPECT_EQ(barraMedia.minimo, 0);
  EXPECT_EQ(barraMedia.maximo, 20);
  EXPECT_EQ(barraMedia.posicion, 10);
  // Both bars are shown first, so that the click below has something to hide.
  barraMedia.visible = barraVarianza.visible = true;

  // A click on the variance box shows its bar alone, recentred on the box's number.
  varianza.texto = "2.25";
  // The text was assigned without an Enter, so the click handler itself must read the box. It
  // takes 2.25 as the centre, with two decimals and thus a step of 0.01, and the bar's tag
  // receives the parameter's index.
  varianza.pulsar();
  EXPECT_FALSE(barraMedia.visible);
  EXPECT_TRUE(barraVarianza.visible);
  EXPECT_EQ(barraVarianza.tag, 1);
  EXPECT_EQ(barraVarianza.posicion, 11);
  EXPECT_DOUBLE_EQ(l.getparametro(1).UnValorReal, 2.25);

  // Position q shows the centre plus (11 - q) steps of the last typed decimal.
  barraVarianza.Mover(8);
  EXPECT_EQ(varianza.texto, "2.28");
  EXPECT_DOUBLE_EQ(l.getvalor(1), 2.28);
  // The centre stays at 2.25 while the bar moves. Position 14 is three steps below it, giving
  // 2.22; counting from the 2.28 just shown would give 2.25.
  barraVarianza.Mover(14);
  EXPECT_EQ(varianza.texto, "2.22");
  // Far past the exclusive lower limit 0 the box stops one step inside it.
  l.getparametro(1).UnValorReal = 0.02;
  // Unclamped, this would be 0.02 - 9 × 0.01 = -0.07. The bar corrects it silently, unlike a typed
  // text, which raises a message.
  barraVarianza.Mover(20);
  EXPECT_EQ(varianza.texto, "0.01");
  EXPECT_TRUE(Mensajes().empty());

  // Enter recentres the bar at 11 on the value.
  varianza.Escribir("1.5");
  EXPECT_EQ(barraVarianza.posicion, 11);
  EXPECT_DOUBLE_EQ(l.getparametro(1).UnValorReal, 1.5);
}

TEST_F(EdicionDeDensidad, LaBarraDeUnEnteroMuestraLaParteEnteraDentroDeLosLimites) {
  d.SetDistribucion(dtchicuadrado);
  EdicionDePrueba& v = caja;
  d.LosParametros.SetCampodeEdicion(0, &v);
  d.LosParametros.SetTrackBar(0, &barra);
  v.pulsar();
  // The click centred the bar on the initial v = 3, and an integer moves in steps of 1: 3 + (11 -
  // 5) = 9.
  barra.Mover(5);
  EXPECT_EQ(v.texto, "9");
  // 3 + (11 - 20) = -6 falls below the limit, so both the box and the stored value stop at 1.
  barra.Mover(20);
  EXPECT_EQ(v.texto, "1");
  EXPECT_EQ(d.LosParametros.getvalor(0), 1);
}

TEST_F(EdicionDeDensidad, ElNombreLlevaLosValoresYUnCambioRenombraLaSerieYRedibuja) {
  EdicionDePrueba& media = caja;
  prueba::VentanaDeGraficosDePrueba ventana;
  TGrafico grafico;
  auto propia = std::make_unique<TSerieDensidad>(&grafico);
  // The reference is taken before the pointer is moved into the graph, which then owns the series.
  // Afterwards propia is empty, but the object it pointed to has not moved.
  TSerieDensidad& serie = *propia;
  serie.SetTipo(stDensidad);
  grafico.AddSerie(std::move(propia));
  Tdensidad& m = serie.GetDensidad();
  EXPECT_EQ(m.GetNombre(), "Normal(0,1)");
  m.LosParametros.SetCampodeEdicion(0, &media);
  m.SetGraficarEvento(0);
  // A marker text: with no event selected, a redraw has to replace it with an empty subtitle, so
  // its disappearance proves that the edit reached the graph.
  grafico.SubTitulo->SetText("antes");
  media.Escribir("1.5");
  EXPECT_EQ(serie.getetiqueta(), "Normal(1.5,1)");
  // The graph was drawn again: the event-less density clears the subtitle.
  EXPECT_EQ(grafico.SubTitulo->FText, "");
  EXPECT_EQ(grafico.Titulo->FText, "Función de densidad");
}

TEST_F(EdicionDeDensidad, LiberarLosParametrosOcultaYVaciaSusControles) {
  // A new model starts as Normal(0,1), so index 1 is the variance without any call to
  // SetDistribucion.
  d.LosParametros.SetCampodeEdicion(1, &caja);
  d.LosParametros.SetEtiqueta(1, &etiqueta);
  ASSERT_TRUE(caja.Enganchada());
  // Beta has a parameter at index 1 too, yet it does not inherit the box. The handlers are emptied
  // with the text, so a later click cannot reach the released parameter.
  d.SetDistribucion(dtbeta);
  EXPECT_FALSE(caja.visible);
  EXPECT_EQ(caja.texto, "");
  EXPECT_FALSE(caja.enter || caja.salir || caja.pulsar);
  EXPECT_FALSE(etiqueta.visible);
  EXPECT_EQ(etiqueta.texto, "");
}

TEST_F(EdicionDeDensidad, LaEstimacionLlenaLosEstimadosSinTocarLosValores) {
  TvectorReal y;
  const double datos[] = {2.1, 3.4, 1.9, 5.0, 4.2};
  for (int i = 0; i < 5; ++i) y.Setvalue(i + 1, datos[i]);
  ASSERT_TRUE(d.EstimarParametrosPorMaximaVerosimilitud(y));
  // mean(y), var(y)
  EXPECT_NEAR(d.LosParametros.GetEMV(0), 3.3199999999999998, 1e-12);
  // The variance divides by n - 1: the squared deviations from 3.32 add up to 7.108, and 7.108 / 4
  // = 1.777.
  EXPECT_NEAR(d.LosParametros.GetEMV(1), 1.7770000000000001, 1e-12);
  EXPECT_EQ(d.LosParametros.getvalor(0), 0);
  EXPECT_EQ(d.LosParametros.getvalor(1), 1);

  // Constant data have no variance: every estimate is missing.
  TvectorReal constantes;
  for (int i = 1; i <= 4; ++i) constantes.Setvalue(i, 2);
  // The failed run also overwrites the valid estimates left by the first one, so no stale figures
  // remain.
  EXPECT_FALSE(d.EstimarParametrosPorMaximaVerosimilitud(constantes));
  EXPECT_FALSE(EsValido(d.LosParametros.GetEMV(0)));
  EXPECT_FALSE(EsValido(d.LosParametros.GetEMV(1)));
}

TEST_F(EdicionDeDensidad, LaProbabilidadDelEventoComoEnR) {
  // Mode 1 uses just the lower limit, 2 just the upper, 3 both, and 0 defines no event, which
  // counts as probability 1, or 0 when complemented. A limit that the mode does not use is
  // ignored.
  struct Caso {
    int modo;
    double li, ls;
    bool complementario;
    double p;
  };
  // pnorm(1.96), 1 - pnorm(1.96), pnorm(1.5) - pnorm(-0.5), 1 - pnorm(2)
  const std::vector<Caso> casos = {
      {2, 0, 1.96, false, 0.97500210485177963},
      {2, 0, 1.96, true, 0.024997895148220373},
      {3, -0.5, 1.5, false, 0.62465526000515492},
      {3, -0.5, 1.5, true, 1 - 0.62465526000515492},
      {1, 2, 0, false, 0.022750131948179209},
      {0, 2, 3, false, 1},
      {0, 2, 3, true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    d.SetGraficarEvento(c.modo);
    d.evento.FLI = c.li;
    d.evento.FLS = c.ls;
    d.evento.Seteventocomplementario(c.complementario);
    EXPECT_NEAR(d.probabilidaddelevento(), c.p, 1e-7);
  }
  d.SetGraficarEvento(2);
  d.evento.FLS = 1.96;
  // The last case of the table leaves the complement switched on. Without this reset the result
  // would be the tail, 0.025.
  d.evento.Seteventocomplementario(false);
  EXPECT_EQ(std::round(d.probabilidaddelevento() * 1000) / 1000, 0.975);
}

TEST_F(EdicionDeDensidad, ProbabilidadEnUnEventoComplementarioEsLaColaYDejaElEvento) {
  d.evento.SetEditLI(&li);
  d.evento.SetEditLS(&ls);
  d.SetGraficarEvento(3);
  d.evento.setLIvalue(-1);
  d.evento.setLSvalue(0.5);
  // This text differs from what the limit -1 would print, so it survives only if probabilidad
  // never rewrites the box.
  li.texto = "-1 typed";
  d.evento.Seteventocomplementario(true);
  // 1 - pnorm(2)
  EXPECT_NEAR(d.probabilidad(2), 0.022750131948179209, 1e-7);
  EXPECT_EQ(d.evento.FLI, -1);
  EXPECT_EQ(d.evento.FLS, 0.5);
  EXPECT_TRUE(d.evento.LiEspecificado);
  EXPECT_TRUE(d.evento.LsEspecificado);
  EXPECT_TRUE(d.evento.Feventocomplementario);
  EXPECT_EQ(li.texto, "-1 typed");
  EXPECT_EQ(ls.texto, "0.5");
  d.evento.Seteventocomplementario(false);
  // pt(1, 3) on another model
  d.SetDistribucion(dttstudent);
  EXPECT_NEAR(d.probabilidad(1), 0.80449889052211476, 1e-9);
}

TEST_F(EdicionDeDensidad, ElModoDelEventoMuestraYOcultaLasCajasDeLimites) {
  d.evento.SetEditLI(&li);
  d.evento.SetEditLS(&ls);
  // Mode 0 comes last, when both boxes are showing, so that hiding them is a real change.
  const struct {
    int modo;
    bool inferior, superior;
  } casos[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
  for (const auto& c : casos) {
    d.SetGraficarEvento(c.modo);
    EXPECT_EQ(d.Fgraficarevento, c.modo);
    EXPECT_EQ(li.visible, c.inferior) << c.modo;
    EXPECT_EQ(ls.visible, c.superior) << c.modo;
    EXPECT_EQ(d.evento.LiEspecificado, c.inferior) << c.modo;
    EXPECT_EQ(d.evento.LsEspecificado, c.superior) << c.modo;
  }
  // Another value is stored and changes nothing else.
  d.SetGraficarEvento(3);
  d.SetGraficarEvento(7);
  EXPECT_EQ(d.Fgraficarevento, 7);
  EXPECT_TRUE(li.visible && ls.visible);
}

TEST_F(EdicionDeDensidad, LosLimitesDelEventoSeVerificanContraElDominio) {
  struct Caso {
    int modelo, modo;
    std::string li, ls;
    std::vector<std::string> mensajes;
    double fli, fls;
    bool error;
  };
  const std::vector<Caso> casos = {
      {dtnormal,
       3,
       "3",
       "1",
       {"El limite inferior del intervalo que define el evento debe ser menor que el limite "
        "superior. Estos limites fueron intercambiados"},
       1,
       3,
       false},
      {dtbeta, 1, "-1", "", {"El limite inferior debe ser mayor que 0"}, 0.001, 1 - 0.0001, true},
      {dtbeta, 2, "", "2", {"El limite superior debe ser menor que 1"}, 0.0001, 0.999, true},
      {dtchicuadrado,
       3,
       "-1",
       "4",
       {"El limite inferior debe ser mayor o igual que 0"},
       0,
       4,
       true},
      {dtnormal,
       3,
       "uno",
       "1",
       {"En la especificación del intervalo que define el evento (uno) no es un numero valido"},
       0,
       1,
       true},
      {dtnormal, 2, "", "1,5", {}, -1e20, 1.5, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.li + " .. " + c.ls);
    ui.ui.mensajes.clear();
    // These boxes hide the fixture's own li and ls, and are declared before m so that they outlive
    // it.
    EdicionDePrueba li, ls;
    Tdensidad m;
    m.SetDistribucion(c.modelo);
    m.evento.SetEditLI(&li);
    m.evento.SetEditLS(&ls);
    m.SetGraficarEvento(c.modo);
    li.texto = c.li;
    // Enter in the upper box checks the lower one as well, whose text was merely assigned. The
    // corrected value depends on the domain: Beta excludes 0, so -1 becomes 0.001, while
    // chi-square includes it and gets 0 itself. A limit the mode leaves out keeps its starting
    // value, such as 0.0001 inside Beta's domain or -1e20 for the normal.
    ls.Escribir(c.ls);
    EXPECT_EQ(Mensajes(), c.mensajes);
    EXPECT_DOUBLE_EQ(m.evento.FLI, c.fli);
    EXPECT_DOUBLE_EQ(m.evento.FLS, c.fls);
    EXPECT_EQ(m.evento.errordeasignacion, c.error);
    // Unreadable text selects its box; a number outside the domain is corrected without selecting
    // it.
    EXPECT_EQ(li.seleccionada, c.li == "uno");
  }
  EXPECT_EQ(ui.ui.mensajes.front().tipo, TipoMensaje::Error);
}

TEST_F(EdicionDeDensidad, LosLimitesIntercambiadosSeAdviertenYSeMuestran) {
  d.evento.SetEditLI(&li);
  d.evento.SetEditLS(&ls);
  d.SetGraficarEvento(3);
  li.texto = "3";
  ls.Escribir("1");
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  // Swapped limits count as a warning, not an error, because the event remains usable once they
  // are exchanged.
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Advertencia);
  EXPECT_EQ(li.texto, "1");
  EXPECT_EQ(ls.texto, "3");
}

TEST_F(EdicionDeDensidad, LaCasillaComplementarioGuardaSuMarcaYVerifica) {
  d.evento.Seteventocomplementario(true);
  // Binding copies the event's state into the check box, so a complement set earlier appears
  // ticked.
  d.evento.SetcbEventoComplementario(&marca);
  EXPECT_EQ(marca.texto, "Complementario");
  EXPECT_TRUE(marca.marcada);
  d.evento.SetEditLS(&ls);
  d.SetGraficarEvento(2);
  ls.texto = "0";
  // The click does two things: it turns the complement off and reads the pending "0" from the
  // upper box, although no Enter was pressed there. The probability is then P(X ≤ 0) = 0.5 for the
  // standard normal.
  marca.Pulsar();
  EXPECT_FALSE(d.evento.Feventocomplementario);
  EXPECT_EQ(d.evento.FLS, 0);
  EXPECT_NEAR(d.probabilidaddelevento(), 0.5, 1e-7);
}

}  // namespace density_editing_test
}  // namespace corvana
