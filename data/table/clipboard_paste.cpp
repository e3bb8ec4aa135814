// The paste side of the clipboard: pasting a recorded copy of table cells, within a table or
// between two, and completing a cut.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/platform/system_clipboard.h"
#include "core/services/progress_window.h"
#include "core/ui_services.h"
#include "data/table/clipboard.h"
#include "data/table/clipboard_paste.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "texts/data.h"

namespace corvana {

namespace {

bool Intersecan(const TGridRect& a, const TGridRect& b) {
  return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

// The part of the rectangle that lies within the table's cells.
TGridRect DentroDe(const TGrilla& t, const TGridRect& r) {
  return {std::max(r.Left, 1), std::max(r.Top, 1), std::min(r.Right, t.LeerNroCampos()),
          std::min(r.Bottom, t.LeerNroRegistros())};
}

bool Contiene(const TGridRect& r, int fila, int columna) {
  return fila >= r.Top && fila <= r.Bottom && columna >= r.Left && columna <= r.Right;
}

void TomarAtributos(TGrilla& t, int e, const TGrilla& origen, int c) {
  GuardarAtributosParaDeshacer(t, e);
  t.LeerColumnas(e)->Atributos->asignacionparcial(*origen.LeerColumnas(c)->Atributos);
}

// The progress of a paste of more than 20 cells: one step per row in each pass.
class ProgresoDelPegado {
 public:
  ProgresoDelPegado(bool mostrar, int filas) {
    if (!mostrar) return;
    barra_.emplace();
    barra_->setCaption(std::string(TextoDe(Texto::Pegando)));
    barra_->setmin(0);
    barra_->setmax(filas);
    barra_->Show();
  }
  void NuevaPasada() {
    if (barra_) barra_->setposicion(0);
  }
  void Paso() {
    if (barra_) barra_->next();
  }
  void Cerrar() {
    if (barra_) barra_->cerrar();
  }

 private:
  std::optional<TBarradeProgreso> barra_;
};

// Copies the block R of the origin into this table from S's top left cell on.
FinDelPegado PegarDeTabla(TGrilla& t, const TGrilla& origen, const TGridRect& R,
                          const TGridRect& S) {
  const int alto = R.Bottom - R.Top;
  const int ancho = R.Right - R.Left;
  const bool misma = &origen == &t;
  const TGridRect destino{S.Left, S.Top, S.Left + ancho, S.Top + alto};
  const bool solapa = misma && Intersecan(destino, R);
  const bool todasLasFilas = S.Top == 1 && S.Bottom == t.LeerNroRegistros();
  std::vector<int> visibles;
  for (int c = R.Left; c <= R.Right; ++c)
    if (origen.getvisible(c)) visibles.push_back(c);

  TUndoBuffer* paso = AbrirPasoDelPegado(t, destino);
  ProgresoDelPegado progreso(std::int64_t{ancho} * alto > 20, alto + 1);

  // A block pasted over itself is read from a copy of its texts taken before any write.
  std::vector<std::string> guardados;
  if (solapa) {
    guardados.reserve(static_cast<std::size_t>(alto + 1) * static_cast<std::size_t>(ancho + 1));
    for (int r = R.Top; r <= R.Bottom; ++r) {
      for (int c = R.Left; c <= R.Right; ++c) guardados.push_back(origen.LeerCelda(Row{r}, Col{c}));
      progreso.Paso();
    }
    progreso.NuevaPasada();
  }
  const auto valor = [&](int r, int c) {
    if (!solapa) return origen.LeerCelda(Row{r}, Col{c});
    return guardados[static_cast<std::size_t>(r - R.Top) * static_cast<std::size_t>(ancho + 1) +
                     static_cast<std::size_t>(c - R.Left)];
  };

  const bool aLaDerechaDeSiMisma = misma && S.Left > R.Left;
  int d = S.Top - 1;
  for (int r = R.Top; r <= R.Bottom; ++r) {
    ++d;
    if (t.LeerNroRegistros() < d) t.AgregarFilas(R.Bottom - r + 1);
    if (!aLaDerechaDeSiMisma) {
      int e = S.Left - 1;
      for (const int c : visibles) {
        ++e;
        while (e < t.LeerNroCampos() && !t.getvisible(e)) ++e;
        if (t.LeerNroCampos() < e) t.AgregarColumna(origen.LeerTipoDato(c));
        if (r == R.Top) GuardarAtributosParaDeshacer(t, e);
        t.GrabarCelda(Row{d}, Col{e}, valor(r, c));
        if (todasLasFilas) TomarAtributos(t, e, origen, c);
      }
    } else {
      // Right to left, so that a cell is read before the block's own write reaches it.
      if (r == R.Top) {
        int e = S.Left - 1;
        for (const int c : visibles) {
          ++e;
          if (t.LeerNroCampos() < e) t.AgregarColumna(origen.LeerTipoDato(c));
          GuardarAtributosParaDeshacer(t, e);
          if (todasLasFilas) TomarAtributos(t, e, origen, c);
        }
      }
      for (int k = static_cast<int>(visibles.size()) - 1; k >= 0; --k) {
        const int e = S.Left + k;
        if (e <= t.LeerNroCampos())
          t.GrabarCelda(Row{d}, Col{e}, valor(r, visibles[static_cast<std::size_t>(k)]));
      }
    }
    progreso.Paso();
  }

  if (t.copiarnombres || (MyShift & ssShift)) {
    int e = S.Left - 1;
    for (const int c : visibles) {
      if (++e > t.LeerNroCampos()) break;
      GuardarAtributosParaDeshacer(t, e);
      t.GrabarEtiqueta(e, origen.LeerEtiqueta(c));
      t.GrabarDecimales(e, std::max(t.LeerDecimales(e), origen.LeerDecimales(c)));
    }
  }
  t.EndUndo();
  t.AjustarAnchoColumnas();
  progreso.Cerrar();
  return {S.Left - 1 + static_cast<int>(visibles.size()), d, paso};
}

}  // namespace

void GuardarAtributosParaDeshacer(TGrilla& t, int columna) {
  if (!t.FUndo || !t.UndobufferList) return;
  if (TUndoBuffer* paso = t.UndobufferList->bufferactivo())
    paso->agregaratributodelacolumna(columna);
}

TUndoBuffer* AbrirPasoDelPegado(TGrilla& t, const TGridRect& bloque) {
  const TGridRect seleccion = t.seleccionceldas;
  t.seleccionceldas = bloque;
  t.beginundo();
  t.seleccionceldas = seleccion;
  return t.FUndo && t.UndobufferList ? t.UndobufferList->bufferactivo() : nullptr;
}

void TGrilla::PasteFromClipboard() {
  const TGridRect S = getSelection();
  if (S.Top == -1) return;
  TGrilla* origen = GrillaCopiadaAlClipboard;
  // A completed cut used the copy up. A text from another program still pastes.
  if (origen && GrillaCopiadaSeleccion.Top == -1) return;
  if (!origen && !Portapapeles().TieneTexto()) return;
  const TGridRect R = origen ? DentroDe(*origen, GrillaCopiadaSeleccion) : TGridRect{};
  if (origen && (R.Left > R.Right || R.Top > R.Bottom)) return;

  CursorOcupadoGuard reloj;
  const int primeraFila = GetTopRow();
  FinDelPegado fin;
  if (origen) {
    fin = PegarDeTabla(*this, *origen, R, S);
    ClearRegionMarcadaParaCortar(fin.paso, {S.Left, S.Top, fin.columna, fin.fila});
  } else {
    fin = PegarTexto(*this, Portapapeles().LeerTexto(), S);
  }
  SetTopRow(primeraFila);
  Setselection({S.Left, S.Top, fin.columna, fin.fila});
  actualizarbarraestado();
  copiarnombres = false;
  if (FDisplay && FDisplay->TieneEditor())
    FDisplay->FijarTextoDelEditor(LeerCelda(Row{fin.fila}, Col{fin.columna}));
  AjustarAnchoColumnas();
}

void TGrilla::ClearRegionMarcadaParaCortar(TUndoBuffer* paso, const TGridRect& escrita) {
  TGrilla* t = GrillaCopiadaAlClipboard;
  if (!t || t->FSeleccionParaCortar.Top < 1) return;
  const TGridRect corte = DentroDe(*t, t->FSeleccionParaCortar);
  // The cells the paste wrote: the region its step recorded, or, when the paste was too
  // large to record, the block it wrote.
  const TGridRect pegada = paso ? paso->region : escrita;
  AbrirPasoDelPegado(*t, corte);
  // Hidden columns were not copied, so their cells stay where they are.
  for (int j = corte.Left; j <= corte.Right; ++j) {
    if (!t->getvisible(j)) continue;
    for (int i = corte.Top; i <= corte.Bottom; ++i)
      if (t != this || !Contiene(pegada, i, j)) t->GrabarCelda(Row{i}, Col{j}, "");
  }
  t->EndUndo();
  t->inicializarseleccionparacortar();
  GrillaCopiadaSeleccion = {-1, -1, -1, -1};
  if (paso && UndobufferList) UndobufferList->PonerArriba(paso);
}

}  // namespace corvana
