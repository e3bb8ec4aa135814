/*
 * Translates the tags of the data type items into column types and back, and applies a chosen type
 * to the visible selected columns of a table. CambiarTipoDato compares the tag once with
 * EtiquetaDelTipoActual, then goes column by column: the grid converts the data, except for
 * categories, which TipoCategoriaOrdenable retypes and pads. The criterion chosen for one
 * categorical column carries over to the following ones if the answer asked for that.
 */
#include "data/window/type_change.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/platform/utf8.h"
#include "core/services/text_helpers.h"
#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/window/selected_columns.h"

namespace corvana {

namespace {

constexpr std::size_t kMaximoDeBlancosAlCambiar = 107;

constexpr int kEtiquetaEntero = 1;
constexpr int kEtiquetaReal = 2;
constexpr int kEtiquetaCategoria = 4;
constexpr int kEtiquetaCaracteres = 5;
constexpr int kEtiquetaFecha = 6;

}  // namespace

// Tag 5 has no case of its own: like an unknown tag it gives tdIndefinido, the type that
// EtiquetaDelTipoActual turns back into 5.
TTipoDato TipoDeLaEtiqueta(int tag) {
  switch (tag) {
    case kEtiquetaEntero: return tdEntero;
    case kEtiquetaReal: return tdReal;
    case kEtiquetaCategoria: return tdCategoria;
    case kEtiquetaFecha: return tdfecha;
    default: return tdIndefinido;
  }
}

std::optional<int> EtiquetaDelTipoActual(const TGrilla& tabla) {
  const TGridRect s = tabla.getSelection();
  if (s.Left != s.Right || s.Left < 1 || s.Left > tabla.LeerNroCampos()) return std::nullopt;
  switch (tabla.LeerTipoDato(s.Left)) {
    case tdEntero: return kEtiquetaEntero;
    case tdReal: return kEtiquetaReal;
    case tdCategoria: return kEtiquetaCategoria;
    case tdIndefinido: return kEtiquetaCaracteres;
    case tdfecha: return std::nullopt;
  }
  return std::nullopt;
}

void TipoCategoriaOrdenable(TGrilla& tabla, int j) {
  tabla.GrabarTipoDato(j, tdCategoria);
  const int filas = tabla.LeerNroRegistros();
  // Slot 0 stays unused so that the grid's row numbers, which start at 1, index the vector
  // directly. The texts are kept because none can be padded until the longest is known.
  std::vector<std::string> textos(static_cast<std::size_t>(filas) + 1);
  std::size_t largo = 0;
  for (int i = 1; i <= filas; ++i) {
    std::string& t = textos[static_cast<std::size_t>(i)];
    t = SacarEspacio(tabla.LeerCelda(Row{i}, Col{j}));
    largo = std::max(largo, utf8::Largo(t));
  }
  const TColumnaGrilla* c = tabla.LeerColumnas(j);
  for (int i = 1; i <= filas; ++i) {
    std::string t = std::move(textos[static_cast<std::size_t>(i)]);
    // With "9" and "120" in the column largo is 3, so "9" gets two blanks and sorts before "120".
    // The subtraction is unsigned but cannot wrap, since largo is the maximum over these same
    // texts.
    if (!t.empty())
      t.insert(0, std::min(largo - utf8::Largo(t), kMaximoDeBlancosAlCambiar), ' ');
    if (t != c->Strings(i)) tabla.GrabarCelda(Row{i}, Col{j}, t);
  }
}

void CambiarTipoDato(TGrilla& tabla, int tag,
                     const std::function<void()>& actualizarBarraEstado) {
  const auto& fabrica = RegistroDeGestion().TFMensajeCambioTipoDatosDialog;
  const std::unique_ptr<DialogoCambioDeTipo> pregunta = fabrica ? fabrica() : nullptr;
  // Without the question a categorical column becomes numeric by its initial answer.
  bool mismoCriterio = !pregunta;
  int criterio = pregunta ? 0 : CambioDeTipoElegido{}.rgTransformacion;
  // The checked item is the column's own type: choosing it changes nothing.
  const bool marcado = EtiquetaDelTipoActual(tabla) == tag;
  for (const int j : ColumnasVisiblesSeleccionadas(tabla)) {
    if (!marcado) {
      switch (tag) {
        case kEtiquetaEntero:
        case kEtiquetaReal:
          // Without a dialog mismoCriterio starts out true, so pregunta is not null whenever it is
          // used here.
          if (tabla.LeerTipoDato(j) == tdCategoria && !mismoCriterio) {
            const std::optional<CambioDeTipoElegido> elegido = pregunta->Preguntar();
            // Columns retyped before the cancel keep their new type.
            if (!elegido) return;
            criterio = elegido->rgTransformacion;
            mismoCriterio = elegido->cbMismoCriterio;
          }
          tabla.CambiarTipoDatoA(j, TipoDeLaEtiqueta(tag), criterio);
          tabla.GrabarAlineacion(j, taRightJustify);
          break;
        case kEtiquetaCategoria:
          TipoCategoriaOrdenable(tabla, j);
          break;
        case kEtiquetaCaracteres:
        case kEtiquetaFecha:
          tabla.CambiarTipoDatoA(j, TipoDeLaEtiqueta(tag), criterio);
          break;
        default:
          break;
      }
    }
    // Outside the test of marcado, so the widths are fitted even when the type stays as it was.
    tabla.AjustarAnchoColumna(j);
  }
  if (actualizarBarraEstado) actualizarBarraEstado();
}

}  // namespace corvana
