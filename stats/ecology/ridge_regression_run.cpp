/*
 * Turns the typed fields and options into R commands, sends them over one connector and reads the
 * results back as numbers. The script, the data table and the regressors are loaded once; each
 * response then reuses the same R variables (Y, ccXY, resultado, coeficientes). Whatever is to be
 * kept from a response must therefore be read or saved before the next pass replaces it. The
 * commands build on one another by variable name, so their order matters.
 */
#include "stats/ecology/ridge_regression_run.h"

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/numeric/integer_vector.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/r_names.h"
#include "core/services/r_number_literals.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "r/data_from_r.h"
#include "r/data_to_r.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "texts/ecology.h"

namespace corvana {

namespace {

// The R names of the labels of one role list.
std::vector<std::string> NombresRidge(const TOperGen& op, bool regresoras) {
  const int n = regresoras ? op.ListaZ.Count() : op.ListaY.Count();
  std::vector<std::string> nombres;
  for (int j = 0; j < n; ++j)  // the lists count from 0
    nombres.push_back(Rname(regresoras ? op.ListaZEtiqueta(j) : op.ListaYEtiqueta(j)));
  return nombres;
}

// The call of the support script for the current response: the grid from a to b in 100 steps
// when a < b, otherwise none (the script then chooses its own).
std::string LlamadaRidge(const TOpcionesRidge& o) {
  // NULL also covers equal limits, so the default 0 and 0 leave the grid to the script. Limits 0
  // and 10 give a sequence from 0 to 10 by 0.1, which is 101 values because both ends belong to
  // it.
  std::string lambda = "NULL";
  if (o.lambdaMinimo < o.lambdaMaximo)
    lambda = "seq(" + numtoRStr(o.lambdaMinimo) + "," + numtoRStr(o.lambdaMaximo) + "," +
             numtoRStr((o.lambdaMaximo - o.lambdaMinimo) / 100) + ")";
  return "resultado=CV_RidgeRegression(Y[ccXY],X[ccXY,,drop=FALSE]," +
         std::to_string(o.repeticiones) + ",intercept=TRUE,lambda=" + lambda +
         ",fracciondevalidacion=" + numtoRStr(o.fraccionDeValidacion) + ")";
}

// The data frame "coeficientes" in a new table named "Coeficientes", its estimates with 6
// decimals; nothing without a main window to open it in, so the active table is never
// overwritten.
void TablaDeCoeficientesRidge() {
  // Reads the R variable coeficientes of the current response, so it has to run before the next
  // response replaces it.
  TGrilla* tabla = AbrirTablaNuevaOculta();
  if (!tabla) return;
  GenerarTablaCorvana("coeficientes", std::string(TextoDe(Texto::RRCoeficientes)), nullptr);
  tabla->GrabarDecimales(2, 6);
  tabla->show();
}

}  // namespace

std::optional<double> NumeroDeCampoRidge(const std::string& texto) {
  // The repair comes before the parsing, which is told a single decimal separator.
  return RtlFormat::TextoAReal(convertirnumeromalescrito(texto), currentdecimalseparator);
}

std::optional<double> FraccionDeValidacionRidge(const std::string& texto) {
  const std::optional<double> f = NumeroDeCampoRidge(texto);
  // Both ends are excluded: 0.3 passes, while 0, 1 and 30 give nothing, so a share typed as a
  // percentage is refused and not divided by 100.
  if (f && *f > 0 && *f < 1) return f;
  return std::nullopt;
}

void RegresionRidge(TOperGen& op, const TOpcionesRidge& o) {
  TRConnector& r = ConectorDeR();
  r.setStringVector("xnames", NombresRidge(op, true));
  r.setStringVector("ynames", NombresRidge(op, false));
  CargarScriptDeR("RidgeRegression.r");
  PasarTablaDeDatosA_R(op, "RidgeData");
  // drop=FALSE: with one regressor X stays a data frame, so that X[ccXY,] keeps its rows.
  r.ENR("X=RidgeData[,xnames,drop=FALSE]");
  // The regressors are the same for every response, so their complete rows are found once; those
  // of Y are found inside the loop.
  r.ENR("completecasesX=complete.cases(X)");

  TResultado& resultado = *op.Resultado;
  const char sep = currentdecimalseparator;
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    r.ENR("Y=RidgeData[,ynames[" + std::to_string(j) + "]]");
    r.ENR("completecasesY=complete.cases(Y)");
    // A row enters the fit when its response and all its regressors are present, so the rows used
    // can differ from one response to the next.
    r.ENR("ccXY=completecasesX&completecasesY");
    r.ENR(LlamadaRidge(o));
    r.ENR("coeficientes=as.data.frame(cbind(names(resultado$RSCoeff),resultado$RSCoeff))");
    r.ENR("colnames(coeficientes)=c(" + LiteralDeR(std::string(TextoDe(Texto::RRCoeficientes))) +
          "," + LiteralDeR(std::string(TextoDe(Texto::RREstimacion))) + ")");
    // Binding names and numbers together made the estimates text, so they are turned back into
    // numbers. Going through as.character gives the labels, not the level codes, should the column
    // be a factor. The column is taken by position because its heading comes from the text
    // resources.
    r.ENR("coeficientes[,2]=as.numeric(as.character(coeficientes[,2]))");
    const int ajustados = r.intEvaluate("nrow(resultado$YHat)");
    // The row names of the fitted values serve as table positions: with row 2 of 4 incomplete,
    // values named 1, 3 and 4 go to those rows and row 2 is skipped.
    r.ENR("cc=as.numeric(rownames(resultado$YHat))");
    const std::vector<std::int32_t> cc = r.getIntVector("cc");

    if (o.guardarPredichos) {
      TVectorEntero posiciones;
      // The count and the vector come from separate evaluations, so the loop stops at the shorter
      // one. Positions count from 1, cc from 0.
      for (int k = 0; k < ajustados && k < static_cast<int>(cc.size()); ++k)
        posiciones.Setvalue(k + 1, cc[static_cast<std::size_t>(k)]);
      AgregarSobreescribirColumnaEnTablaActiva(op, "resultado$YHat[,1]",
                                               std::string(TextoDe(Texto::RRColumnaPredichos)),
                                               o.sobrescribir, 4, posiciones);
    }
    if (o.guardarCoeficientes) TablaDeCoeficientesRidge();

    const double lambda = r.doubleEvaluate("resultado$lambda_that_maximizes_average_cv_rsquare");
    // On a tie which.max takes the first row with the highest value in column 1.
    const double r2 = r.doubleEvaluate(
        "resultado$average_maximum_cv_rsquare[which.max(resultado$average_maximum_cv_rsquare[,"
        "1]),]");
    resultado.SubTitle(" ");
    resultado.SubTitle(Formatear(TextoDe(Texto::RRCoeficienteDePenalizacion),
                                 RtlFormat::EscribirFijo(lambda, 4, sep)));
    resultado.SubTitle(
        Formatear(TextoDe(Texto::RRRCuadradoPorValidacion), RtlFormat::EscribirFijo(r2, 3, sep)));

    if (o.graficar)
      r.ENR(
          "plot(resultado$lambda,resultado$average_maximum_cv_rsquare[,1],ylab=\"Aerage cross "
          "validated R-square\",xlab=\"Lambda\",type=\"l\")");
  }
}

}  // namespace corvana
