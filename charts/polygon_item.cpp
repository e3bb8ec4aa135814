// The centre item of a zone of a polygon series: drawn in the complement of the fill colour,
// and picked to list the zone's summary in the graph window's details menu.
#include <algorithm>
#include <string>

#include "charts/chart_numerics.h"
#include "charts/graph_window_link.h"
#include "charts/item_kinds.h"
#include "charts/polygon_series.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "core/platform/utf8.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Category names take this many characters, padded to the width of the column.
constexpr std::size_t LargoDeCategoria = 12;
constexpr std::size_t AnchoDeCategoria = 15;

std::string Fijo(double v, int decimales) {
  if (!EsValido(v)) return std::string(TextoDe(Texto::SinDato));
  return RtlFormat::EscribirFijo(v, decimales, MisFormatingSettings.DecimalSeparator);
}

std::string Entrada(IdTexto palabra, double v, int decimales) {
  return std::string(TextoDe(palabra)) + "=" + Fijo(v, decimales);
}

// The name cut to its first characters and padded with blanks to the column's width.
std::string ColumnaDeCategoria(const std::string& nombre) {
  std::u32string codigos = utf8::Codigos(nombre);
  if (codigos.size() > LargoDeCategoria) codigos.resize(LargoDeCategoria);
  codigos.resize(AnchoDeCategoria, U' ');
  return utf8::Texto(codigos);
}

}  // namespace

TPolygonItem::TPolygonItem(TSerie* serie) : TScatterplotItem(serie) {}

void TPolygonItem::Show(TCanvas& canvas) {
  // The centre shows against its polygon's fill.
  TPen& pen = usomipen ? MiPenPropio() : FTheSerie->FPen;
  const TColor color = pen.Color;
  pen.Color = 0xFFFFFF - (FTheSerie->Fbrush.Color & 0xFFFFFF);
  TScatterplotItem::Show(canvas);
  pen.Color = color;
}

std::vector<std::string> TPolygonItem::EntradasDeDetalle() const {
  const auto* poligonos = dynamic_cast<const TSeriePoligonos*>(FTheSerie);
  std::vector<std::string> entradas{
      FTheSerie->getetiqueta(),
      Formatear(Texto::DetalleDePoligonoVariable, poligonos ? poligonos->Variable : ""),
      Formatear(Texto::DetalleDePoligonoZona, std::to_string(poligonos ? poligonos->grupo : 0))};
  const int conDecimal = std::max(decimales, 1);
  switch (tipodato) {
    case tdEntero:
    case tdReal:
    case tdfecha:
      if (vr.Getvalue(1) > 1) {
        entradas.push_back(Entrada(Texto::MedResN, vr.Getvalue(1), 0));
        entradas.push_back(Entrada(Texto::Media, vr.Getvalue(2), conDecimal));
        entradas.push_back(Entrada(Texto::DesvioEstandarAbreviado, vr.Getvalue(3), conDecimal));
        entradas.push_back(Entrada(Texto::MinimoDeIntervalos, vr.Getvalue(4), decimales));
        entradas.push_back(Entrada(Texto::MaximoDeIntervalos, vr.Getvalue(5), decimales));
      } else {
        entradas.push_back(Entrada(Texto::Valor, vr.Getvalue(2), conDecimal));
      }
      break;
    case tdCategoria:
      for (std::size_t i = 0; i < ListaCategorias.size(); ++i) {
        const double v = vr.Getvalue(static_cast<int>(i) + 1);
        entradas.push_back(ColumnaDeCategoria(ListaCategorias[i]) + "\t" +
                           Fijo(EsValido(v) ? std::max(v, 0.0) : 0.0, 1) + " %");
      }
      break;
    default:
      break;
  }
  return entradas;
}

bool TPolygonItem::Selected(int x, int y, unsigned shift) {
  if (!inside({x, y}, cuerpo.marco) || !GetVisible() ||
      !(FTheSerie->FRellenoCuerpoVisible || FTheSerie->FBordeCuerpoVisible))
    return false;
  MostrarEtiqueta((shift & ssLeft) != 0);
  VentanaDeGraficosEnlazada().MostrarDetallesSobreItem(cuerpo.marco, EntradasDeDetalle());
  return true;
}

}  // namespace corvana
