// The save dialog's settings and proposed name of a graph exported as a picture.
#include "charts/graph_export_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvana {
namespace graph_export_names_test {

TEST(NombrePropuestoDeExportacion, TituloIndiceDeDosCifrasYPestana) {
  struct Caso {
    int pestana;
    std::string rotulo, extension, esperado;
  };
  const std::string titulo = "Gráficos ( 357 x 353 Pixeles)";
  const Caso casos[] = {
      {2, " 2 ", "png", "Gráficos ( 357 x 353 Pixeles)_02_ 2 .png"},
      {11, " 11 ", "png", "Gráficos ( 357 x 353 Pixeles)_11_ 11 .png"},
      {0, " 0 ", "jpg", "Gráficos ( 357 x 353 Pixeles)_00_ 0 .jpg"},
      {123, "Altura", "svg", "Gráficos ( 357 x 353 Pixeles)_123_Altura.svg"},
      // A "/" of the tab's caption would put the file into another folder.
      {3, "peso/altura", "png", "Gráficos ( 357 x 353 Pixeles)_03_peso_altura.png"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NombrePropuestoDeExportacion(titulo, c.pestana, c.rotulo, c.extension), c.esperado);
}

TEST(FormatoDeExportacion, FiltrosYExtensiones) {
  struct Caso {
    std::string orden, filtro, extension;
  };
  const Caso casos[] = {
      {"png", "png,emf|*.png|", "png"},
      {"jpg", "jpg,jpeg|*jpg;*jpeg|", "jpg"},
      // The vector drawing is written as SVG; its name says so.
      {"emf", "svg|*.svg|", "svg"},
  };
  for (const Caso& c : casos) {
    const auto formato = FormatoDeExportacionDe(c.orden);
    ASSERT_TRUE(formato) << c.orden;
    EXPECT_EQ(TextoDe(formato->filtro), c.filtro);
    EXPECT_EQ(formato->extension, c.extension);
  }
  EXPECT_FALSE(FormatoDeExportacionDe("bmp"));
}

TEST(ConExtension, ReemplazaLaUltimaExtensionDelNombre) {
  EXPECT_EQ(ConExtension("/tmp/a/graf.png", "jpg"), "/tmp/a/graf.jpg");
  EXPECT_EQ(ConExtension("/tmp/a/graf", "png"), "/tmp/a/graf.png");
  EXPECT_EQ(ConExtension("/tmp/a.b/graf", "png"), "/tmp/a.b/graf.png");
  EXPECT_EQ(ConExtension("/tmp/Gráficos ( 357 x 353 Pixeles)_02_ 2 .png", "svg"),
            "/tmp/Gráficos ( 357 x 353 Pixeles)_02_ 2 .svg");
}

// The picture a chosen file name asks for, whatever the case of its extension; none for a
// graph file or a name without a picture's extension.
TEST(OrdenDeExportacionDelNombre, PorLaExtensionDelArchivo) {
  struct Caso {
    const char* archivo;
    std::optional<std::string> orden;
  };
  const Caso casos[] = {
      {"/tmp/a/g.png", "png"},       {"/tmp/a/g.PNG", "png"},     {"/tmp/a/g.jpg", "jpg"},
      {"/tmp/a/g.Jpeg", "jpg"},      {"/tmp/a/g.svg", "emf"},     {"/tmp/a/g.CGB", std::nullopt},
      {"/tmp/a.png/g", std::nullopt}, {"/tmp/a/png", std::nullopt}, {"/tmp/a/g.emf", std::nullopt},
  };
  for (const Caso& c : casos) EXPECT_EQ(OrdenDeExportacionDelNombre(c.archivo), c.orden) << c.archivo;
}

}  // namespace graph_export_names_test
}  // namespace corvana
