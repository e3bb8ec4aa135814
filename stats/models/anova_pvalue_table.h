// The summary of an analysis of variance run for many responses: the p-value lines the run
// collected (one per response and partition) become a new data table of the program.
#pragma once

#include <string>
#include <vector>

namespace corvana {

// Opens a new table "Tabla de p-valores" through the main window with one column per
// by-variable (labelled `porVariables`), "Variable", one per model term (`terminos`, in model
// order) and "Error", all but the by-variable columns showing 6 decimals, and writes one row
// per line: the partition key split at ":" into the by-variable columns, then the line's
// other fields. The lines are consumed. Nothing when there are none or no main window.
void GenerarTabladePvalores(std::vector<std::string>& lineas,
                            const std::vector<std::string>& porVariables,
                            const std::vector<std::string>& terminos);

}  // namespace corvana
