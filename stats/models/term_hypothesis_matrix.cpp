// The Wald hypothesis matrix of a term: the average design rows of each cell of the term,
// with the constant and the terms that do not contain it set to 0; for a factor term, the
// contrasts of the first cell against each other cell.
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "stats/models/term_lists.h"

namespace corvana {

namespace {

// The concatenated key of a case over the columns of a term: the rounded values for a term
// of factors, ".R." per column otherwise.
void AgregarClave(const TTermino& t, const TStatMatrix& x, int i, std::string& clave) {
  const bool factores = t.gettipo() == tdCategoria;
  for (int k = 1; k <= t.IndicesDeLasColumnasDeX.Count(); ++k) {
    if (factores) {
      clave += std::to_string(std::llround(x.Getvalue(i, t.IndicesDeLasColumnasDeX.Getvalue(k))));
      clave += ';';
    } else {
      clave += ".R.";
    }
  }
}

struct Celda {
  std::unordered_set<std::string> patrones;
  std::vector<std::vector<double>> filas;
};

}  // namespace

void TTermino::GenerarLaMatrizDeHipotesis(bool constante) {
  MatrizDeHipotesis.dim(0, 0);
  if (X == nullptr || W == nullptr || LaListaDeTerminos == nullptr) return;
  const TStatMatrix& x = *X;
  const int n = x.GetRows();
  const int p = x.GetColumns();
  const bool factores = gettipo() == tdCategoria;

  // The terms that do not contain this one: they make the patterns and are set to 0.
  std::vector<const TTermino*> otros;
  for (int t = 0; t < LaListaDeTerminos->Count(); ++t) {
    const TTermino& otro = LaListaDeTerminos->GetEfecto(t);
    if (&otro != this && !otro.IncluyeAlTermino(*this)) otros.push_back(&otro);
  }
  std::vector<bool> anulada(static_cast<std::size_t>(p) + 1, false);
  if (constante && p >= 1) anulada[1] = true;
  for (const TTermino* otro : otros)
    for (int k = 1; k <= otro->IndicesDeLasColumnasDeX.Count(); ++k) {
      const int c = otro->IndicesDeLasColumnasDeX.Getvalue(k);
      if (c >= 1 && c <= p) anulada[static_cast<std::size_t>(c)] = true;
    }

  std::vector<std::string> claves;  // cells in order of first appearance
  std::unordered_map<std::string, Celda> celdas;
  for (int i = 1; i <= n; ++i) {
    if (!(W->Getvalue(i) > 0)) continue;
    std::string clave;
    AgregarClave(*this, x, i, clave);
    std::string patron;
    for (const TTermino* otro : otros) AgregarClave(*otro, x, i, patron);
    auto [lugar, nueva] = celdas.try_emplace(clave);
    if (nueva) claves.push_back(clave);
    Celda& celda = lugar->second;
    if (!celda.patrones.insert(patron).second) continue;
    std::vector<double> fila(static_cast<std::size_t>(p));
    for (int j = 1; j <= p; ++j) {
      const auto k = static_cast<std::size_t>(j);
      fila[k - 1] = anulada[k] ? 0.0 : (factores ? x.Getvalue(i, j) : 1.0);
    }
    celda.filas.push_back(std::move(fila));
  }

  // Cells with more patterns first.
  TvectorReal orden;
  orden.dim(static_cast<int>(claves.size()));
  for (std::size_t k = 0; k < claves.size(); ++k)
    orden.Setvalue(static_cast<int>(k) + 1,
                   -static_cast<double>(celdas[claves[k]].patrones.size()));
  orden.OrdenarArrastrandoUnStringList(claves, 1, orden.Count());

  const int m = static_cast<int>(claves.size());
  TStatMatrix h;
  h.dim(p, m);
  for (int k = 1; k <= m; ++k) {
    const Celda& celda = celdas[claves[static_cast<std::size_t>(k - 1)]];
    for (int j = 1; j <= p; ++j) {
      long double suma = 0;
      for (const std::vector<double>& fila : celda.filas)
        suma += fila[static_cast<std::size_t>(j - 1)];
      h.Setvalue(j, k, static_cast<double>(suma / static_cast<long double>(celda.filas.size())));
    }
  }
  if (m > 1 && factores) {
    TStatMatrix d;
    d.dim(m, m - 1);
    d.SetToZero();
    for (int l = 1; l < m; ++l) {
      d.Setvalue(1, l, 1);
      d.Setvalue(l + 1, l, -1);
    }
    h.PosMultiplicarPor(d, MatrizDeHipotesis);
  } else {
    h.CopiarEn(MatrizDeHipotesis);
  }
}

}  // namespace corvana
