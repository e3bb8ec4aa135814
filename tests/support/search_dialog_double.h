// A scripted stand-in for the search dialog ("Buscar / reemplazar"): each showing takes the
// next scripted answer (Cancel when none is left) and may change the options first, as a user
// would between one "find next" and the next; the texts the search puts back into the
// dialog's fields are recorded.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/data_management_services.h"

namespace corvana::prueba {

class DialogoDeBusquedaDePrueba final : public DialogoBuscarReemplazar {
 public:
  int ShowModal() override {
    ++mostrado;
    if (alMostrarse) alMostrarse(mostrado, opciones);
    if (respuestas.empty()) return ResultadoCancelar;
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  OpcionesDeBusqueda Opciones() const override { return opciones; }
  void FijarTexto(Campo campo, const std::string& texto) override {
    fijados.emplace_back(campo, texto);
    (campo == Campo::Edit    ? opciones.Edit
     : campo == Campo::Edit1 ? opciones.Edit1
                             : opciones.Edit2) = texto;
  }

  OpcionesDeBusqueda opciones;
  std::deque<int> respuestas;
  // Run at every showing with its number (from 1) and the options, which it may change.
  std::function<void(int, OpcionesDeBusqueda&)> alMostrarse;
  int mostrado = 0;
  std::vector<std::pair<Campo, std::string>> fijados;
};

// Registers the double as the search dialog for the lifetime of the object; the kept
// instance is the one the program's BuscarReemplazar() gives.
class BusquedaDePrueba {
 public:
  BusquedaDePrueba() {
    RegistroDeGestion().TBuscarReemplazar = [] {
      return std::make_unique<DialogoDeBusquedaDePrueba>();
    };
  }
  ~BusquedaDePrueba() {
    LiberarDialogosDeGestion();
    RegistroDeGestion().TBuscarReemplazar = nullptr;
  }
  BusquedaDePrueba(const BusquedaDePrueba&) = delete;
  BusquedaDePrueba& operator=(const BusquedaDePrueba&) = delete;
  DialogoDeBusquedaDePrueba& Dialogo() {
    return static_cast<DialogoDeBusquedaDePrueba&>(*BuscarReemplazar());
  }
};

}  // namespace corvana::prueba
