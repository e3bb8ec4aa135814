// TDatosDelItem: the values of a plotted item, or their case numbers, with the interface of
// the real vector that holds them. A point of a scatter holds one value and one case number,
// and a large scatter holds its points by the million: one value with no frequency or label
// of its own is kept in place, without a vector or an array of its own. The item's reading of
// its value, extents and error lengths is answered from it in place; a second value, a
// frequency, an order statistic or a use as a whole vector moves the values into a vector,
// which from then on holds them. Both forms give the same answers.
#pragma once

#include <memory>

#include "core/missing_value.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TDatosDelItem {
 public:
  TDatosDelItem() = default;
  TDatosDelItem(const TDatosDelItem& otro);
  TDatosDelItem& operator=(const TDatosDelItem& otro);
  TDatosDelItem(TDatosDelItem&&) noexcept = default;
  TDatosDelItem& operator=(TDatosDelItem&&) noexcept = default;
  ~TDatosDelItem() = default;
  // The elements of a vector, as copying (moving) it gives them; a plain one of at most one
  // element is kept in place.
  TDatosDelItem& operator=(const TvectorReal& vector);
  TDatosDelItem& operator=(TvectorReal&& vector);

  // --- As the vector's own members of the same names.
  int Count() const { return vector_ ? vector_->Count() : static_cast<int>(uno_); }
  double Getvalue(int i) const;
  void Setvalue(int i, double x);
  void dim(int n);
  bool GetSorted() const { return vector_ && vector_->GetSorted(); }
  void ordenar(int lo, int hi) { Vector().ordenar(lo, hi); }
  int NumeroDeObservaciones() const;
  double suma() const;
  double Media() const;
  double minimo() const;
  double maximo() const;
  double Varianza() const { return Vector().Varianza(); }
  double Desvio() const { return Vector().Desvio(); }
  double ErrorEstandar() const { return Vector().ErrorEstandar(); }
  double ErrorEstandarMediana() const { return Vector().ErrorEstandarMediana(); }
  double Mediana() const { return Vector().Mediana(); }
  double Q1() const { return Vector().Q1(); }
  double Q3() const { return Vector().Q3(); }
  double Q05() const { return Vector().Q05(); }
  double Q95() const { return Vector().Q95(); }
  double Percentil(double p) const { return Vector().Percentil(p); }

  // The vector of the values, made now from the value in place; it holds them from then on.
  TvectorReal& Vector();
  const TvectorReal& Vector() const;
  // The values as a vector without making one of their own: their vector, or `aqui` given
  // the value in place (how a file record is written).
  const TvectorReal& ComoVector(TvectorReal& aqui) const;

 private:
  // A vector of at most one element with nothing but its value: one to keep in place.
  static bool Llano(const TvectorReal& vector);
  // Keeps the value of such a vector in place, dropping the own vector.
  void EnSuLugar(const TvectorReal& vector);

  // The vector, or none while the value is in place; made from const readers too.
  mutable std::unique_ptr<TvectorReal> vector_;
  double valor_ = MissingValue;
  // Whether there is a value in place.
  bool uno_ = false;
};

}  // namespace corvana
