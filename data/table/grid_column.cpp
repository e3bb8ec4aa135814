#include "data/table/grid_column.h"

#include <vector>

#include "core/ui_services.h"

namespace corvana {

TColumnaGrilla::TColumnaGrilla(TGrilla* tabla)
    : Migrilla(tabla), Atributos(std::make_unique<TAtributoColumna>(this)) {}

void TColumnaGrilla::setetiqueta(const std::string& etiqueta) {
  Atributos->Etiqueta = etiqueta;
  if (Count() == 0)
    Add("");
  else
    SetString(0, "");
}

const ListaDeCategorias& TColumnaGrilla::getcategorias() {
  if (!FCategorias.Empty() && !FcategoriasModificadas) return FCategorias;
  CursorOcupadoGuard reloj;
  FCategorias.SetCaseSensitive(Atributos->getCaseSensitive());
  std::vector<std::string_view> textos;
  textos.reserve(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) textos.push_back(Strings(i));
  FCategorias.Construir(textos);
  FcategoriasModificadas = false;
  return FCategorias;
}

void TColumnaGrilla::AgregarAtributoDelElemento(int i) {
  if (i >= 0 && i < Count() && !Objeto(i)) FijarObjeto(i, std::make_unique<TAtributoCelda>());
}

void TColumnaGrilla::EliminarAtributosDelElemento(int i) {
  if (i >= 0 && i < Count()) FijarObjeto(i, nullptr);
}

}  // namespace corvana
