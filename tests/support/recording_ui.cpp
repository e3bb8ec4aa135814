#include "tests/support/recording_ui.h"

namespace corvana::prueba {

namespace {

class VistaRegistrada final : public ProgressView {
 public:
  explicit VistaRegistrada(std::vector<std::string>& registro) : registro_(registro) {}
  void Mostrar() override { registro_.push_back("Mostrar()"); }
  void Ocultar() override { registro_.push_back("Ocultar()"); }
  void FijarTitulo(const std::string& t) override { registro_.push_back("FijarTitulo(" + t + ")"); }
  void FijarRango(int b, int mn, int mx) override {
    registro_.push_back("FijarRango(" + std::to_string(b) + "," + std::to_string(mn) + "," +
                        std::to_string(mx) + ")");
  }
  void FijarPosicion(int b, int p) override {
    registro_.push_back("FijarPosicion(" + std::to_string(b) + "," + std::to_string(p) + ")");
  }
  void FijarAltura(int h) override {
    registro_.push_back("FijarAltura(" + std::to_string(h) + ")");
  }
  void ProcesarEventos() override { registro_.push_back("ProcesarEventos()"); }
  void Repintar() override { registro_.push_back("Repintar()"); }

 private:
  std::vector<std::string>& registro_;
};

}  // namespace

void RecordingUi::Mensaje(TipoMensaje tipo, const std::string& texto) {
  mensajes.push_back({tipo, texto});
}

Respuesta RecordingUi::PreguntarSiNo(const std::string& texto) {
  preguntas.push_back(texto);
  if (respuestas.empty()) return Respuesta::No;
  const Respuesta r = respuestas.front();
  respuestas.pop_front();
  return r == Respuesta::Cancelar ? Respuesta::No : r;
}

Respuesta RecordingUi::PreguntarSiNoCancelar(const std::string& texto) {
  preguntas.push_back(texto);
  if (respuestas.empty()) return Respuesta::Cancelar;
  const Respuesta r = respuestas.front();
  respuestas.pop_front();
  return r;
}

void RecordingUi::CursorOcupado(bool ocupado) { cursorOcupado += ocupado ? 1 : -1; }

std::optional<std::string> RecordingUi::PedirArchivo(const PedidoDeArchivo& pedido) {
  pedidos.push_back(pedido);
  if (archivos.empty()) return std::nullopt;
  auto r = archivos.front();
  archivos.pop_front();
  return r;
}

std::vector<std::string> RecordingUi::PedirArchivos(const PedidoDeArchivo& pedido) {
  pedidos.push_back(pedido);
  if (listasDeArchivos.empty()) return {};
  auto r = listasDeArchivos.front();
  listasDeArchivos.pop_front();
  return r;
}

std::unique_ptr<ProgressView> RecordingUi::CrearProgreso() {
  return std::make_unique<VistaRegistrada>(progreso);
}

std::vector<std::string> RecordingUi::Textos() const {
  std::vector<std::string> textos;
  for (const auto& m : mensajes) textos.push_back(m.texto);
  return textos;
}

}  // namespace corvana::prueba
