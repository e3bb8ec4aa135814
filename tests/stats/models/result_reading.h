// Readers of a run's result document for the model tests: the tables under a title and the
// texts that follow a tag.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/result_document.h"
#include "tests/analysis/result_tables.h"

namespace corvana::prueba {

// The tables that follow a title, in order.
inline std::vector<FilasDeTabla> TablasTrasTitulo(const TResultado& r, const std::string& titulo) {
  const std::vector<std::string>& l = r.Lineas();
  const std::vector<FilasDeTabla> todas = TablasDe(r);
  std::vector<FilasDeTabla> elegidas;
  std::size_t tablas = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i] == "<TBL>") ++tablas;
    if (l[i] == "<H1>" && i + 1 < l.size() && l[i + 1] == titulo && tablas < todas.size())
      elegidas.push_back(todas[tablas]);
  }
  return elegidas;
}

// The one table that follows a title; another number of them fails the test.
inline FilasDeTabla TablaTrasTitulo(const TResultado& r, const std::string& titulo) {
  const std::vector<FilasDeTabla> t = TablasTrasTitulo(r, titulo);
  EXPECT_EQ(t.size(), 1u) << titulo;
  return t.empty() ? FilasDeTabla{} : t.front();
}

// The line after each occurrence of a tag such as "<H1>".
inline std::vector<std::string> BloquesDe(const TResultado& r, const std::string& abre) {
  std::vector<std::string> textos;
  const std::vector<std::string>& l = r.Lineas();
  for (std::size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i] == abre) textos.push_back(l[i + 1]);
  return textos;
}

}  // namespace corvana::prueba
