// A new table starts with two columns; a result of one column read into it leaves one.
#pragma once

namespace corvana {

class TGrilla;

// Deletes column 2 when it holds no cell text, so that a second column with data is never
// thrown away.
void QuitarSegundaColumnaVacia(TGrilla& tabla);

}  // namespace corvana
