// TvectorReal: the 1-based vector of reals on which nearly every computation runs (a table
// column read for an analysis, a list of results, a matrix row). Each element carries a
// value, an integer frequency (its weight) and a case label. The vector computes its own
// frequency-weighted statistics over the valid values and caches each one until a value or
// a frequency changes, because analyses ask the same vector for N, mean, variance and
// quantiles many times while they build a table.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/list_index.h"
#include "core/numeric/quicksort.h"

namespace corvana {

class TVectorEntero;
class Tmatriz;

// One element, owned by its vector.
struct TElementoVectorReal {
  double Value = MissingValue;
  std::int32_t f = 1;
  // Opaque to the vector: callers carry a row number or an object reference in it.
  std::intptr_t c = 0;
};

// An extreme value with its 1-based position; Indice is 0 when there is none.
struct TValorExtremo {
  double Value = MissingValue;
  std::int32_t Indice = 0;
};

class TvectorReal {
 public:
  TvectorReal() = default;
  TvectorReal(const TvectorReal&) = default;
  TvectorReal& operator=(const TvectorReal&) = default;
  TvectorReal(TvectorReal&&) = default;
  TvectorReal& operator=(TvectorReal&&) = default;
  virtual ~TvectorReal() = default;

  // Element access and life cycle. Positions outside 1..Count raise ErrorDeIndice where
  // the operation names them; reading a value there gives MissingValue instead, which is
  // how callers test whether an element exists.
  int Count() const { return static_cast<int>(valores_.size()); }
  void Inicializar();
  void dim(int n);
  virtual double Getvalue(int i) const;
  // i > Count appends ONE element, whatever i is; i < 1 raises ErrorDeIndice.
  virtual void Setvalue(int i, double x);
  // Setvalue(desde + k, x[k]) for each k, positions all within 1..Count (else ErrorDeIndice,
  // before anything is written), with the caches dropped once for the whole block: how a
  // reader fills a vector it has dimensioned, block by block.
  void SetValores(int desde, std::span<const double> x);
  std::int32_t GetFreq(int i) const;
  void SetFreq(int i, std::int32_t f);
  std::intptr_t GetCaso(int i) const;
  // Labels take part in no statistic, so no cache is dropped.
  void SetCaso(int i, std::intptr_t c);
  bool GetSorted() const { return Fsorted; }
  // Declares the vector in ascending order; a false declaration gives stale results.
  void Setsorted(bool b) { Fsorted = b; }
  void deleteitem(int i);
  void DropMissing();
  // x receives values, frequencies, labels, the sorted flag and every cache except the
  // extremes with their positions.
  void CopiarEn(TvectorReal& x) const;
  // x receives each valid value rounded to the nearest integer (halves to even), 0 for a
  // missing one.
  void CopiarEn(TVectorEntero& x) const;
  bool novacio() const;
  // Ascending quicksort of positions lo..hi; missing elements sort first. Whole elements
  // move, so frequencies and labels travel with their values.
  void ordenar(int lo, int hi);
  // Exchanges the elements at positions i and j, as every list of the program can.
  void Exchange(int i, int j);
  // The same sort, making every exchange of positions in `lista` too: anything with
  // Exchange(i, j) on the same 1-based positions (another vector; a matrix, whose list of
  // columns is so reordered). Equal keys always give the same permutation.
  template <class Lista>
  void OrdenarArrastrando(Lista& lista, int lo, int hi) {
    OrdenarConCompania(lo, hi, [&lista](int i, int j) { lista.Exchange(i, j); });
  }
  // The same, exchanging positions i and j of a string list (labels); raises ErrorDeIndice,
  // before sorting anything, when the list is shorter than hi.
  void OrdenarArrastrandoUnStringList(std::vector<std::string>& lista, int lo, int hi);
  // The same, exchanging the same positions in every string list of `listas`.
  void OrdenarArrastrandoUnListDeStringList(std::vector<std::vector<std::string>>& listas, int lo,
                                            int hi);

  // Ranks and scores. The results go to caller-owned vectors, in this vector's order.
  // Mid-ranks of the valid elements (frequencies count as that many observations);
  // missing elements stay missing. ties receives the size of every group of tied
  // observations larger than one, in increasing order of the tied value.
  void rank(TvectorReal& lista, TVectorEntero& ties) const;
  // On a vector sorted ascending: turns the values into those ranks.
  void LlenarRank(TVectorEntero& ties);
  // Sorted position i of n (missing elements first, ties apart) gets the standard normal
  // quantile of (i - 0.5)/n.
  void NormalScore(TvectorReal& lista) const;
  // The ranks divided by the largest rank.
  void RangoPercentil(TvectorReal& Y) const;
  // The normal distribution function at each valid value, for this vector's mean and
  // variance; every element missing when there is no standard deviation.
  void RangoPercentilNormal(TvectorReal& lista) const;

  // Fills and element-wise changes in place; "valid" elements are those EsValido accepts.
  void LlenarConstante(double v);
  // Element k becomes inicio + (k - 1) * salto; missing elements stay when asked.
  void LlenarSecuencia(double inicio, double salto, bool respetarvaloresperdidos);
  // Uniform draws in [a, b) from PlatformRandom.
  void LlenarUniforme(double a, double b);
  // Missing elements too.
  void SetToZero();
  // x - c for each valid x; with c missing, each valid x becomes missing.
  void centrar(double c);
  // x + c for each valid x; nothing when c is missing.
  void SumarConstante(double c);
  void MultiplicarPorEscalar(double e);
  // Divides by the square root of the (weighted) sum of squares when that is positive.
  void Normalizar();
  // (x - mean) / sd when N >= 1 and sd > 0; a constant vector becomes zeros only when
  // forzarZeroParaConstantes, and stays as it is otherwise.
  void Estandarizar(bool forzarZeroParaConstantes = false);
  // Linear map of [minimum, maximum] onto [mi, ma]; a constant vector becomes (mi + ma)/2.
  void PonerEnEscala(double mi, double ma);
  // 1 or 0 by the test of Caso against x: 0 >, 1 >=, 2 <, 3 <=, 4 =, 5 <>; any other Caso
  // changes nothing.
  void dicotomizar(double x, int Caso);
  // Category 1..k by the sample quantiles of order j * trunc(100/k) / 100; k < 1 changes
  // nothing.
  void categorizar(int k);

  // Products and sums with other vectors, over positions 1..Count of this vector. A
  // shorter operand reads as missing beyond its end. Results go to caller-owned vectors
  // and may be one of the operands.
  // Unweighted; missing as soon as one pair is not valid, and for an empty vector.
  double ProductoPunto(const TvectorReal& x) const;
  // a(i) * x(i), missing where either is; different lengths show a message and go on.
  void ProductoElementoporElemento(const TvectorReal& x, TvectorReal& resultado) const;
  // m becomes the Count x x.Count matrix of a(i) * x(j), without missing-value tests; without
  // m the product is computed and discarded.
  void ProductoExterno(const TvectorReal& x, Tmatriz* m) const;
  // m becomes the Count x Count matrix with this vector on its diagonal, 0 elsewhere.
  void Diagonalizar(Tmatriz& m) const;
  // The same, for the callers that hold a statistical matrix.
  void diag(Tmatriz& m) const { Diagonalizar(m); }
  // a(i) + x(i) and a(i) - x(i), without missing-value tests.
  void SumarVector(const TVectorEntero& x, TvectorReal& resultado) const;
  void SumarVector(const TvectorReal& x, TvectorReal& resultado) const;
  void RestarVector(const TvectorReal& x, TvectorReal& resultado) const;
  // The distinct valid values in order of first appearance, each with the number of
  // elements holding it as its frequency; values are the same when their texts are.
  void GenerarVectorDeFrecuencias(TvectorReal& x) const;

  // Calls f(x, frequency) for every valid element, in order: over the vector's own array for
  // a plain vector, through Getvalue for a derived one (which may show other values than its
  // own). The one pass that a scan of the valid values needs.
  template <class F>
  void ParaCadaValido(F&& f) const;

  // Counts and sums, weighted by the frequencies over the valid elements.
  int NumeroDeObservaciones() const;
  int Nmis() const;
  int ContarUnos() const;
  double suma() const;
  double SumaDeCuadrados() const;
  double SumaDeCuadradosCorregida() const;
  double Media() const;
  double Varianza() const;
  double Desvio() const;
  double ErrorEstandar() const;
  double ErrorEstandarMediana() const;
  double coefvar() const;
  double ErrorCuadraticoMedio(double theta) const;
  double MediaPonderada(const TvectorReal& w) const;
  double MediaGeometrica() const;
  double MediaArmonica() const;
  double Asimetria() const;
  double Kurtosis() const;
  double deviance() const;

  // Extremes.
  double minimo() const;
  double maximo() const;
  double rango() const;
  TValorExtremo minimo2() const;
  TValorExtremo maximo2() const;

  // Order statistics. They work on a copy, so the caller's order is kept, except
  // FrecuenciaRelativaAcumulada, which sorts the vector itself.
  double Mediana() const;
  double CuantilMuestral(double q) const;
  double Q1() const;
  double Q3() const;
  double Q05() const;
  double Q95() const;
  double Percentil(double p) const;
  double FrecuenciaRelativaAcumulada(int i);
  double mad() const;

 protected:
  // Frees every element without touching the caches; dim refills at once.
  void FreeMemoria() {
    valores_.clear();
    frecuencias_.clear();
    casos_.clear();
  }

 private:
  // A matrix keeps its numbers in its columns and runs its products and scans over their
  // value arrays directly.
  friend class Tmatriz;
  // The working copy of the order statistics.
  class Muestra;

  // The quicksort of ordenar, calling companero(i, j) after every exchange of i and j.
  template <class Companero>
  void OrdenarConCompania(int lo, int hi, Companero&& companero);
  void Contar() const;
  // True for a vector of this class itself, whose values are its own array; a derived one
  // may show other values through Getvalue and keep them elsewhere through Setvalue.
  bool ValoresPropios() const { return typeid(*this) == typeid(TvectorReal); }
  // Exchanges two whole elements by storage index.
  void Intercambiar(std::size_t a, std::size_t b) {
    std::swap(valores_[a], valores_[b]);
    if (!frecuencias_.empty()) std::swap(frecuencias_[a], frecuencias_[b]);
    if (!casos_.empty()) std::swap(casos_[a], casos_[b]);
  }
  // Frequency and label by storage index, reading the defaults while their array is empty.
  std::int32_t FrecuenciaEn(std::size_t k) const {
    return frecuencias_.empty() ? 1 : frecuencias_[k];
  }
  std::intptr_t CasoEn(std::size_t k) const { return casos_.empty() ? 0 : casos_[k]; }
  // Keeps the optional arrays as long as the values after the values changed length.
  void AjustarOpcionales() {
    if (!frecuencias_.empty()) frecuencias_.resize(valores_.size(), 1);
    if (!casos_.empty()) casos_.resize(valores_.size(), 0);
  }
  // The mean corrected by the mean of the residuals, in extended precision: the centre
  // of every sum of powers of deviations.
  long double MediaCorregida() const;
  // The 0-based storage index of position i; raises ErrorDeIndice outside 1..Count.
  std::size_t Posicion(int i) const;
  double CuantilCacheado(bool& calculado, double& valor, double q) const;

  // The elements (TElementoVectorReal) are held as three parallel arrays, so that the
  // values lie contiguous for the scans of the vector and of the matrix built on it.
  // Most vectors (a column read for an analysis, a matrix column) never set a frequency
  // or a label, so those two arrays stay empty, meaning every frequency is 1 and every
  // label 0, until the first other value is set; that keeps a vector at a third of the
  // memory, and a large one that much quicker to make. Either array, once there, is as
  // long as the values.
  std::vector<double> valores_;
  std::vector<std::int32_t> frecuencias_;
  std::vector<std::intptr_t> casos_;

  // The caches of the counts, sums and extremes, which nearly every use of a vector asks
  // for (an item of a chart asks its one value for them), kept in place. Each is held as the
  // double its getter returns.
  bool Fsorted = false;
  mutable bool FNCalculada = false;
  mutable bool FNMissCalculado = false;
  mutable bool FsumaCalculada = false;
  mutable bool FSumaDeCuadradosCorregidaCalculada = false;
  mutable bool FSumaDeCuadradosCalculada = false;
  mutable bool FMinimoCalculado = false;
  mutable bool FMaximoCalculado = false;
  mutable std::int32_t FN = 0;
  mutable std::int32_t FNMISS = 0;
  mutable double FSuma = 0, FSumaDeCuadradosCorregida = 0, FSumaDeCuadrados = 0;
  mutable double FMinimo = 0, FMaximo = 0;

  // The caches of the order statistics and of the extremes with their positions, asked of
  // far fewer vectors: made on first use and dropped with every change of the values, so
  // that the many small vectors (one per plotted item) stay small.
  struct CachesDeOrden {
    bool Q1Calculado = false;
    bool Q2Calculado = false;
    bool Q3Calculado = false;
    bool Q95calculado = false;
    bool Q05calculado = false;
    bool FMinimo2Calculado = false;
    bool Fmaximo2Calculado = false;
    double FQ1 = 0, FQ2 = 0, FQ3 = 0, FQ95 = 0, FQ05 = 0;
    TValorExtremo FMinimo2;
    TValorExtremo FMaximo2;
  };
  // Owns the caches of order, copied with the vector.
  class CacheDeOrden {
   public:
    CacheDeOrden() = default;
    CacheDeOrden(const CacheDeOrden& otro)
        : caches_(otro.caches_ ? std::make_unique<CachesDeOrden>(*otro.caches_) : nullptr) {}
    CacheDeOrden& operator=(const CacheDeOrden& otro) {
      if (this != &otro)
        caches_ = otro.caches_ ? std::make_unique<CachesDeOrden>(*otro.caches_) : nullptr;
      return *this;
    }
    CacheDeOrden(CacheDeOrden&&) noexcept = default;
    CacheDeOrden& operator=(CacheDeOrden&&) noexcept = default;
    ~CacheDeOrden() = default;

    // The caches, made now when there are none.
    CachesDeOrden& operator*() {
      if (!caches_) caches_ = std::make_unique<CachesDeOrden>();
      return *caches_;
    }
    CachesDeOrden* operator->() { return &**this; }
    // The caches, or none while nothing has been cached.
    const CachesDeOrden* Existentes() const { return caches_.get(); }
    void Olvidar() { caches_.reset(); }
    // Drops the extremes with positions, which any move of the elements makes stale.
    void OlvidarPosiciones() {
      if (caches_) caches_->FMinimo2Calculado = caches_->Fmaximo2Calculado = false;
    }

   private:
    std::unique_ptr<CachesDeOrden> caches_;
  };
  mutable CacheDeOrden orden_;
};

template <class Companero>
void TvectorReal::OrdenarConCompania(int lo, int hi, Companero&& companero) {
  if (lo < hi) {
    if (lo < 1) throw ErrorDeIndice(lo);
    if (hi > Count()) throw ErrorDeIndice(hi);
    OrdenarRapido(
        lo, hi, [this](int i) { return valores_[static_cast<std::size_t>(i - 1)]; },
        [&](int i, int j) {
          Intercambiar(static_cast<std::size_t>(i - 1), static_cast<std::size_t>(j - 1));
          companero(i, j);
        });
    // The order changes no statistic, only the positions of the extremes.
    orden_.OlvidarPosiciones();
  }
  // Only a sort of the whole vector makes the whole vector ordered.
  if (lo <= 1 && hi >= Count()) Fsorted = true;
}

template <class F>
void TvectorReal::ParaCadaValido(F&& f) const {
  if (ValoresPropios()) {
    // A plain vector's values are its own array: read without a call per element. Without
    // frequencies (a column read for an analysis) each one is the constant 1, which the
    // caller's arithmetic then folds away.
    if (frecuencias_.empty()) {
      for (const double x : valores_)
        if (EsValido(x)) f(x, std::int32_t{1});
    } else {
      for (std::size_t k = 0; k < valores_.size(); ++k)
        if (EsValido(valores_[k])) f(valores_[k], frecuencias_[k]);
    }
    return;
  }
  const int n = Count();
  for (int i = 1; i <= n; ++i) {
    const double x = Getvalue(i);
    if (EsValido(x)) f(x, FrecuenciaEn(static_cast<std::size_t>(i - 1)));
  }
}

}  // namespace corvana
