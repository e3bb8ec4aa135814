/*
 * Stores a symmetric matrix as one packed triangle and translates logical positions through a
 * permutation before touching it. Posicion does that translation and answers -1 outside the matrix
 * or its storage, which the accessors turn into a default result or an ignored write. Reordering
 * therefore changes only indices, while removing an object rebuilds the arrays and renumbers the
 * permutation. The dialog part fills the measure and transformation controls and, through their
 * callbacks, keeps the choice of measure, its transformation and the standardizing box consistent.
 */
#include "stats/multivariate/distance_matrix.h"

#include <algorithm>
#include <cmath>

#include "core/services/progress_window.h"
#include "texts/multivariate.h"

namespace corvana {

TDistancia::TDistancia()
    : ListaDistancias(CrearListaDistancias()),
      ListaSimilitudes(CrearListaSimilitudes()),
      ListaTransformaciones(TextosDeTransformaciones()) {}

TDistancia::~TDistancia() = default;

// --- Storage ---------------------------------------------------------------------------------

std::int64_t TDistancia::Posicion(int i, int j) const {
  if (i < 1 || j < 1 || i > FRows || j > FRows || i > indices.Count() || j > indices.Count())
    return -1;
  // Positions become stored object numbers first; the smaller number then picks the packed row.
  // With FRows 4 and the identity permutation, (3, 2) gives 1 * (8 - 2 + 2) / 2 + 1 = 5, after the
  // four cells of row 1 and the cell (2, 2).
  const std::int64_t k = indice(indices.Getvalue(i), indices.Getvalue(j));
  return k < static_cast<std::int64_t>(FValues.size()) ? k : -1;
}

double TDistancia::Getvalue(int i, int j) const {
  const std::int64_t k = Posicion(i, j);
  return k < 0 ? MissingValue : FValues[static_cast<std::size_t>(k)];
}

void TDistancia::Setvalue(int i, int j, double x) {
  const std::int64_t k = Posicion(i, j);
  if (k < 0) return;
  FValues[static_cast<std::size_t>(k)] = x;
  ResetearFlags();
}

Tdist TDistancia::getelemento(int i, int j) const {
  const std::int64_t k = Posicion(i, j);
  if (k < 0) return {};
  return {FValues[static_cast<std::size_t>(k)], getprob(i, j), getn(i, j)};
}

void TDistancia::setelemento(int i, int j, const Tdist& t) {
  const std::int64_t k = Posicion(i, j);
  if (k < 0) return;
  const auto u = static_cast<std::size_t>(k);
  FValues[u] = t.value;
  // The p-value and the count are kept only when dim sized their arrays for this kind; otherwise
  // they are dropped.
  if (u < FpValues.size()) FpValues[u] = t.p;
  if (u < FnValues.size()) FnValues[u] = t.n;
}

int TDistancia::getn(int i, int j) const {
  const std::int64_t k = Posicion(i, j);
  return k >= 0 && static_cast<std::size_t>(k) < FnValues.size()
             ? FnValues[static_cast<std::size_t>(k)]
             : 0;
}

double TDistancia::getprob(int i, int j) const {
  const std::int64_t k = Posicion(i, j);
  return k >= 0 && static_cast<std::size_t>(k) < FpValues.size()
             ? FpValues[static_cast<std::size_t>(k)]
             : MissingValue;
}

int TDistancia::indecedeladistancia(TTipoDistancia tipo) const {
  for (int k = static_cast<int>(ListaDistancias.size()) - 1; k >= 0; --k)
    if (ListaDistancias[static_cast<std::size_t>(k)].Ftipo == tipo) return k;
  return -1;
}

std::string TDistancia::getname() const {
  std::string nombre = NombreDelTipo(Tipo);
  // A transformation index outside the list leaves the plain name, and a kind without a name stays
  // empty.
  if (!nombre.empty() && EsSimilitudTransformada(Tipo) && MITransformacion >= 0 &&
      MITransformacion < static_cast<int>(ListaTransformaciones.size()))
    nombre += " (" + ListaTransformaciones[static_cast<std::size_t>(MITransformacion)] + ")";
  return nombre;
}

// --- Shape -----------------------------------------------------------------------------------

void TDistancia::dim(int R, int) {
  R = std::max(R, 0);
  // The product is formed in 64 bits because it can pass the int range before the halving: R =
  // 50000 gives 2,500,050,000, although only 1,250,025,000 cells result.
  const auto celdas = static_cast<std::size_t>(static_cast<std::int64_t>(R) * (R + 1) / 2);
  FValues.assign(celdas, 0.0);
  // Tipo must be set before dim is called, since it decides here whether the p-value and count
  // arrays exist.
  if (RequierePvaloryN(Tipo)) {
    FpValues.assign(celdas, MissingValue);
    FnValues.assign(celdas, 0);
  } else {
    // Swapping with an empty temporary hands the memory back, where clear would keep the capacity.
    std::vector<double>().swap(FpValues);
    std::vector<std::int32_t>().swap(FnValues);
  }
  FRows = FColumns = R;
  indices.dim(R);
  indices.llenarconsecuencia(1);
  ResetearFlags();
}

void TDistancia::InicializarArchivoDeDistancias(int R) { FRows = FColumns = std::max(R, 0); }

TvectorReal& TDistancia::GetCol(int j) {
  FCol.dim(FRows);
  for (int i = 1; i <= FRows; ++i) FCol.Setvalue(i, Getvalue(i, j));
  return FCol;
}

void TDistancia::CopiarEn(Tmatriz& a) const {
  a.dim(FRows, FRows);
  for (int j = 1; j <= FRows; ++j)
    for (int i = j; i <= FRows; ++i) {
      const double x = Getvalue(i, j);
      a.Setvalue(i, j, x);
      a.Setvalue(j, i, x);
    }
  a.ResetearFlags();
}

void TDistancia::SetToZero() {
  ResetearFlags();
  std::fill(FValues.begin(), FValues.end(), 0.0);
}

double TDistancia::total() const {
  long double s = 0;
  for (int i = 1; i <= FRows; ++i)
    for (int j = i; j <= FRows; ++j) {
      const double x = Getvalue(i, j);
      // Each off-diagonal cell stands for two entries of the full matrix, so it counts twice;
      // missing cells add nothing.
      if (EsValido(x)) s += i == j ? x : 2.0L * x;
    }
  return static_cast<double>(s);
}

void TDistancia::vect(TvectorReal& v) const {
  // The result is the full square, row after row: with 3 objects, entry (2, 1) lands at (2 - 1) *
  // 3 + 1 = 4.
  v.dim(FRows * FRows);
  for (int i = 1; i <= FRows; ++i)
    for (int j = 1; j <= FRows; ++j) v.Setvalue((i - 1) * FRows + j, Getvalue(i, j));
}

void TDistancia::exchangeRowsAndColumns(int i, int j) {
  if (i < 1 || j < 1 || i > indices.Count() || j > indices.Count()) return;
  // Posicion sends rows and columns through the same permutation, so this one swap moves both and
  // no value is copied.
  indices.Exchange(i, j);
  ResetearFlags();
}

void TDistancia::ReacomodarFilayColuna(int actual, int a) {
  const int n = indices.Count();
  if (actual < 1 || a < 1 || actual > n || a > n) return;
  // At most one of the two loops runs, shifting the positions in between by one towards the gap.
  // Moving position 1 to 3 in 1 2 3 4 gives 2 3 1 4.
  const std::int32_t movido = indices.Getvalue(actual);
  for (int k = actual; k < a; ++k) indices.Setvalue(k, indices.Getvalue(k + 1));
  for (int k = actual; k > a; --k) indices.Setvalue(k, indices.Getvalue(k - 1));
  indices.Setvalue(a, movido);
  ResetearFlags();
}

void TDistancia::QuitarObjeto(int k) {
  if (k < 1 || k > FRows || k > indices.Count()) return;
  const int n = FRows;
  // k is a logical position, but the arrays are laid out by stored number, so the cells to drop
  // are those of s.
  const int s = indices.Getvalue(k);
  const int m = n - 1;
  const auto celdas = static_cast<std::size_t>(static_cast<std::int64_t>(m) * (m + 1) / 2);
  std::vector<double> valores(celdas);
  std::vector<double> p(FpValues.empty() ? 0 : celdas);
  std::vector<std::int32_t> cuentas(FnValues.empty() ? 0 : celdas);
  // The loops visit the old triangle in packed order, so a running counter gives the new
  // positions. With 3 objects and s = 2, the old cells 0, 2 and 5 become 0, 1 and 2.
  std::size_t destino = 0;
  for (int a = 1; a <= n; ++a) {
    if (a == s) continue;
    for (int b = a; b <= n; ++b) {
      if (b == s) continue;
      const auto origen = static_cast<std::size_t>(indice(a, b));
      valores[destino] = FValues[origen];
      if (!p.empty()) p[destino] = FpValues[origen];
      if (!cuentas.empty()) cuentas[destino] = FnValues[origen];
      ++destino;
    }
  }
  FValues = std::move(valores);
  FpValues = std::move(p);
  FnValues = std::move(cuentas);
  indices.deleteitem(k);
  // Stored numbers above the removed one move down to stay within 1..m. From the permutation 3 1
  // 2, removing position 2 (s = 1) leaves 3 2, which becomes 2 1.
  for (int i = 1; i <= indices.Count(); ++i)
    if (indices.Getvalue(i) > s) indices.Setvalue(i, indices.Getvalue(i) - 1);
  // The size changes only now because indice computes the old positions from FRows.
  FRows = FColumns = m;
  ResetearFlags();
}

void TDistancia::DeleteColumn(int k) {
  QuitarObjeto(k);
  // The object is already gone, row and column together; the mark tells a following DeleteRow of
  // the same k to do nothing. The column must come first: a row deleted before its column would
  // cost two objects.
  columnaBorrada_ = k;
}

void TDistancia::DeleteRow(int k) {
  if (columnaBorrada_ == k) {
    columnaBorrada_ = 0;
    return;
  }
  // Without a matching column deletion just before, the row call removes the object itself.
  columnaBorrada_ = 0;
  QuitarObjeto(k);
}

void TDistancia::CentrarPorFilasyColumnas() {
  const int n = FRows;
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::CentrandoMatrizDeDisimilitud)));
  progreso.setmin(0);
  progreso.setmax(n);
  progreso.Show();
  // By symmetry the column means also serve as row means, and they are all taken before any cell
  // changes. For two objects at distance 4 with a zero diagonal, both means and M are 2, so the
  // diagonal becomes 0 - 2 - 2 + 2 = -2 and the other cell 4 - 2 - 2 + 2 = 2.
  std::vector<double> m(static_cast<std::size_t>(n), MissingValue);
  long double suma = 0;
  int validas = 0;
  for (int i = 1; i <= n; ++i) {
    long double s = 0;
    int k = 0;
    for (int j = 1; j <= n; ++j) {
      const double x = Getvalue(j, i);
      if (EsValido(x)) {
        s += x;
        ++k;
      }
    }
    // A column without valid values keeps a missing mean and does not weigh on M.
    if (k > 0) {
      m[static_cast<std::size_t>(i - 1)] = static_cast<double>(s / k);
      suma += s / k;
      ++validas;
    }
  }
  const double M = validas > 0 ? static_cast<double>(suma / validas) : MissingValue;
  for (int i = 1; i <= n; ++i) {
    const double mi = m[static_cast<std::size_t>(i - 1)];
    // Starting at i visits each stored cell once; a sweep of the full square would centre the
    // off-diagonal cells twice.
    for (int j = i; j <= n; ++j) {
      const std::int64_t k = Posicion(i, j);
      double& x = FValues[static_cast<std::size_t>(k)];
      const double mj = m[static_cast<std::size_t>(j - 1)];
      x = EsValido(x) && EsValido(mi) && EsValido(mj) ? x - mi - mj + M : MissingValue;
    }
    progreso.next();
  }
  ResetearFlags();
  progreso.cerrar();
}

// --- Dialog binding --------------------------------------------------------------------------

void TDistancia::SetCheckListDistancias(ListaDeVerificacion* lista) {
  FCheckListDistancias = lista;
  if (lista == nullptr) return;
  std::vector<std::string> textos;
  for (const TMiDistancia& d : ListaDistancias) textos.push_back(d.nombre);
  lista->Llenar(textos);
  const int euclidea = indecedeladistancia(TTipoDistancia::Euclidean);
  lista->SetItemIndex(euclidea);
  if (euclidea >= 0) lista->SetChecked(euclidea, true);
  // The callbacks hold this object's address, so it must stay alive as long as the control can
  // call them.
  lista->AlHacerClic([this] { ClickEnLista(); });
  lista->AlMoverConFlechas([this] { ClickEnLista(); });
}

void TDistancia::SetrgListaTransformaciones(GrupoDeOpciones* grupo) {
  FrgListaTransformaciones = grupo;
  if (grupo == nullptr) return;
  grupo->Llenar(ListaTransformaciones);
  grupo->AlHacerClic([this] { ClickEnGrupo(); });
  // Brings the group into line with the item already selected, which needs the list to be bound
  // first; without a list this call changes nothing in the group.
  ClickEnLista();
}

void TDistancia::Setcbdatosestandarizados(CasillaDeVerificacion* casilla) {
  Fcbdatosestandarizados = casilla;
}

void TDistancia::ClickEnLista() {
  MatrizProvistaPorElUsuario = false;
  ListaDeVerificacion* lista = FCheckListDistancias;
  if (lista == nullptr) return;
  itemseleccionado = lista->ItemIndex();
  GrupoDeOpciones* grupo = FrgListaTransformaciones;
  if (itemseleccionado != -1 && itemseleccionado < static_cast<int>(ListaDistancias.size())) {
    // Disabled by default, so that only the branch for a computed measure can enable it again.
    if (grupo != nullptr) grupo->SetEnabled(false);
    const TMiDistancia& item = ListaDistancias[static_cast<std::size_t>(itemseleccionado)];
    if (item.Ftipo == TTipoDistancia::Leida) {
      // A matrix that is read excludes the computed measures: ticking it unticks and locks the
      // others and the standardizing box, and unticking it unlocks them without restoring their
      // ticks.
      if (lista->Checked(itemseleccionado)) {
        MatrizProvistaPorElUsuario = true;
        for (int k = 0; k < lista->Count(); ++k) {
          if (k == itemseleccionado) continue;
          lista->SetChecked(k, false);
          lista->SetItemEnabled(k, false);
        }
        if (Fcbdatosestandarizados != nullptr) {
          Fcbdatosestandarizados->SetChecked(false);
          Fcbdatosestandarizados->SetEnabled(false);
        }
      } else {
        if (Fcbdatosestandarizados != nullptr) Fcbdatosestandarizados->SetEnabled(true);
        for (int k = 0; k < lista->Count(); ++k) lista->SetItemEnabled(k, true);
      }
    } else if (grupo != nullptr) {
      // The group shows the transformation stored in the selected item, and ClickEnGrupo writes a
      // new choice back to that same item.
      grupo->SetEnabled(EsSimilitudTransformada(item.Ftipo));
      grupo->SetItemIndex(item.Ftransformacion);
      grupo->SetCaption(item.nombre);
    }
  }
  lista->Repaint();
}

void TDistancia::ClickEnGrupo() {
  if (FrgListaTransformaciones == nullptr || itemseleccionado < 0 ||
      itemseleccionado >= static_cast<int>(ListaDistancias.size()))
    return;
  ListaDistancias[static_cast<std::size_t>(itemseleccionado)].SetTranformacion(
      FrgListaTransformaciones->ItemIndex());
}

}  // namespace corvana
