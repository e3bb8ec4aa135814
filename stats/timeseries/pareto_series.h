// TPareto: one bar series of a Pareto diagram of defect types. Each Y variable of the
// operator is one error type counting defects per record; the series holds each type's
// share of the grand total over the records it reads (all of the partition or one
// treatment's), draws them as stacked bars of sub-kind 2 on a categorical X axis, and writes
// the frequency table. It adds nothing to the graph-file record of its base: a diagram saved
// and opened again is a plain stacked-bar series.
#pragma once

#include <string>
#include <vector>

#include "charts/series.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TOperGen;

class TPareto : public TSerie {
 public:
  explicit TPareto(TGrafico* TheOwner);

  // Draws as a plain series of its kind.
  void Show(TCanvas& canvas) override;

  // The divisor of the relative frequencies: max(value, 1).
  void Seterrorestotales(int valor);
  int Geterrorestotales() const { return Ferrorestotales; }
  void SetListadeErrores(std::vector<std::string> nombres);
  const std::vector<std::string>& ListadeErrores() const { return FListadeErrores; }

  // Reads the counts of the error types (the operator's Y columns over the partition, read
  // once by the caller): per type, value = sum of the valid counts over the divisor,
  // frequency = that sum rounded (halves to even), case = the number of valid counts.
  void cargardatos(const std::vector<TvectorReal>& columnas);
  // With `ConGrafico` one stacked-bar item per type at X = its position, labelled with its
  // name, on a categorical X axis; then the frequency table, rows by the grand totals.
  void execute(bool ConGrafico);

  TOperGen* Metodo = nullptr;
  int tratamientoactivo = -1;  // index in the operator's treatment list; -1 all records
  const TvectorReal* VectorDeErroresTotales = nullptr;  // grand totals, not owned
  TvectorReal FrecuenciaDeErrores;

 private:
  void TablaDeFrecuencias();

  std::vector<std::string> FListadeErrores;
  int Ferrorestotales = 1;
};

// A real rounded to the nearest integer, halves to the even neighbour.
double RedondeoDePareto(double x);

}  // namespace corvana
