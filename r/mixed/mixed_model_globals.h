// The state that every mixed-model writer and printer reads: the R name of the data frame of
// the current analysis, and whether the packages of the p-value corrections are in R.
#pragma once

#include <string>

namespace corvana {

// Set by the mixed-model dialogs when they pass the table to R; empty otherwise.
inline std::string misdatos;
// Biobase and multtest are available in the connector's R; set when a dialog is created.
inline bool LibreriaBIOBASEYMULTTESTDisponible = false;

}  // namespace corvana
