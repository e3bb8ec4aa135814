// Filling the grid selection: down from the nearest text above, and with a running number;
// hidden columns keep their cells, and each fill undoes in one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace cell_fills_test {

using prueba::Columna;
using prueba::TablaDePrueba;
using Textos = std::vector<std::string>;

class Rellenar : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui_;
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
};

void Llenar(TGrilla& t, int j, TTipoDato tipo, const Textos& textos) {
  TColumnaGrilla* c = t.LeerColumnas(j);
  for (std::size_t i = 0; i < textos.size(); ++i) c->SetString(static_cast<int>(i) + 1, textos[i]);
  t.GrabarTipoDato(j, tipo);
}

TEST_F(Rellenar, HaciaAbajoConElTextoDeArriba) {
  const struct {
    Textos antes, despues;
  } casos[] = {
      {{"A", "", "", "B", ""}, {"A", "A", "A", "B", "B"}},
      {{"", "A", "", "", "B"}, {"", "A", "A", "A", "B"}},
      {{"", "", "", "", ""}, {"", "", "", "", ""}},
  };
  for (const auto& caso : casos) {
    TablaDePrueba t(1, 5);
    Llenar(*t, 1, tdCategoria, caso.antes);
    t->Setselection({1, 1, 1, 5});
    t->RellenarCeldasHaciaAbajo();
    EXPECT_EQ(Columna(*t, 1), caso.despues);
  }
}

TEST_F(Rellenar, HaciaAbajoDentroDeLaSeleccionSaltandoColumnasOcultasEnUnPaso) {
  TablaDePrueba t(3, 6);
  Llenar(*t, 1, tdCategoria, {"X", "A", "", "", "B", ""});
  Llenar(*t, 2, tdCategoria, {"Y", "", "", "", "", ""});
  Llenar(*t, 3, tdEntero, {"9", "", "1", "", "", "7"});
  t->SetVisible(2, false);
  const int pasos = t->UndobufferList->Count();
  // Rows 2..5: the text of row 1 is outside the selection, and row 6 is below it.
  t->Setselection({1, 2, 3, 5});
  t->RellenarCeldasHaciaAbajo();
  EXPECT_EQ(Columna(*t, 1), (Textos{"X", "A", "A", "A", "B", ""}));
  EXPECT_EQ(Columna(*t, 2), (Textos{"Y", "", "", "", "", ""}));
  EXPECT_EQ(Columna(*t, 3), (Textos{"9", "", "1", "1", "1", "7"}));
  EXPECT_FALSE(t->FUndo);
  EXPECT_EQ(t->UndobufferList->Count(), pasos + 1);
  t->Undo();
  EXPECT_EQ(Columna(*t, 1), (Textos{"X", "A", "", "", "B", ""}));
  EXPECT_EQ(Columna(*t, 3), (Textos{"9", "", "1", "", "", "7"}));
  EXPECT_EQ(t->UndobufferList->Count(), pasos);
}

// Cells are copied by their shown text, which the writer takes back to the same value.
TEST_F(Rellenar, HaciaAbajoConservaFechasYNumeros) {
  TablaDePrueba t(3, 3);
  Llenar(*t, 1, tdfecha, {"45000", "", "1"});
  Llenar(*t, 2, tdEntero, {"-7", "", ""});
  Llenar(*t, 3, tdReal, {"2.5", "", ""});
  t->Setselection({1, 1, 3, 3});
  t->RellenarCeldasHaciaAbajo();
  EXPECT_EQ(Columna(*t, 1), (Textos{"45000", "45000", "1"}));
  EXPECT_EQ(Columna(*t, 2), (Textos{"-7", "-7", "-7"}));
  EXPECT_EQ(Columna(*t, 3), (Textos{"2.5", "2.5", "2.5"}));
  for (const auto& [j, tipo] : {std::pair{1, tdfecha}, {2, tdEntero}, {3, tdReal}})
    EXPECT_EQ(t->LeerTipoDato(j), tipo) << j;
}

TEST_F(Rellenar, SecuenciaCorridaEntreColumnasYTipoEntero) {
  TablaDePrueba t(4, 4);
  Llenar(*t, 1, tdCategoria, {"a", "b", "c", "d"});
  Llenar(*t, 3, tdCategoria, {"h", "h", "h", "h"});
  Llenar(*t, 4, tdReal, {"0.5", "", "", "2.25"});
  t->SetVisible(3, false);
  const int pasos = t->UndobufferList->Count();
  // Columns 1, 2 and 4 over rows 2..4; column 3 is hidden.
  t->Setselection({1, 2, 4, 4});
  t->RellenarConSecuencia();
  EXPECT_EQ(Columna(*t, 1), (Textos{"a", "1", "2", "3"}));
  EXPECT_EQ(Columna(*t, 2), (Textos{"", "4", "5", "6"}));
  EXPECT_EQ(Columna(*t, 3), (Textos{"h", "h", "h", "h"}));
  EXPECT_EQ(Columna(*t, 4), (Textos{"0.5", "7", "8", "9"}));
  for (const int j : {1, 2, 4}) EXPECT_EQ(t->LeerTipoDato(j), tdEntero) << j;
  EXPECT_EQ(t->LeerTipoDato(3), tdCategoria);
  EXPECT_EQ(t->UndobufferList->Count(), pasos + 1);
  // One undo gives back the cells and the types.
  t->Undo();
  EXPECT_EQ(Columna(*t, 1), (Textos{"a", "b", "c", "d"}));
  EXPECT_EQ(Columna(*t, 4), (Textos{"0.5", "", "", "2.25"}));
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria);
  EXPECT_EQ(t->LeerTipoDato(4), tdReal);
}

TEST_F(Rellenar, SecuenciaDeDosColumnasDeTresFilas) {
  TablaDePrueba t(2, 3);
  t->Setselection({1, 1, 2, 3});
  t->RellenarConSecuencia();
  EXPECT_EQ(Columna(*t, 1), (Textos{"1", "2", "3"}));
  EXPECT_EQ(Columna(*t, 2), (Textos{"4", "5", "6"}));
  EXPECT_EQ(t->LeerTipoDato(1), tdEntero);
  EXPECT_EQ(t->LeerTipoDato(2), tdEntero);
}

// A selection too large to record opens no step; its writes must not join a step that an
// earlier operation left recording.
TEST_F(Rellenar, SeleccionDemasiadoGrandeNoSeGrabaEnUnPasoAnterior) {
  constexpr int filas = limiteundo;
  TablaDePrueba t(1, filas);
  TColumnaGrilla* c = t->LeerColumnas(1);
  c->SetString(1, "A");
  t->GrabarTipoDato(1, tdCategoria);
  // An operation that opens a step and leaves recording on.
  t->beginundo();
  t->GrabarCelda(Row{2}, Col{1}, "");
  ASSERT_TRUE(t->FUndo);
  const int pasos = t->UndobufferList->Count();
  t->Setselection({1, 1, 1, filas});
  t->RellenarCeldasHaciaAbajo();
  EXPECT_EQ(c->Strings(filas), "A");
  EXPECT_EQ(t->UndobufferList->Count(), pasos);
  // The older step still holds its one cell only: undoing it leaves the fill in place.
  t->Undo();
  EXPECT_EQ(c->Strings(filas), "A");
}

}  // namespace cell_fills_test
}  // namespace corvana
