// The multi-key row sort: numbers, dates and missing values by value, categories by text with
// and without letter case, further keys only inside the runs that earlier keys leave equal
// (runs from the exported texts), whole rows moving, and tables too small to sort.
#include "data/table/row_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "data/table/grilla.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace row_sort_test {

using prueba::Columna;
using prueba::LlenarColumna;
using prueba::TablaDePrueba;
using Textos = std::vector<std::string>;
using Claves = std::vector<TSortInfo>;

class OrdenarFilas : public ::testing::Test {
 protected:
  // Sorts the table by the keys with the letter-case choice.
  void Ordenar(TGrilla& t, const Claves& claves, TSensibilidad sensibilidad = NoSensitivo) {
    TOrdenadorDeFilas o;
    o.FGrilla = &t;
    o.DistingueMm = sensibilidad;
    o.Ordenar(claves);
  }

  prueba::UiDePrueba ui_;
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
};

TEST_F(OrdenarFilas, UnaClaveOrdenaPorValorConLosFaltantesEnUnExtremo) {
  struct Caso {
    TTipoDato tipo;
    Textos valores;
    bool asc;
    Textos esperado;
  };
  const std::vector<Caso> casos = {
      {tdReal, {"3", "", "1"}, true, {"", "1", "3"}},
      {tdReal, {"3", "", "1"}, false, {"3", "1", ""}},
      // By value, not by text: 10 after 9, negatives first.
      {tdReal, {"10", "9", "-2.5", "0"}, true, {"-2.5", "0", "9", "10"}},
      {tdEntero, {"7", "", "12", "7", "-1"}, false, {"12", "7", "7", "-1", ""}},
      // Dates by their day number, whether stored as a date or as a day number.
      {tdfecha,
       {"01/01/2021", "31/12/2020", "44000", ""},
       true,
       {"", "44000", "31/12/2020", "01/01/2021"}},
  };
  for (const Caso& caso : casos) {
    TablaDePrueba t(1, static_cast<int>(caso.valores.size()));
    LlenarColumna(*t, 1, caso.tipo, caso.valores);
    Ordenar(*t, {{1, caso.asc}});
    EXPECT_EQ(Columna(*t, 1), caso.esperado) << caso.valores[0] << " asc=" << caso.asc;
  }
}

TEST_F(OrdenarFilas, LasCategoriasSeComparanPorSuTextoPlegandoSoloDeLaAALaZ) {
  TablaDePrueba t(1, 3);
  LlenarColumna(*t, 1, tdCategoria, {"b", "A", "a"});
  Ordenar(*t, {{1, true}}, Sensitivo);
  EXPECT_EQ(Columna(*t, 1), (Textos{"A", "a", "b"}));

  LlenarColumna(*t, 1, tdCategoria, {"b", "A", "a"});
  Ordenar(*t, {{1, true}}, NoSensitivo);
  Textos r = Columna(*t, 1);
  EXPECT_EQ(r[2], "b");
  std::sort(r.begin(), r.begin() + 2);
  EXPECT_EQ(r, (Textos{"A", "a", "b"}));

  // Letters beyond a to z are not folded: é stays after É, both after z and Z.
  TablaDePrueba u(1, 4);
  LlenarColumna(*u, 1, tdCategoria, {"é", "z", "É", ""});
  Ordenar(*u, {{1, false}}, NoSensitivo);
  EXPECT_EQ(Columna(*u, 1), (Textos{"é", "É", "z", ""}));
}

TEST_F(OrdenarFilas, LaSegundaClaveOrdenaDentroDeLosTramosDeLaPrimera) {
  TablaDePrueba t(3, 6);
  LlenarColumna(*t, 1, tdCategoria, {"x", "y", "x", "y", "x", "y"});
  LlenarColumna(*t, 2, tdReal, {"1", "8", "5", "2", "3", "9"});
  LlenarColumna(*t, 3, tdCategoria, {"r1", "r2", "r3", "r4", "r5", "r6"});
  Ordenar(*t, {{1, true}, {2, false}});
  EXPECT_EQ(Columna(*t, 1), (Textos{"x", "x", "x", "y", "y", "y"}));
  EXPECT_EQ(Columna(*t, 2), (Textos{"5", "3", "1", "9", "8", "2"}));
  EXPECT_EQ(Columna(*t, 3), (Textos{"r3", "r5", "r1", "r6", "r2", "r4"}));
}

TEST_F(OrdenarFilas, LosTramosSalenDelTextoExportadoNoDeLaComparacion) {
  // 1.5 and 1.50 sort as equal and keep their places, but start separate runs, so the
  // descending second key does not exchange them; likewise ABC and abc with case ignored.
  for (const auto& [tipo, primera] :
       {std::pair{tdReal, Textos{"1.5", "1.50"}}, std::pair{tdCategoria, Textos{"ABC", "abc"}}}) {
    TablaDePrueba t(2, 2);
    LlenarColumna(*t, 1, tipo, primera);
    LlenarColumna(*t, 2, tdReal, {"1", "2"});
    Ordenar(*t, {{1, true}, {2, false}});
    EXPECT_EQ(Columna(*t, 1), primera);
    EXPECT_EQ(Columna(*t, 2), (Textos{"1", "2"})) << primera[1];
  }
  // Texts that export alike do form one run.
  TablaDePrueba t(2, 2);
  LlenarColumna(*t, 1, tdCategoria, {"abc", "abc"});
  LlenarColumna(*t, 2, tdReal, {"1", "2"});
  Ordenar(*t, {{1, true}, {2, false}});
  EXPECT_EQ(Columna(*t, 2), (Textos{"2", "1"}));
}

TEST_F(OrdenarFilas, ConstruirClavesPartePorTextoExactoDentroDeCadaTramo) {
  TablaDePrueba t(1, 7);
  LlenarColumna(*t, 1, tdCategoria, {"a", "a", "A", "b", "b", "b", "c"});
  TOrdenadorDeFilas o;
  o.FGrilla = t.tabla.get();
  o.ColOrden = 1;
  TClaves claves;
  o.ConstruirClaves(claves);  // no runs yet: the whole table is one
  std::vector<int> finales;
  for (int j = 1; j <= claves.Count(); ++j) finales.push_back(claves.LeerFinal(j));
  EXPECT_EQ(finales, (std::vector<int>{2, 3, 6, 7}));

  // An existing run boundary stays a boundary even inside equal texts.
  TClaves dadas;
  dadas.Add(4);
  dadas.Add(7);
  o.ConstruirClaves(dadas);
  finales.clear();
  for (int j = 1; j <= dadas.Count(); ++j) finales.push_back(dadas.LeerFinal(j));
  EXPECT_EQ(finales, (std::vector<int>{2, 3, 4, 6, 7}));
  EXPECT_EQ(dadas.LeerInicial(1), 1);
  EXPECT_EQ(dadas.LeerInicial(4), 5);
}

TEST(TClaves, InicioYFinDeCadaTramo) {
  TClaves c;
  EXPECT_EQ(c.LeerInicial(1), -1);
  EXPECT_EQ(c.LeerFinal(1), -1);
  c.Add(3);
  c.Add(5);
  c.Add(9);
  const std::vector<std::tuple<int, int, int>> casos = {
      {0, -1, -1}, {1, 1, 3}, {2, 4, 5}, {3, 6, 9}, {4, -1, -1}};
  for (const auto& [j, inicial, final] : casos) {
    EXPECT_EQ(c.LeerInicial(j), inicial) << j;
    EXPECT_EQ(c.LeerFinal(j), final) << j;
  }
  c.GrabarFinal(2, 7);
  EXPECT_EQ(c.LeerFinal(2), 7);
  EXPECT_EQ(c.LeerInicial(3), 8);
  c.GrabarFinal(4, 100);  // no such run: nothing
  EXPECT_EQ(c.Count(), 3);
}

TEST_F(OrdenarFilas, LasFilasSeMuevenEnterasConColumnasOcultasColoresYEstado) {
  TablaDePrueba t(3, 4);
  LlenarColumna(*t, 1, tdReal, {"4", "2", "3", "1"});
  LlenarColumna(*t, 2, tdCategoria, {"d", "b", "c", "a"});
  LlenarColumna(*t, 3, tdCategoria, {"h4", "h2", "h3", "h1"});
  t->SetVisible(3, false);
  t->SetFilaSeleccionada(2, false);  // the row holding 2
  t->SetColorFila(2, 0x00FF00);
  t->Setcolor(1, 2, 0x0000FF);  // the cell "d"
  t->SetEditada(false);
  Ordenar(*t, {{1, true}});
  EXPECT_EQ(Columna(*t, 1), (Textos{"1", "2", "3", "4"}));
  EXPECT_EQ(Columna(*t, 2), (Textos{"a", "b", "c", "d"}));
  EXPECT_EQ(Columna(*t, 3), (Textos{"h1", "h2", "h3", "h4"}));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(t->GetFilaSeleccionada(i), i != 2) << i;
  EXPECT_EQ(t->GetColorFila(2), 0x00FF00u);
  EXPECT_EQ(t->getcolor(4, 2), 0x0000FFu);
  EXPECT_TRUE(t->FEditada);
  prueba::ComprobarForma(*t);
}

TEST_F(OrdenarFilas, UnaTablaDeUnaFilaOClavesFueraDeLaTablaNoCambianNada) {
  TablaDePrueba una(2, 1);
  LlenarColumna(*una, 1, tdReal, {"5"});
  LlenarColumna(*una, 2, tdCategoria, {"z"});
  una->SetEditada(false);
  Ordenar(*una, {{1, false}, {2, true}});
  EXPECT_EQ(Columna(*una, 1), Textos{"5"});
  EXPECT_FALSE(una->FEditada);

  TablaDePrueba t(1, 3);
  LlenarColumna(*t, 1, tdReal, {"3", "1", "2"});
  Ordenar(*t, {{0, true}, {5, true}});
  EXPECT_EQ(Columna(*t, 1), (Textos{"3", "1", "2"}));
  // A range that is empty or leaves the table does not touch the header row.
  TOrdenadorDeFilas o;
  o.FGrilla = t.tabla.get();
  o.OrdenarCol(1, 0, 1, 0);
  o.OrdenarCol(1, 0, 0, 2);
  o.OrdenarCol(1, 0, 2, 4);
  EXPECT_EQ(Columna(*t, 1), (Textos{"3", "1", "2"}));
  EXPECT_EQ(t->LeerEtiqueta(1), "Columna1");
}

TEST_F(OrdenarFilas, MuchasFilasAlAzarQuedanOrdenadasSinPerderNinguna) {
  // Two keys with many ties over a few hundred rows: every row is still there, the first
  // key is in order, and within equal first keys the second one is.
  std::mt19937 azar(12345);
  const int n = 400;
  TablaDePrueba t(3, n);
  Textos k1, k2, id;
  for (int i = 1; i <= n; ++i) {
    k1.push_back(std::to_string(azar() % 8));
    k2.push_back(std::to_string(static_cast<int>(azar() % 50) - 25));
    id.push_back("f" + std::to_string(i));
  }
  LlenarColumna(*t, 1, tdEntero, k1);
  LlenarColumna(*t, 2, tdReal, k2);
  LlenarColumna(*t, 3, tdCategoria, id);
  std::map<std::string, std::pair<std::string, std::string>> antes;
  for (std::size_t i = 0; i < id.size(); ++i) antes[id[i]] = {k1[i], k2[i]};

  Ordenar(*t, {{1, false}, {2, true}});
  const Textos a = Columna(*t, 1), b = Columna(*t, 2), c = Columna(*t, 3);
  std::map<std::string, std::pair<std::string, std::string>> despues;
  for (std::size_t i = 0; i < c.size(); ++i) despues[c[i]] = {a[i], b[i]};
  EXPECT_EQ(despues, antes);
  for (std::size_t i = 1; i < a.size(); ++i) {
    const int x0 = std::stoi(a[i - 1]), x1 = std::stoi(a[i]);
    ASSERT_GE(x0, x1) << i;
    if (x0 == x1) {
      ASSERT_LE(std::stoi(b[i - 1]), std::stoi(b[i])) << i;
    }
  }
}

}  // namespace row_sort_test
}  // namespace corvana
