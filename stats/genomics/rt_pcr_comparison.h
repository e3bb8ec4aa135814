// Relative expression of a target gene between experimental conditions from real-time PCR
// quantification cycles, normalised by a reference gene and corrected by the two genes'
// amplification efficiencies: for every pair of conditions the ratio, the bootstrap standard
// errors of the ratio and of its base-2 logarithm, a randomisation p-value that reallocates
// biological replicates between the two, and one bar chart per condition taken as control.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/genomics/rt_pcr_conditions.h"

namespace corvana {

class TGraficos;
class TOperGen;

// What the dialog collects for a run: the efficiencies in force before the first record
// with a W (F) value, the resampling cycles, the technical-replicate resampling
// (TRemuestreoSubmuestras) and the Y scale (0 linear, 1 log2).
struct TOpcionesRTPCR {
  double etarget = 1.8;
  double ERef = 1.8;
  int ciclos = 5000;
  int tiporemuestreosubmuestras = rsAleatorio;
  int scaletype = 1;
};

// The randomisation test of one pair. Only `pvalor` reaches the output.
struct TResultadoResumuestreo {
  double pvalor = 0;
  double media = 0;
  double desvio = 0;
  double razon = 0;
  double RIQ = 0;
  double min = 0;
  double max = 0;
};

// The conditions of one partition, in order of first appearance, under their names.
class TListaCondicionesExperimentales {
 public:
  TListaCondicionesExperimentales(int cliclosremuestreo, int tiporemuestreosubmuestras,
                                  int scaletype);

  // Reads the partition's records: one biological replicate each, under its compacted
  // treatment name (records with an empty name skipped), the efficiencies carried forward
  // from the last record with a W (F) value, starting from etarget (ERef).
  void CargarCondiciones(TOperGen& op, double etarget, double ERef);
  // Writes the result document into the operator's and adds the charts to `graficos` (none
  // when null). etarget and ERef are the efficiencies in force at the end of the loading.
  void show(TOperGen& op, TGraficos* graficos);
  void Limpliar();
  // Adds the condition only when no condition of that name (any letter case) exists.
  void AgregarCondicion(const std::string& nombre, std::unique_ptr<TCondicionExperimental> c);
  // 1-based, as every position of this class.
  TCondicionExperimental& GetCondicionExperimental(int i) const;
  int Count() const { return static_cast<int>(condiciones_.size()); }
  const std::string& Nombre(int i) const { return nombres_[static_cast<size_t>(i - 1)]; }
  // 1-based position of the condition of that name (any letter case), 0 when none.
  int Buscar(const std::string& nombre) const;

  // ratio(c, s) = ET(c)^(CqT(c) - CqT(s)) / ER(c)^(CqR(c) - CqR(s)); with remuestrear the
  // Cq means are two-stage bootstrap means (drawn BT(c), BT(s), BR(c), BR(s)). Not valid
  // (missing or NaN) when a mean is missing or the efficiency negative.
  double ratio(int control, int muestra, bool remuestrear) const;
  double ratiolog2(int control, int muestra, bool remuestrear) const;
  // The sample standard deviation of 500 bootstrap ratios (log2 ratios) whose denominator
  // is valid and above 1e-12 in size; NaN over fewer than two.
  double errorestandar(int control, int muestra) const;
  double errorestandarlog2(int control, int muestra) const;
  // Seeds the generator with 3141592 and ranks the observed ratios among B reallocations.
  void pvaloresyotros(int control, int muestra, TResultadoResumuestreo& r) const;
  // One reallocation of the pooled replicates of control and sample into two
  // pseudo-conditions as large as the sample; NaN when a drawn replicate has no admissible
  // technical value.
  double resamplingRRT(int control, int muestra) const;

  int cliclosremuestreo;
  int tiporemuestreosubmuestras;
  int scaletype;
  // The efficiencies in force after the loading, and the W and F labels (empty without
  // the column), for the efficiency line of the document.
  double etarget = 1.8;
  double ERef = 1.8;
  std::string etiquetaW, etiquetaF;

 private:
  double ErrorEstandar(int control, int muestra, bool log2) const;
  // The pair {i, j}'s p-value, computed by show.
  double PvalorDe(int i, int j) const;
  void MostrarGraficos(TOperGen& op, TGraficos& graficos) const;

  std::vector<std::string> nombres_;
  std::vector<std::unique_ptr<TCondicionExperimental>> condiciones_;
  std::vector<double> pvalores_;  // n x n, row-major, filled by show
};

// The text of a bar: "(p=0.0123)" with 4 decimals, or "(p<0.0001)" at and below 0.0001;
// empty for a missing p-value.
std::string RotuloDelPvalorRTPCR(double p);

// The operator's run for one partition with the options read from the dialog.
void CompararExpresionRelativaRTPCR(TOperGen& op, const TOpcionesRTPCR& opciones,
                                    TGraficos* graficos);

}  // namespace corvana
