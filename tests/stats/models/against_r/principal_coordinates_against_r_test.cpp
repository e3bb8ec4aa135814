// Principal coordinates through the real connector: the R road gives cmdscale's eigenvalues
// and coordinates (values in ../../multivariate/principal_coordinates_reference.h), the same
// as the local road, leaves "miMatrizDeDistancias" and "misvd" in R's workspace and nothing
// else, and "ARM" keeps the decomposition local.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/principal_coordinates_run.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/analysis/result_tables.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/r/r_session_fixture.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/principal_components_reference.h"
#include "tests/stats/multivariate/principal_coordinates_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace principal_coordinates_against_r_test {

namespace ref = prueba::referencia_acoorp;

// Runs the analysis on 50 records of four variables with R active. One operator and one set of
// options serve both roads, so a test changes opciones between runs and reads the saved axes back
// through Coordenadas.
class CoordenadasEnR : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    InstalarConector(prueba::PuertoLibre());
    // A failed assertion here skips the test body, but TearDown still runs, so it has to cope with
    // a fixture that is only partly set up.
    ASSERT_TRUE(ActivarR()) << Log();
    const std::vector<std::string> nombres = {"Murder", "Assault", "UrbanPop", "Rape"};
    for (int j = 1; j <= 4; ++j) {
      std::vector<std::string> v;
      // The reference data lie row by row, four values to a record: record index 1 and column 3
      // give position 1 * 4 + 3 - 1 = 6.
      for (int i = 0; i < 50; ++i)
        v.push_back(RtlFormat::EscribirGeneral(
            prueba::referencia_acp::Arrestos[static_cast<std::size_t>(i * 4 + j - 1)], '.'));
      tabla->GrabarEtiqueta(j, nombres[static_cast<std::size_t>(j - 1)]);
      prueba::LlenarColumna(*tabla, j, tdReal, v);
    }
    tabla->GrabarNroRegistros(50);
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.MethodTitle = "Prueba";
    op.OpcionesSelector = TopcionesSelector{};
    op.SetYlabel("Variables");
    // The lambda captures this, so the options are read at each run; that is how the change made
    // before the second run takes effect.
    op.Algoritmo = [this](TOperGen& o) {
      o.Estado = 0;
      AnalisisDeCoordenadasPrincipales(o, opciones, distancias, &graficos);
    };
    s.roles = {{TCajaDeRol::Y, nombres}};
    opciones.medidas = {TMiDistancia("Euclidea", TTipoDistancia::Euclidean)};
    opciones.numeroEjes = 4;
    // Saving the axes creates the PCO_ columns that Coordenadas reads.
    opciones.guardarEjes = true;
    opciones.graficar = false;
  }
  void TearDown() override {
    // The global pointer is cleared while the table it points to still exists, and the connector
    // is released before the base class closes its R session.
    lastdata = nullptr;
    RCon.reset();
    SesionDeR::TearDown();
  }
  // The saved coordinates, record by record, axis by axis.
  std::vector<double> Coordenadas() const {
    // Axis v of record i lands at (i - 1) * 4 + v - 1, so record 2 starts at position 4, the same
    // layout as EuclideaQ. A cell that is not a number becomes NaN, which fails every EXPECT_NEAR
    // and so cannot pass unnoticed.
    std::vector<double> q;
    for (int i = 1; i <= 50; ++i)
      for (int v = 1; v <= 4; ++v) {
        const int j = tabla.tabla->IndiceDe("PCO_" + std::to_string(v), 2);
        q.push_back(RtlFormat::TextoAReal(tabla.tabla->LeerCelda(Row{i}, Col{j}), '.')
                        .value_or(std::nan("")));
      }
    return q;
  }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{6, 60};
  prueba::SelectorQueElige s;
  TOperGen op;
  TOpcionesACoorP opciones;
  TDistancia distancias;
  TGraficos graficos;
};

TEST_F(CoordenadasEnR, TheRRoadGivesCmdscaleAsTheLocalRoadDoes) {
  ASSERT_TRUE(R_present);
  ASSERT_TRUE(op.Ejecutar()) << op.ErrorMessage;
  const prueba::FilasDeTabla t = prueba::TablasDe(*op.Resultado)[0];
  // A header row and four eigenvalues, one per axis asked for. Their tolerance is relative to the
  // largest eigenvalue, so the small ones are held to the same absolute error.
  ASSERT_EQ(t.size(), 5u);
  for (std::size_t c = 1; c <= 4; ++c)
    EXPECT_NEAR(prueba::Numero(t[c][1]), ref::EuclideaLambda[c - 1],
                1e-10 * ref::EuclideaLambda[0]);
  // Kept as a copy for the comparison with the local road. Signs are compared as well, so an axis
  // turned the other way would fail.
  const std::vector<double> porR = Coordenadas();
  for (std::size_t u = 0; u < porR.size(); ++u) EXPECT_NEAR(porR[u], ref::EuclideaQ[u], 1e-10) << u;
  // Only the four requested vectors are in u, while d keeps all 50 values.
  EXPECT_EQ(RCon->intEvaluate("ncol(misvd$u)"), 4);
  EXPECT_EQ(RCon->intEvaluate("length(misvd$d)"), 50);
  EXPECT_EQ(RCon->intEvaluate("nrow(miMatrizDeDistancias)"), 50);
  EXPECT_FALSE(RCon->booleanEvaluate("exists('e')"));

  // "ARM" decomposes locally: misvd stays as it was left.
  RCon->ENR("misvd <- NULL");
  opciones.arbol = true;
  // The same operator runs again, so its mark of having run is taken back first. If the algorithm
  // were not repeated, the last loop would merely compare the first run's columns with themselves.
  op.AlgoritmoEjecutado = false;
  ASSERT_TRUE(op.Ejecutar()) << op.ErrorMessage;
  // misvd was set to NULL just before, so any decomposition stored by R during this run would show
  // here.
  EXPECT_TRUE(RCon->booleanEvaluate("is.null(misvd)"));
  const std::vector<double> local = Coordenadas();
  for (std::size_t u = 0; u < local.size(); ++u) EXPECT_NEAR(local[u], porR[u], 1e-10) << u;
}

}  // namespace principal_coordinates_against_r_test
}  // namespace corvana
