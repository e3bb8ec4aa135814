/*
 * Moves one partition's records from the operator into the regression engine and carries the
 * results back to the document, the table and the graphs. Responses and predictors are loaded into
 * one matrix, so that dropping an incomplete row removes the record from both blocks at once, and
 * are split afterwards. The case numbers in column 1 of pls.Y, set at loading, tie each score row
 * to its record when the scores are saved or drawn, so that matrix must keep its rows until then.
 */
#include "stats/ecology/partial_least_squares_run.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/column_index.h"
#include "core/resource_strings.h"
#include "data/table/grilla.h"
#include "stats/models/saved_column.h"
#include "stats/ecology/partial_least_squares.h"
#include "texts/ecology.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Columns 1..ny the responses and ny+1.. the predictors of every record of the partition;
// each row's case field (column 1) is its case number in the partition.
void CargarRegistrosPLS(const TOperGen& op, TStatMatrix& Y) {
  const int r = op.RegistrosDe.Count();
  const int ny = op.ListaY.Count();
  const int nz = op.ListaZ.Count();
  Y.dim(r, ny + nz);
  for (int j = 1; j <= ny + nz; ++j) {
    const TvectorReal columna = j <= ny ? op.ColumnaY(j) : op.ColumnaZ(j - ny);
    std::span<double> destino = Y.Valores(j);
    for (int k = 1; k <= r; ++k) destino[static_cast<std::size_t>(k - 1)] = columna.Getvalue(k);
  }
  TvectorReal& casos = Y.GetCol(1);
  for (int k = 1; k <= r; ++k) casos.SetCaso(k, k);
  Y.ResetearFlags();
}

// X := the predictor columns of Y, which keeps the responses.
void SepararPredictoresPLS(TStatMatrix& Y, TStatMatrix& X, int ny) {
  const int nz = Y.GetColumns() - ny;
  X.dim(Y.GetRows(), nz);
  for (int j = 1; j <= nz; ++j) {
    const std::span<const double> origen = std::as_const(Y).Valores(ny + j);
    std::copy(origen.begin(), origen.end(), X.Valores(j).begin());
  }
  // From the last column down, so that the numbers of the columns still to be deleted do not
  // shift. Column 1, which carries the cases, is a response and stays as long as ny is at least 1.
  for (int j = ny + nz; j > ny; --j) Y.DeleteColumn(j);
  X.ResetearFlags();
}

void EstandarizarColumnasPLS(TStatMatrix& m) {
  for (int j = 1; j <= m.GetColumns(); ++j) m.GetCol(j).Estandarizar();
  m.ResetearFlags();
}

// "Latente1", "Latente2", ...: each score into the table row of its record.
void GuardarLatentesPLS(const TOperGen& op, const TPartialLeastSquare& pls, bool sobrescribir) {
  TGrilla* tabla = op.FuenteDatos();
  if (!tabla) return;
  const int n = pls.T.GetRows();
  std::vector<int> filas(static_cast<std::size_t>(n));
  // Score row to case, then case to table record: if the partition holds records 4, 7 and 9 and
  // the second was dropped as incomplete, score row 2 has case 3 and goes to record 9.
  for (int k = 1; k <= n; ++k)
    filas[static_cast<std::size_t>(k - 1)] =
        op.RegistrosDe.Getvalue(static_cast<int>(pls.Y.GetCaso(k, 1)));
  for (int i = 1; i <= pls.T.GetColumns(); ++i) {
    const int j =
        ColumnaParaGuardar(*tabla, Formatear(Texto::PLSLatente, i), sobrescribir, tdIndefinido);
    GrabarColumnaGuardada(*tabla, filas, j, pls.T.Valores(i));
    tabla->AjustarAnchoColumna(j);
  }
  tabla->AjustarAnchoVentana();
}

}  // namespace

void RegresionPLS(TOperGen& op, TPartialLeastSquare& pls, const TOpcionesPLS& o,
                  TGraficos* graficos) {
  const int ny = op.ListaY.Count();
  CargarRegistrosPLS(op, pls.Y);
  pls.Y.DropMissing();
  if (pls.Y.GetRows() == 0) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::NoHayDatosDisponibles);
    return;
  }
  SepararPredictoresPLS(pls.Y, pls.X, ny);
  // Done after the incomplete rows are gone, so that only the rows entering the regression set
  // each column's scale.
  if (o.estandarizarXs) EstandarizarColumnasPLS(pls.X);
  if (o.estandarizarYs) EstandarizarColumnasPLS(pls.Y);

  TResultado& r = *op.Resultado;
  if (!op.ClaveActiva().empty()) {
    r.SubTitle("");
    r.SubTitle(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
  }
  pls.NVL = o.latentes;
  pls.Algoritmo = o.algoritmo;
  // Lent for the run only: the deflation algorithm writes its own tables through it, ahead of the
  // four below.
  pls.Metodo = &op;
  pls.execute();
  pls.Metodo = nullptr;

  op.MostrarMatriz(std::string(TextoDe(Texto::PLSMatrizW)), pls.W);
  op.MostrarMatriz(std::string(TextoDe(Texto::PLSMatrizQ)), pls.Q);
  op.MostrarMatriz(std::string(TextoDe(Texto::PLSMatrizT)), pls.T);
  op.MostrarMatriz(std::string(TextoDe(Texto::PLSBetas)), pls.B);

  // Algorithm 0 has left residuals in X and Y; from here on only the case numbers of Y are read.
  if (o.guardarLatentes) GuardarLatentesPLS(op, pls, o.sobrescribir);

  if (!o.triplot) return;
  // A single latent variable has no plane to draw.
  if (pls.T.GetColumns() < 2) {
    r.Warning(std::string(TextoDe(Texto::PLSTriplotRequiereDosLatentes)));
    return;
  }
  if (op.ListaX.Count() == 0 && op.FuenteDatos()) {
    // Every record is its own treatment, named by its case label.
    auto indice = std::make_unique<TIndiceColumna>(std::make_unique<std::vector<std::string>>());
    indice->Setvalue(0);
    op.ListaX.Add(op.FuenteDatos()->LeerNombre(0), std::move(indice));
  }
  op.IdentificarTratamientosyGenerarIndices();
  op.IdentificarColores();
  // The shares are relative to the extracted latent variables only: singular values 6, 3 and 1
  // give 0.6 and 0.3, and with two latent variables the shares add up to 1.
  const double suma = pls.av.suma();
  if (graficos)
    TriplotShow(op, pls, 1, 2, pls.av.Getvalue(1) / suma, pls.av.Getvalue(2) / suma, *graficos);
}

}  // namespace corvana
