// Treatments of a partition (names, order, indices, the progress window of large
// partitions) and the loading of the dependent variables into a matrix, per treatment and
// per case.
#include <gtest/gtest.h>

#include <QtCore/QLocale>

#include <algorithm>
#include <string>
#include <vector>

#include "core/numeric/stat_matrix.h"
#include "core/services/date_helpers.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/analysis/operator_table.h"

namespace corvana {
namespace treatments_test {

using Textos = std::vector<std::string>;
using Enteros = std::vector<int>;

// Copies the names in the list's current order, padding included, so that an expectation checks
// both the order and the exact text.
Textos Nombres(const TListaTratamientos& l) {
  Textos t;
  for (int i = 0; i < l.Count(); ++i) t.push_back(l.Strings(i));
  return t;
}

// The vector counts from 1 and the returned one from 0, so the first element of an expected list
// belongs to case 1.
Enteros Elementos(const TVectorEntero& v) {
  Enteros e;
  for (int i = 1; i <= v.Count(); ++i) e.push_back(v.Getvalue(i));
  return e;
}

// The table has six cases by default, and a column given fewer texts leaves the remaining cases
// without a value.
class Tratamientos : public ::testing::Test, public prueba::OperadorConTabla {};

// Case 4 has no dose, so it must be absent from the vectors, from the record count and from the
// treatment indices.
TEST_F(Tratamientos, EnterosOrdenadosPorValorYCasosSinTratamiento) {
  Columna(1, "Dosis", tdEntero, {"10", "2", "10", "", "2", "2"});
  Seleccionar();
  Rol(op.ListaX, 1);
  op.IdentificarTratamientosyGenerarIndices();
  // Integers are padded to ten characters, nine blanks before "2" and eight before "10", which
  // makes the order of the texts the order of the values. The later lines read Objects(0) and
  // Objects(1), so a wrong count has to stop the test here.
  ASSERT_EQ(Nombres(op.ListaTratamientos), (Textos{"         2", "        10"}));
  EXPECT_EQ(Elementos(*op.ListaTratamientos.Objects(0)), (Enteros{2, 5, 6}));
  EXPECT_EQ(Elementos(*op.ListaTratamientos.Objects(1)), (Enteros{1, 3}));
  // The sum of the vectors' sizes, 3 for dose 2 and 2 for dose 10; case 4 is not counted.
  EXPECT_EQ(op.ListaTratamientos.nregistros(), 5);
  // One entry per case with the position, from 0, of its treatment in the sorted list: case 1 has
  // dose 10, which is second, hence 1. A case without a treatment gets -1.
  EXPECT_EQ(Elementos(op.IndiceTrat), (Enteros{1, 0, 1, -1, 0, 0}));
  EXPECT_EQ(op.IndiceCaso.Getvalue(5), 5);
  EXPECT_EQ(op.Tratamiento(1), "        10");
  // The heading is the name of the X variable followed by an equals sign and a blank.
  EXPECT_EQ(op.EncabezamientoTratamiento(), "Dosis= ");
}

// The padding orders numbers by value under a Spanish collation too, for treatments and for
// the category lists of X variables alike.
TEST_F(Tratamientos, LosNumerosRellenadosSeOrdenanPorValorEnEspanol) {
  const QLocale previo;
  // The default locale belongs to the whole process, so it is put back at the end. The checks in
  // between are EXPECTs, which carry on after a failure and let that last line run.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
  // As bare texts "300" would come before "40" and "40" before "5"; padded to ten characters they
  // sort as 5, 40, 300. The repeated 40 must give a single entry.
  Columna(1, "X", tdEntero, {"300", "40", "5", "40"});
  Seleccionar();
  Rol(op.ListaX, 1);
  op.IdentificarTratamientos();
  const Textos esperados{"         5", "        40", "       300"};
  EXPECT_EQ(Nombres(op.ListaTratamientos), esperados);
  EXPECT_EQ(op.LeerDatosXCategorias(1), esperados);
  QLocale::setDefault(previo);
}

TEST_F(Tratamientos, SinOrdenSalenEnElOrdenDeAparicion) {
  Columna(1, "Dosis", tdEntero, {"10", "2", "10", "7", "2", "2"});
  Seleccionar();
  Rol(op.ListaX, 1);
  // Sorting has to be off before the treatments are identified. Then 10 comes first from case 1, 2
  // from case 2 and 7 from case 4, whatever their values.
  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientos();
  EXPECT_EQ(Nombres(op.ListaTratamientos), (Textos{"        10", "         2", "         7"}));
}

// Cases 4, 5 and 6 each lack a different one of the three X variables, and one missing part is
// enough to leave a case out of the partition.
TEST_F(Tratamientos, VariasXSeUnenConDosPuntosYUnaParteFaltanteOmiteElCaso) {
  Columna(1, "Sexo", tdCategoria, {"M", "H", "M", "", "H", "M"});
  Columna(2, "Dia", tdfecha, {"43831", "43831", "43832", "43831", "", "43831"});
  Columna(3, "Peso", tdReal, {"1.5", "1.5", "1.5", "1.5", "1.5", ""}, 1);
  Seleccionar();
  Rol(op.ListaX, 1);
  Rol(op.ListaX, 2);
  Rol(op.ListaX, 3);
  op.IdentificarTratamientosyGenerarIndices();
  const std::string m(MarcaDeFechaEmpaquetada);
  // A real is padded to twenty characters, here seventeen blanks and the three of "1.5", while an
  // integer takes ten.
  const std::string peso = std::string(17, ' ') + "1.5";
  EXPECT_EQ(Nombres(op.ListaTratamientos),
            (Textos{"H: " + m + "43831" + m + ":" + peso, "M: " + m + "43831" + m + ":" + peso,
                    "M: " + m + "43832" + m + ":" + peso}));
  // Case 1 (M, 43831) is second in sorted order, case 2 (H) first and case 3 (M, 43832) third; the
  // three incomplete cases have -1.
  EXPECT_EQ(Elementos(op.IndiceTrat), (Enteros{1, 0, 2, -1, -1, -1}));
  // The names of the X variables are joined with asterisks in the order in which they were given
  // their role.
  EXPECT_EQ(op.EncabezamientoTratamiento(), "Sexo*Dia*Peso= ");
}

// Names come from the cells' texts: texts that join alike are still told apart, and two
// texts of one number are one treatment.
TEST_F(Tratamientos, LasCombinacionesDeTextosNoSeConfundenYUnNumeroEsUnTratamiento) {
  // Joined without a separator, "ab" with "c" and "a" with "bc" would both read "abc". Cases 1 and
  // 3 must form one treatment, and cases 2 and 4 another.
  Columna(1, "A", tdCategoria, {"ab", "a", "ab", "a"});
  Columna(2, "B", tdCategoria, {"c", "bc", "c", "bc"});
  Columna(3, "Peso", tdReal, {"1.5", "1.50", "1.5", "2"}, 1);
  Seleccionar();
  Rol(op.ListaX, 1);
  Rol(op.ListaX, 2);
  op.ListaTratamientos.SetSorted(false);
  op.IdentificarTratamientos();
  EXPECT_EQ(Nombres(op.ListaTratamientos), (Textos{"ab:c", "a:bc"}));
  EXPECT_EQ(Elementos(*op.ListaTratamientos.Objects(1)), (Enteros{2, 4}));

  // The same operator now partitions by the third column alone, so the second identification has
  // to replace the treatments of the first and not add to them.
  op.ListaX.Clear();
  Rol(op.ListaX, 3);
  op.IdentificarTratamientos();
  ASSERT_EQ(op.ListaTratamientos.Count(), 2);
  // "1.5" and "1.50" are the same number, so cases 1 to 3 go together and only case 4, with 2, is
  // apart.
  EXPECT_EQ(Elementos(*op.ListaTratamientos.Objects(0)), (Enteros{1, 2, 3}));
}

// Texts short and long (up to 7 bytes and beyond), more of them than a small table holds,
// alone and combined with a second column: each distinct combination is one treatment, in
// the order the cases first show it, and a case with an empty text belongs to none.
class TratamientosDeMuchosTextos : public ::testing::Test, public prueba::OperadorConTabla {
 protected:
  // Two columns and 46 cases, the length of the list of texts built below: 6 + 20 + 20.
  TratamientosDeMuchosTextos() : OperadorConTabla(2, 46) {}
};

TEST_F(TratamientosDeMuchosTextos, CadaCombinacionEnElOrdenDeAparicion) {
  // The three texts have 7, 8 and 9 bytes and share their first seven, so a comparison that looked
  // only at those would merge them. The third case is empty and belongs to no treatment.
  Textos a{"abcdefg", "abcdefgh", "", "abcdefg", "abcdefghi", "abcdefgh"};
  // Twenty more texts in ascending order, then the same in descending order, so the second
  // appearance of each must find the treatment created by the first. With the three above there
  // are 23 distinct texts.
  for (int i = 0; i < 20; ++i) a.push_back("k" + std::to_string(100 + i));
  for (int i = 19; i >= 0; --i) a.push_back("k" + std::to_string(100 + i));
  Textos b;
  // Both appearances of a text in A get the same text in B: k100 + j is at indices 6 + j and 45 -
  // j, which are multiples of three for the same values of j. Both passes therefore expect 23
  // treatments, and only their names differ.
  for (std::size_t i = 0; i < a.size(); ++i) b.push_back(i % 3 == 0 ? "x" : "yyyyyyyyy");
  Columna(1, "A", tdCategoria, a);
  Columna(2, "B", tdCategoria, b);
  for (const int criterios : {1, 2}) {
    // The treatments by a plain search of the names met so far.
    Textos esperados;
    Enteros indices;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].empty()) {
        indices.push_back(-1);
        continue;
      }
      const std::string nombre = criterios == 1 ? a[i] : a[i] + ":" + b[i];
      auto lugar = std::find(esperados.begin(), esperados.end(), nombre);
      // Inserting may reallocate the vector, so the iterator is taken again from what insert
      // returns; its distance from the beginning is the index of the new treatment.
      if (lugar == esperados.end()) lugar = esperados.insert(esperados.end(), nombre);
      indices.push_back(static_cast<int>(lugar - esperados.begin()));
    }
    // The operator is shared by the two passes, so the X list is emptied before the roles of this
    // pass are assigned.
    op.ListaX.Clear();
    Rol(op.ListaX, 1);
    if (criterios == 2) Rol(op.ListaX, 2);
    Seleccionar();
    op.ListaTratamientos.SetSorted(false);
    op.IdentificarTratamientosyGenerarIndices();
    EXPECT_EQ(Nombres(op.ListaTratamientos), esperados) << criterios;
    EXPECT_EQ(Elementos(op.IndiceTrat), indices) << criterios;
  }
}

// Without criteria there is still a partition: one treatment named with a single blank that holds
// the six cases of the table.
TEST_F(Tratamientos, SinXTodosLosCasosSonUnTratamiento) {
  Seleccionar();
  op.IdentificarTratamientos();
  ASSERT_EQ(Nombres(op.ListaTratamientos), Textos{" "});
  EXPECT_EQ(Elementos(*op.ListaTratamientos.Objects(0)), (Enteros{1, 2, 3, 4, 5, 6}));
}

// The copy must own its vectors, since the original is cleared before they are read. Its search by
// name has to work as well, hence the IndexOf check.
TEST_F(Tratamientos, CopiaDeLaListaConSusVectores) {
  Columna(1, "Dosis", tdEntero, {"1", "2", "1"});
  Seleccionar();
  Rol(op.ListaX, 1);
  op.IdentificarTratamientos();
  TListaTratamientos copia;
  copia.assignar(op.ListaTratamientos);
  op.ListaTratamientos.clear();
  ASSERT_EQ(copia.Count(), 2);
  EXPECT_EQ(Elementos(*copia.Objects(0)), (Enteros{1, 3}));
  EXPECT_EQ(copia.IndexOf("         2"), 1);
  EXPECT_EQ(copia.nregistros(), 3);
}

// Exercises the list without an operator. By default it is sorted, ignores letter case and refuses
// duplicates, and each setting is changed only after its default has been checked.
TEST(ListaDeTratamientos, OrdenDuplicadosYBusquedas) {
  TListaTratamientos l;
  auto vector = [](std::initializer_list<int> e) {
    auto v = std::make_unique<TVectorEntero>();
    // Positions count from 1, so writing at Count() + 1 appends.
    for (int x : e) v->Setvalue(v->Count() + 1, x);
    return v;
  };
  l.Add("b", vector({1}));
  l.Add("a", vector({2, 3}));
  // Adding a name already present returns the position of the existing entry, 1 because "a" sorts
  // before "b".
  EXPECT_EQ(l.Add("B", vector({9})), 1);  // letter case ignored: "b" is kept
  EXPECT_EQ(Nombres(l), (Textos{"a", "b"}));
  // Two cases of "a" and one of "b"; the 9 offered with the duplicate was not taken in.
  EXPECT_EQ(l.nregistros(), 3);
  l.SetCaseSensitive(true);
  EXPECT_EQ(l.IndexOf("B"), -1);
  l.Add("c", vector({4}));
  // One flag per position, in list order: "a" goes, "b" and "c" stay with their vectors.
  l.Conservar({false, true, true});
  EXPECT_EQ(Nombres(l), (Textos{"b", "c"}));
  EXPECT_EQ(l.IndexOf("c"), 1);  // the index follows the removal
  EXPECT_EQ(l.IndexOf("a"), -1);
  l.Delete(0);
  EXPECT_EQ(l.IndexOf("c"), 0);
  EXPECT_EQ(Elementos(*l.Objects(0)), Enteros{4});

  // With sorting off new names go to the end and repeated ones are accepted, which is why "c"
  // stays ahead of the two "a".
  l.SetSorted(false);
  l.Add("a");
  l.Add("a");
  EXPECT_EQ(Nombres(l), (Textos{"c", "a", "a"}));
  // A name added without a vector has a null one, so whoever reads Objects must allow for it.
  EXPECT_EQ(l.Objects(1), nullptr);
  // Among equal names the search finds the first.
  EXPECT_EQ(l.IndexOf("a"), 1);
  l.clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.IndexOf("c"), -1);
}

// The recording double keeps each call on the progress window as text, so a shown window is
// recognised by the text of its call.
bool SeMostroProgreso(const prueba::RecordingUi& ui) {
  return std::ranges::find(ui.progreso, "Mostrar()") != ui.progreso.end();
}

TEST(TratamientosProgreso, SoloSeMuestraConMasDeDiezMilCasos) {
  // The limit is exclusive: 10000 cases show no window and 10001 do. Only the first two cases have
  // a value, so the size of the table decides and not the number of treatments.
  for (const auto& [casos, mostrado] : {std::pair{10000, false}, std::pair{10001, true}}) {
    prueba::OperadorConTabla t(1, casos);
    t.Columna(1, "X", tdEntero, {"1", "2"});
    t.Seleccionar();
    t.Rol(t.op.ListaX, 1);
    t.op.IdentificarTratamientos();
    EXPECT_EQ(SeMostroProgreso(t.ui.ui), mostrado) << casos;
    // The title is set in both sizes; what depends on the number of cases is only whether the
    // window is shown.
    EXPECT_NE(std::ranges::find(t.ui.ui.progreso, "FijarTitulo(Identificando grupos...)"),
              t.ui.ui.progreso.end());
    EXPECT_EQ(t.op.ListaTratamientos.Count(), 2);
    EXPECT_EQ(t.op.pb, nullptr);  // released
  }
}

// Two treatments of four cases: A 3, 5, 10, 1 and B 2, 8, 4, 7.5.
class CargaPorFila : public ::testing::Test, public prueba::OperadorConTabla {
 protected:
  // The roles are assigned here, so each test only has to load the matrix with the options it is
  // about.
  CargaPorFila() : prueba::OperadorConTabla(3, 8) {
    Columna(1, "Trat", tdCategoria, {"A", "A", "A", "A", "B", "B", "B", "B"});
    Columna(2, "Y", tdReal, {"3", "5", "10", "1", "2", "8", "4", "7.5"}, 1);
    Seleccionar();
    Rol(op.ListaX, 1);
    Rol(op.ListaY, 2);
  }
  TStatMatrix data;
};

TEST_F(CargaPorFila, ResumenesPorTratamientoComoEnR) {
  // R: sapply(list(c(3,5,10,1), c(2,8,4,7.5)), function(v) c(mean(v), median(v), min(v),
  //    max(v), var(v), sd(v)))
  const double esperados[6][2] = {{4.75, 5.375},
                                  {4, 5.75},
                                  {1, 2},
                                  {10, 8},
                                  {14.916666666666666, 8.2291666666666661},
                                  {3.8622100754188224, 2.8686524130097508}};
  // The summary type selects the row of expected values: 0 mean, 1 median, 2 minimum, 3 maximum, 4
  // variance, 5 standard deviation. For the median, A sorted is 1, 3, 5, 10, which gives (3 + 5) /
  // 2 = 4.
  for (int tipo = 0; tipo < 6; ++tipo) {
    op.CargarDatosPorFila(data, tipo, false, false, true);
    ASSERT_EQ(data.GetRows(), 2) << tipo;
    ASSERT_EQ(data.GetColumns(), 1);
    for (int t = 1; t <= 2; ++t) {
      EXPECT_NEAR(data.Getvalue(t, 1), esperados[tipo][t - 1], 1e-13) << tipo << " " << t;
      // In this matrix a row is a treatment, and its case number is the treatment's position
      // counted from 1.
      EXPECT_EQ(data.GetCol(1).GetCaso(t), t);
    }
  }
  EXPECT_EQ(op.casosomitidos, 0);
  EXPECT_EQ(op.pb, nullptr);
}

// The treatment means are standardized, not the cases: their mean is 5.0625 and their deviation,
// with n - 1, 0.3125 times the root of 2, which leaves minus and plus 1 over the root of 2.
TEST_F(CargaPorFila, Estandarizada) {
  // R: scale(c(4.75, 5.375))
  op.CargarDatosPorFila(data, 0, true, false, true);
  EXPECT_NEAR(data.Getvalue(1, 1), -0.70710678118654746, 1e-14);
  EXPECT_NEAR(data.Getvalue(2, 1), 0.70710678118654746, 1e-14);
}

TEST(CargaPorFilaIncompletos, ElTratamientoIncompletoSeEliminaYSusCasosSeNiegan) {
  // B has no value at all of Y2, so its summary is missing; C lacks one of its two, so it still
  // has a mean.
  prueba::OperadorConTabla t(3, 6);
  t.Columna(1, "Trat", tdCategoria, {"A", "A", "B", "B", "C", "C"});
  t.Columna(2, "Y1", tdReal, {"1", "2", "3", "3.5", "5", "6"}, 1);
  t.Columna(3, "Y2", tdReal, {"1", "2", "", "", "", "6"}, 1);
  t.Seleccionar();
  t.Rol(t.op.ListaX, 1);
  t.Rol(t.op.ListaY, 2);
  t.Rol(t.op.ListaY, 3);
  TStatMatrix data;

  // Without deleting incomplete records, B keeps the summary of its valid values.
  t.op.CargarDatosPorFila(data, 0, false, false, true);
  EXPECT_EQ(data.GetRows(), 3);
  EXPECT_EQ(data.Getvalue(2, 2), MissingValue);
  // While incomplete treatments are kept no case counts as omitted, in spite of the empty cells.
  EXPECT_EQ(t.op.casosomitidos, 0);

  t.op.CargarDatosPorFila(data, 0, false, true, true);
  ASSERT_EQ(data.GetRows(), 2);
  EXPECT_EQ(Nombres(t.op.ListaTratamientos), (Textos{"A", "C"}));
  EXPECT_EQ(t.op.casosomitidos, 3);  // both cases of B and the first of C
  // The mean of 5 and 6: the first case of C counts as omitted for its empty Y2, yet its Y1 still
  // enters the summary.
  EXPECT_EQ(data.Getvalue(2, 1), 5.5);
  // The case number of a row is the treatment's position before deletions.
  EXPECT_EQ(data.GetCol(1).GetCaso(1), 1);
  EXPECT_EQ(data.GetCol(1).GetCaso(2), 3);
  // Only the cases of the deleted treatment change sign. Case 5 is counted among the omitted but
  // stays positive because C survives.
  EXPECT_EQ(Elementos(t.op.IndiceCaso), (Enteros{1, 2, -3, -4, 5, 6}));
  // The indices follow the shortened list: C moves from 2 to 1 and the cases of B are left with
  // -1.
  EXPECT_EQ(Elementos(t.op.IndiceTrat), (Enteros{0, 0, -1, -1, 1, 1}));
}

TEST(CargaPorFilaSinX, CadaCasoEsUnTratamiento) {
  prueba::OperadorConTabla t(1, 3);
  t.Columna(1, "Y", tdReal, {"4", "", "6"});
  t.Seleccionar();
  t.Rol(t.op.ListaY, 1);
  TStatMatrix data;
  t.op.CargarDatosPorFila(data, 0, false, false, true);
  // The load itself fills the empty X list with column 0 of the table, whose values name the
  // treatments by case number.
  ASSERT_EQ(t.op.ListaX.Count(), 1);
  EXPECT_EQ(t.op.ListaX.Strings(0), t.tabla->LeerNombre(0));
  // The case without a value is dropped; the others keep their case numbers.
  ASSERT_EQ(data.GetRows(), 2);
  EXPECT_EQ(data.Getvalue(2, 1), 6);
  EXPECT_EQ(data.GetCol(1).GetCaso(2), 3);
  EXPECT_EQ(Nombres(t.op.ListaTratamientos),
            (Textos{std::string(19, ' ') + "1", std::string(19, ' ') + "3"}));
}

// Each case is a treatment of its own, in record order, past the change from one digit to
// two; an inactive record has none.
TEST(CargaPorFilaSinX, LosCasosQuedanEnElOrdenDeSusRegistros) {
  prueba::OperadorConTabla t(1, 12);
  Textos y;
  for (int r = 1; r <= 12; ++r) y.push_back(std::to_string(r * 10));
  t.Columna(1, "Y", tdReal, y);
  // Record 5 is taken out before the selection, so from there on the position of a case and its
  // record number differ by one.
  t.tabla->SetFilaSeleccionada(5, false);
  t.Seleccionar();
  t.Rol(t.op.ListaY, 1);
  TStatMatrix data;
  t.op.CargarDatosPorFila(data, 0, false, true, true);
  Textos esperados;
  for (int r : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}) {
    const std::string numero = std::to_string(r);
    // Record numbers are padded to twenty characters, which keeps 9 ahead of 10.
    esperados.push_back(std::string(20 - numero.size(), ' ') + numero);
  }
  EXPECT_EQ(Nombres(t.op.ListaTratamientos), esperados);
  // The vectors hold positions among the selected cases and not record numbers: the treatment
  // named 6 holds 5.
  for (int g = 0; g < t.op.ListaTratamientos.Count(); ++g)
    EXPECT_EQ(Elementos(*t.op.ListaTratamientos.Objects(g)), (Enteros{g + 1})) << g;
  ASSERT_EQ(data.GetRows(), 11);
  EXPECT_EQ(data.Getvalue(5, 1), 60);  // record 6
  EXPECT_EQ(t.op.ListaTratamientos.IndexOf(esperados[9]), 9);
}

// A whole run through the selector: the algorithm loads the treatment means and prints
// them with the treatments' names, which lose their padding.
TEST(CargaEnUnaCorrida, MediasPorTratamientoConNombres) {
  prueba::OperadorConTabla t(2, 5);
  t.Columna(1, "Dosis", tdEntero, {"10", "2", "10", "2", ""});
  t.Columna(2, "Peso", tdReal, {"1", "2", "3", "5", "9"});
  // The selector stands in for the dialog: each entry has the column's number and label, with the
  // column's name in the table as its description.
  prueba::SelectorDePrueba s;
  s.ListaX.Agregar(1, "Dosis");
  s.ListaX.GrabarDescripcion(0, t.tabla->LeerNombre(1));
  s.ListaY.Agregar(2, "Peso");
  s.ListaY.GrabarDescripcion(0, t.tabla->LeerNombre(2));
  t.op.SetSelector(&s);
  t.op.SetXlabel("Criterios de clasificación");
  t.op.SetYlabel("Variables dependientes");
  // Runs inside Ejecutar, when the selector's choices are already in the operator's lists.
  t.op.Algoritmo = [](TOperGen& o) {
    TStatMatrix data;
    o.CargarDatosPorFila(data, 0, false, false, true);
    Textos filas;
    for (int k = 0; k < o.ListaTratamientos.Count(); ++k)
      filas.push_back(o.ListaTratamientos.Strings(k));
    o.MostrarMatriz(o.EncabezamientoTratamiento(), data, filas, {o.LeerListaYEtiqueta(0)});
  };
  ASSERT_TRUE(t.op.Ejecutar());
  const Textos& l = t.op.Resultado->Lineas();
  const auto tabla = std::ranges::find(l, "<TBL>");
  ASSERT_NE(tabla, l.end());
  // Makes sure that the step five lines back from the table stays inside the output.
  ASSERT_GE(tabla - l.begin(), 5);
  EXPECT_EQ(*(tabla - 5), "Dosis= ");
  // Text cells begin with C and numbers with R. Dose 2 averages 2 and 5 to 3.5, dose 10 averages 1
  // and 3 to 2; the weight 9 of case 5 enters neither, as that case has no dose.
  EXPECT_EQ(Textos(tabla, l.end()),
            (Textos{"<TBL>", "C", "CPeso", "<P>", "C2", "R3.5", "<P>", "C10", "R2", "</TBL>"}));
  EXPECT_EQ(t.op.IndiceTrat.Getvalue(5), -1);
}

class CargaPorColumnas : public ::testing::Test, public prueba::OperadorConTabla {
 protected:
  // Column 2 is left for the test that needs a variable without values. Y3 lacks case 2, the only
  // incomplete case.
  CargaPorColumnas() : prueba::OperadorConTabla(3, 4) {
    Columna(1, "Y1", tdReal, {"1", "2", "3", "4"});
    Columna(3, "Y3", tdReal, {"1", "", "3", "5"});
    Seleccionar();
  }
  TStatMatrix data;
};

TEST_F(CargaPorColumnas, LasFilasIncompletasSeCuentanAunqueNoSeEliminen) {
  Rol(op.ListaY, 1);
  Rol(op.ListaY, 3);
  // Here rows are cases and each Y variable is a column. The last argument asks for incomplete
  // rows to be removed; without it case 2 stays but is still counted.
  op.CargarDatosPorColumnas(data, 0, false, false);
  EXPECT_EQ(data.GetRows(), 4);
  EXPECT_EQ(op.casosomitidos, 1);
  EXPECT_EQ(Nombres(op.ListaTratamientos), (Textos{"Y1", "Y3"}));
  // In this layout the index has one entry per column of the matrix, not one per case.
  EXPECT_EQ(Elementos(op.IndiceTrat), (Enteros{0, 1}));

  op.CargarDatosPorColumnas(data, 0, false, true);
  ASSERT_EQ(data.GetRows(), 3);
  EXPECT_EQ(op.casosomitidos, 1);
  // With case 2 removed the second row is case 3, whose Y3 is 3.
  EXPECT_EQ(data.Getvalue(2, 2), 3);
}

TEST_F(CargaPorColumnas, UnaVariableSinValoresSeQuitaDeLaMatrizYDeLasY) {
  Columna(2, "Y2", tdReal, {"", "", "", ""});
  for (const bool eliminar : {false, true}) {
    // The load takes Y2 out of this list, so every pass has to fill it again.
    op.ListaY.Clear();
    Rol(op.ListaY, 1);
    Rol(op.ListaY, 2);
    Rol(op.ListaY, 3);
    op.CargarDatosPorColumnas(data, 0, false, eliminar);
    ASSERT_EQ(data.GetColumns(), 2) << eliminar;
    // Case 2 is removed for its missing Y3. If the empty Y2 counted, no row would be left.
    EXPECT_EQ(data.GetRows(), eliminar ? 3 : 4);
    ASSERT_EQ(op.ListaY.Count(), 2);
    EXPECT_EQ(op.ListaY.Strings(1), tabla->LeerNombre(3));
    // The names keep every variable; IndiceTrat says which one each column holds.
    EXPECT_EQ(Nombres(op.ListaTratamientos), (Textos{"Y1", "Y2", "Y3"}));
    EXPECT_EQ(Elementos(op.IndiceTrat), (Enteros{0, 2}));
    EXPECT_EQ(op.casosomitidos, 1);  // the empty variable makes no case incomplete
  }
}

// The column has mean 2.5 and deviation 1.29099 with n - 1, so its first value becomes -1.5 /
// 1.29099.
TEST_F(CargaPorColumnas, Estandarizada) {
  Rol(op.ListaY, 1);
  op.CargarDatosPorColumnas(data, 0, true, false);
  // R: scale(1:4)
  EXPECT_NEAR(data.Getvalue(1, 1), -1.1618950038622251, 1e-14);
  EXPECT_NEAR(data.Getvalue(4, 1), 1.1618950038622251, 1e-14);
}

}  // namespace treatments_test
}  // namespace corvana
