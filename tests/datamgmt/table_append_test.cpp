// The append of another table's rows without widgets: the condition of each source column,
// new columns and empty cells, active rows only or with their state, twice, stored texts and
// cell colours, hidden target columns, and nothing to do.
#include "datamgmt/table_append.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/table/grid_column.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace table_append_test {

using Textos = std::vector<std::string>;
using C = CondicionDeColumna;

// Column j of the table: the label, the type and the stored texts.
void Columna(TGrilla& t, int j, const std::string& etiqueta, TTipoDato tipo, const Textos& celdas) {
  prueba::LlenarColumna(t, j, tipo, celdas);
  t.GrabarEtiqueta(j, etiqueta);
}

std::vector<bool> Activas(const TGrilla& t) {
  std::vector<bool> a;
  for (int i = 1; i <= t.LeerNroRegistros(); ++i) a.push_back(t.GetFilaSeleccionada(i));
  return a;
}

std::vector<C> Condiciones(const TGrilla& fuente, const TGrilla& destino) {
  std::vector<C> c;
  for (const ColumnaParaAnexar& col : ColumnasParaAnexar(fuente, destino))
    c.push_back(col.condicion);
  return c;
}

// Source a (integer) and b (categorical) of three rows, the second inactive, the first cell of
// a coloured; target A (integer) and c of two rows.
class Anexion : public ::testing::Test {
 protected:
  Anexion() : fuente(2, 3), destino(2, 2) {
    Columna(*fuente, 1, "a", tdEntero, {"1", "2", "3"});
    Columna(*fuente, 2, "b", tdCategoria, {"x", "y", "z"});
    fuente->Setcolor(1, 1, 0x0000FF);
    fuente->SetFilaSeleccionada(2, false);
    Columna(*destino, 1, "A", tdEntero, {"10", "20"});
    Columna(*destino, 2, "c", tdCategoria, {"p", "q"});
    destino->SetEditada(false);
  }
  TOpcionesAnexion Opciones(std::vector<bool> marcadas, bool soloActivos = false) {
    TOpcionesAnexion o;
    o.marcadas = std::move(marcadas);
    o.cbSoloCasosActivos = soloActivos;
    o.captionFuente = "S";
    o.captionDestino = "T";
    return o;
  }
  prueba::UiDePrueba ui;
  prueba::TablaDePrueba fuente, destino;
};

TEST_F(Anexion, CondicionesNuevasColumnasYCeldasVacias) {
  EXPECT_EQ(Condiciones(*fuente, *destino), (std::vector<C>{C::Marcada, C::Libre}));
  ASSERT_TRUE(AnexarFilas(*destino, *fuente, Opciones({true, true})));
  EXPECT_EQ(prueba::Etiquetas(*destino), (Textos{"A", "c", "b"}));
  EXPECT_EQ(prueba::Columna(*destino, 1), (Textos{"10", "20", "1", "2", "3"}));
  EXPECT_EQ(prueba::Columna(*destino, 2), (Textos{"p", "q", "", "", ""}));
  EXPECT_EQ(prueba::Columna(*destino, 3), (Textos{"", "", "x", "y", "z"}));
  EXPECT_EQ(destino->LeerTipoDato(3), tdCategoria);
  // Without "Solo casos activos" the inactive row comes in inactive.
  EXPECT_EQ(Activas(*destino), (std::vector<bool>{true, true, true, false, true}));
  EXPECT_EQ(destino->Fcasosdesactivados, 1);
  EXPECT_TRUE(destino->FEditada);
  const auto& progreso = ui.ui.progreso;
  EXPECT_NE(
      std::find(progreso.begin(), progreso.end(), "FijarTitulo(Copiando 3 registros desde S a T)"),
      progreso.end());
  prueba::ComprobarForma(*destino);
}

// The target owns a copy of each colour; a second append doubles the source's rows, active
// rows only with "Solo casos activos", all of them active.
TEST_F(Anexion, ColoresSoloActivosYDosVeces) {
  ASSERT_TRUE(AnexarFilas(*destino, *fuente, Opciones({true, false}, true)));
  ASSERT_TRUE(AnexarFilas(*destino, *fuente, Opciones({true, false}, true)));
  EXPECT_EQ(prueba::Columna(*destino, 1), (Textos{"10", "20", "1", "3", "1", "3"}));
  EXPECT_EQ(prueba::Etiquetas(*destino), (Textos{"A", "c"}));
  EXPECT_EQ(Activas(*destino), std::vector<bool>(6, true));
  fuente->Setcolor(1, 1, 0x00FF00);
  EXPECT_EQ(destino->getcolor(3, 1), 0x0000FFu);
  EXPECT_EQ(destino->getcolor(5, 1), 0x0000FFu);
  EXPECT_EQ(destino->getcolor(4, 1), clWhite);
  EXPECT_NE(destino->LeerColumnas(1)->Objeto(3), fuente->LeerColumnas(1)->Objeto(1));
}

// "Solo casos activos" with 10 rows of which 3 inactive appends 7 rows.
TEST_F(Anexion, DiezFilasTresInactivas) {
  prueba::TablaDePrueba diez(1, 10);
  Textos celdas;
  for (int i = 1; i <= 10; ++i) celdas.push_back(std::to_string(i));
  Columna(*diez, 1, "A", tdEntero, celdas);
  diez->GrabarNroCampos(1);  // a new grid starts with two columns
  for (int i : {2, 5, 9}) diez->SetFilaSeleccionada(i, false);
  ASSERT_TRUE(AnexarFilas(*destino, *diez, Opciones({true}, true)));
  EXPECT_EQ(prueba::Columna(*destino, 1), (Textos{"10", "20", "1", "3", "4", "6", "7", "8", "10"}));
  EXPECT_EQ(Activas(*destino), std::vector<bool>(9, true));
}

// A same-labelled column of another type is disabled and receives empty cells even when
// checked; a hidden target column receives its values and stays hidden; stored texts come
// as they are (a date as its day number).
TEST_F(Anexion, OtroTipoYColumnasOcultas) {
  prueba::TablaDePrueba otra(3, 2);
  Columna(*otra, 1, "g", tdEntero, {"7", "8"});
  Columna(*otra, 2, "a", tdCategoria, {"m", "n"});
  Columna(*otra, 3, "f", tdfecha, {"45000", ""});
  prueba::TablaDePrueba oculta(3, 1);
  Columna(*oculta, 1, "a", tdCategoria, {"k"});
  Columna(*oculta, 2, "c", tdEntero, {"5"});
  Columna(*oculta, 3, "f", tdReal, {"1.5"});
  oculta->SetVisible(1, false);
  EXPECT_EQ(Condiciones(*otra, *oculta), (std::vector<C>{C::Libre, C::Marcada, C::Deshabilitada}));
  ASSERT_TRUE(AnexarFilas(*oculta, *otra, Opciones({false, true, true})));
  EXPECT_EQ(prueba::Etiquetas(*oculta), (Textos{"a", "c", "f"}));
  EXPECT_EQ(prueba::Columna(*oculta, 1), (Textos{"k", "m", "n"}));
  EXPECT_FALSE(oculta->getvisible(1));
  EXPECT_EQ(prueba::Columna(*oculta, 2), (Textos{"5", "", ""}));
  EXPECT_EQ(prueba::Columna(*oculta, 3), (Textos{"1.5", "", ""}));
  EXPECT_EQ(Condiciones(*otra, *destino), (std::vector<C>{C::Libre, C::Deshabilitada, C::Libre}));
  ASSERT_TRUE(AnexarFilas(*destino, *otra, Opciones({false, false, true})));
  EXPECT_EQ(prueba::Columna(*destino, 3), (Textos{"", "", "45000", ""}));
  EXPECT_EQ(destino->LeerTipoDato(3), tdfecha);
}

TEST_F(Anexion, NadaMarcadoNoHaceNada) {
  EXPECT_FALSE(AnexarFilas(*destino, *fuente, Opciones({false, false})));
  EXPECT_FALSE(AnexarFilas(*destino, *fuente, Opciones({})));
  EXPECT_EQ(destino->LeerNroRegistros(), 2);
  EXPECT_EQ(destino->LeerNroCampos(), 2);
  EXPECT_FALSE(destino->FEditada);
  EXPECT_TRUE(ui.ui.progreso.empty());
}

}  // namespace table_append_test
}  // namespace corvana
