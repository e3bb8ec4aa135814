// Helpers of the tests that run an analysis through its operator on a table: a selector
// that assigns roles by the variables' labels, and the rows of the one table a run writes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/result_document.h"
#include "analysis/variable_selector.h"

namespace corvana::prueba {

// Takes the roles the test names, as the user would in the selector, and accepts.
class SelectorQueElige final : public TSelvar {
 public:
  int Mostrar() override {
    BtnResetClick();
    for (const auto& [rol, etiquetas] : roles) {
      ListaVar.clearSelection();
      for (int i = 0; i < ListaVar.count(); ++i)
        if (std::ranges::find(etiquetas, ListaVar.Texto(i)) != etiquetas.end())
          ListaVar.Setselected(i, true);
      ClickEnListaVar();
      Pasar(rol);
    }
    return ResultadoAceptar;
  }
  std::vector<std::pair<TCajaDeRol, std::vector<std::string>>> roles;
};

// The rows of the document's one table, cells as the document holds them (with their type
// letter): the header first, "<EMPTR>" for an empty row.
inline std::vector<std::vector<std::string>> FilasDeLaTabla(const TResultado& r) {
  std::vector<std::vector<std::string>> filas;
  int tablas = 0;
  bool dentro = false;
  for (const std::string& l : r.Lineas()) {
    if (l == "<TBL>") {
      ++tablas;
      dentro = true;
      filas.emplace_back();
    } else if (l == "</TBL>") {
      dentro = false;
    } else if (dentro && l == "<P>") {
      if (!filas.back().empty()) filas.emplace_back();
    } else if (dentro && l == "<EMPTR>") {
      if (filas.back().empty()) filas.pop_back();
      filas.push_back({l});
      filas.emplace_back();
    } else if (dentro) {
      filas.back().push_back(l);
    }
  }
  if (!filas.empty() && filas.back().empty()) filas.pop_back();
  EXPECT_EQ(tablas, 1);
  return filas;
}

}  // namespace corvana::prueba
