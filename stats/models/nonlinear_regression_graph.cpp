/*
 * Turns a fitted one-regressor model into two scatter series, the observed points and the
 * predicted curve, and places them in a new graph or in one shared by the run. Both series are
 * filled before either joins the graph, and the axes are labelled last. The curve is evaluated
 * from the model's current parameters, so the fit must be finished first.
 */
#include "stats/models/nonlinear_regression_graph.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/scatter_thinning.h"
#include "stats/models/nonlinear_regression_model.h"
#include "stats/models/nonlinear_regression_run.h"
#include "texts/models.h"

namespace corvana {

namespace {

void CargarDatos(const TOperGen& op, const TNonlinearRegressionModel& m, TSerie& serie) {
  const int n = m.y.Count();
  TRaleoDeDispersion raleo(n, m.Z, m.y);
  // Reserves room for the number of points the thinning expects to keep.
  serie.PrepararParaCargarDatos(raleo.Reserva());
  for (int i = 1; i <= n; ++i) {
    const double x = m.Z.Getvalue(i);
    const double y = m.y.Getvalue(i);
    // The order of the tests matters: the thinning is asked only about complete pairs.
    if (!EsValido(x) || !EsValido(y) || !raleo.Conservar(x, y)) continue;
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(&serie);
    punto->setXX(x);
    punto->FDatos.Setvalue(1, y);
    // Stores the record number in the source table, not the position i within the partition.
    punto->FCasos.Setvalue(1, op.RegistrosDe.Getvalue(i));
    punto->SetRotulo(op.LeerDatosL(i));
  }
}

// The curve spans the valid regressor values, including those of records whose response is
// missing.
void CargarCurva(const TNonlinearRegressionModel& m, TSerie& serie) {
  double menor = MissingValue, mayor = MissingValue;
  for (int i = 1; i <= m.Z.Count(); ++i) {
    const double x = m.Z.Getvalue(i);
    if (!EsValido(x)) continue;
    menor = EsValido(menor) ? std::min(menor, x) : x;
    mayor = EsValido(mayor) ? std::max(mayor, x) : x;
  }
  if (!EsValido(menor)) return;
  serie.PrepararParaCargarDatos(PuntosDeLaCurvaNoLineal);
  // 101 points make 100 intervals: a regressor from 0 to 50 is stepped by 0.5. If all its values
  // are equal the step is 0 and the points coincide.
  const double paso = (mayor - menor) / (PuntosDeLaCurvaNoLineal - 1);
  TValorDelModelo valor(m);
  for (int k = 0; k < PuntosDeLaCurvaNoLineal; ++k) {
    const double x = menor + paso * k;
    const double f = valor(&x);
    // A value the model cannot compute adds no point, and the rest of the curve is still drawn.
    if (!EsValido(f)) continue;
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(&serie);
    punto->setXX(x);
    punto->FDatos.Setvalue(1, f);
  }
}

}  // namespace

void GraficarAjusteNoLineal(TOperGen& op, const TNonlinearRegressionModel& m, int j,
                            bool todosEnUno, TGraficosDeLaCorrida& corrida, TGraficos& coleccion) {
  const std::string& clave = op.ClaveActiva();
  const std::string etiqueta = op.LeerListaYEtiqueta(j - 1);
  corrida.Empezar(coleccion);
  // Owns the graph only when a new one is made for this fit; it stays null when the run's shared
  // graph is used.
  std::unique_ptr<TGrafico> nuevo;
  TGrafico& g = corrida.GraficoDeLaRanura(op, 0, todosEnUno, nuevo);

  std::unique_ptr<TSerie> datos = CrearSerieGrafica(stScatterPlot, &g);
  datos->FSimbolo = circulo;
  datos->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
  if (op.ListaL.Count() > 0) datos->FIdentificador.Tipo = idalfa;
  datos->SetEtiqueta(todosEnUno ? EtiquetaConClave(etiqueta, clave) : etiqueta);
  CargarDatos(op, m, *datos);
  datos->Update();

  std::unique_ptr<TSerie> curva = CrearSerieGrafica(stScatterPlot, &g);
  // Neither series has been added yet, so Count() is unchanged and the + 2 gives the curve the
  // palette entry after the data's.
  curva->Fbrush.Color = TSerie::getpaleta(g.Count() + 2);
  // The curve is a scatter series too: joined points of size 0 show as a line.
  curva->FConnector.SetVisible(true);
  curva->SetDefaultSize(0);
  const std::string predichos(TextoDe(Texto::RegDlgPredichos));
  curva->SetEtiqueta(todosEnUno && !clave.empty()
                         ? Formatear(Texto::NlPredichosDeParticion, predichos, etiqueta, clave)
                         : Formatear(Texto::RegLinPValorDe, predichos, etiqueta));
  CargarCurva(m, *curva);
  curva->Update();

  // Must be read before datos is moved into the graph, after which the pointer is null.
  const int primero = datos->Count() > 0 ? datos->GetItem(0)->GetSize() : 0;
  g.AddSerie(std::move(datos));
  g.AddSerie(std::move(curva));
  g.coordenadas->FShiftLeft = primero;
  // Hands a new graph to the collection. The reference g is still used below, and moving the
  // pointer does not relocate the graph itself.
  if (nuevo) corrida.Agregar(coleccion, 0, std::move(nuevo));

  // Without a source table the scales keep their own type and decimals; the axis titles are set
  // either way.
  if (const TGrilla* tabla = op.FuenteDatos()) {
    const int cx = op.indice_en_fuente_datos_del_elemento_lista(op.ListaZ, 0);
    TEscala& x = *g.coordenadas->EjeX->LaEscala;
    x.SetTipo(tabla->LeerTipoDato(cx));
    x.SetDecimales(tabla->LeerDecimales(cx));
    // Responses are numbered from 1 in j but from 0 in the operator's list.
    const int cy = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j - 1);
    g.coordenadas->PrimerEjeY().LaEscala->SetDecimales(tabla->LeerDecimales(cy));
  }
  g.coordenadas->EjeX->etiqueta->SetText(op.LeerListaZEtiqueta(0));
  g.coordenadas->PrimerEjeY().etiqueta->SetText(etiqueta);
  op.GraphicMethod = true;
  op.Settag(op.tag() + 1);
}

}  // namespace corvana
