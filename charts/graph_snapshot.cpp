// A single graph in a file of its own, and the undo snapshots written so: one graph record
// each, in this instance's working folder, named "G<index>-<entries>-<serial>.tmp".
#include <string>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/graph_file_codec.h"
#include "charts/graph_window_link.h"
#include "core/errors.h"
#include "core/platform/codepage1252.h"
#include "core/platform/file_system.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The serial of this instance's snapshot names. It never repeats within a run, so no two
// entries of any graph's list name one file, even after graphs were deleted and the indexes
// of the rest moved down.
long long& UltimaInstantanea() {
  static long long serie = 0;
  return serie;
}

// The graph's position in its collection; -1 outside one.
int IndiceEnLaColeccion(const TGrafico& grafico) {
  const TGraficos* coleccion = grafico.Owner;
  if (!coleccion) return -1;
  for (int i = 0; i < coleccion->Count(); ++i)
    if (coleccion->Objeto(i) == &grafico) return i;
  return -1;
}

[[noreturn]] void NoSePuedeCrearElArchivo(const std::string& archivo) {
  throw ErrorCorvana("I/O error: cannot create file \"" + archivo + "\"");
}

// The bytes of the graph's record alone, as its file holds them.
std::string BytesDelRegistro(TGrafico& grafico) {
  TEscritorGrafico escritor;
  grafico.guardar(escritor);
  return CodePage1252::CodificarArchivo(escritor.SoltarContenido());
}

}  // namespace

void TGraficos::guardargrafico(TGrafico& grafico, const std::string& archivo) {
  if (!EscribirArchivoAtomico(archivo, BytesDelRegistro(grafico))) NoSePuedeCrearElArchivo(archivo);
}

void TGraficos::cargargrafico(TGrafico& grafico, const std::string& archivo) {
  {
    // A file of this instance's own, read where the system maps it: a large graph's
    // snapshot is not copied into memory of the program's own first.
    const ArchivoProyectado bytes(archivo);
    if (!bytes.Abierto()) throw ErrorCorvana("I/O error: cannot open file \"" + archivo + "\"");
    // Snapshots are always of the version this program writes, whatever file the graph came
    // from.
    TLectorGrafico lector =
        TLectorGrafico::DeBytesDeArchivo(bytes.Bytes(), VersionDelArchivoGrafico);
    grafico.cargar(lector);
  }
  for (int i = 0; i < Count(); ++i)
    if (Objeto(i) == &grafico) VentanaDeGraficosEnlazada().SeleccionarPestanaDeGrafico(i);
}

void TGrafico::TomarInstantanea() {
  const std::string carpeta = RUTATEMPORAL;
  // The working folder is this user's alone; one that cannot be made, or that is a link or
  // another user's, takes no snapshot.
  if (fs::CarpetaPrivada(carpeta))
    throw ErrorCorvana(Formatear(Texto::NoSePuedeCrearElDirectorio, carpeta));
  const std::string nombre = fs::ConSeparador(carpeta) + "G" +
                             std::to_string(IndiceEnLaColeccion(*this)) + "-" +
                             std::to_string(listaundofiles.size()) + "-";
  // Written whole into a file created new under a name of its own, and listed only then: a
  // failed write must never leave an entry that an undo would read into the emptied graph.
  // A name that exists already (a file left by anything else) takes the next serial. The
  // file lives only for this run, so it is not synced to disk.
  const std::string bytes = BytesDelRegistro(*this);
  std::string archivo;
  do {
    archivo = nombre + std::to_string(++UltimaInstantanea()) + ".tmp";
  } while (!fs::CrearArchivoNuevo(archivo, bytes) && fs::Existe(archivo));
  if (!fs::Existe(archivo)) NoSePuedeCrearElArchivo(archivo);
  listaundofiles.push_back(archivo);
}

}  // namespace corvana
