// The search over the selected cells: the criteria read from the dialog, the comparisons by
// column type and operator, inside-cell replacement, the order in which replace, deactivate,
// colour and find take precedence, the other cells' value and activation, find next, the
// summaries, the dates that stop the command, and the jumps to the minimum and maximum rows.
// The inside-cell replacements and the text comparisons are R's (search_replace_reference.R).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "data/table/cell_text.h"
#include "data/table/grid_column.h"
#include "data/window/search_replace.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/search_dialog_double.h"

namespace corvana {
namespace search_replace_test {

using prueba::Columna;
using prueba::DialogoDeBusquedaDePrueba;
using Textos = std::vector<std::string>;
using Filas = std::set<int>;
using Campo = DialogoBuscarReemplazar::Campo;

constexpr TColor kColor = 0x0000FF;
constexpr int kEntero = 1, kReal = 2, kCategoria = 3, kFecha = 4, kIndefinida = 5;

std::string Dia(int anio, int mes, int dia) {
  return celda::TextoDeDia(RtlFormat::CodificarFecha(anio, mes, dia));
}

// Integer, real, categorical, date and undefined columns over seven rows; rows 2 and 5 are
// inactive.
class BusquedaTest : public ::testing::Test {
 protected:
  BusquedaTest() {
    TGrilla& t = *t_;
    prueba::LlenarColumna(t, kEntero, tdEntero, {"5", "5", "", "3", "7", "8", "5"});
    prueba::LlenarColumna(t, kReal, tdReal, {"2.5", "3.5", "", "3.5", "1", "10", "0.5"});
    prueba::LlenarColumna(t, kCategoria, tdCategoria,
                          {"ABC", "abc", "", " abc ", "abd", "Abc", "abd"});
    prueba::LlenarColumna(t, kFecha, tdfecha,
                          {Dia(2020, 2, 1), Dia(2020, 2, 1), "", Dia(2021, 3, 15), Dia(2019, 1, 1),
                           Dia(2020, 12, 31), Dia(2020, 2, 1)});
    prueba::LlenarColumna(t, kIndefinida, tdIndefinido, {"5", "", "05", "10", "", "5", "7"});
    t.SetFilaSeleccionada(2, false);
    t.SetFilaSeleccionada(5, false);
    t.SetEditada(false);
    dialogo_.respuestas = {ResultadoOK};
  }

  // Runs the command over the rectangle; counts the status bar updates.
  void Buscar(const TGridRect& seleccion) {
    t_->Setselection(seleccion);
    ItemBuscar1Click(*t_, dialogo_, [this] { ++barras_; });
  }
  void BuscarEnColumna(int j) { Buscar({j, 1, j, 7}); }

  // A fresh run: the dialog answers OK once with default options but the text, and the
  // messages so far are forgotten.
  OpcionesDeBusqueda& Nuevas(const char* edit) {
    ui_.ui.mensajes.clear();
    dialogo_.respuestas = {ResultadoOK};
    dialogo_.opciones = {};
    dialogo_.opciones.Edit = edit;
    return dialogo_.opciones;
  }
  // The same for colouring the matching cells of column j, whose colours are cleared first.
  OpcionesDeBusqueda& Colorear(int j, const char* edit) {
    for (int i = 1; i <= 7; ++i) t_->Setcolor(i, j, clWhite);
    OpcionesDeBusqueda& o = Nuevas(edit);
    o.cbColorear = true;
    o.Color = kColor;
    return o;
  }

  Filas Coloreadas(int j) {
    Filas f;
    for (int i = 1; i <= 7; ++i)
      if (t_->getcolor(i, j) == kColor) f.insert(i);
    return f;
  }
  Filas Inactivas() {
    Filas f;
    for (int i = 1; i <= 7; ++i)
      if (!t_->GetFilaSeleccionada(i)) f.insert(i);
    return f;
  }
  Textos Mensajes() const { return ui_.ui.Textos(); }

  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui_;
  prueba::TablaDePrueba t_{5, 7};
  DialogoDeBusquedaDePrueba dialogo_;
  int barras_ = 0;
};

TEST(CriteriosDeBusqueda, ReadFromTheDialogsThreeTexts) {
  prueba::UiDePrueba ui;
  RtlFormat::FormatSettings guion = prueba::ConSeparadorDecimal('.');
  guion.DateSeparator = '-';
  prueba::ConfiguracionRegionalDePrueba regional(guion);
  const double dia = RtlFormat::CodificarFecha(2020, 2, 1);
  struct Caso {
    const char* edit;
    bool celdaCompleta;
    const char* comparado;
    double valor;
    bool esFecha;
    bool vacia;
  };
  for (const Caso& c : std::vector<Caso>{
           {"3,5", true, "3,5", 3.5, false, false},
           {" 12 ", true, "12", 12, false, false},
           {"01/02/2020", true, "01-02-2020", dia, true, false},
           {"hola", true, "HOLA", MissingValue, false, false},
           {"  abc ", true, "ABC", MissingValue, false, false},
           {"  abc ", false, "abc", MissingValue, false, false},
           {"  AbC ", false, "AbC", MissingValue, false, false},
           {"   ", false, "   ", MissingValue, false, false},
           {"   ", true, "", MissingValue, false, false},
           {"", true, "", MissingValue, false, true},
           {"1/2", true, "1/2", MissingValue, false, false},  // too short for a date
       }) {
    SCOPED_TRACE(c.edit);
    DialogoDeBusquedaDePrueba d;
    d.opciones.Edit = c.edit;
    d.opciones.cbCeldaCompleta = c.celdaCompleta;
    d.opciones.Edit1 = "  x y ";
    d.opciones.Edit2 = " 01/02/2020 ";
    const CriteriosDeBusqueda k = inicializarcriteriodebusqueda(d);
    EXPECT_EQ(k.busqueda, c.comparado);
    EXPECT_EQ(k.valorBusqueda, c.valor);
    EXPECT_EQ(k.busquedaEsFecha, c.esFecha);
    EXPECT_EQ(k.busquedaVacia, c.vacia);
    EXPECT_EQ(k.largo, std::string(c.comparado).size());
    EXPECT_EQ(k.reemplazo, "x y");
    EXPECT_EQ(k.valorReemplazo, MissingValue);
    EXPECT_EQ(k.contrario, "01-02-2020");
    EXPECT_EQ(k.valorContrario, dia);
    EXPECT_TRUE(k.contrarioEsFecha);
    EXPECT_EQ(k.encontrados + k.reemplazados + k.reemplazadosContrario, 0);
    // A text read as a date goes back into its field, rewritten.
    EXPECT_EQ(d.opciones.Edit2, "01-02-2020");
    EXPECT_EQ(d.opciones.Edit, c.esFecha ? "01-02-2020" : c.edit);
  }
  // The system's date separator is back in the program's date record after the attempts.
  EXPECT_EQ(MisFormatingSettings.DateSeparator, '-');
}

TEST_F(BusquedaTest, WholeCellComparisonsByTypeAndOperator) {
  struct Caso {
    int columna;
    int rg;
    const char* edit;
    Filas encontradas;
  };
  for (const Caso& c : std::vector<Caso>{
           {kEntero, 0, "5", {1, 7}},
           {kEntero, 1, "5", {4}},
           {kEntero, 2, "5", {6}},
           {kEntero, 3, "5", {4, 6}},
           {kReal, 0, "3,5", {4}},
           {kReal, 1, "3.5", {1, 7}},
           {kReal, 2, "3", {4, 6}},
           {kReal, 3, "3.5", {1, 6, 7}},
           {kCategoria, 0, "abc", {1, 4, 6}},
           {kCategoria, 1, "abd", {1, 4, 6}},
           {kCategoria, 2, "ABC", {7}},
           {kCategoria, 3, " abc ", {7}},
           {kFecha, 0, "01/02/2020", {1, 7}},
           {kFecha, 1, "31/12/2020", {1, 7}},
           {kFecha, 2, "01/02/2020", {4, 6}},
           {kFecha, 3, "01/02/2020", {4, 6}},
           // Undefined columns compare their texts, not their numbers.
           {kIndefinida, 0, "5", {1, 6}},
           {kIndefinida, 1, "5", {3, 4}},
           {kIndefinida, 2, "5", {7}},
           {kIndefinida, 3, "5", {3, 4, 7}},
           // An empty search text finds the empty cells of active rows.
           {kEntero, 0, "", {3}},
           {kReal, 0, "", {3}},
           {kCategoria, 0, "", {3}},
           {kIndefinida, 0, "", {}},
       }) {
    SCOPED_TRACE(std::to_string(c.columna) + " " + std::to_string(c.rg) + " " + c.edit);
    Colorear(c.columna, c.edit).rg = c.rg;
    BuscarEnColumna(c.columna);
    EXPECT_EQ(Coloreadas(c.columna), c.encontradas);
    EXPECT_EQ(Mensajes(), Textos{"Encontrados: " + std::to_string(c.encontradas.size())});
  }
}

TEST_F(BusquedaTest, InsideTheCellWithLetterCase) {
  prueba::LlenarColumna(*t_, kCategoria, tdCategoria,
                        {"abcab", "ab", "Abc", "abab", "xyz", "", ""});
  t_->SetFilaSeleccionada(2, true);
  t_->SetFilaSeleccionada(5, true);
  struct Caso {
    int rg;
    Filas encontradas;
  };
  // "=" finds the cells the text occurs in, "<>" the others; "<" and ">" never match.
  for (const Caso& c : std::vector<Caso>{{0, {1, 2, 4}}, {3, {3, 5}}, {1, {}}, {2, {}}}) {
    SCOPED_TRACE(c.rg);
    OpcionesDeBusqueda& o = Colorear(kCategoria, "ab");
    o.rg = c.rg;
    o.cbCeldaCompleta = false;
    BuscarEnColumna(kCategoria);
    EXPECT_EQ(Coloreadas(kCategoria), c.encontradas);
  }

  struct Reemplazo {
    const char* por;
    Textos celdas;
    int contados;
  };
  // Every occurrence from left to right; the inserted text is not searched again; a cell
  // that is the search text is replaced whole.
  for (const Reemplazo& r : std::vector<Reemplazo>{
           {"x", {"xcx", "x", "Abc", "xx", "xyz", "", ""}, 5},
           {"aab", {"aabcaab", "aab", "Abc", "aabaab", "xyz", "", ""}, 5},
       }) {
    SCOPED_TRACE(r.por);
    prueba::LlenarColumna(*t_, kCategoria, tdCategoria,
                          {"abcab", "ab", "Abc", "abab", "xyz", "", ""});
    OpcionesDeBusqueda& o = Colorear(kCategoria, "ab");
    o.Edit1 = r.por;
    o.cbCeldaCompleta = false;
    o.cbReemplazar = true;
    BuscarEnColumna(kCategoria);
    EXPECT_EQ(Columna(*t_, kCategoria), r.celdas);
    const std::string n = std::to_string(r.contados);
    EXPECT_EQ(Mensajes(),
              Textos{"Encontrados con (ab):" + n + "\rReemplazados por (" + r.por + "): " + n});
    // With "Colorear" also checked the replaced cells are coloured.
    EXPECT_EQ(Coloreadas(kCategoria), (Filas{1, 2, 4}));
  }
}

TEST_F(BusquedaTest, ReplaceThenDeactivateThenColourTakePrecedence) {
  struct Caso {
    bool reemplazar, omitir, colorear;
    Textos celdas;
    Filas inactivas;
    Filas coloreadas;
    const char* mensaje;
  };
  const Textos original{"5", "5", "", "3", "7", "8", "5"};
  for (const Caso& c : std::vector<Caso>{
           {true,
            true,
            true,
            {"6", "5", "", "3", "7", "8", "6"},
            {2, 5},
            {},
            "Encontrados con (5):2\rReemplazados por (6): 2"},
           {false, true, true, original, {1, 2, 5, 7}, {}, "Casos desactivados: 2"},
           {false, false, true, original, {2, 5}, {1, 7}, "Encontrados: 2"},
       }) {
    SCOPED_TRACE(c.mensaje);
    prueba::LlenarColumna(*t_, kEntero, tdEntero, original);
    for (int i : {1, 7}) t_->SetFilaSeleccionada(i, true);
    OpcionesDeBusqueda& o = Colorear(kEntero, "5");
    o.Edit1 = "6";
    o.cbReemplazar = c.reemplazar;
    o.cbOmitir = c.omitir;
    o.cbColorear = c.colorear;
    BuscarEnColumna(kEntero);
    EXPECT_EQ(Columna(*t_, kEntero), c.celdas);
    EXPECT_EQ(Inactivas(), c.inactivas);
    EXPECT_EQ(Coloreadas(kEntero), c.coloreadas);
    EXPECT_EQ(Mensajes(), Textos{c.mensaje});
  }
}

TEST_F(BusquedaTest, ReplacingByAnEmptyTextEmptiesNumericCells) {
  dialogo_.opciones.Edit = "5";
  dialogo_.opciones.cbReemplazar = true;
  BuscarEnColumna(kEntero);
  EXPECT_EQ(Columna(*t_, kEntero), (Textos{"", "5", "", "3", "7", "8", ""}));
  EXPECT_EQ(Mensajes(), Textos{"Encontrados con (5):2\rReemplazados por (): 2"});
}

TEST_F(BusquedaTest, TheOtherCellsGetTheirValueAndTheirRowsActivated) {
  // Integer and real columns alike; a matching cell of an inactive row counts as another.
  dialogo_.opciones.Edit = "5";
  dialogo_.opciones.Edit1 = "6";
  dialogo_.opciones.Edit2 = "0,5";
  dialogo_.opciones.cbReemplazar = true;
  dialogo_.opciones.cbCasoContrario = true;
  dialogo_.opciones.cbActivarCasoContrario = true;
  Buscar({kEntero, 1, kReal, 7});
  EXPECT_EQ(Columna(*t_, kEntero), (Textos{"6", "1", "", "1", "1", "1", "6"}));
  EXPECT_EQ(Columna(*t_, kReal), (Textos{"0.5", "0.5", "", "0.5", "0.5", "0.5", "0.5"}));
  EXPECT_EQ(Inactivas(), Filas{});
  EXPECT_EQ(Mensajes(), Textos{"Encontrados con (5):2\rRemplazados por (6): 2\r"
                               "Reemplazados por caso contrario con (0,5): 10"});
}

TEST_F(BusquedaTest, DeactivatingReportsTheActiveRowsOfTheWholeTable) {
  dialogo_.opciones.Edit = "5";
  dialogo_.opciones.cbOmitir = true;
  dialogo_.opciones.cbActivarCasoContrario = true;
  Buscar({kEntero, 1, kEntero, 3});
  // Row 1 matches; row 2 holds 5 but is inactive, so it is another cell and is activated.
  EXPECT_EQ(Inactivas(), (Filas{1, 5}));
  EXPECT_EQ(Mensajes(), Textos{"Casos desactivados: 1\rCasos activados: 5"});
}

TEST_F(BusquedaTest, TheWalkGoesColumnByColumnAndRestoresTheSelection) {
  t_->SetVisible(kReal, false);
  // The walk suspends the display: no cell is written while the grid is shown.
  int escritasALaVista = 0;
  t_->FOnActualizar = [this, &escritasALaVista](int, int, const std::string&, const std::string&) {
    escritasALaVista += t_.grilla.visible ? 1 : 0;
  };
  const int repintadosAntes = t_.grilla.repintados;
  dialogo_.opciones.Edit = "";
  dialogo_.opciones.Edit1 = "1";
  dialogo_.opciones.cbReemplazar = true;
  Buscar({kEntero, 3, kCategoria, 4});
  // The hidden real column keeps its empty cell; the empty cells of the others are found.
  EXPECT_EQ(Columna(*t_, kEntero)[2], "1");
  EXPECT_EQ(Columna(*t_, kReal)[2], "");
  EXPECT_EQ(Columna(*t_, kCategoria)[2], "1");
  EXPECT_EQ(Mensajes(), Textos{"Encontrados con ():2\rReemplazados por (1): 2"});
  EXPECT_EQ(escritasALaVista, 0);
  EXPECT_TRUE(t_.grilla.visible);
  EXPECT_LE(t_.grilla.repintados - repintadosAntes, 1);
  EXPECT_TRUE(t_->FEditada);
  EXPECT_EQ(barras_, 1);
  EXPECT_EQ(t_->getSelection(), (TGridRect{kEntero, 3, kCategoria, 4}));
}

TEST_F(BusquedaTest, FindShowsEachCellAndGoesOnUnderTheCriteriaReadAgain) {
  TGrilla& t = *t_;
  t.AgregarFilas(93);
  t.AsignarColumna(6);
  std::vector<std::string> textos(100);
  textos[59] = "x";
  textos[89] = "y";
  textos[94] = "y";
  prueba::LlenarColumna(t, 6, tdCategoria, textos);
  t.SetEditada(false);
  const int visibles = t.FDisplay->VisibleRowCount();
  ASSERT_GT(visibles, 2);
  struct Visto {
    int fila, columna, superior;
    TGridRect seleccion;
    bool vista;
  };
  std::vector<Visto> vistos;
  dialogo_.opciones.Edit = "x";
  dialogo_.respuestas = {ResultadoOK, ResultadoOK, ResultadoOK};
  dialogo_.alMostrarse = [&](int vez, OpcionesDeBusqueda& o) {
    if (vez == 1) return;
    vistos.push_back(
        {t.FilaEncontrada, t.ColEncontrada, t.GetTopRow(), t.getSelection(), t_.grilla.visible});
    o.Edit = "y";  // find next under another text
  };
  Buscar({6, 1, 6, 100});
  ASSERT_EQ(vistos.size(), 3u);
  EXPECT_EQ(vistos[0].fila, 60);
  EXPECT_EQ(vistos[0].columna, 6);
  EXPECT_EQ(vistos[0].superior, std::max(60 - visibles / 2, 1));
  EXPECT_EQ(vistos[0].seleccion, (TGridRect{6, 61, 6, 100}));
  EXPECT_TRUE(vistos[0].vista);
  EXPECT_EQ(vistos[1].fila, 90);
  EXPECT_EQ(vistos[2].fila, 95);
  // The fourth showing was cancelled: the walk ended there, without a summary.
  EXPECT_EQ(dialogo_.mostrado, 4);
  EXPECT_EQ(Mensajes(), Textos{});
  EXPECT_FALSE(t.FEditada);
  EXPECT_EQ(t.getSelection(), (TGridRect{6, 1, 6, 100}));

  // Nothing found: the error box.
  dialogo_.mostrado = 0;
  dialogo_.alMostrarse = nullptr;
  dialogo_.respuestas = {ResultadoOK};
  dialogo_.opciones.Edit = "zz";
  Buscar({6, 1, 6, 100});
  EXPECT_EQ(dialogo_.mostrado, 1);
  ASSERT_EQ(ui_.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui_.ui.mensajes[0].tipo, TipoMensaje::Error);
  EXPECT_EQ(ui_.ui.mensajes[0].texto, "No se encontró ZZ");
}

TEST_F(BusquedaTest, CancelledAtOnceLeavesTheTableAlone) {
  dialogo_.respuestas = {ResultadoCancelar};
  dialogo_.opciones.Edit = "5";
  dialogo_.opciones.cbReemplazar = true;
  BuscarEnColumna(kEntero);
  EXPECT_EQ(Columna(*t_, kEntero), (Textos{"5", "5", "", "3", "7", "8", "5"}));
  EXPECT_EQ(Mensajes(), Textos{});
  EXPECT_EQ(barras_, 1);
  EXPECT_EQ(t_->getSelection(), (TGridRect{kEntero, 1, kEntero, 7}));
}

TEST_F(BusquedaTest, AReplacedCategoryLeavesTheList) {
  dialogo_.opciones.Edit = "abd";
  dialogo_.opciones.Edit1 = "zeta";
  dialogo_.opciones.cbReemplazar = true;
  const auto categoria = [this](const char* texto) {
    return t_->LeerCategorias(kCategoria).IndexOf(texto) >= 0;
  };
  ASSERT_TRUE(categoria("abd"));
  BuscarEnColumna(kCategoria);
  // Row 5 is inactive: its "abd" stays, and with it the category and the cell's code.
  EXPECT_EQ(Columna(*t_, kCategoria), (Textos{"ABC", "abc", "", " abc ", "abd", "Abc", "zeta"}));
  EXPECT_TRUE(categoria("abd"));
  EXPECT_TRUE(categoria("zeta"));
  EXPECT_TRUE(EsValido(t_->LeerValor(Row{5}, Col{kCategoria})));

  // No cell holds the replaced spellings any more: they leave the list.
  dialogo_.respuestas = {ResultadoOK};
  dialogo_.opciones.Edit = "ABC";
  BuscarEnColumna(kCategoria);
  for (const char* ido : {"ABC", "Abc", " abc "}) EXPECT_FALSE(categoria(ido)) << ido;
  for (const char* queda : {"abc", "abd", "zeta"}) EXPECT_TRUE(categoria(queda)) << queda;
}

TEST_F(BusquedaTest, ADateThatIsNoDateStopsTheCommandAtOnce) {
  struct Caso {
    int desde, hasta;
    const char* edit;
    const char* reemplazo;
    const char* mensaje;
  };
  for (const Caso& c : std::vector<Caso>{
           {kCategoria, kFecha, "abc", "z", "ABC no es una fecha válida"},
           {kFecha, kFecha, "01/02/2020", "hola", "hola no es una fecha válida"},
           {kFecha, kFecha, "", "", " no es una fecha válida"},
       }) {
    SCOPED_TRACE(c.mensaje);
    const Textos categorias = Columna(*t_, kCategoria);
    const Textos fechas = Columna(*t_, kFecha);
    barras_ = 0;
    OpcionesDeBusqueda& o = Nuevas(c.edit);
    o.Edit1 = c.reemplazo;
    o.cbReemplazar = true;
    Buscar({c.desde, 1, c.hasta, 7});
    ASSERT_EQ(ui_.ui.mensajes.size(), 1u);
    EXPECT_EQ(ui_.ui.mensajes[0].tipo, TipoMensaje::Informacion);
    EXPECT_EQ(ui_.ui.mensajes[0].texto, c.mensaje);
    // No summary, no status bar, no restoring: the selection stands where the walk stopped.
    EXPECT_EQ(barras_, 0);
    EXPECT_EQ(t_->getSelection().Left, kFecha);
    EXPECT_TRUE(t_.grilla.visible);
    // The cells changed before the stop stay changed; the undo step gives them back.
    t_->Undo();
    EXPECT_EQ(Columna(*t_, kCategoria), categorias);
    EXPECT_EQ(Columna(*t_, kFecha), fechas);
  }
}

TEST(FilaExtrema, ScrollsMarksAndWithCtrlDeactivates) {
  prueba::TablaDePrueba t(2, 200);
  const int visibles = t->FDisplay->VisibleRowCount();
  t->columna = 2;
  for (int fila : {-1, 0, 201}) {
    IrAFilaExtrema(*t, fila, true);
    EXPECT_EQ(t->FilaEncontrada, -1) << fila;
    EXPECT_EQ(t->Fcasosdesactivados, 0);
  }
  for (int fila : {3, 150}) {
    const int repintados = t.grilla.repintados;
    IrAFilaExtrema(*t, fila, false);
    EXPECT_EQ(t->GetTopRow(), std::max(fila - visibles / 2, 1));
    EXPECT_EQ(t->FilaEncontrada, fila);
    EXPECT_EQ(t->ColEncontrada, 2);
    EXPECT_GT(t.grilla.repintados, repintados);
    EXPECT_TRUE(t->GetFilaSeleccionada(fila));
  }
  // With Ctrl the row goes inactive and the window is asked for its status line again.
  const int pinturas = t.grilla.pinturasDelDueno;
  IrAFilaExtrema(*t, 150, true);
  EXPECT_FALSE(t->GetFilaSeleccionada(150));
  EXPECT_GT(t.grilla.pinturasDelDueno, pinturas);
}

}  // namespace search_replace_test
}  // namespace corvana
