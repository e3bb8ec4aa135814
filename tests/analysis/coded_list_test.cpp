// The coded list: codes and descriptions behind the visible items, its range rules, and
// copies that keep their own payloads.
#include "analysis/coded_list.h"

#include <gtest/gtest.h>

#include "analysis/headless_list_box.h"

namespace corvana {
namespace coded_list_test {

// Without a box there is nowhere to keep items, so LeerCodigo hands back the index it was given,
// even -1, and Agregar answers -1. A code read this way says nothing about whether an item exists.
TEST(ListaCodificada, SinCajaDevuelveElIndiceYNoGuardaNada) {
  TListaCod lista(nullptr);
  EXPECT_EQ(lista.LeerCodigo(3), 3);
  EXPECT_EQ(lista.LeerCodigo(-1), -1);
  EXPECT_EQ(lista.Agregar(5, "x"), -1);
  EXPECT_EQ(lista.count(), 0);
  EXPECT_EQ(lista.LeerDescripcion(0), "");
  EXPECT_EQ(lista.IndiceDelCodigo(5), -1);
}

TEST(ListaCodificada, CodigosYDescripcionesPorItem) {
  CajaSinVentana caja;
  TListaCod lista(&caja);
  EXPECT_EQ(lista.Agregar(4, "Peso seco"), 0);
  // The payload comes first here and the visible text second. Both adding calls return the index
  // of the new item.
  EXPECT_EQ(lista.AgregarDesc("C7", "Altura"), 1);
  EXPECT_EQ(lista.LeerCodigo(1), 0);  // added by description only
  lista.GrabarCodigo(1, 7);
  lista.GrabarDescripcion(0, "C4");
  EXPECT_EQ(lista.LeerCodigo(0), 4);
  EXPECT_EQ(lista.LeerCodigo(1), 7);
  EXPECT_EQ(lista.LeerDescripcion(0), "C4");
  EXPECT_EQ(lista.items(), (std::vector<std::string>{"Peso seco", "Altura"}));

  // Outside the range reads give -1 or nothing and writes are ignored.
  for (int fuera : {-1, lista.count()}) {
    EXPECT_EQ(lista.LeerCodigo(fuera), -1);
    EXPECT_EQ(lista.LeerDescripcion(fuera), "");
    lista.GrabarCodigo(fuera, 99);
    lista.GrabarDescripcion(fuera, "zz");
  }
  // The ignored writes are checked by searching as well: neither 99 nor "zz" may have landed on
  // some other item.
  EXPECT_EQ(lista.IndiceDelCodigo(99), -1);
  EXPECT_EQ(lista.IndiceDeDescripcion("zz"), -1);

  EXPECT_EQ(lista.IndiceDelCodigo(7), 1);
  EXPECT_EQ(lista.IndiceDelCodigo(-5), -1);
  EXPECT_EQ(lista.IndiceDeDescripcion("C7"), 1);
  EXPECT_EQ(lista.IndiceDeDescripcion("c7"), -1);  // exact comparison
}

TEST(ListaCodificada, LaCopiaTieneSusPropiasCargas) {
  CajaSinVentana a, b;
  TListaCod origen(&a), copia(&b);
  origen.Agregar(2, "X");
  origen.GrabarDescripcion(0, "C2");
  // The copy starts with an item of its own, so the count of 1 after assign shows that the old
  // contents are replaced, not added to.
  copia.Agregar(9, "viejo");
  copia.assign(origen);
  ASSERT_EQ(copia.count(), 1);
  EXPECT_EQ(copia.LeerCodigo(0), 2);
  EXPECT_EQ(copia.LeerDescripcion(0), "C2");
  copia.GrabarCodigo(0, 8);
  origen.clear();
  EXPECT_EQ(copia.LeerCodigo(0), 8);  // survives the source's items
}

TEST(ListaCodificada, SeleccionFocoYPrimerItemVisible) {
  CajaSinVentana caja;
  TListaCod lista(&caja);
  for (int i = 0; i < 5; ++i) lista.Agregar(i, "v" + std::to_string(i));
  lista.setTopIndex(3);
  EXPECT_EQ(lista.getTopIndex(), 3);
  lista.Setselected(1, true);
  lista.Setselected(4, true);
  EXPECT_EQ(lista.getSelCount(), 2);
  // Items 1 and 4 go and the rest close up, so "v3" moves from index 3 to 2 and is the one that
  // setItemIndex(2) picks below.
  lista.deleteSelected();
  EXPECT_EQ(lista.items(), (std::vector<std::string>{"v0", "v2", "v3"}));
  lista.selectall();
  EXPECT_EQ(lista.getSelCount(), 3);
  lista.clearSelection();
  EXPECT_FALSE(lista.Getselected(0));
  lista.setItemIndex(2);
  EXPECT_EQ(lista.GetItemindex(), 2);
  lista.Sethint("Claves");
  lista.setshowhint(true);
  EXPECT_EQ(lista.gethint(), "Claves");
  EXPECT_TRUE(lista.getshowhint());
}

}  // namespace coded_list_test
}  // namespace corvana
