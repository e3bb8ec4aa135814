// The process-capability analysis, a kind of the control-chart engine that draws no graph:
// the process mean and sigma against two specification limits, the normal proportions out of
// specification and the indices cp and cpk.
#pragma once

namespace corvana {

class TTipoDeDiagrama;

const TTipoDeDiagrama& DiagramaCapacidad();

// What one partition's capability comes to; missing where sigma is missing or 0.
struct TCapacidadDeProceso {
  double media, sigma, zInferior, zSuperior, debajo, encima, total, cp, cpk;
};
// From the process mean and sigma and the limits LEI and LES. cpk is min(mu - LEI, LES - mu)
// over 3 sigma: negative when the mean lies outside the specification on either side.
TCapacidadDeProceso CapacidadDeProceso(double media, double sigma, double lei, double les);

}  // namespace corvana
