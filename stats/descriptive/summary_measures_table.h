// The table of a summary-measures run in the result document, in either layout: the header
// once per run, then the rows of each group of each partition, and the end of the one table
// after the last partition. It writes what it is given; the run reads the groups.
#pragma once

#include <string>
#include <vector>

#include "stats/descriptive/summary_measures.h"

namespace corvana {

class TResultado;
class TvectorReal;

// The labels a run's table is headed with.
struct TRotulosDeMedidasResumen {
  std::vector<std::string> porVariables;   // the by-variables
  std::vector<std::string> clasificacion;  // the classification variables
  std::vector<std::string> variables;      // the dependent variables, in selection order
  std::string frecuencia;                  // empty without a frequency variable
};

class TTablaDeMedidasResumen {
 public:
  TTablaDeMedidasResumen(TResultado& resultado, TTipoDePercentil tipo,
                         std::vector<TMedidaElegida> medidas, TRotulosDeMedidasResumen rotulos);

  // The frequency subtitles and the header cells. The vertical header names the
  // by-variables only while a partition key is active.
  void EncabezamientoHorizontal();
  void EncabezamientoVertical(bool claveActiva);

  // Horizontal: one row for a group's variable (0-based), its values and the number of the
  // group's records whose value is missing.
  void FilaHorizontal(const std::string& clave, const std::string& tratamiento, int variable,
                      const TvectorReal& valores, int faltantes);
  // Vertical: one row per measure for a group, one column per variable.
  void FilasVerticales(const std::string& clave, const std::string& tratamiento,
                       const std::vector<const TvectorReal*>& columnas,
                       const std::vector<int>& faltantes);

  // After the last group of a partition: the table ends after the last key of the run, or
  // when the run has no keys; otherwise the next partition follows after an empty row.
  void Terminar(bool ultimaClave, bool hayClaves);

 private:
  void Frecuencia();
  // The cells that begin a row: the partition key's parts and the treatment's label with
  // its packed dates written as dates.
  void Claves(const std::string& clave, const std::string& tratamiento);
  double Valor(const TMedidaElegida& m, const TvectorReal& v, int faltantes) const;

  TResultado& r_;
  TTipoDePercentil tipo_;
  std::vector<TMedidaElegida> medidas_;
  TRotulosDeMedidasResumen rotulos_;
};

}  // namespace corvana
