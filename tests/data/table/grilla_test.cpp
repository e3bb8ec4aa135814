/*
 * Checks the table class TGrilla together with the grid it drives, using GrillaSinVentana in place
 * of a real window. Most tests build a TablaDePrueba(columns, rows): its arrow reaches the table
 * and its grilla member is the grid, so a test can change one side and compare both. Column 0 and
 * row 0 are not data, which is why indexes start at 1, grid counts are one higher than table
 * counts, and column and flag lists hold one entry more than there are rows. Tests often reset
 * FEditada with SetEditada(false) before the step whose effect on it they check.
 * GrillaCopiadaAlClipboard is global, so the tests that set it leave it null at the end.
 */
#include "data/table/grilla.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <vector>

#include "data/table/text_width.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace grilla_test {

using prueba::TablaDePrueba;

// Returns the whole flag list, entry 0 included: "*" for the header row, then "T" for an active
// row or "F" for an inactive one.
std::vector<std::string> Banderas(const TGrilla& t) {
  std::vector<std::string> b;
  for (int i = 0; i < t.FFilaSeleccionada.Count(); ++i)
    b.emplace_back(t.FFilaSeleccionada.Strings(i));
  return b;
}

TEST(TablaNueva, InicializarFijaLosValoresDocumentados) {
  // The grid is declared before the table so that it is destroyed after it: closing a table still
  // reaches its grid to clear eventosDe.
  GrillaSinVentana g;
  TGrilla t;
  // The grid has to be attached before Inicializar, because the column and row counts live in the
  // grid.
  t.SetDisplay(&g);
  t.Inicializar();
  EXPECT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.RowCount(), 2);
  // The grid's 3 columns less the case column give 2 fields, and its 2 rows less the header give 1
  // record.
  EXPECT_EQ(t.LeerNroCampos(), 2);
  EXPECT_EQ(t.LeerNroRegistros(), 1);
  EXPECT_EQ(t.numerodecolumnasenlagrilla(), 0);
  EXPECT_EQ(t.LeerColumnas(1), nullptr);  // counted by the grid, not created yet
  EXPECT_EQ(t.LongMaxNombreDeColumnas, 35);
  EXPECT_EQ(t.FROW, 1);
  EXPECT_EQ(t.FCOL, 1);
  EXPECT_EQ(t.FilaEncontrada, -1);
  EXPECT_EQ(t.ColEncontrada, -1);
  EXPECT_EQ(t.FColumnasVisibles, 0);
  EXPECT_FALSE(t.FEditada);
  EXPECT_FALSE(t.FUndo);
  EXPECT_TRUE(t.ContraerFormularioDisplay);
  EXPECT_TRUE(t.FBarraHerramientasVisible);
  EXPECT_EQ(t.FSeleccionParaCortar, (TGridRect{-1, -1, -1, -1}));
  EXPECT_EQ(t.TopRowCuandoMarqueParaCortar, -1);
  EXPECT_EQ(t.LeftColCuandoMarqueParaCortar, -1);
  EXPECT_EQ(g.Options(), 0x48BFu);
  EXPECT_EQ(g.eventosDe, &t);
  // The grid already reports one data row, but its "T" is not in the list yet; the flags are
  // completed when a column is assigned.
  EXPECT_EQ(Banderas(t), (std::vector<std::string>{"*"}));
  EXPECT_EQ(t.getfontname(), "Arial");
  EXPECT_EQ(t.getfontsize(), 13);
  EXPECT_EQ(t.getfontstyle(), 0u);
  EXPECT_EQ(g.Font(), t.FFont);
  EXPECT_EQ(t.clFilaColumaSeleccionada, 0xFFE6C8u);
  EXPECT_EQ(t.clFilaOmitida, 0xC8C8F0u);
  EXPECT_EQ(t.clSeleccionParaCortar, 0xF5F5F5u);
}

TEST(TablaNueva, DosColumnasAsignadasDanLaTablaVaciaDeUnaFila) {
  TablaDePrueba t(2);
  EXPECT_EQ(t->LeerNroCampos(), 2);
  EXPECT_EQ(t->LeerNroRegistros(), 1);
  EXPECT_EQ(t->numerodecolumnasenlagrilla(), 2);
  EXPECT_EQ(t->numerodefilasenlagrilla(), 1);
  EXPECT_EQ(t.grilla.ColCount(), 3);
  for (int j = 1; j <= 2; ++j) {
    SCOPED_TRACE(j);
    const TColumnaGrilla* c = t->LeerColumnas(j);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(t->LeerNombre(j), "C" + std::to_string(j));
    EXPECT_EQ(t->LeerEtiqueta(j), "Columna" + std::to_string(j));
    EXPECT_EQ(t->getAnchoColumna(j), 70);
    EXPECT_EQ(c->getTipoDato(), tdIndefinido);
    // One data row plus the unused entry 0.
    EXPECT_EQ(c->Count(), 2);
    EXPECT_EQ(c->Strings(0), "");
    EXPECT_EQ(c->Migrilla, t.tabla.get());
  }
  EXPECT_EQ(Banderas(*t), (std::vector<std::string>{"*", "T"}));
  EXPECT_EQ(t->FColumnasVisibles, 2);
  EXPECT_FALSE(t->FEditada);  // building a table column by column is not an edit
}

// Assigning a column past the grid's edge widens the grid and gives the new column as many entries
// as the table needs: 3 rows make 4.
TEST(AsignarColumna, AgrandaLaGrillaYCompletaLasBanderas) {
  TablaDePrueba t(2, 3);
  EXPECT_EQ(Banderas(*t), (std::vector<std::string>{"*", "T", "T", "T"}));
  t->AsignarColumna(3);
  EXPECT_EQ(t.grilla.ColCount(), 4);
  EXPECT_EQ(t->LeerColumnas(3)->Count(), 4);
  EXPECT_FALSE(t->FEditada);

  t->LeerColumnas(1)->SetString(2, "7,5");
  t->LeerColumnas(1)->AgregarAtributoDelElemento(2);
  // The copy takes the texts of column 1, while its name and label come from its own position, 4.
  t->AsignarColumnaCopiando(4, 1);
  const TColumnaGrilla* copia = t->LeerColumnas(4);
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->Nombre, "C4");
  EXPECT_EQ(copia->getetiqueta(), "Columna4");
  EXPECT_EQ(copia->Count(), 4);
  EXPECT_EQ(copia->Strings(2), "7,5");
  EXPECT_EQ(copia->Objeto(2), nullptr);  // colours are not copied
  EXPECT_EQ(t.grilla.ColCount(), 5);
}

// With no grid attached the counts read 0 instead of failing. A size of zero or less is ignored,
// so the earlier 2 columns and 4 rows stand.
TEST(Tamanio, SinGrillaNoHayFilasYLosTamaniosNoPositivosSeIgnoran) {
  TGrilla sinGrilla;
  EXPECT_EQ(sinGrilla.LeerNroRegistros(), 0);
  EXPECT_EQ(sinGrilla.LeerNroCampos(), 0);
  EXPECT_EQ(sinGrilla.numerodefilasenlagrilla(), 0);

  TablaDePrueba t(2, 4);
  for (const int n : {0, -1, -100}) {
    t->GrabarNroCampos(n);
    t->GrabarNroRegistros(n);
  }
  EXPECT_EQ(t->LeerNroCampos(), 2);
  EXPECT_EQ(t->LeerNroRegistros(), 4);
  t->GrabarNroRegistros(7);
  EXPECT_EQ(t.grilla.RowCount(), 8);
}

// -1 means not found and 0 is the case column. A mode other than 1 or 2 also returns 0, so 0
// proves a match only when the mode is valid.
TEST(IndiceDe, BuscaNombresInternosEtiquetasYElCaso) {
  TablaDePrueba t(3);
  // Mode 1: internal names, upper-cased a to z only.
  EXPECT_EQ(t->IndiceDe("c2", 1), 2);
  EXPECT_EQ(t->IndiceDe("C0", 1), 0);
  EXPECT_EQ(t->IndiceDe("c0", 1), 0);
  EXPECT_EQ(t->IndiceDe("C9", 1), -1);
  // Upper-casing leaves ñ alone, so the stored name compares as "ñABCD". A search for "ÑABCD"
  // starts with a different letter and fails.
  t->GrabarNombre(1, "ñabcd");
  EXPECT_EQ(t->IndiceDe("ñABCD", 1), 1);
  EXPECT_EQ(t->IndiceDe("ÑABCD", 1), -1);
  // Mode 2: labels ignoring case; "Caso" exactly names column 0.
  EXPECT_EQ(t->IndiceDe("COLUMNA2", 2), 2);
  EXPECT_EQ(t->IndiceDe("Caso", 2), 0);
  EXPECT_EQ(t->IndiceDe("caso", 2), -1);
  EXPECT_EQ(t->IndiceDe("nada", 2), -1);
  // Data labels are looked at before the fixed name of column 0. Once column 3 is labelled "caso",
  // even the exact "Caso" finds 3 and no longer 0.
  t->GrabarEtiqueta(3, "caso");
  EXPECT_EQ(t->IndiceDe("caso", 2), 3);
  EXPECT_EQ(t->IndiceDe("Caso", 2), 3);
  // Other modes.
  for (const int modo : {0, 3, -1}) EXPECT_EQ(t->IndiceDe("C1", modo), 0);
}

// Each reader has its own answer outside the table: "@@@@" for a label, an empty text for a name,
// null for a column. Column 0 has a label and a name but no column object, so LeerColumnas(0) is
// null too.
TEST(LeerEtiqueta, FueraDeLaTablaDaArrobasYCeroEsElCaso) {
  TablaDePrueba t(2);
  EXPECT_EQ(t->LeerEtiqueta(0), "Caso");
  EXPECT_EQ(t->LeerEtiqueta(-1), "@@@@");
  EXPECT_EQ(t->LeerEtiqueta(3), "@@@@");
  EXPECT_EQ(t->LeerNombre(0), "C0");
  EXPECT_EQ(t->LeerNombre(3), "");
  EXPECT_EQ(t->LeerColumnas(0), nullptr);
  EXPECT_EQ(t->LeerColumnas(3), nullptr);
}

// The number proposed is the lowest one free, not the column count plus one. With the names C3 and
// C2 in use, the next is C1.
TEST(UltimaCol, DaElPrimerNombreYLaPrimeraEtiquetaLibres) {
  TablaDePrueba t(2);
  EXPECT_EQ(t->UltimaCol(1), "C3");
  EXPECT_EQ(t->UltimaCol(2), "Columna3");
  t->GrabarNombre(1, "C3");
  t->GrabarEtiqueta(1, "peso");
  EXPECT_EQ(t->UltimaCol(1), "C1");
  EXPECT_EQ(t->UltimaCol(2), "Columna1");
  // Asking twice gives the same label, since a proposal reserves nothing.
  EXPECT_EQ(t->UltimaCol(2), "Columna1");
  t->GrabarEtiqueta(2, "COLUMNA1");  // labels are told apart without regard to case
  EXPECT_EQ(t->UltimaCol(2), "Columna2");
}

TEST(UltimaCol, NombresDeTablasAnchasNoSeRepiten) {
  // Genomic tables have tens of thousands of columns: C10000 must not collide with C1000.
  TablaDePrueba t(1);
  // Starts at 2 because the fixture has already made column 1; the last one added is number 10001.
  for (int j = 2; j <= 10001; ++j) t->AgregarColumna(tdReal);
  EXPECT_EQ(t->LeerNombre(10000), "C10000");
  EXPECT_EQ(t->IndiceDe("C10000", 1), 10000);
  EXPECT_EQ(t->IndiceDe("c1000", 1), 1000);
  EXPECT_EQ(t->LeerEtiqueta(10001), "Columna10001");
}

// What a new column of each type should get. There are two alignments because appending and
// inserting follow different rules.
struct AlineacionPorTipo {
  TTipoDato tipo;
  int decimales;
  TAlignment alAgregar;
  TAlignment alInsertar;
};

// Entero and real agree in both operations. Indefinido is left when appended and right when
// inserted, categoria the other way round, and fecha is centred or right.
const std::vector<AlineacionPorTipo> kAlineaciones = {
    {tdEntero, 0, taRightJustify, taRightJustify},
    {tdReal, 2, taRightJustify, taRightJustify},
    {tdIndefinido, 0, taLeftJustify, taRightJustify},
    {tdCategoria, 0, taRightJustify, taLeftJustify},
    {tdfecha, 0, taCenter, taRightJustify},
};

TEST(AgregarColumna, SigueLaTablaDeDecimalesYAlineacion) {
  for (const auto& caso : kAlineaciones) {
    SCOPED_TRACE(caso.tipo);
    TablaDePrueba t(2, 3);
    // A width unlike the default 70, so that a change to the old last column would show.
    t->SetAnchoColumna(2, 55);
    t->AgregarColumna(caso.tipo);
    const TColumnaGrilla* c = t->LeerColumnas(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Nombre, "C3");
    EXPECT_EQ(c->getetiqueta(), "Columna3");
    EXPECT_EQ(c->getTipoDato(), caso.tipo);
    EXPECT_EQ(c->getDecimales(), caso.decimales);
    EXPECT_EQ(c->getalineacion(), caso.alAgregar);
    EXPECT_EQ(c->Count(), 4);
    // The fitted width is that of the label plus one trailing space, measured in the grid's font.
    const int ancho = AnchoEnPixeles(t.grilla.Font(), "Columna3 ");
    // Makes sure the measure counts the trailing space; otherwise the width checks below could not
    // tell whether it was included.
    EXPECT_GT(ancho, AnchoEnPixeles(t.grilla.Font(), "Columna3"));
    EXPECT_EQ(t->getAnchoColumna(3), ancho);
    EXPECT_EQ(t.grilla.ColWidths(3), ancho);
    EXPECT_EQ(t.grilla.ColWidths(2), 55);  // the previous last column keeps its width
    EXPECT_EQ(t.grilla.ColCount(), 4);
    EXPECT_EQ(t->FColumnasVisibles, 3);
    EXPECT_TRUE(t->FEditada);
  }
}

TEST(InsertarColumna, SigueSuTablaYMueveLasColumnasSiguientes) {
  for (const auto& caso : kAlineaciones) {
    SCOPED_TRACE(caso.tipo);
    TablaDePrueba t(2, 3);
    t->SetAnchoColumna(1, 80);
    t->SetAnchoColumna(2, 90);
    // Rectangles are left, top, right, bottom. This selection spans both columns so that the one
    // InsertarColumna sets can be told from it.
    t.grilla.SetSelection({1, 2, 2, 3});
    t.grilla.SetTopRow(2);
    t->InsertarColumna(1, caso.tipo);
    const TColumnaGrilla* c = t->LeerColumnas(1);
    ASSERT_NE(c, nullptr);
    // The name and label take the free number 3 although the column stands at position 1; names do
    // not follow positions.
    EXPECT_EQ(c->Nombre, "C3");
    EXPECT_EQ(c->getetiqueta(), "Columna3");
    EXPECT_EQ(c->getDecimales(), caso.decimales);
    EXPECT_EQ(c->getalineacion(), caso.alInsertar);
    EXPECT_EQ(c->Count(), 4);
    EXPECT_EQ(t->LeerEtiqueta(2), "Columna1");
    EXPECT_EQ(t->LeerEtiqueta(3), "Columna2");
    EXPECT_EQ(t->IndiceDe("Columna2", 2), 3);
    // Grid widths follow the columns that moved.
    const int ancho = AnchoEnPixeles(t.grilla.Font(), "Columna3 ");
    EXPECT_EQ(t.grilla.ColWidths(1), ancho);
    EXPECT_EQ(t.grilla.ColWidths(2), 80);
    EXPECT_EQ(t.grilla.ColWidths(3), 90);
    EXPECT_EQ(t.grilla.ColCount(), 4);
    // The inserted column is selected as a whole column.
    EXPECT_EQ(t.grilla.Selection(), (TGridRect{1, 1, 1, 3}));
    // The current row is separate from the selection's top: it is 2 while the selection starts at
    // row 1.
    EXPECT_EQ(t.grilla.Row(), 2);
    EXPECT_TRUE(t->FSeleccionCol);
    EXPECT_FALSE(t->FSeleccionFila);
    EXPECT_TRUE(t->FEditada);
  }
}

// The pending copy is dropped when it points at the table being changed and kept when it points at
// another one.
TEST(InsertarColumna, OlvidaLaCopiaPendienteDeEstaTablaSolamente) {
  TablaDePrueba t(2);
  TablaDePrueba otra(2);
  GrillaCopiadaAlClipboard = otra.tabla.get();
  t->InsertarColumna(2, tdReal);
  EXPECT_EQ(GrillaCopiadaAlClipboard, otra.tabla.get());
  GrillaCopiadaAlClipboard = t.tabla.get();
  t->InsertarColumna(2, tdReal);
  EXPECT_EQ(GrillaCopiadaAlClipboard, nullptr);
}

TEST(FilasActivas, LaCuentaDeInactivasSigueALasBanderas) {
  TablaDePrueba t(1, 3);
  t->SetFilaSeleccionada(2, false);
  // Deactivating the same row again must not count it twice, or the count would drift from the
  // flags.
  t->SetFilaSeleccionada(2, false);
  EXPECT_EQ(t->Fcasosdesactivados, 1);
  EXPECT_EQ(Banderas(*t), (std::vector<std::string>{"*", "T", "F", "T"}));
  EXPECT_FALSE(t->GetFilaSeleccionada(2));
  EXPECT_TRUE(t->GetFilaSeleccionada(1));
  EXPECT_TRUE(t->GetFilaSeleccionada(50));  // beyond the list
  EXPECT_TRUE(t->FEditada);

  t->SetEditada(false);
  t->SetFilaSeleccionada(1, true);  // already active: the count stays, the table is edited
  EXPECT_EQ(t->Fcasosdesactivados, 1);
  EXPECT_TRUE(t->FEditada);
  t->SetFilaSeleccionada(2, true);
  EXPECT_EQ(t->Fcasosdesactivados, 0);
  EXPECT_TRUE(t->GetFilaSeleccionada(2));
}

// Colours belong to the list elements, not to row numbers, so whatever is inserted or moved in a
// list carries them along.
TEST(Colores, LosColoresDeFilasYCeldasViajanConSusElementos) {
  TablaDePrueba t(2, 3);
  t->SetColorFila(2, 0x0000FF);
  t->Setcolor(2, 1, 0x00FF00);
  // The flag list and column 1 are shifted by hand, one each, because the row colour sits in the
  // first and the cell colour in the second. Old row 2 becomes row 3 in both.
  t->FFilaSeleccionada.Insert(1, "T");  // a row inserted above row 2
  t->LeerColumnas(1)->Insert(1, "");
  EXPECT_EQ(t->GetColorFila(3), 0x0000FFu);
  EXPECT_EQ(t->GetColorFila(2), clWhite);
  EXPECT_EQ(t->getcolor(3, 1), 0x00FF00u);
  EXPECT_EQ(t->getcolor(2, 1), clWhite);
}

// A row or column of zero or less gives 0, while a positive one past the end gives white, the same
// as a cell with no colour.
TEST(Colores, GetcolorDaValoresNeutrosFueraDeLaTabla) {
  TablaDePrueba t(2, 3);
  EXPECT_EQ(t->getcolor(0, 1), 0u);
  EXPECT_EQ(t->getcolor(1, 0), 0u);
  EXPECT_EQ(t->getcolor(-1, -1), 0u);
  EXPECT_EQ(t->getcolor(1, 1), clWhite);  // no colour object
  EXPECT_EQ(t->getcolor(9, 1), clWhite);  // no such row
  EXPECT_EQ(t->getcolor(1, 9), clWhite);  // no such column
  EXPECT_EQ(t->GetColorFila(9), clWhite);
  t->setUndoable(true);
  t->Setcolor(3, 2, 0x123456);
  EXPECT_EQ(t->getcolor(3, 2), 0x123456u);
  // Setting a colour creates the element's attribute object; removing that object brings the cell
  // back to white.
  ASSERT_NE(t->LeerColumnas(2)->Objeto(3), nullptr);
  t->LeerColumnas(2)->EliminarAtributosDelElemento(3);
  EXPECT_EQ(t->getcolor(3, 2), clWhite);
}

// Group names are matched without outer spaces or letter case, so " G1 " joins "g1", and members
// without letter case, so "PESO" is not added again.
TEST(GruposDeColumnas, AgregarEliminarYBuscar) {
  TArregloDeColumnas lista;
  lista.AgregarAlGrupo("g1", "peso");
  lista.AgregarAlGrupo(" G1 ", "altura");
  lista.AgregarAlGrupo("g1", "PESO");  // already a member
  lista.AgregarAlGrupo("g2", "edad");
  ASSERT_EQ(lista.GruposDeColumnas.size(), 2u);
  EXPECT_EQ(lista.GruposDeColumnas[0].miembros, (std::vector<std::string>{"peso", "altura"}));
  // The result is not the group's index: "altura" is in group 0 and gives 1, while "edad" is in
  // group 1 and gives 0. A name in no group gives -1.
  EXPECT_EQ(lista.EstaAgrupada("altura"), 1);
  EXPECT_EQ(lista.EstaAgrupada("edad"), 0);
  EXPECT_EQ(lista.EstaAgrupada("talla"), -1);

  lista.EliminarDelGrupo("G1", "peso");
  EXPECT_EQ(lista.EstaAgrupada("altura"), 0);
  lista.EliminarDelGrupo("g1", "altura");  // the group is left empty and goes
  ASSERT_EQ(lista.GruposDeColumnas.size(), 1u);
  EXPECT_EQ(lista.GruposDeColumnas[0].nombre, "g2");
  lista.EliminarGrupo("G2");
  EXPECT_TRUE(lista.GruposDeColumnas.empty());
  EXPECT_EQ(lista.EstaAgrupada("edad"), -1);
}

TEST(Visibilidad, OcultarGuardaMenosUnoYMostrarDevuelveEseAncho) {
  TablaDePrueba t(2);
  t->SetAnchoColumna(1, 90);
  t->SetEditada(false);
  t->SetVisible(1, false);
  EXPECT_FALSE(t->getvisible(1));
  EXPECT_EQ(t->getAnchoColumna(1), -1);
  EXPECT_EQ(t.grilla.ColWidths(1), -1);
  EXPECT_EQ(t->FColumnasVisibles, 1);
  // Counts visible columns up to this one, so column 2 becomes number 1 while column 1 is hidden.
  EXPECT_EQ(t->numeracionvisible(2), 1);
  EXPECT_TRUE(t->FEditada);
  t->SetVisible(1, false);
  EXPECT_EQ(t->FColumnasVisibles, 1);  // hiding twice counts once

  t->SetVisible(1, true);
  EXPECT_TRUE(t->getvisible(1));
  EXPECT_EQ(t->getAnchoColumna(1), -1);  // stays hidden-width until fitted again
  EXPECT_EQ(t.grilla.ColWidths(1), -1);
  EXPECT_EQ(t->FColumnasVisibles, 2);
  EXPECT_EQ(t->numeracionvisible(2), 2);

  t->SetEditada(false);
  t->SetVisible(7, false);  // no such column: nothing
  EXPECT_FALSE(t->FEditada);
  // Column 0 and columns that do not exist read as visible, so getvisible cannot be used to test
  // whether a column exists.
  EXPECT_TRUE(t->getvisible(0));
  EXPECT_TRUE(t->getvisible(7));
}

TEST(Visibilidad, AssignCopiaLaVisibilidadPorElSetter) {
  TablaDePrueba t(2);
  t->LeerColumnas(1)->Atributos->Protegida = true;
  t->LeerColumnas(1)->Atributos->Etiqueta = "peso";
  t->LeerColumnas(1)->SetVisible(false);
  EXPECT_EQ(t->FColumnasVisibles, 1);
  // The copy has to go through the setter for the table's count to drop from 1 to 0; copying the
  // bare field would leave it at 1.
  t->LeerColumnas(2)->Atributos->assign(*t->LeerColumnas(1)->Atributos);
  EXPECT_EQ(t->FColumnasVisibles, 0);
  EXPECT_EQ(t->LeerColumnas(2)->getetiqueta(), "peso");
  EXPECT_FALSE(t->LeerColumnas(2)->Atributos->Protegida);  // protection is not copied

  t->LeerColumnas(2)->setcategoriasmodificadas(false);
  // Texts that differ only in case may now be one category, so the change marks the categories as
  // modified.
  t->LeerColumnas(2)->Atributos->SetCaseSensitive(false);
  EXPECT_TRUE(t->LeerColumnas(2)->getcategoriasmodificadas());
}

TEST(Letras, SetfontsizeDaLaAlturaDeFilaRedondeadaAlPar) {
  // R: round(c(2, 6, 10, 13, 14, 36) * 1.75) gives 4 10 18 23 24 63.
  const std::vector<std::pair<int, int>> casos = {{2, 4},   {6, 10},  {10, 18},
                                                  {13, 23}, {14, 24}, {36, 63}};
  TablaDePrueba t;
  for (const auto& [puntos, alto] : casos) {
    t->setfontsize(puntos);
    EXPECT_EQ(t->getfontsize(), puntos);
    EXPECT_EQ(t.grilla.Font().pointSize(), puntos);
    EXPECT_EQ(t.grilla.DefaultRowHeight(), alto);
    EXPECT_EQ(t->FDisplayDefaultRowHeight, alto);
  }
  t->setfontname("DejaVu Sans");
  t->setfontstyle(fsBold | fsItalic);
  EXPECT_EQ(t->getfontname(), "DejaVu Sans");
  EXPECT_EQ(t->getfontstyle(), unsigned{fsBold | fsItalic});
  EXPECT_EQ(t.grilla.Font().family().toStdString(), "DejaVu Sans");
  EXPECT_TRUE(t.grilla.Font().bold());
  EXPECT_TRUE(t.grilla.Font().italic());
}

// The limits belong to these two steps and not to setfontsize, which accepts 2 in the test above.
// At a limit the call changes nothing and does not mark the table as edited.
TEST(Letras, AgrandarYAchicarQuedanEntreCuatroYTreintaYSeis) {
  TablaDePrueba t;
  t->setfontsize(35);
  t->AgrandarLetras();
  EXPECT_EQ(t->getfontsize(), 36);
  EXPECT_TRUE(t->FEditada);
  t->SetEditada(false);
  t->AgrandarLetras();
  EXPECT_EQ(t->getfontsize(), 36);
  EXPECT_FALSE(t->FEditada);

  t->setfontsize(5);
  t->AchicarLetras();
  EXPECT_EQ(t->getfontsize(), 4);
  EXPECT_TRUE(t->FEditada);
  t->SetEditada(false);
  t->AchicarLetras();
  EXPECT_EQ(t->getfontsize(), 4);
  EXPECT_FALSE(t->FEditada);
}

TEST(Editada, HabilitaElBotonDeGuardarYSigueAReEditada) {
  // Declared before the table, which keeps a plain pointer to it, so that the button outlives the
  // table.
  QAction guardar(nullptr);
  TablaDePrueba t;
  t->SaveButton = &guardar;
  t->SetEditada(true);
  EXPECT_TRUE(guardar.isEnabled());
  EXPECT_TRUE(t->FReEditada);
  t->SetEditada(false);
  EXPECT_FALSE(guardar.isEnabled());
  EXPECT_FALSE(t->FReEditada);
  // Changing the toolbar's visibility counts as an edit, which enables the button again.
  t->SetBarraHerramientasVisible(false);
  EXPECT_TRUE(guardar.isEnabled());
}

TEST(Cierre, OlvidaLaCopiaPendienteYMuestraElProgreso) {
  prueba::UiDePrueba ui;
  auto t = std::make_unique<TablaDePrueba>(2);
  (*t)->FNombreTabla = "datos.cdb2";
  GrillaCopiadaAlClipboard = t->tabla.get();
  // Destroys the table alone; the fixture and its grid stay alive so that what closing did to them
  // can be read.
  t->tabla.reset();
  EXPECT_EQ(GrillaCopiadaAlClipboard, nullptr);
  EXPECT_EQ(t->grilla.eventosDe, nullptr);
  // The range ends at 2 because there are two columns, and the position advances once for each.
  EXPECT_EQ(ui.ui.progreso,
            (std::vector<std::string>{"FijarTitulo(Cerrando tabla : datos.cdb2)",
                                      "FijarRango(1,0,2)", "Mostrar()", "FijarPosicion(1,1)",
                                      "FijarPosicion(1,2)", "Ocultar()"}));
}

// A table that was never initialised shows no progress on closing and leaves another table's
// pending copy in place.
TEST(Cierre, UnaTablaSinInicializarSeCierraSinProgreso) {
  prueba::UiDePrueba ui;
  TablaDePrueba otra(1);
  GrillaCopiadaAlClipboard = otra.tabla.get();
  { TGrilla sinInicializar; }
  EXPECT_TRUE(ui.ui.progreso.empty());
  EXPECT_EQ(GrillaCopiadaAlClipboard, otra.tabla.get());
  GrillaCopiadaAlClipboard = nullptr;
}

TEST(Enlace, LasOperacionesDeLaGrillaPasanALaGrilla) {
  TablaDePrueba t(3, 4);
  // The corners are given in reverse; the table stores them as left, top, right, bottom in rising
  // order.
  t->Setselection({3, 4, 1, 2});
  EXPECT_EQ(t->getSelection(), (TGridRect{1, 2, 3, 4}));
  t.grilla.SetTopRow(3);
  t->SetFilaSeleccionada(1, true);
  t->Setmostrarnumerodecolumna(true);
  // Repaints are compared with this earlier count because the setup calls may already have caused
  // some.
  const int repintados = t.grilla.repintados;
  t->DeleteColumn(2);
  EXPECT_EQ(t.grilla.ColCount(), 3);
  EXPECT_EQ(t->FSeleccionParaCortar, (TGridRect{-1, -1, -1, -1}));
  EXPECT_GT(t.grilla.repintados, repintados);
  // Four data rows and the header make 5 grid rows, so one deletion leaves 4.
  t->DeleteRow(1);
  EXPECT_EQ(t.grilla.RowCount(), 4);
  t->actualizarbarraestado();
  EXPECT_EQ(t.grilla.pinturasDelDueno, 1);
  t->EliminarEventosDelDisplay();
  EXPECT_EQ(t.grilla.eventosDe, nullptr);
  t->hide();
  EXPECT_FALSE(t.grilla.visible);
  t->SetEnabled(false);
  EXPECT_FALSE(t->GetEnabled());
}

#ifdef NDEBUG
// Compiled only when NDEBUG is defined. Writes to rows or columns outside the table are dropped
// whole: the table is not marked as edited, and row 9 does not enter the count of inactive rows.
// An unknown mode makes UltimaCol return an empty text.
TEST(FueraDeLaTabla, LasEscriturasNoHacenNada) {
  TablaDePrueba t(2, 2);
  t->GrabarEtiqueta(9, "x");
  t->GrabarDecimales(9, 3);
  t->GrabarAlineacion(-2, taCenter);
  t->Setcolor(9, 1, 0x10);
  t->Setcolor(1, 9, 0x10);
  t->SetColorFila(9, 0x10);
  t->SetFilaSeleccionada(9, false);
  EXPECT_FALSE(t->FEditada);
  EXPECT_EQ(t->Fcasosdesactivados, 0);
  EXPECT_EQ(t->UltimaCol(3), "");
}
#endif

}  // namespace grilla_test
}  // namespace corvana
