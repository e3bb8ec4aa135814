// Copying cells: what a copy records, the text handed to the system clipboard and its limit,
// and the text offered to other programs before the hand-over.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/number_conversion.h"
#include "data/table/clipboard.h"
#include "tests/data/table/clipboard_test_support.h"
#include "tests/data/table/table_fixture.h"

namespace corvana {
namespace clipboard_copy_test {

using prueba::Llenar;
using TablaDePrueba = prueba::Tabla;

// Runs a copy through its two stages. CopyToClipboard notes the table and the rectangle in globals
// and leaves a producer that makes the text on request; copytoclipboarbuffer then writes that text
// out and drops the pending names and cut mark. The tests watch both stages through the fixture's
// portapapeles_ and ui_, and call TextoDeLaCopia directly where the text itself is the point.
class Copiar : public prueba::PruebaDePortapapeles {};

// Reals with 2 decimals, categories, integers, dates, an untyped column; labels R, K, E, F, U.
void LlenarTiposMezclados(TGrilla& t) {
  // The stored "1,5" and the 2 decimals differ on purpose: a copy has to give the shown "1,50", so
  // a test can tell shown text from stored text.
  Llenar(t, 1, tdReal, {"1,5", "2", ""}, 2);
  Llenar(t, 2, tdCategoria, {"A", "B", "C"});
  Llenar(t, 3, tdEntero, {"3", "", "-7"});
  Llenar(t, 4, tdfecha, {"45000", "", ""});
  Llenar(t, 5, tdIndefinido, {"9", "9", "9"});
  const char* etiquetas[] = {"R", "K", "E", "F", "U"};
  for (int j = 1; j <= 5; ++j) t.GrabarEtiqueta(j, etiquetas[j - 1]);
}

TEST_F(Copiar, UnaCopiaSoloRegistraLaTablaYElRectangulo) {
  TablaDePrueba t(5, 3);
  LlenarTiposMezclados(*t);
  // A cut mark left from before, so that the check below proves that a new copy takes it back to
  // -1.
  t->FSeleccionParaCortar = {1, 1, 1, 1};
  t->Setselection({1, 1, 2, 2});
  t->CopyToClipboard();
  EXPECT_EQ(GrillaCopiadaAlClipboard, t.tabla.get());
  EXPECT_EQ(GrillaCopiadaSeleccion, (TGridRect{1, 1, 2, 2}));
  EXPECT_EQ(t->FSeleccionParaCortar, (TGridRect{-1, -1, -1, -1}));
  // Nothing is written yet; the text is made when someone reads it, from the cells as they
  // are then.
  EXPECT_FALSE(portapapeles_.texto.has_value());
  EXPECT_EQ(portapapeles_.entregas, 0);
  ASSERT_TRUE(portapapeles_.productor);
  EXPECT_EQ(portapapeles_.LeerTexto(), "1,50\tA\r\n2,00\tB\r\n");
  // The edit comes after the copy and still reaches the text, because the producer reads the cells
  // anew at each request.
  t->GrabarCelda(Row{1}, Col{2}, "Z");
  EXPECT_EQ(portapapeles_.LeerTexto(), "1,50\tZ\r\n2,00\tB\r\n");
}

TEST_F(Copiar, TextoDeCadaTipoDeColumna) {
  TablaDePrueba t(5, 3);
  LlenarTiposMezclados(*t);
  // The expected date is read from the table, so the case holds for whatever date format is in
  // force. It must not be empty, or the first case would pass with the date missing.
  const std::string fecha = t->LeerCelda(Row{1}, Col{4});
  ASSERT_FALSE(fecha.empty());
  const struct {
    const char* caso;
    TGridRect r;
    bool conNombres;
    bool precisionCompleta;
    std::function<void(TGrilla&)> preparar;
    std::string esperado;
  } casos[] = {
      {"all types, missing values empty",
       {1, 1, 5, 3},
       false,
       false,
       nullptr,
       "1,50\tA\t3\t" + fecha + "\t\r\n2,00\tB\t\t\t\r\n\tC\t-7\t\t\r\n"},
      {"labels line first", {1, 2, 2, 2}, true, false, nullptr, "R\tK\r\n2,00\tB\r\n"},
      {"hidden columns left out",
       {1, 1, 3, 1},
       true,
       false,
       [](TGrilla& g) { g.SetVisible(2, false); },
       "R\tE\r\n1,50\t3\r\n"},
      {"hidden last column: the line ends at the last visible one",
       {1, 1, 2, 1},
       false,
       false,
       [](TGrilla& g) { g.SetVisible(2, false); },
       "1,50\r\n"},
      // R: format(1/3, digits = 15) is "0.333333333333333".
      {"full precision, 15 significant digits",
       {1, 1, 1, 1},
       false,
       true,
       [](TGrilla& g) { g.LeerColumnas(1)->SetString(1, "0,333333333333333333"); },
       "0,333333333333333\r\n"},
      {"fixed decimals when not full precision",
       {1, 1, 1, 1},
       false,
       false,
       [](TGrilla& g) { g.LeerColumnas(1)->SetString(1, "0,333333333333333333"); },
       "0,33\r\n"},
  };
  // Each case gets its own table because preparar hides columns or overwrites cells.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TablaDePrueba u(5, 3);
    LlenarTiposMezclados(*u);
    if (caso.preparar) caso.preparar(*u);
    const TextoCopiado copia = TextoDeLaCopia(*u, caso.r, caso.precisionCompleta, caso.conNombres);
    EXPECT_EQ(copia.texto, caso.esperado);
    EXPECT_FALSE(copia.cortado);
    // The labels line is not counted as a row: the second case gives two lines of text but 2 - 2 +
    // 1 = 1 complete row.
    EXPECT_EQ(copia.filasCompletas, caso.r.Bottom - caso.r.Top + 1);
  }
}

TEST_F(Copiar, ElLimiteSeCuentaEnCaracteresYNoEmpiezaUnaCeldaMas) {
  TablaDePrueba t(2, 3);
  Llenar(*t, 1, tdCategoria, {"ñá", "ñá", "ñá"});
  Llenar(*t, 2, tdCategoria, {"bb", "bb", "bb"});
  // A row is 2 + 1 + 2 + 2 = 7 characters but 9 bytes, so the whole text is 21 characters and 27
  // bytes; limit 22 passing uncut shows that characters are counted. With limit 8, row 1 leaves 7,
  // the next "ñá" goes past 8 and "bb" is not started. With limit 20 the last line break makes 21:
  // the text is whole, yet the row that reached the limit is not counted as complete and the copy
  // is reported as cut.
  const struct {
    std::size_t limite;
    std::string texto;
    int completas;
    bool cortado;
  } casos[] = {
      {4, "ñá\tbb\r\n", 0, true},  // reached within the first row: 0 rows before it
      {8, "ñá\tbb\r\nñá\t", 1, true},
      {22, "ñá\tbb\r\nñá\tbb\r\nñá\tbb\r\n", 3, false},
      {20, "ñá\tbb\r\nñá\tbb\r\nñá\tbb\r\n", 2, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.limite);
    const TextoCopiado copia = TextoDeLaCopia(*t, {1, 1, 2, 3}, false, false, caso.limite);
    EXPECT_EQ(copia.texto, caso.texto);
    EXPECT_EQ(copia.filasCompletas, caso.completas);
    EXPECT_EQ(copia.cortado, caso.cortado);
  }
}

TEST_F(Copiar, LaEntregaEscribeElTextoLimpiaLosNombresYElCorte) {
  TablaDePrueba t(5, 3);
  LlenarTiposMezclados(*t);
  t->Setselection({1, 1, 2, 1});
  t->copiarnombres = true;
  t->CopyToClipboard();
  // Set after CopyToClipboard, which would have cleared it; this way the check below shows that
  // the hand-over clears it too.
  t->FSeleccionParaCortar = {1, 1, 2, 1};
  t->copytoclipboarbuffer();
  EXPECT_EQ(portapapeles_.texto, "R\tK\r\n1,50\tA\r\n");
  EXPECT_FALSE(t->copiarnombres);
  EXPECT_EQ(t->FSeleccionParaCortar, (TGridRect{-1, -1, -1, -1}));
  EXPECT_TRUE(ui_.ui.mensajes.empty());

  // A used-up copy (a completed cut) hands nothing over.
  GrillaCopiadaSeleccion = {-1, -1, -1, -1};
  copytoclipboarbuffer(*t, true);
  // Still the one delivery made above by the method, so the second call wrote nothing.
  EXPECT_EQ(portapapeles_.entregas, 1);
}

TEST_F(Copiar, MasDe511950CaracteresDaElMensajeConLasFilasCompletas) {
  // Every row is "123456,78" CR LF: 11 characters, so row 46,541 reaches 511,951.
  constexpr int filas = 46600;
  TablaDePrueba t(1, filas);
  // With 2 decimals the shown text equals the stored one, which keeps each row at 9 characters
  // plus the line break.
  Llenar(*t, 1, tdReal, std::vector<std::string>(filas, "123456,78"), 2);
  t->Setselection({1, 1, 1, filas});
  t->CopyToClipboard();
  copytoclipboarbuffer(*t);
  EXPECT_EQ(ui_.ui.Textos(),
            (std::vector<std::string>{
                "No hay memoria suficiente, solo se copiaron al clipboard 46540 filas completas"}));
  ASSERT_TRUE(portapapeles_.texto.has_value());
  // The text keeps row 46,541, which reached the limit, while the message counts the 46,540 rows
  // before it. All characters are ASCII, so size() in bytes is also the count of characters.
  EXPECT_EQ(portapapeles_.texto->size(), 46541u * 11u);
}

TEST_F(Copiar, ElTextoOfrecidoQuedaVacioCuandoLaCopiaSeOlvida) {
  const struct {
    const char* caso;
    std::function<void(TablaDePrueba&)> olvidar;
  } casos[] = {
      {"table freed", [](TablaDePrueba& t) { t.tabla.reset(); }},
      {"a later copy of the same table", [](TablaDePrueba& t) { t->CopyToClipboard(); }},
      {"editor opened", [](TablaDePrueba& t) { t->GrillaDisplay0GetEditText(1, 1); }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    TablaDePrueba t(2, 2);
    Llenar(*t, 1, tdCategoria, {"x", "y"});
    t->Setselection({1, 1, 1, 2});
    t->CopyToClipboard();
    // Held as a copy because a later CopyToClipboard puts a new producer in portapapeles_; the one
    // to question is the producer already offered. In the second case table and rectangle are the
    // same as before, so comparing those alone could not tell that the old offer has lapsed.
    const auto productor = portapapeles_.productor;
    EXPECT_EQ(productor(), "x\r\ny\r\n");
    caso.olvidar(t);
    EXPECT_EQ(productor(), "");
    // The global must not keep pointing at t, which is destroyed at the end of this turn of the
    // loop.
    GrillaCopiadaAlClipboard = nullptr;
  }
}

TEST_F(Copiar, CambiarLaEstructuraVaciaElPortapapeles) {
  TablaDePrueba t(2, 2);
  t->CopyToClipboard();
  // A new row shifts the cells below it, so the recorded rectangle would no longer name the cells
  // that were copied.
  t->InsertarFila(1, 1);
  EXPECT_EQ(GrillaCopiadaAlClipboard, nullptr);
  EXPECT_FALSE(portapapeles_.TieneTexto());
  EXPECT_GE(portapapeles_.vaciados, 1);
}

TEST_F(Copiar, PegarEstaDisponibleConUnaCopiaPendienteOTextoEnElPortapapeles) {
  EXPECT_FALSE(PegadoDisponible());
  portapapeles_.PonerTexto("1");
  EXPECT_TRUE(PegadoDisponible());
  portapapeles_.Vaciar();
  TablaDePrueba t;
  // The pointer alone is enough here: the clipboard has just been emptied and no rectangle is set.
  GrillaCopiadaAlClipboard = t.tabla.get();
  EXPECT_TRUE(PegadoDisponible());
}

TEST_F(Copiar, MarcarParaCortarRecuerdaLaVistaYNoDejaNadaSeleccionado) {
  TablaDePrueba t(3, 4);
  t->Setselection({2, 2, 3, 3});
  // Row 2 and column 3 differ, so a mix-up between the two remembered positions would show.
  t->SetTopRow(2);
  t->SetLeftCol(3);
  t->MarcarParaCortar();
  EXPECT_EQ(t->FSeleccionParaCortar, (TGridRect{2, 2, 3, 3}));
  EXPECT_EQ(t->TopRowCuandoMarqueParaCortar, 2);
  EXPECT_EQ(t->LeftColCuandoMarqueParaCortar, 3);
  EXPECT_EQ(t->getSelection(), (TGridRect{-1, -1, -1, -1}));
  EXPECT_TRUE(t->CeldaSeleccionadaParaCortar(3, 2));

  // Rectangles are left, top, right, bottom, and the mark covers columns 2-3 of rows 2-3. One
  // shared corner cell is enough to touch, as (3,3) or (2,2); sharing just the columns, as row 1
  // across columns 1-4, or just the row, as column 1 of row 3, is not.
  const struct {
    TGridRect seleccion;
    bool toca;
  } casos[] = {{{1, 1, 1, 1}, false},
               {{3, 3, 4, 4}, true},
               {{1, 1, 2, 2}, true},
               {{1, 1, 4, 1}, false},
               {{1, 3, 1, 3}, false}};
  for (const auto& caso : casos) {
    // Put back for each case, because the question asked below also erases the mark when the
    // answer is yes.
    t->FSeleccionParaCortar = {2, 2, 3, 3};
    t->Setselection(caso.seleccion);
    EXPECT_EQ(t->SeleccionIntersecaConSeleccionParaCortar(), caso.toca);
    EXPECT_EQ(t->FSeleccionParaCortar.Top == -1, caso.toca);
  }
}

}  // namespace clipboard_copy_test
}  // namespace corvana
