// The R script editor's completion lists and argument hint asked of the real connector run by
// R: what each list reads back is R's own answer to the same question.
#include <Qsci/qsciscintilla.h>

#include <gtest/gtest.h>

#include "r/console/editor_completion.h"
#include "r/console/ui/r_script_window.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "tests/r/console/console_folders.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace r_editor_completion_test {

using L = ListaDeCompletado;

class REditorCompletion : public prueba::SesionDeR {
 protected:
  Completado Pedir(L lista, const char* entrada) {
    return PedirCompletado(*RCon, lista, ClaveDeLaEntrada(entrada, lista));
  }
  std::vector<std::string> ConBlanco(std::vector<std::string> v) {
    v.push_back(" ");
    return v;
  }
  prueba::CarpetaDeConsola consola;
  prueba::UiDePrueba ui;
};

TEST_F(REditorCompletion, ListsAndHintsAreRsOwnAnswers) {
  InstalarConector(prueba::PuertoLibre());
  ASSERT_TRUE(ActivarR()) << Log();

  // R: names(unclass(airquality)) is "Ozone" "Solar.R" "Wind" "Temp" "Month" "Day".
  const Completado componentes = Pedir(L::Componentes, "x <- airquality$");
  EXPECT_EQ(componentes.items, ConBlanco({"Ozone", "Solar.R", "Wind", "Temp", "Month", "Day"}));
  EXPECT_TRUE(componentes.usado);
  EXPECT_EQ(componentes.items, ConBlanco(RCon->getStringVector("names(unclass(airquality))")));

  // R: paste0("mean","(",paste(names(unlist(as.list(args(mean)))),collapse=","),")").
  EXPECT_EQ(Pedir(L::Argumentos, "mean(").pista, std::optional<std::string>("mean(x,...)"));
  EXPECT_TRUE(Pedir(L::Argumentos, "mean(").items.empty());
  RCon->ENR("no.funcion <- 1");
  EXPECT_EQ(Pedir(L::Argumentos, "no.funcion(").pista, std::nullopt);
  EXPECT_EQ(Pedir(L::Argumentos, "desconocida.xyz(").pista, std::nullopt);
  EXPECT_EQ(Pedir(L::Argumentos, "for(").pista, std::nullopt);

  // The generic first, then R's methods of it.
  std::vector<std::string> metodos = RCon->getStringVector("methods(\"summary\")");
  metodos.insert(metodos.begin(), "summary");
  EXPECT_EQ(Pedir(L::Metodos, "summary.").items, ConBlanco(metodos));
  EXPECT_TRUE(Pedir(L::Metodos, "no.funcion.").items.empty());

  // The objects of R's global environment, a name that reads as a number in single quotes.
  RCon->ENR("assign(\"12\", 3)");
  std::vector<std::string> objetos;
  for (const std::string& o : RCon->getStringVector("ls()"))
    objetos.push_back(o == "12" ? "'12'" : o);
  EXPECT_EQ(Pedir(L::Objetos, "").items, ConBlanco(objetos));

  // The window opens R's list at the caret.
  TFEjecutarComandoSR v;
  v.MemoR->setText("airquality$");
  v.MemoR->setCursorPosition(0, 11);
  v.SynCompleMethodExecute(1);
  EXPECT_TRUE(v.MemoR->isListActive());
}

}  // namespace r_editor_completion_test
}  // namespace corvana
