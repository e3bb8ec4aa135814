// The label of a plotted item: its text by the series' point-label kind, its background and
// font from the series' setting unless the user chose them, and its place beside the body.
#include <cmath>
#include <string>

#include "charts/axis.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"

namespace corvana {

namespace {

// A value in the scale's number format, significant digits and decimals.
std::string EnFormatoDe(const TEscala& escala, double v) {
  return TextoDeEscala(v, escala.FFormato, escala.FDigSig, escala.FDecimales,
                       MisFormatingSettings.DecimalSeparator);
}

// The X text of a label: numbers in the scale's format (whole numbers on an integer scale
// when asked), the category at the position, or the date; empty otherwise.
std::string TextoDeX(const TEje& ejeX, double x, bool enteroComoEntero) {
  const TEscala& escala = *ejeX.LaEscala;
  switch (escala.FEscalaTipo) {
    case tdEntero:
      return enteroComoEntero ? escala.TextoDeValor(x) : EnFormatoDe(escala, x);
    case tdReal:
      return EnFormatoDe(escala, x);
    case tdCategoria: {
      // An item whose category the axis lacks sits at -1: no category to name.
      const int i = Round(x);
      const auto& lista = ejeX.ListaCategorias;
      return i >= 0 && i < static_cast<int>(lista.size()) ? lista[static_cast<std::size_t>(i)]
                                                          : std::string();
    }
    case tdfecha:
      return FechaATexto(x, MisFormatingSettings);
    default:
      return {};
  }
}

}  // namespace

std::string TItemGrafico::GetYlabel() const { return EnFormatoDe(*EjeY().LaEscala, GetYY()); }

std::string TItemGrafico::TextoDeEtiqueta() const {
  if (Tipo == stLinePlot) return {};
  const TEje& ejeX = *FTheSerie->GetEjex();
  switch (FTheSerie->FIdentificador.Tipo) {
    case idCaso: {
      const int caso = PrimerCaso();
      return caso > 0 ? std::to_string(caso) : std::string();
    }
    case IdY:
      return GetYlabel();
    case idX: {
      const double x = getxx();
      if (FTheSerie->FTipo == stTreePlot && x == 0) return {};
      return TextoDeX(ejeX, x, false);
    }
    case IdXY:
      return "(" + TextoDeX(ejeX, getxx(), true) + ";" + GetYlabel() + ")";
    case idalfa:
      return GetRotulo();
  }
  return {};
}

void TItemGrafico::ColocarEtiqueta() {
  TTitulo& e = Etiqueta();
  const TRect& c = cuerpo.marco;
  const int wl = e.GetWidth();
  const int hl = e.GetHeight();
  const int centrada = (c.Left + c.Right - wl) / 2;
  const int aLaIzquierda = c.Left - wl - 2;
  const int encima = c.Top - hl - 1;
  const int debajo = c.Bottom + 1;
  const int enMedio = (c.Top + c.Bottom + hl) / 2;
  switch (posicionrelativaEtiqueta) {
    case -1:
    case 3:
      e.SetTop(encima);
      break;
    case 0:
      e.SetLeft(c.Right + 2);
      break;
    case 1:
      e.SetLeft(centrada);
      e.SetTop(encima);
      break;
    case 2:
      e.SetLeft(aLaIzquierda);
      e.SetTop(c.Top - 2 * hl - 1);
      break;
    case 4:
      e.SetTop(enMedio);
      break;
    case 5:
      e.SetTop(debajo);
      break;
    case 6:
      e.SetLeft(aLaIzquierda);
      e.SetTop(c.Bottom + 2 * hl + 1);
      break;
    case 7:
      e.SetLeft(centrada);
      e.SetTop(debajo);
      break;
    case 8:
      e.SetLeft(centrada);
      e.SetTop(enMedio);
      break;
    case 9:
      e.SetLeft(aLaIzquierda);
      e.SetTop(encima);
      break;
    case 10:
      e.SetLeft(aLaIzquierda);
      e.SetTop(debajo);
      break;
    default:
      break;
  }
}

void TItemGrafico::IDShow(TCanvas& canvas) {
  if (!GetVisible() && !(Tipo == stPiePlot && FVisible)) return;
  const std::string texto = TextoDeEtiqueta();
  const Tidentificador& setting = FTheSerie->FIdentificador;
  TTitulo& e = Etiqueta();
  if (!e.FfondoEditado) e.brush = setting.brush;
  if (!e.FTipografiaEditada) e.Font = setting.Font;
  if (e.FEditado)
    SetRotulo(e.FText);
  else
    e.SetText(texto);
  if (e.FDefaultPos) ColocarEtiqueta();
  e.Show(canvas);
}

}  // namespace corvana
