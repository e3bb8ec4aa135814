/*
 * Shows each pair's original distance next to the distance at which the tree joins the pair. Both
 * outputs take the number of points from the cluster's dcopia, pad the names to that number, and
 * find cophenetic values through dcopia.indice, since MatrizCofenetica returns a vector in the
 * same packed layout. One output writes two triangles into the result document; the other fills a
 * hidden table column by column and shows it at the end.
 */
#include "stats/multivariate/cluster_distance_tables.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"
#include "stats/multivariate/hierarchical_clustering.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// The result has exactly n names, whatever the length of the list, so callers can index it by
// point. Points beyond the end of the list get an empty name.
std::vector<std::string> NombresDeGrupos(const TListaTratamientos& grupos, int n) {
  std::vector<std::string> nombres;
  for (int i = 0; i < n; ++i)
    nombres.push_back(i < grupos.Count() ? Compactar(grupos.Strings(i)) : "");
  return nombres;
}

}  // namespace

void TablaTriangular(TResultado& r, const std::vector<std::string>& nombres,
                     const std::function<double(int, int)>& valor) {
  const int n = static_cast<int>(nombres.size());
  r.BeginTable();
  r.AddStr(" ");
  for (const std::string& nombre : nombres) r.AddStr(nombre);
  for (int i = 1; i <= n; ++i) {
    r.InsertNewTableRow();
    r.AddStr(nombres[static_cast<std::size_t>(i - 1)]);
    for (int j = 1; j <= i; ++j) r.AddFloat(valor(i, j));
    // Blanks complete the row to the width of the header. With 3 names, row 2 holds its name, two
    // values and one blank: 4 cells, as in the header.
    for (int j = i + 1; j <= n; ++j) r.AddStr(" ");
  }
  r.EndTable();
}

void MostrarDistanciasYUltrametricas(TOperGen& op, const THCluster& cluster) {
  TResultado& r = *op.Resultado;
  const int n = cluster.dcopia.GetRows();
  const std::vector<std::string> nombres = NombresDeGrupos(op.ListaTratamientos, n);
  r.Title(cluster.FD->getname());
  TablaTriangular(r, nombres, [&](int i, int j) { return cluster.dcopia.Getvalue(i, j); });
  r.Title(std::string(TextoDe(Texto::CluMatrizUltrametrica)));
  // Computed once before the table, because the lambda below runs for each cell of the triangle.
  const std::vector<double> cofeneticas = cluster.MatrizCofenetica();
  TablaTriangular(r, nombres, [&](int i, int j) {
    return cofeneticas[static_cast<std::size_t>(cluster.dcopia.indice(i, j))];
  });
}

void TablaDeDistanciasYCofeneticas(const THCluster& cluster, const TListaTratamientos& grupos,
                                   const std::string& medida) {
  TGrilla* tabla = AbrirTablaNuevaOculta();
  if (!tabla) return;
  NombrarTabla(*tabla, std::string(TextoDe(Texto::CluTablaDePares)));
  // These become columns 3 and 4, which take the two distances; the names go into columns 1 and 2,
  // which the code expects the new table to have already.
  tabla->AgregarColumna(tdReal);
  tabla->AgregarColumna(tdReal);
  const std::string etiquetas[] = {std::string(TextoDe(Texto::CluGi)),
                                   std::string(TextoDe(Texto::CluGj)), medida,
                                   std::string(TextoDe(Texto::CluDCofenetica))};
  for (int c = 0; c < 4; ++c) tabla->GrabarEtiqueta(c + 1, etiquetas[c]);

  const int n = cluster.dcopia.GetRows();
  const std::vector<std::string> nombres = NombresDeGrupos(grupos, n);
  // The product is formed in 64 bits because n * (n - 1) passes the range of a 32-bit int from n =
  // 46342, where its half still fits.
  const std::int64_t pares = static_cast<std::int64_t>(n) * (n - 1) / 2;
  const int filas = static_cast<int>(pares);
  if (filas > tabla->LeerNroRegistros()) tabla->AgregarFilas(filas - tabla->LeerNroRegistros());
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::CluTablaDistancias)));
  progreso.setmin(0);
  progreso.setmax(filas);
  progreso.setposicion(0);
  progreso.Show();
  std::vector<int> numeros(static_cast<std::size_t>(filas));
  // These are views into nombres, not copies, so nombres must stay alive and unchanged until
  // GrabarCeldas has run.
  std::vector<std::string_view> gi(numeros.size()), gj(numeros.size());
  std::vector<double> distancia(numeros.size()), cofenetica(numeros.size());
  // Both triangles in the cluster's packed layout, read pair by pair.
  const std::vector<double> cofeneticas = cluster.MatrizCofenetica();
  // Runs from 0 to pares - 1 across both loops. The pair (p, q) lands at (q - 1)(q - 2) / 2 + p -
  // 1: for (2, 4) that is 3 + 1 = 4, so table row 5.
  std::size_t f = 0;
  for (int q = 1; q <= n; ++q)
    for (int p = 1; p < q; ++p, ++f) {
      numeros[f] = static_cast<int>(f) + 1;
      gi[f] = nombres[static_cast<std::size_t>(p - 1)];
      gj[f] = nombres[static_cast<std::size_t>(q - 1)];
      const auto u = static_cast<std::size_t>(cluster.dcopia.indice(p, q));
      distancia[f] = cluster.dcopia.FValues[u];
      cofenetica[f] = cofeneticas[u];
      progreso.next();
    }
  tabla->GrabarCeldas(Col{1}, numeros, gi);
  tabla->GrabarCeldas(Col{2}, numeros, gj);
  tabla->GrabarNumeros(Col{3}, numeros, distancia);
  tabla->GrabarNumeros(Col{4}, numeros, cofenetica);
  progreso.cerrar();
  tabla->AjustarAnchoColumnas();
  tabla->show();
}

}  // namespace corvana
