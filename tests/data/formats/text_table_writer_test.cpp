// Exporting tables as text: the export text by column type, separators, the names line,
// hidden columns, the dialog's cancel, and a table exported and imported back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/errors.h"
#include "data/formats/text_import_wizard.h"
#include "data/formats/text_table_writer.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace text_table_writer_test {

using prueba::TablaDePrueba;

// Categorical "Lugar", date "Fecha" (day numbers), real "Peso": two rows, one real cell
// holding a word as a file may leave it, one empty date.
void LlenarTabla(TGrilla& t) {
  // Row 2 of the date column is never written, so it is the empty date that must come out as the
  // missing-value text.
  t.GrabarEtiqueta(1, "Lugar");
  t.GrabarEtiqueta(2, "Fecha");
  t.GrabarEtiqueta(3, "Peso");
  t.GrabarTipoDato(1, tdCategoria);
  t.GrabarTipoDato(2, tdfecha);
  t.GrabarTipoDato(3, tdReal);
  t.LeerColumnas(1)->SetString(1, "Norte");
  t.LeerColumnas(1)->SetString(2, "Sur Este");
  t.LeerColumnas(2)->SetString(1, "45000");  // as.Date(45000, origin = "1899-12-30"): 2023-03-15
  // The trailing zero is deliberate: the export must give back the cell's text "2.50", not a
  // reformatted 2.5.
  t.LeerColumnas(3)->SetString(1, "2.50");
  // Not a number in a real column, so the export writes the missing-value text in its place, just
  // as for the empty date.
  t.LeerColumnas(3)->SetString(2, "pesado");
}

// Gives each test a filled three-by-two table, a scratch folder and a recorder for the messages
// shown. The export needs all of them in place, so they are members rather than locals of the
// tests.
class ExportacionTest : public ::testing::Test {
 protected:
  ExportacionTest() { LlenarTabla(*t); }
  // A dialog installed by a test captures that test's locals by reference. Removing it here keeps
  // a later test from calling into variables that no longer exist.
  ~ExportacionTest() override { InstalarFormSeparador({}); }

  // Declared before the table, so the point is already the decimal separator when the constructor
  // fills the cells, and stays so until the table is destroyed.
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  prueba::CarpetasDePrueba carpetas;
  TablaDePrueba t{3, 2};
};

TEST_F(ExportacionTest, WritesEachTypeAndTheReplacementOfMissingValues) {
  const std::string archivo = carpetas.Ruta("t.txt");
  // The default options give a tab between fields, a line of names and "." for a missing value,
  // with every line ending in CR LF.
  EscribirTablaTXT(*t, archivo, {});
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(archivo),
            "Lugar\tFecha\tPeso\r\n"
            "Norte\t15/03/2023\t2.50\r\n"
            "Sur Este\t.\t.\r\n");
  // A finished export shows exactly one message; a cancelled or failed one shows none, as the
  // later tests check.
  EXPECT_EQ(ui.ui.Textos(), (std::vector<std::string>{"Final de exportación de tabla como texto"}));
  EXPECT_EQ(ui.ui.mensajes.back().tipo, TipoMensaje::Informacion);

  // All three options differ from their defaults: the two-character separator is written whole,
  // the names line is dropped and "NA" replaces ".".
  OpcionesDeExportacionDeTexto o;
  o.separador = "||";
  o.CBConNombres = false;
  o.EdValorFaltante = "NA";
  // Same path as before: the second export replaces the first file, since the expected text holds
  // only the new lines.
  EscribirTablaTXT(*t, archivo, o);
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(archivo),
            "Norte||15/03/2023||2.50\r\n"
            "Sur Este||NA||NA\r\n");
}

TEST_F(ExportacionTest, HiddenColumnsAreLeftOutUnlessIncluded) {
  const std::string archivo = carpetas.Ruta("h.txt");
  // The two hidden columns fare differently: the first vanishes with its label, while the last
  // leaves its label and its separator behind.
  t->SetVisible(1, false);
  t->SetVisible(3, false);
  EscribirTablaTXT(*t, archivo, {});
  // The hidden last column keeps its label and leaves a trailing separator on every line.
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(archivo),
            "Fecha\tPeso\r\n"
            "15/03/2023\t\r\n"
            ".\t\r\n");
  OpcionesDeExportacionDeTexto o;
  o.cbIncluirColumnasOcultas = true;
  EscribirTablaTXT(*t, archivo, o);
  // The first 18 characters are the whole names line: 5 + 1 + 5 + 1 + 4 letters and tabs, then CR
  // LF.
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(archivo).substr(0, 18), "Lugar\tFecha\tPeso\r\n");
}

TEST_F(ExportacionTest, TheDialogDecidesAndItsCancelWritesNothing) {
  const std::string archivo = carpetas.Escribir("d.txt", "anterior");
  // Empty stands for a cancel. The installed function reads it by reference, so the test changes
  // the dialog's answer later without installing it again.
  std::optional<OpcionesDeExportacionDeTexto> respuesta;
  int mostrado = 0;
  InstalarFormSeparador([&] {
    ++mostrado;
    return respuesta;
  });
  // On cancel the call returns false, the earlier file keeps its text and no closing message
  // appears.
  EXPECT_FALSE(t->GuardarComoTablaTXT(archivo));
  EXPECT_EQ(mostrado, 1);
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(archivo), "anterior");
  EXPECT_TRUE(ui.ui.mensajes.empty());

  respuesta = OpcionesDeExportacionDeTexto{};
  respuesta->separador = ";";
  // This call asks the dialog again, so the count goes from 1 to 2, and the separator in its
  // answer is the one written.
  EXPECT_TRUE(t->GuardarComoTablaTXT(archivo, ""));
  EXPECT_EQ(mostrado, 2);
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(archivo).substr(0, 18), "Lugar;Fecha;Peso\r\n");

  // A named separator writes with the dialog's initial options, without the dialog.
  EXPECT_TRUE(t->GuardarComoTablaTXT(archivo, ","));
  EXPECT_EQ(mostrado, 2);
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(archivo).substr(0, 18), "Lugar,Fecha,Peso\r\n");

  // With no dialog installed there is nobody to choose the options, and the call returns false as
  // it does on a cancel.
  InstalarFormSeparador({});
  EXPECT_FALSE(t->GuardarComoTablaTXT(carpetas.Ruta("sin.txt")));
}

TEST_F(ExportacionTest, AFileThatCannotBeWrittenRaisesAndKeepsNoHalfFile) {
  // The path runs through folders the test never creates. The failure must reach the caller as an
  // exception, and the message that announces a finished export must not appear.
  EXPECT_THROW(EscribirTablaTXT(*t, carpetas.Ruta("no/existe/t.txt"), {}), ErrorCorvana);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

TEST_F(ExportacionTest, ATableExportedAndImportedBackKeepsItsCells) {
  TablaDePrueba origen{5, 4};
  TGrilla& g = *origen;
  // One inner list per row, so cell (i, j) is celdas[i - 1][j - 1]. The cells cover a negative
  // number, an exponent, a date number with decimals, letters outside ASCII and gaps in the first
  // four columns.
  const std::vector<std::vector<std::string>> celdas = {
      {"Norte", "1.25", "3", "45000", "ñandú"},
      {"", "-0.5", "", "45001.0", "x"},
      {"Sur", "", "7", "", "y"},
      {"Norte", "1e3", "0", "2", "z"},
  };
  const TTipoDato tipos[] = {tdCategoria, tdReal, tdEntero, tdfecha, tdCategoria};
  for (int j = 1; j <= 5; ++j) {
    g.GrabarTipoDato(j, tipos[j - 1]);
    g.GrabarEtiqueta(j, "V" + std::to_string(j));
    for (int i = 1; i <= 4; ++i) g.LeerColumnas(j)->SetString(i, celdas[i - 1][j - 1]);
  }
  // No label or cell text contains a tab, a semicolon or a space, so each of the three separators
  // splits the lines without ambiguity.
  for (const std::string& separador : {std::string("\t"), std::string(";"), std::string(" ")}) {
    const std::string archivo = carpetas.Ruta("vuelta.txt");
    OpcionesDeExportacionDeTexto o;
    o.separador = separador;
    EscribirTablaTXT(g, archivo, o);

    AsistenteDeTexto asistente;
    asistente.CargarTexto(archivo, false);
    // Exactly one of these three flags is on in each pass, the one for the character the export
    // has just written.
    asistente.separadores.tabulador = separador == "\t";
    asistente.separadores.puntoComa = separador == ";";
    asistente.separadores.espacio = separador == " ";
    asistente.BtnActualizarClick();
    // Starts without columns and with one row, so the reader itself has to size the table to five
    // columns and four rows.
    TablaDePrueba vuelta{0, 1};
    LeerTablaTXT(*vuelta, asistente.Opciones());

    // These stop the test on a wrong size, because the loops below read cells up to column 5 and
    // row 4.
    ASSERT_EQ(vuelta->LeerNroCampos(), 5) << separador;
    ASSERT_EQ(vuelta->LeerNroRegistros(), 4) << separador;
    for (int j = 1; j <= 5; ++j) {
      EXPECT_EQ(vuelta->LeerEtiqueta(j), g.LeerEtiqueta(j));
      for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(vuelta->LeerCelda(Row{i}, Col{j}), g.LeerCelda(Row{i}, Col{j}))
            << "separator '" << separador << "' row " << i << " column " << j;
    }
    // The file holds dates as day/month/year texts, so the import must recognise the column as
    // dates again.
    EXPECT_EQ(vuelta->LeerTipoDato(4), tdfecha);
    // The cell "45001.0" leaves as 16/03/2023 and must come back as day number 45001.
    EXPECT_EQ(vuelta->LeerValor(Row{2}, Col{4}), 45001);
  }
}

// Missing cells written as ".", "NA" or "sd" come back empty, and the numeric columns that
// hold them numeric; a category named "NA" or "sd" comes back as that category.
TEST_F(ExportacionTest, MissingCellsSurviveAnExportAndImport) {
  TablaDePrueba origen{3, 4};
  TGrilla& g = *origen;
  // Rows 3 and 4 hold "NA" and "sd" as real categories, the same texts that later passes use for
  // missing values.
  const std::vector<std::vector<std::string>> celdas = {
      {"Norte", "", "3"},
      {"", "-0.5", ""},
      {"NA", "2.25", "7"},
      {"sd", "", "1"},
  };
  const TTipoDato tipos[] = {tdCategoria, tdReal, tdEntero};
  for (int j = 1; j <= 3; ++j) {
    g.GrabarTipoDato(j, tipos[j - 1]);
    g.GrabarEtiqueta(j, "V" + std::to_string(j));
    for (int i = 1; i <= 4; ++i) g.LeerColumnas(j)->SetString(i, celdas[i - 1][j - 1]);
  }
  for (const std::string faltante : {".", "NA", "sd"}) {
    SCOPED_TRACE(faltante);
    const std::string archivo = carpetas.Ruta("faltantes.csv");
    OpcionesDeExportacionDeTexto o;
    o.separador = ",";
    o.EdValorFaltante = faltante;
    EscribirTablaTXT(g, archivo, o);

    AsistenteDeTexto asistente;
    // No separator is set by hand here: opening the file must be enough for the wizard to split it
    // at the commas.
    asistente.AbrirArchivo(archivo);
    TablaDePrueba vuelta{0, 1};
    LeerTablaTXT(*vuelta, asistente.Opciones());
    ASSERT_EQ(vuelta->LeerNroCampos(), 3);
    ASSERT_EQ(vuelta->LeerNroRegistros(), 4);
    EXPECT_EQ(vuelta->LeerTipoDato(1), tdCategoria);
    EXPECT_EQ(vuelta->LeerTipoDato(2), tdReal);
    EXPECT_EQ(vuelta->LeerTipoDato(3), tdReal);  // the import types every number as real
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 4; ++i) {
        // An empty category exported as "NA" or "sd" is that text: the file cannot tell.
        const bool ambigua = j == 1 && i == 2 && faltante != ".";
        // Only row 2 of column 1 can differ: with "NA" it comes back as the category "NA", with
        // "." it comes back empty. Gaps in the numeric columns come back empty under all three
        // markers.
        EXPECT_EQ(vuelta->LeerCelda(Row{i}, Col{j}),
                  ambigua ? faltante : g.LeerCelda(Row{i}, Col{j}))
            << "row " << i << " column " << j;
      }
  }
}

TEST_F(ExportacionTest, AMultiCharacterSeparatorReadsBackWithItsCharactersMerged) {
  const std::string archivo = carpetas.Ruta("multi.txt");
  OpcionesDeExportacionDeTexto o;
  o.separador = "|~";
  EscribirTablaTXT(*t, archivo, o);
  AsistenteDeTexto asistente;
  asistente.CargarTexto(archivo, false);
  // Filled by position: the sixth flag is on and goes with the text "|~", whose characters each
  // count as a separator.
  asistente.separadores = {false, false, false, false, false, true, "|~"};
  // Merges neighbouring separators. Without it "a|~b|~c" would split into five fields, with an
  // empty one inside each "|~", instead of three.
  asistente.CBSeparadores = true;
  asistente.BtnActualizarClick();
  TablaDePrueba vuelta{0, 1};
  LeerTablaTXT(*vuelta, asistente.Opciones());
  ASSERT_EQ(vuelta->LeerNroCampos(), 3);
  // The space is not among the chosen separators, so this category stays in one field.
  EXPECT_EQ(vuelta->LeerCelda(Row{2}, Col{1}), "Sur Este");
  EXPECT_EQ(vuelta->LeerCelda(Row{1}, Col{3}), "2.50");
}

}  // namespace text_table_writer_test
}  // namespace corvana
