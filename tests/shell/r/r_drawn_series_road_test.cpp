// A series drawn by R through the real connector, as the program installs it at start-up:
// each view of fxy fills the graph's picture and leaves no picture file; a script without fxy
// and an empty script raise R's error and keep the picture.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <filesystem>
#include <set>

#include "charts/graph.h"
#include "charts/r_drawing_link.h"
#include "charts/r_drawn_series.h"
#include "core/errors.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "shell/r_link.h"
#include "tests/charts/graph_window_double.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace r_drawn_series_road_test {

// The picture holds drawing: many pixels are neither white nor transparent, and dark ink
// (axes, lines, text) is among them.
bool Dibujada(const QImage& imagen) {
  if (imagen.isNull()) return false;
  int tinta = 0, oscuros = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      const QColor c = imagen.pixelColor(x, y);
      if (c.alpha() == 0 || c == Qt::white) continue;
      ++tinta;
      if (c.lightness() < 80) ++oscuros;
    }
  return tinta > 2000 && oscuros > 50;
}

bool QuedaAlgunDibujo(const std::string& carpeta) {
  for (const auto& e : std::filesystem::directory_iterator(carpeta))
    if (e.path().filename().string().rfind("MetaSs", 0) == 0) return true;
  return false;
}

class SerieDeRConR : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    InstalarConector(prueba::PuertoLibre());
    RegistrarR();
    ASSERT_TRUE(ActivarR()) << Log();
    ventana.lienzo = &lienzo;
  }
  void TearDown() override {
    InstalarRParaGraficos(nullptr);
    SesionDeR::TearDown();
  }
  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
  LienzoSinVentana lienzo{QSize(700, 500)};
  prueba::VentanaDeGraficosDePrueba ventana;
};

TEST_F(SerieDeRConR, CadaVistaLlenaElDibujoYNoDejaArchivos) {
  const std::string carpeta = RCon->getWorkingDirectory();
  TGrafico grafico;
  auto nueva = std::make_unique<TSerieGraficaR>(&grafico);
  TSerieGraficaR& serie = *nueva;
  grafico.AddSerie(std::move(nueva));
  serie.script = {"fxy <- function(x, y) x^2 + y^2"};
  serie.xmin = serie.ymin = -1;
  serie.xmax = serie.ymax = 1;
  serie.fontescale = 1;
  serie.shade = 0.5;
  serie.phi = 30;
  serie.theta = 30;
  grafico.Titulo->FText = "Título con \"comillas\"";
  grafico.Titulo->SetVisible(true);
  for (int vista : {0, 1, 2}) {
    lienzo.Limpiar();
    serie.ElegirVista(vista);
    EXPECT_TRUE(Dibujada(lienzo.Imagen())) << vista;
    EXPECT_EQ(lienzo.Imagen().size(), QSize(700, 500));
    EXPECT_FALSE(QuedaAlgunDibujo(carpeta)) << vista;
  }
  EXPECT_TRUE(ui.ui.mensajes.empty());

  // Without fxy the plot command fails in R; so does everything after an empty script.
  const QImage antes = lienzo.Imagen();
  for (const std::vector<std::string>& script :
       {std::vector<std::string>{"rm(fxy)", "g <- function(x, y) x"}, std::vector<std::string>{}}) {
    serie.script = script;
    if (script.empty()) RCon->ENR("if (exists(\"fxy\")) rm(fxy)");
    try {
      grafico.Show();
      ADD_FAILURE() << "no error";
    } catch (const ErrorCorvana& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Error (persp(x,y,outer(x,y,fxy)", 0), 0u) << e.what();
    }
    EXPECT_EQ(lienzo.Imagen(), antes);
    EXPECT_FALSE(QuedaAlgunDibujo(carpeta));
    // R's devices are closed.
    EXPECT_EQ(RCon->intEvaluate("length(dev.list())"), 0);
  }
}

}  // namespace r_drawn_series_road_test
}  // namespace corvana
