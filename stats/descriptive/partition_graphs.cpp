/*
 * Keeps one run's graphs findable by slot, so that successive partitions either add series to the
 * same graph or get a titled graph each. Empezar comes first in a call. GraficoDeLaRanura then
 * returns a graph and, when it is new, leaves its ownership in the caller's pointer until Agregar
 * passes it to the collection. The free functions build labels and titles from the active key and
 * read the responses into a matrix.
 */
#include "stats/descriptive/partition_graphs.h"

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

void TGraficosDeLaCorrida::Empezar(const TGraficos& coleccion) {
  if (Tag == -1) Tag = coleccion.Count();
}

TGrafico* TGraficosDeLaCorrida::Reutilizable(int ranura, bool mismoGrafico) const {
  if (!mismoGrafico) return nullptr;
  const auto grafico = porRanura_.find(ranura);
  return grafico == porRanura_.end() ? nullptr : grafico->second;
}

TGrafico& TGraficosDeLaCorrida::GraficoDeLaRanura(const TOperGen& op, int ranura,
                                                  bool mismoGrafico,
                                                  std::unique_ptr<TGrafico>& nuevo) const {
  TGrafico* reutilizado = Reutilizable(ranura, mismoGrafico);
  nuevo = reutilizado ? nullptr : std::make_unique<TGrafico>();
  TGrafico& g = reutilizado ? *reutilizado : *nuevo;
  // A graph shared by partitions gets no key title, since no single key describes it.
  if (!op.ClaveActiva().empty() && !mismoGrafico) g.Titulo->SetText(TituloDeParticion(op));
  return g;
}

TGrafico* TGraficosDeLaCorrida::Agregar(TGraficos& coleccion, int ranura,
                                        std::unique_ptr<TGrafico> grafico) {
  TGrafico* agregado = coleccion.AddGrafico(std::move(grafico));
  // Replaces any earlier entry of the slot, so with separate graphs the map holds the latest
  // partition's.
  porRanura_[ranura] = agregado;
  return agregado;
}

std::string EtiquetaConClave(const std::string& etiqueta, const std::string& clave) {
  if (clave.empty()) return etiqueta;
  return etiqueta.empty() ? clave : etiqueta + "-" + clave;
}

std::string TituloDeParticion(const TOperGen& op) {
  const std::string& clave = op.ClaveActiva();
  return clave.empty() ? std::string() : op.GetEncabezamientoClaveActiva() + clave;
}

void LeerRespuestasConSusFilas(TOperGen& op, TStatMatrix& datos) {
  const int registros = op.RegistrosDe.Count();
  const int variables = op.ListaY.Count();
  datos.dim(registros, variables);
  for (int i = 1; i <= registros; ++i)
    for (int e = 1; e <= variables; ++e) {
      datos.Setvalue(i, e, op.LeerDatosY(i, e));
      datos.SetCaso(i, e, op.RegistrosDe.Getvalue(i));
    }
}

}  // namespace corvana
