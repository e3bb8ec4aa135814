// Appending, inserting, deleting and exchanging a table's rows. Blocks of rows move in one
// shift per column, so deleting or inserting rows costs one pass over the table however many
// rows are involved.
#include <algorithm>
#include <cassert>
#include <vector>

#include "core/services/progress_window.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "texts/data.h"

namespace corvana {

void TGrilla::AgregarUnaFila() { AgregarFilas(1); }

void TGrilla::AgregarFilas(int n) {
  if (n <= 0) return;
  const int filas = LeerNroRegistros();
  for (int k = 0; k < numerodecolumnasenlagrilla(); ++k) {
    TColumnaGrilla* c = FListaCols->Objeto(k);
    c->InsertarTramo(c->Count(), n, "");
  }
  FFilaSeleccionada.InsertarTramo(FFilaSeleccionada.Count(), n, "T");
  GrabarNroRegistros(filas + n);
  SetEditada(true);
}

void TGrilla::Insertarunafila(int pos) {
  assert(pos >= 1 && pos <= LeerNroRegistros() + 1 && "Insertarunafila outside the table");
  if (pos < 1 || pos > LeerNroRegistros() + 1) return;
  for (int k = 0; k < numerodecolumnasenlagrilla(); ++k)
    FListaCols->Objeto(k)->InsertarTramo(pos, 1, "");
  FFilaSeleccionada.InsertarTramo(pos, 1, "T");
  GrabarNroRegistros(LeerNroRegistros() + 1);
  SetEditada(true);
}

void TGrilla::InsertarFila(int row, int n) {
  LimpiarClipboard();
  const int columnaIzquierda = GetLeftCol();
  // A row past the end has no place to go either.
  if (row <= 0 || row > LeerNroRegistros() + 1) return;
  if (n > 0) {
    // The same as n single insertions at row, in one shift per column.
    for (int k = 0; k < numerodecolumnasenlagrilla(); ++k)
      FListaCols->Objeto(k)->InsertarTramo(row, n, "");
    FFilaSeleccionada.InsertarTramo(row, n, "T");
    GrabarNroRegistros(LeerNroRegistros() + n);
    SetEditada(true);
  }
  setRow(row);
  SalirDelModoDeEdicion();
  SetLeftCol(columnaIzquierda);
  Setselection({1, row, LeerNroCampos(), row});
  FSeleccionFila = true;
  FSeleccionCol = false;
}

void TGrilla::EliminarTramoDeFilas(int i, int n) {
  int inactivas = 0;
  for (int r = i; r < i + n; ++r)
    if (!GetFilaSeleccionada(r)) ++inactivas;
  FFilaSeleccionada.EliminarTramo(i, n);
  Fcasosdesactivados -= inactivas;
  for (int k = numerodecolumnasenlagrilla() - 1; k >= 0; --k)
    FListaCols->Objeto(k)->EliminarTramo(i, n);
  inicializarseleccionparacortar();
  if (FDisplay)
    for (int r = 0; r < n; ++r) FDisplay->DeleteRow(i);
}

void TGrilla::ConservarFilas(const std::vector<bool>& conservar) {
  const auto borradas = std::count(conservar.begin(), conservar.end(), false);
  int inactivas = 0;
  for (int r = 1; r < FFilaSeleccionada.Count(); ++r)
    if (!conservar[static_cast<std::size_t>(r)] && !GetFilaSeleccionada(r)) ++inactivas;
  FFilaSeleccionada.Conservar(conservar);
  Fcasosdesactivados -= inactivas;
  for (int k = numerodecolumnasenlagrilla() - 1; k >= 0; --k)
    FListaCols->Objeto(k)->Conservar(conservar);
  inicializarseleccionparacortar();
  if (FDisplay)
    for (auto r = borradas; r > 0; --r) FDisplay->DeleteRow(1);
}

void TGrilla::ConservarUnaFila() {
  if (LeerNroRegistros() > 0) return;
  for (int k = 0; k < numerodecolumnasenlagrilla(); ++k) FListaCols->Objeto(k)->Add("");
  FFilaSeleccionada.Add("T");
  GrabarNroRegistros(1);
}

void TGrilla::EliminarFilaNumero(int i) {
  assert(i >= 1 && i <= LeerNroRegistros() && "EliminarFilaNumero outside the table");
  if (i < 1 || i > LeerNroRegistros()) return;
  EliminarTramoDeFilas(i, 1);
}

void TGrilla::EliminarFila(int primera, int n) {
  LimpiarClipboard();
  if (primera < 1 || LeerNroRegistros() < 2) return;
  // Rows past the end do not exist to be deleted.
  n = std::clamp(n, 0, std::max(LeerNroRegistros() - primera + 1, 0));
  hide();
  const int filaSuperior = GetTopRow();
  const int columnaIzquierda = GetLeftCol();
  if (TUndoBuffer* paso = PasoAbierto())
    for (int r = primera; r < primera + n; ++r) paso->agregarFilaBorrada(r);
  if (n > 0) EliminarTramoDeFilas(primera, n);
  ConservarUnaFila();
  show();
  SetEditada(true);
  const int arriba = std::min(filaSuperior, std::max(1, LeerNroRegistros() - n));
  SetTopRow(arriba);
  Setselection({1, arriba, 1, arriba});
  SetLeftCol(columnaIzquierda);
}

void TGrilla::eliminarfilasSeleccionadas() {
  SalirDelModoDeEdicion();
  beginundo();
  const TGridRect s = getSelection();
  fila = s.Top;
  EliminarFila(s.Top, s.Bottom - s.Top + 1);
  FSeleccionCol = false;
  FSeleccionFila = false;
  SetEditada(true);
  actualizarbarraestado();
}

void TGrilla::eliminarFilasDesactivadas() {
  SalirDelModoDeEdicion();
  hide();
  beginundo();
  const int filas = LeerNroRegistros();
  TBarradeProgreso progreso;
  progreso.setCaption(std::string(TextoDe(Texto::Eliminando)));
  progreso.setmax(filas);
  progreso.Show();
  // The rows to delete are marked from the last up, then removed in one pass.
  std::vector<bool> conservar(static_cast<std::size_t>(FFilaSeleccionada.Count()), true);
  for (int i = filas; i >= 1; --i) {
    if (!GetFilaSeleccionada(i)) conservar[static_cast<std::size_t>(i)] = false;
    progreso.next();
  }
  ConservarFilas(conservar);
  ConservarUnaFila();
  progreso.cerrar();
  FSeleccionCol = false;
  FSeleccionFila = false;
  show();
  EndUndo();
  SetEditada(true);
  actualizarbarraestado();
}

void TGrilla::IntercambiarFila(int a, int b) {
  for (int k = 0; k < numerodecolumnasenlagrilla(); ++k) FListaCols->Objeto(k)->Exchange(a, b);
  const bool activaA = GetFilaSeleccionada(a);
  const bool activaB = GetFilaSeleccionada(b);
  SetFilaSeleccionada(a, activaB);
  SetFilaSeleccionada(b, activaA);
  const TColor colorA = GetColorFila(a);
  const TColor colorB = GetColorFila(b);
  SetColorFila(a, colorB);
  SetColorFila(b, colorA);
}

}  // namespace corvana
