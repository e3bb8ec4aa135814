// The work of one call of the generalized linear model form's compute method: for each
// response of the active partition, the coding of the response, the weights and offsets of
// the cases, the design (shared by the responses of a partition), the fit, its tables and
// the saved columns.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stats/models/generalized_linear_model.h"
#include "stats/models/generalized_linear_model_options.h"

namespace corvana {

class TOperGen;

// Asks the form for the options of response j (1-based) with the coding list `codigos`;
// false when the user did not accept, which skips the response.
using PreguntarOpcionesMLG =
    std::function<bool(int j, const std::vector<std::string>& codigos, TOpcionesMLG& opciones)>;

// What a run keeps from one call to the next: what the engine's design was built for, and
// whether any response has been fitted yet.
struct TEstadoMLG {
  std::string disenio;  // the partition, term lines and flags the engine's design was built for
  bool ajustoAlguna = false;  // some response of this run was fitted
};

// Whether response j is a classification variable.
bool RespuestaClasificatoria(const TOperGen& op, int j);
// The coding list of response j: its categories, or the numeric codings (the last three
// only with a frequency variable).
std::vector<std::string> ItemsDeCodificacion(const TOperGen& op, int j);
// The threshold field's value: its text evaluated as a formula; 0 when it is no number.
double ValorDelUmbral(const std::string& texto);

// Fills the engine's settings, response, weights and offsets for response j (steps that the
// form's run takes before the design). Returns the value added back to the constant of a
// Poisson fit without an offset variable (0 otherwise).
double CargarRespuesta(TOperGen& op, TModeloLinealGeneralizado& rp, const TOpcionesMLG& o, int j);

// Writes the tables of the fit of response j.
void EscribirAjuste(TOperGen& op, const TModeloLinealGeneralizado& rp, const TOpcionesMLG& o, int j,
                    double sumaALaConstante);

// Writes the chosen case columns of the fit into the operator's table.
void GrabarColumnasMLG(TOperGen& op, const TModeloLinealGeneralizado& rp, const TOpcionesMLG& o);

// The whole call for the active partition. `preguntar` is asked for the first response of
// the run, and for every response and partition while the options say so.
void ModeloLinealGeneralizado(TOperGen& op, TModeloLinealGeneralizado& rp, TOpcionesMLG& o,
                              TEstadoMLG& estado, const PreguntarOpcionesMLG& preguntar);

}  // namespace corvana
