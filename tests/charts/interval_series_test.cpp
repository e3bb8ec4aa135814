// The confidence-interval simulation: the samples drawn by inversion, each interval for the
// mean or the variance, the hits and their marks, all against R on the same draws
// (interval_series_reference.R); the coverage in the subtitle, the tools window's spin
// edits, and the series' record in the graph file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_file_codec.h"
#include "charts/interval_series.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/platform/platform_random.h"
#include "core/services/globals.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/interval_series_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace interval_series_test {

// A spin edit that records what the series sets on it and lets a test act as the user.
class SpinDePrueba final : public TControlNumerico {
 public:
  int Value() const override { return valor; }
  // Setting the value does not run the handler, only Cambiar does. The call is noted in llamadas
  // because a test checks its order against SetRango.
  void SetValue(int v) override {
    valor = v;
    llamadas.push_back("SetValue");
  }
  // Replaces the handler, and an empty one unhooks the spin.
  void AlCambiar(TManejadorDeControl m) override { cambiar = std::move(m); }
  void SetRango(int a, int b) override {
    minimo = a;
    maximo = b;
    llamadas.push_back("SetRango");
  }
  void SetIncremento(int p) override { paso = p; }
  void SetEscribible(bool e) override { escribible = e; }

  // The user steps the spin to the value; the handler runs from a copy, as the window's
  // adapter runs it, since the series unhooks it meanwhile.
  void Cambiar(int v) {
    // The value is stored before the handler runs, since the series reads the new setting back
    // from the spin.
    valor = v;
    if (const TManejadorDeControl copia = cambiar) copia();
  }

  int valor = 0, minimo = 0, maximo = 0, paso = 0;
  bool escribible = true;
  TManejadorDeControl cambiar;
  std::vector<std::string> llamadas;
};

// Simulates with a fixed seed, so the intervals can be compared with those computed in R. The
// reseeding hook is a global function that the fixture replaces, and its counter tells how many
// times samples were drawn.
class SimulacionDeIntervalos : public ::testing::Test {
 protected:
  SimulacionDeIntervalos() : anterior(TSerieIntervalos::Resembrar()) {
    TSerieIntervalos::Resembrar() = [this] {
      ++resiembras;
      PlatformRandom::FijarSemilla(prueba::kSemilla);
    };
  }
  // The installed hook holds a pointer to this fixture, so it must be replaced before the fixture
  // goes. The decimal separator is global too, and one test leaves it as a comma.
  ~SimulacionDeIntervalos() override {
    TSerieIntervalos::Resembrar() = anterior;
    currentdecimalseparator = '.';
  }

  // A series on the graph with the settings, not yet drawn.
  TSerieIntervalos& Serie(int n, int intervalos, int confianza, int parametro = 0,
                          double media = 0, double varianza = 1) {
    auto s = std::make_unique<TSerieIntervalos>(&grafico);
    s->SetTipo(stIntervalos);
    s->Setn(n);
    s->Setintervalos(intervalos);
    s->Setconfianza(confianza);
    s->Setparametro(parametro);
    // Parameter 0 of the density is the mean and parameter 1 the variance, not the standard
    // deviation. They have to be set before execute, which draws from this density.
    s->GetDensidad().LosParametros.setvalor(0, media);
    s->GetDensidad().LosParametros.setvalor(1, varianza);
    // The reference is taken before the pointer is moved into the graph. The object itself stays
    // where it is, so the reference is good for as long as the graph keeps the series.
    TSerieIntervalos& r = *s;
    grafico.AddSerie(std::move(s));
    return r;
  }

  // i counts from 0, and an item of another kind makes the cast throw.
  static TIntervaloPlotItem& Intervalo(const TSerie& s, int i) {
    return dynamic_cast<TIntervaloPlotItem&>(*s.Item(i));
  }

  // The 1-based positions of the intervals that miss the parameter.
  static std::vector<int> Fallos(const TSerie& s) {
    std::vector<int> r;
    for (int i = 0; i < s.Count(); ++i)
      if (!Intervalo(s, i).Fincluyealparametro) r.push_back(i + 1);
    return r;
  }

  prueba::UiDePrueba ui;
  prueba::VentanaDeGraficosDePrueba ventana;
  TGrafico grafico;
  std::function<void()> anterior;
  int resiembras = 0;
};

// For the mean an item holds the centre and two equal half-lengths, so the limits are rebuilt as
// centre minus and plus the error before they are compared with R.
TEST_F(SimulacionDeIntervalos, LosIntervalosDeLaMediaSonLosDeR) {
  TSerieIntervalos& s = Serie(10, 100, 95);
  s.execute();
  ASSERT_EQ(s.Count(), 100);
  // The samples are the Normal quantiles of the generator's draws.
  const TvectorReal& primera = Intervalo(s, 0).FDatos.Vector();
  ASSERT_EQ(primera.Count(), 10);
  for (int j = 0; j < 10; ++j)
    EXPECT_NEAR(primera.Getvalue(j + 1), prueba::kMediaPrimeraMuestra[j], 1e-6) << j;
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE(i + 1);
    const TIntervaloPlotItem& it = Intervalo(s, i);
    EXPECT_EQ(it.getxx(), i + 1);
    EXPECT_EQ(it.parametro, 0);
    EXPECT_EQ(it.GetErrorUP(), it.GetErrorDown());
    EXPECT_NEAR(it.GetYY() - it.GetErrorDown(), prueba::kMediaInferior[i], 1e-6);
    EXPECT_NEAR(it.GetYY() + it.GetErrorUP(), prueba::kMediaSuperior[i], 1e-6);
  }
  EXPECT_EQ(s.aciertos, prueba::kMediaAciertos);
  EXPECT_EQ(Fallos(s), std::vector<int>(std::begin(prueba::kMediaFallos),
                                        std::end(prueba::kMediaFallos)));
  EXPECT_DOUBLE_EQ(s.proporciondeintervaloscorrectos(), prueba::kMediaAciertos / 100.0);
  EXPECT_EQ(grafico.SubTitulo->FText, "Cobertura: 94.00%");
  const TEjeX& x = *grafico.coordenadas->EjeX;
  // The X axis runs from 0 to the number of intervals and shows whole numbers, since the X of an
  // item is its 1-based position.
  EXPECT_EQ(x.FMin, 0);
  EXPECT_EQ(x.FMax, 100);
  EXPECT_EQ(x.LaEscala->GetDecimales(), 0);
}

// For the variance the two error fields hold the limits themselves, not distances from a centre,
// because the interval is not symmetric. This is why they are compared directly and also give the
// item's lowest and highest Y.
TEST_F(SimulacionDeIntervalos, LosIntervalosDeLaVarianzaSonLosDeR) {
  TSerieIntervalos& s = Serie(10, 30, 90, 1, 5, 4);
  s.execute();
  ASSERT_EQ(s.Count(), 30);
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i + 1);
    const TIntervaloPlotItem& it = Intervalo(s, i);
    EXPECT_EQ(it.parametro, 1);
    // The chi-square quantiles are found by bisection to 1e-6.
    EXPECT_NEAR(it.GetErrorDown(), prueba::kVarianzaInferior[i],
                1e-5 * prueba::kVarianzaInferior[i]);
    EXPECT_NEAR(it.GetErrorUP(), prueba::kVarianzaSuperior[i],
                1e-5 * prueba::kVarianzaSuperior[i]);
    EXPECT_EQ(it.GetMinY(), it.GetErrorDown());
    EXPECT_EQ(it.GetMaxY(), it.GetErrorUP());
  }
  EXPECT_EQ(Fallos(s), std::vector<int>(std::begin(prueba::kVarianzaFallos),
                                        std::end(prueba::kVarianzaFallos)));
  EXPECT_EQ(s.aciertos, 30 - static_cast<int>(std::size(prueba::kVarianzaFallos)));
}

// The exact count ties the run to R's result on the same draws, and the binomial range checks that
// this count is plausible for the confidence. Each run reseeds, so neither case depends on the one
// before it.
TEST_F(SimulacionDeIntervalos, LaCoberturaEsLaDeRYCaeEnElRangoBinomial) {
  struct Caso {
    int confianza, aciertos, desde, hasta;
  };
  for (const Caso& c : {Caso{95, prueba::kAciertos95, prueba::kRangoBinomial95[0],
                             prueba::kRangoBinomial95[1]},
                        Caso{50, prueba::kAciertos50, prueba::kRangoBinomial50[0],
                             prueba::kRangoBinomial50[1]}}) {
    SCOPED_TRACE(c.confianza);
    TGrafico g;
    // This series is not added to the graph and lives on the stack, declared after g so that it is
    // destroyed first. It still sets the graph's X axis when it runs.
    TSerieIntervalos s(&g);
    s.SetTipo(stIntervalos);
    s.Setn(10);
    s.Setintervalos(500);
    s.Setconfianza(c.confianza);
    s.execute();
    EXPECT_EQ(s.aciertos, c.aciertos);
    EXPECT_GE(s.aciertos, c.desde);
    EXPECT_LE(s.aciertos, c.hasta);
    // Counts the marks of the items again, so that the total and the marks cannot drift apart.
    EXPECT_EQ(static_cast<int>(500 - Fallos(s).size()), s.aciertos);
    EXPECT_EQ(g.coordenadas->EjeX->FMax, 500);
  }
}

TEST_F(SimulacionDeIntervalos, CadaCorridaResiembraYLaSemillaFijaRepiteLasMuestras) {
  TSerieIntervalos& s = Serie(10, 20, 95);
  s.execute();
  std::vector<double> primera;
  for (int i = 0; i < s.Count(); ++i)
    primera.push_back(Intervalo(s, i).GetYY() - Intervalo(s, i).GetErrorDown());
  s.execute();
  EXPECT_EQ(resiembras, 2);
  // A second run replaces the items. Had it added to them, there would be 40.
  ASSERT_EQ(s.Count(), 20);
  for (int i = 0; i < s.Count(); ++i)
    EXPECT_EQ(Intervalo(s, i).GetYY() - Intervalo(s, i).GetErrorDown(), primera[i]) << i;

  // Without the fixed seed the clock seeds, so the same start draws other samples.
  TSerieIntervalos::Resembrar() = anterior;
  // This seed would repeat the first samples if execute did not reseed. The restored hook runs
  // after it and overrides it, which is what the inequality below shows.
  PlatformRandom::FijarSemilla(prueba::kSemilla);
  s.execute();
  EXPECT_NE(Intervalo(s, 0).GetYY() - Intervalo(s, 0).GetErrorDown(), primera[0]);
}

// One value has no spread to estimate, so the interval shrinks to the value itself and does not
// contain the mean. The centre must still be valid, and the axes must stay within ordinary bounds
// instead of being stretched by a missing value.
TEST_F(SimulacionDeIntervalos, MuestrasDeUnValorDanIntervalosDeLargoCero) {
  TSerieIntervalos& s = Serie(1, 10, 95);
  s.execute();
  ASSERT_EQ(s.Count(), 10);
  for (int i = 0; i < s.Count(); ++i) {
    EXPECT_EQ(Intervalo(s, i).GetErrorUP(), 0) << i;
    EXPECT_EQ(Intervalo(s, i).GetErrorDown(), 0) << i;
    EXPECT_TRUE(EsValido(Intervalo(s, i).GetYY())) << i;
  }
  EXPECT_EQ(s.aciertos, 0);
  EXPECT_EQ(grafico.SubTitulo->FText, "Cobertura: 0.00%");
  const TEjeY& y = grafico.coordenadas->PrimerEjeY();
  EXPECT_TRUE(EsValido(y.FMin) && EsValido(y.FMax));
  EXPECT_LT(y.FMax, 1e10);
  EXPECT_GT(y.FMin, -1e10);
}

// The first percent sign decides: the number before it is replaced, along with its decimals, and
// later ones stay, as the 50% does. A whole number such as 100 counts as well, and the separator
// tells which character may stand inside the number.
TEST(CoberturaEnUnSubtituloEditado, ElNumeroAntesDelPrimerPorcientoCambia) {
  struct Caso {
    const char* subtitulo;
    const char* cobertura;
    char separador;
    const char* esperado;
  };
  const Caso casos[] = {
      {"Cobertura actual 91.00% (100 intervalos)", "94.00", '.',
       "Cobertura actual 94.00% (100 intervalos)"},
      {"Cobertura actual 91,00% (100 intervalos)", "94,00", ',',
       "Cobertura actual 94,00% (100 intervalos)"},
      // What lies between the number and the "%" goes with the number.
      {"Aciertos 91.00 por ciento % y 50%", "94.00", '.', "Aciertos 94.00% y 50%"},
      {"100%", "0.00", '.', "0.00%"},
      // Left alone: no "%", no digit before it, or only a separator.
      {"Mi propia cobertura", "94.00", '.', "Mi propia cobertura"},
      {"% de aciertos: 91", "94.00", '.', "% de aciertos: 91"},
      {"Sin números %", "94.00", '.', "Sin números %"},
      {"Un punto .%", "94.00", '.', "Un punto .%"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ReemplazarCobertura(c.subtitulo, c.cobertura, c.separador), c.esperado)
        << c.subtitulo;
}

TEST_F(SimulacionDeIntervalos, UnSubtituloEditadoGuardaSuTextoYSigueEditado) {
  TSerieIntervalos& s = Serie(10, 100, 95);
  for (char separador : {'.', ','}) {
    SCOPED_TRACE(separador);
    // The separator governs both how the coverage is written and how the old number is recognised,
    // so it is set before the text is built and the series runs.
    currentdecimalseparator = separador;
    const std::string antes = std::string("Cobertura actual 91") + separador + "00% (100 intervalos)";
    grafico.SubTitulo->FText = antes;
    grafico.SubTitulo->setEditado(true);
    s.execute();
    EXPECT_EQ(s.aciertos, prueba::kMediaAciertos);
    EXPECT_EQ(grafico.SubTitulo->FText,
              std::string("Cobertura actual 94") + separador + "00% (100 intervalos)");
    EXPECT_TRUE(grafico.SubTitulo->FEditado);
  }
  // The text has no percent sign and the subtitle is still marked as edited from the loop, so the
  // run must leave it whole.
  grafico.SubTitulo->FText = "Mi título";
  s.execute();
  EXPECT_EQ(grafico.SubTitulo->FText, "Mi título");
}

// Attaching a spin fills it from the series, gives it range and step, locks typing and hooks its
// event, but draws nothing. From then on a step of the spin changes the setting and draws a new
// set at once.
TEST_F(SimulacionDeIntervalos, LosSpinsMuestranSuValorYCadaCambioDibujaMuestrasNuevas) {
  TSerieIntervalos& s = Serie(10, 100, 95);
  SpinDePrueba n, intervalos, confianza;
  s.SetseN(&n);
  s.SetseIntervalos(&intervalos);
  s.SetseConfianza(&confianza);
  struct Caso {
    SpinDePrueba* spin;
    int valor, minimo, maximo;
  };
  for (const Caso& c : {Caso{&n, 10, 5, 500}, Caso{&intervalos, 100, 10, 500},
                        Caso{&confianza, 95, 50, 99}}) {
    EXPECT_EQ(c.spin->valor, c.valor);
    EXPECT_EQ(c.spin->minimo, c.minimo);
    EXPECT_EQ(c.spin->maximo, c.maximo);
    EXPECT_EQ(c.spin->paso, 1);
    EXPECT_FALSE(c.spin->escribible);
    EXPECT_TRUE(c.spin->cambiar);
  }
  // The confidence is shown before its range is set.
  EXPECT_EQ(confianza.llamadas, (std::vector<std::string>{"SetValue", "SetRango"}));
  EXPECT_EQ(resiembras, 0);

  // While a change is processed the spin's own event is unhooked.
  bool enganchadoDurante = true;
  // This hook captures locals by reference, so it must not run once the test body has ended. The
  // destructor then puts the earlier hook back.
  TSerieIntervalos::Resembrar() = [&] {
    ++resiembras;
    // Looks at the n spin alone and is overwritten by later draws, so the flag is checked right
    // after n changes.
    enganchadoDurante = static_cast<bool>(n.cambiar);
    PlatformRandom::FijarSemilla(prueba::kSemilla);
  };
  // The spin goes to 20, its handler stores 20 in Fn and runs the series, which reseeds once and
  // draws samples of 20 values.
  n.Cambiar(20);
  EXPECT_EQ(s.Fn, 20);
  EXPECT_EQ(resiembras, 1);
  EXPECT_FALSE(enganchadoDurante);
  EXPECT_TRUE(n.cambiar);
  EXPECT_EQ(Intervalo(s, 0).FDatos.Count(), 20);

  intervalos.Cambiar(37);
  EXPECT_EQ(s.Fintervalos, 37);
  EXPECT_EQ(s.Count(), 37);
  EXPECT_EQ(grafico.coordenadas->EjeX->FMax, 37);
  confianza.Cambiar(50);
  EXPECT_EQ(s.Fconfianza, 50);
  // Three changes, one reseeding each. A handler still hooked during its own change could raise
  // the count.
  EXPECT_EQ(resiembras, 3);
  // Draws again with the settings as they are, so the 37 intervals remain.
  s.GenerarOtroConjunto();
  EXPECT_EQ(resiembras, 4);
  EXPECT_EQ(s.Count(), 37);
}

TEST_F(SimulacionDeIntervalos, ElRegistroVaYVuelveSinDibujarIntervalosNuevos) {
  TSerieIntervalos& s = Serie(10, 30, 90, 1, 5, 4);
  s.execute();
  TEscritorGrafico soloSerie;
  // The base class writes its part alone, so its length tells where the settings of this series
  // begin in the full record.
  s.TSerie::guardar(soloSerie);
  TEscritorGrafico escritor;
  s.guardar(escritor);
  const std::string& texto = escritor.Contenido();
  ASSERT_EQ(texto.substr(0, soloSerie.Contenido().size()), soloSerie.Contenido());
  // In order: sample size, parameter, number of intervals, confidence and hits. The 28 hits of 30
  // mean two intervals that miss the variance.
  const std::string ajustes = "10\r\n1\r\n30\r\n90\r\n28\r\n";
  EXPECT_EQ(texto.substr(soloSerie.Contenido().size(), ajustes.size()), ajustes);

  // Loading must bring back the stored intervals. If it drew new ones, the counter would rise.
  const int antes = resiembras;
  TGrafico otro;
  std::unique_ptr<TSerie> leida = CrearSerieGrafica(stIntervalos, &otro);
  TLectorGrafico lector(texto);
  leida->cargar(lector);
  EXPECT_TRUE(lector.AlFinal());
  EXPECT_EQ(resiembras, antes);
  auto* r = dynamic_cast<TSerieIntervalos*>(leida.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Fn, 10);
  EXPECT_EQ(r->Fparametro, 1);
  EXPECT_EQ(r->Fintervalos, 30);
  EXPECT_EQ(r->Fconfianza, 90);
  EXPECT_EQ(r->aciertos, s.aciertos);
  // The density points back to its series, and after loading this must be the new series, not the
  // one that was saved.
  EXPECT_EQ(r->GetDensidad().Serie, r);
  EXPECT_EQ(r->GetDensidad().LosParametros.getvalor(0), 5);
  EXPECT_EQ(r->GetDensidad().LosParametros.getvalor(1), 4);
  ASSERT_EQ(r->Count(), 30);
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    // The file keeps 15 significant digits.
    EXPECT_NEAR(Intervalo(*r, i).GetErrorDown(), Intervalo(s, i).GetErrorDown(),
                1e-13 * Intervalo(s, i).GetErrorDown());
    EXPECT_NEAR(Intervalo(*r, i).GetErrorUP(), Intervalo(s, i).GetErrorUP(),
                1e-13 * Intervalo(s, i).GetErrorUP());
    EXPECT_EQ(Intervalo(*r, i).FDatos.Count(), 10);
    EXPECT_EQ(Intervalo(*r, i).parametro, 1);
  }
  EXPECT_EQ(Fallos(*r), Fallos(s));
}

// Each record breaks one rule and keeps the rest valid: sample size 0, parameter 2, no intervals,
// confidence 100, and 11 hits among 10 intervals.
TEST_F(SimulacionDeIntervalos, UnRegistroConAjustesImposiblesSeRechaza) {
  TSerieIntervalos& s = Serie(10, 10, 95);
  s.execute();
  TEscritorGrafico soloSerie;
  s.TSerie::guardar(soloSerie);
  TEscritorGrafico resto;
  // The density's record follows the settings, so the text does not simply end after the faulty
  // line.
  s.GetDensidad().guardar(resto);
  for (const char* ajustes : {"0\n0\n10\n95\n9\n", "10\n2\n10\n95\n9\n", "10\n0\n0\n95\n0\n",
                              "10\n0\n10\n100\n9\n", "10\n0\n10\n95\n11\n"}) {
    SCOPED_TRACE(ajustes);
    TGrafico otro;
    std::unique_ptr<TSerie> leida = CrearSerieGrafica(stIntervalos, &otro);
    TLectorGrafico lector(soloSerie.Contenido() + ajustes + resto.Contenido());
    EXPECT_ANY_THROW(leida->cargar(lector));
  }
}

}  // namespace interval_series_test
}  // namespace corvana
