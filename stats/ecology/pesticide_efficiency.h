// The corrected efficiencies of an insecticide trial: every treatment against the chosen
// control, from the insects counted before the application and on each later date.
#pragma once

namespace corvana {

class TOperGen;

// Ta, Td: the treated plot before and after the application; Ca, Cd: the control plot.
// Each gives MissingValue when the index is undefined and 0 for a negative efficiency.
double HendersonTiltonIndex(double Ta, double Td, double Ca, double Cd);
double AbbottIndex(double Ta, double Td, double Ca, double Cd);

// Writes, for the operator's active partition (treatments identified), the header with the
// control (0-based treatment index) and the "Henderson - Tilton" and "Abbott" tables.
void IndicesDeEficiencia(TOperGen& op, int control);

}  // namespace corvana
