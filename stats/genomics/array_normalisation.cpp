/*
 * Normalises the arrays of the active partition and writes the results into table columns.
 * NormalizarArreglos first copies all the arrays out of the operator. Quantile equalisation then
 * builds one reference from all of them and maps each array onto it, while the other methods treat
 * each array alone. The results are transformed, stripped of non-finite values and saved in the
 * records they came from. The caller's TCorridaNormalizacion carries the column numbers from one
 * partition to the next, so it must be kept for the whole run.
 */
#include "stats/genomics/array_normalisation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/integer_vector.h"
#include "core/numeric/normal_distribution.h"
#include "core/resource_strings.h"
#include "core/services/progress_window.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "stats/models/saved_column.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

// The caption of a method's progress window: the method's item text.
std::string TituloDeNormalizacion(TMetodoNormalizacion m) {
  // Indexed by the value of the enumeration, so the order must be that of TMetodoNormalizacion, as
  // with NormOptions.
  static constexpr IdTexto items[] = {Texto::NormEstandarizar,    Texto::NormIgualarQ75,
                                      Texto::NormIgualarQ50,      Texto::NormIgualarCuantiles,
                                      Texto::NormEscoresNormales, Texto::NormRank};
  return std::string(TextoDe(items[static_cast<int>(m)]));
}

// Finite results only go into the table: an array scaled by 0 gives no infinities in cells.
double EscribibleNormalizado(double y) {
  return EsValido(y) && std::isfinite(y) ? y : MissingValue;
}

// The vector counts its elements from 1 and the span from 0. An empty array gives a vector of size
// 0 with nothing copied.
TvectorReal VectorDelArreglo(std::span<const double> x) {
  TvectorReal v;
  v.dim(static_cast<int>(x.size()));
  if (!x.empty()) v.SetValores(1, x);
  return v;
}

std::vector<double> ValoresDelArreglo(const TvectorReal& v) {
  std::vector<double> x(static_cast<std::size_t>(v.Count()));
  for (int i = 1; i <= v.Count(); ++i) x[static_cast<std::size_t>(i - 1)] = v.Getvalue(i);
  return x;
}

// x / q for each valid x; everything missing when q is missing or 0.
std::vector<double> DividirArregloPor(std::span<const double> x, double q) {
  std::vector<double> y(x.size(), MissingValue);
  if (!EsValido(q) || q == 0) return y;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (EsValido(x[i])) y[i] = x[i] / q;
  return y;
}

// Positions of x in ascending order of value, the missing ones first, ties in their order.
std::vector<int> OrdenDelArreglo(const std::vector<double>& x) {
  std::vector<int> orden(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) orden[i] = static_cast<int>(i);
  // Validity is compared before value, so the place of the missing ones does not depend on the
  // number that stands for them. Two missing elements count as equal, which keeps the ordering
  // consistent. {5, missing, 2, 5} gives the positions 1, 2, 0, 3.
  std::stable_sort(orden.begin(), orden.end(), [&x](int a, int b) {
    const double u = x[static_cast<std::size_t>(a)], v = x[static_cast<std::size_t>(b)];
    const bool ua = EsValido(u), vb = EsValido(v);
    if (ua != vb) return !ua;
    return ua && u < v;
  });
  return orden;
}

void TransformarNormalizados(std::vector<double>& y, TTransformacionNormalizacion t) {
  if (t == TTransformacionNormalizacion::Identidad) return;
  for (double& v : y) {
    // Only positive values have a logarithm; 0 and negative ones stay as they are. With Log2, 8
    // becomes 3 and -1 stays -1.
    if (!EsValido(v) || !(v > 0)) continue;
    v = t == TTransformacionNormalizacion::Log2    ? std::log2(v)
        : t == TTransformacionNormalizacion::Log10 ? std::log10(v)
                                                   : std::log(v);
  }
}

// The column that receives an array's results: looked up by its full label when overwriting
// (the table keeps labels cut to 35 characters, so a longer wrapped name is not found and a
// new column is appended), else a new real column so labelled.
int ColumnaDeNormalizacion(TGrilla& tabla, const std::string& nombre, bool sobrescribir) {
  if (sobrescribir) {
    const int j = tabla.IndiceDe(nombre, 2);
    if (j >= 1) return j;
  }
  tabla.AgregarColumna(tdReal);
  // The new column is the last one, so the number of fields is its index.
  const int j = tabla.LeerNroCampos();
  tabla.GrabarEtiqueta(j, nombre);
  return j;
}

}  // namespace

// NormalizarArreglos applies the transformation without asking this function, so the caller has to
// pass Identidad for the other methods.
bool AdmiteTransformacion(TMetodoNormalizacion m) {
  return m == TMetodoNormalizacion::IgualarQ75 || m == TMetodoNormalizacion::IgualarQ50 ||
         m == TMetodoNormalizacion::IgualarCuantiles;
}

std::string NombreDeColumnaNormalizada(TMetodoNormalizacion m, TTransformacionNormalizacion t,
                                       const std::string& etiquetaDelArreglo) {
  // The cut is made before wrapping, so the closing parenthesis is never lost and the full name
  // can exceed 35 characters: up to 42 with "Log10(". With the prefix "Q75_", 31 characters of the
  // array's label remain.
  const std::string base = PrimerosCaracteres(
      std::string(NormOptions[static_cast<std::size_t>(m)]) + "_" + etiquetaDelArreglo, 35);
  switch (t) {
    case TTransformacionNormalizacion::Log2:
      return "Log2(" + base + ")";
    case TTransformacionNormalizacion::Log10:
      return "Log10(" + base + ")";
    case TTransformacionNormalizacion::Ln:
      return "Ln(" + base + ")";
    case TTransformacionNormalizacion::Identidad:
      break;
  }
  return base;
}

// The quantile methods read Q3 or the median from the copy v and divide the original x;
// standardising changes v itself.
std::vector<double> NormalizarArreglo(TMetodoNormalizacion m, std::span<const double> x) {
  TvectorReal v = VectorDelArreglo(x);
  switch (m) {
    case TMetodoNormalizacion::Estandarizar:
      v.Estandarizar();
      return ValoresDelArreglo(v);
    case TMetodoNormalizacion::IgualarQ75:
      return DividirArregloPor(x, v.Q3());
    case TMetodoNormalizacion::IgualarQ50:
      return DividirArregloPor(x, v.Mediana());
    case TMetodoNormalizacion::EscoresNormales:
    case TMetodoNormalizacion::TransformacionRank: {
      TvectorReal rangos;
      TVectorEntero empates;
      v.rank(rangos, empates);
      std::vector<double> y = ValoresDelArreglo(rangos);
      if (m == TMetodoNormalizacion::TransformacionRank) return y;
      // Van der Waerden scores; the refined quantile keeps every digit of R's qnorm, which
      // the six of the plain approximation do not.
      const double n1 = static_cast<double>(v.NumeroDeObservaciones()) + 1;
      // Dividing by one more than the number of observations keeps the argument strictly between 0
      // and 1: with 9 observations the ranks 1 to 9 give 0.1 to 0.9. Dividing by 9 would send the
      // largest to 1, whose normal quantile is infinite.
      for (double& r : y)
        if (EsValido(r)) r = CuantilNormalRefinado(r / n1, 3);
      return y;
    }
    // This method needs all the arrays at once and goes through calcularMedianasQN, so here it
    // gives missing everywhere.
    case TMetodoNormalizacion::IgualarCuantiles:
      break;
  }
  return std::vector<double>(x.size(), MissingValue);
}

// Works in two passes: by array, to sort and scale, then by sorted position, to take medians. With
// two arrays of Q3 4 and 8 the mean Q3 is 6; if their scaled values at a position are 0.5 and 0.7,
// the median 0.6 gives a reference of 3.6.
void calcularMedianasQN(const std::vector<std::vector<double>>& arreglos, TvectorReal& referencia,
                        TArreglosOrdenados& A) {
  const std::size_t P = arreglos.size();
  // The length is taken from the first array, and the others must match it.
  const std::size_t n = P == 0 ? 0 : arreglos[0].size();
  const std::string titulo = TituloDeNormalizacion(TMetodoNormalizacion::IgualarCuantiles);
  TBarradeProgreso progreso;
  progreso.setCaption(titulo + Formatear(Texto::NormEtapa, TextoDe(Texto::NormEtapaTexto), 1));
  progreso.setmin(0);
  progreso.setmax(static_cast<int>(P));
  progreso.Show();

  // Stage 1: each array sorted, as one column of the scaled sorted matrix, and its Q3.
  A.orden.assign(P, {});
  A.escalado.assign(P, false);
  std::vector<std::vector<double>> escalados(P);
  double sumaQ3 = 0;
  int arreglosConQ3 = 0;
  for (std::size_t p = 0; p < P; ++p) {
    A.orden[p] = OrdenDelArreglo(arreglos[p]);
    const double q3 = VectorDelArreglo(arreglos[p]).Q3();
    // A Q3 of 0 cannot scale an array. One left out here also stays out of the mean Q3, and its
    // row in escalados stays empty.
    if (EsValido(q3) && q3 != 0 && std::isfinite(q3)) {
      A.escalado[p] = true;
      sumaQ3 += q3;
      ++arreglosConQ3;
      std::vector<double>& e = escalados[p];
      e.resize(n);
      for (std::size_t i = 0; i < n; ++i) {
        // Missing elements sort first, so arrays are aligned at their top: each one's largest
        // value is at the last position, and an array with two missing values has its smallest at
        // index 2.
        const double x = arreglos[p][static_cast<std::size_t>(A.orden[p][i])];
        e[i] = EsValido(x) ? x / q3 : MissingValue;
      }
    }
    progreso.next();
  }
  // The mean runs over the arrays that took part, not over P; when none did it is missing, and so
  // is the whole reference.
  const double mediaQ3 = arreglosConQ3 > 0 ? sumaQ3 / arreglosConQ3 : MissingValue;

  // Stage 2: the median of each sorted position over the arrays valid there.
  progreso.setCaption(titulo + Formatear(Texto::NormEtapa, TextoDe(Texto::NormEtapaTexto), 2));
  progreso.setposicion(0);
  progreso.setmax(static_cast<int>(n));
  referencia.dim(static_cast<int>(n));
  std::vector<double> fila;
  fila.reserve(P);
  TvectorReal valores;
  for (std::size_t i = 0; i < n; ++i) {
    fila.clear();
    // escalado is tested before the element is read, because an array that took no part has no
    // elements in escalados.
    for (std::size_t p = 0; p < P; ++p)
      if (A.escalado[p] && EsValido(escalados[p][i])) fila.push_back(escalados[p][i]);
    double r = MissingValue;
    if (!fila.empty() && EsValido(mediaQ3)) {
      valores.dim(static_cast<int>(fila.size()));
      valores.SetValores(1, fila);
      // The scaled values are ratios to each array's Q3; the mean Q3 brings them back to the size
      // of the data.
      r = valores.Mediana() * mediaQ3;
    }
    referencia.Setvalue(static_cast<int>(i) + 1, r);
    progreso.next();
  }
  progreso.cerrar();
}

// x must be the array that gave A.orden[p]. Tied elements hold successive sorted positions, so
// they can receive different reference values.
std::vector<double> IgualarCuantilesDelArreglo(const std::vector<double>& x,
                                               const TvectorReal& referencia,
                                               const TArreglosOrdenados& A, std::size_t p) {
  std::vector<double> y(x.size(), MissingValue);
  if (!A.escalado[p]) return y;
  const std::vector<int>& orden = A.orden[p];
  for (std::size_t i = 0; i < orden.size(); ++i) {
    const auto k = static_cast<std::size_t>(orden[i]);
    if (EsValido(x[k])) y[k] = referencia.Getvalue(static_cast<int>(i) + 1);
  }
  return y;
}

void NormalizarArreglos(TOperGen& op, const TOpcionesNormalizacion& o,
                        TCorridaNormalizacion& corrida) {
  if (!o.metodo) return;
  TGrilla* tabla = op.FuenteDatos();
  if (!tabla) return;
  const TMetodoNormalizacion m = *o.metodo;
  const int P = op.ListaY.Count();

  // All the arrays are read before the first column is written, as the quantile reference needs
  // them together.
  std::vector<std::vector<double>> arreglos(static_cast<std::size_t>(P));
  for (int p = 0; p < P; ++p)
    arreglos[static_cast<std::size_t>(p)] = ValoresDelArreglo(op.ColumnaY(p + 1));
  TvectorReal referencia;
  TArreglosOrdenados A;
  if (m == TMetodoNormalizacion::IgualarCuantiles) calcularMedianasQN(arreglos, referencia, A);

  // Element i of each result belongs to record registros[i] of the table, which lets a partition
  // fill its own rows alone.
  std::vector<int> registros(static_cast<std::size_t>(op.RegistrosDe.Count()));
  for (std::size_t i = 0; i < registros.size(); ++i)
    registros[i] = op.RegistrosDe.Getvalue(static_cast<int>(i) + 1);

  TBarradeProgreso progreso;
  progreso.setCaption(TituloDeNormalizacion(m));
  progreso.setmin(0);
  progreso.setmax(P);
  progreso.Show();
  // Decided once before the loop, because the loop itself fills columnas: tested inside, it would
  // hold for the first array only.
  const bool primeraParticion = corrida.columnas.empty();
  for (int p = 0; p < P; ++p) {
    const auto k = static_cast<std::size_t>(p);
    std::vector<double> y = m == TMetodoNormalizacion::IgualarCuantiles
                                ? IgualarCuantilesDelArreglo(arreglos[k], referencia, A, k)
                                : NormalizarArreglo(m, arreglos[k]);
    TransformarNormalizados(y, o.transformacion);
    for (double& v : y) v = EscribibleNormalizado(v);
    if (primeraParticion)
      corrida.columnas.push_back(ColumnaDeNormalizacion(
          *tabla, NombreDeColumnaNormalizada(m, o.transformacion, op.LeerListaYEtiqueta(p)),
          o.sobrescribir));
    // Later partitions find their columns by position, so the arrays must come in the same order
    // in each call. Passing the corrida of an earlier run would write into that run's columns.
    const int j = corrida.columnas[k];
    GrabarColumnaGuardada(*tabla, registros, j, y);
    tabla->AjustarAnchoColumna(j);
    progreso.next();
  }
  progreso.cerrar();
  tabla->AjustarAnchoVentana();
}

}  // namespace corvana
