// The results file: its exact lines, the round trip of documents, captions, decimals and
// string length, the encodings, appending to a list that holds results, and the failures
// that keep the results read before them.
#include <gtest/gtest.h>

#include "analysis/result_list.h"
#include "core/errors.h"
#include "core/services/preferences.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace results_file_test {

// Adds the lines one by one, so a test fixes the document's content exactly, empty strings
// included. Name, decimals and string length keep their defaults until the test sets them, and the
// caller owns the result until it moves it into a list.
std::unique_ptr<TResultado> Documento(const std::vector<std::string>& lineas) {
  auto r = std::make_unique<TResultado>();
  for (const std::string& l : lineas) r->Add(l);
  return r;
}

class ArchivoDeResultadosTest : public ::testing::Test {
 protected:
  // The preferences live outside the fixture. Clearing them before and after each test keeps
  // earlier values from changing the defaults a result takes, and keeps these tests from leaving
  // any behind.
  void SetUp() override { preferencias.clear(); }
  void TearDown() override { preferencias.clear(); }
  // Returns the path to hand to Cargar. The name is fixed, so a second call in one test reuses
  // r.CXRES: load one content before writing the next.
  std::string Escribir(const std::string& contenido) const {
    return c.Escribir("r.CXRES", contenido);
  }
  prueba::UiDePrueba ui;
  prueba::CarpetasDePrueba c;
};

// The layout pinned down here is the number of results, then for each result its caption, name,
// number of document lines, decimals (3), string length (25, not set here), two lines holding 0,
// and the document lines, none in this case. One count plus seven lines for the single result make
// eight.
TEST_F(ArchivoDeResultadosTest, AnEmptyResultSavesEightLines) {
  TResultados lista;
  auto r = Documento({});
  r->SetName("datos.cdb2 : 01/02/2024");
  r->SetDecimals(3);
  lista.Agregar(std::move(r), "Medidas");
  const std::string archivo = c.Ruta("uno.CXRES");
  lista.guardar(archivo);
  EXPECT_EQ(prueba::CarpetasDePrueba::Leer(archivo),
            "1\r\nMedidas\r\ndatos.cdb2 : 01/02/2024\r\n0\r\n3\r\n25\r\n0\r\n0\r\n");
}

TEST_F(ArchivoDeResultadosTest, ARoundTripKeepsDocumentsCaptionsDecimalsAndLength) {
  TResultados lista;
  // A citation subtitle carries lone CRs inside its line; an ñ fits the code page.
  const std::vector<std::string> lineas = {
      "<H1>",   "Año",   "</H1>", "<H2>", "Referencia:\tAutor(2020)\r\t\tTítulo\r",
      "</H2>",  "<TBL>", "CPeso", "<P>",  "R1.5",
      "</TBL>", ""};
  auto r = Documento(lineas);
  r->SetName("ensayo.cdb2");
  r->SetDecimals(4);
  r->MaximoTamamoStrings = 40;
  // Set to false so that the check after loading can tell the difference: the file does not bring
  // this setting back, and the loaded result reads true.
  r->SetNotacionExponencial(false);
  lista.Agregar(std::move(r), "Medidas resumen");
  lista.Agregar(Documento({"<H1>", "Segundo", "</H1>"}), "Otro");
  // Renaming after adding shows that the caption saved is the list's current one, not the text
  // first given to Agregar.
  lista.SetPestana(0, "Renombrada");
  const std::string archivo = c.Ruta("dos.CXRES");
  lista.guardar(archivo);
  // Every character fits Windows-1252, so the file is in the code page.
  EXPECT_NE(prueba::CarpetasDePrueba::Leer(archivo).find("A\xF1o\r\n"), std::string::npos);

  TResultados leida;
  leida.Cargar(archivo);
  ASSERT_EQ(leida.Count(), 2);
  EXPECT_EQ(leida.Seleccionado(), 1);
  const TResultado& a = *leida.GetElResultado(0);
  // The lone CRs must not split their line and the final empty line must survive; both count
  // towards the 12 lines of this document.
  EXPECT_EQ(a.Lineas(), lineas);
  EXPECT_EQ(a.GetName(), "ensayo.cdb2");
  EXPECT_EQ(leida.GetName(0), "ensayo.cdb2");
  EXPECT_EQ(leida.Pestana(0), "Renombrada");
  EXPECT_EQ(a.GetNickName(), "Renombrada");
  EXPECT_EQ(a.GetDecimals(), 4);
  EXPECT_EQ(a.MaximoTamamoStrings, 40);
  EXPECT_TRUE(a.GetNotacionExponencial());
  EXPECT_EQ(leida.GetElResultado(1)->Lineas(),
            (std::vector<std::string>{"<H1>", "Segundo", "</H1>"}));
}

// Neither α nor β has a Windows-1252 byte, so the whole file changes encoding: the ñ next to the α
// is written in UTF-8 too.
TEST_F(ArchivoDeResultadosTest, ACharacterOutsideTheCodePageIsSavedInUtf8) {
  TResultados lista;
  lista.Agregar(Documento({"<H1>", "α = 0.05 ñ", "</H1>"}), "Prueba β");
  const std::string archivo = c.Ruta("utf8.CXRES");
  lista.guardar(archivo);
  EXPECT_NE(prueba::CarpetasDePrueba::Leer(archivo).find("α = 0.05 ñ\r\n"), std::string::npos);
  TResultados leida;
  leida.Cargar(archivo);
  ASSERT_EQ(leida.Count(), 1);
  EXPECT_EQ(leida.Pestana(0), "Prueba β");
  EXPECT_EQ(leida.GetElResultado(0)->GetItem(1), "α = 0.05 ñ");
}

TEST_F(ArchivoDeResultadosTest, LoadingAppendsAndSelectsTheLastLoaded) {
  TResultados lista;
  for (const char* apodo : {"uno", "dos", "tres"})
    lista.Agregar(Documento({"<H1>", apodo, "</H1>"}), apodo);
  const std::string archivo = c.Ruta("tres.CXRES");
  lista.guardar(archivo);
  TResultados ventana;
  ventana.Agregar(Documento({}), "a");
  ventana.Agregar(Documento({}), "b");
  ventana.Cargar(archivo);
  EXPECT_EQ(ventana.Pestanas(), (std::vector<std::string>{"a", "b", "uno", "dos", "tres"}));
  // Positions start at 0: two results were there and three came in, so the last one is 2 + 3 - 1 =
  // 4.
  EXPECT_EQ(ventana.Seleccionado(), 4);
}

TEST_F(ArchivoDeResultadosTest, ALoadedResultTakesTheCurrentDefaultsAndClampsItsDecimals) {
  // LF-only line ends (an edited file) read too; a decimals line beyond 9 is kept at 9.
  const std::string archivo = Escribir("1\nR\nnombre\n1\n12\n30\nx\ny\n<EMPTR>\n");
  TResultados lista;
  lista.Cargar(archivo);
  ASSERT_EQ(lista.Count(), 1);
  const TResultado& r = *lista.GetElResultado(0);
  EXPECT_EQ(r.GetDecimals(), 9);
  EXPECT_EQ(r.MaximoTamamoStrings, 30);
  // x and y stand where saving writes its two 0 lines. Loading passes over them without converting
  // them to numbers, and the document still begins on the line after them.
  EXPECT_EQ(r.Lineas(), std::vector<std::string>{"<EMPTR>"});
}

TEST_F(ArchivoDeResultadosTest, ABadCountLineRaisesAConversionErrorAndKeepsWhatWasRead) {
  // One complete result with a one-line document, so the cases that put it after a count of 2 fail
  // only inside the second result.
  const std::string primero = "A\r\nn\r\n1\r\n2\r\n25\r\n0\r\n0\r\n<P>\r\n";
  const struct {
    const char* caso;
    std::string contenido;
  } casos[] = {
      {"count of results", "dos\r\n"},
      {"count of lines", "2\r\n" + primero + "B\r\nn\r\nabc\r\n"},
      {"decimals", "2\r\n" + primero + "B\r\nn\r\n0\r\n2.5\r\n"},
      {"maximum", "2\r\n" + primero + "B\r\nn\r\n0\r\n2\r\n\r\n"},
      {"premature end", "2\r\n" + primero + "B\r\n"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TResultados lista;
    EXPECT_THROW(lista.Cargar(Escribir(caso.contenido)), ErrorDeConversion);
    // A bad count of results stops the load before any result is read; in the other cases the
    // complete first one stays in the list.
    EXPECT_EQ(lista.Count(), caso.contenido.starts_with("2") ? 1 : 0);
  }
}

// The file announces three document lines and holds one. A result joins the list only when its
// document is complete, so the partial one leaves no trace.
TEST_F(ArchivoDeResultadosTest, ADocumentCutShortOrAMissingFileAddsNothing) {
  TResultados lista;
  EXPECT_THROW(lista.Cargar(Escribir("1\r\nA\r\nn\r\n3\r\n2\r\n25\r\n0\r\n0\r\n<P>\r\n")),
               ErrorCorvana);
  EXPECT_THROW(lista.Cargar(c.Ruta("no-existe.CXRES")), ErrorCorvana);
  EXPECT_EQ(lista.Count(), 0);
}

TEST_F(ArchivoDeResultadosTest, AFileThatCannotBeWrittenRaises) {
  TResultados lista;
  lista.Agregar(Documento({}), "A");
  EXPECT_THROW(lista.guardar(c.Ruta("no/existe/r.CXRES")), ErrorCorvana);
}

}  // namespace results_file_test
}  // namespace corvana
