/*
 * Checks how preferences are kept as "name=value" lines in a global list, looked up with typed
 * results and written to a file. Reading fills the list, updates change it in memory only, and
 * saving writes the file and empties the list. The fixture points the global folder at a scratch
 * directory, so nothing outside it is touched, and puts the globals back afterwards. Several tests
 * work on local lists instead, since the lookup and update functions also accept a list as
 * argument.
 */
#include "core/services/preferences.h"

#include <gtest/gtest.h>

#include "core/services/globals.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace preferences_test {

using prueba::CarpetasDePrueba;

class Preferencias : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = RutaMisPreferencias;
    RutaMisPreferencias = c.Ruta("config/Corvana/");
    separador_ = currentdecimalseparator;
  }
  void TearDown() override {
    // Saving has to come before the folder is restored. In the other order, entries a test left in
    // the list could be written to the folder that was set before the test.
    GrabarPreferencias();
    preferencias.clear();
    RutaMisPreferencias = anterior_;
    currentdecimalseparator = separador_;
  }
  std::string Archivo() const { return CarpetasDePrueba::Leer(ArchivoDePreferencias()); }

  CarpetasDePrueba c;
  std::string anterior_;
  char separador_ = '.';
};

TEST_F(Preferencias, AMissingFileGivesAnEmptyListAndANewCodePageFile) {
  // Creates the folder without a preferences file in it, which is the state of a first start.
  c.Escribir("config/Corvana/.keep", "");
  leerpreferencias();
  EXPECT_TRUE(preferencias.empty());
  // The blanks around the value are trimmed before it is stored. In the new file ñ is the single
  // byte F1, which shows the code page, where UTF-8 would need two bytes.
  ActualizarPreferencias("prf_nombre", std::string(" Año "));
  ActualizarPreferencias("prf_activo", true);
  EXPECT_EQ(Archivo(), "");  // nothing is written before shut-down
  EXPECT_TRUE(GrabarPreferencias());
  EXPECT_EQ(Archivo(), "prf_nombre=A\xF1o\r\nprf_activo=1\r\n");
  EXPECT_TRUE(preferencias.empty());
}

TEST_F(Preferencias, TheFileIsWrittenBackInTheEncodingItWasReadIn) {
  struct Caso {
    const char* nombre;
    std::string bytes;
    std::string escrito;
  };
  // The UTF-16 rows contain zero bytes, so their length is given: 2 for the mark plus 5 units of 2
  // bytes makes 12, and five more units make 22. The literals are split where the next character
  // would otherwise be read as part of the escape: "\xBF" would take in the a, and "\0" the digit
  // 2.
  const Caso casos[] = {
      {"code page", "a=\xF1\r\n", "a=\xF1\r\nb=2\r\n"},
      {"utf-8 bom",
       "\xEF\xBB\xBF"
       "a=\xC3\xB1\r\n",
       "\xEF\xBB\xBF"
       "a=\xC3\xB1\r\nb=2\r\n"},
      {"utf-16le",
       std::string("\xFF\xFE"
                   "a\0=\0\xF1\0\r\0\n\0",
                   12),
       std::string("\xFF\xFE"
                   "a\0=\0\xF1\0\r\0\n\0b\0=\0"
                   "2\0\r\0\n\0",
                   22)},
      {"utf-16be", std::string("\xFE\xFF\0a\0=\0\xF1\0\r\0\n", 12),
       std::string("\xFE\xFF\0a\0=\0\xF1\0\r\0\n\0b\0=\0"
                   "2\0\r\0\n",
                   22)},
  };
  for (const Caso& k : casos) {
    c.Escribir("config/Corvana/preferencias.txt", k.bytes);
    leerpreferencias();
    ASSERT_EQ(preferencias.size(), 1u) << k.nombre;
    // Whatever the file's encoding, the list holds UTF-8. The encoding matters again only when the
    // list is written.
    EXPECT_EQ(preferencias[0], "a=ñ") << k.nombre;
    ActualizarPreferencias("b", 2);
    // Saving also empties the list, so the next round starts from the single line of its own file.
    GrabarPreferencias();
    EXPECT_EQ(Archivo(), k.escrito) << k.nombre;
  }
}

TEST_F(Preferencias, StoringANameAgainReplacesItsLineInAnyCase) {
  std::vector<std::string> lista;
  ActualizarLista(lista, " prf_a ", " 1 ");
  ActualizarLista(lista, "prf_b", "x");
  ActualizarLista(lista, "PRF_A", "2");
  // A replaced line keeps its position but takes the latest spelling of the name, and the blanks
  // around name and value are gone.
  EXPECT_EQ(lista, (std::vector<std::string>{"PRF_A=2", "prf_b=x"}));
  ActualizarLista(lista, "clave", "valor", ':');
  EXPECT_EQ(lista.back(), "clave:valor");
  EXPECT_EQ(IndiceDeNombre(lista, "CLAVE", ':'), 2);
  // The default separator is '=', so the line "clave:valor" is not found without naming ':'.
  EXPECT_EQ(IndiceDeNombre(lista, "clave"), -1);
}

TEST_F(Preferencias, TypedValuesAreStoredAsText) {
  leerpreferencias();
  ActualizarPreferencias("b1", true);
  ActualizarPreferencias("b0", false);
  ActualizarPreferencias("i", -42);
  ActualizarPreferencias("t", "texto");
  EXPECT_EQ(preferencias, (std::vector<std::string>{"b1=1", "b0=0", "i=-42", "t=texto"}));
}

TEST_F(Preferencias, LookupReadsNumbersBooleansAndTexts) {
  struct Caso {
    const char* linea;
    double valor;
    int entero;
    bool verdadero;
    const char* rotulo;
  };
  const double m = MissingValue;
  // Entero rounds halves to the even neighbour, 2.5 to 2 and 3.5 to 4, and 1e300 is held at the
  // largest 32-bit integer. Of a value with semicolons, the first piece that is not empty counts:
  // ";;8;9" gives 8, and "abc;1" stays text. A text that is no number gives MissingValue and 0,
  // though "true" in any case still sets Verdadero.
  const Caso casos[] = {
      {"x=1", 1, 1, true, "1"},
      {"x=0", 0, 0, false, "0"},
      {"x= true ", m, 0, true, "true"},
      {"x=TRUE", m, 0, true, "TRUE"},
      {"x=verdadero", m, 0, false, "verdadero"},
      {"x=2.5", 2.5, 2, true, "2.5"},
      {"x=3.5", 3.5, 4, true, "3.5"},
      {"x=-0.5", -0.5, 0, false, "-0.5"},
      {"x=2,75", 2.75, 3, true, "2,75"},  // written under a decimal comma
      {"x=7;resto", 7, 7, true, "7"},
      {"x=;;8;9", 8, 8, true, "8"},
      {"x=abc;1", m, 0, false, "abc"},
      {"x=", m, 0, false, ""},
      {"x=1e300", 1e300, 2147483647, true, "1e300"},
  };
  prueba::ConfiguracionRegionalDePrueba regional(prueba::ConSeparadorDecimal('.'));
  for (const Caso& k : casos) {
    // The extra first line makes the expected index 1, so a lookup that merely returned the first
    // line would fail. The name is asked for in capitals and comes back that way in Descripcion.
    const std::vector<std::string> lista{"otra=5", k.linea};
    const TRegistroParametrosDatos r = BuscarEnListaparametros(lista, "X");
    EXPECT_EQ(r.Descripcion, "X");
    EXPECT_EQ(r.indice, 1);
    EXPECT_EQ(r.Valor, k.valor) << k.linea;
    EXPECT_EQ(r.Entero, k.entero) << k.linea;
    EXPECT_EQ(r.Verdadero, k.verdadero) << k.linea;
    EXPECT_EQ(r.Rotulo, k.rotulo) << k.linea;
  }
  // A line without a separator is passed over. An absent name is told by indice -1, since Valor is
  // also MissingValue for a stored text.
  const TRegistroParametrosDatos ausente = BuscarEnListaparametros({"a=1", "sin igual"}, "b");
  EXPECT_EQ(ausente.indice, -1);
  EXPECT_EQ(ausente.Valor, m);
  EXPECT_EQ(ausente.Rotulo, "");
  EXPECT_EQ(BuscarEnListaparametros({"titulo:Resumen"}, "TITULO", ':').Rotulo, "Resumen");
}

TEST_F(Preferencias, AYesNoPreferenceIsOnlyOneAndFallsBackWhenAbsent) {
  preferencias = {"si=1", "no=0", "dos=2", "texto=true"};
  // The fallback is the opposite of the expected answer in these four checks, so returning it by
  // mistake would show. Only 1 counts as yes here, whereas the general lookup also reports "true"
  // and 7 as Verdadero; the two cannot replace each other.
  EXPECT_TRUE(PreferenciaMarcada("si", false));
  EXPECT_FALSE(PreferenciaMarcada("no", true));
  EXPECT_FALSE(PreferenciaMarcada("dos", true));
  EXPECT_FALSE(PreferenciaMarcada("texto", true));
  EXPECT_TRUE(PreferenciaMarcada("falta", true));
  EXPECT_FALSE(PreferenciaMarcada("falta", false));
}

TEST_F(Preferencias, RealsAreWrittenWithTheLocaleSeparatorAndReadUnderAnyOther) {
  leerpreferencias();
  {
    prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    // The sum is 0.30000000000000004 as a double, and the stored text drops that last digit.
    // Reading it back therefore gives 0.3, not the exact sum.
    ActualizarPreferencias("r", 0.1 + 0.2);
    ActualizarPreferencias("g", 1234.5);
    EXPECT_EQ(preferencias, (std::vector<std::string>{"r=0,3", "g=1234,5"}));
  }
  prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
  EXPECT_EQ(BuscarEnListaparametros(preferencias, "g").Valor, 1234.5);
  EXPECT_DOUBLE_EQ(BuscarEnListaparametros(preferencias, "r").Valor, 0.3);
}

TEST_F(Preferencias, DataDescriptionCollectsItsBlock) {
  // The line that closes the block is one zero character. It is built by count because a plain
  // "\0" literal would give an empty string.
  const std::string fin(1, '\0');
  const std::vector<std::string> lista{"DataDescription=Ensayo", "línea 2", "línea 3", fin,
                                       "otra=1"};
  EXPECT_EQ(BuscarEnListaparametros(lista, "DataDescription").Rotulo,
            "Ensayo\r\nlínea 2\r\nlínea 3");
  // Another case of the name is an ordinary lookup.
  EXPECT_EQ(BuscarEnListaparametros(lista, "datadescription").Rotulo, "Ensayo");
  // A block that is never closed ends with the list instead of failing.
  const std::vector<std::string> abierta{"DataDescription=a", "b"};
  EXPECT_EQ(BuscarEnListaparametros(abierta, "DataDescription").Rotulo, "a\r\nb");
}

}  // namespace preferences_test
}  // namespace corvana
