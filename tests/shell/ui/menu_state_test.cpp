/*
 * Checks how the enabled and visible flags of menu actions follow the program's state. The first
 * test runs the tag rule on a small tree built by hand, and the later ones run the rule functions
 * on the menu bar that ConstruirMenus builds. Those fill an EstadoDeMenus, pass it with one menu
 * to a rule function, and read the actions back by object name. A menu keeps its flags between
 * calls within a test, so many cases also depend on the rules switching off what an earlier case
 * switched on.
 */
#include "shell/ui/menu_state.h"

#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <set>
#include <string_view>

#include "core/ui/menu_helpers.h"
#include "shell/command_table.h"
#include "shell/ui/command_menus.h"

namespace corvana {
namespace menu_state_test {

// The tag rule on a menu with nested submenus.
TEST(ActivarDesactivarMenu, FollowsTheTagsDownNestedSubmenus) {
  QMenu raiz;
  // Adds a leaf whose text is also its object name, since the checks below find actions by object
  // name. It starts disabled, so an item expected to be enabled can only have become so through
  // the rule.
  const auto item = [](QMenu& m, const char* nombre, int tag) {
    QAction* a = m.addAction(QString::fromLatin1(nombre));
    a->setObjectName(QString::fromLatin1(nombre));
    FijarTag(a, tag);
    a->setEnabled(false);
    return a;
  };
  item(raiz, "siempre", -128);
  item(raiz, "nunca", -1);
  item(raiz, "tabla", 0);
  item(raiz, "graficoDeControl", 7);
  // This submenu's action gets no tag, and the cases expect it to follow the table just like the
  // items tagged 0, 3 or 7.
  QMenu* sub = raiz.addMenu(QStringLiteral("sub"));
  sub->menuAction()->setObjectName(QStringLiteral("sub"));
  item(*sub, "subSiempre", -128);
  item(*sub, "subTabla", 3);
  item(*sub, "subNunca", -1);
  QMenu* hondo = sub->addMenu(QStringLiteral("hondo"));
  hondo->menuAction()->setObjectName(QStringLiteral("hondo"));
  // Tagged -128, this submenu stays enabled without a table even though its parent "sub" is then
  // disabled. Its children are still judged by their own tags, so hondoTabla is off while hondo is
  // on.
  FijarTag(hondo->menuAction(), -128);
  item(*hondo, "hondoTabla", 0);
  item(*hondo, "hondoSiempre", -128);

  // One row names one item, says whether there is a table, and gives the enabled flag expected
  // after the rule has run.
  struct Caso {
    const char* item;
    bool conTabla;
    bool habilitado;
  };
  const Caso casos[] = {
      {"siempre", false, true},
      {"siempre", true, true},
      {"nunca", false, false},
      {"nunca", true, false},
      {"tabla", false, false},
      {"tabla", true, true},
      {"graficoDeControl", false, false},
      {"graficoDeControl", true, true},
      {"sub", false, false},
      {"sub", true, true},
      {"subSiempre", false, true},
      {"subTabla", false, false},
      {"subTabla", true, true},
      {"subNunca", true, false},
      {"hondo", false, true},
      {"hondoTabla", false, false},
      {"hondoTabla", true, true},
      {"hondoSiempre", false, true},
  };
  for (const Caso& c : casos) {
    // The rule is given the root's menu action and must reach the nested levels from there. For
    // example, subSiempre without a table must come out enabled although "sub" itself is disabled,
    // so a disabled submenu must not stop the descent.
    ActivarDesactivarMenu(c.conTabla, raiz.menuAction());
    EXPECT_EQ(raiz.findChild<QAction*>(QString::fromLatin1(c.item))->isEnabled(), c.habilitado)
        << c.item << (c.conTabla ? " with a table" : " without a table");
  }
}

// Each test gets its own fixture and so a newly built bar. Flags carry over between the cases of
// one test, but not from one test to the next.
class ReglasDelMenu : public ::testing::Test {
 protected:
  ReglasDelMenu() { ConstruirMenus(barra); }
  // The name must exist in the built bar, because the result of findChild is dereferenced at once.
  // A submenu and its action can share a name, as ItemControlDeCalidad does, and the type asked
  // for tells them apart.
  QMenu& Menu(const char* nombre) { return *barra.findChild<QMenu*>(QString::fromLatin1(nombre)); }
  QAction* A(const char* nombre) { return barra.findChild<QAction*>(QString::fromLatin1(nombre)); }
  bool Habilitado(const char* nombre) { return A(nombre)->isEnabled(); }
  // The enabled items under a menu, submenus included.
  std::set<std::string> Habilitados(QMenu& menu) {
    std::set<std::string> r;
    // findChildren searches submenus too and also returns the menu's own action, which is a child
    // of the menu. That action and the separators are dropped so that only real entries remain.
    for (QAction* a : menu.findChildren<QAction*>())
      if (a->isEnabled() && !a->isSeparator() && a != menu.menuAction())
        r.insert(a->objectName().toStdString());
    return r;
  }
  QMenuBar barra;
};

TEST_F(ReglasDelMenu, StatisticsWithoutATableLeaveOnlyTheAlwaysUsableItems) {
  EstadoDeMenus e;
  EstadoDeEstadisticas(Menu("MenuEstadisticas"), e);
  // The whole set is compared, so an extra enabled item fails the test just as a missing one does.
  // Submenu entries count as well as commands.
  const std::set<std::string> esperados = {"ItemInferenciaBasadaEnDosMuestras",
                                           "ItemDiferenciaDeProporciones",
                                           "ItemProbabilidadesYCuantiles",
                                           "ItemCalculoDelTamanoMuestral",
                                           "ItemTamanioMedia",
                                           "ItemTamanioDiferenciaDeMedias",
                                           "ItemTamanioProporcion",
                                           "ItemTamanioDiferenciaDeProporciones",
                                           "ItemModelosLinealesGeneralesYMixtos",
                                           "ItemMLMExploracion",
                                           "ItemMNLMExploracion",
                                           "ItemModelosLinealesGeneralizadosMixtosMLGM",
                                           "ItemPruebaDeBondadDeAjusteMultinomial",
                                           "ItemInferenciaBasadaEnUnaMuestra"};
  EXPECT_EQ(Habilitados(Menu("MenuEstadisticas")), esperados);
}

TEST_F(ReglasDelMenu, StatisticsFollowTheTableAndTheRRoads) {
  struct Caso {
    bool tabla, conector, lotes, tutorial;
    bool estimacionMLM, estimacionMNLM, gdgc, tutorialMM, medidas, factorial;
  };
  // The rows show which condition each item needs. ItemMLMEstimacion needs only the table;
  // ItemMNLMEstimacion needs the table plus the connector or batch, so it is off in the second row
  // and on in the fourth. The GDGC comparison is on with the connector even without a table, as
  // the last row shows.
  const Caso casos[] = {
      {false, false, false, false, false, false, false, false, false, false},
      {true, false, false, false, true, false, false, false, true, false},
      {true, true, false, true, true, true, true, true, true, false},
      {true, false, true, false, true, true, false, false, true, false},
      {false, true, true, true, false, false, true, true, false, false},
  };
  for (const Caso& c : casos) {
    EstadoDeMenus e;
    e.hayTabla = c.tabla;
    e.R_present = c.conector;
    e.R_direct = c.lotes;
    e.tutorialMM = e.tutorialMLGM = c.tutorial;
    EstadoDeEstadisticas(Menu("MenuEstadisticas"), e);
    const std::string caso = std::string("table ") + (c.tabla ? "yes" : "no") + ", connector " +
                             (c.conector ? "yes" : "no") + ", batch " + (c.lotes ? "yes" : "no");
    EXPECT_EQ(Habilitado("ItemMLMEstimacion"), c.estimacionMLM) << caso;
    EXPECT_EQ(Habilitado("ItemMNLMEstimacion"), c.estimacionMNLM) << caso;
    EXPECT_EQ(Habilitado("ItemModelosNoLinealesMixtos"), c.tabla) << caso;
    EXPECT_EQ(Habilitado("ItemComparacionDeMediasMultivariadasGDGC"), c.gdgc) << caso;
    EXPECT_EQ(Habilitado("ItemMLMTutorial"), c.tutorialMM) << caso;
    EXPECT_EQ(Habilitado("ItemMLGMTutorial"), c.tutorialMM) << caso;
    EXPECT_EQ(Habilitado("ItemMedidasResumen"), c.medidas) << caso;
    EXPECT_EQ(Habilitado("ItemAnalisisFactorial"), c.factorial) << caso;
    // Stays disabled in every row, even with a table, connector and tutorial together.
    EXPECT_FALSE(Habilitado("ItemEscalamientoMultidimensional")) << caso;
  }
}

TEST_F(ReglasDelMenu, FileItemsFollowTheActiveChildAndTheEditedMark) {
  const char* tres[] = {"ItemCerrarTabla", "ItemGuardarTabla", "ItemGuardarTablaComo"};
  struct Caso {
    bool hijas;
    int tag;
    bool tabla, editada;
    bool cerrar, guardar;  // expected; the items start enabled
  };
  const Caso casos[] = {
      {false, -40, false, false, true, true},  // no child: nothing changes
      {true, -10, true, true, false, false},   // the output window is active
      {true, -20, true, false, false, false},  // the graph window
      {true, 10, true, false, true, false},    // a data window, table not edited
      {true, 10, true, true, true, true},      // a data window, table edited
      {true, 10, false, false, true, true},    // a data window without an active table
  };
  for (const Caso& c : casos) {
    // Resetting before each row makes "left alone" observable: with no child window, or a data
    // window without a table, the expected true values are simply this starting state.
    for (const char* n : tres) A(n)->setEnabled(true);
    EstadoDeMenus e;
    e.hayHijas = c.hijas;
    e.tagActivo = c.tag;
    e.hayTabla = c.tabla;
    e.tablaEditada = c.editada;
    EstadoDeArchivo(Menu("MenuArchivo"), e);
    EXPECT_EQ(Habilitado("ItemCerrarTabla"), c.cerrar) << "tag " << c.tag;
    // Save-as is compared with the close column, not the save one: with an unedited table,
    // ItemGuardarTabla goes off while this item stays on.
    EXPECT_EQ(Habilitado("ItemGuardarTablaComo"), c.cerrar) << "tag " << c.tag;
    EXPECT_EQ(Habilitado("ItemGuardarTabla"), c.guardar) << "tag " << c.tag;
  }
  // The R data sets follow the connector road, with or without children.
  for (const bool hijas : {false, true})
    for (const bool r : {false, true}) {
      EstadoDeMenus e;
      e.hayHijas = hijas;
      e.R_present = r;
      EstadoDeArchivo(Menu("MenuArchivo"), e);
      EXPECT_EQ(Habilitado("ItemAbrirRDataSet"), r) << hijas;
    }
}

TEST_F(ReglasDelMenu, EditItemsWithColumnNamesShowOnlyForADataWindow) {
  // The positive tag comes first, so the negative ones that follow must hide items that were just
  // shown.
  for (int tag : {10, -10, -20, -30}) {
    EstadoDeMenus e;
    e.hayHijas = true;
    e.tagActivo = tag;
    EstadoDeEdicion(Menu("MenuEdicion"), e);
    EXPECT_EQ(A("ItemCopiarConNombres")->isVisible(), tag > 0) << tag;
    EXPECT_EQ(A("ItemPegarConNombres")->isVisible(), tag > 0) << tag;
    // Cutting stays enabled for each of these tags; only the variants with column names depend on
    // the kind of window.
    EXPECT_TRUE(Habilitado("ItemCortar"));
  }
  // A default state, without the hayHijas set in the loop, must disable pasting.
  EstadoDeEdicion(Menu("MenuEdicion"), EstadoDeMenus{});
  EXPECT_FALSE(Habilitado("ItemPegar"));
}

TEST_F(ReglasDelMenu, GraphsFollowTheGraphWindowAndTheRRoads) {
  EstadoDeMenus e;
  EstadoDeGraficos(Menu("MenuGraficos"), e);
  EXPECT_TRUE(Habilitado("ItemAbrirGrafico"));
  EXPECT_TRUE(Habilitado("ItemGraficadorDeFormulas"));
  EXPECT_FALSE(Habilitado("ItemGuardarGrafico"));
  EXPECT_FALSE(Habilitado("ItemHistograma"));
  EXPECT_FALSE(Habilitado("ItemSuperficiesYContornos"));
  // The same state object is extended step by step from here, so each later check differs from the
  // previous one only by the fields just changed.
  e.hayTabla = true;
  e.graficosConPestanas = true;
  e.R_direct = true;
  EstadoDeGraficos(Menu("MenuGraficos"), e);
  EXPECT_TRUE(Habilitado("ItemGuardarGraficoComo"));
  EXPECT_TRUE(Habilitado("ItemSuperficiesYContornos"));
  EXPECT_FALSE(Habilitado("Item3DScatterPlot"));  // the connector is off
  e.R_present = true;
  EstadoDeGraficos(Menu("MenuGraficos"), e);
  EXPECT_TRUE(Habilitado("Item3DScatterPlot"));
  // Both R fields stay on here, so the missing table alone must turn the item off again.
  e.hayTabla = false;
  EstadoDeGraficos(Menu("MenuGraficos"), e);
  EXPECT_FALSE(Habilitado("Item3DScatterPlot"));  // not enabled by the tag rule
}

TEST_F(ReglasDelMenu, ApplicationsAndQualityControlWithoutATable) {
  EstadoDeMenus e;
  EstadoDeAplicaciones(Menu("MenuAplicaciones"), e);
  for (const char* n :
       {"ItemControlDeCalidad", "ItemMicromatrices", "ItemDidacticas",
        "ItemGraficosDeFuncionesDeDensidadContinuas", "ItemDidacticasIntervalosDeConfianza",
        "ItemConvertirTablas", "ItemPrediccionGenomica"})
    EXPECT_TRUE(Habilitado(n)) << n;
  for (const char* n : {"ItemSobrevidaDeKaplanMeier", "ItemDiagramaDePareto", "ItemIndices",
                        "ItemTodasLasMuestrasPosibles", "ItemInteraccionGenotipoAmbiente"})
    EXPECT_FALSE(Habilitado(n)) << n;

  // Made visible first, so that finding them hidden below shows that the rule function hid them.
  for (const char* n : {"ItemSistemaDeDemerito", "ItemHotellingT2", "SeparadorCalidadCp"})
    A(n)->setVisible(true);
  EstadoDeControlDeCalidad(Menu("ItemControlDeCalidad"), e);
  EXPECT_TRUE(Habilitado("ItemFuncionesCaracteristicasOperativas"));
  EXPECT_FALSE(Habilitado("ItemProporcionDeDefectosP"));
  for (const char* n :
       {"ItemSistemaDeDemerito", "ItemMediaMovil", "ItemMediaMovilGeometrica",
        "ItemAnalisisDeCpPorExperimentoDisenado", "ItemDiagramaAntiCarta",
        "ItemCalidadAnalisisMultivariado", "ItemHotellingT2", "ItemAnalsisDeComponentesPrincipales",
        "SeparadorCalidadCp", "SeparadorCalidadMultivariado"})
    EXPECT_FALSE(A(n)->isVisible()) << n;
  // Hiding is selective: this item is disabled without a table but remains visible.
  EXPECT_TRUE(A("ItemProporcionDeDefectosP")->isVisible());

  e.hayTabla = true;
  EstadoDeAplicaciones(Menu("MenuAplicaciones"), e);
  EXPECT_TRUE(Habilitado("ItemSobrevidaDeKaplanMeier"));
  // The quality control submenu has its own rule function, applied here after the one for the
  // whole applications menu.
  EstadoDeControlDeCalidad(Menu("ItemControlDeCalidad"), e);
  EXPECT_TRUE(Habilitado("ItemProporcionDeDefectosP"));
  EXPECT_TRUE(Habilitado("ItemDiagramaDePareto"));
}

TEST_F(ReglasDelMenu, MicroarraysFollowTheTableAndTheConnector) {
  struct Caso {
    bool tabla, conector;
    bool normalizar, pruebaF, affymetrix;
  };
  // The rows cover the four combinations. Normalisation follows the table alone, the Affymetrix
  // and Agilent items follow the connector alone, and the F test and MA correction need both.
  const Caso casos[] = {
      {false, false, false, false, false},
      {false, true, false, false, true},
      {true, false, true, false, false},
      {true, true, true, true, true},
  };
  for (const Caso& c : casos) {
    EstadoDeMenus e;
    e.hayTabla = c.tabla;
    e.R_present = c.conector;
    EstadoDeMicromatrices(Menu("ItemMicromatrices"), e);
    EXPECT_EQ(Habilitado("ItemNormalizacionDeUnaMatrizDeExpresionGenica"), c.normalizar);
    EXPECT_EQ(Habilitado("ItemCalcularFTest"), c.pruebaF);
    EXPECT_EQ(Habilitado("ItemCorrectionPorIntensidadMA"), c.pruebaF);
    EXPECT_EQ(Habilitado("ItemProcesarArchivosAffymetrixCEL"), c.affymetrix);
    EXPECT_EQ(Habilitado("ItemAgilentDosCanales"), c.affymetrix);
    // These readers stay enabled in all four combinations, including with neither table nor
    // connector.
    for (const char* n : {"ItemLeerArchivosMEV", "ItemLeerArchivosGAL", "ItemCDNA"})
      EXPECT_TRUE(Habilitado(n)) << n;
  }
}

TEST_F(ReglasDelMenu, PendingCommandsStayDisabledWhateverTheRules) {
  EstadoDeMenus e;
  // With a table present the ordinary rules would enable many items, so a pending command that is
  // still disabled shows that its pending status wins.
  e.hayTabla = true;
  ASSERT_TRUE(AplicarReglasDelMenu(Menu("MenuEstadisticas"), e));
  // Every command of the menu that has no dialog yet.
  for (std::string_view n : ComandosPendientes()) {
    // A pending command may belong to another menu; findChild then returns null and the name is
    // skipped. The length is passed along because a string_view need not end in a null character.
    if (const auto* a =
            Menu("MenuEstadisticas")
                .findChild<QAction*>(QString::fromLatin1(n.data(), qsizetype(n.size())))) {
      EXPECT_FALSE(a->isEnabled()) << n;
    }
  }
  EXPECT_TRUE(Habilitado("ItemTransformarSeries") == false);
  EXPECT_TRUE(Habilitado("ItemSeriesDeTiempo"));  // a submenu, not a command
  // The return value depends on the menu: with the same state it is true for the statistics menu
  // and false for this one.
  EXPECT_FALSE(AplicarReglasDelMenu(Menu("MenuAyuda"), e));
}

}  // namespace menu_state_test
}  // namespace corvana
