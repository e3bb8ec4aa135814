// The copy side of the clipboard: recording a copy, marking a cut, and the text handed to
// the system clipboard.
#include <algorithm>
#include <cstdint>

#include "core/missing_value.h"
#include "core/platform/system_clipboard.h"
#include "core/services/number_conversion.h"
#include "core/ui_services.h"
#include "data/table/clipboard.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "texts/data.h"

namespace corvana {

namespace {

// Counts every copy, so that the text offered for one copy is never made from a later copy
// (or from a table freed since and another one made at its address).
std::uint64_t NumeroDeCopia = 0;

bool TieneMenosUno(const TGridRect& r) {
  return r.Left == -1 || r.Top == -1 || r.Right == -1 || r.Bottom == -1;
}

std::string TextoDelCampo(const TGrilla& t, int i, int j, bool precisionCompleta) {
  const char separador = ConfiguracionRegional.DecimalSeparator;
  switch (t.LeerTipoDato(j)) {
    case tdEntero:
    case tdReal: {
      const double x = t.LeerValor(Row{i}, Col{j});
      if (!EsValido(x)) return {};
      if (t.LeerTipoDato(j) == tdEntero) return RtlFormat::EscribirFijo(x, 0, separador);
      return precisionCompleta ? RtlFormat::EscribirGeneral(x, separador)
                               : RtlFormat::EscribirFijo(x, t.LeerDecimales(j), separador);
    }
    case tdCategoria:
    case tdfecha:
      return t.LeerCelda(Row{i}, Col{j});
    default:
      return {};
  }
}

// The text a reader of the offered copy gets: the copy as it stands while it is still the
// pending one, nothing once it was forgotten (its table may be gone).
std::string TextoOfrecido(const TGrilla* tabla, std::uint64_t copia) {
  if (GrillaCopiadaAlClipboard != tabla || copia != NumeroDeCopia) return {};
  return TextoDeLaCopia(*tabla, GrillaCopiadaSeleccion, false, tabla->copiarnombres).texto;
}

}  // namespace

TextoCopiado TextoDeLaCopia(const TGrilla& t, const TGridRect& rectangulo, bool precisionCompleta,
                            bool conNombres, std::size_t limite) {
  TextoCopiado copia;
  if (TieneMenosUno(rectangulo)) return copia;
  TGridRect r = rectangulo;
  r.Left = std::max(r.Left, 1);
  r.Top = std::max(r.Top, 1);
  r.Right = std::min(r.Right, t.LeerNroCampos());
  r.Bottom = std::min(r.Bottom, t.LeerNroRegistros());
  int ultima = -1;  // the last visible column, which ends the line
  for (int j = r.Left; j <= r.Right; ++j)
    if (t.getvisible(j)) ultima = j;
  if (ultima < 0) return copia;

  std::string& s = copia.texto;
  std::size_t escritos = 0;
  const auto agregar = [&](const std::string& campo, int j) {
    escritos += static_cast<std::size_t>(LongitudEnCaracteres(campo)) + (j == ultima ? 2 : 1);
    s += campo;
    s += j == ultima ? "\r\n" : "\t";
  };
  if (conNombres)
    for (int j = r.Left; j <= r.Right && escritos < limite; ++j)
      if (t.getvisible(j)) agregar(t.LeerEtiqueta(j), j);
  for (int i = r.Top; i <= r.Bottom; ++i) {
    for (int j = r.Left; j <= r.Right && escritos < limite; ++j)
      if (t.getvisible(j)) agregar(TextoDelCampo(t, i, j, precisionCompleta), j);
    if (escritos >= limite) {
      copia.cortado = true;
      copia.filasCompletas = i - r.Top;
      return copia;
    }
  }
  copia.filasCompletas = r.Bottom - r.Top + 1;
  return copia;
}

void copytoclipboarbuffer(TGrilla& tabla, bool precisionCompleta) {
  if (TieneMenosUno(GrillaCopiadaSeleccion)) return;
  const TextoCopiado copia =
      TextoDeLaCopia(tabla, GrillaCopiadaSeleccion, precisionCompleta, tabla.copiarnombres);
  tabla.copiarnombres = false;
  if (copia.cortado) Ui().Error(Formatear(Texto::SoloSeCopiaronFilas, copia.filasCompletas));
  Portapapeles().PonerTexto(copia.texto);
  tabla.inicializarseleccionparacortar();
}

bool PegadoDisponible() { return GrillaCopiadaAlClipboard || Portapapeles().TieneTexto(); }

void TGrilla::copytoclipboarbuffer(bool precisionCompleta) {
  corvana::copytoclipboarbuffer(*this, precisionCompleta);
}

void TGrilla::CopyToClipboard() {
  inicializarseleccionparacortar();
  GrillaCopiadaAlClipboard = this;
  GrillaCopiadaSeleccion = getSelection();
  const std::uint64_t copia = ++NumeroDeCopia;
  Portapapeles().OfrecerTexto([this, copia] { return TextoOfrecido(this, copia); });
}

void TGrilla::MarcarParaCortar() {
  TopRowCuandoMarqueParaCortar = GetTopRow();
  LeftColCuandoMarqueParaCortar = GetLeftCol();
  FSeleccionParaCortar = getSelection();
  Setselection({-1, -1, -1, -1});
  Repaint();
}

bool TGrilla::SeleccionIntersecaConSeleccionParaCortar() {
  const TGridRect s = getSelection();
  const TGridRect& c = FSeleccionParaCortar;
  const auto dentro = [](int k, int desde, int hasta) { return k >= desde && k <= hasta; };
  const bool toca = (dentro(s.Top, c.Top, c.Bottom) || dentro(s.Bottom, c.Top, c.Bottom)) &&
                    (dentro(s.Left, c.Left, c.Right) || dentro(s.Right, c.Left, c.Right));
  if (toca)
    inicializarseleccionparacortar();
  else
    Repaint();
  return toca;
}

void TGrilla::LimpiarClipboard() {
  if (GrillaCopiadaAlClipboard == this) GrillaCopiadaAlClipboard = nullptr;
  Portapapeles().Vaciar();
}

}  // namespace corvana
