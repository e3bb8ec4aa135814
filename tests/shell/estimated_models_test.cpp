/*
 * Checks how estimated models are detected: the R expression that tests an object's class, the
 * search through object names, and the search for model files in a folder. No R session is needed,
 * as the expression is compared as text and a lambda takes the place of the evaluator. The file
 * search runs on a scratch folder that holds one file at a time.
 */
#include "shell/estimated_models.h"

#include <gtest/gtest.h>

#include "core/platform/file_system.h"
#include "core/platform/whole_file.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace estimated_models_test {

TEST(ModelosEstimados, TheClassTestLooksTheNameUpAsAStringSoANameCannotRunCode) {
  // Checked in R: with m <- lm(dist ~ speed, cars), the expression for "m" gives TRUE, for
  // an object of class "data.frame" FALSE, and for a name with a quote it looks up that odd
  // name instead of running it.
  EXPECT_EQ(ExpresionDeModeloLineal("m"),
            "(\"gls\"==class(get(\"m\", envir = globalenv()))[1])|"
            "(\"lm\"==class(get(\"m\", envir = globalenv()))[1])|"
            "(\"lme\"==class(get(\"m\", envir = globalenv()))[1])|"
            "(\"nlme\"==class(get(\"m\", envir = globalenv()))[1])|"
            "(\"gnls\"==class(get(\"m\", envir = globalenv()))[1])|"
            "(\"nls\"==class(get(\"m\", envir = globalenv()))[1])|"
            "(\"nlmerMod\"==class(get(\"m\", envir = globalenv()))[1])");
  // The name contains the characters that would close the string and the call. Each inner quote
  // must come out with a backslash, so that R reads the whole name as one string.
  const std::string peligroso = ExpresionDeModeloGeneralizado("x\");unlink(\"a");
  EXPECT_NE(peligroso.find("get(\"x\\\");unlink(\\\"a\", envir = globalenv())"), std::string::npos)
      << peligroso;
  EXPECT_EQ(peligroso.find("get(\"x\");"), std::string::npos);
}

TEST(ModelosEstimados, AnyObjectPassingTheTestIsEnough) {
  std::vector<std::string> pedidos;
  // Records each expression it is asked about and answers true only for "b", so the order and the
  // number of evaluations can be checked.
  const auto evaluar = [&](const std::string& e) {
    pedidos.push_back(e);
    return e == "b";
  };
  // Returns the name itself as the expression, so the recorded requests are simply the object
  // names.
  const auto expresion = [](const std::string& o) { return o; };
  EXPECT_TRUE(HayObjetoQueCumple({"a", "b", "c"}, expresion, evaluar));
  EXPECT_EQ(pedidos, (std::vector<std::string>{"a", "b"}));  // stops at the first model
  EXPECT_FALSE(HayObjetoQueCumple({"a", "c"}, expresion, evaluar));
  EXPECT_FALSE(HayObjetoQueCumple({}, expresion, evaluar));
}

TEST(ModelosEstimados, ModelFilesOfTheBatchRoadAreFoundByTheirPatterns) {
  prueba::CarpetasDePrueba carpetas;
  const std::string carpeta = carpetas.Raiz() + "/trabajo/";
  ASSERT_TRUE(fs::CrearCarpeta(carpeta));
  // An empty folder and, in the next check, one that does not exist both count as having no model.
  EXPECT_FALSE(HayArchivoDeModelo(carpeta, PatronesDeModelosLineales()));
  EXPECT_FALSE(HayArchivoDeModelo(carpeta + "falta/", PatronesDeModelosLineales()));
  struct Caso {
    const char* archivo;
    bool lineal, generalizado;
  };
  // "MLM.Modelo1.RData" shows that case is ignored, "mnlm" counts as linear, and "xmlm" shows that
  // the name must match from its start.
  const Caso casos[] = {
      {"mlm.modelo", false, false},  // no extension after the name
      {"MLM.Modelo1.RData", true, false}, {"mnlm.modelo.txt", true, false},
      {"mlgm.modelo2.rds", false, true},  {"xmlm.modelo1.rds", false, false},
  };
  for (const Caso& c : casos) {
    const std::string ruta = carpeta + c.archivo;
    ASSERT_TRUE(EscribirArchivoAtomico(ruta, "x"));
    EXPECT_EQ(HayArchivoDeModelo(carpeta, PatronesDeModelosLineales()), c.lineal) << c.archivo;
    EXPECT_EQ(HayArchivoDeModelo(carpeta, PatronesDeModelosGeneralizados()), c.generalizado)
        << c.archivo;
    // Without this the linear file of one case would still be there for the next, and
    // "mlgm.modelo2.rds" would wrongly seem linear.
    fs::EliminarArchivo(ruta);
  }
}

}  // namespace estimated_models_test
}  // namespace corvana
