// Reading Epi Info files: the dictionary, records over lines, the continuation marks, the
// date types under either system date order, and damaged files.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/services/date_conversion.h"
#include "data/formats/epi_info_reader.h"
#include "data/table/grilla.h"
#include "tests/data/formats/epi_info_test_support.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace epi_info_reader_test {

using prueba::ArchivoEpi;
using prueba::CampoEpi;

std::string Celda(const TGrilla& t, int i, int j) {
  return std::string(t.LeerColumnas(j)->Strings(i));
}

// The decimal separator is fixed as a dot, so texts such as "3.5" are numbers whatever the
// machine's own settings; the short date format is what varies.
RtlFormat::FormatSettings Sistema(const std::string& corta) {
  RtlFormat::FormatSettings fs = prueba::ConSeparadorDecimal('.');
  fs.ShortDateFormat = corta;
  return fs;
}

class LeerTablaEpiInfoTest : public ::testing::Test {
 protected:
  // The settings are declared first, so they are in force before the table is built and outlive
  // it, as members are destroyed in reverse order.
  prueba::ConfiguracionRegionalDePrueba regional{Sistema("dd/mm/yyyy")};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  prueba::CarpetasDePrueba carpetas;
  prueba::TablaDePrueba t{0, 1};
};

TEST_F(LeerTablaEpiInfoTest, DictionaryMakesLabelledAndDescribedColumns) {
  // A field is given by name, type, width and question. The record "12 Sur !" is cut by the widths
  // into "12 " and "Sur ", which makes 7 characters, and the mark comes after them.
  const std::string archivo = carpetas.Escribir(
      "a.rec", ArchivoEpi({{"Peso", 1, 3, "Peso del animal"},
                           {"Rotulo", 0, 0, "Una etiqueta del formulario"},
                           {"Lugar", 1, 4, "  LUGAR  "}},
                          {"12 Sur !"}));
  ASSERT_EQ(LeerTablaEpiInfo(*t, archivo), 1);
  ASSERT_EQ(t->LeerNroCampos(), 2);  // the width-0 line makes no column
  EXPECT_EQ(t->LeerEtiqueta(1), "Peso");
  EXPECT_EQ(t->leerDescripcion(1), "Peso del animal");
  EXPECT_EQ(t->LeerEtiqueta(2), "Lugar");
  EXPECT_EQ(t->leerDescripcion(2), "");  // the question equals the name but for case
  EXPECT_EQ(t->LeerNroRegistros(), 1);
  EXPECT_EQ(t->LeerValor(Row{1}, Col{1}), 12);
  EXPECT_EQ(Celda(*t, 1, 2), "Sur");  // the final "!" is no data
}

TEST_F(LeerTablaEpiInfoTest, RecordsSplitInsideAFieldAreJoined) {
  // A record has 3 + 6 + 2 = 11 characters. The first lines give "abcxy" and "zuvwQR" without
  // their final marks, 5 + 6, so field B is joined from "xy" and "zuvw". The empty line counts for
  // nothing, and "def123" is continued although it ends in no mark.
  const std::string archivo = carpetas.Escribir(
      "b.rec", ArchivoEpi({{"A", 1, 3, "a"}, {"B", 1, 6, "b"}, {"C", 1, 2, "c"}},
                          {"abcxy?", "zuvwQR^", "", "def123", "456ST!"}));
  ASSERT_EQ(LeerTablaEpiInfo(*t, archivo), 1);
  ASSERT_EQ(t->LeerNroRegistros(), 2);
  const std::vector<std::vector<std::string>> esperadas = {{"abc", "xyzuvw", "QR"},
                                                           {"def", "123456", "ST"}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(Celda(*t, i, j), esperadas[i - 1][j - 1]) << i << "," << j;
}

TEST_F(LeerTablaEpiInfoTest, NoRecordsGiveOneEmptyRowAndAShortFileKeepsItsPartialRecord) {
  ASSERT_EQ(LeerTablaEpiInfo(*t, carpetas.Escribir("c.rec", ArchivoEpi({{"A", 1, 2, "a"}}, {}))),
            1);
  EXPECT_EQ(t->LeerNroRegistros(), 1);
  EXPECT_EQ(Celda(*t, 1, 1), "");

  // A table of its own, because t already holds the result of the first file.
  prueba::TablaDePrueba corta{0, 1};
  ASSERT_EQ(LeerTablaEpiInfo(*corta, carpetas.Escribir(
                                         "d.rec", ArchivoEpi({{"A", 1, 2, "a"}, {"B", 1, 4, "b"}},
                                                             {"x1abcd", "x2c"}))),
            1);
  EXPECT_EQ(corta->LeerNroRegistros(), 2);
  EXPECT_EQ(Celda(*corta, 1, 2), "abcd");
  EXPECT_EQ(Celda(*corta, 2, 1), "x2");
  // Records here have 6 characters and the last line has 3. Field A is complete and kept as "x2";
  // of B there is just "c", and a field cut short is left empty.
  EXPECT_EQ(Celda(*corta, 2, 2), "");
}

TEST_F(LeerTablaEpiInfoTest, DateFieldsBecomeDatesAndOtherTypesStayText) {
  // The first line is three fields of 8 characters without separators: "12/31/20", "10/05/20" and
  // "abc 1234". Type 2 reads the month first and type 11 the day first, which gives 31 December
  // and 10 May under the same system format.
  const std::string archivo = carpetas.Escribir(
      "e.rec", ArchivoEpi({{"F2", 2, 8, "f"}, {"F11", 11, 8, "g"}, {"T", 1, 8, "t"}},
                          {"12/31/2010/05/20abc 1234", "xx/yy/zz        "}));
  ASSERT_EQ(LeerTablaEpiInfo(*t, archivo), 1);
  EXPECT_EQ(t->LeerTipoDato(1), tdfecha);
  EXPECT_EQ(t->LeerValor(Row{1}, Col{1}), RtlFormat::CodificarFecha(2020, 12, 31));
  EXPECT_EQ(t->LeerValor(Row{1}, Col{2}), RtlFormat::CodificarFecha(2020, 5, 10));
  EXPECT_EQ(Celda(*t, 2, 1), "");  // no date
  EXPECT_EQ(Celda(*t, 2, 2), "");
  EXPECT_EQ(Celda(*t, 1, 3), "abc 1234");
}

// A field of a type that is no date type holds numbers or texts: a date-like text stays the
// text it is, and its column one of categories, even when it comes first.
TEST_F(LeerTablaEpiInfoTest, ADateLikeTextInAFieldOfAnotherTypeStaysAText) {
  // The lines are cut after 8 characters, so the second one gives "31/12/99" and " 3.5". The first
  // two texts would pass as dates; the type of the field decides, not the look of its contents.
  const std::string archivo =
      carpetas.Escribir("t.rec", ArchivoEpi({{"Texto", 1, 8, "t"}, {"Numero", 0, 4, "n"}},
                                            {"10/05/20  12", "31/12/99 3.5", "sin fech   7"}));
  ASSERT_EQ(LeerTablaEpiInfo(*t, archivo), 1);
  ASSERT_EQ(t->LeerNroRegistros(), 3);
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria);
  EXPECT_EQ(Celda(*t, 1, 1), "10/05/20");
  EXPECT_EQ(Celda(*t, 2, 1), "31/12/99");
  EXPECT_EQ(Celda(*t, 3, 1), "sin fech");
  EXPECT_EQ(t->LeerTipoDato(2), tdReal);
  EXPECT_EQ(t->LeerValor(Row{2}, Col{2}), 3.5);
}

TEST_F(LeerTablaEpiInfoTest, ACountOrWidthThatIsNoNumberOrAnUnreadableFileFails) {
  std::string dano = ArchivoEpi({{"A", 1, 2, "a"}}, {"ab"});
  // Four characters are replaced by four, so the width becomes "x2" while the rest of the line
  // keeps its position, on which the reading of the dictionary depends.
  dano.replace(dano.find("   2  15"), 4, "  x2");
  // In order: a field count that is no number, the spoilt width, a count of 3 with a single field
  // line, an empty file and a path with no file. The last one also gives result 3 and does not
  // throw.
  const std::vector<std::string> archivos = {
      carpetas.Escribir("f.rec", "dos\r\n" + prueba::LineaDeCampo({"A", 1, 2, "a"}) + "\r\n"),
      carpetas.Escribir("g.rec", dano),
      carpetas.Escribir("h.rec", "3\r\n" + prueba::LineaDeCampo({"A", 1, 2, "a"}) + "\r\n"),
      carpetas.Escribir("i.rec", ""),
      carpetas.Ruta("no-existe.rec")};
  for (const std::string& archivo : archivos) {
    prueba::TablaDePrueba tabla{0, 1};
    EXPECT_EQ(LeerTablaEpiInfo(*tabla, archivo), 3) << archivo;
  }
}

// The date types read in their own order, whatever the system's; the text is written in the
// system's short date format.
TEST(procesarepiinfofechasTest, ReadsInTheFieldTypesOrder) {
  struct Caso {
    std::string sistema, texto;
    int tipo;
    std::string esperado;
  };
  // Types 2 and 10 read the month first, types 11, 16, 19 and 20 the day first. Thus "10/05/20" of
  // type 2 is 5 October, written 05/10/2020 under a day-first system. The result is empty for
  // month 31, for letters, for a missing year and for type 1, which is no date type.
  const std::vector<Caso> casos = {
      {"dd/mm/yyyy", "10/05/20", 2, "05/10/2020"},   {"mm/dd/yyyy", "10/05/20", 2, "10/05/2020"},
      {"dd/mm/yyyy", "10/05/20", 11, "10/05/2020"},  {"mm/dd/yyyy", "10/05/20", 11, "05/10/2020"},
      {"dd/mm/yyyy", "12/31/20", 2, "31/12/2020"},   {"dd/mm/yyyy", "12/31/2020", 10, "31/12/2020"},
      {"dd/mm/yyyy", "31-12-2020", 16, "31/12/2020"}, {"mm/dd/yyyy", "10/05/20", 19, "05/10/2020"},
      {"dd/mm/yyyy", "10/05/20", 20, "10/05/2020"},  {"dd/mm/yyyy", "31/12/20", 2, ""},
      {"dd/mm/yyyy", "ab/cd/ef", 11, ""},            {"dd/mm/yyyy", "10/05", 11, ""},
      {"dd/mm/yyyy", "10/05/20", 1, ""}};
  for (const Caso& c : casos) {
    // The settings last for one turn of the loop, so no case sees the date format of the one
    // before.
    prueba::ConfiguracionRegionalDePrueba regional{Sistema(c.sistema)};
    EXPECT_EQ(procesarepiinfofechas(c.texto, c.tipo), c.esperado)
        << c.sistema << " " << c.texto << " " << c.tipo;
  }
}

}  // namespace epi_info_reader_test
}  // namespace corvana
