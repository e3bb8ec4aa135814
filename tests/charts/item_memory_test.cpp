// The memory plotted items live in: blocks that never overlap and keep what is written in
// them, freed blocks handed out again, pieces given back to the system once empty (so that a
// large scatter's memory does not stay after its graph is gone), and the same under threads.
#include "charts/item_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/series.h"
#include "tests/charts/axes_fixture.h"

namespace corvana {
namespace item_memory_test {

namespace memoria = memoria_de_items;

// A size no item kind has, so that its pieces belong to the test alone.
constexpr std::size_t kTamanio = 3000;
// More blocks than two pieces hold.
constexpr int kMuchos = 3 * (2 << 20) / static_cast<int>(kTamanio);

TEST(MemoriaDeItems, BlocksAreAlignedApartAndKeepTheirContents) {
  for (const std::size_t bytes : {std::size_t{1}, std::size_t{16}, std::size_t{264},
                                  std::size_t{4096}, std::size_t{5000}}) {
    std::vector<unsigned char*> bloques;
    for (int k = 0; k < 200; ++k) {
      auto* b = static_cast<unsigned char*>(memoria::Tomar(bytes));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % 16, 0u) << bytes;
      std::memset(b, k, bytes);
      bloques.push_back(b);
    }
    for (int k = 0; k < 200; ++k) {
      const unsigned char* b = bloques[static_cast<std::size_t>(k)];
      EXPECT_TRUE(std::all_of(b, b + bytes, [k](unsigned char c) { return c == k; }))
          << bytes << " block " << k;
    }
    for (unsigned char* b : bloques) memoria::Devolver(b, bytes);
  }
  memoria::Devolver(nullptr, 16);
}

TEST(MemoriaDeItems, AFreedBlockIsHandedOutAgain) {
  void* a = memoria::Tomar(kTamanio);
  memoria::Devolver(a, kTamanio);
  void* b = memoria::Tomar(kTamanio);
  EXPECT_EQ(a, b);
  memoria::Devolver(b, kTamanio);
}

TEST(MemoriaDeItems, EmptyPiecesGoBackButTheLastOneWithRoom) {
  const std::size_t antes = memoria::PiezasTomadas();
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    std::vector<void*> bloques;
    for (int k = 0; k < kMuchos; ++k) bloques.push_back(memoria::Tomar(kTamanio));
    EXPECT_GE(memoria::PiezasTomadas(), antes + 3) << vuelta;
    // Freed out of order, every other one first, so that pieces empty in between.
    for (std::size_t k = 0; k < bloques.size(); k += 2) memoria::Devolver(bloques[k], kTamanio);
    for (std::size_t k = 1; k < bloques.size(); k += 2) memoria::Devolver(bloques[k], kTamanio);
    EXPECT_LE(memoria::PiezasTomadas(), antes + 1) << vuelta;
  }
}

TEST(MemoriaDeItems, LargeBlocksComeFromTheGeneralHeap) {
  const std::size_t antes = memoria::PiezasTomadas();
  void* b = memoria::Tomar(1 << 20);
  std::memset(b, 1, 1 << 20);
  EXPECT_EQ(memoria::PiezasTomadas(), antes);
  memoria::Devolver(b, 1 << 20);
}

TEST(MemoriaDeItems, ThreadsTakeAndFreeAtOnce) {
  const std::size_t antes = memoria::PiezasTomadas();
  constexpr int kHilos = 6;
  std::vector<int> fallos(kHilos, 0);
  std::vector<std::thread> hilos;
  for (int h = 0; h < kHilos; ++h)
    hilos.emplace_back([h, &fallos] {
      const std::size_t bytes = h % 2 == 0 ? kTamanio : 48;
      std::vector<std::uint64_t*> mios;
      for (int vuelta = 0; vuelta < 4; ++vuelta) {
        for (int k = 0; k < 20000; ++k) {
          auto* b = static_cast<std::uint64_t*>(memoria::Tomar(bytes));
          b[0] = b[bytes / 8 - 1] = static_cast<std::uint64_t>(h * 1000000 + k);
          mios.push_back(b);
        }
        for (std::size_t k = 0; k < mios.size(); ++k) {
          const auto esperado = static_cast<std::uint64_t>(h * 1000000 + static_cast<int>(k));
          if (mios[k][0] != esperado || mios[k][bytes / 8 - 1] != esperado) ++fallos[h];
          memoria::Devolver(mios[k], bytes);
        }
        mios.clear();
      }
    });
  for (std::thread& t : hilos) t.join();
  for (int h = 0; h < kHilos; ++h) EXPECT_EQ(fallos[h], 0) << "thread " << h;
  EXPECT_LE(memoria::PiezasTomadas(), antes + 2) << "one kept piece per size at most";
}

TEST(MemoriaDeItems, ALargeScattersPiecesGoWithItsItems) {
  prueba::GraficoConEjes g;
  const std::size_t antes = memoria::PiezasTomadas();
  auto serie = std::make_unique<TSerie>(&g.grafico);
  serie->SetTipo(stScatterPlot);
  for (int i = 0; i < 50000; ++i) {
    TItemGrafico* p = TItemGrafico::Create<TScatterplotItem>(serie.get());
    p->setXX(i);
    p->FDatos.Setvalue(1, -i);
  }
  EXPECT_GT(memoria::PiezasTomadas(), antes + 1);
  EXPECT_EQ(serie->Item(49999)->FDatos.Getvalue(1), -49999);
  serie->limpiar();
  EXPECT_LE(memoria::PiezasTomadas(), antes + 1);
}

}  // namespace item_memory_test
}  // namespace corvana
