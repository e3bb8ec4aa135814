// Writing cells: the path of text typed into the grid and the path of code, with the
// automatic typing of undefined columns.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "core/missing_value.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "data/table/cell_text.h"
#include "data/table/grilla.h"
#include "texts/data.h"

namespace corvana {

namespace {

// The same text. A column of categories compares its few short texts a million times, so
// they are compared here rather than by a library call.
bool MismoTexto(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.data() == b.data()) return true;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k] != b[k]) return false;
  return true;
}

// Characters after the first decimal separator of a number text, or nothing without one.
std::optional<int> DecimalesEscritos(const std::string& texto) {
  const std::size_t p = texto.find(currentdecimalseparator);
  if (p == std::string::npos) return std::nullopt;
  return static_cast<int>(texto.size() - p - 1);
}

}  // namespace

void TGrilla::ReemplazarCelda(TColumnaGrilla& c, int i, int j, std::string_view texto) {
  if (FUndo) AgregarCeldaAlDeshacer(i, j);
  if (FOnActualizar) FOnActualizar(i, j, std::string(c.Strings(i)), std::string(texto));
  c.SetString(i, texto);
}

void TGrilla::GrabarCelda(Row i, Col j, const std::string& texto) {
  if (!FEntradaDigitada) {
    grabarceldadirecta(i, j, texto);
    return;
  }
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && i >= 1 && i < c->Count() && "GrabarCelda outside the table");
  if (!c || i < 1 || i >= c->Count()) {
    FEntradaDigitada = false;
    return;
  }
  std::string t = SacarEspacio(texto);
  if (t == ".") t.clear();
  t = convertirnumeromalescrito(t);
  const std::string avisoAnterior = std::move(FAvisoDeEntrada);
  FAvisoDeEntrada.clear();
  // A numeric column empties a cell typed with no number; the user is told why.
  const auto noEsNumero = [&] {
    if (!t.empty())
      FAvisoDeEntrada = Formatear(Texto::TextoNoEsNumeroEnLaColumna, t, LeerEtiqueta(j));
    t.clear();
  };

  if (c->getTipoDato() == tdIndefinido && !t.empty()) {
    std::string fecha = t;
    if (EsUnNumero(t)) {
      GrabarTipoDato(j, tdReal);
      beginundo();
      GrabarDecimales(j, DecimalesEscritos(t).value_or(0));
    } else {
      GrabarTipoDato(j, EsUnaFecha(fecha) ? tdfecha : tdCategoria);
    }
  }

  switch (c->getTipoDato()) {
    case tdEntero:
      beginundo();
      if (const auto x = celda::Numero(t))
        t = celda::TextoEntero(*x);
      else
        noEsNumero();
      break;
    case tdReal:
      // Whatever the text makes of the cell, undo must find the cell as it was.
      beginundo();
      if (celda::Numero(t)) {
        if (const auto escritos = DecimalesEscritos(t))
          GrabarDecimales(j, std::max(LeerDecimales(j), *escritos));
      } else {
        noEsNumero();
      }
      break;
    case tdfecha:
      beginundo();
      if (const auto dia = celda::DiaDeFecha(t))
        t = celda::TextoDeDia(*dia);
      else
        t.clear();
      break;
    case tdCategoria: {
      beginundo();
      // The list is brought up to date from the cells first: the codes and the spelling
      // a typed text takes must be those of what the column holds now.
      const ListaDeCategorias& lista = c->getcategorias();
      const auto x = celda::Numero(t);
      if (x && (MyShift & ssAlt)) {
        const double k = std::trunc(*x);
        t = k >= 1 && k <= lista.Count() ? lista.Strings(static_cast<int>(k) - 1) : std::string();
      } else if (!t.empty()) {
        if (const int k = lista.IndexOf(t); k >= 0)
          t = lista.Strings(k);
        else
          c->FCategorias.Add(t);
      }
      break;
    }
    case tdIndefinido:
      break;
  }

  FEntradaDigitada = false;
  ReemplazarCelda(*c, i, j, t);
  if (c->getvisible()) {
    const int ancho = AnchoEnLienzo(LeerCelda(i, j) + "A");
    SetAnchoColumna(j, std::max(c->Atributos->ancho, ancho));
  }
  SetEditada(true);
  c->setcategoriasmodificadas(true);
  SalirDelModoDeEdicion();
  Repaint();
  if (FAvisoDeEntrada != avisoAnterior) actualizarbarraestado();
}

void TGrilla::grabarceldadirecta(Row i, Col j, std::string_view texto) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && i >= 1 && i < c->Count() && "grabarceldadirecta outside the table");
  if (!c || i < 1 || i >= c->Count()) return;
  GrabarCeldaEnColumna(*c, i, j, texto);
}

namespace {

// What a write of code makes of a text in column c (number j) of the table, after the type
// rules have retyped the column where the text asks for it: the text to store, the given
// one or one built in `propio`.
std::string_view TextoDeCodigo(TGrilla& tabla, TColumnaGrilla& c, int j, std::string_view texto,
                               std::string& propio) {
  // The text is stored from the caller's view while it needs no change, as the number texts
  // that code mostly writes do; a text that changes is built in `propio`.
  std::string_view t = texto;
  const auto cambiar = [&](std::string nuevo) {
    propio = std::move(nuevo);
    t = propio;
  };
  // A number text is read once; only another text is repaired, and not in a column of
  // categories, whose texts ("3,5" as a label) stay as they are written.
  auto valor = celda::Numero(t);
  if (!valor && c.getTipoDato() != tdCategoria)
    if (auto reparado = SeparadorReparado(t)) {
      cambiar(std::move(*reparado));
      valor = celda::Numero(t);
    }
  if (t == ".") t = {};

  const TTipoDato tipo = c.getTipoDato();
  const bool numerica = tipo == tdEntero || tipo == tdReal;
  if (!t.empty() && (tipo == tdIndefinido || (numerica && !valor))) {
    std::string fecha(t);
    if (valor) {
      tabla.GrabarTipoDato(j, tdReal);
      if (t.find('.') == std::string_view::npos) tabla.GrabarDecimales(j, 0);
    } else if (tipo == tdIndefinido && EsUnaFecha(fecha)) {
      tabla.GrabarTipoDato(j, tdfecha);
    } else {
      // Code writing a non-number into a numeric column keeps it, as a category.
      tabla.GrabarTipoDato(j, tdCategoria);
    }
  }

  switch (c.getTipoDato()) {
    case tdEntero:
      if (valor)
        cambiar(celda::TextoEntero(*valor));
      else
        t = {};
      break;
    case tdReal:
      if (!valor)
        t = {};
      else if (t.find(currentdecimalseparator) != std::string_view::npos)
        c.setDecimales(2);  // GrabarDecimales(j, 2) on the column at hand
      break;
    case tdfecha:
      if (!valor && !t.empty()) {
        std::string fecha(t);
        if (const auto dia = celda::DiaDeFecha(fecha))
          cambiar(celda::TextoDeDia(*dia));
        else
          tabla.GrabarTipoDato(j, tdCategoria);
      }
      break;
    default:
      break;
  }

  return t;
}

}  // namespace

void TGrilla::GrabarCeldaEnColumna(TColumnaGrilla& c, int i, int j, std::string_view texto) {
  SetEditada(true);
  std::string propio;
  ReemplazarCelda(c, i, j, TextoDeCodigo(*this, c, j, texto, propio));
  c.setcategoriasmodificadas(true);
}

void TGrilla::GrabarCeldas(Col j, std::span<const int> filas,
                           std::span<const std::string_view> textos) {
  assert(filas.size() == textos.size() && "one text per row");
  if (filas.empty()) return;
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "GrabarCeldas outside the table");
  if (!c) return;
  SetEditada(true);
  // The texts already taken under the column's present type, with what they became: a
  // column of categories repeats a handful of texts a million times. Each text has one place,
  // picked by its length and its last byte (what tells "C1" from "C2"), which a newer text
  // of the same place takes over. A retyping takes texts differently, so it forgets them all
  // (a newer round makes the older places stale). Under one type the only other change a text
  // makes is a real column's decimals set to 2, which a number with a decimal separator
  // repeats.
  struct Tomado {
    std::string_view dado;
    std::string_view hecho;  // `dado` itself, or `propio`
    std::string propio;
    int ronda = 0;
  };
  constexpr std::size_t kLugares = 16;
  std::array<Tomado, kLugares> tomados;
  int ronda = 1;
  TTipoDato tipoDeLosTomados = c->getTipoDato();
  const std::size_t n = std::min(filas.size(), textos.size());
  for (std::size_t k = 0; k < n; ++k) {
    const int i = filas[k];
    assert(i >= 1 && i < c->Count() && "GrabarCeldas outside the table");
    if (i < 1 || i >= c->Count()) continue;
    const std::string_view texto = textos[k];
    const TTipoDato tipo = c->getTipoDato();
    if (tipo != tipoDeLosTomados) {
      ++ronda;
      tipoDeLosTomados = tipo;
    }
    const std::size_t lugar =
        (texto.size() * 7 + (texto.empty() ? 0 : static_cast<unsigned char>(texto.back()))) %
        kLugares;
    Tomado& tomado = tomados[lugar];
    if (tomado.ronda == ronda && MismoTexto(tomado.dado, texto)) {
      if (tipo == tdReal && tomado.hecho.find(currentdecimalseparator) != std::string_view::npos)
        c->setDecimales(2);
      ReemplazarCelda(*c, i, j, tomado.hecho);
    } else {
      tomado.ronda = 0;  // `propio` is about to change
      const std::string_view hecho = TextoDeCodigo(*this, *c, j, texto, tomado.propio);
      ReemplazarCelda(*c, i, j, hecho);
      // Remembered only while the text left the type as it was.
      if (c->getTipoDato() == tipo) {
        tomado.dado = texto;
        tomado.hecho = hecho;
        tomado.ronda = ronda;
      }
    }
    c->setcategoriasmodificadas(true);
  }
}

namespace {

// Below this magnitude the text of 15 significant digits never rounds past the largest
// double, so it always reads back as a number.
constexpr double kMayorQueSeLee = 1e308;

// A value whose text the cell write takes as it is: missing (an empty cell) or a finite
// number that reads back.
bool SeEscribeTalCual(double x) { return !EsValido(x) || std::fabs(x) < kMayorQueSeLee; }

}  // namespace

void TGrilla::GrabarNumeros(Col j, std::span<const int> filas, std::span<const double> valores) {
  assert(filas.size() == valores.size() && "one value per row");
  const std::size_t n = std::min(filas.size(), valores.size());
  TColumnaGrilla* c = LeerColumnas(j);
  const char separador = currentdecimalseparator;
  const auto texto = [separador](double x) {
    return EsValido(x) ? RtlFormat::EscribirGeneral(x, separador) : std::string();
  };
  // The cell write reads the texts with the regional separator and looks for the current one
  // in them; only while they agree does each text read back as the value written.
  const bool directa =
      n > 0 && c && c->getTipoDato() == tdReal && !FUndo && !FOnActualizar &&
      separador == ConfiguracionRegional.DecimalSeparator &&
      std::all_of(filas.begin(), filas.begin() + static_cast<std::ptrdiff_t>(n),
                  [c](int r) { return r >= 1 && r < c->Count(); }) &&
      std::all_of(valores.begin(), valores.begin() + static_cast<std::ptrdiff_t>(n),
                  SeEscribeTalCual);
  if (!directa) {
    for (std::size_t k = 0; k < n; ++k) grabarceldadirecta(Row{filas[k]}, j, texto(valores[k]));
    return;
  }
  SetEditada(true);
  // A real text with a decimal separator sets the column's decimals to 2, as the cell write
  // of each such text does.
  bool conSeparador = false;
  for (std::size_t k = 0; k < n; ++k) {
    const std::string t = texto(valores[k]);
    conSeparador = conSeparador || t.find(separador) != std::string::npos;
    c->SetString(filas[k], t);
  }
  if (conSeparador) c->setDecimales(2);
  c->setcategoriasmodificadas(true);
}

}  // namespace corvana
