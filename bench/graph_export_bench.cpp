// The graph window's picture export at four times the picture shown, of a scatter of 10,000
// points: the PNG file and the JPEG copy, each with its enlargement, redraws and shrink. R
// draws the same points into a PNG four times the picture's size afterwards
// (bench/graph_export_bench.R, run by this program).
#include <benchmark/benchmark.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>

#include "bench/support/beside_r.h"
#include "bench/support/scatter_points.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/series.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"
#include "core/platform/system_clipboard.h"
#include "core/services/globals.h"
#include "core/ui_services.h"

namespace {

using namespace corvana;

// A progress window that shows nothing.
class ProgresoMudo final : public ProgressView {
 public:
  void Mostrar() override {}
  void Ocultar() override {}
  void FijarTitulo(const std::string&) override {}
  void FijarRango(int, int, int) override {}
  void FijarPosicion(int, int) override {}
  void FijarAltura(int) override {}
  void ProcesarEventos() override {}
  void Repintar() override {}
};

// Answers every save dialog with the benchmark's file and keeps nothing.
class UiDelBanco final : public UiServices {
 public:
  void Mensaje(TipoMensaje, const std::string& texto) override { ultimoMensaje = texto; }
  Respuesta PreguntarSiNo(const std::string&) override { return Respuesta::No; }
  Respuesta PreguntarSiNoCancelar(const std::string&) override { return Respuesta::Cancelar; }
  void CursorOcupado(bool) override {}
  std::optional<std::string> PedirArchivo(const PedidoDeArchivo&) override { return archivo; }
  std::unique_ptr<ProgressView> CrearProgreso() override {
    return std::make_unique<ProgresoMudo>();
  }
  std::string archivo;
  std::string ultimoMensaje;
};

// A clipboard that takes the picture's bytes and drops them.
class PortapapelesDelBanco final : public PortapapelesDelSistema {
 public:
  void OfrecerTexto(std::function<std::string()>) override {}
  void PonerTexto(const std::string&) override {}
  bool TieneTexto() const override { return false; }
  std::string LeerTexto() const override { return {}; }
  void Vaciar() override {}
  void PonerDatosConImagen(const std::string&, const std::string& datos, const QImage&) override {
    bytes = datos.size();
  }
  std::size_t bytes = 0;
};

constexpr int kPuntos = 10000;

// The graph window, shown, with the scatter as its one graph; no undo snapshots.
struct Escena {
  Escena() {
    InstalarUi(&ui);
    InstalarPortapapeles(&portapapeles);
    RUTATEMPORAL = carpeta.path().toStdString() + "/";
    Graficos = std::make_unique<TGraficos>();
    ventana = std::make_unique<TGraphForm>();
    ventana->leerPuntosPorPulgada = [] { return 96.0; };
    ventana->show();
    QApplication::processEvents();
    auto g = std::make_unique<TGrafico>();
    banco::AgregarDispersion(*g, kPuntos);
    Graficos->AddGrafico(std::move(g));
    ventana->Activar();
    QApplication::processEvents();
    ui.archivo = QDir(carpeta.path()).filePath("grafico.png").toStdString();
  }
  ~Escena() {
    ventana.reset();
    Graficos.reset();
    InstalarPortapapeles(nullptr);
    InstalarUi(nullptr);
  }
  UiDelBanco ui;
  PortapapelesDelBanco portapapeles;
  QTemporaryDir carpeta;
  std::unique_ptr<TGraphForm> ventana;
};

QSize tamanioDeLaImagen;

void BM_ExportarPNG4x(benchmark::State& state) {
  Escena e;
  tamanioDeLaImagen = e.ventana->Image1->size();
  for (auto _ : state) e.ventana->GuardarGraficoComo("png", 4);
  if (!e.ui.ultimoMensaje.empty()) state.SkipWithError(e.ui.ultimoMensaje.c_str());
  state.counters["ancho"] = e.ventana->MarcoDeVentana().Right - e.ventana->MarcoDeVentana().Left +
                            3 * tamanioDeLaImagen.width();
}
BENCHMARK(BM_ExportarPNG4x)->Unit(benchmark::kMillisecond);

void BM_CopiarComoJPG(benchmark::State& state) {
  Escena e;
  for (auto _ : state) e.ventana->CopiarComoJPGClick();
  if (e.portapapeles.bytes == 0) state.SkipWithError("no JPEG copied");
}
BENCHMARK(BM_CopiarComoJPG)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])", [] {
    return QStringList{CORVANA_GRAPH_EXPORT_BENCH_R, QString::number(tamanioDeLaImagen.width()),
                       QString::number(tamanioDeLaImagen.height())};
  });
}
