// The graph file (CGB): the frame around the graph records. "@@CorvaGraph@@", the format
// version, the graph window's width and height, the number of graphs, the graph records,
// then an additions block of key=value lines with the window's left and top edges.
#include <filesystem>
#include <system_error>

#include "charts/graph_collection.h"
#include "charts/graph_file_codec.h"
#include "charts/graph_window_link.h"
#include "core/errors.h"
#include "core/platform/codepage1252.h"
#include "core/platform/whole_file.h"
#include "core/services/preferences.h"
#include "core/ui_services.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr std::string_view kMagia = "@@CorvaGraph@@";
constexpr std::string_view kAdiciones = "{@@ADITIONS@@}";
constexpr std::string_view kFinDeAdiciones = "{@@END_ADITIONS@@}";
// The largest window size, in pixels, that a graph file restores: beyond any screen made.
constexpr int kTamanioMaximoDeVentana = 32000;

std::string NombreDelPrograma() { return std::string(TextoDe(Texto::TituloAplicacion)); }

}  // namespace

void TGraficos::guardar() {
  if (filename.empty()) return;
  const TRect ventana = VentanaDeGraficosEnlazada().MarcoDeVentana();
  TEscritorGrafico archivo;
  archivo.Texto(kMagia);
  archivo.Entero(version);
  archivo.Entero(ventana.Right - ventana.Left);
  archivo.Entero(ventana.Bottom - ventana.Top);
  archivo.Entero(Count());
  for (int i = 0; i < Count(); ++i) Objeto(i)->guardar(archivo);
  archivo.Texto(kAdiciones);
  archivo.Texto("LEFT=" + std::to_string(ventana.Left));
  archivo.Texto("TOP=" + std::to_string(ventana.Top));
  archivo.Texto(kFinDeAdiciones);
  if (!EscribirArchivoAtomico(filename, CodePage1252::CodificarArchivo(archivo.SoltarContenido())))
    throw ErrorCorvana("I/O error: cannot create file \"" + filename + "\"");
  modificado = false;
}

void TGraficos::cargar(const std::string& nombre) {
  std::error_code ec;
  if (!std::filesystem::exists(nombre, ec)) return;
  auto bytes = LeerArchivoCompleto(nombre);
  if (!bytes) throw ErrorCorvana("I/O error: cannot open file \"" + nombre + "\"");
  TLectorGrafico archivo(CodePage1252::DecodificarArchivo(*std::move(bytes)));
  if (archivo.Linea() != kMagia) {
    Ui().Informacion(Formatear(Texto::NoEsArchivoGrafico, NombreDelPrograma()));
    return;
  }
  const bool vacia = Count() == 0;
  versionalmacenada = archivo.Entero();
  if (versionalmacenada > version) {
    Ui().Informacion(Formatear(Texto::ArchivoGraficoDeVersionPosterior, NombreDelPrograma()));
    return;
  }
  archivo.versionalmacenada = versionalmacenada;
  // A load that fails part-way must not leave the damaged file as the one "Guardar" writes.
  const std::string anterior = filename;
  filename = nombre;
  int ancho = 0, alto = 0;
  try {
    ancho = archivo.Entero();
    alto = archivo.Entero();
    const int graficos = archivo.Cuenta();
    for (int i = 0; i < graficos; ++i) {
      auto grafico = std::make_unique<TGrafico>();
      grafico->Owner = this;
      grafico->cargar(archivo);
      AddGrafico(std::move(grafico));
    }
  } catch (...) {
    filename = anterior;
    throw;
  }

  while (!archivo.AlFinal() && archivo.Linea() != kAdiciones) {
  }
  std::vector<std::string> adiciones;
  do {
    adiciones.emplace_back(archivo.Linea());
  } while (!archivo.AlFinal() && adiciones.back() != kFinDeAdiciones);
  EnlaceConVentanaDeGraficos& ventana = VentanaDeGraficosEnlazada();
  if (vacia) {
    if (const int left = BuscarEnListaparametros(adiciones, "LEFT").Entero; left > 0)
      ventana.FijarIzquierdaDeVentana(left);
    if (const int top = BuscarEnListaparametros(adiciones, "TOP").Entero; top > 0)
      ventana.FijarArribaDeVentana(top);
  }
  // A size no screen has is a damaged file's: the window keeps its own rather than asking
  // for a picture of gigabytes.
  if (ancho <= kTamanioMaximoDeVentana && alto <= kTamanioMaximoDeVentana)
    ventana.FijarTamanoDeVentana(ancho, alto);
  ventana.FijarTituloDeVentana(std::filesystem::path(nombre).filename().string());
  ventana.Activar();
  modificado = false;
}

}  // namespace corvana
