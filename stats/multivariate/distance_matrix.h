// TDistancia: the symmetric matrix of one measure (a distance, a similarity, a correlation
// or a cross product) between the rows of a data matrix, kept as a packed upper triangle
// with an index permutation, so that reordering rows for display moves indices only. It is
// the distance engine of clustering, spanning trees and ordination, and the correlation
// engine of the correlation dialogs. It can also drive a dialog's choice of measure through
// the controls of measure_controls.h.
//
// The values live outside the inherited column storage: every reader goes through the
// matrix interface (Getvalue, GetCol, CopiarEn), which this class overrides.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/distance_kinds.h"
#include "stats/multivariate/measure_controls.h"

namespace corvana {

class TDistancia : public TStatMatrix {
 public:
  TDistancia();
  TDistancia(const TDistancia&) = delete;
  TDistancia& operator=(const TDistancia&) = delete;
  ~TDistancia() override;

  // --- Computation -----------------------------------------------------------------------------
  // Kind Tipo between every pair of rows of data (lower triangle with the diagonal).
  void execute();
  // The same between the columns of m over the given rows of m (1-based), without building
  // the transpose: the grouped cross products of many rows go this way.
  void executeEntreColumnas(const Tmatriz& m, const std::vector<int>& filas);
  // Only the copy that executeEntreColumnas makes, for callers that then measure chosen
  // pairs with calculardistancia instead of the whole triangle.
  void PrepararEntreColumnas(const Tmatriz& m, const std::vector<int>& filas);
  // Only the copy of data that execute makes, for callers that then measure chosen pairs of
  // rows with calculardistancia instead of the whole triangle (a spanning tree's scan).
  void PrepararEntreFilas();
  // One entry between rows i and j of data with the given kind, from the copy of data that
  // the last execute made; p starts at 0 and n at 0, and a kind without computation leaves
  // value as the given record had it.
  Tdist calculardistancia(TTipoDistancia tipo, int i, int j, Tdist t = {MissingValue, 0, 0});
  // The correlation routines, callable without execute: they read rows i and j of data.
  Tdist APearson(int i, int j);
  Tdist Aspearman(int i, int j);
  Tdist AConcordancia(int i, int j);
  Tdist ACovarianza(int i, int j);
  // Double centring of the stored matrix: (i, j) - m_i - m_j + M, m the column means and M
  // their mean (missing entries ignored and kept).
  void CentrarPorFilasyColumnas();
  // The name of Tipo, with " (" transformation ")" for the transformed similarities.
  std::string getname() const;

  // --- Access (logical rows 1..n) -------------------------------------------------------------
  double Getvalue(int i, int j) const override;
  // Ignored outside 1..n.
  void Setvalue(int i, int j, double x) override;
  Tdist getelemento(int i, int j) const;
  void setelemento(int i, int j, const Tdist& t);
  // 0 and MissingValue where no pair counts or p-values are kept.
  int getn(int i, int j) const;
  double getprob(int i, int j) const;
  // The 0-based position of stored rows a and b (1-based) in the packed triangle.
  std::int64_t indice(int a, int b) const {
    const std::int64_t g = a < b ? a : b;
    const std::int64_t f = a < b ? b : a;
    return (g - 1) * (2 * std::int64_t{FRows} - g + 2) / 2 + (f - g);
  }
  // 0-based position of the last item of ListaDistancias with that kind, -1 when none.
  int indecedeladistancia(TTipoDistancia tipo) const;

  // --- The matrix interface ----------------------------------------------------------------
  int GetRows() const override { return FRows; }
  int GetColumns() const override { return FColumns; }
  // FCol refilled with column j (all n values); overwritten by the next call.
  TvectorReal& GetCol(int j) override;
  // The triangle for R objects (a second argument is ignored); p-value and pair-count arrays
  // for the kinds that keep them, released otherwise; the identity permutation.
  void dim(int R, int ignorado = 0) override;
  // n without storage: every read is missing until dim.
  void InicializarArchivoDeDistancias(int R);
  void CopiarEn(Tmatriz& a) const override;
  void SetToZero() override;
  double total() const override;
  void vect(TvectorReal& v) const override;
  // Deleting the column of an object and then its row removes the object once, the others
  // keeping their order.
  void DeleteColumn(int k) override;
  void DeleteRow(int k) override;
  void exchangeRowsAndColumns(int i, int j);
  // Moves position actual of the permutation to position a (1-based).
  void ReacomodarFilayColuna(int actual, int a);
  // The inherited operations that would rearrange or decompose stored columns do nothing.
  void ExchangeRows(int, int) override {}
  void ExchangeColumns(int, int) override {}
  bool GInvertir() override { return false; }
  bool Invertir() override { return false; }
  bool Sweep(int) override { return false; }
  void sortby(int) override {}
  void Covarianzas(Tmatriz*) const override {}
  void Correlaciones(Tmatriz*) const override {}

  // --- Dialog binding --------------------------------------------------------------------------
  void SetCheckListDistancias(ListaDeVerificacion* lista);
  void SetrgListaTransformaciones(GrupoDeOpciones* grupo);
  void Setcbdatosestandarizados(CasillaDeVerificacion* casilla);

  // --- Fields ----------------------------------------------------------------------------------
  std::vector<double> FValues;
  std::vector<double> FpValues;
  std::vector<std::int32_t> FnValues;
  TTipoDistancia Tipo = TTipoDistancia::Euclidean;
  int MITransformacion = 0;
  bool Almacenar = true;
  TStatMatrix* data = nullptr;  // not owned
  TStatMatrix invPooled;
  double distanciaminima = 0;
  TStatMatrix matrizdematricesdedistancias;
  std::vector<TMiDistancia> ListaDistancias;
  std::vector<TMiDistancia> ListaSimilitudes;
  std::vector<std::string> ListaTransformaciones;
  double MinimoEnLosDatos = 0;
  bool ejecutarsilenciosamente = false;
  ListaDeVerificacion* FCheckListDistancias = nullptr;
  GrupoDeOpciones* FrgListaTransformaciones = nullptr;
  CasillaDeVerificacion* Fcbdatosestandarizados = nullptr;
  bool MatrizProvistaPorElUsuario = false;
  int itemseleccionado = -1;
  int FRows = 0;
  int FColumns = 0;
  TvectorReal FCol;
  TVectorEntero indices;
  TvectorReal medias;

 private:
  // Two rows of data: values and validity flags, p columns; the row's 0-based number in the
  // copied data, or -1 for a row copied on its own (the direct routines).
  struct Fila {
    const double* v;
    const std::uint8_t* ok;
    int fila = -1;
  };
  // The one pair kernel of calculardistancia, the direct routines and execute, which
  // measures the kinds made of centred sums by bands of pairs instead (the same numbers).
  Tdist Medir(TTipoDistancia tipo, Fila x, Fila y, bool mismaFila, Tdist t) const;
  Tdist Correlacion(TTipoDistancia tipo, Fila x, Fila y, bool mismaFila) const;
  // A pair of copied rows without a missing value uses every column: the correlation kinds
  // then read the rows in place, with the mean and the ranks of each row computed once for
  // all its pairs (the same numbers as gathering the pair's values).
  bool AmbasCompletas(Fila x, Fila y) const;
  double MediaDeFila(int fila) const;
  const std::vector<double>& RangosDeFila(int fila, bool& empates) const;
  Tdist SpearmanDeRangos(std::span<const double> a, bool empatesA, std::span<const double> b,
                         bool empatesB) const;
  TCoefSimilitud coeficientessimilitud(Fila x, Fila y) const;
  double Binario(TTipoDistancia tipo, Fila x, Fila y, bool mismaFila) const;
  double GowerDe(Fila x, Fila y) const;
  double ChiCuadradoDe(Fila x, Fila y) const;
  double MahalanobisDe(Fila x, Fila y) const;
  // Copies data (or the columns of m over the given rows) into the row-major block, with its
  // validity flags and the column statistics; Calcular then fills the triangle.
  void PrepararDatos();
  void PrepararTranspuesta(const Tmatriz& m, const std::vector<int>& filas);
  void Dimensionar(int n, int p);
  void EstadisticasDeColumnas();
  void Calcular();
  // Rows i and j of data copied fresh, for the routines called without execute.
  Tdist Directo(TTipoDistancia tipo, int i, int j);
  // The stored position of logical entry (i, j), -1 outside the matrix or its storage.
  std::int64_t Posicion(int i, int j) const;
  void ClickEnLista();
  void ClickEnGrupo();
  void QuitarObjeto(int k);

  int filas_ = 0;                       // rows of the copied data
  int p_ = 0;                           // columns of the copied data
  std::vector<double> bloque_;          // rows of data, row-major
  std::vector<std::uint8_t> validos_;   // 1 where the value is valid
  std::vector<double> rangos_;          // column ranges (Gower)
  std::vector<std::uint8_t> completa_;  // per copied row, 1 when none of its values is missing
  // Per complete row, filled on first use after each copy.
  mutable std::vector<double> mediaDeFila_;
  mutable std::vector<std::uint8_t> conMedia_;
  mutable std::vector<std::vector<double>> rangosDeFila_;
  mutable std::vector<std::uint8_t> empatesDeFila_;
  // Gathered complete pairs, reused between pairs.
  mutable std::vector<double> xs_, ys_;
  int columnaBorrada_ = 0;  // the object whose column was just deleted
};

}  // namespace corvana
