#include "core/formula/user_function.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/formula/fat_expression.h"
#include "core/missing_value.h"
#include "tests/core/formula/formula_test_support.h"

namespace corvana {
namespace user_function_test {

using prueba::Evaluar;

double Valor(TFatExpression& e, const std::string& formula) {
  const auto r = Evaluar(e, formula);
  if (const auto* error = std::get_if<std::string>(&r)) ADD_FAILURE() << formula << ": " << *error;
  return std::holds_alternative<double>(r) ? std::get<double>(r) : 0;
}

std::string Error(TFatExpression& e, const std::string& formula) {
  const auto r = Evaluar(e, formula);
  return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : "(no error)";
}

TEST(FuncionesDeUsuario, SeLlamanConSusArgumentos) {
  TFatExpression e;
  prueba::InstalarFuncionesDePrueba(e);
  e.Functions({"SQ(X)=X*X", "", "   ", "sin igual", "hip(a;b)=(sq(a)+SQ(b))^0.5", "dif(a;b)=a-b",
               "DOS=2", "TOTAL(P)=SUMA(P;X;1)", "UNO(P)=P", "VAR(P)=[A]"});
  EXPECT_EQ(Valor(e, "SQ(3)+1"), 10);
  EXPECT_EQ(Valor(e, "HIP(3;4)"), 5);        // a body calls other user functions
  EXPECT_EQ(Valor(e, "DIF(5;2)"), 3);        // parameters in order
  EXPECT_EQ(Valor(e, "DOS*3"), 6);           // a function without parameters
  EXPECT_EQ(Valor(e, "TOTAL(4)"), 15);       // and the handler's functions and names
  EXPECT_EQ(Valor(e, "UNO"), MissingValue);  // a parameter without a value is missing
  EXPECT_EQ(Valor(e, "VAR(1)"), 0);          // bracketed names mean nothing in a body
}

TEST(FuncionesDeUsuario, SeLeenDeNuevoEnCadaLlamada) {
  TFatExpression e;
  e.Functions({"F(X)=X+1"});
  EXPECT_EQ(Valor(e, "F(1)"), 2);
  e.Functions({"F(X)=X+100"});
  EXPECT_EQ(e.ParseValue(), 101);
}

TEST(FuncionesDeUsuario, LaRecursionSinFinTerminaConError) {
  TFatExpression e;
  e.Functions({"F(X)=F(X)+1", "G(N)=N+1"});
  EXPECT_EQ(Error(e, "F(1)"), "Function parse error.");
  // The depth counts calls under way, not calls made.
  std::string larga = "1";
  for (int i = 0; i < 100; ++i) {
    larga.insert(0, "G(");
    larga += ")";
  }
  EXPECT_EQ(Valor(e, larga), 101);
}

TEST(FuncionesDeUsuario, ErroresDeCabecera) {
  const std::pair<const char*, const char*> casos[] = {
      {"1X=3", "Function \"1X=3\" is not valid."},
      {"=3", "Function \"=3\" is not valid."},
      {"F[X]=1", "Function header \"F[X]\" is not valid."},
      {"F(X=1", "Function header \"F(X\" is not valid."},
      {"F(X;=1", "Function header \"F(X;\" is not valid."},
      {"F(X)Y=1", "Function header \"F(X)Y\" is not valid."},
      {"F(X Y)=1", "Function parse error: delimitor \";\" expected between arguments."},
  };
  for (const auto& [linea, error] : casos) {
    TFatExpression e;
    e.Functions({linea});
    EXPECT_EQ(Error(e, "Z"), error) << linea;
  }
}

TEST(FuncionesDeUsuario, LaCabeceraDaNombreYParametros) {
  TFatExpression e;
  formula::TFunction f(e);
  f.SetAsString("Media3(a;b;c)=(a+b+c)/3");
  EXPECT_EQ(f.Name(), "Media3");
  EXPECT_EQ(f.ArgCount(), 3);
  EXPECT_DOUBLE_EQ(f.Call({1, 2, 6}), 3);
  f.SetAsString("sin igual");
  EXPECT_EQ(f.Name(), "");
}

}  // namespace user_function_test
}  // namespace corvana
