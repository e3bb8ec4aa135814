// Data tools that insert columns into the table they read move the columns after the
// insertion one place on; the roles of the run name their columns by position, so they are
// brought back to their columns after every insertion.
#pragma once

namespace corvana {

class TOperGen;

// Every role entry of the operator, and of the selector it reads, takes the current position
// of its column, found by the column's internal name (which an insertion does not change).
void SeguirColumnasDeLosRoles(TOperGen& operador);

}  // namespace corvana
