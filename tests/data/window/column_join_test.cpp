// Joining whole columns into one new column, and the crossing dialog that any other
// selection opens instead.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/analysis_services.h"
#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/window/column_join.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace column_join_test {

using prueba::Columna;
using prueba::Etiquetas;
using prueba::LlenarColumna;
using V = std::vector<std::string>;

// The crossing dialog's operator: records the table, the selector and the run.
class CruceQueAnota final : public DialogoDeOperador, public OperadorDeAnalisis {
 public:
  // Both containers belong to the fixture and are held by reference, so the records survive the
  // dialog, which is created anew for each run.
  CruceQueAnota(V& r, std::vector<TGrilla*>& fuentes) : r_(r), fuentes_(fuentes) {}
  OperadorDeAnalisis& Metodo() override { return *this; }
  void setFuenteDatos(TGrilla* t) override { fuentes_.push_back(t); }
  void Setnumerodeselector(int n) override { r_.push_back("selector " + std::to_string(n)); }
  bool Ejecutar() override {
    r_.push_back("Ejecutar");
    return true;
  }

 private:
  V& r_;
  std::vector<TGrilla*>& fuentes_;
};

class CruzarColumnasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LlenarColumna(*t_, 1, tdCategoria, {"x", " y ", ""});
    LlenarColumna(*t_, 2, tdEntero, {"3", "", "7"});
    LlenarColumna(*t_, 3, tdReal, {"1.5", "2", ""});
    // With two decimals the stored "1.5" has to appear as "1.50" in the joined text, which tells
    // formatted cells from raw ones.
    t_->GrabarDecimales(3, 2);
    t_->GrabarEtiqueta(1, "A");
    t_->GrabarEtiqueta(2, "B");
    t_->GrabarEtiqueta(3, "C");
    lastdata = t_.tabla.get();
    // The registry outlives the test and this lambda captures the fixture, so TearDown must reset
    // it before the fixture is destroyed.
    RegistroDeGestion().DialogoDeHerramienta = [this](HerramientaDeDatos h) {
      herramientas_.push_back(h);
      auto d = std::make_shared<CruceQueAnota>(registro_, fuentes_);
      return std::shared_ptr<DialogoDeOperador>(d);
    };
  }
  void TearDown() override {
    RegistroDeGestion() = {};
    lastdata = nullptr;
  }

  // Members are built in declaration order, so the decimal point is in force before the table
  // exists.
  prueba::ConfiguracionRegionalDePrueba regional_{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui_;
  prueba::TablaDePrueba t_{3, 3};
  std::vector<HerramientaDeDatos> herramientas_;
  V registro_;
  std::vector<TGrilla*> fuentes_;
};

TEST_F(CruzarColumnasTest, WholeColumnsJoinTheirFormattedTrimmedCells) {
  t_->Setselection({1, 1, 3, 3});
  ActionCruzarColumnasExecute(*t_);
  EXPECT_EQ(Etiquetas(*t_), V({"A", "B", "C", "ABC"}));
  // Row 1 is "x" + "3" + "1.50"; in row 2 " y " loses its spaces and the empty cell adds nothing,
  // giving "y2.00"; row 3 has just the "7".
  EXPECT_EQ(Columna(*t_, 4), V({"x31.50", "y2.00", "7"}));
  EXPECT_TRUE(herramientas_.empty());
  EXPECT_EQ(ui_.ui.cursorOcupado, 0);  // the cursor is back
  prueba::ComprobarForma(*t_);
}

TEST_F(CruzarColumnasTest, HiddenColumnsAreLeftOut) {
  // Column 2 lies inside the selection, yet neither its label B nor its cells 3 and 7 reach the
  // result, so row 3 ends up empty.
  t_->SetVisible(2, false);
  t_->Setselection({1, 1, 3, 3});
  ActionCruzarColumnasExecute(*t_);
  EXPECT_EQ(t_->LeerEtiqueta(4), "AC");
  EXPECT_EQ(Columna(*t_, 4), V({"x1.50", "y2.00", ""}));
}

TEST_F(CruzarColumnasTest, AnyOtherSelectionRunsTheCrossingDialog) {
  struct Caso {
    const char* nombre;
    TGridRect seleccion;
  };
  for (const Caso& c : {Caso{"one whole column", {2, 1, 2, 3}},
                        Caso{"two columns, not all rows", {1, 1, 2, 2}}}) {
    SCOPED_TRACE(c.nombre);
    herramientas_.clear();
    registro_.clear();
    fuentes_.clear();
    t_->Setselection(c.seleccion);
    ActionCruzarColumnasExecute(*t_);
    EXPECT_EQ(herramientas_, std::vector<HerramientaDeDatos>{HerramientaDeDatos::TFCruzarCaterogiasDialog});
    EXPECT_EQ(fuentes_, std::vector<TGrilla*>{t_.tabla.get()});
    // The selector must be set before the run; the source table is recorded apart, so its place in
    // that order is not checked.
    EXPECT_EQ(registro_, V({"selector 3", "Ejecutar"}));
    // Still three columns: the dialog ran in place of the join, and the second case starts from
    // the same table.
    EXPECT_EQ(t_->LeerNroCampos(), 3);
  }
}

}  // namespace column_join_test
}  // namespace corvana
