// The minimum-spanning-tree graph through the analysis frame on the headless chart model: one
// tree series per pair of variables in one graph, records missing a value of the pair left out,
// the records' labels and table rows on the points (with partitions and inactive rows), the
// captions, a common vertical scale, the graphs of partitions shared or not, and no records.
#include "stats/multivariate/spanning_tree_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/multivariate/spanning_tree_series.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana {
namespace spanning_tree_run_test {

using prueba::Textos;

// A point as (x, y, table row, label).
struct Punto {
  double x, y;
  int fila;
  std::string rotulo;
  bool operator==(const Punto&) const = default;
  friend std::ostream& operator<<(std::ostream& o, const Punto& p) {
    return o << "(" << p.x << ", " << p.y << ", " << p.fila << ", " << p.rotulo << ")";
  }
};

std::vector<Punto> PuntosDe(const TSerie& serie) {
  std::vector<Punto> puntos;
  for (int i = 0; i < serie.Count(); ++i) {
    const TItemGrafico& p = *serie.Item(i);
    puntos.push_back({p.getxx(), p.GetYY(), static_cast<int>(p.FCasos.Getvalue(1)), p.GetRotulo()});
  }
  return puntos;
}

Textos EtiquetasDe(const TGrafico& g) {
  Textos e;
  for (int s = 0; s < g.Count(); ++s) e.push_back(g.getSerie(s)->getetiqueta());
  return e;
}

class CorridaDeArbol : public prueba::CorridaDePrueba {
 protected:
  CorridaDeArbol() {
    // As the form does without by-variables: not shown, the state accepted.
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      ArbolDeRecorridoMinimo(o, opciones, corrida, graficos);
    };
    op.SetYlabel("Eje Y");
    op.SetZlabel("Eje X");
  }
  // A new run: the form, and so the run's graph, are made for each run.
  bool CorrerDeNuevo() {
    corrida = {};
    return Correr();
  }

  TGraficos graficos;
  TGraficosDeLaCorrida corrida;
  TOpcionesArbol opciones;
};

// Records 2 and 5 lack one value of the pair (x, y1); labels with blanks around ":".
TEST_F(CorridaDeArbol, UnArbolPorParEnUnGraficoConRotulosYFilasDeLaTabla) {
  Columna(1, "x", tdReal, {"0", "3", "4", "10", "", "1"});
  Columna(2, "y1", tdReal, {"0", "", "1", "2", "8", "0"});
  Columna(3, "y2", tdReal, {"5", "6", "7", "8", "9", "4"});
  Columna(4, "lote", tdCategoria, {"a : 1", "b", " c :2 ", "d", "e", "f"});
  s.roles = {{TCajaDeRol::Y, {"y1", "y2"}}, {TCajaDeRol::Z, {"x"}}, {TCajaDeRol::Rotulo, {"lote"}}};
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(op.GraphicMethod);
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(EtiquetasDe(g), (Textos{"y1", "y2"}));
  const auto* primero = dynamic_cast<const TMSpanningTree*>(g.getSerie(0));
  const auto* segundo = dynamic_cast<const TMSpanningTree*>(g.getSerie(1));
  ASSERT_TRUE(primero && segundo);
  EXPECT_EQ(
      PuntosDe(*primero),
      (std::vector<Punto>{{0, 0, 1, "a:1"}, {4, 1, 3, "c:2"}, {10, 2, 4, "d"}, {1, 0, 6, "f"}}));
  EXPECT_EQ(PuntosDe(*segundo).size(), 5u);
  EXPECT_EQ(primero->Fbrush.Color, TSerie::getpaleta(1));
  EXPECT_EQ(segundo->Fbrush.Color, TSerie::getpaleta(2));
  // Two vertical variables share the axis, titled as a common scale; the last pair captions
  // the graph.
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Escala común");
  EXPECT_EQ(g.coordenadas->EjeX->etiqueta->FText, "x");
  EXPECT_EQ(g.Titulo->FText, "Árbol de recorrido mínimo");
  EXPECT_EQ(g.SubTitulo->FText,
            "SC(ARM)=" + RtlFormat::EscribirFijo(segundo->distanciacuadratica, 3, '.'));
}

// With one vertical variable the axis is titled after it.
TEST_F(CorridaDeArbol, UnaVariableVerticalTitulaElEje) {
  Columna(1, "x", tdReal, {"0", "3", "4"});
  Columna(2, "altura", tdReal, {"0", "1", "1"});
  s.roles = {{TCajaDeRol::Y, {"altura"}}, {TCajaDeRol::Z, {"x"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  const TGrafico& g = *graficos.GetGrafico(0);
  EXPECT_EQ(g.coordenadas->PrimerEjeY().etiqueta->FText, "Eje Coordenadoaltura");
  // 3^2 + 1^2 + 1^2 + 0^2.
  EXPECT_EQ(g.SubTitulo->FText, "SC(ARM)=11.000");
}

// The points of a partition name the table's rows, not their positions in the partition, and
// their labels are those of their own records; inactive rows take no part.
TEST_F(CorridaDeArbol, ConParticionesYFilasInactivasLosPuntosNombranSuFila) {
  Columna(1, "x", tdReal, {"1", "2", "3", "4", "5", "6"});
  Columna(2, "y", tdReal, {"1", "1", "2", "3", "5", "8"});
  Columna(3, "g", tdCategoria, {"A", "B", "A", "B", "A", "B"});
  Columna(4, "nombre", tdCategoria, {"uno", "dos", "tres", "cuatro", "cinco", "seis"});
  tabla->GrabarCategorias(3, {"A", "B"});
  tabla->SetFilaSeleccionada(3, false);
  s.roles = {{TCajaDeRol::Y, {"y"}},
             {TCajaDeRol::Z, {"x"}},
             {TCajaDeRol::Rotulo, {"nombre"}},
             {TCajaDeRol::By, {"g"}}};
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 2);
  EXPECT_EQ(PuntosDe(*graficos.GetGrafico(0)->getSerie(0)),
            (std::vector<Punto>{{1, 1, 1, "uno"}, {5, 5, 5, "cinco"}}));
  EXPECT_EQ(PuntosDe(*graficos.GetGrafico(1)->getSerie(0)),
            (std::vector<Punto>{{2, 1, 2, "dos"}, {4, 3, 4, "cuatro"}, {6, 8, 6, "seis"}}));
}

// Each partition's graph is titled with its key; shared, every partition's trees land in the
// first one's graph, labelled with the variable and the key.
TEST_F(CorridaDeArbol, ParticionesEnElMismoGraficoOEnElSuyo) {
  Columna(1, "x", tdReal, {"1", "2", "3", "4"});
  Columna(2, "y", tdReal, {"9", "10", "11", "12"});
  Columna(3, "g", tdCategoria, {"A", "A", "B", "B"});
  tabla->GrabarCategorias(3, {"A", "B"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::Z, {"x"}}, {TCajaDeRol::By, {"g"}}};
  struct Caso {
    bool mismoGrafico;
    std::vector<std::string> titulos;
    std::vector<Textos> series;
  };
  const Caso casos[] = {
      {false, {"g = A", "g = B"}, {{"y"}, {"y"}}},
      {true, {"Árbol de recorrido mínimo"}, {{"y-A", "y-B"}}},
  };
  for (const Caso& c : casos) {
    graficos.limpiar();
    graficos.AddGrafico(std::make_unique<TGrafico>());
    opciones.particionesEnElMismoGrafico = c.mismoGrafico;
    ASSERT_TRUE(CorrerDeNuevo());
    EXPECT_EQ(corrida.Tag, 1);
    ASSERT_EQ(graficos.Count(), static_cast<int>(c.titulos.size()) + 1) << c.mismoGrafico;
    for (std::size_t k = 0; k < c.titulos.size(); ++k) {
      const TGrafico& g = *graficos.GetGrafico(static_cast<int>(k) + 1);
      EXPECT_EQ(g.Titulo->FText, c.titulos[k]) << c.mismoGrafico;
      EXPECT_EQ(EtiquetasDe(g), c.series[k]) << c.mismoGrafico;
      for (int s = 0; s < g.Count(); ++s)
        EXPECT_EQ(g.getSerie(s)->Fbrush.Color, TSerie::getpaleta(s + 1)) << c.mismoGrafico;
    }
  }
}

// A call without records draws nothing, adds no graph and says nothing (the frame itself
// says "No hay datos disponibles" for a selection without records, and skips a partition
// without any).
TEST_F(CorridaDeArbol, SinRegistrosNadaSeDibuja) {
  ASSERT_EQ(op.RegistrosDe.Count(), 0);
  ArbolDeRecorridoMinimo(op, opciones, corrida, graficos);
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_FALSE(op.AlgoritmoEjecutado);
  EXPECT_FALSE(op.GraphicMethod);
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace spanning_tree_run_test
}  // namespace corvana
