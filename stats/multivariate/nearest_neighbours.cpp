/*
 * Classifies each complete case by the votes of its nearest cases with a known group, and prints
 * how the predictions cross with the known groups. KVecinosMasCercanos prints the headings, hands
 * the options to a TKNearestNeigbourg and calls execute, which fills Data, the group of each kept
 * case and the candidate list. For each measure it then runs Predecir case by case and
 * construirtabla on the predictions. The distance matrix belongs to the caller and only points at
 * Data, so tables of distances must be printed while the classifier lives. The optional saving
 * step reads the predictions that execute left last.
 */
#include "stats/multivariate/nearest_neighbours.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/models/saved_column.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/saved_column_description.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string TextoKNN(IdTexto id) { return std::string(TextoDe(id)); }

// A distance at or beyond it is no neighbour: the empty places of the insertion list.
constexpr double kSinVecino = 1e30;

// The names are collected before printing because both lists go to the operator as whole vectors;
// the measured variables come first, the classification ones second.
void ListasDeVariablesKNN(TOperGen& op) {
  std::vector<std::string> y, x;
  for (int i = 0; i < op.ListaY.Count(); ++i) y.emplace_back(op.ListaY.Strings(i));
  for (int i = 0; i < op.ListaX.Count(); ++i) x.emplace_back(op.ListaX.Strings(i));
  op.MostrarListaDeVariables(TextoKNN(Texto::Variables), y);
  op.MostrarListaDeVariables(TextoKNN(Texto::VariablesDeClasificacion), x);
}

// Builds the text stored with the saved column from variable labels rather than names, together
// with the counts of records read and omitted.
std::string DescripcionDeLaClasificacionKNN(const TOperGen& op) {
  std::vector<std::string> variables, clasificacion;
  for (int v = 0; v < op.ListaY.Count(); ++v) variables.push_back(op.LeerListaYEtiqueta(v));
  for (int x = 0; x < op.ListaX.Count(); ++x) clasificacion.push_back(op.LeerListaXEtiqueta(x));
  return DescripcionDeColumnaGuardada(
      {TextoKNN(Texto::KnnTitulo), Formatear(Texto::ConglomeradoCasosLeidos, op.RegistrosDe.Count()),
       Formatear(Texto::ConglomeradoCasosOmitidos, op.casosomitidos), ""},
      TextoKNN(Texto::Variables), variables, TextoKNN(Texto::VariablesDeClasificacion),
      clasificacion);
}

// The lower triangle (with the diagonal) of the last measure between the kept cases, headed
// by their table rows.
void MostrarDistanciasKNN(TOperGen& op, const TDistancia& d, int n) {
  // Needs the stored triangle, so the caller prints it only when AlmacenarDistancias was on during
  // execute. IndiceCaso translates a row of the matrix into a row of the user's table.
  TResultado& r = *op.Resultado;
  r.Title(d.getname());
  r.BeginTable();
  r.AddStr("");
  for (int i = 1; i <= n; ++i) r.AddStr(std::to_string(op.IndiceCaso.Getvalue(i)));
  for (int i = 1; i <= n; ++i) {
    r.InsertNewTableRow();
    r.AddStr(std::to_string(op.IndiceCaso.Getvalue(i)));
    // Cells above the diagonal are filled with empty text, not skipped, so that every row has n
    // cells under the header. With n = 3, row 2 gets two distances and one empty cell.
    for (int c = 1; c <= n; ++c) c <= i ? r.AddFloat(d.Getvalue(i, c)) : r.AddStr("");
  }
  r.EndTable();
}

// Every record of the partition loses its cell first, so that a dropped case keeps nothing
// of an earlier run; then each kept case its predicted group's compacted name.
void GuardarClasificacionKNN(TOperGen& op, const TKNearestNeigbourg& knn, bool sobrescribir) {
  TGrilla* tabla = op.FuenteDatos();
  // Without a source table there is nowhere to write, and the run ends with its printed output
  // only.
  if (tabla == nullptr) return;
  const int j =
      ColumnaParaGuardar(*tabla, TextoKNN(Texto::DiscClasificacion), sobrescribir, tdIndefinido);
  tabla->GragarDescripcion(j, DescripcionDeLaClasificacionKNN(op));
  for (int w = 1; w <= op.RegistrosDe.Count(); ++w)
    tabla->grabarceldadirecta(Row{op.RegistrosDe.Getvalue(w)}, Col{j}, "");
  // The names are compacted once per group, not once per case; the vector is indexed by the
  // 0-based group that indicepredicho holds.
  std::vector<std::string> nombres;
  for (int g = 0; g < op.ListaTratamientos.Count(); ++g)
    nombres.push_back(Compactar(op.ListaTratamientos.Strings(g)));
  // This loop runs over the kept cases, whose table rows are in IndiceCaso, while the clearing
  // loop above runs over all records in RegistrosDe. Swapping the two loops would erase the
  // predictions just written.
  for (int i = 1; i <= knn.indicepredicho.Count(); ++i)
    tabla->grabarceldadirecta(Row{op.IndiceCaso.Getvalue(i)}, Col{j},
                              nombres[static_cast<std::size_t>(knn.indicepredicho.Getvalue(i))]);
  tabla->AjustarAnchoColumna(j);
  tabla->AjustarAnchoVentana();
}

}  // namespace

TKNearestNeigbourg::TKNearestNeigbourg(TOperGen& metodo, TDistancia& distancias)
    : Metodo(&metodo), Distancias(&distancias) {}

// Detaches the caller's distance matrix, which outlives this object, from the Data about to be
// destroyed. The comparison leaves the pointer alone if it has since been set to another matrix.
TKNearestNeigbourg::~TKNearestNeigbourg() {
  if (Distancias->data == &Data) Distancias->data = nullptr;
}

// Gives the same pair distance from the stored triangle or by direct calculation. Either way the
// matrix must already be set up for the current measure, which execute does before its first call
// to Predecir.
double TKNearestNeigbourg::Distancia(int i, int c) {
  if (AlmacenarDistancias) return Distancias->Getvalue(i, c);
  // The stored triangle measures each pair from its later case, as here.
  return Distancias->calculardistancia(Distancias->Tipo, std::max(i, c), std::min(i, c)).value;
}

// Keeps the K smallest distances in ascending order in one pass over the candidates, then counts
// votes along that list. Both lists start full of placeholders, so the last place is always the
// limit a new distance must beat. Needs k >= 1, since it reads place K - 1; its callers raise
// smaller values to 1.
void TKNearestNeigbourg::Predecir(int i, int k, std::vector<int>& prediccion) {
  const auto K = static_cast<std::size_t>(k);
  distancias_.assign(K, kSinVecino);
  gruposCercanos_.assign(K, -1);
  for (const int c : candidatos_) {
    // A case that has a group is itself a candidate, and its zero distance to itself would
    // otherwise take the first place.
    if (c == i) continue;
    const double d = Distancia(i, c);
    // A missing distance is no neighbour (nor a NaN, which compares false).
    if (!EsValido(d) || !(d < distancias_[K - 1])) continue;
    // After the kept ones at the same distance: the earlier case keeps its place.
    const auto s = static_cast<std::size_t>(
        std::upper_bound(distancias_.begin(), distancias_.end(), d) - distancias_.begin());
    // Both lists shift one place from s and lose their last entry, so a distance and its group
    // stay in the same slot. With distances 1, 2, 4 and a new 2, s is 2 and the list becomes 1, 2,
    // 2, the new case standing after the older one.
    std::copy_backward(distancias_.begin() + static_cast<std::ptrdiff_t>(s), distancias_.end() - 1,
                       distancias_.end());
    std::copy_backward(gruposCercanos_.begin() + static_cast<std::ptrdiff_t>(s),
                       gruposCercanos_.end() - 1, gruposCercanos_.end());
    distancias_[s] = d;
    gruposCercanos_[s] = grupoDe_[static_cast<std::size_t>(c - 1)];
  }
  // The k' nearest are the first k' of the list, so one pass gives every k' <= k: the vote
  // of each, the first group in treatment order among those with the most votes.
  prediccion.resize(K);
  // Votes only grow, so comparing the group just raised with the current leader is enough to keep
  // the leader right. If the nearest groups are 2, 0, 0, the predictions are 2 for one neighbour,
  // 0 for two (one vote each, the lower index wins) and 0 for three.
  votos_.assign(static_cast<std::size_t>(grupos_), 0);
  int mejor = 0;
  for (std::size_t q = 0; q < K; ++q) {
    // A place still holding -1 found no neighbour and casts no vote, so its slot repeats the
    // winner of the places before it.
    if (const int g = gruposCercanos_[q]; g >= 0) {
      const int v = ++votos_[static_cast<std::size_t>(g)];
      const int m = votos_[static_cast<std::size_t>(mejor)];
      if (v > m || (v == m && g < mejor)) mejor = g;
    }
    prediccion[q] = mejor;
  }
}

// Takes the last slot of Predecir, the one for the full k, treating a k below 1 as 1. It relies on
// the candidates, groups and distance settings of an earlier successful execute.
int TKNearestNeigbourg::buscarindice(int k, int i) {
  std::vector<int> prediccion;
  Predecir(i, std::max(1, k), prediccion);
  return prediccion.back();
}

// Works in two stages: first the partition is reduced to its complete cases and their groups, then
// each measure is run over those same cases. On success indicepredicho is left with the
// predictions of the last measure at the full k, which is what the saving step writes.
bool TKNearestNeigbourg::execute(int k, bool acumular) {
  TOperGen& op = *Metodo;
  op.IdentificarTratamientosyGenerarIndices();
  const int registros = op.RegistrosDe.Count();
  const int p = op.ListaY.Count();
  // Two extra columns carry each record's group and table row through the removal of incomplete
  // rows, so they stay matched to their data. With p = 3, the group is in column 4 and the table
  // row in column 5.
  Data.dim(registros, p + 2);
  for (int v = 1; v <= p; ++v) {
    const TvectorReal y = op.ColumnaY(v);
    const std::span<double> columna = Data.Valores(v);
    for (int w = 1; w <= registros; ++w) columna[static_cast<std::size_t>(w - 1)] = y.Getvalue(w);
  }
  {
    const std::span<double> grupo = Data.Valores(p + 1);
    const std::span<double> fila = Data.Valores(p + 2);
    for (int w = 1; w <= registros; ++w) {
      const auto u = static_cast<std::size_t>(w - 1);
      // A record beyond the end of IndiceTrat counts as one without a group.
      grupo[u] = w <= op.IndiceTrat.Count() ? op.IndiceTrat.Getvalue(w) : -1;
      fila[u] = op.RegistrosDe.Getvalue(w);
    }
  }
  Data.ResetearFlags();
  // A group index of -1 is no missing value: the cases without a group stay, to be classified.
  Data.DropMissing();
  const int n = Data.GetRows();
  // From here the operator's two index vectors are numbered by kept case, no longer by record of
  // the partition; the tables and the saved column rely on that numbering.
  op.IndiceCaso.dim(n);
  op.IndiceTrat.dim(n);
  for (int i = 1; i <= n; ++i) {
    op.IndiceCaso.Setvalue(i, static_cast<int>(std::lround(Data.Getvalue(i, p + 2))));
    op.IndiceTrat.Setvalue(i, static_cast<int>(std::lround(Data.Getvalue(i, p + 1))));
  }
  // The last column goes first: deleting column p + 1 before it would move the table rows down to
  // p + 1. Both must be gone before any distance is measured, or they would count as variables.
  Data.DeleteColumn(p + 2);
  Data.DeleteColumn(p + 1);
  grupos_ = op.ListaTratamientos.Count();
  if (grupos_ == 0 || n == 0) {
    op.Error = true;
    op.ErrorMessage = TextoKNN(Texto::NoHayDatosParaElConjuntoSeleccionado);
    return false;
  }

  Distancias->data = &Data;
  // Standardising comes after the incomplete cases are dropped, so the kept cases alone set the
  // scale; cases without a group take part in it.
  if (Estandarizar) {
    for (int v = 1; v <= p; ++v) Data.GetCol(v).Estandarizar();
    Data.ResetearFlags();
  }
  indicepredicho.dim(n);
  grupoDe_.assign(static_cast<std::size_t>(n), -1);
  // Cases without a group are left out of the candidates, so they receive a prediction but never
  // vote.
  candidatos_.clear();
  conSinGrupo_ = false;
  for (int i = 1; i <= n; ++i) {
    const int g = op.IndiceTrat.Getvalue(i);
    grupoDe_[static_cast<std::size_t>(i - 1)] = g;
    if (g >= 0)
      candidatos_.push_back(i);
    else
      conSinGrupo_ = true;
  }

  k = std::max(1, k);
  std::vector<int> prediccion;
  // One prediction vector per k' when accumulating, none otherwise; with size 0 the copying loop
  // below does nothing.
  std::vector<std::vector<int>> porK(acumular ? static_cast<std::size_t>(k) : 0,
                                     std::vector<int>(static_cast<std::size_t>(n)));
  for (const TMiDistancia& medida : Medidas) {
    // Type and transformation must be set before the distances are computed or prepared, as both
    // steps and getname work on the current measure.
    Distancias->Tipo = medida.Ftipo;
    Distancias->MITransformacion = medida.Ftransformacion;
    if (AlmacenarDistancias)
      Distancias->execute();
    else
      Distancias->PrepararEntreFilas();
    for (int i = 1; i <= n; ++i) {
      Predecir(i, k, prediccion);
      indicepredicho.Setvalue(i, prediccion.back());
      for (std::size_t q = 0; q < porK.size(); ++q)
        porK[q][static_cast<std::size_t>(i - 1)] = prediccion[q];
    }
    if (!acumular) {
      construirtabla(k);
      continue;
    }
    // Each k' is copied back into indicepredicho because construirtabla reads only that vector.
    // Counting up to k leaves the full-k predictions there at the end.
    for (int kk = 1; kk <= k; ++kk) {
      const std::vector<int>& deK = porK[static_cast<std::size_t>(kk - 1)];
      for (int i = 1; i <= n; ++i) indicepredicho.Setvalue(i, deK[static_cast<std::size_t>(i - 1)]);
      construirtabla(kk);
    }
  }
  return true;
}

// Counts cases by known group (rows) and predicted group (columns), then prints the counts with
// row errors and totals. It can be called repeatedly, since T is resized and zeroed each time.
void TKNearestNeigbourg::construirtabla(int k) {
  TOperGen& op = *Metodo;
  const int G = grupos_;
  const int filas = G + (conSinGrupo_ ? 1 : 0);
  T.dim(filas, G);
  T.SetToZero();
  for (int i = 1; i <= indicepredicho.Count(); ++i) {
    const int g = grupoDe_[static_cast<std::size_t>(i - 1)];
    // Groups are 0-based and table rows 1-based; cases without a group share one extra last row.
    // With three groups, group 1 goes to row 2 and -1 to row 4.
    const int fila = g >= 0 ? g + 1 : filas;
    const int columna = indicepredicho.Getvalue(i) + 1;
    T.Setvalue(fila, columna, T.Getvalue(fila, columna) + 1);
  }

  TResultado& r = *op.Resultado;
  r.SubTitle("");
  r.SubTitle(TextoKNN(Estandarizar ? Texto::ConglomeradoVariablesEstandarizadas
                                   : Texto::ConglomeradoVariablesNoEstandarizadas));
  if (op.ListaB.Count() > 0) r.SubTitle(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
  r.SubTitle(Formatear(Texto::ConglomeradoDistancia, Distancias->getname()));
  r.SubTitle(Formatear(Texto::KnnK, k));
  r.Title(TextoKNN(Texto::ADLClasificacionCruzada));
  r.BeginTable();
  r.AddStr("");
  for (int g = 0; g < G; ++g) r.AddStr(Compactar(op.ListaTratamientos.Strings(g)));
  r.AddStr(TextoKNN(Texto::RegLinTotal));
  r.AddStr(TextoKNN(Texto::ADLErrorPorCiento));
  std::vector<long> columnas(static_cast<std::size_t>(G), 0);
  long total = 0, aciertos = 0;
  for (int f = 1; f <= filas; ++f) {
    const bool sinGrupo = f > G;
    r.InsertNewTableRow();
    r.AddStr(sinGrupo ? TextoKNN(Texto::DiscDesconocido)
                      : Compactar(op.ListaTratamientos.Strings(f - 1)));
    long enFila = 0;
    for (int c = 1; c <= G; ++c) {
      const long x = std::lround(T.Getvalue(f, c));
      r.AddInt(static_cast<int>(x));
      enFila += x;
      columnas[static_cast<std::size_t>(c - 1)] += x;
    }
    r.AddInt(static_cast<int>(enFila));
    total += enFila;
    // Without a known group there is no right or wrong prediction, so the error cell stays empty,
    // though the row still adds to the totals.
    if (sinGrupo) {
      r.AddStr("");
      continue;
    }
    const long diagonal = std::lround(T.Getvalue(f, f));
    aciertos += diagonal;
    // The error is the share of the row off the diagonal: 8 of 10 cases on it give 20. A group
    // with no kept case has no rate and shows the missing value instead of dividing by zero.
    r.AddFloat(enFila > 0
                   ? 100.0 * (1.0 - static_cast<double>(diagonal) / static_cast<double>(enFila))
                   : MissingValue);
  }
  r.InsertNewTableRow();
  r.AddStr(TextoKNN(Texto::RegLinTotal));
  for (const long x : columnas) r.AddInt(static_cast<int>(x));
  r.AddInt(static_cast<int>(total));
  // The overall error pools all cases instead of averaging the group rates: 2 errors in 10 and 3
  // in 30 give 12.5, not 15. With ungrouped cases the total includes some that cannot be right or
  // wrong, so the cell is left empty.
  if (conSinGrupo_)
    r.AddStr("");
  else
    r.AddFloat(100.0 * (1.0 - static_cast<double>(aciertos) / static_cast<double>(total)));
  r.EndTable();
}

void KVecinosMasCercanos(TOperGen& op, const TOpcionesKNN& o, TDistancia& distancias) {
  op.AlgoritmoEjecutado = true;
  TResultado& r = *op.Resultado;
  r.SubTitle(TextoKNN(Texto::KnnTitulo));
  r.SubTitle("");
  r.SubTitle(Formatear(Texto::ConglomeradoCasosLeidos, op.RegistrosDe.Count()));
  r.SubTitle(Formatear(Texto::ConglomeradoCasosOmitidos, op.casosomitidos));
  r.SubTitle("");
  ListasDeVariablesKNN(op);
  r.SubTitle("");
  TKNearestNeigbourg knn(op, distancias);
  knn.Medidas = o.medidas;
  knn.Estandarizar = o.estandarizar;
  // The full triangle is stored only when it will be printed; otherwise distances are computed as
  // they are needed.
  knn.AlmacenarDistancias = o.mostrarDistancias;
  if (!knn.execute(o.k, o.acumular)) return;
  if (o.mostrarDistancias && !o.medidas.empty())
    MostrarDistanciasKNN(op, distancias, knn.indicepredicho.Count());
  if (o.guardarClasificacion) GuardarClasificacionKNN(op, knn, o.sobrescribir);
}

}  // namespace corvana
