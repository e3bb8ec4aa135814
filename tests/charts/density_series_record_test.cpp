// The density series' record in the graph file: the model with its parameters and event,
// then the points, the range and the switch, read back through the series factory with no
// control bound; the curve and the model's evaluation switch are not stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "charts/density_series.h"
#include "charts/graph.h"
#include "charts/graph_file_codec.h"
#include "charts/series_factory.h"
#include "core/numeric/list_index.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/tool_controls_double.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace density_series_record_test {

// Builds an F(7, 1.25) density series whose stored fields are set to recognisable values, saves it
// with guardar and reads the text back with cargar into another series. The first test binds
// controls before saving and expects null pointers after reading, then compares the model,
// parameter by parameter, with the original still in memory. The second puts impossible point
// counts into a good record and expects cargar to refuse them. Lineas counts line feeds, which
// lets the record's size be checked apart from its content.
int Lineas(const std::string& texto) {
  return static_cast<int>(std::count(texto.begin(), texto.end(), '\n'));
}

class RegistroDeDensidad : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui;
  prueba::VentanaDeGraficosDePrueba ventana;
  prueba::EdicionDePrueba caja, li, ls;
  prueba::MarcaDePrueba marca;
  TGrafico grafico;
};

TEST_F(RegistroDeDensidad, ElModeloYElRangoIdaYVueltaSinControles) {
  TSerieDensidad s(&grafico);
  s.SetTipo(stDensidad);
  Tdensidad& d = s.GetDensidad();
  d.SetDistribucion(dtfsnedecor);
  d.FNombre = "F propia";
  d.LosParametros.setvalor(0, 7);
  d.LosParametros.setvalor(2, 1.25);
  Tparametro& l = d.LosParametros.getparametro(2);
  l.decimales = 3;
  // Written after setvalor and straight into the field, so UnValorReal and fValor are each checked
  // on their own in the loop below.
  l.UnValorReal = 0.75;
  l.errordeasignacion = true;
  l.FestimadorMV = 2.5;
  d.LosParametros.SetCampodeEdicion(0, &caja);
  d.evento.SetEditLI(&li);
  d.evento.SetEditLS(&ls);
  d.evento.SetcbEventoComplementario(&marca);
  d.SetGraficarEvento(3);
  d.evento.FLI = 0.5;
  d.evento.FLS = 2.75;
  d.evento.Seteventocomplementario(true);
  d.evento.errordeasignacion = true;
  d.Integral = true;
  s.FnumeroDePuntos = 150;
  s.SetMinimo(0.25);
  s.SetMaximo(6.5);
  // The series' switch is set as well as the model's on purpose: only this one must come back
  // true, while m.Integral is expected false.
  s.FIntegral = true;

  // The qualified call writes just the base part. It must be the exact start of the full record,
  // and taking its lines away leaves 7 + 1 + 33 + 6 + 4 = 51 for the density part.
  TEscritorGrafico soloSerie;
  s.TSerie::guardar(soloSerie);
  TEscritorGrafico escritor;
  s.guardar(escritor);
  const std::string& texto = escritor.Contenido();
  ASSERT_EQ(texto.substr(0, soloSerie.Contenido().size()), soloSerie.Contenido());
  // Model 7 lines, parameters 1 + 3 x 11, event 6, then 4.
  EXPECT_EQ(Lineas(texto) - Lineas(soloSerie.Contenido()), 7 + 1 + 3 * 11 + 6 + 4);

  std::unique_ptr<TSerie> leida = CrearSerieGrafica(stDensidad, &grafico);
  TLectorGrafico lector(texto);
  leida->cargar(lector);
  EXPECT_TRUE(lector.AlFinal());
  auto* r = dynamic_cast<TSerieDensidad*>(leida.get());
  ASSERT_NE(r, nullptr);
  const Tdensidad& m = r->GetDensidad();
  EXPECT_EQ(m.Serie, r);
  EXPECT_EQ(m.FModeloDeDistribucion, dtfsnedecor);
  EXPECT_EQ(m.FNombre, "F propia");
  EXPECT_EQ(m.Dominio.LI, 0);
  EXPECT_EQ(m.Dominio.LS, 1e20);
  EXPECT_TRUE(m.Dominio.LIinclusive);
  EXPECT_TRUE(m.Dominio.LSInclusive);
  EXPECT_EQ(m.Fgraficarevento, 3);
  EXPECT_FALSE(m.Integral);
  ASSERT_EQ(m.LosParametros.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const Tparametro& a = d.LosParametros.getparametro(i);
    const Tparametro& b = m.LosParametros.getparametro(i);
    SCOPED_TRACE(a.nombre);
    EXPECT_EQ(b.nombre, a.nombre);
    EXPECT_EQ(b.decimales, a.decimales);
    EXPECT_EQ(b.FLI, a.FLI);
    EXPECT_EQ(b.FLS, a.FLS);
    EXPECT_EQ(b.FTipo, a.FTipo);
    EXPECT_EQ(b.UnValorReal, a.UnValorReal);
    EXPECT_EQ(b.fValor, a.fValor);
    EXPECT_EQ(b.errordeasignacion, a.errordeasignacion);
    EXPECT_EQ(b.LIinclusive, a.LIinclusive);
    EXPECT_EQ(b.LSInclusive, a.LSInclusive);
    // Validity is compared first, so two missing estimators match and the numbers are compared
    // only where there is one, such as the 2.5 of parameter 2.
    EXPECT_EQ(EsValido(b.FestimadorMV), EsValido(a.FestimadorMV));
    if (EsValido(a.FestimadorMV)) {
      EXPECT_EQ(b.FestimadorMV, a.FestimadorMV);
    }
    EXPECT_EQ(b.FEdit, nullptr);
    EXPECT_EQ(b.Etiqueta, nullptr);
    EXPECT_EQ(b.TrackBar, nullptr);
  }
  EXPECT_EQ(m.evento.FLI, 0.5);
  EXPECT_EQ(m.evento.FLS, 2.75);
  EXPECT_TRUE(m.evento.LiEspecificado);
  EXPECT_TRUE(m.evento.LsEspecificado);
  EXPECT_TRUE(m.evento.errordeasignacion);
  EXPECT_TRUE(m.evento.Feventocomplementario);
  EXPECT_EQ(m.evento.FeditLi, nullptr);
  EXPECT_EQ(m.evento.FeditLs, nullptr);
  EXPECT_EQ(m.evento.FcbEventoComplementario, nullptr);
  EXPECT_EQ(r->FnumeroDePuntos, 150);
  EXPECT_EQ(r->GetMinimo(), 0.25);
  EXPECT_EQ(r->GetMaximo(), 6.5);
  EXPECT_TRUE(r->FIntegral);
  // The record holds no curve, so cargar itself has to leave f with one value for each of the 150
  // points.
  EXPECT_EQ(r->f.Count(), 150);
}

TEST_F(RegistroDeDensidad, UnNumeroDePuntosImposibleEsUnErrorDelArchivo) {
  TSerieDensidad s(&grafico);
  s.SetTipo(stDensidad);
  TEscritorGrafico escritor;
  s.guardar(escritor);
  const std::string texto = escritor.Contenido();
  // The points follow the model's record, three lines before the end.
  const std::size_t puntos200 = texto.rfind("\n200\r\n");
  ASSERT_NE(puntos200, std::string::npos);
  {
    // The untouched record must load, or the refusals below would prove nothing about the count.
    TSerieDensidad leida(&grafico);
    TLectorGrafico lector(texto);
    EXPECT_NO_THROW(leida.cargar(lector));
  }
  // 2000000000 still fits a 32-bit int, so it has to be refused for its size and not as an
  // unreadable number.
  for (const std::string puntos : {"0", "-5", "2000000000"}) {
    // The match begins at the line feed before 200: + 1 keeps that line feed and + 4 resumes at
    // the carriage return, so "-5" gives a line "-5" with its ending intact.
    const std::string danado =
        texto.substr(0, puntos200 + 1) + puntos + texto.substr(puntos200 + 4);
    TSerieDensidad leida(&grafico);
    TLectorGrafico lector(danado);
    EXPECT_THROW(leida.cargar(lector), ErrorDeIndice) << puntos;
  }
}

}  // namespace density_series_record_test
}  // namespace corvana
