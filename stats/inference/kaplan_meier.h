// TKaplanMeier: product-limit (Kaplan-Meier) survival curves of one or more groups from a
// survival time and a censoring code per record (1 death, 2 censored, anything else at risk
// to the end; times taken by their integer part). It builds the survival table, compares the
// groups with the log-rank chi-square and draws the curves as one graph of the collection.
#pragma once

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TGraficos;
class TOperGen;

class TKaplanMeier {
 public:
  // The columns of TablaActuarial; the last two are never filled.
  enum ColumnaDeLaTabla {
    kmCaso = 1,  // position of the step's last record among the group's sorted records
    kmTiempo,
    kmExpuestos,  // at risk before the step
    kmMuertos,
    kmSobrevida,
    kmErrorEstandar,
    kmGrupo,  // 0-based, in the order of the groups
  };
  static constexpr int ColumnasDeLaTabla = 9;

  // Builds TablaActuarial from datos: for each group a starting row (case missing, time 0,
  // survival 1), one row per time with deaths, a closing row when the last step had none and
  // records remain at risk; a group with deaths at time 0 loses its starting row. The
  // standard error is Greenwood's, S sqrt(sum d / (n (n - d))) over the steps so far, and
  // missing where the survival is 0.
  void execute();
  // The log-rank chi-square over the groups with expected deaths (a group without records
  // at risk at any death has none and would only add 0/0), on one degree of freedom less
  // than their number: chi, p and gl, with every group's observed and expected deaths. With
  // fewer than two such groups there is no test: chi and p missing, gl 0.
  void LogRankTest();
  // Builds the graph of the curves, one scatter series per group joined as a step function,
  // and adds it to Graficos; nothing without a collection. Reads the operator's treatments
  // for the legend and its partition for the subtitle.
  void show();

  int Grupos() const { return datos.GetColumns() / 2; }

  bool TablaCalculada = false;
  TStatMatrix TablaActuarial;
  // Two columns per group, in the order of the groups: the times and the codes. Each column
  // holds as many elements as its group has records.
  TStatMatrix datos;
  // The collection that receives the graph, and the operator (neither owned).
  TGraficos* Graficos = nullptr;
  TOperGen* Metodo = nullptr;
  // Per group, in the order of the groups: the deaths, and the deaths expected at the steps
  // with deaths had every group the pooled death rate of the step.
  TvectorReal Observadas, Esperadas;
  double chi = MissingValue;
  double p = MissingValue;
  int gl = 0;
};

}  // namespace corvana
