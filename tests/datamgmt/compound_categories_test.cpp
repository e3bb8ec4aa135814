// Splitting compound categories: the five ways of cutting a text (characters, not bytes),
// then the runs through the analysis frame: positional columns right after their source,
// component columns (letter case ignored, sorted, at the end), two variables, partitions,
// missing components as "NA", and the labels' length.
#include "datamgmt/compound_categories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace compound_categories_test {

using Textos = std::vector<std::string>;
using C = CriterioDeSeparacion;

// Separators in a row count as one cut ("A__1" gives A and 1) and a leading one yields no piece,
// but a trailing one leaves an empty last piece, so "A_1_" gives three. With an empty separator
// list the text is cut at every character.
TEST(PartirModalidad, EachWayOfCutting) {
  const struct {
    C criterio;
    std::u32string separadores;
    // Counts characters, not bytes, and matters to the Izquierda and Derecha rows. With n = 2,
    // "ñá" from the left has nothing left over and gives one piece, while "5" from the right gives
    // an empty first piece, so the right-hand part stays second.
    int n;
    std::string texto;
    Textos componentes;
  } casos[] = {
      {C::PorSeparador, U"_", 1, "A_1", {"A", "1"}},
      {C::PorSeparador, U"_", 1, "A__1", {"A", "1"}},
      {C::PorSeparador, U"_", 1, "A_1_", {"A", "1", ""}},
      {C::PorSeparador, U"_", 1, "_A", {"A"}},
      {C::PorSeparador, U"_.", 1, "a.b_c", {"a", "b", "c"}},
      {C::PorSeparador, U"_", 1, "Año_ñú", {"Año", "ñú"}},
      {C::PorSeparador, U"\u00b7", 1, "x\u00b7y", {"x", "y"}},
      {C::PorSeparador, U"", 1, "ab", {"a", "b"}},
      {C::CaracterACaracter, U"_", 1, "añ1", {"a", "ñ", "1"}},
      {C::Izquierda, U"", 2, "T12", {"T1", "2"}},
      {C::Izquierda, U"", 2, "ñá", {"ñá"}},
      {C::Izquierda, U"", 2, "ñáb", {"ñá", "b"}},
      {C::Derecha, U"", 2, "T12", {"T", "12"}},
      {C::Derecha, U"", 2, "5", {"", "5"}},
      {C::Derecha, U"", 2, "éñe", {"é", "ñe"}},
      {C::Corridas, U"", 1, "T10rep2", {"T", "10", "rep", "2"}},
      {C::Corridas, U"", 1, "-3.5kg", {"-3.5", "kg"}},
      {C::Corridas, U"", 1, "ñ2", {"ñ", "2"}},
  };
  // Corridas cuts where the text passes between these characters and others. Sign and point belong
  // to the set, so "-3.5kg" yields -3.5 whole and then kg.
  const std::u32string numericos = U"+-0123456789.";
  for (const auto& c : casos)
    EXPECT_EQ(PartirModalidad(c.texto, c.criterio, c.separadores, c.n, numericos), c.componentes)
        << c.texto;
}

// A fresh options object already has "_" checked, and the expected strings build on that default.
// Only the first character of EOtro is used: "ñx" adds ñ alone.
TEST(SeparadoresDeModalidad, CheckedItemsAndOtroUpTo255) {
  OpcionesDeSeparacion o;
  EXPECT_EQ(SeparadoresDeModalidad(o), U"_");
  o.separadores[9] = true;
  o.CBOtro = true;
  o.EOtro = "ñx";
  EXPECT_EQ(SeparadoresDeModalidad(o), U"_.ñ");
  o.EOtro = "€";  // beyond code 255
  EXPECT_EQ(SeparadoresDeModalidad(o), U"_.");
}

// Runs the split through the real operator frame, with a selector that hands over the roles a test
// sets. The algorithm reads opciones through this at each run, so a test may change options
// between two runs on the same table.
class Separacion : public ::testing::Test {
 protected:
  Separacion() : tabla(3, 3) {
    lastdata = tabla.tabla.get();
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    op.OpcionesSelector =
        TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YSoloAceptaClasificatorias};
    op.SetYlabel("Variables categóricas");
    op.Algoritmo = [this](TOperGen& o) {
      o.AlgoritmoEjecutado = true;
      SepararCategorias(o, opciones);
    };
  }
  // This body runs before the members are destroyed, so the global stops pointing at the table
  // while the table still exists.
  ~Separacion() override { lastdata = nullptr; }

  void Columna(int j, const std::string& etiqueta, const Textos& valores) {
    tabla->GrabarEtiqueta(j, etiqueta);
    prueba::LlenarColumna(*tabla, j, tdCategoria, valores);
  }
  // Replaces the roles of the previous run completely. The ASSERT needs a void function, and its
  // failure leaves only this helper, not the calling test.
  void Correr(const Textos& variables) {
    s.roles = {{TCajaDeRol::Y, variables}};
    ASSERT_TRUE(op.Ejecutar());
  }
  Textos Celdas(int j) const { return prueba::Columna(*tabla.tabla, j); }
  Textos Etiquetas() const { return prueba::Etiquetas(*tabla.tabla); }

  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
  TOperGen op;
  OpcionesDeSeparacion opciones;
};

// The value with the most pieces, "B_2_x", sets the number of new columns at three. Shorter values
// leave their later cells empty, and the empty source cell puts "NA" in the first component only.
TEST_F(Separacion, PositionalColumnsRightAfterTheirSource) {
  Columna(1, "Trat", {"A_1", "B_2_x", ""});
  Columna(2, "Otra", {"p", "q", "r"});
  Columna(3, "U", {"u", "v", "w"});
  Correr({"Trat"});
  EXPECT_EQ(Etiquetas(), (Textos{"Trat", "Trat_1", "Trat_2", "Trat_3", "Otra", "U"}));
  EXPECT_EQ(Celdas(2), (Textos{"A", "B", "NA"}));
  EXPECT_EQ(Celdas(3), (Textos{"1", "2", ""}));
  EXPECT_EQ(Celdas(4), (Textos{"", "x", ""}));
  // Components stay categories even where the pieces are digits, as in Trat_2.
  for (int j = 2; j <= 4; ++j) EXPECT_EQ(tabla->LeerTipoDato(j), tdCategoria);
}

// The right variable is split first, so the left one's columns land after it.
TEST_F(Separacion, TwoVariablesKeepTheirOwnData) {
  Columna(1, "P", {"a_1", "b_2", "c_3"});
  Columna(2, "Q", {"x-y", "z-w", "v-u"});
  Columna(3, "R", {"r", "r", "r"});
  opciones.separadores[7] = true;  // "-"
  Correr({"P", "Q"});
  EXPECT_EQ(Etiquetas(), (Textos{"P", "P_1", "P_2", "Q", "Q_1", "Q_2", "R"}));
  EXPECT_EQ(Celdas(2), (Textos{"a", "b", "c"}));
  // Q moves from column 2 to column 4 once P has its two components, so Q_2 is read at column 6.
  EXPECT_EQ(Celdas(6), (Textos{"y", "w", "u"}));
}

TEST_F(Separacion, ComponentColumnsSortedOrAtTheEnd) {
  Columna(1, "F", {"b_c", "a_b", "C_a"});
  Columna(2, "G", {"g", "g", "g"});
  // One column per distinct component instead of per position. They appear in order of first use:
  // b and c from row 1, a from row 2. "C" in row 3 falls into F_c, but its cell keeps the capital.
  opciones.cbColumnasDiferentes = true;
  Correr({"F"});
  EXPECT_EQ(Etiquetas(), (Textos{"F", "F_b", "F_c", "F_a", "G", "Columna3"}));
  EXPECT_EQ(Celdas(2), (Textos{"b", "b", ""}));
  EXPECT_EQ(Celdas(3), (Textos{"c", "", "C"}));
  EXPECT_EQ(Celdas(4), (Textos{"", "a", "a"}));

  opciones.cbOrdenar = true;
  opciones.cbUbicarColumnasAlfinal = true;
  // G is split first and appends G_g. The second split of F then adds its columns in sorted order
  // after it; F_a, F_b and F_c are already taken, so the new labels get a 1 at the end.
  Correr({"G"});
  Correr({"F"});
  EXPECT_EQ(Etiquetas(),
            (Textos{"F", "F_b", "F_c", "F_a", "G", "Columna3", "G_g", "F_a1", "F_b1", "F_c1"}));
  EXPECT_EQ(Celdas(8), (Textos{"", "a", "a"}));
}

// Each partition makes its own columns, filled in its rows only; a long label keeps its
// first 33 characters.
TEST_F(Separacion, PartitionsAndLongLabels) {
  const std::string largo = "Tratamiento_de_fertilizacion_anualx";  // 35 characters
  Columna(1, largo, {"A_1", "B_2", "C_3"});
  Columna(2, "g", {"u", "v", "u"});
  s.roles = {{TCajaDeRol::Y, {largo}}, {TCajaDeRol::By, {"g"}}};
  // Called directly because Correr sets only the Y role, and this run needs the By role as well.
  ASSERT_TRUE(op.Ejecutar());
  const std::string base = largo.substr(0, 33) + "_";
  // Three original columns plus two components for each of the two partitions, u (rows 1 and 3)
  // and v (row 2).
  ASSERT_EQ(tabla->LeerNroCampos(), 7);
  // The second partition's columns are inserted right after the source too.
  for (int j = 2; j <= 5; ++j) EXPECT_EQ(tabla->LeerEtiqueta(j).rfind(base, 0), 0u) << j;
  // The columns of u were inserted first and then pushed right by those of v, so v's row 2 shows
  // in columns 2 and 3, and u's rows in 4 and 5.
  EXPECT_EQ(Celdas(2), (Textos{"", "B", ""}));
  EXPECT_EQ(Celdas(3), (Textos{"", "2", ""}));
  EXPECT_EQ(Celdas(4), (Textos{"A", "", "C"}));
  EXPECT_EQ(Celdas(5), (Textos{"1", "", "3"}));
  EXPECT_EQ(tabla->LeerEtiqueta(6), "g");
}

}  // namespace compound_categories_test
}  // namespace corvana
