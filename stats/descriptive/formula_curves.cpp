#include "stats/descriptive/formula_curves.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/graph_window_link.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/errors.h"
#include "core/formula/formula_catalogue.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "data/table/variable_ranges.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

bool EnBlanco(const std::string& linea) {
  return std::all_of(linea.begin(), linea.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

// The value of a limit's text; MissingValue when it yields none.
double ValorDelLimite(TEvaluadorDeCurvas& e, const std::string& texto) {
  e.EvaluadorDeFormulas.SetText(MayusculasLatinas(texto));
  const double v = e.EvaluadorDeFormulas.ParseValue();
  return EsValido(v) && std::isfinite(v) ? v : MissingValue;
}

}  // namespace

TEvaluadorDeCurvas::TEvaluadorDeCurvas() {
  EvaluadorDeFormulas.OnEvaluate([this](TFatExpression& sender, const std::string& nombre,
                                        const std::vector<double>& argumentos, int cantidad,
                                        double& valor, bool& hecho) {
    EvaluadorDeFormulasEvaluate(sender, nombre, argumentos, cantidad, valor, hecho);
  });
}

void TEvaluadorDeCurvas::EvaluadorDeFormulasEvaluate(TFatExpression& sender,
                                                     const std::string& nombre,
                                                     const std::vector<double>& argumentos,
                                                     int cantidad, double& valor, bool& hecho) {
  double resultado = MissingValue;
  sender.missingname(false);
  EvaluarFormula(sender, nombre, argumentos, cantidad, resultado, sender.registro(), sender,
                 nullptr);
  if (EsValido(resultado)) {
    valor = resultado;
    hecho = true;
    return;
  }
  // A catalogue function without a value at these arguments (LN at 0) leaves the point
  // out: taking the function's name for x would draw y = x there.
  if (cantidad > 0 && !sender.missingname()) {
    valor = MissingValue;
    hecho = true;
    return;
  }
  // Any other name is the plotted variable.
  valor = X;
  hecho = true;
  sender.missingname(false);
  variabledummy = nombre;
}

TResultadoCurvas GraficarFormulas(TEvaluadorDeCurvas& evaluador, const TOpcionesCurvas& opciones,
                                  TGraficos& coleccion, TGrafico* actual) {
  TResultadoCurvas r;
  for (const std::string& linea : opciones.lineas)
    if (!EnBlanco(linea)) r.lineas.push_back(linea);

  TFatExpression& parser = evaluador.EvaluadorDeFormulas;
  double a = MissingValue, b = MissingValue;
  try {
    a = ValorDelLimite(evaluador, opciones.minimo);
    b = ValorDelLimite(evaluador, opciones.maximo);
  } catch (const ErrorCorvana& error) {
    r.errorDeSintaxis = error.what();
    return r;
  }
  const double inicio = Min(a, b);
  const double fin = Max(a, b);
  const int npuntos = std::max(1, opciones.npuntos);
  const double inc = (fin - inicio) / npuntos;

  const bool superponer = opciones.superponer && actual != nullptr;
  std::unique_ptr<TGrafico> nuevo = superponer ? nullptr : std::make_unique<TGrafico>();
  TGrafico& Ungrafico = superponer ? *actual : *nuevo;
  double ymin = MissingValue, ymax = MissingValue;
  std::string yetiquetainicial;
  if (superponer) {
    const TEjeY& eje = Ungrafico.coordenadas->PrimerEjeY();
    ymin = Min(eje.FMin, eje.FMax);
    ymax = Max(eje.FMin, eje.FMax);
    yetiquetainicial = eje.etiqueta->FText;
  }
  const TGrilla* tabla = lastdata;
  const bool limitesValidos = EsValido(inicio) && EsValido(fin);

  for (const std::string& linea : r.lineas) {
    std::string formula = linea;
    if (const std::size_t igual = formula.find('='); igual != std::string::npos)
      formula = formula.substr(igual + 1);
    convertirsecuenciadevariables(formula, nullptr, tabla);

    std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, &Ungrafico);
    serie->Fbrush.Color = TSerie::getpaleta(Ungrafico.Count() + 1);
    serie->SetEtiqueta(formula);
    serie->PrepararParaCargarDatos(npuntos);
    serie->FSize = 0;
    parser.registro(0);
    bool errorDeSintaxis = false;
    try {
      for (int i = 1; limitesValidos && i <= npuntos; ++i) {
        evaluador.X = (i - 1) * inc + inicio;
        parser.SetText(formula);
        parser.registro(tabla ? std::min(parser.registro() + 1, tabla->LeerNroRegistros()) : 1);
        const double v = parser.ParseValue();
        if (!EsValido(v) || !std::isfinite(v) || parser.parseerror()) continue;
        if (superponer && (v < ymin || v > ymax)) continue;
        TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(serie.get());
        punto->setXX(evaluador.X);
        punto->FDatos.Setvalue(1, v);
        punto->FCasos.Setvalue(1, static_cast<double>(i));
      }
    } catch (const FloatingPointError&) {
      // Arithmetic beyond a double's range at some x: that point is left out, as a value
      // the formula cannot give; the points before it stand.
    } catch (const ErrorCorvana& error) {
      r.errorDeSintaxis = error.what();
      errorDeSintaxis = true;
    }
    if (serie->Count() == 0) {
      if (errorDeSintaxis) break;
      r.algunaSinPuntos = true;
      Ui().Error(std::string(TextoDe(Texto::GrafFormErrorEnLaFormula)));
      if (parser.parseerror()) break;
      continue;
    }
    serie->Update();
    serie->FConnector.SetVisible(true);
    Ungrafico.AddSerie(std::move(serie));
    Ungrafico.LaGrilla.visible = !superponer;
    TCoordenadas& marco = *Ungrafico.coordenadas;
    const TSerie& primera = *Ungrafico.getSerie(0);
    if (primera.Count() > 0) {
      marco.FShiftLeft = primera.GetItem(0)->GetSize();
      marco.FShiftBottom = primera.GetItem(0)->GetSize();
    }
    if (!superponer) marco.EjeX->etiqueta->SetText(evaluador.variabledummy);
    if (errorDeSintaxis || parser.parseerror()) break;
  }

  if (Ungrafico.Count() == 0) return r;  // a new graph without series goes with `nuevo`
  TCoordenadas& marco = *Ungrafico.coordenadas;
  TEjeY& ejeY = marco.PrimerEjeY();
  if (superponer) {
    ejeY.SetMin(ymin);
    ejeY.SetMax(ymax);
    ejeY.etiqueta->SetText(yetiquetainicial);
  } else if (Ungrafico.Count() > 1) {
    ejeY.etiqueta->SetText(std::string(TextoDe(Texto::EscalaComun)));
  }
  marco.EjeX->SetMin(inicio);
  marco.EjeX->SetMax(fin);
  TGrafico* grafico = superponer ? actual : coleccion.AddGrafico(std::move(nuevo));
  r.grafico = grafico;
  for (int i = 0; i < coleccion.Count(); ++i)
    if (coleccion.GetGrafico(i) == grafico) VentanaDeGraficosEnlazada().SeleccionarPestanaDeGrafico(i);
  return r;
}

}  // namespace corvana
