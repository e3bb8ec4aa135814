// Importing text tables: sizing from the wizard's estimate and preview, the fields written
// and left out, empty lines, the first line and the names line, the encodings of the file,
// and what the import leaves behind (active table, "Registro %s").
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/errors.h"
#include "data/formats/text_table_reader.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace text_table_reader_test {

using prueba::CarpetasDePrueba;
using prueba::TablaDePrueba;

std::string Lineas(const std::vector<std::string>& lineas) {
  std::string s;
  for (const std::string& l : lineas) s += l + "\r\n";
  return s;
}

std::string Celda(const TGrilla& t, int i, int j) {
  return std::string(t.LeerColumnas(j)->Strings(i));
}

// Options as a preview of the file would leave them: ";" separated, names on.
OpcionesDeImportacionDeTexto Opciones(const std::string& archivo, int registros, int columnas,
                                      std::vector<std::string> nombres = {}) {
  OpcionesDeImportacionDeTexto o;
  o.NombreTexto = archivo;
  o.NumeroRegistros = registros;
  o.FSeparador = {';'};
  o.columnas = columnas;
  o.nombres = std::move(nombres);
  return o;
}

class LeerTablaTXTTest : public ::testing::Test {
 protected:
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  CarpetasDePrueba carpetas;
  TablaDePrueba t{0, 1};  // a freshly initialised table, as the data window hands it over
};

TEST_F(LeerTablaTXTTest, ReadsFieldsKeepingSdAmongTextsAndDeletesTheSpareColumn) {
  const std::string archivo =
      carpetas.Escribir("a.txt", Lineas({"Peso;Lugar;Dosis", "1;x;sd", "2.5;.;z", "3;y;4"}));
  // Writes that reach the cell writer: "." does at once, "sd" once its column came out
  // categorical.
  std::vector<std::tuple<int, int, std::string>> escritos;
  t->FOnActualizar = [&](int i, int j, const std::string&, const std::string& nuevo) {
    escritos.emplace_back(i, j, nuevo);
  };
  LeerTablaTXT(*t, Opciones(archivo, 4, 4, {"Peso", "Lugar", "Dosis"}));

  ASSERT_EQ(t->LeerNroCampos(), 3);  // the spare fourth column stayed undefined
  ASSERT_EQ(t->LeerNroRegistros(), 3);
  EXPECT_EQ(t->LeerEtiqueta(1), "Peso");
  EXPECT_EQ(t->LeerEtiqueta(3), "Dosis");
  EXPECT_EQ(t->LeerTipoDato(1), tdReal);
  EXPECT_EQ(t->LeerTipoDato(2), tdCategoria);
  EXPECT_EQ(t->LeerTipoDato(3), tdCategoria);
  EXPECT_EQ(Celda(*t, 2, 1), "2.5");
  EXPECT_EQ(Celda(*t, 2, 2), "");
  EXPECT_EQ(Celda(*t, 1, 3), "sd");
  EXPECT_EQ(Celda(*t, 2, 3), "z");
  EXPECT_EQ(std::count_if(escritos.begin(), escritos.end(),
                          [](const auto& e) { return std::get<0>(e) == 1 && std::get<1>(e) == 3; }),
            1);
  EXPECT_EQ(std::count_if(escritos.begin(), escritos.end(),
                          [](const auto& e) { return std::get<0>(e) == 2 && std::get<1>(e) == 2; }),
            1);
  EXPECT_EQ(t->getAnchoColumna(2), 90);

  EXPECT_EQ(lastdata, t.tabla.get());
  EXPECT_EQ(entorno.principal.edit1, "Registro 3");
  {
    // A column that no field typed keeps the attributes the import gave it.
    TablaDePrueba vacia{0, 1};
    LeerTablaTXT(*vacia, Opciones(carpetas.Escribir("v.txt", Lineas({"A;B", "sd;1"})), 2, 3));
    ASSERT_EQ(vacia->LeerNroCampos(), 2);
    EXPECT_EQ(vacia->LeerTipoDato(1), tdIndefinido);
    EXPECT_EQ(vacia->LeerDecimales(1), 2);
    EXPECT_EQ(vacia->LeerAlineacion(1), taLeftJustify);
    EXPECT_EQ(vacia->LeerValorPerdido(1), "");
  }
}

TEST_F(LeerTablaTXTTest, SizesRowsFromTheEstimateAndGrowsOrTrimsThem) {
  std::vector<std::string> lineas{"V"};
  for (int i = 1; i <= 50; ++i) lineas.push_back(std::to_string(i));
  const std::string archivo = carpetas.Escribir("n.txt", Lineas(lineas));
  // An estimate short of the file, and one far beyond it, end in the same table.
  // The rows the table holds before the first cell is written: the estimate less the
  // names line (a table keeps at least one row).
  const std::vector<std::pair<int, int>> casos = {{0, 1}, {7, 6}, {51, 50}, {400, 399}};
  for (const auto& [registros, previstas] : casos) {
    TablaDePrueba tabla{0, 1};
    int alEmpezar = -1;
    tabla->FOnActualizar = [&](int, int, const std::string&, const std::string&) {
      if (alEmpezar < 0) alEmpezar = tabla->LeerNroRegistros();
    };
    LeerTablaTXT(*tabla, Opciones(archivo, registros, 2, {"V"}));
    EXPECT_EQ(alEmpezar, previstas);
    ASSERT_EQ(tabla->LeerNroRegistros(), 50) << registros;
    EXPECT_EQ(tabla->LeerNroCampos(), 1);
    EXPECT_EQ(Celda(*tabla, 50, 1), "50");
    EXPECT_EQ(Celda(*tabla, 1, 1), "1");
  }
}

TEST_F(LeerTablaTXTTest, ALineWithMoreFieldsThanPreviewedAddsColumns) {
  const std::string archivo = carpetas.Escribir("m.txt", Lineas({"a;b", "1;2", "3;4;5;6"}));
  LeerTablaTXT(*t, Opciones(archivo, 3, 3, {"a", "b"}));
  ASSERT_EQ(t->LeerNroCampos(), 4);
  EXPECT_EQ(t->LeerEtiqueta(4), "Columna4");  // default attributes
  EXPECT_EQ(Celda(*t, 2, 4), "6");
  EXPECT_EQ(Celda(*t, 1, 4), "");
}

TEST_F(LeerTablaTXTTest, EmptyLinesAreDroppedOrKept) {
  const std::string archivo = carpetas.Escribir("e.txt", Lineas({"", "x;y", "1;2", "", "3;4"}));
  {
    // Dropped: the empty line above the first line shifts the names line down.
    TablaDePrueba tabla{0, 1};
    LeerTablaTXT(*tabla, Opciones(archivo, 5, 3, {"x", "y"}));
    ASSERT_EQ(tabla->LeerNroRegistros(), 2);
    EXPECT_EQ(Celda(*tabla, 1, 1), "1");
    EXPECT_EQ(Celda(*tabla, 2, 2), "4");
  }
  {
    // Kept: the empty first line is the names line, so "x;y" is the first data row, and the
    // empty line between the data becomes a row whose first cell is written empty.
    OpcionesDeImportacionDeTexto o = Opciones(archivo, 5, 3);
    o.eliminarFilasVacias = false;
    TablaDePrueba tabla{0, 1};
    LeerTablaTXT(*tabla, o);
    ASSERT_EQ(tabla->LeerNroRegistros(), 4);
    EXPECT_EQ(Celda(*tabla, 1, 1), "x");
    EXPECT_EQ(Celda(*tabla, 3, 1), "");
    EXPECT_EQ(Celda(*tabla, 3, 2), "");
    EXPECT_EQ(Celda(*tabla, 4, 1), "3");
  }
}

TEST_F(LeerTablaTXTTest, SkipsTheLinesAboveTheFirstLineAndTheNamesLine) {
  const std::string archivo =
      carpetas.Escribir("s.txt", Lineas({"titulo", "otro", "A;B", "1;2", "3;4"}));
  OpcionesDeImportacionDeTexto o = Opciones(archivo, 5, 3, {"A", "B"});
  o.primeraFila = 3;
  LeerTablaTXT(*t, o);
  ASSERT_EQ(t->LeerNroRegistros(), 2);
  EXPECT_EQ(Celda(*t, 1, 1), "1");
  EXPECT_EQ(Celda(*t, 2, 2), "4");
  {
    // Without names, the first line read is data.
    o.usarFila = false;
    o.nombres = {"Columna1", "Columna2"};
    TablaDePrueba tabla{0, 1};
    LeerTablaTXT(*tabla, o);
    ASSERT_EQ(tabla->LeerNroRegistros(), 3);
    EXPECT_EQ(tabla->LeerColumnas(1)->Strings(1), "A");
  }
}

TEST_F(LeerTablaTXTTest, AFirstLineBeyondTheEndGivesOneEmptyRow) {
  const std::string archivo = carpetas.Escribir("c.txt", Lineas({"A;B", "1;2"}));
  OpcionesDeImportacionDeTexto o = Opciones(archivo, 2, 3, {"A", "B"});
  o.primeraFila = 9;
  LeerTablaTXT(*t, o);
  EXPECT_EQ(t->LeerNroRegistros(), 1);
  EXPECT_EQ(Celda(*t, 1, 1), "");
  EXPECT_EQ(entorno.principal.edit1, "Registro 1");
}

TEST_F(LeerTablaTXTTest, ReadsUtf8AndWindows1252Files) {
  // "ñ" as UTF-8 (with and without a byte-order mark) and as the 8-bit byte F1; with the
  // invisible characters removed the UTF-8 letter must not lose its second byte's character.
  for (const std::string& bytes : {std::string("A\xC3\xB1o;Peso\r\nni\xC3\xB1o;1\r\n"),
                                   std::string("\xEF\xBB\xBF"
                                               "A\xC3\xB1o;Peso\r\nni\xC3\xB1o;1\r\n"),
                                   std::string("A\xF1o;Peso\r\nni\xF1o;1\r\n")}) {
    for (const bool invisibles : {false, true}) {
      const std::string archivo = carpetas.Escribir("u.txt", bytes);
      OpcionesDeImportacionDeTexto o = Opciones(archivo, 2, 3, {"Año", "Peso"});
      o.eliminarCaracteresInvisibles = invisibles;
      o.usarFila = false;
      TablaDePrueba tabla{0, 1};
      LeerTablaTXT(*tabla, o);
      EXPECT_EQ(Celda(*tabla, 1, 1), "Año") << invisibles;
      EXPECT_EQ(Celda(*tabla, 2, 1), "niño") << invisibles;
    }
  }
}

TEST_F(LeerTablaTXTTest, QuotedFieldsLoseTheirQuotesWithOrWithoutInvisibleCharacters) {
  const std::string archivo = carpetas.Escribir(
      "q.txt", Lineas({"\"a\";\"b\";\"c\"", "\"x\";1;\"u;v\"", "\"y \"\"z\"\"\";\"2\";w\"s"}));
  for (const bool invisibles : {false, true}) {
    OpcionesDeImportacionDeTexto o = Opciones(archivo, 3, 4, {"a", "b", "c"});
    o.eliminarCaracteresInvisibles = invisibles;
    TablaDePrueba tabla{0, 1};
    LeerTablaTXT(*tabla, o);
    SCOPED_TRACE(invisibles);
    ASSERT_EQ(tabla->LeerNroCampos(), 3);
    EXPECT_EQ(Celda(*tabla, 1, 1), "x");
    EXPECT_EQ(Celda(*tabla, 2, 1), "y \"z\"");
    EXPECT_EQ(Celda(*tabla, 1, 3), "u;v");
    EXPECT_EQ(Celda(*tabla, 2, 3), "w\"s");  // a quote inside an unquoted field stays
    EXPECT_EQ(tabla->LeerTipoDato(2), tdReal);
    EXPECT_EQ(Celda(*tabla, 2, 2), "2");
    EXPECT_TRUE(ui.ui.mensajes.empty());
  }
}

// A quote that never closes gives its field the rest of the line, changes no other line and
// is named by its line once the table is read, the first such line only.
TEST_F(LeerTablaTXTTest, AQuoteThatDoesNotCloseTakesTheRestOfTheLineAndIsNamed) {
  const std::string archivo = carpetas.Escribir(
      "u.csv", Lineas({"A,B,C", "1,\"x\",2", "3,\"abierto,4,5", "6,y,7", "8,\"otra", "9,z,10"}));
  OpcionesDeImportacionDeTexto o = Opciones(archivo, 6, 4, {"A", "B", "C"});
  o.FSeparador = {','};
  LeerTablaTXT(*t, o);
  ASSERT_EQ(t->LeerNroRegistros(), 5);
  ASSERT_EQ(t->LeerNroCampos(), 3);
  EXPECT_EQ(Celda(*t, 2, 2), "abierto,4,5");
  EXPECT_EQ(Celda(*t, 2, 3), "");
  EXPECT_EQ(Celda(*t, 3, 2), "y");
  EXPECT_EQ(Celda(*t, 3, 3), "7");
  EXPECT_EQ(Celda(*t, 4, 2), "otra");
  EXPECT_EQ(Celda(*t, 5, 3), "10");
  EXPECT_EQ(ui.ui.Textos(), (std::vector<std::string>{
                                "línea 3: las comillas de un campo no se cierran; el campo toma "
                                "el resto de la línea"}));
  EXPECT_EQ(ui.ui.mensajes.back().tipo, TipoMensaje::Advertencia);
  EXPECT_EQ(entorno.principal.edit1, "Registro 5");
}

// "NA" (R's missing value), "sd" (the program's) and "." leave a cell empty in a column whose
// other fields are all numbers, which stays numeric; among texts "NA" and "sd" are texts like
// any other ("." the cell writer always takes as missing).
TEST_F(LeerTablaTXTTest, MissingValueTextsLeaveNumericColumnsNumeric) {
  const struct {
    const char* nombre;
    std::vector<std::string> campos;
    TTipoDato tipo;
    std::vector<std::string> celdas;
  } casos[] = {
      {"numbers", {"1.5", "NA", "sd", ".", "4"}, tdReal, {"1.5", "", "", "", "4"}},
      {"missing first", {"NA", "sd", "2", "NA", "3"}, tdReal, {"", "", "2", "", "3"}},
      {"texts", {"x", "NA", "sd", ".", "y"}, tdCategoria, {"x", "NA", "sd", "", "y"}},
      {"a category first", {"NA", "1", "sd", "si", "2"}, tdCategoria, {"NA", "1", "sd", "si", "2"}},
      {"nothing but missing", {"NA", "sd", ".", "NA", ""}, tdIndefinido, {"", "", "", "", ""}},
      {"no exact match",
       {"1", " NA", "na", "N/A", "2"},
       tdCategoria,
       {"1", " NA", "na", "N/A", "2"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    std::vector<std::string> lineas{"W;V"};
    for (const std::string& campo : caso.campos) lineas.push_back("1;" + campo);
    TablaDePrueba tabla{0, 1};
    LeerTablaTXT(*tabla, Opciones(carpetas.Escribir("f.txt", Lineas(lineas)), 6, 3, {"W", "V"}));
    ASSERT_EQ(tabla->LeerNroCampos(), 2);
    ASSERT_EQ(tabla->LeerNroRegistros(), 5);
    EXPECT_EQ(tabla->LeerTipoDato(1), tdReal);
    EXPECT_EQ(tabla->LeerTipoDato(2), caso.tipo);
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(Celda(*tabla, i, 2), caso.celdas[static_cast<std::size_t>(i - 1)]) << i;
  }
}

TEST_F(LeerTablaTXTTest, AMissingFileRaises) {
  EXPECT_THROW(LeerTablaTXT(*t, Opciones(carpetas.Ruta("no.txt"), 1, 2)), ErrorCorvana);
}

}  // namespace text_table_reader_test
}  // namespace corvana
