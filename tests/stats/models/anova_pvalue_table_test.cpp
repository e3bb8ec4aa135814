// The p-value summary of the analysis of variance as a new data table: three responses in
// two partitions through the real run against R's anova(lm) (anova_pvalue_table_reference.R),
// then the layout of the table from lines of every shape: with none, one or two
// by-variables, a key with a leading ":", a term without a test, and no lines at all.
#include <gtest/gtest.h>

#include <QtWidgets/QMenu>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/window/window_table.h"
#include "stats/models/anova_pvalue_table.h"
#include "stats/models/anova_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/anova_pvalue_table_reference.h"

namespace corvana {
namespace anova_pvalue_table_test {

namespace ref = prueba::referencia_tabla_pvalores;
using prueba::Textos;

// Turns p-value lines into a data table and reads that table back as text. One test takes its
// lines from a real run and compares the cells with R, while the other writes tab-separated lines
// by hand to fix the layout. PrincipalDeTablasNuevas registers itself as the main window and keeps
// every table opened through it, so a test finds the new one by its index. The generator empties
// the list it is given, so whatever a test needs from the lines must be taken before the call.
Textos Etiquetas(TGrilla& t) {
  Textos e;
  for (int j = 1; j <= t.LeerNroCampos(); ++j) e.push_back(t.LeerEtiqueta(j));
  return e;
}

// Grid rows and columns count from 1 but the returned vector from 0, so column 1 is element 0.
Textos Fila(TGrilla& t, int i) {
  Textos f;
  for (int j = 1; j <= t.LeerNroCampos(); ++j) f.push_back(t.LeerCelda(Row{i}, Col{j}));
  return f;
}

// The main window as the p-value table sees it: each new table gets a window of its own
// without widgets and becomes the active table.
class PrincipalDeTablasNuevas final : public ServiciosDeVentanaPrincipal {
 public:
  PrincipalDeTablasNuevas() { InstalarCorvaMainForm(this); }
  // The registration is a bare pointer to this object, so it must be withdrawn before the object
  // goes away.
  ~PrincipalDeTablasNuevas() override { InstalarCorvaMainForm(nullptr); }
  // A copy's destructor would withdraw the registration while the original was still in use.
  PrincipalDeTablasNuevas(const PrincipalDeTablasNuevas&) = delete;
  PrincipalDeTablasNuevas& operator=(const PrincipalDeTablasNuevas&) = delete;

  void AbrirTabla(const std::optional<std::string>& archivo) override {
    // Only a request without a file name opens a table; a named file is ignored.
    if (archivo) return;
    auto v = std::make_unique<Ventana>();
    v->datos.SetFileName("Nueva tabla");
    v->datos.AbrirTabla(v->datos.GetFileName());
    v->datos.Activar();
    // Windows are held by pointer so that their addresses survive growth of the vector; references
    // from Tabla stay good when a later case opens another window.
    ventanas.push_back(std::move(v));
  }
  void FijarTitulo(const std::string&) override {}
  // Both lists are the same vector, so an entry added through one shows up in the other.
  std::vector<std::string>& TablasAbiertas() override { return listas_; }
  std::vector<std::string>& UltimosArchivosAbiertos() override { return listas_; }
  QMenu* MenuArchivo() override { return nullptr; }
  void EscribirEnEdit1(const std::string&) override {}
  QSize TamanioDeVentana() const override { return {800, 600}; }
  void ActualizarListadeArchivosUsados() override {}
  void ActualizarLastMenu(QAction*) override {}
  void ApplicationEvents1Deactivate() override {}
  void abrirtablapordobleclic(const std::string&) override {}

  // With at(), a table that was never opened raises an exception instead of reading past the end.
  TGrilla& Tabla(std::size_t i) { return ventanas.at(i)->datos.Tabla(); }
  std::string Nombre(std::size_t i) { return ventanas.at(i)->datos.GetFileName(); }

  struct Ventana {
    // Must stay ahead of datos, which is built on a reference to it; members are destroyed in
    // reverse, so the grid also outlives its user.
    GrillaSinVentana grilla;
    TablaDeVentana datos{grilla};
  };
  std::vector<std::unique_ptr<Ventana>> ventanas;

 private:
  std::vector<std::string> listas_;
};

class TablaDePvalores : public prueba::CorridaDePrueba {
 protected:
  TablaDePvalores() : CorridaDePrueba(30) { anava.ConfigurarOperador(op); }
  // The global points at a table owned by nuevas. This body runs before the members are destroyed,
  // so the pointer is cleared while the table still exists.
  ~TablaDePvalores() override { lastdata = nullptr; }

  TAnava anava;
  PrincipalDeTablasNuevas nuevas;
};

TEST_F(TablaDePvalores, ThreeResponsesInTwoPartitionsAgainstR) {
  Columna(1, "Sitio", tdCategoria, ref::Sitio);
  Columna(2, "A", tdCategoria, ref::A);
  Columna(3, "B", tdCategoria, ref::B);
  Columna(4, "y1", tdReal, prueba::Celdas(ref::Y1));
  Columna(5, "y2", tdReal, prueba::Celdas(ref::Y2));
  Columna(6, "y3", tdReal, prueba::Celdas(ref::Y3));
  s.roles = {{TCajaDeRol::Y, {"y1", "y2", "y3"}},
             {TCajaDeRol::X, {"A", "B"}},
             {TCajaDeRol::By, {"Sitio"}}};
  anava.opciones.Memo1 = {"A", "B", "A*B"};
  anava.opciones.cbPvalue = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  // One line per response and partition: 3 responses in 2 sites give 6.
  ASSERT_EQ(anava.ListaPvalues.size(), 6u);
  // Drops what the run itself recorded, so the title looked for at the end can only come from the
  // table generation.
  ui.ui.progreso.clear();

  GenerarTabladePvalores(anava.ListaPvalues, {op.LeerListaByEtiqueta(0)}, anava.TerminosDelModelo);
  EXPECT_TRUE(anava.ListaPvalues.empty());
  ASSERT_EQ(nuevas.ventanas.size(), 1u);
  EXPECT_EQ(nuevas.Nombre(0), "Tabla de p-valores");
  TGrilla& t = nuevas.Tabla(0);
  EXPECT_EQ(lastdata, &t);
  EXPECT_EQ(Etiquetas(t), (Textos{"Sitio", "Variable", "A", "B", "A*B", "Error"}));
  ASSERT_EQ(t.LeerNroRegistros(), 6);
  // Column 1, the site, is left out of this check. A p-value's tolerance below is at most 1e-7,
  // finer than rounding to six decimals allows, so the cell text must carry more digits than that.
  for (int j = 2; j <= 6; ++j) EXPECT_EQ(t.LeerDecimales(j), 6) << j;
  for (int i = 1; i <= 6; ++i) {
    const ref::Fila& r = ref::Filas[static_cast<std::size_t>(i - 1)];
    const Textos f = Fila(t, i);
    EXPECT_EQ(f[0], r.sitio);
    EXPECT_EQ(f[1], r.variable);
    // The p-values to 7 digits, as the run's own tables are checked; the mean square to 10.
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(std::stod(f[2 + k]), r.p[k], 1e-7 * r.p[k]) << i << " " << k;
    // Element 5 is the error mean square: site, variable and three terms come before it.
    EXPECT_NEAR(std::stod(f[5]), r.cme, 1e-10 * r.cme) << i;
  }
  const auto& p = ui.ui.progreso;
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarTitulo(Generando tabla de p-valores)"), p.end());
}

TEST_F(TablaDePvalores, LayoutOfTheLines) {
  struct Caso {
    const char* que;
    Textos porVariables, terminos, lineas;
    Textos etiquetas;
    std::vector<Textos> filas;
  };
  // A line is the key, the variable, one p-value per term and the error mean square, separated by
  // tabs; without by-variables the key is absent. The key "l1:2020" splits at the colon into two
  // columns. Two tabs in a row keep an empty field, so 0.3 stays under A*B instead of sliding to
  // B.
  const Caso casos[] = {
      {"no by-variables: the table starts with the variable",
       {},
       {"A"},
       {"y\t0.25\t1.5", "z\t0.5\t2"},
       {"Variable", "A", "Error"},
       {{"y", "0.25", "1.5"}, {"z", "0.5", "2"}}},
      {"two by-variables from one key, a term without a test left empty",
       {"Lote", "Anio"},
       {"A", "B", "A*B"},
       {"l1:2020\ty\t0.01\t\t0.3\t4"},
       {"Lote", "Anio", "Variable", "A", "B", "A*B", "Error"},
       {{"l1", "2020", "y", "0.01", "", "0.3", "4"}}},
      {"a key written with a leading colon",
       {"Lote"},
       {"A"},
       {":l2\ty\t0.125\t3"},
       {"Lote", "Variable", "A", "Error"},
       {{"l2", "y", "0.125", "3"}}},
  };
  for (const Caso& c : casos) {
    const std::size_t antes = nuevas.ventanas.size();
    // The case is const and the call empties its argument, so it works on a copy.
    Textos lineas = c.lineas;
    GenerarTabladePvalores(lineas, c.porVariables, c.terminos);
    EXPECT_TRUE(lineas.empty()) << c.que;
    ASSERT_EQ(nuevas.ventanas.size(), antes + 1) << c.que;
    // The count taken before the call is the index of the window just added.
    TGrilla& t = nuevas.Tabla(antes);
    EXPECT_EQ(Etiquetas(t), c.etiquetas) << c.que;
    ASSERT_EQ(t.LeerNroRegistros(), static_cast<int>(c.filas.size())) << c.que;
    for (std::size_t i = 0; i < c.filas.size(); ++i)
      EXPECT_EQ(Fila(t, static_cast<int>(i) + 1), c.filas[i]) << c.que;
  }
  // No lines: no table and no progress window.
  ui.ui.progreso.clear();
  Textos vacias;
  GenerarTabladePvalores(vacias, {}, {"A"});
  // The three windows are those of the cases above; this call must not add a fourth.
  EXPECT_EQ(nuevas.ventanas.size(), 3u);
  EXPECT_TRUE(ui.ui.progreso.empty());
}

}  // namespace anova_pvalue_table_test
}  // namespace corvana
