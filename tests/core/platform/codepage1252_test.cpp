#include "core/platform/codepage1252.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace corvana {
namespace codepage1252_test {

TEST(CodePage1252, MapsTheUpperHalfBothWays) {
  struct Caso {
    unsigned char byte;
    char32_t codigo;
  };
  const Caso casos[] = {{0x41, U'A'}, {0x80, U'€'}, {0x8A, U'Š'}, {0x96, U'–'}, {0x9F, U'Ÿ'},
                        {0xA0, 0xA0}, {0xD1, U'Ñ'}, {0xF1, U'ñ'}, {0x81, 0x81}};
  for (const Caso& c : casos) {
    EXPECT_EQ(CodePage1252::CodigoUnicode(c.byte), c.codigo) << int(c.byte);
    EXPECT_EQ(CodePage1252::Byte(c.codigo), c.byte) << int(c.byte);
  }
  EXPECT_EQ(CodePage1252::Byte(U'Ā'), -1);
}

TEST(CodePage1252, ConvertsTextAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(CodePage1252::AUtf8("A\xF1o \x80"), "Año €");
  EXPECT_EQ(CodePage1252::DesdeUtf8("Año €"), std::string("A\xF1o \x80"));
  EXPECT_FALSE(CodePage1252::DesdeUtf8("Ā").has_value());
  EXPECT_FALSE(CodePage1252::DesdeUtf8("\xC3").has_value());  // cut UTF-8
}

// ASCII runs of any length, at any offset from the blocks of eight bytes, come through whole
// between the upper bytes, alone, doubled or at either end, in both directions.
TEST(CodePage1252, ConvertsUpperBytesBetweenAsciiRunsOfAnyLength) {
  for (std::size_t antes = 0; antes <= 17; ++antes)
    for (std::size_t entre = 0; entre <= 9; ++entre) {
      const std::string a(antes, 'a');
      const std::string b(entre, 'b');
      const std::string enPagina = a + "\xF1" + b + "\x80\x80" + a;
      const std::string utf8 = a + "ñ" + b + "€€" + a;
      EXPECT_EQ(CodePage1252::AUtf8(enPagina), utf8) << antes << " " << entre;
      EXPECT_EQ(CodePage1252::DesdeUtf8(utf8), enPagina) << antes << " " << entre;
      EXPECT_FALSE(CodePage1252::DesdeUtf8(a + "ñ" + b + "Ā" + a).has_value()) << antes;
    }
}

TEST(CodePage1252, FilesRoundTripWithoutLoss) {
  const std::string textos[] = {
      "plain ascii", "Año, €, ¿qué?",
      "漢字 and ñ",  // cannot be written in the code page: stays UTF-8
      "Ã©",          // its code-page bytes would read back as UTF-8 "é"
  };
  for (const std::string& t : textos)
    EXPECT_EQ(CodePage1252::DecodificarArchivo(CodePage1252::CodificarArchivo(t)), t) << t;
  EXPECT_EQ(CodePage1252::CodificarArchivo("Año"), "A\xF1o");
  EXPECT_EQ(CodePage1252::DecodificarArchivo("\xEF\xBB\xBFhola"), "hola");
  EXPECT_EQ(CodePage1252::DecodificarArchivo("Caf\xE9"), "Café");
}

// ASCII runs are skipped a block of eight bytes at a time: a sequence at any offset from the
// start of a block, or across two blocks, is judged as it stands.
TEST(CodePage1252, JudgesUtf8AtEveryOffsetOfTheAsciiBlocks) {
  const std::pair<std::string, bool> piezas[] = {
      {"\xC3\xB1", true}, {"\xE2\x82\xAC", true}, {"\xF0\x9F\x98\x80", true}, {"\xC3", false},
      {"\xC3(", false},   {"\x80", false},        {"\xE2\x82", false},        {"\xFF", false},
  };
  for (std::size_t antes = 0; antes <= 17; ++antes)
    for (const auto& [pieza, valida] : piezas) {
      const std::string texto = std::string(antes, 'a') + pieza + std::string(9, 'b');
      EXPECT_EQ(CodePage1252::EsUtf8Valido(texto), valida) << antes << " " << pieza;
      EXPECT_EQ(CodePage1252::EsUtf8Valido(std::string(antes, 'a') + pieza), valida) << antes;
    }
  EXPECT_TRUE(CodePage1252::EsUtf8Valido(""));
  EXPECT_TRUE(CodePage1252::EsUtf8Valido(std::string(64, 'z')));
}

// A text handed on a line at a time, or in pieces of several lines, comes out byte for byte
// as the whole text would: whichever encoding the whole calls for, and wherever its first
// character beyond ASCII falls.
TEST(CodePage1252, ATextInPiecesIsEncodedAsTheWhole) {
  const std::string finales[] = {
      "",
      "Año\r\n",     // fits the code page
      "漢\r\n",      // does not: the whole stays UTF-8
      "Ã©\r\n",     // its code-page bytes would read back as UTF-8
      "Año\r\n漢\r\n",  // fits, then does not
  };
  for (const std::string& final : finales)
    for (const std::size_t lineasAntes : {0u, 1u, 5u}) {
      std::string texto;
      for (std::size_t i = 0; i < lineasAntes; ++i) texto += "linea " + std::to_string(i) + "\r\n";
      texto += final + "fin\r\n";
      for (const std::size_t lineasPorPieza : {1u, 2u, 100u}) {
        SCOPED_TRACE(final + " " + std::to_string(lineasAntes) + " " +
                     std::to_string(lineasPorPieza));
        CodePage1252::CodificacionPorPiezas codificacion;
        std::string escrito;
        std::size_t inicio = 0;
        std::size_t lineas = 0;
        for (std::size_t i = 0; i < texto.size(); ++i) {
          if (texto[i] != '\n' || ++lineas % lineasPorPieza != 0) continue;
          escrito += codificacion.Pieza(std::string_view(texto).substr(inicio, i + 1 - inicio));
          inicio = i + 1;
        }
        escrito += codificacion.Pieza(std::string_view(texto).substr(inicio));
        escrito += codificacion.Resto();
        EXPECT_EQ(escrito, CodePage1252::CodificarArchivo(texto));
      }
    }
}

// Bytes that are UTF-8 are seen where they are, without their byte-order mark; any others
// are left to the code page, mark or not.
TEST(CodePage1252, Utf8BytesAreSeenInPlace) {
  const std::string conMarca = "\xEF\xBB\xBF" "Año";
  const auto texto = CodePage1252::TextoUtf8(conMarca);
  ASSERT_TRUE(texto.has_value());
  EXPECT_EQ(*texto, "Año");
  EXPECT_EQ(texto->data(), conMarca.data() + 3);
  EXPECT_EQ(CodePage1252::TextoUtf8("Año"), std::string_view("Año"));
  EXPECT_FALSE(CodePage1252::TextoUtf8("A\xF1o").has_value());
  EXPECT_FALSE(CodePage1252::TextoUtf8("\xEF\xBB\xBF" "A\xF1o").has_value());
  EXPECT_EQ(CodePage1252::DecodificarArchivo("\xEF\xBB\xBF" "A\xF1o"), "ï»¿Año");
}

}  // namespace codepage1252_test
}  // namespace corvana
