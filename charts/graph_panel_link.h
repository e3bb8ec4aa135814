// What makes the floating panel window that shows a graph apart from the graph window: the
// panel window installs its maker at start-up. The panel is a surface that every later
// drawing of its graph reaches; the graph owns it.
#pragma once

#include <functional>
#include <memory>

namespace corvana {

class TGrafico;
class TLienzo;

using CreadorDePanelDeGrafico = std::function<std::unique_ptr<TLienzo>(TGrafico& grafico)>;

// The maker in force; empty until one is installed (no panel can be shown).
const CreadorDePanelDeGrafico& CreadorDePanel();
void InstalarCreadorDePanel(CreadorDePanelDeGrafico crear);

}  // namespace corvana
