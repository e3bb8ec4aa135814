// The graph-file records of movable texts (titles, axis titles, tick labels, item labels,
// free labels) and of their lists.
#include <memory>

#include "charts/graph_file_codec.h"
#include "charts/movable_text.h"

namespace corvana {

void TTitulo::guardar(TEscritorGrafico& archivo) const {
  archivo.guardarFont(Font);
  archivo.guardarBrush(brush);
  archivo.Real(Fleft);
  archivo.Real(FTop);
  archivo.Texto(FText);
  archivo.Entero(FOverHead);
  archivo.Booleano(FCentrado);
  archivo.Booleano(FDefaultPos);
  archivo.Entero(FOrientacion);
  archivo.Entero(FDefaultFontSize);
  archivo.guardarpunto(ReferencePosition);
  archivo.Booleano(FTipografiaEditada);
  archivo.Booleano(FVisible);
}

void TTitulo::cargar(TLectorGrafico& archivo) {
  archivo.cargarFont(Font);
  archivo.cargarBrush(brush);
  Fleft = archivo.Real();
  FTop = archivo.Real();
  SetText(archivo.Texto());
  FOverHead = archivo.Medida();
  FCentrado = archivo.Booleano();
  FDefaultPos = archivo.Booleano();
  // The stored place already holds the lift of a diagonal text; SetOrientacion would lift
  // it again, through axes not read yet.
  FOrientacion = static_cast<TtituloOrientacion>(archivo.Entero());
  Font.Orientation = FOrientacion;
  FDefaultFontSize = archivo.Entero();
  archivo.cargarpunto(ReferencePosition);
  FTipografiaEditada = archivo.Booleano();
  FVisible = archivo.Booleano();
}

void TListadeEtiquetas::guardar(TEscritorGrafico& archivo) const {
  archivo.Entero(Count());
  for (int i = 0; i < Count(); ++i) Objeto(i)->guardar(archivo);
}

void TListadeEtiquetas::cargar(TLectorGrafico& archivo) {
  limpiar();
  const int n = archivo.Cuenta();
  for (int i = 0; i < n; ++i) {
    auto etiqueta = std::make_unique<TTitulo>(ElGrafico);
    etiqueta->cargar(archivo);
    std::string texto = etiqueta->FText;
    Add(std::move(texto), std::move(etiqueta));
  }
}

}  // namespace corvana
