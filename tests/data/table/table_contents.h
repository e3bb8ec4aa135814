// Small tables with recognisable cells, and the checks of a table's shape that every row and
// column operation must keep.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table/grilla.h"

namespace corvana::prueba {

// Column j holds the categories "f<i>c<j>"; labels are A, B, C, ...
inline void LlenarConRotulos(TGrilla& t) {
  for (int j = 1; j <= t.numerodecolumnasenlagrilla(); ++j) {
    TColumnaGrilla* c = t.LeerColumnas(j);
    c->setTipoDato(tdCategoria);
    for (int i = 1; i < c->Count(); ++i)
      c->SetString(i, "f" + std::to_string(i) + "c" + std::to_string(j));
    t.GrabarEtiqueta(j, std::string(1, static_cast<char>('A' + j - 1)));
  }
  t.SetEditada(false);
}

// Gives column j the type, then stores the texts from row 1 on ("" for an empty cell).
inline void LlenarColumna(TGrilla& t, int j, TTipoDato tipo,
                          const std::vector<std::string>& textos) {
  TColumnaGrilla* c = t.LeerColumnas(j);
  c->setTipoDato(tipo);
  for (std::size_t i = 0; i < textos.size(); ++i) c->SetString(static_cast<int>(i) + 1, textos[i]);
}

// The stored texts of column j, rows 1 to the last.
inline std::vector<std::string> Columna(const TGrilla& t, int j) {
  std::vector<std::string> v;
  const TColumnaGrilla* c = t.LeerColumnas(j);
  for (int i = 1; i < c->Count(); ++i) v.emplace_back(c->Strings(i));
  return v;
}

inline std::vector<std::string> Etiquetas(const TGrilla& t) {
  std::vector<std::string> v;
  for (int j = 1; j <= t.numerodecolumnasenlagrilla(); ++j) v.push_back(t.LeerEtiqueta(j));
  return v;
}

// Every column and the flag list hold rows + 1 items, the counters match the flags and the
// visibility, and the grid counts the column objects.
inline void ComprobarForma(const TGrilla& t) {
  const int filas = t.LeerNroRegistros();
  EXPECT_EQ(t.FFilaSeleccionada.Count(), filas + 1);
  EXPECT_EQ(t.numerodecolumnasenlagrilla(), t.LeerNroCampos());
  int visibles = 0;
  for (int j = 1; j <= t.numerodecolumnasenlagrilla(); ++j) {
    EXPECT_EQ(t.LeerColumnas(j)->Count(), filas + 1) << "column " << j;
    if (t.getvisible(j)) ++visibles;
  }
  EXPECT_EQ(t.FColumnasVisibles, visibles);
  int inactivas = 0;
  for (int i = 1; i <= filas; ++i)
    if (!t.GetFilaSeleccionada(i)) ++inactivas;
  EXPECT_EQ(t.Fcasosdesactivados, inactivas);
}

}  // namespace corvana::prueba
