// A table with an operator bound to it, for tests of the readers by role, treatments and
// matrix loading: each test types the columns it needs and gives the roles by column.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana::prueba {

class OperadorConTabla {
 public:
  explicit OperadorConTabla(int columnas = 6, int filas = 6) : tabla(columnas, filas) {
    op.setFuenteDatos(tabla.tabla.get());
  }

  // Column j: its label, type and cell texts from row 1 on ("" for an empty cell).
  void Columna(int j, const std::string& etiqueta, TTipoDato tipo,
               const std::vector<std::string>& valores, int decimales = 0) {
    tabla->GrabarEtiqueta(j, etiqueta);
    TColumnaGrilla* c = tabla->LeerColumnas(j);
    c->setTipoDato(tipo);
    if (decimales > 0) tabla->GrabarDecimales(j, decimales);
    for (std::size_t i = 0; i < valores.size(); ++i)
      c->SetString(static_cast<int>(i) + 1, valores[i]);
  }

  // Adds column j to the role as the run does it: the column's name with its index.
  void Rol(ListaDeRol& lista, int j) {
    auto indice = std::make_unique<TIndiceColumna>(
        &lista == &op.ListaX ? std::make_unique<std::vector<std::string>>() : nullptr);
    indice->Setvalue(j);
    lista.Add(tabla->LeerNombre(j), std::move(indice));
  }

  // Selects the active records, as the run does before each partition.
  void Seleccionar() { op.SeleccionarRegistros(); }

  UiDePrueba ui;
  ConfiguracionRegionalDePrueba regional{ConSeparadorDecimal('.')};
  TablaDePrueba tabla;
  TOperGen op;
};

}  // namespace corvana::prueba
