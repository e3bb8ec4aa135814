// The presentation of a multiple comparison in the result document: the cells sorted by mean
// with letter columns (cells sharing a letter do not differ), or the matrix of asterisks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "stats/models/linear_model.h"
#include "stats/models/model_terms.h"
#include "stats/models/multiple_comparisons.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string Fijo(double x, int decimales) {
  return RtlFormat::EscribirFijo(x, decimales, currentdecimalseparator);
}

// The number of label headings must equal the number of labels EtiquetasDeCelda returns per row:
// one per factor, or a single one when the term has no factors.
void Encabezado(TResultado& r, const TEfectos& campos, const std::string& efecto) {
  if (campos.Count() == 0) {
    r.AddStr(efecto);
    return;
  }
  for (int f = 0; f < campos.Count(); ++f) r.AddStr(campos.Strings(f));
}

// The standard error of a cell: missing when it has no cases.
double ErrorEstandar(double n, double varianza) {
  // The root is taken of the model's variance as it stands, with no division by n; n only tells
  // whether the cell has cases.
  return n > 0 && EsValido(varianza) && varianza >= 0 ? std::sqrt(varianza) : MissingValue;
}

}  // namespace

void TcomparacionesMultiples::ListaOrdenada(TStatMatrix& L) const {
  const int k = Modelo->FMedias.Count();
  L.dim(k, kListaCentinela);
  for (int i = 1; i <= k; ++i) {
    const double n = Modelo->FN.Getvalue(i);
    L.Setvalue(i, kListaCelda, i);
    L.Setvalue(i, kListaMedia, Modelo->FMedias.Getvalue(i));
    L.Setvalue(i, kListaTamano, n);
    L.Setvalue(i, kListaEE, ErrorEstandar(n, Modelo->FVarianzas.Getvalue(i)));
    // The sentinel column is missing in every row, so when the letters are built the first row
    // finds nothing covered and opens the first letter column.
    L.Setvalue(i, kListaCentinela, MissingValue);
  }
  const auto negar = [&L, k] {
    for (int i = 1; i <= k; ++i) L.Setvalue(i, kListaMedia, -L.Getvalue(i, kListaMedia));
  };
  // Sorting is ascending, so a descending list is had by sorting the negated means and then
  // restoring their sign.
  if (ordendescendente) negar();
  L.sortby(kListaMedia);
  if (ordendescendente) negar();
}

std::vector<std::string> TcomparacionesMultiples::EtiquetasDeCelda(int c,
                                                                   const TEfectos& campos) const {
  std::vector<std::string> etiquetas;
  if (campos.Count() > 0 && Metodo != nullptr) {
    F(c, campos, *Metodo, etiquetas);
  } else {
    const auto i = static_cast<std::size_t>(c - 1);
    // A cell beyond the end of Tratamiento still gets one label, an empty one, which keeps the
    // table's columns aligned.
    etiquetas.push_back(i < Tratamiento.size() ? Compactar(Tratamiento[i]) : std::string());
  }
  return etiquetas;
}

void TcomparacionesMultiples::show() {
  TEfectos campos;
  // campos stays empty if there is no model to ask, and the presentations then label cells by
  // Tratamiento.
  if (Modelo != nullptr) Modelo->IdentificarCampos(NombreDelEfecto, campos);
  if (Visualizacion == TVisualizacion::tvLista)
    generarpresentacionenlista(campos);
  else
    MostrarMatriz(campos);
  campos.clear();
}

void TcomparacionesMultiples::generartitulo(const GrupoDeOpciones* rgMetodo,
                                            std::string& titulo) const {
  const int metodo = rgMetodo != nullptr ? rgMetodo->ItemIndex() : mcNinguna;
  const std::vector<std::string> metodos = MetodosDeComparacion();
  // An index outside the list, as when nothing is selected, leaves the name empty and falls to the
  // default title below.
  const std::string nombre = metodo >= 0 && metodo < static_cast<int>(metodos.size())
                                 ? metodos[static_cast<std::size_t>(metodo)]
                                 : std::string();
  const std::string alfaTexto = Fijo(alfa, 2);
  const std::string alfaNombre(TextoDe(Texto::ComparacionAlfa));
  switch (metodo) {
    case mcLSDFisher:
    case mcScheffe:
    case mcBonferroni:
    case mcTukey:
      titulo = Formatear(Texto::ComparacionTestConDiferencia, nombre, alfaNombre, alfaTexto,
                         std::string(TextoDe(Texto::ComparacionDMS)),
                         Fijo(minimadiferenciasignificativa, 5));
      break;
    case mcDGC:
    case mcJollife:
      // These two cut a tree, so the title shows the cutting height. For Jollife that is the
      // probability 1 - alfa, not a difference between means.
      titulo = Formatear(Texto::ComparacionTestConDiferencia, nombre, alfaNombre, alfaTexto,
                         std::string(TextoDe(Texto::ComparacionPCALT)), Fijo(dms, 4));
      break;
    // No single critical value is shown here: for Duncan and SNK it changes with the number of
    // means spanned, and the two grouping procedures set none.
    case mcDuncan:
    case mcSNK:
    case mcBSS:
    case mcScottKnott:
      titulo = Formatear(Texto::ComparacionTest, nombre, alfaNombre, alfaTexto);
      break;
    default:
      titulo = TextoDe(Texto::ComparacionMediasAjustadas);
      break;
  }
}

void TcomparacionesMultiples::generarpresentacionenlista(const TEfectos& campos) {
  TStatMatrix L;
  ListaOrdenada(L);
  const int k = L.GetRows();
  // Rows i and n differ when the result cell of their two cells is set.
  const auto distintas = [&](int i, int n) {
    // The list is in mean order but the results are stored by cell number in the upper triangle,
    // hence the smaller number first.
    const int a = static_cast<int>(L.Getvalue(i, kListaCelda));
    const int b = static_cast<int>(L.Getvalue(n, kListaCelda));
    return Getvalue(std::min(a, b), std::max(a, b)) >= 1;
  };
  // Each row opens a letter column reaching the farthest row it does not differ from, unless
  // the last column already covers that row.
  for (int i = 1, n = 0; i <= k && n != k; ++i) {
    // n ends at i at the latest, so each row is at least covered by itself. Say only rows 1-2 and
    // 2-3 of 4 are alike: row 1 opens a column over 1-2, row 2 one over 2-3, row 3 is already
    // covered, and row 4 opens its own, which ends the loop.
    n = k;
    while (n != i && distintas(i, n)) --n;
    const int ultima = L.GetColumns();
    if (!EsValido(L.Getvalue(n, ultima))) {
      L.AddColumn();
      const int nueva = L.GetColumns();
      for (int f = 1; f <= k; ++f) L.Setvalue(f, nueva, f >= i && f <= n ? 1 : MissingValue);
    }
  }
  // Once the sentinel is gone the letter columns follow directly after kListaEE, which the count
  // here and the reads at kListaEE + 1 + c rely on.
  L.DeleteColumn(kListaCentinela);
  const int letras = L.GetColumns() - kListaEE;

  TResultado& r = *Metodo->Resultado;
  if (r.TablaAbierta()) r.EndTable();
  std::string titulo;
  generartitulo(RgMetodo, titulo);
  r.Title(titulo);
  r.SubTitle(Formatear(Texto::ComparacionError, Fijo(cme, 4), std::to_string(gle)));
  r.BeginTable();
  Encabezado(r, campos, NombreDelEfecto);
  r.AddStr(std::string(TextoDe(Texto::PruebaTMedias)));
  r.AddStr(std::string(TextoDe(Texto::MedResN)));
  r.AddStr(std::string(TextoDe(Texto::MedResEE)));
  // One blank heading per letter column, matching the cells each row adds below.
  for (int c = 0; c < letras; ++c) r.AddStr(" ");
  // Without a method every pair is marked as different, so letters would mean nothing; the columns
  // are left blank and the footnote is dropped.
  const bool conLetras = RgMetodo != nullptr && RgMetodo->ItemIndex() > mcNinguna;
  std::vector<std::string> cadenas;
  for (int f = 1; f <= k; ++f) {
    r.InsertNewTableRow();
    const int celda = static_cast<int>(L.Getvalue(f, kListaCelda));
    for (const std::string& e : EtiquetasDeCelda(celda, campos)) r.AddStr(e);
    r.AddFloat(L.Getvalue(f, kListaMedia));
    const double n = L.Getvalue(f, kListaTamano);
    r.AddInt(static_cast<int>(n));
    r.AddFloat(n > 0 ? L.Getvalue(f, kListaEE) : MissingValue);
    std::string cadena;
    for (int c = 0; c < letras; ++c) {
      const bool marcada = EsValido(L.Getvalue(f, kListaEE + 1 + c));
      const std::string letra = marcada ? LabelComparaciones(c) : std::string();
      cadena += letra;
      r.AddStr(conLetras && marcada ? letra : " ");
    }
    cadenas.push_back(cadena);
  }
  if (conLetras) r.footnote(Formatear(Texto::FriedmanNotaLetras, Fijo(alfa, 2)));
  // The chart builds its own list with ListaOrdenada and takes entry f - 1 as the label of row f,
  // so cadenas must stay in the order of L.
  if (graficodebarras) MostrarDiagramaDeBarras(campos, cadenas);
}

void TcomparacionesMultiples::MostrarMatriz(const TEfectos& campos) {
  TResultado& r = *Metodo->Resultado;
  const int k = Modelo->FMedias.Count();
  r.Title(std::string(TextoDe(Texto::ComparacionMediasAjustadas)));
  r.BeginTable();
  Encabezado(r, campos, NombreDelEfecto);
  r.AddStr(std::string(TextoDe(Texto::Media)));
  r.AddStr(std::string(TextoDe(Texto::MedResEE)));
  r.AddStr(std::string(TextoDe(Texto::MedResN)));
  // Rows go by cell number, not by mean, so that they line up with the row and column numbers of
  // the asterisk matrix below.
  for (int c = 1; c <= k; ++c) {
    r.InsertNewTableRow();
    // Without factors the row also carries the cell number before its label.
    if (campos.Count() == 0) r.AddInt(c);
    for (const std::string& e : EtiquetasDeCelda(c, campos)) r.AddStr(e);
    const double n = Modelo->FN.Getvalue(c);
    r.AddFloat(Modelo->FMedias.Getvalue(c));
    r.AddFloat(ErrorEstandar(n, Modelo->FVarianzas.Getvalue(c)));
    r.AddInt(static_cast<int>(n));
  }
  r.Title(std::string(TextoDe(Texto::ComparacionMatrizDeDiferencias)));
  std::string titulo;
  generartitulo(RgMetodo, titulo);
  r.Title(titulo);
  r.BeginTable();
  r.AddStr(" ");
  for (int j = 1; j <= k; ++j) r.AddInt(j);
  for (int p = 1; p <= k; ++p) {
    r.InsertNewTableRow();
    r.AddInt(p);
    // Only cells right of the diagonal carry a result. The lower triangle is just zeros from
    // execute, so it is shown as missing rather than read as "no difference".
    for (int j = 1; j <= k; ++j) {
      if (j < p)
        r.AddFloat(MissingValue);
      else if (j == p)
        r.AddStr(" ");
      else
        r.AddStr(Getvalue(p, j) == 1 ? std::string(TextoDe(Texto::ComparacionAsterisco)) : " ");
    }
  }
  r.footnote(std::string(TextoDe(Texto::ComparacionAsteriscos)));
}

}  // namespace corvana
