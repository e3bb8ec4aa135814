// The rules between the search dialog's options: the relations that can be chosen, what each
// click unchecks, and the layout of every combination of "Reemplazar" and "Celda completa".
#include "datamgmt/search_options_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace corvana {
namespace search_options_rules_test {

// The values of rg, which are also the positions in relacionHabilitada, so the expected arrays
// below read in the order =, <, >, <>.
constexpr int Igual = 0, Menor = 1, Mayor = 2, Distinto = 3;

// One click as a table row. Assigning a box's field runs no rule by itself, so clic has to call
// the matching function after changing the box.
struct Clic {
  std::string que;
  std::function<void(OpcionesDeBusqueda&)> antes;  // the state before the click
  std::function<void(OpcionesDeBusqueda&)> clic;   // the box changed and its rule
  std::function<void(const OpcionesDeBusqueda&)> despues;
};

TEST(ReglasDeBusqueda, EachClickGivesItsState) {
  // The cases that uncheck "Celda completa" call no rule function: the relation is corrected by
  // DisponerBusqueda, which changes the options it is given as well as returning a layout.
  const Clic clics[] = {
      {"unchecking Celda completa with < gives =", [](OpcionesDeBusqueda& o) { o.rg = Menor; },
       [](OpcionesDeBusqueda& o) { o.cbCeldaCompleta = false; },
       [](const OpcionesDeBusqueda& o) { EXPECT_EQ(o.rg, Igual); }},
      {"unchecking Celda completa with > gives =", [](OpcionesDeBusqueda& o) { o.rg = Mayor; },
       [](OpcionesDeBusqueda& o) { o.cbCeldaCompleta = false; },
       [](const OpcionesDeBusqueda& o) { EXPECT_EQ(o.rg, Igual); }},
      {"<> stays inside the cell while nothing is replaced",
       [](OpcionesDeBusqueda& o) { o.rg = Distinto; },
       [](OpcionesDeBusqueda& o) { o.cbCeldaCompleta = false; },
       [](const OpcionesDeBusqueda& o) { EXPECT_EQ(o.rg, Distinto); }},
      {"then checking Reemplazar gives =",
       [](OpcionesDeBusqueda& o) {
         // This pair is allowed while nothing is replaced, so the layout before the click keeps <>
         // and the change to = comes from "Reemplazar" alone.
         o.rg = Distinto;
         o.cbCeldaCompleta = false;
       },
       [](OpcionesDeBusqueda& o) {
         o.cbReemplazar = true;
         AlCambiarReemplazar(o);
       },
       [](const OpcionesDeBusqueda& o) { EXPECT_EQ(o.rg, Igual); }},
      {"the whole cell keeps every relation with Reemplazar",
       [](OpcionesDeBusqueda& o) { o.rg = Mayor; },
       [](OpcionesDeBusqueda& o) {
         // "Celda completa" keeps its default here, which is checked. With it unchecked, > would
         // fall back to =.
         o.cbReemplazar = true;
         AlCambiarReemplazar(o);
       },
       [](const OpcionesDeBusqueda& o) { EXPECT_EQ(o.rg, Mayor); }},
      {"checking Reemplazar unchecks Desactivar caso, Colorear, Activar caso contrario",
       [](OpcionesDeBusqueda& o) { o.cbOmitir = o.cbColorear = o.cbActivarCasoContrario = true; },
       [](OpcionesDeBusqueda& o) {
         o.cbReemplazar = true;
         AlCambiarReemplazar(o);
       },
       [](const OpcionesDeBusqueda& o) {
         EXPECT_TRUE(o.cbReemplazar);
         // A false result for the whole disjunction means that each of the three boxes is
         // unchecked.
         EXPECT_FALSE(o.cbOmitir || o.cbColorear || o.cbActivarCasoContrario);
       }},
      {"checking Desactivar caso unchecks Reemplazar, Colorear, Caso contrario",
       [](OpcionesDeBusqueda& o) { o.cbReemplazar = o.cbColorear = o.cbCasoContrario = true; },
       [](OpcionesDeBusqueda& o) {
         o.cbOmitir = true;
         AlCambiarOmitir(o);
       },
       [](const OpcionesDeBusqueda& o) {
         EXPECT_TRUE(o.cbOmitir);
         EXPECT_FALSE(o.cbReemplazar || o.cbColorear || o.cbCasoContrario);
       }},
      {"unchecking Desactivar caso unchecks Activar caso contrario",
       [](OpcionesDeBusqueda& o) { o.cbOmitir = o.cbActivarCasoContrario = true; },
       [](OpcionesDeBusqueda& o) {
         // The same function serves both directions, so it must find the new value already in the
         // box.
         o.cbOmitir = false;
         AlCambiarOmitir(o);
       },
       [](const OpcionesDeBusqueda& o) { EXPECT_FALSE(o.cbActivarCasoContrario); }},
      {"Colorear takes the colour and unchecks Reemplazar and Caso contrario",
       [](OpcionesDeBusqueda& o) { o.cbReemplazar = o.cbCasoContrario = true; },
       [](OpcionesDeBusqueda& o) {
         o.cbColorear = true;
         // The colour comes in as an argument and is stored in the options along with the
         // unchecking.
         AlColorear(o, clWhite);
       },
       [](const OpcionesDeBusqueda& o) {
         EXPECT_EQ(o.Color, clWhite);
         EXPECT_FALSE(o.cbReemplazar || o.cbCasoContrario);
       }},
  };
  for (const Clic& c : clics) {
    SCOPED_TRACE(c.que);
    // New options for each case, so no box left checked by one click reaches the next.
    OpcionesDeBusqueda o;
    c.antes(o);
    // Settles the starting state first, so that what despues sees comes from the click and not
    // from a correction that was already due.
    DisponerBusqueda(o);
    c.clic(o);
    // Runs again after the click because a relation that is no longer allowed is replaced here.
    DisponerBusqueda(o);
    c.despues(o);
  }
}

// Every combination of "Reemplazar" and "Celda completa", in the design's pixels.
TEST(ReglasDeBusqueda, LayoutOfEveryCombination) {
  struct Caso {
    bool reemplazar, celdaCompleta;
    std::array<bool, 4> relaciones;
    int altoPanel, arribaBotones, alto;
    bool casoContrario;
  };
  // The panel's height follows "Celda completa", 86 or 35, while the buttons and the total height
  // follow "Reemplazar". The space below the top of the buttons is 63 in one state and 64 in the
  // other, so neither number can be derived from the other.
  const Caso casos[] = {
      {false, true, {true, true, true, true}, 86, 107, 170, true},
      {false, false, {true, false, false, true}, 35, 107, 170, false},
      {true, true, {true, true, true, true}, 86, 197, 261, true},
      {true, false, {true, false, false, false}, 35, 197, 261, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.reemplazar ? "Reemplazar" : "-") + "/" +
                 (c.celdaCompleta ? "Celda completa" : "-"));
    OpcionesDeBusqueda o;
    o.cbReemplazar = c.reemplazar;
    o.cbCeldaCompleta = c.celdaCompleta;
    const DisposicionDeBusqueda d = DisponerBusqueda(o);
    EXPECT_EQ(d.relacionHabilitada, c.relaciones);
    EXPECT_EQ(d.Panel1, c.reemplazar);
    EXPECT_EQ(d.altoPanel1, c.altoPanel);
    // The panel's top depends on "Reemplazar" only, so it is computed here instead of taking a
    // column in the table.
    EXPECT_EQ(d.arribaPanel1, c.reemplazar ? 110 : 132);
    EXPECT_EQ(d.cbCasoContrario, c.casoContrario);
    EXPECT_EQ(d.arribaBotones, c.arribaBotones);
    EXPECT_EQ(d.alto, c.alto);
    EXPECT_EQ(d.cbOmitir, !c.reemplazar);
    EXPECT_EQ(d.cbColorear, !c.reemplazar);
    // This box needs "Desactivar caso", which is unchecked in all four cases.
    EXPECT_FALSE(d.cbActivarCasoContrario);
  }
}

// What shows with "Desactivar caso" and with "Caso contrario reemplazar por..".
TEST(ReglasDeBusqueda, BoxesShownByTheOthers) {
  OpcionesDeBusqueda o;
  o.cbOmitir = true;
  DisposicionDeBusqueda d = DisponerBusqueda(o);
  EXPECT_TRUE(d.cbOmitir && d.cbActivarCasoContrario);
  // "Colorear" is hidden here by "Desactivar caso" alone, as "Reemplazar" is unchecked.
  EXPECT_FALSE(d.cbColorear);
  // Back to the defaults; otherwise "Desactivar caso" would still be checked in the next part.
  o = {};
  o.cbReemplazar = true;
  // The layout is asked for again at each check, because d is a snapshot that does not follow
  // later changes to the options.
  EXPECT_FALSE(DisponerBusqueda(o).Edit2);
  o.cbCasoContrario = true;
  EXPECT_TRUE(DisponerBusqueda(o).Edit2);
}

}  // namespace search_options_rules_test
}  // namespace corvana
