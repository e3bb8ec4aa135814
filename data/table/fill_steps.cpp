#include "data/table/fill_steps.h"

#include "data/table/grilla.h"

namespace corvana {

void AbrirPasoDeRelleno(TGrilla& t) {
  t.EndUndo();
  t.CopyToUndoBuffer();
}

void CerrarPasoDeRelleno(TGrilla& t) {
  t.EndUndo();
  t.Repaint();
}

}  // namespace corvana
