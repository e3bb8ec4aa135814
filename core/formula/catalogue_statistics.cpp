// The statistics of the formula catalogue: each builds a vector of the arguments in order,
// frequency 1, and takes the vector's statistic, which skips missing arguments.
#include "core/formula/catalogue_rows.h"
#include "core/numeric/real_vector.h"

namespace corvana::formula {

namespace {

TvectorReal VectorDe(Valores x) {
  TvectorReal v;
  for (const double valor : x) v.Setvalue(v.Count() + 1, valor);
  return v;
}

double Suma(Valores x) { return VectorDe(x).suma(); }
double IndiceMax(Valores x) { return VectorDe(x).maximo2().Indice; }
double IndiceMin(Valores x) { return VectorDe(x).minimo2().Indice; }
double Media(Valores x) { return VectorDe(x).Media(); }
double Rango(Valores x) { return VectorDe(x).rango(); }
double Varianza(Valores x) { return VectorDe(x).Varianza(); }
double Scc(Valores x) { return VectorDe(x).SumaDeCuadradosCorregida(); }
double Mediana(Valores x) { return VectorDe(x).Mediana(); }
double Desvio(Valores x) { return VectorDe(x).Desvio(); }
double Conteo(Valores x) { return VectorDe(x).NumeroDeObservaciones(); }

constexpr FilaDelCatalogo kFilasEstadisticas[] = {
    {{"SUMA", "ADD", "SUM"}, 1, Validez::Ninguna, tdReal, Suma},
    {{"INDICEMAX", "WHICH.MAX"}, 1, Validez::Ninguna, tdEntero, IndiceMax},
    {{"INDICEMIN", "WHICH.MIN"}, 1, Validez::Ninguna, tdEntero, IndiceMin},
    {{"MEDIA", "MEAN", "AVERAGE"}, 1, Validez::Ninguna, tdReal, Media},
    {{"RANGO", "RANGE"}, 1, Validez::Ninguna, tdReal, Rango},
    {{"VARIANZA", "VARIANCE"}, 1, Validez::Ninguna, tdReal, Varianza},
    {{"SCC", "CSS"}, 1, Validez::Ninguna, tdReal, Scc},
    {{"MEDIANA", "MEDIAN"}, 1, Validez::Ninguna, tdReal, Mediana},
    {{"DESVIO", "STDDEV", "SD"}, 1, Validez::Ninguna, tdReal, Desvio},
    {{"CONTEO", "CONTAR", "COUNT"}, 1, Validez::Ninguna, tdReal, Conteo},
};

}  // namespace

std::span<const FilaDelCatalogo> FilasEstadisticas() { return kFilasEstadisticas; }

}  // namespace corvana::formula
