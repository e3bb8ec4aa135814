// The frame of the control-chart engine's headless tests: a run of the chosen kind through
// the analysis frame, its graphs and result tables, and readers of the chart's cut lines.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "stats/timeseries/control_chart_run.h"
#include "tests/charts/graph_window_double.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana::prueba {

template <std::size_t N>
std::vector<double> Vector(const double (&a)[N]) {
  return std::vector<double>(std::begin(a), std::end(a));
}

inline std::vector<std::string> Cortes(const TEje& eje) {
  std::vector<std::string> t;
  for (int i = 0; i < eje.PuntosDeCorte->Count(); ++i) t.push_back(eje.PuntosDeCorte->Strings(i));
  return t;
}

class CorridaDeControl : public CorridaDePrueba {
 protected:
  CorridaDeControl() {
    algoritmo = [this](TOperGen& o) { DiagramaDeControl(o, opciones, graficos); };
    op.OpcionesSelector =
        TopcionesSelector{TOpSel::Xoptativas, TOpSel::Zoptativas, TOpSel::ZaceptaClasificatorias};
    op.SetXlabel("Total sub-grupos");
    op.SetZlabel("Tiempo(Opcional)");
  }
  bool Correr(Tdiagrcontrolset tipo) {
    opciones.tipo = tipo;
    graficos.limpiar();
    return CorridaDePrueba::Correr();
  }
  // Graph g (from 1) of the last run, or the last graph.
  const TGrafico& Grafico(int g = 0) const {
    return *graficos.GetGrafico(g > 0 ? g - 1 : graficos.Count() - 1);
  }
  const TSerie& Serie() const { return *Grafico().getSerie(0); }
  const TEje& EjeY(int g = 0) const { return Grafico(g).coordenadas->PrimerEjeY(); }
  std::vector<Filas> Tablas() const { return TablasDe(*op.Resultado); }
  // The three values of a limits table (by default the last): upper, centre, lower.
  std::vector<double> TablaDeLimites(int t = -1) const {
    const std::vector<Filas> tablas = Tablas();
    const Filas f = tablas[t < 0 ? tablas.size() - 1 : static_cast<std::size_t>(t)];
    EXPECT_EQ(f.size(), 4u);
    std::vector<double> v;
    for (std::size_t i = 1; i < f.size(); ++i) v.push_back(Numero(f[i][1]));
    return v;
  }

  TGraficos graficos;
  TOpcionesDiagramaDeControl opciones;
  VentanaDeGraficosDePrueba ventanaDeGraficos;
};

}  // namespace corvana::prueba
