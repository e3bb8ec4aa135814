// The work of one call of the principal components compute method once its dialog is
// accepted: the groups of the active partition summarised into rows, decomposed, the tables
// written, the scores and relative contributions saved into the table, the biplots drawn and
// the cophenetic correlation given.
#pragma once

namespace corvana {

class TGraficos;
class TGraphForm;
class TGraphToolsForm;
class TOperGen;

// The choices of the dialog, which the run reads.
struct TOpcionesACP {
  bool datosEstandarizados = true;
  bool mostrarCorrCov = false;
  bool biplot = false;
  bool correlacionConLasVariables = false;
  bool correlacionCofenetica = false;
  // The spanning-tree overlay of the biplots.
  bool arbol = false;
  bool guardarEjes = true;
  // 0 asks for the automatic number, which the run writes back here.
  int numeroEjes = 2;
  bool sobrescribir = true;
  bool cri = false;
  bool proyectar = false;
  // TBiplot.scaled.
  int escala = 0;
  // The summary of each group's records: 0 mean, 1 median, 2 minimum, 3 maximum, 4 variance,
  // 5 standard deviation.
  int tipoResumen = 0;
};

// The windows the biplots are drawn for (none headless).
struct TDestinoDeGraficos {
  TGraficos* graficos = nullptr;
  TGraphForm* ventana = nullptr;
  TGraphToolsForm* herramientas = nullptr;
};

// Runs the analysis on the operator's active partition and sets its AlgoritmoEjecutado. No
// records, or fewer than two complete groups, set the operator's error and write nothing.
void ComponentesPrincipales(TOperGen& op, TOpcionesACP& opciones,
                            const TDestinoDeGraficos& destino);

}  // namespace corvana
