/*
 * Holds a series' items and keeps its extents and its axes in step with them. Items are added
 * first and given their values; Update then scales their volumes, derives the padded extents and
 * widens both axes. The series and its Y axis point at each other, through FEjeY and the axis's
 * subscriber list, so joining or leaving an axis has to change both sides.
 */
#include "charts/series.h"

#include <algorithm>
#include <string>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_window_link.h"
#include "charts/palette.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"
#include "data/table/label_text.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Beyond this many items the progress window follows their creation.
constexpr int ItemsSinProgreso = 500;
// Beyond this many items the symbols shrink and lose their outline.
constexpr int ItemsDeSerieGrande = 1000;
// Series colours cycle through this many palette entries, from the second one.
constexpr int ColoresDeSeries = 26;

}  // namespace

void TOpcionesdeSerie::SetVisible(bool visible) {
  VentanaDeGraficosEnlazada().MostrarPanelDeOpciones(*Serie, visible);
}

TSerie::TSerie(TGrafico* owner) : Fowner(owner) {
  FError.UpVisible = true;
  FError.DownVisible = true;
  SetDefaultSize(0);
  stBarradeprogreso.setMostrarCadaTantoPorciento(5);
}

TSerie::~TSerie() {
  limpiar();
  // The axis's subscriber list holds a plain pointer to this series, which must go before the
  // object does.
  RemoverSubscripcion();
}

void TSerie::SetEtiqueta(const std::string& texto) {
  FEtiqueta = RecortarBlancos(texto);
  // The entry is found by comparing pointers; a series the graph does not list yet just keeps the
  // name.
  for (int i = 0; i < Fowner->Count(); ++i)
    if (Fowner->getSerie(i) == this) Fowner->SetString(i, FEtiqueta);
}

TColor TSerie::getpaleta(int i) {
  // Every graph's palette holds the same entries; series are coloured before they join one.
  static const TPaleta paleta;
  // Series 0 gets entry 1, series 25 entry 26, and series 26 entry 1 again.
  return paleta.Getcolor(i % ColoresDeSeries + 1);
}

void TSerie::limpiar() {
  while (!Items.empty()) Items.pop_back();
}

void TSerie::PrepararParaCargarDatos(int n) {
  limpiar();
  Items.reserve(static_cast<std::size_t>(std::max(n, 0)));
  stBarradeprogreso.setmin(1);
  stBarradeprogreso.setCaption(
      Formatear(Texto::CargandoSerieGrafica, FEtiqueta, std::to_string(n)));
  if (n <= ItemsSinProgreso) return;
  stBarradeprogreso.setmax(n);
  stBarradeprogreso.setMostrarCadaTantoPorciento(5);
  stBarradeprogreso.Show();
}

TItemGrafico* TSerie::AddItem(std::unique_ptr<TItemGrafico> item) {
  // Items are held by pointer, so the address returned stays valid when the vector grows or is
  // sorted.
  Items.push_back(std::move(item));
  return Items.back().get();
}

int TSerie::IndiceDe(const TItemGrafico* item) const {
  for (int i = 0; i < Count(); ++i)
    if (Item(i) == item) return i;
  return -1;
}

// Quicksort around the middle item's X. Only pointers change places, and items with equal X may
// end up in another order.
void TSerie::ordenar(int lo, int hi) {
  if (hi - lo > 1) {
    // Kept as a value, since its item may move during the partition. Values equal to it, and items
    // already swapped, stop the scans inside the range.
    const double pivote = getxx((lo + hi) / 2);
    int i = lo;
    int j = hi;
    while (i <= j) {
      while (getxx(i) < pivote) ++i;
      while (getxx(j) > pivote) --j;
      if (i <= j)
        std::swap(Items[static_cast<std::size_t>(i++)], Items[static_cast<std::size_t>(j--)]);
    }
    if (lo < j) ordenar(lo, j);
    if (i < hi) ordenar(i, hi);
  } else if (hi - lo == 1 && getxx(hi) < getxx(lo)) {
    std::swap(Items[static_cast<std::size_t>(lo)], Items[static_cast<std::size_t>(hi)]);
  }
  FOrdenada = true;
}

void TSerie::SetYmin(double y) {
  FYMIN = y;
  if (FEjeY) FEjeY->SetMin(Min(FEjeY->FMin, y));
}

void TSerie::SetYmax(double y) {
  FYMAX = y;
  if (FEjeY) FEjeY->SetMax(Max(FEjeY->FMax, y));
}

void TSerie::EnsancharEjeY() {
  if (!FEjeY) return;
  FEjeY->SetMin(Min(FEjeY->FMin, FYMIN));
  FEjeY->SetMax(Max(FEjeY->FMax, FYMAX));
}

void TSerie::Update() {
  stBarradeprogreso.Hide();
  TExtension e;
  // Every item of volume 1 keeps it: the pass that scales the volumes is then spared, which
  // on a large series is a second pass over memory that no cache holds.
  bool volumenesEnUno = false;
  switch (FTipo) {
    // Densities are asked for their range even while hidden; the other kinds then leave it empty.
    case stDensidad:
      ExtensionDeSusDatos(e);
      break;
    case stCountorPlot:
    case stPolygonPlot:
      if (!FVisible) break;
      if (FTipo == stCountorPlot) {
        ExtensionDeSusDatos(e);
      } else {
        e.xmin = FXMIN;
        e.xmax = FXMAX;
        e.ymin = FYMIN;
        e.ymax = FYMAX;
      }
      if (Count() > 0) e.vmin = e.vmax = Item(0)->FVolumen;
      break;
    default:
      if (!FVisible) break;
      volumenesEnUno = true;
      for (const auto& item : Items) {
        volumenesEnUno = volumenesEnUno && item->FVolumen == 1;
        e.ymin = Min(item->GetMinY(), e.ymin);
        e.ymax = Max(item->GetMaxY(), e.ymax);
        e.xmin = Min(item->GetMinX(), e.xmin);
        e.xmax = Max(item->GetMaxX(), e.xmax);
        e.vmin = Min(item->FVolumen, e.vmin);
        e.vmax = Max(item->FVolumen, e.vmax);
        // A visible vector's end widens the ranges too. Its coordinates are tested separately, so
        // a missing x does not discard a valid y.
        if (!item->vector.visible) continue;
        const TDireccion& d = item->vector.Direccion;
        if (EsValido(d.x)) {
          e.xmin = Min(d.x, e.xmin);
          e.xmax = Max(d.x, e.xmax);
        }
        if (EsValido(d.y)) {
          e.ymin = Min(d.y, e.ymin);
          e.ymax = Max(d.y, e.ymax);
        }
      }
      break;
  }
  // Volumes are replaced by values from 0.5 to 1.5: 2, 4 and 6 become 0.5, 1 and 1.5. Equal
  // volumes or an empty range give 1, which avoids dividing by zero.
  if (!volumenesEnUno)
    for (const auto& item : Items)
      item->FVolumen = e.vmin >= e.vmax ? 1 : (item->FVolumen - e.vmin) / (e.vmax - e.vmin) + 0.5;

  // A bar's length is its value: bars of means and medians stand on 0 or hang from it, so
  // their range holds 0, with no margin on that side.
  const bool desdeCero = BarrasDesdeCero() && e.ymin <= e.ymax;
  // Means from 4 to 10 give the range 0 to 10, a margin of 0.5 and extents 0 to 10.5. An empty
  // range is left out, or it would become 0 to 0 and pull the axis to zero.
  if (desdeCero) {
    e.ymin = Min(e.ymin, 0);
    e.ymax = Max(e.ymax, 0);
  }
  const bool graficoVacio = Fowner->Count() == 0;
  // An empty range stays inverted: m is -1e19 and the extents become 1.1e20 and -1.1e20, which
  // widen nothing.
  double m = (e.ymax - e.ymin) / 20;
  SetYmin(e.ymin - (desdeCero && e.ymin == 0 ? 0 : m));
  SetYmax(e.ymax + (desdeCero && e.ymax == 0 ? 0 : m));
  // Values all at 5 would span no height; in a graph without series yet they get 4 to 6.
  if (FYMIN == FYMAX && graficoVacio) {
    SetYmin(FYMIN - 1);
    SetYmax(FYMAX + 1);
  }
  EnsancharEjeY();

  TEje& ejeX = *GetEjex();
  // Only a tdReal X scale gets a margin, a twentieth of the range on each side.
  m = ejeX.LaEscala->FEscalaTipo == tdReal ? (e.xmax - e.xmin) / 20 : 0;
  FXMIN = e.xmin - m;
  FXMAX = e.xmax + m;
  if (FXMIN == FXMAX && graficoVacio) {
    FXMIN -= 1;
    FXMAX += 1;
  }
  ejeX.SetMin(Min(ejeX.FMin, FXMIN));
  ejeX.SetMax(Max(ejeX.FMax, FXMAX));

  if (Count() > ItemsDeSerieGrande) {
    // A smaller size stays, and FDefaultSize keeps the chosen one.
    FSize = std::min(2, FSize);
    FBordeCuerpoVisible = false;
  }
}

TEje* TSerie::GetEjex() const { return Fowner->coordenadas->EjeX.get(); }

void TSerie::SubscribirAlEjeY(int i, bool ModificandoAtributos) {
  // The previous axis is not left here: a series that already has one must call
  // RemoverSubscripcion first, as AgregarEje does.
  FEjeY = Fowner->coordenadas->EjesY->GetEje(i);
  FEjeY->AddSubscripto(this);
  if (!ModificandoAtributos) return;
  EnsancharEjeY();
  FEjeY->etiqueta->SetText(FEtiqueta);
}

bool TSerie::RemoverSubscripcion() {
  if (!FEjeY || FEjeY->FSubscriptores.empty()) return false;
  auto& suscriptores = FEjeY->FSubscriptores;
  suscriptores.erase(std::remove_if(suscriptores.begin(), suscriptores.end(),
                                    [this](const auto& s) { return s.second == this; }),
                     suscriptores.end());
  // This series may have set the axis limits, so they are emptied and rebuilt from the remaining
  // series that have items; widening alone could not shrink them.
  if (!suscriptores.empty()) {
    FEjeY->SetMin(1e20);
    FEjeY->SetMax(-1e20);
    for (const auto& [nombre, serie] : suscriptores) {
      if (serie->Count() == 0) continue;
      FEjeY->SetMin(Min(serie->FYMIN, FEjeY->FMin));
      FEjeY->SetMax(Max(serie->FYMAX, FEjeY->FMax));
    }
  }
  FEjeY = nullptr;
  return true;
}

void TSerie::AgregarEje() {
  TEje* anterior = FEjeY;
  TEjes& ejes = *Fowner->coordenadas->EjesY;
  if (anterior && RemoverSubscripcion()) {
    // An axis left without series keeps an empty range, so it widens nothing.
    if (anterior->FSubscriptores.empty()) {
      anterior->SetMin(1e20);
      anterior->SetMax(-1e20);
    }
    TEjeY* nuevo = ejes.AddEje();
    nuevo->LaEscala->SetDecimales(anterior->LaEscala->GetDecimales());
    nuevo->FTicks = anterior->FTicks;
    SubscribirAlEjeY(ejes.Count() - 1, true);
  }
  for (int i = 0; i < ejes.Count(); ++i) {
    TEjeY& eje = *ejes.GetEje(i);
    if (!eje.FSubscriptores.empty())
      eje.etiqueta->SetText(eje.FSubscriptores.back().second->FEtiqueta);
  }
}

void TSerie::TitularEjeY() {
  const auto& suscriptores = FEjeY->FSubscriptores;
  if (suscriptores.empty()) return;
  const TSerie* titular = suscriptores.front().second;
  for (auto s = suscriptores.rbegin(); s != suscriptores.rend(); ++s) {
    if (s->second->FVisible) {
      titular = s->second;
      break;
    }
  }
  FEjeY->etiqueta->SetText(titular->FEtiqueta);
}

void TSerie::SetFVisible(bool visible) {
  FVisible = visible;
  opciones.SetVisible(visible);
  if (!FEjeY) return;
  // Showing a series also shows its axis; hiding it hides the axis only when no other series is
  // subscribed there.
  const bool solo = FEjeY->FSubscriptores.size() == 1 && FEjeY->FSubscriptores[0].second == this;
  if (visible || solo) {
    FEjeY->SetVisible(visible);
    FEjeY->etiqueta->SetVisible(visible);
    FEjeY->LaEscala->SetVisible(visible);
    if (!visible) return;
  }
  TitularEjeY();
}

void TSerie::Show(TCanvas& canvas) {
  if (!FVisible || Items.empty()) return;
  if (FConnector.FVisible && FConnector.Plano == plAtras) FConnector.Show(canvas);
  if (FEnvelope.FVisible) FEnvelope.Show(canvas);
  // Set after the connector and the envelope, which leave their own brush and pen on the canvas.
  canvas.Brush = Fbrush;
  canvas.Pen = FPen;
  for (const auto& item : Items) item->Show(canvas);
  if (FConnector.FVisible && FConnector.Plano == plAdelante) FConnector.Show(canvas);
}

void TSerie::MostrarIdentificadores(TCanvas& canvas) {
  for (const auto& item : Items) {
    const TTitulo* etiqueta = item->EtiquetaHecha();
    // An item's own visible label is drawn even when the series' labels are switched off.
    if (FIdentificador.FVisible || (etiqueta && etiqueta->GetVisible())) item->IDShow(canvas);
  }
}

}  // namespace corvana
