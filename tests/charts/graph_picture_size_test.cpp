// The picture-size record of the graph window: its measures, ratios and caption in the three
// units, with and without a collection file, under both decimal separators.
#include <gtest/gtest.h>

#include "charts/graph_picture_size.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace graph_picture_size_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;

struct CasoDeRotulo {
  int unidad;
  int ancho;
  int alto;
  double ppp;
  const char* archivo;
  char separador;
  const char* rotulo;
};

// Centimetre and inch figures from graph_picture_size_reference.R.
TEST(TamanioDeImagen, RotuloEnCadaUnidad) {
  const CasoDeRotulo casos[] = {
      {UnidadPixeles, 357, 353, 96, "", '.', "Gráficos ( 357 x 353 Pixeles)"},
      {UnidadPixeles, 357, 353, 96, "/datos/ensayo.v2.cgb", '.', "ensayo ( 357 x 353 Pixeles)"},
      {UnidadCentimetros, 357, 353, 96, "", '.', "Gráficos ( 9.4 x 9.3 cm)"},
      {UnidadCentimetros, 500, 250, 120, "suelos.cgb", ',', "suelos ( 10,6 x 5,3 cm)"},
      {UnidadPulgadas, 384, 192, 96, "", '.', "Gráficos ( 4.0 x 2.0 plg)"},
      {UnidadPulgadas, 384, 192, 96, "", ',', "Gráficos ( 4,0 x 2,0 plg)"},
      {UnidadPulgadas, 500, 250, 120, "C:\\tesis\\datos.v2.cgb", '.', "datos ( 4.2 x 2.1 plg)"},
      // An unknown unit is written in pixels.
      {7, 10, 20, 96, "", '.', "Gráficos ( 10 x 20 Pixeles)"},
  };
  for (const CasoDeRotulo& c : casos) {
    ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(c.separador));
    EXPECT_EQ(TamanioDeImagen(c.unidad, c.ancho, c.alto, c.ppp, c.archivo).Rotulo, c.rotulo)
        << c.unidad << " " << c.archivo;
  }
}

TEST(TamanioDeImagen, MedidasYProporciones) {
  const TtamanioGrafico t = TamanioDeImagen(UnidadPixeles, 357, 353, 96, "");
  EXPECT_EQ(t.WPixels, 357);
  EXPECT_EQ(t.HPixels, 353);
  EXPECT_DOUBLE_EQ(t.wtoh, 1.0113314447592068);
  EXPECT_DOUBLE_EQ(t.htow, 0.98879551820728295);
  EXPECT_DOUBLE_EQ(t.WCm, 9.4456249999999997);
  EXPECT_DOUBLE_EQ(t.WInch, 357.0 / 96);
  EXPECT_DOUBLE_EQ(TamanioDeImagen(UnidadPixeles, 500, 250, 120, "").WCm, 10.583333333333334);
  // A side that is not positive gives the ratio 1.
  const TtamanioGrafico sinAlto = TamanioDeImagen(UnidadPixeles, 40, 0, 96, "");
  EXPECT_EQ(sinAlto.wtoh, 1);
  EXPECT_EQ(sinAlto.htow, 0);
  EXPECT_EQ(TamanioDeImagen(UnidadPixeles, 0, 40, 96, "").htow, 1);
}

TEST(NombreDeColeccion, HastaElPrimerPuntoSinCarpeta) {
  EXPECT_EQ(NombreDeColeccion("datos.v2.cgb"), "datos");
  EXPECT_EQ(NombreDeColeccion("/home/u/ensayos/trigo.cgb"), "trigo");
  EXPECT_EQ(NombreDeColeccion("/home/u/v1.0/sin_extension"), "sin_extension");
  EXPECT_EQ(NombreDeColeccion(".oculto"), "");
}

}  // namespace graph_picture_size_test
}  // namespace corvana
