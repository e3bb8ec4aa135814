#include "shell/citations.h"

#include "core/platform/whole_file.h"
#include "core/ui_services.h"
#include "shell/program_identity.h"
#include "texts/shared.h"
#include "texts/shell.h"

namespace corvana {

namespace {

// The version the citation names.
constexpr const char* kVersionCitada = "2020";
constexpr const char* kExtension = ".enw";

}  // namespace

std::string CitaDelPrograma() { return Formatear(Texto::CitaDelPrograma, kVersionCitada); }

std::string CitaDelManual() { return std::string(TextoDe(Texto::CitaDelManual)); }

std::string MensajeDeCitaCopiada(const std::string& cita) {
  return cita + "\r\r\r" + std::string(TextoDe(Texto::CitaCopiadaAlPortapapeles));
}

std::string OrigenDeCita(FormatoDeCita formato) {
  const IdTexto nombre = formato == FormatoDeCita::BibTex ? Texto::CitaBibTexOrigen : Texto::CitaRIS;
  return RutaDeRecurso(std::string(TextoDe(nombre)));
}

void ExportarCita(FormatoDeCita formato) {
  PedidoDeArchivo pedido;
  pedido.guardar = true;
  pedido.filtro = "*.enw (*.enw)";
  pedido.extensionPorDefecto = kExtension;
  pedido.nombrePropuesto = std::string(
      TextoDe(formato == FormatoDeCita::BibTex ? Texto::CitaBibTexPropuesta : Texto::CitaRIS));
  const std::optional<std::string> destino = Ui().PedirArchivo(pedido);
  if (!destino) return;
  const std::optional<std::string> contenido = LeerArchivoCompleto(OrigenDeCita(formato));
  if (!contenido) return;
  if (!EscribirArchivoAtomico(*destino, *contenido))
    Ui().Error(Formatear(Texto::NoSePuedeCrearElArchivo, *destino));
}

}  // namespace corvana
