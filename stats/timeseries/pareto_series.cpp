/*
 * Adds up the defects of each type over all records or one treatment's, stores each sum as a share
 * of the divisor, and turns the shares into bars and a frequency table. Metodo, tratamientoactivo
 * and the divisor must be set before cargardatos, which fills the frequencies and names that
 * execute then reads. The grand totals, when supplied, only decide the order of the table's rows.
 */
#include "stats/timeseries/pareto_series.h"

#include <cmath>
#include <string>
#include <utility>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/text_helpers.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

constexpr int kSubTipoDePareto = 2;

std::string TextoDePareto(IdTexto id) { return std::string(TextoDe(id)); }

// The frequency elements and the names exchanged together by the sort of the table.
struct FilasDePareto {
  TvectorReal& frecuencias;
  std::vector<std::string>& nombres;
  // Takes 1-based positions, while the names are stored from 0.
  void Exchange(int i, int j) {
    frecuencias.Exchange(i, j);
    std::swap(nombres.at(static_cast<std::size_t>(i - 1)),
              nombres.at(static_cast<std::size_t>(j - 1)));
  }
};

}  // namespace

double RedondeoDePareto(double x) { return std::nearbyint(x); }

TPareto::TPareto(TGrafico* TheOwner) : TSerie(TheOwner) {
  SetTipo(stStackBarPlot);
  FSubTipo = kSubTipoDePareto;
  tratamientoactivo = -1;
}

void TPareto::Show(TCanvas& canvas) { TSerie::Show(canvas); }

// A partition without defects then divides by 1 and gets shares of 0.
void TPareto::Seterrorestotales(int valor) { Ferrorestotales = valor > 1 ? valor : 1; }

void TPareto::SetListadeErrores(std::vector<std::string> nombres) {
  FListadeErrores = std::move(nombres);
}

void TPareto::cargardatos(const std::vector<TvectorReal>& columnas) {
  TOperGen& op = *Metodo;
  const int n = op.RegistrosDe.Count();
  // Treatment 0 is a real one, so only a negative value selects all records.
  const bool unTratamiento = tratamientoactivo >= 0;
  FrecuenciaDeErrores.dim(0);
  std::vector<std::string> nombres;
  for (int j = 1; j <= static_cast<int>(columnas.size()); ++j) {
    const TvectorReal& y = columnas[static_cast<std::size_t>(j - 1)];
    long double suma = 0;
    int piezas = 0;
    for (int i = 1; i <= n; ++i) {
      if (unTratamiento && op.IndiceTrat.Getvalue(i) != tratamientoactivo) continue;
      const double x = y.Getvalue(i);
      if (!EsValido(x)) continue;
      suma += x;
      ++piezas;
    }
    // One element carries three figures: counts 3, missing and 4 with divisor 50 give the value
    // 0.14, the frequency 7 and the case number 2.
    FrecuenciaDeErrores.Setvalue(j, static_cast<double>(suma) / Ferrorestotales);
    FrecuenciaDeErrores.SetFreq(j, static_cast<std::int32_t>(RedondeoDePareto(double(suma))));
    FrecuenciaDeErrores.SetCaso(j, piezas);
    nombres.push_back(SacarEspacio(op.LeerListaYEtiqueta(j - 1)));
  }
  SetListadeErrores(std::move(nombres));
}

void TPareto::execute(bool ConGrafico) {
  if (ConGrafico) {
    const int tipos = FrecuenciaDeErrores.Count();
    PrepararParaCargarDatos(tipos);
    for (int i = 0; i < tipos; ++i) {
      auto* barra = TItemGrafico::Create<TStackbarPlotItem>(this);
      // Positions start at 0, like the entries of the category list set below.
      barra->setXX(i);
      barra->SetXlabel(FListadeErrores[static_cast<std::size_t>(i)]);
      barra->FDatos.Setvalue(1, FrecuenciaDeErrores.Getvalue(i + 1));
    }
    TEje& ejeX = *Fowner->coordenadas->EjeX;
    ejeX.LaEscala->SetTipo(tdCategoria);
    ejeX.ListaCategorias = FListadeErrores;
  }
  // Outside the branch because a run with treatments asks for the all-records table without bars.
  TablaDeFrecuencias();
}

void TPareto::TablaDeFrecuencias() {
  TOperGen& op = *Metodo;
  TResultado& r = *op.Resultado;
  if (tratamientoactivo >= 0) {
    r.SubTitle(TextoDePareto(Texto::DCtrlSinTitulo));
    r.SubTitle(op.GedEncabezamientoTratamiento() + " " +
               Compactar(op.ListaTratamientos.Strings(tratamientoactivo)));
  }
  r.SubTitle(TextoDePareto(Texto::DCtrlSinTitulo));
  r.BeginTable();
  for (IdTexto id : {Texto::ParetoError, Texto::ParetoPiezas, Texto::ParetoOcurrencia,
                     Texto::ParetoOcurrenciaPorcentaje})
    r.AddStr(TextoDePareto(id));
  // Sorted on copies, so the items keep the variables' order.
  TvectorReal frecuencias;
  FrecuenciaDeErrores.CopiarEn(frecuencias);
  std::vector<std::string> nombres = FListadeErrores;
  const int tipos = frecuencias.Count();
  // Keys must match the rows one to one; otherwise the rows stay in the variables' order.
  if (VectorDeErroresTotales != nullptr && VectorDeErroresTotales->Count() == tipos && tipos > 0) {
    TvectorReal claves;
    VectorDeErroresTotales->CopiarEn(claves);
    // Negated keys make an ascending sort put the largest total first: 8, 30 and 12 become -8, -30
    // and -12, and the rows follow as 30, 12, 8. Using the grand totals gives each treatment's
    // table the same row order.
    claves.MultiplicarPorEscalar(-1);
    FilasDePareto filas{frecuencias, nombres};
    claves.OrdenarArrastrando(filas, 1, tipos);
  }
  for (int i = 1; i <= tipos; ++i) {
    r.InsertNewTableRow();
    r.AddStr(nombres[static_cast<std::size_t>(i - 1)]);
    r.AddInt(static_cast<int>(frecuencias.GetCaso(i)));
    r.AddInt(frecuencias.GetFreq(i));
    r.AddFloat(100 * frecuencias.Getvalue(i));
  }
  r.EndTable();
}

}  // namespace corvana
