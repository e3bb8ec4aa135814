// The UI services of the running program: Qt message boxes, questions, the busy cursor,
// file dialogs and progress windows.
#pragma once

#include "core/ui_services.h"

namespace corvana {

class QtUiServices final : public UiServices {
 public:
  void Mensaje(TipoMensaje tipo, const std::string& texto) override;
  Respuesta PreguntarSiNo(const std::string& texto) override;
  Respuesta PreguntarSiNoCancelar(const std::string& texto) override;
  void CursorOcupado(bool ocupado) override;
  std::optional<std::string> PedirArchivo(const PedidoDeArchivo& pedido) override;
  std::vector<std::string> PedirArchivos(const PedidoDeArchivo& pedido) override;
  std::unique_ptr<ProgressView> CrearProgreso() override;

 private:
  int ocupado_ = 0;
};

}  // namespace corvana
