// The report of the multivariate descriptive statistics of one partition: the counts, the
// mean vectors, the chosen total, within-group and between-group matrices with the
// computations chosen for each, and the singular value decomposition of the data with its
// reconstruction. Every statistic comes from TEstadisticaDescriptivaMultivariada.
#pragma once

#include <array>
#include <string>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "core/resource_strings.h"

namespace corvana {

class TOperGen;
class TEstadisticaDescriptivaMultivariada;

// The matrices in the order they are reported.
inline constexpr int kMatricesDescriptivas = 12;

// The caption of each matrix's box, which is also the matrix's title in the report.
IdTexto TituloDeMatrizDescriptiva(int k);
// Whether the matrix needs a classification variable.
bool MatrizDescriptivaPorGrupos(int k);
// The engine's field of the matrix.
const TStatMatrix& MatrizDescriptiva(const TEstadisticaDescriptivaMultivariada& e, int k);

// The choices of the dialog, which the run reads.
struct TOpcionesDescriptivaMultivariada {
  // By the order above; by default the unbiased common covariances and the common correlations.
  std::array<bool, kMatricesDescriptivas> matrices{false, true,  false, false, false, false,
                                                   true,  false, false, false, false, false};
  bool vectorMedio = false;
  bool vectoresMediosPorGrupo = true;
  bool svd = false;
  int ordenDatos = 1;  // terms of the reconstruction of the data
  bool eliminarIncompletos = true;
  bool autovalores = false;
  bool autovectores = false;
  bool raiz = false;
  bool inversa = false;
  bool traza = false;
  bool determinante = false;
  bool espectral = false;
  int ordenEspectral = 1;  // terms of the spectral reconstruction
  bool pasosIntermedios = false;
};

// One p x p matrix under its title, then the chosen computations on it.
void displaymatrix(TOperGen& op, const TOpcionesDescriptivaMultivariada& opciones,
                   const TStatMatrix& matriz, const std::string& titulo);

// The data rebuilt from the leading terms of its decomposition (u one row per data row, v
// one per variable, w ascending).
void reconstruirdatosoriginales(TOperGen& op, const TOpcionesDescriptivaMultivariada& opciones,
                                const Tmatriz& u, const Tmatriz& v, const TvectorReal& w);

// Runs the report on the operator's active partition. Without usable groups it writes a
// warning and lets the run go on; without within-group degrees of freedom it sets the
// operator's error with the engine's message.
void DescriptivaMultivariada(TOperGen& op, const TOpcionesDescriptivaMultivariada& opciones);

}  // namespace corvana
