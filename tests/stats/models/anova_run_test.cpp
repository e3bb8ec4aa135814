// The analysis-of-variance run through the analysis frame, against R (anova_run_reference.R):
// type III and type I tables of an unbalanced two-way design, a nested model, a covariate
// whose name is part of a factor's, the type I table of a design with an empty cell, error
// terms of a split plot (a term, a pool, an unknown name), contrasts with their joint test,
// the summary, saved columns, the p-value lines, comparisons with their bar chart, and the
// edge cases: a saturated model, "Otro" that is no number, a term without degrees of freedom,
// a response without data between two with data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/models/anova_run.h"
#include "tests/charts/graph_window_double.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/anova_run_reference.h"
#include "tests/stats/models/result_reading.h"

namespace corvana {
namespace anova_run_test {

namespace ref = prueba::referencia_anava;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

const char* const kTipoI = "Cuadro de Análisis de la Varianza (SC tipo I)";
const char* const kTipoIII = "Cuadro de Análisis de la Varianza (SC tipo III)";

void Cerca(const std::string& celda, double r, const std::string& que, double tolerancia = 1e-9) {
  EXPECT_NEAR(Numero(celda), r, tolerancia * std::max(1.0, std::fabs(r))) << que << " " << celda;
}

std::vector<std::string> Partes(const std::string& linea) {
  std::vector<std::string> partes;
  std::size_t desde = 0;
  while (true) {
    const std::size_t tab = linea.find('\t', desde);
    partes.push_back(
        linea.substr(desde, tab == std::string::npos ? std::string::npos : tab - desde));
    if (tab == std::string::npos) return partes;
    desde = tab + 1;
  }
}

class CorridaAnava : public prueba::CorridaDePrueba {
 protected:
  CorridaAnava() : CorridaDePrueba(60) {
    anava.ConfigurarOperador(op);
    DefaultPath = carpetas::Programa();  // the critical-value tables
  }
  ~CorridaAnava() override { DefaultPath = ruta_; }

  // A (1), B (2), y (3) of the two-way design.
  void DosVias() {
    Columna(1, "A", tdCategoria, ref::A);
    Columna(2, "B", tdCategoria, ref::B);
    Columna(3, "y", tdReal, prueba::Celdas(ref::Y));
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}};
    anava.opciones.Memo1 = {"A", "B", "A*B"};
  }

  std::vector<Filas> Tablas() const { return prueba::TablasDe(*op.Resultado); }
  std::vector<Filas> TablasTras(const std::string& titulo) const {
    return prueba::TablasTrasTitulo(*op.Resultado, titulo);
  }
  Filas TablaTras(const std::string& titulo) const {
    return prueba::TablaTrasTitulo(*op.Resultado, titulo);
  }
  // The one table whose header starts with this cell.
  Filas TablaCon(const std::string& primera) const {
    std::vector<Filas> elegidas;
    for (const Filas& t : Tablas())
      if (!t.empty() && !t[0].empty() && t[0][0] == primera) elegidas.push_back(t);
    EXPECT_EQ(elegidas.size(), 1u) << primera;
    return elegidas.empty() ? Filas{Textos(5, "C"), Textos(5, "C")} : elegidas.front();
  }
  // The first title that starts with the text.
  std::string TituloQueEmpieza(const std::string& inicio) const {
    for (const std::string& t : Bloques("<H1>"))
      if (t.rfind(inicio, 0) == 0) return t;
    ADD_FAILURE() << "no title " << inicio;
    return {};
  }
  Textos Bloques(const std::string& abre) const { return prueba::BloquesDe(*op.Resultado, abre); }
  static Textos Fila(const Filas& t, const std::string& fuente) {
    for (const Textos& f : t)
      if (!f.empty() && f[0] == "C" + fuente) return f;
    ADD_FAILURE() << "no row " << fuente;
    return Textos(9, "C");
  }
  // Term rows against R: SC, gl, F, p.
  static void Terminos(const Filas& t, const Textos& fuentes, const std::vector<double>& sc,
                       const std::vector<int>& gl, const std::vector<double>& f,
                       const std::vector<double>& p) {
    for (std::size_t i = 0; i < fuentes.size(); ++i) {
      const Textos r = Fila(t, fuentes[i]);
      Cerca(r[1], sc[i], fuentes[i] + " SC");
      EXPECT_EQ(r[2], "I" + std::to_string(gl[i])) << fuentes[i];
      if (!f.empty()) Cerca(r[4], f[i], fuentes[i] + " F");
      if (!p.empty()) Cerca(r[5], p[i], fuentes[i] + " p", 1e-7);
    }
  }
  int ColumnaLlamada(const std::string& etiqueta) {
    for (int j = 1; j <= tabla->LeerNroCampos(); ++j)
      if (tabla->LeerEtiqueta(j) == etiqueta) return j;
    return -1;
  }

  TAnava anava;

 private:
  std::string ruta_ = DefaultPath;
};

TEST_F(CorridaAnava, TypeIIIAndTypeIAgainstR) {
  DosVias();
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas t = TablaTras(kTipoIII);
  EXPECT_EQ(t[0], (Textos{"CF.V.", "CSC", "Cgl", "CCM", "CF", "Cp-valor", "C"}));
  Terminos(t, {"A", "B", "A*B"}, ref::TipoIIISC, ref::TipoIIIGL, ref::TipoIIIF, ref::TipoIIIP);
  const Textos error = Fila(t, "Error");
  Cerca(error[1], ref::SCE, "SCE");
  EXPECT_EQ(error[2], "I15");
  Cerca(error[3], ref::CME, "CME");
  EXPECT_EQ(Fila(t, "Total")[2], "I20");
  EXPECT_EQ(Fila(t, "Modelo")[2], "I5");
  const Textos h2 = Bloques("<H2>");
  EXPECT_EQ(std::find(h2.begin(), h2.end(), "Datos desbalanceados en celdas."), h2.end());

  const Filas resumen = TablaCon("CVariable");
  EXPECT_EQ(resumen[0], (Textos{"CVariable", "CN", "CR²", "CR² Aj", "CCV"}));
  EXPECT_EQ(resumen[1][0], "Cy");
  EXPECT_EQ(resumen[1][1], "I21");
  Cerca(resumen[1][2], ref::R2, "R2");
  Cerca(resumen[1][3], ref::R2Aj, "R2 Aj");
  Cerca(resumen[1][4], ref::CV, "CV");

  // The p-value line: the label, the terms' p-values, the error mean square.
  ASSERT_EQ(anava.ListaPvalues.size(), 1u);
  const std::vector<std::string> partes = Partes(anava.ListaPvalues[0]);
  ASSERT_EQ(partes.size(), 5u);
  EXPECT_EQ(partes[0], "y");
  for (std::size_t i = 0; i < 3; ++i) Cerca("R" + partes[i + 1], ref::TipoIIIP[i], "line p", 1e-7);
  Cerca("R" + partes[4], ref::CME, "line CME");

  anava.opciones.cbTipoI = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_TRUE(TablasTras(kTipoIII).empty());
  Terminos(TablaTras(kTipoI), {"A", "B", "A*B"}, ref::TipoISC, {2, 1, 2}, ref::TipoIF, ref::TipoIP);
}

TEST_F(CorridaAnava, NestedModelAndCovariateAgainstCar) {
  Columna(1, "A", tdCategoria, ref::AAnidado);
  Columna(2, "B", tdCategoria, ref::BAnidado);
  Columna(3, "y", tdReal, prueba::Celdas(ref::YAnidado));
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}};
  anava.opciones.Memo1 = {"A", "A>B"};
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  Terminos(TablaTras(kTipoIII), {"A", "A>B"}, ref::AnidadoSC, ref::AnidadoGL, ref::AnidadoF,
           ref::AnidadoP);

  // "Dos" is part of "Dosis": each term still finds its own variable.
  Columna(1, "Dosis", tdCategoria, ref::Dosis);
  Columna(2, "Dos", tdReal, prueba::Celdas(ref::Dos));
  Columna(3, "y", tdReal, prueba::Celdas(ref::YCovariable));
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"Dosis"}}, {TCajaDeRol::Z, {"Dos"}}};
  anava.opciones.Memo1 = {"Dosis", "Dos"};
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas t = TablaTras(kTipoIII);
  EXPECT_EQ(t[0].back(), "CCoef");
  Terminos(t, {"Dosis", "Dos"}, ref::CovariableSC, ref::CovariableGL, ref::CovariableF,
           ref::CovariableP);
  Cerca(Fila(t, "Dos")[7], ref::CoefDos, "Coef");
  EXPECT_EQ(Fila(t, "Dosis")[7], "C");
  EXPECT_EQ(Fila(t, "Modelo")[7], "C");

  // The covariate a thousand times larger: its column still leaves the model for its type III
  // sum of squares, whose pivot is then far below the fraction of its raw diagonal.
  std::vector<double> grande = ref::Dos;
  for (double& x : grande) x *= 1000;
  Columna(2, "Dos", tdReal, prueba::Celdas(grande));
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas g = TablaTras(kTipoIII);
  Terminos(g, {"Dosis", "Dos"}, ref::CovariableSC, ref::CovariableGL, ref::CovariableF,
           ref::CovariableP);
  Cerca(Fila(g, "Dos")[7], ref::CoefDos / 1000, "Coef", 1e-8);
}

TEST_F(CorridaAnava, EmptyCellGivesTypeIWithItsWarning) {
  Columna(1, "A", tdCategoria, ref::AVacia);
  Columna(2, "B", tdCategoria, ref::BVacia);
  Columna(3, "y", tdReal, prueba::Celdas(ref::YVacia));
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}};
  anava.opciones.Memo1 = {"A", "B", "A*B"};
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_TRUE(TablasTras(kTipoIII).empty());
  Terminos(TablaTras(kTipoI), {"A", "B", "A*B"}, ref::VaciaSC, ref::VaciaGL, {}, {});
  const Textos h2 = Bloques("<H2>");
  ASSERT_GE(h2.size(), 4u);
  EXPECT_EQ(Textos(h2.end() - 4, h2.end()),
            (Textos{"", "Datos desbalanceados en celdas.", "Para otra descomposición de la SC",
                    "especifique los contrastes apropiados.. !!"}));
}

// npk's yield ~ block + N*P*K: N:P:K is aliased with the blocks (each block holds half the
// factorial), which leaves the table's error 12 degrees of freedom (R: anova(lm)). The
// standard errors of the means use them, sqrt(sigma(m)^2 / n): block 1.96 and N 1.13 (from 11
// degrees of freedom they were 2.05 and 1.18). The cells of every term are balanced, so no
// note on unbalanced cells is written.
TEST_F(CorridaAnava, AliasedTermOfNpk) {
  Columna(1, "block", tdCategoria, ref::NpkBloque);
  Columna(2, "N", tdCategoria, ref::NpkN);
  Columna(3, "P", tdCategoria, ref::NpkP);
  Columna(4, "K", tdCategoria, ref::NpkK);
  Columna(5, "yield", tdReal, prueba::Celdas(ref::NpkRendimiento));
  s.roles = {{TCajaDeRol::Y, {"yield"}}, {TCajaDeRol::X, {"block", "N", "P", "K"}}};
  anava.opciones.Memo1 = {"block", "N", "P", "K", "N*P", "N*K", "P*K", "N*P*K"};
  anava.opciones.CheckListBox1 = {"block", "N"};
  anava.opciones.rgMetodoSeleccionado = mcTukey;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Textos h2 = Bloques("<H2>");
  EXPECT_EQ(std::find(h2.begin(), h2.end(), "Datos desbalanceados en celdas."), h2.end());
  const Filas t = TablaTras(kTipoIII);
  Terminos(t, {"block", "N", "P", "K", "N*P", "N*K", "P*K"}, ref::NpkSC, ref::NpkGL, {}, {});
  EXPECT_EQ(Fila(t, "N*P*K")[2], "I0");
  EXPECT_EQ(Fila(t, "Error")[2], "I" + std::to_string(static_cast<int>(ref::NpkGLE)));
  Cerca(Fila(t, "Error")[3], ref::NpkCME, "CME");

  const struct {
    const char* termino;
    const std::vector<double>& medias;
    double ee;
  } terminos[] = {{"block", ref::NpkMediasBloque, ref::NpkEEBloque},
                  {"N", ref::NpkMediasN, ref::NpkEEN}};
  std::vector<std::string> titulos;
  for (const std::string& h : Bloques("<H1>"))
    if (h.rfind("Test:Tukey", 0) == 0) titulos.push_back(h);
  ASSERT_EQ(titulos.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(terminos[k].termino);
    const std::vector<Filas> listas = TablasTras(titulos[k]);
    ASSERT_EQ(listas.size(), 1u);
    const Filas& l = listas[0];
    EXPECT_EQ(l[0][0], std::string("C") + terminos[k].termino);
    ASSERT_EQ(l.size(), terminos[k].medias.size() + 1);
    for (std::size_t f = 1; f < l.size(); ++f) {
      // The levels are "1" ... "6" and "0", "1": the label gives the level's position.
      const std::size_t nivel =
          static_cast<std::size_t>(std::stoi(l[f][0].substr(1))) - (k == 0 ? 1 : 0);
      Cerca(l[f][1], terminos[k].medias.at(nivel), "mean");
      Cerca(l[f][3], terminos[k].ee, "E.E.");
    }
  }
}

TEST_F(CorridaAnava, ErrorTermsOfASplitPlot) {
  Columna(1, "Bloque", tdCategoria, ref::BloqueParcela);
  Columna(2, "A", tdCategoria, ref::AParcela);
  Columna(3, "B", tdCategoria, ref::BParcela);
  Columna(4, "y", tdReal, prueba::Celdas(ref::YParcela));
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"Bloque", "A", "B"}}};
  struct Caso {
    std::string linea;
    double f, p;
    std::string celda;
  };
  const double cmA = ref::ParcelaSC[1] / ref::ParcelaGL[1];
  for (const Caso& c :
       {Caso{"A\\Bloque*A", ref::ParcelaFA, ref::ParcelaPA, "C(Bloque*A)"},
        Caso{"A\\Bloque+Bloque*A", ref::ParcelaFAPool, ref::ParcelaPAPool, "C(Bloque+Bloque*A)"},
        Caso{"A\\Parcela", MissingValue, MissingValue, "C"}}) {
    anava.opciones.Memo1 = {"Bloque", c.linea, "Bloque*A", "B", "A*B"};
    ASSERT_TRUE(Correr()) << op.ErrorMessage;
    const Filas t = TablaTras(kTipoIII);
    EXPECT_EQ(t[0][6], "C(Error)");
    Terminos(t, {"Bloque", "A", "Bloque*A", "B", "A*B"}, ref::ParcelaSC, ref::ParcelaGL, {}, {});
    const Textos a = Fila(t, "A");
    EXPECT_EQ(a[6], c.celda) << c.linea;
    if (c.f != MissingValue) {
      Cerca(a[4], c.f, c.linea + " F");
      Cerca(a[5], c.p, c.linea + " p", 1e-7);
    } else {
      // A name that is no term: the residual error.
      Cerca(a[4], cmA / Numero(Fila(t, "Error")[3]), c.linea + " F");
    }
    EXPECT_EQ(Fila(t, "B")[6], "C");
  }
}

TEST_F(CorridaAnava, ContrastsAgainstEmmeans) {
  DosVias();
  anava.opciones.ComboBox2 = "A";
  anava.opciones.MemoHipotesis = {"c1: 1 -1 0", "1 1 -2"};
  anava.MH.dim(3, 2);
  const double k[2][3] = {{1, -1, 0}, {1, 1, -2}};
  for (int c = 1; c <= 2; ++c)
    for (int j = 1; j <= 3; ++j) anava.MH.Setvalue(j, c, k[c - 1][j - 1]);
  anava.MH.rotulo[0] = "c1";
  anava.IdentificadorMediasDeTratamiento = {"a1", "a2", "a3"};
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas t = TablaTras("Contrastes");
  EXPECT_EQ(t[0],
            (Textos{"CA", "CContraste", "CE.E.", "CSC", "Cgl", "CCM", "CF", "Cp-valor", "C"}));
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1][0], "Cc1");
  EXPECT_EQ(t[2][0], "CContraste2");
  for (std::size_t c = 0; c < 2; ++c) {
    const Textos& f = t[c + 1];
    Cerca(f[1], ref::ContrasteValor[c], "value");
    Cerca(f[2], ref::ContrasteEE[c], "E.E.");
    Cerca(f[3], ref::ContrasteSC[c], "SC");
    EXPECT_EQ(f[4], "I1");
    Cerca(f[5], ref::ContrasteSC[c], "CM");
    Cerca(f[6], ref::ContrasteF[c], "F");
    Cerca(f[7], ref::ContrasteP[c], "p", 1e-7);
  }
  EXPECT_EQ(t[3][0], "CTotal");
  EXPECT_EQ(t[3][4], "I2");
  Cerca(t[3][6], ref::ContrasteTotalF, "joint F", 1e-4);  // emmeans rounds its joint F
  Cerca(t[3][7], ref::ContrasteTotalP, "joint p", 1e-4);
  Cerca(t[3][6], ref::TipoIIIF[0], "joint F is A's type III F");

  const Filas coef = TablaTras("Coeficientes de los contrastes");
  EXPECT_EQ(coef[0], (Textos{"CA", "CCt.1", "CCt.2"}));
  EXPECT_EQ(coef[3], (Textos{"Ca3", "R0", "R-2"}));
}

TEST_F(CorridaAnava, SavedColumnsAgainstLm) {
  DosVias();
  anava.opciones.cbResiduos = anava.opciones.cbREstudentizados = true;
  anava.opciones.cbAbsResiduos = anava.opciones.cbPredichos = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  struct Guardada {
    const char* nombre;
    std::vector<double> valores;
  };
  std::vector<double> absolutos = ref::Residuos;
  for (double& e : absolutos) e = std::fabs(e);
  for (const Guardada& g : {Guardada{"RDUO y", ref::Residuos}, Guardada{"RE y", ref::REstud},
                            Guardada{"RABS y", absolutos}, Guardada{"PRED y", ref::Predichos}}) {
    const int j = ColumnaLlamada(g.nombre);
    ASSERT_GT(j, 0) << g.nombre;
    for (int i = 1; i <= static_cast<int>(g.valores.size()); ++i)
      Cerca("R" + tabla->LeerCelda(Row{i}, Col{j}), g.valores[static_cast<std::size_t>(i - 1)],
            g.nombre, 1e-8);
  }
}

// Tukey on A: the list with letters after the table, its error line, and the bar chart with
// one bar per cell in the list's order.
TEST_F(CorridaAnava, ComparisonsWithTheirBarChart) {
  DosVias();
  Columna(4, "Lote", tdCategoria, Textos(21, "L1"));
  s.roles.push_back({TCajaDeRol::By, {"Lote"}});
  anava.opciones.CheckListBox1 = {"A"};
  anava.opciones.rgMetodoSeleccionado = mcTukey;
  anava.opciones.rgVisualizacion = 1;
  anava.opciones.cbDiagramadeBarras = true;
  prueba::VentanaDeGraficosDePrueba ventanaDeGraficos;
  Graficos = std::make_unique<TGraficos>();
  struct Soltar {
    ~Soltar() { Graficos.reset(); }
  } soltar;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_TRUE(op.GraphicMethod);
  const std::string titulo = TituloQueEmpieza("Test:Tukey Alfa=0.05 DMS=");
  const std::vector<Filas> listas = TablasTras(titulo);
  ASSERT_EQ(listas.size(), 1u);
  const Filas& l = listas[0];
  EXPECT_EQ(l[0][0], "CA");
  ASSERT_EQ(l.size(), 4u);
  // Descending means of A, as emmeans gives them.
  for (std::size_t f = 0; f < 3; ++f) Cerca(l[f + 1][1], ref::MediasA[2 - f], "mean");
  EXPECT_EQ(l[1][0], "Ca3");
  const Textos h2 = Bloques("<H2>");
  EXPECT_NE(std::find(h2.begin(), h2.end(), "Error: 0.8170 gl: 15"), h2.end());
  // The p-value line of a partition starts with its key.
  EXPECT_EQ(Partes(anava.ListaPvalues.at(0)).at(0), "L1");

  ASSERT_EQ(Graficos->Count(), 1);
  TGrafico& g = *Graficos->GetGrafico(0);
  ASSERT_EQ(g.Count(), 1);
  TSerie& serie = *g.getSerie(0);
  EXPECT_EQ(serie.FTipo, StbarPlot);
  EXPECT_EQ(serie.FError.Tipo, etPropio);
  EXPECT_EQ(serie.FIdentificador.Tipo, idalfa);
  EXPECT_EQ(serie.getetiqueta(), "y");
  ASSERT_EQ(serie.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TItemGrafico& b = *serie.Item(i);
    const Textos& fila = l[static_cast<std::size_t>(i) + 1];
    EXPECT_EQ("C" + b.GetXlabel(), fila[0]);
    EXPECT_NEAR(b.GetYY(), Numero(fila[1]), 1e-9);
    EXPECT_NEAR(b.FErrorUp, Numero(fila[3]), 1e-9);
    std::string letras;
    for (std::size_t j = 4; j < fila.size(); ++j)
      if (fila[j] != "C") letras += fila[j].substr(1);
    EXPECT_EQ(b.GetRotulo(), letras);
  }
  const TEje& x = *g.coordenadas->EjeX;
  EXPECT_EQ(x.LaEscala->FEscalaTipo, tdCategoria);
  EXPECT_EQ(x.ListaCategorias, (Textos{"a3", "a2", "a1"}));
  EXPECT_EQ(x.etiqueta->FText, "A");
  EXPECT_EQ(g.Titulo->FText, "L1");
}

// The progress window shows only above 50 responses; every response gets its p-value line.
TEST_F(CorridaAnava, ProgressAboveFiftyResponses) {
  DosVias();
  Textos respuestas{"y"};
  for (int j = 4; j <= 53; ++j) {
    if (j > tabla->LeerNroCampos()) tabla->AgregarColumna(tdReal);
    Columna(j, "y" + std::to_string(j), tdReal, prueba::Celdas(ref::Y));
    respuestas.push_back("y" + std::to_string(j));
  }
  s.roles = {{TCajaDeRol::Y, respuestas}, {TCajaDeRol::X, {"A", "B"}}};
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Textos& p = ui.ui.progreso;
  const auto titulo = std::find(p.begin(), p.end(), "FijarTitulo(Procesando 51 variables ...)");
  ASSERT_NE(titulo, p.end());
  EXPECT_NE(std::find(titulo, p.end(), "Mostrar()"), p.end());
  EXPECT_EQ(anava.ListaPvalues.size(), 51u);

  ui.ui.progreso.clear();
  s.roles = {{TCajaDeRol::Y, {"y", "y4", "y5"}}, {TCajaDeRol::X, {"A", "B"}}};
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(std::find(p.begin(), p.end(), "Mostrar()"), p.end());
  EXPECT_EQ(anava.ListaPvalues.size(), 3u);

  // "Sólo generar tabla resumen con p-valores": the lines without the tables.
  anava.opciones.cbPvalue = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_TRUE(TablasTras(kTipoIII).empty());
  EXPECT_EQ(anava.ListaPvalues.size(), 3u);
}

TEST_F(CorridaAnava, EdgeCases) {
  // Saturated: one case per cell; the tables stay, the comparisons go.
  Columna(1, "A", tdCategoria, {"a1", "a1", "a2", "a2"});
  Columna(2, "B", tdCategoria, {"b1", "b2", "b1", "b2"});
  Columna(3, "y", tdReal, {"1", "2", "4", "3"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"A", "B"}}};
  anava.opciones.Memo1 = {"A", "B", "A*B"};
  anava.opciones.CheckListBox1 = {"A"};
  anava.opciones.rgMetodoSeleccionado = mcLSDFisher;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(Fila(TablaTras(kTipoIII), "Error")[2], "I0");
  EXPECT_TRUE(Bloques("<FN>").empty());

  // "Otro" with a text that is no number compares at 0.15; a repeated term takes no df and
  // leaves its p-value field empty.
  DosVias();
  anava.opciones.Memo1 = {"A", "B", "A*B", "A"};
  anava.opciones.CheckListBox1 = {"A"};
  anava.opciones.rgNivelAlfa = -1;
  anava.opciones.Edit2 = "x";
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(Bloques("<FN>"),
            (Textos{"Medias con una letra común no son significativamente diferentes (p > 0.15)"}));
  const std::vector<std::string> partes = Partes(anava.ListaPvalues.at(0));
  ASSERT_EQ(partes.size(), 6u);
  EXPECT_EQ(partes[4], "");
  EXPECT_NE(partes[1], "");

  // The middle response has no data: its notice, and the last one is still analysed.
  Columna(4, "vacia", tdReal, Textos(21, ""));
  Columna(5, "z", tdReal, prueba::Celdas(ref::Y));
  s.roles = {{TCajaDeRol::Y, {"y", "vacia", "z"}}, {TCajaDeRol::X, {"A", "B"}}};
  anava.opciones.Memo1 = {"A", "B", "A*B"};
  anava.opciones.CheckListBox1.clear();
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Textos titulos = Bloques("<H1>");
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), ": (No hay datos disponibles)"),
            titulos.end());
  EXPECT_EQ(TablasTras(kTipoIII).size(), 2u);
  ASSERT_EQ(anava.ListaPvalues.size(), 2u);
  EXPECT_EQ(Partes(anava.ListaPvalues[1])[0], "z");
  // Each analysed response is headed by its label between empty subtitles.
  EXPECT_NE(std::find(titulos.begin(), titulos.end(), "z"), titulos.end());
}

}  // namespace anova_run_test
}  // namespace corvana
