#include "core/ui_services.h"

#include <cstdio>

namespace corvana {

namespace {

class SinVentana final : public ProgressView {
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

// Used when no window system is installed (batch runs, tools): messages become log lines.
class ServiciosSinInterfaz final : public UiServices {
 public:
  void Mensaje(TipoMensaje tipo, const std::string& texto) override {
    const char* clase = tipo == TipoMensaje::Error         ? "error"
                        : tipo == TipoMensaje::Advertencia ? "warning"
                                                           : "info";
    std::fprintf(stderr, "corvana %s: %s\n", clase, texto.c_str());
  }
  Respuesta PreguntarSiNo(const std::string&) override { return Respuesta::No; }
  Respuesta PreguntarSiNoCancelar(const std::string&) override { return Respuesta::Cancelar; }
  void CursorOcupado(bool) override {}
  std::optional<std::string> PedirArchivo(const PedidoDeArchivo&) override { return std::nullopt; }
  std::unique_ptr<ProgressView> CrearProgreso() override { return std::make_unique<SinVentana>(); }
};

ServiciosSinInterfaz& SinInterfaz() {
  static ServiciosSinInterfaz servicios;
  return servicios;
}

UiServices* g_instalados = nullptr;

}  // namespace

std::vector<std::string> UiServices::PedirArchivos(const PedidoDeArchivo& pedido) {
  if (std::optional<std::string> archivo = PedirArchivo(pedido)) return {*archivo};
  return {};
}

UiServices& Ui() { return g_instalados ? *g_instalados : SinInterfaz(); }

void InstalarUi(UiServices* servicios) { g_instalados = servicios; }

}  // namespace corvana
