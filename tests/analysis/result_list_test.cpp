// The output window's list of results: adding selects, the four deletions, moving between
// tabs and exchanging with a neighbour, renaming a tab only.
#include <gtest/gtest.h>

#include "analysis/result_list.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace result_list_test {

// Exercises a list whose entries, tabs and selection are addressed by an index from 0. Lista adds
// an empty document for each nickname, and as adding selects, a test starts with the last entry
// selected. Avanzar moves only the selection, while Mover exchanges the selected entry with a
// neighbour and the selection goes with it.
TResultados Lista(std::initializer_list<const char*> apodos) {
  TResultados lista;
  for (const char* a : apodos) lista.Agregar(std::make_unique<TResultado>(), a);
  return lista;
}

TEST(TResultados, AddingSetsTheNicknameAndSelectsTheNewEntry) {
  TResultados lista = Lista({"A"});
  auto r = std::make_unique<TResultado>();
  r->SetName("linea de nombre");
  EXPECT_EQ(lista.Agregar(std::move(r), "B"), 1);
  EXPECT_EQ(lista.Seleccionado(), 1);
  EXPECT_EQ(lista.GetNickName(1), "B");
  EXPECT_EQ(lista.GetName(1), "linea de nombre");
  EXPECT_EQ(lista.ResultadoSeleccionado(), lista.GetElResultado(1));
}

TEST(TResultados, TheFourDeletions) {
  const struct {
    Borrado que;
    std::vector<std::string> quedan;
    int seleccionado;
  } casos[] = {
      {Borrado::Este, {"A", "B", "D", "E"}, 2},
      {Borrado::EsteYAnteriores, {"D", "E"}, 0},
      {Borrado::EsteYPosteriores, {"A", "B"}, 1},
      {Borrado::Todos, {}, -1},
  };
  // Each case starts afresh with C selected at 2. Deleting C alone leaves index 2, now D; deleting
  // up to C selects D at 0; deleting from C on selects B at 1; an empty list gives -1.
  for (const auto& caso : casos) {
    TResultados lista = Lista({"A", "B", "C", "D", "E"});
    lista.Seleccionar(2);
    lista.Borrar(caso.que);
    EXPECT_EQ(lista.Pestanas(), caso.quedan);
    EXPECT_EQ(lista.Seleccionado(), caso.seleccionado);
  }
  TResultados ultimo = Lista({"A", "B"});
  // B was last, so no entry takes its index and the selection falls back to A.
  ultimo.Borrar(Borrado::Este);
  EXPECT_EQ(ultimo.Seleccionado(), 0);
}

TEST(TResultados, MovingAndExchangingStopAtEitherEnd) {
  TResultados lista = Lista({"A", "B", "C"});
  EXPECT_FALSE(lista.Avanzar(1));
  EXPECT_FALSE(lista.Mover(1));
  EXPECT_TRUE(lista.Avanzar(-1));
  EXPECT_EQ(lista.Seleccionado(), 1);
  // Kept to show that the exchange moves the document itself along with its tab.
  TResultado* b = lista.ResultadoSeleccionado();
  EXPECT_TRUE(lista.Mover(-1));
  EXPECT_EQ(lista.Pestanas(), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(lista.Seleccionado(), 0);
  EXPECT_EQ(lista.ResultadoSeleccionado(), b);
  EXPECT_FALSE(lista.Mover(-1));
  EXPECT_FALSE(lista.Avanzar(-1));
  EXPECT_EQ(lista.Pestanas(), (std::vector<std::string>{"B", "A", "C"}));
}

TEST(TResultados, RenamingATabKeepsTheNickname) {
  TResultados lista = Lista({"A"});
  lista.SetPestana(0, "Nuevo");
  EXPECT_EQ(lista.Pestana(0), "Nuevo");
  EXPECT_EQ(lista.GetNickName(0), "A");
}

}  // namespace result_list_test
}  // namespace corvana
