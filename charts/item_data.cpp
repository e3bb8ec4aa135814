#include "charts/item_data.h"

#include <typeinfo>
#include <utility>

#include "core/numeric/list_index.h"

namespace corvana {

TDatosDelItem::TDatosDelItem(const TDatosDelItem& otro)
    : vector_(otro.vector_ ? std::make_unique<TvectorReal>(*otro.vector_) : nullptr),
      valor_(otro.valor_),
      uno_(otro.uno_) {}

TDatosDelItem& TDatosDelItem::operator=(const TDatosDelItem& otro) {
  if (this != &otro) *this = TDatosDelItem(otro);
  return *this;
}

bool TDatosDelItem::Llano(const TvectorReal& vector) {
  // A plain vector's single element carries nothing that the value in place lacks: no
  // frequency, no label, no declared order, and its value is its own.
  const int n = vector.Count();
  return n <= 1 && !vector.GetSorted() && typeid(vector) == typeid(TvectorReal) &&
         (n == 0 || (vector.GetFreq(1) == 1 && vector.GetCaso(1) == 0));
}

void TDatosDelItem::EnSuLugar(const TvectorReal& vector) {
  const bool uno = vector.Count() == 1;
  const double valor = uno ? vector.Getvalue(1) : MissingValue;
  vector_.reset();
  valor_ = valor;
  uno_ = uno;
}

TDatosDelItem& TDatosDelItem::operator=(const TvectorReal& vector) {
  if (Llano(vector))
    EnSuLugar(vector);
  else if (&vector != vector_.get())
    Vector() = vector;
  return *this;
}

TDatosDelItem& TDatosDelItem::operator=(TvectorReal&& vector) {
  if (Llano(vector))
    EnSuLugar(vector);
  else if (&vector != vector_.get())
    Vector() = std::move(vector);
  return *this;
}

double TDatosDelItem::Getvalue(int i) const {
  if (vector_) return vector_->Getvalue(i);
  return uno_ && i == 1 ? valor_ : MissingValue;
}

void TDatosDelItem::Setvalue(int i, double x) {
  if (vector_) return vector_->Setvalue(i, x);
  if (i < 1) throw ErrorDeIndice(i);
  // A position past the end appends one value, whatever it is.
  if (!uno_ || i == 1) {
    valor_ = x;
    uno_ = true;
    return;
  }
  Vector().Setvalue(i, x);
}

void TDatosDelItem::dim(int n) {
  if (vector_ || n > 1) return Vector().dim(n);
  valor_ = MissingValue;
  uno_ = n == 1;
}

// The statistics of one value of frequency 1, as the vector computes them: the sum adds the
// value to 0 (so -0 sums to 0), the mean divides that sum by 1, and the extremes are the value.

int TDatosDelItem::NumeroDeObservaciones() const {
  if (vector_) return vector_->NumeroDeObservaciones();
  return uno_ && EsValido(valor_) ? 1 : 0;
}

double TDatosDelItem::suma() const {
  if (vector_) return vector_->suma();
  return uno_ && EsValido(valor_) ? 0.0 + valor_ : MissingValue;
}

double TDatosDelItem::Media() const {
  if (vector_) return vector_->Media();
  return suma();
}

double TDatosDelItem::minimo() const {
  if (vector_) return vector_->minimo();
  return uno_ && EsValido(valor_) ? valor_ : MissingValue;
}

double TDatosDelItem::maximo() const {
  if (vector_) return vector_->maximo();
  return minimo();
}

TvectorReal& TDatosDelItem::Vector() {
  return const_cast<TvectorReal&>(static_cast<const TDatosDelItem&>(*this).Vector());
}

const TvectorReal& TDatosDelItem::Vector() const {
  if (!vector_) {
    vector_ = std::make_unique<TvectorReal>();
    if (uno_) vector_->Setvalue(1, valor_);
  }
  return *vector_;
}

const TvectorReal& TDatosDelItem::ComoVector(TvectorReal& aqui) const {
  if (vector_) return *vector_;
  aqui.dim(0);
  if (uno_) aqui.Setvalue(1, valor_);
  return aqui;
}

}  // namespace corvana
