// The column transformations run through the analysis frame on a table: every item and
// combination against R, the Part's small cases, the labels and places of the new columns,
// partitions, inactive rows, the number format, attributes and the coefficient lines.
#include "datamgmt/column_transformations_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "data/table/label_text.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/datamgmt/column_transformations_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "texts/datamgmt.h"

namespace corvana {
namespace column_transformations_run_test {

namespace ref = prueba::referencia_transformaciones;
using Textos = std::vector<std::string>;
using Numeros = std::vector<double>;
using T = TTransformacion;
constexpr double NA = std::numeric_limits<double>::quiet_NaN();

std::string Texto17(double x) {
  if (std::isnan(x)) return {};
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", x);
  return b;
}

class CorridaDeTransformaciones : public ::testing::Test {
 protected:
  explicit CorridaDeTransformaciones(int columnas = 4, int filas = 24) : tabla(columnas, filas) {
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
    op.SetYlabel("Variables a transformar");
    op.SetXlabel("Criterios de clasificación (optativa)");
    op.Algoritmo = [this](TOperGen& o) {
      o.AlgoritmoEjecutado = true;
      TransformarColumnas(o, opciones);
    };
  }
  ~CorridaDeTransformaciones() override { lastdata = nullptr; }

  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }
  void Columna(int j, const std::string& etiqueta, const Numeros& valores) {
    Textos textos;
    for (double x : valores) textos.push_back(Texto17(x));
    Columna(j, etiqueta, tdReal, textos);
  }

  // A run with the options as they stand: one transformation or one combination.
  void Correr(T t) {
    opciones.transformacion = t;
    opciones.combinacion.reset();
    ASSERT_TRUE(op.Ejecutar());
  }
  void Correr(TCombinacion c) {
    opciones.combinacion = c;
    opciones.transformacion.reset();
    ASSERT_TRUE(op.Ejecutar());
  }

  // The labels of the table's columns in order.
  Textos Etiquetas() const {
    Textos e;
    for (int j = 1; j <= tabla.tabla->LeerNroCampos(); ++j)
      e.push_back(tabla.tabla->LeerEtiqueta(j));
    return e;
  }
  // The cell texts of the column of that label (empty when there is none).
  Textos Celdas(const std::string& etiqueta) const {
    const int j = tabla.tabla->IndiceDe(etiqueta, 2);
    if (j < 1) return {};
    return prueba::Columna(*tabla.tabla, j);
  }
  // The same read as numbers, NaN for an empty cell, with "." as the separator.
  Numeros Valores(const std::string& etiqueta) const {
    Numeros v;
    for (const std::string& c : Celdas(etiqueta))
      v.push_back(c.empty() ? NA : RtlFormat::TextoAReal(c, '.').value_or(-999));
    return v;
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
  TOperGen op;
  TOpcionesTransformacion opciones;
};

// Cells against expected numbers: empty where NaN, else within `relativa` of the value (cells
// hold 15 significant digits).
void ExpectValores(const Numeros& celdas, const Numeros& esperados, double relativa,
                   const std::string& que) {
  ASSERT_GE(celdas.size(), esperados.size()) << que;
  for (std::size_t i = 0; i < esperados.size(); ++i) {
    const double e = esperados[i];
    if (std::isnan(e)) {
      EXPECT_TRUE(std::isnan(celdas[i])) << que << " row " << i + 1 << ": " << celdas[i];
    } else {
      EXPECT_NEAR(celdas[i], e, relativa * std::fabs(e) + 1e-14) << que << " row " << i + 1;
    }
  }
}

Numeros DeArreglo(const double (&v)[ref::Filas]) { return Numeros(std::begin(v), std::end(v)); }

// R's reference table: group, A and B.
class ContraR : public CorridaDeTransformaciones {
 protected:
  ContraR() {
    Columna(1, "G", DeArreglo(ref::G));
    tabla->LeerColumnas(1)->setTipoDato(tdEntero);
    Columna(2, "A", DeArreglo(ref::A));
    Columna(3, "B", DeArreglo(ref::B));
    s.roles = {{TCajaDeRol::Y, {"A", "B"}}, {TCajaDeRol::X, {"G"}}};
    opciones.cbSobreEscribir = true;  // both groups into one column
  }
};

TEST_F(ContraR, EveryTransformationWithinItsGroup) {
  const std::map<std::string, T> porCodigo = [] {
    std::map<std::string, T> m;
    for (int i = 0; i < NumeroDeTransformaciones; ++i)
      m[std::string(TextoDe(ResultsHeading()[static_cast<std::size_t>(i)]))] = static_cast<T>(i);
    m["RANGdesc"] = T::Rangos;
    return m;
  }();
  opciones.edPotencia = Texto17(ref::Potencia);
  opciones.edMultiplicarPor = Texto17(ref::Factor);
  int comprobadas = 0;
  for (const ref::Esperada& e : ref::Transformaciones) {
    const std::string codigo = e.codigo;
    opciones.cbRangoAscendente = codigo == "RANGdesc";
    Correr(porCodigo.at(codigo));
    const std::string base = codigo == "RANGdesc" ? "RANG" : codigo;
    ExpectValores(Valores(base + "_A"), DeArreglo(e.a), 1e-12, base + "_A");
    ExpectValores(Valores(base + "_B"), DeArreglo(e.b), 1e-12, base + "_B");
    ++comprobadas;
  }
  EXPECT_EQ(comprobadas, NumeroDeTransformaciones + 1);
  // The two dichotomies make integer columns; the others are real.
  EXPECT_EQ(tabla->LeerTipoDato(tabla->IndiceDe("DicM_A", 2)), tdEntero);
  EXPECT_EQ(tabla->LeerTipoDato(tabla->IndiceDe("DicMed_B", 2)), tdEntero);
  EXPECT_EQ(tabla->LeerTipoDato(tabla->IndiceDe("EST_A", 2)), tdReal);
}

TEST_F(ContraR, EveryCombinationOfARow) {
  const std::pair<const char*, TCombinacion> combinaciones[] = {
      {"Suma", TCombinacion::Suma},       {"Media", TCombinacion::Media},
      {"Mediana", TCombinacion::Mediana}, {"Varianza", TCombinacion::Varianza},
      {"Desvio", TCombinacion::Desvio},   {"Minimo", TCombinacion::Minimo},
      {"Maximo", TCombinacion::Maximo},   {"Lineal", TCombinacion::CombinacionLineal}};
  opciones.coeficientes = {ref::Coeficientes[0], ref::Coeficientes[1]};
  for (const auto& [nombre, c] : combinaciones) {
    Correr(c);
    const std::string etiqueta(TextoDe(ItemsDeCombinacion()[static_cast<std::size_t>(c)]));
    const auto esperada =
        std::find_if(std::begin(ref::Combinaciones), std::end(ref::Combinaciones),
                     [&](const ref::Combinada& k) { return k.nombre == std::string(nombre); });
    ASSERT_NE(esperada, std::end(ref::Combinaciones));
    ExpectValores(Valores(etiqueta), DeArreglo(esperada->valores), 1e-12, etiqueta);
    EXPECT_EQ(tabla->LeerTipoDato(tabla->IndiceDe(etiqueta, 2)), tdReal) << etiqueta;
  }
  // One column per combination, appended, whatever was selected.
  EXPECT_EQ(Etiquetas(), (Textos{"G", "A", "B", "Columna4", "Suma", "Media", "Mediana", "Varianza",
                                 "Desviación estándar", "Mínimo", "Máximo", "Combinación lineal"}));
}

// The residuals of values far from 0, which sums of x and x^2 would turn into zeros.
TEST_F(CorridaDeTransformaciones, StudentisedResidualsFarFromZero) {
  Columna(1, "X", Numeros(std::begin(ref::Lejos), std::end(ref::Lejos)));
  tabla->GrabarNroRegistros(5);
  s.roles = {{TCajaDeRol::Y, {"X"}}};
  Correr(T::ResiduosExtEstud);
  ExpectValores(Valores("REXT_X"), Numeros(std::begin(ref::RextLejos), std::end(ref::RextLejos)),
                1e-6, "REXT far from 0");
}

// The Part's small cases, one column with no criterion: input, item, options, cells.
struct Caso {
  const char* que;
  Textos entrada;
  T item;
  Numeros esperado;
  bool descendente = false;
  std::string potencia = "1";
};

TEST_F(CorridaDeTransformaciones, ThePartsCases) {
  const double raiz3 = 1 / std::sqrt(3.0);
  const std::vector<Caso> casos = {
      {"ranks", {"1", "2", "2", "5"}, T::Rangos, {1, 2.5, 2.5, 4}},
      {"descending ranks", {"1", "2", "2", "5"}, T::Rangos, {4, 2.5, 2.5, 1}, true},
      {"percentile ranks", {"1", "2", "2", "5"}, T::RangoPercentil, {0.25, 0.625, 0.625, 1}},
      {"running sum", {"1", "", "2"}, T::Acumular, {1, NA, 3}},
      {"sequence", {"1", "", "2"}, T::Secuenciar, {1, NA, 2}},
      {"residuals of two values", {"1", "3"}, T::ResiduosExtEstud, {NA, NA}},
      {"residuals with equal others",
       {"5", "5", "5", "9"},
       T::ResiduosExtEstud,
       {-raiz3, -raiz3, -raiz3, 0}},
      {"[0,1] of a constant", {"4", "4", "", "4"}, T::Intervalo01, {NA, NA, NA, NA}},
      {"standardised constant", {"4", "4", "", "4"}, T::Estandarizar, {0, 0, NA, 0}},
      {"standardised single value", {"", "7"}, T::Estandarizar, {NA, 0}},
      {"residuals of a single value", {"", "7"}, T::ResiduosExtEstud, {NA, NA}},
      {"log10 of 0", {"0", "100"}, T::Log10, {NA, 2}},
      {"logit of 1", {"1", "0.5"}, T::Logit, {NA, 0}},
      {"root of -1", {"-1", "4"}, T::RaizCuadrada, {NA, 2}},
      {"power -1 at 0", {"0", "4"}, T::Potencia, {NA, 0.25}, false, "-1"},
      {"power that is no number", {"2", "3"}, T::Potencia, {NA, NA}, false, "dos"},
      {"power in the other separator", {"2", "3"}, T::Potencia, {NA, NA}, false, "0,5"},
      {"fold change", {"0", "0.5", "1", "4", "-2"}, T::FoldChange, {NA, -2, 1, 4, 0.5}},
      {"scaled by a maximum of 0", {"-1", "0"}, T::EscalarPorMaximo, {NA, NA}},
      {"divided by a sum of 0", {"-1", "1"}, T::DividirPorSuma, {NA, NA}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    prueba::TablaDePrueba t(1, static_cast<int>(c.entrada.size()));
    t->GrabarEtiqueta(1, "X");
    prueba::LlenarColumna(*t, 1, tdReal, c.entrada);
    lastdata = t.tabla.get();
    op.setFuenteDatos(t.tabla.get());
    s.roles = {{TCajaDeRol::Y, {"X"}}};
    opciones.cbRangoAscendente = c.descendente;
    opciones.edPotencia = c.potencia;
    Correr(c.item);
    const std::string codigo(TextoDe(ResultsHeading()[static_cast<std::size_t>(c.item)]));
    const int j = t->IndiceDe(codigo + "_X", 2);
    ASSERT_EQ(j, 2) << "a new column right after its source";
    Numeros celdas;
    for (const std::string& texto : prueba::Columna(*t, j))
      celdas.push_back(texto.empty() ? NA : RtlFormat::TextoAReal(texto, '.').value_or(-999));
    ExpectValores(celdas, c.esperado, 1e-13, c.que);
  }
}

// "Intercalar" on A and B, with two partitions: each new column after its source, and the
// second partition still reads A and B although the first one moved B.
TEST_F(CorridaDeTransformaciones, InterleavedColumnsAcrossPartitions) {
  Columna(1, "A", tdReal, {"1", "2", "3", "10", "20", "40"});
  Columna(2, "B", tdReal, {"5", "5", "8", "1", "2", "3"});
  Columna(3, "P", tdCategoria, {"x", "x", "x", "y", "y", "y"});
  Columna(4, "C", tdReal, {"0", "0", "0", "0", "0", "0"});
  tabla->GrabarNroRegistros(6);
  s.roles = {{TCajaDeRol::Y, {"A", "B"}}, {TCajaDeRol::By, {"P"}}};
  opciones.cbIntercalar = true;
  opciones.cbSobreEscribir = true;
  Correr(T::Centrar);
  EXPECT_EQ(Etiquetas(), (Textos{"A", "CENc_A", "B", "CENc_B", "P", "C"}));
  ExpectValores(Valores("CENc_A"),
                {-1, 0, 1, -13.333333333333334, -3.333333333333334, 16.666666666666664}, 1e-12,
                "CENc_A");
  ExpectValores(Valores("CENc_B"), {-1, -1, 2, -1, 0, 1}, 1e-12, "CENc_B");
}

TEST_F(CorridaDeTransformaciones, WhereNewColumnsGo) {
  Columna(1, "A", tdReal, {"1", "2", "3", "4"});
  Columna(2, "B", tdReal, {"4", "3", "2", "1"});
  Columna(3, "G", tdCategoria, {"a", "b", "c", "a"});
  Columna(4, "Una etiqueta de treinta y 6 letras", tdReal, {"1", "2", "3", "4"});
  tabla->GrabarNroRegistros(4);
  // One variable: right after its source.
  s.roles = {{TCajaDeRol::Y, {"A"}}};
  Correr(T::Ln);
  EXPECT_EQ(Etiquetas(), (Textos{"A", "LN_A", "B", "G", "Una etiqueta de treinta y 6 letras"}));
  // Several without "Intercalar": appended.
  s.roles = {{TCajaDeRol::Y, {"A", "B"}}};
  Correr(T::Log2);
  EXPECT_EQ(Etiquetas(), (Textos{"A", "LN_A", "B", "G", "Una etiqueta de treinta y 6 letras",
                                 "LOG2_A", "LOG2_B"}));
  // A new label of more than 35 characters is cut to 35.
  s.roles = {{TCajaDeRol::Y, {"Una etiqueta de treinta y 6 letras"}}};
  Correr(T::Log10);
  EXPECT_EQ(Etiquetas()[5], "LOG10_Una etiqueta de treinta y 6 l");
  EXPECT_EQ(LongitudEnCaracteres(Etiquetas()[5]), 35);
  // The last column gets its result appended.
  s.roles = {{TCajaDeRol::Y, {"LOG2_B"}}};
  Correr(T::Ln);
  EXPECT_EQ(Etiquetas().back(), "LN_LOG2_B");
}

TEST_F(CorridaDeTransformaciones, GroupsAndOverwriting) {
  Columna(1, "A", tdReal, {"1", "2", "3", "4", "5", "6"});
  Columna(2, "G", tdCategoria, {"a", "b", "c", "a", "b", "c"});
  tabla->GrabarNroRegistros(6);
  s.roles = {{TCajaDeRol::Y, {"A"}}, {TCajaDeRol::X, {"G"}}};
  // Unchecked: a column per group, labels made unique by the table, each holding its group.
  Correr(T::Secuenciar);
  const Textos etiquetas = Etiquetas();
  ASSERT_EQ(etiquetas.size(), 7u);
  EXPECT_EQ(etiquetas[0], "A");
  EXPECT_EQ(etiquetas[4], "G");
  EXPECT_EQ(etiquetas[3], "Sec_A");
  EXPECT_EQ(Celdas(etiquetas[3]), (Textos{"1", "", "", "2", "", ""}));  // group a, inserted first
  EXPECT_EQ(Celdas(etiquetas[1]), (Textos{"", "", "1", "", "", "2"}));  // group c, inserted last
  EXPECT_EQ(std::set<std::string>(etiquetas.begin(), etiquetas.end()).size(), 7u);

  // Checked: one column, which a second run rewrites.
  opciones.cbSobreEscribir = true;
  Correr(T::Acumular);
  Correr(T::Acumular);
  EXPECT_EQ(Etiquetas().size(), 8u);
  EXPECT_EQ(Celdas("ACUM_A"), (Textos{"1", "2", "3", "5", "7", "9"}));
}

// Only the rows of the run are written; numbers in the program's decimal separator with 15
// significant digits; "Copiar atributos" copies colour and group labels.
TEST_F(CorridaDeTransformaciones, InactiveRowsFormatAndAttributes) {
  prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
  Columna(1, "A", tdReal, {"1", "2", "4", "8"});
  tabla->GrabarNroRegistros(4);
  tabla->SetFilaSeleccionada(2, false);
  TAtributoColumna& origen = *tabla->LeerColumnas(1)->Atributos;
  origen.color = 0x00FF00;
  origen.grupos = {"medidas", "lab"};
  s.roles = {{TCajaDeRol::Y, {"A"}}};
  opciones.cbCopiarAtributos = true;
  Correr(T::Reciproco);
  opciones.edMultiplicarPor = "0,1";
  Correr(T::MultiplicarPor);
  EXPECT_EQ(Celdas("INV_A"), (Textos{"1", "", "0,25", "0,125"}));
  EXPECT_EQ(Celdas("PROD_A"), (Textos{"0,1", "", "0,4", "0,8"}));
  // An inactive row keeps what it holds when the column is written again.
  tabla->LeerColumnas(tabla->IndiceDe("PROD_A", 2))->SetString(2, "77");
  opciones.cbSobreEscribir = true;
  opciones.edMultiplicarPor = "3";
  Correr(T::Reciproco);
  Correr(T::MultiplicarPor);
  EXPECT_EQ(Celdas("INV_A")[0], "1");
  EXPECT_EQ(Celdas("PROD_A"), (Textos{"3", "77", "12", "24"}));
  tabla->SetFilaSeleccionada(2, true);
  opciones.edPotencia = "0,5";
  Correr(T::Potencia);
  EXPECT_EQ(Celdas("POT_A")[1], "1,4142135623731");
  const TAtributoColumna& copia = *tabla->LeerColumnas(tabla->IndiceDe("POT_A", 2))->Atributos;
  EXPECT_EQ(copia.color, 0x00FF00u);
  EXPECT_EQ(copia.grupos, (std::vector<std::string>{"medidas", "lab"}));
}

// The coefficient lines: empty lines dropped, the two messages, either decimal separator.
TEST(CoeficientesDeLaCombinacion, LinesCountsAndNumbers) {
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  struct Lectura {
    Textos lineas;
    int variables;
    std::optional<IdTexto> error;
    Numeros valores;
  };
  const std::vector<Lectura> lecturas = {
      {{"1", "", "  ", "-2.5"}, 2, std::nullopt, {1, -2.5}},
      {{"0,5", "3"}, 2, std::nullopt, {0.5, 3}},
      {{"1", "2", "3"}, 2, Texto::TransfCoeficientesNoCoinciden, {}},
      {{"1"}, 2, Texto::TransfCoeficientesNoCoinciden, {}},
      {{"1", "dos"}, 2, Texto::TransfCoeficienteInvalido, {}},
  };
  for (const Lectura& l : lecturas) {
    std::vector<double> valores{99};
    EXPECT_EQ(LeerCoeficientes(l.lineas, l.variables, valores), l.error);
    EXPECT_EQ(valores, l.valores);
  }
}

}  // namespace column_transformations_run_test
}  // namespace corvana
