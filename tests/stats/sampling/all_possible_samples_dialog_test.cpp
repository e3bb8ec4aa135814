// The form of the possible samples without its modal showing: the recount as the size and
// the sampling change, a count too large for the form, a threshold that is no number, a
// population of one value, and the controls each choice shows.
#include "stats/sampling/ui/all_possible_samples_dialog.h"

#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <numeric>
#include <vector>

#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace all_possible_samples_dialog_test {

// Members are built in declaration order and destroyed in reverse, so the recorder, the decimal
// point setting and the main window exist before the dialog and outlive it.
class FormularioDeMuestrasPosibles : public ::testing::Test {
 protected:
  // Hands the values 1..N straight to the dialog's enumeration, with no table to read them from.
  void Poblacion(int N) {
    std::vector<double> y(static_cast<std::size_t>(N));
    std::iota(y.begin(), y.end(), 1.0);
    d.Enumeracion.FijarPoblacion(y);
  }
  std::vector<std::string> Mensajes() const { return ui.ui.Textos(); }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::VentanaPrincipalDeTablasNuevas principal;
  TMuestrasPosiblesDialog d;
};

// With 6 values and size 2 there are 6 · 5 / 2 = 15 simple random samples. Systematic sampling has
// period 6 / 2 = 3 and one sample for each of its 3 starts.
TEST_F(FormularioDeMuestrasPosibles, TheCountFollowsTheSizeAndTheSampling) {
  Poblacion(6);
  d.SpinTamanio->setValue(2);
  EXPECT_EQ(d.EdMuestrasPosibles->text().toStdString(), "15");
  EXPECT_TRUE(d.EdPeriodo->isHidden());
  d.Muestreo->button(1)->click();
  EXPECT_EQ(d.EdMuestrasPosibles->text().toStdString(), "3");
  EXPECT_EQ(d.EdPeriodo->text().toStdString(), "3");
  EXPECT_FALSE(d.EdPeriodo->isHidden());
  // The period is not rounded: 6 / 4 = 1.5, written with the point that the fixture sets.
  d.SpinTamanio->setValue(4);
  EXPECT_EQ(d.EdPeriodo->text().toStdString(), "1.5");
  d.Muestreo->button(0)->click();
  EXPECT_TRUE(d.EdPeriodo->isHidden());

  EXPECT_TRUE(d.EdUmbral->isHidden());
  d.Resultado->button(static_cast<int>(TResultadoDeMuestra::Proporcion))->click();
  EXPECT_FALSE(d.EdUmbral->isHidden());
  EXPECT_EQ(d.EdUmbral->text().toStdString(), "0");
  EXPECT_TRUE(Mensajes().empty());
}

// C(44, 10) = 2481256778 is above 2147483647, the largest 32-bit integer. The text reaches the
// field before its conversion fails, so the full count stays visible beside the error.
TEST_F(FormularioDeMuestrasPosibles, ACountTooLargeIsShownWithItsErrorAndMakesNoTable) {
  Poblacion(44);
  d.SpinTamanio->setValue(10);
  EXPECT_EQ(d.EdMuestrasPosibles->text().toStdString(), "2481256778");
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  EXPECT_EQ(ui.ui.mensajes[0].texto, "'2481256778' is not a valid integer value");
  // Pressing on regardless reports a second message instead of letting an exception out, and no
  // window is opened.
  d.ObtenerMuestras();
  EXPECT_EQ(ui.ui.mensajes.size(), 2u);
  EXPECT_TRUE(principal.ventanas.empty());
}

TEST_F(FormularioDeMuestrasPosibles, ABadThresholdOrAOneValuePopulationMakeNoTable) {
  Poblacion(5);
  d.SpinTamanio->setValue(2);
  d.Resultado->button(static_cast<int>(TResultadoDeMuestra::Proporcion))->click();
  d.EdUmbral->setText("tres");
  d.ObtenerMuestras();
  // ASSERT stops the test here if there is no message, as the next line indexes the first one.
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].tipo, TipoMensaje::Error);
  EXPECT_TRUE(principal.ventanas.empty());
  // A decimal comma is repaired.
  d.EdUmbral->setText("2,5");
  d.ObtenerMuestras();
  ASSERT_EQ(principal.ventanas.size(), 1u);
  // Column 1 of the first table. With threshold 2.5, {1, 2} has no value that reaches it, giving
  // 0, and {1, 3} has one of two, giving 0.5.
  const std::vector<std::string> proporciones = principal.Columna(0, 1);
  EXPECT_EQ(proporciones[0], "0");    // {1, 2}
  EXPECT_EQ(proporciones[1], "0.5");  // {1, 3}

  // One valid value leaves no sample size below the population.
  ui.ui.mensajes.clear();
  // The same dialog goes on with size 2 and the valid threshold, so the only thing that can stop
  // this press is the population.
  Poblacion(1);
  d.ObtenerMuestras();
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].texto,
            "La población tiene un solo valor válido: no hay muestras de tamaño menor que la "
            "población");
  // The one window is still that of the earlier successful press.
  EXPECT_EQ(principal.ventanas.size(), 1u);
}

}  // namespace all_possible_samples_dialog_test
}  // namespace corvana
