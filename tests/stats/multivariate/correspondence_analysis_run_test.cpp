// The correspondence analysis run through the analysis frame, on the 32 rows of
// as.data.frame(HairEyeColor) weighted by Freq: the simple analysis of Hair x Eye and the
// multiple one of Hair, Eye and Sex against base R (correspondence_analysis_reference.R),
// their seven frequency tables, the singular values, the coordinates and the biplots; one
// variable, a 2 x 3 table, a table without association, partitions, and the data rules
// (frequencies that count 0, a category without frequencies).
#include "stats/multivariate/correspondence_analysis_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "charts/axis.h"
#include "charts/cut_lines.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/series.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/correspondence_analysis_reference.h"

namespace corvana {
namespace correspondence_analysis_run_test {

using prueba::Filas;
using prueba::Numero;
using prueba::Textos;
namespace ref = prueba::referencia_correspondencias;

const Textos kPelo = {"Black", "Brown", "Red", "Blond"};
const Textos kOjos = {"Brown", "Blue", "Hazel", "Green"};
const Textos kSexo = {"Male", "Female"};

class CorridaDeCorrespondencias : public prueba::CorridaDePrueba {
 protected:
  CorridaDeCorrespondencias() : CorridaDePrueba(40) {
    op.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::Foptativas};
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      AnalisisDeCorrespondencias(o, opciones, &graficos);
    };
  }

  // as.data.frame(HairEyeColor): Hair, Eye, Sex and Freq in columns 1 to 4, then the extra
  // records (hair, eye, frequency) of Male.
  void Pelo(std::vector<double> frecuencias = ref::Frecuencias,
            const std::vector<std::tuple<std::string, std::string, double>>& extra = {}) {
    Textos pelo, ojos, sexo;
    for (int i = 0; i < 32; ++i) {
      pelo.push_back(kPelo[static_cast<std::size_t>(i % 4)]);
      ojos.push_back(kOjos[static_cast<std::size_t>(i / 4 % 4)]);
      sexo.push_back(kSexo[static_cast<std::size_t>(i / 16)]);
    }
    for (const auto& [p, o, f] : extra) {
      pelo.push_back(p);
      ojos.push_back(o);
      sexo.push_back(kSexo[0]);
      frecuencias.push_back(f);
    }
    Columna(1, "Hair", tdCategoria, pelo);
    Columna(2, "Eye", tdCategoria, ojos);
    Columna(3, "Sex", tdCategoria, sexo);
    Columna(4, "Freq", tdReal, prueba::Celdas(frecuencias));
  }
  void Roles(const Textos& variables, const Textos& particion = {}) {
    s.roles = {{TCajaDeRol::Y, variables}, {TCajaDeRol::F, {"Freq"}}};
    if (!particion.empty()) s.roles.emplace_back(TCajaDeRol::By, particion);
  }
  void Simple() {
    opciones.filas = {"Hair"};
    opciones.columnas = {"Eye"};
    opciones.simple = true;
    Roles({"Hair", "Eye"});
  }
  void Multiple(const Textos& variables) {
    opciones.filas = variables;
    opciones.columnas.clear();
    opciones.simple = false;
    Roles(variables);
  }
  // The texts of the subtitles, in order.
  Textos Subtitulos() const {
    Textos t;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "<H2>") t.push_back(l[i + 1]);
    return t;
  }
  bool TieneSubtitulo(const std::string& texto) const {
    const Textos t = Subtitulos();
    return std::ranges::find(t, texto) != t.end();
  }
  std::vector<Filas> Tablas() const { return prueba::TablasDe(*op.Resultado); }

  TOpcionesCorrespondencias opciones;
  TGraficos graficos;
};

// The numbers of the cells of a row after its first cell.
std::vector<double> Numeros(const Textos& fila) {
  std::vector<double> v;
  for (std::size_t j = 1; j < fila.size(); ++j) v.push_back(Numero(fila[j]));
  return v;
}

Textos Cabecera(const Textos& categorias, bool total) {
  Textos t = {"C"};
  for (const std::string& c : categorias) t.push_back("C" + c);
  if (total) t.emplace_back("CTotal");
  return t;
}

// Column k (1-based among the number cells) of the rows 1.. of a table against R's values by
// rows (`ejes` per row), up to the sign of the whole column.
void ColumnaComoR(const Filas& t, const std::vector<double>& r, int ejes, int k,
                  double tolerancia) {
  double signo = 0;
  for (std::size_t i = 1; i < t.size(); ++i) {
    const double nuestro = Numero(t[i][static_cast<std::size_t>(k)]);
    const double suyo =
        r[(i - 1) * static_cast<std::size_t>(ejes) + static_cast<std::size_t>(k - 1)];
    if (signo == 0 && std::abs(suyo) > 1e-6) signo = nuestro * suyo > 0 ? 1 : -1;
    EXPECT_NEAR(signo * nuestro, suyo, tolerancia) << "row " << i << " axis " << k;
  }
}

void CortesEnCero(const TEje& eje) {
  ASSERT_EQ(eje.PuntosDeCorte->Count(), 1);
  EXPECT_EQ(std::string(eje.PuntosDeCorte->Strings(0)), "0");
  EXPECT_EQ(eje.PuntosDeCorte->Objeto(0)->Color, TColor(0xDDDDDD));
  EXPECT_EQ(eje.PuntosDeCorte->Objeto(0)->Width, 1);
}

// Hair x Eye: every table, titles and totals, the singular values and coordinates as R's,
// and a biplot for each pair of the three axes.
TEST_F(CorridaDeCorrespondencias, SimpleAnalysisAsR) {
  Pelo();
  Simple();
  opciones.tablas.fill(true);
  opciones.comoPorcentajes = true;
  opciones.ejes = 3;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());

  const Textos esperados = {
      "",
      "Frecuencias absolutas",
      "En columnas:Eye",
      "En filas: Hair",
      "",
      "",
      "Perfiles fila (frecuencias relativas por filas) (expresadas en porcentajes)",
      "En columnas:Eye",
      "En filas: Hair",
      "",
      "",
      "Perfiles columna (frecuencias relativas por columnas) (expresadas en porcentajes)",
      "En columnas:Eye",
      "En filas: Hair",
      "",
      "",
      "Frecuencias relativas al total (expresadas en porcentajes)",
      "En columnas:Eye",
      "En filas: Hair",
      "",
      "",
      "Frecuencias esperadas bajo independencia",
      "En columnas:Eye",
      "En filas: Hair",
      "",
      "",
      "Desvíos respecto de lo esperado bajo independencia",
      "En columnas:Eye",
      "En filas: Hair",
      "",
      "",
      "Contribuciones por celda al estadístico chi-cuadrado",
      "En columnas:Eye",
      "En filas: Hair",
      "",
      "",
      "Contribución a la Chi cuadrado",
      "",
      "Coordenadas fila",
      "",
      "Coordenadas columna"};
  const Textos subtitulos = Subtitulos();
  ASSERT_GE(subtitulos.size(), esperados.size());
  EXPECT_EQ(
      Textos(subtitulos.end() - static_cast<std::ptrdiff_t>(esperados.size()), subtitulos.end()),
      esperados);

  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 10u);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(t[static_cast<std::size_t>(k)][0], Cabecera(kOjos, true));
  // Kind 0: the counts with their totals, as integers.
  ASSERT_EQ(t[0].size(), 6u);
  EXPECT_EQ(t[0][1], (Textos{"CBlack", "I68", "I20", "I15", "I5", "I108"}));
  EXPECT_EQ(t[0][5], (Textos{"CTotal", "I220", "I215", "I93", "I64", "I592"}));
  const auto fila = [&](int tabla, int i) {
    return Numeros(t[static_cast<std::size_t>(tabla)][static_cast<std::size_t>(i)]);
  };
  // Kinds 1 to 3 in percentages: each profile sums to 100.
  for (int i = 1; i <= 4; ++i) {
    const std::vector<double> p = fila(1, i);
    EXPECT_NEAR(p[0] + p[1] + p[2] + p[3], 100, 1e-9);
    EXPECT_NEAR(p[4], 100, 1e-12);
  }
  EXPECT_NEAR(fila(1, 5)[0], 100.0 * 220 / 592, 1e-9);
  EXPECT_NEAR(fila(2, 1)[0], 100.0 * 68 / 220, 1e-9);
  EXPECT_NEAR(fila(2, 1)[4], 100.0 * 108 / 592, 1e-9);
  EXPECT_NEAR(fila(2, 5)[2], 100, 1e-12);
  EXPECT_NEAR(fila(3, 2)[1], 100.0 * 84 / 592, 1e-9);
  EXPECT_NEAR(fila(3, 5)[4], 100, 1e-12);
  // Kinds 4 to 6 never scaled: expected counts, deviations, contributions.
  EXPECT_NEAR(fila(4, 1)[0], 108.0 * 220 / 592, 1e-9);
  EXPECT_NEAR(fila(4, 5)[4], 592, 1e-9);
  EXPECT_NEAR(fila(5, 1)[0], 68 - 108.0 * 220 / 592, 1e-9);
  EXPECT_NEAR(fila(5, 5)[4], 0, 1e-9);
  EXPECT_NEAR(fila(6, 5)[4], ref::ChiCuadrado, 1e-9 * ref::ChiCuadrado);
  double contribuciones = 0;
  for (int i = 1; i <= 4; ++i) contribuciones += fila(6, i)[4];
  EXPECT_NEAR(contribuciones, ref::ChiCuadrado, 1e-9 * ref::ChiCuadrado);

  // Singular values, inertias, chi-square contributions and shares.
  const Filas& sv = t[7];
  EXPECT_EQ(sv[0],
            (Textos{"C", "CAutovalor", "CInercias", "CChi-Cuadrado", "C(%)", "C% acumulado"}));
  ASSERT_EQ(sv.size(), 4u);
  double inerciaTotal = 0;
  for (double d : ref::ValoresSingulares) inerciaTotal += d * d;
  double acumulada = 0;
  for (int i = 1; i <= 3; ++i) {
    const double d = ref::ValoresSingulares[static_cast<std::size_t>(i - 1)];
    acumulada += d * d;
    EXPECT_EQ(sv[static_cast<std::size_t>(i)][0], "I" + std::to_string(i));
    const std::vector<double> v = Numeros(sv[static_cast<std::size_t>(i)]);
    EXPECT_NEAR(v[0], d, 1e-12);
    EXPECT_NEAR(v[1], d * d, 1e-12);
    EXPECT_NEAR(v[2], ref::ChiCuadrado * d * d / inerciaTotal, 1e-9);
    EXPECT_NEAR(v[3], 100 * d * d / inerciaTotal, 1e-9);
    EXPECT_NEAR(v[4], 100 * acumulada / inerciaTotal, 1e-9);
  }

  // Coordinates: the categories, then the axes.
  EXPECT_EQ(t[8][0], (Textos{"C", "CEje 1", "CEje 2", "CEje 3"}));
  EXPECT_EQ(t[9][0], t[8][0]);
  ASSERT_EQ(t[8].size(), 5u);
  ASSERT_EQ(t[9].size(), 5u);
  for (std::size_t i = 1; i <= 4; ++i) {
    EXPECT_EQ(t[8][i][0], "C" + kPelo[i - 1]);
    EXPECT_EQ(t[9][i][0], "C" + kOjos[i - 1]);
  }
  for (int k = 1; k <= 3; ++k) {
    ColumnaComoR(t[8], ref::CoordenadasFila, 3, k, 1e-10);
    ColumnaComoR(t[9], ref::CoordenadasColumna, 3, k, 1e-10);
  }

  // Biplots (1, 2), (1, 3), (2, 3): the rows, then the columns.
  ASSERT_EQ(graficos.Count(), 3);
  const int pares[][2] = {{1, 2}, {1, 3}, {2, 3}};
  for (int g = 0; g < 3; ++g) {
    const TGrafico& G = *graficos.GetGrafico(g);
    ASSERT_EQ(G.Count(), 2);
    EXPECT_EQ(G.coordenadas->EjeX->etiqueta->FText, "Eje " + std::to_string(pares[g][0]));
    EXPECT_EQ(G.coordenadas->PrimerEjeY().etiqueta->FText, "Eje " + std::to_string(pares[g][1]));
    const Textos etiquetas[] = {kPelo, kOjos};
    for (int s = 0; s < 2; ++s) {
      const TSerie& serie = *G.getSerie(s);
      EXPECT_EQ(serie.getetiqueta(), s == 0 ? "Hair" : "Eye");
      EXPECT_EQ(serie.FTipo, stScatterPlot);
      EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(s));
      EXPECT_EQ(serie.FIdentificador.Tipo, idalfa);
      ASSERT_EQ(serie.Count(), 4);
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(serie.GetItem(i)->GetRotulo(), etiquetas[s][static_cast<std::size_t>(i)]);
    }
    // The first item of the rows is Black at (F(1, g), F(1, l)).
    const double x = Numero(t[8][1][static_cast<std::size_t>(pares[g][0])]);
    const double y = Numero(t[8][1][static_cast<std::size_t>(pares[g][1])]);
    EXPECT_NEAR(G.getSerie(0)->GetItem(0)->getxx(), x, 1e-9);
    EXPECT_NEAR(G.getSerie(0)->GetItem(0)->FDatos.Getvalue(1), y, 1e-9);
    EXPECT_EQ(G.coordenadas->FShiftLeft, G.getSerie(0)->GetItem(0)->GetSize());
    CortesEnCero(*G.coordenadas->EjeX);
    CortesEnCero(*G.getSerie(1)->FEjeY);
  }
}

// Hair, Eye and Sex: the Burt table in block order with the repeated "Brown" of two
// variables, the singular values of MASS::mca squared, one series per variable.
TEST_F(CorridaDeCorrespondencias, BurtTableAsR) {
  Pelo();
  Multiple({"Hair", "Eye", "Sex"});
  opciones.tablas = {true, false, false, false, false, false, false};
  opciones.ejes = 7;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
  EXPECT_TRUE(TieneSubtitulo("Matriz de BURT"));
  EXPECT_TRUE(TieneSubtitulo("En columnas:Hair:Eye:Sex"));
  EXPECT_TRUE(TieneSubtitulo("En filas: Hair:Eye:Sex"));
  EXPECT_FALSE(TieneSubtitulo("Coordenadas columna"));
  EXPECT_NE(std::ranges::find(ui.ui.progreso, "FijarTitulo(Construyendo la matriz BURT)"),
            ui.ui.progreso.end());

  Textos categorias = kPelo;
  categorias.insert(categorias.end(), kOjos.begin(), kOjos.end());
  categorias.insert(categorias.end(), kSexo.begin(), kSexo.end());
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0][0], Cabecera(categorias, true));
  ASSERT_EQ(t[0].size(), 12u);
  for (std::size_t i = 1; i <= 10; ++i) {
    EXPECT_EQ(t[0][i][0], "C" + categorias[i - 1]);
    double total = 0;
    for (std::size_t j = 1; j <= 10; ++j) {
      const double r = ref::Burt[(i - 1) * 10 + j - 1];
      EXPECT_EQ(t[0][i][j], "I" + std::to_string(static_cast<int>(r))) << i << "," << j;
      total += r;
    }
    EXPECT_EQ(t[0][i][11], "I" + std::to_string(static_cast<int>(total)));
  }
  EXPECT_EQ(t[0][11].back(), "I" + std::to_string(3 * 3 * 592));

  // "Autovalor" sqrt(d), "Inercias" d, the total inertia the sum of d.
  const Filas& sv = t[1];
  ASSERT_EQ(sv.size(), 8u);
  double total = 0;
  for (double d : ref::ValoresSingularesBurt) total += d;
  for (std::size_t i = 1; i <= 7; ++i) {
    const double d = ref::ValoresSingularesBurt[i - 1];
    const std::vector<double> v = Numeros(sv[i]);
    EXPECT_NEAR(v[0], std::sqrt(d), 1e-12);
    EXPECT_NEAR(v[1], d, 1e-12);
    EXPECT_NEAR(v[3], 100 * d / total, 1e-9);
  }
  EXPECT_NEAR(Numeros(sv[7])[4], 100, 1e-9);
  ASSERT_EQ(t[2].size(), 11u);
  EXPECT_EQ(t[2][5][0], "CBrown");

  // 21 pairs of 7 axes, each with a series per variable and no column series.
  ASSERT_EQ(graficos.Count(), 21);
  const TGrafico& G = *graficos.GetGrafico(0);
  ASSERT_EQ(G.Count(), 3);
  const Textos variables = {"Hair", "Eye", "Sex"};
  const int tamanios[] = {4, 4, 2};
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(G.getSerie(s)->getetiqueta(), variables[static_cast<std::size_t>(s)]);
    EXPECT_EQ(G.getSerie(s)->Count(), tamanios[s]);
    EXPECT_EQ(G.getSerie(s)->Fbrush.Color, TSerie::getpaleta(s));
  }
  EXPECT_EQ(G.getSerie(1)->GetItem(0)->GetRotulo(), "Brown");
  EXPECT_NEAR(G.getSerie(1)->GetItem(0)->getxx(), Numero(t[2][5][1]), 1e-9);
  CortesEnCero(*G.getSerie(2)->FEjeY);
}

// One variable: a multiple analysis of the diagonal table of its counts, whose boxes stay
// as they are; no column coordinates; its biplot holds the one variable's series.
TEST_F(CorridaDeCorrespondencias, OneVariableIsTheDiagonalOfItsCounts) {
  Pelo();
  Multiple({"Hair"});
  opciones.tablas = {true, true, false, false, false, false, false};
  ASSERT_TRUE(Correr());
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0][0], Cabecera(kPelo, true));
  EXPECT_EQ(t[0][1], (Textos{"CBlack", "I108", "I0", "I0", "I0", "I108"}));
  EXPECT_EQ(t[0][4], (Textos{"CBlond", "I0", "I0", "I0", "I127", "I127"}));
  EXPECT_TRUE(TieneSubtitulo("Perfiles fila (frecuencias relativas por filas)"));
  EXPECT_TRUE(TieneSubtitulo("Coordenadas fila"));
  EXPECT_FALSE(TieneSubtitulo("Coordenadas columna"));
  ASSERT_EQ(graficos.Count(), 1);
  EXPECT_EQ(graficos.GetGrafico(0)->Count(), 1);
}

// Two categories by three: two axes reported, the second 0; one biplot. A table without
// association: its inertias, missing contributions and shares, and no biplot.
TEST_F(CorridaDeCorrespondencias, SmallTables) {
  struct Caso {
    std::vector<double> frecuencias;
    bool asociacion;
  };
  // Hair Black and Brown by Eye Brown, Blue, Hazel (Red, Blond and Green weigh 0 and so
  // are dropped below); proportional rows in the second case, whose rounding leaves a
  // chi-square of about 4e-31 with every singular value 0.
  const Caso casos[] = {{{10, 20, 0, 0, 30, 5, 0, 0, 8, 9}, true},
                        {{1, 2, 0, 0, 1, 2, 0, 0, 3, 6}, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.asociacion);
    Textos pelo, ojos, frecuencias;
    for (std::size_t i = 0; i < caso.frecuencias.size(); ++i) {
      if (caso.frecuencias[i] == 0) continue;
      pelo.push_back(kPelo[i % 4]);
      ojos.push_back(kOjos[i / 4]);
      frecuencias.push_back(RtlFormat::EscribirGeneral(caso.frecuencias[i], '.'));
    }
    Columna(1, "Hair", tdCategoria, pelo);
    Columna(2, "Eye", tdCategoria, ojos);
    Columna(4, "Freq", tdReal, frecuencias);
    Simple();
    graficos.limpiar();
    ASSERT_TRUE(Correr());
    const std::vector<Filas> t = Tablas();
    ASSERT_EQ(t.size(), 7u);
    const Filas& sv = t[4];
    ASSERT_EQ(sv.size(), 3u);
    const std::vector<double> segunda = Numeros(sv[2]);
    EXPECT_NEAR(segunda[0], 0, 1e-12);
    EXPECT_NEAR(segunda[1], 0, 1e-12);
    if (caso.asociacion) {
      EXPECT_GT(Numeros(sv[1])[0], 0.1);
      EXPECT_NEAR(Numeros(sv[2])[4], 100, 1e-9);
      EXPECT_EQ(graficos.Count(), 1);
    } else {
      for (std::size_t i = 1; i <= 2; ++i)
        for (std::size_t j = 3; j <= 5; ++j) EXPECT_TRUE(std::isnan(Numero(sv[i][j]))) << i << j;
      EXPECT_EQ(graficos.Count(), 0);
    }
  }
}

// A column variable of one category: the engine has one axis while two are reported, so the
// cells of the second are missing; there is no association, and so no biplot.
TEST_F(CorridaDeCorrespondencias, OneColumnTableHasAMissingSecondAxis) {
  Columna(1, "Hair", tdCategoria, {"Black", "Brown", "Black"});
  Columna(2, "Eye", tdCategoria, {"Blue", "Blue", "Blue"});
  Columna(4, "Freq", tdReal, {"1", "2", "3"});
  Simple();
  ASSERT_TRUE(Correr());
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 7u);
  const Filas& sv = t[4];
  ASSERT_EQ(sv.size(), 3u);
  EXPECT_EQ(sv[2][0], "I2");
  for (std::size_t j = 1; j <= 5; ++j) EXPECT_TRUE(std::isnan(Numero(sv[2][j]))) << j;
  const Filas& filas = t[5];
  EXPECT_EQ(filas[0], (Textos{"C", "CEje 1", "CEje 2"}));
  ASSERT_EQ(filas.size(), 3u);
  for (std::size_t i = 1; i <= 2; ++i) EXPECT_TRUE(std::isnan(Numero(filas[i][2])));
  EXPECT_EQ(t[6].size(), 2u);
  EXPECT_EQ(graficos.Count(), 0);
}

// Each partition of Sex has its own tables, preceded by the partition line, and its own
// graphs with the partition's title and series labels.
TEST_F(CorridaDeCorrespondencias, PartitionsHaveTheirOwnTablesAndGraphs) {
  Pelo();
  Simple();
  Roles({"Hair", "Eye"}, {"Sex"});
  opciones.tablas = {true, false, false, false, false, false, false};
  ASSERT_TRUE(Correr());
  const Textos subtitulos = Subtitulos();
  EXPECT_EQ(std::ranges::count(subtitulos, "Sex = Male"), 1);
  EXPECT_EQ(std::ranges::count(subtitulos, "Sex = Female"), 1);
  const std::vector<Filas> t = Tablas();
  ASSERT_EQ(t.size(), 8u);
  ASSERT_EQ(graficos.Count(), 2);
  const Textos negros[] = {{"CBlack", "I32", "I11", "I10", "I3", "I56"},
                           {"CBlack", "I36", "I9", "I5", "I2", "I52"}};
  for (int g = 0; g < 2; ++g) {
    const TGrafico& G = *graficos.GetGrafico(g);
    const std::string clave = G.Titulo->FText == "Sex = Male" ? "Male" : "Female";
    EXPECT_EQ(G.Titulo->FText, "Sex = " + clave);
    EXPECT_EQ(G.getSerie(0)->getetiqueta(), "Hair-" + clave);
    EXPECT_EQ(G.getSerie(1)->getetiqueta(), "Eye-" + clave);
    // The partitions' tables come in the order of their graphs.
    EXPECT_EQ(t[static_cast<std::size_t>(4 * g)][1], negros[clave == "Male" ? 0 : 1]);
  }
}

// Negative and missing frequencies count 0, as if the records were not there; a category
// whose records weigh nothing leaves an empty row, and the run ends with the generic error.
TEST_F(CorridaDeCorrespondencias, FrequencyRules) {
  Pelo(ref::Frecuencias, {{"Black", "Brown", -5}, {"Black", "Blue", std::nan("")}});
  Simple();
  opciones.tablas = {true, false, false, false, false, false, true};
  ASSERT_TRUE(Correr());
  std::vector<Filas> t = Tablas();
  EXPECT_EQ(t[0][1], (Textos{"CBlack", "I68", "I20", "I15", "I5", "I108"}));
  EXPECT_NEAR(Numero(t[1][5][5]), ref::ChiCuadrado, 1e-9 * ref::ChiCuadrado);

  std::vector<double> sinRojos = ref::Frecuencias;
  for (std::size_t i = 2; i < sinRojos.size(); i += 4) sinRojos[i] = 0;
  Pelo(sinRojos);
  EXPECT_FALSE(Correr());
  ASSERT_EQ(ui.ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.ui.mensajes[0].texto, "Ha ocurrido un error inespecífico");
  EXPECT_TRUE(op.ListaX.Count() == 0);
}

}  // namespace correspondence_analysis_run_test
}  // namespace corvana
