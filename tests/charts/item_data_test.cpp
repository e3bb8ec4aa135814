// The values of a plotted item answer as the real vector holding the same elements does, to
// the last bit (the sign of a zero included), whether one value is kept in place or they have
// moved into a vector; frequencies, labels and declared order survive an assignment.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "charts/item_data.h"
#include "core/missing_value.h"
#include "core/numeric/list_index.h"
#include "core/numeric/real_vector.h"

namespace corvana {
namespace item_data_test {

constexpr double NA = MissingValue;
constexpr double kInf = std::numeric_limits<double>::infinity();

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Every reading of the item's values against the vector's, in an order that asks the
// readings answered in place first and the order statistics, which make the vector, last.
void Comparar(const TDatosDelItem& datos, const TvectorReal& vector, const std::string& caso) {
  ASSERT_EQ(datos.Count(), vector.Count()) << caso;
  for (int i = 0; i <= vector.Count() + 1; ++i)
    EXPECT_EQ(Bits(datos.Getvalue(i)), Bits(vector.Getvalue(i))) << caso << " element " << i;
  EXPECT_EQ(datos.GetSorted(), vector.GetSorted()) << caso;
  EXPECT_EQ(datos.NumeroDeObservaciones(), vector.NumeroDeObservaciones()) << caso;
  EXPECT_EQ(Bits(datos.suma()), Bits(vector.suma())) << caso << " sum";
  EXPECT_EQ(Bits(datos.Media()), Bits(vector.Media())) << caso << " mean";
  EXPECT_EQ(Bits(datos.minimo()), Bits(vector.minimo())) << caso << " minimum";
  EXPECT_EQ(Bits(datos.maximo()), Bits(vector.maximo())) << caso << " maximum";
  EXPECT_EQ(Bits(datos.Varianza()), Bits(vector.Varianza())) << caso << " variance";
  EXPECT_EQ(Bits(datos.ErrorEstandar()), Bits(vector.ErrorEstandar())) << caso;
  EXPECT_EQ(Bits(datos.Mediana()), Bits(vector.Mediana())) << caso << " median";
  EXPECT_EQ(Bits(datos.Percentil(95)), Bits(vector.Percentil(95))) << caso << " percentile";
}

struct Escritura {
  std::string caso;
  std::vector<std::pair<int, double>> escrituras;  // (position, value), in order
};

TEST(DatosDelItem, AnswerAsTheVectorWrittenTheSameWay) {
  const std::vector<Escritura> casos = {
      {"nothing", {}},
      {"one value", {{1, 1.5}}},
      {"minus zero", {{1, -0.0}}},
      {"missing", {{1, NA}}},
      {"not a number", {{1, std::numeric_limits<double>::quiet_NaN()}}},
      {"below the missing mark", {{1, -1e300}}},
      {"infinite", {{1, kInf}}},
      {"far position appends one", {{7, 2.5}}},
      {"overwritten", {{1, 4.0}, {1, -3.0}}},
      {"second value", {{1, 2.0}, {2, -1.0}}},
      {"third past the end", {{1, 2.0}, {5, 8.0}, {2, 0.5}}},
  };
  for (const Escritura& c : casos) {
    TDatosDelItem datos;
    TvectorReal vector;
    for (const auto& [i, x] : c.escrituras) {
      datos.Setvalue(i, x);
      vector.Setvalue(i, x);
    }
    Comparar(datos, vector, c.caso);
    // Once moved into the vector the values answer the same, and go on taking writes.
    datos.Setvalue(1, 6.25);
    vector.Setvalue(1, 6.25);
    Comparar(datos, vector, c.caso + ", then written");
  }
}

TEST(DatosDelItem, PositionsBeforeTheFirstAreErrorsAndDimensionsAsTheVectorDoes) {
  TDatosDelItem vacio;
  EXPECT_THROW(vacio.Setvalue(0, 1), ErrorDeIndice);
  TDatosDelItem uno;
  uno.Setvalue(1, 3);
  EXPECT_THROW(uno.Setvalue(-2, 1), ErrorDeIndice);
  EXPECT_EQ(uno.Getvalue(1), 3);

  for (const int n : {-1, 0, 1, 3}) {
    TDatosDelItem datos;
    datos.Setvalue(1, 9);
    TvectorReal vector;
    vector.Setvalue(1, 9);
    datos.dim(n);
    vector.dim(n);
    Comparar(datos, vector, "dim " + std::to_string(n));
  }
}

TEST(DatosDelItem, AnAssignedVectorKeepsFrequencyLabelAndOrder) {
  TvectorReal conFrecuencia;
  conFrecuencia.Setvalue(1, 2);
  conFrecuencia.SetFreq(1, 3);
  TvectorReal conCaso;
  conCaso.Setvalue(1, 2);
  conCaso.SetCaso(1, 7);
  TvectorReal ordenado;
  ordenado.Setvalue(1, 2);
  ordenado.ordenar(1, 1);
  TvectorReal llano;
  llano.Setvalue(1, -0.0);
  for (const TvectorReal* v : {&conFrecuencia, &conCaso, &ordenado, &llano}) {
    TDatosDelItem copia;
    copia.Setvalue(1, 5);
    copia.Setvalue(2, 6);
    copia = *v;
    EXPECT_EQ(copia.Vector().GetFreq(1), v->GetFreq(1));
    EXPECT_EQ(copia.Vector().GetCaso(1), v->GetCaso(1));
    Comparar(copia, *v, "assigned");
    TvectorReal movible = *v;
    TDatosDelItem movida;
    movida = std::move(movible);
    Comparar(movida, *v, "moved");
    // A copy of the item's values is a copy, not a second view of them.
    TDatosDelItem otra = movida;
    otra.Setvalue(1, 11);
    Comparar(movida, *v, "after its copy was written");
  }
}

TEST(DatosDelItem, AsAVectorForItsRecordWithoutMakingOne) {
  TvectorReal aqui;
  aqui.Setvalue(1, 1);
  aqui.Setvalue(2, 2);
  TDatosDelItem uno;
  uno.Setvalue(1, 4.5);
  const TvectorReal& escrito = uno.ComoVector(aqui);
  EXPECT_EQ(&escrito, &aqui);
  ASSERT_EQ(escrito.Count(), 1);
  EXPECT_EQ(escrito.Getvalue(1), 4.5);
  EXPECT_EQ(escrito.GetFreq(1), 1);
  EXPECT_EQ(escrito.GetCaso(1), 0);
  EXPECT_EQ(TDatosDelItem().ComoVector(aqui).Count(), 0);
  // Values already in a vector are written from it.
  TDatosDelItem varios;
  varios.Setvalue(1, 1);
  varios.Setvalue(2, 3);
  EXPECT_EQ(&varios.ComoVector(aqui), &varios.Vector());
}

}  // namespace item_data_test
}  // namespace corvana
