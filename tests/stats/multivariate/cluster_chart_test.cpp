// The dendrogram of the cluster chart on a six-object fixture cut into one, two and three
// groups (series, colours, leaf order and labels, a singleton's branch, axes, pages), the
// shifted origin, the objects left out for missing distances, and the header of the results.
//
// The fixture, single linkage on a line at 0, 1, 5, 6, 7.5 and 20: merges (3, 4) at 1, (1, 2)
// at 1, (3, 5) at 1.5, (1, 3) at 4 and (1, 6) at 12.5; three groups {1, 2}, {3, 4, 5}, {6};
// the leaves in object order.
#include "stats/multivariate/cluster_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/drawing_surface.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series.h"
#include "core/color.h"
#include "core/missing_value.h"
#include "tests/analysis/result_tables.h"
#include "tests/charts/graph_window_double.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace cluster_chart_test {

const std::vector<double> kRecta = {0, 1, 5, 6, 7.5, 20};

// One object per row of `filas` (cols values each, NaN missing), labelled " o<i> : x ", as
// the cluster dialog hands them over.
struct Dendrograma {
  explicit Dendrograma(const std::vector<double>& valores, int cols = 1,
                       TTipoDistancia tipo = TTipoDistancia::Euclidean) {
    Graficos = std::make_unique<TGraficos>();
    const int n = static_cast<int>(valores.size()) / cols;
    x.dim(n, cols);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= cols; ++j) {
        const double v = valores[static_cast<std::size_t>((i - 1) * cols + j - 1)];
        x.Setvalue(i, j, std::isnan(v) ? MissingValue : v);
      }
    d.data = &x;
    d.Tipo = tipo;
    d.ejecutarsilenciosamente = true;
    d.execute();
    op.Resultado = std::make_unique<TResultado>();
    op.RegistrosDe.dim(n);
    op.RegistrosDe.llenarconsecuencia(1);
    op.ListaTratamientos.SetSorted(false);
    for (int i = 1; i <= n; ++i) {
      auto casos = std::make_unique<TVectorEntero>();
      casos->Setvalue(1, i);
      op.ListaTratamientos.Add(" o" + std::to_string(i) + " : x ", std::move(casos));
    }
    op.GenerarIndicesDeTratamientosyCasos();
    c.Metodo = &op;
    c.ELGrafico = &grafico;
    c.ELCluster.FD = &d;
    c.ELCluster.MetodoConglomerado = TMetodoConglomerado::SingleLinkage;
  }
  ~Dendrograma() { Graficos.reset(); }
  void Dibujar(int grupos) {
    c.ELCluster.FNconglo = grupos;
    c.execute();
  }
  TSerie& Serie(int s) { return *grafico.getSerie(s); }

  prueba::UiDePrueba ui;
  prueba::VentanaDeGraficosDePrueba ventana;
  TStatMatrix x;
  TDistancia d;
  TOperGen op;
  TGrafico grafico;
  THClusterChart c;
};

// An item as (x, y) -> (end x, end y).
struct Trazo {
  double x, y, hastaX, hastaY;
  bool operator==(const Trazo&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Trazo& t) {
  return os << "(" << t.x << "," << t.y << ")->(" << t.hastaX << "," << t.hastaY << ")";
}
std::vector<Trazo> Trazos(const TSerie& s) {
  std::vector<Trazo> t;
  for (int i = 0; i < s.Count(); ++i) {
    const TItemGrafico& it = *s.GetItem(i);
    t.push_back({it.getxx(), it.GetYY(), it.vector.Direccion.x, it.vector.Direccion.y});
  }
  return t;
}

// The first drawing of each object's branch: its label is its own and empty.
bool EsHoja(const TItemGrafico& item) {
  const TTitulo* e = item.EtiquetaHecha();
  return e != nullptr && e->FEditado && e->FText.empty();
}
int Hojas(const TSerie& s) {
  int n = 0;
  for (int i = 0; i < s.Count(); ++i) n += EsHoja(*s.GetItem(i));
  return n;
}

TEST(Dendrograma, ThreeGroupsDrawnGroupByGroup) {
  Dendrograma f(kRecta);
  f.Dibujar(3);
  TGrafico& g = f.grafico;
  ASSERT_EQ(g.Count(), 4);
  EXPECT_EQ(f.Serie(0).getetiqueta(), "Encadenamiento Simpl");
  EXPECT_EQ(f.Serie(0).Fbrush.Color, clBlack);
  EXPECT_FALSE(f.Serie(0).FLeyendaVisible);
  for (int s = 0; s <= 3; ++s) {
    SCOPED_TRACE(s);
    const TSerie& serie = f.Serie(s);
    EXPECT_EQ(serie.FTipo, stTreePlot);
    EXPECT_EQ(serie.FSize, 0);
    EXPECT_TRUE(serie.FVectores.visible);
    EXPECT_EQ(serie.FVectores.Pen.Color, serie.Fbrush.Color);
    EXPECT_EQ(serie.FIdentificador.Tipo, idX);
    if (s > 0) {
      EXPECT_EQ(serie.getetiqueta(), "Conglomerado(" + std::to_string(s) + ")");
      EXPECT_EQ(serie.Fbrush.Color, TSerie::getpaleta(s - 1));
      EXPECT_TRUE(serie.FLeyendaVisible);
    }
  }
  // A merge inside a group in that group's series: branch of a, the joining segment, branch
  // of b.
  EXPECT_EQ(Trazos(f.Serie(1)), (std::vector<Trazo>{{0, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}}));
  EXPECT_EQ(Trazos(f.Serie(2)), (std::vector<Trazo>{{0, 2, 1, 2},
                                                    {1, 2, 1, 3},
                                                    {0, 3, 1, 3},
                                                    {1, 2.5, 1.5, 2.5},
                                                    {1.5, 2.5, 1.5, 4},
                                                    {0, 4, 1.5, 4}}));
  // Object 6 is a group alone: its own branch in its colour, the merge that joins it black.
  EXPECT_EQ(Trazos(f.Serie(3)), (std::vector<Trazo>{{0, 5, 12.5, 5}}));
  EXPECT_EQ(Trazos(f.Serie(0)), (std::vector<Trazo>{{1, 0.5, 4, 0.5},
                                                    {4, 0.5, 4, 3.25},
                                                    {1.5, 3.25, 4, 3.25},
                                                    {4, 1.875, 12.5, 1.875},
                                                    {12.5, 1.875, 12.5, 5},
                                                    {12.5, 3.4375, 12.5, 3.4375}}));
  // Every object's first branch is a leaf, none of the later ones.
  EXPECT_EQ(Hojas(f.Serie(0)), 0);
  EXPECT_EQ(Hojas(f.Serie(1)), 2);
  EXPECT_EQ(Hojas(f.Serie(2)), 3);
  EXPECT_EQ(Hojas(f.Serie(3)), 1);

  const TEjeX& ejeX = *g.coordenadas->EjeX;
  const TEje& ejeY = g.coordenadas->PrimerEjeY();
  EXPECT_EQ(ejeY.ListaCategorias,
            (std::vector<std::string>{"o1:x", "o2:x", "o3:x", "o4:x", "o5:x", "o6:x"}));
  EXPECT_EQ(ejeY.LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(ejeY.FTicks, 8);
  EXPECT_FALSE(ejeY.FVisible);
  EXPECT_EQ(ejeY.etiqueta->FText, "");
  EXPECT_EQ(ejeX.etiqueta->FText, "Distancia");
  EXPECT_FALSE(ejeX.etiqueta->FVisible);
  EXPECT_EQ(ejeX.LaEscala->FEscalaTipo, tdReal);
  EXPECT_EQ(ejeX.FMin, 0);
  EXPECT_EQ(g.FTipo, gtMultivariado);
  EXPECT_EQ(g.Titulo->FText, "Encadenamiento Simple (Single linkage)");
  EXPECT_EQ(g.SubTitulo->FText, "Distancia: (Euclidea)");
  // No pages unless asked.
  EXPECT_EQ(Graficos->Count(), 0);

  // The picture draws.
  LienzoSinVentana lienzo(QSize(640, 480));
  g.ElLienzo = &lienzo;
  g.Setundoactivo(false);
  g.Show();
  EXPECT_EQ(lienzo.Imagen().size(), QSize(640, 480));
}

// One group: a single black series holding every branch, and no pages even when asked.
TEST(Dendrograma, OneGroupIsOneBlackSeries) {
  Dendrograma f(kRecta);
  f.c.paginar = true;
  f.Dibujar(1);
  ASSERT_EQ(f.grafico.Count(), 1);
  EXPECT_EQ(f.Serie(0).Fbrush.Color, clBlack);
  EXPECT_EQ(f.Serie(0).Count(), 5 * 3 + 1);
  EXPECT_EQ(Hojas(f.Serie(0)), 6);
  EXPECT_EQ(Graficos->Count(), 0);
}

TEST(Dendrograma, TwoGroupsWithASingleton) {
  Dendrograma f(kRecta);
  f.Dibujar(2);
  ASSERT_EQ(f.grafico.Count(), 3);
  EXPECT_EQ(f.Serie(1).Count(), 4 * 3);
  EXPECT_EQ(Trazos(f.Serie(2)), (std::vector<Trazo>{{0, 5, 12.5, 5}}));
  EXPECT_EQ(Trazos(f.Serie(0)),
            (std::vector<Trazo>{
                {4, 1.875, 12.5, 1.875}, {12.5, 1.875, 12.5, 5}, {12.5, 3.4375, 12.5, 3.4375}}));
}

// A page per group: "Grupo %d", the categories its leaves span with the first at 0, and a
// one-item series completed by a point at x = 1.
TEST(Dendrograma, PagesPerGroup) {
  Dendrograma f(kRecta);
  f.op.GrabarClaveActiva("L1");
  f.c.paginar = true;
  f.Dibujar(3);
  EXPECT_EQ(f.grafico.SubTitulo->FText, "Distancia: (Euclidea) - L1");
  ASSERT_EQ(Graficos->Count(), 3);
  struct Pagina {
    std::vector<std::string> categorias;
    std::vector<Trazo> trazos;
  };
  const std::vector<Pagina> paginas = {
      {{"o1:x", "o2:x"}, {{0, 0, 1, 0}, {1, 0, 1, 1}, {0, 1, 1, 1}}},
      {{"o3:x", "o4:x", "o5:x"},
       {{0, 0, 1, 0},
        {1, 0, 1, 1},
        {0, 1, 1, 1},
        {1, 0.5, 1.5, 0.5},
        {1.5, 0.5, 1.5, 2},
        {0, 2, 1.5, 2}}},
      {{"o6:x"}, {{0, 0, 12.5, 0}, {1, 0, 1, 0}}},
  };
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    TGrafico& g = *Graficos->GetGrafico(p);
    EXPECT_EQ(g.Titulo->FText, "Grupo " + std::to_string(p + 1));
    EXPECT_EQ(g.SubTitulo->FText, "Distancia: (Euclidea) - L1");
    EXPECT_EQ(g.FTipo, gtMultivariado);
    ASSERT_EQ(g.Count(), 1);
    const TSerie& s = *g.getSerie(0);
    EXPECT_EQ(s.getetiqueta(), "Conglomerado(" + std::to_string(p + 1) + ")");
    EXPECT_EQ(s.FTipo, stTreePlot);
    EXPECT_EQ(Trazos(s), paginas[static_cast<std::size_t>(p)].trazos);
    EXPECT_EQ(s.FConnector.FVisible, p == 2);
    const TEje& ejeY = g.coordenadas->PrimerEjeY();
    EXPECT_EQ(ejeY.ListaCategorias, paginas[static_cast<std::size_t>(p)].categorias);
    EXPECT_EQ(ejeY.LaEscala->FEscalaTipo, tdCategoria);
    EXPECT_EQ(g.coordenadas->EjeX->FMin, 0);
    EXPECT_EQ(g.coordenadas->EjeX->LaEscala->FEscalaTipo, tdReal);
  }
}

// "Correr el origen": a smallest distance of 10 puts the axis and the leaves at 9; the pages
// still find their leaves by their labels.
TEST(Dendrograma, ShiftedOrigin) {
  std::vector<double> por10;
  for (const double v : kRecta) por10.push_back(10 * v);
  Dendrograma f(por10);
  f.c.ShiftedClusterChartBase = true;
  f.c.paginar = true;
  f.Dibujar(3);
  EXPECT_EQ(f.c.ClusterChartBase, 9);
  EXPECT_EQ(f.grafico.coordenadas->EjeX->FMin, 9);
  for (int s = 1; s <= 3; ++s)
    for (int i = 0; i < f.Serie(s).Count(); ++i)
      if (EsHoja(*f.Serie(s).GetItem(i))) {
        EXPECT_EQ(f.Serie(s).GetItem(i)->getxx(), 9);
      }
  ASSERT_EQ(Graficos->Count(), 3);
  EXPECT_EQ(Graficos->GetGrafico(1)->coordenadas->PrimerEjeY().ListaCategorias,
            (std::vector<std::string>{"o3:x", "o4:x", "o5:x"}));
  EXPECT_EQ(Graficos->GetGrafico(1)->getSerie(0)->GetItem(0)->GetYY(), 0);
}

// An object without data misses every distance: it goes alone (the others each miss one),
// its row and column leave the matrix, its label the group list, and the dendrogram has one
// leaf less. Two objects that miss only their common distance: the later one goes.
TEST(Dendrograma, ObjectsWithMissingDistancesLeftOut) {
  const double NA = std::nan("");
  struct Caso {
    const char* nombre;
    std::vector<double> filas;
    std::vector<std::string> omitidos;
    std::vector<std::string> hojas;
    std::string celda;  // the omitted label as the table shows it, trimmed
  };
  const std::vector<Caso> casos = {
      {"no data",
       {0, 0, 1, 1, NA, NA, 5, 5, 6, 6, 20, 20},
       {" o3 : x "},
       {"o1:x", "o2:x", "o4:x", "o5:x", "o6:x"},
       "Co3 : x"},
      {"one pair",
       {0, 0, 1, NA, 5, 5, 6, 6, NA, 7, 20, 20},
       {" o5 : x "},
       {"o1:x", "o2:x", "o3:x", "o4:x", "o6:x"},
       "Co5 : x"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Dendrograma f(c.filas, 2);
    f.Dibujar(2);
    EXPECT_EQ(f.c.casosomitidos, c.omitidos);
    EXPECT_EQ(f.d.GetRows(), 5);
    for (int i = 1; i <= 5; ++i)
      for (int j = 1; j <= 5; ++j) EXPECT_TRUE(EsValido(f.d.Getvalue(i, j)));
    ASSERT_EQ(f.op.ListaTratamientos.Count(), 5);
    const int fuera = c.omitidos[0] == " o3 : x " ? 3 : 5;
    EXPECT_EQ(f.op.ListaTratamientos.IndexOf(c.omitidos[0]), -1);
    EXPECT_EQ(f.op.IndiceTrat.Getvalue(fuera), -1);
    EXPECT_EQ(f.op.IndiceTrat.Getvalue(fuera == 3 ? 4 : 6), fuera - 1);
    int hojas = 0;
    for (int s = 0; s < f.grafico.Count(); ++s) hojas += Hojas(f.Serie(s));
    EXPECT_EQ(hojas, 5);
    EXPECT_EQ(f.grafico.coordenadas->PrimerEjeY().ListaCategorias, c.hojas);
    f.c.showresults();
    const std::vector<std::string>& l = f.op.Resultado->Lineas();
    ASSERT_NE(std::find(l.begin(), l.end(), "Casos omitidos"), l.end());
    const std::vector<prueba::FilasDeTabla> tablas = prueba::TablasDe(*f.op.Resultado);
    ASSERT_EQ(tablas.size(), 1u);
    EXPECT_EQ(tablas[0], (prueba::FilasDeTabla{{"C"}, {c.celda}}));
  }
}

// The header lines, in order: the titles and subtitles of the document.
std::vector<std::string> Encabezados(const TResultado& r) {
  std::vector<std::string> e;
  const std::vector<std::string>& l = r.Lineas();
  for (std::size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i] == "<H1>" || l[i] == "<H2>") e.push_back(l[i].substr(1, 2) + " " + l[i + 1]);
  return e;
}

// cor(cophenetic(hclust(dist(x), "single")), dist(x)) on the fixture: 0.954421. The pivot is
// only named here (the header reads its number and name), so the tree stays R's.
TEST(Dendrograma, ResultHeader) {
  struct Caso {
    const char* nombre;
    bool pivote, estandarizados;
    std::string clave;
    std::vector<std::string> esperado;
  };
  const std::vector<Caso> casos = {
      {"plain",
       false,
       false,
       "",
       {"H1 Encadenamiento Simple (Single linkage)", "H2 Distancia: (Euclidea)",
        "H2 Correlación cofenética= 0.954", "H2 Variables no estandarizadas", "H2 Casos leidos 6",
        "H2 Casos omitidos 2", "H2 "}},
      {"pivot, standardised, partitioned",
       true,
       true,
       "L1",
       {"H1 Encadenamiento Simple (Single linkage)(Pivote:o1:x)", "H2 Distancia: (Euclidea)",
        "H2 Correlación cofenética= 0.954", "H2 Variables estandarizadas", "H2 L1",
        "H2 Casos leidos 6", "H2 Casos omitidos 2", "H2 "}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Dendrograma f(kRecta);
    f.op.casosomitidos = 2;
    f.op.GrabarClaveActiva(c.clave);
    f.c.DatosEstandarizados = c.estandarizados;
    f.c.ELCluster.FNconglo = 2;
    f.c.ELCluster.execute();
    if (c.pivote) {
      f.c.ELCluster.SetPivote(1);
      f.c.ELCluster.NombrePivote = " o1 : x ";
    }
    f.c.showresults();
    EXPECT_EQ(Encabezados(*f.op.Resultado), c.esperado);
  }
}

// Without a valid cophenetic correlation (two objects: a single pair) its line is left out.
TEST(Dendrograma, NoCopheneticLineWhenUndefined) {
  Dendrograma f({0, 3});
  f.c.ELCluster.execute();
  f.c.showresults();
  for (const std::string& e : Encabezados(*f.op.Resultado))
    EXPECT_EQ(e.find("cofenética"), std::string::npos) << e;
}

}  // namespace cluster_chart_test
}  // namespace corvana
