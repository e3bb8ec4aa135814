// The histogram's record in the graph file, after the inherited series record: one value a
// line, 23 lines. Reading keeps the items of the inherited record and recomputes nothing.
#include "charts/graph_file_codec.h"
#include "charts/histogram.h"

namespace corvana {

void THistograma::guardar(TEscritorGrafico& archivo) const {
  TSerie::guardar(archivo);
  archivo.guardarvectorreal(Y);
  archivo.guardarmatriz(F);
  archivo.Booleano(poligono);
  archivo.Booleano(cuerpovisible);
  archivo.Booleano(MarcasDeClase);
  archivo.Entero(HistogramaTipo);
  archivo.Entero(nclass);
  for (double v : {Weibulla, Weibullb, GumbelA, GumbelB, ParetoX0, ParetoTheta, BetaA, BetaB,
                   GammaR, GammaL, d})
    archivo.Real(v);
  archivo.Booleano(estimacionmaximoverosimil);
  archivo.Real(FLimiteInferior);
  archivo.Real(FLimiteSuperior);
  archivo.Booleano(Fseparadores);
  archivo.Entero(FAjuste);
}

void THistograma::cargar(TLectorGrafico& archivo) {
  TSerie::cargar(archivo);
  archivo.Cargarvectorreal(Y);
  archivo.cargarmatriz(F);
  poligono = archivo.Booleano();
  cuerpovisible = archivo.Booleano();
  MarcasDeClase = archivo.Booleano();
  HistogramaTipo = archivo.Entero();
  nclass = archivo.Entero();
  for (double* v : {&Weibulla, &Weibullb, &GumbelA, &GumbelB, &ParetoX0, &ParetoTheta, &BetaA,
                    &BetaB, &GammaR, &GammaL, &d})
    *v = archivo.Real();
  estimacionmaximoverosimil = archivo.Booleano();
  FLimiteInferior = archivo.Real();
  FLimiteSuperior = archivo.Real();
  Fseparadores = archivo.Booleano();
  FAjuste = archivo.Entero();
}

}  // namespace corvana
