// Pasting text from the system clipboard: where the fields and lines go, the rows and
// columns appended, the names line, and the separators of other programs' text.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/table/undo.h"
#include "tests/data/table/clipboard_test_support.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace clipboard_text_paste_test {

using prueba::Celdas;
using TablaDePrueba = prueba::Tabla;

using Textos = std::vector<std::string>;

class PegarTextoDelPortapapeles : public prueba::PruebaDePortapapeles {};

TEST_F(PegarTextoDelPortapapeles, CamposYLineasVanDondeCorresponde) {
  using Celda = std::pair<int, int>;  // row, column
  const struct {
    const char* caso;
    std::string texto;
    int filas, columnas;  // of the table before the paste
    int fila, columna;    // where the paste starts
    std::map<Celda, std::string> celdas;
    int filasDespues, columnasDespues;
    TGridRect seleccion;
  } casos[] = {
      {"tab text at (5, 3): one row and one column appended",
       "1\t2\r\n3\t4",
       5,
       3,
       5,
       3,
       {{{5, 3}, "1"}, {{5, 4}, "2"}, {{6, 3}, "3"}, {{6, 4}, "4"}},
       6,
       4,
       {3, 5, 4, 5}},
      {"a final line end counts the last row",
       "1\t2\r\n3\t4\r\n",
       2,
       2,
       1,
       1,
       {{{1, 1}, "1"}, {{2, 2}, "4"}},
       2,
       2,
       {1, 1, 2, 2}},
      {"blanks separate without tabs, a run counting once",
       "a b   c",
       1,
       2,
       1,
       1,
       {{{1, 1}, "a"}, {{1, 2}, "b"}, {{1, 3}, "c"}},
       1,
       3,
       {1, 1, 3, 1}},
      {"with tabs a blank belongs to the field, trimmed at both ends",
       " x y \t z",
       1,
       2,
       1,
       1,
       {{{1, 1}, "x y"}, {{1, 2}, "z"}},
       1,
       2,
       {1, 1, 2, 1}},
      {"LF alone ends lines",
       "1\n2\n",
       1,
       1,
       1,
       1,
       {{{1, 1}, "1"}, {{2, 1}, "2"}},
       2,
       1,
       {1, 1, 1, 2}},
      {"LF LF is an empty row between",
       "1\n\n3\n",
       1,
       1,
       1,
       1,
       {{{1, 1}, "1"}, {{2, 1}, ""}, {{3, 1}, "3"}},
       3,
       1,
       {1, 1, 1, 3}},
      {"CR LF CR LF the same",
       "1\r\n\r\n3\r\n",
       1,
       1,
       1,
       1,
       {{{1, 1}, "1"}, {{2, 1}, ""}, {{3, 1}, "3"}},
       3,
       1,
       {1, 1, 1, 3}},
      {"VT and FF end lines when there are tabs",
       "1\t2\v3\t4\f5\t6",
       1,
       2,
       1,
       1,
       {{{2, 1}, "3"}, {{3, 2}, "6"}},
       3,
       2,
       {1, 1, 2, 2}},
      {"two tabs enclose an empty field",
       "1\t\t3",
       1,
       3,
       1,
       1,
       {{{1, 1}, "1"}, {{1, 2}, ""}, {{1, 3}, "3"}},
       1,
       3,
       {1, 1, 3, 1}},
      {"character 0 ends the text",
       std::string("1\t2\0\t9", 6),
       1,
       2,
       1,
       1,
       {{{1, 1}, "1"}, {{1, 2}, "2"}},
       1,
       2,
       {1, 1, 2, 1}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TablaDePrueba t(caso.columnas, caso.filas);
    portapapeles_.PonerTexto(caso.texto);
    t->Setselection({caso.columna, caso.fila, caso.columna, caso.fila});
    t->PasteFromClipboard();
    EXPECT_EQ(t->LeerNroRegistros(), caso.filasDespues);
    EXPECT_EQ(t->LeerNroCampos(), caso.columnasDespues);
    prueba::ComprobarForma(*t);
    for (const auto& [celda, texto] : caso.celdas)
      EXPECT_EQ(t->LeerCelda(Row{celda.first}, Col{celda.second}), texto)
          << "row " << celda.first << " column " << celda.second;
    EXPECT_EQ(t->getSelection(), caso.seleccion);
    EXPECT_TRUE(t.grilla.visible);
    EXPECT_FALSE(t->FUndo);
  }
}

TEST_F(PegarTextoDelPortapapeles, LasColumnasNuevasTomanElTipoDeSusValores) {
  TablaDePrueba t(1, 2);
  portapapeles_.PonerTexto("x\t1\t2,5\r\ny\t3\t4\r\n");
  t->Setselection({1, 1, 1, 1});
  t->PasteFromClipboard();
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria);
  EXPECT_EQ(t->LeerTipoDato(2), tdReal);
  EXPECT_EQ(t->LeerDecimales(2), 0);
  EXPECT_EQ(t->LeerTipoDato(3), tdReal);
  EXPECT_EQ(Celdas(*t, 3), (Textos{"2,5", "4"}));
}

TEST_F(PegarTextoDelPortapapeles, UnaLineaDeNombresRotulaLasColumnas) {
  TablaDePrueba t(1, 1);
  portapapeles_.PonerTexto("X\tY\r\n1\t2\r\n");
  t->copiarnombres = true;
  t->Setselection({1, 1, 1, 1});
  t->PasteFromClipboard();
  EXPECT_EQ(prueba::Etiquetas(*t), (Textos{"X", "Y"}));
  EXPECT_EQ(Celdas(*t, 1), (Textos{"1"}));
  EXPECT_EQ(Celdas(*t, 2), (Textos{"2"}));
  EXPECT_EQ(t->getSelection(), (TGridRect{1, 1, 2, 1}));
  EXPECT_FALSE(t->copiarnombres);
}

TEST_F(PegarTextoDelPortapapeles, EsUnPasoDeDeshacer) {
  TablaDePrueba t(2, 2);
  prueba::Llenar(*t, 1, tdCategoria, {"a", "b"});
  portapapeles_.PonerTexto("x\r\ny\r\nz");
  t->Setselection({1, 1, 1, 1});
  t->PasteFromClipboard();
  ASSERT_EQ(Celdas(*t, 1), (Textos{"x", "y", "z"}));
  ASSERT_EQ(t->UndobufferList->Count(), 1);
  t->Undo();
  EXPECT_EQ(Celdas(*t, 1), (Textos{"a", "b", ""}));
}

TEST_F(PegarTextoDelPortapapeles, ElTextoNoSeLimitaAlJuegoDeCaracteresDeOchoBits) {
  TablaDePrueba t(1, 1);
  portapapeles_.PonerTexto("Ωμέγα\tłódź\r\n");
  t->Setselection({1, 1, 1, 1});
  t->PasteFromClipboard();
  EXPECT_EQ(t->LeerCelda(Row{1}, Col{1}), "Ωμέγα");
  EXPECT_EQ(t->LeerCelda(Row{1}, Col{2}), "łódź");
}

}  // namespace clipboard_text_paste_test
}  // namespace corvana
