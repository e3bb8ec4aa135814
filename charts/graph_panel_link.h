// What makes the floating panel window that shows a graph apart from the graph window: the
// panel window installs its maker at start-up. The panel is a surface that every later
// drawing of its graph reaches; the graph owns it.
#pragma once

#include <functional>
#include <memory>

#include "charts/drawing_surface.h"

namespace corvana {

class TGrafico;

// A panel is a surface of its own size: the graph draws into it only while the panel makes
// itself the graph's surface. After a drawing on another surface the graph asks it to show
// the graph again; before the graph is released it lets the panel go.
class TPanelDeGrafico : public TLienzo {
 public:
  virtual void Refrescar() = 0;
  virtual void SoltarGrafico() = 0;
};

using CreadorDePanelDeGrafico = std::function<std::unique_ptr<TPanelDeGrafico>(TGrafico& grafico)>;

// The maker in force; empty until one is installed (no panel can be shown).
const CreadorDePanelDeGrafico& CreadorDePanel();
void InstalarCreadorDePanel(CreadorDePanelDeGrafico crear);

}  // namespace corvana
