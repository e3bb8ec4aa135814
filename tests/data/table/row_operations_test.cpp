// Appending, inserting, deleting and exchanging rows: the shape of the table, the flags and
// colours that travel with their rows, and where the grid is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace row_operations_test {

using prueba::Columna;
using prueba::ComprobarForma;
using prueba::LlenarConRotulos;
using prueba::TablaDePrueba;

// Builds the expected texts of column j from the original row numbers, in the format
// LlenarConRotulos writes: Filas({1, 3}) gives "f1c1", "f3c1". The order of the list is the
// expected order of the rows, so a test can state which rows survive and where they end up.
std::vector<std::string> Filas(std::initializer_list<int> filas, int j = 1) {
  std::vector<std::string> v;
  for (const int i : filas) v.push_back("f" + std::to_string(i) + "c" + std::to_string(j));
  return v;
}

TEST(AgregarFilas, AgreganFilasVaciasActivasAlFinal) {
  TablaDePrueba t(2, 2);
  LlenarConRotulos(*t);
  // Zero and negative counts must neither change the shape nor mark the table; LlenarConRotulos
  // has just cleared the edited flag, so the check below sees only these two calls.
  t->AgregarFilas(0);
  t->AgregarFilas(-3);
  EXPECT_EQ(t->LeerNroRegistros(), 2);
  EXPECT_FALSE(t->FEditada);

  t->AgregarFilas(3);
  t->AgregarUnaFila();
  // Two original rows, three appended together and one appended alone.
  EXPECT_EQ(t->LeerNroRegistros(), 6);
  EXPECT_EQ(Columna(*t, 2), (std::vector<std::string>{"f1c2", "f2c2", "", "", "", ""}));
  EXPECT_TRUE(t->GetFilaSeleccionada(6));
  EXPECT_TRUE(t->FEditada);
  ComprobarForma(*t);
}

TEST(InsertarFila, InsertaFilasVaciasQueEmpujanLasDemasConSusColores) {
  TablaDePrueba t(2, 5);
  LlenarConRotulos(*t);
  t->SetFilaSeleccionada(3, false);
  t->SetColorFila(3, 0x123456);
  t->Setcolor(3, 2, 0x00FF00);
  // Scrolled away from the first column so that the check after the insertion shows the horizontal
  // position being kept.
  t->SetLeftCol(2);
  t->SetEditada(false);

  // Two rows go in before row 3, so old row r becomes r + 2 from there on: the inactive, coloured
  // row 3 is found at row 5.
  t->InsertarFila(3, 2);
  EXPECT_EQ(t->LeerNroRegistros(), 7);
  EXPECT_EQ(Columna(*t, 1),
            (std::vector<std::string>{"f1c1", "f2c1", "", "", "f3c1", "f4c1", "f5c1"}));
  EXPECT_TRUE(t->GetFilaSeleccionada(3));
  EXPECT_FALSE(t->GetFilaSeleccionada(5));  // the inactive row moved down with its colours
  EXPECT_EQ(t->GetColorFila(5), 0x123456u);
  EXPECT_EQ(t->getcolor(5, 2), 0x00FF00u);
  // The new rows start white and active; they do not inherit from the row they displaced.
  EXPECT_EQ(t->GetColorFila(3), clWhite);
  EXPECT_EQ(t->getcolor(3, 2), clWhite);
  EXPECT_TRUE(t->FEditada);
  // The grid is left on the first inserted row, selected whole.
  EXPECT_EQ(t->getRow(), 3);
  // The rectangle reads left, top, right, bottom: columns 1 to 2 of row 3 only, although two rows
  // were inserted.
  EXPECT_EQ(t->getSelection(), (TGridRect{1, 3, 2, 3}));
  EXPECT_TRUE(t->FSeleccionFila);
  EXPECT_FALSE(t->FSeleccionCol);
  EXPECT_EQ(t->GetLeftCol(), 2);
  ComprobarForma(*t);

  t->Insertarunafila(8);  // one past the end appends
  EXPECT_EQ(t->LeerNroRegistros(), 8);
  ComprobarForma(*t);
}

// With three rows, 4 would still be accepted as an append, so 5 is the first position too far and
// is refused just like 0 and -1. A refused call still clears the clipboard grid.
TEST(InsertarFila, FilaNoPositivaSoloVaciaElPortapapeles) {
  TablaDePrueba t(2, 3);
  // Turned on beforehand because a successful insertion would leave the editor; finding it still
  // on shows that the call returned early.
  t.grilla.SetOptions(t.grilla.Options() | goEditing);
  for (const int fila : {0, -1, 5}) {
    // Set again on each pass, since the previous call has reset this global to null.
    GrillaCopiadaAlClipboard = t.tabla.get();
    t->InsertarFila(fila, 5);
    EXPECT_EQ(GrillaCopiadaAlClipboard, nullptr) << fila;
    EXPECT_EQ(t->LeerNroRegistros(), 3) << fila;
  }
  EXPECT_FALSE(t->FEditada);
  EXPECT_NE(t.grilla.Options() & goEditing, 0u);  // stopped before leaving the editor
}

TEST(EliminarFila, UnaTablaDeUnaFilaNoPierdeSuFila) {
  TablaDePrueba t(2, 1);
  // Pointing the clipboard at this table shows that it is released even when the deletion itself
  // is refused.
  GrillaCopiadaAlClipboard = t.tabla.get();
  t->EliminarFila(1, 1);
  EXPECT_EQ(GrillaCopiadaAlClipboard, nullptr);
  EXPECT_EQ(t->LeerNroRegistros(), 1);
  EXPECT_TRUE(t.grilla.visible);
  EXPECT_FALSE(t->FEditada);
  ComprobarForma(*t);
}

TEST(EliminarFila, BorraElBloqueRegistraLasFilasYDejaLaGrillaEnSuLugar) {
  TablaDePrueba t(3, 10);
  LlenarConRotulos(*t);
  t->SetTopRow(9);
  t->SetLeftCol(2);
  // Deleted rows are recorded only while an undo step is open, so the step must begin before the
  // deletion.
  t->beginundo();
  t->EliminarFila(3, 3);
  EXPECT_EQ(t->LeerNroRegistros(), 7);
  EXPECT_EQ(Columna(*t, 3), Filas({1, 2, 6, 7, 8, 9, 10}, 3));
  // The rows are logged under the numbers they had before the deletion, not as row 3 three times
  // over.
  EXPECT_EQ(t->UndobufferList->bufferactivo()->FilasBorradas, (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(t->GetTopRow(), 4);  // min(9, max(1, 7 - 3))
  // The selection shrinks to the single cell in column 1 of the new top row, while the left column
  // stays where it was.
  EXPECT_EQ(t->getSelection(), (TGridRect{1, 4, 1, 4}));
  EXPECT_EQ(t->GetLeftCol(), 2);
  EXPECT_TRUE(t.grilla.visible);
  EXPECT_TRUE(t->FEditada);
  ComprobarForma(*t);
}

TEST(EliminarFila, SinPasoAbiertoNoRegistraNada) {
  TablaDePrueba t(2, 4);
  LlenarConRotulos(*t);
  t->beginundo();
  // Closing the step leaves its buffer as the active one, so the checks can look into it and find
  // that the deletion added nothing.
  t->EndUndo();
  t->EliminarFila(2, 1);
  EXPECT_TRUE(t->UndobufferList->bufferactivo()->FilasBorradas.empty());
  EXPECT_EQ(t->UndobufferList->bufferactivo()->Count(), 0);
}

TEST(EliminarFila, FilaInactivaBorradaBajaLaCuenta) {
  TablaDePrueba t(2, 5);
  LlenarConRotulos(*t);
  t->SetFilaSeleccionada(2, false);
  // The count must be 1 here, or finding 0 after the deletion would prove nothing.
  ASSERT_EQ(t->Fcasosdesactivados, 1);
  t->EliminarFila(2, 1);
  EXPECT_EQ(t->LeerNroRegistros(), 4);
  EXPECT_EQ(t->Fcasosdesactivados, 0);
  // Old row 3 is now row 2; it must keep its own active flag and not take over that of the deleted
  // row.
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(t->GetFilaSeleccionada(i)) << i;
  ComprobarForma(*t);
}

TEST(EliminarFila, FilasMasAllaDelFinalNoSeBorranYNuncaQuedaSinFilas) {
  TablaDePrueba t(2, 5);
  LlenarConRotulos(*t);
  t->EliminarFila(4, 10);  // only rows 4 and 5 exist
  EXPECT_EQ(Columna(*t, 1), Filas({1, 2, 3}));
  ComprobarForma(*t);

  t->EliminarFila(1, 3);  // every row: one empty active row stays
  // Deleting every row keeps the minimum of one, but emptied and active, unlike a table that
  // starts with one row, which is left untouched.
  EXPECT_EQ(t->LeerNroRegistros(), 1);
  EXPECT_EQ(Columna(*t, 1), (std::vector<std::string>{""}));
  EXPECT_TRUE(t->GetFilaSeleccionada(1));
  ComprobarForma(*t);
}

TEST(EliminarFilaNumero, BorraLaFilaConSusColoresSinMarcarLaTabla) {
  TablaDePrueba t(2, 3);
  LlenarConRotulos(*t);
  t->Setcolor(2, 1, 0x0000FF);
  t->Setcolor(3, 1, 0x00FF00);
  t->SetColorFila(3, 0xABCDEF);
  t->SetEditada(false);
  // Unlike EliminarFila, this call leaves the edited flag alone. Old row 3 moves up to row 2 with
  // its cell and row colours.
  t->EliminarFilaNumero(2);
  EXPECT_EQ(Columna(*t, 1), Filas({1, 3}));
  EXPECT_EQ(t->getcolor(2, 1), 0x00FF00u);
  EXPECT_EQ(t->GetColorFila(2), 0xABCDEFu);
  EXPECT_FALSE(t->FEditada);
  ComprobarForma(*t);
}

TEST(EliminarFilasSeleccionadas, BorraLasFilasDeLaSeleccionEnUnPaso) {
  TablaDePrueba t(2, 6);
  LlenarConRotulos(*t);
  t.grilla.SetOptions(t.grilla.Options() | goEditing);
  // Columns 1 to 2, rows 2 to 4; the rows go whole, whatever columns the selection covers.
  t->Setselection({1, 2, 2, 4});
  t->FSeleccionFila = true;
  t->eliminarfilasSeleccionadas();
  EXPECT_EQ(Columna(*t, 2), Filas({1, 5, 6}, 2));
  EXPECT_EQ(t->fila, 2);
  // No step was opened by the test, so the single one counted here comes from the call itself, and
  // one Undo restores all three rows.
  EXPECT_EQ(t->UndobufferList->Count(), 1);
  EXPECT_EQ(t->UndobufferList->bufferactivo()->FilasBorradas, (std::vector<int>{2, 3, 4}));
  EXPECT_FALSE(t->FSeleccionFila);
  EXPECT_EQ(t.grilla.Options() & goEditing, 0u);
  EXPECT_GT(t.grilla.pinturasDelDueno, 0);
  ComprobarForma(*t);

  t->Undo();
  EXPECT_EQ(Columna(*t, 2), Filas({1, 2, 3, 4, 5, 6}, 2));
  ComprobarForma(*t);
}

TEST(EliminarFilasDesactivadas, BorraLasInactivasSinRegistrarlasParaDeshacer) {
  prueba::UiDePrueba ui;
  TablaDePrueba t(2, 6);
  LlenarConRotulos(*t);
  // Rows 5 and 6 are adjacent and at the end, row 2 stands alone, so both a block and a single row
  // are removed.
  for (const int i : {2, 5, 6}) t->SetFilaSeleccionada(i, false);
  t->SetColorFila(4, 0x111111);
  t->SetEditada(false);
  t->eliminarFilasDesactivadas();

  EXPECT_EQ(Columna(*t, 1), Filas({1, 3, 4}));
  // Old row 4 is now row 3, as only row 2 was removed above it.
  EXPECT_EQ(t->GetColorFila(3), 0x111111u);
  EXPECT_EQ(t->Fcasosdesactivados, 0);
  EXPECT_TRUE(t.grilla.visible);
  EXPECT_TRUE(t->FEditada);
  EXPECT_FALSE(t->FUndo);
  EXPECT_NE(std::find(ui.ui.progreso.begin(), ui.ui.progreso.end(), "FijarTitulo(Eliminando...)"),
            ui.ui.progreso.end());
  ComprobarForma(*t);
  // A step was opened, and holds nothing: undoing it brings no row back.
  ASSERT_EQ(t->UndobufferList->Count(), 1);
  EXPECT_TRUE(t->UndobufferList->bufferactivo()->FilasBorradas.empty());
  t->Undo();
  EXPECT_EQ(t->LeerNroRegistros(), 3);
}

TEST(EliminarFilasDesactivadas, TodasInactivasDejanUnaFilaVaciaActiva) {
  TablaDePrueba t(2, 3);
  LlenarConRotulos(*t);
  for (int i = 1; i <= 3; ++i) t->SetFilaSeleccionada(i, false);
  // The rule that a table keeps at least one row holds here too: the row that stays is emptied and
  // made active again.
  t->eliminarFilasDesactivadas();
  EXPECT_EQ(t->LeerNroRegistros(), 1);
  EXPECT_EQ(Columna(*t, 2), (std::vector<std::string>{""}));
  EXPECT_TRUE(t->GetFilaSeleccionada(1));
  ComprobarForma(*t);
}

TEST(IntercambiarFila, CambiaCeldasColoresYBanderasSinCambiarLaCuenta) {
  TablaDePrueba t(2, 5);
  LlenarConRotulos(*t);
  t->SetFilaSeleccionada(2, false);
  t->Setcolor(2, 1, 0x0000FF);
  t->SetColorFila(4, 0x00FF00);
  t->SetEditada(false);
  t->IntercambiarFila(2, 4);
  EXPECT_EQ(Columna(*t, 2), Filas({1, 4, 3, 2, 5}, 2));
  EXPECT_TRUE(t->GetFilaSeleccionada(2));
  EXPECT_FALSE(t->GetFilaSeleccionada(4));
  // The inactive flag moved from row 2 to row 4, so the total of inactive rows stays at 1.
  EXPECT_EQ(t->Fcasosdesactivados, 1);
  EXPECT_EQ(t->getcolor(4, 1), 0x0000FFu);
  // Colours are exchanged both ways: row 2 gives its cell colour to row 4 and receives the white
  // of a cell that had none set.
  EXPECT_EQ(t->getcolor(2, 1), clWhite);
  EXPECT_EQ(t->GetColorFila(2), 0x00FF00u);
  EXPECT_EQ(t->GetColorFila(4), clWhite);
  EXPECT_TRUE(t->FEditada);
  ComprobarForma(*t);
}

}  // namespace row_operations_test
}  // namespace corvana
