// The graph-file records of a series and of its items.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "charts/graph_file_codec.h"
#include "charts/item_kinds.h"
#include "charts/series.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"

namespace corvana {

namespace {

// The text of the line up to the next ";", after any leading ";"; the line moves past it.
std::string_view Campo(std::string_view& linea) {
  while (!linea.empty() && linea.front() == ';') linea.remove_prefix(1);
  const std::size_t fin = std::min(linea.find(';'), linea.size());
  const std::string_view campo = linea.substr(0, fin);
  linea.remove_prefix(fin);
  return campo;
}

bool Iguales(const TFont& a, const TFont& b) {
  return a.Name == b.Name && a.Color == b.Color && a.Height == b.Height && a.Bold == b.Bold &&
         a.Italic == b.Italic && a.Underline == b.Underline && a.StrikeOut == b.StrikeOut &&
         a.Orientation == b.Orientation && a.Pitch == b.Pitch && a.PixelsPerInch == b.PixelsPerInch;
}

// Everything a label's record sets is alike in both.
bool MismoRegistro(const TTitulo& a, const TTitulo& b) {
  return Iguales(a.Font, b.Font) && a.brush.Color == b.brush.Color &&
         a.brush.Style == b.brush.Style && a.Fleft == b.Fleft && a.FTop == b.FTop &&
         a.FText == b.FText && a.FOverHead == b.FOverHead && a.FCentrado == b.FCentrado &&
         a.FDefaultPos == b.FDefaultPos && a.FOrientacion == b.FOrientacion &&
         a.FDefaultFontSize == b.FDefaultFontSize && a.ReferencePosition == b.ReferencePosition &&
         a.FTipografiaEditada == b.FTipografiaEditada && a.FVisible == b.FVisible;
}

// The record of a label, written once and then copied and recognised as a whole.
struct RegistroFijo {
  std::string texto;
  std::size_t lineas = 0;
};

// The record of a fresh label (the one given, the same at every call): every item without a
// label of its own writes it, and most items read it back.
const RegistroFijo& RegistroDeEtiquetaSinHacer(const TTitulo& porOmision) {
  static const RegistroFijo registro = [&porOmision] {
    TEscritorGrafico escritor;
    porOmision.guardar(escritor);
    RegistroFijo r{escritor.SoltarContenido()};
    r.lineas = static_cast<std::size_t>(std::count(r.texto.begin(), r.texto.end(), '\n'));
    return r;
  }();
  return registro;
}

}  // namespace

void TSerie::guardarBrush(TEscritorGrafico& archivo, const TBrush& brush) const {
  archivo.Texto(std::to_string(static_cast<std::int32_t>(brush.Color)) + ";" +
                RtlFormat::EscribirGeneral(Fopacity, currentdecimalseparator));
  archivo.Entero(brush.Style);
}

void TSerie::cargarBrush(TLectorGrafico& archivo, TBrush& brush) {
  const std::string texto = archivo.Texto();
  std::string_view linea = texto;
  // A colour that is no integer stops the load with a conversion error.
  brush.Color = static_cast<TColor>(StrToInt(std::string(Campo(linea))));
  // Written in the writer's locale, so either separator is read.
  const std::string_view opacidad = Campo(linea);
  std::optional<double> valor = RtlFormat::TextoAReal(opacidad, currentdecimalseparator);
  if (!valor) valor = RtlFormat::TextoAReal(opacidad, currentdecimalseparator == ',' ? '.' : ',');
  Fopacity = valor.value_or(1.0);
  brush.Style = static_cast<TBrushStyle>(archivo.Entero());
}

void TSerie::guardar(TEscritorGrafico& archivo) const {
  archivo.Entero(Count());
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const std::size_t antes = archivo.Contenido().size();
    Items[i]->guardar(archivo);
    // The first item's record tells about how long the others are: room for them all at
    // once spares a large series' text its doublings, each a copy of all written so far.
    if (i == 0) archivo.Reservar((archivo.Contenido().size() - antes) * (Items.size() - 1) * 9 / 8);
  }
  archivo.Entero(FSubTipo);
  archivo.Entero(FSize);
  archivo.Booleano(FVisible);
  archivo.Real(FXMIN);
  archivo.Real(FYMIN);
  archivo.Real(FXMAX);
  archivo.Real(FYMAX);
  archivo.Texto(FEtiqueta);
  archivo.Booleano(FItemVectorVisible);
  archivo.Booleano(FBordeCuerpoVisible);
  archivo.Booleano(FOrdenada);
  archivo.Entero(FSimbolo);
  archivo.Booleano(FLeyendaVisible);
  for (int i = 0; i < 4; ++i) archivo.Entero(0);
  for (int i = 0; i < 2; ++i) archivo.Real(0);
  for (int i = 0; i < 2; ++i) archivo.Texto("*");
  FIdentificador.guardar(archivo);
  guardarBrush(archivo, Fbrush);
  archivo.guardarPen(FPen);
  FConnector.guardar(archivo);
  FEnvelope.guardar(archivo);
  FVectores.guardar(archivo);
  FError.guardar(archivo);
}

void TSerie::cargar(TLectorGrafico& archivo) {
  const int n = archivo.Cuenta();
  PrepararParaCargarDatos(n);
  for (int i = 1; i <= n; ++i) {
    CrearItemGrafico(FTipo, this)->cargar(archivo);
    stBarradeprogreso.setposicion(i);
  }
  FSubTipo = archivo.Entero();
  SetDefaultSize(archivo.Entero());
  FVisible = archivo.Booleano();
  FXMIN = archivo.Real();
  FYMIN = archivo.Real();
  FXMAX = archivo.Real();
  FYMAX = archivo.Real();
  FEtiqueta = archivo.Texto();
  FItemVectorVisible = archivo.Booleano();
  FBordeCuerpoVisible = archivo.Booleano();
  FOrdenada = archivo.Booleano();
  FSimbolo = static_cast<Tsimbolo>(archivo.Entero());
  FLeyendaVisible = archivo.Booleano();
  for (int i = 0; i < 4; ++i) archivo.Entero();
  for (int i = 0; i < 2; ++i) archivo.Real();
  for (int i = 0; i < 2; ++i) archivo.Texto();
  FIdentificador.cargar(archivo);
  cargarBrush(archivo, Fbrush);
  archivo.cargarPen(FPen);
  FConnector.cargar(archivo);
  FEnvelope.cargar(archivo);
  FVectores.cargar(archivo);
  FError.cargar(archivo);
  stBarradeprogreso.Hide();
}

void TItemGrafico::guardar(TEscritorGrafico& archivo) const {
  archivo.Real(getxx());
  // Values kept in place are written through one vector, which keeps its array.
  static thread_local TvectorReal escritos;
  archivo.guardarvectorreal(FDatos.ComoVector(escritos));
  archivo.guardarvectorreal(FCasos.ComoVector(escritos));
  cuerpo.guardar(archivo);
  archivo.Entero(Tipo);
  archivo.Entero(IDNumber);
  vector.guardar(archivo);
  archivo.Real(xl);
  archivo.Real(xr);
  archivo.Entero(tag);
  archivo.Entero(posicionrelativaEtiqueta);
  archivo.Booleano(EFECTO3D);
  archivo.Texto(Rotulo());
  archivo.Real(GetErrorUP());
  archivo.Real(GetErrorDown());
  archivo.guardarpunto(FCentro);
  if (FEtiqueta)
    FEtiqueta->guardar(archivo);
  else
    archivo.Lineas(RegistroDeEtiquetaSinHacer(EtiquetaPorOmision()).texto);
  archivo.Entero(FIndice);
  archivo.Entero(FHeight);
  archivo.Entero(GetSize());
  archivo.Entero(GetSize());
  archivo.Real(FVolumen);
  archivo.Real(FX);
  archivo.Real(FY);
  archivo.Texto(GetXlabel());
  archivo.Texto(YlabelLeido());
  archivo.Real(GetMinY());
  archivo.Real(GetMaxY());
  archivo.Real(GetMinX());
  archivo.Real(GetMaxX());
  archivo.Booleano(FVisible);
  archivo.Booleano(Fcalculado);
  archivo.Booleano(usomibrush);
  archivo.guardarBrush(GetBrush());
  archivo.Booleano(usomipen);
  archivo.guardarPen(GetPen());
  archivo.Booleano(usomitamanio);
  archivo.Entero(FMiTamanio);
  archivo.Booleano(usomisimbolo);
  archivo.Entero(MiSimbolo);
}

void TItemGrafico::cargar(TLectorGrafico& archivo) {
  setXX(archivo.Real());
  // Read into a vector handed over whole, so that one plain value is kept in place; the
  // vector stays for the next read then, as the one that writes them does.
  static thread_local TvectorReal leidos;
  archivo.Cargarvectorreal(leidos);
  FDatos = std::move(leidos);
  archivo.Cargarvectorreal(leidos);
  FCasos = std::move(leidos);
  cuerpo.cargar(archivo);
  Tipo = archivo.TipoDeSerie();
  IDNumber = archivo.Entero();
  vector.cargar(archivo);
  xl = archivo.Real();
  xr = archivo.Real();
  tag = archivo.Entero();
  posicionrelativaEtiqueta = archivo.Entero();
  EFECTO3D = archivo.Booleano();
  SetRotulo(archivo.Texto());
  SetErrorUp(archivo.Real());
  SetErrorDown(archivo.Real());
  archivo.cargarpunto(FCentro);
  if (FEtiqueta) {
    FEtiqueta->cargar(archivo);
  } else if (const RegistroFijo& fresca = RegistroDeEtiquetaSinHacer(EtiquetaPorOmision());
             !archivo.Saltar(fresca.texto, fresca.lineas)) {
    // A label read just as it is made stays unmade, so that a loaded scatter's items stay
    // small too: asking for it later makes the same one. The record of a fresh label, as it
    // is written, is passed over without reading it.
    std::unique_ptr<TTitulo> leida = EtiquetaNueva(FTheSerie->Fowner, this);
    leida->cargar(archivo);
    if (!MismoRegistro(*leida, EtiquetaPorOmision())) FEtiqueta = std::move(leida);
  }
  FIndice = archivo.Entero();
  FHeight = archivo.Entero();
  Fwidth = archivo.Entero();
  SetSize(archivo.Entero());
  FVolumen = archivo.Real();
  FX = archivo.Real();
  FY = archivo.Real();
  SetXlabel(archivo.Texto());
  SetYlabelLeido(archivo.Texto());
  SetMinY(archivo.Real());
  SetMaxY(archivo.Real());
  SetMinX(archivo.Real());
  SetMaxX(archivo.Real());
  FVisible = archivo.Booleano();
  Fcalculado = archivo.Booleano();
  usomibrush = archivo.Booleano();
  archivo.cargarBrush(usomibrush ? MiBrushPropio() : FTheSerie->Fbrush);
  usomipen = archivo.Booleano();
  archivo.cargarPen(usomipen ? MiPenPropio() : FTheSerie->FPen);
  usomitamanio = archivo.Booleano();
  FMiTamanio = archivo.Entero();
  usomisimbolo = archivo.Booleano();
  MiSimbolo = static_cast<Tsimbolo>(archivo.Entero());
}

void TPiePlotItem::guardar(TEscritorGrafico& archivo) const {
  TItemGrafico::guardar(archivo);
  archivo.Booleano(FID);
}

void TPiePlotItem::cargar(TLectorGrafico& archivo) {
  TItemGrafico::cargar(archivo);
  FID = archivo.Booleano();
}

}  // namespace corvana
