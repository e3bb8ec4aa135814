// The table's columns: creation, labels, descriptions, attributes, widths and colours.
#include <algorithm>
#include <cassert>
#include <cctype>
#include <string_view>

#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "data/table/text_width.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

bool EmpiezaCon(const std::string& texto, std::string_view caracteres) {
  return !texto.empty() && caracteres.find(texto.front()) != std::string_view::npos;
}

TAlignment AlineacionAlAgregar(TTipoDato tipo) {
  switch (tipo) {
    case tdIndefinido:
      return taLeftJustify;
    case tdfecha:
      return taCenter;
    default:
      return taRightJustify;
  }
}

TAlignment AlineacionAlInsertar(TTipoDato tipo) {
  return tipo == tdCategoria ? taLeftJustify : taRightJustify;
}

}  // namespace

// --- Labels, descriptions, formulas --------------------------------------------------------

std::string TGrilla::LeerEtiqueta(int j) const {
  if (j == 0) return std::string(TextoDe(Texto::Caso));
  const TColumnaGrilla* c = LeerColumnas(j);
  return c ? c->getetiqueta() : "@@@@";
}

void TGrilla::GrabarEtiqueta(int j, const std::string& texto) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "GrabarEtiqueta outside the table");
  if (!c) return;
  std::string base = RecortarBlancos(texto);
  if (base.empty()) return;
  if (EmpiezaCon(base, "&+,-_")) base = "C" + base;
  base = PrimerosCaracteres(base, LongMaxNombreDeColumnas);

  const auto usadaPorOtra = [&](const std::string& etiqueta) {
    for (int k = 0; k < FListaCols->Count(); ++k)
      if (k != j - 1 && MismaEtiqueta(FListaCols->Strings(k), etiqueta)) return true;
    return false;
  };
  std::string etiqueta = base;
  for (int k = 1; usadaPorOtra(etiqueta); ++k) {
    const std::string contador = std::to_string(k);
    etiqueta =
        PrimerosCaracteres(base, LongMaxNombreDeColumnas - static_cast<int>(contador.size())) +
        contador;
  }
  c->setetiqueta(etiqueta);
  FListaCols->SetString(j - 1, etiqueta);
  SetEditada(true);
}

std::string TGrilla::LeerEtiquetaDBF(int j) const {
  std::string etiqueta = RecortarBlancos(LeerEtiqueta(j));
  if (EmpiezaCon(etiqueta, "&+,-._") ||
      (!etiqueta.empty() && std::isdigit(static_cast<unsigned char>(etiqueta.front()))))
    return "C" + etiqueta;
  return etiqueta;
}

std::string TGrilla::leerDescripcion(int j) const {
  const TColumnaGrilla* c = LeerColumnas(j);
  return c ? c->getdescripcion() : std::string();
}

void TGrilla::GragarDescripcion(int j, const std::string& texto) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "GragarDescripcion outside the table");
  if (!c) return;
  c->setdescripcion(texto);
  SetEditada(true);
}

std::string TGrilla::GetFormula(int j) const {
  const TColumnaGrilla* c = LeerColumnas(j);
  return c ? c->FFormula : std::string();
}

void TGrilla::SetFormula(int j, const std::string& formula) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "SetFormula outside the table");
  if (c) c->SetFormula(formula);
}

// --- Attributes ----------------------------------------------------------------------------

TAlignment TGrilla::LeerAlineacion(int j) const {
  const TColumnaGrilla* c = LeerColumnas(j);
  return c ? c->getalineacion() : taLeftJustify;
}

void TGrilla::GrabarAlineacion(int j, TAlignment a) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "GrabarAlineacion outside the table");
  if (!c) return;
  c->setalineacion(a);
  SetEditada(true);
}

int TGrilla::LeerDecimales(int j) const {
  const TColumnaGrilla* c = LeerColumnas(j);
  return c ? c->getDecimales() : 0;
}

void TGrilla::GrabarDecimales(int j, int n) {
  if (j <= 0) return;
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "GrabarDecimales outside the table");
  if (!c) return;
  c->setDecimales(n);
  SetEditada(true);
}

std::string TGrilla::LeerValorPerdido(int j) const {
  const TColumnaGrilla* c = LeerColumnas(j);
  return c ? c->getvalorperdido() : std::string();
}

void TGrilla::GrabarValorPerdido(int j, const std::string& texto) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "GrabarValorPerdido outside the table");
  if (!c) return;
  c->setvalorperdido(texto);
  SetEditada(true);
}

bool TGrilla::LeerProteccion(int j) const {
  const TColumnaGrilla* c = LeerColumnas(j);
  return c && c->Atributos->Protegida;
}

void TGrilla::GrabarProteccion(int j, bool protegida) {
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && "GrabarProteccion outside the table");
  if (c) c->Atributos->Protegida = protegida;
}

bool TGrilla::getvisible(int i) const {
  const TColumnaGrilla* c = i > 0 ? LeerColumnas(i) : nullptr;
  return !c || c->getvisible();
}

void TGrilla::SetVisible(int i, bool visible) {
  TColumnaGrilla* c = LeerColumnas(i);
  if (!c) return;
  c->SetVisible(visible);
  SetEditada(true);
  if (visible) {
    SetColWidths(i, c->Atributos->ancho);
  } else {
    c->setancho(-1);
    SetColWidths(i, -1);
  }
}

int TGrilla::getAnchoColumna(int i) const {
  const TColumnaGrilla* c = i != 0 ? LeerColumnas(i) : nullptr;
  return c ? c->getancho() : GetColWidths(i);
}

void TGrilla::SetAnchoColumna(int i, int ancho) {
  if (i > 0) {
    TColumnaGrilla* c = LeerColumnas(i);
    assert(c && "SetAnchoColumna outside the table");
    if (c) c->setancho(ancho);
  }
  SetColWidths(i, ancho);
}

// --- Colours -------------------------------------------------------------------------------

TColor TGrilla::getcolor(int i, int j) const {
  if (i <= 0 || j <= 0) return 0;
  const TColumnaGrilla* c = LeerColumnas(j);
  if (!c || i >= c->Count()) return clWhite;
  const TAtributoCelda* celda = c->Objeto(i);
  return celda ? celda->Fcolor : clWhite;
}

void TGrilla::Setcolor(int i, int j, TColor color) {
  if (i <= 0 || j <= 0) return;
  TColumnaGrilla* c = LeerColumnas(j);
  assert(c && i < c->Count() && "Setcolor outside the table");
  if (!c || i >= c->Count()) return;
  c->AgregarAtributoDelElemento(i);
  if (FUndo) AgregarCeldaAlDeshacer(i, j);
  c->Objeto(i)->Fcolor = color;
}

TColor TGrilla::GetColorFila(int i) const {
  if (i < 0 || i >= FFilaSeleccionada.Count()) return clWhite;
  const TAtributoFila* f = FFilaSeleccionada.Objeto(i);
  return f ? f->Fcolor : clWhite;
}

void TGrilla::SetColorFila(int i, TColor color) {
  assert(i >= 0 && i < FFilaSeleccionada.Count() && "SetColorFila outside the table");
  if (i < 0 || i >= FFilaSeleccionada.Count()) return;
  if (!FFilaSeleccionada.Objeto(i))
    FFilaSeleccionada.FijarObjeto(i, std::make_unique<TAtributoFila>());
  FFilaSeleccionada.Objeto(i)->Fcolor = color;
}

// --- Column creation -----------------------------------------------------------------------

std::unique_ptr<TColumnaGrilla> TGrilla::NuevaColumna(const std::string& nombre,
                                                      const std::string& etiqueta, TTipoDato tipo) {
  auto c = std::make_unique<TColumnaGrilla>(this);
  c->Nombre = nombre;
  c->setetiqueta(etiqueta);
  c->setTipoDato(tipo);
  return c;
}

void TGrilla::AgregarFilasVacias(TColumnaGrilla& c) const {
  c.InsertarTramo(c.Count(), std::max(LeerNroRegistros(), 0), "");
}

void TGrilla::AgregarAlFinal(std::unique_ptr<TColumnaGrilla> c) {
  const int j = FListaCols->Count() + 1;
  const std::string etiqueta = c->getetiqueta();
  FListaCols->Add(etiqueta, std::move(c));
  if (FDisplay)
    while (FDisplay->ColCount() < j + FDisplay->FixedCols())
      FDisplay->SetColCount(FDisplay->ColCount() + 1);
}

void TGrilla::AsignarColumna(int j) {
  assert(FListaCols && "AsignarColumna before Inicializar");
  // The column is appended whatever j is; file readers build tables left to right.
  assert(j == numerodecolumnasenlagrilla() + 1 && "AsignarColumna appends column j");
  if (!FListaCols) return;
  const std::string numero = std::to_string(j);
  auto c = NuevaColumna("C" + numero, std::string(TextoDe(Texto::Columna)) + numero, tdIndefinido);
  AgregarFilasVacias(*c);
  // The row flags the new rows lack, in one shift.
  if (const int faltan = LeerNroRegistros() + 1 - FFilaSeleccionada.Count(); faltan > 0)
    FFilaSeleccionada.InsertarTramo(FFilaSeleccionada.Count(), faltan, "T");
  AgregarAlFinal(std::move(c));
}

void TGrilla::AsignarColumnaCopiando(int j, int i) {
  if (i == j) {
    AsignarColumna(j);
    return;
  }
  const TColumnaGrilla* origen = LeerColumnas(i);
  assert(origen && "AsignarColumnaCopiando from a column outside the table");
  if (!origen) return;
  const std::string numero = std::to_string(j);
  auto c = NuevaColumna("C" + numero, std::string(TextoDe(Texto::Columna)) + numero, tdIndefinido);
  for (int k = 1; k < origen->Count(); ++k) c->Add(origen->Strings(k));
  AgregarAlFinal(std::move(c));
}

int TGrilla::AnchoDeEtiqueta(const std::string& etiqueta) const {
  return AnchoEnPixeles(FDisplay ? FDisplay->Font() : FFont, etiqueta + " ");
}

void TGrilla::AgregarColumna(TTipoDato tipo) {
  assert(FListaCols && "AgregarColumna before Inicializar");
  if (!FListaCols) return;
  auto c = NuevaColumna(UltimaCol(1), UltimaCol(2), tipo);
  c->setDecimales(tipo == tdReal ? 2 : 0);
  c->setalineacion(AlineacionAlAgregar(tipo));
  c->setvalorperdido("");
  AgregarFilasVacias(*c);
  const std::string etiqueta = c->getetiqueta();
  const int ancho = AnchoDeEtiqueta(etiqueta);
  FListaCols->Add(etiqueta, std::move(c));
  if (FDisplay) FDisplay->SetColCount(FDisplay->ColCount() + 1);
  SetAnchoColumna(FListaCols->Count(), ancho);
  SetEditada(true);
}

void TGrilla::InsertarColumna(int j, TTipoDato tipo) {
  assert(FListaCols && j >= 1 && j <= numerodecolumnasenlagrilla() + 1 &&
         "InsertarColumna outside the table");
  if (!FListaCols || j < 1 || j > FListaCols->Count() + 1) return;
  LimpiarClipboard();
  const int filaSuperior = GetTopRow();
  const TGridRect anterior = getSelection();
  auto c = NuevaColumna(UltimaCol(1), UltimaCol(2), tipo);
  c->setDecimales(tipo == tdReal ? 2 : 0);
  c->setalineacion(AlineacionAlInsertar(tipo));
  c->setvalorperdido("");
  AgregarFilasVacias(*c);
  const std::string etiqueta = c->getetiqueta();
  c->setancho(AnchoDeEtiqueta(etiqueta));
  FListaCols->Insert(j - 1, etiqueta, std::move(c));
  if (FDisplay) FDisplay->SetColCount(FDisplay->ColCount() + 1);
  SetEditada(true);
  const int total = LeerNroCampos();
  if (j < total)
    for (int k = j; k <= total; ++k) SetColWidths(k, getAnchoColumna(k));
  setRow(filaSuperior);
  Setselection({anterior.Left, 1, anterior.Left, anterior.Bottom});
  FSeleccionCol = true;
  FSeleccionFila = false;
}

}  // namespace corvana
