// The graph window's graph files: saving the whole collection to a CGB file, saving it under
// another name (a picture's name gets the current graph as that picture), and opening one,
// whose graphs are appended.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QTabBar>
#include <optional>

#include "charts/graph_collection.h"
#include "charts/graph_export_names.h"
#include "charts/ui/graph_window.h"
#include "core/errors.h"
#include "core/services/file_names.h"
#include "core/ui_services.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr const char* kGuardarComoDelPrograma = "ItemGuardarGraficoComo";

std::optional<std::string> PedirArchivoDeGraficos() {
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroGraficos)));
  pedido.guardar = true;
  pedido.extensionPorDefecto = ".CGB";
  return Ui().PedirArchivo(pedido);
}

// Writes the collection to `archivo`, which becomes its file; a failed write says why and
// keeps the name the collection had, so that the caption names no file that was not written.
bool GuardarColeccionEn(const std::string& archivo) {
  const std::string anterior = Graficos->filename;
  Graficos->filename = archivo;
  try {
    Graficos->guardar();
    return true;
  } catch (const ErrorCorvana& e) {
    Graficos->filename = anterior;
    Ui().Error(e.what());
    return false;
  }
}

// A name ending in a picture's extension gets the current graph as that picture, and the
// collection keeps its file; any other name gets the collection.
void GuardarComoSeLlama(TGraphForm& ventana, const std::string& archivo) {
  if (const std::optional<std::string> orden = OrdenDeExportacionDelNombre(archivo))
    ventana.EscribirImagenDelGrafico(archivo, *orden, TGraphForm::FactorDeExportacion);
  else
    GuardarColeccionEn(archivo);
}

}  // namespace

void TGraphForm::ItemGraficosGuardarClick() { ItemGraficosGuardarClick(std::string()); }

void TGraphForm::ItemGraficosGuardarClick(const std::string& remitente) {
  if (!Graficos) return;
  const int pestana = TabSet->currentIndex();
  if (!Graficos->filename.empty() && remitente != kGuardarComoDelPrograma) {
    GuardarColeccionEn(Graficos->filename);
  } else {
    const std::optional<std::string> archivo = PedirArchivoDeGraficos();
    if (!archivo) return;
    GuardarComoSeLlama(*this, *archivo);
  }
  SeleccionarPestana(pestana);
}

void TGraphForm::ItemGuardarComoClick() {
  if (!Graficos) return;
  const std::optional<std::string> archivo = PedirArchivoDeGraficos();
  if (!archivo) return;
  const int pestana = TabSet->currentIndex();
  GuardarComoSeLlama(*this, *archivo);
  SeleccionarPestana(pestana);
  MostrarRotuloDeTamanio();
}

void TGraphForm::ItemCargarClick() {
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::FiltroCorvaGraf)));
  const std::optional<std::string> archivo = Ui().PedirArchivo(pedido);
  if (archivo) CargarArchivo(*archivo);
}

void TGraphForm::CargarArchivo(const std::string& archivo) {
  if (!Graficos) return;
  const int antes = Graficos->Count();
  TGrafico* actual = G;
  const bool modificada = Graficos->modificado;
  const int pestana = TabSet->currentIndex();
  // A damaged or unreadable file says what went wrong, whatever the reader raised, and leaves
  // the collection as it was: the graphs read before the damage go again.
  try {
    Graficos->cargar(archivo);
  } catch (const std::exception& e) {
    const QSignalBlocker sinCambio(TabSet);
    while (Graficos->Count() > antes) {
      const int ultimo = Graficos->Count() - 1;
      Graficos->deleteGrafico(Graficos->GetGrafico(ultimo));
      if (ultimo < TabSet->count()) TabSet->removeTab(ultimo);
    }
    G = actual;
    Graficos->modificado = modificada;
    TabSet->setCurrentIndex(pestana);
    Ui().Error(e.what());
  }
}

}  // namespace corvana
