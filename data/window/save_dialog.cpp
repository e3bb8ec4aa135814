#include "data/window/save_dialog.h"

#include "core/services/file_names.h"
#include "core/services/r_names.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

std::vector<std::string> FiltrosDeGuardado() {
  std::vector<std::string> filtros;
  for (IdTexto t : {Texto::FiltroGuardarCDB2, Texto::FiltroGuardarCDB, Texto::FiltroExcel,
                  Texto::FiltroGuardarXLSX, Texto::FiltroGuardarTexto, Texto::FiltroDBase,
                  Texto::FiltroPalvox, Texto::FiltroParadox})
    filtros.emplace_back(TextoDe(t));
  return filtros;
}

PedidoDeArchivo PedidoGuardarTablaComo(const std::string& nombreDeTabla,
                                       const std::string& extensionPorDefecto) {
  PedidoDeArchivo pedido;
  pedido.titulo = std::string(TextoDe(Texto::ItemGuardarTablaComo));
  for (const std::string& f : FiltrosDeGuardado()) {
    if (!pedido.filtro.empty()) pedido.filtro += ";;";
    pedido.filtro += FiltroParaDialogo(f);
  }
  pedido.guardar = true;
  pedido.nombrePropuesto = Rname(nombreDeTabla);
  pedido.extensionPorDefecto = extensionPorDefecto;
  pedido.sinConfirmarReemplazo = true;
  return pedido;
}

}  // namespace corvana
