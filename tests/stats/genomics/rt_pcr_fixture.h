// A real-time PCR table for the comparison's tests: a treatment column, three target and three
// reference Cq columns and the two efficiency columns, one record per biological replicate,
// run through the analysis frame with the options and the graph collection of the test.
#pragma once

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "charts/graph_collection.h"
#include "stats/genomics/rt_pcr_comparison.h"
#include "tests/charts/graph_window_double.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana::prueba {

// One record: its treatment text, target and reference efficiencies (NaN an empty cell),
// target Cq t1..t3 and reference Cq q1..q3.
struct RegistroRTPCR {
  std::string tratamiento;
  double et, er;
  double t[3], q[3];
};

// Three conditions; two missing target cells, two missing reference cells, one condition of
// two replicates.
inline std::vector<RegistroRTPCR> TresCondiciones() {
  const double na = std::nan("");
  return {{"ctl", 1.92, 1.85, {24.10, 24.35, 24.22}, {18.02, 18.11, 17.95}},
          {"ctl", 1.95, 1.88, {24.60, na, 24.48}, {18.40, 18.31, 18.36}},
          {"ctl", 1.90, 1.86, {23.90, 24.05, 24.01}, {17.88, 17.80, na}},
          {"t1", 1.93, 1.87, {22.15, 22.30, 22.08}, {18.10, 18.25, 18.02}},
          {"t1", 1.91, 1.84, {21.80, 21.95, na}, {17.95, na, 18.05}},
          {"t1", 1.94, 1.86, {22.40, 22.52, 22.33}, {18.30, 18.22, 18.41}},
          {"t2", 1.89, 1.83, {25.30, 25.12, 25.41}, {18.60, 18.52, 18.70}},
          {"t2", 1.90, 1.85, {25.05, 25.22, na}, {na, 18.44, 18.51}}};
}

class CorridaRTPCR : public CorridaDePrueba {
 protected:
  CorridaRTPCR() : CorridaDePrueba(24) {
    Graficos = std::make_unique<TGraficos>();
    algoritmo = [this](TOperGen& o) {
      CompararExpresionRelativaRTPCR(o, opciones, conGraficos ? Graficos.get() : nullptr);
    };
    op.SetYlabel("\"Target\"");
    op.SetXlabel("Tratamientos");
    op.SetZlabel("\"Reference\"");
    op.OpcionesSelector = TopcionesSelector{TOpSel::Woptativas, TOpSel::Foptativas};
    for (int j = 7; j <= 9; ++j) tabla->AsignarColumna(j);
  }
  ~CorridaRTPCR() override { Graficos.reset(); }

  // Fills the table with the records; the efficiency columns take roles when conEficiencias.
  void Cargar(const std::vector<RegistroRTPCR>& registros, bool conEficiencias = true) {
    Textos trat;
    std::vector<double> et, er, t[3], q[3];
    for (const RegistroRTPCR& r : registros) {
      trat.push_back(r.tratamiento);
      et.push_back(r.et);
      er.push_back(r.er);
      for (int k = 0; k < 3; ++k) {
        t[k].push_back(r.t[k]);
        q[k].push_back(r.q[k]);
      }
    }
    Columna(1, "trat", tdCategoria, trat);
    for (int k = 0; k < 3; ++k) {
      Columna(2 + k, "t" + std::to_string(k + 1), tdReal, Celdas(t[k]));
      Columna(5 + k, "q" + std::to_string(k + 1), tdReal, Celdas(q[k]));
    }
    Columna(8, "ew", tdReal, Celdas(et));
    Columna(9, "ef", tdReal, Celdas(er));
    s.roles = {{TCajaDeRol::Y, {"t1", "t2", "t3"}},
               {TCajaDeRol::X, {"trat"}},
               {TCajaDeRol::Z, {"q1", "q2", "q3"}}};
    if (conEficiencias) {
      s.roles.push_back({TCajaDeRol::W, {"ew"}});
      s.roles.push_back({TCajaDeRol::F, {"ef"}});
    }
  }

  // The texts of the document's titles and subtitles, in order.
  Textos Encabezados() const {
    Textos t;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "<H1>" || l[i] == "<H2>") t.push_back(l[i + 1]);
    return t;
  }

  TOpcionesRTPCR opciones;
  bool conGraficos = false;
  VentanaDeGraficosDePrueba ventanaDeGraficos;
};

}  // namespace corvana::prueba
