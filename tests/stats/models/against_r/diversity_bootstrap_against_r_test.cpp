// A diversity run on vegan's dune sites (grouped by management, one unit per site) checked in
// R from the run's own replicate table: every bootstrapped node's estimate, replicate mean,
// deviation and percentile, normal and BCa limits (diversity_bootstrap_check.R).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/platform/folders.h"
#include "core/platform/platform_random.h"
#include "stats/ecology/diversity_run.h"
#include "stats/ecology/diversity_tree.h"
#include "tests/stats/ecology/diversity_controls_double.h"
#include "tests/stats/ecology/diversity_indices_reference.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/against_r/rscript_output.h"
#include "tests/stats/models/method_group_double.h"
#include "tests/stats/sampling/new_table_windows.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace diversity_bootstrap_against_r_test {

namespace ref = prueba::referencia_diversidad;

// dune.env$Management, site by site.
const std::vector<std::string> Manejo = {"SF", "BF", "SF", "SF", "HF", "HF", "HF",
                                         "HF", "HF", "BF", "BF", "SF", "SF", "NM",
                                         "NM", "SF", "NM", "NM", "NM", "NM"};

// A cell from Tabla() starts with a one-character mark before its text, so substr(1) drops that
// mark and keeps the digits as the run wrote them. A cell that does not read as a number gives NaN
// and goes to R as NA, which keeps the column count of the row.
std::string CeldaCsv(const std::string& celda) {
  const double x = prueba::Numero(celda);
  return std::isnan(x) ? "NA" : celda.substr(1);
}

// Twenty records, one per dune site. The tree is built from the addresses of op, grupo and lista,
// so the last two must stay declared before arbol: they are then constructed earlier and destroyed
// later than it.
class DiversidadContraR : public prueba::CorridaDePrueba {
 protected:
  DiversidadContraR() : prueba::CorridaDePrueba(20) {}
  prueba::ListaDeIndicesSinVentana lista;
  prueba::GrupoDeMetodos grupo;
  TArbolDiversidad arbol{&op, &grupo, &lista};
};

TEST_F(DiversidadContraR, BootstrapSummariesAndLimitsAgreeWithR) {
  prueba::VentanaPrincipalDeTablasNuevas principal;
  for (int j = 7; j <= 32; ++j) tabla->AsignarColumna(j);  // room for the 30 species
  prueba::Textos sitios, especies;
  for (int i = 1; i <= 20; ++i) sitios.push_back(std::to_string(i));
  Columna(1, "manejo", tdCategoria, Manejo);
  Columna(2, "sitio", tdEntero, sitios);
  // Species j goes to column j + 3 because columns 1 and 2 hold manejo and sitio: sp1 lands in
  // column 3 and sp30 in column 32, the last one assigned above.
  for (int j = 0; j < 30; ++j) {
    prueba::Textos v;
    for (int i = 0; i < 20; ++i) v.push_back(RtlFormat::EscribirGeneral(ref::Casos[i].x[j], '.'));
    especies.push_back("sp" + std::to_string(j + 1));
    Columna(j + 3, especies.back(), tdReal, v);
  }
  // With sitio beside manejo in the X role each record is a unit of its own inside its management,
  // which is what gives the bootstrap sites to resample.
  s.roles = {{TCajaDeRol::Y, especies}, {TCajaDeRol::X, {"manejo", "sitio"}}};
  lista.MarcarTodos();
  TOpcionesDiversidad opciones;
  opciones.ciclosBootstrap = 199;
  // Sites get no replicates of their own, so the replicate table holds 5 nodes of 199 rows.
  // mostrarMuestras is what opens that table, and the whole check in R starts from it.
  opciones.bootstrapParaCasos = false;
  opciones.mostrarMuestras = true;
  algoritmo = [&](TOperGen&) { MedidasDeDiversidad(arbol, opciones); };
  // The seed must be set before the run: the replicates follow from it, and the count of BCa
  // limits expected at the end holds for these draws only.
  PlatformRandom::FijarSemilla(7);
  ASSERT_TRUE(Correr()) << op.ErrorMessage;

  prueba::CarpetasDePrueba carpeta;
  // The units for R, a header and one row per site, are written from the same reference values and
  // with the same number format as the table cells, so both sides start from equal digits.
  std::string unidades = "grupo";
  for (const std::string& e : especies) unidades += "," + e;
  for (int i = 0; i < 20; ++i) {
    unidades += "\n" + Manejo[static_cast<std::size_t>(i)];
    for (int j = 0; j < 30; ++j)
      unidades += "," + RtlFormat::EscribirGeneral(ref::Casos[i].x[j], '.');
  }
  ASSERT_EQ(principal.ventanas.size(), 1u);
  TGrilla& m = principal.Tabla(0);
  ASSERT_EQ(m.LeerNroRegistros(), 5 * 199);  // the root and the four managements
  std::string replicas = "Grupo,i1,i2,i3,i4,i5,i6,i7,i8,i9";
  for (int i = 1; i <= m.LeerNroRegistros(); ++i) {
    replicas += "\n" + m.LeerCelda(Row{i}, Col{1});
    for (int j = 2; j <= 10; ++j) {
      // An index that a replicate could not give is an empty cell; it is written as NA so that R
      // keeps it apart from a zero.
      const std::string c = m.LeerCelda(Row{i}, Col{j});
      replicas += "," + (c.empty() ? std::string("NA") : c);
    }
  }
  std::string indices = "grupo,indice,EST,nBoot,media,de,LI_E,LS_E,LI_P,LS_P,LI_B,LS_B";
  std::string actual;
  int indice = 0, filas = 0;
  for (const auto& fila : Tabla()) {
    // Rows with fewer than 13 cells and the header row carry no summaries. The group name stands
    // on the first row of its block only; a bare "C" is an empty text cell and means the same
    // group goes on, so the name is remembered and the index number restarts at each new name.
    if (fila.size() < 13 || fila[0] == "CGrupo") continue;
    if (fila[0] != "C") {
      actual = fila[0].substr(1);
      indice = 0;
    }
    indices += "\n" + actual + "," + std::to_string(++indice);
    // Cells 3 to 12 are the ten figures named in the header from EST to LS_B.
    for (std::size_t k = 3; k < 13; ++k) indices += "," + CeldaCsv(fila[k]);
    ++filas;
  }
  // Five nodes by nine indices make 45 rows, and ten figures in each make the 450 values that the
  // script must report below.
  EXPECT_EQ(filas, 5 * 9);
  const std::string raiz = carpetas::Programa();
  // The Escribir calls write the three files while the command is being put together, and 2>&1
  // brings R's error messages into r.texto, where a failed expectation shows them.
  const std::string orden = "Rscript --vanilla '" + raiz +
                            "tests/stats/models/against_r/diversity_bootstrap_check.R' '" + raiz +
                            "tests/stats/ecology/diversity_index_functions.R' '" +
                            carpeta.Escribir("unidades.csv", unidades) + "' '" +
                            carpeta.Escribir("replicas.csv", replicas) + "' '" +
                            carpeta.Escribir("indices.csv", indices) + "' 0.95 2>&1";
  const prueba::SalidaDeOrden r = prueba::CorrerOrden(orden);
  EXPECT_EQ(r.estado, 0) << r.texto;
  const std::string& salida = r.texto;
  // The number of limits formed is checked too, since a limit missing on both sides would
  // otherwise agree without having been tested.
  EXPECT_NE(salida.find("checked 450 values, 0 differ; 74 BCa limits formed"), std::string::npos)
      << salida;
}

}  // namespace diversity_bootstrap_against_r_test
}  // namespace corvana
