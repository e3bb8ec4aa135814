// The Epi Info, GAL and MEV readers against R's own readers of the same committed fixtures
// (foreign::read.epiinfo, limma::readGAL, read.delim): names, row counts and every value,
// dates as R's day numbers moved to the program's origin.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/platform/folders.h"
#include "data/formats/array_files_reader.h"
#include "data/formats/epi_info_reader.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace {

using Filas = std::vector<std::vector<std::string>>;

std::vector<std::string> Campos(const std::string& linea) {
  std::vector<std::string> campos;
  std::stringstream s(linea);
  std::string campo;
  while (std::getline(s, campo, '\t')) campos.push_back(campo);
  if (!linea.empty() && linea.back() == '\t') campos.emplace_back();
  return campos;
}

class LectoresContraR : public ::testing::Test {
 protected:
  // R reads the fixture with `lectura` (an R expression of `f`, giving a data frame) and
  // writes it as tab-separated text: names first, NA empty, dates as day numbers + 25569.
  Filas LeidoPorR(const std::string& fixture, const std::string& lectura) {
    const std::string salida = carpetas.Ruta("r.tsv");
    const std::string guion = carpetas.Escribir(
        "leer.R", "f <- '" + fixture + "'\nx <- " + lectura +
                      "\nfor (i in seq_along(x)) {\n"
                      "  if (inherits(x[[i]], 'Date')) x[[i]] <- as.numeric(x[[i]]) + 25569\n}\n"
                      "write.table(as.data.frame(lapply(x, function(v) trimws(format(v, "
                      "digits = 15)))), '" +
                          salida +
                          "', sep = '\\t', quote = FALSE, row.names = FALSE)\n");
    const std::string orden = "Rscript --vanilla '" + guion + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(orden.c_str()), 0);
    Filas filas;
    std::ifstream entrada(salida);
    std::string linea;
    while (std::getline(entrada, linea)) filas.push_back(Campos(linea));
    for (auto& f : filas)
      for (auto& c : f)
        if (c == "NA") c.clear();
    return filas;
  }

  static std::string Fixture(const std::string& nombre) {
    return carpetas::Programa() + "tests/fixtures/" + nombre;
  }

  // Every value of R's frame in the table: numbers by value, texts as they stand.
  static void Comparar(const TGrilla& t, const Filas& r) {
    ASSERT_FALSE(r.empty());
    ASSERT_EQ(t.LeerNroRegistros(), static_cast<int>(r.size()) - 1);
    ASSERT_EQ(t.LeerNroCampos(), static_cast<int>(r[0].size()));
    for (int i = 1; i < static_cast<int>(r.size()); ++i)
      for (int j = 1; j <= t.LeerNroCampos(); ++j) {
        const std::string& esperado = r[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)];
        const std::string celda = t.LeerColumnas(j)->Strings(i);
        double x = 0;
        const auto [fin, error] =
            std::from_chars(esperado.data(), esperado.data() + esperado.size(), x);
        if (esperado.empty())
          EXPECT_EQ(celda, "") << i << "," << j;
        else if (error == std::errc() && fin == esperado.data() + esperado.size())
          EXPECT_NEAR(t.LeerValor(Row{i}, Col{j}), x, 1e-9 * std::max(1.0, std::fabs(x)))
              << i << "," << j;
        else
          EXPECT_EQ(celda, esperado) << i << "," << j;
      }
  }

  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::EntornoDeVentanaDeDatos entorno;
  prueba::CarpetasDePrueba carpetas;
};

TEST_F(LectoresContraR, EpiInfoAgreesWithReadEpiinfo) {
  const std::string f = Fixture("muestra_epi_info.rec");
  const Filas r = LeidoPorR(f, "foreign::read.epiinfo(f)");
  prueba::TablaDePrueba t{0, 1};
  ASSERT_EQ(LeerTablaEpiInfo(*t, f), 1);
  for (int j = 1; j <= t->LeerNroCampos() && !r.empty(); ++j)
    EXPECT_EQ(t->LeerEtiqueta(j), r[0][static_cast<std::size_t>(j - 1)]);
  Comparar(*t, r);
}

TEST_F(LectoresContraR, GalAgreesWithReadGal) {
  const std::string f = Fixture("muestra.gal");
  const Filas r = LeidoPorR(f, "limma::readGAL(f)");
  prueba::TablaDePrueba t{2, 1};
  LeerArchivosGAL(f, *t);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  Comparar(*t, r);
}

TEST_F(LectoresContraR, MevAgreesWithReadDelim) {
  const std::string f = Fixture("muestra.mev");
  const Filas r = LeidoPorR(f, "read.delim(f, comment.char = '#')");
  prueba::TablaDePrueba t{2, 1};
  LeerArchivosMEV(f, *t);
  EXPECT_TRUE(ui.ui.mensajes.empty());
  for (int j = 1; j <= t->LeerNroCampos() && !r.empty(); ++j)
    EXPECT_EQ(t->LeerEtiqueta(j), r[0][static_cast<std::size_t>(j - 1)]);
  Comparar(*t, r);
}

}  // namespace
}  // namespace corvana
