// Linear (canonical) discriminant analysis of one partition: the total, within-group and
// between-group matrices of sums of squares and cross products, Box's test of equal group
// covariance matrices, the canonical functions (the eigenvectors of Inv(W)B) with their
// eigenvalues, raw and standardised coefficients and the group centroids, and the
// classification of every record to the nearest centroid with the apparent error rates.
// The run writes its tables into the operator's result document and leaves the scores,
// centroids, assignments and eigenvalues here, where the discriminant dialog's saved columns
// and canonical plots read them.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TOperGen;

// What the page "DL" of the discriminant dialog collects for a run.
struct TOpcionesDiscriminanteLineal {
  bool cbMCovEntre = false;
  bool cbMSCEntre = false;
  bool cbMCovComun = false;
  bool cbMCorParcial = false;
  bool cbMSCComun = false;
  bool cbAnavasUnivariados = false;
  bool cbMClasificacion = true;
  // The axes spinner: the run shows (and the dialog saves) min(f, funciones) functions.
  int funciones = 2;
};

class TDiscriminanteLineal {
 public:
  // The operator is not owned; its active partition is the run's.
  explicit TDiscriminanteLineal(TOperGen& metodo) : Metodo(metodo) {}
  TDiscriminanteLineal(const TDiscriminanteLineal&) = delete;
  TDiscriminanteLineal& operator=(const TDiscriminanteLineal&) = delete;

  // The preparation of every call of the dialog's algorithm: the groups of the active
  // partition in order of first appearance, every record's group, and f = min(k - 1, p)
  // (0 without groups).
  static int IdentificarGrupos(TOperGen& metodo);

  // The run over the groups that IdentificarGrupos left in the operator. Sets the operator's
  // AlgoritmoEjecutado. A stop (fewer than two complete records in all or in a group, a
  // single group, no within-group degrees of freedom) sets the operator's error flag and
  // message, writes nothing and gives false; a division by zero raises, which the operator
  // turns into its generic error.
  bool execute(const TOpcionesDiscriminanteLineal& opciones);

  // --- What the run leaves. Records w are numbered 1..Nr in the partition's order, groups g
  // 1..G in treatment order.
  int p = 0;   // discriminating variables
  int Nr = 0;  // records of the partition
  int N = 0;   // complete records in a group
  int G = 0;   // groups
  int f = 0;   // canonical functions: min(G - 1, p)
  int a = 0;   // functions shown: min(f, funciones)
  int nuW = 0;
  TvectorReal m;           // grand means of the complete records
  TStatMatrix T, W, B;     // total, pooled within-group and between-group SSCP, p x p
  TStatMatrix M;           // group means, p x G
  TvectorReal mu;          // the p eigenvalues of Inv(W)B, descending
  TStatMatrix O;           // raw canonical coefficients, p x f
  TStatMatrix Q;           // standardised coefficients, p x f
  TStatMatrix scores;      // Nr x f, missing for a record with a missing variable
  TStatMatrix centroides;  // G x f
  // The group (1..G) that record w was assigned to; 0 when it has no valid score.
  std::vector<int> asignado;
  // G x G counts, [true group - 1][assigned group - 1].
  std::vector<std::vector<int>> confusion;
  // Box's M: whether some group matrix has determinant 0 (then no statistic), the statistic,
  // its degrees of freedom and p-value.
  bool singular = false;
  double chi2 = 0;
  int gl = 0;
  double pvalor = 0;

 private:
  // The treatment index (0-based) of record w, -1 for none.
  int GrupoDe(int w) const;
  void LeerDatos();
  void CalcularMatrizSumadeCuadradosTotal();
  void CalcularMatrizSumadeCuadradosComun();
  // The stop of the run, or none: the message of the failure check.
  std::string Falla() const;
  void pruebadehomocedasticidad();
  void FuncionesCanonicas();
  void Puntuaciones();
  void Clasificar();

  // --- The tables.
  void Encabezamiento();
  // The titled matrix with the variables' labels on both sides, each entry times the factor,
  // or, with `correlacion`, divided by the root of the product of its diagonal entries.
  void MostrarMatriz(const std::string& titulo, const TStatMatrix& x, double factor,
                     bool correlacion = false);
  void MatricesOptativas(const TOpcionesDiscriminanteLineal& opciones);
  void Subtitulos();
  void AnavasUnivariados();
  void Homogeneidad();
  void Autovalores();
  void Coeficientes();
  void Centroides();
  void MostrarMatrizDeClasifivacionCruzada(const std::string& titulo);

  // The label of variable v (1..p) and the compacted name of group g (1..G).
  std::string Variable(int v) const;
  std::string Grupo(int g) const;

  TOperGen& Metodo;
  TStatMatrix datos_;                     // Nr x p, as the records hold them
  std::vector<int> completas_;            // the complete records of the groups, ascending
  std::vector<std::vector<int>> grupos_;  // the complete records of each group
  std::vector<double> lnDet_;             // ln det(A_g), missing for det 0
  std::vector<int> rangos_;               // rank(A_g)
  double muTotal_ = 0;                    // the sum of all p eigenvalues
};

}  // namespace corvana
