// The data window's widget: its tag and parts, what the status panels show and how wide they
// are, the tool bar, the save button, activation and the paint that resets the selectors.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

#include "data/table/grid_column.h"
#include "data/table/grid_display.h"
#include "data/ui/data_window.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace data_window_test {

// Members are destroyed in reverse order, so the window, declared last, goes first, while the
// settings, the UI and the surroundings it was built with still exist.
class TDatosTest : public ::testing::Test {
 protected:
  // The name is set before the table is opened under it. Any result other than 1 is a fatal
  // failure, and the test body is then not run.
  void SetUp() override {
    ventana_.SetFileName("Nueva tabla");
    ASSERT_EQ(ventana_.AbrirTabla(ventana_.GetFileName()), 1);
  }
  // A test that stands in a summary of its own gives the table's back.
  void TearDown() override { FormatosRegistrados().resumenseleccion = resumenDeLaTabla_; }
  // This copy is declared first so that it is taken before the members below are built, and
  // TearDown puts back what was registered at that point.
  const std::function<TSummaryGrilla(TGrilla&)> resumenDeLaTabla_ =
      FormatosRegistrados().resumenseleccion;
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui_;
  prueba::EntornoDeVentanaDeDatos entorno_;
  TSummaryGrilla resumen_;
  TDatos ventana_;
};

TEST_F(TDatosTest, EtiquetaPartesYTitulo) {
  EXPECT_EQ(ventana_.property("Tag").toInt(), 10);
  EXPECT_EQ(ventana_.windowTitle(), QStringLiteral("Nueva tabla"));
  EXPECT_EQ(ventana_.MenuDatos->title(), QStringLiteral("Datos"));
  EXPECT_EQ(ventana_.ActionGuardar->text(), QStringLiteral("Guardar tabla"));
  EXPECT_EQ(ventana_.ActionGuardarComo->toolTip(), QStringLiteral("Exportar Tabla"));
  // The parts are looked up by object name, so renaming one in the window breaks this lookup even
  // if the member stays.
  for (const char* nombre : {"ActionToolBar", "GrillaDisplay", "Panel2", "PanelTip", "PanelReg",
                             "PanelSuma", "PanelGrupos", "Panel3", "Panel4"})
    EXPECT_NE(ventana_.findChild<QWidget*>(QLatin1String(nombre)), nullptr) << nombre;
  EXPECT_EQ(ventana_.minimumSize(), QSize(850, 467));
}

TEST_F(TDatosTest, ElBotonDeGuardarSigueLaMarcaDeEdicion) {
  // No refresh is called between the mark and the check: setting the mark must itself reach the
  // button.
  ventana_.LaTabla()->SetEditada(true);
  EXPECT_TRUE(ventana_.ActionGuardar->isEnabled());
  ventana_.LaTabla()->SetEditada(false);
  EXPECT_FALSE(ventana_.ActionGuardar->isEnabled());
}

TEST_F(TDatosTest, LosPanelesDeLaBarraDeEstado) {
  TGrilla& t = *ventana_.LaTabla();
  t.LeerColumnas(1)->Atributos->grupos = {"Bloque"};
  t.setCol(1);
  t.Setselection({1, 1, 1, 1});
  // Changing the field alone moves nothing on screen; the status line refresh below applies it and
  // hides the tool bar.
  t.FBarraHerramientasVisible = false;
  ventana_.ActualizarBarraEstado();
  EXPECT_EQ(ventana_.PanelTip->text(), QStringLiteral("  Indefinido"));
  // The text gives records by columns: one row and two columns in a table just opened.
  EXPECT_EQ(ventana_.PanelReg->text(), QStringLiteral("  Registros: 1*2"));
  EXPECT_GE(ventana_.PanelReg->width(), 171);
  EXPECT_EQ(ventana_.PanelGrupos->text(), QStringLiteral("  Grupo: Bloque  "));
  EXPECT_FALSE(ventana_.PanelGrupos->isHidden());
  // An empty summary leaves the panel empty and 100 wide.
  EXPECT_EQ(ventana_.PanelSuma->text(), QString());
  EXPECT_EQ(ventana_.PanelSuma->width(), 100);
  EXPECT_TRUE(ventana_.ActionToolBar->isHidden());
  EXPECT_TRUE(ventana_.Panel3->isHidden());
  EXPECT_TRUE(ventana_.Panel4->isHidden());
}

TEST_F(TDatosTest, UnaVariableNumericaMuestraLosBotonesDeBusqueda) {
  // The function returns the member as it stands at each call, so the test changes the summary by
  // editing resumen_ and refreshing again.
  FormatosRegistrados().resumenseleccion = [this](TGrilla&) { return resumen_; };
  TGrilla& t = *ventana_.LaTabla();
  t.AgregarFilas(9);
  t.Setselection({1, 5, 1, 9});
  resumen_.count = 5;
  resumen_.sum = resumen_.mean = resumen_.sd = resumen_.min = resumen_.max = 1;
  resumen_.p5 = resumen_.p95 = 1;
  resumen_.variablesseleccionadas = 1;
  resumen_.which_min = 2;
  resumen_.which_max = 4;
  ventana_.ActualizarBarraEstado();
  EXPECT_FALSE(ventana_.Panel3->isHidden());
  // The summary counts positions from 1 within the selection, which starts at row 5. Position 2 is
  // therefore table row 5 + 2 - 1 = 6, and position 4 is row 8.
  EXPECT_EQ(ventana_.indiceminimo(), 6);
  EXPECT_EQ(ventana_.indicemaximo(), 8);
  EXPECT_GT(ventana_.PanelSuma->width(), 100);
  // A categorical column: the count button instead.
  t.GrabarTipoDato(1, tdCategoria);
  resumen_.numerico = false;
  resumen_.categorias = 12;
  ventana_.ActualizarBarraEstado();
  EXPECT_TRUE(ventana_.Panel3->isHidden());
  EXPECT_FALSE(ventana_.Panel4->isHidden());
  // The count of 5 is still the one set for the numeric case; only the kind and the number of
  // categories have changed.
  EXPECT_EQ(ventana_.PanelSuma->text(), QStringLiteral("  n = 5   Categorías = 12   "));
}

TEST_F(TDatosTest, ActivarYPintar) {
  ventana_.FormActivate();
  EXPECT_EQ(lastdata, ventana_.LaTabla());
  EXPECT_EQ(entorno_.principal.titulo, "Corvana - Nueva tabla");
  // Activation lowers the minimum height from the 467 that the window is built with.
  EXPECT_EQ(ventana_.minimumHeight(), 150);
  // A paint after a column change resets the table's selectors once.
  GridDisplay& grilla = *ventana_.LaTabla()->FDisplay;
  // A tag of 1 stands for a pending reset. The first paint does it and sets the tag back to 0, so
  // the second paint finds nothing to do and the count stays at 1.
  grilla.SetTag(1);
  ventana_.FormPaint();
  ventana_.FormPaint();
  EXPECT_EQ(entorno_.reiniciosDeSelector, 1);
  EXPECT_EQ(grilla.Tag(), 0);
}

}  // namespace data_window_test
}  // namespace corvana
