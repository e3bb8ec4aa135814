// How the graph window keeps the graph tools window in step with the current graph: it finds
// the tools window's controls by their names and sets them from the graph. A control the
// tools window lacks is left out.
#pragma once

#include <string>

#include "charts/movable_text.h"

class QWidget;

namespace corvana {

class EnlaceConHerramientasDeGrafico;
class TGrafico;

// Hides the option panels of the series kinds ("gbErrores", "gbOpcionesBoxPlot", ...).
void OcultarPanelesDeOpciones(QWidget& herramientas);
// Empties the series list, the X-axis category list and the X-axis and Y-axis cut lines.
void VaciarHerramientas(QWidget& herramientas);
// Fills the title, X-axis, Y-axis and series controls from the graph, with the change
// handlers of the decimals, ticks, visible categories and follow-the-minimum controls held
// back, and locks the controls of the attributes the graph takes from a followed format.
void LlenarHerramientas(EnlaceConHerramientasDeGrafico& herramientas, TGrafico& grafico);
// Fills the Y-axis controls from Y axis q of the graph, as its page shows it: the axis number
// in "LabelY", "sbEjeYEliminar" enabled for every axis but the first, then the axis' own
// fields as the full fill writes them.
void LlenarEjeYElegido(EnlaceConHerramientasDeGrafico& herramientas, TGrafico& grafico, int q);

// A text field of the tools window as the chart model writes into it (the title fields);
// found by its name at each write, so it follows the tools window as it comes and goes.
class CajaDeHerramientas final : public TCajaDeTexto {
 public:
  explicit CajaDeHerramientas(const char* nombre) : nombre_(nombre) {}
  void SetText(const std::string& texto) override;

 private:
  const char* nombre_;
};

}  // namespace corvana
