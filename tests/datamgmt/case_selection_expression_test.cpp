// The case selector's expression as text: removing a criterion with its connective, the
// standalone replacement of x, the tags and placeholders the editing adds, the limits read as
// numbers, the criteria of each kind expanded for a variable, and the quoted dates of a
// formula.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formula/fat_expression.h"
#include "datamgmt/case_selection_expression.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace case_selection_expression_test {

TEST(ControlarDuplicados, QuitaElCriterioConUnConectorVecino) {
  const struct {
    const char* expresion;
    const char* etiqueta;
    const char* queda;
  } casos[] = {
      // The blanks the deletions leave stay inside.
      {"([A]) .AND. [B] .AND. ([C])", "[B]", "([A])  .AND. ([C])"},
      {"[B] .AND. ([C])", "[B]", "([C])"},
      {"([A]) .AND. [B]", "[B]", "([A])"},
      {"  [B]  ", "[B]", ""},
      {"([A]) .OR. [B]", "[B]", "([A])"},
      {"[B] .OR. ([C])", "[B]", "([C])"},
      // Lower-case connectives, and connectives spaced in any way, go with their criterion.
      {"([A]).and.[B]", "[B]", "([A])"},
      {"[B] .or. ([C])", "[B]", "([C])"},
      {"[B] .and.([C])", "[B]", "([C])"},
      {"[B].AND.  ([C])", "[B]", "([C])"},
      {"([A]) .and. [B] .and. ([C])", "[B]", "([A])  .AND. ([C])"},
      {"([Peso]) .AND. [Sexo]", "([Peso])", "[Sexo]"},
      {"[A] .AND. [C]", "[B]", "[A] .AND. [C]"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(controlarduplicados(c.expresion, c.etiqueta), c.queda) << c.expresion;
}

// What is left of a removal still evaluates, once the connectives are the evaluator's.
TEST(ControlarDuplicados, LoQueQuedaSeEvalua) {
  TFatExpression e;
  e.OnVariable([](TFatExpression&, const std::string& nombre, double& valor, bool& hecho) {
    valor = nombre == "A" ? 1 : 2;
    hecho = true;
  });
  e.SetText(ExpresionParaEvaluar(controlarduplicados("([A]) .AND. [B] .AND. ([C])", "[B]")));
  EXPECT_EQ(e.ParseValue(), 2);
}

TEST(Substituir, SoloLasAparicionesAisladas) {
  const struct {
    const char* token;
    const char* texto;
    const char* reemplazo;
    const char* queda;
  } casos[] = {
      {"X", "X<(5)", "[PESO]", "[PESO]<(5)"},
      {"X", "(X>(2)) .AND. (X<(5))", "[P]", "([P]>(2)) .AND. ([P]<(5))"},
      // X inside a longer word, or next to a digit or a letter, stays.
      {"X", "EXP(X)+MAX(1;X)", "[P]", "EXP([P])+MAX(1;X)"},
      {"X", "X2+2X", "[P]", "X2+2X"},
      {"X", "X^2!=X", "[P]", "[P]^2!=[P]"},
      // The replacement holds X itself: the text inserted is not searched again.
      {"X", "X+X", "[X]", "[X]+[X]"},
      {"[PESO]", "([PESO]) .AND. [SEXO]", "[PESO]<(5)", "([PESO]<(5)) .AND. [SEXO]"},
      {"[PESO]", "[PESO2]", "1", "[PESO2]"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(substituir(c.token, c.texto, c.reemplazo), c.queda) << c.texto;
}

TEST(ExpresionDelSelector, EtiquetasYMarcadores) {
  EXPECT_EQ(ExpresionConEtiqueta("", "Sexo", true), "[Sexo]");
  EXPECT_EQ(ExpresionConEtiqueta("[Sexo]", "Sexo", true), "[Sexo]");
  EXPECT_EQ(ExpresionConEtiqueta("([Peso])", "Sexo", true), "([Peso]) .AND. [Sexo]");
  EXPECT_EQ(ExpresionConEtiqueta("[Sexo]", "Sexo", false), "");
  EXPECT_EQ(ExpresionConMarcador("", "Peso", "x<(5)"), "([Peso])");
  EXPECT_EQ(ExpresionConMarcador("[Sexo]", "Peso", "x<(5)"), "[Sexo] .AND. ([Peso])");
  // Already one of the words: left alone, whatever the criterion.
  EXPECT_EQ(ExpresionConMarcador("NOT ([Peso])", "Peso", ""), "NOT ([Peso])");
  EXPECT_EQ(ExpresionConMarcador("[Sexo] .AND. ([Peso])", "Peso", "  "), "[Sexo] .AND. ([Peso])");
  // Not there and a blank criterion: nothing to add.
  EXPECT_EQ(ExpresionConMarcador("[Sexo]", "Peso", "  "), "[Sexo]");
}

// A limit typed with either decimal mark or as a date becomes a number; other texts stay.
TEST(NormalizarLimite, NumerosYFechas) {
  prueba::UiDePrueba ui;
  {
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    EXPECT_EQ(NormalizarLimite("2,5"), "2.5");
    EXPECT_EQ(NormalizarLimite("2.5"), "2.5");
    // as.numeric(as.Date("2024-03-15") - as.Date("1899-12-30")) in R: 45366
    EXPECT_EQ(NormalizarLimite("15/03/2024"), "45366");
    EXPECT_EQ(NormalizarLimite("abc"), "abc");
  }
  prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
  EXPECT_EQ(NormalizarLimite("2.5"), "2,5");
}

// Each kind's criterion, and what "Aceptar" makes of it for a variable labelled Peso.
TEST(CriterioEnX, CadaTipoYSuExpansion) {
  const struct {
    int tipo;
    const char* inferior;
    const char* superior;
    const char* criterio;
    const char* expandido;
  } casos[] = {
      {CriterioMenorQue, "5", "", "x<(5)", "([PESO]<(5))"},
      {CriterioMayorQue, "5", "", "x>(5)", "([PESO]>(5))"},
      {CriterioEntre, "2", "5", "(x>(2)) .AND. (x<(5))", "(([PESO]>(2)) .AND. ([PESO]<(5)))"},
      {CriterioNoEntre, "2", "5", "NOT ((x>(2)) .AND. (x<(5)))",
       "(NOT (([PESO]>(2)) .AND. ([PESO]<(5))))"},
      {CriterioFormula, "", "", "(x=4) or ((x>=9) and (x<=11))",
       "(([PESO]=4) OR (([PESO]>=9) AND ([PESO]<=11)))"},
  };
  for (const auto& c : casos) {
    const std::string criterio =
        CriterioEnX(c.tipo, c.inferior, c.superior, "(x=4) or ((x>=9) and (x<=11))");
    EXPECT_EQ(criterio, c.criterio) << c.tipo;
    std::string sinCriterio;
    EXPECT_EQ(ExpandirMarcadores("([Peso])", {{"Peso", tdReal, criterio}}, sinCriterio),
              c.expandido)
        << c.tipo;
  }
}

// "Entre..." excludes both limits and "No entre..." includes them, as the evaluator reads them.
TEST(CriterioEnX, LosLimitesDelRango) {
  TFatExpression e;
  double x = 0;
  e.OnVariable([&x](TFatExpression&, const std::string&, double& valor, bool& hecho) {
    valor = x;
    hecho = true;
  });
  const struct {
    int tipo;
    double x;
    double valor;
  } casos[] = {{CriterioEntre, 2, 0},   {CriterioEntre, 3, 1},   {CriterioEntre, 5, 0},
               {CriterioNoEntre, 2, 1}, {CriterioNoEntre, 3, 0}, {CriterioNoEntre, 5, 1}};
  for (const auto& c : casos) {
    std::string sinCriterio;
    const auto expandida = ExpandirMarcadores(
        "([P])", {{"P", tdEntero, CriterioEnX(c.tipo, "2", "5", "")}}, sinCriterio);
    ASSERT_TRUE(expandida);
    e.SetText(ExpresionParaEvaluar(*expandida));
    x = c.x;
    EXPECT_EQ(e.ParseValue(), c.valor) << c.tipo << " " << c.x;
  }
}

TEST(ExpandirMarcadores, VariasVariablesYFaltantes) {
  const std::vector<CriterioDeVariable> variables = {
      {"Sexo", tdCategoria, std::nullopt},
      {"Peso", tdReal, std::string("x<(5)")},
      {"Fecha", tdfecha, std::nullopt},
      {"Año", tdEntero, std::string("x>(2000)")},
  };
  std::string sinCriterio;
  EXPECT_EQ(ExpandirMarcadores("[Sexo] .and. ([Peso]) .AND. ([Año])", variables, sinCriterio),
            "[SEXO] .AND. ([PESO]<(5)) .AND. ([AÑO]>(2000))");
  // Only categorical tags: nothing is upper-cased.
  EXPECT_EQ(ExpandirMarcadores("[Sexo]", variables, sinCriterio), "[Sexo]");
  EXPECT_FALSE(ExpandirMarcadores("[Sexo] .AND. ([Fecha])", variables, sinCriterio));
  EXPECT_EQ(sinCriterio, "Fecha");
  sinCriterio.clear();
  EXPECT_FALSE(ExpandirMarcadores("[Peso] > 1", {{"Peso", tdReal, std::string(" ")}}, sinCriterio));
  EXPECT_EQ(sinCriterio, "Peso");
  EXPECT_EQ(ExpresionParaEvaluar("[A] .AND. [B] .OR. [C] .and. [D]"),
            "[A] AND [B] OR [C] .and. [D]");
}

// Quoted dates become their day numbers, both of them; a quoted text that is no date is
// reported and its piece dropped.
TEST(FechasEntreComillas, SeConviertenOSeDescartan) {
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  // as.numeric(as.Date(c("2020-01-01", "2020-01-05")) - as.Date("1899-12-30")): 43831 43835
  EXPECT_EQ(FechasEntreComillasComoDias("x>\"01/01/2020\""), "x>43831");
  EXPECT_EQ(FechasEntreComillasComoDias("(x>\"01/01/2020\") .AND. (x<\"05/01/2020\")"),
            "(x>43831) .AND. (x< 43835)");
  // A connective before the second date stays apart from its number.
  EXPECT_EQ(FechasEntreComillasComoDias("x<\"01/01/2020\" .OR. \"05/01/2020\"<x"),
            "x<43831 .OR. 43835<x");
  EXPECT_TRUE(ui.ui.Textos().empty());
  EXPECT_EQ(FechasEntreComillasComoDias("(x>\"ayer\") .OR. (x<\"05/01/2020\")"), "43835)");
  EXPECT_EQ(ui.ui.Textos(), std::vector<std::string>{"ayer no es una fecha"});
  EXPECT_EQ(FechasEntreComillasComoDias("x<(5)"), "x<(5)");
}

}  // namespace case_selection_expression_test
}  // namespace corvana
