// Pasting a copy made inside the program: between tables and within one, over itself, with
// labels and attributes, and completing a cut with its two undo steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table/clipboard.h"
#include "data/table/undo.h"
#include "tests/data/table/clipboard_test_support.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace clipboard_paste_test {

using prueba::Celdas;
using prueba::Columna;
using prueba::Llenar;
using prueba::LlenarConRotulos;
using TablaDePrueba = prueba::Tabla;

using Textos = std::vector<std::string>;

// Pastes what CopyToClipboard recorded into the same table or another, and checks the cells,
// types, attributes, selection and undo steps that result. The copied rectangle fixes the size of
// the block and the target's selection says where it starts. A cut is a copy followed by
// MarcarParaCortar, in that order because copying clears the mark; the paste then empties the
// source and uses the copy up.
class Pegar : public prueba::PruebaDePortapapeles {};

// Outer index by column, inner by row, both from 0: the cell in row i and column j is at [j - 1][i
// - 1].
std::vector<Textos> Contenido(const TGrilla& t) {
  std::vector<Textos> v;
  for (int j = 1; j <= t.LeerNroCampos(); ++j) v.push_back(Columna(t, j));
  return v;
}

// Moves the table's selection to the copied block, so a paste into the same table has to select
// its target again.
void Copiar(TGrilla& t, const TGridRect& r) {
  t.Setselection(r);
  t.CopyToClipboard();
}

// Selects a single cell, the top left corner of the target; the column comes before the row, as in
// TGridRect.
void PegarEn(TGrilla& t, int columna, int fila) {
  t.Setselection({columna, fila, columna, fila});
  t.PasteFromClipboard();
}

TEST_F(Pegar, EntreTablasAgregaFilasYColumnasDelTipoDeOrigen) {
  TablaDePrueba origen(3, 2);
  Llenar(*origen, 1, tdReal, {"1,5", "2"}, 2);
  Llenar(*origen, 2, tdCategoria, {"A", "B"});
  Llenar(*origen, 3, tdEntero, {"7", "8"});
  TablaDePrueba destino(2, 3);
  LlenarConRotulos(*destino);
  Copiar(*origen, {1, 1, 3, 2});
  // Three columns by two rows from column 2, row 3 reach column 4 and row 4, so the 2 x 3 target
  // has to grow to 4 x 4.
  PegarEn(*destino, 2, 3);

  ASSERT_EQ(destino->LeerNroRegistros(), 4);
  ASSERT_EQ(destino->LeerNroCampos(), 4);
  prueba::ComprobarForma(*destino);
  EXPECT_EQ(Celdas(*destino, 2), (Textos{"f1c2", "f2c2", "1,5", "2"}));
  EXPECT_EQ(Celdas(*destino, 3), (Textos{"", "", "A", "B"}));
  EXPECT_EQ(Celdas(*destino, 4), (Textos{"", "", "7", "8"}));
  EXPECT_EQ(destino->LeerTipoDato(3), tdCategoria);
  EXPECT_EQ(destino->LeerTipoDato(4), tdEntero);
  EXPECT_EQ(destino->getSelection(), (TGridRect{2, 3, 4, 4}));
  EXPECT_EQ(Celdas(*origen, 2), (Textos{"A", "B"}));  // a copy leaves the source alone
  EXPECT_FALSE(destino->FUndo);

  // The paste is one undo step.
  destino->Undo();
  // Undo brings back the texts but not the size: the added row 4 and columns 3 and 4 stay, empty.
  EXPECT_EQ(Celdas(*destino, 2), (Textos{"f1c2", "f2c2", "f3c2", ""}));
  EXPECT_EQ(Celdas(*destino, 3), (Textos{"", "", "", ""}));
}

TEST_F(Pegar, LasColumnasOcultasNoSeCopianYLasDelDestinoSeSaltan) {
  TablaDePrueba origen(3, 1);
  LlenarConRotulos(*origen);
  origen->SetVisible(2, false);
  TablaDePrueba destino(3, 1);
  // Hidden columns are left out on both sides: the source gives columns 1 and 3, and the second of
  // them goes to the target's next visible column, which is 3 and not 2.
  destino->SetVisible(2, false);
  Copiar(*origen, {1, 1, 3, 1});
  PegarEn(*destino, 1, 1);
  EXPECT_EQ(Celdas(*destino, 1), (Textos{"f1c1"}));
  EXPECT_EQ(Celdas(*destino, 2), (Textos{""}));
  EXPECT_EQ(Celdas(*destino, 3), (Textos{"f1c3"}));
}

TEST_F(Pegar, ColumnasEnterasTomanLosAtributosDelOrigen) {
  for (const bool todasLasFilas : {true, false}) {
    SCOPED_TRACE(todasLasFilas);
    TablaDePrueba origen(1, 2);
    Llenar(*origen, 1, tdReal, {"1,25", "2,5"}, 3);
    TColumnaGrilla* c = origen->LeerColumnas(1);
    c->setalineacion(taCenter);
    c->Atributos->color = 0x00FF00;
    c->Atributos->grupos = {"G"};
    TablaDePrueba destino(1, 2);
    // Taken before the paste, to compare with what Undo leaves.
    const TAlignment alineacion = destino->LeerAlineacion(1);
    Copiar(*origen, {1, 1, 1, 2});
    // What changes between the two turns is how many of the target's two rows are selected.
    // Attributes are taken over when the selection spans them all; with row 1 alone the column
    // still becomes real but keeps its own colour, alignment, groups and decimals.
    destino->Setselection({1, 1, 1, todasLasFilas ? 2 : 1});
    destino->PasteFromClipboard();
    const TAtributoColumna& a = *destino->LeerColumnas(1)->Atributos;
    EXPECT_EQ(a.Alineacion == taCenter, todasLasFilas);
    EXPECT_EQ(a.color == 0x00FF00u, todasLasFilas);
    EXPECT_EQ(a.grupos == Textos{"G"}, todasLasFilas);
    EXPECT_EQ(a.Decimales == 3, todasLasFilas);
    EXPECT_EQ(destino->LeerTipoDato(1), tdReal);
    // Undo puts the attributes back too.
    destino->Undo();
    EXPECT_EQ(destino->LeerColumnas(1)->Atributos->color, clWhite);
    EXPECT_EQ(destino->LeerAlineacion(1), alineacion);
  }
}

TEST_F(Pegar, ConNombresOShiftCopiaEtiquetasUnicasYSubeLosDecimales) {
  // The names can be asked for by the table's flag or by Shift held down during the paste; either
  // one has the same effect.
  const struct {
    const char* caso;
    bool conNombres;
    unsigned shift;
  } casos[] = {{"con nombres", true, 0}, {"shift", false, ssShift}, {"sin nombres", false, 0}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TablaDePrueba origen(2, 1);
    // Decimals are raised but never lowered: 4 over the target's 2 gives 4, while 1 over 2 leaves
    // 2.
    Llenar(*origen, 1, tdReal, {"1,5"}, 4);
    Llenar(*origen, 2, tdReal, {"2,5"}, 1);
    origen->GrabarEtiqueta(1, "Peso");
    origen->GrabarEtiqueta(2, "Altura");
    TablaDePrueba destino(3, 2);  // the paste does not span all rows: no attributes taken
    Llenar(*destino, 1, tdReal, {""}, 2);
    Llenar(*destino, 2, tdReal, {""}, 2);
    // The label is already in use outside the pasted columns, so the copied "Peso" has to become
    // "Peso1".
    destino->GrabarEtiqueta(3, "Peso");
    Copiar(*origen, {1, 1, 2, 1});
    destino->copiarnombres = caso.conNombres;
    // MyShift is a global; the last case sets it to 0, so the loop ends with no key held.
    MyShift = caso.shift;
    PegarEn(*destino, 1, 1);
    const bool nombres = caso.conNombres || caso.shift;
    EXPECT_EQ(prueba::Etiquetas(*destino), nombres ? (Textos{"Peso1", "Altura", "Peso"})
                                                   : (Textos{"Columna1", "Columna2", "Peso"}));
    EXPECT_EQ(destino->LeerDecimales(1), nombres ? 4 : 2);
    EXPECT_EQ(destino->LeerDecimales(2), 2);
    // The flag serves for one paste and is down afterwards; otherwise the next paste would copy
    // names unasked.
    EXPECT_FALSE(destino->copiarnombres);
  }
}

TEST_F(Pegar, UnBloqueSobreSiMismoTomaLosValoresDeAntesDelPegado) {
  const struct {
    const char* caso;
    TGridRect copia;
    int columna, fila;
  } casos[] = {
      {"one column to the right", {2, 1, 4, 3}, 3, 1},
      {"one column to the left", {2, 1, 4, 3}, 1, 1},
      {"one row down", {1, 1, 2, 3}, 1, 2},
      {"one row up and right", {1, 2, 2, 4}, 2, 1},
      {"onto itself", {1, 1, 3, 3}, 1, 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TablaDePrueba t(5, 4);
    LlenarConRotulos(*t);
    // The snapshot is the reference for every cell: a paste that read cells it had already
    // overwritten would differ from it. Going one column to the right, column 4 must get the old
    // column 3, not the old column 2 just written there.
    const auto antes = Contenido(*t);
    Copiar(*t, caso.copia);
    PegarEn(*t, caso.columna, caso.fila);
    // Distance from source to target. For "one row up and right" it is 2 - 1 = 1 column and 1 - 2
    // = -1 row, so the cell in row 1, column 2 expects what row 2, column 1 held.
    const int dc = caso.columna - caso.copia.Left;
    const int df = caso.fila - caso.copia.Top;
    for (int j = 1; j <= t->LeerNroCampos(); ++j)
      for (int i = 1; i <= t->LeerNroRegistros(); ++i) {
        // A cell belongs to the pasted block when stepping back by the distance lands inside the
        // copied rectangle; any other cell must be unchanged.
        const bool pegada = j - dc >= caso.copia.Left && j - dc <= caso.copia.Right &&
                            i - df >= caso.copia.Top && i - df <= caso.copia.Bottom;
        const int jo = pegada ? j - dc : j;
        const int io = pegada ? i - df : i;
        const std::string esperado =
            jo <= 5 && io <= 4
                ? antes[static_cast<std::size_t>(jo - 1)][static_cast<std::size_t>(io - 1)]
                : "";
        EXPECT_EQ(t->LeerCelda(Row{i}, Col{j}), esperado) << "row " << i << " column " << j;
      }
  }
}

TEST_F(Pegar, UnaSeleccionMayorQueElLimiteDeDeshacerNoSeGraba) {
  // The paste is as large as the block it writes, whatever the selection it starts from.
  TablaDePrueba origen(2, 500001);
  TablaDePrueba destino(1, 1);
  Copiar(*origen, {1, 1, 2, 500001});
  PegarEn(*destino, 1, 1);
  EXPECT_EQ(destino->LeerNroRegistros(), 500001);
  EXPECT_EQ(destino->UndobufferList->Count(), 0);
  // Same source with a small rectangle: the step is recorded, so it is the size of the block that
  // decides, not the size of the source table.
  TablaDePrueba pequenio(2, 2);
  Copiar(*origen, {1, 1, 2, 2});
  PegarEn(*pequenio, 1, 1);
  EXPECT_EQ(pequenio->UndobufferList->Count(), 1);
}

TEST_F(Pegar, MasDeVeinteCeldasMuestranElProgreso) {
  for (const int lado : {5, 6}) {
    SCOPED_TRACE(lado);
    TablaDePrueba origen(lado, lado);
    TablaDePrueba destino(1, 1);
    Copiar(*origen, {1, 1, lado, lado});
    // ui_ outlives the turns of the loop, so the list is emptied after the copy and holds what the
    // paste alone reports.
    ui_.ui.progreso.clear();
    PegarEn(*destino, 1, 1);
    const bool visto = std::find(ui_.ui.progreso.begin(), ui_.ui.progreso.end(),
                                 "FijarTitulo(Pegando...)") != ui_.ui.progreso.end();
    EXPECT_EQ(visto, lado == 6);  // (6 - 1) x (6 - 1) = 25 > 20; 4 x 4 = 16 is not
  }
}

TEST_F(Pegar, LasColumnasProtegidasSeEscribenIgual) {
  TablaDePrueba origen(1, 1);
  Llenar(*origen, 1, tdCategoria, {"nuevo"});
  TablaDePrueba destino(1, 1);
  destino->GrabarProteccion(1, true);
  Copiar(*origen, {1, 1, 1, 1});
  PegarEn(*destino, 1, 1);
  EXPECT_EQ(destino->LeerCelda(Row{1}, Col{1}), "nuevo");
}

TEST_F(Pegar, SinCopiaNiTextoNoCambiaNada) {
  TablaDePrueba t(2, 2);
  LlenarConRotulos(*t);
  PegarEn(*t, 1, 1);
  EXPECT_EQ(t->UndobufferList->Count(), 0);
  EXPECT_EQ(t->getSelection(), (TGridRect{1, 1, 1, 1}));
  // Nor with nothing selected, as after marking a cut.
  Copiar(*t, {1, 1, 1, 1});
  // Here a copy is pending but there is no target cell; the paste must stop before it records an
  // undo step.
  t->Setselection({-1, -1, -1, -1});
  t->PasteFromClipboard();
  EXPECT_EQ(t->UndobufferList->Count(), 0);
}

TEST_F(Pegar, CortarDentroDeUnaTablaVaciaElOrigenYSeDeshaceEnDosPasos) {
  TablaDePrueba t(3, 3);
  LlenarConRotulos(*t);
  const auto antes = Contenido(*t);
  t->Setselection({1, 1, 2, 2});
  t->CopyToClipboard();
  t->MarcarParaCortar();
  EXPECT_EQ(t->getSelection(), (TGridRect{-1, -1, -1, -1}));
  // Marking the cut left nothing selected, so a target has to be chosen. The block overlaps its
  // source in the cell at row 2, column 2, which must end with the pasted "f1c1" and not be
  // emptied.
  PegarEn(*t, 2, 2);

  // The block now covers columns 2-3 of rows 2-3; the source cells outside it are empty.
  EXPECT_EQ(Celdas(*t, 1), (Textos{"", "", "f3c1"}));
  EXPECT_EQ(Celdas(*t, 2), (Textos{"", "f1c1", "f2c1"}));
  EXPECT_EQ(Celdas(*t, 3), (Textos{"f1c3", "f1c2", "f2c2"}));
  EXPECT_EQ(t->FSeleccionParaCortar, (TGridRect{-1, -1, -1, -1}));
  EXPECT_EQ(GrillaCopiadaSeleccion, (TGridRect{-1, -1, -1, -1}));
  EXPECT_FALSE(t->FUndo);

  // A second paste finds the copy used up.
  const auto despues = Contenido(*t);
  PegarEn(*t, 1, 3);
  EXPECT_EQ(Contenido(*t), despues);
  // The paste that found the copy used up added no step: the two are the emptied source and, on
  // top of it, the paste.
  ASSERT_EQ(t->UndobufferList->Count(), 2);

  t->Undo();  // the paste
  EXPECT_EQ(Celdas(*t, 1), (Textos{"", "", "f3c1"}));
  // The shared cell gets back "f2c2", its text from before the cut, although the rest of the
  // source is still empty at this point.
  EXPECT_EQ(Celdas(*t, 2), (Textos{"", "f2c2", "f3c2"}));
  EXPECT_EQ(Celdas(*t, 3), (Textos{"f1c3", "f2c3", "f3c3"}));
  // The second step gives back the source cells outside the block: "f1c1", "f2c1" and "f1c2".
  t->Undo();  // the emptied source
  EXPECT_EQ(Contenido(*t), antes);
}

TEST_F(Pegar, CortarEntreTablasVaciaTodoElOrigenYCadaTablaDeshaceLoSuyo) {
  TablaDePrueba origen(2, 2);
  LlenarConRotulos(*origen);
  const auto antes = Contenido(*origen);
  TablaDePrueba destino(2, 2);
  origen->Setselection({1, 1, 2, 2});
  origen->CopyToClipboard();
  origen->MarcarParaCortar();
  PegarEn(*destino, 1, 1);
  EXPECT_EQ(Contenido(*destino), antes);
  // With no overlap between source and target, the whole source is emptied.
  EXPECT_EQ(Contenido(*origen), (std::vector<Textos>{{"", ""}, {"", ""}}));
  // Undoing in the target takes back the pasted texts and nothing else; the source recovers its
  // own through its own Undo.
  destino->Undo();
  EXPECT_EQ(Contenido(*destino), (std::vector<Textos>{{"", ""}, {"", ""}}));
  origen->Undo();
  EXPECT_EQ(Contenido(*origen), antes);
}

TEST_F(Pegar, CortarNoVaciaLasColumnasOcultasQueNoSeCopiaron) {
  TablaDePrueba origen(3, 1);
  LlenarConRotulos(*origen);
  origen->SetVisible(2, false);
  TablaDePrueba destino(2, 1);
  origen->Setselection({1, 1, 3, 1});
  origen->CopyToClipboard();
  origen->MarcarParaCortar();
  PegarEn(*destino, 1, 1);
  EXPECT_EQ(Contenido(*destino), (std::vector<Textos>{{"f1c1"}, {"f1c3"}}));
  // The rectangle spans hidden column 2, but the copy skipped it. Emptying it would lose "f1c2",
  // which was pasted nowhere.
  EXPECT_EQ(Contenido(*origen), (std::vector<Textos>{{""}, {"f1c2"}, {""}}));
}

TEST_F(Pegar, TrasUnCorteCompletoElTextoDeOtroProgramaSePegaIgual) {
  TablaDePrueba t(2, 2);
  LlenarConRotulos(*t);
  Copiar(*t, {1, 1, 1, 1});
  t->MarcarParaCortar();
  PegarEn(*t, 2, 2);
  // The case depends on this: the rectangle of the finished cut is still the used-up one when the
  // outside text arrives, and it must not stop that text from being pasted.
  ASSERT_EQ(GrillaCopiadaSeleccion.Top, -1);
  GrillaCopiadaAlClipboard = nullptr;  // handed over when the program lost the focus
  portapapeles_.PonerTexto("de fuera");
  PegarEn(*t, 1, 1);
  // The text fills two neighbouring cells of the row, starting at the selected one.
  EXPECT_EQ(t->LeerCelda(Row{1}, Col{1}), "de");
  EXPECT_EQ(t->LeerCelda(Row{1}, Col{2}), "fuera");
}

TEST_F(Pegar, ElEditorAbiertoMuestraLaUltimaCeldaPegada) {
  TablaDePrueba origen(2, 2);
  LlenarConRotulos(*origen);
  TablaDePrueba destino(2, 2);
  destino.grilla.editor = "";
  Copiar(*origen, {1, 1, 2, 2});
  PegarEn(*destino, 1, 1);
  // The last cell is the bottom right one of the block, row 2 and column 2; the editor held an
  // empty text before, so this one came from the paste.
  EXPECT_EQ(destino.grilla.editor, "f2c2");
}

}  // namespace clipboard_paste_test
}  // namespace corvana
