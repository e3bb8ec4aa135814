// Summary measures run through the analysis frame on a table: R's values in both layouts,
// partitions and treatments, dates, the progress captions and the run's failures.
#include "stats/descriptive/summary_measures_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/services/date_helpers.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/analysis/result_tables.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/stats/descriptive/summary_measures_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace summary_measures_run_test {

namespace ref = prueba::referencia_medidas;
using Textos = std::vector<std::string>;
using Filas = prueba::FilasDeTabla;
using prueba::FilasDeLaTabla;

class CorridaDeMedidas : public ::testing::Test {
 protected:
  CorridaDeMedidas() {
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.MethodTitle = "Medidas resumen";
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas};
    op.SetYlabel("Variables");
    op.SetXlabel("Criterios de clasificación (optativa)");
    op.SetFLabel("Frecuencia (solo una)");
    op.Algoritmo = [this](TOperGen& o) { MedidasResumen(o, opciones, LP); };
  }
  ~CorridaDeMedidas() override { lastdata = nullptr; }

  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }

  // The random table of the R reference: group, x1, x2 and the frequency.
  void TablaDeReferencia() {
    Textos g, x1, x2, f;
    const auto texto = [](double x) {
      if (std::isnan(x)) return std::string();
      char b[40];
      std::snprintf(b, sizeof b, "%.17g", x);
      return std::string(b);
    };
    for (const ref::Fila& r : ref::Tabla) {
      g.push_back(std::to_string(r.grupo));
      x1.push_back(texto(r.x1));
      x2.push_back(texto(r.x2));
      f.push_back(texto(r.frecuencia));
    }
    Columna(1, "grupo", tdEntero, g);
    Columna(2, "x1", tdReal, x1);
    Columna(3, "x2", tdReal, x2);
    Columna(4, "frecuencia", tdEntero, f);
  }

  bool Correr() { return op.Ejecutar(); }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{5, 300};
  prueba::SelectorQueElige s;
  TOperGen op;
  TOpcionesMedidasResumen opciones;
  std::vector<std::string> LP;
};

// A day number as a treatment label shows it.
std::string Dia(double d) { return FechaEmpaquetada2Fecha(EmpaquetarFecha(d)); }

double Numero(const std::string& celda) {
  return RtlFormat::TextoAReal(celda.substr(1), '.').value_or(std::nan(""));
}

void ExpectCerca(const std::string& celda, double esperado, const std::string& que) {
  EXPECT_NEAR(Numero(celda), esperado, 1e-12 * std::max(1.0, std::fabs(esperado))) << que;
}

// R's values (summary_measures_reference.R) for the measures, in catalogue order, with
// P(97.5) as the further percentile.
std::vector<double> DeR(const ref::Medidas& e, bool muestrales) {
  const double* p = muestrales ? e.muestrales : e.fde;
  return {e.n,   e.media,     e.de,       e.var, e.varn, e.ee,       e.cv,
          e.min, e.max,       e.mediana,  e.q1,  e.q3,   e.suma,     e.sumacuad,
          e.scc, e.asimetria, e.kurtosis, p[0],  p[1],   p[2],       p[3],
          p[4],  p[5],        p[6],       p[7],  e.mad,  e.faltantes};
}

TEST_F(CorridaDeMedidas, AgreesWithRInBothLayouts) {
  TablaDeReferencia();
  s.roles = {
      {TCajaDeRol::Y, {"x1", "x2"}}, {TCajaDeRol::X, {"grupo"}}, {TCajaDeRol::F, {"frecuencia"}}};
  opciones.marcadas.fill(true);
  LP = obtenerlistadepercentiles("97,5");
  for (TTipoDePercentil tipo : {TTipoDePercentil::Muestrales, TTipoDePercentil::BasadosEnFDE}) {
    opciones.tipoDePercentil = tipo;
    const bool muestrales = tipo == TTipoDePercentil::Muestrales;

    opciones.presentacion = TPresentacion::Horizontal;
    ASSERT_TRUE(Correr());
    Filas filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 7u);
    EXPECT_EQ(filas[0].size(), 2u + 27);
    EXPECT_EQ(filas[0][26], "CP(97.5)");
    for (std::size_t k = 0; k < 6; ++k) {
      const ref::Medidas& e = ref::Esperadas[k];
      const Textos& fila = filas[k + 1];
      EXPECT_EQ(fila[0], "C" + std::to_string(e.grupo));
      EXPECT_EQ(fila[1], e.variable == 1 ? "Cx1" : "Cx2");
      EXPECT_EQ(fila[2], "I" + std::to_string(static_cast<int>(e.n)));
      EXPECT_EQ(fila.back(), "I" + std::to_string(static_cast<int>(e.faltantes)));
      const std::vector<double> r = DeR(e, muestrales);
      for (std::size_t m = 0; m < r.size(); ++m) ExpectCerca(fila[m + 2], r[m], filas[0][m + 2]);
    }

    opciones.presentacion = TPresentacion::Vertical;
    ASSERT_TRUE(Correr());
    filas = FilasDeLaTabla(*op.Resultado);
    ASSERT_EQ(filas.size(), 1u + 3 * 27);
    EXPECT_EQ(filas[0], (Textos{"Cgrupo", "CResumen", "Cx1", "Cx2"}));
    EXPECT_EQ(filas[25][1], "CPercentil 97.5");
    for (std::size_t g = 0; g < 3; ++g) {
      const std::vector<double> r1 = DeR(ref::Esperadas[2 * g], muestrales);
      const std::vector<double> r2 = DeR(ref::Esperadas[2 * g + 1], muestrales);
      for (std::size_t m = 0; m < r1.size(); ++m) {
        const Textos& fila = filas[1 + g * 27 + m];
        EXPECT_EQ(fila[0], "C" + std::to_string(g + 1));
        ExpectCerca(fila[2], r1[m], fila[1]);
        ExpectCerca(fila[3], r2[m], fila[1]);
      }
    }
  }
  // The frequency variable is named above the table.
  const Textos& l = op.Resultado->Lineas();
  EXPECT_NE(std::ranges::find(l, "Frecuencia: frecuencia"), l.end());
}

// Two partitions of three treatments and two variables: one table, the first partition's
// rows, an empty row, the second's; treatments outermost, variables inside.
TEST_F(CorridaDeMedidas, PartitionsAndTreatmentsInOneTable) {
  Columna(1, "Sitio", tdCategoria, {"A", "A", "A", "B", "B", "B"});
  Columna(2, "Dia", tdfecha, {"45000", "45001", "45002", "45000", "45001", "45002"});
  Columna(3, "Y1", tdReal, {"1", "2", "3", "4", "5", "6"});
  Columna(4, "Y2", tdReal, {"10", "", "30", "40", "50", "60"});
  tabla->GrabarNroRegistros(6);
  s.roles = {{TCajaDeRol::Y, {"Y1", "Y2"}}, {TCajaDeRol::X, {"Dia"}}, {TCajaDeRol::By, {"Sitio"}}};
  opciones.marcadas = TOpcionesMedidasResumen::MarcadasAlComienzo();
  opciones.marcadas.back() = true;  // "Datos faltantes"

  ASSERT_TRUE(Correr());
  Filas filas = FilasDeLaTabla(*op.Resultado);
  ASSERT_EQ(filas.size(), 1u + 6 + 1 + 6);
  EXPECT_EQ(filas[0], (Textos{"CSitio", "CDia", "CVariable", "Cn", "CMedia", "CD.E.", "CMín",
                              "CMáx", "CDatos faltantes"}));
  const std::string dia = "C" + Dia(45000);
  EXPECT_EQ(filas[1], (Textos{"CA", dia, "CY1", "I1", "R1", "R0", "R1", "R1", "I0"}));
  EXPECT_EQ(filas[3][2], "CY1");
  EXPECT_EQ(filas[4], (Textos{"CA", "C" + Dia(45001), "CY2", "I0", "R-1.26765060022823E30",
                              "R-1.26765060022823E30", "R-1.26765060022823E30",
                              "R-1.26765060022823E30", "I1"}));
  EXPECT_EQ(filas[7], Textos{"<EMPTR>"});
  EXPECT_EQ(filas[8][0], "CB");
  const Textos& p = ui.ui.progreso;
  EXPECT_NE(std::ranges::find(p, "FijarTitulo(Preparando los resultados... ( 6 / 6 ))"), p.end());

  // Vertical: the missing value of Y2 on 45001 is counted in its column.
  opciones.presentacion = TPresentacion::Vertical;
  ASSERT_TRUE(Correr());
  filas = FilasDeLaTabla(*op.Resultado);
  ASSERT_EQ(filas.size(), 1u + 3 * 6 + 1 + 3 * 6);
  EXPECT_EQ(filas[0], (Textos{"CSitio", "CDia", "CResumen", "CY1", "CY2"}));
  EXPECT_EQ(filas[7], (Textos{"CA", "C" + Dia(45001), "Cn", "R1", "R0"}));
  EXPECT_EQ(filas[12], (Textos{"CA", "C" + Dia(45001), "CDatos faltantes", "R0", "R1"}));
  EXPECT_EQ(filas[19], Textos{"<EMPTR>"});
  EXPECT_EQ(filas[20][0], "CB");
}

TEST_F(CorridaDeMedidas, FailuresOfARun) {
  Columna(1, "Y", tdReal, {"1", "2"});
  Columna(2, "Clase", tdCategoria,
          {"a", std::string(MarcaDeFechaEmpaquetada) + "x" + std::string(MarcaDeFechaEmpaquetada)});
  tabla->GrabarNroRegistros(2);

  // An empty selection.
  tabla->SetFilaSeleccionada(1, false);
  tabla->SetFilaSeleccionada(2, false);
  s.roles = {{TCajaDeRol::Y, {"Y"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), Textos{"No hay datos disponibles"});

  // A treatment label that holds a broken packed date raises inside the computation.
  tabla->SetFilaSeleccionada(1, true);
  tabla->SetFilaSeleccionada(2, true);
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"Clase"}}};
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos().back(), "Ha ocurrido un error inespecífico");
}

// A count is held as a 32-bit integer: a frequency, or a group's total of frequencies,
// beyond it fails the run instead of writing a wrapped n and the measures made from it.
TEST_F(CorridaDeMedidas, FrequenciesBeyondACountFailTheRun) {
  struct Caso {
    Textos frecuencias;
    bool corre;
  };
  const std::vector<Caso> casos{
      {{"2147483646", "1"}, true},
      {{"3000000000", "1"}, false},
      {{"1500000000", "1500000000"}, false},
  };
  Columna(1, "Y", tdReal, {"1", "2"});
  tabla->GrabarNroRegistros(2);
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::F, {"F"}}};
  for (const Caso& c : casos) {
    Columna(2, "F", tdReal, c.frecuencias);
    for (TPresentacion p : {TPresentacion::Horizontal, TPresentacion::Vertical}) {
      opciones.presentacion = p;
      const std::string que = c.frecuencias[0] + (p == TPresentacion::Vertical ? " vertical" : "");
      ASSERT_EQ(Correr(), c.corre) << que;
      if (!c.corre) {
        EXPECT_EQ(ui.ui.Textos().back(), "Ha ocurrido un error inespecífico") << que;
        continue;
      }
      const Filas filas = FilasDeLaTabla(*op.Resultado);
      ASSERT_EQ(filas.size(), p == TPresentacion::Vertical ? 6u : 2u) << que;
      // The n cell: an integer in the horizontal layout, a real in the vertical one.
      EXPECT_EQ(filas[1][1], p == TPresentacion::Vertical ? "R2147483647" : "I2147483647") << que;
    }
  }
}

// The keys of two by-variables are all their combinations; one that no record has (B:v,
// the last) is a partition the operator skips. The table still ends after the last
// partition written, without an empty row after it.
TEST_F(CorridaDeMedidas, AnAbsentLastPartitionStillEndsTheTable) {
  Columna(1, "B1", tdCategoria, {"A", "A", "B"});
  Columna(2, "B2", tdCategoria, {"u", "v", "u"});
  Columna(3, "Y", tdReal, {"1", "2", "3"});
  tabla->GrabarNroRegistros(3);
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::By, {"B1", "B2"}}};
  opciones.marcadas.fill(false);
  opciones.marcadas[0] = true;  // n
  for (TPresentacion p : {TPresentacion::Horizontal, TPresentacion::Vertical}) {
    opciones.presentacion = p;
    ASSERT_TRUE(Correr());
    EXPECT_FALSE(op.Resultado->TablaAbierta());
    const Filas filas = FilasDeLaTabla(*op.Resultado);
    const bool vertical = p == TPresentacion::Vertical;
    const std::string n = vertical ? "R1" : "I1";
    const std::string y = vertical ? "Cn" : "CY";
    ASSERT_EQ(filas.size(), 6u) << vertical;
    EXPECT_EQ(filas[1], (Textos{"CA", "Cu", y, n}));
    EXPECT_EQ(filas[2], Textos{"<EMPTR>"});
    EXPECT_EQ(filas[4], Textos{"<EMPTR>"});
    EXPECT_EQ(filas[5], (Textos{"CB", "Cu", y, n}));
  }
}

}  // namespace summary_measures_run_test
}  // namespace corvana
