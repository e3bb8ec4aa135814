// The work of one call of the partial least squares compute method once its dialog is
// accepted: the responses and predictors of the active partition without the incomplete
// records, standardised as asked, the regression, its tables, the latent variables saved into
// the table and the triplot of the first two latent variables.
#pragma once

namespace corvana {

class TGraficos;
class TOperGen;
class TPartialLeastSquare;

// The choices of the dialog as the run reads them.
struct TOpcionesPLS {
  int algoritmo = 0;  // 0 "SVD", 1 "NIPALS"
  int latentes = 1;   // "Raíces"
  bool estandarizarYs = true;
  bool estandarizarXs = true;
  bool guardarLatentes = true;
  bool sobrescribir = true;
  bool triplot = false;
};

// Runs the regression of the operator's active partition with the given engine (whose
// matrices it re-dimensions) into the result document, the table and the graph collection.
// No complete record sets the operator's error with the message of a run without records.
void RegresionPLS(TOperGen& op, TPartialLeastSquare& pls, const TOpcionesPLS& o,
                  TGraficos* graficos);

// The triplot of latent variables i and j of the engine's last run, pi and pj the shares
// shown in the axis titles: the scores by colour group and labelled by treatment (the
// operator's treatments and colours identified), the predictor and the response loadings as
// arrows; added to the collection.
void TriplotShow(const TOperGen& op, const TPartialLeastSquare& pls, int i, int j, double pi,
                 double pj, TGraficos& graficos);

}  // namespace corvana
