// The program-wide graph collection: names, tabs, the current graph, deletion and release.
#include <gtest/gtest.h>

#include <filesystem>

#include "charts/graph_collection.h"
#include "core/numeric/list_index.h"
#include "tests/charts/graph_window_double.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace graph_collection_test {

using prueba::VentanaDeGraficosDePrueba;

// Checks how a graph collection numbers, owns, deletes and releases its graphs, and how it keeps
// the global pointer G on a live graph or null. Tests pass graphs in by unique_ptr and keep raw
// pointers for later comparison, which stay valid only until the collection deletes the graph. G
// is shared by every collection in the process, so several tests check it after a deletion or
// destruction. Counting and logging subclasses make releases visible from their destructors.
std::vector<std::string> Nombres(const TGraficos& graficos) {
  std::vector<std::string> nombres;
  for (int i = 0; i < graficos.Count(); ++i) nombres.push_back(graficos.Strings(i));
  return nombres;
}

// Releases a graph on destruction, so a test can tell when the collection let it go.
class GraficoVigilado final : public TGrafico {
 public:
  // Keeps a reference, so the counter must be declared before the collection that owns the graph
  // and outlive it.
  explicit GraficoVigilado(int& liberados) : liberados_(liberados) {}
  ~GraficoVigilado() override { ++liberados_; }

 private:
  int& liberados_;
};

TEST(AddGrafico, LosNombresSonLaCuentaDeEntradasAlAgregar) {
  VentanaDeGraficosDePrueba ventana;
  TGraficos graficos;
  for (int i = 0; i < 3; ++i) graficos.AddGrafico(std::make_unique<TGrafico>());
  // The first three graphs are named 0, 1 and 2. Removing the first leaves two entries, so the
  // next one is named 2 again: names follow the count and can repeat.
  graficos.deleteGrafico(graficos.GetGrafico(0));
  graficos.AddGrafico(std::make_unique<TGrafico>());
  EXPECT_EQ(Nombres(graficos), (std::vector<std::string>{"1", "2", "2"}));
}

TEST(AddGrafico, PreparaLasVentanasYHaceActualAlGraficoSinDibujar) {
  VentanaDeGraficosDePrueba ventana;
  ventana.proximaPestana = 7;
  TGraficos graficos;
  TGrafico* primero = graficos.AddGrafico(std::make_unique<TGrafico>());
  auto conTitulo = std::make_unique<TGrafico>();
  conTitulo->Fcaption = "Histograma";
  TGrafico* segundo = graficos.AddGrafico(std::move(conTitulo));

  // The untitled graph gets its tab text from its number, 0 between spaces, while the second uses
  // its caption. The list is compared whole, so order matters: the tab comes before the window is
  // enabled, and the tools are cleared before they are enabled.
  EXPECT_EQ(ventana.llamadas,
            (std::vector<std::string>{"AgregarPestana( 0 )", "HabilitarVentanaDeGraficos",
                                      "LimpiarHerramientas", "HabilitarHerramientas",
                                      "AgregarPestana(Histograma)", "HabilitarVentanaDeGraficos",
                                      "LimpiarHerramientas", "HabilitarHerramientas"}));
  EXPECT_EQ(primero->FTabIndex, 7);
  EXPECT_EQ(segundo->FTabIndex, 8);
  EXPECT_EQ(primero->Owner, &graficos);
  EXPECT_EQ(segundo->Owner, &graficos);
  EXPECT_EQ(G, segundo);
  EXPECT_TRUE(graficos.modificado);
}

TEST(AddGrafico, SinVentanaLasPestanasSeNumeranDesdeCero) {
  TGraficos graficos;
  const int primera = graficos.AddGrafico(std::make_unique<TGrafico>())->FTabIndex;
  // Compared with the first index rather than a fixed number, so what is checked is that each tab
  // follows the previous one.
  EXPECT_EQ(graficos.AddGrafico(std::make_unique<TGrafico>())->FTabIndex, primera + 1);
  EXPECT_EQ(graficos.AddGrafico(std::make_unique<TGrafico>())->FTabIndex, primera + 2);
}

TEST(TGraficos, UnaColeccionNuevaEstaVaciaYSinModificar) {
  const TGraficos graficos;
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_FALSE(graficos.modificado);
  EXPECT_EQ(graficos.version, 3);
  EXPECT_EQ(graficos.versionalmacenada, 3);
  EXPECT_TRUE(graficos.filename.empty());
}

TEST(DeleteGrafico, LiberaElGraficoYElUltimoQuedaComoActual) {
  VentanaDeGraficosDePrueba ventana;
  int liberados = 0;
  TGraficos graficos;
  TGrafico* a = graficos.AddGrafico(std::make_unique<GraficoVigilado>(liberados));
  TGrafico* b = graficos.AddGrafico(std::make_unique<GraficoVigilado>(liberados));
  TGrafico* c = graficos.AddGrafico(std::make_unique<GraficoVigilado>(liberados));
  graficos.filename = "/tmp/ensayo.cgb";

  // c is current and last, so deleting it moves G to b. Deleting a then leaves b as the last
  // graph, and G stays there.
  graficos.deleteGrafico(c);
  EXPECT_EQ(liberados, 1);
  EXPECT_EQ(G, b);
  graficos.deleteGrafico(a);
  EXPECT_EQ(G, b);
  EXPECT_EQ(graficos.filename, "/tmp/ensayo.cgb");

  // Deleting the last remaining graph also clears the file name, which survived the earlier
  // deletions.
  graficos.deleteGrafico(b);
  EXPECT_EQ(liberados, 3);
  EXPECT_EQ(G, nullptr);
  EXPECT_TRUE(graficos.filename.empty());
}

TEST(DeleteGrafico, UnGraficoAjenoNoSeLibera) {
  TGraficos graficos;
  graficos.AddGrafico(std::make_unique<TGrafico>());
  // Lives on the stack and was never added, so the collection must refuse it by throwing, without
  // destroying it or touching its own graph.
  TGrafico ajeno;
  EXPECT_THROW(graficos.deleteGrafico(&ajeno), ErrorDeIndice);
  EXPECT_EQ(graficos.Count(), 1);
}

TEST(Limpiar, BorraDelUltimoAlPrimero) {
  // Declared before the collection because the graphs write their names here as they are
  // destroyed.
  std::vector<std::string> orden;
  class Anotado final : public TGrafico {
   public:
    Anotado(std::vector<std::string>& orden, std::string nombre)
        : orden_(orden), nombre_(std::move(nombre)) {}
    ~Anotado() override { orden_.push_back(nombre_); }

   private:
    std::vector<std::string>& orden_;
    std::string nombre_;
  };
  TGraficos graficos;
  for (const char* n : {"a", "b", "c"}) graficos.AddGrafico(std::make_unique<Anotado>(orden, n));
  graficos.limpiar();
  EXPECT_EQ(orden, (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(graficos.Count(), 0);
  EXPECT_EQ(G, nullptr);
}

TEST(GetGrafico, NegativoNoDaNingunoYMasAllaDelFinalEsUnErrorDeLaLista) {
  TGraficos graficos;
  TGrafico* g = graficos.AddGrafico(std::make_unique<TGrafico>());
  EXPECT_EQ(graficos.GetGrafico(-1), nullptr);
  EXPECT_EQ(graficos.GetGrafico(0), g);
  // With one graph, index 1 equals the count and is already out of range.
  EXPECT_THROW(graficos.GetGrafico(1), ErrorDeIndice);
}

TEST(Free, PreguntaSoloPorUnaColeccionConArchivoYModificada) {
  struct Caso {
    const char* archivo;
    bool modificado;
    Respuesta respuesta;
    bool pregunta;
  };
  prueba::CarpetasDePrueba carpeta;
  const std::string ruta = carpeta.Ruta("ensayo.cgb");
  // A question needs both a file name and a pending change: the third row lacks the change, the
  // fourth the name.
  const Caso casos[] = {
      {"ensayo.cgb", true, Respuesta::Si, true},
      {"ensayo.cgb", true, Respuesta::No, true},
      {"ensayo.cgb", false, Respuesta::Si, false},
      {"", true, Respuesta::Si, false},
  };
  for (const Caso& c : casos) {
    // Removes what an earlier row saved, so the existence check below reflects this row alone.
    std::filesystem::remove(ruta);
    const std::string archivo = *c.archivo ? ruta : "";
    prueba::UiDePrueba ui;
    // Queued even for rows that expect no question, so an unexpected one would be answered and
    // then show up in the recorded list.
    ui.ui.respuestas.push_back(c.respuesta);
    int liberados = 0;
    auto graficos = std::make_unique<TGraficos>();
    graficos->AddGrafico(std::make_unique<GraficoVigilado>(liberados));
    graficos->AddGrafico(std::make_unique<GraficoVigilado>(liberados));
    graficos->filename = archivo;
    // Set after the additions, because AddGrafico marks the collection as modified itself.
    graficos->modificado = c.modificado;
    graficos->free();
    graficos.reset();
    if (c.pregunta) {
      EXPECT_EQ(ui.ui.preguntas, (std::vector<std::string>{"El archivo gráfico " + ruta +
                                                           " han sido modificado, "
                                                           "¿lo quiere guardar?"}));
    } else {
      EXPECT_TRUE(ui.ui.preguntas.empty()) << c.archivo;
    }
    // A yes saves the graphs before they go.
    EXPECT_EQ(std::filesystem::exists(ruta), c.respuesta == Respuesta::Si && c.pregunta);
    // Both graphs are gone whatever the answer was, including No.
    EXPECT_EQ(liberados, 2);
    EXPECT_TRUE(ui.ui.mensajes.empty());
    EXPECT_EQ(G, nullptr);
  }
}

TEST(TGraficos, AlDestruirseNoDejaActualAUnoDeSusGraficos) {
  TGraficos otros;
  TGrafico* ajeno = otros.AddGrafico(std::make_unique<TGrafico>());
  {
    TGraficos graficos;
    graficos.AddGrafico(std::make_unique<TGrafico>());
  }
  // G pointed into the destroyed collection and becomes null; it does not fall back to the graph
  // still alive in the other collection.
  EXPECT_EQ(G, nullptr);
  G = ajeno;
  { TGraficos graficos; }
  // Destroying a collection that does not own the current graph must leave G alone.
  EXPECT_EQ(G, ajeno);
}

}  // namespace graph_collection_test
}  // namespace corvana
