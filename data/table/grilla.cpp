// The table's life cycle, size, flags, fonts and the binding to its grid.
#include "data/table/grilla.h"

#include <QtGui/QAction>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "core/ui_services.h"
#include "data/table/label_text.h"
#include "data/table/undo.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int TamanioMinimoDeLetra = 4;
constexpr int TamanioMaximoDeLetra = 36;
// Fixed and grid lines, range selection, focus drawn as selected, column sizing, Tab between
// cells and thumb tracking; editing stays off until typing or a double click asks for it.
constexpr unsigned OpcionesDeLaGrilla = goFixedVertLine | goFixedHorzLine | goVertLine |
                                        goHorzLine | goRangeSelect | goDrawFocusSelected |
                                        goColSizing | goTabs | goThumbTracking;

}  // namespace

TGrilla::TGrilla() : FFont(QStringLiteral("Arial")) { FFont.setPointSize(13); }

TGrilla::~TGrilla() {
  EliminarEventosDelDisplay();
  FDisplay = nullptr;
  if (GrillaCopiadaAlClipboard == this) GrillaCopiadaAlClipboard = nullptr;
  UndobufferList.reset();
  if (!FListaCols) return;
  // Freeing the cells of a large table takes a while: show which table is closing.
  const auto progreso = Ui().CrearProgreso();
  progreso->FijarTitulo(Formatear(Texto::CerrandoTabla, FNombreTabla));
  progreso->FijarRango(1, 0, FListaCols->Count());
  progreso->Mostrar();
  for (int k = 0; k < FListaCols->Count(); ++k) {
    FListaCols->FijarObjeto(k, nullptr);
    progreso->FijarPosicion(1, k + 1);
  }
  progreso->Ocultar();
}

void TGrilla::Inicializar() {
  UndobufferList = std::make_unique<TUndoBufferList>(this);
  FListaCols = std::make_unique<TArregloDeColumnas>();
  FROW = FCOL = 1;
  FilaEncontrada = ColEncontrada = -1;
  StopingLoop = MueveCol = FNoampliable = false;
  FColumnasVisibles = 0;
  seleccionceldas = {};
  Setselection(seleccionceldas);
  SetEditada(false);
  ColumnaActual = FilaActual = 0;
  AnchodeCompEnVentanaDisplay = 0;
  ContraerFormularioDisplay = true;
  FSeleccionInicial = {};
  if (FDisplay) {
    FDisplay->SetFont(FFont);
    FDisplay->SetColCount(FDisplay->FixedCols() + 2);
    FDisplay->SetRowCount(FDisplay->FixedRows() + 1);
  }
  copiarnombres = false;
  LongMaxNombreDeColumnas = 35;
  FColumnasReDimensionadas = FEntradaDigitada = FUndo = false;
  inicializarseleccionparacortar();
  TopRowCuandoMarqueParaCortar = LeftColCuandoMarqueParaCortar = -1;
  Fmostrarnumerodecolumna = false;
  AsociarEventosAlDisplay();
  if (FDisplay) FDisplay->SetOptions(OpcionesDeLaGrilla);
  FFilaSeleccionada.Clear();
  FFilaSeleccionada.Add("*");
  Description.clear();
  FBarraHerramientasVisible = true;
}

// --- Size and lookup ---------------------------------------------------------------------

namespace {

// The two counts that bound a column number, as file-local functions so that LeerColumnas,
// which every read of a cell goes through, makes no further calls for them.
int ColumnasDeDatos(const GridDisplay* grilla) {
  return grilla ? grilla->ColCount() - grilla->FixedCols() : 0;
}

int ColumnasListadas(const TArregloDeColumnas* columnas) {
  return columnas ? columnas->Count() : 0;
}

}  // namespace

int TGrilla::LeerNroCampos() const { return ColumnasDeDatos(FDisplay); }

void TGrilla::GrabarNroCampos(int n) {
  if (n > 0 && FDisplay) FDisplay->SetColCount(n + FDisplay->FixedCols());
}

int TGrilla::LeerNroRegistros() const {
  return FDisplay ? FDisplay->RowCount() - FDisplay->FixedRows() : 0;
}

void TGrilla::GrabarNroRegistros(int n) {
  if (n > 0 && FDisplay) FDisplay->SetRowCount(n + FDisplay->FixedRows());
}

int TGrilla::numerodecolumnasenlagrilla() const { return ColumnasListadas(FListaCols.get()); }

int TGrilla::numerodefilasenlagrilla() const {
  if (numerodecolumnasenlagrilla() == 0) return 0;
  return FListaCols->Objeto(0)->Count() - 1;
}

int TGrilla::GetColCount() const { return FDisplay ? FDisplay->ColCount() : 0; }

TColumnaGrilla* TGrilla::LeerColumnas(int j) const {
  // A freshly initialised grid counts columns before their objects exist.
  if (j < 1 || j > ColumnasListadas(FListaCols.get()) || j > ColumnasDeDatos(FDisplay))
    return nullptr;
  return FListaCols->Objeto(j - 1);
}

int TGrilla::IndiceDe(const std::string& texto, int modo) const {
  if (modo == 1) {
    const std::string buscado = MayusculasAscii(texto);
    for (int i = 0; i <= LeerNroCampos(); ++i) {
      if ((i == 0 || LeerColumnas(i)) && MayusculasAscii(LeerNombre(i)) == buscado) return i;
    }
    return -1;
  }
  if (modo == 2) {
    const int k = FListaCols ? FListaCols->IndexOf(texto) : -1;
    if (k >= 0) return k + 1;
    return texto == TextoDe(Texto::Caso) ? 0 : -1;
  }
  return 0;
}

std::string TGrilla::LeerNombre(int j) const {
  if (j == 0) return "C0";
  const TColumnaGrilla* c = LeerColumnas(j);
  return c ? c->Nombre : std::string();
}

void TGrilla::GrabarNombre(int j, const std::string& texto) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "GrabarNombre outside the table");
  if (c) c->Nombre = texto;
}

std::string TGrilla::UltimaCol(int modo) const {
  assert((modo == 1 || modo == 2) && "UltimaCol takes mode 1 or 2");
  if (modo != 1 && modo != 2) return {};
  const std::string base = modo == 1 ? std::string("C") : std::string(TextoDe(Texto::Columna));
  // Marks the numbers already taken in one pass: every new column asks for the first free
  // one, and a wide table must not pay a scan of its columns for every number tried. The
  // candidates are ASCII, so ASCII case-folding decides whether a name takes one.
  const auto mayuscula = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
  const int n = std::min(LeerNroCampos(), numerodecolumnasenlagrilla());
  std::vector<bool> tomado(static_cast<std::size_t>(n) + 2, false);
  for (int j = 1; j <= n; ++j) {
    const TColumnaGrilla* c = FListaCols->Objeto(j - 1);
    if (!c) continue;
    const std::string& nombre = modo == 1 ? c->Nombre : c->getetiqueta();
    if (nombre.size() <= base.size() || nombre.size() > base.size() + 9) continue;
    bool coincide = true;
    for (std::size_t k = 0; k < base.size() && coincide; ++k)
      coincide = mayuscula(nombre[k]) == mayuscula(base[k]);
    if (!coincide || nombre[base.size()] == '0') continue;  // "C01" does not take 1
    long numero = 0;
    for (std::size_t k = base.size(); k < nombre.size() && numero >= 0; ++k)
      numero = nombre[k] >= '0' && nombre[k] <= '9' ? numero * 10 + (nombre[k] - '0') : -1;
    if (numero > 0 && numero < static_cast<long>(tomado.size()))
      tomado[static_cast<std::size_t>(numero)] = true;
  }
  std::size_t libre = 1;
  while (tomado[libre]) ++libre;
  return base + std::to_string(libre);
}

int TGrilla::numeracionvisible(int j) const {
  int visibles = 0;
  for (int k = 1; k <= j && k <= numerodecolumnasenlagrilla(); ++k)
    if (getvisible(k)) ++visibles;
  return visibles;
}

// --- Rows ----------------------------------------------------------------------------------

void TGrilla::SetFilaSeleccionada(int i, bool activa) {
  assert(i >= 1 && i < FFilaSeleccionada.Count() && "SetFilaSeleccionada outside the table");
  if (i < 1 || i >= FFilaSeleccionada.Count()) return;
  const bool estaActiva = FFilaSeleccionada.Strings(i) == "T";
  if (activa && !estaActiva) {
    FFilaSeleccionada.SetString(i, "T");
    --Fcasosdesactivados;
  } else if (!activa && estaActiva) {
    FFilaSeleccionada.SetString(i, "F");
    ++Fcasosdesactivados;
  }
  SetEditada(true);
}

// --- Flags and settings --------------------------------------------------------------------

void TGrilla::SetEditada(bool editada) {
  FEditada = editada;
  FReEditada = editada;
  if (SaveButton) SaveButton->setEnabled(editada);
}

void TGrilla::SetBarraHerramientasVisible(bool visible) {
  FBarraHerramientasVisible = visible;
  SetEditada(true);
}

void TGrilla::Setmostrarnumerodecolumna(bool mostrar) {
  Fmostrarnumerodecolumna = mostrar;
  Repaint();
}

// --- Fonts ---------------------------------------------------------------------------------

void TGrilla::setfontname(const std::string& nombre) {
  FFont.setFamily(QString::fromStdString(nombre));
  if (FDisplay) FDisplay->SetFont(FFont);
}

void TGrilla::setfontsize(int puntos) {
  FFont.setPointSize(puntos);
  if (!FDisplay) return;
  FDisplay->SetFont(FFont);
  // The current rounding mode is to nearest with halves to even.
  SetDisplayDefaultRowHeight(static_cast<int>(std::nearbyint(puntos * 1.75)));
}

void TGrilla::setfontstyle(unsigned estilo) {
  FFont.setBold(estilo & fsBold);
  FFont.setItalic(estilo & fsItalic);
  FFont.setUnderline(estilo & fsUnderline);
  FFont.setStrikeOut(estilo & fsStrikeOut);
  if (FDisplay) FDisplay->SetFont(FFont);
}

std::string TGrilla::getfontname() const { return FFont.family().toStdString(); }

int TGrilla::getfontsize() const { return FFont.pointSize(); }

unsigned TGrilla::getfontstyle() const {
  return (FFont.bold() ? fsBold : 0u) | (FFont.italic() ? fsItalic : 0u) |
         (FFont.underline() ? fsUnderline : 0u) | (FFont.strikeOut() ? fsStrikeOut : 0u);
}

void TGrilla::AgrandarLetras() {
  const int anterior = getfontsize();
  setfontsize(std::min(anterior + 1, TamanioMaximoDeLetra));
  if (anterior < TamanioMaximoDeLetra) {
    AjustarAnchoColumnas();
    SetEditada(true);
  }
}

void TGrilla::AchicarLetras() {
  const int anterior = getfontsize();
  setfontsize(std::max(anterior - 1, TamanioMinimoDeLetra));
  if (anterior > TamanioMinimoDeLetra) {
    AjustarAnchoColumnas();
    SetEditada(true);
  }
}

void TGrilla::ActualizarFontsDelDisplay() {
  if (FDisplay) FDisplay->SetFont(FFont);
}

void TGrilla::SetDisplayDefaultRowHeight(int alto) {
  FDisplayDefaultRowHeight = alto;
  if (FDisplay) FDisplay->SetDefaultRowHeight(alto);
}

// --- Grid binding --------------------------------------------------------------------------

void TGrilla::SetDisplay(GridDisplay* grilla) {
  FDisplay = grilla;
  if (FDisplay) FDisplay->SetFont(FFont);
}

void TGrilla::AsociarEventosAlDisplay() {
  if (FDisplay) FDisplay->AsociarEventos(*this);
}

void TGrilla::EliminarEventosDelDisplay() {
  if (FDisplay) FDisplay->EliminarEventos();
}

void TGrilla::hide() {
  if (FDisplay) FDisplay->Hide();
}
void TGrilla::show() {
  if (FDisplay) FDisplay->Show();
}
void TGrilla::Repaint() {
  if (FDisplay) FDisplay->Repaint();
}
bool TGrilla::GetEnabled() const { return FDisplay && FDisplay->Enabled(); }
void TGrilla::SetEnabled(bool habilitada) {
  if (FDisplay) FDisplay->SetEnabled(habilitada);
}
TGridRect TGrilla::getSelection() const { return FDisplay ? FDisplay->Selection() : TGridRect{}; }
void TGrilla::Setselection(const TGridRect& seleccion) {
  if (FDisplay) FDisplay->SetSelection(seleccion);
}
int TGrilla::getCol() const { return FDisplay ? FDisplay->Col() : 0; }
void TGrilla::setCol(int c) {
  if (FDisplay) FDisplay->SetCol(c);
}
int TGrilla::getRow() const { return FDisplay ? FDisplay->Row() : 0; }
void TGrilla::setRow(int f) {
  if (FDisplay) FDisplay->SetRow(f);
}
int TGrilla::GetTopRow() const { return FDisplay ? FDisplay->TopRow() : 0; }
void TGrilla::SetTopRow(int f) {
  if (FDisplay) FDisplay->SetTopRow(f);
}
int TGrilla::GetLeftCol() const { return FDisplay ? FDisplay->LeftCol() : 0; }
void TGrilla::SetLeftCol(int c) {
  if (FDisplay) FDisplay->SetLeftCol(c);
}
int TGrilla::GetColWidths(int c) const { return FDisplay ? FDisplay->ColWidths(c) : 0; }
void TGrilla::SetColWidths(int c, int ancho) {
  if (FDisplay) FDisplay->SetColWidths(c, ancho);
}

void TGrilla::DeleteColumn(int j) {
  inicializarseleccionparacortar();
  if (FDisplay) FDisplay->DeleteColumn(j);
}

void TGrilla::SalirDelModoDeEdicion() {
  if (FDisplay) FDisplay->SetOptions(FDisplay->Options() & ~goEditing);
}

void TGrilla::DeleteRow(int i) {
  inicializarseleccionparacortar();
  if (FDisplay) FDisplay->DeleteRow(i);
}

void TGrilla::actualizarbarraestado() {
  if (FDisplay) FDisplay->PintarDueno();
}

// --- Cut marking, pending copy ----------------------------------------------

void TGrilla::inicializarseleccionparacortar() {
  FSeleccionParaCortar = {-1, -1, -1, -1};
  Repaint();
}

}  // namespace corvana
