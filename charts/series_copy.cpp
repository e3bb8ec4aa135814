#include "charts/series_copy.h"

#include <memory>
#include <string>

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
  TEscritorGrafico escritor;
  escritor.Entero(serie.FTipo);
  serie.guardar(escritor);
  std::string bytes = CodePage1252::CodificarArchivo(escritor.SoltarContenido());
  // A scratch file, read back at once: neither replaced atomically nor synced to the disk.
  if (!EscribirArchivoDeTrabajo(archivo.ruta, bytes))
    throw ErrorCorvana("I/O error: cannot create file \"" + archivo.ruta + "\"");
  // Read back into the text it was written from: a large series' record is then held in
  // memory once, in pages already in use, rather than again in new ones.
  if (!LeerArchivoCompleto(archivo.ruta, bytes))
    throw ErrorCorvana("I/O error: cannot open file \"" + archivo.ruta + "\"");
  TLectorGrafico lector(CodePage1252::DecodificarArchivo(std::move(bytes)));
  std::unique_ptr<TSerie> copia = CrearSerieGrafica(lector.TipoDeSerie(), &destino);
  copia->cargar(lector);
  TSerie* agregada = copia.get();
  destino.AddSerie(std::move(copia));
  return agregada;
}

}  // namespace corvana
