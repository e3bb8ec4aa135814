// What the launch of analysis dialogs (shell/ui/analysis_launch.h) needs of the main
// window, which installs itself here; tests install a double.
#pragma once

#include <memory>
#include <string>

class QAction;

namespace corvana {

class TResultado;

// What the launch needs of the main window; the main window installs itself.
class AnfitrionDeAnalisis {
 public:
  virtual ~AnfitrionDeAnalisis() = default;
  virtual void ActualizarLastMenu(QAction* item) = 0;
  virtual void AgregarResultado(std::unique_ptr<TResultado>& resultado,
                                const std::string& apodo) = 0;
  // The graph window's Activar: forward, on its newest tab.
  virtual void ActivarGraficos() = 0;
  // Writes the pending copy of a table held as copied to the clipboard.
  virtual void EscribirCopiaPendiente() = 0;
  // Runs another command of the menu by its item's name.
  virtual void EjecutarComandoPorNombre(const std::string& nombre) = 0;
};
AnfitrionDeAnalisis* AnfitrionDeLanzamientos();
void InstalarAnfitrionDeLanzamientos(AnfitrionDeAnalisis* anfitrion);

}  // namespace corvana
