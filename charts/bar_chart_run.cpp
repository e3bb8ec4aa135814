/*
 * Turns the dialog's answers into one builder run per partition, and beforehand works out from the
 * operator's roles which layout options to show. Each run either fills a graph of its own or adds
 * to the shared one, found through a position that the caller must keep between calls.
 */
#include "charts/bar_chart_run.h"

#include <memory>

#include "analysis/analysis_operator.h"
#include "charts/bar_chart.h"
#include "charts/graph_collection.h"
#include "core/errors.h"
#include "core/services/number_text.h"
#include "data/table/grilla.h"

namespace corvana {

TPreparacionDiagramaDeBarras PrepararDiagramaDeBarras(const TOperGen& op) {
  TPreparacionDiagramaDeBarras p;
  p.mostrarParticiones = op.ListaB.Count() > 0;
  // From here on an early return leaves both X axis flags false, while the partitions flag is
  // already set.
  if (op.ListaX.Count() != 1 || op.FuenteDatos() == nullptr) return p;
  const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaX, 0);
  if (columna < 0) return p;
  const TTipoDato tipo = op.FuenteDatos()->LeerTipoDato(columna);
  p.mostrarEjeXCategorico = tipo != tdCategoria && tipo != tdfecha;
  p.limpiarEjeXCategorico = tipo == tdfecha;
  return p;
}

double ConstanteDeTexto(const std::string& texto) {
  try {
    return StrToFloat(texto);
  } catch (const ErrorDeConversion&) {
    return 0;
  }
}

void DiagramaDeBarras(TOperGen& op, const TOpcionesDiagramaDeBarras& o, int& posicionCompartida) {
  if (!o.parEnMismoGrafico) op.ListaTratamientos.clear();
  op.AlgoritmoEjecutado = true;
  if (Graficos == nullptr) return;
  // Taken before anything is added: with 3 graphs the position becomes 3, so the first partition
  // fails the test 3 < 3 and creates a graph; once that is added, the next partition finds 3 < 4
  // and reuses it.
  if (posicionCompartida == -1) posicionCompartida = Graficos->Count();

  std::unique_ptr<TGrafico> nuevo;
  TGrafico* destino = nullptr;
  if (o.parEnMismoGrafico && posicionCompartida < Graficos->Count()) {
    destino = Graficos->GetGrafico(posicionCompartida);
  } else {
    nuevo = std::make_unique<TGrafico>();
    destino = nuevo.get();
  }

  TBarChart b;
  b.Tipo = o.tipo;
  b.Subtipo = o.representacion;
  b.ErrorTipo = o.errores;
  b.Confianza = o.intervalo;
  b.EjeXCategorico = o.ejeXCategorico;
  b.ParEnMismoGrafico = o.parEnMismoGrafico;
  b.Constante = ConstanteDeTexto(o.constante);
  b.UnGrafico = destino;
  b.Metodo = &op;
  b.execute();
  // The collection receives a new graph only after the builder has finished; if the builder
  // throws, the graph is freed here and the collection stays as it was.
  if (nuevo) Graficos->AddGrafico(std::move(nuevo));
}

}  // namespace corvana
