// The graph file's value lines on damaged text: every number, text, count, series kind and
// primitive record reads to a value or stops with the reader's own error, never a crash or
// a hang.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "charts/graph_file_codec.h"
#include "core/errors.h"
#include "core/numeric/list_index.h"
#include "tests/fuzz/variant_runner.h"

namespace corvana {
namespace graph_file_codec_fuzz_test {

// One of each kind of value line, in the order the reader below takes them.
std::string LineasDeValores() {
  TEscritorGrafico w;
  w.Entero(-16777201);
  w.Real(1.5);
  w.Real(-0.001);
  w.Real(std::numeric_limits<double>::quiet_NaN());
  w.Real(std::numeric_limits<double>::infinity());
  w.Texto("título con acento");
  w.Booleano(true);
  w.Entero(3);  // a count of the three texts that follow
  for (const char* t : {"a", "b", "c"}) w.Texto(t);
  w.Entero(5);  // a series kind
  TPen pen;
  pen.Width = 2;
  w.guardarPen(pen);
  w.guardarBrush(TBrush{});
  w.guardarpunto(TPoint{3, 4});
  w.guardarFont(TFont{});
  w.guardarStringList({"uno", "dos"});
  return w.Contenido();
}

TEST(CodificadorGraficoBajoFuzz, CadaLineaDaSuValorOElErrorDelLector) {
  const auto variantes = prueba::VariantesDe({{"valores.cgb", LineasDeValores()}});
  const auto informe =
      prueba::ProbarVariantes("cgb-valores", ".cgb", variantes, [](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&] {
          try {
            TLectorGrafico r(v.bytes);
            (void)r.Entero();
            for (int i = 0; i < 4; ++i) (void)r.Real();
            (void)r.Texto();
            (void)r.Booleano();
            const int n = r.Cuenta();
            if (n < 0) return std::string("a negative count");
            for (int i = 0; i < n; ++i) (void)r.Texto();
            (void)r.TipoDeSerie();
            TPen pen;
            r.cargarPen(pen);
            TBrush brush;
            r.cargarBrush(brush);
            TPoint punto;
            r.cargarpunto(punto);
            TFont fuente;
            r.cargarFont(fuente);
            std::vector<std::string> lista;
            r.cargarStringList(lista);
            if (lista.size() > v.bytes.size() + 1) return std::string("a list longer than the file");
          } catch (const ErrorDeIndice&) {
            // A count or kind beyond what the file holds: the reader's own stop.
          }
          return std::string();
        });
      });
  EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
  EXPECT_GT(informe.probadas, 1000u);
}

}  // namespace graph_file_codec_fuzz_test
}  // namespace corvana
