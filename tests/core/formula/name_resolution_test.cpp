// The order in which a name is resolved: the OnEvaluate handler, the user functions, or 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formula/fat_expression.h"

namespace corvana {
namespace name_resolution_test {

// A handler that answers every name with `valor`, reports `hecho`, and records its calls.
struct Manejador {
  double valor = 0;
  bool hecho = false;
  std::vector<std::string> llamadas;
  std::vector<int> cantidades;

  TOnEvaluate Instalable() {
    return [this](TFatExpression&, const std::string& nombre, const std::vector<double>&,
                  int cantidad, double& v, bool& h) {
      llamadas.push_back(nombre);
      cantidades.push_back(cantidad);
      v = valor;
      h = hecho;
    };
  }
};

double Evaluar(TEvaluateOrder orden, Manejador* manejador, const std::string& formula) {
  TFatExpression e;
  e.EvaluateOrder(orden);
  if (manejador != nullptr) e.OnEvaluate(manejador->Instalable());
  e.Functions({"uf(x)=x+1"});
  e.ParseString(formula);
  return e.ParseValue();
}

TEST(ResolucionDeNombres, SinManejadorUnNombreDesconocidoEsCero) {
  EXPECT_EQ(Evaluar(eoInternalFirst, nullptr, "DESCONOCIDO+1"), 1);
  EXPECT_EQ(Evaluar(eoEventFirst, nullptr, "DESCONOCIDO(2;3)+1"), 1);
  EXPECT_EQ(Evaluar(eoEventFirst, nullptr, "UF(2)"), 3);
  TFatExpression e;
  e.ParseString("[Sin manejador]+2");
  EXPECT_EQ(e.ParseValue(), 2);
}

TEST(ResolucionDeNombres, PrimeroLasFuncionesDeUsuario) {
  Manejador m{7, false, {}, {}};
  EXPECT_EQ(Evaluar(eoInternalFirst, &m, "UF(1)"), 2);
  EXPECT_TRUE(m.llamadas.empty());
  // Without a user function of that name the handler's value stands, done or not.
  EXPECT_EQ(Evaluar(eoInternalFirst, &m, "ln(5;6)"), 7);
  EXPECT_EQ(m.llamadas, (std::vector<std::string>{"LN"}));  // upper case, as converted
  EXPECT_EQ(m.cantidades, (std::vector<int>{2}));
}

TEST(ResolucionDeNombres, PrimeroElManejador) {
  Manejador hecho{7, true, {}, {}};
  EXPECT_EQ(Evaluar(eoEventFirst, &hecho, "UF(1)"), 7);

  // Not done: the user function decides; with none, the handler's value is left.
  Manejador sinHacer{7, false, {}, {}};
  EXPECT_EQ(Evaluar(eoEventFirst, &sinHacer, "UF(1)"), 2);
  EXPECT_EQ(Evaluar(eoEventFirst, &sinHacer, "OTRO"), 7);
  EXPECT_EQ(sinHacer.llamadas, (std::vector<std::string>{"UF", "OTRO"}));
}

TEST(ResolucionDeNombres, LosNombresEntreCorchetesVanAOnVariable) {
  TFatExpression e;
  std::string visto;
  e.OnVariable([&](TFatExpression&, const std::string& nombre, double& valor, bool& hecho) {
    visto = nombre;
    valor = 2.5;
    hecho = false;  // the value stands either way
  });
  e.ParseString("[peso seco]*2");
  EXPECT_EQ(e.ParseValue(), 5);
  EXPECT_EQ(visto, "PESO SECO");
}

}  // namespace name_resolution_test
}  // namespace corvana
