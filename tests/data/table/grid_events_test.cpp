// The table's grid handlers without a window: how cells are painted, what keys and mouse
// clicks select, edit and commit, and the two selection commands.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/errors.h"
#include "core/services/color_blend.h"
#include "core/services/globals.h"
#include "data/table/grid_geometry.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/table/label_dialog.h"
#include "data/table/text_width.h"
#include "data/table/undo.h"
#include "data/table/virtual_keys.h"
#include "tests/data/table/table_contents.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "texts/shared.h"

namespace corvana {
namespace grid_events_test {

using Boton = TGrilla::BotonDeRaton;

// A headless grid that, like a grid on screen, runs the table's select-cell handler before
// its current cell moves.
class GrillaConEventos : public GrillaSinVentana {
 public:
  // The handler runs before the base class moves the cursor, so inside it Col() and Row() still
  // name the cell being left and the arguments name the one being entered. Setting the column it
  // is already on does not call the handler.
  void SetCol(int c) override {
    if (eventosDe && c != Col()) eventosDe->GrillaDisplay0SelectCell(c, Row());
    GrillaSinVentana::SetCol(c);
  }
  // Mirror of SetCol. A diagonal move made with both setters therefore calls the handler twice,
  // once for each step.
  void SetRow(int f) override {
    if (eventosDe && f != Row()) eventosDe->GrillaDisplay0SelectCell(Col(), f);
    GrillaSinVentana::SetRow(f);
  }
};

// Five columns A..E of five rows holding "f<i>c<j>", the cursor on (1, 1).
class EventosDeGrilla : public ::testing::Test {
 protected:
  // The rows are counted before the columns are assigned, and the cells filled before the cursor
  // is placed. SelectCell is called by hand because the setters stay silent when the cursor is
  // already on (1, 1), and the handler has to record that cell's text for Esc. MyShift is global,
  // so it is reset here to keep one test's value from reaching the next.
  EventosDeGrilla() : t(std::make_unique<TGrilla>()) {
    t->SetDisplay(&g);
    t->Inicializar();
    t->GrabarNroRegistros(5);
    for (int j = 1; j <= 5; ++j) t->AsignarColumna(j);
    prueba::LlenarConRotulos(*t);
    g.SetCol(1);
    g.SetRow(1);
    t->GrillaDisplay0SelectCell(1, 1);
    MyShift = 0;
  }

  // KeyDown takes the key by reference and may set it to 0 to consume it, so KeyUp receives
  // whatever KeyDown left.
  void Tecla(int tecla, unsigned shift = 0) {
    t->GrillaDisplay0KeyDown(tecla, shift);
    t->GrillaDisplay0KeyUp(tecla, shift);
  }
  // Types a text into the current cell as the grid does: the first key opens the editor.
  void Tipear(const std::string& texto) {
    // The digit key serves only to open the editor; the text is placed in it directly. On return
    // the editor is still open and the cell has not been written: Enter, a cell change or leaving
    // the grid does that.
    int tecla = vk0 + 5;
    t->GrillaDisplay0KeyDown(tecla, 0);
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(g.Options() & goEditing);
    g.SetEditorMode(true);
    g.editor = texto;
    t->GrillaDisplay0KeyUp(tecla, 0);
  }
  // Uses the grid's present geometry, so the point has to be worked out again after the grid
  // scrolls or its columns change.
  QPoint Centro(int c, int r) const {
    return geometria::RectanguloDeCelda(g, c, r, g.area).center();
  }
  // Leaves the button down, which lets a test look at the state in the middle of a drag.
  void Presionar(int c, int r, unsigned shift = 0) {
    const QPoint p = Centro(c, r);
    t->GrillaDisplay0MouseDown(Boton::Izquierdo, shift | ssLeft, p.x(), p.y());
  }
  // The release is sent without ssLeft, since the button is no longer held by then.
  void Clic(int c, int r, unsigned shift = 0) {
    Presionar(c, r, shift);
    const QPoint p = Centro(c, r);
    t->GrillaDisplay0MouseUp(Boton::Izquierdo, shift, p.x(), p.y());
  }
  // The double click handler receives no coordinates, so the press before it is what tells it the
  // cell. No release is sent.
  void DobleClic(int c, int r, unsigned shift = 0) {
    Presionar(c, r, shift | ssDouble);
    t->GrillaDisplay0DblClick();
  }
  std::string Celda(int i, int j) const { return std::string(t->LeerColumnas(j)->Strings(i)); }

  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  // Declared before t, so it is destroyed after it: the table holds a pointer to this grid.
  GrillaConEventos g;
  std::unique_ptr<TGrilla> t;
};

// --- Painting ------------------------------------------------------------------------------

TEST_F(EventosDeGrilla, ColoresDeCadaCeldaEnSuOrdenDePrecedencia) {
  const ColoresDeGrilla base;
  // The setup makes the states overlap, so that the cases show which one wins. Row 4 is inactive,
  // and rectangles read left, top, right, bottom, so columns 2 to 3 of rows 2 to 3 are selected.
  // Colours keep red in the low byte, which is why 0x00FFFF is yellow.
  t->SetFilaSeleccionada(4, false);
  g.SetSelection({2, 2, 3, 3});
  t->LeerColumnas(3)->Atributos->color = 0x00FFFF;  // yellow column
  t->Setcolor(2, 2, 0x000000);                      // a black cell (row 2, column 2)
  t->FSeleccionParaCortar = {5, 5, 5, 5};
  // Cell (2, 2) is both selected and black, and gets grey instead of the usual highlight. The
  // inactive row greys its cells but not its row number. The column's yellow is blended with white
  // twice when its cell is not selected.
  const struct Caso {
    const char* que;
    int c, r;
    unsigned estado;
    TColor fondo, letra;
    bool cursiva;
  } casos[] = {
      {"header of a selected column", 2, 0, gdFixed, 0xFFE6C8, base.texto, false},
      {"header of another column", 4, 0, gdFixed, base.fijo, base.texto, false},
      {"row number of a selected row", 0, 3, gdFixed, 0xFFE6C8, base.texto, false},
      {"selected cell without colours", 2, 3, gdSelected, base.resaltado, base.textoResaltado,
       false},
      {"selected cell of a coloured column", 3, 3, gdSelected, 0xFF0000, base.textoResaltado,
       false},
      {"selected black cell", 2, 2, gdSelected, 0x808080, base.textoResaltado, false},
      {"focused cell", 1, 1, gdFocused, 0xFF0000, base.texto, false},
      {"inactive row", 1, 4, 0, 0xC8C8F0, 0x808080, false},
      {"row number of an inactive row", 0, 4, gdFixed, base.fijo, base.texto, false},
      {"cut marking", 5, 5, 0, 0xF5F5F5, 0x808080, true},
      {"plain cell", 1, 5, 0, clWhite, base.texto, false},
      {"coloured column", 3, 5, 0,
       CombinarColores(CombinarColores(0x00FFFF, clWhite, 0.6), clWhite, 0.5), base.texto, false},
  };
  // GrillaDrawCell returns a description of the paint instead of drawing, which is what lets these
  // checks run without a window. The 80 is the cell's width in pixels.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    const PinturaDeCelda p = t->GrillaDrawCell(k.c, k.r, k.estado, 80, base);
    EXPECT_EQ(p.fondo, k.fondo);
    EXPECT_EQ(p.letra, k.letra);
    EXPECT_EQ(p.cursiva, k.cursiva);
  }
}

TEST_F(EventosDeGrilla, CeldaNegraConLetraBlancaYCeldasEncontradas) {
  const ColoresDeGrilla base;
  // Column and row are both black here, so the background stays black and the letter switches to
  // white to remain legible.
  t->LeerColumnas(2)->Atributos->color = 0;
  t->SetColorFila(2, 0);
  PinturaDeCelda p = t->GrillaDrawCell(2, 2, 0, 80, base);
  EXPECT_EQ(p.fondo, 0u);
  EXPECT_EQ(p.letra, clWhite);

  // With ColEncontrada at -1 the found mark covers the row, so column 4 gets the green tint. Once
  // a column is named, that cell turns red, even while selected, and its neighbour in column 5
  // goes back to white.
  t->FilaEncontrada = 3;
  t->ColEncontrada = -1;
  EXPECT_EQ(t->GrillaDrawCell(4, 3, 0, 80, base).fondo, CombinarColores(clWhite, 0x008000, 0.6));
  t->ColEncontrada = 4;
  EXPECT_EQ(t->GrillaDrawCell(4, 3, gdSelected, 80, base).fondo,
            CombinarColores(clWhite, 0x0000FF, 0.6));
  EXPECT_EQ(t->GrillaDrawCell(5, 3, 0, 80, base).fondo, clWhite);
}

TEST_F(EventosDeGrilla, TextosYSuPosicionSegunLaAlineacion) {
  const ColoresDeGrilla base;
  t->SetFilaSeleccionada(4, false);
  // Text is measured with a trailing space, which leaves a small gap at the right edge. If that
  // width were 20, right alignment in 80 pixels would start at 60, and centring in 79 would start
  // at 29, the half pixel being dropped.
  const auto w = [&](const std::string& s) { return AnchoEnPixeles(t->FFont, s + " "); };
  EXPECT_EQ(t->GrillaDrawCell(0, 0, gdFixed, 80, base).texto, TextoDe(Texto::Caso));
  EXPECT_EQ(t->GrillaDrawCell(0, 3, gdFixed, 80, base).texto, "3");
  EXPECT_EQ(t->GrillaDrawCell(0, 4, gdFixed, 80, base).texto, "(4)");
  const PinturaDeCelda cabecera = t->GrillaDrawCell(2, 0, gdFixed, 81, base);
  EXPECT_EQ(cabecera.texto, "B");
  EXPECT_EQ(cabecera.x, (81 - w("B")) / 2);

  // Left-aligned text starts at a fixed margin of 2 pixels, whatever its width.
  EXPECT_EQ(t->GrillaDrawCell(1, 2, 0, 80, base).x, 2);
  t->GrabarAlineacion(1, taRightJustify);
  EXPECT_EQ(t->GrillaDrawCell(1, 2, 0, 80, base).x, 80 - w("f2c1"));
  t->GrabarAlineacion(1, taCenter);
  EXPECT_EQ(t->GrillaDrawCell(1, 2, 0, 79, base).x, (79 - w("f2c1")) / 2);

  t->Setmostrarnumerodecolumna(true);
  EXPECT_EQ(t->GrillaDrawCell(2, 0, gdFixed, 80, base).texto, "(2)");
}

// --- Keyboard ------------------------------------------------------------------------------

TEST_F(EventosDeGrilla, DerechaTabEIzquierdaSaltanLasColumnasOcultas) {
  // With column 3 hidden, a step right from 2 lands on 4 and a step left from 4 lands on 2. At
  // either end the cursor stays put. The key is set to 0 in all these cases, so the grid does not
  // add a move of its own.
  t->SetVisible(3, false);
  const struct {
    int desde, tecla;
    unsigned shift;
    int hasta;
  } casos[] = {{2, vkRight, 0, 4},     {2, vkTab, 0, 4},   {4, vkLeft, 0, 2},
               {4, vkTab, ssShift, 2}, {5, vkRight, 0, 5}, {1, vkLeft, 0, 1}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.desde) + " key " + std::to_string(k.tecla));
    g.SetCol(k.desde);
    int tecla = k.tecla;
    t->GrillaDisplay0KeyDown(tecla, k.shift);
    EXPECT_EQ(g.Col(), k.hasta);
    EXPECT_EQ(tecla, 0);
  }
  // With nothing visible to the right of column 2, the cursor stays there instead of entering a
  // hidden column.
  t->SetVisible(4, false);
  t->SetVisible(5, false);
  g.SetCol(2);
  Tecla(vkRight);
  EXPECT_EQ(g.Col(), 2);
}

TEST_F(EventosDeGrilla, EnterGrabaYEnLaUltimaFilaAgregaUnaSalvoSiNoEsAmpliable) {
  // Row 5 is the last, so Enter does three things in turn: it writes the cell, appends row 6 and
  // moves there with the editor closed.
  g.SetRow(5);
  Tipear("nuevo");
  Tecla(vkReturn);
  EXPECT_EQ(Celda(5, 1), "nuevo");
  EXPECT_EQ(t->LeerNroRegistros(), 6);
  EXPECT_EQ(g.Row(), 6);
  EXPECT_FALSE(g.EditorMode());
  EXPECT_FALSE(g.Options() & goEditing);

  // On a table that may not grow, Enter on the last row neither adds a row nor moves, while from
  // row 3 it still goes down to 4.
  t->SetNoampliable(true);
  Tecla(vkReturn);
  EXPECT_EQ(t->LeerNroRegistros(), 6);
  EXPECT_EQ(g.Row(), 6);
  g.SetRow(3);
  Tecla(vkReturn);
  EXPECT_EQ(g.Row(), 4);
}

TEST_F(EventosDeGrilla, EscRestauraElTextoQueLaCeldaTeniaAlSeleccionarla) {
  // Entering column 2 runs the select handler, which saves "f1c2"; Esc puts that text back in both
  // the cell and the editor.
  g.SetCol(2);
  Tipear("otro");
  Tecla(vkEscape);
  EXPECT_EQ(Celda(1, 2), "f1c2");
  EXPECT_EQ(g.TextoDelEditor(), "f1c2");
  EXPECT_FALSE(g.EditorMode());
  // The closed editor's text is no longer written anywhere.
  Tecla(vkDown);
  g.SetRow(2);
  EXPECT_EQ(Celda(1, 2), "f1c2");
}

// Esc normally restores FDeshacerValor. When that is empty because no cell change has filled it,
// the cell must keep its own text instead of being blanked.
TEST_F(EventosDeGrilla, EscEnLaCeldaInicialNuncaSeleccionadaNoLaVacia) {
  t->FDeshacerValor.clear();  // a fresh grid starts on (1, 1) without a cell change
  Tipear("otro");
  Tecla(vkEscape);
  EXPECT_EQ(Celda(1, 1), "f1c1");
}

TEST_F(EventosDeGrilla, ArribaYAbajoGrabanPorElCambioDeCelda) {
  // Down is not consumed and writes nothing by itself. The write happens in the select handler run
  // by SetRow(2), while the cursor is still on row 1, so "abajo" lands in (1, 1). After that
  // FDeshacerValor holds the text of the cell entered.
  Tipear("abajo");
  int tecla = vkDown;
  t->GrillaDisplay0KeyDown(tecla, 0);
  EXPECT_NE(tecla, 0) << "the grid itself moves the cursor";
  EXPECT_FALSE(t->FUndo);
  g.SetRow(2);  // the grid's own move
  EXPECT_EQ(Celda(1, 1), "abajo");
  EXPECT_FALSE(g.EditorMode());
  EXPECT_FALSE(g.Options() & goEditing);
  EXPECT_EQ(t->FDeshacerValor, "f2c1");
}

TEST_F(EventosDeGrilla, UnErrorAlGrabarEnElCambioDeCeldaSeTragaYElMovimientoSigue) {
  Tipear("malo");
  // The handler runs before the base SetRow, so an exception escaping from it would leave the
  // cursor on row 1. It has to be caught inside, and the editor closed all the same.
  t->FOnActualizar = [](int, int, const std::string&, const std::string&) {
    throw ErrorCorvana("rechazado");
  };
  EXPECT_NO_THROW(g.SetRow(3));
  EXPECT_EQ(g.Row(), 3);
  EXPECT_FALSE(g.EditorMode());
}

TEST_F(EventosDeGrilla, TipearAbreElEditorSalvoEnColumnaProtegida) {
  const int teclas[] = {vk0,       'A',        'Z',        vkNumpad0 + 9,
                        vkDecimal, vkSubtract, vkOemMinus, vkOemPeriod};
  // Both flags are cleared before each key, so each one has to open the editor on its own.
  for (const int k : teclas) {
    SCOPED_TRACE(k);
    g.SetOptions(g.Options() & ~goEditing);
    t->FEntradaDigitada = false;
    int tecla = k;
    t->GrillaDisplay0KeyDown(tecla, 0);
    EXPECT_TRUE(g.Options() & goEditing);
    EXPECT_TRUE(t->FEntradaDigitada);
  }
  // These codes are not among those that start an entry, so editing stays off.
  for (const int k : {106, 107, 188}) {
    g.SetOptions(g.Options() & ~goEditing);
    int tecla = k;
    t->GrillaDisplay0KeyDown(tecla, 0);
    EXPECT_FALSE(g.Options() & goEditing) << k;
  }
  t->GrabarProteccion(1, true);
  Tecla(vk0 + 1);
  EXPECT_FALSE(g.Options() & goEditing);
}

TEST_F(EventosDeGrilla, SuprimirBorraLaSeleccionYCtrlFlechasCambianLaLetra) {
  // Delete clears the whole block, rows 2 to 3 of columns 2 to 3, and leaves row 4 alone.
  // Backspace below does the same for a selection of one cell.
  g.SetSelection({2, 2, 3, 3});
  Tecla(vkDelete);
  EXPECT_EQ(Celda(2, 2), "");
  EXPECT_EQ(Celda(3, 3), "");
  EXPECT_EQ(Celda(4, 3), "f4c3");
  g.SetSelection({4, 4, 4, 4});
  g.SetCol(4);
  g.SetRow(4);
  Tecla(vkBack);
  EXPECT_EQ(Celda(4, 4), "");

  // With Ctrl the arrows change the font size by one instead of moving: 10 goes up to 11, then
  // twice down to 9.
  t->setfontsize(10);
  Tecla(vkUp, ssCtrl);
  EXPECT_EQ(t->getfontsize(), 11);
  Tecla(vkDown, ssCtrl);
  Tecla(vkDown, ssCtrl);
  EXPECT_EQ(t->getfontsize(), 9);
}

TEST_F(EventosDeGrilla, AltMuestraLosNumerosDeColumnaHastaQueSeSueltaUnaTecla) {
  int alt = vkMenu;
  t->GrillaDisplay0KeyDown(alt, ssAlt);
  EXPECT_TRUE(t->Fmostrarnumerodecolumna);
  // The key released is not Alt itself: the release of another key is enough to bring the labels
  // back.
  int otra = 'X';
  t->GrillaDisplay0KeyUp(otra, ssAlt);
  EXPECT_FALSE(t->Fmostrarnumerodecolumna);
}

TEST_F(EventosDeGrilla, CadaCeldaTipeadaEsSuPropioPasoDeDeshacer) {
  // As a real column, the old text "f2c1" no longer reads as a value, so undoing the 2 gives an
  // empty cell and not the original label. One Undo takes back the second entry and leaves the
  // first.
  t->LeerColumnas(1)->setTipoDato(tdReal);
  Tipear("1");
  Tecla(vkReturn);
  Tipear("2");
  Tecla(vkReturn);
  ASSERT_EQ(Celda(1, 1), "1");
  ASSERT_EQ(Celda(2, 1), "2");
  t->Undo();
  EXPECT_EQ(Celda(1, 1), "1");
  EXPECT_EQ(Celda(2, 1), "");
}

// Leaving the grid involves no cell change, so the select handler does not run and the exit
// handler has to write the open editor itself.
TEST_F(EventosDeGrilla, SalirDeLaGrillaGrabaElEditorAbierto) {
  g.SetCol(3);
  Tipear("al salir");
  t->GrillaDisplay0Exit();
  EXPECT_EQ(Celda(1, 3), "al salir");
  // The same with the editor closed writes nothing, even after a cleared selection left
  // the editor empty.
  g.SetEditorMode(false);
  t->ClearSelection();
  t->Undo();
  t->GrillaDisplay0Exit();
  t->actualizarultimaceldaeditada();
  EXPECT_EQ(Celda(1, 3), "al salir");
}

// --- Mouse ---------------------------------------------------------------------------------

TEST_F(EventosDeGrilla, CabecerasSeleccionanColumnasYFilasEnterasConShift) {
  // Row 0 holds the headers and column 0 the row numbers. A plain click fixes the starting column,
  // and Shift clicks extend from it: 2 to 5, then back to 2 to 3, not from 5 to 3. Rows work the
  // same way below.
  Clic(2, 0);
  EXPECT_EQ(g.Selection(), (TGridRect{2, 1, 2, 5}));
  EXPECT_EQ(g.menusActualizados, 2);
  Clic(5, 0, ssShift);
  EXPECT_EQ(g.Selection(), (TGridRect{2, 1, 5, 5}));
  Clic(3, 0, ssShift);
  EXPECT_EQ(g.Selection(), (TGridRect{2, 1, 3, 5}));

  Clic(0, 2);
  EXPECT_EQ(g.Selection(), (TGridRect{1, 2, 5, 2}));
  Clic(0, 4, ssShift);
  EXPECT_EQ(g.Selection(), (TGridRect{1, 2, 5, 4}));

  // An ordinary click on a cell also drops the found mark.
  t->FilaEncontrada = 2;
  Clic(3, 3);
  EXPECT_EQ(g.Selection(), (TGridRect{3, 3, 3, 3}));
  EXPECT_EQ(t->FilaEncontrada, -1);
}

TEST_F(EventosDeGrilla, CtrlYArrastrarUnaCabeceraMueveLaColumna) {
  // Pressing a header with Ctrl starts a move instead of a selection, and the order changes by the
  // time of the release: A, dragged from position 1 to 3, ends up after B and C. The release also
  // clears the flag and the cursor shape.
  t->SetEditada(false);
  Presionar(1, 0, ssCtrl);
  EXPECT_TRUE(t->MueveCol);
  EXPECT_TRUE(g.cursorDeMover);
  const QPoint destino = Centro(3, 0);
  t->GrillaDisplay0MouseMove(ssCtrl | ssLeft, destino.x(), destino.y());
  t->GrillaDisplay0MouseUp(Boton::Izquierdo, ssCtrl, destino.x(), destino.y());
  EXPECT_EQ(prueba::Etiquetas(*t), (std::vector<std::string>{"B", "C", "A", "D", "E"}));
  EXPECT_FALSE(t->MueveCol);
  EXPECT_FALSE(g.cursorDeMover);
  EXPECT_TRUE(t->FEditada);
}

// Stands in for the label dialog. The counter belongs to the test and is held by reference,
// because the factory builds a new dialog for each request and a count kept inside would be lost
// with it.
class DialogoQueCuenta : public DialogoDeEtiqueta {
 public:
  explicit DialogoQueCuenta(int& corridas) : corridas_(corridas) {}
  void Preparar(const std::string& etiqueta, const std::string&, int, bool, bool) override {
    etiqueta_ = etiqueta;
  }
  // Counts the run and answers false without showing anything.
  bool Ejecutar() override {
    ++corridas_;
    return false;
  }
  std::string Texto() const override { return etiqueta_; }
  std::string Descripcion() const override { return {}; }
  bool Sensible() const override { return true; }
  void FijarAlto(int) override {}

 private:
  int& corridas_;
  std::string etiqueta_;
};

TEST_F(EventosDeGrilla, DobleClicEnCabecerasNumerosEsquinaYCeldas) {
  int dialogos = 0;
  // The factory captures a local of this test, so the empty one installed further down has to
  // replace it before the test ends.
  InstalarDialogoDeEtiqueta(
      [&dialogos](const std::string&) { return std::make_unique<DialogoQueCuenta>(dialogos); });
  DobleClic(2, 0);
  EXPECT_EQ(dialogos, 1);
  EXPECT_TRUE(t->getvisible(2));
  EXPECT_EQ(g.Row(), 1);
  // Ctrl with a double click on a header hides the column and does not open the dialog, so the
  // count stays at 1.
  DobleClic(3, 0, ssCtrl);
  EXPECT_EQ(dialogos, 1);
  EXPECT_FALSE(t->getvisible(3));
  InstalarDialogoDeEtiqueta({});

  // A double click on the number of an inactive row makes it active again; on the corner it leaves
  // the table unedited.
  t->SetFilaSeleccionada(3, false);
  DobleClic(0, 3);
  EXPECT_TRUE(t->GetFilaSeleccionada(3));
  t->SetEditada(false);
  DobleClic(0, 0);
  EXPECT_FALSE(t->FEditada);

  g.SetOptions(g.Options() & ~goEditing);
  DobleClic(4, 4);
  EXPECT_TRUE(g.Options() & goEditing);
  g.SetOptions(g.Options() & ~goEditing);
  // Protection goes on the column the cursor is in, and the same double click that opened the
  // editor before must now leave editing off.
  t->GrabarProteccion(g.Col(), true);
  DobleClic(4, 4);
  EXPECT_FALSE(g.Options() & goEditing);
}

TEST_F(EventosDeGrilla, ArrastrarFilasDesplazaHastaLaFilaBajoElPuntero) {
  // The columns and the row flags are lengthened by hand to match the new count: 95 entries
  // inserted at position 6 after the first 5 make 100.
  t->GrabarNroRegistros(100);
  for (int j = 1; j <= 5; ++j) t->LeerColumnas(j)->InsertarTramo(6, 95, "");
  t->FFilaSeleccionada.InsertarTramo(6, 95, "T");
  // The button is not released, so the row selection stays in progress with row 2 as its fixed
  // end.
  Presionar(0, 2);
  ASSERT_TRUE(t->FSeleccionFila);
  const int visibles = g.VisibleRowCount();
  // Without the button held the auto-scroll does not loop: one step each.
  MyShift = 0;
  t->SeleccionRegionGrilla(1, 60);
  // The row under the pointer becomes the last one visible. With 10 visible rows, reaching row 60
  // puts row 51 on top, and going back to row 20 puts row 11 there.
  EXPECT_EQ(g.TopRow(), 60 - visibles + 1);
  EXPECT_EQ(g.Selection(), (TGridRect{1, 2, 5, 60}));
  t->SeleccionRegionGrilla(1, 20);
  EXPECT_EQ(g.TopRow(), 20 - visibles + 1);
  EXPECT_EQ(g.Selection(), (TGridRect{1, 2, 5, 20}));
}

// --- Selection commands --------------------------------------------------------------------

TEST_F(EventosDeGrilla, BorrarColumnasEnterasLasDejaIndefinidasEnUnSoloPaso) {
  // Hidden column 3 lies inside the selected block but is skipped, keeping its text and its type.
  // Columns 2 and 4 lose both, and the whole command adds a single undo step.
  t->SetVisible(3, false);
  g.SetSelection({2, 1, 4, 5});
  const int pasos = t->UndobufferList->Count();
  t->ClearSelection();
  EXPECT_EQ(t->UndobufferList->Count(), pasos + 1);
  for (const int j : {2, 4}) {
    EXPECT_EQ(prueba::Columna(*t, j), std::vector<std::string>(5, ""));
    EXPECT_EQ(t->LeerTipoDato(j), tdIndefinido);
  }
  EXPECT_EQ(Celda(1, 3), "f1c3");
  EXPECT_EQ(t->LeerTipoDato(3), tdCategoria);
  t->Undo();
  EXPECT_EQ(Celda(5, 4), "f5c4");

  g.SetSelection({1, 2, 1, 3});
  t->ClearSelection();
  EXPECT_EQ(t->LeerTipoDato(1), tdCategoria) << "not every row: the type stays";
}

// While a cell is being edited the command empties the editor, not the cell. The saved text is
// untouched as well, so Esc still has "f2c2" to restore.
TEST_F(EventosDeGrilla, BorrarUnaCeldaMientrasSeEditaLaDejaComoEsta) {
  g.SetCol(2);
  g.SetRow(2);
  g.SetSelection({2, 2, 2, 2});
  Tipear("x");
  t->ClearSelection();
  EXPECT_EQ(Celda(2, 2), "f2c2");
  EXPECT_EQ(t->FDeshacerValor, "f2c2");
  EXPECT_EQ(g.TextoDelEditor(), "");
}

TEST_F(EventosDeGrilla, SeleccionarTodo) {
  // FSeleccionInicial has to be set along with the grid's own selection, so both are checked.
  t->SelectAll();
  EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 5, 5}));
  EXPECT_EQ(t->FSeleccionInicial, (TGridRect{1, 1, 5, 5}));
}

}  // namespace grid_events_test
}  // namespace corvana
