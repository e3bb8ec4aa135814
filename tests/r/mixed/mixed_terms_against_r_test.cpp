// The mixed-model texts fitted by R beside the same models written by hand, and the clean-up
// of the R session, on one real connector run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/platform/process_control.h"
#include "r/mixed/mixed_model_globals.h"
#include "r/mixed/mixed_session_cleanup.h"
#include "r/mixed/random_effects.h"
#include "r/mixed/variance_structures.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "tests/r/mixed/memory_controls.h"
#include "tests/r/r_session_fixture.h"

namespace corvana {
namespace mixed_terms_against_r_test {

using Lineas = std::vector<std::string>;

// Fits mixed and generalized least squares models in a live R session, once from generated text
// and once from a hand-written call, and compares their log-likelihoods. The fixture supplies the
// comparison, an existence check and a teardown that watches the R process end. One long test
// moves through the data frames D, P and O, and misdatos must name the current one before any text
// is generated. State carries over between stages: the last generated fit is read back for its
// formula, and an object made before the first clean-up must survive both.
class MixedTermsAgainstR : public prueba::SesionDeR {
 protected:
  // The process id has to be read before RCon is reset, because afterwards no connector is left to
  // ask. An id of 0 means there was no connector, and the process check then passes without a
  // lookup. misdatos is a global, so it is emptied to keep one test's data frame name out of the
  // next.
  void TearDown() override {
    const std::uint32_t id = RCon ? RCon->procID() : 0;
    RCon.reset();
    EXPECT_FALSE(id != 0 && existsProcessByID(id));
    misdatos.clear();
    SesionDeR::TearDown();
  }
  // With inherits=FALSE the search stops at the global environment. Otherwise an object of the
  // same name in an attached package would count as present even after its removal.
  static bool Existe(const std::string& nombre) {
    return RCon->booleanEvaluate("exists(\"" + nombre + "\",envir=globalenv(),inherits=FALSE)");
  }
  // The log-likelihoods of two fits, which must agree to 1e-10 relative.
  static void MismaVerosimilitud(const std::string& generado, const std::string& aMano) {
    // Both fits stay in the session under fixed names and each call overwrites them, so m.generado
    // holds the latest generated model.
    RCon->ENR("m.generado<-" + generado);
    RCon->ENR("m.amano<-" + aMano);
    // as.numeric drops the class and attributes that logLik returns, leaving one plain number to
    // transfer.
    const double a = RCon->doubleEvaluate("as.numeric(logLik(m.generado))");
    const double b = RCon->doubleEvaluate("as.numeric(logLik(m.amano))");
    // The tolerance scales with the hand-written fit: a log-likelihood of -200 allows a difference
    // of 2e-8.
    EXPECT_NEAR(a, b, 1e-10 * std::fabs(b)) << generado;
  }
};

TEST_F(MixedTermsAgainstR, GeneratedTextsFitAsTheHandWrittenCallsAndTheCleanUpKeepsUserObjects) {
  // The connector has to be installed before R is activated. The assertion that follows ends the
  // test on failure, so RCon is not dereferenced without a running session.
  InstalarConector(prueba::PuertoLibre());
  ASSERT_TRUE(ActivarR()) << Log();
  TRConnector& r = *RCon;
  // Both packages are attached because the model texts call lme, gls and lmer without a package
  // prefix.
  r.ENR("suppressPackageStartupMessages({library(nlme);library(lme4)})");

  // The tree: "Constante" (pdSymm) and age (pdIdent) checked under Subject.
  misdatos = "D";
  // as.data.frame removes the groupedData class, so the generated text works on an ordinary data
  // frame while the hand-written call uses the packaged data.
  r.ENR("D<-as.data.frame(nlme::Orthodont)");
  prueba::ArbolEnMemoria arbol;
  // Each node gives its text, depth and check state. Two separate one-by-one matrices under
  // Subject mean one variance for the intercept, one for age and no covariance, which is the model
  // pdDiag(~age) describes.
  arbol.nodos = {{"Constante", 0, cFlatUnCheck},   {"Subject", 1, cFlatChecked},
                 {"pdSymm", 2, cFlatRadioChecked}, {"pdIdent", 2, cFlatRadioUnCheck},
                 {"age", 0, cFlatUnCheck},         {"Subject", 1, cFlatChecked},
                 {"pdSymm", 2, cFlatRadioUnCheck}, {"pdIdent", 2, cFlatRadioChecked}};
  prueba::MemoDeCodigoEnMemoria memo;
  memo.lineas = {"Subject"};
  // The generated text brings its own leading comma, so it is appended directly after data=D.
  MismaVerosimilitud(
      "lme(distance~age,data=D" + EvaluarExpresionParaEfectosAleatorios(memo, arbol) + ")",
      "lme(distance ~ age, Orthodont, random = list(Subject = pdDiag(~age)))");

  // Variance function and correlation structure together.
  TvarIdent varianza(nullptr, nullptr, nullptr, nullptr, nullptr);
  varianza.estratos = {"Sex"};
  TcorCompSymm simetria{ControlesDeCorrelacion{}};
  simetria.estratos = {"Subject"};
  // varComb around a single variance function leaves the model unchanged, so the hand-written call
  // can use varIdent alone.
  MismaVerosimilitud("gls(distance~age,data=D,weights=varComb(" + varianza.expresion() +
                         "),correlation=" + simetria.expresion() + ")",
                     "gls(distance ~ age, Orthodont, weights = varIdent(form = ~1|Sex), "
                     "correlation = corCompSymm(form = ~1|Subject))");

  // A crossed grouping under two terms: one column, the pasted levels; nothing left attached.
  prueba::ArbolEnMemoria cruzado;
  // The memo still says Subject while this tree groups by Sex*Subject, so the expected text shows
  // that the grouping comes from the tree.
  cruzado.nodos = {{"Constante", 0, cFlatUnCheck},   {"Sex*Subject", 1, cFlatChecked},
                   {"pdSymm", 2, cFlatRadioChecked}, {"age", 0, cFlatUnCheck},
                   {"Sex*Subject", 1, cFlatChecked}, {"pdIdent", 2, cFlatRadioChecked}};
  EXPECT_EQ(EvaluarExpresionParaEfectosAleatorios(memo, cruzado),
            ",random=list(Sex_Subject=pdSymm(~1),Sex_Subject=pdIdent(~age-1))");
  // The names are counted because D$Sex_Subject returns the first match and would hide a duplicate
  // column. paste joins the two levels with a space.
  EXPECT_TRUE(
      r.booleanEvaluate("sum(names(D)==\"Sex_Subject\")==1&&"
                        "identical(D$Sex_Subject,paste(D$Sex,D$Subject))"));
  // A data frame left attached would keep its old columns on the search path, where later unquoted
  // names could find them.
  EXPECT_FALSE(r.booleanEvaluate("\"D\"%in%search()"));

  // The memo's one group .U. on the connector road, and the lme4 form of the same line.
  misdatos = "P";
  r.ENR("P<-lme4::Penicillin");
  prueba::MemoDeCodigoEnMemoria cruzados;
  cruzados.lineas = {"plate+sample"};
  // The tree still describes Subject, but a memo line with "+" decides the text by itself.
  const std::string aleatorio = EvaluarExpresionParaEfectosAleatorios(cruzados, arbol);
  // .U. puts all rows in one group. Within it, the indicator columns of plate share one variance
  // and those of sample another, which amounts to two crossed random intercepts.
  EXPECT_EQ(aleatorio, ",random=list(.U.=pdBlocked(list(pdIdent(~plate-1),pdIdent(~sample-1))))");
  // lme and lmer both use REML by default, so their log-likelihoods are comparable.
  MismaVerosimilitud("lme(diameter~1,data=P" + aleatorio + ")",
                     "lmer(diameter ~ 1 + (1|plate) + (1|sample), Penicillin)");
  prueba::ArbolEnMemoria penicilina;
  penicilina.nodos = {{"Constante", 0, cFlatUnCheck}, {"plate+sample", 1, cFlatChecked}};
  const std::string lme4 = EvaluarExpresionParaEfectosAleatoriosModelo_mer(cruzados, penicilina);
  // The text begins with "+" so that it can follow the fixed part; the single memo line becomes
  // one term per factor.
  EXPECT_EQ(lme4, "+(1|plate)+(1|sample)");
  MismaVerosimilitud("lmer(diameter~1" + lme4 + ",data=P)",
                     "lmer(diameter ~ 1 + (1|plate) + (1|sample), Penicillin)");

  // A serial correlation; R answers the factor question about a numeric order variable.
  misdatos = "O";
  r.ENR("O<-as.data.frame(nlme::Ovary)");
  TcorAR1 serie{ControlesDeCorrelacion{}};
  serie.estratos = {"Mare"};
  MismaVerosimilitud(
      "gls(follicles~sin(2*pi*Time)+cos(2*pi*Time),data=O,correlation=" + serie.expresion() + ")",
      "gls(follicles ~ sin(2*pi*Time) + cos(2*pi*Time), Ovary, "
      "correlation = corAR1(form = ~1|Mare))");
  serie.covariable = "Time";
  // Time is numeric in Ovary, so the text wraps it in a conversion to integer. This step compares
  // text and fits no model with it.
  EXPECT_EQ(serie.expresion(), "corAR1(form=~as.integer(as.character(Time))|Mare)");

  // The formula of a fitted model's random part.
  r.ENR("re<-m.generado");
  // The last comparison left the gls fit in m.generado. Its formula comes back without the
  // response and the tilde, spaced the way R prints it.
  EXPECT_EQ(Leerformula("formula(re)"), "sin(2 * pi * Time) + cos(2 * pi * Time)");

  // Clean-up.
  const Lineas deLaBiblioteca = {"._.matrizM._.",
                                 "tabla",
                                 "mi.pvalue",
                                 "._.gradosdelibertaddelerror._.",
                                 "CalculateMmatrix",
                                 "MeansComparison",
                                 "CalculateMatrixofMeansAndStandardErrors",
                                 "RebuildTreatmentNames",
                                 "MeanAndVariance",
                                 "RebuildFactorLevels",
                                 "SearchForASubstringInAStringWithSeparators",
                                 "SearchForASubstringInAListOfStringsWithSeparators",
                                 "SearchForASubstringInAListOfStrings",
                                 "Test_Contrast",
                                 "contrastLC",
                                 "indicesComp",
                                 "validCases",
                                 "Linear.combination.to.estimate.a.mean",
                                 "i",
                                 "j",
                                 "RSquare",
                                 "UpdateFormula",
                                 "checklinearindependence",
                                 "FindGreatestDFForAGivenListOfMeansForA_lme_model",
                                 "dfMixedModelTypeIAnova",
                                 "ReduceModel",
                                 "AvgSEMeansDiff_and_AvgDMS",
                                 "TheModelCoefficients",
                                 "TheModelCoefficientsCovar",
                                 "TheModelTerms",
                                 "lmeLSD"};
  // The count stops the test if a name is dropped from or added to the list by accident.
  ASSERT_EQ(deLaBiblioteca.size(), 31u);
  // Every name gets a value first, so its later absence cannot simply mean that it was never
  // created.
  for (const std::string& n : deLaBiblioteca) r.ENR("assign(\"" + n + "\",1)");
  r.ENR("rm(tabla)");  // one already missing is no failure
  r.ENR("miObjeto<-1");
  RemoverObjetosDeLaLibreriaLSMeans();
  for (const std::string& n : deLaBiblioteca) EXPECT_FALSE(Existe(n)) << n;
  EXPECT_TRUE(Existe("miObjeto"));

  // The first three names are generated data and models; the last three resemble them but belong
  // to the user.
  for (const char* n : {"mlm.modeloR.data00", "mlm.modeloR.dataI", "mlm.modelo.000_y_REML",
                        "miModelo", "myR_data", "datos"})
    r.ENR(std::string(n) + "<-1");
  BorrarTodosLosDatosyModelosGenerados("Modelo");
  // The last two names are not assigned by this test, yet they too must be absent at the end.
  for (const char* n : {"mlm.modeloR.data00", "mlm.modeloR.dataI", "mlm.modelo.000_y_REML",
                        "milista", "minombredelmodelo"})
    EXPECT_FALSE(Existe(n)) << n;
  // miModelo contains the argument "Modelo" and still survives, so containing that text is not
  // enough for an object to be deleted.
  for (const char* n : {"miModelo", "myR_data", "datos", "miObjeto"}) EXPECT_TRUE(Existe(n)) << n;
}

}  // namespace mixed_terms_against_r_test
}  // namespace corvana
