// The resampling run on a table through the analysis frame: the new table's name, columns
// and rows in both forms, the jackknife's statistics against R, the bootstrap's samples from
// the seed against R's copy of the generator, groups in first-appearance order with rows of
// a missing criterion left out, several variables, partitions and the fallbacks of the boxes.
#include "datamgmt/resampling_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/platform/platform_random.h"
#include "core/services/number_conversion.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/datamgmt/resampling_reference.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace resampling_run_test {

namespace ref = prueba::referencia_remuestreo;
using Textos = std::vector<std::string>;
using M = TMetodoRemuestreo;

std::string Texto17(double x) {
  if (std::isnan(x)) return {};
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", x);
  return b;
}
double Valor(const std::string& celda) {
  return celda.empty() ? std::nan("") : RtlFormat::TextoAReal(celda, '.').value_or(-999);
}

// The table: criterion G with the groups "b" (R's Uno) and "a" (R's Dos) interleaved, "b"
// first, and one row without a criterion; A the values, B twice A.
class CorridaDeRemuestreo : public ::testing::Test {
 protected:
  CorridaDeRemuestreo() : tabla(4, Filas()) {
    Textos g, a, b, p;
    std::size_t uno = 0, dos = 0;
    for (int i = 0; i < Filas(); ++i) {
      const bool sinCriterio = i == 5;
      const bool deUno =
          !sinCriterio && (dos >= std::size(ref::Dos) || (i % 2 == 0 && uno < std::size(ref::Uno)));
      const double x = sinCriterio ? 1000 : deUno ? ref::Uno[uno++] : ref::Dos[dos++];
      g.push_back(sinCriterio ? "" : deUno ? "b" : "a");
      a.push_back(Texto17(x));
      b.push_back(Texto17(2 * x));
      p.push_back(i < 9 ? "1" : "2");
    }
    Columna(1, "G", tdCategoria, g);
    Columna(2, "A", tdReal, a);
    Columna(3, "B", tdReal, b);
    Columna(4, "P", tdEntero, p);
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
    op.SetYlabel("Variable");
    op.SetXlabel("Criterio de clasificación (opcional)");
    op.Algoritmo = [this](TOperGen& o) {
      o.AlgoritmoEjecutado = true;
      Remuestrear(o, opciones);
    };
  }
  static int Filas() { return static_cast<int>(std::size(ref::Uno) + std::size(ref::Dos)) + 1; }
  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }
  // Each run starts from the data table, active again as the user's next run would have it.
  void Correr(M metodo) {
    lastdata = tabla.tabla.get();
    opciones.metodo = metodo;
    ASSERT_TRUE(op.Ejecutar());
  }
  // The labels of new table t.
  Textos Etiquetas(std::size_t t = 0) {
    Textos e;
    for (int j = 1; j <= principal.Tabla(t).LeerNroCampos(); ++j)
      e.push_back(principal.Tabla(t).LeerEtiqueta(j));
    return e;
  }
  Textos Celdas(const std::string& etiqueta, std::size_t t = 0) {
    const int j = principal.Tabla(t).IndiceDe(etiqueta, 2);
    if (j < 1) return {};
    return principal.Columna(t, j);
  }
  void Guardar(std::initializer_list<int> items) {
    opciones.guardar.fill(false);
    for (int i : items) opciones.guardar[static_cast<std::size_t>(i)] = true;
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::VentanaPrincipalDeTablasNuevas principal;
  prueba::SelectorQueElige s;
  TOperGen op;
  TOpcionesRemuestreo opciones;
};

// Every statistic of every jackknife sample of both groups, against R.
TEST_F(CorridaDeRemuestreo, ElJackknifeEscribeLasEstadisticasDeR) {
  s.roles = {{TCajaDeRol::Y, {"A"}}, {TCajaDeRol::X, {"G"}}};
  opciones.guardar.fill(true);
  opciones.guardar[ItemMuestras] = false;
  Correr(M::Jackknife);
  ASSERT_EQ(principal.ventanas.size(), 1u);
  EXPECT_EQ(principal.Nombre(0), "Nueva tabla(Jackniffe)");
  Textos esperadas{"Muestra", "G", "n"};
  for (int item = 1; item < NumeroDeItemsGuardar; ++item)
    esperadas.emplace_back(TextoDe(ItemsDeGuardar()[static_cast<std::size_t>(item)]));
  EXPECT_EQ(Etiquetas(), esperadas);
  TGrilla& t = principal.Tabla(0);
  const int nUno = static_cast<int>(std::size(ref::Uno)),
            nDos = static_cast<int>(std::size(ref::Dos));
  ASSERT_EQ(t.LeerNroRegistros(), nUno + nDos);
  EXPECT_EQ(t.LeerTipoDato(3), tdEntero);
  EXPECT_EQ(t.LeerDecimales(1), 0);
  for (int fila = 1; fila <= nUno + nDos; ++fila) {
    const bool deUno = fila <= nUno;
    const int a = deUno ? fila : fila - nUno;
    EXPECT_EQ(t.LeerCelda(Row{fila}, Col{1}), std::to_string(a));
    EXPECT_EQ(t.LeerCelda(Row{fila}, Col{2}), deUno ? "b" : "a");
    const double* r = deUno ? ref::JackknifeUno[a - 1] : ref::JackknifeDos[a - 1];
    for (int item = 1; item < NumeroDeItemsGuardar; ++item) {
      const double e = r[item - 1], x = Valor(t.LeerCelda(Row{fila}, Col{3 + item}));
      EXPECT_NEAR(x, e, 1e-12 * std::max(1.0, std::fabs(e))) << "row " << fila << " item " << item;
    }
  }
  // n counts the valid values: the left-out value and the missing one are not counted.
  EXPECT_EQ(t.LeerCelda(Row{1}, Col{3}), "7");
  EXPECT_EQ(t.LeerCelda(Row{2}, Col{3}), "8");
}

// "Semilla" 2024 gives R's first bootstrap samples of group "b"; group "a" follows in the
// rows after group "b"'s; the same seed gives the same table, and an empty seed continues.
TEST_F(CorridaDeRemuestreo, ElBootstrapDeLaSemillaEsElDeR) {
  s.roles = {{TCajaDeRol::Y, {"A"}}, {TCajaDeRol::X, {"G"}}};
  Guardar({ItemMuestras});
  opciones.EdMuestrasBootstrap = "3";
  opciones.edSemilla = "2024";
  Correr(M::Bootstrap);
  ASSERT_EQ(principal.ventanas.size(), 1u);
  EXPECT_EQ(principal.Nombre(0), "Nueva tabla(Bootstrap)");
  EXPECT_EQ(Etiquetas(), (Textos{"G", "Muestra_1", "Muestra_2", "Muestra_3"}));
  const std::size_t nUno = std::size(ref::Uno), nDos = std::size(ref::Dos);
  for (int a = 1; a <= 3; ++a) {
    const Textos c = Celdas("Muestra_" + std::to_string(a));
    ASSERT_GE(c.size(), nUno + nDos);
    for (std::size_t k = 0; k < nUno; ++k) {
      const double e = ref::BootstrapUno[a - 1][k];
      if (std::isnan(e))
        EXPECT_EQ(c[k], "") << a << " " << k;
      else
        EXPECT_DOUBLE_EQ(Valor(c[k]), e) << a << " " << k;
    }
  }
  const Textos g = Celdas("G");
  EXPECT_EQ(g[0], "b");
  EXPECT_EQ(g[nUno], "a");
  EXPECT_EQ(g[nUno + nDos - 1], "a");

  PlatformRandom::FijarSemilla(2024);
  opciones.edSemilla = "";
  Correr(M::Bootstrap);
  opciones.edSemilla = " 2024 ";
  Correr(M::Bootstrap);
  ASSERT_EQ(principal.ventanas.size(), 3u);
  for (int a = 1; a <= 3; ++a) {
    const std::string e = "Muestra_" + std::to_string(a);
    EXPECT_EQ(Celdas(e, 1), Celdas(e, 0));
    EXPECT_EQ(Celdas(e, 2), Celdas(e, 0));
  }
}

// Two variables: the statistics get "Variable" and N rows per variable and group, in group
// order then variable order; the samples keep every variable's, B's rows after A's.
TEST_F(CorridaDeRemuestreo, DosVariables) {
  s.roles = {{TCajaDeRol::Y, {"A", "B"}}, {TCajaDeRol::X, {"G"}}};
  opciones.EdMuestrasBootstrap = "2";
  Guardar({1, 3});
  Correr(M::AleatorioConReposicion);
  EXPECT_EQ(principal.Nombre(0), "Nueva tabla");
  EXPECT_EQ(Etiquetas(), (Textos{"Variable", "Muestra", "G", "n", "Media", "Mínimo"}));
  EXPECT_EQ(Celdas("Variable"), (Textos{"A", "A", "B", "B", "A", "A", "B", "B"}));
  EXPECT_EQ(Celdas("Muestra"), (Textos{"1", "2", "1", "2", "1", "2", "1", "2"}));
  EXPECT_EQ(Celdas("G"), (Textos{"b", "b", "b", "b", "a", "a", "a", "a"}));

  Guardar({ItemMuestras});
  opciones.edTamanoMuestral = "2";
  Correr(M::AleatorioSinReposicion);
  ASSERT_EQ(principal.ventanas.size(), 2u);
  EXPECT_EQ(Etiquetas(1), (Textos{"Variable", "G", "Muestra_1", "Muestra_2"}));
  // Each group reserves its size; the variable B's block follows A's.
  const std::size_t nUno = std::size(ref::Uno), nDos = std::size(ref::Dos);
  const Textos v = Celdas("Variable", 1), g = Celdas("G", 1), m1 = Celdas("Muestra_1", 1);
  // Rows are added as far as the last sample reaches: B's group "a" begins after B's "b".
  ASSERT_EQ(v.size(), 2 * nUno + nDos + 2);
  EXPECT_EQ(v[0], "A");
  EXPECT_EQ(g[nUno], "a");
  EXPECT_EQ(v[nUno + nDos], "B");
  EXPECT_EQ(g[nUno + nDos], "b");
  EXPECT_EQ(v[2 * nUno + nDos], "B");
  EXPECT_EQ(g[2 * nUno + nDos], "a");
  EXPECT_EQ(m1[2], "");  // samples of two values leave the rest of the group's rows empty
}

// One table per partition; texts that are no numbers fall back to 250 samples of 10.
TEST_F(CorridaDeRemuestreo, ParticionesYCamposQueNoSonNumeros) {
  s.roles = {{TCajaDeRol::Y, {"A"}}, {TCajaDeRol::By, {"P"}}};
  opciones.EdMuestrasBootstrap = "muchas";
  opciones.edTamanoMuestral = "diez";
  Guardar({1});
  Correr(M::AleatorioConReposicion);
  ASSERT_EQ(principal.ventanas.size(), 2u);
  for (std::size_t t = 0; t < 2; ++t) {
    EXPECT_EQ(Etiquetas(t), (Textos{"Muestra", "n", "Media"}));
    const Textos n = Celdas("n", t);
    ASSERT_EQ(n.size(), 250u);
    for (const std::string& c : n) EXPECT_LE(std::stoi(c), 10);
  }
  EXPECT_EQ(NumeroDelCampoDeRemuestreo("12", 250), 12);
  EXPECT_EQ(NumeroDelCampoDeRemuestreo("1.5", 250), 250);
  EXPECT_EQ(SemillaDelCampo("2024"), 2024u);
  EXPECT_EQ(SemillaDelCampo("2,5"), 2u);
  EXPECT_EQ(SemillaDelCampo("3.5"), 4u);
  EXPECT_EQ(SemillaDelCampo("-1"), 4294967295u);
  EXPECT_EQ(SemillaDelCampo("semilla"), std::nullopt);
}

}  // namespace resampling_run_test
}  // namespace corvana
