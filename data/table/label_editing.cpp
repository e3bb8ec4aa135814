// Renaming and describing the selected columns, one dialog after another.
#include <memory>

#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "data/table/label_dialog.h"
#include "data/table/label_text.h"
#include "texts/data.h"

namespace corvana {

namespace {

constexpr int kAltoConDescripcion = 323;
constexpr int kAltoSinDescripcion = 137;
constexpr int kAltoAlCerrar = 82;

}  // namespace

void TGrilla::EditarEtiquetas() {
  const std::unique_ptr<DialogoDeEtiqueta> dialogo =
      CrearDialogoDeEtiqueta(std::string(TextoDe(Texto::EtiquetaDeColumna)));
  if (!dialogo) return;
  bool cancelado = false;
  // The selection is read again after each column: a dialog may change it.
  for (int i = getSelection().Left; !cancelado && i <= getSelection().Right; ++i) {
    TColumnaGrilla* c = LeerColumnas(i);
    if (!c || !c->getvisible()) continue;
    const std::string anterior = c->getetiqueta();
    const std::string& descripcion = c->getdescripcion();
    // The box is set for every column, so that a hidden one never carries the previous
    // column's answer into this column.
    dialogo->Preparar(anterior, descripcion,
                      descripcion.empty() ? kAltoSinDescripcion : kAltoConDescripcion,
                      c->Atributos->getCaseSensitive(), c->getTipoDato() == tdCategoria);
    const bool aceptado = dialogo->Ejecutar();
    const std::string texto = dialogo->Texto();
    if (aceptado) {
      const int k = IndiceDe(texto, 2);
      GragarDescripcion(i, dialogo->Descripcion());
      if (k == -1) {
        GrabarEtiqueta(i, texto);
        GragarDescripcion(i, dialogo->Descripcion());
        SetEditada(true);
        AjustarAnchoColumna(i);
        // The data window's next paint resets the variable selectors, which list labels.
        if (FDisplay) FDisplay->SetTag(1);
        actualizarbarraestado();
      } else if (k != i) {
        Ui().Error(std::string(TextoDe(Texto::ElNombreYaExiste)));
      }
    } else {
      cancelado = true;
    }
    if (dialogo->Sensible() != c->Atributos->getCaseSensitive()) {
      c->Atributos->SetCaseSensitive(dialogo->Sensible());
      c->getcategorias();
    }
    // A change of letter case alone is applied, also when the dialog was cancelled.
    if (MismaEtiqueta(texto, anterior)) GrabarEtiqueta(i, texto);
    const std::string ahora = c->getetiqueta();
    if (LongitudEnCaracteres(anterior) < LongitudEnCaracteres(ahora) &&
        getAnchoColumna(i) < AnchoEnLienzo(ahora))
      SetAnchoColumna(i, AnchoEnLienzo(RecortarBlancos(ahora)));
    Repaint();
  }
  dialogo->FijarAlto(kAltoAlCerrar);
  AjustarAnchoVentana();
  if (FDisplay) FDisplay->SetOptions(FDisplay->Options() & ~goEditing);
}

}  // namespace corvana
