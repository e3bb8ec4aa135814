// The array normalisation through the analysis frame: every method and transformation on
// three arrays with ties, missing cells, a zero and negative values against R's values
// (array_table_tools_reference.R); arrays scaled by a Q3 or median of 0 and arrays with no
// value left empty; the column labels cut and wrapped, and "Sobreescribir" reusing a column
// only when the table kept its whole label; no method chosen changing nothing.
#include "stats/genomics/array_normalisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/stats/genomics/array_table_tools_reference.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana::array_normalisation_test {

namespace ref = prueba::referencia_arreglos;
using M = TMetodoNormalizacion;
using T = TTransformacionNormalizacion;
using prueba::Celdas;
using prueba::Textos;

constexpr std::size_t kSpots = 8;

// Array p (0-based) of a reference vector laid out array after array.
std::vector<double> Arreglo(const std::vector<double>& v, std::size_t p) {
  return {v.begin() + static_cast<std::ptrdiff_t>(p * kSpots),
          v.begin() + static_cast<std::ptrdiff_t>((p + 1) * kSpots)};
}

class CorridaNormalizacion : public prueba::CorridaDePrueba {
 protected:
  CorridaNormalizacion() : prueba::CorridaDePrueba(static_cast<int>(kSpots)) {
    // As the dialog runs it: the target columns are settled on the run's first partition.
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) corrida = {};
      o.AlgoritmoEjecutado = true;
      NormalizarArreglos(o, opciones, corrida);
    };
    for (std::size_t p = 0; p < 3; ++p)
      Columna(static_cast<int>(p) + 1, kArreglos[p], tdReal, Celdas(Arreglo(ref::Arreglos, p)));
    Columna(4, "ceros", tdReal, Celdas({0, 0, 0, 0, 0, 0, 0, 1}));
    Columna(5, "vacio", tdReal, Textos(kSpots, ""));
    s.roles = {{TCajaDeRol::Y, kArreglos}};
  }

  // The numbers of the column labelled so; NaN for an empty cell. The label must exist.
  std::vector<double> Resultado(const std::string& etiqueta) {
    const int j = tabla->IndiceDe(etiqueta, 2);
    EXPECT_GE(j, 1) << etiqueta;
    std::vector<double> y;
    for (int i = 1; i <= static_cast<int>(kSpots); ++i) {
      const std::string c = j >= 1 ? tabla->LeerCelda(Row{i}, Col{j}) : "";
      y.push_back(c.empty() ? std::nan("") : std::stod(c));
    }
    return y;
  }

  const Textos kArreglos{"a1", "a2", "a3"};
  TOpcionesNormalizacion opciones;
  TCorridaNormalizacion corrida;
};

void EsperarIguales(const std::vector<double>& esperado, const std::vector<double>& obtenido) {
  ASSERT_EQ(esperado.size(), obtenido.size());
  for (std::size_t i = 0; i < esperado.size(); ++i) {
    if (std::isnan(esperado[i])) {
      EXPECT_TRUE(std::isnan(obtenido[i])) << "spot " << i + 1 << ": " << obtenido[i];
    } else {
      EXPECT_NEAR(esperado[i], obtenido[i], 1e-12 * std::max(1.0, std::fabs(esperado[i])))
          << "spot " << i + 1;
    }
  }
}

TEST_F(CorridaNormalizacion, CadaMetodoYTransformacionComoR) {
  const struct {
    M metodo;
    T transformacion;
    const std::vector<double>& esperado;
    const char* prefijo;
  } casos[] = {
      {M::Estandarizar, T::Identidad, ref::Est, "Est_"},
      {M::IgualarQ75, T::Identidad, ref::Q75, "Q75_"},
      {M::IgualarQ75, T::Log2, ref::Q75Log2, "Log2(Q75_"},
      {M::IgualarQ75, T::Log10, ref::Q75Log10, "Log10(Q75_"},
      {M::IgualarQ75, T::Ln, ref::Q75Ln, "Ln(Q75_"},
      {M::IgualarQ50, T::Identidad, ref::Q50, "Q50_"},
      {M::IgualarQ50, T::Log2, ref::Q50Log2, "Log2(Q50_"},
      {M::IgualarQ50, T::Log10, ref::Q50Log10, "Log10(Q50_"},
      {M::IgualarQ50, T::Ln, ref::Q50Ln, "Ln(Q50_"},
      {M::IgualarCuantiles, T::Identidad, ref::NQ, "NQ_"},
      {M::IgualarCuantiles, T::Log2, ref::NQLog2, "Log2(NQ_"},
      {M::IgualarCuantiles, T::Log10, ref::NQLog10, "Log10(NQ_"},
      {M::IgualarCuantiles, T::Ln, ref::NQLn, "Ln(NQ_"},
      {M::EscoresNormales, T::Identidad, ref::EN, "EN_"},
      {M::TransformacionRank, T::Identidad, ref::RG, "RG_"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.prefijo);
    opciones.metodo = c.metodo;
    opciones.transformacion = c.transformacion;
    const int antes = tabla->LeerNroCampos();
    ASSERT_TRUE(Correr());
    ASSERT_EQ(antes + 3, tabla->LeerNroCampos());
    const bool envuelto = c.transformacion != T::Identidad;
    for (std::size_t p = 0; p < 3; ++p) {
      const std::string etiqueta = c.prefijo + kArreglos[p] + (envuelto ? ")" : "");
      EXPECT_EQ(etiqueta, tabla->LeerEtiqueta(antes + 1 + static_cast<int>(p)));
      EsperarIguales(Arreglo(c.esperado, p), Resultado(etiqueta));
    }
    EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  }
}

// An array whose scaling quantile is 0 and one without values get empty cells, and take no
// part in the reference of the quantile equalisation, which stays R's over the other arrays.
TEST_F(CorridaNormalizacion, ArreglosSinEscalaQuedanVacios) {
  s.roles = {{TCajaDeRol::Y, {"a1", "a2", "a3", "ceros", "vacio"}}};
  const std::vector<double> vacios(kSpots, std::nan(""));
  const struct {
    M metodo;
    const char* prefijo;
    const std::vector<double>& esperado;
  } casos[] = {{M::IgualarQ75, "Q75_", ref::Q75},
               {M::IgualarQ50, "Q50_", ref::Q50},
               {M::IgualarCuantiles, "NQ_", ref::NQ}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.prefijo);
    opciones.metodo = c.metodo;
    ASSERT_TRUE(Correr());
    for (std::size_t p = 0; p < 3; ++p)
      EsperarIguales(Arreglo(c.esperado, p), Resultado(c.prefijo + kArreglos[p]));
    EsperarIguales(vacios, Resultado(std::string(c.prefijo) + "ceros"));
    EsperarIguales(vacios, Resultado(std::string(c.prefijo) + "vacio"));
  }
}

TEST(NombreDeColumnaNormalizada, CortaA35YEnvuelve) {
  const std::string largo = "arreglo_de_un_nombre_muy_largo_numero_1";  // 39 characters
  const std::string corto35 = ("Q75_" + largo).substr(0, 35);
  const struct {
    M metodo;
    T transformacion;
    std::string etiqueta, esperado;
  } casos[] = {
      {M::Estandarizar, T::Identidad, "x", "Est_x"},
      {M::TransformacionRank, T::Identidad, "x", "RG_x"},
      {M::IgualarQ75, T::Identidad, largo, corto35},
      {M::IgualarQ75, T::Log2, largo, "Log2(" + corto35 + ")"},
      {M::IgualarQ75, T::Log10, largo, "Log10(" + corto35 + ")"},
      {M::IgualarQ75, T::Ln, largo, "Ln(" + corto35 + ")"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(c.esperado, NombreDeColumnaNormalizada(c.metodo, c.transformacion, c.etiqueta));
}

// Two runs: "Sobreescribir" writes over the column the first run made when the table kept
// its label whole; a wrapped name longer than 35 characters was stored cut, is not found,
// and a new column is appended; unticked, every run appends.
TEST_F(CorridaNormalizacion, SobreescribirSoloHallaEtiquetasEnteras) {
  const std::string largo = "arreglo_de_nombre_largo_numero_01";  // 33: the table keeps it
  tabla->GrabarEtiqueta(6, largo);
  prueba::LlenarColumna(*tabla, 6, tdReal, Celdas(Arreglo(ref::Arreglos, 0)));
  s.roles = {{TCajaDeRol::Y, {largo}}};
  opciones.metodo = M::IgualarQ75;
  const struct {
    T transformacion;
    bool sobrescribir;
    int columnasNuevas;
  } casos[] = {{T::Identidad, true, 1}, {T::Log2, true, 2}, {T::Identidad, false, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.transformacion) << c.sobrescribir);
    const int antes = tabla->LeerNroCampos();
    opciones.transformacion = c.transformacion;
    opciones.sobrescribir = c.sobrescribir;
    ASSERT_TRUE(Correr());
    ASSERT_TRUE(Correr());
    ASSERT_EQ(antes + c.columnasNuevas, tabla->LeerNroCampos());
    const std::vector<double> esperado =
        c.transformacion == T::Log2 ? Arreglo(ref::Q75Log2, 0) : Arreglo(ref::Q75, 0);
    EsperarIguales(esperado, Resultado(tabla->LeerEtiqueta(tabla->LeerNroCampos())));
  }
}

TEST_F(CorridaNormalizacion, SinMetodoNoCambiaNada) {
  const int antes = tabla->LeerNroCampos();
  ASSERT_TRUE(Correr());
  EXPECT_EQ(antes, tabla->LeerNroCampos());
  EXPECT_EQ("5.2", tabla->LeerCelda(Row{1}, Col{1}));
}

}  // namespace corvana::array_normalisation_test
