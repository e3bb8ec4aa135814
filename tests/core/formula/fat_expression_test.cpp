#include "core/formula/fat_expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <variant>

#include "core/missing_value.h"
#include "tests/core/formula/formula_test_support.h"

namespace corvana {
namespace fat_expression_test {

using prueba::Evaluar;

struct Caso {
  const char* formula;  // decimals written with "."; arguments separated by ";"
  double valor;
  const char* error;  // the expected error text, or null when a value is expected
};

constexpr double M = MissingValue;

// Every case runs under a decimal point and under a decimal comma; under the comma the
// formula's "." becomes ",", so the two runs must agree.
const Caso kCasos[] = {
    // Precedence and associativity: + binds loosest, equal ranks associate to the left.
    {"2+3*4", 14, nullptr},
    {"2*3+4", 10, nullptr},
    {"2-3-4", -5, nullptr},
    {"2-3+4", 3, nullptr},
    {"8/2/2", 2, nullptr},
    {"8/4*2", 4, nullptr},
    {"2^3^2", 64, nullptr},
    {"-3^2", -9, nullptr},
    {"2*(-3)", -6, nullptr},
    {"(5)", 5, nullptr},
    {"((2))", 2, nullptr},
    {"1.5^2.5", 2.7556759606310752, nullptr},  // R: 1.5^2.5
    // Comparisons bind more tightly than arithmetic.
    {"1+2>2", 1, nullptr},
    {"(1+2)>2", 1, nullptr},
    {"3>=3", 1, nullptr},
    {"3<=2", 0, nullptr},
    {"2<>2", 0, nullptr},
    {"2<3", 1, nullptr},
    {"2=2", 1, nullptr},
    // Logical operators on numbers.
    {"1 OR 0", 1, nullptr},
    {"1 or 0", 1, nullptr},
    {"(-1) OR 1", 0, nullptr},
    {"-1 OR 1", -1, nullptr},
    {"2 AND 3", 6, nullptr},
    {"NOT 0", 1, nullptr},
    {"NOT 2", -1, nullptr},
    {"NOT(0)", 1, nullptr},
    // Factorial rounds halves to even; division by zero is missing.
    {"3!", 6, nullptr},
    {"0!", 1, nullptr},
    {"2.5!", 2, nullptr},
    {"3.5!", 24, nullptr},
    {"(-2)!", M, nullptr},
    {"10/0", M, nullptr},
    // A missing operand gives missing for every operator.
    {"FALTA+1", M, nullptr},
    {"-FALTA", M, nullptr},
    {"2*FALTA", M, nullptr},
    {"FALTA/2", M, nullptr},
    {"FALTA^2", M, nullptr},
    {"FALTA!", M, nullptr},
    {"FALTA=FALTA", M, nullptr},
    {"FALTA OR 1", M, nullptr},
    {"NOT FALTA", M, nullptr},
    // Numbers, names and calls.
    {"1E-3", 0.001, nullptr},
    {"2E3", 2000, nullptr},
    {"1.25E-2", 0.0125, nullptr},
    {"1E-400", 0, nullptr},
    {"X", 10, nullptr},
    {"X*2+1", 21, nullptr},
    {"NOMBRE", 0, nullptr},  // unresolved names are 0
    {"SUMA(1;2;3)", 6, nullptr},
    {"SUMA(SUMA(1;2);3*2)", 9, nullptr},
    {"CUENTA(1;;;2)", 2, nullptr},  // consecutive delimiters are one
    {"CUENTA(1;SUMA(2;3))", 2, nullptr},
    {"CUENTA(1;(2;3))", 0, "Compile error: syntax fault."},
    {"[A B]", 3, nullptr},
    {"[Peso (kg)]*2", 18, nullptr},
    {"[A] 3", M, nullptr},
    {"SQ(3)+1", 10, nullptr},
    {"SQ(1.5)", 2.25, nullptr},
    {"", M, nullptr},
    {"()", M, nullptr},
    // Errors.
    {"2*-3", 0, "Calculate error: syntax tree fault."},
    {"2^-1", 0, "Calculate error: syntax tree fault."},
    {"(1+2", 0, "Compile error: syntax fault."},
    {"1+2)", 0, "Compile error: parenthesis mismatch."},
    {"(1+2))", 0, "Compile error: parenthesis mismatch."},
    {"F()", 0, "Compile error: syntax fault."},
    {"1 2", 0, "Compile error: syntax fault."},
    {"F(1)(2)", 0, "Function parse error."},
    {"COLOR>1 OR X", 0, "Compile error: syntax fault."},
    {"1E+3", 0, "Parse error: illegal character \"1E\" at position 1."},
    {"2+1E", 0, "Parse error: illegal character \"1E\" at position 3."},
    {"A?B", 0, "Parse error: illegal character \"?\" at position 2."},
    {"1+1..2", 0, "Parse error: illegal character \"1..2\" at position 3."},
    {"10^400", 0, "Floating point overflow"},
    {"1E308*10", 0, "Floating point overflow"},
    {"1E400", 0, "Floating point overflow"},
    {"171!", 0, "Floating point overflow"},
    {"(-8)^0.5", 0, "Invalid floating point operation"},
};

std::string EnLocale(std::string formula, char separador) {
  if (separador == ',')
    for (char& c : formula)
      if (c == '.') c = ',';
  return formula;
}

// An error text quotes the formula's characters, which follow the locale; the rest does not.
std::string ErrorEnLocale(const std::string& error, char separador) {
  const std::size_t abre = error.find('"');
  if (abre == std::string::npos) return error;
  const std::size_t cierra = error.find('"', abre + 1);
  return error.substr(0, abre) + EnLocale(error.substr(abre, cierra - abre), separador) +
         error.substr(cierra);
}

class TablaDeFormulas : public ::testing::TestWithParam<char> {};

TEST_P(TablaDeFormulas, CadaFormulaDaSuValorOSuError) {
  prueba::SeparadorDecimal separador(GetParam());
  TFatExpression e;
  prueba::InstalarFuncionesDePrueba(e);
  e.Functions({"SQ(X)=X*X"});
  for (const Caso& caso : kCasos) {
    const std::string formula = EnLocale(caso.formula, GetParam());
    SCOPED_TRACE(formula);
    const auto resultado = Evaluar(e, formula);
    if (caso.error != nullptr) {
      ASSERT_TRUE(std::holds_alternative<std::string>(resultado));
      EXPECT_EQ(std::get<std::string>(resultado), ErrorEnLocale(caso.error, GetParam()));
    } else {
      ASSERT_TRUE(std::holds_alternative<double>(resultado)) << std::get<std::string>(resultado);
      EXPECT_DOUBLE_EQ(std::get<double>(resultado), caso.valor);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PuntoYComa, TablaDeFormulas, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Punto" : "Coma"; });

TEST(TFatExpression, ElFactorialEsElProductoExacto) {
  TFatExpression e;
  e.ParseString("20!");
  EXPECT_EQ(e.ParseValue(), 2432902008176640000.0);  // R: factorial(20)
  e.ParseString("170!");
  EXPECT_NEAR(e.ParseValue() / 7.2574156153079990e306, 1, 1e-14);  // R: prod(1:170)
}

TEST(TFatExpression, LosDesbordesSonErroresDeComaFlotante) {
  TFatExpression e;
  e.ParseString("10^400");
  EXPECT_THROW(e.ParseValue(), FloatingPointError);
}

TEST(TFatExpression, ElDelimitadorDependeDelSeparadorDecimal) {
  {
    prueba::SeparadorDecimal coma(',');
    TFatExpression e;
    prueba::InstalarFuncionesDePrueba(e);
    EXPECT_EQ(std::get<double>(Evaluar(e, "CUENTA(1,5)")), 1);
    EXPECT_EQ(std::get<double>(Evaluar(e, "SUMA(1,5)")), 1.5);
    EXPECT_EQ(std::get<double>(Evaluar(e, "CUENTA(1,5;2)")), 2);
    EXPECT_EQ(std::get<std::string>(Evaluar(e, "1.5")),
              "Parse error: illegal character \".\" at position 2.");
  }
  {
    prueba::SeparadorDecimal punto('.');
    TFatExpression e;
    prueba::InstalarFuncionesDePrueba(e);
    EXPECT_EQ(std::get<double>(Evaluar(e, "CUENTA(1,5)")), 2);
    EXPECT_EQ(std::get<double>(Evaluar(e, "SUMA(1,5)")), 6);
    EXPECT_EQ(std::get<double>(Evaluar(e, "CUENTA(1,;5;2)")), 3);
  }
}

TEST(TFatExpression, UnNombreSigueConPuntoEnAmbosLocales) {
  for (const char separador : {'.', ','}) {
    prueba::SeparadorDecimal s(separador);
    TFatExpression e;
    prueba::InstalarFuncionesDePrueba(e);
    EXPECT_EQ(std::get<double>(Evaluar(e, "WHICH.MAX(1;3;2)")), 2) << separador;
    EXPECT_EQ(std::get<double>(Evaluar(e, "which.max(1;3;2)")), 2) << separador;
  }
}

TEST(TFatExpression, LasBanderasSoloSeLimpianAlPonerElTexto) {
  TFatExpression e;
  e.ParseString("1");
  e.parseerror(true);
  e.missingarguments(true);
  e.missingname(true);
  e.SimbolosIdenficados["EDAD"] = 2;
  e.parseerror(false);
  e.missingarguments(false);
  EXPECT_TRUE(e.parseerror());
  EXPECT_TRUE(e.missingarguments());
  e.missingname(false);
  EXPECT_FALSE(e.missingname());
  e.missingname(true);

  e.ParseValue();
  EXPECT_TRUE(e.parseerror());
  EXPECT_TRUE(e.missingname());
  EXPECT_EQ(e.SimbolosIdenficados.count("edad"), 1u);  // the cache ignores letter case

  e.SetText("2");
  EXPECT_FALSE(e.parseerror());
  EXPECT_FALSE(e.missingarguments());
  EXPECT_FALSE(e.missingname());
  EXPECT_TRUE(e.SimbolosIdenficados.empty());
}

TEST(TFatExpression, LosAliasLeenYEscribenLoMismo) {
  TFatExpression e;
  int filaVista = 0;
  e.SetOnEvaluate([&](TFatExpression& sender, const std::string&, const std::vector<double>&, int,
                      double& valor, bool&) {
    filaVista = sender.registro();
    valor = 4;
  });
  e.Setregistro(7);
  e.SetText("y + 1");
  EXPECT_EQ(e.ParseString(), "Y + 1");
  EXPECT_EQ(e.GetValue(), 5);
  EXPECT_EQ(filaVista, 7);
  EXPECT_EQ(e.TipoResultado(), tdReal);
}

TEST(TFatExpression, CadaLecturaCalculaDeNuevoConLosNombresDelMomento) {
  TFatExpression e;
  double x = 1;
  e.OnEvaluate([&](TFatExpression&, const std::string&, const std::vector<double>&, int,
                   double& valor, bool& hecho) {
    valor = x;
    hecho = true;
  });
  e.ParseString("X*2");
  EXPECT_EQ(e.ParseValue(), 2);
  x = 5;
  EXPECT_EQ(e.ParseValue(), 10);
  // Set again for the next point, as a plot or a column fill does: the same text, new names.
  e.ParseString("X*2");
  x = 7;
  EXPECT_EQ(e.ParseValue(), 14);
  e.ParseString("X+1");
  EXPECT_EQ(e.ParseValue(), 8);
}

// The compiled tree is kept between reads; these are the ways it could go stale.
TEST(TFatExpression, ElArbolGuardadoNoQuedaViejo) {
  {  // a copy evaluates its own names after the original is gone
    auto original = std::make_unique<TFatExpression>();
    original->OnVariable([](TFatExpression&, const std::string&, double& v, bool& h) {
      v = 1;
      h = true;
    });
    original->ParseString("[A]*3");
    EXPECT_EQ(original->ParseValue(), 3);
    TFatExpression copia = *original;
    original.reset();
    copia.OnVariable([](TFatExpression&, const std::string&, double& v, bool& h) {
      v = 2;
      h = true;
    });
    EXPECT_EQ(copia.ParseValue(), 6);
    TFatExpression asignada;
    asignada = copia;
    EXPECT_EQ(asignada.ParseValue(), 6);
  }
  {  // a syntax error is raised at every read, not only the first
    TFatExpression e;
    e.ParseString("2*)");
    EXPECT_THROW(e.ParseValue(), ErrorCorvana);
    EXPECT_THROW(e.ParseValue(), ErrorCorvana);
    e.ParseString("2*3");
    EXPECT_EQ(e.ParseValue(), 6);
  }
  {  // the text reads anew when the parameter delimiters changed since
    prueba::SeparadorDecimal punto('.');
    TFatExpression e;
    prueba::InstalarFuncionesDePrueba(e);
    e.ParseString("CUENTA(1,5)");
    EXPECT_EQ(e.ParseValue(), 2);
    prueba::SeparadorDecimal coma(',');
    TFatExpression otra;  // creating an expression recomputes the delimiters
    e.ParseString("CUENTA(1,5)");
    EXPECT_EQ(e.ParseValue(), 1);
  }
}

}  // namespace fat_expression_test
}  // namespace corvana
