// Installs the data-management dialogs in the data layer's registry (RegistroDeGestion), so
// that the data window's tool commands find them; called once at start-up.
#pragma once

namespace corvana {

void RegistrarGestionDeDatos();

}  // namespace corvana
