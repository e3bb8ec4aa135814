/*
 * Turns the records of a partition into one table of counts per stratum plus the marginal one.
 * calcular groups the records by each dimension in turn to number its levels, then by all
 * dimensions together, and adds the weight of each combination to its cell. These groupings reuse
 * the operator's X list and treatment list, so Identificar copies its result out before the next
 * one runs. EliminarVacias is a separate, later step that keeps matrices and levels in step while
 * dropping empty ones.
 */
#include "stats/inference/contingency_tables.h"

#include <cmath>
#include <memory>

#include "analysis/analysis_operator.h"
#include "core/services/text_helpers.h"
#include "data/table/column_attributes.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Whether every one of the columns tells letter case apart.
bool DistinguenMayusculas(const TGrilla& tabla, const std::vector<int>& columnas) {
  // One column that ignores case makes the whole combined key ignore it; an index below 1 or a
  // column without attributes does not.
  for (int j : columnas) {
    const TColumnaGrilla* c = j >= 1 ? tabla.LeerColumnas(j) : nullptr;
    if (c && c->Atributos && !c->Atributos->getCaseSensitive()) return false;
  }
  return true;
}

void FijarListaX(TOperGen& op, const std::vector<const std::vector<int>*>& grupos) {
  op.ListaX.Clear();
  for (const std::vector<int>* grupo : grupos)
    for (int j : *grupo) {
      auto indice = std::make_unique<TIndiceColumna>();
      indice->Setvalue(j);
      op.ListaX.Add(op.FuenteDatos()->LeerNombre(j), std::move(indice));
    }
}

// The levels of one dimension and, for each case of the partition (1 to n), the index of
// its level; -1 for a case that belongs to none.
std::vector<int> Identificar(TOperGen& op, const std::vector<int>& variables, bool alfabetico,
                             IdTexto dimension, TNivelesDeTabla& niveles) {
  FijarListaX(op, {&variables});
  // Set before the grouping, because the order of the treatments becomes the numbering of the
  // levels.
  op.ListaTratamientos.SetSorted(alfabetico);
  op.IdentificarTratamientos(
      Formatear(Texto::CompProgreso, TextoDe(Texto::IdentificandoGrupos), TextoDe(dimension)));
  niveles.Reiniciar(DistinguenMayusculas(*op.FuenteDatos(), variables), variables.empty());
  // Case numbers start at 1, hence the extra slot, which leaves index 0 unused.
  std::vector<int> nivelDe(static_cast<std::size_t>(op.RegistrosDe.Count()) + 1, -1);
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t) {
    // Treatments that differ only in case can get the same level, so nivel may differ from t.
    const int nivel = niveles.Agregar(op.ListaTratamientos.Strings(t));
    const TVectorEntero* casos = op.ListaTratamientos.Objects(t);
    for (int k = 1; casos && k <= casos->Count(); ++k)
      nivelDe[static_cast<std::size_t>(casos->Getvalue(k))] = nivel;
  }
  return nivelDe;
}

}  // namespace

std::string TNivelesDeTabla::Indice(const std::string& clave) const {
  return distinguir_ ? clave : MayusculasLatinas(clave);
}

// Without case distinction "Si" and then "SI" both return the same position, and claves_ keeps
// "Si", the first spelling.
int TNivelesDeTabla::Agregar(const std::string& clave) {
  const auto [lugar, nuevo] = indice_.try_emplace(Indice(clave), Count());
  if (nuevo) claves_.push_back(clave);
  return lugar->second;
}

// i counts from 0 and must exist. Later keys move down one place, so the positions are rebuilt:
// removing 0 from A, B, C leaves B at 0 and C at 1.
void TNivelesDeTabla::Delete(int i) {
  claves_.erase(claves_.begin() + i);
  indice_.clear();
  for (int k = 0; k < Count(); ++k) indice_.emplace(Indice(Clave(k)), k);
}

void TNivelesDeTabla::Reiniciar(bool distinguir, bool vacio) {
  claves_.clear();
  indice_.clear();
  distinguir_ = distinguir;
  vacio_ = vacio;
}

// Needs the marginal table in place, as calcular leaves it. Strata are kept even when their counts
// are all 0.
void TTablasDeContingencia::EliminarVacias() {
  TStatMatrix& marginal = tablas.back();
  // Runs backwards so that a deletion does not renumber the columns still to be visited.
  for (int j = marginal.GetColumns(); j >= 1; --j) {
    double total = 0;
    for (int i = 1; i <= marginal.GetRows(); ++i) total += marginal.Getvalue(i, j);
    if (total != 0) continue;
    // The marginal table is one of tablas, so it shrinks here too. Matrices count from 1 and
    // levels from 0.
    for (TStatMatrix& t : tablas) t.DeleteColumn(j);
    Columnas.Delete(j - 1);
  }
  // A matrix without columns keeps no rows, so the rows are counted by their levels.
  for (int i = Filas.Count(); i >= 1; --i) {
    // With no column left the total is 0, so every row level goes as well.
    double total = 0;
    for (int j = 1; j <= marginal.GetColumns(); ++j) total += marginal.Getvalue(i, j);
    if (total != 0) continue;
    for (TStatMatrix& t : tablas)
      if (t.GetRows() >= i) t.DeleteRow(i);
    Filas.Delete(i - 1);
  }
}

void calcular(TOperGen& op, const TVariablesDeTabla& v, bool alfabetico, TTablasDeContingencia& t) {
  const std::vector<int> fila = Identificar(op, v.filas, alfabetico, Texto::TablasFilas, t.Filas);
  const std::vector<int> columna =
      Identificar(op, v.columnas, alfabetico, Texto::TablasColumnas, t.Columnas);
  std::vector<int> estrato;
  // Without stratum variables there is no level at all, not a single empty one, so s is 0 and only
  // the marginal table is built.
  if (v.estratos.empty())
    t.Estratos.Reiniciar(true, false);
  else
    estrato = Identificar(op, v.estratos, alfabetico, Texto::MestEstratos, t.Estratos);

  const int r = t.Filas.Count();
  const int c = t.Columnas.Count();
  const int s = t.Estratos.Count();
  t.tablas.assign(static_cast<std::size_t>(s) + 1, TStatMatrix());
  t.nombres.clear();
  for (TStatMatrix& m : t.tablas) {
    m.dim(r, c);
    m.SetToZero();
  }
  for (int k = 0; k < s; ++k) t.nombres.push_back(t.Estratos.Clave(k));
  t.nombres.emplace_back(s > 0 ? TextoDe(Texto::TablasMarginal) : "");

  // Every observed combination of the three dimensions is one cell; its records share the
  // levels of its first record.
  FijarListaX(op, {&v.estratos, &v.filas, &v.columnas});
  op.IdentificarTratamientos(std::string(TextoDe(Texto::TablasCalculandoFrecuencias)));
  TStatMatrix& marginal = t.tablas.back();
  for (int k = 0; k < op.ListaTratamientos.Count(); ++k) {
    const TVectorEntero* casos = op.ListaTratamientos.Objects(k);
    if (!casos || casos->Count() == 0) continue;
    const auto primero = static_cast<std::size_t>(casos->Getvalue(1));
    const int i = fila[primero];
    const int j = columna[primero];
    const int e = estrato.empty() ? -1 : estrato[primero];
    if (i < 0 || j < 0 || (!estrato.empty() && e < 0)) continue;
    double n = 0;
    // Each weight is rounded before adding: three records of 0.4 contribute 0, not 1.
    for (int q = 1; q <= casos->Count(); ++q)
      n += std::nearbyint(op.LeerDatosF(casos->Getvalue(q), 1));
    // Adds instead of assigning, since combinations that differ only in case can share a cell.
    marginal.Setvalue(i + 1, j + 1, marginal.Getvalue(i + 1, j + 1) + n);
    if (e >= 0) {
      TStatMatrix& m = t.tablas[static_cast<std::size_t>(e)];
      m.Setvalue(i + 1, j + 1, m.Getvalue(i + 1, j + 1) + n);
    }
  }
}

}  // namespace corvana
