// The numbers a column keeps from a whole read: every change of the table after a read gives
// at the next read what a fresh parse of the cells gives, a read under another decimal
// separator or type does not take the kept numbers, and threads reading the same column at
// once all get the same numbers. The stamp of a text list, which the kept numbers rest on,
// changes with every change of the list and travels with its content.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/missing_value.h"
#include "core/services/globals.h"
#include "data/table/clipboard.h"
#include "data/table/row_sort.h"
#include "data/table/sort_key.h"
#include "data/table/text_list.h"
#include "data/table/undo.h"
#include "tests/data/table/clipboard_test_support.h"
#include "tests/data/table/table_contents.h"

namespace corvana {
namespace column_numbers_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::Llenar;

// Every row of column j, and a few outside it, as LeerValores gives them.
std::vector<int> TodasLasFilas(const TGrilla& t) {
  std::vector<int> filas{-1, 0};
  for (int i = 1; i <= t.LeerNroRegistros() + 1; ++i) filas.push_back(i);
  return filas;
}

std::vector<double> LeerTodos(const TGrilla& t, int j) {
  const std::vector<int> filas = TodasLasFilas(t);
  std::vector<double> v(filas.size());
  t.LeerValores(Col{j}, filas, v);
  return v;
}

// The same rows read one cell at a time, each parsed from its text.
std::vector<double> ParseadosUnoAUno(const TGrilla& t, int j) {
  std::vector<double> v;
  for (const int i : TodasLasFilas(t)) v.push_back(t.LeerValor(Row{i}, Col{j}));
  return v;
}

// Bit for bit, so that two missing values, or 0 and -0, are told apart.
std::vector<std::uint64_t> Bits(const std::vector<double>& v) {
  std::vector<std::uint64_t> b;
  for (const double x : v) b.push_back(std::bit_cast<std::uint64_t>(x));
  return b;
}

void ComprobarLectura(const TGrilla& t, int j) {
  EXPECT_EQ(Bits(LeerTodos(t, j)), Bits(ParseadosUnoAUno(t, j)));
}

bool GuardaNumeros(const TGrilla& t, int j) {
  const TColumnaGrilla* c = t.LeerColumnas(j);
  return c->NumerosGuardados.Vigentes(c->Sello(), ConfiguracionRegional.DecimalSeparator) !=
         nullptr;
}

class NumerosGuardados : public prueba::PruebaDePortapapeles {};

TEST_F(NumerosGuardados, CadaCambioTrasUnaLecturaDaLoQueDaLeerLasCeldas) {
  // The fixture reads with a decimal comma.
  const std::vector<std::string> reales{"1,5", "", "-2", "x", "3,25", "1E3", "0,1", "7"};
  struct Caso {
    const char* nombre;
    std::function<void(TGrilla&)> cambio;
  };
  const Caso casos[] = {
      {"a cell's text", [](TGrilla& t) { t.LeerColumnas(1)->SetString(2, "9,5"); }},
      {"a cell written by code", [](TGrilla& t) { t.grabarceldadirecta(Row{1}, Col{1}, "4"); }},
      {"a cell typed",
       [](TGrilla& t) {
         t.Setentradadigitada(true);
         t.GrabarCelda(Row{5}, Col{1}, "12,5");
         t.Setentradadigitada(false);
       }},
      {"a cell emptied", [](TGrilla& t) { t.grabarceldadirecta(Row{3}, Col{1}, ""); }},
      {"rows inserted", [](TGrilla& t) { t.InsertarFila(2, 2); }},
      {"rows deleted", [](TGrilla& t) { t.EliminarFila(1, 3); }},
      {"one row deleted", [](TGrilla& t) { t.EliminarFilaNumero(4); }},
      {"rows exchanged", [](TGrilla& t) { t.IntercambiarFila(1, 5); }},
      {"rows sorted",
       [](TGrilla& t) {
         TOrdenadorDeFilas o;
         o.FGrilla = &t;
         const std::vector<TSortInfo> claves{{2, true}};
         o.Ordenar(claves);
       }},
      {"inactive rows deleted",
       [](TGrilla& t) {
         t.SetFilaSeleccionada(2, false);
         t.eliminarFilasDesactivadas();
       }},
      {"a step undone",
       [](TGrilla& t) {
         t.beginundo();
         t.GrabarCelda(Row{1}, Col{1}, "100");
         t.EndUndo();
         ComprobarLectura(t, 1);  // the numbers are kept for the edited column
         t.Undo();
       }},
      {"rows deleted and undone",
       [](TGrilla& t) {
         t.beginundo();
         t.EliminarFila(2, 2);
         t.EndUndo();
         ComprobarLectura(t, 1);
         t.Undo();
       }},
      {"cells pasted",
       [](TGrilla& t) {
         t.Setselection({2, 1, 2, 3});
         t.CopyToClipboard();
         t.Setselection({1, 4, 1, 4});
         t.PasteFromClipboard();
       }},
      {"the column copied over",
       [](TGrilla& t) {
         t.Setselection({2, 1, 2, 8});
         t.CopyToClipboard();
         t.Setselection({1, 1, 1, 1});
         t.PasteFromClipboard();
       }},
      {"the column moved", [](TGrilla& t) { t.MoverColumna(1, 2); }},
      {"categorical by the table and back",
       [](TGrilla& t) {
         t.GrabarTipoDato(1, tdCategoria);
         ComprobarLectura(t, 1);
         t.CambiarTipoDatoA(1, tdReal, 0);
       }},
      {"categorical by the attribute and back",
       [](TGrilla& t) {
         t.LeerColumnas(1)->setTipoDato(tdCategoria);
         t.LeerColumnas(1)->setcategoriasmodificadas(true);
         ComprobarLectura(t, 1);  // codes of the categories, not the kept numbers
         t.LeerColumnas(1)->setTipoDato(tdEntero);
       }},
      {"date and back",
       [](TGrilla& t) {
         t.LeerColumnas(1)->setTipoDato(tdfecha);
         ComprobarLectura(t, 1);
         t.LeerColumnas(1)->setTipoDato(tdIndefinido);
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    prueba::Tabla t(2, static_cast<int>(reales.size()));
    Llenar(*t, 1, tdReal, reales, 2);
    Llenar(*t, 2, tdReal, {"8", "2", "6", "1", "5", "3", "4", "7"}, 2);
    ComprobarLectura(*t, 1);
    ASSERT_TRUE(GuardaNumeros(*t, 1)) << "a whole read keeps the column's numbers";
    ComprobarLectura(*t, 2);
    caso.cambio(*t);
    for (int j = 1; j <= 2; ++j) {
      SCOPED_TRACE(j);
      ComprobarLectura(*t, j);
      ComprobarLectura(*t, j);  // and again from what that read kept
    }
  }
}

TEST_F(NumerosGuardados, OtroSeparadorDecimalLeeLasCeldasOtraVez) {
  prueba::Tabla t(1, 4);
  Llenar(*t, 1, tdReal, {"1,5", "2.5", "3", "1.000,5"}, 2);
  const std::vector<double> conComa = LeerTodos(*t, 1);
  EXPECT_EQ(conComa[2], 1.5);
  EXPECT_EQ(conComa[3], MissingValue);
  {
    ConfiguracionRegionalDePrueba punto(ConSeparadorDecimal('.'));
    ComprobarLectura(*t, 1);
    EXPECT_EQ(LeerTodos(*t, 1)[3], 2.5);
  }
  EXPECT_EQ(Bits(LeerTodos(*t, 1)), Bits(conComa));
  ComprobarLectura(*t, 1);
}

TEST_F(NumerosGuardados, UnaLecturaDePocasFilasDeUnaColumnaGrandeNoGuardaNada) {
  prueba::Tabla t(1, 10000);
  TColumnaGrilla& c = *t->LeerColumnas(1);
  c.setTipoDato(tdReal);
  for (int i = 1; i <= 10000; ++i) c.SetString(i, std::to_string(i) + ",5");
  const std::vector<int> filas{3, 9999};
  std::vector<double> v(2);
  t->LeerValores(Col{1}, filas, v);
  EXPECT_EQ(v, (std::vector<double>{3.5, 9999.5}));
  EXPECT_FALSE(GuardaNumeros(*t, 1));
  ComprobarLectura(*t, 1);
  EXPECT_TRUE(GuardaNumeros(*t, 1));
  // Once kept, a read of a few rows takes them too.
  c.SetString(3, "0,25");
  t->LeerValores(Col{1}, filas, v);
  EXPECT_EQ(v, (std::vector<double>{0.25, 9999.5}));
}

TEST_F(NumerosGuardados, HilosQueLeenLaMismaColumnaDanLosMismosNumeros) {
  constexpr int kFilas = 50000;
  constexpr int kHilos = 6;
  prueba::Tabla t(1, kFilas);
  TColumnaGrilla& c = *t->LeerColumnas(1);
  c.setTipoDato(tdReal);
  for (int i = 1; i <= kFilas; ++i)
    c.SetString(
        i, i % 7 == 0 ? std::string() : std::to_string(i % 1000) + "," + std::to_string(i % 97));
  const std::vector<std::uint64_t> esperados = Bits(ParseadosUnoAUno(*t, 1));
  // Twice: the first time every thread finds the column unread, the second time after a change.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    SCOPED_TRACE(vuelta);
    std::vector<std::vector<double>> leidos(kHilos);
    std::latch salida(kHilos);
    std::vector<std::thread> hilos;
    for (int h = 0; h < kHilos; ++h)
      hilos.emplace_back([&, h] {
        salida.arrive_and_wait();
        leidos[static_cast<std::size_t>(h)] = LeerTodos(*t, 1);
      });
    for (std::thread& hilo : hilos) hilo.join();
    for (const auto& v : leidos) EXPECT_EQ(Bits(v), esperados);
    c.SetString(1, std::string(c.Strings(1)));
  }
}

// Every change of a list gives it a stamp it never had; reading does not; a moved or swapped
// list takes its stamp with its content.
TEST(SelloDeUnaLista, CambiaConCadaCambioYViajaConElContenido) {
  using Lista = ListaDeTextos<int, TextoCompacto>;
  const auto tresTextos = [] {
    Lista l;
    for (const char* texto : {"a", "b", "c"}) l.Add(texto);
    return l;
  };
  const std::pair<const char*, std::function<void(Lista&)>> cambios[] = {
      {"SetString", [](Lista& l) { l.SetString(1, "b"); }},
      {"FijarObjeto", [](Lista& l) { l.FijarObjeto(0, std::make_unique<int>(1)); }},
      {"Add", [](Lista& l) { l.Add("d"); }},
      {"Insert", [](Lista& l) { l.Insert(0, "z"); }},
      {"EliminarTramo", [](Lista& l) { l.EliminarTramo(0, 2); }},
      {"Delete", [](Lista& l) { l.Delete(2); }},
      {"InsertarTramo", [](Lista& l) { l.InsertarTramo(1, 2, "x"); }},
      {"InsertarTramo empty at the end", [](Lista& l) { l.InsertarTramo(3, 2, ""); }},
      {"Conservar",
       [](Lista& l) {
         l.Conservar({true, false, true});
       }},
      {"Exchange", [](Lista& l) { l.Exchange(0, 2); }},
      {"Exchange with itself", [](Lista& l) { l.Exchange(1, 1); }},
      {"Move", [](Lista& l) { l.Move(0, 2); }},
      {"Clear", [](Lista& l) { l.Clear(); }},
      {"moved from", [](Lista& l) { Lista otra(std::move(l)); }},
      {"assigned", [](Lista& l) { l = Lista(); }},
  };
  for (const auto& [nombre, cambio] : cambios) {
    SCOPED_TRACE(nombre);
    Lista l = tresTextos();
    const std::uint64_t antes = l.Sello();
    EXPECT_EQ(l.Sello(), antes);
    EXPECT_EQ(l.Strings(1), "b");
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Objeto(1), nullptr);
    EXPECT_EQ(l.Sello(), antes) << "reading keeps the stamp";
    cambio(l);
    const std::uint64_t despues = l.Sello();
    EXPECT_NE(despues, antes);
    EXPECT_NE(despues, tresTextos().Sello()) << "no other list has the stamp";
  }

  Lista a = tresTextos();
  Lista b;
  const std::uint64_t deA = a.Sello();
  const std::uint64_t deB = b.Sello();
  swap(a, b);
  EXPECT_EQ(b.Sello(), deA);
  EXPECT_EQ(a.Sello(), deB);
  Lista c(std::move(b));
  EXPECT_EQ(c.Sello(), deA);
  EXPECT_EQ(c.Strings(2), "c");
  a = std::move(c);
  EXPECT_EQ(a.Sello(), deA);
  EXPECT_NE(c.Sello(), deA);  // NOLINT(bugprone-use-after-move): the emptied list
}

}  // namespace column_numbers_test
}  // namespace corvana
