// What the graph window asks of the graph tools window, which is made beside it and keeps the
// current graph's settings in its controls. The graph window fills those controls itself,
// finding them by their names in the tools window's widget; the tools window installs its
// link when it is made and removes it when it goes.
#pragma once

class QIcon;
class QWidget;

namespace corvana {

class TSerie;

class EnlaceConHerramientasDeGrafico {
 public:
  virtual ~EnlaceConHerramientasDeGrafico() = default;
  // The tools window, whose child controls carry their names ("edTitulo", "LbSeries", ...).
  virtual QWidget* Ventana() = 0;
  // The window's tag: -1 while the graph window fills it, so that its own change handlers
  // leave the graph alone, 0 otherwise.
  virtual int Tag() const = 0;
  virtual void SetTag(int tag) = 0;
  // Refresh the minimum and maximum fields of the X and Y axes and the series list's marks
  // from the current graph.
  virtual void UpdateEjeXEdits() = 0;
  virtual void UpdateEjeYEdits() = 0;
  virtual void UpdateLbSeries() = 0;
  // Fills the Y-axis page from the graph's current Y axis, after a click in the graph window
  // made another axis current.
  virtual void LlenarPaginaEjeY() = 0;
  // Picture i of the window's image list; a null icon when there is none.
  virtual QIcon Imagen(int i) const = 0;
  // Brings the window to the front in normal state.
  virtual void AlFrente() = 0;
  virtual void Cerrar() = 0;
  // Shows or hides the option panel of the series' kind and, when shown, fills it from the
  // series. Unless a window fills its panels, only the panel named by the series' options
  // shows or hides.
  virtual void MostrarPanelDeSerie(TSerie& serie, bool visible);
  // Apply the pie or the star panel's options to every series of the current graph again
  // and redraw it; nothing unless a window holds those panels.
  virtual void AplicarOpcionesDeTortas() {}
  virtual void AplicarOpcionesDeEstrellas() {}
};

// The tools window's link; none while there is no tools window.
EnlaceConHerramientasDeGrafico* HerramientasDeGrafico();
// Installs a link (not owned); nullptr when the window goes.
void InstalarHerramientasDeGrafico(EnlaceConHerramientasDeGrafico* enlace);

}  // namespace corvana
