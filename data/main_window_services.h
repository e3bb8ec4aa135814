// What the data layer asks of the main window, which lives above it in the program shell:
// opening tables, the lists of open and recent files, the repeat-last-analysis item and the
// hand-over of a pending copy. The shell implements this and installs it at start-up.
#pragma once

#include <QtCore/QSize>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace corvana {

class TablaDeVentana;
class TGrilla;

class ServiciosDeVentanaPrincipal {
 public:
  virtual ~ServiciosDeVentanaPrincipal() = default;

  virtual void FijarTitulo(const std::string& titulo) = 0;
  // File names of the open tables.
  virtual std::vector<std::string>& TablasAbiertas() = 0;
  // Recent files, most recent first.
  virtual std::vector<std::string>& UltimosArchivosAbiertos() = 0;
  // The File menu; the recent-file entries start at PuntoDeInsersionListaArchivo.
  virtual QMenu* MenuArchivo() = 0;
  // Shows a text in the main window's one-line field and repaints it at once.
  virtual void EscribirEnEdit1(const std::string& texto) = 0;
  // The size of the main window, within which data windows fit themselves.
  virtual QSize TamanioDeVentana() const = 0;

  // Shows the data window open on the file, or opens the file (a new table when no name is
  // given) in a new data window.
  virtual void AbrirTabla(const std::optional<std::string>& archivo) = 0;
  // Rebuilds the recent-file entries of the File menu (at most 4).
  virtual void ActualizarListadeArchivosUsados() = 0;
  // Gives Ctrl+R to the item (a menu item or an action) and remembers it with the active table.
  virtual void ActualizarLastMenu(QAction* item) = 0;
  // Hands the pending copy of a table to the system clipboard and forgets it.
  virtual void ApplicationEvents1Deactivate() = 0;
  // Opens a file given on the command line, in the window its extension calls for.
  virtual void abrirtablapordobleclic(const std::string& archivo) = 0;

  // MDIChildren as the tools that list the open tables read it: the tables of the open data
  // windows in stacking order, the one at the back first and the front one last. None
  // without windows.
  virtual std::vector<TablaDeVentana*> VentanasDeDatos() { return {}; }
  // ActionAbrirTabla: the open-file action of the File menu (the file dialog, then every
  // chosen file opened in the window its kind calls for). Nothing without windows.
  virtual void ActionAbrirTabla() {}
};

// Position in the File menu from which the recent-file entries are listed.
inline int PuntoDeInsersionListaArchivo = 0;
// The modal result of the variable-generator dialog, kept for the main window.
inline int Return = 0;

// The main window; none until the shell installs it (and in tests and batch runs).
ServiciosDeVentanaPrincipal* CorvaMainForm();
void InstalarCorvaMainForm(ServiciosDeVentanaPrincipal* ventana);

// Opens a new, empty table in a data window of the main window and hides it, so that the
// caller fills it unseen and then shows it. Null without a main window or when no new table
// opened (never the table that was active before).
TGrilla* AbrirTablaNuevaOculta();

}  // namespace corvana
