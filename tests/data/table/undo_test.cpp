// Undo steps: what is recorded, what undoing puts back, and the limits of the history.
#include "data/table/undo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace undo_test {

using prueba::Columna;
using prueba::ComprobarForma;
using prueba::Etiquetas;
using prueba::LlenarConRotulos;
using prueba::TablaDePrueba;

using Textos = std::vector<std::string>;

class Deshacer : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui_;
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
};

std::vector<Textos> Contenido(const TGrilla& t) {
  std::vector<Textos> v;
  for (int j = 1; j <= t.numerodecolumnasenlagrilla(); ++j) v.push_back(Columna(t, j));
  return v;
}

TEST_F(Deshacer, FilasBorradasVuelvenEnSuLugarConSuEstadoYSusColores) {
  const struct { int primera, n; } casos[] = {{9, 1}, {10, 1}, {3, 3}, {1, 2}, {8, 3}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.primera) + " +" + std::to_string(caso.n));
    TablaDePrueba t(3, 10);
    LlenarConRotulos(*t);
    for (const int i : {3, 9}) t->SetFilaSeleccionada(i, false);
    t->Setcolor(4, 2, 0x0000FF);
    t->Setcolor(10, 3, 0x00FF00);
    const auto antes = Contenido(*t);

    t->beginundo();
    t->EliminarFila(caso.primera, caso.n);
    t->EndUndo();
    ASSERT_EQ(t->LeerNroRegistros(), 10 - caso.n);
    t->Undo();

    EXPECT_EQ(t->LeerNroRegistros(), 10);
    EXPECT_EQ(Contenido(*t), antes);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(t->GetFilaSeleccionada(i), i != 3 && i != 9) << i;
    EXPECT_EQ(t->getcolor(4, 2), 0x0000FFu);
    EXPECT_EQ(t->getcolor(10, 3), 0x00FF00u);
    EXPECT_EQ(t->UndobufferList->Count(), 0);
    ComprobarForma(*t);
  }
}

TEST_F(Deshacer, ColumnaBorradaVuelveConCeldasYAtributos) {
  for (const bool visible : {true, false}) {
    SCOPED_TRACE(visible);
    TablaDePrueba t(5, 3);
    LlenarConRotulos(*t);
    TColumnaGrilla* c = t->LeerColumnas(3);
    for (int i = 1; i <= 3; ++i) c->SetString(i, std::to_string(i) + ".125");
    t->GrabarTipoDato(3, tdReal);
    t->GrabarDecimales(3, 3);
    t->GrabarAlineacion(3, taCenter);
    t->GrabarEtiqueta(3, "Peso");
    t->AjustarAnchoColumna(3);
    t->SetVisible(3, visible);
    const int ancho = t->getAnchoColumna(3);
    const auto antes = Contenido(*t);

    t->beginundo();
    t->EliminarColumna(3);
    t->EndUndo();
    ASSERT_EQ(Etiquetas(*t), (Textos{"A", "B", "D", "E"}));
    t->Undo();

    EXPECT_EQ(Etiquetas(*t), (Textos{"A", "B", "Peso", "D", "E"}));
    EXPECT_EQ(Contenido(*t), antes);
    EXPECT_EQ(t->LeerTipoDato(3), tdReal);
    EXPECT_EQ(t->LeerDecimales(3), 3);
    EXPECT_EQ(t->LeerAlineacion(3), taCenter);
    EXPECT_EQ(t->getvisible(3), visible);
    // Undoing fits every width again; a width fitted before the deletion comes back.
    EXPECT_EQ(t->getAnchoColumna(3), ancho);
    ComprobarForma(*t);
  }
}

TEST_F(Deshacer, UltimaColumnaBorradaSeAgregaAlFinal) {
  TablaDePrueba t(3, 2);
  LlenarConRotulos(*t);
  const auto antes = Contenido(*t);
  t->beginundo();
  t->EliminarColumna(3);
  t->EndUndo();
  t->Undo();
  EXPECT_EQ(Etiquetas(*t), (Textos{"A", "B", "C"}));
  EXPECT_EQ(Contenido(*t), antes);
  EXPECT_EQ(t->LeerTipoDato(3), tdCategoria);
  ComprobarForma(*t);
}

TEST_F(Deshacer, CeldasYColoresSeRegistranSoloConElPasoAbierto) {
  TablaDePrueba t(2, 3);
  LlenarConRotulos(*t);
  t->beginundo();
  t->Setcolor(2, 1, 0x0000FF);
  t->GrabarCelda(Row{3}, Col{2}, "nuevo");
  t->EndUndo();
  t->Setcolor(1, 1, 0xFF0000);  // recording is off: not part of the step
  t->grabarceldadirecta(Row{1}, Col{2}, "otro");
  const TUndoBuffer& paso = *t->UndobufferList->bufferactivo();
  ASSERT_EQ(paso.Count(), 2);
  EXPECT_EQ(paso.Celda(1).contenido, "f3c2");
  EXPECT_EQ(paso.region, (TGridRect{1, 2, 2, 3}));

  t->Undo();
  EXPECT_EQ(t->getcolor(2, 1), clWhite);
  EXPECT_EQ(Columna(*t, 2), (Textos{"otro", "f2c2", "f3c2"}));
  EXPECT_EQ(t->getcolor(1, 1), 0xFF0000u);
}

TEST_F(Deshacer, LaEntradaDigitadaAbreSuPropioPaso) {
  TablaDePrueba t(1, 2);
  t->GrabarTipoDato(1, tdEntero);
  t->grabarceldadirecta(Row{1}, Col{1}, "5");
  t->Setentradadigitada(true);
  t->GrabarCelda(Row{1}, Col{1}, "7");
  EXPECT_EQ(t->UndobufferList->Count(), 1);
  EXPECT_EQ(Columna(*t, 1), (Textos{"7", ""}));
  t->Undo();
  EXPECT_EQ(Columna(*t, 1), (Textos{"5", ""}));
}

// Typing a text the column does not take: whatever the column's rule makes of it, one undo
// brings the old cell back exactly, and only that one; an earlier typed step stays. A
// numeric column says in the table's notice that the text is no number for it.
TEST_F(Deshacer, LoDigitadoQueLaColumnaNoTomaSeDeshaceExactamente) {
  struct Caso {
    TTipoDato tipo;
    const char* antes;
    const char* digitado;
    const char* queda;
    const char* aviso;
  };
  const Caso casos[] = {
      {tdReal, "3.125", "abc", "", "\"abc\" no es un número para la columna \"A\""},
      {tdEntero, "12", "abc", "", "\"abc\" no es un número para la columna \"A\""},
      {tdReal, "3.125", "  x1 ", "", "\"x1\" no es un número para la columna \"A\""},
      {tdReal, "3.125", "7.5", "7.5", ""},
      {tdEntero, "12", "7.6", "8", ""},
      {tdfecha, "45352", "abc", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.digitado) + " in type " + std::to_string(c.tipo));
    TablaDePrueba t(1, 2);
    t->GrabarEtiqueta(1, "A");
    prueba::LlenarColumna(*t, 1, c.tipo, {c.antes, "1"});
    if (c.tipo == tdReal) t->GrabarDecimales(1, 3);
    const int decimales = t->LeerDecimales(1);
    t->Setentradadigitada(true);
    t->GrabarCelda(Row{2}, Col{1}, "2");
    const Textos primera = Columna(*t, 1);

    t->Setentradadigitada(true);
    t->GrabarCelda(Row{1}, Col{1}, c.digitado);
    EXPECT_EQ(Columna(*t, 1)[0], c.queda);
    EXPECT_EQ(t->FAvisoDeEntrada, c.aviso);
    t->Undo();
    EXPECT_EQ(Columna(*t, 1), primera);
    EXPECT_EQ(t->LeerDecimales(1), decimales);
    EXPECT_EQ(t->LeerTipoDato(1), c.tipo);
    // The next typed cell takes the notice away.
    t->Setentradadigitada(true);
    t->GrabarCelda(Row{2}, Col{1}, "");
    EXPECT_EQ(t->FAvisoDeEntrada, "");
  }
}

TEST_F(Deshacer, LaSeleccionYElDesplazamientoVuelvenAlPaso) {
  TablaDePrueba t(3, 20);
  LlenarConRotulos(*t);
  t->SetTopRow(3);
  t->SetLeftCol(2);
  t->Setselection({2, 4, 3, 6});
  ASSERT_TRUE(t->CopyToUndoBuffer());
  EXPECT_EQ(t->FSeleccionInicial, (TGridRect{2, 4, 3, 6}));
  for (int i = 4; i <= 6; ++i) t->grabarceldadirecta(Row{i}, Col{2}, "");
  t->EndUndo();
  t->SetTopRow(15);
  t->SetLeftCol(1);
  t->Setselection({1, 1, 1, 1});

  t->Undo();
  EXPECT_EQ(t->getSelection(), (TGridRect{2, 4, 3, 6}));
  EXPECT_EQ(t->GetTopRow(), 3);
  EXPECT_EQ(t->GetLeftCol(), 2);
  EXPECT_EQ(Columna(*t, 2)[4], "f5c2");
}

TEST_F(Deshacer, InstantaneaOmiteColumnasOcultas) {
  TablaDePrueba t(3, 2);
  LlenarConRotulos(*t);
  t->SetVisible(2, false);
  t->Setselection({1, 1, 3, 2});
  t->CopyToUndoBuffer();
  const TUndoBuffer& paso = *t->UndobufferList->bufferactivo();
  ASSERT_EQ(paso.Count(), 4);
  for (int k = 0; k < paso.Count(); ++k) EXPECT_NE(paso.Celda(k).columna, 2);
  // Row by row, columns left to right.
  EXPECT_EQ(paso.Celda(1).fila, 1);
  EXPECT_EQ(paso.Celda(1).columna, 3);
}

TEST_F(Deshacer, LaPilaGuardaLosCienPasosMasNuevos) {
  TablaDePrueba t(1, 1);
  t->grabarceldadirecta(Row{1}, Col{1}, "v0");
  for (int k = 1; k <= 101; ++k) {
    t->beginundo();
    t->grabarceldadirecta(Row{1}, Col{1}, "v" + std::to_string(k));
    t->EndUndo();
  }
  EXPECT_EQ(t->UndobufferList->Count(), 100);
  for (int k = 0; k < 100; ++k) t->Undo();
  EXPECT_EQ(Columna(*t, 1), (Textos{"v1"}));  // the first step was dropped
  t->Undo();                                  // an empty stack: nothing happens
  EXPECT_EQ(Columna(*t, 1), (Textos{"v1"}));
}

TEST_F(Deshacer, OperacionesDeUnMillonDeCeldasNoSeRegistran) {
  // beginundo refuses a working selection of more than 1,000,000 cells.
  TablaDePrueba t(1, 3);
  t->seleccionceldas = {1, 1, 1000, 1000};
  t->beginundo();
  EXPECT_EQ(t->UndobufferList->Count(), 1);
  EXPECT_TRUE(t->FUndo);
  t->seleccionceldas = {1, 1, 1001, 1000};
  t->beginundo();
  EXPECT_EQ(t->UndobufferList->Count(), 1);
  EXPECT_FALSE(t->FUndo);
  // Nor does the snapshot join the older step when beginundo refused a new one.
  t->Setselection({1, 1, 1, 3});
  t->CopyToUndoBuffer();
  EXPECT_EQ(t->UndobufferList->bufferactivo()->Count(), 0);
  EXPECT_FALSE(t->FUndo);

  // The snapshot records nothing from 1,000,000 cells of the grid selection on.
  t->seleccionceldas = {};
  t->Setselection({1, 1, 1000, 1000});
  t->CopyToUndoBuffer();
  EXPECT_EQ(t->UndobufferList->Count(), 1);
  EXPECT_EQ(t->FSeleccionInicial, (TGridRect{1, 1, 1000, 1000}));

  TablaDePrueba grande(1, limiteundo - 1);
  grande->Setselection({1, 1, 1, limiteundo - 1});
  grande->CopyToUndoBuffer();
  ASSERT_EQ(grande->UndobufferList->Count(), 1);
  EXPECT_EQ(grande->UndobufferList->bufferactivo()->Count(), limiteundo - 1);
}

TEST_F(Deshacer, CeldaEnUndoBufferNecesitaUnPaso) {
  TablaDePrueba t(2, 2);
  const TGridRect r{1, 1, 2, 2};
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) EXPECT_FALSE(t->CeldaEnUndoBuffer(r, i, j));
  t->beginundo();
  EXPECT_TRUE(t->CeldaEnUndoBuffer(r, 2, 1));
  EXPECT_FALSE(t->CeldaEnUndoBuffer(r, 3, 1));
  EXPECT_FALSE(t->CeldaEnUndoBuffer(r, 1, 0));
}

TEST_F(Deshacer, UnCambioDeTipoSeDeshaceSinRedondear) {
  TablaDePrueba t(1, 3);
  t->GrabarTipoDato(1, tdReal);
  for (const auto& [i, x] : {std::pair{1, "1.5"}, {2, "2.25"}, {3, ""}})
    t->LeerColumnas(1)->SetString(i, x);
  t->GrabarDecimales(1, 2);
  t->CambiarTipoDatoA(1, tdEntero, 0);
  ASSERT_EQ(Columna(*t, 1), (Textos{"2", "2", ""}));
  t->Undo();
  EXPECT_EQ(Columna(*t, 1), (Textos{"1.5", "2.25", ""}));
  EXPECT_EQ(t->LeerTipoDato(1), tdReal);
  EXPECT_EQ(t->LeerDecimales(1), 2);
}

TEST_F(Deshacer, CeldasDeFilasQueYaNoExistenSeOmiten) {
  TablaDePrueba t(2, 6);
  LlenarConRotulos(*t);
  t->beginundo();
  t->grabarceldadirecta(Row{2}, Col{1}, "x");
  t->grabarceldadirecta(Row{6}, Col{1}, "y");
  t->EndUndo();
  t->EliminarFila(5, 2);  // not recorded: recording is off
  t->Undo();
  EXPECT_EQ(Columna(*t, 1), (Textos{"f1c1", "f2c1", "f3c1", "f4c1"}));
  ComprobarForma(*t);
}

}  // namespace undo_test
}  // namespace corvana
