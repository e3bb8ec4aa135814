#include "core/services/menu_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace corvana {
namespace menu_rules_test {

// A plain menu tree: items live in a deque, handles are indices, -1 is the root's parent.
struct Item {
  std::string titulo;
  int tag = 0;
  int padre = -1;
  bool habilitado = true;
  bool conClick = false;
};

struct Arbol {
  using Elemento = int;
  std::deque<Item> items;
  mutable std::vector<std::string> clicks;

  int Agregar(std::string titulo, int tag, int padre = -1, bool conClick = false) {
    items.push_back({std::move(titulo), tag, padre, true, conClick});
    return static_cast<int>(items.size()) - 1;
  }
  std::vector<int> Hijos(int e) const {
    std::vector<int> h;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
      if (items[i].padre == e) h.push_back(i);
    return h;
  }
  int Tag(int e) const { return items[e].tag; }
  void Habilitar(int e, bool b) const { const_cast<Item&>(items[e]).habilitado = b; }
  void Click(int e) const {
    if (items[e].conClick) clicks.push_back(items[e].titulo);
  }
  std::string Titulo(int e) const { return items[e].titulo; }
  std::optional<int> Padre(int e) const {
    if (e < 0) return std::nullopt;
    return items[e].padre;  // -1: the menu's root, which has no parent
  }
};

// Archivo (tag 0) > Abrir (0), Ayuda (-128), Oculto (-1), Sub (5) > Hoja (0), Siempre (-128)
struct Menu : Arbol {
  int archivo = Agregar("Archivo", 0, -1, true);
  int abrir = Agregar("Abrir", 0, archivo, true);
  int ayuda = Agregar("Ayuda", -128, archivo);
  int oculto = Agregar("Oculto", -1, archivo);
  int sub = Agregar("Sub", 5, archivo, true);
  int hoja = Agregar("Hoja", 0, sub);
  int siempre = Agregar("Siempre", -128, sub);
  int suelto = Agregar("Suelto", 0);
};

TEST(MenuRules, TagRuleOnItemsAndSubItemsParentLeftAlone) {
  Menu m;
  m.items[m.archivo].habilitado = false;
  ActivarDesactivarMenu(m, true, m.archivo);
  EXPECT_FALSE(m.items[m.archivo].habilitado);  // the parent itself is left as it is
  EXPECT_TRUE(m.items[m.abrir].habilitado);
  EXPECT_TRUE(m.items[m.ayuda].habilitado);
  EXPECT_FALSE(m.items[m.oculto].habilitado);  // -1 stays disabled when all is enabled
  EXPECT_TRUE(m.items[m.sub].habilitado);
  EXPECT_TRUE(m.items[m.hoja].habilitado);

  ActivarDesactivarMenu(m, false, m.archivo);
  EXPECT_FALSE(m.items[m.abrir].habilitado);
  EXPECT_TRUE(m.items[m.ayuda].habilitado);  // -128 stays enabled when all is disabled
  EXPECT_FALSE(m.items[m.sub].habilitado);   // a sub-item parent follows its own tag
  EXPECT_FALSE(m.items[m.hoja].habilitado);  // and the rule goes on below it
  EXPECT_TRUE(m.items[m.siempre].habilitado);

  ActivarDesactivarMenu(m, false, m.suelto);  // an item without sub-items follows its tag
  EXPECT_FALSE(m.items[m.suelto].habilitado);
  ActivarDesactivarMenu(m, true, m.suelto);
  EXPECT_TRUE(m.items[m.suelto].habilitado);
}

TEST(MenuRules, ClickActionsOfSubmenusDepthFirst) {
  Menu m;
  activaronclick(m, m.archivo);
  // Abrir has a click action but no sub-items: left alone.
  EXPECT_EQ(m.clicks, (std::vector<std::string>{"Archivo", "Sub"}));
  m.clicks.clear();
  activaronclick(m, m.suelto);
  EXPECT_TRUE(m.clicks.empty());
}

TEST(MenuRules, PathOfCaptionsBelowTheRoot) {
  Menu m;
  std::string path;
  std::string result;
  menupath(m, path, m.hoja, result);
  EXPECT_EQ(result, "Archivo\\Sub\\Hoja\\");
  EXPECT_EQ(path, result);
  path = "x";
  menupath(m, path, m.archivo, result);
  EXPECT_EQ(result, "Archivo\\x");
}

}  // namespace menu_rules_test
}  // namespace corvana
