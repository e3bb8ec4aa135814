/*
 * Looks every role column up again by name in the operator's source table and stores its new
 * position. The operator's own lists keep it in an index object per entry, the selector's lists in
 * a code beside the description. Without a source table nothing is touched.
 */
#include "datamgmt/role_columns.h"

#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "data/table/grilla.h"

namespace corvana {

void SeguirColumnasDeLosRoles(TOperGen& operador) {
  const TGrilla* tabla = operador.FuenteDatos();
  if (!tabla) return;
  for (ListaDeRol* lista :
       {&operador.ListaY, &operador.ListaX, &operador.ListaZ, &operador.ListaW, &operador.ListaF,
        &operador.ListaS, &operador.ListaC, &operador.ListaL, &operador.ListaB})
    for (int i = 0; i < lista->Count(); ++i)
      if (TIndiceColumna* indice = lista->Objeto(i))
        indice->Setvalue(tabla->IndiceDe(std::string(lista->Strings(i)), 1));
  // The operator's own lists are already up to date when there is no selector.
  TSelvar* s = operador.Selector();
  if (!s) return;
  for (TListaCod* lista : {&s->ListaY, &s->ListaX, &s->ListaZ, &s->ListaW, &s->ListaF, &s->ListaBy,
                           &s->ListaSize, &s->ListaRotulo, &s->ListaColor})
    for (int i = 0; i < lista->count(); ++i)
      lista->GrabarCodigo(i, tabla->IndiceDe(lista->LeerDescripcion(i), 1));
}

}  // namespace corvana
