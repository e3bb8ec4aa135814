// The fuzzing of graph files: each damaged copy is read into a collection and what was read
// is saved again. A read may stop with the reader's error, keeping the graphs read before
// the damage, but it must neither crash nor leave graphs that cannot be written back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/graph_collection.h"
#include "core/errors.h"
#include "core/numeric/list_index.h"
#include "tests/fuzz/mutator.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

inline InformeDeVariantes LeerYReescribirGraficos(CarpetasDePrueba& carpeta,
                                                  const std::vector<Variante>& variantes) {
  const std::string ruta = carpeta.Ruta("variante.cgb");
  const std::string copia = carpeta.Ruta("copia.cgb");
  return ProbarVariantes("cgb", ".cgb", variantes, [&](const Variante& v) {
    carpeta.Escribir("variante.cgb", v.bytes);
    return SoloErroresClaros([&] {
      TGraficos graficos;
      try {
        graficos.cargar(ruta);
      } catch (const ErrorCorvana&) {
        // The graphs read before the damage stay.
      } catch (const ErrorDeIndice&) {
        // A count, kind or axis index beyond what the file holds: the same.
      }
      graficos.filename = copia;
      graficos.guardar();
      return std::string();
    });
  });
}

// The same for undo snapshots: each damaged copy (written at `ruta`) is read into one graph,
// which is then drawn and written again at `copia`.
inline InformeDeVariantes LeerDibujarYReescribirInstantaneas(
    CarpetasDePrueba& carpeta, const std::vector<Variante>& variantes) {
  const std::string ruta = carpeta.Ruta("variante.tmp");
  const std::string copia = carpeta.Ruta("copia.tmp");
  return ProbarVariantes("snapshot", ".tmp", variantes, [&](const Variante& v) {
    carpeta.Escribir("variante.tmp", v.bytes);
    return SoloErroresClaros([&] {
      TGraficos graficos;
      TGrafico& g = *graficos.AddGrafico(std::make_unique<TGrafico>());
      try {
        graficos.cargargrafico(g, ruta);
      } catch (const ErrorCorvana&) {
        // The graph may be partly read; it stays drawable and writable.
      } catch (const ErrorDeIndice&) {
        // A count, kind or axis index beyond what the file holds: the same.
      }
      g.Setundoactivo(false);
      g.Show();
      TGraficos::guardargrafico(g, copia);
      return std::string();
    });
  });
}

}  // namespace corvana::prueba
