// The frame of the principal components runs: a table, the recording UI and an operator that
// runs the analysis with the test's options into the test's graph collection, with USArrests
// at hand and readers of the result document's blocks and of the saved cells.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "charts/graph_collection.h"
#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "stats/multivariate/principal_components_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/principal_components_reference.h"

namespace corvana::prueba {

inline const Textos kVariablesDeArrestos = {"Murder", "Assault", "UrbanPop", "Rape"};

class CorridaDeACP : public CorridaDePrueba {
 protected:
  CorridaDeACP() : CorridaDePrueba(2001) {
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      ComponentesPrincipales(o, opciones, {.graficos = &graficos});
    };
  }

  // USArrests in columns 1 to 4.
  void Arrestos() {
    for (int j = 1; j <= 4; ++j) {
      std::vector<double> v;
      for (int i = 0; i < 50; ++i)
        v.push_back(referencia_acp::Arrestos[static_cast<std::size_t>(i * 4 + j - 1)]);
      Columna(j, kVariablesDeArrestos[static_cast<std::size_t>(j - 1)], tdReal, Celdas(v));
    }
    s.roles = {{TCajaDeRol::Y, kVariablesDeArrestos}};
  }
  // The texts of the blocks of a kind ("<H1>" titles, "<H2>" subtitles), in order.
  Textos Bloques(const std::string& marca) const {
    Textos t;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == marca) t.push_back(l[i + 1]);
    return t;
  }
  int ColumnaDe(const std::string& etiqueta) const { return tabla.tabla->IndiceDe(etiqueta, 2); }
  double Celda(int fila, int columna) const {
    const std::string c = tabla.tabla->LeerCelda(Row{fila}, Col{columna});
    return c.empty() ? std::nan("") : RtlFormat::TextoAReal(c, '.').value_or(std::nan(""));
  }

  TOpcionesACP opciones;
  TGraficos graficos;
};

}  // namespace corvana::prueba
