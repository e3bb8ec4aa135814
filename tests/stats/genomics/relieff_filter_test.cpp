#include "stats/genomics/relieff_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stats/genomics/replicate_groups.h"
#include "tests/stats/genomics/relieff_reference.h"

namespace corvana::relieff_filter_test {

namespace ref = prueba::referencia_relieff;
using T = TTipoDistancia;

// The hand fixture of relieff_reference.R: six cases by rows, the third column category codes.
const std::vector<double> kMano = {1.0, 2.5, 10, 2.0, 0.5, 20, 1.5, 3.0, 10,
                                   4.0, 1.0, 30, 5.5, 2.0, 20, 4.5, 0.0, 10};

void Llenar(TStatMatrix& m, const std::vector<double>& porFilas, int columnas) {
  const int filas = static_cast<int>(porFilas.size()) / columnas;
  m.dim(filas, columnas);
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j)
      m.Setvalue(i + 1, j + 1, porFilas[static_cast<std::size_t>(i * columnas + j)]);
}

// The weights in column order (execute reorders them with the names "0", "1", ...).
std::vector<double> PesosPorColumna(TFiltroRelief& f, int columnas) {
  std::vector<std::string> nombres;
  for (int a = 0; a < columnas; ++a) nombres.push_back(std::to_string(a));
  std::vector<double> W;
  f.execute(W, nombres);
  std::vector<double> porColumna(static_cast<std::size_t>(columnas));
  for (int q = 0; q < columnas; ++q) porColumna[static_cast<std::size_t>(std::stoi(nombres[q]))] = W[q];
  for (int q = 1; q < columnas; ++q) EXPECT_GE(W[q - 1], W[q]) << "largest first";
  return porColumna;
}

void Cerca(const std::vector<double>& esperado, const std::vector<double>& obtenido) {
  ASSERT_EQ(esperado.size(), obtenido.size());
  for (std::size_t a = 0; a < esperado.size(); ++a)
    EXPECT_NEAR(esperado[a], obtenido[a], 1e-12) << "variable " << a;
}

struct Caso {
  const char* nombre;
  const std::vector<double>* datos;
  int columnas;
  std::vector<int> clases;
  std::vector<bool> categorica;
  T tipo;
  int transformacion;
  bool estandarizar;
  const std::vector<double>* esperado;
};

TEST(FiltroRelief, PesosComoLosDeR) {
  const std::vector<int> especie = ref::IrisEspecie;
  const std::vector<Caso> casos = {
      {"dos clases, una categórica", &kMano, 3, {0, 0, 0, 1, 1, 1}, {false, false, true},
       T::Euclidean, 0, false, &ref::ManoDosClases},
      // The case alone in its class finds no neighbour of its own class.
      {"una clase de un solo caso", &kMano, 3, {0, 0, 0, 1, 1, 2}, {false, false, true},
       T::Euclidean, 0, false, &ref::ManoClaseSola},
      // The codes 10, 20, 30 read as numbers give 0, 1/4 or 1, as categories 0 or 1.
      {"códigos leídos como números", &kMano, 3, {0, 0, 0, 1, 1, 1}, {}, T::Euclidean, 0, false,
       &ref::ManoNumerica},
      // The Gower distance of the measure list, sqrt(1 - S): the square root of daisy's
      // Gower distance, rounded as the program rounds it (iris has many equal distances).
      {"iris, Gower", &ref::Iris, 4, especie, {}, T::DDGOWER, 2, false, &ref::IrisGower},
      {"iris, euclídea estandarizada", &ref::Iris, 4, especie, {}, T::Euclidean, 0, true,
       &ref::IrisEuclideaEstandarizada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TStatMatrix datos;
    Llenar(datos, *c.datos, c.columnas);
    if (c.estandarizar)
      for (int a = 1; a <= c.columnas; ++a) datos.GetCol(a).Estandarizar();
    TFiltroRelief f;
    f.data = &datos;
    f.distancias.Tipo = c.tipo;
    f.distancias.MITransformacion = c.transformacion;
    f.indicetrat = c.clases;
    f.categorica = c.categorica;
    Cerca(*c.esperado, PesosPorColumna(f, c.columnas));
  }
}

// Equal weights keep the column order; a constant column weighs 0, never not-a-number.
TEST(FiltroRelief, EmpatesYColumnaConstante) {
  TStatMatrix datos;
  // Columns 1 and 3 are the same, column 2 constant.
  Llenar(datos, {1, 7, 1, 2, 7, 2, 5, 7, 5, 6, 7, 6}, 3);
  TFiltroRelief f;
  f.data = &datos;
  f.indicetrat = {0, 0, 1, 1};
  std::vector<std::string> nombres = {"a", "b", "c"};
  std::vector<double> W;
  f.execute(W, nombres);
  EXPECT_EQ((std::vector<std::string>{"a", "c", "b"}), nombres);
  ASSERT_EQ(3u, W.size());
  EXPECT_EQ(W[0], W[1]);
  EXPECT_EQ(0.0, W[2]);
}

TEST(FiltroRelief, CantidadRetenida) {
  const struct {
    double pct;
    int n, esperado;
  } casos[] = {{5, 3, 1}, {5, 10, 1}, {5, 20000, 1000}, {50, 5, 2}, {100, 7, 7}, {30, 5, 2}};
  for (const auto& c : casos)
    EXPECT_EQ(c.esperado, CantidadRetenida(c.pct, c.n)) << c.pct << "% of " << c.n;
}

// --- The replicate groups of the arrays ---------------------------------------------------------

TEST(GruposDeRepeticiones, EtiquetasDesdeElTexto) {
  const struct {
    const char* texto;
    int k;
    std::vector<std::string> etiquetas;
  } casos[] = {
      {"2", 6, {"1", "1", "2", "2", "3", "3"}},
      {"2", 5, {"1", "1", "2", "2", "3"}},
      {"2,3", 6, {"1", "1", "2", "2", "2", "3"}},
      {"2;3", 6, {"1", "1", "2", "2", "2", "3"}},
      {"2-3", 6, {"1", "1", "2", "2", "2", "3"}},
      {" 2 3 ", 6, {"1", "1", "2", "2", "2", "3"}},
      {"2,x,3", 6, {"1", "1", "2", "2", "2", "3"}},
      {"4,3", 6, {"1", "1", "1", "1", "", ""}},
      {"4", 4, {"", "", "", ""}},
      {"0,2", 4, {"", "", "", ""}},
      {"", 3, {"", "", ""}},
      {"a", 3, {"", "", ""}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(c.etiquetas, EtiquetasDeGrupos(TamanosDeGrupos(c.texto), c.k)) << '"' << c.texto << '"';
}

// Mutated entries (any bytes, huge or negative numbers) never fail and label every array
// with a group of at most the last label, or none.
TEST(GruposDeRepeticiones, EntradasMutadas) {
  const std::string base = "2,3;1-4 99999999999 -7";
  unsigned semilla = 12345;
  for (int ronda = 0; ronda < 300; ++ronda) {
    std::string texto = base;
    for (int m = 0; m < 4; ++m) {
      semilla = semilla * 1103515245u + 12345u;
      const std::size_t pos = (semilla >> 8) % (texto.size() + 1);
      const char c = static_cast<char>((semilla >> 16) & 0xff);
      if (semilla & 1u)
        texto.insert(pos, 1, c);
      else if (pos < texto.size())
        texto.erase(pos, 1);
    }
    const std::vector<int> r = TamanosDeGrupos(texto);
    for (int k : {0, 1, 6}) {
      const std::vector<std::string> e = EtiquetasDeGrupos(r, k);
      ASSERT_EQ(static_cast<std::size_t>(k), e.size()) << texto;
      for (const std::string& l : e)
        if (!l.empty()) EXPECT_LE(std::stoi(l), static_cast<int>(r.size()) + k) << texto;
    }
  }
}

TEST(GruposDeRepeticiones, CodigosSonPrimerasPosiciones) {
  std::vector<int> codigos;
  ASSERT_TRUE(CodigosDeGrupos({"1", "1", "2", "2"}, codigos));
  EXPECT_EQ((std::vector<int>{0, 0, 2, 2}), codigos);
  // Labels typed by hand in the grid count as they stand.
  ASSERT_TRUE(CodigosDeGrupos({"b", "a", "b", "a", "c"}, codigos));
  EXPECT_EQ((std::vector<int>{0, 1, 0, 1, 4}), codigos);
  EXPECT_FALSE(CodigosDeGrupos({"1", "1", "1", "1", "", ""}, codigos));
}

}  // namespace corvana::relieff_filter_test
