// The R code scanner and its word files on damaged copies: every word file gives a sorted
// list of whole lines, and every line of code is cut into tokens that follow each other
// without a gap or an overlap, each one character at least, up to the line's end.
#include <gtest/gtest.h>

#include "core/platform/folders.h"
#include "core/platform/whole_file.h"
#include "r/r_scanner.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace r_code_scanner_fuzz_test {

const std::string kPalabras = "peso\r\naltura\r\nrend\r\nvariedad\r\nbloque\r\n";

std::string JuzgarPalabras(const EscanerR& escaner) {
  const auto& palabras = escaner.FKeywords().Palabras();
  for (std::size_t i = 0; i < palabras.size(); ++i) {
    const std::string& w = palabras[i].first;
    if (w.empty()) return "an empty word";
    if (w.find_first_of("\r\n") != std::string::npos) return "a word holds a line end";
    if (palabras[i].second != tkNonKeyword) return "a word of another kind";
    if (i > 0 && !(palabras[i - 1].first < w)) return "the list is not sorted or repeats " + w;
  }
  return "";
}

std::string JuzgarLinea(EscanerR& escaner, std::string_view linea) {
  escaner.SetLine(linea);
  std::size_t fin = 0;
  for (std::size_t pasos = 0;; ++pasos) {
    if (pasos > linea.size() + 1) return "the scan does not reach the line end";
    escaner.Next();
    if (escaner.GetEol()) break;
    if (escaner.GetTokenPos() != fin) return "a gap or an overlap before a token";
    if (escaner.GetTokenLen() == 0 && fin < linea.size()) return "an empty token inside the line";
    fin = escaner.GetTokenPos() + escaner.GetTokenLen();
  }
  if (fin != linea.size()) return "the tokens do not cover the line";
  const TRangeState r = escaner.GetRange().fRange;
  if (r > rsMultilineString3) return "a range out of its kind";
  if (RangoR::Desempaquetado(escaner.GetRange().Empaquetado()).fRange != r)
    return "the range does not survive its packing";
  return "";
}

TEST(EscanerRBajoFuzz, CortaCadaLineaEnTokensYLeeLasPalabras) {
  prueba::CarpetasDePrueba carpeta;
  const auto codigo = LeerArchivoCompleto(carpetas::Programa() + "tests/fixtures/r_code_sample.R");
  ASSERT_TRUE(codigo);
  const auto variantes = prueba::VariantesDe(
      {{"r_code_sample.R", *codigo},
       {"palabras.txt", kPalabras},
       {"cadenas.R", "x <- 'a\\\ny' \"\"\"b\n'''c\\'''\n\"d\\\"\" 019 0x1FL 1e+5j ñ$?@\r\n"}},
      {.bitsVolteados = 600, .bytesInvalidos = 150, .lineasCambiadas = 100});
  // One scanner for all: loading with add = false replaces its whole word list. A variant
  // with a line of 10 MB is read twice, as a word file and as code, hence the longer limit.
  EscanerR escaner;
  prueba::LimitesDeVariante limites;
  limites.segundos = 4.0;
  const auto leer = [&](const prueba::Variante& v) {
    return prueba::SoloErroresClaros([&] {
      const std::string ruta = carpeta.Escribir("variante.R", v.bytes);
      escaner.ResetRange();
      escaner.LoadExternalKeyWords(ruta, tkNonKeyword, false);
      if (std::string falla = JuzgarPalabras(escaner); !falla.empty()) return falla;
      std::string_view resto = v.bytes;
      while (!resto.empty()) {
        const std::size_t corte = resto.find('\n');
        const std::size_t largo = corte == std::string_view::npos ? resto.size() : corte + 1;
        if (std::string falla = JuzgarLinea(escaner, resto.substr(0, largo)); !falla.empty())
          return falla;
        resto.remove_prefix(largo);
      }
      return std::string();
    });
  };
  const auto informe = prueba::ProbarVariantes("escaner_r", ".R", variantes, leer, limites);
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace r_code_scanner_fuzz_test
}  // namespace corvana
