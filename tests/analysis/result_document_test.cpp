// The result document: its line grammar, typed cells, string cutting, silent mode, the
// reading of lines and the preference for the string length.
#include "analysis/result_document.h"

#include <gtest/gtest.h>

#include "core/missing_value.h"
#include "core/numeric/matrix.h"
#include "core/services/preferences.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace result_document_test {

using Lineas = std::vector<std::string>;

// Gives each test a new, empty document. The decimal point is set before the document is built,
// because the cells are written with the separator in force.
class DocumentoDeResultados : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  TResultado r;
};

TEST_F(DocumentoDeResultados, BloquesYTablas) {
  r.BeginTable();
  r.AddStr("Media");
  r.InsertNewTableRow();
  r.AddFloat(2.5);
  r.InsertEmptyRow();
  r.Title("T");  // closes the open table first
  r.Warning("w");
  r.SubTitle("s");
  r.SubWarning("sw");
  r.footnote("n");
  // A mark stands alone on its line, while a cell carries its type as the first letter: "C" for
  // text and "R" for AddFloat. The "</TBL>" before "<H1>" was written by Title, as no test line
  // closes the table.
  EXPECT_EQ(r.Lineas(), (Lineas{"<TBL>", "CMedia", "<P>",  "R2.5",  "<EMPTR>", "</TBL>", "<H1>",
                                "T",     "</H1>",  "<W1>", "w",     "</W1>",   "<H2>",   "s",
                                "</H2>", "<W2>",   "sw",   "</W2>", "<FN>",    "n",      "</FN>"}));
  EXPECT_FALSE(r.TablaAbierta());
}

// Literal blocks do not nest: the second call writes the closing mark itself and opens a new
// block, so the flag is still true at the end.
TEST_F(DocumentoDeResultados, UnBloqueLiteralAbiertoSeCierraAntesDelSiguiente) {
  r.BeginLiteral();
  r.Add("texto de R");
  r.BeginLiteral();
  EXPECT_EQ(r.Lineas(), (Lineas{"<LTR>", "texto de R", "</LTR>", "<LTR>"}));
  EXPECT_TRUE(r.LiteralAbierto());
}

// The flags must follow the calls even though no line is written; otherwise code that asks whether
// a table is open would take another path in silent mode.
TEST_F(DocumentoDeResultados, ElModoSilenciosoNoAgregaPeroSigueLasBanderas) {
  r.Setsilencioso(true);
  r.BeginTable();
  r.AddFloat(1.0);
  r.AddItem("x");
  r.BeginLiteral();
  EXPECT_EQ(r.Count(), 0);
  EXPECT_TRUE(r.TablaAbierta());
  EXPECT_TRUE(r.LiteralAbierto());
  r.EndTable();
  r.EndLiteral();
  EXPECT_FALSE(r.TablaAbierta());
  EXPECT_FALSE(r.LiteralAbierto());
  EXPECT_EQ(r.Count(), 0);
}

TEST_F(DocumentoDeResultados, CeldasNumericasConSuLetra) {
  r.AddFloat(1.0 / 3.0);
  r.AddRfloat(12.0);
  r.AddPvalue(0.05);
  r.AddFloatCloseLeft(-1.5);
  r.AddFloatCloseRight(2.0);
  r.AddFloatOpenLeft(1e-7);
  r.AddFloatOpenRight(1e20);
  r.AddInt(-3);
  r.AddFloat(MissingValue);
  // Numbers keep up to 15 significant digits, and exponents have neither a plus sign nor leading
  // zeros: 1e-7 gives "1E-7" and 1e20 gives "1E20". The missing value has no special mark; it is
  // written as its own number.
  EXPECT_EQ(r.Lineas(), (Lineas{"R0.333333333333333", "F12", "P0.05", "L-1.5", "M2", "N1E-7",
                                "O1E20", "I-3", "R-1.26765060022823E30"}));
}

TEST_F(DocumentoDeResultados, NumerosEscritosComoTexto) {
  r.AddFloat("1,5");  // the other separator is repaired
  r.AddRfloat(" 7 ");
  r.AddPvalue("abc");
  r.AddFloat("");
  r.AddInt("2.5");  // halves go to the even neighbour
  r.AddInt("3.5");
  r.AddInt("-2.5");
  r.AddInt("2.6");
  // Text that is no number leaves an integer cell with its letter alone, whereas the real cells
  // above, "abc" and the empty text, receive the missing value.
  r.AddInt("abc");
  EXPECT_EQ(r.Lineas(), (Lineas{"R1.5", "F7", "P-1.26765060022823E30", "R-1.26765060022823E30",
                                "I2", "I4", "I-2", "I3", "I"}));
}

TEST(DocumentoDeResultadosConComa, ElValorPerdidoLlevaElSeparadorDelLugar) {
  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
  TResultado r;
  r.AddFloat(MissingValue);
  r.AddFloat("1.5");
  r.AddFloat(0.25);
  EXPECT_EQ(r.Lineas(), (Lineas{"R-1,26765060022823E30", "R1,5", "R0,25"}));
}

TEST_F(DocumentoDeResultados, LasCadenasSeRecortanYSePodan) {
  ASSERT_EQ(r.MaximoTamamoStrings, 25);
  // The limit is 25, yet a longer string keeps 26 characters before the two dots. So s26 loses
  // nothing and still gains "..", and s30 loses its four "d".
  const std::string s25(25, 'a'), s26(26, 'b'), s30 = std::string(26, 'c') + "dddd";
  r.AddStr(s25);
  r.AddStr(s26);
  r.AddStr(s30);
  r.AddStr("  abc  ");
  r.AddStr(std::string(26, 'x') + "ñ");  // counted in characters, not bytes
  EXPECT_EQ(r.Lineas(), (Lineas{"C" + s25, "C" + s26 + "..", "C" + std::string(26, 'c') + "..",
                                "Cabc", "C" + std::string(26, 'x') + ".."}));
  EXPECT_EQ(TResultado::podar("ñandú", 5), "ñandú");
  // The same rule with a limit of 4: five characters are kept and the dots added. A text of
  // exactly the limit, as in the line above, is returned whole.
  EXPECT_EQ(TResultado::podar("ñandúes", 4), "ñandú..");
}

TEST_F(DocumentoDeResultados, UnaCeldaPorParteDeLaClave) {
  struct Caso {
    std::string clave;
    Lineas lineas;
  };
  // A final separator adds no cell, but a leading or doubled one gives an empty cell, "C". An
  // empty key gives no cells, and the padding of " 2.50" is trimmed.
  for (const Caso& c : {Caso{"A:B:", {"CA", "CB"}}, Caso{":B", {"C", "CB"}}, Caso{"", {}},
                        Caso{" 2.50:x", {"C2.50", "Cx"}}, Caso{"A::B", {"CA", "C", "CB"}}}) {
    TResultado d;
    d.AddClaves(c.clave);
    EXPECT_EQ(d.Lineas(), c.lineas) << c.clave;
  }
  EXPECT_EQ(TResultado::Field(2, "a:b:c"), "b");
  // Parts count from 1, and a number past the end gives the last part instead of an empty text.
  EXPECT_EQ(TResultado::Field(5, "a:b:c"), "c");
  EXPECT_EQ(TResultado::Field(1, "abc"), "abc");
}

TEST_F(DocumentoDeResultados, LaMatrizConNombresDeFilasYColumnas) {
  Tmatriz m;
  m.dim(2, 2);
  m.Setvalue(1, 1, 1.5);
  m.Setvalue(1, 2, 2);
  m.Setvalue(2, 1, -1);
  m.Setvalue(2, 2, MissingValue);
  std::vector<std::string> columnas;
  r.InsertarMatriz({"f1", "f2"}, columnas, "Covarianzas", m);
  // The list of column names is also an output: it came in empty and was filled with one "1" for
  // each of the two columns.
  EXPECT_EQ(columnas, (Lineas{"1", "1"}));
  EXPECT_EQ(r.Lineas(),
            (Lineas{"<H1>", "Covarianzas", "</H1>", "<TBL>", "C", "C1", "C1", "<P>", "Cf1", "R1.5",
                    "R2", "<P>", "Cf2", "R-1", "R-1.26765060022823E30", "</TBL>"}));
  TResultado sinFilas;
  std::vector<std::string> nombres{" a ", "b"};
  sinFilas.InsertarMatriz({}, nombres, "M", m);
  // Lines count from 0 and the heading and "<TBL>" take 0 to 3. Without row names there is no
  // empty corner cell, so the first column name, trimmed, comes at 4 and the row mark at 6.
  EXPECT_EQ(sinFilas.GetItem(4), "Ca");
  EXPECT_EQ(sinFilas.GetItem(6), "<P>");
}

TEST_F(DocumentoDeResultados, LaLecturaReconoceComandosYSeDetieneEnLaUltimaLinea) {
  r.Title("Tabla 1");
  r.BeginTable();
  r.AddItem("<CMD con espacio>");
  std::vector<std::pair<std::string, std::string>> leidas;
  while (!r.GetEndOfResults()) {
    // The line has to be fetched first, because the two queries below speak of the line just read.
    // A command's name ends at the first space, so "<CMD con espacio>" gives "CMD".
    const std::string linea = r.GetNextLine();
    leidas.emplace_back(linea, r.GetThisLineIsAComand() ? r.GetCommand() : "-");
  }
  EXPECT_EQ(leidas,
            (std::vector<std::pair<std::string, std::string>>{{"<H1>", "H1"},
                                                              {"Tabla 1", "-"},
                                                              {"</H1>", "/H1"},
                                                              {"<TBL>", "TBL"},
                                                              {"<CMD con espacio>", "CMD"}}));
  EXPECT_EQ(r.GetNextLine(), "<CMD con espacio>");  // keeps returning the last line
  EXPECT_EQ(r.GetActualLine(), 4);
  EXPECT_EQ(r.GetItem(99), "");
}

TEST(DocumentoDeResultadosPreferencia, ElLargoMaximoEsAlMenos25) {
  prueba::UiDePrueba ui;
  // The preferences are global: the list is saved here and put back after the loop, so that other
  // tests do not inherit the last case.
  const std::vector<std::string> guardadas = preferencias;
  struct Caso {
    std::vector<std::string> lista;
    int esperado;
  };
  for (const Caso& c : {Caso{{}, 25}, Caso{{"prf_MaximoTamanoStringEnTablasDeResultados=10"}, 25},
                        Caso{{"prf_MaximoTamanoStringEnTablasDeResultados=40"}, 40},
                        Caso{{"prf_MaximoTamanoStringEnTablasDeResultados=abc"}, 25}}) {
    preferencias = c.lista;
    // A new document is made for each case because the limit is taken when it is created. 10 is
    // raised to 25, 40 is kept, and a missing or unreadable value gives 25.
    EXPECT_EQ(TResultado().MaximoTamamoStrings, c.esperado);
  }
  preferencias = guardadas;
}

TEST_F(DocumentoDeResultados, ValoresAlCrearse) {
  EXPECT_EQ(r.GetDecimals(), 2);
  EXPECT_FALSE(r.GetROutput());
  EXPECT_FALSE(r.Silencioso());
  EXPECT_EQ(r.Count(), 0);
  EXPECT_GT(r.GetFecha(), 43000);  // a day after 2017
  // The time includes the day: it is the date plus a fraction below 1, so it lies between the date
  // and the next day.
  EXPECT_GE(r.GetHora(), r.GetFecha());
  EXPECT_LT(r.GetHora(), r.GetFecha() + 1);
}

}  // namespace result_document_test
}  // namespace corvana
