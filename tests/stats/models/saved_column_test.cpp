// The write of a whole saved column: what it leaves in the table (texts, type, decimals) is
// what writing its cells one by one leaves, whatever the column held and was typed, under
// either decimal separator (and when the written one is not the regional one); and a table
// recording undo steps or telling of its writes gets every cell through the cell write.
#include "stats/models/saved_column.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/missing_value.h"
#include "core/services/globals.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace saved_column_test {

using prueba::TablaDePrueba;

constexpr int kFilas = 6;

// What a write leaves in column 1: its cells, type and decimals.
struct Estado {
  std::vector<std::string> celdas;
  TTipoDato tipo;
  int decimales;
  bool operator==(const Estado&) const = default;
};

Estado EstadoDe(TGrilla& t) {
  Estado e{{}, t.LeerTipoDato(1), t.LeerDecimales(1)};
  for (int i = 1; i <= kFilas; ++i) e.celdas.emplace_back(t.LeerColumnas(1)->Strings(i));
  return e;
}

// Column 1 with every row holding `texto`, of the type and decimals given.
void Preparar(TGrilla& t, TTipoDato tipo, const std::string& texto, int decimales) {
  TColumnaGrilla* c = t.LeerColumnas(1);
  for (int i = 1; i <= kFilas; ++i) c->SetString(i, texto);
  c->setTipoDato(tipo);
  c->setDecimales(decimales);
}

TEST(ColumnaGuardada, LeavesWhatTheCellByCellWriteLeaves) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Columna {
    const char* nombre;
    TTipoDato tipo;
    const char* texto;
    int decimales;
  };
  // Every kind of column the run may overwrite, and the new real column it makes.
  const Columna columnas[] = {{"real", tdReal, "", 0},
                              {"real with decimals", tdReal, "7.125", 3},
                              {"integer", tdEntero, "4", 0},
                              {"category", tdCategoria, "alto", 0},
                              {"undefined", tdIndefinido, "", 0},
                              {"date", tdfecha, "", 0}};
  struct Valores {
    const char* nombre;
    std::vector<double> x;
  };
  // Rows 2 and 5 are written; the others keep their texts.
  const Valores valores[] = {
      {"reals and missing", {1.5, MissingValue}},
      {"integers only", {2, -3}},
      {"small and large", {1.25e-7, -4.5e20}},
      {"not a number", {nan, 0.1}},
      {"an infinity", {0.5, inf}},
      {"the largest double", {std::numeric_limits<double>::max(), 1}},
  };
  const std::vector<int> registros = {2, 5};
  // The regional separator and the one numbers are written with; the last pair disagrees.
  const std::pair<char, char> separadores[] = {{'.', '.'}, {',', ','}, {'.', ','}};
  for (const auto& [separador, escrito] : separadores) {
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal(separador)};
    currentdecimalseparator = escrito;
    for (const Columna& c : columnas) {
      for (const Valores& v : valores) {
        SCOPED_TRACE((std::string{separador, escrito, ' '}) + c.nombre + ", " + v.nombre);
        TablaDePrueba celdaACelda(1, kFilas);
        TablaDePrueba entera(1, kFilas);
        Preparar(*celdaACelda, c.tipo, c.texto, c.decimales);
        Preparar(*entera, c.tipo, c.texto, c.decimales);
        for (std::size_t k = 0; k < registros.size(); ++k)
          GrabarCeldaGuardada(*celdaACelda, registros[k], 1, v.x[k]);
        GrabarColumnaGuardada(*entera, registros, 1, v.x);
        EXPECT_EQ(EstadoDe(*entera), EstadoDe(*celdaACelda));
        EXPECT_TRUE(entera->FEditada);
      }
    }
  }
}

TEST(ColumnaGuardada, TheRealColumnGetsTheGeneralFormat) {
  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal(',')};
  TablaDePrueba t(1, kFilas);
  Preparar(*t, tdReal, "9", 0);
  GrabarColumnaGuardada(*t, std::vector<int>{1, 3, 4}, 1,
                        std::vector<double>{0.1 + 0.2, MissingValue, -1.5e-7});
  const Estado e = EstadoDe(*t);
  EXPECT_EQ(e.celdas, (std::vector<std::string>{"0,3", "9", "", "-1,5E-7", "9", "9"}));
  EXPECT_EQ(e.tipo, tdReal);
  EXPECT_EQ(e.decimales, 2);
}

TEST(ColumnaGuardada, UndoAndNotificationsSeeEveryCell) {
  const std::vector<int> registros = {2, 3};
  const std::vector<double> valores = {0.5, MissingValue};
  const std::vector<std::string> escritas = {"8", "0.5", "", "8", "8", "8"};
  {
    SCOPED_TRACE("undo");
    TablaDePrueba t(1, kFilas);
    Preparar(*t, tdReal, "8", 0);
    t->beginundo();
    GrabarColumnaGuardada(*t, registros, 1, valores);
    t->EndUndo();
    EXPECT_EQ(EstadoDe(*t).celdas, escritas);
    t->Undo();
    EXPECT_EQ(EstadoDe(*t).celdas, std::vector<std::string>(kFilas, "8"));
  }
  {
    SCOPED_TRACE("notifications");
    TablaDePrueba t(1, kFilas);
    Preparar(*t, tdReal, "8", 0);
    using Aviso = std::tuple<int, int, std::string, std::string>;
    std::vector<Aviso> avisos;
    t->FOnActualizar = [&avisos](int i, int j, const std::string& antes,
                                 const std::string& despues) {
      avisos.emplace_back(i, j, antes, despues);
    };
    GrabarColumnaGuardada(*t, registros, 1, valores);
    EXPECT_EQ(avisos, (std::vector<Aviso>{{2, 1, "8", "0.5"}, {3, 1, "8", ""}}));
    EXPECT_EQ(EstadoDe(*t).celdas, escritas);
  }
}

}  // namespace saved_column_test
}  // namespace corvana
