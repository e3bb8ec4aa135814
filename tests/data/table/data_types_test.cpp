// Setting a column's type, converting its cells to another type, and typing undefined
// columns from their contents.
#include <gtest/gtest.h>

#include <vector>

#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace data_types_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::TablaDePrueba;

// Writes the cells straight into column j: the type is set first, then element k of the list goes
// to row k + 1, because row 0 holds no data. The categories are flagged as modified last, since
// these writes bypass the table's own methods.
void Llenar(TGrilla& t, int j, TTipoDato tipo, const std::vector<std::string>& celdas) {
  TColumnaGrilla* c = t.LeerColumnas(j);
  c->setTipoDato(tipo);
  for (std::size_t k = 0; k < celdas.size(); ++k) c->SetString(static_cast<int>(k) + 1, celdas[k]);
  c->setcategoriasmodificadas(true);
}

// Reads back rows 1 to Count() - 1. Count() includes the unused row 0, so a table of four rows
// gives a list of four strings.
std::vector<std::string> Celdas(const TGrilla& t, int j) {
  std::vector<std::string> v;
  const TColumnaGrilla* c = t.LeerColumnas(j);
  for (int i = 1; i < c->Count(); ++i) v.emplace_back(c->Strings(i));
  return v;
}

// Each case starts from a new one-cell table whose column has 4 decimals, so an expected 4 means
// the type left them alone and a 0 means it reset them. Alignment follows the type each time.
TEST(GrabarTipoDato, DecimalesYAlineacionDeCadaTipo) {
  const struct {
    TTipoDato tipo;
    int decimales;
    TAlignment alineacion;
  } casos[] = {
      {tdEntero, 0, taRightJustify},
      {tdReal, 4, taRightJustify},  // the column's 4 are more than 2
      {tdfecha, 0, taCenter},
      {tdIndefinido, 4, taLeftJustify},
      {tdCategoria, 4, taLeftJustify},  // from an integer column nothing else changes
  };
  for (const auto& caso : casos) {
    TablaDePrueba t(1, 1);
    t->LeerColumnas(1)->setDecimales(4);
    // Cleared after the setup, so that a true FEditada at the end can come from GrabarTipoDato
    // alone.
    t->SetEditada(false);
    t->GrabarTipoDato(1, caso.tipo);
    EXPECT_EQ(t->LeerTipoDato(1), caso.tipo);
    EXPECT_EQ(t->LeerDecimales(1), caso.decimales) << caso.tipo;
    EXPECT_EQ(t->LeerAlineacion(1), caso.alineacion) << caso.tipo;
    EXPECT_TRUE(t->FEditada);
  }
  // An out-of-range type number does not fail: 9 is stored as tdIndefinido, and the table still
  // counts as edited.
  TablaDePrueba t(1, 1);
  t->SetEditada(false);
  t->GrabarTipoDato(1, static_cast<TTipoDato>(9));
  EXPECT_EQ(t->LeerTipoDato(1), tdIndefinido);
  EXPECT_TRUE(t->FEditada);
}

// Turning a column into categories fixes the text it displayed, not the text it stored. With 2
// decimals 3.14159 becomes "3.14" and 7 becomes "7.00", and the day number 44000 becomes
// "18/06/2020"; empty cells stay empty. The decimals have to be set before the type changes,
// because the old format is used to write the new text.
TEST(GrabarTipoDato, ACategoriaReescribeLoQueLaColumnaMostraba) {
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  TablaDePrueba t(2, 3);
  Llenar(*t, 1, tdReal, {"3.14159", "7", ""});
  t->LeerColumnas(1)->setDecimales(2);
  Llenar(*t, 2, tdfecha, {"44000", "15/03/2024", ""});
  t->GrabarTipoDato(1, tdCategoria);
  t->GrabarTipoDato(2, tdCategoria);
  EXPECT_EQ(Celdas(*t, 1), (std::vector<std::string>{"3.14", "7.00", ""}));
  EXPECT_EQ(Celdas(*t, 2), (std::vector<std::string>{"18/06/2020", "15/03/2024", ""}));
  EXPECT_EQ(t->LeerDecimales(1), 0);
  EXPECT_EQ(t->LeerAlineacion(2), taLeftJustify);
}

// One row of the table below: the starting type and cells, the two arguments of the call, then the
// state expected afterwards. The resulting type is kept apart from the requested one because some
// requests are refused: categories asked to become undefined stay categories, and an undefined
// column asked to become a date stays undefined.
struct Conversion {
  TTipoDato desde;
  std::vector<std::string> celdas;
  TTipoDato hacia;
  // Matters for the category rows: 0 numbers the categories from 0, 1 numbers them from 1, and 2
  // reads the cell's own text as a number and empties it if it is not one. The other rows pass 0.
  int modo;
  TTipoDato tipo;
  std::vector<std::string> resultado;
  int decimales;
  bool editada;
};

TEST(CambiarTipoDatoA, TablaDeConversiones) {
  ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
  // Reals halfway between two integers go to the even one: 2.5 gives 2, 3.5 gives 4 and -2.5 gives
  // -2. A date drops the fraction of a day, and 99999999 is too large for one and ends up empty.
  // Unlike GrabarTipoDato above, a conversion to categories keeps the stored text, so the date
  // 44000 stays "44000".
  const Conversion casos[] = {
      {tdCategoria, {"x", "y", "x", ""}, tdEntero, 1, tdEntero, {"1", "2", "1", ""}, 0, true},
      {tdCategoria, {"x", "y", "x", ""}, tdReal, 0, tdReal, {"0", "1", "0", ""}, 2, true},
      {tdCategoria, {"3", "y", "2.5", ""}, tdEntero, 2, tdEntero, {"3", "", "2.5", ""}, 0, true},
      {tdCategoria,
       {"15-03-2024", "abc", "", ""},
       tdfecha,
       0,
       tdfecha,
       {"15/03/2024", "", "", ""},
       0,
       true},
      {tdCategoria, {"x", "", "", ""}, tdIndefinido, 0, tdCategoria, {"x", "", "", ""}, 3, false},
      {tdEntero, {"3", "", "", ""}, tdReal, 0, tdReal, {"3", "", "", ""}, 2, true},
      {tdEntero, {"3", "", "", ""}, tdIndefinido, 0, tdIndefinido, {"3", "", "", ""}, 3, false},
      {tdEntero, {"3", "", "", ""}, tdCategoria, 0, tdCategoria, {"3", "", "", ""}, 3, true},
      // format(as.Date(44000, origin = "1899-12-30"), "%d/%m/%Y") is "18/06/2020"
      {tdEntero,
       {"44000", "x", "", "99999999"},
       tdfecha,
       0,
       tdfecha,
       {"18/06/2020", "", "", ""},
       0,
       true},
      {tdReal, {"2.5", "3.5", "-2.5", "x"}, tdEntero, 0, tdEntero, {"2", "4", "-2", ""}, 0, true},
      {tdReal, {"2.5", "", "", ""}, tdCategoria, 0, tdCategoria, {"2.5", "", "", ""}, 3, true},
      {tdReal, {"44000.75", "", "", ""}, tdfecha, 0, tdfecha, {"18/06/2020", "", "", ""}, 0, true},
      {tdReal, {"2.5", "", "", ""}, tdIndefinido, 0, tdIndefinido, {"2.5", "", "", ""}, 3, false},
      {tdfecha, {"44000", "", "", ""}, tdEntero, 0, tdEntero, {"44000", "", "", ""}, 0, true},
      {tdfecha, {"44000", "", "", ""}, tdReal, 0, tdReal, {"44000", "", "", ""}, 0, true},
      {tdfecha, {"44000", "", "", ""}, tdCategoria, 0, tdCategoria, {"44000", "", "", ""}, 3, true},
      {tdfecha,
       {"44000", "", "", ""},
       tdIndefinido,
       0,
       tdIndefinido,
       {"44000", "", "", ""},
       3,
       false},
      {tdIndefinido, {"", "", "", ""}, tdEntero, 0, tdEntero, {"", "", "", ""}, 0, true},
      {tdIndefinido, {"", "", "", ""}, tdReal, 0, tdReal, {"", "", "", ""}, 2, true},
      {tdIndefinido, {"", "", "", ""}, tdCategoria, 0, tdCategoria, {"", "", "", ""}, 3, true},
      {tdIndefinido, {"", "", "", ""}, tdfecha, 0, tdIndefinido, {"", "", "", ""}, 3, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.desde) + " -> " + std::to_string(caso.hacia));
    TablaDePrueba t(1, 4);
    Llenar(*t, 1, caso.desde, caso.celdas);
    // Markers set after the cells: an expected 3 in the table means the conversion did not touch
    // the decimals, and the centred alignment has to survive all the conversions.
    t->LeerColumnas(1)->setDecimales(3);
    t->LeerColumnas(1)->setalineacion(taCenter);
    t->SetEditada(false);
    const int repintados = t.grilla.repintados;
    t->CambiarTipoDatoA(1, caso.hacia, caso.modo);
    EXPECT_EQ(t->LeerTipoDato(1), caso.tipo);
    EXPECT_EQ(Celdas(*t, 1), caso.resultado);
    EXPECT_EQ(t->LeerDecimales(1), caso.decimales);
    EXPECT_EQ(t->FEditada, caso.editada);
    EXPECT_EQ(t->LeerAlineacion(1), taCenter);
    // A repaint is required whenever the type changed, even in rows such as integer to undefined
    // that do not mark the table as edited.
    if (caso.tipo != caso.desde) {
      EXPECT_GT(t.grilla.repintados, repintados);
    }
  }
}

// Once the texts are replaced by codes, the description is what still tells which code stood for
// which text. Column 1 starts without one and receives just the list; column 2 keeps "Origen",
// followed by a separator and its list. The column's category list is emptied.
TEST(CambiarTipoDatoA, LosCodigosQuedanExplicadosEnLaDescripcion) {
  TablaDePrueba t(2, 3);
  Llenar(*t, 1, tdCategoria, {"x", "y", "x"});
  Llenar(*t, 2, tdCategoria, {"x", "y", "x"});
  t->GragarDescripcion(2, "Origen");
  t->CambiarTipoDatoA(1, tdEntero, 1);
  t->CambiarTipoDatoA(2, tdEntero, 0);
  EXPECT_EQ(t->leerDescripcion(1), "1=x\r\n2=y\r\n");
  EXPECT_EQ(t->leerDescripcion(2), "Origen\n\r0=x\r\n1=y\r\n");
  EXPECT_EQ(t->LeerColumnas(1)->FCategorias.Count(), 0);
  EXPECT_EQ(t->LeerValor(Row{2}, Col{1}), 2);
}

// The first non-blank cell decides, with its surrounding spaces ignored: "  12 " makes column 1
// real, and "abc" makes column 5 categories despite the 1 below it. A leading "." leaves column 2
// undefined without ending the pass. Column 6 is blank throughout and does end it, so column 7
// stays undefined although it holds a 9.
TEST(Identificartiposdedatos, TipaPorLaPrimeraCeldaYParaEnLaPrimeraColumnaVacia) {
  prueba::UiDePrueba ui;
  TablaDePrueba t(7, 2);
  Llenar(*t, 1, tdIndefinido, {"", "  12 "});
  Llenar(*t, 2, tdIndefinido, {".", "5"});
  Llenar(*t, 3, tdIndefinido, {"15/03/2024", ""});
  Llenar(*t, 4, tdEntero, {"", ""});  // already typed: not looked at
  Llenar(*t, 5, tdIndefinido, {"abc", "1"});
  Llenar(*t, 6, tdIndefinido, {" ", ""});
  Llenar(*t, 7, tdIndefinido, {"9", ""});
  t->Identificartiposdedatos();
  const std::vector<TTipoDato> tipos{tdReal,      tdIndefinido, tdfecha,     tdEntero,
                                     tdCategoria, tdIndefinido, tdIndefinido};
  for (int j = 1; j <= 7; ++j) EXPECT_EQ(t->LeerTipoDato(j), tipos[j - 1]) << j;
  // The progress display is hidden even though the pass stopped before the last column.
  EXPECT_EQ(ui.ui.progreso.back(), "Ocultar()");
}

}  // namespace data_types_test
}  // namespace corvana
