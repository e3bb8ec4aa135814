// The lines of a text file read in blocks: whatever the size of a block, the same lines,
// encoding, size and line counts as reading the whole decoded file at once, also where a
// block cuts a CR LF or a UTF-8 character in two.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/platform/codepage1252.h"
#include "data/formats/line_reader.h"
#include "data/formats/text_source.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace text_source_test {

using prueba::CarpetasDePrueba;

// What one pass over a text yields, kept in vectors so that two passes compare with a plain
// equality. A pass of n lines fills n entries in lineas and numeros but n + 1 in restantes, so an
// empty text still leaves one count to compare.
struct Lectura {
  std::vector<std::string> lineas;
  std::vector<std::size_t> restantes;  // before each line and after the last
  std::vector<std::size_t> numeros;
};

// The whole file decoded at once and split by the reader of texts in memory.
Lectura Referencia(const std::string& bytes) {
  const std::string texto = CodePage1252::DecodificarArchivo(bytes);
  LectorDeLineas lector(texto);
  Lectura r;
  std::string_view linea;
  r.restantes.push_back(lector.LineasRestantes());
  while (lector.Leer(linea)) {
    // The view is copied into a string of its own, because the next Leer points linea at another
    // line.
    r.lineas.emplace_back(linea);
    r.restantes.push_back(lector.LineasRestantes());
    r.numeros.push_back(lector.Numero());
  }
  return r;
}

// Makes the same calls in the same order as Referencia, so entry k means the same in both results.
// It reads the source to its end, so each pass needs a fresh one.
Lectura EnBloques(FuenteDeTexto& fuente) {
  Lectura r;
  std::string_view linea;
  r.restantes.push_back(fuente.LineasRestantes());
  while (fuente.Leer(linea)) {
    r.lineas.emplace_back(linea);
    r.restantes.push_back(fuente.LineasRestantes());
    r.numeros.push_back(fuente.Numero());
  }
  return r;
}

struct Caso {
  const char* nombre;
  std::string bytes;
};

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos{
      {"empty", ""},
      {"one line without end", "abc"},
      {"CR LF lines", "uno,dos\r\ntres,cuatro\r\n"},
      {"LF and lone CR", "a\nb\rc\r\rd\n\n"},
      {"CR at the very end", "ab\r"},
      {"CR LF around every cut", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
      {"empty lines only", "\n\n\n"},
      {"CR LF across eight bytes", "abcdefg\r\nhijklm\r\r\n1234567\n\r\r\r\r\r\r\r\r\n\n"},
      {"UTF-8 of every length", "añ\r\n€uro\r\n𝔸x\r\nñññññññ\r\n"},
      {"byte-order mark", "\xEF\xBB\xBF" "Año;Lugar\r\n2020;Córdoba\r\n"},
      {"byte-order mark alone", "\xEF\xBB\xBF"},
      {"mark over Windows-1252", "\xEF\xBB\xBF" "A\xF1o\r\n"},
      {"Windows-1252", "A\xF1o;Lugar\r\n2020;C\xF3rdoba\r\n2021;Salta"},
      {"valid until the last byte", "ñandú\r\nñandú\r\n\xC3"},
      {"a long line", std::string(300, 'x') + "\r\n" + std::string(77, 'y')},
      {"line ends at every offset of eight bytes",
       [] {
         std::string s;
         // The remainder by 3 picks the line end: length 3 gets CR LF, 4 gets LF, 5 gets CR. After
         // a CR the next line starts with a z, so that CR stays a line end by itself.
         for (int largo = 0; largo <= 17; ++largo)
           s += std::string(static_cast<std::size_t>(largo), 'z') + (largo % 3 == 0   ? "\r\n"
                                                                     : largo % 3 == 1 ? "\n"
                                                                                      : "\r");
         return s;
       }()},
  };
  return casos;
}

TEST(FuenteDeTextoEnBloques, DaLoMismoQueElArchivoEnteroConCualquierBloque) {
  CarpetasDePrueba carpeta;
  for (const Caso& caso : Casos()) {
    const std::string ruta = carpeta.Escribir("texto.txt", caso.bytes);
    const Lectura esperada = Referencia(caso.bytes);
    // The longest case has 379 bytes (300 + 2 + 77), so blocks of 64 cut it several times, while 1
    // << 20 takes any case whole.
    for (const std::size_t bloque : {1, 4, 5, 6, 7, 9, 64, 1 << 20}) {
      SCOPED_TRACE(std::string(caso.nombre) + ", blocks of " + std::to_string(bloque));
      FuenteDeTexto fuente(ruta, bloque);
      // The size counts the raw bytes, so a file with only the byte-order mark has 3. Size and
      // encoding are checked before the first Leer: a lone C3 as the last byte must already count
      // against UTF-8 here.
      EXPECT_EQ(fuente.Tamanio(), caso.bytes.size());
      EXPECT_EQ(fuente.EsUtf8(), CodePage1252::EsUtf8Valido(caso.bytes));
      const Lectura leida = EnBloques(fuente);
      EXPECT_EQ(leida.lineas, esperada.lineas);
      EXPECT_EQ(leida.restantes, esperada.restantes);
      EXPECT_EQ(leida.numeros, esperada.numeros);
    }
  }
}

TEST(FuenteDeTextoEnBloques, UnArchivoQueNoSeAbreEsUnError) {
  CarpetasDePrueba carpeta;
  // The constructor itself must throw, since no line is ever asked for.
  EXPECT_THROW(FuenteDeTexto(carpeta.Ruta("no-existe.csv")), ErrorCorvana);
}

}  // namespace text_source_test
}  // namespace corvana
