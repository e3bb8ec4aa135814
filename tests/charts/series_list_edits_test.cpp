// The block move and the renaming of a graph's series, and how the graphs that follow its
// format repeat them by name or by position.
#include "charts/series_list_edits.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "charts/format_inheritance_link.h"
#include "charts/graph.h"

namespace corvana {
namespace series_list_edits_test {

// Followers take series attributes by the choice set for each of them.
class HerenciaDePrueba final : public EnlaceConHerenciaDeFormato {
 public:
  HerenciaDePrueba() { InstalarHerenciaDeFormato(this); }
  ~HerenciaDePrueba() override { InstalarHerenciaDeFormato(nullptr); }
  HerenciaDePrueba(const HerenciaDePrueba&) = delete;
  HerenciaDePrueba& operator=(const HerenciaDePrueba&) = delete;
  std::optional<HerenciaDeFormato> HerenciaDe(const TGrafico& g) const override {
    const auto it = eleccion.find(&g);
    if (it == eleccion.end()) return std::nullopt;
    HerenciaDeFormato h;
    h.rgAtributosdeSeries = it->second;
    return h;
  }
  std::map<const TGrafico*, int> eleccion;
};

// The graphs follow the graph's format, in order, in place of the ones that followed it.
void Seguir(TGrafico& g, std::initializer_list<TGrafico*> seguidores) {
  g.CancelarSubscripciones();
  for (TGrafico* s : seguidores) s->SubsCribirAlFormatoDe(&g);
}

// A graph with one series per letter of `nombres`, named by the letter.
std::unique_ptr<TGrafico> Grafico(const std::string& nombres) {
  auto g = std::make_unique<TGrafico>();
  for (const char c : nombres) {
    auto serie = std::make_unique<TSerie>(g.get());
    serie->SetEtiqueta(std::string(1, c));
    g->AddSerie(std::move(serie));
  }
  return g;
}

// The series' names in order, each checked against the graph's entry.
std::string Orden(const TGrafico& g) {
  std::string orden;
  for (int i = 0; i < g.Count(); ++i) {
    EXPECT_EQ(g.Strings(i), g.getSerie(i)->FEtiqueta);
    orden += g.Strings(i);
  }
  return orden;
}

TEST(BloqueDeSeries, SeMueveUnLugarConLasFilasNoSeleccionadasDeSuTramo) {
  struct Caso {
    int primero, ultimo;
    SentidoDelBloque sentido;
    bool movido;
    const char* orden;
  };
  const Caso casos[] = {
      {2, 5, SentidoDelBloque::Arriba, true, "ACDEFB"},
      {0, 1, SentidoDelBloque::Arriba, false, "ABCDEF"},
      {4, 5, SentidoDelBloque::Abajo, false, "ABCDEF"},
      {1, 2, SentidoDelBloque::Abajo, true, "ADBCEF"},
      {3, 3, SentidoDelBloque::Arriba, true, "ABDCEF"},
      // Outside the graph, or the ends the wrong way round: nothing moves.
      {4, 6, SentidoDelBloque::Arriba, false, "ABCDEF"},
      {-1, 2, SentidoDelBloque::Abajo, false, "ABCDEF"},
      {3, 2, SentidoDelBloque::Arriba, false, "ABCDEF"},
  };
  for (const Caso& c : casos) {
    auto g = Grafico("ABCDEF");
    EXPECT_EQ(MoverBloqueDeSeries(*g, c.primero, c.ultimo, c.sentido), c.movido) << c.orden;
    EXPECT_EQ(Orden(*g), c.orden);
  }
}

TEST(BloqueDeSeries, LosSeguidoresRepitenElMovimientoPorNombreOPorPosicion) {
  HerenciaDePrueba herencia;
  auto g = Grafico("ABCDEF");
  auto porNombre = Grafico("XCYEZ");  // C and E, the block's ends, at 1 and 3
  auto porPosicion = Grafico("abcdefg");
  auto sinCopia = Grafico("ABCDEF");     // follows, but takes no series attributes
  auto sinLosNombres = Grafico("ACDB");  // has C, lacks E
  auto alReves = Grafico("EXC");         // E before C
  herencia.eleccion = {{porNombre.get(), 1},
                       {porPosicion.get(), 2},
                       {sinCopia.get(), 0},
                       {sinLosNombres.get(), 1},
                       {alReves.get(), 1}};
  Seguir(*g,
         {porNombre.get(), porPosicion.get(), sinCopia.get(), sinLosNombres.get(), alReves.get()});

  ASSERT_TRUE(MoverBloqueDeSeries(*g, 2, 4, SentidoDelBloque::Arriba));
  EXPECT_EQ(Orden(*g), "ACDEBF");
  EXPECT_EQ(Orden(*porNombre), "CYEXZ");
  EXPECT_EQ(Orden(*porPosicion), "acdebfg");
  EXPECT_EQ(Orden(*sinCopia), "ABCDEF");
  EXPECT_EQ(Orden(*sinLosNombres), "ACDB");
  EXPECT_EQ(Orden(*alReves), "EXC");
}

// A follower with fewer series than the block's positions is left alone, where moving it
// would reach past its list.
TEST(BloqueDeSeries, UnSeguidorSinLasPosicionesDelBloqueQuedaComoEstaba) {
  HerenciaDePrueba herencia;
  auto g = Grafico("ABCDEF");
  auto corto = Grafico("xyz");
  auto justo = Grafico("uvwxy");  // has row 4 but none below it to move up
  herencia.eleccion = {{corto.get(), 2}, {justo.get(), 2}};
  Seguir(*g, {corto.get(), justo.get()});

  ASSERT_TRUE(MoverBloqueDeSeries(*g, 3, 4, SentidoDelBloque::Abajo));
  EXPECT_EQ(Orden(*g), "ABCFDE");
  EXPECT_EQ(Orden(*corto), "xyz");
  EXPECT_EQ(Orden(*justo), "uvwxy");

  // A block that cannot move in the graph moves nowhere.
  auto largo = Grafico("abcdefgh");
  herencia.eleccion[largo.get()] = 2;
  Seguir(*g, {largo.get()});
  EXPECT_FALSE(MoverBloqueDeSeries(*g, 0, 1, SentidoDelBloque::Arriba));
  EXPECT_EQ(Orden(*largo), "abcdefgh");
}

TEST(RenombrarSerie, RecortaElNombreYRenombraEnLosSeguidores) {
  HerenciaDePrueba herencia;
  auto g = Grafico("ABC");
  auto porNombre = Grafico("XBYB");
  auto porPosicion = Grafico("abc");
  auto otraCantidad = Grafico("abcd");
  herencia.eleccion = {{porNombre.get(), 1}, {porPosicion.get(), 2}, {otraCantidad.get(), 2}};
  Seguir(*g, {porNombre.get(), porPosicion.get(), otraCantidad.get()});

  RenombrarSerie(*g, 1, "  Rendimiento  ");
  EXPECT_EQ(g->Strings(1), "Rendimiento");
  EXPECT_EQ(g->getSerie(1)->FEtiqueta, "Rendimiento");
  for (const int i : {1, 3}) EXPECT_EQ(porNombre->Strings(i), "Rendimiento");
  EXPECT_EQ(porNombre->Strings(0), "X");
  EXPECT_EQ(porPosicion->Strings(1), "Rendimiento");
  EXPECT_EQ(Orden(*otraCantidad), "abcd");

  // No series at that row: nothing is renamed anywhere.
  RenombrarSerie(*g, 3, "Z");
  EXPECT_EQ(g->Count(), 3);
  EXPECT_EQ(porPosicion->Strings(2), "c");
}

}  // namespace series_list_edits_test
}  // namespace corvana
