// The tables of a result document as rows of typed cells ("C" text, "R" real, "I" integer,
// "P" p-value, each letter then the cell's text): the header first, "<EMPTR>" for an
// empty row.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/result_document.h"

namespace corvana::prueba {

using FilasDeTabla = std::vector<std::vector<std::string>>;

inline std::vector<FilasDeTabla> TablasDe(const TResultado& r) {
  std::vector<FilasDeTabla> tablas;
  bool dentro = false;
  for (const std::string& l : r.Lineas()) {
    if (l == "<TBL>") {
      dentro = true;
      tablas.emplace_back().emplace_back();
      continue;
    }
    if (!dentro) continue;
    FilasDeTabla& filas = tablas.back();
    if (l == "</TBL>") {
      dentro = false;
      if (filas.back().empty()) filas.pop_back();
    } else if (l == "<P>") {
      if (!filas.back().empty()) filas.emplace_back();
    } else if (l == "<EMPTR>") {
      if (filas.back().empty()) filas.pop_back();
      filas.push_back({l});
      filas.emplace_back();
    } else {
      filas.back().push_back(l);
    }
  }
  // A table left open ends with the document.
  if (!tablas.empty() && !tablas.back().empty() && tablas.back().back().empty())
    tablas.back().pop_back();
  return tablas;
}

// The rows of the document's one table; a document with another number of tables fails
// the test.
inline FilasDeTabla FilasDeLaTabla(const TResultado& r) {
  const std::vector<FilasDeTabla> tablas = TablasDe(r);
  EXPECT_EQ(tablas.size(), 1u);
  return tablas.empty() ? FilasDeTabla{} : tablas.front();
}

}  // namespace corvana::prueba
