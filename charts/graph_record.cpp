// The graph-file record of one graph: its grid, titles and free labels, its background and
// scale factors, its extra parameters, its series (each behind its kind), its legend and its
// plot frame, and its caption.
#include "charts/graph.h"
#include "charts/graph_file_codec.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/services/preferences.h"
#include "data/table/label_text.h"

namespace corvana {

namespace {

// These names are written to files and looked up on loading, so their spelling must stay as it is,
// "AditionalParameters" included, or the entries of existing files are no longer found.
constexpr const char* kParametrosAdicionales = "AditionalParameters";
constexpr const char* kMostrarDia = "Coord.EjeX.LaEscala.ShowDay";
constexpr const char* kMostrarMes = "Coord.EjeX.LaEscala.ShowMonth";
constexpr const char* kMostrarAnio = "Coord.EjeX.LaEscala.ShowYear";
constexpr const char* kArchivoAsociado = "AssociatedFileName";
constexpr const char* kSeparadorDeSeries = "SeriesSeparator";

std::string Entrada(const char* nombre, const std::string& valor) {
  return std::string(nombre) + "=" + valor;
}

std::string Bandera(bool b) { return b ? "1" : "0"; }

// Empties the graph before a record is read into it: labels, format subscriptions (its own
// and its followers'), series, every Y axis but the first, and the subscribers of the axes
// left.
void Vaciar(TGrafico& grafico) {
  grafico.FEtiquetas.limpiar();
  grafico.CancelarSubscripciones();
  grafico.eliminarseries(false);
  TEjes& ejes = *grafico.coordenadas->EjesY;
  // From the last axis down, so that a deletion does not shift the indexes still to visit. Axis 0
  // stays and only loses its subscribers.
  for (int j = ejes.Count() - 1; j >= 1; --j) ejes.DeleteEje(j);
  ejes.GetEje(0)->FSubscriptores.clear();
  grafico.coordenadas->EjeX->FSubscriptores.clear();
}

}  // namespace

// No line says what it holds: cargar knows a value by its place alone. A line added, dropped or
// moved here needs the same change there, or every value after it is read from the wrong line.
void TGrafico::guardar(TEscritorGrafico& archivo) {
  LaGrilla.guardar(archivo);
  Titulo->guardar(archivo);
  SubTitulo->guardar(archivo);
  FEtiquetas.guardar(archivo);
  archivo.guardarpunto(FOrigen);
  archivo.Color(FColor);
  archivo.Real(FFactorDeEscalaH);
  archivo.Real(FFactorDeEscalaV);
  // Seven filler lines (four integers, two reals, one text) that cargar reads and drops; they keep
  // the later lines in place.
  for (int i = 0; i < 4; ++i) archivo.Entero(0);
  for (int i = 0; i < 2; ++i) archivo.Real(0);
  archivo.Texto("");
  const TEscala& escalaX = *coordenadas->EjeX->LaEscala;
  // Rebuilt at each save from the present settings, replacing what the last load left in the list.
  parametrosadicionales = {Entrada(kParametrosAdicionales, "1"),
                           Entrada(kMostrarDia, Bandera(escalaX.FShowDay)),
                           Entrada(kMostrarMes, Bandera(escalaX.FShowMonth)),
                           Entrada(kMostrarAnio, Bandera(escalaX.FShowYear)),
                           Entrada(kArchivoAsociado, FAssociatedFileName),
                           Entrada(kSeparadorDeSeries, std::to_string(seriesseparator))};
  // All entries share one line. An associated file name with a blank gets its entry quoted, so
  // reading does not split it there.
  archivo.Texto(TextoDelimitado(parametrosadicionales));
  archivo.Entero(Count());
  for (int i = 0; i < Count(); ++i) {
    // The kind goes ahead of the record because cargar must create the right series before it can
    // read it.
    archivo.Entero(Objeto(i)->FTipo);
    Objeto(i)->guardar(archivo);
  }
  Leyenda->guardar(archivo);
  coordenadas->guardar(archivo);
  archivo.Texto(Fcaption);
}

// The old contents go before the first line is read, so a reader that throws midway leaves the
// graph partly filled; a caller that may need the old graph must have kept it elsewhere.
void TGrafico::cargar(TLectorGrafico& archivo) {
  Vaciar(*this);
  LaGrilla.cargar(archivo);
  Titulo->cargar(archivo);
  SubTitulo->cargar(archivo);
  FEtiquetas.cargar(archivo);
  archivo.cargarpunto(FOrigen);
  FColor = archivo.Color();
  FFactorDeEscalaH = archivo.Real();
  FFactorDeEscalaV = archivo.Real();
  for (int i = 0; i < 4; ++i) archivo.Entero();
  for (int i = 0; i < 2; ++i) archivo.Real();
  archivo.Texto();

  parametrosadicionales = EntradasDelimitadas(archivo.Linea());
  const auto parametro = [this](const char* nombre) {
    return BuscarEnListaparametros(parametrosadicionales, nombre);
  };
  // Unless the first entry reads as true, the others are ignored. Past that, an entry with a
  // negative index was not found and its setting is left alone.
  if (parametro(kParametrosAdicionales).Verdadero) {
    TEscala& escalaX = *coordenadas->EjeX->LaEscala;
    if (const auto p = parametro(kMostrarDia); p.indice >= 0) escalaX.SetShowDay(p.Verdadero);
    if (const auto p = parametro(kMostrarMes); p.indice >= 0) escalaX.SetShowMonth(p.Verdadero);
    if (const auto p = parametro(kMostrarAnio); p.indice >= 0) escalaX.SetShowYear(p.Verdadero);
    if (const auto p = parametro(kArchivoAsociado); p.indice >= 0)
      SetAssociatedFileName(RecortarBlancos(p.Rotulo));
    if (const auto p = parametro(kSeparadorDeSeries); p.indice >= 0) seriesseparator = p.Entero;
  }

  const int series = archivo.Cuenta();
  for (int i = 0; i < series; ++i) {
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(archivo.TipoDeSerie(), this);
    serie->cargar(archivo);
    // Added only once its record is read: if cargar throws, the unique_ptr frees the series and
    // the graph never lists it.
    AddSerie(std::move(serie));
  }
  Leyenda->cargar(archivo);
  coordenadas->cargar(archivo);
  // The caption is the last line and may be missing; the graph then keeps the caption it has.
  if (!archivo.AlFinal()) setcaption(archivo.Texto());
}

}  // namespace corvana
