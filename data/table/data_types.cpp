// Column types: setting a type, converting a column's cells to another type, and typing
// undefined columns from their contents.
#include <cassert>

#include "core/errors.h"
#include "core/missing_value.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/cell_text.h"
#include "data/table/grilla.h"

namespace corvana {

void TGrilla::GrabarTipoDato(int j, TTipoDato t) {
  if (t < tdEntero || t > tdfecha) {
    SetEditada(true);
    return;
  }
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "GrabarTipoDato outside the table");
  if (!c) return;
  switch (t) {
    case tdEntero:
      c->setDecimales(0);
      c->setalineacion(taRightJustify);
      break;
    case tdReal:
      c->setDecimales(std::max(2, c->getDecimales()));
      c->setalineacion(taRightJustify);
      break;
    case tdCategoria: {
      const TTipoDato antes = c->getTipoDato();
      if (antes != tdReal && antes != tdfecha) break;
      // The texts keep what the column showed: numbers with its decimals, dates as dates.
      for (int i = 1; i < c->Count(); ++i)
        ReemplazarCelda(
            *c, i, j,
            antes == tdReal ? FormatearCelda(Row{i}, Col{j}, false) : LeerCelda(Row{i}, Col{j}));
      c->setDecimales(0);
      c->setalineacion(taLeftJustify);
      c->setcategoriasmodificadas(true);
      break;
    }
    case tdfecha:
      c->setDecimales(0);
      c->setalineacion(taCenter);
      break;
    case tdIndefinido:
      break;
  }
  c->setTipoDato(t);
  SetEditada(true);
}

void TGrilla::CambiarTipoDatoA(int j, TTipoDato t, int modo) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "CambiarTipoDatoA outside the table");
  if (!c) return;
  const TTipoDato desde = c->getTipoDato();
  // Conversions that leave the column as it is: to its own type, and the two pairs for
  // which no conversion is defined.
  if (desde == t || (desde == tdCategoria && t == tdIndefinido) ||
      (desde == tdIndefinido && t == tdfecha))
    return;
  const int filas = c->Count();
  const auto reemplazar = [&](int i, std::string texto) {
    if (texto != c->Strings(i)) ReemplazarCelda(*c, i, j, std::move(texto));
  };
  // Each numeric cell written as the date of its value; empty when it has none.
  const auto valoresAFechas = [&] {
    CursorOcupadoGuard reloj;
    for (int i = 1; i < filas; ++i) {
      if (c->Strings(i).empty()) continue;
      reemplazar(i, celda::FechaCorta(LeerValor(Row{i}, Col{j}), ConfiguracionRegional)
                        .value_or(std::string()));
    }
  };
  // Each category replaced by its code (mode 0 from 0, mode 1 from 1) or, with mode 2, kept
  // when it is a number; the codes are explained in the column's description.
  const auto categoriasACodigos = [&] {
    CursorOcupadoGuard reloj;
    const ListaDeCategorias lista = c->getcategorias();
    const int primero = modo == 1 ? 1 : 0;
    for (int i = 1; i < filas; ++i) {
      const std::string_view texto = c->Strings(i);
      if (texto.empty()) continue;
      if (modo == 2) {
        if (!EsUnNumero(texto)) reemplazar(i, std::string());
      } else {
        const int k = lista.IndexOf(texto);
        reemplazar(i, k < 0 ? std::string() : std::to_string(k + primero));
      }
    }
    c->FCategorias.Clear();
    if (modo == 2) return;
    std::string leyenda;
    for (int k = 0; k < lista.Count(); ++k)
      leyenda += std::to_string(k + primero) + "=" + lista.Strings(k) + "\r\n";
    const std::string& descripcion = c->getdescripcion();
    c->setdescripcion(descripcion.empty() ? leyenda : descripcion + "\n\r" + leyenda);
  };

  beginundo();
  bool marcarEditada = true;
  if (t == tdIndefinido) {
    marcarEditada = false;  // only the type changes
  } else if (desde == tdCategoria) {
    if (t == tdEntero || t == tdReal) {
      categoriasACodigos();
      c->setDecimales(t == tdReal ? 2 : 0);
    } else if (t == tdfecha) {
      CursorOcupadoGuard reloj;
      for (int i = 1; i < filas; ++i) {
        std::string texto(c->Strings(i));
        if (texto.empty()) continue;
        reemplazar(i, EsUnaFecha(texto) ? texto : std::string());
      }
      c->setDecimales(0);
    }
  } else if (desde == tdEntero || desde == tdReal) {
    if (t == tdReal) {
      c->setDecimales(2);
    } else if (t == tdEntero) {
      CursorOcupadoGuard reloj;
      for (int i = 1; i < filas; ++i) {
        const double x = LeerValor(Row{i}, Col{j});
        // Halves to even, as the fixed writer rounds.
        reemplazar(i, EsValido(x)
                          ? RtlFormat::EscribirFijo(x, 0, ConfiguracionRegional.DecimalSeparator)
                          : std::string());
      }
      c->setDecimales(0);
    } else if (t == tdfecha) {
      valoresAFechas();
      c->setDecimales(0);
    }
  } else if (desde == tdfecha) {
    if (t == tdEntero || t == tdReal) c->setDecimales(0);
  } else if (desde == tdIndefinido) {
    if (t == tdEntero || t == tdReal) c->setDecimales(t == tdReal ? 2 : 0);
  }
  c->setTipoDato(t);
  c->setcategoriasmodificadas(true);
  if (marcarEditada) SetEditada(true);
  EndUndo();
  Repaint();
}

void TGrilla::Identificartiposdedatos() {
  TBarradeProgreso progreso;
  progreso.setmax(LeerNroCampos());
  progreso.Show();
  struct AlSalir {
    TBarradeProgreso& p;
    ~AlSalir() { p.cerrar(); }
  } cerrar{progreso};
  const int columnas = std::min(LeerNroCampos(), numerodecolumnasenlagrilla());
  for (int j = 1; j <= columnas; ++j) {
    progreso.setCaption(LeerEtiqueta(j));
    progreso.setposicion(j);
    TColumnaGrilla* c = LeerColumnas(j);
    if (c->getTipoDato() != tdIndefinido) continue;
    std::string primero;
    for (int i = 1; i < c->Count() && primero.empty(); ++i) primero = SacarEspacio(c->Strings(i));
    if (primero.empty()) return;
    if (primero == ".") continue;
    if (EsUnNumero(primero))
      GrabarTipoDato(j, tdReal);
    else
      GrabarTipoDato(j, EsUnaFecha(primero) ? tdfecha : tdCategoria);
  }
}

}  // namespace corvana
