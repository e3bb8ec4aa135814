// Setting the rows' active flags: the selection's rows, the rows outside the selection,
// every row inverted, and the selected rows with a missing value in a selected visible
// column; the count of inactive rows follows every change.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/case_activation.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace case_activation_test {

// The flags of rows 1.. as a text: "T" active, "F" inactive.
std::string Banderas(const TGrilla& t) {
  std::string b;
  for (int i = 1; i <= t.LeerNroRegistros(); ++i) b += t.GetFilaSeleccionada(i) ? 'T' : 'F';
  return b;
}

void FijarBanderas(TGrilla& t, const std::string& b) {
  for (int i = 1; i <= static_cast<int>(b.size()); ++i) t.SetFilaSeleccionada(i, b[i - 1] == 'T');
}

int Inactivas(const std::string& b) { return static_cast<int>(std::count(b.begin(), b.end(), 'F')); }

enum class Orden { Activar, Desactivar, DesactivarFuera, Invertir };

struct CasoDeActivacion {
  const char* nombre;
  Orden orden;
  std::string antes;
  TGridRect seleccion;
  std::string despues;
};

class ActivacionDeCasos : public ::testing::TestWithParam<CasoDeActivacion> {};

TEST_P(ActivacionDeCasos, CambiaLasBanderasYCuentaLosInactivos) {
  const CasoDeActivacion& c = GetParam();
  prueba::TablaDePrueba t(2, 10);
  FijarBanderas(*t, c.antes);
  t->SetEditada(false);
  switch (c.orden) {
    case Orden::Activar:
      ActivarFilasDeLaSeleccion(*t, c.seleccion, true);
      break;
    case Orden::Desactivar:
      ActivarFilasDeLaSeleccion(*t, c.seleccion, false);
      break;
    case Orden::DesactivarFuera:
      DesactivarFilasFueraDeLaSeleccion(*t, c.seleccion);
      break;
    case Orden::Invertir:
      InvertirActivacion(*t);
      break;
  }
  EXPECT_EQ(Banderas(*t), c.despues);
  EXPECT_EQ(t->Fcasosdesactivados, Inactivas(c.despues));
  EXPECT_TRUE(t->FEditada);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ActivacionDeCasos,
    ::testing::Values(
        CasoDeActivacion{"ActivarLasFilasSeleccionadas", Orden::Activar, "FFFFFFFFFF",
                         {1, 2, 2, 4}, "FTTTFFFFFF"},
        // A selection dragged upwards counts the same.
        CasoDeActivacion{"DesactivarLasFilasSeleccionadas", Orden::Desactivar, "TTTTTTTTTT",
                         {2, 9, 1, 7}, "TTTTTTFFFT"},
        CasoDeActivacion{"DesactivarFueraDeLasFilasTresACinco", Orden::DesactivarFuera,
                         "TTTTTTTTTT", {1, 3, 2, 5}, "FFTTTFFFFF"},
        // Rows inside the selection keep their flags.
        CasoDeActivacion{"LasFilasDentroConservanSuBandera", Orden::DesactivarFuera,
                         "TTTFTTTTTT", {1, 3, 1, 5}, "FFTFTFFFFF"},
        CasoDeActivacion{"InvertirTodas", Orden::Invertir, "TFTTFFTTTF", {1, 1, 1, 1},
                         "FTFFTTFFFT"}),
    [](const ::testing::TestParamInfo<CasoDeActivacion>& i) { return std::string(i.param.nombre); });

TEST(InvertirActivacion, DosVecesDevuelveLasBanderasDeAntes) {
  prueba::TablaDePrueba t(1, 10);
  FijarBanderas(*t, "TFFTTTFTFT");
  InvertirActivacion(*t);
  EXPECT_EQ(t->Fcasosdesactivados, 6);
  InvertirActivacion(*t);
  EXPECT_EQ(Banderas(*t), "TFFTTTFTFT");
  EXPECT_EQ(t->Fcasosdesactivados, 4);
}

// The main window's hand-over of a pending copy, counted.
class VentanaPrincipalDeActivacion final : public prueba::ServiciosDeVentanaDePrueba {
 public:
  void ApplicationEvents1Deactivate() override {
    // The flags must not have changed yet when the copy is handed over.
    if (tabla) banderasAlEntregar = Banderas(*tabla);
    ++entregas;
  }
  const TGrilla* tabla = nullptr;
  std::string banderasAlEntregar;
  int entregas = 0;
};

struct CasoDeFaltantes {
  const char* nombre;
  TGridRect seleccion;
  bool columnaBOculta;
  std::string despues;
};

class DatosFaltantes : public ::testing::TestWithParam<CasoDeFaltantes> {};

// Ten rows; A (integer) has a gap in row 6, B (real) in row 2, C (categorical) an empty
// cell in row 3 and a category "0" in row 4.
TEST_P(DatosFaltantes, DesactivaSoloLasFilasDeLaSeleccionConUnHuecoEnUnaColumnaVisible) {
  const CasoDeFaltantes& c = GetParam();
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  VentanaPrincipalDeActivacion principal;
  InstalarCorvaMainForm(&principal);
  prueba::TablaDePrueba t(3, 10);
  prueba::LlenarColumna(*t, 1, tdEntero, {"1", "2", "3", "4", "5", "", "7", "8", "9", "10"});
  prueba::LlenarColumna(*t, 2, tdReal, {"1.5", "", "3.5", "4.5", "5", "6", "7", "8", "9", "0"});
  prueba::LlenarColumna(*t, 3, tdCategoria, {"a", "b", "", "0", "e", "f", "g", "h", "i", "j"});
  if (c.columnaBOculta) t->SetVisible(2, false);
  principal.tabla = &*t;
  DesactivarCasosConDatosFaltantes(*t, c.seleccion);
  InstalarCorvaMainForm(nullptr);
  EXPECT_EQ(principal.entregas, 1);
  EXPECT_EQ(principal.banderasAlEntregar, "TTTTTTTTTT");
  EXPECT_EQ(Banderas(*t), c.despues);
  EXPECT_EQ(t->Fcasosdesactivados, Inactivas(c.despues));
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, DatosFaltantes,
    ::testing::Values(
        // The gap in row 6 lies outside rows 1 to 4.
        CasoDeFaltantes{"HuecoFueraDeLasFilasSeleccionadas", {1, 1, 1, 4}, false, "TTTTTTTTTT"},
        CasoDeFaltantes{"HuecoDentroDeLasFilasSeleccionadas", {1, 4, 1, 7}, false, "TTTTTFTTTT"},
        CasoDeFaltantes{"HuecoEnUnaColumnaOculta", {2, 1, 2, 10}, true, "TTTTTTTTTT"},
        CasoDeFaltantes{"LaColumnaOcultaNoCuentaEntreOtras", {1, 1, 3, 5}, true, "TTFTTTTTTT"},
        // An empty category is missing; the category "0" is a value.
        CasoDeFaltantes{"CategoriaVacia", {3, 1, 3, 10}, false, "TTFTTTTTTT"},
        CasoDeFaltantes{"VariasColumnas", {3, 10, 1, 1}, false, "TFFTTFTTTT"}),
    [](const ::testing::TestParamInfo<CasoDeFaltantes>& i) { return std::string(i.param.nombre); });

}  // namespace case_activation_test
}  // namespace corvana
