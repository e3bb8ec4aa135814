#include "data/table/new_table_columns.h"

#include "data/table/grilla.h"

namespace corvana {

void QuitarSegundaColumnaVacia(TGrilla& tabla) {
  const TColumnaGrilla* c = tabla.LeerColumnas(2);
  if (!c) return;
  for (int i = 1; i < c->Count(); ++i)
    if (!c->Strings(i).empty()) return;
  tabla.EliminarColumna(2);
}

}  // namespace corvana
