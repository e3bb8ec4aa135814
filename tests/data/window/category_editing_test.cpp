// Editing the categories of a column against a scripted category editor: what the editor is
// shown, letter case told apart during the edit, the limit of manual editing, renaming and
// grouping by hand, and the unification of spellings as one table of option cases, each
// edit one undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "data/window/category_editing.h"
#include "data/window/category_unification.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/category_dialog_doubles.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace category_editing_test {

using prueba::Columna;
using prueba::LlenarColumna;
using V = std::vector<std::string>;

// The editor's initial options: letter case not told apart, doubled blanks removed.
OpcionesDeUnificacion Iniciales() {
  // The cases below start from this set, so each lists only what it changes. True here means that
  // spellings differing only in letter case are unified.
  OpcionesDeUnificacion o;
  o.cbMinMayIndistinguibles = true;
  o.cbEspaciosadicionales = true;
  return o;
}

TEST(UnificarCategorias, OptionCasesOverEveryRow) {
  // Each case alters the initial options through a plain function pointer, which the lambdas in
  // the table can convert to because they capture nothing.
  struct Caso {
    const char* nombre;
    void (*opciones)(OpcionesDeUnificacion&);
    V antes;
    V despues;
  };
  // Texts are cleaned first and then matched, and the first row's spelling is given to the rest.
  // In the first case "Rio  Negro" loses its doubled blank, "  Rio Negro " its outer blanks, and
  // the lower and upper case spellings become "Rio Negro".
  const std::vector<Caso> casos = {
      {"initial options", [](OpcionesDeUnificacion&) {},
       {"Rio  Negro", "rio negro", "RIO NEGRO", "  Rio Negro "}, {"Rio Negro", "Rio Negro", "Rio Negro", "Rio Negro"}},
      {"letter case told apart", [](OpcionesDeUnificacion& o) { o.cbMinMayIndistinguibles = false; },
       {"Rio  Negro", "rio negro", "Rio Negro"}, {"Rio Negro", "rio negro", "Rio Negro"}},
      {"upper case", [](OpcionesDeUnificacion& o) { o.cbMinusculasMayusculas = true; },
       {"año", "Año"}, {"AÑO", "AÑO"}},
      {"lower case", [](OpcionesDeUnificacion& o) { o.cbMayusculasAminusculas = true; },
       {"AÑO", "año"}, {"año", "año"}},
      {"every blank", [](OpcionesDeUnificacion& o) { o.cbEliminarEspacios = true; },
       {"a b  c", "abc"}, {"abc", "abc"}},
      {"blanks kept", [](OpcionesDeUnificacion& o) { o.cbEspaciosadicionales = false; },
       {"a  b", "a b"}, {"a  b", "a b"}},
      {"accents", [](OpcionesDeUnificacion& o) { o.cbEliminaracentos = true; },
       {"Río", "Rio"}, {"Rio", "Rio"}},
      {"hyphens and underscores",
       [](OpcionesDeUnificacion& o) { o.cbEliminarGuiones = o.cbEliminarGuionesBajos = true; },
       {"a-b_c", "abc"}, {"abc", "abc"}},
      {"colons", [](OpcionesDeUnificacion& o) { o.cbEliminarDosPuntos = true; }, {"a:b"}, {"ab"}},
      {"points alone leave colons", [](OpcionesDeUnificacion& o) { o.cbEliminarPuntos = true; },
       {"a:b", "a.b"}, {"a:b", "ab"}},
      {"a one-character text is only case-changed",
       [](OpcionesDeUnificacion& o) {
         // Removing hyphens or points would leave "-" and "." empty, so texts of one character
         // keep them; "a" still becomes "A".
         o.cbMinusculasMayusculas = o.cbEliminarGuiones = o.cbEliminarPuntos = true;
       },
       {"-", ".", "a", ""}, {"-", ".", "A", ""}},
      {"every blank and hyphen",
       [](OpcionesDeUnificacion& o) { o.cbEliminarEspacios = o.cbEliminarGuiones = true; },
       {"x y", "-x-y"}, {"xy", "xy"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The options are built anew for each case, so a change made by one doesn't carry over to the
    // next.
    OpcionesDeUnificacion o = Iniciales();
    c.opciones(o);
    prueba::UiDePrueba ui;
    prueba::TablaDePrueba t(1, static_cast<int>(c.antes.size()));
    LlenarColumna(*t, 1, tdCategoria, c.antes);
    // Row 1 also supplies the spelling that the others take, so leaving it out would change the
    // result of several cases.
    t->SetFilaSeleccionada(1, false);  // inactive rows are unified too
    UnificarCategorias(*t, 1, o);
    EXPECT_EQ(Columna(*t, 1), c.despues);
    // One undo step gives every cell back.
    t->Undo();
    EXPECT_EQ(Columna(*t, 1), c.antes);
  }
}

TEST(UnificarCategorias, ShowsItsProgress) {
  prueba::UiDePrueba ui;
  prueba::TablaDePrueba t(1, 3);
  LlenarColumna(*t, 1, tdCategoria, {"a", "A", "b"});
  UnificarCategorias(*t, 1, Iniciales());
  // The title is looked for anywhere in the recorded progress, so other steps may come before or
  // after it.
  EXPECT_NE(std::find(ui.ui.progreso.begin(), ui.ui.progreso.end(),
                      "FijarTitulo(Unificando categorías...)"),
            ui.ui.progreso.end());
}

class EditarCategoriasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "norte" and "Norte" differ only in letter case: four categories when case is told apart,
    // three when it isn't. The empty cell counts as none.
    LlenarColumna(*t_, 1, tdCategoria, {"norte", "Norte", "sur", "", "este"});
    LlenarColumna(*t_, 2, tdEntero, {"1", "2", "3", "4", "5"});
    LlenarColumna(*t_, 3, tdCategoria, {"a", "b", "a", "b", "a"});
    t_->GrabarEtiqueta(1, "Zona");
    t_->GrabarEtiqueta(3, "Grupo");
    t_->GrabarValorPerdido(1, "sd");
    // The selection covers the integer column as well, so the command itself has to pick out the
    // categorical ones.
    t_->Setselection({1, 1, 3, 5});
  }
  prueba::UiDePrueba ui_;
  prueba::DialogosDeCategoriasDePrueba dialogos_;
  prueba::TablaDePrueba t_{3, 5};
};

TEST_F(EditarCategoriasTest, TheEditorShowsEachCategoricalColumnWithLetterCaseToldApart) {
  // The flag starts as false, so the test can see both that it is raised during the edit and that
  // it is put back.
  t_->LeerColumnas(1)->Atributos->SetCaseSensitive(false);
  std::vector<bool> distinguia;
  dialogos_.editor.resultado = ResultadoCancelar;
  dialogos_.editor.alMostrar = [&] {
    // The editor has already noted the label when this runs, so one label means the first showing,
    // for column 1, and two mean the second, for column 3.
    const int j = dialogos_.editor.etiquetas.size() == 1 ? 1 : 3;  // the column being edited
    distinguia.push_back(t_->LeerColumnas(j)->Atributos->getCaseSensitive());
  };
  ItemEditarCategoriasClick(t_.tabla.get());
  // The integer column is passed over.
  EXPECT_EQ(dialogos_.editor.etiquetas, V({"Zona", "Grupo"}));
  EXPECT_EQ(dialogos_.editor.columnas, V({"Categorías (4)", "Categorías (2)"}));
  EXPECT_EQ(dialogos_.editor.valoresFaltantes, V({"sd", ""}));
  ASSERT_EQ(dialogos_.editor.nombresCargados.size(), 2u);
  EXPECT_EQ(dialogos_.editor.nombresCargados[0].size(), 4u);  // norte and Norte apart
  // With few categories both columns are opened by the same call; ManyCategoriesCanOnlyBeUnified
  // expects the two arguments the other way round.
  EXPECT_EQ(dialogos_.editor.llamadas, V({"FijarUnificar(0,1)", "FijarUnificar(0,1)"}));
  EXPECT_EQ(distinguia, (std::vector<bool>{true, true}));
  // The flag is given back, and a Cancel changes nothing.
  EXPECT_FALSE(t_->LeerColumnas(1)->Atributos->getCaseSensitive());
  EXPECT_EQ(Columna(*t_, 1), V({"norte", "Norte", "sur", "", "este"}));
  EXPECT_TRUE(ui_.ui.Textos().empty());
}

TEST_F(EditarCategoriasTest, ManualEditingRenamesEveryCellAsOneUndoStep) {
  t_->Setselection({1, 1, 1, 5});
  // Row 3 holds "sur" and is inactive, yet it must become "S": renaming covers every row, as
  // unification does.
  t_->SetFilaSeleccionada(3, false);
  // Giving two categories the same new name groups them, so four categories become three.
  dialogos_.editor.renombres = {{"norte", "N"}, {"Norte", "N"}, {"sur", "S"}};
  dialogos_.editor.nombresNuevos = {"N", "S", "este"};
  ItemEditarCategoriasClick(t_.tabla.get());
  EXPECT_EQ(Columna(*t_, 1), V({"N", "N", "S", "", "este"}));
  EXPECT_EQ(t_->LeerCategorias(1).Count(), 3);
  // A single Undo must bring back all the cells, including the difference between "norte" and
  // "Norte" that the grouping removed.
  t_->Undo();
  EXPECT_EQ(Columna(*t_, 1), V({"norte", "Norte", "sur", "", "este"}));
}

TEST_F(EditarCategoriasTest, UnificationThroughTheEditor) {
  t_->Setselection({1, 1, 1, 5});
  dialogos_.editor.unificar = true;
  // Letter case is told apart while the editor is open, but these options ignore it when unifying,
  // so "Norte" takes the spelling of "norte", which comes first.
  dialogos_.editor.opciones = Iniciales();
  ItemEditarCategoriasClick(t_.tabla.get());
  EXPECT_EQ(Columna(*t_, 1), V({"norte", "norte", "sur", "", "este"}));
}

TEST_F(EditarCategoriasTest, ManyCategoriesCanOnlyBeUnified) {
  // Exactly the limit is used: a column with this many categories is already refused manual
  // editing. The message expected below spells out 3000, so it has to change together with the
  // constant.
  const int n = EditorDeCategorias::maxnumerocategorias;
  prueba::TablaDePrueba t(1, n);
  V textos;
  // The number makes each text different, so there are as many categories as rows.
  for (int k = 0; k < n; ++k) textos.push_back("c" + std::to_string(k));
  LlenarColumna(*t, 1, tdCategoria, textos);
  t->GrabarEtiqueta(1, "Muchas");
  t->Setselection({1, 1, 1, n});
  dialogos_.editor.unificar = true;
  dialogos_.editor.opciones = Iniciales();
  ItemEditarCategoriasClick(t.tabla.get());
  EXPECT_EQ(ui_.ui.Textos(),
            V{"El número máximo de categorías que pueden editarse manualmente es 3000.\nLa "
              "variable Muchas contiene 3000 categorías.\nSólo se habilitará la edición "
              "automática."});
  // The names are not loaded into the editor at all; unification is opened and started by the two
  // calls below.
  EXPECT_TRUE(dialogos_.editor.nombresCargados.empty());
  EXPECT_EQ(dialogos_.editor.llamadas, V({"FijarUnificar(1,0)", "cbUnificarClick"}));
}

TEST_F(EditarCategoriasTest, WithoutAnActiveTableNothingHappens) {
  // A null table has to be caught before the editor is shown, so no label is recorded.
  ItemEditarCategoriasClick(nullptr);
  EXPECT_TRUE(dialogos_.editor.etiquetas.empty());
}

}  // namespace category_editing_test
}  // namespace corvana
