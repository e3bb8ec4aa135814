// "Cruzar variables para formar una nueva variable": whole columns selected are joined
// cell by cell into one new column; any other selection opens the crossing dialog.
#pragma once

namespace corvana {

class TGrilla;

// Two or more whole columns: a new last column labelled with their labels one after the
// other, each cell their formatted, trimmed cells one after the other. Otherwise the
// crossing dialog runs on the active table through its operator, and nothing else happens.
void ActionCruzarColumnasExecute(TGrilla& tabla);

}  // namespace corvana
