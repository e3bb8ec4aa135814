// Formula names bound to the columns of a table: labels, bracketed labels and "%" column
// numbers read the table's value at the expression's row, and bindings are kept.
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "core/errors.h"
#include "core/formula/fat_expression.h"
#include "core/missing_value.h"
#include "data/table/formula_binding.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace formula_binding_test {

using prueba::TablaDePrueba;

// Columns PI, peso (reals) and año (categories b, a, b), three rows.
struct Tabla : TablaDePrueba {
  Tabla() : TablaDePrueba(3, 3) {
    tabla->GrabarEtiqueta(1, "PI");
    tabla->GrabarEtiqueta(2, "peso");
    tabla->GrabarEtiqueta(3, "año");
    const char* celdas[3][3] = {{"10", "1.5", "b"}, {"20", "2.5", "a"}, {"30", "", "b"}};
    for (int j = 1; j <= 3; ++j) {
      tabla->GrabarTipoDato(j, j == 3 ? tdCategoria : tdReal);
      for (int i = 1; i <= 3; ++i) tabla->grabarceldadirecta(Row{i}, Col{j}, celdas[i - 1][j - 1]);
    }
  }
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
};

struct Lectura {
  double valor;
  bool faltaNombre;
};

Lectura Leer(TFatExpression& e, const std::string& formula, int fila) {
  e.ParseString(formula);
  e.registro(fila);
  const double v = e.ParseValue();
  return {v, e.missingname()};
}

TEST(EnlaceConTabla, LosNombresLeenLaColumnaEnLaFila) {
  Tabla t;
  TFatExpression e;
  EnlazarConTabla(e, t.tabla.get());
  EXPECT_EQ(Leer(e, "peso*2", 2).valor, 5);
  EXPECT_EQ(Leer(e, "[peso]+1", 1).valor, 2.5);
  EXPECT_EQ(Leer(e, "%2", 1).valor, 1.5);
  EXPECT_EQ(Leer(e, "%1+%2", 2).valor, 22.5);
  // An empty cell is missing; a category is its code.
  EXPECT_EQ(Leer(e, "peso", 3).valor, MissingValue);
  EXPECT_EQ(Leer(e, "año", 1).valor, 1);
  EXPECT_EQ(Leer(e, "[año]", 2).valor, 0);
  EXPECT_EQ(Leer(e, "raiz(%1+6)", 1).valor, 4);
  EXPECT_FALSE(e.missingname());
}

TEST(EnlaceConTabla, PiEsPiAunqueUnaColumnaSeLlamePi) {
  Tabla t;
  TFatExpression e;
  EnlazarConTabla(e, t.tabla.get());
  EXPECT_EQ(Leer(e, "pi", 1).valor, std::numbers::pi);
  EXPECT_EQ(Leer(e, "[PI]", 1).valor, 10);  // a bracketed name is always a column
  EXPECT_EQ(Leer(e, "%1", 1).valor, 10);
}

TEST(EnlaceConTabla, LosNombresSinColumnaMarcanElNombreFaltante) {
  Tabla t;
  TFatExpression e;
  EnlazarConTabla(e, t.tabla.get());
  for (const char* formula : {"%0", "%4", "%", "%2.5", "altura", "altura+1"}) {
    const Lectura l = Leer(e, formula, 1);
    EXPECT_EQ(l.valor, MissingValue) << formula;
    EXPECT_TRUE(l.faltaNombre) << formula;
    EXPECT_TRUE(e.SimbolosIdenficados.empty()) << formula;
  }
  // A bare name that binds to nothing is also a parse error for the caller.
  Leer(e, "altura", 1);
  EXPECT_TRUE(e.parseerror());
  // A bracketed name that binds to nothing is marked as well.
  EXPECT_TRUE(Leer(e, "[altura]", 1).faltaNombre);
  // Without a table nothing binds.
  TFatExpression sinTabla;
  EnlazarConTabla(sinTabla, nullptr);
  EXPECT_TRUE(Leer(sinTabla, "peso", 1).faltaNombre);
}

TEST(EnlaceConTabla, LosEnlacesSeGuardanYSeReusan) {
  Tabla t;
  TFatExpression e;
  EnlazarConTabla(e, t.tabla.get());
  e.ParseString("peso+%1");
  e.registro(1);
  EXPECT_EQ(e.ParseValue(), 11.5);
  EXPECT_EQ(e.SimbolosIdenficados.at("PESO"), 2);
  EXPECT_EQ(e.SimbolosIdenficados.at("%1"), 1);
  // Renamed, the column is still the one the name was bound to, row after row.
  t.tabla->GrabarEtiqueta(2, "masa");
  e.registro(2);
  EXPECT_EQ(e.ParseValue(), 22.5);
  EXPECT_FALSE(e.missingname());
  // Setting the text again forgets the bindings.
  e.ParseString("peso");
  EXPECT_TRUE(e.SimbolosIdenficados.empty());
  EXPECT_TRUE(Leer(e, "peso", 1).faltaNombre);
}

TEST(EnlaceConTabla, UnNumeroDeColumnaQueNoEsEnteroLanzaAlLectorDirecto) {
  Tabla t;
  TFatExpression e;
  double valor = 7;
  EXPECT_THROW(buscarEnLosDatos("%2.5", valor, 1, e, t.tabla.get()), ErrorDeConversion);
  EXPECT_TRUE(e.missingname());
  buscarEnLosDatos("%9", valor, 1, e, t.tabla.get());
  EXPECT_EQ(valor, 7);  // left as it was
}

}  // namespace formula_binding_test
}  // namespace corvana
