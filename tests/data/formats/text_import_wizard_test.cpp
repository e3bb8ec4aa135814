// The import wizard without its widgets: loading and the estimate of the line count, the
// options a ".csv" or a ".txt" opens with, the preview with names, marks and blank rows, the
// name shift, the first line, and the import reading the whole file after the preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "data/formats/text_import_wizard.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace text_import_wizard_test {

std::string Lineas(const std::vector<std::string>& lineas) {
  std::string s;
  for (const std::string& l : lineas) s += l + "\r\n";
  return s;
}

std::vector<std::string> Fila(const AsistenteDeTexto& a, int i) {
  std::vector<std::string> fila;
  for (int k = 0; k < a.ColCount(); ++k) fila.push_back(a.Celda(k, i));
  return fila;
}

class AsistenteDeTextoTest : public ::testing::Test {
 protected:
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  prueba::CarpetasDePrueba carpetas;
  AsistenteDeTexto a;
};

TEST_F(AsistenteDeTextoTest, LoadsAtMostTwentyLinesAndTheImportReadsThemAll) {
  std::vector<std::string> cinco, cien;
  for (int i = 1; i <= 5; ++i) cinco.push_back("x" + std::to_string(i));
  for (int i = 1; i <= 100; ++i) cien.push_back(std::to_string(i) + "\t" + std::to_string(2 * i));

  a.CargarTexto(carpetas.Escribir("cinco.txt", Lineas(cinco)), false);
  EXPECT_EQ(a.FTexto, cinco);
  ASSERT_EQ(a.RowCount(), 6);  // shown raw: one line a row under the heading "Columna1"
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "Columna1"}));
  EXPECT_EQ(Fila(a, 5), (std::vector<std::string>{"5", "x5"}));
  EXPECT_EQ(a.AnchoColumna(1), 500);

  AsistenteDeTexto b;
  const std::string archivo = carpetas.Escribir("cien.txt", Lineas(cien));
  b.CargarTexto(archivo, false);
  ASSERT_EQ(b.FTexto.size(), 20u);
  EXPECT_EQ(b.FTexto.back(), "20\t40");
  b.CBUsarFila = false;
  b.BtnActualizarClick();
  prueba::TablaDePrueba t{0, 1};
  LeerTablaTXT(*t, b.Opciones());
  ASSERT_EQ(t->LeerNroRegistros(), 100);
  EXPECT_EQ(t->LeerColumnas(2)->Strings(100), "200");
}

TEST_F(AsistenteDeTextoTest, EstimatesTheNumberOfLinesFromTheFirstOnes) {
  // 1,000 lines of 10 characters with CR LF: 12,000 bytes, 1,200 estimated lines.
  std::string texto;
  for (int i = 0; i < 1000; ++i) texto += "abcdefghij\r\n";
  a.CargarTexto(carpetas.Escribir("mil.txt", texto), false);
  EXPECT_EQ(a.NumeroRegistros, 1200);
  EXPECT_EQ(a.NombreTexto, carpetas.Ruta("mil.txt"));

  AsistenteDeTexto cortas;  // an average below one character estimates none
  cortas.CargarTexto(carpetas.Escribir("cortas.txt", Lineas({"", "", "a"})), false);
  EXPECT_EQ(cortas.NumeroRegistros, 0);
  AsistenteDeTexto vacio;
  vacio.CargarTexto(carpetas.Escribir("vacio.txt", ""), false);
  EXPECT_EQ(vacio.NumeroRegistros, 0);
  EXPECT_TRUE(vacio.FTexto.empty());
  EXPECT_THROW(vacio.CargarTexto(carpetas.Ruta("falta.txt"), false), ErrorCorvana);
}

TEST_F(AsistenteDeTextoTest, QuotedFieldsPreviewUnquotedAndRawLinesShowAsGiven) {
  a.CargarTexto(carpetas.Escribir("q.txt", Lineas({"\"a\"\t\"b\"", "1\t\"x y\""})), false);
  EXPECT_EQ(a.FTexto, (std::vector<std::string>{"\"a\"\t\"b\"", "1\t\"x y\""}));
  a.BtnActualizarClick();
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "a", "b"}));
  EXPECT_EQ(Fila(a, 1), (std::vector<std::string>{"1", "1", "x y"}));

  AsistenteDeTexto b;
  b.FTexto = {"\"dado\" 1", "--------", "\"a\" 2"};
  b.CargarTexto("", true);
  EXPECT_EQ(b.Celda(1, 1), "\"dado\" 1");
  EXPECT_EQ(b.NumeroRegistros, 0);
  b.separadores.espacio = true;
  b.CBUsarFila = false;
  b.BtnActualizarClick();
  EXPECT_EQ(Fila(b, 1), (std::vector<std::string>{"1", "dado", "1"}));
  EXPECT_EQ(Fila(b, 2), (std::vector<std::string>{"*", "--------", ""}));  // "--" marks a row
}

// A CSV file as R writes it: the names and the texts quoted, a quoted field holding the
// separator or a doubled quote. The preview counts, cuts and names the columns as the
// import does, and shows the cells the imported table holds.
TEST_F(AsistenteDeTextoTest, ThePreviewShowsTheCellsOfTheImportedTable) {
  const std::string archivo = carpetas.Escribir(
      "r.csv", Lineas({"\"\",\"Lugar, zona\",\"Peso\"", "\"1\",\"Norte, alto\",1.5",
                       "\"2\",\"dijo \"\"no\"\"\",2", "\"3\",\"a;b\",3"}));
  a.AbrirArchivo(archivo);
  ASSERT_EQ(a.ColCount(), 4);  // two separators a line outside the quotes: three fields
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "", "Lugar, zona", "Peso"}));
  EXPECT_EQ(Fila(a, 1), (std::vector<std::string>{"1", "1", "Norte, alto", "1.5"}));
  EXPECT_EQ(Fila(a, 2), (std::vector<std::string>{"2", "2", "dijo \"no\"", "2"}));
  EXPECT_EQ(Fila(a, 3), (std::vector<std::string>{"3", "3", "a;b", "3"}));
  prueba::TablaDePrueba t{0, 1};
  LeerTablaTXT(*t, a.Opciones());
  ASSERT_EQ(t->LeerNroCampos(), 3);
  ASSERT_EQ(t->LeerNroRegistros(), 3);
  EXPECT_EQ(t->LeerEtiqueta(2), "Lugar, zona");
  for (int i = 1; i <= 3; ++i)
    for (int k = 1; k <= 3; ++k)
      EXPECT_EQ(std::string(t->LeerColumnas(k)->Strings(i)), a.Celda(k, i)) << i << "," << k;
  EXPECT_EQ(t->LeerTipoDato(1), tdReal);
  EXPECT_EQ(t->LeerTipoDato(2), tdCategoria);

  a.UpDown1Click(1);  // the names shifted are cut by the same rule
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "", "", "Lugar, zona"}));
}

TEST_F(AsistenteDeTextoTest, CsvFilesOpenPreviewedAndTxtFilesWaitForThePreview) {
  const std::string lineas = Lineas({"A;B,C", "1;2,3"});
  a.AbrirArchivo(carpetas.Escribir("x.CsV", lineas));
  EXPECT_TRUE(a.separadores.tabulador && a.separadores.coma && a.separadores.puntoComa);
  EXPECT_TRUE(a.FActualizada);
  EXPECT_TRUE(a.BtnAceptarHabilitado);
  EXPECT_TRUE(a.MenuVisible);
  EXPECT_EQ(a.ColCount(), 4);
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "A", "B", "C"}));
  EXPECT_EQ(Fila(a, 1), (std::vector<std::string>{"1", "1", "2", "3"}));

  AsistenteDeTexto txt;
  txt.AbrirArchivo(carpetas.Escribir("x.txt", lineas));
  EXPECT_TRUE(txt.separadores.tabulador);
  EXPECT_FALSE(txt.separadores.coma || txt.separadores.puntoComa || txt.separadores.espacio);
  EXPECT_FALSE(txt.FActualizada);
  EXPECT_FALSE(txt.BtnAceptarHabilitado);
  EXPECT_FALSE(txt.MenuVisible);
  EXPECT_EQ(txt.ColCount(), 2);
}

TEST_F(AsistenteDeTextoTest, PreviewsWithAndWithoutNames) {
  a.FTexto = {"Peso;Altura", "1;2;3", "", "4"};
  a.CargarTexto("", true);
  a.separadores.puntoComa = true;
  a.BtnActualizarClick();
  // n = 2 separators at most: the row-number column and 3 fields.
  ASSERT_EQ(a.ColCount(), 4);
  EXPECT_TRUE(a.UpDown1Habilitado);
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "Peso", "Altura", ""}));
  EXPECT_EQ(Fila(a, 1), (std::vector<std::string>{"1", "1", "2", "3"}));
  EXPECT_EQ(Fila(a, 2), (std::vector<std::string>{"*", "", "", ""}));  // a blank row is marked
  EXPECT_EQ(Fila(a, 3), (std::vector<std::string>{"3", "4", "", ""}));
  EXPECT_EQ(a.Celda(0, 4), "*");  // the row left over below the lines is blank too
  EXPECT_EQ(a.AnchoColumna(1), std::max(50, 4 * a.puntosDeFuente + 2));

  a.CBUsarFila = false;
  a.cbEliminarFilasVacias = false;
  a.BtnActualizarClick();
  EXPECT_FALSE(a.UpDown1Habilitado);
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "Columna1", "Columna2", "Columna3"}));
  EXPECT_EQ(Fila(a, 1), (std::vector<std::string>{"1", "Peso", "Altura", ""}));
  EXPECT_EQ(a.Celda(0, 2), "*");  // marks stay until the lines are shown raw again
  EXPECT_EQ(a.Opciones().nombres, (std::vector<std::string>{"Columna1", "Columna2", "Columna3"}));
}

TEST_F(AsistenteDeTextoTest, MarksRowsToOmitAndIncludesThemAgain) {
  a.FTexto = {"a", "b", "c", "d"};
  a.CargarTexto("", true);
  a.CBUsarFila = false;
  a.BtnActualizarClick();
  a.GrillaTextoDblClick(2);
  EXPECT_EQ(a.Celda(0, 2), "*");
  a.GrillaTextoDblClick(2);
  EXPECT_EQ(a.Celda(0, 2), "2");
  a.Omitirestafila1Click({1, 3});
  EXPECT_EQ(a.Celda(0, 1), "*");
  EXPECT_EQ(a.Celda(0, 3), "*");
  a.Incluirestafila1Click({3});
  EXPECT_EQ(a.Celda(0, 3), "3");
  a.GrillaTextoDblClick(0);  // the header row is no data row
  EXPECT_EQ(a.Celda(0, 0), "");
}

TEST_F(AsistenteDeTextoTest, ShiftsTheNamesAgainstTheData) {
  a.FTexto = {";A;;B", "1;2;3;4;5"};
  a.CargarTexto("", true);
  a.separadores.puntoComa = true;
  a.BtnActualizarClick();
  ASSERT_EQ(a.ColCount(), 6);
  a.UpDown1Click(2);
  // Leading separators go before every name, whatever the merging option says.
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "", "", "A", "B", ""}));
  a.UpDown1Click(0);
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "A", "B", "", "", ""}));
}

TEST_F(AsistenteDeTextoTest, ChangingTheFirstLineShowsTheLinesRawAgain) {
  a.FTexto = {"t", "A;B", "1;2", "3;4"};
  a.CargarTexto("", true);
  a.separadores.puntoComa = true;
  a.BtnActualizarClick();
  a.SpinEdit1Change(2);
  ASSERT_EQ(a.RowCount(), 4);
  EXPECT_EQ(a.ColCount(), 2);
  EXPECT_EQ(Fila(a, 1), (std::vector<std::string>{"1", "A;B"}));
  EXPECT_EQ(Fila(a, 3), (std::vector<std::string>{"3", "3;4"}));
  EXPECT_TRUE(a.BtnAceptarHabilitado);  // OK stays as it was
  a.BtnActualizarClick();
  EXPECT_EQ(Fila(a, 0), (std::vector<std::string>{"", "A", "B"}));
  EXPECT_EQ(Fila(a, 1), (std::vector<std::string>{"1", "1", "2"}));
  EXPECT_EQ(a.Opciones().primeraFila, 2);

  a.SpinEdit1Change(9);  // beyond the lines: no data rows
  a.BtnActualizarClick();
  EXPECT_EQ(a.RowCount(), 1);
}

TEST_F(AsistenteDeTextoTest, ABadOtherSeparatorRaisesFromThePreview) {
  a.FTexto = {"a-b"};
  a.CargarTexto("", true);
  a.separadores.otro = true;
  a.separadores.textoOtro = "#x";
  EXPECT_THROW(a.BtnActualizarClick(), ErrorDeConversion);
  EXPECT_FALSE(a.BtnAceptarHabilitado);
  a.separadores.textoOtro = "-";
  a.CBUsarFila = false;
  a.BtnActualizarClick();
  EXPECT_EQ(Fila(a, 1), (std::vector<std::string>{"1", "a", "b"}));
}

TEST_F(AsistenteDeTextoTest, MovesTheGaugeToItsMaximum) {
  std::vector<std::string> lineas(60, "x");
  a.FTexto = lineas;
  a.CargarTexto("", true);
  std::vector<int> posiciones;
  a.alMoverGauge = [&](int posicion, int maximo) {
    EXPECT_EQ(maximo, 59);
    posiciones.push_back(posicion);
  };
  a.BtnActualizarClick();
  ASSERT_FALSE(posiciones.empty());
  EXPECT_LE(posiciones.size(), 62u);
  EXPECT_EQ(posiciones.back(), 59);
}

}  // namespace text_import_wizard_test
}  // namespace corvana
