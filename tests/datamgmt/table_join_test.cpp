// The join by key columns without widgets: the matching of key types and decimals and its
// undoing, the cases of one join each (types brought together, earliest active row, letter
// case, labels and suffixes, inactive and unmatched rows, two keys, nothing to bring), and a
// 200-row join against R's match().
#include "datamgmt/table_join.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/table/grid_column.h"
#include "datamgmt/key_matching.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/datamgmt/table_join_reference.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace table_join_test {

using Textos = std::vector<std::string>;

// The defaults let a case give the label alone, as in {{"id"}, {"peso"}}, where a test needs a
// table just for its column labels.
struct ColumnaDeCaso {
  std::string etiqueta;
  TTipoDato tipo = tdCategoria;
  int decimales = 0;
  Textos celdas;
};

// Tabla reads the first column to learn the row count, so a case that becomes a Tabla needs at
// least one column. The numbers in inactivas count rows from 1 and go unchanged to
// SetFilaSeleccionada.
struct TablaDeCaso {
  std::vector<ColumnaDeCaso> columnas;
  std::vector<int> inactivas;
};

// A table of the columns (all of one length) with its inactive rows, not edited.
struct Tabla : prueba::TablaDePrueba {
  // The base gets its size from the case, with the first column's cell count standing for the
  // whole table. Columns of another length would not fit the grid made here.
  explicit Tabla(const TablaDeCaso& caso)
      : prueba::TablaDePrueba(static_cast<int>(caso.columnas.size()),
                              static_cast<int>(caso.columnas.front().celdas.size())) {
    // The first star gives this object and the second applies the fixture's own operator, which
    // yields the grid.
    TGrilla& t = **this;
    for (std::size_t k = 0; k < caso.columnas.size(); ++k) {
      const ColumnaDeCaso& c = caso.columnas[k];
      const int j = static_cast<int>(k) + 1;
      prueba::LlenarColumna(t, j, c.tipo, c.celdas);
      t.GrabarEtiqueta(j, c.etiqueta);
      t.GrabarDecimales(j, c.decimales);
      // The alignment is set explicitly because Atributos compares it: left for categories, right
      // for the numeric columns.
      t.GrabarAlineacion(j, c.tipo == tdCategoria ? taLeftJustify : taRightJustify);
    }
    // A new grid starts with two columns.
    t.GrabarNroCampos(static_cast<int>(caso.columnas.size()));
    for (const int i : caso.inactivas) t.SetFilaSeleccionada(i, false);
    // Cleared after the filling and the row selection, so that a later look at FEditada tells what
    // the matching or the join did and not what the set-up did.
    t.SetEditada(false);
  }
};

// Every column as its label and stored texts.
std::vector<std::pair<std::string, Textos>> Contenido(const TGrilla& t) {
  // Labels and cells are kept in column order, so one comparison with the expected value also
  // catches an extra, missing or misplaced column.
  std::vector<std::pair<std::string, Textos>> c;
  for (int j = 1; j <= t.LeerNroCampos(); ++j)
    c.emplace_back(t.LeerEtiqueta(j), prueba::Columna(t, j));
  return c;
}

// Each column's type, decimals and alignment.
std::vector<TMisAtributos> Atributos(const TGrilla& t) {
  std::vector<TMisAtributos> a;
  // The braces follow the member order of TMisAtributos, which is decimals, type and alignment.
  // These are the values a matching may change and must put back.
  for (int j = 1; j <= t.LeerNroCampos(); ++j)
    a.push_back({t.LeerDecimales(j), t.LeerTipoDato(j), t.LeerAlineacion(j)});
  return a;
}

// Every source column but the key columns (the first `claves` ones) checked.
TOpcionesUnion TodasMarcadas(const TablaDeCaso& fuente, std::size_t claves) {
  // Columns are checked by label, spelled as in the source. Starting at `claves` assumes that the
  // keys come first in the source table; the other options keep their defaults.
  TOpcionesUnion o;
  for (std::size_t k = claves; k < fuente.columnas.size(); ++k)
    o.marcadas.insert(fuente.columnas[k].etiqueta);
  return o;
}

// Builds a whole table and not just a key: the key columns come first, the columns to bring
// follow, and inactive rows are optional.
TablaDeCaso Clave(std::vector<ColumnaDeCaso> columnas, std::vector<int> inactivas = {}) {
  return {std::move(columnas), std::move(inactivas)};
}

class UnionDeTablas : public ::testing::Test {
 protected:
  // Both members live as long as one test. The decimal separator is fixed to a point because the
  // cells are written as "2.46", whatever the machine's regional settings are.
  prueba::UiDePrueba ui;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
};

struct CasoDeUnion {
  const char* nombre;
  TablaDeCaso destino;
  TablaDeCaso fuente;
  // The loop turns this into the column numbers 1 to claves, so the keys must lead in both tables
  // and stand in the same order.
  int claves = 1;  // the first columns of both tables
  // A plain function pointer is enough because the lambdas capture nothing. Null leaves the
  // options as TodasMarcadas built them.
  void (*opciones)(TOpcionesUnion&) = nullptr;
  // Lists the target's columns after the join, untouched keys included. A brought column comes
  // last, and a row without a match holds an empty text in it.
  std::vector<std::pair<std::string, Textos>> esperado;
};

// With the suffix T2 this label would need 37 characters. Cut back to 35 it equals the label the
// target already has, so the expected label keeps 34 characters and ends in "1".
const std::string k35 = "abcdefghijklmnopqrstuvwxyz012345678";

// Each case runs through the same steps on new tables: match the keys, join, then check the
// contents, the restored key attributes and the edited marks.
TEST_F(UnionDeTablas, CasosDeUnaUnion) {
  const ColumnaDeCaso entero5{"id", tdEntero, 0, {"5", "7"}};
  // At one decimal 2.46 becomes 2.5 and meets the target's key, while 2.34 becomes 2.3 and misses
  // 2.4. Among the source keys 1, 1, 1, 2 with rows 1 and 4 inactive, key 1 takes "b" from row 2
  // and key 2 finds no active row. With two keys, (1, x), (1, y) and (2, x) meet source rows 2, 3
  // and 1, which gives q, r, p.
  const CasoDeUnion casos[] = {
      {"integer target key 5 meets the real source key 5.00",
       Clave({entero5}),
       Clave({{"id", tdReal, 2, {"5.00", "6.00"}}, {"peso", tdReal, 2, {"1.5", "2.5"}}}),
       1,
       nullptr,
       {{"id", {"5", "7"}}, {"peso", {"1.5", ""}}}},
      {"a 1-decimal target 2.5 meets the source 2.46",
       Clave({{"x", tdReal, 1, {"2.5", "2.4"}}}),
       Clave({{"x", tdReal, 2, {"2.46", "2.34"}}, {"v", tdCategoria, 0, {"a", "b"}}}),
       1,
       nullptr,
       {{"x", {"2.5", "2.4"}}, {"v", {"a", ""}}}},
      {"of equal source keys the earliest active row supplies",
       Clave({{"k", tdEntero, 0, {"1", "2"}}}),
       Clave(
           {{"k", tdEntero, 0, {"1", "1", "1", "2"}}, {"v", tdCategoria, 0, {"a", "b", "c", "d"}}},
           {1, 4}),
       1,
       nullptr,
       {{"k", {"1", "2"}}, {"v", {"b", ""}}}},
      {"ABC meets abc while letter case is ignored",
       Clave({{"k", tdCategoria, 0, {"ABC", "x"}}}),
       Clave({{"k", tdCategoria, 0, {"abc", "Abc"}}, {"v", tdCategoria, 0, {"1", "2"}}}),
       1,
       nullptr,
       {{"k", {"ABC", "x"}}, {"v", {"1", ""}}}},
      {"ABC does not meet abc while letter case counts",
       Clave({{"k", tdCategoria, 0, {"ABC", "abc"}}}),
       Clave({{"k", tdCategoria, 0, {"abc", "Abc"}}, {"v", tdCategoria, 0, {"1", "2"}}}),
       1,
       [](TOpcionesUnion& o) { o.cbCaseSensitive = true; },
       {{"k", {"ABC", "abc"}}, {"v", {"", "1"}}}},
      {"a brought peso beside a target peso is labelled peso1",
       Clave({{"k", tdEntero, 0, {"1"}}, {"peso", tdReal, 2, {"70"}}}),
       Clave({{"k", tdEntero, 0, {"1"}}, {"peso", tdReal, 2, {"80"}}}),
       1,
       nullptr,
       {{"k", {"1"}}, {"peso", {"70"}}, {"peso1", {"80"}}}},
      {"with Sobrescribir the target peso receives and a missing key keeps its cell",
       Clave({{"k", tdEntero, 0, {"1", "", "3"}}, {"peso", tdReal, 2, {"10", "20", "30"}}}),
       Clave({{"k", tdEntero, 0, {"3", "1", "2"}}, {"PESO", tdReal, 2, {"5", "6", "7"}}}),
       1,
       [](TOpcionesUnion& o) { o.cbsobreescribir = true; },
       {{"k", {"1", "", "3"}}, {"peso", {"6", "20", "5"}}}},
      {"the suffix follows the label, trimmed",
       Clave({{"k", tdEntero, 0, {"1"}}}),
       Clave({{"k", tdEntero, 0, {"1"}}, {"peso", tdReal, 2, {"80"}}}),
       1,
       [](TOpcionesUnion& o) { o.lbID = "T2 "; },
       {{"k", {"1"}}, {"pesoT2", {"80"}}}},
      {"a label of 35 characters with a suffix is cut and made unique",
       Clave({{"k", tdEntero, 0, {"1"}}, {k35, tdEntero, 0, {"4"}}}),
       Clave({{"k", tdEntero, 0, {"1"}}, {k35, tdEntero, 0, {"9"}}}),
       1,
       [](TOpcionesUnion& o) { o.lbID = "T2 "; },
       {{"k", {"1"}}, {k35, {"4"}}, {k35.substr(0, 34) + "1", {"9"}}}},
      {"inactive target rows are never written, unmatched rows keep their cells",
       Clave({{"k", tdEntero, 0, {"1", "2", "3"}}, {"v", tdCategoria, 0, {"p", "q", "r"}}}, {2}),
       Clave({{"k", tdEntero, 0, {"1", "2"}}, {"v", tdCategoria, 0, {"a", "b"}}}),
       1,
       [](TOpcionesUnion& o) { o.cbsobreescribir = true; },
       {{"k", {"1", "2", "3"}}, {"v", {"a", "q", "r"}}}},
      {"two keys join on both",
       Clave({{"a", tdEntero, 0, {"1", "1", "2"}}, {"b", tdCategoria, 0, {"x", "y", "x"}}}),
       Clave({{"a", tdEntero, 0, {"2", "1", "1"}},
              {"b", tdCategoria, 0, {"x", "x", "y"}},
              {"v", tdCategoria, 0, {"p", "q", "r"}}}),
       2,
       nullptr,
       {{"a", {"1", "1", "2"}}, {"b", {"x", "y", "x"}}, {"v", {"q", "r", "p"}}}},
      {"a source of one empty row supplies nothing",
       Clave({{"k", tdEntero, 0, {"1"}}}),
       Clave({{"k", tdEntero, 0, {""}}, {"v", tdCategoria, 0, {""}}}),
       1,
       nullptr,
       {{"k", {"1"}}, {"v", {""}}}},
  };
  for (const CasoDeUnion& caso : casos) {
    // The assertions are shared by the whole list, so the trace is what names the failing case.
    SCOPED_TRACE(caso.nombre);
    Tabla destino(caso.destino);
    Tabla fuente(caso.fuente);
    // Taken before the matching, because Emparejar changes key types and decimals in the tables
    // themselves.
    const std::vector<TMisAtributos> antesDestino = Atributos(*destino);
    const std::vector<TMisAtributos> antesFuente = Atributos(*fuente);
    std::vector<int> claves;
    for (int j = 1; j <= caso.claves; ++j) claves.push_back(j);
    // Declared after both tables, so it is destroyed before them. Its destruction puts back
    // changes in those tables, which must still exist then.
    EmparejamientoDeClaves e;
    // The result has one flag per key, in the order of `claves`.
    EXPECT_EQ(e.Emparejar(*destino, claves, *fuente),
              std::vector<bool>(static_cast<std::size_t>(caso.claves), true));
    // UnirTablas brings nothing from an incomplete matching, so going on would only add misleading
    // failures.
    ASSERT_TRUE(e.Completo());
    TOpcionesUnion o = TodasMarcadas(caso.fuente, static_cast<std::size_t>(caso.claves));
    // Applied after the columns are checked, so a case changes just the options it is about.
    if (caso.opciones) caso.opciones(o);
    // The tables are not passed again: the join reaches both through the matching. It also undoes
    // the key changes, which the checks below see while `e` is still alive.
    UnirTablas(e, o);
    EXPECT_EQ(Contenido(*destino), caso.esperado);
    // The keys are as they were, and the source is no edited table.
    const std::vector<TMisAtributos> despues = Atributos(*destino);
    // The range of the old attributes sets the length compared. Brought columns stand after the
    // original ones, so they are left out of the comparison.
    EXPECT_TRUE(std::equal(antesDestino.begin(), antesDestino.end(), despues.begin()));
    EXPECT_EQ(Atributos(*fuente), antesFuente);
    EXPECT_FALSE(fuente->FEditada);
    // Holds even for the source of one empty row, since the join still adds column "v" to the
    // target.
    EXPECT_TRUE(destino->FEditada);
    prueba::ComprobarForma(*destino);
  }
}

// A brought column takes all the source column's attributes and is visible; the target's
// integer key is integer again, right-aligned, and a key alignment of the user's stays.
TEST_F(UnionDeTablas, LaColumnaTraidaTomaLosAtributosYLasClavesVuelven) {
  Tabla destino(Clave({{"id", tdEntero, 0, {"5"}}}));
  // Centred differs from the right alignment that Tabla gives an integer column, so a key reset to
  // a default would be told apart from one truly restored.
  destino->GrabarAlineacion(1, taCenter);
  destino->SetEditada(false);
  Tabla fuente(Clave({{"id", tdReal, 2, {"5.00"}}, {"peso", tdReal, 3, {"1.250"}}}));
  // Bound by reference to the source column's own attributes, so the two assignments below change
  // the source table itself.
  TAtributoColumna& peso = *fuente->LeerColumnas(2)->Atributos;
  peso.color = 0x123456;
  peso.Description = "kilos";
  // Hidden in the source on purpose: the brought column must be visible all the same.
  fuente->SetVisible(2, false);
  EmparejamientoDeClaves e;
  e.Emparejar(*destino, {1}, *fuente);
  // While matched, the target key is real with the source's decimals.
  EXPECT_EQ(destino->LeerTipoDato(1), tdReal);
  // The integer key had 0 decimals and takes the 2 of the source's "5.00".
  EXPECT_EQ(destino->LeerDecimales(1), 2);
  // This table serves only for its labels. "id" is skipped as the one key, which leaves "peso"
  // checked.
  UnirTablas(e, TodasMarcadas(Clave({{"id"}, {"peso"}}), 1));
  // Stops here on failure, because the reads below need a second column.
  ASSERT_EQ(destino->LeerNroCampos(), 2);
  EXPECT_EQ(destino->LeerTipoDato(2), tdReal);
  EXPECT_EQ(destino->LeerDecimales(2), 3);
  EXPECT_EQ(destino->LeerColumnas(2)->Atributos->color, 0x123456);
  EXPECT_EQ(destino->leerDescripcion(2), "kilos");
  EXPECT_TRUE(destino->getvisible(2));
  EXPECT_EQ(destino->LeerCelda(Row{1}, Col{2}), "1.250");
  EXPECT_EQ(destino->LeerTipoDato(1), tdEntero);
  EXPECT_EQ(destino->LeerDecimales(1), 0);
  EXPECT_EQ(destino->LeerAlineacion(1), taCenter);
}

// Keys without a same-labelled source column or of types that cannot be brought together are
// not matched, and the matching's changes go back with the choice of another source or with
// the matching itself, leaving neither table edited; with nothing checked nothing is brought.
TEST_F(UnionDeTablas, ClavesSinCorrespondenciaYDeshacer) {
  Tabla destino(
      Clave({{"a", tdEntero, 0, {"1"}}, {"b", tdCategoria, 0, {"x"}}, {"c", tdReal, 1, {"2.5"}}}));
  Tabla fuente(
      Clave({{"A", tdReal, 3, {"1"}}, {"b", tdEntero, 0, {"1"}}, {"v", tdCategoria, 0, {"q"}}}));
  const std::vector<TMisAtributos> antesDestino = Atributos(*destino);
  const std::vector<TMisAtributos> antesFuente = Atributos(*fuente);
  {
    EmparejamientoDeClaves e;
    // Key "a" meets "A" although the letter case differs, and integer goes with real. Key "b" is a
    // category against an integer, and "c" has no column of that label in the source.
    EXPECT_EQ(e.Emparejar(*destino, {1, 2, 3}, *fuente), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(e.Completo());
    EXPECT_EQ(e.ListaBy(), std::vector<std::string>{"C1"});
    // An incomplete matching still converts the keys it could match, so there is something to undo
    // even when no join follows.
    EXPECT_EQ(destino->LeerTipoDato(1), tdReal);
    // "v" is checked, so the 0 comes from the incomplete matching and not from an empty choice.
    EXPECT_EQ(UnirTablas(e, TodasMarcadas(Clave({{"A"}, {"b"}, {"v"}}), 2)), 0);
    EXPECT_EQ(destino->LeerNroCampos(), 3);
  }
  // The block above has ended, so these comparisons see the tables after the matching's
  // destruction.
  EXPECT_EQ(Atributos(*destino), antesDestino);
  EXPECT_EQ(Atributos(*fuente), antesFuente);
  {
    // A matching left standing goes back when its owner goes.
    EmparejamientoDeClaves e;
    e.Emparejar(*destino, {1}, *fuente);
    ASSERT_TRUE(e.Completo());
    EXPECT_EQ(fuente->LeerDecimales(1), 3);
    // The target's integer key rises from 0 to 3 decimals, while the source's real key already had
    // 3.
    EXPECT_EQ(destino->LeerDecimales(1), 3);
    // Nothing checked: nothing brought, the target not edited.
    EXPECT_EQ(UnirTablas(e, TOpcionesUnion{}), 0);
    EXPECT_EQ(destino->LeerNroCampos(), 3);
    // A second call on the same object first undoes the former matching. Column "c" finds no
    // partner, so nothing is matched until the next call.
    e.Emparejar(*destino, {3}, *fuente);
    EXPECT_FALSE(e.Completo());
    // Matched again so that the block ends with changes in place, which the destructor has to put
    // back.
    e.Emparejar(*destino, {1}, *fuente);
  }
  EXPECT_EQ(Atributos(*destino), antesDestino);
  EXPECT_EQ(Atributos(*fuente), antesFuente);
  EXPECT_FALSE(destino->FEditada);
  EXPECT_FALSE(fuente->FEditada);
}

// The suffix is the text before a hyphen, with leading hyphens skipped: "--x-y" gives "x". A
// caption without a hyphen gives none. The blank of "T2 " stays here and is trimmed when the join
// builds the label.
TEST(SufijoDeUnion, DelCaptionDeLaFuente) {
  const std::pair<const char*, const char*> casos[] = {{"T2 - datos", "T2 "}, {"datos", ""},
                                                       {"--x-y", "x"},        {"a-b-c", "a"},
                                                       {"---", ""},           {"ab-", "ab"}};
  for (const auto& [caption, sufijo] : casos)
    EXPECT_EQ(SufijoPorDefecto(caption), sufijo) << caption;
}

// The fixture of table_join_reference.R: every brought column equals R's match() over the
// active rows, letter case ignored and then respected.
TEST_F(UnionDeTablas, ComoMatchDeR) {
  namespace ref = prueba::referencia_union;
  // Copies n C strings from a reference array, so n must not exceed the array's length.
  const auto columna = [](const char* const* celdas, std::size_t n) {
    return Textos(celdas, celdas + n);
  };
  // Turns flags into the row numbers a case expects, counted from 1: true, false, true gives {2}.
  const auto inactivas = [](const bool* activas, std::size_t n) {
    std::vector<int> filas;
    for (std::size_t i = 0; i < n; ++i)
      if (!activas[i]) filas.push_back(static_cast<int>(i) + 1);
    return filas;
  };
  // The length of each table's first key array is used for its other arrays too, so the reference
  // arrays of one table must have equal lengths.
  const std::size_t nt = std::size(ref::K1Destino), ns = std::size(ref::K1Fuente);
  const TablaDeCaso destino{{{"k1", tdReal, 1, columna(ref::K1Destino, nt)},
                             {"k2", tdCategoria, 0, columna(ref::K2Destino, nt)}},
                            inactivas(ref::ActivaDestino, nt)};
  const TablaDeCaso fuente{{{"K1", tdReal, 2, columna(ref::K1Fuente, ns)},
                            {"K2", tdCategoria, 0, columna(ref::K2Fuente, ns)},
                            {"peso", tdReal, 2, columna(ref::PesoFuente, ns)},
                            {"nombre", tdCategoria, 0, columna(ref::NombreFuente, ns)}},
                           inactivas(ref::ActivaFuente, ns)};
  for (const bool distinguir : {false, true}) {
    SCOPED_TRACE(distinguir ? "letter case respected" : "letter case ignored");
    // New tables for each pass, since the join adds columns to the target and a second pass would
    // start from them.
    Tabla t(destino);
    Tabla s(fuente);
    EmparejamientoDeClaves e;
    e.Emparejar(*t, {1, 2}, *s);
    ASSERT_TRUE(e.Completo());
    // Skipping two keys leaves "peso" and "nombre" checked, which arrive as columns 3 and 4 of the
    // target.
    TOpcionesUnion o = TodasMarcadas(fuente, 2);
    o.cbCaseSensitive = distinguir;
    UnirTablas(e, o);
    ASSERT_EQ(t->LeerNroCampos(), 4);
    // The comparison covers nt rows, so the reference must also hold a text for the inactive and
    // the unmatched ones.
    EXPECT_EQ(prueba::Columna(*t, 3),
              columna(distinguir ? ref::PesoConMayusculas : ref::PesoSinMayusculas, nt));
    EXPECT_EQ(prueba::Columna(*t, 4),
              columna(distinguir ? ref::NombreConMayusculas : ref::NombreSinMayusculas, nt));
  }
}

}  // namespace table_join_test
}  // namespace corvana
