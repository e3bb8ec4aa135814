// The picture that R writes for a series drawn by R, read back on damaged copies of a PNG
// file: the graph's picture shows it stretched, or the series raises its clear error and
// keeps the previous picture; the file is deleted either way.
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <filesystem>
#include <string>

#include "charts/graph.h"
#include "charts/r_drawn_series.h"
#include "tests/charts/graph_window_double.h"
#include "tests/charts/r_stand_in.h"
#include "tests/fuzz/mutator.h"
#include "tests/fuzz/variant_runner.h"

namespace corvana {
namespace r_drawn_picture_fuzz_test {

std::string Png() {
  QImage dibujo(90, 70, QImage::Format_RGB32);
  dibujo.fill(QColor(10, 200, 30));
  for (int x = 0; x < 90; ++x) dibujo.setPixelColor(x, x % 70, Qt::black);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  dibujo.save(&buffer, "PNG");
  return bytes.toStdString();
}

TEST(DibujoDeRBajoFuzz, CadaVarianteSeMuestraODaSuErrorYSeBorra) {
  prueba::MedidaDeMutacion medida;
  medida.bitsVolteados = 600;
  medida.bytesInvalidos = 100;
  medida.lineasCambiadas = 50;
  medida.lineasLargas = 1;
  const auto variantes = prueba::VariantesDe({{"dibujo.png", Png()}}, medida);
  const auto informe =
      prueba::ProbarVariantes("dibujo-de-r", ".png", variantes, [](const prueba::Variante& v) {
        prueba::RDePrueba r;
        r.bytesDelDibujo = v.bytes;
        LienzoSinVentana lienzo(QSize(120, 100));
        prueba::VentanaDeGraficosDePrueba ventana;
        ventana.lienzo = &lienzo;
        TGrafico grafico;
        auto serie = std::make_unique<TSerieGraficaR>(&grafico);
        grafico.AddSerie(std::move(serie));
        const std::string veredicto = prueba::SoloErroresClaros([&] {
          grafico.Show();
          return lienzo.Imagen().size() == QSize(120, 100) ? std::string()
                                                           : std::string("picture not shown");
        });
        if (!veredicto.empty()) return veredicto;
        for (const std::string& archivo : r.escritos)
          if (std::filesystem::exists(archivo)) return std::string("picture file left behind");
        return std::string();
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 500u);
}

}  // namespace r_drawn_picture_fuzz_test
}  // namespace corvana
