// UI services for tests: record every message and question, answer from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/ui_services.h"

namespace corvana::prueba {

struct MensajeRegistrado {
  TipoMensaje tipo;
  std::string texto;
};

class RecordingUi final : public UiServices {
 public:
  void Mensaje(TipoMensaje tipo, const std::string& texto) override;
  Respuesta PreguntarSiNo(const std::string& texto) override;
  Respuesta PreguntarSiNoCancelar(const std::string& texto) override;
  void CursorOcupado(bool ocupado) override;
  std::optional<std::string> PedirArchivo(const PedidoDeArchivo& pedido) override;
  // Recorded among the pedidos; answered from listasDeArchivos.
  std::vector<std::string> PedirArchivos(const PedidoDeArchivo& pedido) override;
  std::unique_ptr<ProgressView> CrearProgreso() override;

  // Scripted answers, taken in order; an unscripted question gets Cancelar (or No).
  std::deque<Respuesta> respuestas;
  std::deque<std::optional<std::string>> archivos;
  std::deque<std::vector<std::string>> listasDeArchivos;  // an empty list cancels

  std::vector<MensajeRegistrado> mensajes;
  std::vector<std::string> preguntas;
  std::vector<PedidoDeArchivo> pedidos;
  int cursorOcupado = 0;
  // Every call to a progress view created here, as "name(args)" lines.
  std::vector<std::string> progreso;

  // The texts of the recorded messages, in order.
  std::vector<std::string> Textos() const;
};

// Installs a RecordingUi for the lifetime of the object.
class UiDePrueba {
 public:
  UiDePrueba() { InstalarUi(&ui); }
  ~UiDePrueba() { InstalarUi(nullptr); }
  UiDePrueba(const UiDePrueba&) = delete;
  UiDePrueba& operator=(const UiDePrueba&) = delete;
  RecordingUi ui;
};

}  // namespace corvana::prueba
