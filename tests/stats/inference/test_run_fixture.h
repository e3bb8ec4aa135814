// A table, the recording UI and an operator whose selector takes the roles a test names:
// the frame in which the test runs are driven headless.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/analysis/result_tables.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana::prueba {

using Textos = std::vector<std::string>;
using Filas = FilasDeTabla;

class CorridaDePrueba : public ::testing::Test {
 protected:
  // Room for `filas` records in each column.
  explicit CorridaDePrueba(int filas = 120) : tabla{6, filas} {
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.MethodTitle = "Prueba";
    op.OpcionesSelector = TopcionesSelector{};
    op.SetYlabel("Variables");
    op.Algoritmo = [this](TOperGen& o) { algoritmo(o); };
  }
  ~CorridaDePrueba() override {
    lastdata = nullptr;
    ShowErrorMessage = mostrarErrores_;
  }

  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    LlenarColumna(*tabla, j, tipo, valores);
    tabla->GrabarNroRegistros(static_cast<int>(valores.size()));
  }
  bool Correr() { return op.Ejecutar(); }
  Filas Tabla() const { return FilasDeLaTabla(*op.Resultado); }

  UiDePrueba ui;
  VentanaPrincipalDePrueba ventana;
  ConfiguracionRegionalDePrueba punto{ConSeparadorDecimal('.')};
  TablaDePrueba tabla;  // room for the longest column of a test
  SelectorQueElige s;
  TOperGen op;
  std::function<void(TOperGen&)> algoritmo;

 private:
  bool mostrarErrores_ = ShowErrorMessage;
};

// Values as a column's cells, in the general format; NaN an empty cell.
inline Textos Celdas(const std::vector<double>& valores) {
  Textos t;
  for (double v : valores) t.push_back(std::isnan(v) ? "" : RtlFormat::EscribirGeneral(v, '.'));
  return t;
}

// The number of a real or p-value cell; NaN for a missing value.
inline double Numero(const std::string& celda) {
  const double x = RtlFormat::TextoAReal(celda.substr(1), '.').value_or(std::nan(""));
  return x > -1e29 ? x : std::nan("");
}

}  // namespace corvana::prueba
