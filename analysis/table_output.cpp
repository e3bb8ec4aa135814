// The ready-made tables that many algorithms share, written into the operator's result
// document: matrices and vectors with numbered or named rows, the omitted cases and a list
// of variables.
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/matrix.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "texts/analysis.h"

namespace corvana {

namespace {

// Writes the texts as a table of k columns under a header of k empty cells, a new row
// before every k-th text, the last row filled with " " cells.
void TablaEnColumnas(TResultado& r, const std::vector<std::string>& textos, int k) {
  r.BeginTable();
  for (int c = 0; c < k; ++c) r.AddStr("");
  const int n = static_cast<int>(textos.size());
  for (int e = 0; e < n; ++e) {
    if (e % k == 0) r.InsertNewTableRow();
    r.AddStr(textos[static_cast<std::size_t>(e)]);
  }
  if (n % k != 0)
    for (int c = n % k; c < k; ++c) r.AddStr(" ");
  r.EndTable();
}

// The empty subtitle and the title that open every matrix table.
void Encabezar(TResultado& r, const std::string& titulo) {
  r.SubTitle("");
  r.SubTitle(titulo);
}

// A vector as a one-column table with a blank header cell, one value a row; an empty vector
// writes nothing, not even the title.
template <class Vector, class Escribir>
void TablaDeVector(TResultado& r, const std::string& titulo, const Vector& v, Escribir escribir) {
  if (v.Count() == 0) return;
  Encabezar(r, titulo);
  r.BeginTable();
  r.AddStr(" ");
  for (int i = 1; i <= v.Count(); ++i) {
    r.InsertNewTableRow();
    escribir(r, v.Getvalue(i));
  }
  r.EndTable();
}

std::string Nombre(const std::vector<std::string>& nombres, int i) {
  return i < static_cast<int>(nombres.size()) ? Compactar(nombres[static_cast<std::size_t>(i)])
                                              : std::string();
}

}  // namespace

void TOperGen::MostrarMatriz(const std::string& titulo, const Tmatriz& m) {
  const int filas = m.GetRows();
  const int columnas = m.GetColumns();
  if (filas == 0 || columnas == 0) return;
  TResultado& r = *Resultado;
  Encabezar(r, titulo);
  r.BeginTable();
  r.AddStr(" ");
  for (int j = 1; j <= columnas; ++j) r.AddStr(std::to_string(j));
  for (int i = 1; i <= filas; ++i) {
    r.InsertNewTableRow();
    r.AddStr(std::to_string(i));
    for (int j = 1; j <= columnas; ++j) r.AddFloat(m.Getvalue(i, j));
  }
  r.EndTable();
}

void TOperGen::MostrarMatriz(const std::string& titulo, const TvectorReal& v) {
  TablaDeVector(*Resultado, titulo, v, [](TResultado& r, double x) { r.AddFloat(x); });
}

void TOperGen::MostrarMatriz(const std::string& titulo, const TVectorEntero& v) {
  TablaDeVector(*Resultado, titulo, v, [](TResultado& r, int x) { r.AddInt(x); });
}

void TOperGen::MostrarMatriz(const std::string& titulo, const Tmatriz& m,
                             const std::vector<std::string>& filas,
                             const std::vector<std::string>& columnas) {
  if (m.GetRows() == 0 || m.GetColumns() == 0) return;
  TResultado& r = *Resultado;
  Encabezar(r, titulo);
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(" ");
  for (int j = 0; j < m.GetColumns(); ++j) r.AddStr(Nombre(columnas, j));
  for (int i = 1; i <= m.GetRows(); ++i) {
    r.InsertNewTableRow();
    r.AddStr(Nombre(filas, i - 1));
    for (int j = 1; j <= m.GetColumns(); ++j) r.AddFloat(m.Getvalue(i, j));
  }
  r.EndTable();
}

void TOperGen::MostrarCasosOmitidos(const std::vector<std::string>& casos) {
  TResultado& r = *Resultado;
  r.Title(std::string(TextoDe(Texto::CasosOmitidos)));
  TablaEnColumnas(r, casos, casos.size() < 21 ? 1 : 4);
}

void TOperGen::MostrarListaDeVariables(const std::string& titulo,
                                       const std::vector<std::string>& nombres) {
  if (nombres.empty()) return;
  TResultado& r = *Resultado;
  if (!StringVacio(titulo)) r.Title(titulo);
  std::vector<std::string> etiquetas;
  etiquetas.reserve(nombres.size());
  for (const std::string& nombre : nombres)
    etiquetas.push_back(FDatos ? FDatos->LeerEtiqueta(FDatos->IndiceDe(nombre, 1)) : std::string());
  TablaEnColumnas(r, etiquetas, nombres.size() < 11 ? 1 : 4);
}

}  // namespace corvana
