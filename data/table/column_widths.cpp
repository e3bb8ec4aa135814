// Column widths that follow the contents, and the data window's size that follows them.
#include <QtGui/QFontMetrics>
#include <algorithm>
#include <cmath>

#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/table/text_width.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Rows up to here all count for a numeric column's width; after it, every 50th row.
constexpr int kFilasLeidasEnteras = 499;
constexpr int kPasoDeMuestreo = 50;

}  // namespace

void TGrilla::AjustarAnchoColumna(int j) {
  CursorOcupadoGuard reloj;
  const QFontMetrics m(FFont);
  if (j == 0) {
    const int caso = AnchoEnPixeles(m, std::string(TextoDe(Texto::Caso)));
    const int filas = AnchoEnPixeles(m, std::to_string(LeerNroRegistros()));
    SetAnchoColumna(0, std::max(caso, filas) + AnchoEnPixeles(m, "A"));
    return;
  }
  TColumnaGrilla* c = j <= LeerNroCampos() ? LeerColumnas(j) : nullptr;
  if (!c) return;
  if (!c->getvisible()) {
    SetColWidths(j, -1);
    return;
  }
  int w = AnchoEnPixeles(m, SacarEspacio(c->getetiqueta())) + 3;
  switch (c->getTipoDato()) {
    case tdEntero:
    case tdReal: {
      double mayor = 0;
      const auto mirar = [&](int i) {
        const double x = LeerValor(Row{i}, Col{j});
        if (EsValido(x)) mayor = std::max(mayor, std::fabs(x));
      };
      const int filas = LeerNroRegistros();
      for (int i = 1; i <= std::min(filas, kFilasLeidasEnteras); ++i) mirar(i);
      for (int i = kFilasLeidasEnteras + 1; i <= filas; ++i)
        if (i % kPasoDeMuestreo == 0) mirar(i);
      // Written negative, so that a minus sign always has room.
      w = std::max(
          w, AnchoEnPixeles(m, RtlFormat::EscribirFijo(-mayor, c->getDecimales(),
                                                       ConfiguracionRegional.DecimalSeparator)));
      break;
    }
    case tdCategoria:
      for (const std::string& categoria : c->getcategorias().Textos())
        w = std::max(w, AnchoEnPixeles(m, categoria));
      break;
    case tdfecha:
      w = std::max(w, AnchoEnPixeles(m, MisFormatingSettings.ShortDateFormat));
      break;
    case tdIndefinido:
      break;
  }
  SetAnchoColumna(j, std::max(3 * AnchoEnPixeles(m, "A"), AnchoEnPixeles(m, " ") + w) + 4);
}

void TGrilla::AjustarAnchoColumnas() {
  {
    CursorOcupadoGuard reloj;
    const int columnas = LeerNroCampos();
    if (columnas > 0) {
      TBarradeProgreso progreso;
      progreso.setCaption(std::string(TextoDe(Texto::AjustandoAnchoDeColumnas)));
      progreso.setmax(columnas);
      progreso.Show();
      for (int j = 0; j <= columnas; ++j) {
        AjustarAnchoColumna(j);
        progreso.next();
      }
      progreso.cerrar();
    }
  }
  AjustarAnchoVentana();
}

void TGrilla::AjustarAnchoVentana() {
  ServiciosDeVentanaPrincipal* principal = CorvaMainForm();
  const int columnas = LeerNroCampos();
  if (columnas == 0 || !principal || !FDisplay) return;
  const std::optional<QRect> ventana = FDisplay->VentanaDelDueno();
  if (!ventana) return;
  const QSize marco = principal->TamanioDeVentana();
  const int limite = marco.width() - ventana->left() - 25;
  int w = AnchodeCompEnVentanaDisplay + 44;
  for (int b = 0; b <= columnas; ++b) {
    w += getAnchoColumna(b) + 1;  // a hidden column's -1 adds nothing
    if (b == columnas) break;
    if (getAnchoColumna(b + 1) + w > limite) {
      w = limite;
      break;
    }
  }
  const int ancho = ventana->width() < w || ContraerFormularioDisplay ? w : ventana->width();
  const int alto = std::min(ventana->height(), marco.height() - ventana->top() - 130);
  FDisplay->FijarTamanioDeVentanaDelDueno(ancho, alto);
  Repaint();
}

}  // namespace corvana
