// The child windows of the main window as the main window sees them, and the places where
// each kind of child (and the R connector) registers itself. The windows live in lower
// layers; each comes with a small adapter in the shell that implements its interface here
// and registers a factory, so the main window never names a concrete window class.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QMenuBar;
class QAction;
class QWidget;

namespace corvana {

class TGrilla;
class TResultado;

// The tags that tell the children apart.
inline constexpr int TagVentanaDeDatos = 10;
inline constexpr int TagVentanaDeResultados = -10;
inline constexpr int TagVentanaDeGraficos = -20;
inline constexpr int TagVentanaR = -30;
inline constexpr int TagVentanaDeHerramientasGraficas = -30;
inline constexpr int TagVentanaPrincipal = -40;

// A child of the main window's MDI area. The edit commands are those the main window's
// Edit menu sends to the active child; a kind that has no such command leaves it empty.
class VentanaHija {
 public:
  virtual ~VentanaHija() = default;
  virtual int Tag() const = 0;
  // The widget shown in the MDI area; the child keeps it alive for its own lifetime.
  virtual QWidget* Widget() = 0;
  // The child's own top menus, which join the main menu bar while the child is active.
  virtual std::vector<QMenu*> MenusPropios() { return {}; }
  virtual void Cortar() {}
  virtual void Copiar() {}
  virtual void Pegar() {}
  virtual void Deshacer() {}
  virtual void SeleccionarTodo() {}
  virtual void Imprimir() {}
  // The child's own close question (save an edited table, an edited script). False when
  // the user cancelled, which cancels the closing of the whole program.
  virtual bool ConsultarCierre() { return true; }
};

// The data window: one per open table.
class VentanaDeDatos : public VentanaHija {
 public:
  int Tag() const override { return TagVentanaDeDatos; }
  // Sets the file name, decides the table type from it and records it among the open tables.
  virtual void SetFileName(const std::string& nombre) = 0;
  virtual std::string GetFileName() const = 0;
  // Reads the table: 1 opened, 2 cancelled by the user, 3 failed.
  virtual int AbrirTabla(const std::string& nombre) = 0;
  // After a failed AbrirTabla, what its reader found wrong in the file; empty when it said
  // nothing.
  virtual std::string MotivoDelFallo() const { return {}; }
  // Makes the window's table the active table (lastdata) and refreshes the window.
  virtual void FormActivate() = 0;
  virtual void ActualizarBarraEstado() = 0;
  virtual TGrilla* LaTabla() = 0;
  // The table type is an imported one or the new-table type, so it counts as edited.
  virtual bool TablaImportadaONueva() const = 0;
  // The close question of the "Cerrar tabla" command, asked whatever keys are held: its
  // shortcut Ctrl+W holds Ctrl by itself, which would otherwise skip the question.
  virtual bool ConsultarCierreSinOmitir() { return ConsultarCierre(); }
  virtual void GuardarTabla() = 0;
  virtual void GuardarTablaComo() = 0;
  // Fits the window to its table, after a paste.
  virtual void AjustarAnchoVentana() = 0;
  // Copy and paste with the column names as the first line follow the table's
  // copiarnombres flag, which the main window sets first.
};

// The program-wide output window (at most one).
class VentanaDeResultadosHija : public VentanaHija {
 public:
  int Tag() const override { return TagVentanaDeResultados; }
  // Loads a results file into the window's result list.
  virtual void Cargar(const std::string& archivo) = 0;
  // Shows the selected result (the tab-click handler).
  virtual void TabSetClick() = 0;
  // The load-results action run with the given file name.
  virtual void ActionCargarResultados(const std::string& archivo) = 0;
  // Takes a finished result document as a new tab named by the nickname.
  virtual void Agregar(std::unique_ptr<TResultado> resultado, const std::string& apodo) = 0;
};

// The graph window (at most one) over the program-wide graph collection.
class VentanaDeGraficos : public VentanaHija {
 public:
  int Tag() const override { return TagVentanaDeGraficos; }
  // Appends the graphs of a graph file to the collection.
  virtual void CargarArchivo(const std::string& archivo) = 0;
  // The open-graph action run with the given file name.
  virtual void AbrirGrafico(const std::string& archivo) = 0;
  // The load item: asks for a graph file and opens it.
  virtual void ItemCargarClick() = 0;
  virtual void Guardar() = 0;
  virtual void GuardarComo() = 0;
  // The collection's file name (empty when none) and whether it changed since saved.
  virtual std::string ArchivoDeLaColeccion() const = 0;
  virtual bool ColeccionModificada() const = 0;
  // Deletes every graph of the collection.
  virtual void EliminarTodos() = 0;
  // The number of tabs (one per graph).
  virtual int CantidadDePestanas() const = 0;
  // Brings the window forward and shows its newest tab.
  virtual void Activar() = 0;
};

// The graph tools window (at most one), made together with the graph window.
class VentanaDeHerramientasGraficas : public VentanaHija {
 public:
  int Tag() const override { return TagVentanaDeHerramientasGraficas; }
};

// The R script window.
class VentanaR : public VentanaHija {
 public:
  int Tag() const override { return TagVentanaR; }
  virtual void CargarPrograma(const std::string& archivo) = 0;
  virtual void cargarEspacioDeTrabajo(const std::string& archivo) = 0;
};

// What the main window needs from the subsystems below it. Every entry may be empty: the
// main window then goes without (no window is made, R stays off, no menu is added).
struct RegistroDeLaVentanaPrincipal {
  std::function<std::unique_ptr<VentanaDeDatos>()> crearVentanaDeDatos;
  std::function<std::unique_ptr<VentanaDeResultadosHija>()> crearVentanaDeResultados;
  std::function<std::unique_ptr<VentanaDeGraficos>()> crearVentanaDeGraficos;
  std::function<std::unique_ptr<VentanaDeHerramientasGraficas>()> crearHerramientasDeGraficos;
  std::function<std::unique_ptr<VentanaR>()> crearVentanaR;

  // Starts and configures the R connector; true when it answers.
  std::function<bool()> ActivarR;
  // Ends the connector process, when one was started.
  std::function<void()> cerrarConectorR;
  // Adds the R menu with the R window action to the menu bar.
  std::function<void(QMenuBar*, QAction*)> AgregarMenuR;
  // Adds menu items for the add-on R scripts found in the folder.
  std::function<void(QMenuBar*, const std::string&)> agregarmenusparascriptsdeR;
  // Adds the references submenu under "Ayuda".
  std::function<void(QMenuBar*)> AgregarMenuReferencias;
  // Registers the program's file types with the user's desktop.
  std::function<void()> registrarExtensiones;
  // Writes the table's pending copy to the clipboard.
  std::function<void(TGrilla&)> copytoclipboarbuffer;
  // The microarray file readers, which fill a new empty table.
  std::function<void(const std::string&, TGrilla&)> LeerArchivosMEV;
  std::function<void(const std::string&, TGrilla&)> LeerArchivosGAL;
  // Shows the converter of older table files.
  std::function<void(QWidget*)> mostrarConvertidorDeTablas;
};

// The registry the program fills at start-up, before the main window is created.
RegistroDeLaVentanaPrincipal& RegistroDeVentanas();

}  // namespace corvana
