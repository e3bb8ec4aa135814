// What a result becomes outside the output window: the tabbed copy, the name proposed for its
// RTF file and the lines for the text-import wizard.
#include "analysis/result_export.h"

#include <gtest/gtest.h>

#include "analysis/result_document.h"
#include "analysis/result_view.h"
#include "core/services/globals.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace result_export_test {

// Checks three text exports against a view that keeps the text of its lines and drops their
// attributes. The first test builds a table cell by cell, renders it and reads the lines back from
// the view; the other two compare the results of plain calls on strings. The column separator is a
// global, so the test that changes it ends by setting a blank.
class VistaDeTexto final : public VistaDeResultados {
 public:
  void SuspenderActualizaciones(bool) override {}
  void Repintar() override {}
  void Vaciar() override { lineas.clear(); }
  void AgregarLinea(const std::string& t, const AtributosDeTexto&) override { lineas.push_back(t); }
  TColor ColorDeFuente() const override { return 0; }
  int TamanoDeFuente() const override { return 10; }
  bool GuardarTextoEnriquecido(const std::string&) const override { return true; }
  bool CargarTextoEnriquecido(const std::string&) override { return true; }
  std::vector<std::string> lineas;
};

TEST(RenderizarConTabuladores, TabsBetweenCellsTheSeparatorBackAndTheCacheInvalid) {
  prueba::UiDePrueba ui;
  TResultado r;
  r.BeginTable();
  r.AddStr("A");
  r.AddStr("B");
  r.InsertNewTableRow();
  r.AddStr("x");
  r.AddStr("y");
  r.EndTable();
  // Neither a blank nor a tab, so finding it again after the call shows that the caller's own
  // separator came back.
  separadorcolumnas = ';';
  VistaDeTexto vista;
  RenderizarConTabuladores(r, vista);
  EXPECT_EQ(separadorcolumnas, ';');
  EXPECT_FALSE(r.previamenteformateado);
  // The name line comes first, then the header and one data row.
  ASSERT_EQ(vista.lineas.size(), 3u);
  EXPECT_EQ(vista.lineas[1], "A \tB ");  // cells are at least two wide
  EXPECT_EQ(vista.lineas[2], "x \ty ");
  separadorcolumnas = ' ';
}

TEST(NombreParaRtf, FileNamePartRNameAndUnderscores) {
  prueba::UiDePrueba ui;
  // In the last case the drive letter stays in front of the part after the last backslash: "C" and
  // "2 vías" give "C2_vias".
  const std::pair<const char*, const char*> casos[] = {
      {"Medidas resumen", "Medidas_resumen.RTF"},
      {"/home/u/ensayo año.cdb2", "ensayo_ano_cdb2.RTF"},
      {"C:\\datos\\2 vías", "C2_vias.RTF"},
  };
  for (const auto& [apodo, nombre] : casos) EXPECT_EQ(NombreParaRtf(apodo), nombre) << apodo;
}

TEST(LineasParaImportar, TheViewsLinesWithoutTheNameLine) {
  // The empty line in the middle stays, so the rows below it keep their positions.
  EXPECT_EQ(LineasParaImportar("nombre\nA B\n\n1 2"), (std::vector<std::string>{"A B", "", "1 2"}));
  EXPECT_TRUE(LineasParaImportar("solo el nombre").empty());
}

}  // namespace result_export_test
}  // namespace corvana
