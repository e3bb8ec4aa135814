// Writing cells: the path of text typed into the grid and the path of code, with the
// automatic typing of undefined columns.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "data/table/cell_text.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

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
        t.clear();
      break;
    case tdReal:
      if (celda::Numero(t)) {
        beginundo();
        if (const auto escritos = DecimalesEscritos(t))
          GrabarDecimales(j, std::max(LeerDecimales(j), *escritos));
      } else {
        t.clear();
      }
      break;
    case tdfecha:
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
}

void TGrilla::grabarceldadirecta(Row i, Col j, std::string_view texto) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && i >= 1 && i < c->Count() && "grabarceldadirecta outside the table");
  if (!c || i < 1 || i >= c->Count()) return;
  GrabarCeldaEnColumna(*c, i, j, texto);
}

void TGrilla::GrabarCeldaEnColumna(TColumnaGrilla& c, int i, int j, std::string_view texto) {
  SetEditada(true);
  // The text is stored from the caller's view while it needs no change, as the number texts
  // that code mostly writes do; a text that changes is built in `propio`.
  std::string propio;
  std::string_view t = texto;
  const auto cambiar = [&](std::string nuevo) {
    propio = std::move(nuevo);
    t = propio;
  };
  // A number text is read once; only another text is repaired.
  auto valor = celda::Numero(t);
  if (!valor)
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
      GrabarTipoDato(j, tdReal);
      if (t.find('.') == std::string_view::npos) GrabarDecimales(j, 0);
    } else if (tipo == tdIndefinido && EsUnaFecha(fecha)) {
      GrabarTipoDato(j, tdfecha);
    } else {
      // Code writing a non-number into a numeric column keeps it, as a category.
      GrabarTipoDato(j, tdCategoria);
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
          GrabarTipoDato(j, tdCategoria);
      }
      break;
    default:
      break;
  }

  ReemplazarCelda(c, i, j, t);
  c.setcategoriasmodificadas(true);
}

}  // namespace corvana
