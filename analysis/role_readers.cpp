// The operator's readers of the active partition's data by role: values, texts, keys of
// classification variables and their categories, case labels, colour keys and the labels of
// the role variables.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/partition_key.h"
#include "analysis/variable_selector.h"
#include "core/missing_value.h"
#include "core/numeric/list_index.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "data/table/category_list.h"
#include "data/table/cell_text.h"
#include "data/table/column_numbers.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

// Turns a case number and a role variable into a value, text, category or colour of the active
// partition. Case i counts from 1 and goes through Registro to a table record; variable j also
// counts from 1, while the role lists count from 0, hence the j - 1. The column comes from the
// role list or, through ColumnaDelSelector, from the selector when there is one, and Valor or
// ValoresDe then reads it, a negative column giving missing. IdentificarColores has to fill
// ListaColores before GetColor can number cases by it.
constexpr std::size_t AnchoDeEntero = 10;
constexpr std::size_t AnchoDeReal = 20;
constexpr std::size_t AnchoDeFechaDeRol = 8;

const TListaCod* ListaDelSelector(const TSelvar& s, TGrupodeDatos grupo) {
  switch (grupo) {
    case TGrupodeDatos::GrupoY:
      return &s.ListaY;
    case TGrupodeDatos::GrupoX:
      return &s.ListaX;
    case TGrupodeDatos::GrupoC:
      return &s.ListaColor;
    case TGrupodeDatos::GrupoW:
      return &s.ListaW;
    case TGrupodeDatos::GrupoF:
      return &s.ListaF;
    case TGrupodeDatos::GrupoBy:
      return &s.ListaBy;
    case TGrupodeDatos::GrupoS:
      return &s.ListaSize;
    case TGrupodeDatos::GrupoL:
      return &s.ListaRotulo;
  }
  return nullptr;
}

std::string Fijo(double x, int decimales) {
  return RtlFormat::EscribirFijo(x, decimales, currentdecimalseparator);
}

bool IgualesSinMayusculas(const std::string& a, const std::string& b) {
  return a == b || MayusculasLatinas(a) == MayusculasLatinas(b);
}

}  // namespace

const ListaDeRol& TOperGen::ListaDeGrupo(TGrupodeDatos grupo) const {
  switch (grupo) {
    case TGrupodeDatos::GrupoY:
      return ListaY;
    case TGrupodeDatos::GrupoX:
      return ListaX;
    case TGrupodeDatos::GrupoC:
      return ListaC;
    case TGrupodeDatos::GrupoW:
      return ListaW;
    case TGrupodeDatos::GrupoF:
      return ListaF;
    case TGrupodeDatos::GrupoBy:
      return ListaB;
    case TGrupodeDatos::GrupoS:
      return ListaS;
    case TGrupodeDatos::GrupoL:
      return ListaL;
  }
  return ListaY;
}

// An attached index object answers before the name does and needs no table; an entry with a name
// alone is looked up in FDatos on each call. The readers take -1 as no column.
int TOperGen::indice_en_fuente_datos_del_elemento_lista(const ListaDeRol& lista, int i) const {
  if (i < 0 || i >= lista.Count()) return -1;
  if (const TIndiceColumna* indice = lista.Objeto(i)) return indice->Getvalue();
  return FDatos ? FDatos->IndiceDe(lista.Strings(i), 1) : -1;
}

// A selector takes precedence: the operator's own role list is consulted only without one. The
// same ix, counted from 0, goes to either.
int TOperGen::ColumnaDelSelector(TGrupodeDatos grupo, int ix) const {
  if (FSelector) return ListaDelSelector(*FSelector, grupo)->LeerCodigo(ix);
  return indice_en_fuente_datos_del_elemento_lista(ListaDeGrupo(grupo), ix);
}

int TOperGen::Registro(int i) const { return RegistrosDe.Getvalue(i); }

double TOperGen::Valor(int i, int columna) const {
  if (!FDatos || columna < 0) return MissingValue;
  // The table's reader gives a column not found as missing itself; only a case outside the
  // partition needs the column looked up first, for it is an error with a column alone.
  const bool casoDeLaParticion = i >= 1 && i <= RegistrosDe.Count();
  if (columna > 0 && !casoDeLaParticion && !FDatos->LeerColumnas(columna)) return MissingValue;
  return FDatos->LeerValor(Row(Registro(i)), Col(columna));
}

TvectorReal TOperGen::ValoresDe(int columna) const {
  const int n = RegistrosDe.Count();
  TvectorReal v;
  v.dim(n);  // every value missing
  if (!FDatos || columna < 0) return v;
  // In blocks of records, so that a column of a million needs no other array of its size;
  // a block is as large as a read that has the table keep the column's numbers, so that a
  // partition that large keeps them at its first block.
  constexpr int Tramo = kFilasParaGuardarNumeros;
  const std::span<const std::int32_t> registros = RegistrosDe.Elementos();
  std::array<double, Tramo> valores;
  for (int desde = 1; desde <= n; desde += Tramo) {
    // The last block is cut to what is left: with n = 2 * Tramo + 3, blocks start at 1, Tramo + 1
    // and 2 * Tramo + 1, and the last takes 3 records.
    const auto cuantos = static_cast<std::size_t>(std::min(Tramo, n - desde + 1));
    FDatos->LeerValores(Col(columna),
                        registros.subspan(static_cast<std::size_t>(desde - 1), cuantos), valores);
    v.SetValores(desde, std::span(valores.data(), cuantos));
  }
  return v;
}

TvectorReal TOperGen::ColumnaY(int j) const {
  return ValoresDe(indice_en_fuente_datos_del_elemento_lista(ListaY, j - 1));
}

TvectorReal TOperGen::ColumnaZ(int j) const {
  return ValoresDe(indice_en_fuente_datos_del_elemento_lista(ListaZ, j - 1));
}

double TOperGen::LeerDatosY(int i, int j) const {
  return Valor(i, indice_en_fuente_datos_del_elemento_lista(ListaY, j - 1));
}

double TOperGen::LeerDatosX(int i, int j) const {
  return Valor(i, ColumnaDelSelector(TGrupodeDatos::GrupoX, j - 1));
}

double TOperGen::LeerDatosZ(int i, int j) const {
  return Valor(i, indice_en_fuente_datos_del_elemento_lista(ListaZ, j - 1));
}

// Missing in the cache stands for not computed, so a variable whose mean is itself missing is read
// again at each call. A cached mean is returned without looking at the records.
double TOperGen::GetDatosZMedia(int j) {
  if (const double cache = ListaZVecorMedias.Getvalue(j); EsValido(cache)) return cache;
  const double media = ColumnaZ(j).Media();
  if (j < 1) return media;
  // Elements not computed yet stay missing; Setvalue past the end appends only one.
  while (ListaZVecorMedias.Count() < j)
    ListaZVecorMedias.Setvalue(ListaZVecorMedias.Count() + 1, MissingValue);
  // With an empty cache and j = 3, the loop has appended three missing elements and this fills the
  // third; 1 and 2 stay to be computed when asked for.
  ListaZVecorMedias.Setvalue(j, media);
  return media;
}

// Weighting needs exactly one W variable: with none, or with several, each case weighs 1. A
// missing weight is passed on as missing, unlike a missing frequency in LeerDatosF.
double TOperGen::LeerDatosW(int i, int j) const {
  if (ListaW.Count() != 1) return 1;
  return Valor(i, indice_en_fuente_datos_del_elemento_lista(ListaW, j - 1));
}

double TOperGen::LeerDatosF(int i, int j) const {
  if (ListaF.Count() != 1) return 1;
  const double f = Valor(i, indice_en_fuente_datos_del_elemento_lista(ListaF, j - 1));
  // A missing or negative frequency becomes 0, so the result is a number at or above 0: -2 gives 0
  // and 2.5 stays 2.5.
  return EsValido(f) && f >= 0 ? f : 0;
}

double TOperGen::LeerDatosS(int i) const {
  if (ListaS.Count() == 0) return 1;
  const int columna = ColumnaDelSelector(TGrupodeDatos::GrupoS, 0);
  if (!FDatos) return 0;
  switch (TipoDeClave(*FDatos, columna)) {
    case tdEntero:
    case tdReal:
    case tdfecha: {
      const double s = Valor(i, columna);
      return EsValido(s) ? s : 0;
    }
    case tdCategoria:
    case tdIndefinido:
      break;
  }
  return 0;
}

int TOperGen::LeerDatosC(int i, int /*j*/) const {
  if (ListaC.Count() == 0 || !FDatos) return 0;
  const int columna = ColumnaDelSelector(TGrupodeDatos::GrupoC, 0);
  if (TipoDeClave(*FDatos, columna) == tdIndefinido) return 0;
  const double c = Valor(i, columna);
  if (!EsValido(c)) return 0;
  // Truncated toward zero; a value beyond the integers is held at their ends.
  constexpr double mayor = std::numeric_limits<int>::max();
  constexpr double menor = std::numeric_limits<int>::min();
  // The bounds are applied before the cast because converting a double outside the range of int is
  // undefined. 3.9 gives 3, -2.7 gives -2 and 1e12 gives 2147483647.
  return static_cast<int>(std::clamp(std::trunc(c), menor, mayor));
}

TTipoDato TOperGen::LeerDatosXtipoDato(int j) const {
  if (!FDatos) return tdIndefinido;
  return TipoDeClave(*FDatos, ColumnaDelSelector(TGrupodeDatos::GrupoX, j - 1));
}

std::string TOperGen::LeerStringX(int i, int j) const {
  const int columna = ColumnaDelSelector(TGrupodeDatos::GrupoX, j - 1);
  if (!FDatos || columna < 0) return {};
  return FDatos->LeerCelda(Row(Registro(i)), Col(columna));
}

// An empty key means that the case belongs to no category; LeerDatosXCategorias leaves it out and
// LeerDatosXcategoriaIndice answers -1.
std::string TOperGen::LeerDatosXclave(int i, int j) const {
  if (!FDatos) return {};
  const int columna = ColumnaDelSelector(TGrupodeDatos::GrupoX, j - 1);
  const TTipoDato tipo = TipoDeClave(*FDatos, columna);
  if (tipo == tdCategoria) return FDatos->LeerCelda(Row(Registro(i)), Col(columna));
  if (tipo == tdIndefinido) return {};
  // A missing date is no category either: it would otherwise name one by the missing code.
  if (!EsValido(Valor(i, columna))) return {};
  // Padding to one width per type puts non-negative whole numbers in numeric order when compared
  // as text: "         9" comes before "        10", where a bare "9" would follow "10".
  const std::size_t ancho =
      tipo == tdEntero ? AnchoDeEntero : (tipo == tdReal ? AnchoDeReal : AnchoDeFechaDeRol);
  return RellenarIzquierda(ValorDeClave(*FDatos, columna, Registro(i)), ancho, ' ');
}

// Gives the list stored with the X entry, created empty on the first request. ListaX owns it, and
// changes made through the reference are seen by LeerDatosXCategorias.
std::vector<std::string>& TOperGen::GetCategoriasDinamicas(int ix) {
  if (ix < 0 || ix >= ListaX.Count()) throw ErrorDeIndice(ix);
  TIndiceColumna* indice = ListaX.Objeto(ix);
  if (!indice) {
    // Once this object is attached, indice_en_fuente_datos_del_elemento_lista takes the column
    // from it and no longer from the name, so its number has to be set at once.
    ListaX.FijarObjeto(ix, std::make_unique<TIndiceColumna>());
    indice = ListaX.Objeto(ix);
    // An entry added by name alone keeps finding its column by name.
    indice->Setvalue(FDatos ? FDatos->IndiceDe(ListaX.Strings(ix), 1) : -1);
  }
  if (!indice->GetMyStringList())
    indice->SetMyStringList(std::make_unique<std::vector<std::string>>());
  return *indice->GetMyStringList();
}

void TOperGen::SetCategoriasDinamicas(int ix, const std::vector<std::string>& lista) {
  GetCategoriasDinamicas(ix) = lista;
}

// Builds the list only while it is empty, so categories put there by SetCategoriasDinamicas are
// kept as given. A variable with no usable key stays empty and is scanned again on each call.
const std::vector<std::string>& TOperGen::LeerDatosXCategorias(int j) {
  std::vector<std::string>& categorias = GetCategoriasDinamicas(j - 1);
  if (categorias.empty()) {
    // Only the distinct spellings, in the order they first appear: the list is built from
    // them alone, and a column of a million cells usually holds a handful.
    const int n = RegistrosDe.Count();
    std::unordered_set<std::string> vistos;
    std::vector<std::string> textos;
    for (int i = 1; i <= n; ++i) {
      std::string t = LeerDatosXclave(i, j);
      if (!t.empty() && vistos.insert(t).second) textos.push_back(std::move(t));
    }
    ListaDeCategorias distintas;
    distintas.SetCaseSensitive(false);
    distintas.Construir(std::vector<std::string_view>(textos.begin(), textos.end()));
    categorias = distintas.Textos();
  }
  return categorias;
}

int TOperGen::LeerDatosXcategoriaIndice(int i, int j) {
  const std::string texto = LeerDatosXclave(i, j);
  if (texto.empty()) return -1;
  const std::vector<std::string>& categorias = LeerDatosXCategorias(j);
  // The exact spelling is tried over the whole list first, so that a list holding both "a" and "A"
  // keeps them apart. With {"Norte", "SUR"}, "sur" fails here and gets 1 from the pass below.
  for (std::size_t k = 0; k < categorias.size(); ++k)
    if (categorias[k] == texto) return static_cast<int>(k);
  for (std::size_t k = 0; k < categorias.size(); ++k)
    if (IgualesSinMayusculas(categorias[k], texto)) return static_cast<int>(k);
  return -1;
}

std::string TOperGen::LeerDatosL(int i) const {
  const int columna = ColumnaDelSelector(TGrupodeDatos::GrupoL, 0);
  if (!FDatos || columna < 0) return {};
  const TTipoDato tipo = TipoDeClave(*FDatos, columna);
  if (tipo == tdIndefinido) return {};
  const double valor = Valor(i, columna);
  if (!EsValido(valor)) return {};
  std::string texto = FDatos->LeerCelda(Row(Registro(i)), Col(columna));
  switch (tipo) {
    case tdEntero:
    case tdReal: {
      // The number is parsed from the cell's text and written again, so the label has the column's
      // decimals, or none for integers; text that cannot be parsed gives an empty label.
      const auto numero =
          RtlFormat::TextoAReal(convertirnumeromalescrito(texto), currentdecimalseparator);
      if (!numero) return {};
      return Fijo(*numero, tipo == tdEntero ? 0 : FDatos->LeerDecimales(columna));
    }
    case tdCategoria:
      return texto;
    case tdfecha:
      return celda::FechaCorta(std::nearbyint(valor), MisFormatingSettings).value_or("");
    case tdIndefinido:
      break;
  }
  return {};
}

// Works in two steps: the role's reader gives the value, then the type of the column decides the
// text. A missing value ends in an empty key.
std::string TOperGen::LeerClaves(TGrupodeDatos grupo, int i, int j) const {
  double valor = MissingValue;
  switch (grupo) {
    case TGrupodeDatos::GrupoY:
      valor = LeerDatosY(i, j);
      break;
    case TGrupodeDatos::GrupoX:
      valor = LeerDatosX(i, j);
      break;
    case TGrupodeDatos::GrupoC:
      valor = LeerDatosC(i, j);
      break;
    case TGrupodeDatos::GrupoW:
      valor = LeerDatosW(i, j);
      break;
    case TGrupodeDatos::GrupoF:
      valor = LeerDatosF(i, j);
      break;
    case TGrupodeDatos::GrupoS:
      valor = LeerDatosS(i);
      break;
    case TGrupodeDatos::GrupoBy:
    case TGrupodeDatos::GrupoL:
      return {};  // no reader of values for these groups
  }
  // A role without variables must give no column here, because its reader can still return a valid
  // number: 1 from LeerDatosW, LeerDatosF and LeerDatosS, 0 from LeerDatosC.
  const int columna = ListaDeGrupo(grupo).Count() == 0 ? -1 : ColumnaDelSelector(grupo, j - 1);
  if (!FDatos || !EsValido(valor) || columna < 0) return {};
  switch (TipoDeClave(*FDatos, columna)) {
    case tdEntero:
      return RellenarIzquierda(Fijo(valor, 0), AnchoDeEntero, ' ');
    case tdReal:
      return RellenarIzquierda(Fijo(valor, FDatos->LeerDecimales(columna)), AnchoDeReal, ' ');
    case tdCategoria:
      return FDatos->LeerCelda(Row(Registro(i)), Col(columna));
    case tdfecha:
      return RellenarIzquierda(Fijo(valor, 0), AnchoDeFechaDeRol, ' ');
    case tdIndefinido:
      break;
  }
  return {};
}

// The separator is written beside an empty part too, so with two variables the key is at least
// ":", and only with one variable or none can it be empty.
std::string TOperGen::ClaveDeColor(int i) const {
  std::string clave;
  for (int j = 1; j <= ListaC.Count(); ++j) {
    if (j > 1) clave += ':';
    clave += LeerClaves(TGrupodeDatos::GrupoC, i, j);
  }
  return clave;
}

// Lists the distinct keys in order of first appearance. The position in ListaColores is the number
// that GetColor returns, so the list has to be rebuilt when the records or the colour variables
// change.
void TOperGen::IdentificarColores() {
  ListaColores.clear();
  if (ListaC.Count() > 0) {
    std::unordered_set<std::string> listadas;
    for (int i = 1; i <= RegistrosDe.Count(); ++i) {
      std::string clave = ClaveDeColor(i);
      if (!clave.empty() && listadas.insert(clave).second) ListaColores.push_back(std::move(clave));
    }
  }
  // One placeholder of 24 '@' keeps the list from being empty after this call.
  if (ListaColores.empty()) ListaColores.emplace_back(24, '@');
}

// A key that is not listed gives 0, the same number as the first colour.
int TOperGen::GetColor(int i) const {
  const std::string clave = ClaveDeColor(i);
  const auto p = std::find(ListaColores.begin(), ListaColores.end(), clave);
  return p == ListaColores.end() ? 0 : static_cast<int>(p - ListaColores.begin());
}

std::string TOperGen::EtiquetaDeLista(const ListaDeRol& lista, int ix) const {
  if (!FDatos || ix < 0 || ix >= lista.Count()) return {};
  const int columna = indice_en_fuente_datos_del_elemento_lista(lista, ix);
  if (columna < 0 || (columna > 0 && !FDatos->LeerColumnas(columna))) return {};
  return FDatos->LeerEtiqueta(columna);
}

// ix counts from 0 in these, whereas the value readers count from 1: LeerListaYEtiqueta(0) labels
// the variable that LeerDatosY(i, 1) reads.
std::string TOperGen::LeerListaXEtiqueta(int ix) const { return EtiquetaDeLista(ListaX, ix); }
std::string TOperGen::LeerListaYEtiqueta(int ix) const { return EtiquetaDeLista(ListaY, ix); }
std::string TOperGen::LeerListaZEtiqueta(int ix) const { return EtiquetaDeLista(ListaZ, ix); }
std::string TOperGen::LeerListaWEtiqueta(int ix) const { return EtiquetaDeLista(ListaW, ix); }
std::string TOperGen::LeerListaFEtiqueta(int ix) const { return EtiquetaDeLista(ListaF, ix); }
std::string TOperGen::LeerListaSEtiqueta(int ix) const { return EtiquetaDeLista(ListaS, ix); }
std::string TOperGen::LeerListaByEtiqueta(int ix) const { return EtiquetaDeLista(ListaB, ix); }

}  // namespace corvana
