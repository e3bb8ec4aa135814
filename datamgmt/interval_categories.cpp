/*
 * Turns the values of a column's active rows into named interval categories and writes each row's
 * category into a second table. Values are loaded first, one of the four builders then fills the
 * parallel lists of names, shown limits and numeric limits, and the assignment step searches those
 * limits for each value. Builders start by emptying the lists, while renaming and the extra end
 * categories change them in place. The editado flag links the steps: three builders and a real
 * rename set it, and the grid update does nothing until it is set.
 */
#include "datamgmt/interval_categories.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/table/column_numbers.h"
#include "data/table/grilla.h"
#include "data/window/categorise_intervals.h"
#include "texts/datamgmt.h"

namespace corvana {

namespace {

constexpr double kToleranciaDeLimite = static_cast<double>(ErrorDeRepresentacion);
constexpr int kDecimalesDeIntervalos = 3;
constexpr std::size_t kColumnaDelSeparador = 4;  // 0-based: column 5
constexpr std::size_t kAnchoDeEnteros = 6;
// A selection costs a few passes over the values, a sort about log2(n) of them.
constexpr int kCuantilesSinOrdenar = 6;

// Read from the regional settings at each call, so writing, parsing and aligning a limit follow
// the same current separator.
char SeparadorDeIntervalos() { return ConfiguracionRegional.DecimalSeparator; }

std::string NombreDeClase(int k) { return "C" + std::to_string(k); }

}  // namespace

// X_ ends up with one entry per selected row, in row order; AsignarFilas relies on that when it
// writes entry k - 1 to row k of the category table.
void CategoriasDeIntervalos::LeerValores(const TGrilla& tabla, int c) {
  std::vector<int> filas;
  const int registros = tabla.LeerNroRegistros();
  filas.reserve(static_cast<std::size_t>(std::max(registros, 0)));
  for (int i = 1; i <= registros; ++i)
    if (tabla.GetFilaSeleccionada(i)) filas.push_back(i);
  std::vector<double> x(filas.size());
  // A block of rows at a time, as long as the shortest read that keeps the column's numbers.
  constexpr auto kTramo = static_cast<std::size_t>(kFilasParaGuardarNumeros);
  for (std::size_t desde = 0; desde < filas.size(); desde += kTramo) {
    const std::size_t n = std::min(kTramo, filas.size() - desde);
    tabla.LeerValores(Col{c}, std::span<const int>(filas.data() + desde, n),
                      std::span<double>(x.data() + desde, n));
  }
  FijarValores(std::move(x), tabla.LeerTipoDato(c), tabla.LeerDecimales(c));
}

// Replaces only the values and their range: categories already built, minimo and maximo stay as
// they were. A negative decimals count becomes 0.
void CategoriasDeIntervalos::FijarValores(std::vector<double> x, TTipoDato tipo, int decimales) {
  X_ = std::move(x);
  tipo_ = tipo;
  decimales_ = std::max(decimales, 0);
  minimoDeX_ = MissingValue;
  maximoDeX_ = MissingValue;
  bool alguno = false;
  for (const double v : X_) {
    if (!EsValido(v)) continue;
    // The first valid value starts the range, because comparing with the MissingValue placeholder
    // would let it enter the minimum or maximum.
    minimoDeX_ = alguno ? std::min(minimoDeX_, v) : v;
    maximoDeX_ = alguno ? std::max(maximoDeX_, v) : v;
    alguno = true;
  }
}

std::string CategoriasDeIntervalos::LimiteAlineado(const std::string& texto) {
  const std::size_t separador = texto.find(SeparadorDeIntervalos());
  // With the separator at index 2, as in "12.500", two blanks go in front and it lands at index 4.
  // From index 4 on nothing is added, and the inner min keeps the unsigned subtraction from
  // wrapping.
  const std::size_t blancos =
      separador == std::string::npos
          ? kColumnaDelSeparador + 1
          : kColumnaDelSeparador - std::min(separador, kColumnaDelSeparador);
  return std::string(blancos, ' ') + texto;
}

// Clears the flags with the lists, so that "I" and "S" can be added again to the new categories.
// X_, minimo, maximo and editado are kept.
void CategoriasDeIntervalos::Reiniciar() {
  LCategorias.clear();
  LLimites.clear();
  limites_.clear();
  maximosCorridos_.clear();
  conInferior_ = conSuperior_ = valoresDiferentes_ = false;
}

// The only way the builders add a category: all four lists grow together, so one index serves the
// name, its limit and the running maximum.
void CategoriasDeIntervalos::AgregarCategoria(std::string nombre, std::string limite,
                                              double valor) {
  LCategorias.push_back(std::move(nombre));
  LLimites.push_back(std::move(limite));
  limites_.push_back(valor);
  maximosCorridos_.push_back(maximosCorridos_.empty() ? valor
                                                      : std::max(maximosCorridos_.back(), valor));
}

// With minimo 0, maximo 10 and k 4 the width is 2.5 and the limits are 2.5, 5, 7.5 and 10. The
// text is rounded to 3 decimals, but comparisons use the unrounded limit.
void CategoriasDeIntervalos::Fijo(int k) {
  Reiniciar();
  Intervalo = (maximo - minimo) / k;
  double limite = minimo;
  for (int i = 1; i <= k; ++i) {
    limite += Intervalo;
    AgregarCategoria(NombreDeClase(i),
                     LimiteAlineado(RtlFormat::EscribirFijo(limite, kDecimalesDeIntervalos,
                                                            SeparadorDeIntervalos())),
                     limite);
  }
  editado = true;
}

double CategoriasDeIntervalos::Cortado(double x) const {
  const double escala = std::pow(10.0, decimales_);
  double y = x * escala;
  // A value written with those decimals (0.29 is 28.999999999999996 hundredths) keeps them.
  const double entero = std::nearbyint(y);
  if (std::fabs(y - entero) <= 1e-9 * std::max(1.0, std::fabs(y))) y = entero;
  // With 2 decimals, 1.239 becomes about 123.9, is cut to 123 and returns 1.23; truncation goes
  // toward zero, so -1.239 gives -1.23.
  return std::trunc(y) / escala;
}

void CategoriasDeIntervalos::ValoresDiferentes(TGrilla& grillaCate) {
  Reiniciar();
  std::vector<double> valores;
  valores.reserve(X_.size());
  for (const double v : X_)
    if (EsValido(v)) valores.push_back(v);
  std::sort(valores.begin(), valores.end());
  const char separador = SeparadorDeIntervalos();
  std::string previo;
  int k = 0;
  for (const double v : valores) {
    std::string texto = RtlFormat::EscribirFijo(v, decimales_, separador);
    // Rounding keeps the order, so equal texts stand together.
    if (k > 0 && texto == previo) continue;
    previo = texto;
    // The limit is the number as written, not the raw value: with 2 decimals 1.234 is listed as
    // 1.23, and the row's value cut to 1.23 then meets it.
    const double limite = RtlFormat::TextoAReal(texto, separador).value_or(v);
    std::string mostrado =
        tipo_ == tdReal
            ? LimiteAlineado(texto)
            : std::string(kAnchoDeEnteros - std::min(kAnchoDeEnteros, texto.size()), ' ') + texto;
    AgregarCategoria(NombreDeClase(++k), std::move(mostrado), limite);
  }
  // Must follow Reiniciar, which clears it; a later ActualizarGrilla, after a rename for instance,
  // reads it to repeat the cutting and the wide bounds.
  valoresDiferentes_ = true;
  AsignarFilas(grillaCate, -kCotaDeValoresDiferentes, kCotaDeValoresDiferentes, true);
  // The rows have just been assigned, so nothing is pending until a category is renamed.
  editado = false;
}

void CategoriasDeIntervalos::Probabilistico(int k) {
  Reiniciar();
  std::vector<double> validos;
  validos.reserve(X_.size());
  for (const double v : X_)
    if (EsValido(v)) validos.push_back(v);
  // Each quantile is a selection in linear time; past a few of them one sort costs less, and
  // the quantiles of a vector declared sorted are read by position.
  const bool ordenar = k - 1 > kCuantilesSinOrdenar;
  if (ordenar) std::sort(validos.begin(), validos.end());
  TvectorReal muestra;
  muestra.dim(static_cast<int>(validos.size()));
  if (!validos.empty()) muestra.SetValores(1, validos);
  // The flag has to match the real order of the data, since a vector declared sorted has its
  // quantiles read by position.
  muestra.Setsorted(ordenar);
  // Integer division: k = 4 gives orders 0.25, 0.50 and 0.75, while k = 3 gives 0.33 and 0.66. The
  // last class ends at the maximum and absorbs the remainder.
  const int paso = 100 / k;
  const char separador = SeparadorDeIntervalos();
  const auto agregar = [&](int i, double limite) {
    AgregarCategoria(NombreDeClase(i),
                     EsValido(limite)
                         ? LimiteAlineado(RtlFormat::EscribirFijo(limite, decimales_, separador))
                         : std::string(),
                     limite);
  };
  for (int i = 1; i < k; ++i) agregar(i, muestra.CuantilMuestral(i * paso / 100.0));
  agregar(k, maximoDeX_);
  // Taking the range of X as the current bounds means that no value lies outside them, so the next
  // update adds neither "I" nor "S".
  minimo = minimoDeX_;
  maximo = maximoDeX_;
  editado = true;
}

void CategoriasDeIntervalos::Personalizado(const std::vector<std::string>& limites) {
  Reiniciar();
  const char separador = SeparadorDeIntervalos();
  for (std::size_t r = 0; r < limites.size(); ++r) {
    const std::string texto = SacarEspacio(limites[r]);
    const std::optional<double> valor = RtlFormat::TextoAReal(texto, separador);
    if (!valor) continue;
    // The number in the name is the typed row, not a running count: rows "5", blank and "9" give
    // C1 and C3. Limits may come out of order, which the running maxima allow for.
    AgregarCategoria(NombreDeClase(static_cast<int>(r) + 1), LimiteAlineado(texto), *valor);
  }
  editado = true;
}

void CategoriasDeIntervalos::Renombrar(int k, const std::string& nombre) {
  // k counts from 0 over the names as they stand, so an added "I" takes index 0 and shifts the
  // others. An index out of range is ignored.
  if (k < 0 || k >= static_cast<int>(LCategorias.size())) return;
  std::string& actual = LCategorias[static_cast<std::size_t>(k)];
  if (actual == nombre) return;
  actual = nombre;
  editado = true;
}

// The flags, not the names, record what was added, so a renamed "I" or "S" is not added twice.
void CategoriasDeIntervalos::AgregarExtremos(std::span<const double> valores, double inferior,
                                             double superior) {
  for (const double x : valores) {
    if (!EsValido(x)) continue;
    if (!conInferior_ && x < inferior - kToleranciaDeLimite) {
      // Name, shown limit and numeric limit all go in at the front to keep the indexes aligned,
      // and the running maxima are rebuilt because each may now start from a higher value.
      LCategorias.insert(LCategorias.begin(), "I");
      LLimites.insert(LLimites.begin(),
                      LimiteAlineado(RtlFormat::EscribirFijo(inferior, kDecimalesDeIntervalos,
                                                             SeparadorDeIntervalos())));
      limites_.insert(limites_.begin(), inferior);
      maximosCorridos_.clear();
      for (const double l : limites_)
        maximosCorridos_.push_back(maximosCorridos_.empty() ? l
                                                            : std::max(maximosCorridos_.back(), l));
      conInferior_ = true;
    }
    if (!conSuperior_ && x > superior + kToleranciaDeLimite) {
      // "S" has no limit, so LCategorias becomes one longer than the limit lists; being last, it
      // leaves the other indexes unchanged.
      LCategorias.emplace_back("S");
      conSuperior_ = true;
    }
    if (conInferior_ && conSuperior_) return;
  }
}

// Needs a nonempty LCategorias and a previous AgregarExtremos with the same bounds; otherwise
// front and back would not be the "I" and "S" categories.
const std::string& CategoriasDeIntervalos::NombreDe(double x, double inferior,
                                                    double superior) const {
  if (x < inferior - kToleranciaDeLimite) return LCategorias.front();
  if (x > superior + kToleranciaDeLimite) return LCategorias.back();
  // Limits 5, 3, 8 have running maxima 5, 5, 8: x = 4 stops at index 0 and x = 6 at index 2, the
  // first limits that reach them.
  const auto p = std::partition_point(maximosCorridos_.begin(), maximosCorridos_.end(),
                                      [x](double m) { return x > m + kToleranciaDeLimite; });
  if (p == maximosCorridos_.end()) return LCategorias.back();
  return LCategorias[static_cast<std::size_t>(p - maximosCorridos_.begin())];
}

// Returns a copy, since a later call may insert a category and move the stored names. A missing x
// leaves before anything is added.
std::string CategoriasDeIntervalos::CategoriaDe(double x, double inferior, double superior) {
  if (!EsValido(x)) return {};
  AgregarExtremos(std::span<const double>(&x, 1), inferior, superior);
  if (LCategorias.empty()) return {};
  return NombreDe(x, inferior, superior);
}

void CategoriasDeIntervalos::AsignarFilas(TGrilla& grillaCate, double inferior, double superior,
                                          bool cortar) {
  // Every value beyond the bounds is looked for before any row is assigned: "I" added on
  // meeting the first such value would give the rows before it, equal to the lower bound,
  // another category than the rows after it.
  AgregarExtremos(X_, inferior, superior);
  TColumnaGrilla* destino = grillaCate.LeerColumnas(2);
  if (!destino) return;
  // Position 0 of the destination column is not a row here, hence the minus one; the shorter of
  // the two lengths limits the loop.
  const int filas = std::min(static_cast<int>(X_.size()), destino->Count() - 1);
  TBarradeProgreso progreso;
  progreso.setmax(filas);
  progreso.setCaption(std::string(TextoDe(Texto::AsignandoCategorias)));
  progreso.Show();
  for (int k = 1; k <= filas; ++k) {
    progreso.setposicion(k);
    const double x = X_[static_cast<std::size_t>(k - 1)];
    if (!EsValido(x) || LCategorias.empty())
      destino->SetString(k, std::string_view());
    else
      destino->SetString(k, NombreDe(cortar ? Cortado(x) : x, inferior, superior));
  }
  progreso.cerrar();
  destino->setcategoriasmodificadas(true);
}

// Repeats the bounds and cutting that suit the last builder: the wide bounds for distinct values,
// minimo and maximo with uncut values for the others.
void CategoriasDeIntervalos::ActualizarGrilla(TGrilla& grillaCate) {
  if (!editado) return;
  if (valoresDiferentes_)
    AsignarFilas(grillaCate, -kCotaDeValoresDiferentes, kCotaDeValoresDiferentes, true);
  else
    AsignarFilas(grillaCate, minimo, maximo, false);
  editado = false;
}

std::vector<std::string> CategoriasDeIntervalos::NombresNumericos(bool descendente) const {
  const int cuenta = static_cast<int>(LCategorias.size());
  const std::size_t ancho = std::to_string(cuenta).size();
  std::vector<std::string> r;
  r.reserve(LCategorias.size());
  for (const std::string& nombre : LCategorias) {
    const std::optional<int> codigo = CodigoDeCategoria(nombre);
    if (!codigo) {
      r.push_back(nombre);
      continue;
    }
    // With 12 categories the codes are 2 wide: C3 shows as "C3 ( 3)", or "C3 (10)" when
    // descending, from 12 - 3 + 1. Added "I" and "S" count in the total.
    const std::string numero = std::to_string(descendente ? cuenta - *codigo + 1 : *codigo);
    std::string mostrado = nombre;
    mostrado.append(" (").append(ancho - std::min(ancho, numero.size()), ' ');
    r.push_back(mostrado.append(numero).append(")"));
  }
  return r;
}

}  // namespace corvana
