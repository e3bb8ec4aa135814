/*
 * Turns the term lines of a linear model into the columns of its design matrix X, with a name for
 * each column. ChequearConsistenciaDelModelo cleans the lines and tests their variables;
 * GenerarLaMatrizDeIncidencia then takes them in order, splits each into components and appends
 * that term's columns. A covariate gives one column and a factor gives indicator columns, and a
 * term of several components gets the products of theirs. The term list is shared state: which
 * levels a factor keeps depends on the terms already in it and on its implicit-constant flag, so
 * line order affects the design.
 */
#include "stats/models/incidence_matrix.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "stats/models/term_pieces.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Appends v to X as its last column, X having `filas` rows.
void AgregarColumna(TStatMatrix& x, int filas, const TvectorReal& v) {
  // Without a constant X starts with zero columns, so the first column fixes its shape through
  // dim; later ones extend it.
  if (x.GetColumns() == 0) {
    x.dim(filas, 1);
  } else {
    x.AddColumn();
  }
  x.SetCol(x.GetColumns(), v);
}

// True when every component of t is a one-variable term listed before t.
bool ComponentesConocidos(const TListaDeTerminos& terminos, const TTermino& t) {
  // The scan stops at t itself, compared by address, so only earlier terms count. For a term of A
  // and B, listing A alone beforehand is not enough: B is not found and the answer is false.
  for (int c = 0; c < t.ListaDeComponentes.Count(); ++c) {
    bool conocido = false;
    for (int k = 0; k < terminos.Count() && !conocido; ++k) {
      const TTermino& otro = terminos.GetEfecto(k);
      if (&otro == &t) break;
      conocido = otro.ListaDeComponentes.Count() == 1 &&
                 otro.ListaDeComponentes.Strings(0) == t.ListaDeComponentes.Strings(c);
    }
    if (!conocido) return false;
  }
  return true;
}

// The levels of factor `lookUp` alone, in the sorted order of the treatments, and the level
// of each selected case (0-based, -1 for none). The classification list is restored after.
void NivelesDelFactor(TOperGen& metodo, int lookUp, std::vector<std::string>& niveles,
                      std::vector<int>& nivelDe) {
  ListaDeRol guardada;
  CopiarListaDeRol(metodo.ListaX, guardada);
  ListaDeRol sola;
  // Lookup positions are 1-based, while the role list is indexed from 0.
  const TIndiceColumna* indice = guardada.Objeto(lookUp - 1);
  sola.Add(guardada.Strings(lookUp - 1), indice != nullptr ? indice->Copia() : nullptr);
  // The treatments are identified from ListaX, so with one factor in it they are exactly that
  // factor's levels.
  CopiarListaDeRol(sola, metodo.ListaX);
  metodo.IdentificarTratamientosyGenerarIndices();
  niveles.clear();
  for (int t = 0; t < metodo.ListaTratamientos.Count(); ++t)
    niveles.push_back(metodo.ListaTratamientos.Strings(t));
  nivelDe.assign(static_cast<std::size_t>(metodo.IndiceTrat.Count()), -1);
  for (int p = 1; p <= metodo.IndiceTrat.Count(); ++p)
    nivelDe[static_cast<std::size_t>(p - 1)] = metodo.IndiceTrat.Getvalue(p);
  CopiarListaDeRol(guardada, metodo.ListaX);
}

// The partial design of one component.
void ColumnasDelComponente(TOperGen& metodo, TvectorReal& w, bool parametrizacionR, bool constante,
                           TListaDeTerminos& terminos, bool conocidos, const TComponente& c,
                           TMatrizDeDisenioParcial& parcial) {
  const int n = metodo.RegistrosDe.Count();
  parcial.L.clear();
  if (c.tipo != tdCategoria) {
    parcial.MM.dim(n, 1);
    TvectorReal v;
    v.dim(n);
    for (int p = 1; p <= n; ++p) {
      const double x = metodo.LeerDatosZ(p, c.Lookup);
      v.Setvalue(p, x);
      // A covariate value that is not valid sets the case's weight to 0 in the caller's w, so
      // generating the design can change the weights.
      if (!EsValido(x)) w.Setvalue(p, 0);
    }
    parcial.MM.SetCol(1, v);
    parcial.L.push_back(c.ID);
    return;
  }
  std::vector<std::string> niveles;
  std::vector<int> nivelDe;
  NivelesDelFactor(metodo, c.Lookup, niveles, nivelDe);
  const int h = static_cast<int>(niveles.size());
  // A factor keeps all its levels when it follows '>', when neither a constant nor an earlier full
  // set of indicators is there, or when it is crossed by '*' with some component not listed
  // earlier as its own term. Otherwise one level is dropped, because the full set would add up to
  // a column already spanned.
  const bool todos = c.separador == '>' || (!constante && !terminos.Fconstanteimplicita) ||
                     (!conocidos && c.separador == '*');
  int desde = 1;
  int hasta = h;
  if (todos) {
    // From here on the full set of indicators stands in for the constant, so in a model without
    // one, later factors no longer get all their levels on that ground.
    terminos.Setconstanteimplicita(true);
  } else if (parametrizacionR) {
    // With three levels, this coding keeps levels 2 and 3, the other keeps 1 and 2, and the full
    // set keeps all three.
    desde = 2;
  } else {
    hasta = h - 1;
  }
  // A factor with a single level that loses it gives no columns; the bound at 0 also covers a
  // factor without levels, where hasta would be -1.
  const int columnas = std::max(0, hasta - desde + 1);
  parcial.MM.dim(n, columnas);
  for (int l = desde; l <= hasta; ++l) {
    TvectorReal v;
    v.dim(n);
    for (int p = 1; p <= n; ++p) {
      // A case without a level, or past the end of the index, gets 0 in every indicator.
      const int nivel =
          p <= static_cast<int>(nivelDe.size()) ? nivelDe[static_cast<std::size_t>(p - 1)] : -1;
      v.Setvalue(p, nivel == l - 1 ? 1.0 : 0.0);
    }
    parcial.MM.SetCol(l - desde + 1, v);
    parcial.L.push_back(c.ID + "_" + Compactar(niveles[static_cast<std::size_t>(l - 1)]));
  }
}

}  // namespace

// Refills the term's components from the pieces of its text. A piece found in neither list makes
// the result false, but the remaining pieces are still added.
bool IdentificarComponentesDentroDeUnTerminoDelModelo(TOperGen& metodo, const std::string& termino,
                                                      TTermino& t) {
  t.ListaDeComponentes.limpiar();
  const TGrilla* tabla = metodo.FuenteDatos();
  bool correcto = true;
  for (const PiezaDeTermino& p : PiezasDeTermino(metodo, termino)) {
    if (p.enX == 0 && p.enZ == 0) {
      correcto = false;
      continue;
    }
    TComponente c;
    c.Termino = termino;
    c.ID = tabla->LeerEtiqueta(p.columna);
    c.separador = p.separador;
    // Position 0 means absent from that list, so for a variable in just one list the larger
    // position tells factor from covariate.
    if (p.enX >= p.enZ) {
      c.Lookup = p.enX;
      c.tipo = tdCategoria;
      c.parametros = static_cast<int>(metodo.LeerDatosXCategorias(p.enX).size());
    } else {
      c.Lookup = p.enZ;
      c.tipo = tdReal;
      c.parametros = 1;
    }
    t.ListaDeComponentes.agregarcomponente(c);
  }
  return correcto;
}

bool ChequearConsistenciaDelModelo(TOperGen& metodo, std::vector<std::string>& lineas,
                                   bool constante) {
  for (std::string& l : lineas) l = SacarEspacio(l);
  // Going from the end keeps the positions still to be visited valid after an erase.
  for (std::size_t k = lineas.size(); k-- > 0;)
    if (lineas[k].empty()) lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(k));
  // A model with no terms is accepted only when it has a constant; otherwise the user gets an
  // error.
  if (lineas.empty()) {
    if (!constante) Ui().Error(std::string(TextoDe(Texto::MlgModeloMalEspecificado)));
    return constante;
  }
  // This list serves only the check and is dropped on return, so it is given neither design nor
  // weights.
  TListaDeTerminos borrador;
  for (const std::string& l : lineas) {
    TTermino& t = borrador.CrearyAgregarUnTermino(l, constante, nullptr, nullptr);
    if (!IdentificarComponentesDentroDeUnTerminoDelModelo(metodo, l, t)) {
      Ui().Error(Formatear(Texto::MlgComponenteIncorrecto, l));
      return false;
    }
  }
  return true;
}

void GenerarLasColumnasDeXCorrespondientesAlTermino(TOperGen& metodo, TvectorReal& w,
                                                    TStatMatrix& X, bool parametrizacionR,
                                                    bool constante,
                                                    std::vector<std::string>& nombres,
                                                    TListaDeTerminos& terminos, TTermino& t) {
  // Must be asked before any columns are built, as it decides the coding of each crossed factor in
  // this term.
  const int n = metodo.RegistrosDe.Count();
  const bool conocidos = ComponentesConocidos(terminos, t);
  t.IndicesDeLasColumnasDeX.dim(0);
  TMatrizDeDisenioParcial producto;
  for (int k = 0; k < t.ListaDeComponentes.Count(); ++k) {
    TComponente& c = t.ListaDeComponentes.Getcomponente(k);
    TMatrizDeDisenioParcial parcial;
    ColumnasDelComponente(metodo, w, parametrizacionR, constante, terminos, conocidos, c, parcial);
    const int m = static_cast<int>(parcial.L.size());
    // Replaces the category count set when the term was split with the number of columns the
    // component really contributes.
    c.parametros = m;
    if (k == 0) {
      parcial.MM.CopiarEn(producto.MM);
      producto.L = parcial.L;
      continue;
    }
    // Every column of the product so far (outer) times every column of the component.
    TMatrizDeDisenioParcial nuevo;
    const int q = static_cast<int>(producto.L.size());
    nuevo.MM.dim(n, q * m);
    for (int a = 1; a <= q; ++a) {
      for (int b = 1; b <= m; ++b) {
        TvectorReal v;
        v.dim(n);
        for (int p = 1; p <= n; ++p)
          v.Setvalue(p, producto.MM.Getvalue(p, a) * parcial.MM.Getvalue(p, b));
        // The component's column runs fastest: with q = 2 and m = 3, a = 2 and b = 1 land in
        // column 4. Names are pushed in the same order, so name and column stay paired.
        nuevo.MM.SetCol((a - 1) * m + b, v);
        nuevo.L.push_back(producto.L[static_cast<std::size_t>(a - 1)] + ":" +
                          Compactar(parcial.L[static_cast<std::size_t>(b - 1)]));
      }
    }
    nuevo.MM.CopiarEn(producto.MM);
    producto.L = std::move(nuevo.L);
  }
  const int columnas = static_cast<int>(producto.L.size());
  for (int j = 1; j <= columnas; ++j) {
    AgregarColumna(X, n, producto.MM.GetCol(j));
    nombres.push_back(Compactar(producto.L[static_cast<std::size_t>(j - 1)]));
    // The column has just been appended, so the column count is its 1-based position in X.
    t.IndicesDeLasColumnasDeX.Setvalue(j, X.GetColumns());
  }
  // The degrees of freedom are the number of columns generated, 0 when a component gave none;
  // dependence between columns is not examined here.
  t.gl = columnas;
}

void GenerarLaMatrizDeIncidencia(TOperGen& metodo, const std::vector<std::string>& lineas,
                                 TStatMatrix& s, TStatMatrix& X, std::vector<std::string>& nombres,
                                 TListaDeTerminos& terminos, TvectorReal& w, bool constante,
                                 bool parametrizacionR) {
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::MlgGenerandoMatrizDeDisenio)));
  progreso.setmin(0);
  progreso.setmax(static_cast<int>(lineas.size()));
  progreso.setposicion(0);
  progreso.Show();
  // Only an empty s is filled, with the number of cases of positive weight; one that already has
  // columns is left as it came.
  if (s.GetColumns() == 0 && constante) {
    int casos = 0;
    for (int i = 1; i <= w.Count(); ++i)
      if (w.Getvalue(i) > 0) ++casos;
    s.dim(1, 1);
    s.Setvalue(1, 1, casos);
  }
  nombres.clear();
  terminos.limpiar();
  const int n = metodo.RegistrosDe.Count();
  X.dim(n, constante ? 1 : 0);
  if (constante) {
    TvectorReal unos;
    unos.dim(n);
    unos.LlenarConstante(1);
    X.SetCol(1, unos);
    nombres.push_back(std::string(TextoDe(Texto::MlgConstante)));
  }
  // Each term must enter the list before its columns are generated, and in line order, since the
  // coding looks back at the earlier terms.
  for (const std::string& linea : lineas) {
    TTermino& t = terminos.CrearyAgregarUnTermino(linea, constante, &X, &w);
    IdentificarComponentesDentroDeUnTerminoDelModelo(metodo, linea, t);
    GenerarLasColumnasDeXCorrespondientesAlTermino(metodo, w, X, parametrizacionR, constante,
                                                   nombres, terminos, t);
    progreso.next();
  }
  progreso.cerrar();
}

}  // namespace corvana
