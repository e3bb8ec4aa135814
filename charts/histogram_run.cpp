/*
 * Builds one histogram graph for each Y variable of a partition that has valid data. The values
 * and optional frequencies are read into a vector, a THistograma gets them with the chosen
 * options, and execute computes its class table and bars. The series then passes to its graph,
 * whose axes are set from the computed limits, and the graph goes to the global collection
 * Graficos. The options must be in place before execute, and the axis margins need the row count
 * it leaves in nclass.
 */
#include "charts/histogram_run.h"

#include <cmath>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/histogram.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"
#include "data/table/grilla.h"
#include "texts/charts.h"

namespace corvana {

namespace {

constexpr int kMaximoDeClases = 25;

// The values of Y variable j in the partition, with their frequencies when one frequency
// variable is given.
TvectorReal LeerVariable(const TOperGen& op, int j) {
  TvectorReal y;
  const int n = op.RegistrosDe.Count();
  y.dim(n);
  const bool conFrecuencias = op.ListaF.Count() == 1;
  for (int i = 1; i <= n; ++i) {
    y.Setvalue(i, op.LeerDatosY(i, j));
    if (conFrecuencias) y.SetFreq(i, static_cast<std::int32_t>(std::trunc(op.LeerDatosF(i, 1))));
  }
  return y;
}

int DecimalesDeLaColumna(const TOperGen& op, const std::string& etiqueta) {
  const TGrilla* tabla = op.FuenteDatos();
  if (!tabla) return 0;
  return tabla->LeerDecimales(tabla->IndiceDe(etiqueta, 2));
}

}  // namespace

void HistogramasDeLaParticion(TOperGen& op, const TOpcionesHistograma& o) {
  op.Estado = 0;
  op.AlgoritmoEjecutado = true;
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    TvectorReal y = LeerVariable(op, j);
    op.Error = false;
    // A variable without a valid minimum has nothing to group and is skipped; the loop goes on
    // with the next one.
    if (!EsValido(y.minimo()) || !Graficos) continue;
    const std::string etiqueta = op.LeerListaYEtiqueta(j - 1);

    auto grafico = std::make_unique<TGrafico>();
    auto serie = std::make_unique<THistograma>(grafico.get());
    THistograma& h = *serie;
    h.SetTipo(sthistograma);
    h.SetEtiqueta(std::string(TextoDe(Texto::Histograma)) + "-" + etiqueta);
    h.Fbrush.Color = grafico->Paleta->Getcolor(grafico->Count() + 3);
    h.Y = y;
    const double clases = o.automatico ? ClasesAutomaticas(y.NumeroDeObservaciones()) : o.clases;
    // The cap also holds for a number of classes chosen by hand. For 100 observations the
    // automatic count is 6, and execute turns it into 8 rows.
    h.nclass = static_cast<int>(std::trunc(Min(clases, kMaximoDeClases)));
    h.HistogramaTipo = o.tipo;
    if (!op.ClaveActiva().empty())
      grafico->Titulo->SetText(op.EncabezamientoClaveActiva() + op.ClaveActiva());
    h.poligono = o.poligono;
    h.cuerpovisible = true;
    h.FAjuste = o.ajuste;
    h.execute();
    // Only the ownership moves; h still refers to the same series and is read below.
    grafico->AddSerie(std::move(serie));

    TEjeY& ejeY = grafico->coordenadas->PrimerEjeY();
    TEjeX& ejeX = *grafico->coordenadas->EjeX;
    ejeY.SetMin(0);
    const double inferior = h.GetLimiteInferior();
    const double superior = h.GetLimiteSuperior();
    // nclass now counts rows, hence the - 2. Six classes from 0 to 12 give w = 2, and the axis
    // runs from -1 to 13 with class marks or from -2 to 14 without.
    const double w = (superior - inferior) / (h.nclass - 2);
    const double margen = h.MarcasDeClase ? w / 2 : w;
    ejeX.SetMin(inferior - margen);
    ejeX.SetMax(superior + margen);
    ejeX.etiqueta->SetText(etiqueta);
    ejeY.etiqueta->SetText(TituloDeFrecuencia(h.HistogramaTipo));
    const bool entera = h.HistogramaTipo == htAbsoluta || h.HistogramaTipo == htAbsolutaAcumulada;
    // Plain counts need no decimals; shares, densities and the heights of a fitted curve do.
    ejeY.LaEscala->SetDecimales(o.ajuste == ajNinguno && entera ? 0 : 2);
    ejeX.LaEscala->SetDecimales(DecimalesDeLaColumna(op, etiqueta));
    Graficos->AddGrafico(std::move(grafico));
  }
}

}  // namespace corvana
