#include "stats/multivariate/spanning_tree_series.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "core/errors.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

TMSpanningTree::TMSpanningTree(TGrafico* unGrafico) : TSerie(unGrafico) {}

TMSpanningTree& TMSpanningTree::execute(std::unique_ptr<TMSpanningTree> arbol, int I, int J) {
  arbol->Calcular(nullptr);
  return Agregar(std::move(arbol), I, J);
}

TMSpanningTree& TMSpanningTree::execute(std::unique_ptr<TMSpanningTree> arbol, int I, int J,
                                        const Tmatriz& X) {
  arbol->Calcular(&X);
  return Agregar(std::move(arbol), I, J);
}

void TMSpanningTree::Calcular(const Tmatriz* X) {
  Data.dim(0, 0);
  if (Datos) Datos->CopiarEn(Data);
  // Matrices of different rows are said so (by the simultaneous drop) and the points are
  // drawn without links.
  const bool mismasFilas = !X || X->GetRows() == Data.GetRows();
  TStatMatrix medidas;
  if (X) {
    X->CopiarEn(medidas);
    Data.DropMissingSimultaneo(medidas);
  }
  if (!mismasFilas || !X) Data.DropMissing();
  P.dim(0);
  Q.dim(0);
  T.dim(0);
  if (!mismasFilas) return;
  D = std::make_unique<TDistancia>();
  D->Tipo = TTipoDistancia::Euclidean;
  D->data = X ? &medidas : &Data;
  D->PrepararEntreFilas();
  Linker(*D);
  D.reset();
}

TMSpanningTree& TMSpanningTree::Agregar(std::unique_ptr<TMSpanningTree> arbol, int I, int J) {
  arbol->generarlaseriegrafica(I, J);
  TMSpanningTree& agregado = *arbol;
  agregado.Fowner->AddSerie(std::move(arbol));
  agregado.Rotular();
  agregado.Data.colapsar();
  return agregado;
}

void TMSpanningTree::Linker(TDistancia& distancias) {
  const int n = distancias.data ? distancias.data->GetRows() : 0;
  P.dim(0);
  Q.dim(0);
  T.dim(0);
  if (n < 2) return;
  const auto enlaces = static_cast<std::size_t>(n - 1);
  // The best length so far of each row outside the tree and the node it would attach to.
  // Unreached lengths start above every finite distance, so that no finite one, however
  // large, is passed over.
  constexpr double kSinAlcanzar = std::numeric_limits<double>::infinity();
  std::vector<double> largo(enlaces, kSinAlcanzar);
  std::vector<std::int32_t> padre(enlaces, 0);
  // The rows outside the tree in ascending order, so that the first row wins a tie.
  std::vector<std::int32_t> fuera(enlaces);
  std::iota(fuera.begin(), fuera.end(), 1);
  std::size_t quedan = enlaces;

  TBarradeProgreso progreso;
  const bool mostrar = !distancias.ejecutarsilenciosamente;
  if (mostrar) {
    progreso.setCaption(distancias.getname() + "...");
    progreso.setmin(0);
    progreso.setmax(n - 1);
    progreso.setposicion(0);
    progreso.Show();
  }
  const TTipoDistancia tipo = distancias.Tipo;
  int actual = n;
  for (std::size_t paso = 0; paso < enlaces; ++paso) {
    double mejor = kSinAlcanzar;
    int candidato = 0;
    std::size_t restantes = 0;
    for (std::size_t k = 0; k < quedan; ++k) {
      const std::int32_t e = fuera[k];
      // The node attached in the step before leaves the list as the scan passes it.
      if (e == actual) continue;
      fuera[restantes++] = e;
      const auto u = static_cast<std::size_t>(e - 1);
      const double x = distancias.calculardistancia(tipo, e, actual).value;
      if (x < largo[u]) {
        largo[u] = x;
        padre[u] = actual;
      }
      if (largo[u] < mejor) {
        mejor = largo[u];
        candidato = e;
      }
    }
    quedan = restantes;
    // Only distances that are not finite leave every remaining row unreached.
    if (candidato == 0) throw FloatingPointError("Floating point overflow");
    actual = candidato;
    if (mostrar) progreso.next();
  }
  if (mostrar) progreso.cerrar();

  // Ascending lengths, equal ones in their row order (a stable sort).
  std::vector<std::int32_t> orden(enlaces);
  std::iota(orden.begin(), orden.end(), 0);
  std::stable_sort(orden.begin(), orden.end(), [&largo](std::int32_t a, std::int32_t b) {
    return largo[static_cast<std::size_t>(a)] < largo[static_cast<std::size_t>(b)];
  });
  std::vector<std::int32_t> p(enlaces), q(enlaces);
  T.dim(n - 1);
  for (std::size_t k = 0; k < enlaces; ++k) {
    const auto e = static_cast<std::size_t>(orden[k]);
    q[k] = orden[k] + 1;
    p[k] = padre[e];
    T.Setvalue(static_cast<int>(k) + 1, largo[e]);
  }
  P.Asignar(std::move(p));
  Q.Asignar(std::move(q));
}

void TMSpanningTree::generarlaseriegrafica(int I, int J) {
  SetTipo(stMSTPlot);
  Fbrush.Color = getpaleta(Fowner->Count() + 1);
  FSuavizable = false;
  SetEtiqueta(std::string(TextoDe(Texto::ArbolNombreDeSerie)));
  const int n = Data.GetRows();
  PrepararParaCargarDatos(n);
  for (int r = 1; r <= n; ++r) {
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(this);
    const double x = Data.Getvalue(r, I);
    const double y = Data.Getvalue(r, J);
    punto->setXX(x);
    punto->FDatos.Setvalue(1, y);
    const std::intptr_t caso = Data.GetCaso(r, 1);
    if (Metodo) {
      // The case number is the row's position in the partition: its label is read there,
      // and the point names the record's table row.
      const int posicion = static_cast<int>(caso);
      punto->FCasos.Setvalue(1, Metodo->RegistrosDe.Getvalue(posicion));
      punto->SetRotulo(Compactar(Metodo->LeerDatosL(posicion)));
    } else {
      punto->FCasos.Setvalue(1, static_cast<double>(caso));
    }
    punto->vector.Direccion = {x, y};
  }
  distanciacuadratica = 0;
  for (int k = 1; k <= P.Count() && k <= Q.Count(); ++k) {
    TItemGrafico& a = *GetItem(Q.Getvalue(k) - 1);
    const TItemGrafico& b = *GetItem(P.Getvalue(k) - 1);
    const double dx = a.getxx() - b.getxx();
    const double dy = a.GetYY() - b.GetYY();
    distanciacuadratica += dx * dx + dy * dy;
    a.vector.Direccion = {b.getxx(), b.GetYY()};
  }
  FVectores.visible = true;
  FIdentificador.Tipo = idalfa;
  Update();
}

void TMSpanningTree::Rotular() {
  TGrafico& g = *Fowner;
  TEje& ejeY = FEjeY ? *FEjeY : g.coordenadas->PrimerEjeY();
  ejeY.etiqueta->SetText(std::string(TextoDe(Texto::EjeCoordenado)) + EtiquetaEjeY);
  g.Titulo->SetText(std::string(TextoDe(Texto::ArbolTitulo)));
  g.coordenadas->EjeX->etiqueta->SetText(EtiquetaEjeX);
  g.SubTitulo->SetText(
      Formatear(Texto::ArbolSubtitulo, std::string(TextoDe(Texto::ArbolNombreDeSerie)),
                RtlFormat::EscribirFijo(distanciacuadratica, 3, currentdecimalseparator)));
}

void TMSpanningTree::Show(TCanvas& canvas) {
  FConnector.SetVisible(false);
  FEnvelope.FVisible = false;
  FVectores.Pen = FConnector.Pen;
  TSerie::Show(canvas);
}

}  // namespace corvana
