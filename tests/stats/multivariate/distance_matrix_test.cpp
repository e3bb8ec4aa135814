// The distance matrix against R: storage and permutation, the measure names and lists, every
// computed kind on fixtures with missing values, the Part's rules on small pairs, and the
// cancellation faults that centred sums avoid.
#include "stats/multivariate/distance_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/stats/multivariate/distance_matrix_reference.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace distance_matrix_test {

namespace ref = prueba::referencia_distancias;
using T = TTipoDistancia;

// p-values come from the program's t, normal and chi-square distribution functions, whose
// own accuracy (about 1e-7) bounds theirs; the statistics themselves are held to 1e-12.
constexpr double kPrecisionDeP = 1e-6;

// A matrix of the given rows (row-major); NaN stands for a missing value.
void Llenar(TStatMatrix& m, const std::vector<double>& v, int filas, int cols) {
  m.dim(filas, cols);
  for (int i = 1; i <= filas; ++i)
    for (int j = 1; j <= cols; ++j) {
      // Both indices are 1-based while v is a flat 0-based list, so with cols 3 the cell (2, 1)
      // comes from position 3.
      const double x = v[static_cast<std::size_t>((i - 1) * cols + j - 1)];
      // R's fixtures write a gap as NaN, but the matrix marks it with MissingValue, which, unlike
      // NaN, compares equal to itself and can be tested with ==.
      m.Setvalue(i, j, std::isnan(x) ? MissingValue : x);
    }
}

void Cerca(double esperado, double obtenido, double tolerancia, const std::string& donde) {
  if (std::isnan(esperado)) {
    EXPECT_EQ(obtenido, MissingValue) << donde;
    return;
  }
  EXPECT_NEAR(obtenido, esperado, tolerancia * std::max(1.0, std::abs(esperado))) << donde;
}

// Compares the lower triangle of d (diagonal included unless sinDiagonal) with R's.
void ComoR(const TDistancia& d, const std::vector<double>& r, const std::string& nombre,
           bool sinDiagonal = false, double tolerancia = 1e-12) {
  // k walks R's triangle row by row in step with (i, j): (1,1) is 0, (2,1) is 1, (2,2) is 2, (3,1)
  // is 3.
  std::size_t k = 0;
  for (int i = 1; i <= d.GetRows(); ++i)
    for (int j = 1; j <= i; ++j, ++k) {
      // The skip still advances k, because the increment sits in the loop header. R's list must
      // therefore hold a place for each diagonal cell even when the diagonal is not compared.
      if (sinDiagonal && i == j) continue;
      // at() throws if the reference is shorter than the triangle, so a fixture of the wrong size
      // fails instead of reading past its end.
      Cerca(r.at(k), d.Getvalue(i, j), tolerancia,
            nombre + " (" + std::to_string(i) + "," + std::to_string(j) + ")");
    }
}

// Runs one measure on one data set as soon as it is built, so a test only reads the results. The
// matrix and the distance live together because d keeps a pointer to datos; a copy of this struct
// would still point at the data of the original, so build it in place and do not copy it.
struct Ejecutada {
  TStatMatrix datos;
  TDistancia d;
  // inversa: the inverse pooled covariance (cols x cols) of Mahalanobis.
  Ejecutada(const std::vector<double>& v, int filas, int cols, T tipo, int transformacion = 0,
            const std::vector<double>* inversa = nullptr, bool silenciosa = true) {
    Llenar(datos, v, filas, cols);
    // Everything from here to execute() is input to the run, so a new setting has to be assigned
    // before that call. The address stays valid for d's whole life, as datos is declared first and
    // so destroyed last.
    d.data = &datos;
    d.Tipo = tipo;
    d.MITransformacion = transformacion;
    d.ejecutarsilenciosamente = silenciosa;
    // The inverse is square in the number of variables, not of rows: 3 x 3 for a data set of 5
    // rows and 3 columns.
    if (inversa != nullptr) Llenar(d.invPooled, *inversa, cols, cols);
    d.execute();
  }
};

// --- Storage ----------------------------------------------------------------------------------

TEST(DistanciaAlmacen, PosicionesDelTrianguloEnSesentaYCuatroBits) {
  TDistancia d;
  // Five items need 5 * 6 / 2 = 15 cells, diagonal included. Row 1 takes positions 0 to 4, so
  // (2,2) lands on 5 and (5,5) on 14, and (1,5) and (5,1) share one cell.
  d.dim(5);
  EXPECT_EQ(d.indice(1, 1), 0);
  EXPECT_EQ(d.indice(1, 5), 4);
  EXPECT_EQ(d.indice(5, 1), 4);
  EXPECT_EQ(d.indice(2, 2), 5);
  EXPECT_EQ(d.indice(5, 5), 14);
  EXPECT_EQ(d.FValues.size(), 15u);
  // 65536 is the first size whose triangle outgrows a signed 32-bit index: its last position is
  // 2147516415, while 65535 items end at 2147450879. The call sets the size without the storage,
  // which would take about 17 GB of doubles.
  d.InicializarArchivoDeDistancias(65536);
  // The LL suffix makes the expected product 64-bit too; as plain 32-bit ints, 65536 * 65537 would
  // overflow before the division.
  EXPECT_EQ(d.indice(65536, 65536), 65536LL * 65537 / 2 - 1);
  EXPECT_GT(d.indice(65536, 65536), 2147483647LL);
  // Without storage every read is missing.
  EXPECT_EQ(d.Getvalue(65536, 65536), MissingValue);
}

TEST(DistanciaAlmacen, FueraDeRangoLeeFaltanteYNoEscribe) {
  TDistancia d;
  // The kind is set before dim because dim sizes the storage for p and n according to it; Pearson
  // needs both.
  d.Tipo = T::Pearson;
  d.dim(3);
  // Written as (2,3) and read back as (3,2): a symmetric pair is one stored cell.
  d.Setvalue(2, 3, 7.5);
  EXPECT_EQ(d.Getvalue(3, 2), 7.5);
  // The snapshot shows that a rejected write does not land in some other cell. Indices 0 and 4 are
  // the nearest ones outside the valid range 1 to 3.
  const std::vector<double> antes = d.FValues;
  d.Setvalue(0, 1, 1);
  d.Setvalue(4, 1, 1);
  d.setelemento(1, 4, {9, 0.5, 3});
  EXPECT_EQ(d.FValues, antes);
  for (auto [i, j] : {std::pair{0, 1}, {1, 4}, {-1, -1}}) {
    EXPECT_EQ(d.Getvalue(i, j), MissingValue);
    const Tdist t = d.getelemento(i, j);
    EXPECT_EQ(t.value, MissingValue);
    EXPECT_EQ(t.p, MissingValue);
    EXPECT_EQ(t.n, 0);
  }
  // The fields go in the order value, p, n, and p and n are symmetric just as the value is.
  d.setelemento(1, 2, {0.25, 0.04, 11});
  EXPECT_EQ(d.getprob(2, 1), 0.04);
  EXPECT_EQ(d.getn(2, 1), 11);
  // A kind without p-values releases them: p missing and n 0.
  d.Tipo = T::Euclidean;
  // dim is called again after the change of kind, and from then on FpValues is empty. The write
  // that follows is still accepted, but its p and n are dropped.
  d.dim(3);
  EXPECT_TRUE(d.FpValues.empty());
  d.setelemento(1, 2, {0.25, 0.04, 11});
  EXPECT_EQ(d.getprob(1, 2), MissingValue);
  EXPECT_EQ(d.getn(1, 2), 0);
}

// Reordering changes the mapping from logical to stored positions and leaves FValues alone, so
// moving an item costs no copying of distances. Readers have to go through Getvalue, CopiarEn,
// vect or GetCol to see the new order.
TEST(DistanciaAlmacen, ReordenarMueveSoloLosIndices) {
  Ejecutada e(ref::M, 5, 3, T::Euclidean);
  TDistancia& d = e.d;
  const std::vector<double> triangulo = d.FValues;
  Tmatriz antes;
  // The full matrix is copied out before any move, as the reference that the permuted reads are
  // looked up in.
  d.CopiarEn(antes);
  d.ReacomodarFilayColuna(1, 4);   // 1 2 3 4 5 -> 2 3 4 1 5
  d.exchangeRowsAndColumns(1, 5);  // -> 5 3 4 1 2
  EXPECT_EQ(d.FValues, triangulo);
  // The stored item found at each logical position after both moves: logical 1 is item 5, logical
  // 4 is item 1.
  const int orden[] = {5, 3, 4, 1, 2};
  Tmatriz despues;
  d.CopiarEn(despues);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j)
      EXPECT_EQ(despues.Getvalue(i, j), antes.Getvalue(orden[i - 1], orden[j - 1]));
  TvectorReal v;
  d.vect(v);
  // vect lays the matrix out in logical order and is read from 1: position 2 * 5 + 4 = 14 is row
  // 3, column 4, which holds items 4 and 1.
  EXPECT_EQ(v.Getvalue(2 * 5 + 4), antes.Getvalue(4, 1));
  // Logical column 2 is item 3 and its fourth entry is item 1, so a single column follows the
  // permutation as well.
  EXPECT_EQ(d.GetCol(2).Getvalue(4), antes.Getvalue(3, 1));
}

TEST(DistanciaAlmacen, BorrarColumnaYFilaQuitaElObjetoUnaVez) {
  Ejecutada e(ref::M, 5, 3, T::Euclidean);
  TDistancia& d = e.d;
  // The swap makes logical and stored order differ before the deletion, so a delete that confused
  // the two for the remaining items would show up below.
  d.exchangeRowsAndColumns(1, 2);  // logical 1 2 3 4 5 = stored 2 1 3 4 5
  Tmatriz antes;
  d.CopiarEn(antes);
  // A symmetric matrix loses an item with its row and its column, and callers ask for both. The
  // pair of calls must remove one item: 4 remain, with 4 * 5 / 2 = 10 cells. Removing one per call
  // would leave 3 items and 6 cells.
  d.DeleteColumn(3);
  d.DeleteRow(3);
  ASSERT_EQ(d.GetRows(), 4);
  ASSERT_EQ(d.FValues.size(), 10u);
  // Logical positions that survive, in their earlier order; antes was copied after the swap, so no
  // further mapping is needed.
  const int quedan[] = {1, 2, 4, 5};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      EXPECT_EQ(d.Getvalue(i, j), antes.Getvalue(quedan[i - 1], quedan[j - 1]));
}

TEST(DistanciaAlmacen, DobleCentradoComoR) {
  Ejecutada e(ref::M, 5, 3, T::Euclidean);
  e.d.CentrarPorFilasyColumnas();
  ComoR(e.d, ref::DobleCentrado, "centrado");
  // Double centring makes each row sum to zero, which checks the result independently of R's
  // numbers; one row is enough as a sample.
  double total = 0;
  for (int j = 1; j <= 5; ++j) total += e.d.Getvalue(2, j);
  EXPECT_NEAR(total, 0, 1e-12);
}

// --- Kinds and names --------------------------------------------------------------------------

TEST(DistanciaTipos, ListasNombresYTransformaciones) {
  // concordancia has to remain the last kind, as the count is one past its ordinal. The fixed
  // ordinals below catch a kind inserted in the middle, which would shift those after it.
  EXPECT_EQ(Ordinal(T::concordancia), NumeroDeTiposDeDistancia - 1);
  EXPECT_EQ(Ordinal(T::DExcoffier), 26);
  EXPECT_EQ(Ordinal(T::Mahalanobis), 31);
  EXPECT_EQ(Ordinal(T::SimpleMatch), 37);
  EXPECT_EQ(Ordinal(T::pChiCuadrado), 53);
  TDistancia d;
  // The order matters as much as the text, since measures are also addressed by their position in
  // these lists.
  const std::vector<std::string> distancias = {"Manhattan",
                                               "Manhattan promedio",
                                               "Euclidea",
                                               "Euclidea^2",
                                               "Gower",
                                               "Euclídea promedio",
                                               "Bray-Curtis",
                                               "Bray-Curtis promedio(Camberra)",
                                               "Correlación de Pearson",
                                               "Correlación de Spearman",
                                               "Simple Matching",
                                               "Positive Matching",
                                               "Jaccard",
                                               "Anderberg",
                                               "Rogers y Tanimoto",
                                               "Ochiai",
                                               "Dice",
                                               "Kulczynski 1",
                                               "Braun Blanquet",
                                               "Hamman",
                                               "Sokal Sneath 1",
                                               "Sokal Sneath 2",
                                               "Sokal Sneath 3",
                                               "Coeficiente Phi",
                                               "Yule Kendall",
                                               "Excoffier"};
  const std::vector<std::string> similitudes = {"Correlación de Pearson",
                                                "Correlación de Spearman",
                                                "Concordancia",
                                                "Suma de Cuadrados",
                                                "Covarianzas",
                                                "Tau de Kendal",
                                                "Simple Matching",
                                                "Positive Matching",
                                                "Jaccard",
                                                "Gower",
                                                "Anderberg",
                                                "Rogers y Tanimoto",
                                                "Ochiai",
                                                "Dice",
                                                "Kulczynski 1",
                                                "Braun Blanquet",
                                                "Hamman",
                                                "Sokal Sneath 1",
                                                "Sokal Sneath 2",
                                                "Sokal Sneath 3",
                                                "Coeficiente Phi",
                                                "Yule Kendall"};
  // The sizes are asserted first because the loops below index both lists by the same k.
  ASSERT_EQ(d.ListaDistancias.size(), distancias.size());
  ASSERT_EQ(d.ListaSimilitudes.size(), similitudes.size());
  for (std::size_t k = 0; k < distancias.size(); ++k)
    EXPECT_EQ(d.ListaDistancias[k].nombre, distancias[k]) << k;
  for (std::size_t k = 0; k < similitudes.size(); ++k)
    EXPECT_EQ(d.ListaSimilitudes[k].nombre, similitudes[k]) << k;
  // Both lists show the same label for different kinds, so the name alone does not identify one:
  // "Jaccard" is DJaccard here and a plain coefficient among the similarities.
  EXPECT_EQ(d.ListaDistancias[12].Ftipo, T::DJaccard);
  EXPECT_EQ(d.ListaDistancias[18].Ftipo, T::DBraun_Blanquet);
  EXPECT_EQ(d.ListaSimilitudes[9].Ftipo, T::Gower);
  // The position counts from 0 within the distance list, and -1 answers for a kind that is not in
  // it, such as Mahalanobis.
  EXPECT_EQ(d.indecedeladistancia(T::Euclidean), 2);
  EXPECT_EQ(d.indecedeladistancia(T::Mahalanobis), -1);
  // The position in this list is the code passed to transformacion and kept in MITransformacion: 1
  // is "1-S", 7 is "1-abs(S)".
  EXPECT_EQ(d.ListaTransformaciones,
            (std::vector<std::string>{"Identidad", "1-S", "sqrt(1-S)", "-log(S)", "1/S-1",
                                      "sqrt(2(1-S))", "1-(S+1)/2", "1-abs(S)", "1/(S+1)"}));
  d.Tipo = T::Dpearson1;
  d.MITransformacion = 7;
  EXPECT_EQ(d.getname(), "Correlación de Pearson (1-abs(S))");
  // MITransformacion is still 7 here, yet no suffix appears: the transformation is shown for
  // Dpearson1 but not for these two kinds.
  d.Tipo = T::SquaredEuclidean;
  EXPECT_EQ(d.getname(), "Euclidea^2");
  d.Tipo = T::Gower;
  EXPECT_EQ(d.getname(), "Gower");
  d.Tipo = T::Dpearson2;
  EXPECT_EQ(d.getname(), "");
  // Default transformations.
  const std::pair<T, int> defecto[] = {
      {T::Dpearson1, 7},    {T::Dspearman1, 7},    {T::DSimpleMatch, 2},   {T::DDice, 2},
      {T::DKulczynski2, 2}, {T::DKulczynski1, 8},  {T::DHamman, 6},        {T::DYuleKendall, 6},
      {T::DDGOWER, 2},      {T::DSokalSneath3, 2}, {T::DCoeficientePhi, 6}};
  for (auto [tipo, t] : defecto) {
    TMiDistancia m;
    // 4 is the default of none of the listed kinds, so finding it afterwards would mean SetTipo
    // had assigned nothing.
    m.Ftransformacion = 4;
    m.SetTipo(tipo);
    EXPECT_EQ(m.Ftransformacion, t) << Ordinal(tipo);
  }
  TMiDistancia m;
  m.Ftransformacion = 4;
  // Manhattan has no default transformation, so choosing it keeps whatever code was there before.
  m.SetTipo(T::Manhattan);
  EXPECT_EQ(m.Ftransformacion, 4);
}

TEST(DistanciaTipos, TransformacionesFueraDeSuDominioDanFaltante) {
  // By hand: sqrt(1 - 0.75) = 0.5, then 1 - (0.5 + 1) / 2 = 0.25, then 1 - |-0.5| = 0.5. These are
  // exact in binary, so plain equality is fair.
  EXPECT_EQ(transformacion(2, 0.75), 0.5);
  EXPECT_EQ(transformacion(6, 0.5), 0.25);
  EXPECT_EQ(transformacion(7, -0.5), 0.5);
  // Each pair leaves the formula's domain: a root of a negative number (codes 2 and 5), a
  // logarithm of zero or less (3), or a division by zero (4 and 8). The last shows that the
  // identity passes a missing value on.
  for (auto [t, s] :
       {std::pair{2, 1.5}, {3, 0.0}, {3, -1.0}, {4, 0.0}, {5, 2.0}, {8, -1.0}, {0, MissingValue}})
    EXPECT_EQ(transformacion(t, s), MissingValue) << t << " " << s;
}

// --- Against R --------------------------------------------------------------------------------

TEST(DistanciaComoR, DistanciasCuantitativas) {
  // The transformation is given per case because Gower's distance comes from a similarity and
  // needs 1-S to match R, while the others are distances already and use the identity.
  const struct {
    T tipo;
    int transformacion;
    const std::vector<double>& r;
    const char* nombre;
  } casos[] = {{T::Euclidean, 0, ref::Euclidea, "Euclidea"},
               {T::SquaredEuclidean, 0, ref::EuclideaCuadrado, "Euclidea^2"},
               {T::AverageEuclidean, 0, ref::EuclideaPromedio, "Euclidea promedio"},
               {T::Manhattan, 0, ref::ManhattanR, "Manhattan"},
               {T::AverageManhattan, 0, ref::ManhattanPromedio, "Manhattan promedio"},
               {T::BrayCurtis, 0, ref::BrayCurtisR, "Bray-Curtis"},
               {T::Canberra, 0, ref::BrayCurtisPromedio, "Bray-Curtis promedio"},
               {T::DDGOWER, 1, ref::GowerUnoMenosS, "Gower 1-S"}};
  for (const auto& c : casos) {
    Ejecutada e(ref::X, ref::XFilas, ref::XColumnas, c.tipo, c.transformacion);
    ComoR(e.d, c.r, c.nombre);
  }
}

TEST(DistanciaComoR, MahalanobisYChiCuadrado) {
  // The inverse covariance comes from the reference, so this checks the quadratic form alone and
  // not the inversion.
  Ejecutada m(ref::M, 5, 3, T::Mahalanobis, 0, &ref::InversaDeS);
  ComoR(m.d, ref::MahalanobisR, "Mahalanobis");
  Ejecutada chi(ref::Conteos, 4, 4, T::ChiCuadrado);
  ComoR(chi.d, ref::ChiCuadradoR, "chi", true);
  // The p-value gets the looser tolerance because it passes through the chi-square distribution
  // function; the statistic just above is held to 1e-12.
  Ejecutada p(ref::Conteos, 4, 4, T::pChiCuadrado);
  ComoR(p.d, ref::pChiCuadradoR, "p chi", true, kPrecisionDeP);
}

TEST(DistanciaComoR, CoeficientesBinarios) {
  const struct {
    T tipo;
    const std::vector<double>& r;
  } casos[] = {{T::SimpleMatch, ref::BinSimpleMatch},
               {T::PositiveMatch, ref::BinPositiveMatch},
               {T::Jaccard, ref::BinJaccard},
               {T::RogersTanimoto, ref::BinRogersTanimoto},
               {T::Ochiai, ref::BinOchiai},
               {T::Dice, ref::BinDice},
               {T::Kulczynski1, ref::BinKulczynski1},
               {T::Kulczynski2, ref::BinKulczynski2},
               {T::Braun_Blanquet, ref::BinBraun_Blanquet},
               {T::Hamman, ref::BinHamman},
               {T::CoeficientePhi, ref::BinCoeficientePhi},
               {T::YuleKendall, ref::BinYuleKendall},
               {T::Anderberg, ref::BinAnderberg},
               {T::SokalSneath1, ref::BinSokalSneath1},
               {T::SokalSneath2, ref::BinSokalSneath2},
               {T::SokalSneath3, ref::BinSokalSneath3},
               {T::DExcoffier, ref::BinExcoffier}};
  // The transformation stays at 0, so the raw coefficient is compared even where the kind belongs
  // to the distance list.
  for (const auto& c : casos) {
    Ejecutada e(ref::B, ref::BFilas, ref::BColumnas, c.tipo);
    ComoR(e.d, c.r, NombreDelTipo(c.tipo), true);
  }
  // The distance kinds transform the same coefficients: 1 - Jaccard, sqrt(1 - Dice).
  Ejecutada j(ref::B, ref::BFilas, ref::BColumnas, T::DJaccard, 1);
  Ejecutada s(ref::B, ref::BFilas, ref::BColumnas, T::DDice, 2);
  // Position 3 of the row-by-row triangle is (3,1), after (1,1), (2,1) and (2,2).
  EXPECT_NEAR(j.d.Getvalue(3, 1), 1 - ref::BinJaccard[3], 1e-15);
  EXPECT_NEAR(s.d.Getvalue(3, 1), std::sqrt(1 - ref::BinDice[3]), 1e-15);
}

TEST(DistanciaComoR, CorrelacionesConValorPYPares) {
  // The items correlated are the rows of Rx and the columns are the observations, so the triangle
  // has RFilas rows and n can reach RColumnas at most.
  Ejecutada pearson(ref::Rx, ref::RFilas, ref::RColumnas, T::Pearson);
  ComoR(pearson.d, ref::PearsonR, "Pearson", true);
  Ejecutada spearman(ref::Rx, ref::RFilas, ref::RColumnas, T::Spearman);
  ComoR(spearman.d, ref::SpearmanR, "Spearman", true);
  Ejecutada kendall(ref::Rx, ref::RFilas, ref::RColumnas, T::taubKendal);
  ComoR(kendall.d, ref::KendallR, "Kendall", true);
  Ejecutada cov(ref::Rx, ref::RFilas, ref::RColumnas, T::Covarianza);
  ComoR(cov.d, ref::CovarianzaR, "Covarianza");
  Ejecutada sc(ref::Rx, ref::RFilas, ref::RColumnas, T::sumadecuadrados);
  ComoR(sc.d, ref::SumaDeCuadradosR, "Suma de cuadrados");
  Ejecutada con(ref::Rx, ref::RFilas, ref::RColumnas, T::concordancia);
  ComoR(con.d, ref::ConcordanciaR, "Concordancia", true);
  std::size_t k = 0;
  for (int i = 1; i <= ref::RFilas; ++i)
    for (int j = 1; j <= i; ++j, ++k) {
      if (i == j) continue;
      const std::string donde = std::to_string(i) + "," + std::to_string(j);
      Cerca(ref::PearsonP[k], pearson.d.getprob(i, j), kPrecisionDeP, "p Pearson " + donde);
      Cerca(ref::SpearmanP[k], spearman.d.getprob(i, j), kPrecisionDeP, "p Spearman " + donde);
      // The covariance reports Pearson's p, since a covariance is zero exactly when the
      // correlation is.
      Cerca(ref::PearsonP[k], cov.d.getprob(i, j), kPrecisionDeP, "p covarianza " + donde);
      EXPECT_EQ(pearson.d.getn(i, j), ref::ParesN[k]) << donde;
      EXPECT_EQ(spearman.d.getn(i, j), ref::ParesN[k]) << donde;
      EXPECT_EQ(cov.d.getn(i, j), ref::ParesN[k]) << donde;
      // The direct routines give what execute stored.
      EXPECT_EQ(pearson.d.APearson(i, j).value, pearson.d.Getvalue(i, j)) << donde;
      EXPECT_EQ(pearson.d.ACovarianza(i, j).value, cov.d.Getvalue(i, j)) << donde;
      EXPECT_EQ(pearson.d.Aspearman(i, j).p, spearman.d.getprob(i, j)) << donde;
      EXPECT_EQ(pearson.d.AConcordancia(i, j).value, con.d.Getvalue(i, j)) << donde;
    }
  // A correlation of 1 would divide by zero in the t statistic, so a row against itself must come
  // back with p 0 directly.
  const Tdist diagonal = pearson.d.APearson(1, 1);
  EXPECT_EQ(diagonal.value, 1);
  EXPECT_EQ(diagonal.p, 0);
  EXPECT_EQ(diagonal.n, ref::RColumnas - 1);
}

// Sums centred on the pair's means: a large common offset does not cancel the correlation.
TEST(DistanciaComoR, CorrelacionConDesplazamientoGrande) {
  // With raw sums, values near 1e8 would have squares near 1e16, where neighbouring doubles are 2
  // apart and the variance is lost in the rounding.
  for (auto [datos, r] : {std::pair{&ref::Desplazado6, ref::PearsonDesplazado6},
                          {&ref::Desplazado7, ref::PearsonDesplazado7}}) {
    Ejecutada e(*datos, 2, 10, T::Pearson);
    // The tolerance is wider than elsewhere because the offset already costs digits in the data
    // themselves, before any sum is formed.
    EXPECT_NEAR(e.d.Getvalue(2, 1), r, 1e-9);
    Ejecutada c(*datos, 2, 10, T::concordancia);
    EXPECT_GT(c.d.Getvalue(2, 1), 0.99);
  }
}

TEST(DistanciaComoR, KendallConEmpatesEsTauB) {
  std::vector<double> v = ref::KendallX;
  // Appending Y after X gives two rows of 8 in row-major order, so the pair compared is (2,1).
  v.insert(v.end(), ref::KendallY.begin(), ref::KendallY.end());
  Ejecutada e(v, 2, 8, T::taubKendal);
  EXPECT_NEAR(e.d.Getvalue(2, 1), ref::KendallTauB, 1e-14);
  // Ties reduce the denominator of tau-b but not n, which still counts all 8 observations.
  EXPECT_EQ(e.d.getn(2, 1), 8);
}

// --- The rules on small pairs -----------------------------------------------------------------

TEST(DistanciaReglas, CasosLimite) {
  constexpr double F = MissingValue;
  // Values are the two rows in sequence. For kinds without p-values, the p and n given here are
  // placeholders that the check ignores. In the two-pair Pearson case, (1,3) and (2,5) lie on a
  // line, so r is 1 with n - 2 = 0 degrees of freedom and no p can exist.
  const struct {
    T tipo;
    std::vector<double> filas;  // two rows
    int i, j;
    double valor, p;
    int n;
  } casos[] = {
      // A constant row under Pearson: value 0, p 1.
      {T::Pearson, {2, 2, 2, 2, 1, 3, 5, 7}, 1, 2, 0, 1, 4},
      // Two pairs: no p.
      {T::Pearson, {1, 2, F, 3, 5, F}, 1, 2, 1, F, 2},
      {T::Spearman, {1, 2, 5, 3}, 1, 2, -1, F, 2},
      // Ochiai of a row with itself; Jaccard of an all-absent row with itself.
      {T::Ochiai, {0, 0, 0, 1, 1, 1}, 1, 1, 1, 0, 0},
      {T::Jaccard, {0, 0, 0, 1, 1, 1}, 1, 1, 0, 0, 0},
      // Bray-Curtis shifts by the data minimum: (-1, 2) and (1, 0) give 4/6.
      {T::BrayCurtis, {-1, 2, 1, 0}, 1, 2, 4.0 / 6, 0, 0},
      // No complete column: undefined, not identical.
      {T::SquaredEuclidean, {1, F, F, 2}, 1, 2, F, 0, 0},
      {T::Manhattan, {1, F, F, 2}, 1, 2, F, 0, 0},
      {T::DExcoffier, {1, F, F, 2}, 1, 2, F, 0, 0},
      {T::Euclidean, {1, F, F, 2}, 1, 2, F, 0, 0},
      {T::DDGOWER, {1, F, F, 2}, 1, 2, F, 0, 0},
      // Covariance of fewer than two pairs: value 0 and no p.
      {T::Covarianza, {1, F, F, 2}, 1, 2, 0, F, 0},
      // Kendall with one variable constant: no tau.
      {T::taubKendal, {1, 1, 1, 1, 2, 3}, 1, 2, F, 1, 3},
      // A chi-square of one column has no p.
      {T::pChiCuadrado, {3, 4}, 1, 2, F, 0, 0},
  };
  for (const auto& c : casos) {
    // The two rows share the list equally, so 8 values mean 4 columns.
    const int cols = static_cast<int>(c.filas.size()) / 2;
    std::vector<double> v = c.filas;
    for (double& x : v)
      if (x == F) x = std::nan("");
    // Gower runs with 1-S here, so the case also shows that a missing similarity stays missing
    // through the transformation.
    Ejecutada e(v, 2, cols, c.tipo, c.tipo == T::DDGOWER ? 1 : 0);
    const Tdist t = e.d.getelemento(c.i, c.j);
    const std::string donde =
        NombreDelTipo(c.tipo) + " " + std::to_string(c.i) + "," + std::to_string(c.j);
    EXPECT_NEAR(t.value, c.valor, 1e-14) << donde;
    // Kinds that store no p or n must answer missing and 0, whatever the case lists.
    if (RequierePvaloryN(c.tipo)) {
      EXPECT_NEAR(t.p, c.p, 1e-12) << donde;
      EXPECT_EQ(t.n, c.n) << donde;
    } else {
      EXPECT_EQ(t.p, F) << donde;
      EXPECT_EQ(t.n, 0) << donde;
    }
  }
}

TEST(DistanciaReglas, UmbralDeColumnaConstanteYLeida) {
  // Column 1 is constant (threshold 0, so 5 is present); column 2's threshold is its mean 1.
  Ejecutada e({5, 0, 5, 2}, 2, 2, T::SimpleMatch);
  // After the run, medias holds the thresholds for presence, which are not plain means: column 1
  // averages 5 but stores 0.
  EXPECT_EQ(e.d.medias.Getvalue(1), 0);
  EXPECT_EQ(e.d.medias.Getvalue(2), 1);
  EXPECT_EQ(e.d.Getvalue(1, 2), 0.5);  // present in both at 1; 0 absent against 2 present
  // The user's lower triangle becomes the full symmetric matrix.
  const double N = std::nan("");
  // The cells above the diagonal go in as missing and are read back from their mirror cells, as
  // (1,2) from (2,1).
  Ejecutada l({0, N, N, 3, 0, N, 4, 5, 0}, 3, 3, T::Leida);
  EXPECT_EQ(l.d.Getvalue(1, 2), 3);
  EXPECT_EQ(l.d.Getvalue(3, 1), 4);
  EXPECT_EQ(l.d.Getvalue(2, 3), 5);
  // The minimum skips the diagonal; otherwise its zeros would win over 3.
  EXPECT_EQ(l.d.distanciaminima, 3);
  // One row leaves no off-diagonal value.
  Ejecutada uno({1, 2, 3}, 1, 3, T::Euclidean);
  // 1e30 is the starting value of the search for the minimum and remains when there is no pair to
  // compare, so a caller must not take it for a distance.
  EXPECT_EQ(uno.d.distanciaminima, 1e30);
  EXPECT_EQ(uno.d.FValues.size(), 1u);
}

// The window is captioned with the measure's name and moves once per row; a silent run
// shows none.
TEST(DistanciaReglas, ProgresoConElNombreDeLaMedida) {
  // The recorder has to exist before the runs whose progress calls it collects.
  prueba::UiDePrueba ui;
  { Ejecutada silenciosa(ref::M, 5, 3, T::Euclidean); }
  // A reference, not a copy, so the calls of the second run appear in it. The log is not cleared
  // in between, which is why the silent run has to be checked first.
  const std::vector<std::string>& p = ui.ui.progreso;
  EXPECT_EQ(std::find(p.begin(), p.end(), "Mostrar()"), p.end());
  // nullptr only fills the place of the inverse covariance, to reach the last argument that turns
  // the progress window on.
  Ejecutada e(ref::M, 5, 3, T::Dpearson1, 7, nullptr, false);
  // A row's correlation with itself is 1, and 1 - |1| = 0, so the diagonal goes through the
  // transformation too.
  EXPECT_NEAR(e.d.Getvalue(2, 2), 0, 1e-15);
  EXPECT_NE(std::find(p.begin(), p.end(), "Mostrar()"), p.end());
  // The caption is getname() followed by three dots, so a change in the measure's name or suffix
  // shows here as well.
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarTitulo(Correlación de Pearson (1-abs(S))...)"),
            p.end());
  // The range ends at 5, the number of rows in M.
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarRango(1,0,5)"), p.end());
}

}  // namespace distance_matrix_test
}  // namespace corvana
