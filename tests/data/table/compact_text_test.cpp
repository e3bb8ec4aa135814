#include "data/table/compact_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvana {
namespace compact_text_test {

static_assert(std::is_nothrow_move_constructible_v<TextoCompacto>);
static_assert(std::is_nothrow_move_assignable_v<TextoCompacto>);

// Texts on both sides of the inline limit, the empty one and texts holding NUL bytes.
const std::vector<std::string>& Casos() {
  static const std::vector<std::string> casos = {
      "",
      "T",
      "123456789012345",   // 15 bytes: the longest kept inline
      "1234567890123456",  // 16 bytes: the shortest on the heap
      std::string("a\0b", 3),
      std::string(15, '\0'),
      std::string(16, '\0'),
      std::string("Tratamiento 11 Bloque 7\0fin", 27),
      std::string(1000, 'x'),
  };
  return casos;
}

TEST(TextoCompacto, GuardaCadaTextoEnteroYSoloLosLargosEnElMonticulo) {
  EXPECT_TRUE(TextoCompacto().Vacio());
  EXPECT_EQ(TextoCompacto().Vista(), "");
  for (const std::string& s : Casos()) {
    const TextoCompacto t(s);
    EXPECT_EQ(t.Vista(), s);
    EXPECT_EQ(std::string_view(t), s);
    EXPECT_EQ(t.Largo(), s.size());
    EXPECT_EQ(t.Vacio(), s.empty());
    EXPECT_EQ(t.EnElMonticulo(), s.size() > TextoCompacto::MaximoEnLinea) << s.size();
  }
}

TEST(TextoCompacto, CopiasMovimientosYAsignacionesEntreLasDosFormas) {
  for (const std::string& a : Casos()) {
    for (const std::string& b : Casos()) {
      TextoCompacto x(a);
      TextoCompacto y(b);
      const TextoCompacto copia(x);
      EXPECT_EQ(copia.Vista(), a);
      EXPECT_EQ(x.Vista(), a);

      y = x;  // copy-assigned across the boundary either way
      EXPECT_EQ(y.Vista(), a);
      EXPECT_EQ(x.Vista(), a);
      if (x.EnElMonticulo()) {
        EXPECT_NE(y.Vista().data(), x.Vista().data());
      }

      TextoCompacto z(b);
      z = std::move(x);
      EXPECT_EQ(z.Vista(), a);
      EXPECT_TRUE(x.Vacio());  // NOLINT(bugprone-use-after-move): a moved-from text is empty

      TextoCompacto w(std::move(z));
      EXPECT_EQ(w.Vista(), a);
      EXPECT_TRUE(z.Vacio());  // NOLINT(bugprone-use-after-move)

      w = std::string_view(b);
      EXPECT_EQ(w.Vista(), b);

      TextoCompacto p(a);
      TextoCompacto q(b);
      swap(p, q);
      EXPECT_EQ(p.Vista(), b);
      EXPECT_EQ(q.Vista(), a);
    }
  }
}

TEST(TextoCompacto, AsignarsePartesDeSiMismoYASiMismo) {
  for (const std::string& s : Casos()) {
    TextoCompacto t(s);
    TextoCompacto& mismo = t;  // through a reference, as a swap of a row with itself does
    t = mismo;
    EXPECT_EQ(t.Vista(), s);
    t = std::move(mismo);
    EXPECT_EQ(t.Vista(), s);
    if (s.empty()) continue;
    // A view into the text itself: the new text is built before the old one is freed.
    t = t.Vista().substr(1);
    EXPECT_EQ(t.Vista(), s.substr(1));
  }
}

// A text of every length written over one of every length: each of its bytes lands where it
// belongs, high bytes and NULs included, and nothing of the text it replaced is left.
TEST(TextoCompacto, CadaLargoEscritoSobreCadaLargo) {
  const auto texto = [](std::size_t n, int semilla) {
    std::string s;
    for (std::size_t k = 0; k < n; ++k) s += static_cast<char>((semilla + 37 * k) % 256);
    return s;
  };
  for (std::size_t n = 0; n <= TextoCompacto::MaximoEnLinea + 2; ++n) {
    const std::string s = texto(n, 200);
    for (std::size_t m = 0; m <= TextoCompacto::MaximoEnLinea + 2; ++m) {
      TextoCompacto t(texto(m, 0));
      t = std::string_view(s);
      EXPECT_EQ(t.Vista(), s) << n << " over " << m;
      EXPECT_EQ(t, TextoCompacto(s)) << n << " over " << m;
    }
    // A part of itself: all but its last byte.
    if (n == 0) continue;
    TextoCompacto u(s);
    u = u.Vista().substr(0, n - 1);
    EXPECT_EQ(u.Vista(), s.substr(0, n - 1)) << n;
  }
}

TEST(TextoCompacto, ComparaComoSusBytes) {
  std::vector<std::string> ordenados = Casos();
  std::sort(ordenados.begin(), ordenados.end());
  std::vector<TextoCompacto> textos;
  for (const std::string& s : Casos()) textos.emplace_back(s);
  std::sort(textos.begin(), textos.end());
  ASSERT_EQ(textos.size(), ordenados.size());
  for (std::size_t k = 0; k < textos.size(); ++k) {
    EXPECT_EQ(textos[k], ordenados[k]);
    EXPECT_EQ(textos[k], TextoCompacto(ordenados[k]));
    if (k > 0) {
      EXPECT_EQ(textos[k - 1] <=> textos[k], ordenados[k - 1] <=> ordenados[k]);
    }
  }
  EXPECT_LT(TextoCompacto("abc"), std::string_view("abd"));
  EXPECT_NE(TextoCompacto(std::string("a\0b", 3)), TextoCompacto("a"));
}

TEST(TextoCompacto, UnVectorLosCorreComoUnBloque) {
  // Inserting, erasing and rotating rows move the values around without losing any.
  std::vector<TextoCompacto> columna;
  std::vector<std::string> esperado;
  for (int i = 0; i < 200; ++i) {
    const std::string s =
        i % 3 == 0 ? std::string(20 + i % 7, char('a' + i % 26)) : std::to_string(i);
    columna.emplace_back(s);
    esperado.push_back(s);
  }
  columna.insert(columna.begin() + 5, 50, TextoCompacto("una fila nueva bastante larga"));
  esperado.insert(esperado.begin() + 5, 50, "una fila nueva bastante larga");
  columna.erase(columna.begin() + 20, columna.begin() + 90);
  esperado.erase(esperado.begin() + 20, esperado.begin() + 90);
  std::rotate(columna.begin() + 3, columna.begin() + 4, columna.begin() + 100);
  std::rotate(esperado.begin() + 3, esperado.begin() + 4, esperado.begin() + 100);
  ASSERT_EQ(columna.size(), esperado.size());
  for (std::size_t k = 0; k < columna.size(); ++k) EXPECT_EQ(columna[k].Vista(), esperado[k]);
}

}  // namespace compact_text_test
}  // namespace corvana
