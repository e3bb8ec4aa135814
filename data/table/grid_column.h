// One column of a table: item 0 is an empty header slot and item i holds the text of the
// cell in row i, with that cell's colour record attached when it has one. The column also
// carries its internal name, its formula, its category cache and its attributes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/table/category_list.h"
#include "data/table/column_attributes.h"
#include "data/table/column_numbers.h"
#include "data/table/text_list.h"

namespace corvana {

class TGrilla;

class TColumnaGrilla : public ListaDeTextos<TAtributoCelda, TextoCompacto> {
 public:
  // A column of the given table (none for a free-standing one) with default attributes.
  explicit TColumnaGrilla(TGrilla* tabla);
  TColumnaGrilla(const TColumnaGrilla&) = delete;
  TColumnaGrilla& operator=(const TColumnaGrilla&) = delete;

  std::string FFormula;
  TGrilla* Migrilla;
  // "C" followed by a number. Never cut: "C10000" and "C1000" are two columns.
  std::string Nombre;
  // The cache of the column's categories, rebuilt from the cells when stale.
  ListaDeCategorias FCategorias;
  bool FcategoriasModificadas = true;
  std::unique_ptr<TAtributoColumna> Atributos;
  // The numbers of the whole column as last read by TGrilla::LeerValores, for as long as the
  // texts and the decimal separator they were read with stay the same.
  NumerosDeColumna NumerosGuardados;

  TAlignment getalineacion() const { return Atributos->Alineacion; }
  void setalineacion(TAlignment a) { Atributos->Alineacion = a; }
  // The width, or -1 while the column is hidden.
  int getancho() const { return Atributos->getVisible() ? Atributos->ancho : -1; }
  void setancho(int ancho) { Atributos->ancho = ancho; }
  int getDecimales() const { return Atributos->Decimales; }
  void setDecimales(int n) { Atributos->Decimales = n; }
  const std::string& getdescripcion() const { return Atributos->Description; }
  void setdescripcion(const std::string& texto) { Atributos->Description = texto; }
  const std::string& getetiqueta() const { return Atributos->Etiqueta; }
  // Also makes sure the header slot exists and holds the empty text.
  void setetiqueta(const std::string& etiqueta);
  TTipoDato getTipoDato() const { return Atributos->TipoDato; }
  void setTipoDato(TTipoDato tipo) { Atributos->TipoDato = tipo; }
  const std::string& getvalorperdido() const { return Atributos->ValorPerdido; }
  void setvalorperdido(const std::string& texto) { Atributos->ValorPerdido = texto; }
  bool getvisible() const { return Atributos->getVisible(); }
  void SetVisible(bool visible) { Atributos->SetVisible(visible); }
  void SetFormula(const std::string& formula) { FFormula = formula; }
  bool getcategoriasmodificadas() const { return FcategoriasModificadas; }
  void setcategoriasmodificadas(bool modificadas) { FcategoriasModificadas = modificadas; }

  // The sorted categories, rebuilt from the cells first when the cache is stale or empty.
  const ListaDeCategorias& getcategorias();

  // Gives item i a colour record when 0 <= i < Count() and it has none.
  void AgregarAtributoDelElemento(int i);
  // Frees item i's colour record.
  void EliminarAtributosDelElemento(int i);
};

}  // namespace corvana
