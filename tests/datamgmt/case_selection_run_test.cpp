// Applying the case selector's expression to a table: categorical criteria in any letter case,
// ranges with missing values, OR, NOT and the inverted selection, the rows left out by "Aplicar
// solo a casos activos", the counts against R's, and a failing expression that changes no row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "datamgmt/case_selection_expression.h"
#include "datamgmt/case_selection_run.h"
#include "tests/data/table/table_contents.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace case_selection_run_test {

using Filas = std::vector<int>;

// A grid that notes when it is hidden and shown again.
class GrillaQueAnota final : public GrillaSinVentana {
 public:
  void Hide() override {
    GrillaSinVentana::Hide();
    anotado.push_back("Hide");
  }
  void Show() override {
    GrillaSinVentana::Show();
    anotado.push_back("Show");
  }
  std::vector<std::string> anotado;
};

// The fixture of the R reference:
//   sexo <- c("M", "F", "m", "", "X", "f", "M", "F", "M", "")
//   peso <- c(1.5, 2, 3.2, 4, NA, 2.5, 5, 4.99, NA, 3)
//   activa0 <- c(TRUE, TRUE, FALSE, TRUE, TRUE, FALSE, TRUE, TRUE, TRUE, TRUE)
struct Fixture {
  Fixture() {
    tabla.SetDisplay(&grilla);
    tabla.Inicializar();
    tabla.GrabarNroRegistros(10);
    tabla.AsignarColumna(1);
    tabla.AsignarColumna(2);
    prueba::LlenarColumna(tabla, 1, tdCategoria, {"M", "F", "m", "", "X", "f", "M", "F", "M", ""});
    prueba::LlenarColumna(tabla, 2, tdReal,
                          {"1.5", "2", "3.2", "4", "", "2.5", "5", "4.99", "", "3"});
    tabla.GrabarEtiqueta(1, "Sexo");
    tabla.GrabarEtiqueta(2, "Peso");
  }
  ~Fixture() { tabla.SetEditada(false); }
  void Desactivar(const Filas& filas) {
    for (int i : filas) tabla.SetFilaSeleccionada(i, false);
  }
  Filas Activas() const {
    Filas r;
    for (int i = 1; i <= tabla.LeerNroRegistros(); ++i)
      if (tabla.GetFilaSeleccionada(i)) r.push_back(i);
    return r;
  }

  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  GrillaQueAnota grilla;
  TGrilla tabla;
  const std::vector<VariableDeSeleccion> variables = {{"Sexo", tdCategoria, 1, {"M", "F"}},
                                                      {"Peso", tdReal, 2, {}}};
};

// Each expression as "Aceptar" leaves it, with the active rows R gives, the program's rule
// for missing operands written out on R's side:
//   cat <- toupper(sexo) %in% c("M", "F")
//   which(cat)                                                 # 1 2 3 6 7 8 9
//   which((cat & peso > 2 & peso < 5) & !is.na(peso))          # 3 6 8
//   which(!((cat & peso > 2 & peso < 5) & !is.na(peso)))       # 1 2 4 5 7 9 10
//   which((cat | peso > 4) & !is.na(peso))                     # 1 2 3 6 7 8
//   which((!(peso > 2 & peso < 5)) & !is.na(peso))             # 1 2 7
//   which(peso > 4)                                            # 7 8
// (R's own cat | NA is TRUE; the program's is missing, so row 9 stays out under OR.)
TEST(SeleccionDeCasos, LasFilasActivasSonLasDeR) {
  const struct {
    const char* expresion;
    bool contrarios;
    Filas activas;
  } casos[] = {
      {"[Sexo]", false, {1, 2, 3, 6, 7, 8, 9}},
      {"[SEXO] .AND. (([PESO]>(2)) .AND. ([PESO]<(5)))", false, {3, 6, 8}},
      {"[SEXO] .AND. (([PESO]>(2)) .AND. ([PESO]<(5)))", true, {1, 2, 4, 5, 7, 9, 10}},
      {"[SEXO] .OR. ([PESO]>(4))", false, {1, 2, 3, 6, 7, 8}},
      {"(NOT (([PESO]>(2)) .AND. ([PESO]<(5))))", false, {1, 2, 7}},
      {"peso>4", false, {7, 8}},
  };
  for (const auto& c : casos) {
    Fixture f;
    // Rows made inactive before come back when they match.
    f.Desactivar({3, 6});
    TSeleccionDeCasos s;
    OpcionesDeSeleccionDeCasos o;
    o.expresion = ExpresionParaEvaluar(c.expresion);
    o.cbNOT = c.contrarios;
    const int n = s.Aplicar(f.tabla, f.variables, o);
    EXPECT_EQ(f.Activas(), c.activas) << c.expresion;
    EXPECT_EQ(n, static_cast<int>(c.activas.size())) << c.expresion;
    EXPECT_EQ(f.ui.ui.Textos(),
              std::vector<std::string>{std::to_string(c.activas.size()) + " casos seleccionados"});
    EXPECT_EQ(f.grilla.anotado, (std::vector<std::string>{"Hide", "Show"}));
    EXPECT_EQ(f.grilla.pinturasDelDueno, 1);
  }
}

// Inactive rows are skipped and not counted:
//   r <- activa0; r[activa0] <- ((cat & peso > 2 & peso < 5) & !is.na(peso))[activa0]
//   which(r)  # 8
TEST(SeleccionDeCasos, SoloCasosActivos) {
  Fixture f;
  f.Desactivar({3, 6});
  TSeleccionDeCasos s;
  OpcionesDeSeleccionDeCasos o;
  o.expresion = ExpresionParaEvaluar("[SEXO] .AND. (([PESO]>(2)) .AND. ([PESO]<(5)))");
  o.cbAplicableSoloACasosActivos = true;
  EXPECT_EQ(s.Aplicar(f.tabla, f.variables, o), 1);
  EXPECT_EQ(f.Activas(), Filas{8});
  // Inverted, the skipped rows still stay inactive.
  Fixture g;
  g.Desactivar({3, 6});
  o.cbNOT = true;
  EXPECT_EQ(s.Aplicar(g.tabla, g.variables, o), 7);
  EXPECT_EQ(g.Activas(), (Filas{1, 2, 4, 5, 7, 9, 10}));
  EXPECT_TRUE(g.tabla.FEditada);
}

// An expression the evaluator cannot read, or a name that is no selected variable, changes no
// row; the grid is shown again.
TEST(SeleccionDeCasos, UnaFallaNoCambiaNingunaFila) {
  for (const char* expresion :
       {"1 AND", "AND [SEXO]", "[OTRA]>1", "([PESO]>(2)) AND OTRA", "((([PESO]"}) {
    Fixture f;
    f.Desactivar({2, 9});
    f.tabla.SetEditada(false);
    TSeleccionDeCasos s;
    OpcionesDeSeleccionDeCasos o;
    o.expresion = expresion;
    EXPECT_THROW(s.Aplicar(f.tabla, f.variables, o), std::exception) << expresion;
    EXPECT_EQ(f.Activas(), (Filas{1, 3, 4, 5, 6, 7, 8, 10})) << expresion;
    EXPECT_FALSE(f.tabla.FEditada) << expresion;
    EXPECT_EQ(f.grilla.anotado, (std::vector<std::string>{"Hide", "Show"}));
    EXPECT_TRUE(f.ui.ui.Textos().empty());
  }
}

}  // namespace case_selection_run_test
}  // namespace corvana
