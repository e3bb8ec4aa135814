// The scanner against R's own parser on a sample of ordinary R code: the spans of words
// (symbols, reserved words and the constants TRUE, FALSE, NA, Inf, NaN, NULL), numbers,
// strings and comments are R's (r_scanner_against_r_reference.R). The sample leaves out what
// the colouring reads its own way on purpose: "$", "@" and "?", "1L" and "2i", numbers that
// start with ".", triple quotes and strings that span lines.
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>
#include <vector>

#include "core/platform/folders.h"
#include "core/platform/whole_file.h"
#include "r/r_scanner.h"

namespace corvana {
namespace r_scanner_against_r_test {

// Line, first and last column (from 1), and 'w' word, 'n' number, 's' string, 'c' comment.
using Tramo = std::tuple<int, int, int, char>;

char Clase(TtkTokenKind tipo) {
  switch (tipo) {
    case tkIdentifier:
    case tkKey:
    case tkNonKeyword:
    case tkModifier:
    case tkSystemDefined:
      return 'w';
    case tkNumber:
    case tkHex:
    case tkOct:
    case tkFloat:
      return 'n';
    case tkString:
      return 's';
    case tkComment:
      return 'c';
    default:
      return 0;
  }
}

// One span a line, so that a failure shows the lines that differ.
std::string Texto(const std::vector<Tramo>& tramos) {
  std::ostringstream s;
  for (const auto& [l, c1, c2, k] : tramos) s << l << ':' << c1 << '-' << c2 << ' ' << k << '\n';
  return s.str();
}

TEST(EscanerRFrenteAR, LosTramosCoincidenConLosDelAnalizadorDeR) {
  const std::vector<Tramo> deR = {
      {1, 1, 54, 'c'},   {2, 1, 5, 'w'},    {2, 10, 19, 'w'},  {2, 21, 32, 's'},  {2, 35, 40, 'w'},
      {2, 44, 47, 'w'},  {2, 50, 52, 'w'},  {2, 56, 59, 's'},  {3, 1, 5, 'w'},    {3, 8, 15, 's'},
      {3, 22, 27, 'w'},  {3, 29, 33, 'w'},  {3, 36, 43, 's'},  {4, 1, 1, 'w'},    {4, 6, 9, 'w'},
      {4, 11, 15, 'w'},  {4, 19, 35, 'c'},  {5, 1, 5, 'w'},    {5, 10, 10, 'w'},  {5, 12, 12, 'n'},
      {5, 15, 18, 'n'},  {5, 21, 24, 'n'},  {5, 27, 31, 'n'},  {5, 34, 37, 'n'},  {5, 40, 42, 'n'},
      {5, 45, 47, 'n'},  {7, 1, 27, 'c'},   {8, 1, 7, 'w'},    {8, 12, 19, 'w'},  {8, 21, 21, 'w'},
      {8, 24, 28, 'w'},  {8, 32, 36, 'w'},  {8, 39, 41, 'w'},  {9, 3, 4, 'w'},    {9, 7, 11, 'w'},
      {9, 14, 14, 'w'},  {9, 19, 19, 'w'},  {9, 22, 26, 'w'},  {9, 28, 28, 'w'},  {10, 3, 3, 'w'},
      {10, 8, 11, 'w'},  {10, 13, 13, 'w'}, {11, 3, 3, 'w'},   {11, 8, 9, 'w'},   {11, 11, 11, 'w'},
      {12, 3, 3, 'w'},   {12, 5, 9, 'w'},   {12, 13, 13, 'w'}, {12, 16, 21, 'w'}, {12, 25, 25, 'w'},
      {12, 28, 29, 'w'}, {12, 33, 35, 'n'}, {12, 39, 39, 'w'}, {12, 43, 43, 'w'}, {15, 1, 6, 'w'},
      {15, 11, 12, 'w'}, {15, 14, 17, 'w'}, {15, 21, 28, 'w'}, {15, 32, 37, 'w'}, {15, 40, 43, 'w'},
      {15, 47, 51, 'w'}, {16, 1, 5, 'w'},   {16, 10, 14, 'w'}, {16, 16, 21, 'w'}, {17, 1, 5, 'w'},
      {17, 7, 11, 'w'},  {17, 14, 19, 'w'}, {17, 23, 23, 'n'}, {18, 1, 7, 'w'},   {18, 12, 16, 'w'},
      {18, 19, 26, 's'}, {18, 30, 30, 'n'}, {19, 1, 2, 'w'},   {19, 5, 11, 'w'},  {19, 15, 18, 'n'},
      {20, 3, 5, 'w'},   {20, 7, 42, 's'},  {21, 3, 6, 'w'},   {22, 3, 5, 'w'},   {22, 7, 32, 's'},
      {22, 35, 40, 'w'}, {22, 42, 48, 'w'}, {22, 51, 56, 'w'}, {22, 60, 60, 'n'}, {22, 64, 67, 's'},
      {25, 1, 3, 'w'},   {25, 6, 6, 'w'},   {25, 8, 9, 'w'},   {25, 11, 17, 'w'}, {25, 19, 19, 'w'},
      {26, 3, 4, 'w'},   {26, 7, 13, 'w'},  {26, 15, 19, 'w'}, {26, 21, 21, 'w'}, {26, 24, 29, 's'},
      {26, 36, 40, 'w'}, {26, 42, 46, 'w'}, {26, 48, 48, 'w'}, {26, 51, 56, 's'}, {26, 61, 64, 'w'},
      {27, 3, 7, 'w'},   {27, 10, 14, 'w'}, {27, 17, 21, 'w'}, {29, 1, 6, 'w'},   {29, 11, 16, 'w'},
      {29, 18, 22, 'w'}, {29, 25, 30, 's'}, {29, 35, 39, 'w'}, {29, 42, 51, 's'}, {29, 56, 62, 'w'},
      {30, 1, 5, 'w'},   {30, 8, 9, 'w'},   {30, 11, 11, 'w'}, {30, 13, 13, 'n'}, {30, 16, 16, 'n'},
      {30, 19, 19, 'n'}, {31, 1, 5, 'w'},   {31, 10, 15, 'w'}, {31, 17, 35, 's'}, {31, 38, 44, 's'},
      {31, 47, 62, 's'}, {32, 1, 4, 'w'},   {32, 6, 9, 'w'},   {32, 13, 20, 'w'}, {32, 23, 26, 'w'},
      {32, 30, 34, 'w'}, {32, 37, 39, 'w'}, {32, 43, 48, 's'}, {32, 51, 54, 'w'}, {32, 58, 70, 's'},
      {32, 73, 76, 'w'}, {32, 80, 80, 'w'}, {32, 82, 82, 'n'}, {32, 85, 86, 'n'}, {33, 1, 6, 'w'},
      {33, 8, 8, 'w'},   {33, 12, 12, 'n'}, {33, 15, 17, 'w'}, {33, 21, 21, 'n'}, {34, 1, 6, 'w'},
      {34, 8, 17, 's'},  {34, 20, 25, 'w'}, {34, 29, 34, 'w'}, {34, 36, 40, 'w'}, {34, 43, 52, 's'},
      {34, 58, 60, 'w'}, {34, 64, 64, 'n'}, {34, 66, 66, 'n'}, {34, 69, 71, 'w'}, {34, 75, 77, 's'},
      {35, 1, 2, 'w'},   {35, 7, 9, 'w'},   {35, 11, 15, 'w'}, {35, 20, 20, 'n'}, {35, 27, 29, 'w'},
      {35, 31, 41, 'w'}, {35, 43, 47, 'w'}, {35, 51, 52, 'w'}, {35, 55, 57, 'w'}, {35, 60, 62, 'w'},
      {36, 1, 6, 'w'},   {37, 3, 3, 'w'},   {37, 8, 11, 'w'},  {38, 3, 7, 'w'},   {40, 1, 9, 'w'},
      {40, 14, 18, 'w'}, {40, 20, 21, 'n'}, {40, 24, 27, 'w'}, {40, 31, 31, 'n'}, {40, 34, 35, 'w'},
      {40, 39, 39, 'n'}, {41, 1, 6, 'w'},   {41, 11, 16, 'w'}, {41, 18, 18, 'n'}, {41, 20, 20, 'n'},
      {41, 23, 26, 'w'}, {41, 30, 30, 'n'}, {41, 33, 37, 'w'}, {41, 41, 44, 'w'},
  };
  const auto texto = LeerArchivoCompleto(carpetas::Programa() + "tests/fixtures/r_code_sample.R");
  ASSERT_TRUE(texto);
  std::vector<Tramo> nuestros;
  EscanerR escaner;
  std::istringstream lineas(*texto);
  int numero = 0;
  for (std::string linea; std::getline(lineas, linea);) {
    ++numero;
    linea += '\n';
    escaner.SetLine(linea);
    for (escaner.Next(); !escaner.GetEol(); escaner.Next()) {
      const char clase = Clase(escaner.GetTokenKind());
      if (clase == 0) continue;
      const int desde = static_cast<int>(escaner.GetTokenPos()) + 1;
      nuestros.emplace_back(numero, desde, desde + static_cast<int>(escaner.GetTokenLen()) - 1,
                            clase);
    }
  }
  EXPECT_EQ(Texto(nuestros), Texto(deR));
}

}  // namespace r_scanner_against_r_test
}  // namespace corvana
