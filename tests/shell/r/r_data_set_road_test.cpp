// The road of an R data set, offscreen: the main window opens "iris.R&datasets" through the
// real connector into a data window, as a file given on the command line would be opened.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include "core/services/startup.h"
#include "data/table/grilla.h"
#include "data/window/table_formats.h"
#include "r/r_connector.h"
#include "r/r_data_set.h"
#include "r/r_session.h"
#include "shell/child_windows.h"
#include "shell/ui/data_window_child.h"
#include "shell/ui/main_window.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace r_data_set_road_test {

class RDataSetRoad : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    registro_ = RegistroDeVentanas();
    lector_ = FormatosRegistrados().LeerRDataSet;
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
    InicializarModulo();
    InicializarAplicacion("Corvana");
    PrepararCarpetaTemporal();
    RegistrarVentanaDeDatos();
    RegistrarLectorDeRDataSet();
    TCorvaMainForm::DuracionDePantallaInicialFija = 0;
  }
  void TearDown() override {
    RCon.reset();
    RegistroDeVentanas() = registro_;
    FormatosRegistrados().LeerRDataSet = lector_;
    SesionDeR::TearDown();
  }
  prueba::UiDePrueba ui;

 private:
  RegistroDeLaVentanaPrincipal registro_;
  FormatosDeTabla::Lector lector_;
};

TEST_F(RDataSetRoad, TheMainWindowOpensTheDataSetInADataWindow) {
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  TCorvaMainForm ventana;
  ventana.show();
  QElapsedTimer reloj;
  reloj.start();
  while (ventana.FUnaVez && reloj.elapsed() < 10000) QCoreApplication::processEvents();
  ASSERT_FALSE(ventana.FUnaVez);

  ventana.AbrirTabla(std::string("iris.R&datasets"));
  EXPECT_TRUE(ui.ui.mensajes.empty());
  ASSERT_NE(lastdata, nullptr);
  TGrilla& t = *lastdata;
  EXPECT_EQ(t.FFileName, "iris");
  EXPECT_EQ(t.LeerNroRegistros(), 150);
  ASSERT_EQ(t.LeerNroCampos(), 5);
  EXPECT_EQ(t.LeerEtiqueta(5), "Species");
  EXPECT_TRUE(t.FEditada);
  // The widths are those a fit gives, not those of new columns.
  std::vector<int> anchos;
  for (int j = 1; j <= 5; ++j) anchos.push_back(t.getAnchoColumna(j));
  EXPECT_NE(anchos, std::vector<int>(5, TAtributoColumna(nullptr).ancho));
  t.AjustarAnchoColumnas();
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(t.getAnchoColumna(j), anchos[j - 1]) << j;

  // A name that is no R name: the standard message, and no window stays.
  ventana.AbrirTabla(std::string("x);q(\"no\");(y.R&datasets"));
  ASSERT_EQ(ui.ui.Textos(),
            std::vector<std::string>{"La tabla \"x);q(\"no\");(y.R&datasets\" no pudo abrirse"});
  EXPECT_EQ(lastdata, &t);
}

}  // namespace r_data_set_road_test
}  // namespace corvana
