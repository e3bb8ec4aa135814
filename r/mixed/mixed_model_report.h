// The report of one linear model fitted in the connector's R session (an nlme lme or gls
// fit, or an lm fit): fit measures, tests, fixed effects, the random part, the correlation
// and variance structures, BLUPs and intervals. Every quantity is computed by R into a data
// frame and copied into the document by the connector's data-frame printer; the R objects
// the report makes are removed again, but for the type III table left for the caller.
#pragma once

#include <string>
#include <vector>

#include "r/mixed/model_report_options.h"

namespace corvana {

class TResultado;

// Writes the report of the model `mimodelo` fitted by `miprocedimiento` ("lme", "gls" or
// "lm"). With marginal tests asked of a model whose first factor has sum-to-zero contrasts,
// the report ends after that table, leaving tablaAnovaIII and TitulotablaAnovaIII in R.
// `literal` is passed false by every caller. A failed R command outside the protected
// interval sections raises the connector's error and ends the report.
void MostrarResultadosDeR(const std::string& mimodelo, const std::string& miprocedimiento,
                          bool literal, TResultado& resultado, const OpcionesDelInforme& opciones);

// Appends to the R data frame `tabla` the Bonferroni, Sidak, BH and BY adjustments of its
// last column (multtest), when those packages are available and it holds several p-values.
void AgregarPValoresAjustadosPorBH();

// The covariance parameters of every random-effect level of an lme fit, outermost first:
// standard deviations on the diagonal (relative to the residual one when asked),
// correlations off it.
void MostrarEstructuraAleatoria(const std::string& mimodelo, TResultado& resultado,
                                bool cbDesviosEstandaresRelativos);

// The label of a grouping level among the levels met so far (added when new): the level
// followed by each earlier one, nearest first, each after the word ("parcela Dentro bloque",
// "c in b in a").
std::string EtiquetaDeNivelAnidado(std::vector<std::string>& vistos, const std::string& nivel,
                                   const std::string& palabra);

}  // namespace corvana
