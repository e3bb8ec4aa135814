// Partial least squares regression through the analysis frame, against the two fitting
// routines of R's pls package written out in base R (partial_least_squares_reference.R):
// the coefficients of both algorithms for every number of latent variables with one and two
// responses, the weights, loadings and scores, the blocks left uncentred, the tables and their
// order, the latent variables saved into the records' rows, and the triplot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/drawing_surface.h"
#include "charts/drawing_tools.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/movable_text.h"
#include "charts/plot_frame.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/services/text_helpers.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "stats/ecology/partial_least_squares.h"
#include "stats/ecology/partial_least_squares_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/ecology/partial_least_squares_reference.h"

namespace corvana {
namespace partial_least_squares_test {

namespace ref = prueba::referencia_pls;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

const Textos kColumnas = {"mpg", "qsec", "disp", "hp", "drat", "wt"};
const Textos kPredictores = {"disp", "hp", "drat", "wt"};
constexpr int kCoches = 32;

class CorridaPLS : public prueba::CorridaDePrueba {
 protected:
  CorridaPLS() : CorridaDePrueba(kCoches) {
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      o.AlgoritmoEjecutado = true;
      RegresionPLS(o, pls, opciones, &graficos);
    };
    for (int j = 1; j <= 6; ++j) {
      std::vector<double> v;
      for (int i = 0; i < kCoches; ++i)
        v.push_back(ref::Datos[static_cast<std::size_t>(i * 6 + j - 1)]);
      Columna(j, kColumnas[static_cast<std::size_t>(j - 1)], tdReal, prueba::Celdas(v));
    }
    opciones.guardarLatentes = false;
  }

  void Roles(const Textos& respuestas, const Textos& predictores = kPredictores) {
    s.roles = {{TCajaDeRol::Y, respuestas}, {TCajaDeRol::Z, predictores}};
  }
  // A category column after the data: "a" for the first half of the cars, "b" for the rest.
  void Grupos(int j, const std::string& etiqueta) {
    while (tabla->LeerNroCampos() < j) tabla->AsignarColumna(tabla->LeerNroCampos() + 1);
    Textos celdas;
    for (int i = 0; i < kCoches; ++i) celdas.push_back(i < kCoches / 2 ? "a" : "b");
    Columna(j, etiqueta, tdCategoria, celdas);
  }
  // The table after the subtitle `titulo`.
  Filas TablaTitulada(const std::string& titulo) const {
    const std::vector<std::string>& l = op.Resultado->Lineas();
    int tablas = 0;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
      if (l[i] == "<TBL>") ++tablas;
      if (l[i] == "<H2>" && l[i + 1] == titulo)
        return prueba::TablasDe(*op.Resultado)[static_cast<std::size_t>(tablas)];
    }
    ADD_FAILURE() << "sin tabla " << titulo;
    return {};
  }
  Textos Subtitulos() const {
    Textos t;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == "<H2>") t.push_back(l[i + 1]);
    return t;
  }
  std::string Texto(int fila, int columna) const {
    return tabla.tabla->LeerCelda(Row{fila}, Col{columna});
  }

  TOpcionesPLS opciones;
  TPartialLeastSquare pls;
  TGraficos graficos;
};

// The numbers of a table without its header row and its row-number column, row by row.
std::vector<double> Valores(const Filas& t) {
  std::vector<double> v;
  for (std::size_t i = 1; i < t.size(); ++i)
    for (std::size_t j = 1; j < t[i].size(); ++j) v.push_back(Numero(t[i][j]));
  return v;
}

void CercaDeR(const std::vector<double>& nuestros, const std::vector<double>& r, double relativo,
              const std::string& que) {
  ASSERT_EQ(nuestros.size(), r.size()) << que;
  for (std::size_t i = 0; i < r.size(); ++i)
    EXPECT_NEAR(nuestros[i], r[i], relativo * std::max(1.0, std::abs(r[i]))) << que << " " << i;
}

// Row-by-row values of `columnas` columns, each column turned so that its entry of largest
// magnitude is positive, as the reference turns R's.
std::vector<double> Orientadas(std::vector<double> v, int columnas) {
  const std::size_t c = static_cast<std::size_t>(columnas);
  for (std::size_t j = 0; j < c; ++j) {
    double mayor = 0;
    for (std::size_t i = j; i < v.size(); i += c)
      if (std::abs(v[i]) > std::abs(mayor)) mayor = v[i];
    if (mayor < 0)
      for (std::size_t i = j; i < v.size(); i += c) v[i] = -v[i];
  }
  return v;
}

std::vector<double> Columnas(const TStatMatrix& m) {
  std::vector<double> v;
  for (int i = 1; i <= m.GetRows(); ++i)
    for (int j = 1; j <= m.GetColumns(); ++j) v.push_back(m.Getvalue(i, j));
  return v;
}

Textos Encabezado(int columnas) {
  Textos h = {"C"};
  for (int j = 1; j <= columnas; ++j) h.push_back("C" + std::to_string(j));
  return h;
}

// Every number of latent variables with one and two responses, both algorithms: the tables in
// order with numbered headers, and the coefficients of oscorespls ("SVD") and kernelpls
// ("NIPALS"), which agree.
TEST_F(CorridaPLS, CoefficientsLikeRForEveryNumberOfLatentVariables) {
  for (int m = 1; m <= 2; ++m) {
    const Textos respuestas = m == 1 ? Textos{"mpg"} : Textos{"mpg", "qsec"};
    const int n = m == 1 ? 31 : 30;
    for (int nvl = 1; nvl <= 4; ++nvl)
      for (int algoritmo = 0; algoritmo <= 1; ++algoritmo) {
        const std::string caso = "m " + std::to_string(m) + " NVL " + std::to_string(nvl) +
                                 " algoritmo " + std::to_string(algoritmo);
        Roles(respuestas);
        opciones.latentes = nvl;
        opciones.algoritmo = algoritmo;
        ASSERT_TRUE(Correr()) << caso;
        const Textos propias = {"Matriz W", "", "Matriz Q", "", "Matriz T", "", "Betas-PLS"};
        // The frame's header ends with a blank subtitle; each table has one before its title.
        Textos esperados = {"", ""};
        if (algoritmo == 0) esperados.insert(esperados.end(), {"P", "", "U", "", "B", ""});
        esperados.insert(esperados.end(), propias.begin(), propias.end());
        EXPECT_EQ(Subtitulos(), esperados) << caso;
        const std::vector<Filas> tablas = prueba::TablasDe(*op.Resultado);
        ASSERT_EQ(tablas.size(), algoritmo == 0 ? 7u : 4u) << caso;
        const std::size_t w = algoritmo == 0 ? 3 : 0;
        if (algoritmo == 0) {
          EXPECT_EQ(tablas[0].size(), 5u) << caso;  // P: p rows
          EXPECT_EQ(tablas[1].size(), static_cast<std::size_t>(n + 1)) << caso;
          EXPECT_EQ(tablas[2][0], Encabezado(nvl)) << caso;
        }
        EXPECT_EQ(tablas[w][0], Encabezado(nvl)) << caso;
        EXPECT_EQ(tablas[w].size(), 5u) << caso;
        EXPECT_EQ(tablas[w + 1][0], Encabezado(nvl)) << caso;
        EXPECT_EQ(tablas[w + 1].size(), static_cast<std::size_t>(m + 1)) << caso;
        EXPECT_EQ(tablas[w + 2][0], Encabezado(nvl)) << caso;
        EXPECT_EQ(tablas[w + 2].size(), static_cast<std::size_t>(n + 1)) << caso;
        const Filas& betas = tablas[w + 3];
        EXPECT_EQ(betas[0], Encabezado(m)) << caso;
        EXPECT_EQ(betas[4][0], "C4") << caso;
        const auto& r = algoritmo == 0 ? (m == 1 ? ref::OscoresM1 : ref::OscoresM2)
                                       : (m == 1 ? ref::KernelM1 : ref::KernelM2);
        CercaDeR(Valores(betas), r[static_cast<std::size_t>(nvl - 1)], 1e-9, caso);
      }
  }
}

// "SVD": W, P and T are R's loading weights, loadings and scores, and av the singular values;
// "NIPALS": W is R's projection with unit columns, T the scores scaled alike, and av the same
// singular values, so the triplot's shares do not depend on the algorithm.
TEST_F(CorridaPLS, WeightsLoadingsAndScoresLikeR) {
  Roles({"mpg", "qsec"});
  opciones.latentes = 4;
  ASSERT_TRUE(Correr());
  CercaDeR(Orientadas(Valores(TablaTitulada("Matriz W")), 4), ref::OscoresW, 1e-8, "W");
  CercaDeR(Orientadas(Valores(TablaTitulada("P")), 4), ref::OscoresP, 1e-8, "P");
  CercaDeR(Orientadas(Valores(TablaTitulada("Matriz T")), 4), ref::OscoresT, 1e-8, "T");
  CercaDeR(Orientadas(Columnas(pls.T), 4), ref::OscoresT, 1e-8, "T del motor");
  std::vector<double> av;
  for (int i = 1; i <= pls.av.Count(); ++i) av.push_back(pls.av.Getvalue(i));
  CercaDeR(av, ref::OscoresD, 1e-9, "av");

  opciones.algoritmo = 1;
  ASSERT_TRUE(Correr());
  CercaDeR(Orientadas(Valores(TablaTitulada("Matriz W")), 4), ref::KernelW, 1e-8, "W núcleo");
  CercaDeR(Orientadas(Valores(TablaTitulada("Matriz T")), 4), ref::KernelT, 1e-8, "T núcleo");
  av.clear();
  for (int i = 1; i <= pls.av.Count(); ++i) av.push_back(pls.av.Getvalue(i));
  CercaDeR(av, ref::OscoresD, 1e-8, "av núcleo");
}

// Unticked boxes leave both blocks as they are: nothing is centred.
TEST_F(CorridaPLS, UnstandardisedBlocksAreNotCentred) {
  Roles({"mpg", "qsec"});
  opciones.latentes = 2;
  opciones.estandarizarXs = false;
  opciones.estandarizarYs = false;
  for (int algoritmo = 0; algoritmo <= 1; ++algoritmo) {
    opciones.algoritmo = algoritmo;
    ASSERT_TRUE(Correr());
    CercaDeR(Valores(TablaTitulada("Betas-PLS")),
             algoritmo == 0 ? ref::SinEstandarizarOscores : ref::SinEstandarizarKernel, 1e-9,
             "algoritmo " + std::to_string(algoritmo));
  }
}

// The scores go into the rows of their records, the incomplete records' rows untouched; a
// second run with "Sobrescribir" reuses the columns, without it appends new ones.
TEST_F(CorridaPLS, LatentVariablesGoIntoTheRowsOfTheirRecords) {
  Roles({"mpg", "qsec"});
  opciones.latentes = 2;
  opciones.guardarLatentes = true;
  ASSERT_TRUE(Correr());
  const int l1 = tabla->IndiceDe("Latente1", 2);
  const int l2 = tabla->IndiceDe("Latente2", 2);
  ASSERT_EQ(l1, 7);
  ASSERT_EQ(l2, 8);
  // The scores of R's first two latent variables, up to sign, by rows of four.
  const auto comoR = [&](int j1, int j2) {
    std::vector<double> v;
    for (int fila = 1; fila <= kCoches; ++fila) {
      if (fila == 3 || fila == 7) continue;
      for (int j : {j1, j2})
        v.push_back(RtlFormat::TextoAReal(Texto(fila, j), '.').value_or(std::nan("")));
    }
    std::vector<double> r;
    for (std::size_t i = 0; i < ref::OscoresT.size(); i += 4)
      r.insert(r.end(), {ref::OscoresT[i], ref::OscoresT[i + 1]});
    CercaDeR(Orientadas(v, 2), r, 1e-9, "Latente");
  };
  comoR(l1, l2);
  EXPECT_EQ(Texto(3, l1), "");
  EXPECT_EQ(Texto(7, l2), "");

  tabla->grabarceldadirecta(Row{3}, Col{l1}, "sin tocar");
  opciones.algoritmo = 1;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), 8);
  EXPECT_EQ(Texto(3, l1), "sin tocar");

  opciones.sobrescribir = false;
  opciones.algoritmo = 0;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(tabla->LeerNroCampos(), 10);
  EXPECT_NE(tabla->LeerEtiqueta(9), "Latente1");  // the table makes the label unique
  EXPECT_EQ(tabla->LeerEtiqueta(9).rfind("Latente", 0), 0u);
  comoR(9, 10);
  EXPECT_EQ(Texto(3, 9), "");
}

// With a by-variable each partition's tables follow its subtitle; a partition without a
// complete record stops the run with the operator's message.
TEST_F(CorridaPLS, PartitionSubtitleAndNoCompleteRecords) {
  Grupos(7, "grupo");
  Roles({"mpg"});
  s.roles.push_back({TCajaDeRol::By, {"grupo"}});
  opciones.latentes = 1;
  opciones.algoritmo = 1;
  ASSERT_TRUE(Correr());
  const Textos t = Subtitulos();
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ(t[1], "");
  EXPECT_NE(t[2].find("grupo"), std::string::npos);
  EXPECT_NE(t[2].find("a"), std::string::npos);
  EXPECT_EQ(t[3], "");
  EXPECT_EQ(std::count(t.begin(), t.end(), "Betas-PLS"), 2);

  s.roles = {{TCajaDeRol::Y, {"qsec"}}, {TCajaDeRol::Z, {"hp"}}};
  for (int fila = 1; fila <= kCoches; ++fila) tabla->grabarceldadirecta(Row{fila}, Col{4}, "");
  EXPECT_FALSE(Correr());
  EXPECT_EQ(ui.ui.Textos(), (Textos{"No hay datos disponibles"}));
}

// The triplot: one score series per colour group labelled by treatment, the predictor weights
// and the dotted response loadings scaled to three quarters of the smaller axis range, square
// whole-number axes and the shares in the titles; it draws offscreen.
TEST_F(CorridaPLS, TriplotSeriesAxesAndTitles) {
  Grupos(7, "grupo");
  Grupos(8, "color");
  Roles({"mpg", "qsec"});
  s.roles.push_back({TCajaDeRol::X, {"grupo"}});
  s.roles.push_back({TCajaDeRol::Color, {"color"}});
  opciones.latentes = 3;
  opciones.triplot = true;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  TGrafico& g = *graficos.GetGrafico(0);
  ASSERT_EQ(g.Count(), 4);
  EXPECT_EQ(g.getSerie(0)->FEtiqueta, "Variables latentes:a");
  EXPECT_EQ(g.getSerie(1)->FEtiqueta, "Variables latentes:b");
  EXPECT_EQ(g.getSerie(0)->Count() + g.getSerie(1)->Count(), 30);
  EXPECT_EQ(g.getSerie(0)->GetItem(0)->TextoDeEtiqueta(), "a");
  EXPECT_EQ(g.getSerie(1)->GetItem(0)->TextoDeEtiqueta(), "b");
  const TSerie& predictores = *g.getSerie(2);
  const TSerie& respuestas = *g.getSerie(3);
  EXPECT_EQ(predictores.FEtiqueta, "Cargas de predictores");
  EXPECT_EQ(respuestas.FEtiqueta, "Cargas de respuestas");
  EXPECT_EQ(predictores.Count(), 4);
  EXPECT_EQ(respuestas.Count(), 2);
  EXPECT_EQ(predictores.GetItem(3)->TextoDeEtiqueta(), "wt");
  EXPECT_EQ(respuestas.GetItem(1)->TextoDeEtiqueta(), "qsec");
  EXPECT_TRUE(predictores.FConnector.FVisible);
  EXPECT_EQ(respuestas.FConnector.Pen.Style, psDot);
  EXPECT_NE(predictores.FConnector.Pen.Style, psDot);

  // f = 3/4 of the smaller axis range once the score series had widened the axes to their
  // extremes (each with its margin); the sign of R's columns aside.
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (int k = 0; k < 2; ++k) {
    xmin = std::min(xmin, g.getSerie(k)->FXMIN);
    xmax = std::max(xmax, g.getSerie(k)->FXMAX);
    ymin = std::min(ymin, g.getSerie(k)->FYMIN);
    ymax = std::max(ymax, g.getSerie(k)->FYMAX);
  }
  const double f = 0.75 * std::min(xmax - xmin, ymax - ymin);
  EXPECT_NEAR(predictores.GetItem(3)->getxx(), f * pls.W.Getvalue(4, 1), 1e-9);
  EXPECT_NEAR(respuestas.GetItem(1)->GetYY(), f * pls.Q.Getvalue(2, 2), 1e-9);
  EXPECT_NEAR(std::abs(pls.W.Getvalue(4, 1)), std::abs(ref::OscoresW[12]), 1e-8);

  const TEje& x = *g.coordenadas->EjeX;
  const TEje& y = g.coordenadas->PrimerEjeY();
  EXPECT_EQ(x.FMin, y.FMin);
  EXPECT_EQ(x.FMax, y.FMax);
  EXPECT_EQ(x.FMin, -x.FMax);
  EXPECT_EQ(x.FMax, std::round(x.FMax));
  EXPECT_GE(x.FMax, std::max({-xmin, xmax, -ymin, ymax}));
  const double suma = ref::OscoresD[0] + ref::OscoresD[1] + ref::OscoresD[2];
  const auto titulo = [](int eje, double p) {
    return "Factor " + std::to_string(eje) + " (" + RtlFormat::EscribirFijo(100 * p, 1, '.') + "%)";
  };
  EXPECT_EQ(x.etiqueta->FText, titulo(1, ref::OscoresD[0] / suma));
  EXPECT_EQ(y.etiqueta->FText, titulo(2, ref::OscoresD[1] / suma));

  LienzoSinVentana lienzo(QSize(480, 480));
  g.ElLienzo = &lienzo;
  g.Setundoactivo(false);
  g.Show();
  EXPECT_EQ(lienzo.Imagen().size(), QSize(480, 480));
  g.ElLienzo = nullptr;

  // A single predictor or a single response draws no arrows of its block.
  for (int J = 4; J > 1; --J) pls.W.DeleteRow(J);
  pls.Q.DeleteRow(2);
  TriplotShow(op, pls, 1, 2, 0.625, 0.25, graficos);
  ASSERT_EQ(graficos.Count(), 2);
  const TGrafico& solo = *graficos.GetGrafico(1);
  ASSERT_EQ(solo.Count(), 2);
  EXPECT_EQ(solo.getSerie(1)->FEtiqueta, "Variables latentes:b");
  EXPECT_EQ(solo.coordenadas->EjeX->etiqueta->FText, "Factor 1 (62.5%)");
  EXPECT_EQ(solo.coordenadas->PrimerEjeY().etiqueta->FText, "Factor 2 (25.0%)");
}

// Without a classification the points take their cases' labels; one predictor or one
// response draws no arrows of its block; one latent variable draws nothing and says why.
TEST_F(CorridaPLS, TriplotEdgeCases) {
  opciones.triplot = true;
  opciones.latentes = 2;
  Roles({"mpg"}, {"disp", "hp"});
  ASSERT_TRUE(Correr());
  ASSERT_EQ(graficos.Count(), 1);
  TGrafico& una = *graficos.GetGrafico(0);
  ASSERT_EQ(una.Count(), 2);
  EXPECT_EQ(una.getSerie(0)->FEtiqueta, "Variables latentes");
  EXPECT_EQ(una.getSerie(1)->FEtiqueta, "Cargas de predictores");
  // Car 3 has no hp: the third point is the fourth car's.
  EXPECT_EQ(una.getSerie(0)->GetItem(2)->TextoDeEtiqueta(), SacarEspacio(Texto(4, 0)));

  Roles({"mpg", "qsec"}, {"disp"});
  opciones.latentes = 1;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(graficos.Count(), 1);
  const std::vector<std::string>& l = op.Resultado->Lineas();
  EXPECT_NE(std::find(l.begin(), l.end(), "El triplot requiere al menos dos variables latentes"),
            l.end());
}

}  // namespace partial_least_squares_test
}  // namespace corvana
