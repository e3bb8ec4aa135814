/*
 * Turns the results of a Kruskal-Wallis run into tables of the result document: the treatment
 * table, then the pair matrix, the letter list or the contrasts. Each table is a stream of cells
 * between BeginTable and EndTable, headings first, so the options that choose a heading must
 * choose the matching cell in the same order. Nothing is tested here; the functions keep no state
 * between calls and format what the kernel and the comparison functions computed. A test without a
 * statistic still gets its treatment table, with the test cells empty or missing.
 */
#include "stats/inference/kruskal_wallis_table.h"

#include <initializer_list>
#include <utility>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "stats/inference/group_letters.h"
#include "stats/inference/kruskal_wallis.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The columns of the list table before its letters.
constexpr int kColumnasFijas = 4;
// The pair matrix marks the pairs that differ at this level.
constexpr double kNivelDeSignificacion = 0.05;

std::string T(IdTexto t) { return std::string(TextoDe(t)); }

// A column of the treatment table: whether it is chosen, and its heading.
using Columna = std::pair<bool, IdTexto>;

// The "Diagonal inferior" text of each choice, in their order.
IdTexto TextoDeInferior(DiagonalInferiorKW d) {
  switch (d) {
    case DiagonalInferiorKW::SinDatos:
      return Texto::KWSinDatos;
    case DiagonalInferiorKW::Estadisticos:
      return Texto::KWEstadisticosPruebas;
    case DiagonalInferiorKW::DifMediasDeRangos:
      return Texto::KWDifMediasDeRangos;
    case DiagonalInferiorKW::DifMedianas:
      return Texto::KWDifMedianas;
    case DiagonalInferiorKW::DifMedias:
      // Leaves the switch for the final return, so the function returns a text on every path.
      break;
  }
  return Texto::KWDifMedias;
}

// Exactly `partes` cells for a treatment name: its ":" parts, packed dates as dates, empty
// cells for the parts it lacks, so that every treatment fills the heading's width.
void PartesDelTratamiento(TResultado& r, const std::string& nombre, std::size_t partes) {
  // Dates are converted on the whole name, before it is cut at the colons.
  const std::string texto = FechaEmpaquetada2Fecha(nombre);
  std::size_t inicio = 0;
  for (std::size_t k = 0; k < partes; ++k) {
    // Once the parts run out, inicio is one past the end, and the test keeps find and substr from
    // being used there, since substr would throw. "A:B" with partes = 3 gives "A", "B" and an
    // empty cell; with partes = 1 only "A" is written.
    const std::size_t fin = inicio <= texto.size() ? texto.find(':', inicio) : std::string::npos;
    r.AddStr(inicio <= texto.size() ? texto.substr(inicio, fin - inicio) : std::string());
    inicio = fin == std::string::npos ? texto.size() + 1 : fin + 1;
  }
}

// The test cells of the first treatment's row (or of the single row).
void CeldasDeLaPrueba(TResultado& r, const TOpcionesKruskalWallis& o, const TKruskalWallis& kw) {
  // H decides for all the cells, because doit fills gl, c and ek before it gives up on H: a
  // constant variable leaves c = 0, which must not be shown as a result.
  const bool calculada = EsValido(kw.H);
  if (o.cbgl) {
    if (calculada)
      r.AddInt(kw.gl);
    else
      r.AddInt(std::string());
  }
  if (o.cbC) r.AddFloat(calculada ? kw.c : MissingValue);
  if (o.cbU) r.AddFloat(calculada ? kw.ek : MissingValue);
  if (o.cbp) r.AddPvalue(calculada ? kw.p : MissingValue);
}

// Adds the flags as 0 or 1, so the default options give 2 (cbU and cbp). The count must match the
// cells CeldasDeLaPrueba writes, as it sizes the filler of the later rows.
int CeldasDePrueba(const TOpcionesKruskalWallis& o) { return o.cbgl + o.cbC + o.cbU + o.cbp; }

}  // namespace

// The treatment names in rotulos must be taken after the kernel has run, because it drops
// treatments without data from the list and from its columns alike; names and columns are paired
// here by position.
void TablaDeTratamientosKW(TResultado& r, const TOpcionesKruskalWallis& o,
                           const TRotulosKruskalWallis& rotulos, const std::string& clave,
                           const std::string& variable, const TKruskalWallis& kw) {
  const bool porTratamiento = o.PorTratamiento();
  r.BeginTable();
  for (const std::string& s : rotulos.porVariables) r.AddStr(s);
  r.AddStr(T(Texto::MedResVariable));
  if (porTratamiento) {
    for (const std::string& s : rotulos.clasificacion) r.AddStr(s);
    // This order is repeated by the cells of each treatment row below; a column added or moved
    // here must be added or moved there too.
    for (auto [marcada, t] :
         std::initializer_list<Columna>{{o.cbnt, Texto::KWNTrat},
                                        {o.cbN, Texto::ParametroNMayuscula},
                                        {o.cbMedia, Texto::PruebaTMedias},
                                        {o.cbDE, Texto::DesvioEstandarAbreviado},
                                        {o.cbMediana, Texto::KWMedianas},
                                        {o.cbranks, Texto::KWPromedioRangos}})
      if (marcada) r.AddStr(T(t));
  }
  for (auto [marcada, t] : std::initializer_list<Columna>{{o.cbgl, Texto::PruebaTGl},
                                                          {o.cbC, Texto::KWC},
                                                          {o.cbU, Texto::KWH},
                                                          {o.cbp, Texto::ParametroP}})
    if (marcada) r.AddStr(T(t));

  // The variable's label is padded as the treatment rows have always been written; the cell
  // itself is trimmed.
  const std::string etiqueta = variable + std::string(25, ' ');
  // One new-row mark: each treatment adds one heading's width of cells and the formatter
  // breaks the rows at that width.
  r.InsertNewTableRow();
  // With no per-treatment column chosen there is one row per variable, and the classification
  // headings are left out along with their cells.
  if (!porTratamiento) {
    r.AddClaves(clave);
    r.AddStr(etiqueta);
    CeldasDeLaPrueba(r, o, kw);
    r.EndTable();
    return;
  }
  const int k = kw.Data.GetColumns();
  for (int t = 1; t <= k; ++t) {
    const TvectorReal& rangos = kw.Data.GetCol(t);
    const TvectorReal& valores = kw.Datay.GetCol(t);
    r.AddClaves(clave);
    r.AddStr(etiqueta);
    const std::size_t nombre = static_cast<std::size_t>(t - 1);
    // Writes as many cells as there are classification headings, even when no name exists for this
    // column.
    PartesDelTratamiento(r,
                         nombre < rotulos.tratamientos.size() ? rotulos.tratamientos[nombre] : "",
                         rotulos.clasificacion.size());
    // The same number heads the rows and columns of the pair matrix, so this column is the key for
    // reading it.
    if (o.cbnt) r.AddInt(t);
    // Size, mean, deviation and median come from the observed values; only the mean rank comes
    // from the rank column.
    if (o.cbN) r.AddInt(valores.NumeroDeObservaciones());
    if (o.cbMedia) r.AddFloat(valores.Media());
    if (o.cbDE) r.AddFloat(valores.Desvio());
    if (o.cbMediana) r.AddFloat(valores.Mediana());
    if (o.cbranks) r.AddFloat(rangos.Media());
    // The test belongs to the whole variable, so it appears once, on the first row. Later rows get
    // blanks in its place, since a short row would shift the cells after it when the formatter
    // breaks by width.
    if (t == 1)
      CeldasDeLaPrueba(r, o, kw);
    else
      for (int c = 0; c < CeldasDePrueba(o); ++c) r.AddStr(" ");
  }
  r.EndTable();
}

// Expects the square matrix from ComparacionesDeAPares, with p above the diagonal and the cell
// chosen by o.inferior below it. The title names that same choice, so both must come from the same
// options.
void MatrizDeParesKW(TResultado& r, const TOpcionesKruskalWallis& o, const TStatMatrix& m) {
  const int k = m.GetRows();
  r.Title(Formatear(Texto::KWTituloMatriz, TextoDe(TextoDeInferior(o.inferior))));
  r.BeginTable();
  r.AddStr(" ");
  for (int j = 1; j <= k; ++j) r.AddStr(std::to_string(j));
  for (int i = 1; i <= k; ++i) {
    r.InsertNewTableRow();
    r.AddInt(i);
    for (int j = 1; j <= k; ++j) {
      // The upper half shows p itself or a mark: 0.03 gives "*", 0.20 a blank, and a missing p
      // also a blank. The mark uses the fixed 0.05 level, not o.nivel, which belongs to the letter
      // groups.
      const double x = m.Getvalue(i, j);
      if (j == i)
        r.AddStr(" ");
      else if (j < i)
        r.AddFloat(x);
      else if (o.superior == DiagonalSuperiorKW::PValor)
        r.AddPvalue(x);
      else
        r.AddStr(EsValido(x) && x <= kNivelDeSignificacion ? "*" : " ");
    }
  }
  r.EndTable();
  r.SubTitle("");
}

// Takes the table built by generarpresentacionenlista, already in ascending mean rank. The mean or
// median is printed before the mean rank, the reverse of their order in a, where they are columns
// 3 and 2.
void ListaDeParesKW(TResultado& r, const TOpcionesKruskalWallis& o,
                    const std::vector<std::string>& tratamientos, const TStatMatrix& a) {
  const bool columna = o.mostrarEnLista != MostrarEnListaKW::Nada;
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(T(Texto::KWTrat));
  if (columna)
    r.AddStr(
        T(o.mostrarEnLista == MostrarEnListaKW::Medias ? Texto::PruebaTMedias : Texto::KWMedianas));
  r.AddStr(T(Texto::KWRanks));
  for (int j = kColumnasFijas + 1; j <= a.GetColumns(); ++j) r.AddStr(" ");
  for (int i = 1; i <= a.GetRows(); ++i) {
    r.InsertNewTableRow();
    // Rows are sorted, so the name is found through the position kept in column 1, which counts
    // from 1, and not through i.
    const auto posicion = static_cast<std::size_t>(a.Getvalue(i, 1));
    r.AddStr(posicion >= 1 && posicion <= tratamientos.size()
                 ? Compactar(FechaEmpaquetada2Fecha(tratamientos[posicion - 1]))
                 : "");
    if (columna) r.AddFloat(a.Getvalue(i, 3));
    r.AddFloat(a.Getvalue(i, 2));
    // Letters are numbered from 0, so column 5 of a asks for letter 0 and column 6 for letter 1; a
    // row in two groups shows both.
    for (int j = kColumnasFijas + 1; j <= a.GetColumns(); ++j)
      r.AddStr(EsValido(a.Getvalue(i, j)) ? LetraDeGrupo(j - kColumnasFijas - 1) : " ");
  }
  r.EndTable();
  // The note quotes o.nivel, so the groups in a must have been formed at that same level.
  r.footnote(Formatear(Texto::FriedmanNotaLetras,
                       RtlFormat::EscribirFijo(o.nivel, 2, currentdecimalseparator)));
  r.SubTitle("");
}

// Each contrast is a column of c.coeficientes but a row of this table, hence the swapped indices
// when coefficients are written.
void ContrastesDeKW(TResultado& r, const TOpcionesKruskalWallis& o, const ContrastesKW& c) {
  const int k = c.coeficientes.GetRows();
  const int L = c.coeficientes.GetColumns();
  r.Title("");
  r.BeginTable();
  r.AddStr(T(Texto::KWContraste));
  if (o.cbcoeficientes)
    for (int j = 1; j <= k; ++j) r.AddStr(Formatear(Texto::KWCoeficiente, j));
  if (o.cbContraste) r.AddStr(T(Texto::KWH));
  if (o.cbVarContraste) r.AddStr(T(Texto::KWVarContraste));
  if (o.cbpcontraste) r.AddStr(T(Texto::ParametroP));
  for (int l = 1; l <= L; ++l) {
    r.InsertNewTableRow();
    // The number is the position of the typed line. A line that could not be read still takes its
    // row, with missing results, so the numbering stays in step with what was typed.
    r.AddInt(l);
    if (o.cbcoeficientes)
      for (int j = 1; j <= k; ++j) r.AddFloat(c.coeficientes.Getvalue(j, l));
    if (o.cbContraste) r.AddFloat(c.H.Getvalue(l));
    if (o.cbVarContraste) r.AddFloat(c.Var.Getvalue(l));
    if (o.cbpcontraste) r.AddPvalue(c.p.Getvalue(l));
  }
  r.EndTable();
  r.Title("");
}

}  // namespace corvana
