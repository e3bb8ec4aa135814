#include "data/window/status_line.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/cell_text.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/visible_fields.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string NombreDeTipo(TTipoDato tipo) {
  switch (tipo) {
    case tdEntero:
      return std::string(TextoDe(Texto::Entero));
    case tdReal:
      return std::string(TextoDe(Texto::Real));
    case tdCategoria:
      return std::string(TextoDe(Texto::Categorica));
    case tdfecha:
      return std::string(TextoDe(Texto::Fecha));
    default:
      return std::string(TextoDe(Texto::Indefinido));
  }
}

std::string SinSaltos(std::string texto) {
  std::erase_if(texto, [](char c) { return c == '\r' || c == '\n'; });
  return texto;
}

// The group labels of the columns from the selection's left to its right edge: the one label,
// "Varios" for several, empty for none.
std::string TextoDeGrupos(const TGrilla& tabla, const TGridRect& s) {
  std::set<std::string> grupos;
  for (int j = std::max(s.Left, 1); j <= s.Right; ++j)
    if (const TColumnaGrilla* c = tabla.LeerColumnas(j))
      for (const std::string& g : c->Atributos->grupos) grupos.insert(g);
  if (grupos.size() == 1) return SinSaltos(*grupos.begin());
  if (grupos.size() > 1) return std::string(TextoDe(Texto::Varios));
  return {};
}

// The length of the integer part of the six-digit text of a number: the text before the
// decimal separator, none when the text holds no separator.
int LargoEntero(double x, int decimales) {
  const std::string texto = TextoFijo(x, 6, decimales);
  const std::size_t sep = texto.find(currentdecimalseparator);
  return sep == std::string::npos ? 0 : static_cast<int>(sep);
}

std::string TextoDeResumen(const TGrilla& tabla, const TSummaryGrilla& r, const TGridRect& s,
                           BarraDeEstado& barra) {
  if (r.numerico) {
    barra.indiceminimo = -1;
    barra.indicemaximo = -1;
  }
  if (r.count < 1) return {};
  const int d = r.decimals;
  if (r.numerico) {
    const int ls = LargoEntero(r.sum, d);
    const int lm = LargoEntero(r.mean, d);
    const std::string suma = TextoFijo(r.sum, 6, std::min(6 - ls, d));
    const std::string media = TextoFijo(r.mean, 18, std::min(6 - lm, d + 1));
    const std::string de = TextoFijo(r.sd, 18, std::min(6 - lm, d));
    const std::string min = TextoFijo(r.min, 18, d);
    const std::string max = TextoFijo(r.max, 18, d);
    const auto T = [](IdTexto t) { return std::string(TextoDe(t)); };
    if (r.variablesseleccionadas == 1) {
      // One column is scanned: its positions count rows from the top of the selection.
      barra.indiceminimo = r.which_min > 0 ? s.Top + r.which_min - 1 : -1;
      barra.indicemaximo = r.which_max > 0 ? s.Top + r.which_max - 1 : -1;
      barra.Panel3 = true;
      return Formatear(Texto::ResumenUnaVariable, r.count, T(Texto::Suma), suma, T(Texto::Media),
                       media, T(Texto::DesvioEstandarAbreviado), de, T(Texto::Min), min,
                       T(Texto::Max), max, T(Texto::P05), TextoFijo(r.p5, 18, d), T(Texto::P95),
                       TextoFijo(r.p95, 18, d));
    }
    return Formatear(Texto::ResumenVariasVariables, r.count, T(Texto::Variables),
                     r.variablesseleccionadas, T(Texto::Suma), suma, T(Texto::Media), media,
                     T(Texto::DesvioEstandarAbreviado), de, T(Texto::Min), min, T(Texto::Max), max);
  }
  if (s.Left == s.Right) {
    const TTipoDato tipo = tabla.LeerTipoDato(s.Left);
    if (tipo == tdCategoria) {
      barra.Panel4 = r.categorias < 500;
      return Formatear(Texto::ResumenCategorias, r.count, std::string(TextoDe(Texto::Categorias)),
                       r.categorias);
    }
    if (tipo == tdfecha) {
      const auto fecha = [](double dia) {
        return celda::FechaCorta(dia, MisFormatingSettings).value_or(std::string());
      };
      return Formatear(Texto::ResumenFechas, r.count, fecha(r.FechaInicial), fecha(r.FechaFinal));
    }
  }
  return Formatear(Texto::ResumenCuenta, r.count);
}

}  // namespace

std::string TextoFijo(double x, int precision, int digitos) {
  digitos = std::max(digitos, 0);
  if (!std::isfinite(x) || x == 0)
    return RtlFormat::EscribirFijo(x, digitos, currentdecimalseparator);
  const int enteros = static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1;
  if (enteros > precision) {
    // Scientific form, as a fixed format falls back to when the integer part does not fit.
    const int exponente = enteros - 1;
    std::string mantisa = RtlFormat::EscribirFijo(x / std::pow(10.0, exponente), precision - 1,
                                                  currentdecimalseparator);
    if (mantisa.find(currentdecimalseparator) != std::string::npos) {
      while (mantisa.back() == '0') mantisa.pop_back();
      if (mantisa.back() == currentdecimalseparator) mantisa.pop_back();
    }
    return mantisa + "E+" + std::to_string(exponente);
  }
  // Only `precision` significant digits are written; the decimals beyond them are zeros.
  const int significativos = std::max(precision - std::max(enteros, 0), 0);
  std::string texto =
      RtlFormat::EscribirFijo(x, std::min(digitos, significativos), currentdecimalseparator);
  if (digitos > significativos) {
    if (significativos == 0) texto += currentdecimalseparator;
    texto.append(static_cast<std::size_t>(digitos - significativos), '0');
  }
  return texto;
}

std::string TextoDeRegistros(int n, int d, int c, int v) {
  if (v < c && d == 0) return Formatear(Texto::RegistrosConOcultas, n, v, c - v);
  if (v < c) return Formatear(Texto::RegistrosConInactivosYOcultas, n, n - d, d, v, c - v);
  if (d == 0) return Formatear(Texto::Registros, n, c);
  return Formatear(Texto::RegistrosConInactivos, n, n - d, d, c);
}

BarraDeEstado CalcularBarraDeEstado(const TGrilla& tabla, const TSummaryGrilla& resumen) {
  BarraDeEstado barra;
  const int fijas = tabla.FDisplay ? tabla.FDisplay->FixedCols() : 1;
  const int r = tabla.getRow();
  const int c = tabla.getCol() - fijas + 1;
  const std::string pos = std::to_string(r) + ":" + std::to_string(c);
  barra.PanelPos = pos + ";" + pos;
  barra.PanelEst = std::string(TextoDe(Texto::Editada));
  const TGridRect s = tabla.getSelection();
  if (tabla.getCol() >= fijas && tabla.LeerColumnas(tabla.getCol())) {
    barra.PanelTip = "  " + NombreDeTipo(tabla.LeerTipoDato(tabla.getCol()));
    const std::string grupos = TextoDeGrupos(tabla, s);
    if (!grupos.empty())
      barra.PanelGrupos =
          "  " + Formatear(Texto::FormatoGrupo, std::string(TextoDe(Texto::Grupo)), grupos);
  }
  barra.PanelReg = "  " + TextoDeRegistros(tabla.LeerNroRegistros(), tabla.Fcasosdesactivados,
                                           tabla.LeerNroCampos(), CamposVisibles(tabla));
  barra.BarraHerramientas = tabla.FBarraHerramientasVisible;
  barra.PanelSuma = TextoDeResumen(tabla, resumen, s, barra);
  barra.PanelAviso = tabla.FAvisoDeEntrada;
  return barra;
}

}  // namespace corvana
