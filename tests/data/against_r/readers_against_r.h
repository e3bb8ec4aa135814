// The comparison of a table reader with an R reader of the same file: R reads the file with
// an expression and writes what it read as tab-separated text, which the test compares with
// the table value by value.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana::prueba {

using Filas = std::vector<std::vector<std::string>>;

inline std::vector<std::string> Campos(const std::string& linea) {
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
                      "  if (inherits(x[[i]], c('Date', 'POSIXct')))\n"
                      "    x[[i]] <- as.numeric(as.Date(x[[i]])) + 25569\n}\n"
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

  // Every value of R's frame in the table: numbers by value (within `relativa` of R's
  // value), texts as they stand.
  static void Comparar(const TGrilla& t, const Filas& r, double relativa = 1e-9) {
    ASSERT_FALSE(r.empty());
    ASSERT_EQ(t.LeerNroRegistros(), static_cast<int>(r.size()) - 1);
    ASSERT_EQ(t.LeerNroCampos(), static_cast<int>(r[0].size()));
    for (int i = 1; i < static_cast<int>(r.size()); ++i)
      for (int j = 1; j <= t.LeerNroCampos(); ++j) {
        const std::string& esperado = r[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)];
        const std::string celda(t.LeerColumnas(j)->Strings(i));
        double x = 0;
        const auto [fin, error] =
            std::from_chars(esperado.data(), esperado.data() + esperado.size(), x);
        if (esperado.empty())
          EXPECT_EQ(celda, "") << i << "," << j;
        else if (error == std::errc() && fin == esperado.data() + esperado.size())
          EXPECT_NEAR(t.LeerValor(Row{i}, Col{j}), x, relativa * std::max(1.0, std::fabs(x)))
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

}  // namespace corvana::prueba
