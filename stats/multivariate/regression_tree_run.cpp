/*
 * Grows one tree for each dependent variable over the same regressors, then writes its node table
 * and, if a collection is given, its graph. The regressors' types and columns are read once and
 * reused for every response. Each turn fills the root with data, stop rules and operator before
 * Execute, since growth starts from the root, and tabulates and draws only afterwards. The tree
 * lives for one turn of the loop, while a finished graph passes to the collection.
 */
#include "stats/multivariate/regression_tree_run.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "core/missing_value.h"
#include "data/table/category_list.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/multivariate/regression_tree.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// The response's categories: the distinct texts of its values in order of first appearance;
// with the deviance, in the order of the table's sorted category lists (a category response
// in its category order, the texts of any other compared as texts).
std::vector<std::string> CategoriasDeRespuesta(const TOperGen& op, int j, int tipo,
                                               const TvectorReal& y) {
  std::vector<std::string> lista;
  std::unordered_set<std::string> vistas;
  std::vector<double> codigos;
  for (int i = 1; i <= y.Count(); ++i) {
    const double v = y.Getvalue(i);
    if (!EsValido(v)) continue;
    std::string texto = TextoDeCategoria(op, j, v);
    if (texto.empty() || !vistas.insert(texto).second) continue;
    lista.push_back(std::move(texto));
    // Kept parallel to lista: the code at which each text first appeared.
    codigos.push_back(v);
  }
  if (tipo != 0) return lista;
  const TGrilla* tabla = op.FuenteDatos();
  const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j - 1);
  if (tabla && columna >= 0 && tabla->LeerTipoDato(columna) == tdCategoria) {
    // Sorts positions instead of the texts, so that each text stays with its code: codes 2, 0, 1
    // in order of appearance give the positions 1, 2, 0.
    std::vector<std::size_t> orden(lista.size());
    for (std::size_t k = 0; k < orden.size(); ++k) orden[k] = k;
    std::sort(orden.begin(), orden.end(),
              [&](std::size_t a, std::size_t b) { return codigos[a] < codigos[b]; });
    std::vector<std::string> ordenada;
    for (std::size_t k : orden) ordenada.push_back(lista[k]);
    return ordenada;
  }
  ListaDeCategorias ordenada;
  ordenada.Construir(std::vector<std::string_view>(lista.begin(), lista.end()));
  return ordenada.Textos();
}

std::string TextoDeMedida(int tipo) {
  return std::string(
      TextoDe(tipo == 0 ? Texto::ArbolesCRDeviance : Texto::ArbolesCRSumaDeCuadrados));
}

}  // namespace

void ArbolesDeClasificacionRegresion(TOperGen& op, const TOpcionesArbolesCR& opciones,
                                     TGraficos* graficos) {
  op.AlgoritmoEjecutado = true;
  const int n = op.RegistrosDe.Count();
  const int q = op.ListaZ.Count();
  std::vector<TTipoDato> tipos;
  const TGrilla* tabla = op.FuenteDatos();
  for (int k = 0; k < q; ++k) {
    const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaZ, k);
    // The type decides where a cut falls: on the value itself for a category, halfway to the next
    // value for a real, which is also the fallback.
    tipos.push_back(tabla && columna >= 0 ? tabla->LeerTipoDato(columna) : tdReal);
  }
  std::vector<TvectorReal> regresoras;
  for (int k = 1; k <= q; ++k) regresoras.push_back(op.ColumnaZ(k));
  const std::string medida = std::string(TextoDe(Texto::ArbolesCRH)) +
                             std::string(TextoDe(Texto::ArbolesCRIgual)) +
                             TextoDeMedida(opciones.tipo);
  TResultado& r = *op.Resultado;
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    TRegressionTree arbol;
    TNodoArboldeClasificacion& raiz = *arbol.nodoinicial;
    const TvectorReal y = op.ColumnaY(j);
    TStatMatrix& datos = raiz.datos;
    datos.dim(n, q + 1);
    datos.SetCol(1, y);
    TvectorReal& respuesta = datos.GetCol(1);
    // Execute drops incomplete records and splits pass rows on to the children, so a row's
    // position stops identifying its record; the case number still does.
    for (int i = 1; i <= n; ++i) respuesta.SetCaso(i, op.RegistrosDe.Getvalue(i));
    for (int k = 1; k <= q; ++k) datos.SetCol(k + 1, regresoras[static_cast<std::size_t>(k - 1)]);
    arbol.TiposDeRegresoras = tipos;
    // Taken from the whole response column, before Execute drops records with a missing regressor.
    // A category found only in those records keeps its columns, with counts of 0.
    arbol.listaCategorias = CategoriasDeRespuesta(op, j, opciones.tipo, y);
    raiz.DiversidadTipo = opciones.tipo;
    raiz.UmbralDeDiversidad = opciones.umbral;
    // A node with one record cannot be divided, so a limit of 0 or less is raised to 1.
    raiz.MaximoTamanoMinimo = std::max(opciones.tamanoMinimo, 1);
    // The table and the drawing reach the operator through this pointer of the root.
    raiz.Metodo = &op;
    arbol.Execute();

    r.SubTitle(medida);
    r.SubTitle("");
    if (!op.ClaveActiva().empty()) r.SubTitle(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
    r.SubTitle("");
    arbol.generarresultados(j);
    // Without a collection the turn ends here, with the table written and GraphicMethod untouched.
    if (!graficos) continue;
    auto grafico = std::make_unique<TGrafico>();
    arbol.show(j, *grafico);
    grafico->Titulo->SetText(TituloDeParticion(op));
    grafico->SubTitulo->SetText(medida);
    // Ownership passes to the collection, so the titles have to be set before this.
    graficos->AddGrafico(std::move(grafico));
    op.GraphicMethod = true;
  }
}

}  // namespace corvana
