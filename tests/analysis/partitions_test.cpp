// Partitions end to end without a window: the keys the selector builds for each column type
// and the records the operator then selects for them, the progress caption and key services
// of a run, retiring and reinstating partitions, the partition filter, how keys are shown,
// and the selector's tools for finding variables (text filter, groups, lists of names).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "data/table/grid_column.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace partitions_test {

using Textos = std::vector<std::string>;
using Registros = std::vector<std::vector<int>>;

// Accepts at once: the lists are what the test put into them.
class SelectorAceptado final : public TSelvar {
 public:
  int Mostrar() override { return ResultadoAceptar; }
};

// A table of five records and four columns; each test gives the columns it needs.
class Particiones : public ::testing::Test {
 protected:
  // The table is handed over twice, through the global lastdata and to the operator itself. Both
  // must point to the same table, or the keys and the records selected for them would come from
  // different data.
  Particiones() {
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    // Called once for each partition that is processed. It appends to claves and registros
    // together, so registros[i] always holds the records of claves[i]; RegistrosDe counts from 1.
    op.Algoritmo = [this](TOperGen& o) {
      claves.push_back(o.ClaveActiva());
      registros.emplace_back();
      for (int k = 1; k <= o.RegistrosDe.Count(); ++k)
        registros.back().push_back(o.RegistrosDe.Getvalue(k));
      if (o.PrimeraClave(o.ClaveActiva())) primeras.push_back(o.ClaveActiva());
      if (o.UltimaClave(o.ClaveActiva())) ultimas.push_back(o.ClaveActiva());
    };
  }
  // lastdata is global and outlives the fixture. This body runs before the members are destroyed,
  // so the pointer is cleared while the table still exists.
  ~Particiones() override { lastdata = nullptr; }

  void Columna(int j, const std::string& etiqueta, TTipoDato tipo, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tipo, valores);
  }

  // Resets the selector to the table and sends the labels, one after another, to the
  // by-variables, as the user would.
  void Particionar(const Textos& etiquetas) {
    s.BtnResetClick();
    // The order of the labels is the order of the key's parts: "Sexo" then "Edad" gives keys such
    // as "F:1".
    for (const std::string& etiqueta : etiquetas) {
      // The earlier selection is dropped first, so that each pass sends just the variable with
      // this label.
      s.ListaVar.clearSelection();
      for (int i = 0; i < s.ListaVar.count(); ++i)
        if (s.ListaVar.Texto(i) == etiqueta) s.ListaVar.Setselected(i, true);
      s.ClickEnListaVar();
      s.Pasar(TCajaDeRol::By);
    }
  }

  // Picks items by their text and replaces the earlier selection. A text that is not in the list
  // is passed over in silence, so a misspelt key shows up only in later expectations.
  void Seleccionar(TListaCod& lista, const Textos& textos) {
    lista.clearSelection();
    for (int i = 0; i < lista.count(); ++i)
      if (std::ranges::find(textos, lista.Texto(i)) != textos.end()) lista.Setselected(i, true);
  }

  bool Correr() { return op.Ejecutar(); }

  // Members are built in this order and destroyed in reverse: the interface doubles and the
  // decimal point are in place before the table, selector and operator exist, and the operator
  // goes before the table it points to.
  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{4, 5};
  SelectorAceptado s;
  TOperGen op;
  Textos claves, primeras, ultimas;
  Registros registros;
};

// The longest value, 100, sets the width at 3, so 7 becomes "007" and 12 becomes "012". With equal
// widths the order of the texts is also the order of the numbers; unpadded, "7" would sort after
// "100". Repeated values give a single key.
TEST_F(Particiones, EnterosRellenosConCeros) {
  Columna(1, "Dosis", tdEntero, {"7", "100", "12", "7", "12"});
  Particionar({"Dosis"});
  EXPECT_EQ(s.listaClaves.items(), (Textos{"007", "012", "100"}));
  EXPECT_EQ(s.LongitudClaves, Textos{"3"});
  EXPECT_EQ(s.ContadorDeClaves, "(3)");
  EXPECT_TRUE(s.modificado());

  ASSERT_TRUE(Correr());
  EXPECT_EQ(claves, (Textos{"007", "012", "100"}));
  // Rows 1 and 4 hold 7, rows 3 and 5 hold 12 and row 2 holds 100, in the order of the keys and
  // not of the rows.
  EXPECT_EQ(registros, (Registros{{1, 4}, {3, 5}, {2}}));
  EXPECT_EQ(op.ClaveDe(1), "007");
  EXPECT_EQ(primeras, Textos{"007"});
  EXPECT_EQ(ultimas, Textos{"100"});
}

TEST_F(Particiones, RealesConLosDecimalesDeLaColumnaYElSeparadorVigente) {
  struct Caso {
    char separador;
    Textos celdas;
    Textos esperadas;
  };
  // With two decimals 10.25 takes 5 characters and 2.5 becomes "2.50", which takes 4, so one space
  // is put before it. Reals are padded with spaces where integers get zeros.
  const Caso casos[] = {
      {'.', {"2.5", "10.25", "2.5"}, {" 2.50", "10.25"}},
      {',', {"2,5", "10,25", "2,5"}, {" 2,50", "10,25"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.separador);
    // Replaces the fixture's setting for one pass of the loop. It has to be in force before the
    // cells are typed and stay until the run ends, because both the cell texts and the keys carry
    // the separator.
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal(c.separador)};
    Columna(1, "Dosis", tdReal, c.celdas);
    tabla->GrabarDecimales(1, 2);
    Particionar({"Dosis"});
    EXPECT_EQ(s.listaClaves.items(), c.esperadas);
    EXPECT_EQ(s.LongitudClaves, Textos{"5"});
    // The algorithm appends to these lists, so without clearing them the second pass would find
    // four groups of records instead of two.
    claves.clear();
    registros.clear();
    ASSERT_TRUE(Correr());
    EXPECT_EQ(registros, (Registros{{1, 3}, {2}}));
  }
}

// Each category is its own key, in text order: "a" stays "a" although the longest, "bb", has two
// characters.
TEST_F(Particiones, CategoriasOrdenadasYSinRelleno) {
  Columna(1, "Sitio", tdCategoria, {"b", "a", "bb", "a", "b"});
  Particionar({"Sitio"});
  EXPECT_EQ(s.listaClaves.items(), (Textos{"a", "b", "bb"}));
  EXPECT_EQ(s.LongitudClaves, Textos{"2"});  // recorded, not used
  ASSERT_TRUE(Correr());
  EXPECT_EQ(registros, (Registros{{2, 4}, {1, 5}, {3}}));
}

// A day number with a fraction packs into more than 8 characters; the other dates are then
// padded with "0" to its width, and the records still find their partitions.
TEST_F(Particiones, FechasEmpaquetadasAunMasLargasQueOcho) {
  const std::string m = "\xC3\xBF";  // the date mark
  Columna(1, "Dia", tdfecha, {"43831", "43832", "43831"});
  Particionar({"Dia"});
  // The mark is one character stored in two bytes, and widths count characters: mark, five digits
  // and mark make 7, and one space brings the key to 8.
  EXPECT_EQ(s.listaClaves.items(), (Textos{" " + m + "43831" + m, " " + m + "43832" + m}));
  EXPECT_EQ(s.LongitudClaves, Textos{"8"});

  Columna(1, "Dia", tdfecha, {"43831", "43832", "43831", "43831.5"});
  Particionar({"Dia"});
  // The padding is done in two steps. "43831.5" between its marks takes 9 characters; the shorter
  // dates first get their space up to 8 and then a "0" up to 9, which gives "0 " before the mark.
  EXPECT_EQ(s.listaClaves.items(),
            (Textos{"0 " + m + "43831" + m, "0 " + m + "43832" + m, m + "43831.5" + m}));
  EXPECT_EQ(s.LongitudClaves, Textos{"9"});
  ASSERT_TRUE(Correr());
  // Row 5 never received a date, so it is in none of the partitions.
  EXPECT_EQ(registros, (Registros{{1, 3}, {2}, {4}}));
}

// The keys are the product of the values of each variable, 2 by 3, with the last variable changing
// fastest. No record has F:3 or M:2, so the algorithm is not called for them and four of the six
// keys are processed.
TEST_F(Particiones, DosVariablesDanTodasLasCombinacionesYLasVaciasSeSaltan) {
  Columna(1, "Sexo", tdCategoria, {"F", "F", "M", "M", "F"});
  Columna(2, "Edad", tdEntero, {"1", "2", "3", "1", "1"});
  Particionar({"Sexo", "Edad"});
  EXPECT_EQ(s.listaClaves.items(), (Textos{"F:1", "F:2", "F:3", "M:1", "M:2", "M:3"}));
  EXPECT_EQ(s.LongitudClaves, (Textos{"1", "1"}));

  ASSERT_TRUE(Correr());
  EXPECT_EQ(claves, (Textos{"F:1", "F:2", "M:1", "M:3"}));
  EXPECT_EQ(registros, (Registros{{1, 5}, {2}, {4}, {3}}));
  // An empty combination is skipped without telling the user.
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_EQ(op.GetEncabezamientoClaveActiva(), "Sexo*Edad = ");
  const Textos& p = ui.ui.progreso;
  // The caption counts positions in the whole key list, skipped ones included: M:3 is the fourth
  // partition processed but shows as 6 of 6.
  EXPECT_NE(std::ranges::find(p, "FijarTitulo(Procesando partición : Sexo*Edad = F:1 (1/6))"),
            p.end());
  EXPECT_NE(std::ranges::find(p, "FijarTitulo(Procesando partición : Sexo*Edad = M:3 (6/6))"),
            p.end());
  // The key services see the list's ends, even when the first or last partition is empty.
  EXPECT_EQ(primeras, Textos{"F:1"});
  EXPECT_EQ(ultimas, Textos{"M:3"});
}

TEST_F(Particiones, UnValorPerdidoOUnRegistroInactivoNoEntranANingunaParticion) {
  Columna(1, "Edad", tdEntero, {"1", "", "9", "1", "2"});
  // The record is switched off before the keys are built, since they come from the active records
  // only. Row 3 holds the only 9, so that value gives no key, and the empty cell in row 2 gives
  // none either.
  tabla->SetFilaSeleccionada(3, false);
  Particionar({"Edad"});
  EXPECT_EQ(s.listaClaves.items(), (Textos{"1", "2"}));  // no key for the inactive 9
  ASSERT_TRUE(Correr());
  EXPECT_EQ(registros, (Registros{{1, 4}, {5}}));
}

// An undefined column adds an empty part of width 0, but its separator stays in the key. It does
// not restrict the records: row 3 has no text in "Nada" and still enters ":F". Rows 4 and 5 stay
// out because they have no "Sexo".
TEST_F(Particiones, UnaVariableIndefinidaDaUnaParteVacia) {
  Columna(1, "Nada", tdIndefinido, {"x", "y"});
  Columna(2, "Sexo", tdCategoria, {"F", "M", "F"});
  Particionar({"Nada", "Sexo"});
  EXPECT_EQ(s.listaClaves.items(), (Textos{":F", ":M"}));
  EXPECT_EQ(s.LongitudClaves, (Textos{"0", "1"}));
  ASSERT_TRUE(Correr());
  EXPECT_EQ(registros, (Registros{{1, 3}, {2}}));

  // After another by-variable it keeps that one's width.
  Columna(3, "Dosis", tdEntero, {"10", "5", "10"});
  Particionar({"Dosis", "Nada"});
  EXPECT_EQ(s.listaClaves.items(), (Textos{"05:", "10:"}));
  EXPECT_EQ(s.LongitudClaves, (Textos{"2", "2"}));
}

TEST_F(Particiones, RetirarYReincorporar) {
  Columna(1, "Dosis", tdEntero, {"7", "100", "12", "7"});
  Particionar({"Dosis"});
  Seleccionar(s.listaClaves, {"012", "100"});
  s.RetirarClaves();
  EXPECT_EQ(s.listaClaves.items(), Textos{"007"});
  EXPECT_EQ(s.ListaClavesRetiradas.items(), (Textos{"012", "100"}));
  // This counter shows just the number of keys still to be processed. The two below give the items
  // in each list with the selected ones in parentheses, so "2(0)" means two retired keys and none
  // selected.
  EXPECT_EQ(s.ContadorDeClaves, "(1)");
  EXPECT_EQ(s.ContadorDeParticiones, "1(0)");
  EXPECT_EQ(s.ContadorDeRetiradas, "2(0)");

  Seleccionar(s.ListaClavesRetiradas, {"100"});
  s.ReincorporarClaves();
  EXPECT_EQ(s.listaClaves.items(), (Textos{"007", "100"}));
  EXPECT_EQ(s.ListaClavesRetiradas.items(), Textos{"012"});
  EXPECT_EQ(s.ContadorDeClaves, "(2)");

  // Retired partitions are not processed.
  ASSERT_TRUE(Correr());
  EXPECT_EQ(claves, (Textos{"007", "100"}));

  // Returning a by-variable rebuilds the list and empties the retired one.
  Seleccionar(s.ListaBy, {"Dosis"});
  s.Limpiarlista(s.ListaBy);
  EXPECT_TRUE(s.listaClaves.items().empty());
  EXPECT_TRUE(s.ListaClavesRetiradas.items().empty());
  EXPECT_EQ(s.ContadorDeClaves, "(0)");
}

// With every key retired the run is not empty. It makes one pass with the empty key over all
// active records; row 2 is inactive and so is missing from the group.
TEST_F(Particiones, RetirarTodasCorreTodosLosRegistrosActivosDeUnaVez) {
  Columna(1, "Dosis", tdEntero, {"7", "100", "12", "7", "12"});
  tabla->SetFilaSeleccionada(2, false);
  Particionar({"Dosis"});
  s.listaClaves.selectall();
  s.RetirarClaves();
  EXPECT_EQ(s.ContadorDeClaves, "(0)");
  ASSERT_TRUE(Correr());
  EXPECT_EQ(claves, Textos{""});
  EXPECT_EQ(registros, (Registros{{1, 3, 4, 5}}));
}

TEST_F(Particiones, LimpiarVaciaLasTresListas) {
  Columna(1, "Dosis", tdEntero, {"7", "100"});
  Particionar({"Dosis"});
  // One key is retired first so that both lists have contents; otherwise an empty retired list
  // after the reset would prove nothing.
  s.listaClaves.Setselected(0, true);
  s.RetirarClaves();
  s.BtnResetClick();
  EXPECT_EQ(s.listaClaves.count(), 0);
  EXPECT_EQ(s.ListaClavesRetiradas.count(), 0);
  EXPECT_TRUE(s.LongitudClaves.empty());
}

TEST_F(Particiones, ElFiltroDeParticionesMarcaAmbasListas) {
  Columna(1, "Dosis", tdEntero, {"7", "100", "12"});
  Particionar({"Dosis"});
  Seleccionar(s.listaClaves, {"100"});
  s.RetirarClaves();
  struct Caso {
    std::string texto;
    ModoDeBusqueda modo;
    std::string particiones, retiradas;
  };
  // The active keys are 007 and 012 and the retired one is 100. "0" begins both active keys; "00"
  // ends only 100; "1" appears in 012 and in 100. An empty text selects nothing instead of
  // matching everything, which also clears the marks left by the case before.
  const Caso casos[] = {
      {"0", ModoDeBusqueda::AlComienzo, "2(2)", "1(0)"},
      {"00", ModoDeBusqueda::AlFinal, "2(0)", "1(1)"},
      {"1", ModoDeBusqueda::EnCualquierParte, "2(1)", "1(1)"},
      {"", ModoDeBusqueda::EnCualquierParte, "2(0)", "1(0)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    s.TextoDelFiltroDeClaves = c.texto;
    s.ModoDelFiltroDeClaves = c.modo;
    s.ReaplicarFiltroDeClaves();
    EXPECT_EQ(s.ContadorDeParticiones, c.particiones);
    EXPECT_EQ(s.ContadorDeRetiradas, c.retiradas);
  }
}

TEST_F(Particiones, ElHintSigueAlElementoPulsado) {
  Columna(1, "Dosis", tdEntero, {"7", "100"});
  Particionar({"Dosis"});
  s.listaClaves.setItemIndex(1);
  s.ClickEnListaDeClaves(s.listaClaves);
  EXPECT_EQ(s.listaClaves.gethint(), "100");
  EXPECT_TRUE(s.listaClaves.getshowhint());
  // With no current item the hint has to be emptied, or it would go on showing "100" from the
  // earlier click.
  s.listaClaves.setItemIndex(-1);
  s.ClickEnListaDeClaves(s.listaClaves);
  EXPECT_EQ(s.listaClaves.gethint(), "");
}

TEST(ClavesVisibles, LasFechasEmpaquetadasSeMuestranComoFechas) {
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
  const std::string m = "\xC3\xBF";
  const std::string fecha = RtlFormat::FechaATexto(43831, MisFormatingSettings);
  EXPECT_EQ(fecha, "01/01/2020");
  // Each part is converted by itself: the padding before the mark disappears along with the marks,
  // and the ":2" of the other variable is left alone.
  EXPECT_EQ(TSelvar::ClaveParaMostrar(" " + m + "43831" + m + ":2"), fecha + ":2");
  EXPECT_EQ(TSelvar::ClaveParaMostrar("F:" + m + "43831" + m), "F:" + fecha);
  EXPECT_EQ(TSelvar::ClaveParaMostrar("007"), "007");
  // A marked part that is no day number is shown as stored.
  EXPECT_EQ(TSelvar::ClaveParaMostrar(m + "abc" + m), m + "abc" + m);
}

// --- Finding variables.

class BuscarVariables : public ::testing::Test {
 protected:
  // The labels and lastdata are set before the reset so that the list shows them. Its item 0 is
  // "Caso", so column j of the table is item j of ListaVar and four columns make five items.
  BuscarVariables() {
    const char* etiquetas[] = {"PesoSeco", "peso_final", "Sobrepeso", "Altura"};
    for (int j = 1; j <= 4; ++j) tabla->GrabarEtiqueta(j, etiquetas[j - 1]);
    lastdata = tabla.tabla.get();
    s.BtnResetClick();
  }
  // Both globals can point to tables that end with a test, one of them local to a test body.
  // Clearing them here keeps the next test from starting with a stale pointer.
  ~BuscarVariables() override {
    lastdata = nullptr;
    GrillaCopiadaAlClipboard = nullptr;
  }
  Textos Seleccionadas() const {
    Textos t;
    for (int i = 0; i < s.ListaVar.count(); ++i)
      if (s.ListaVar.Getselected(i)) t.push_back(s.ListaVar.Texto(i));
    return t;
  }

  prueba::UiDePrueba ui;
  prueba::TablaDePrueba tabla{4, 3};
  SelectorAceptado s;
};

// "Sobrepeso" contains the text but does not begin with it, so it is never matched. With case
// respected "PesoSeco" drops out too, which shows that reapplying the filter removes marks as well
// as adding them.
TEST_F(BuscarVariables, ElFiltroDeTextoConYSinTipografia) {
  s.TextoDelFiltro = "peso";
  s.ModoDelFiltro = ModoDeBusqueda::AlComienzo;
  s.SensibleALaTipografia = false;
  s.ReaplicarFiltro();
  EXPECT_EQ(Seleccionadas(), (Textos{"PesoSeco", "peso_final"}));
  EXPECT_EQ(s.ListaSeleccion.items(), (Textos{"PesoSeco", "peso_final"}));
  EXPECT_EQ(s.ContadorDeVariables, "5(2)");
  s.SensibleALaTipografia = true;
  s.ReaplicarFiltro();
  EXPECT_EQ(Seleccionadas(), Textos{"peso_final"});
}

TEST_F(BuscarVariables, ElGrupoSeleccionaSusColumnasYDejaLasQueNoTienenGrupos) {
  tabla->LeerColumnas(1)->Atributos->grupos = {"raiz"};
  tabla->LeerColumnas(2)->Atributos->grupos = {"hoja", "raiz"};
  tabla->LeerColumnas(3)->Atributos->grupos = {"hoja"};
  // Called after the groups are written, so that the selector gathers them again. "raiz" belongs
  // to two columns but is listed once.
  s.actualizar();
  EXPECT_EQ(s.GruposDeColumnas, (std::set<std::string>{"hoja", "raiz"}));
  for (int i : {0, 3, 4}) s.ListaVar.Setselected(i, true);  // Caso, Sobrepeso, Altura
  s.SeleccionarGrupo("raiz");
  // Columns 1 and 2 belong to the group and become selected. "Sobrepeso" has only another group,
  // so its mark is removed, while "Caso" and "Altura" have no groups and keep the marks they had.
  EXPECT_EQ(Seleccionadas(), (Textos{"Caso", "PesoSeco", "peso_final", "Altura"}));
  EXPECT_EQ(s.ContadorDeVariables, "5(4)");
  EXPECT_EQ(s.ListaSeleccion.count(), 4);
}

TEST_F(BuscarVariables, NombresDeUnArchivoDeTexto) {
  prueba::CarpetasDePrueba carpetas;
  tabla->FFileName = carpetas.Ruta("ensayo.cdb2");
  // The names differ in case and order from the table, and one matches no column. Matching ignores
  // case, the unknown name is passed over and left out of the count, and the result follows the
  // order of the list, not of the file.
  const std::string ruta = carpetas.Escribir("nombres.txt", "altura\r\nNoExiste\r\nPesoSeco\r\n");
  ui.ui.archivos = {ruta};
  s.SeleccionarDesdeArchivo();
  ASSERT_EQ(ui.ui.pedidos.size(), 1u);
  // The file request starts in the folder of the table's own file, given without a final slash.
  EXPECT_EQ(ui.ui.pedidos[0].carpeta + "/", carpetas.Raiz());
  EXPECT_EQ(Seleccionadas(), (Textos{"PesoSeco", "Altura"}));
  EXPECT_EQ(s.ListaSeleccion.items(), (Textos{"PesoSeco", "Altura"}));
  // The list is scrolled to the first variable found, "PesoSeco", which is item 1.
  EXPECT_EQ(s.ListaVar.getTopIndex(), 1);
  EXPECT_EQ(ui.ui.Textos(), Textos{"Número de variables seleccionadas: 2 "});

  // Cancelling ends the command; a file that cannot be read says so.
  ui.ui.archivos = {std::nullopt, carpetas.Ruta("falta.txt")};
  s.SeleccionarDesdeArchivo();
  EXPECT_EQ(ui.ui.mensajes.size(), 1u);
  s.SeleccionarDesdeArchivo();
  ASSERT_EQ(ui.ui.mensajes.size(), 2u);
  EXPECT_EQ(ui.ui.mensajes[1].tipo, TipoMensaje::Error);
}

TEST(NombresDelPortapapeles, SeparadoresSegunHayaTabulador) {
  // A tab in the text changes the rule: "A B" with a tab before "C" stays whole, while commas and
  // semicolons separate names when there is no tab. Line ends separate in both cases, names lose
  // their outer spaces, and the empty piece between two tabs is dropped.
  const std::pair<std::string, Textos> casos[] = {
      {"A, B;C", {"A", "B", "C"}},
      {"A B\tC", {"A B", "C"}},
      {"  x \r\ny\n", {"x", "y"}},
      {"uno\t dos \t\ttres\r\n", {"uno", "dos", "tres"}},
      {"", {}},
  };
  for (const auto& [texto, nombres] : casos) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(NombresDelPortapapeles(texto), nombres);
  }
}

TEST_F(BuscarVariables, LaMemoriaPrefiereElRangoCopiado) {
  // No range has been copied yet, so the answer simply follows the argument. Once there is one,
  // the answer is true even for false, as checked further down.
  EXPECT_FALSE(TSelvar::MemoriaDisponible(false));
  EXPECT_TRUE(TSelvar::MemoriaDisponible(true));

  s.SeleccionarDesdeMemoria("Sobrepeso; altura");
  EXPECT_EQ(Seleccionadas(), (Textos{"Sobrepeso", "Altura"}));

  prueba::TablaDePrueba copiada{3, 4};
  copiada->LeerColumnas(2)->setTipoDato(tdCategoria);
  const char* textos[] = {"peso_final", "x", "PESOSECO", "Altura"};
  for (int i = 1; i <= 4; ++i) copiada->LeerColumnas(2)->SetString(i, textos[i - 1]);
  GrillaCopiadaAlClipboard = copiada.tabla.get();
  GrillaCopiadaSeleccion = {2, 1, 3, 3};  // columns 2 to 3, rows 1 to 3
  // Row 4, "Altura", lies outside the range and is not read. Column 3 was left empty, so the names
  // are those of column 2.
  EXPECT_EQ(NombresDelRangoCopiado(), (Textos{"peso_final", "x", "PESOSECO"}));
  EXPECT_TRUE(TSelvar::MemoriaDisponible(false));
  // The text passed is ignored because a copied range exists: "Sobrepeso" ends up unselected.
  // "PESOSECO" finds its column despite the case, "x" finds none, and the selection of the earlier
  // call is replaced.
  s.SeleccionarDesdeMemoria("Sobrepeso");
  EXPECT_EQ(Seleccionadas(), (Textos{"PesoSeco", "peso_final"}));
  EXPECT_EQ(ui.ui.Textos().back(), "Número de variables seleccionadas: 2 ");
}

}  // namespace partitions_test
}  // namespace corvana
