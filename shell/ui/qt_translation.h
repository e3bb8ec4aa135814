// Qt's own texts in the program's language: the standard dialogs (files, colours, fonts,
// printing) and the standard buttons speak Spanish, from the translation catalogue that Qt
// ships.
#pragma once

namespace corvana {

// Installs Qt's Spanish catalogue ("qtbase_es" from Qt's translations folder) into the running
// application, once; false when the catalogue is not installed, in which case Qt's texts stay
// English.
bool InstalarTraduccionDeQt();

}  // namespace corvana
