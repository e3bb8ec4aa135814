/*
 * Sends the shared R session the commands that read a formula's text and clear away leftover
 * objects. Each function gets the connector and issues its commands one by one, so no C++ state is
 * shared. One removal works from a fixed list of names; the other has R list its own names and
 * filters them by prefix.
 */
#include "r/mixed/mixed_session_cleanup.h"

#include "core/services/r_string_literal.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"

namespace corvana {

namespace {

// The name prefix of the models that the dialogs of an identifier create; "" for none.
std::string PrefijoDeModelosGenerados(const std::string& identificador) {
  if (identificador == "Modelo") return "mlm.modelo";
  if (identificador == "NLModel") return "mnlm.modelo";
  return {};
}

}  // namespace

std::string Leerformula(const std::string& expresion) {
  TRConnector& r = ConectorDeR();
  const int n = r.intEvaluate("length(" + expresion + ")");
  std::string texto;
  // The count is the length of the expression itself, and each pass overwrites the text, so the
  // last one wins: for the formula y ~ x + z, n is 3 and the passes give the tilde, y and then x +
  // z.
  for (int k = 1; k <= n; ++k)
    texto = r.stringEvaluate("as.character(formula(" + expresion + ")[" + std::to_string(k) + "])");
  return texto;
}

void RemoverObjetosDeLaLibreriaLSMeans() {
  static const char* const kObjetos[] = {
      "._.matrizM._.",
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
      "lmeLSD",
  };
  TRConnector& r = ConectorDeR();
  for (const char* objeto : kObjetos) r.ENR(std::string("rm(") + objeto + ")");
}

void BorrarTodosLosDatosyModelosGenerados(const std::string& modelsnamesID) {
  TRConnector& r = ConectorDeR();
  const std::string prefijo = PrefijoDeModelosGenerados(modelsnamesID);
  r.ENR("milista=ls(all=TRUE)");
  r.ENR("minombredelmodelo=" + LiteralDeR(prefijo));
  // Prefixes compared as plain text: a pattern over the whole shared session would take the
  // user's own objects too.
  std::string eleccion = "startsWith(milista,\"R.data\")";
  // startsWith() with an empty prefix is true of every name, so without this test an identifier
  // that has no prefix would select the whole session for removal.
  if (!prefijo.empty()) eleccion += "|startsWith(milista,minombredelmodelo)";
  r.ENR("milista=milista[" + eleccion + "]");
  r.ENR("rm(list=milista)");
  r.ENR("rm(milista)");
  r.ENR("rm(minombredelmodelo)");
}

}  // namespace corvana
