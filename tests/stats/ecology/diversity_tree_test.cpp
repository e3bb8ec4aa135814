// The diversity tree run through the analysis frame on small tables: the nodes it lists and
// their labels, the subtitle and header of the index table, the cells of each interval kind,
// the abundance and count tables, the replicate table and the order statistics of the
// percentile limits, B = 1, skipped records and a single unit without individuals.
#include "stats/ecology/diversity_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/platform/platform_random.h"
#include "stats/ecology/diversity_run.h"
#include "tests/stats/ecology/diversity_controls_double.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/method_group_double.h"
#include "tests/stats/sampling/new_table_windows.h"

namespace corvana {
namespace diversity_tree_test {

using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

class CorridaDeDiversidad : public prueba::CorridaDePrueba {
 protected:
  CorridaDeDiversidad() : prueba::CorridaDePrueba(20) {
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::YaceptaClasificatorias};
    algoritmo = [this](TOperGen& o) {
      o.Estado = 0;
      MedidasDeDiversidad(arbol, opciones);
    };
    lista.MarcarTodos();
    PlatformRandom::FijarSemilla(20261218);
  }

  // Zones A, B, C (a missing one on record 6) and plots within them; B and C hold one plot,
  // C's plot one unit without individuals.
  void TablaDeZonas() {
    Columna(1, "zona", tdCategoria, {"A", "A", "A", "A", "B", "", "B", "C"});
    Columna(2, "parcela", tdCategoria, {"p1", "p1", "p2", "p2", "p1", "p1", "p1", "p1"});
    Columna(3, "sp1", tdReal, {"3", "2", "5", "1", "4", "9", "0", "0"});
    Columna(4, "sp2", tdReal, {"1", "0", "2", "1", "4", "9", "2", "0"});
    Columna(5, "sp3", tdReal, {"0", "1", "", "1", "2", "9", "2", "0"});
    especies = {"sp1", "sp2", "sp3"};
  }
  void Roles(const Textos& clasificacion) {
    s.roles = {{TCajaDeRol::Y, especies}};
    if (!clasificacion.empty()) s.roles.push_back({TCajaDeRol::X, clasificacion});
  }
  // The last table of the document: the index table.
  Filas Indices() const { return prueba::TablasDe(*op.Resultado).back(); }
  // The group labels of the index table, in order.
  static Textos Grupos(const Filas& t) {
    Textos g;
    for (std::size_t i = 1; i < t.size(); ++i)
      if (!t[i].empty() && t[i][0] != "<EMPTR>" && t[i][0] != "C") g.push_back(t[i][0].substr(1));
    return g;
  }
  // The first row of the group's rows.
  static std::size_t FilaDe(const Filas& t, const std::string& grupo) {
    for (std::size_t i = 1; i < t.size(); ++i)
      if (!t[i].empty() && t[i][0] == "C" + grupo) return i;
    ADD_FAILURE() << grupo;
    return 0;
  }
  // The subtitles after the run's header (which ends with an empty one).
  Textos Subtitulos() const {
    Textos s;
    const auto& l = op.Resultado->Lineas();
    bool cabecera = true;
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "<H2>") {
        if (!cabecera) s.push_back(l[i + 1]);
        cabecera = false;
      }
    return s;
  }

  prueba::ListaDeIndicesSinVentana lista;
  prueba::GrupoDeMetodos grupo;
  TArbolDiversidad arbol{&op, &grupo, &lista};
  TOpcionesDiversidad opciones;
  Textos especies;
};

TEST_F(CorridaDeDiversidad, ListsTheNodesByTheirCompoundLabels) {
  TablaDeZonas();
  Roles({"zona", "parcela"});
  opciones.ciclosBootstrap = 20;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas t = Indices();
  EXPECT_EQ(t[0], (Textos{"CGrupo", "CIndice", "Cn", "CEST", "CnBoot", "CDEBoot", "CEEBoot",
                          "CLI_E", "CLS_E", "CLI_P", "CLS_P", "CLI_B", "CLS_B"}));
  // B and C stand over one plot each: their plots are listed, they are not.
  EXPECT_EQ(Grupos(t), (Textos{"Total", "A", "A.p1", "A.p2", "B.p1", "C.p1"}));
  const std::size_t total = FilaDe(t, "Total");
  EXPECT_EQ(t[total][1], "Cr");
  EXPECT_EQ(t[total][2], "I4");
  EXPECT_EQ(t[total + 1][0], "C");  // the label on the first index's row only
  EXPECT_EQ(t[total + 1][1], "CRChao");
  EXPECT_EQ(t[total + 9][0], "<EMPTR>");
  // Records without a zone are left out: the root pools records 1-5, 7 and 8 alone.
  EXPECT_EQ(Numero(t[total][3]), 3);
  // A single unit is bootstrapped over its individuals and gets no BCa limits.
  const std::size_t p1 = FilaDe(t, "A.p1");
  EXPECT_EQ(t[p1][2], "I1");
  EXPECT_EQ(t[p1][4], "I20");
  EXPECT_EQ(t[p1][11], "C");
  EXPECT_EQ(t[p1][12], "C");
  EXPECT_TRUE(t[total][11][0] == 'R' && t[total][12][0] == 'R');
}

// A unit without individuals has no proportions to draw from: its replicates and limits are
// missing, and every other node is reported.
TEST_F(CorridaDeDiversidad, AUnitWithoutIndividualsLeavesOnlyItsOwnReplicatesMissing) {
  TablaDeZonas();
  Roles({"zona", "parcela"});
  opciones.ciclosBootstrap = 30;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas t = Indices();
  const std::size_t c = FilaDe(t, "C.p1");
  EXPECT_EQ(t[c][3], "R0");  // no species present
  EXPECT_EQ(t[c][4], "I0");
  for (std::size_t k = 5; k <= 10; ++k) EXPECT_TRUE(std::isnan(Numero(t[c][k]))) << k;
  const std::size_t b = FilaDe(t, "B.p1");
  EXPECT_EQ(t[b][4], "I30");
}

TEST_F(CorridaDeDiversidad, WithoutClassificationTheCaseLabelsAreTheLeaves) {
  Columna(1, "sp1", tdReal, {"3", "1", "4"});
  Columna(2, "sp2", tdReal, {"1", "5", "0"});
  especies = {"sp1", "sp2"};
  Roles({});
  opciones.ciclosBootstrap = 10;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  Textos etiquetas{"Total"};
  for (int i = 1; i <= 3; ++i) etiquetas.push_back(tabla->LeerCelda(Row{i}, Col{0}));
  EXPECT_EQ(Grupos(Indices()), etiquetas);

  // Without bootstrapping single units, each record's rows stay empty.
  opciones.bootstrapParaCasos = false;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(Grupos(Indices()), (Textos{"Total"}));
}

TEST_F(CorridaDeDiversidad, SubtitleHeaderAndTheCellsOfEachIntervalKind) {
  TablaDeZonas();
  Roles({"zona"});
  lista.MarcarSolo({2, 6});
  opciones.ciclosBootstrap = 40;
  opciones.intervalosNormales = false;
  opciones.intervalosPercentiles = true;
  opciones.intervalosBCa = false;
  {
    prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
    ASSERT_TRUE(Correr()) << op.ErrorMessage;
    EXPECT_EQ(Subtitulos(), (Textos{"Ciclos bootstrap = 40; confianza (0,95)", ""}));
  }
  const Filas t = Indices();
  const std::size_t total = FilaDe(t, "Total");
  EXPECT_EQ(t[total][1], "CShaW");
  EXPECT_EQ(t[total + 1][1], "CBerPar");
  EXPECT_EQ(t[total + 2][0], "<EMPTR>");
  for (std::size_t k : {7u, 8u, 11u, 12u}) EXPECT_EQ(t[total][k], "C") << k;
  for (std::size_t k : {9u, 10u}) EXPECT_EQ(t[total][k][0], 'R') << k;

  // The normal limits are centred on the bootstrap mean.
  opciones.intervalosNormales = true;
  opciones.confianzaPorCiento = 90;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(Subtitulos(), (Textos{"Ciclos bootstrap = 40; confianza (0.9)", ""}));
  const Filas u = Indices();
  const std::vector<std::string>& f = u[FilaDe(u, "Total")];
  EXPECT_NEAR(Numero(f[7]) + Numero(f[8]), 2 * Numero(f[5]), 1e-12);
  EXPECT_NEAR(Numero(f[8]) - Numero(f[7]), 2 * 1.6448536269514722 * Numero(f[6]), 1e-7);
}

TEST_F(CorridaDeDiversidad, OneReplicateHasNoDeviationAndNoLimits) {
  TablaDeZonas();
  Roles({"zona"});
  opciones.ciclosBootstrap = 1;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas t = Indices();
  const std::vector<std::string>& f = t[FilaDe(t, "Total")];
  EXPECT_EQ(f[4], "I1");
  EXPECT_EQ(Numero(f[6]), 0);
  for (std::size_t k = 9; k <= 12; ++k) EXPECT_TRUE(std::isnan(Numero(f[k]))) << k;
}

TEST_F(CorridaDeDiversidad, TotalsByGroupComeFirst) {
  TablaDeZonas();
  Roles({"zona", "parcela"});
  opciones.ciclosBootstrap = 5;
  opciones.totalesPorGrupos = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const std::vector<Filas> tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 3u);
  EXPECT_EQ(Subtitulos(),
            (Textos{"Tabla de abundancias acumuladas", "", "Tabla de presencias acumuladas",
                    "Ciclos bootstrap = 5; confianza (0.95)", ""}));
  const Filas& x = tablas[0];
  EXPECT_EQ(x[0], (Textos{"Cnodo", "CX1", "CX2", "CX3"}));
  Textos nodos;
  for (const auto& fila : x)
    if (fila[0] != "<EMPTR>" && fila[0] != "Cnodo") nodos.push_back(fila[0].substr(1));
  EXPECT_EQ(nodos, (Textos{"Total", "A", "A.p1", "A.p2", "B", "B.p1", "C", "C.p1"}));
  EXPECT_EQ((std::vector<double>{Numero(x[1][1]), Numero(x[1][2]), Numero(x[1][3])}),
            (std::vector<double>{15, 10, 6}));
  const Filas& f = tablas[1];
  EXPECT_EQ(f[0], (Textos{"Cnodo", "CF1", "CF2", "CF3"}));
  EXPECT_EQ((Textos{f[1][1], f[1][2], f[1][3]}), (Textos{"I7", "I7", "I6"}));
  // A.p2 has no valid sp3 on record 3, one on record 4.
  EXPECT_EQ(f[7][3], "I1");
}

// The replicates of every bootstrapped node without a single child, B rows each, in one table;
// with B = 250 and 95 % the percentile limits are the 7th and 244th of them.
TEST_F(CorridaDeDiversidad, ReplicateTableAndPercentileOrderStatistics) {
  prueba::VentanaPrincipalDeTablasNuevas principal;
  TablaDeZonas();
  Roles({"zona", "parcela"});
  opciones.mostrarMuestras = true;
  opciones.bootstrapParaCasos = false;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  ASSERT_EQ(principal.ventanas.size(), 1u);
  TGrilla& m = principal.Tabla(0);
  EXPECT_EQ(principal.Nombre(0), "Muestras Bootstrap");
  ASSERT_EQ(m.LeerNroCampos(), 10);
  Textos etiquetas;
  for (int j = 1; j <= 10; ++j) etiquetas.push_back(m.LeerEtiqueta(j));
  EXPECT_EQ(etiquetas,
            (Textos{"Grupo", "Riqueza (r)", "Riqueza Chao (RChao)", "Shannon-Weaver (ShaW)",
                    "Simpson (Simp)", "Concent Dominancia(Simp)", "McIntosh (McIn)",
                    "Berger Parker (BerPar)", "Kempton (Kemp)", "Bulla"}));
  // The root and A are bootstrapped; B and C have a single child, the plots are not.
  ASSERT_EQ(m.LeerNroRegistros(), 500);
  EXPECT_EQ(principal.Columna(0, 1)[0], "Total");
  EXPECT_EQ(principal.Columna(0, 1)[250], "A");
  std::vector<double> shannon;
  for (int i = 1; i <= 250; ++i) shannon.push_back(m.LeerValor(Row{i}, Col{4}));
  std::sort(shannon.begin(), shannon.end());
  const Filas t = Indices();
  const std::vector<std::string>& f = t[FilaDe(t, "Total") + 2];
  ASSERT_EQ(f[1], "CShaW");
  EXPECT_NEAR(Numero(f[9]), shannon[6], 1e-13);
  EXPECT_NEAR(Numero(f[10]), shannon[243], 1e-13);
}

}  // namespace diversity_tree_test
}  // namespace corvana
