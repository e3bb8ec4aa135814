// Larger and smaller letters, symbols, default sizes and series separator of the current
// graph, each kept within its bounds.
#include <functional>

#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_window.h"
#include "charts/y_axes.h"

namespace corvana {

namespace {

constexpr int kLetraMaxima = 48;
constexpr int kLetraMinima = 5;
constexpr int kTamanioPorDefectoMaximo = 120;
constexpr int kSeparadorMaximo = 20;
constexpr int kSeparadorMinimo = 2;

// One step of a value within its bounds; a value already beyond a bound stays.
int Paso(int valor, int paso, int minimo, int maximo) {
  if (paso > 0 && valor < maximo) return valor + 1;
  if (paso < 0 && valor > minimo) return valor - 1;
  return valor;
}

void CambiarFuente(TFont& fuente, int paso) {
  const int puntos = fuente.Size();
  const int nuevo = Paso(puntos, paso, kLetraMinima, kLetraMaxima);
  if (nuevo != puntos) fuente.SetSize(nuevo);
}

// Every font of the graph that the letter keys change.
void ParaCadaFuente(TGrafico& g, const std::function<void(TFont&)>& hacer) {
  TEjeX& x = *g.coordenadas->EjeX;
  hacer(x.Font);
  hacer(x.etiqueta->Font);
  for (int i = 0; i < g.coordenadas->EjesY->Count(); ++i) {
    TEjeY& y = *g.coordenadas->EjesY->GetEje(i);
    hacer(y.Font);
    hacer(y.etiqueta->Font);
  }
  for (int i = 0; i < g.Count(); ++i) hacer(g.getSerie(i)->FIdentificador.Font);
  hacer(g.Leyenda->Font);
  for (int i = 0; TTitulo* t = g.etiqueta(i); ++i) hacer(t->Font);
  hacer(g.Titulo->Font);
  hacer(g.SubTitulo->Font);
}

}  // namespace

void TGraphForm::CambiarLetras(int paso) {
  if (!G) return;
  ParaCadaFuente(*G, [paso](TFont& f) { CambiarFuente(f, paso); });
  G->Show();
}

void TGraphForm::CambiarSimbolos(int paso) {
  if (!G) return;
  for (int i = 0; i < G->Count(); ++i) {
    TSerie& s = *G->getSerie(i);
    s.FSize = Paso(s.FSize, paso, 0, s.FSize + 1);
  }
  G->Show();
}

void TGraphForm::CambiarTamanioPorDefecto(int paso) {
  if (!G) return;
  for (int i = 0; i < G->Count(); ++i) {
    TSerie& s = *G->getSerie(i);
    s.SetDefaultSize(Paso(s.FDefaultSize, paso, 0, kTamanioPorDefectoMaximo));
  }
  G->FNeedRepaint = true;
  G->Show();
}

void TGraphForm::CambiarSeparador(int paso) {
  if (!G) return;
  G->seriesseparator = Paso(G->seriesseparator, paso, kSeparadorMinimo, kSeparadorMaximo);
  G->Show();
}

}  // namespace corvana
