// The real-time PCR comparison's p-values and bootstrap standard errors through the analysis
// frame against an R replay of the randomisation test and the bootstrap with the program's
// generator (rt_pcr_replay.R beside this file), in one R run: three conditions under each
// technical-replicate resampling, and the same with a replicate that has no reference value,
// whose reallocations under "Aleatorio" and "Replicas apareadas" are left out of the ranking.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/platform/folders.h"
#include "core/platform/platform_random.h"
#include "tests/stats/genomics/rt_pcr_fixture.h"
#include "tests/stats/models/against_r/rscript_output.h"
#include "tests/support/scratch_environment.h"

namespace corvana::rt_pcr_against_r_test {

using prueba::Numero;
using prueba::RegistroRTPCR;

constexpr int kCiclos = 500;

// The fixture as the replay reads it: condition number, efficiencies, t1..t3, q1..q3.
std::string Archivo(const std::vector<RegistroRTPCR>& registros) {
  std::ostringstream texto;
  texto.precision(17);
  texto << "cond\tet\ter\tt1\tt2\tt3\tq1\tq2\tq3\n";
  std::vector<std::string> nombres;
  const auto valor = [](double x) {
    std::ostringstream v;
    v.precision(17);
    if (std::isnan(x))
      v << "NA";
    else
      v << x;
    return v.str();
  };
  for (const RegistroRTPCR& r : registros) {
    std::size_t k = 0;
    while (k < nombres.size() && nombres[k] != r.tratamiento) ++k;
    if (k == nombres.size()) nombres.push_back(r.tratamiento);
    texto << k + 1 << '\t' << valor(r.et) << '\t' << valor(r.er);
    for (const double t : r.t) texto << '\t' << valor(t);
    for (const double q : r.q) texto << '\t' << valor(q);
    texto << '\n';
  }
  return texto.str();
}

// One run's numbers: "p i j value" for each pair i < j, the value with the 15 significant
// digits a document cell keeps, and (i, j, ratio-se, log2-se) for each ordered pair.
struct Numeros {
  std::vector<std::string> p;
  std::vector<std::tuple<int, int, double, double>> se;
};

std::string Linea(int i, int j, double p) {
  char linea[80];
  std::snprintf(linea, sizeof linea, "p %d %d %.15g", i, j, p);
  return linea;
}

// R's output, run by run.
std::vector<Numeros> LeerSalida(const std::string& texto) {
  std::vector<Numeros> corridas;
  std::istringstream lineas(texto);
  std::string l;
  while (std::getline(lineas, l)) {
    std::istringstream campos(l);
    std::string clave;
    campos >> clave;
    if (clave == "run") {
      corridas.emplace_back();
    } else if (!corridas.empty() && clave == "p") {
      int i = 0, j = 0;
      std::string p;
      campos >> i >> j >> p;
      corridas.back().p.push_back(Linea(i, j, std::stod(p)));
    } else if (!corridas.empty() && clave == "se") {
      int i = 0, j = 0;
      std::string ee, eel;
      campos >> i >> j >> ee >> eel;
      corridas.back().se.emplace_back(i, j, std::stod(ee), std::stod(eel));
    }
  }
  return corridas;
}

class ReplayRTPCR : public prueba::CorridaRTPCR {
 protected:
  prueba::CarpetasDePrueba escritorio;
};

TEST_F(ReplayRTPCR, PValuesAndStandardErrorsAsInR) {
  const double na = std::nan("");
  std::vector<RegistroRTPCR> conHueco = prueba::TresCondiciones();
  conHueco.insert(conHueco.begin() + 6, {"t1", 1.9, 1.8, {22.0, 22.1, 22.2}, {na, na, na}});
  const struct {
    std::vector<RegistroRTPCR> registros;
    int tipo;
  } corridas[] = {{prueba::TresCondiciones(), rsNinguno},
                  {prueba::TresCondiciones(), rsAleatorio},
                  {prueba::TresCondiciones(), rsApareadas},
                  {conHueco, rsAleatorio},
                  {conHueco, rsApareadas}};
  std::string orden = "Rscript --vanilla '" + carpetas::Programa() +
                      "tests/stats/genomics/against_r/rt_pcr_replay.R' " + std::to_string(kCiclos);
  opciones.ciclos = kCiclos;
  std::vector<Numeros> nuestros;
  for (const auto& c : corridas) {
    const std::string archivo = "rtpcr" + std::to_string(nuestros.size() + 1) + ".tsv";
    orden +=
        " '" + escritorio.Escribir(archivo, Archivo(c.registros)) + "' " + std::to_string(c.tipo);
    Cargar(c.registros);
    opciones.tiporemuestreosubmuestras = c.tipo;
    // Whatever the seed before the run: the p-values reseed, and the standard errors go on
    // from the last pair's draws.
    PlatformRandom::FijarSemilla(12345);
    ASSERT_TRUE(Correr()) << op.ErrorMessage;
    const prueba::FilasDeTabla resumen = prueba::TablasDe(*op.Resultado).at(1);
    ASSERT_EQ(resumen.size(), 7u);
    Numeros& n = nuestros.emplace_back();
    std::size_t f = 1;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        if (i == j) continue;
        const prueba::Textos& fila = resumen[f++];
        if (i < j) n.p.push_back(Linea(i, j, Numero(fila[6])));
        n.se.emplace_back(i, j, Numero(fila[3]), Numero(fila[5]));
      }
    // Rows (1, 2), (1, 3), (2, 3) hold the pairs in R's order already.
  }
  const prueba::SalidaDeOrden r = prueba::CorrerOrden(orden + " 2>&1");
  ASSERT_EQ(r.estado, 0) << r.texto;
  const std::vector<Numeros> suyos = LeerSalida(r.texto);
  ASSERT_EQ(suyos.size(), nuestros.size()) << r.texto;
  for (std::size_t k = 0; k < suyos.size(); ++k) {
    SCOPED_TRACE("run " + std::to_string(k + 1));
    // The p-value cells to their last digit.
    EXPECT_EQ(nuestros[k].p, suyos[k].p);
    // The standard errors, which R's sd accumulates in its own way, to 12 digits.
    ASSERT_EQ(nuestros[k].se.size(), suyos[k].se.size());
    for (std::size_t q = 0; q < suyos[k].se.size(); ++q) {
      const auto& [i, j, ee, eel] = nuestros[k].se[q];
      const auto& [ri, rj, ree, reel] = suyos[k].se[q];
      EXPECT_EQ(std::pair(i, j), std::pair(ri, rj));
      EXPECT_NEAR(ee, ree, 1e-12 * ree);
      EXPECT_NEAR(eel, reel, 1e-12 * reel);
    }
  }
}

}  // namespace corvana::rt_pcr_against_r_test
