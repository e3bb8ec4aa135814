// The operator's readers by role over a partition: weights, frequencies, sizes and colours,
// classification keys and their category lists, case labels, covariate means, colour keys,
// role labels, and the columns the X readers take from a selector.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "analysis/variable_selector.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "tests/analysis/operator_table.h"

namespace corvana {
namespace role_readers_test {

using Textos = std::vector<std::string>;

// Tests fill columns with Columna (position, label, type, cells, optional decimals), give them
// roles with Rol, and call Seleccionar to build the partition from the active records. Roles may
// change after Seleccionar, but the X categories and covariate means already computed last until
// the next call.
class LecturaPorRol : public ::testing::Test, public prueba::OperadorConTabla {};

// A whole column read by role holds, case by case, what the case reader gives: over the
// active records only, with missing and stray cells, the case column, a role entry without a
// column, and a partition without records.
TEST_F(LecturaPorRol, LaColumnaDeUnRolEsLaDeSusCasos) {
  Columna(1, "Y", tdReal, {"2.5", "", "x", "-4", "1e2", "7"});
  Columna(2, "Z", tdCategoria, {"b", "a", "", "b", "c", "a"});
  // Leaves cases 1 to 5 on records 1, 2, 4, 5 and 6, so case and record numbers differ from case 3
  // on.
  tabla->SetFilaSeleccionada(3, false);
  Rol(op.ListaY, 1);
  // Column 0 is the case column; with the unknown name added next, ListaY has three entries, of
  // which only the first is an ordinary column.
  Rol(op.ListaY, 0);
  op.ListaY.Add("NoEsta");
  Rol(op.ListaZ, 2);
  Seleccionar();
  ASSERT_EQ(op.RegistrosDe.Count(), 5);
  // The ASSERT_EQ leaves only this lambda, not the test, and so guards the loop below it against
  // columns of the wrong length. The comparison is exact: a missing cell must give the same number
  // by both paths.
  const auto comparar = [this](const TvectorReal& v, auto&& porCaso) {
    ASSERT_EQ(v.Count(), op.RegistrosDe.Count());
    for (int i = 1; i <= v.Count(); ++i) EXPECT_EQ(v.Getvalue(i), porCaso(i)) << "case " << i;
  };
  for (int j = 1; j <= 3; ++j) {
    SCOPED_TRACE(j);
    comparar(op.ColumnaY(j), [&](int i) { return op.LeerDatosY(i, j); });
  }
  comparar(op.ColumnaZ(1), [&](int i) { return op.LeerDatosZ(i, 1); });
  EXPECT_EQ(op.ColumnaY(1).Getvalue(3), -4);  // record 4: record 3 is not active
  // With no active record the partition is empty, and the column read from it has no elements
  // rather than missing ones.
  for (int r = 1; r <= 6; ++r) tabla->SetFilaSeleccionada(r, false);
  Seleccionar();
  EXPECT_EQ(op.ColumnaY(1).Count(), 0);
}

TEST_F(LecturaPorRol, PesosYFrecuencias) {
  Columna(1, "W1", tdReal, {"2.5", "", "4", "1", "1", "1"}, 1);
  Columna(2, "W2", tdReal, {"7", "7", "7", "7", "7", "7"});
  Columna(3, "F", tdEntero, {"-3", "", "5", "0", "2", "1"});
  Seleccionar();
  // Without a weight or frequency variable both read 1.
  EXPECT_EQ(op.LeerDatosW(1, 1), 1);
  EXPECT_EQ(op.LeerDatosF(1, 1), 1);

  Rol(op.ListaW, 1);
  Rol(op.ListaF, 3);
  EXPECT_EQ(op.LeerDatosW(1, 1), 2.5);
  EXPECT_EQ(op.LeerDatosW(2, 1), MissingValue);  // a missing weight stays missing
  // Frequencies never read negative or missing here: both turn into 0, so the case counts for
  // nothing, while a missing weight is passed on as missing for the caller to handle.
  EXPECT_EQ(op.LeerDatosF(1, 1), 0);             // -3
  EXPECT_EQ(op.LeerDatosF(2, 1), 0);             // missing
  EXPECT_EQ(op.LeerDatosF(3, 1), 5);

  // The columns hold 2.5 and 7 for the cases checked below, yet both read 1: weights apply only
  // when the role has exactly one variable.
  Rol(op.ListaW, 2);  // two weight variables: every weight is 1
  EXPECT_EQ(op.LeerDatosW(1, 1), 1);
  EXPECT_EQ(op.LeerDatosW(2, 2), 1);
}

TEST_F(LecturaPorRol, TamanoSegunElTipoDeLaColumna) {
  Columna(1, "Real", tdReal, {"2.5", ""}, 1);
  Columna(2, "Cat", tdCategoria, {"a", "b"});
  Columna(3, "Indef", tdIndefinido, {"4", "5"});
  Columna(4, "Fecha", tdfecha, {"43831", "43832"});
  Seleccionar();
  EXPECT_EQ(op.LeerDatosS(1), 1);  // no size variable
  struct Caso {
    int columna;
    double caso1;
    double caso2;
  };
  // A missing real size reads 0, and so do categorical and undefined columns, even though the
  // undefined one holds the texts 4 and 5. A date counts as a number and gives its serial day.
  for (const Caso& c : {Caso{1, 2.5, 0}, Caso{2, 0, 0}, Caso{3, 0, 0}, Caso{4, 43831, 43832}}) {
    // Without clearing, the previous column would remain the first entry and the reader would not
    // reach the one under test.
    op.ListaS.Clear();
    Rol(op.ListaS, c.columna);
    EXPECT_EQ(op.LeerDatosS(1), c.caso1) << c.columna;
    EXPECT_EQ(op.LeerDatosS(2), c.caso2) << c.columna;
  }
}

TEST_F(LecturaPorRol, ColoresSinVariableDeColor) {
  Columna(1, "Y", tdReal, {"1", "2", "3"});
  Seleccionar();
  op.IdentificarColores();
  // With no colour variable there is still one key, 24 at signs, so position 0 is valid for every
  // case and GetColor can return it.
  ASSERT_EQ(op.ListaColores, Textos{std::string(24, '@')});
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(op.LeerDatosC(i, 1), 0);
    EXPECT_EQ(op.GetColor(i), 0);
  }
}

TEST_F(LecturaPorRol, ColoresTruncadosYSusClaves) {
  Columna(1, "Color", tdReal, {"2.7", "-2.7", "", "2.2", "5", "2"}, 1);
  Seleccionar();
  Rol(op.ListaC, 1);
  EXPECT_EQ(op.LeerDatosC(1, 1), 2);
  // Truncation goes towards zero: -2.7 gives -2, where rounding down would give -3.
  EXPECT_EQ(op.LeerDatosC(2, 1), -2);
  EXPECT_EQ(op.LeerDatosC(3, 1), 0);  // missing
  // Fills ListaColores, the list whose positions GetColor returns. The keys come from the
  // truncated values, so 2.7, 2.2 and 2 share one, written with the column's single decimal and
  // padded to 20 characters.
  op.IdentificarColores();
  // Keys in the order met; the missing colour reads 0 and forms a key like any other value.
  EXPECT_EQ(op.ListaColores, (Textos{std::string(17, ' ') + "2.0", std::string(16, ' ') + "-2.0",
                                     std::string(17, ' ') + "0.0", std::string(17, ' ') + "5.0"}));
  EXPECT_EQ(op.GetColor(1), 0);
  EXPECT_EQ(op.GetColor(4), 0);
  EXPECT_EQ(op.GetColor(3), 2);
  EXPECT_EQ(op.GetColor(5), 3);
}

TEST_F(LecturaPorRol, ColorDeUnaColumnaSinTipo) {
  Columna(1, "Indef", tdIndefinido, {"4", "5"});
  Seleccionar();
  Rol(op.ListaC, 1);
  // The cell holds 4, but a column of undefined type gives no colour value and reads 0, as if it
  // were missing.
  EXPECT_EQ(op.LeerDatosC(1, 1), 0);
}

TEST_F(LecturaPorRol, CategoriasDeUnaXEntera) {
  Columna(1, "X", tdEntero, {"300", "40", "", "5", "40", "300"});
  Seleccionar();
  Rol(op.ListaX, 1);
  // Keys are padded on the left to 10 characters so that text order matches numeric order;
  // unpadded, 300 would come before 40 and 40 before 5.
  const Textos esperadas{"         5", "        40", "       300"};
  EXPECT_EQ(op.LeerDatosXCategorias(1), esperadas);
  EXPECT_EQ(op.LeerDatosXcategoriaIndice(2, 1), 1);  // 40
  EXPECT_EQ(op.LeerDatosXcategoriaIndice(1, 1), 2);
  EXPECT_EQ(op.LeerDatosXcategoriaIndice(3, 1), -1);  // missing, and not listed
  EXPECT_EQ(op.LeerDatosXcategoriaString(3, 1), "");
  EXPECT_EQ(op.LeerDatosXtipoDato(1), tdEntero);
  // This call counts list entries from 0, while the X readers count them from 1: both refer to the
  // same variable here.
  EXPECT_EQ(op.GetCategoriasDinamicas(0), esperadas);  // kept by the entry
}

TEST_F(LecturaPorRol, CategoriasQueDifierenEnMayusculasSonUna) {
  Columna(1, "X", tdCategoria, {"b", "Alto", "ALTO", "", "alto", "b"});
  Seleccionar();
  Rol(op.ListaX, 1);
  // The category keeps the spelling met first, Alto from record 2, and ALTO and alto fall into it.
  // LeerStringX below still returns each cell as typed.
  EXPECT_EQ(op.LeerDatosXCategorias(1), (Textos{"Alto", "b"}));
  EXPECT_EQ(op.LeerDatosXcategoriaIndice(3, 1), 0);
  EXPECT_EQ(op.LeerDatosXcategoriaIndice(5, 1), 0);
  EXPECT_EQ(op.LeerDatosXcategoriaIndice(6, 1), 1);
  EXPECT_EQ(op.LeerDatosXcategoriaIndice(4, 1), -1);
  EXPECT_EQ(op.LeerStringX(3, 1), "ALTO");
}

TEST_F(LecturaPorRol, ClavesDeXPorTipo) {
  Columna(1, "Real", tdReal, {"2.5", ""}, 2);
  Columna(2, "Fecha", tdfecha, {"43831", ""});
  Columna(3, "Indef", tdIndefinido, {"4", "5"});
  Seleccionar();
  Rol(op.ListaX, 1);
  Rol(op.ListaX, 2);
  Rol(op.ListaX, 3);
  const std::string m(MarcaDeFechaEmpaquetada);
  // Real keys use the column's own decimals, two here, and are padded to 20 characters: 16 blanks
  // and the four of 2.50.
  EXPECT_EQ(op.LeerDatosXclave(1, 1), std::string(16, ' ') + "2.50");
  EXPECT_EQ(op.LeerDatosXclave(2, 1), "");
  EXPECT_EQ(op.LeerDatosXclave(1, 2), " " + m + "43831" + m);
  EXPECT_EQ(op.LeerDatosXclave(2, 2), "");  // a missing date names no category
  // An undefined column yields an empty key even though its cell holds 4.
  EXPECT_EQ(op.LeerDatosXclave(1, 3), "");
  // The keys of the three X entries are joined with a colon. The third key is empty, so the text
  // ends in the separator.
  EXPECT_EQ(op.Tratamiento(1), std::string(16, ' ') + "2.50: " + m + "43831" + m + ":");
}

TEST_F(LecturaPorRol, CategoriasSeVacianAlSeleccionarRegistros) {
  Columna(1, "X", tdEntero, {"1", "2", "2"});
  Seleccionar();
  Rol(op.ListaX, 1);
  EXPECT_EQ(op.LeerDatosXCategorias(1).size(), 2u);
  // Record 4 had no value until now. The new category 3 stays out of the kept list until
  // Seleccionar empties it, so code that edits cells must select again before reading categories.
  tabla->LeerColumnas(1)->SetString(4, "3");
  EXPECT_EQ(op.LeerDatosXCategorias(1).size(), 2u);  // cached for the partition
  Seleccionar();
  EXPECT_EQ(op.LeerDatosXCategorias(1).size(), 3u);
}

TEST_F(LecturaPorRol, EtiquetasDeCasos) {
  Columna(1, "Real", tdReal, {"3", ""}, 1);
  Columna(2, "Entero", tdEntero, {"7", ""});
  Columna(3, "Fecha", tdfecha, {"43831.6", ""});
  Columna(4, "Cat", tdCategoria, {"rojo", ""});
  Seleccionar();
  EXPECT_EQ(op.LeerDatosL(1), "");  // no label variable
  struct Caso {
    int columna;
    std::string caso1;
    std::string caso2;
  };
  // The cell holds 43831.6 and the label shows day 43832: the date is rounded to the nearest day,
  // not cut to 43831.
  const std::string fecha = RtlFormat::FechaATexto(43832, MisFormatingSettings);
  for (const Caso& c :
       {Caso{1, "3.0", ""}, Caso{2, "7", ""}, Caso{3, fecha, ""}, Caso{4, "rojo", ""}}) {
    op.ListaL.Clear();
    Rol(op.ListaL, c.columna);
    EXPECT_EQ(op.LeerDatosL(1), c.caso1) << c.columna;
    EXPECT_EQ(op.LeerDatosL(2), c.caso2) << c.columna;
  }
  {
    // The block ends the life of the comma setting right after this check. The label follows the
    // separator in force when it is read, not the one in force when the column was filled.
    prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
    op.ListaL.Clear();
    Rol(op.ListaL, 1);
    EXPECT_EQ(op.LeerDatosL(1), "3,0");  // the system's decimal separator
  }
}

TEST_F(LecturaPorRol, MediasDeCovariablesHastaLaProximaSeleccion) {
  Columna(1, "Z1", tdReal, {"1", "2", "", "5"});
  Columna(2, "Z2", tdReal, {"10", "20", "30", "40"});
  Seleccionar();
  Rol(op.ListaZ, 1);
  Rol(op.ListaZ, 2);
  // Each covariate is averaged over its own valid cases: case 3 counts here, (10 + 20 + 30 + 40) /
  // 4 = 25, although its Z1 is missing. Dropping it would give 70 / 3.
  EXPECT_EQ(op.GetDatosZMedia(2), 25);
  EXPECT_DOUBLE_EQ(op.GetDatosZMedia(1), 8.0 / 3.0);  // mean(c(1, 2, NA, 5), na.rm = TRUE)
  tabla->LeerColumnas(2)->SetString(1, "50");
  EXPECT_EQ(op.GetDatosZMedia(2), 25);  // cached
  Seleccionar();
  // The new selection discards the kept mean: (50 + 20 + 30 + 40) / 4 = 35.
  EXPECT_EQ(op.GetDatosZMedia(2), 35);
}

TEST_F(LecturaPorRol, RegistrosDeLaParticionYColumnaPorNombre) {
  Columna(1, "Y", tdReal, {"1", "2", "3", "4"});
  tabla->SetFilaSeleccionada(2, false);
  Seleccionar();
  std::string nombre = tabla->LeerNombre(1);
  // The cast to unsigned char is required: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII letters.
  for (char& c : nombre) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  op.ListaY.Add(nombre);  // by name alone, ASCII case ignored
  op.ListaY.Add("NoEsta");
  // The list position counts from 0 and the column returned counts from 1; -1 means that no column
  // has that name.
  EXPECT_EQ(op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, 0), 1);
  EXPECT_EQ(op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, 1), -1);
  EXPECT_EQ(op.LeerDatosY(2, 1), 3);  // case 2 is record 3
  EXPECT_EQ(op.LeerDatosY(1, 2), MissingValue);
  EXPECT_EQ(op.LeerListaYEtiqueta(0), "Y");
  EXPECT_EQ(op.LeerListaYEtiqueta(1), "");
  // Position 2 lies past the two entries and reads as empty, just like a name without a column.
  EXPECT_EQ(op.LeerListaYEtiqueta(2), "");
}

TEST_F(LecturaPorRol, LasLecturasDeXTomanLaColumnaDelSelector) {
  // Answers as accepted without showing anything, so the test can fill the selector's lists
  // directly.
  class SelectorAceptado final : public TSelvar {
   public:
    int Mostrar() override { return ResultadoAceptar; }
  } s;
  Columna(1, "A", tdEntero, {"1", "2"});
  Columna(2, "B", tdEntero, {"8", "9"});
  Seleccionar();
  Rol(op.ListaX, 1);
  // The operator is a member of the fixture and outlives this local selector, so it must be
  // detached before the test ends, as the later call with nullptr does.
  op.SetSelector(&s);
  s.ListaX.Agregar(2, "B");
  // The operator's own first X entry is column A, which holds 1 for this case; the 8 proves that
  // the selector's entry for column B takes precedence.
  EXPECT_EQ(op.LeerDatosX(1, 1), 8);
  EXPECT_EQ(op.LeerDatosXclave(2, 1), "         9");
  op.SetSelector(nullptr);  // without a selector, the operator's own entry
  EXPECT_EQ(op.LeerDatosX(1, 1), 1);
}

}  // namespace role_readers_test
}  // namespace corvana
