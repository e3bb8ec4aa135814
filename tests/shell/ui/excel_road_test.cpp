// The road of an Excel workbook through the program: the main window opens a .xlsx file, the
// import dialog chooses the sheet "Datos" and the start cell C3, the data window shows that
// part of the sheet; "Guardar tabla como ..." with the xlsx filter writes it as a workbook,
// and the table keeps its name.
#include <gtest/gtest.h>

#include <QtGui/QAction>

#include "core/platform/file_system.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "shell/child_windows.h"
#include "shell/ui/data_window_child.h"
#include "shell/ui/main_window.h"
#include "tests/support/excel_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace excel_road_test {

class LibroExcelDesdeElMenu : public ::testing::Test {
 protected:
  LibroExcelDesdeElMenu() : anterior_(RegistroDeVentanas()) { RegistrarVentanaDeDatos(); }
  ~LibroExcelDesdeElMenu() override {
    RegistroDeVentanas() = anterior_;
    lastdata = nullptr;
  }
  RegistroDeLaVentanaPrincipal anterior_;
  prueba::CarpetasDePrueba carpetas_;
  prueba::UiDePrueba ui_;
  prueba::DialogoExcelInstalado dialogo_{{.hoja = 2, .fila = 3, .columna = 3}};
};

TEST_F(LibroExcelDesdeElMenu, AbreLaHojaElegidaYLaGuardaComoLibro) {
  prueba::LibroXlsxDePrueba l;
  const auto texto = [](const std::string& r, const std::string& t) {
    return "<c r=\"" + r + "\" t=\"inlineStr\"><is><t>" + t + "</t></is></c>";
  };
  l.hojas = {{"Hoja1", "<row r=\"1\">" + texto("A1", "otra") + "</row>"},
             {"Datos", "<row r=\"1\">" + texto("A1", "titulo") + "</row>"
                       "<row r=\"3\">" + texto("C3", "especie") + texto("D3", "peso") + "</row>"
                       "<row r=\"4\">" + texto("C4", "roble") + "<c r=\"D4\"><v>12.5</v></c></row>"
                       "<row r=\"5\">" + texto("C5", "pino") + "<c r=\"D5\"><v>7</v></c></row>"}};
  const std::string libro = carpetas_.Ruta("campo.xlsx");
  ASSERT_TRUE(l.Escribir(libro));

  TCorvaMainForm principal;
  principal.AbrirTabla(libro);
  ASSERT_NE(principal.Datos, nullptr);
  EXPECT_EQ(dialogo_.visto.hojas, (std::vector<std::string>{"Hoja1", "Datos"}));
  TGrilla& t = *principal.Datos->LaTabla();
  EXPECT_EQ(t.FNombreTabla, "campo_Datos");
  ASSERT_EQ(t.LeerNroRegistros(), 2);
  ASSERT_EQ(t.LeerNroCampos(), 2);
  EXPECT_EQ(t.LeerEtiqueta(1), "especie");
  EXPECT_EQ(t.LeerColumnas(1)->Strings(2), "pino");
  EXPECT_DOUBLE_EQ(t.LeerValor(Row{1}, Col{2}), 12.5);

  const std::string salida = carpetas_.Ruta("copia.xlsx");
  ui_.ui.archivos = {salida};
  QAction* guardar = principal.findChild<QAction*>(QStringLiteral("ItemGuardarTablaComo"));
  ASSERT_NE(guardar, nullptr);
  guardar->trigger();
  ASSERT_EQ(ui_.ui.pedidos.size(), 1u);
  EXPECT_TRUE(fs::Existe(salida));
  EXPECT_EQ(principal.Datos->LaTabla()->FNombreTabla, "campo_Datos");
  ASSERT_FALSE(ui_.ui.mensajes.empty());
  EXPECT_EQ(ui_.ui.mensajes.back().texto, "Final de exportación de tabla activa como archivo Excel");

  // The workbook written holds the table: its one sheet is read back whole.
  dialogo_.guion = {};
  principal.AbrirTabla(salida);
  ASSERT_NE(principal.Datos, nullptr);
  const TGrilla& copia = *principal.Datos->LaTabla();
  EXPECT_EQ(copia.FNombreTabla, "copia");
  EXPECT_EQ(copia.LeerEtiqueta(2), "peso");
  EXPECT_DOUBLE_EQ(copia.LeerValor(Row{2}, Col{2}), 7);
}

}  // namespace excel_road_test
}  // namespace corvana
