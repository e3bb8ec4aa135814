// The frame of the generalized linear model form's run, headless: a table, the operator
// and the run with its options, whose question for the options answers with the coding a
// test chooses, and readers of the result document.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "stats/models/generalized_linear_model_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/generalized_linear_model_reference.h"
#include "tests/stats/models/generalized_linear_model_run_reference.h"

namespace corvana {

namespace ref = prueba::referencia_mlg;
namespace rc = prueba::referencia_mlg_corrida;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// The tolerance scales with the reference r, so a reference of 0 demands an exact match.
inline void Relativo(double x, double r, double rel) { EXPECT_NEAR(x, r, rel * std::fabs(r)); }

inline Textos Enteros(const std::vector<double>& v) {
  Textos t;
  for (double x : v) t.push_back(std::to_string(static_cast<int>(x)));
  return t;
}

// A value other than 1, NaN included, becomes "no".
inline Textos SiNo(const std::vector<double>& v) {
  Textos t;
  for (double x : v) t.push_back(x == 1 ? "si" : "no");
  return t;
}

// Codes count from 1: 1 gives "A" and 3 gives "C".
inline Textos Letras(const std::vector<double>& v) {
  Textos t;
  for (double x : v) t.push_back(std::string(1, static_cast<char>('A' + static_cast<int>(x) - 1)));
  return t;
}

// A test fills the columns, the roles and `o`, calls Correr, then reads the result document or the
// table. The members outlive a run, so options set for one Correr still hold at the next unless
// the test changes them.
class CorridaMLG : public prueba::CorridaDePrueba {
 protected:
  CorridaMLG() : CorridaDePrueba(200) {
    op.OpcionesSelector =
        TopcionesSelector{TOpSel::Xoptativas, TOpSel::Zoptativas, TOpSel::YaceptaClasificatorias,
                          TOpSel::Foptativas, TOpSel::Woptativas};
    // The lambda reads `o`, `codificacion` and `rechazar` through `this` when the run happens, so
    // a test may change them between runs without assigning it again.
    algoritmo = [this](TOperGen& metodo) {
      ModeloLinealGeneralizado(
          metodo, rp, o, estado,
          [this](int j, const std::vector<std::string>& codigos, TOpcionesMLG& opciones) {
            // Recorded before the refusal below, so a response turned down is still listed as
            // asked.
            preguntas.push_back(j);
            items = codigos;
            if (j == rechazar) return false;
            opciones.codificacion = codificacion;
            return true;
          });
    };
  }

  // birthwt: "bajo" ("si"/"no"), "raza" (A, B, C) and "peso".
  void BajoPeso() {
    Columna(1, "bajo", tdCategoria, SiNo(ref::BwLow));
    Columna(2, "raza", tdCategoria, Letras(ref::BwRace));
    Columna(3, "peso", tdReal, Celdas(ref::BwLwt));
    s.roles = {{TCajaDeRol::Y, {"bajo"}}, {TCajaDeRol::X, {"raza"}}, {TCajaDeRol::Z, {"peso"}}};
    o.lineas = {"raza", "peso"};
    // The rows count from 0 over the codes {"no", "si"}, so 1 makes "si" the success.
    codificacion = 1;  // "si"
  }

  const std::vector<std::string>& Lineas() const { return op.Resultado->Lineas(); }
  // Matches a whole line, not a part of one.
  bool Escribio(const std::string& texto) const {
    return std::find(Lineas().begin(), Lineas().end(), texto) != Lineas().end();
  }
  std::vector<prueba::FilasDeTabla> Tablas() const { return prueba::TablasDe(*op.Resultado); }
  // Gives the first column with that label, or 0 when there is none, since columns count from 1.
  int ColumnaDe(const std::string& etiqueta) {
    for (int j = 1; j <= tabla->LeerNroCampos(); ++j)
      if (tabla->LeerEtiqueta(j) == etiqueta) return j;
    return 0;
  }
  // Counting the matches shows whether a second run reused a saved column or added another.
  int ColumnasLlamadas(const std::string& etiqueta) {
    int n = 0;
    for (int j = 1; j <= tabla->LeerNroCampos(); ++j) n += tabla->LeerEtiqueta(j) == etiqueta;
    return n;
  }
  // An empty cell reads as NaN, which fails the range and closeness checks instead of passing as
  // 0.
  double Celda(int fila, int columna) {
    const std::string t = tabla->LeerCelda(Row{fila}, Col{columna});
    return t.empty() ? std::nan("") : std::stod(t);
  }

  TModeloLinealGeneralizado rp;
  TOpcionesMLG o;
  TEstadoMLG estado;
  int codificacion = 0;  // the row the user chooses
  // Responses count from 1, so 0 turns none down.
  int rechazar = 0;      // the response whose question is turned down
  // Grows across runs; a test clears it before counting the questions of the next one.
  std::vector<int> preguntas;
  std::vector<std::string> items;
};

}  // namespace corvana
