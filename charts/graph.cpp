/*
 * Builds and releases a graph, keeps its series list and runs its drawing pass. Show takes the
 * undo snapshot, copies the followed format, fits the back buffer to the surface, composes the
 * picture through Pintar and only then hands it over. Pintar lends the canvas for the length of
 * one drawing and carries pen, brush and font from one pass to the next through EstadoDelCanvas.
 */
#include "charts/graph.h"

#include <QtGui/QFontMetrics>
#include <filesystem>
#include <functional>
#include <system_error>

#include "charts/axis_decimals.h"
#include "charts/graph_collection.h"
#include "charts/graph_window_link.h"
#include "charts/plot_frame.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/progress_window.h"
#include "core/ui/label_painter.h"
#include "data/table/grilla.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// Beyond this many items and item values a graph takes no undo snapshots.
constexpr int MaximoParaDeshacer = 5000;

}  // namespace

TGrafico::TGrafico() {
  Titulo = std::make_unique<TTituloGrafico>(this);
  Titulo->FCentrado = true;
  Titulo->editbox = VentanaDeGraficosCreada().CajaDeTituloDelGrafico();
  SubTitulo = std::make_unique<TSubTituloGrafico>(this);
  SubTitulo->SetText("");
  SubTitulo->Font.Bold = false;
  SubTitulo->SetDefaultFontSize(8);
  SubTitulo->FCentrado = true;
  coordenadas = std::make_unique<TCoordenadas>(this);
  Paleta = std::make_unique<TPaleta>();
  Leyenda = std::make_unique<TLeyenda>(this);
  ElLienzo = VentanaDeGraficosEnlazada().Lienzo();
  // Without a window surface the graph makes its own, so ElLienzo is set before DimensionarImagen
  // asks it for its size.
  if (!ElLienzo) {
    lienzoPropio_ = std::make_unique<LienzoSinVentana>();
    ElLienzo = lienzoPropio_.get();
  }
  DimensionarImagen();
  if (lastdata) {
    FAssociatedFileName = lastdata->FFileName;
    FLaTabla = lastdata->FNombreTabla;
  }
}

TGrafico::~TGrafico() {
  // The links go first, so that no follower or followed graph keeps a pointer to this one while it
  // is taken apart.
  CancelarSubscripciones();
  if (FPanel) {
    FPanel->SoltarGrafico();
    FPanel.reset();
  }
  eliminarseries(true);
  // Counting down keeps the remaining indexes right as entries are erased. An entry whose file
  // cannot be removed stays listed, so a loop that waited for an empty list might not end.
  for (int i = static_cast<int>(listaundofiles.size()) - 1; i >= 0; --i)
    eliminardelalistaundofiles(i);
}

void TGrafico::AddSerie(std::unique_ptr<TSerie> serie) {
  const std::string nombre = serie->FEtiqueta;
  // The name and the pointer are taken before the series is moved into the list, because serie is
  // empty afterwards.
  TSerie* nueva = serie.get();
  Add(nombre, std::move(serie));
  TEjeX& ejeX = *coordenadas->EjeX;
  // The range is only widened: an axis from 0 to 10 that receives a series from 5 to 20 ends up
  // from 0 to 20.
  ejeX.SetMin(Min(nueva->FXMIN, ejeX.FMin));
  ejeX.SetMax(Max(nueva->FXMAX, ejeX.FMax));
  nueva->SubscribirAlEjeY(0, true);
  Leyenda->Etiquetas.push_back(nombre);
  VentanaDeGraficosEnlazada().HabilitarPestanas();
}

void TGrafico::addEtiqueta(std::unique_ptr<TTitulo> etiqueta) {
  // Copied first because the order in which call arguments are evaluated is not fixed, and the
  // move could come before the text is read.
  const std::string texto = etiqueta->FText;
  FEtiquetas.Add(texto, std::move(etiqueta));
}

TSerie* TGrafico::getSerie(int i) const { return i >= 0 && i < Count() ? Objeto(i) : nullptr; }

void TGrafico::DeleteSerie(TSerie* LaSerie, bool) {
  // The series is looked up by address, so a pointer that is not in this graph's list deletes
  // nothing.
  if (!LaSerie) return;
  for (int i = 0; i < Count(); ++i)
    if (Objeto(i) == LaSerie) return Delete(i);
}

void TGrafico::eliminarseries(bool visible) {
  if (Count() == 0) return;
  TBarradeProgreso progreso;
  progreso.setmin(0);
  progreso.setmax(Count());
  progreso.setposicion(1);
  progreso.setMostrarCadaTantoPorciento(5);
  progreso.setCaption(std::string(TextoDe(Texto::EliminandoSeriesGraficas)));
  if (visible && Count() > 1) progreso.Show();
  for (int i = Count() - 1; i >= 0; --i) {
    DeleteSerie(Objeto(i), visible);
    // With 4 series, i runs from 3 to 0 and the bar from 1 to 4.
    progreso.setposicion(progreso.max() - i);
  }
  progreso.cerrar();
}

int TGrafico::NumeroDeSeriesTipo(ConjuntoDeTiposDeSerie tipos) const {
  int n = 0;
  for (int i = 0; i < Count(); ++i) n += tipos.Contiene(Objeto(i)->FTipo);
  return n;
}

int TGrafico::GetNumSeriesVisible() const {
  int n = 0;
  for (int i = 0; i < Count(); ++i) n += Objeto(i)->FVisible;
  return n;
}

bool TGrafico::gethomogeneo() const {
  if (Count() == 0) return false;
  for (int i = 1; i < Count(); ++i)
    if (Objeto(i)->FTipo != Objeto(0)->FTipo) return false;
  return true;
}

bool TGrafico::getUndoActivo() const {
  // Items are counted first, then their values, and each loop stops once the limit is passed, so a
  // huge graph costs little. 1000 items of 3 values make 4000 and allow a snapshot; with 2000 such
  // items the count stops at 5003 and refuses it.
  int total = 0;
  for (int i = 0; i < Count() && total <= MaximoParaDeshacer; ++i) total += Objeto(i)->Count();
  if (total < MaximoParaDeshacer) {
    for (int i = 0; i < Count() && total <= MaximoParaDeshacer; ++i) {
      const TSerie& serie = *Objeto(i);
      for (int k = 0; k < serie.Count() && total <= MaximoParaDeshacer; ++k)
        total += serie.Item(k)->FDatos.Count();
    }
  }
  return Fundoactivo && total <= MaximoParaDeshacer;
}

void TGrafico::Componer(TCanvas& canvas) {
  const int ancho = LaImagen.width();
  const int alto = LaImagen.height();
  canvas.Brush = {FColor, bsSolid};
  if (FColor == clNone) {
    // A clear brush fills nothing: what the buffer held stays.
    canvas.Brush.Style = bsClear;
  }
  canvas.FillRect({0, 0, ancho, alto});
  // Done before the first layout, so that both layouts and the drawing find these axes hidden
  // already.
  OcultarEjesSinSentido();
  // Laid out twice: a categorical Y axis takes its tick count in the first layout, and the
  // legend, which lists its entries as it draws, has its size for the second.
  coordenadas->calculate();
  Leyenda->Show(canvas);
  coordenadas->calculate();
  coordenadas->Show(canvas);
  for (int i = 0; i < Count(); ++i) Objeto(i)->Show(canvas);
  // A second loop, so that no series drawn later covers the identifiers of an earlier one.
  for (int i = 0; i < Count(); ++i)
    if (Objeto(i)->FVisible) Objeto(i)->MostrarIdentificadores(canvas);
  FEtiquetas.Show(canvas);
  Titulo->Show(canvas);
  SubTitulo->Show(canvas);
  // Once more on top of everything drawn since.
  Leyenda->Show(canvas);
}

void TGrafico::OcultarEjesSinSentido() {
  static constexpr ConjuntoDeTiposDeSerie sinEjes{stPiePlot, ststarplot, stScatterPlotM,
                                                  stMSNetWork, stRgraph};
  const auto ocultar = [](TEje* eje) {
    if (!eje) return;
    eje->SetVisible(false);
    eje->LaEscala->SetVisible(false);
    eje->etiqueta->SetVisible(false);
  };
  for (int i = 0; i < Count(); ++i) {
    // One series of these kinds is enough to hide the X axis for the whole graph, and its Y axis
    // also for other series that use it. Nothing here shows them again.
    if (!sinEjes.Contiene(Objeto(i)->FTipo)) continue;
    ocultar(coordenadas->EjeX.get());
    ocultar(Objeto(i)->FEjeY);
  }
}

void TGrafico::Pintar(const std::function<void(TCanvas&)>& dibujo) {
  // A drawing started inside another, or with a canvas put in place by a caller, uses that canvas
  // as it is and leaves EstadoDelCanvas alone.
  if (ElCanvas) return dibujo(*ElCanvas);
  TCanvas canvas(LaImagen, 1);
  static_cast<TEstadoDelCanvas&>(canvas) = EstadoDelCanvas;
  ElCanvas = &canvas;
  try {
    dibujo(canvas);
  } catch (...) {
    // The canvas is local to this call, so the pointer must be cleared on a throw as well, or it
    // would outlive what it points to.
    ElCanvas = nullptr;
    throw;
  }
  ElCanvas = nullptr;
  // The canvas state comes back only from a pass that ended well.
  EstadoDelCanvas = canvas;
}

void TGrafico::DimensionarImagen() {
  const QSize tamanio = ElLienzo->Tamanio();
  if (LaImagen.size() == tamanio) return;
  LaImagen = QImage(tamanio, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and a background of no colour paints nothing over them.
  LaImagen.fill(Qt::transparent);
}

void TGrafico::Show() {
  ContieneLlamadasaD2D = false;
  if (Count() > 0 && Objeto(0)->FTipo == stRgraph) {
    // A picture drawn by R: the series draws it alone.
    Pintar([this](TCanvas& canvas) { Objeto(0)->Show(canvas); });
    return;
  }
  // The snapshot comes before the format copy, so it keeps the graph as it was before this pass
  // changes it. The flag is then set again: switching undo off lasts for one completed pass.
  if (getUndoActivo()) TomarInstantanea();
  Fundoactivo = true;
  CopiarFormatoDelGrafico(FEditorDeFormato);
  DimensionarImagen();
  Pintar([this](TCanvas& canvas) { Componer(canvas); });
  // Reached only when the whole picture is composed; a throw earlier leaves the surface with its
  // old picture.
  ActualizarImagen();
  FNeedRepaint = false;
  EnlaceConVentanaDeGraficos& ventana = VentanaDeGraficosEnlazada();
  ventana.RepintarListaDeSeries();
  // A panel that was not the surface just drawn on shows the graph again.
  if (FPanel && FPanel.get() != ElLienzo) FPanel->Refrescar();
  if (!Fcaption.empty()) ventana.FijarTextoDePestanaActual(Fcaption);
}

void TGrafico::ActualizarImagen() {
  ElLienzo->Limpiar();
  ElLienzo->TomarImagen(LaImagen);
}

int TGrafico::TextHeight(const std::string& texto, const TFont& fuente) const {
  const int h = fuente.Height;
  // What a superscript or a subscript adds above or below the line.
  const int e = std::abs(8 * (9 * h / 10) - 10 * h) / 10;
  int alto = QFontMetrics(FuenteQt(fuente)).height();
  if (texto.find('^') != std::string::npos) alto += e;
  if (texto.find('_') != std::string::npos) alto += e;
  return alto;
}

int TGrafico::textwidth(const std::string& texto, const TFont& fuente) const {
  return supersublablewidth(FuenteQt(fuente), texto, PixelesPorPulgadaDelGrafico);
}

void TGrafico::OptimizarDecimalesDeLosEjes() {
  const auto optimizar = [](TEje& eje) {
    TEscala& escala = *eje.LaEscala;
    escala.FDecimales = DecimalesDelEje(eje.FMin, eje.FMax, escala.FDecimales, eje.GetTicks());
  };
  optimizar(*coordenadas->EjeX);
  for (int i = 0; i < coordenadas->EjesY->Count(); ++i) optimizar(*coordenadas->EjesY->GetEje(i));
}

void TGrafico::eliminardelalistaundofiles(int i) {
  if (i < 0 || i >= static_cast<int>(listaundofiles.size())) return;
  std::error_code error;
  const std::filesystem::path archivo(listaundofiles[static_cast<std::size_t>(i)]);
  // These calls report through the error code and do not throw, which matters because the
  // destructor runs them. The entry is erased last, once its file is really gone.
  if (!std::filesystem::exists(archivo, error)) return;
  if (!std::filesystem::remove(archivo, error)) return;
  listaundofiles.erase(listaundofiles.begin() + i);
}

}  // namespace corvana
