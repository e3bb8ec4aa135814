#include "charts/series_copy.h"

#include <memory>
#include <string>
#include <string_view>

#include "charts/graph.h"
#include "charts/graph_file_codec.h"
#include "charts/series_factory.h"
#include "core/errors.h"
#include "core/platform/codepage1252.h"
#include "core/platform/file_system.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"

namespace corvana {

namespace {

// Removes the transfer file when the copy ends, also when it failed: nothing reads it later.
struct ArchivoDeTraspaso {
  explicit ArchivoDeTraspaso(std::string r) : ruta(std::move(r)) {}
  ~ArchivoDeTraspaso() { fs::EliminarArchivo(ruta); }
  ArchivoDeTraspaso(const ArchivoDeTraspaso&) = delete;
  ArchivoDeTraspaso& operator=(const ArchivoDeTraspaso&) = delete;
  const std::string ruta;
};

}  // namespace

TSerie* CopiarSerieAlGrafico(const TSerie& serie, TGrafico& destino) {
  const ArchivoDeTraspaso archivo(RUTATEMPORAL + "sgraph.tmp");
  {
    // A scratch file, read back at once: neither replaced atomically nor synced to the disk.
    // The record goes into it as it is written, in pieces, and is never held whole.
    EscrituraDeTrabajo escritura(archivo.ruta);
    CodePage1252::CodificacionPorPiezas codificacion;
    TEscritorGrafico escritor(
        [&](std::string_view pieza) { escritura.Escribir(codificacion.Pieza(pieza)); });
    escritor.Entero(serie.FTipo);
    serie.guardar(escritor);
    escritor.Vaciar();
    if (!escritura.Escribir(codificacion.Resto()))
      throw ErrorCorvana("I/O error: cannot create file \"" + archivo.ruta + "\"");
  }
  // Read where the system holds the file, not copied into memory of the program's own.
  std::unique_ptr<TSerie> copia;
  {
    const ArchivoProyectado bytes(archivo.ruta);
    if (!bytes.Abierto())
      throw ErrorCorvana("I/O error: cannot open file \"" + archivo.ruta + "\"");
    TLectorGrafico lector = TLectorGrafico::DeBytesDeArchivo(bytes.Bytes());
    copia = CrearSerieGrafica(lector.TipoDeSerie(), &destino);
    copia->cargar(lector);
  }
  TSerie* agregada = copia.get();
  destino.AddSerie(std::move(copia));
  return agregada;
}

}  // namespace corvana
