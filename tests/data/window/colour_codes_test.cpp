// The colour classification: each cell's code from its colour and its row's, the codes'
// places among the distinct codes (the reference values are R's, colour_codes_reference.R),
// and the integer columns "ColCod_" + label inserted beside the selected columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "data/window/colour_codes.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace colour_codes_test {

using Textos = std::vector<std::string>;

constexpr TColor kRojo = 0x0000FF;
constexpr TColor kVerde = 0x00FF00;
constexpr TColor kAzul = 0xFF0000;
constexpr TColor kAmarillo = 0x00FFFF;

TEST(CodigoDeColor, BlancoDaCeroYRojoLoQueFaltaHastaElDobleDelBlanco) {
  EXPECT_EQ(CodigoDeColor(clWhite, clWhite), 0);
  EXPECT_EQ(CodigoDeColor(kRojo, clWhite), 16776960);
  EXPECT_EQ(CodigoDeColor(clBlack, clBlack), 33554430);
  // Only the 24 bits of a colour count.
  EXPECT_EQ(CodigoDeColor(0xFF000000u | kRojo, clWhite), 16776960);
}

// R's codes and places for the column below (colour_codes_reference.R).
const std::vector<TColor> kCeldas = {clWhite, kRojo,  clWhite, kVerde, kRojo,
                                     clWhite, kAzul,  kRojo,   clWhite};
const std::vector<TColor> kFilas = {clWhite, clWhite, kAzul, clWhite, clWhite,
                                    kAmarillo, clWhite, kRojo, clWhite};
const std::vector<int> kCodigosDeR = {0, 16776960, 65535, 16711935, -1, 16711680, 65535, 33553920, 0};
const std::vector<int> kLugaresDeR = {0, 4, 1, 3, -1, 2, 1, 5, 0};

TEST(PosicionesDeLosCodigos, SonLosLugaresDeRentreLosCodigosDistintos) {
  EXPECT_EQ(PosicionesDeLosCodigos(kCodigosDeR), kLugaresDeR);
  EXPECT_EQ(PosicionesDeLosCodigos(std::vector<int>{}), std::vector<int>{});
  EXPECT_EQ(PosicionesDeLosCodigos(std::vector<int>{-1, -1}), (std::vector<int>{-1, -1}));
}

class Clasificacion : public ::testing::Test {
 protected:
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
};

TEST_F(Clasificacion, UnaColumnaDaLosLugaresDeRyDejaVaciasLasCeldasSinValor) {
  prueba::TablaDePrueba t(1, 9);
  t->GrabarNroCampos(1);  // the fixture's grid starts with two columns
  prueba::LlenarColumna(*t, 1, tdReal, {"1", "2", "3", "4", "", "6", "7", "8", "9"});
  t->GrabarEtiqueta(1, "Peso");
  for (int i = 1; i <= 9; ++i) {
    t->Setcolor(i, 1, kCeldas[static_cast<std::size_t>(i - 1)]);
    t->SetColorFila(i, kFilas[static_cast<std::size_t>(i - 1)]);
  }
  t->Setselection({1, 1, 1, 9});
  t->FSeleccionCol = true;
  GenerarClasificacionPorCodigoDeColores(*t);
  prueba::ComprobarForma(*t);
  ASSERT_EQ(t->LeerNroCampos(), 2);
  EXPECT_EQ(t->LeerEtiqueta(2), "ColCod_Peso");
  EXPECT_EQ(t->LeerTipoDato(2), tdEntero);
  Textos esperados;
  for (const int lugar : kLugaresDeR) esperados.push_back(lugar < 0 ? "" : std::to_string(lugar));
  EXPECT_EQ(prueba::Columna(*t, 2), esperados);
}

struct CasoDeClasificacion {
  const char* nombre;
  TTipoDato tipo;
  Textos valores;
  std::vector<TColor> colores;
  Textos codigos;
};

class ClasificacionDeUnaColumna : public Clasificacion,
                                  public ::testing::WithParamInterface<CasoDeClasificacion> {};

TEST_P(ClasificacionDeUnaColumna, NumeraLosColoresDeLasCeldasConValor) {
  const CasoDeClasificacion& c = GetParam();
  const int filas = static_cast<int>(c.valores.size());
  prueba::TablaDePrueba t(1, filas);
  t->GrabarNroCampos(1);
  prueba::LlenarColumna(*t, 1, c.tipo, c.valores);
  t->GrabarEtiqueta(1, "X");
  for (int i = 1; i <= filas; ++i)
    if (const TColor color = c.colores[static_cast<std::size_t>(i - 1)]; color != clWhite)
      t->Setcolor(i, 1, color);
  t->Setselection({1, 1, 1, filas});
  t->FSeleccionCol = true;
  GenerarClasificacionPorCodigoDeColores(*t);
  EXPECT_EQ(prueba::Columna(*t, 2), c.codigos);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ClasificacionDeUnaColumna,
    ::testing::Values(
        CasoDeClasificacion{"BlancoRojoBlanco", tdEntero, {"1", "2", "3"},
                            {clWhite, kRojo, clWhite}, {"0", "1", "0"}},
        CasoDeClasificacion{"SinColoresTodoCeroSalvoLosHuecos", tdReal, {"1.5", "", "3"},
                            {clWhite, clWhite, clWhite}, {"0", "", "0"}},
        // A coloured cell without a value has no code and does not take a place.
        CasoDeClasificacion{"CeldaColoreadaSinValor", tdEntero, {"1", "", "3"},
                            {clWhite, kVerde, kRojo}, {"0", "", "1"}},
        // A category is a value; an empty one is not.
        CasoDeClasificacion{"Categorias", tdCategoria, {"a", "b", "", "a"},
                            {kAzul, kRojo, kVerde, kAzul}, {"0", "1", "", "0"}}),
    [](const ::testing::TestParamInfo<CasoDeClasificacion>& i) {
      return std::string(i.param.nombre);
    });

TEST_F(Clasificacion, DosColumnasAdyacentesQuedanCadaUnaConSuCodigoAlLado) {
  prueba::TablaDePrueba t(3, 12);
  for (int j = 1; j <= 3; ++j)
    prueba::LlenarColumna(*t, j, tdEntero, Textos(12, std::to_string(j)));
  t->GrabarEtiqueta(1, "A");
  t->GrabarEtiqueta(2, "B");
  t->GrabarEtiqueta(3, "C");
  // B is hidden: a selected hidden column is classified too.
  t->SetVisible(2, false);
  t->Setcolor(2, 1, kRojo);
  t->Setcolor(3, 2, kVerde);
  t->Setselection({1, 1, 2, 12});
  t->FSeleccionCol = true;
  t->SetTopRow(4);
  GenerarClasificacionPorCodigoDeColores(*t);
  prueba::ComprobarForma(*t);
  EXPECT_EQ(prueba::Etiquetas(*t), (Textos{"A", "ColCod_A", "B", "ColCod_B", "C"}));
  Textos a(12, "0"), b(12, "0");
  a[1] = "1";
  b[2] = "1";
  EXPECT_EQ(prueba::Columna(*t, 2), a);
  EXPECT_EQ(prueba::Columna(*t, 4), b);
  EXPECT_EQ(prueba::Columna(*t, 5), Textos(12, "3"));
  EXPECT_EQ(t->GetTopRow(), 4);
  // The widths were fitted: the new columns have room for their labels.
  EXPECT_GT(t->getAnchoColumna(2), 0);
  EXPECT_EQ(t->getAnchoColumna(3), -1);
}

}  // namespace colour_codes_test
}  // namespace corvana
