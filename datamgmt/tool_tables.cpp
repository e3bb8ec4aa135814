/*
 * Small steps for building a table out of another: open it, set its number of columns, copy
 * columns and produce the texts of its cells. The column count has to be set before
 * CopiarColumnaDeFuente, which writes into an existing column.
 */
#include "datamgmt/tool_tables.h"

#include <algorithm>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/main_window_services.h"
#include "data/table/column_array.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/window/window_table.h"

namespace corvana {

TGrilla* AbrirTablaDeHerramienta(const TOperGen& operador) {
  TGrilla* tabla = AbrirTablaNuevaOculta();
  if (tabla && !operador.Claves.empty()) NombrarTabla(*tabla, operador.ClaveActiva());
  return tabla;
}

void FijarNumeroDeColumnas(TGrilla& tabla, int columnas) {
  while (tabla.LeerNroCampos() < columnas) tabla.AgregarColumna(tdIndefinido);
  // Deleting from the end keeps the numbers of the remaining columns. A request for 0 columns
  // stops at 1.
  while (tabla.LeerNroCampos() > std::max(columnas, 1))
    tabla.EliminarColumna(tabla.LeerNroCampos());
}

std::string TextoDeValor(double x) {
  return EsValido(x) ? RtlFormat::EscribirGeneral(x, currentdecimalseparator) : std::string();
}

std::string TextoAlmacenadoDeCelda(const TGrilla& tabla, int fila, int columna) {
  const TColumnaGrilla* c = tabla.LeerColumnas(columna);
  // Rows count from 1 and index the strings directly; a row outside them falls through to the
  // display text.
  if (c && c->getTipoDato() == tdfecha && fila >= 1 && fila < c->Count())
    return std::string(c->Strings(fila));
  return tabla.LeerCelda(Row{fila}, Col{columna});
}

void CopiarColumnaDeFuente(const TGrilla& fuente, int origen, TGrilla& nueva, int destino) {
  TColumnaGrilla* c = nueva.LeerColumnas(destino);
  c->Atributos->assign(*fuente.LeerColumnas(origen)->Atributos);
  const std::string etiqueta = c->getetiqueta();
  c->setetiqueta(etiqueta);
  // FListaCols counts from 0 and columns from 1, so the label of column 3 goes into entry 2. Both
  // places must hold the same label.
  nueva.FListaCols->SetString(destino - 1, etiqueta);
}

std::string NombreVisibleDeTabla(const TGrilla& tabla) {
  if (const TablaDeVentana* ventana = VentanaDeTabla(&tabla)) return ventana->Caption();
  return tabla.FNombreTabla;
}

}  // namespace corvana
