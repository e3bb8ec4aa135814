// A point of a star plot. Each series is one star in the graph's grid of stars; an item's
// position lies at its distance from the star's centre, which it stores as its vector's
// direction, so the vector draws the star's ray.
#include <algorithm>

#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/series.h"
#include "charts/star_plot_series.h"

namespace corvana {

namespace {

// The series' place in its graph and the graph's stars per row (at least 1, whatever a
// graph file held).
struct LugarDeLaEstrella {
  int k;
  int columnas;
};

LugarDeLaEstrella Lugar(const TSerie& serie) {
  const TGrafico& grafico = *serie.Fowner;
  int k = 0;
  while (k < grafico.Count() && grafico.getSerie(k) != &serie) ++k;
  const auto* estrella = dynamic_cast<const TStarPlotSerie*>(&serie);
  return {k, std::max(1, estrella ? estrella->columnasenelarreglo : 1)};
}

// A star builder appends these many items after the star's points and closing point.
constexpr int ItemsDeCierre = 5;

}  // namespace

TStarPlotItem::TStarPlotItem(TSerie* serie) : TItemGrafico(serie) { Tipo = ststarplot; }

double TStarPlotItem::getxx() const {
  const LugarDeLaEstrella lugar = Lugar(*FTheSerie);
  const double centro = 4.0 * FTheSerie->Fowner->Fescala * (lugar.k % lugar.columnas + 1);
  // The centre is kept where the ray ends.
  const_cast<TVector&>(vector).Direccion.x = centro;
  return GetSize() * FX / 50 + centro;
}

double TStarPlotItem::GetYY() const {
  const LugarDeLaEstrella lugar = Lugar(*FTheSerie);
  const double centro = 4.0 * FTheSerie->Fowner->Fescala * (lugar.k / lugar.columnas + 1);
  const_cast<TVector&>(vector).Direccion.y = centro;
  return GetSize() * FDatos.Media() / 50 + centro;
}

void TStarPlotItem::Show(TCanvas& canvas) {
  const TSerie& serie = *FTheSerie;
  int a = 6 * serie.Fowner->Fescala;
  const int posicion = GetIndice();
  if (posicion >= serie.Count() - ItemsDeCierre) {
    a = 0;
    vector.visible = false;
    vector.editado = true;
    if (posicion == serie.Count() - 1 && !Etiqueta().FEditado) {
      SetRotulo(serie.getetiqueta());
      Etiqueta().SetVisible(true);
    }
  }
  const TPoint p = Punto();
  cuerpo.marco = {p.X - a / 2, p.Y - a / 2, p.X + a / 2, p.Y + a / 2};
  TItemGrafico::Show(canvas);
}

}  // namespace corvana
