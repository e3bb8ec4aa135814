/*
 * Runs the analysis for one partition: for each accepted response and each diagnostic variable it
 * collects the complete pairs, codes the response to 1 or 0, and builds a graph. With the ROC
 * option each pair of variables also adds a row to a table of areas, one table per response. The
 * operator carries the state between calls: AlgoritmoEjecutado records that the options were
 * accepted, and ListaX is borrowed by CategoriasDeRespuesta and emptied at the end of the run.
 */
#include "stats/inference/roc_curves_run.h"

#include <memory>
#include <utility>

#include "analysis/analysis_operator.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/inference/irwin_fisher.h"
#include "stats/inference/roc_area_table.h"
#include "stats/inference/roc_curves.h"
#include "stats/inference/roc_curves_chart.h"
#include "stats/inference/success_criteria.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The typed threshold with either separator taken as the program's decimal separator.
double UmbralAjustado(std::string texto) {
  for (char& c : texto)
    if (c == '.' || c == ',') c = currentdecimalseparator;
  return UmbralTecleado(texto);
}

}  // namespace

void CodificarExitos(const TGrilla* tabla, int columna, const TOpcionesSensibilidad& o,
                     std::vector<double>& y) {
  // Without a table or a valid column the type counts as undefined, which leaves y untouched.
  const TTipoDato tipo = tabla && columna >= 0 ? tabla->LeerTipoDato(columna) : tdIndefinido;
  switch (tipo) {
    case tdCategoria: {
      // A category is read as its position in the column's own list, which need not be
      // its position among the partition's categories: the chosen one is found by name.
      const double exito = tabla->LeerCategorias(columna).IndexOf(o.categoria);
      for (double& v : y) v = v == exito ? 1 : 0;
      break;
    }
    case tdEntero:
    case tdReal:
    case tdfecha: {
      TvectorReal respuestas;
      respuestas.dim(static_cast<int>(y.size()));
      // TvectorReal counts from 1 and y from 0, hence the shift here and when copying back.
      for (std::size_t i = 0; i < y.size(); ++i) respuestas.Setvalue(static_cast<int>(i) + 1, y[i]);
      // The option is 0-based and the criteria are numbered from 1, so the default 8 asks for
      // criterion 9.
      const TCriterioDeExito& c = CriterioDeExito(o.criterio + 1);
      // The threshold is an argument, so it is worked out from the original values before
      // dicotomizar replaces them with codes.
      respuestas.dicotomizar(UmbralDeExito(c, respuestas, UmbralAjustado(o.umbral)), c.comparacion);
      for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = respuestas.Getvalue(static_cast<int>(i) + 1);
      break;
    }
    case tdIndefinido:
      break;  // used as it stands: 1 a success, anything else a failure
  }
}

namespace {

// The pairs of response jj and diagnostic variable kk with both values, the response coded
// 1 for a success and 0 for a failure.
TDatosDiagnosticos Datos(const TOperGen& op, int jj, int kk, const TOpcionesSensibilidad& o) {
  const int n = op.RegistrosDe.Count();
  std::vector<double> y, x;
  y.reserve(static_cast<std::size_t>(n));
  x.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    const double respuesta = op.LeerDatosY(i, jj);
    const double diagnostico = op.LeerDatosZ(i, kk);
    // Incomplete pairs go before the coding, so a mean or median threshold rests only on the
    // records used. The same response can therefore get a different threshold for another
    // diagnostic variable with other gaps.
    if (!EsValido(respuesta) || !EsValido(diagnostico)) continue;
    y.push_back(respuesta);
    x.push_back(diagnostico);
  }
  // jj counts from 1 and the role list from 0.
  CodificarExitos(op.FuenteDatos(), op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, jj - 1),
                  o, y);
  return TDatosDiagnosticos(y, x);
}

// The partition's caption and key, then ", " before what follows; empty without partitions.
std::string ConParticion(const TOperGen& op, const std::string& texto) {
  const std::string particion = TituloDeParticion(op);
  return particion.empty() ? texto : particion + ", " + texto;
}

// Must be called with kk running from 1 to ListaZ.Count() without gaps: with the ROC option the
// first call opens the table of areas and the last one closes it.
void GraficoDeDiagnostico(TOperGen& op, int jj, int kk, const TOpcionesSensibilidad& o,
                          TGraficos* graficos) {
  const TDatosDiagnosticos D = Datos(op, jj, kk, o);
  const std::string etiqueta = op.LeerListaZEtiqueta(kk - 1);
  std::string titulo = TituloDeParticion(op);
  std::string subtitulo;
  if (o.cbRoc) {
    double area = 0, errorestandar = MissingValue;
    // The argument order differs between the two calls: arearoc takes the error before the area,
    // PValorDelArea the area first. Both are doubles, so the compiler would not notice a swap.
    arearoc(D, errorestandar, area);
    const double p = PValorDelArea(area, errorestandar);
    titulo = ConParticion(op, std::string(TextoDe(Texto::MedResVariable)) +
                                  Formatear(Texto::SensVariable, op.LeerListaYEtiqueta(jj - 1)));
    TResultado& r = *op.Resultado;
    if (kk == 1) EncabezarTablaDeAreas(r, titulo);
    FilaDeArea(r, etiqueta, area, errorestandar, p);
    if (kk == op.ListaZ.Count()) r.EndTable();
    subtitulo = SubtituloDeArea(area, errorestandar, p);
  }
  // Comes after the table row, so the areas are reported even when there is no graph collection.
  if (!graficos) return;
  std::unique_ptr<TGrafico> grafico = GraficoDeCurvas(PuntosDeCorte(D), o, etiqueta);
  grafico->Titulo->SetText(titulo);
  if (o.cbRoc) {
    // Has to follow GraficoDeCurvas, whose axis titles it overwrites.
    EjesDeCurvaRoc(*grafico);
    grafico->SubTitulo->SetText(subtitulo);
  }
  graficos->AddGrafico(std::move(grafico));
  op.GraphicMethod = true;
}

}  // namespace

std::vector<std::string> CategoriasDeRespuesta(TOperGen& op, int jj) {
  // Old entries go first, so the treatments are identified from this response alone.
  op.ListaX.EliminarTramo(0, op.ListaX.Count());
  const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, jj - 1);
  auto indice = std::make_unique<TIndiceColumna>();
  indice->Setvalue(columna);
  op.ListaX.Add(op.ListaY.Strings(jj - 1), std::move(indice));
  op.IdentificarTratamientos();
  std::vector<std::string> categorias;
  categorias.reserve(static_cast<std::size_t>(op.ListaTratamientos.Count()));
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t)
    categorias.push_back(op.ListaTratamientos.Strings(t));
  return categorias;
}

void CurvasDeSensibilidadEspecificidad(TOperGen& op, TPreguntaDeSensibilidad& pregunta,
                                       TGraficos* graficos) {
  for (int jj = 1; jj <= op.ListaY.Count(); ++jj) {
    if (!op.AlgoritmoEjecutado) {
      // Estado is 0 after acceptance and 1 after cancelling. With three responses, cancelling the
      // first and accepting the second skips the first, and the third runs without a dialog.
      op.Estado = pregunta.Mostrar(op, jj) ? 0 : 1;
      if (op.Estado != 0) continue;
      op.AlgoritmoEjecutado = true;
    }
    const TOpcionesSensibilidad opciones = pregunta.Opciones();
    for (int kk = 1; kk <= op.ListaZ.Count(); ++kk)
      GraficoDeDiagnostico(op, jj, kk, opciones, graficos);
  }
  // CategoriasDeRespuesta leaves a response in this list, so it is cleared for whatever runs next.
  op.ListaX.EliminarTramo(0, op.ListaX.Count());
}

}  // namespace corvana
