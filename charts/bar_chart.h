// TBarChart: the builder of bar charts, box plots, dot plots and dot-density plots. For one
// partition of its operator it puts into its graph one series per chosen variable, one
// item per group of cases in the order the groups first occur, and sets the axes for them.
#pragma once

#include <string>

#include "charts/chart_builder.h"

namespace corvana {

class TError;

class TBarChart : public TChart {
 public:
  void execute() override;

  // The X axis shows the groups as categories even when the criterion is numeric.
  bool EjeXCategorico = true;
};

// The error measure of a series for the dialog's item (0 "Ninguna" .. 7 "Constante"), the
// level in per cent and the constant length.
void FijarMedidaDeError(TError& error, int errorTipo, int confianza, double constante);

// What a bar series' name says after ": " for a representation (1 median .. 5 maximum);
// empty for the mean and for none.
std::string SufijoDeRepresentacion(int subtipo);

// The X position of a group named by a numeric or date criterion: its (padded) number, or the
// day number of its packed date; missing when the name holds none.
double PosicionDeTratamiento(const std::string& nombre, bool fecha);

}  // namespace corvana
