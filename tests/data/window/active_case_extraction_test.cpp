// Copying the active rows into a new table opened through the main window: columns with
// their labels and attributes (hidden ones stay hidden), the font, the cells' texts and
// colours without the row colours, every row active, the description, the progress window;
// a one-column source and a source without an active row.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/main_window_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/window/active_case_extraction.h"
#include "data/window/window_table.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace active_case_extraction_test {

using Textos = std::vector<std::string>;

constexpr TColor kRojo = 0x0000FF;
constexpr TColor kVerde = 0x00FF00;
constexpr TColor kAzul = 0xFF0000;

// A grid that notes when it is hidden and shown again.
class GrillaQueAnota final : public GrillaSinVentana {
 public:
  void Hide() override {
    GrillaSinVentana::Hide();
    anotado.push_back("Hide");
  }
  void Show() override {
    GrillaSinVentana::Show();
    anotado.push_back("Show");
  }
  Textos anotado;
};

// The windows the main window opens for new tables, without widgets: each new table is
// named, read as a new table and made the active table, as the program's main window does.
class VentanaPrincipalDeExtraccion final : public prueba::ServiciosDeVentanaDePrueba {
 public:
  struct Ventana {
    GrillaQueAnota grilla;
    TablaDeVentana datos{grilla};
  };
  void AbrirTabla(const std::optional<std::string>& archivo) override {
    ASSERT_FALSE(archivo.has_value());
    auto v = std::make_unique<Ventana>();
    v->datos.SetFileName("Nueva tabla");
    ASSERT_EQ(v->datos.AbrirTabla(v->datos.GetFileName()), 1);
    v->datos.Activar();
    ventanas.push_back(std::move(v));
  }
  std::vector<std::unique_ptr<Ventana>> ventanas;
};

class ExtraerCasosActivosTest : public ::testing::Test {
 protected:
  ExtraerCasosActivosTest() { InstalarCorvaMainForm(&principal); }
  ~ExtraerCasosActivosTest() override {
    principal.ventanas.clear();
    InstalarCorvaMainForm(nullptr);
    lastdata = nullptr;
  }
  TGrilla& Nueva() { return principal.ventanas.back()->datos.Tabla(); }

  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  VentanaPrincipalDeExtraccion principal;
};

// Six rows of five columns: A integer (a stray text in row 3 that the table never shows),
// B real with 3 decimals, C categorical (with a text that looks like a number) and hidden, D dates, E categorical in a group;
// rows 2 and 5 inactive, row 1 red, cells coloured in rows 1, 3 and 5; a description and a
// font of its own.
struct Origen {
  Origen() {
    TGrilla& t = *tabla;
    prueba::LlenarColumna(t, 1, tdEntero, {"1", "2", "zz", "4", "5", "6"});
    prueba::LlenarColumna(t, 2, tdReal, {"1.125", "2.250", "", "4.5", "5", "-6.125"});
    t.GrabarDecimales(2, 3);
    prueba::LlenarColumna(t, 3, tdCategoria, {"x", "y", "1,5", "", "z", "w"});
    t.SetVisible(3, false);
    prueba::LlenarColumna(t, 4, tdfecha, {"45000", "45001", "", "45003", "45004", "45005"});
    prueba::LlenarColumna(t, 5, tdCategoria, {"p", "q", "r", "s", "t", "u"});
    t.LeerColumnas(5)->Atributos->grupos = {"Grupo1"};
    t.LeerColumnas(5)->Atributos->color = kVerde;
    const char* etiquetas[] = {"Peso", "Altura", "Oculta", "Fecha", "Clase"};
    for (int j = 1; j <= 5; ++j) t.GrabarEtiqueta(j, etiquetas[j - 1]);
    t.SetFilaSeleccionada(2, false);
    t.SetFilaSeleccionada(5, false);
    t.SetColorFila(1, kRojo);
    t.Setcolor(1, 5, kAzul);
    t.Setcolor(3, 1, kVerde);
    t.Setcolor(5, 1, kRojo);
    t.Description = "Ensayo de 2024\r\nsegunda línea";
    QFont fuente(QStringLiteral("Courier"));
    fuente.setPointSize(17);
    t.SetFont(fuente);
    t.FFileName = "/datos/ensayo.cdb2";
  }
  prueba::TablaDePrueba tabla{5, 6};
};

TEST_F(ExtraerCasosActivosTest, LaNuevaTablaTieneLasFilasActivasConSusColumnasYColores) {
  Origen o;
  const TGrilla& t = *o.tabla;
  TGrilla* nueva = ExtraerCasosActivos(t);
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(nueva, &Nueva());
  EXPECT_EQ(lastdata, nueva);
  EXPECT_EQ(nueva->FFileName, "Nueva tabla");
  prueba::ComprobarForma(*nueva);

  ASSERT_EQ(nueva->LeerNroCampos(), 5);
  EXPECT_EQ(prueba::Etiquetas(*nueva), (Textos{"Peso", "Altura", "Oculta", "Fecha", "Clase"}));
  for (int j = 1; j <= 5; ++j) {
    const TAtributoColumna& a = *t.LeerColumnas(j)->Atributos;
    const TAtributoColumna& b = *nueva->LeerColumnas(j)->Atributos;
    EXPECT_EQ(b.TipoDato, a.TipoDato) << j;
    EXPECT_EQ(b.Decimales, a.Decimales) << j;
    EXPECT_EQ(b.Alineacion, a.Alineacion) << j;
    EXPECT_EQ(b.getVisible(), a.getVisible()) << j;
    EXPECT_EQ(b.grupos, a.grupos) << j;
    EXPECT_EQ(b.color, a.color) << j;
  }
  EXPECT_EQ(nueva->LeerDecimales(2), 3);
  EXPECT_FALSE(nueva->getvisible(3));
  EXPECT_EQ(nueva->FColumnasVisibles, 4);

  // Rows 1, 3, 4 and 6 in order, as the source shows them; the date keeps its day number.
  ASSERT_EQ(nueva->LeerNroRegistros(), 4);
  EXPECT_EQ(prueba::Columna(*nueva, 1), (Textos{"1", "", "4", "6"}));
  EXPECT_EQ(prueba::Columna(*nueva, 2), (Textos{"1.125", "", "4.5", "-6.125"}));
  EXPECT_EQ(prueba::Columna(*nueva, 3), (Textos{"x", "1,5", "", "w"}));
  EXPECT_EQ(prueba::Columna(*nueva, 4), (Textos{"45000", "", "45003", "45005"}));
  EXPECT_EQ(prueba::Columna(*nueva, 5), (Textos{"p", "r", "s", "u"}));
  const int filasDeOrigen[] = {1, 3, 4, 6};
  for (int k = 1; k <= 4; ++k)
    for (int j = 1; j <= 5; ++j)
      EXPECT_EQ(nueva->LeerCelda(Row{k}, Col{j}), t.LeerCelda(Row{filasDeOrigen[k - 1]}, Col{j}))
          << k << "," << j;

  // Cell colours come along, row colours do not; every row is active.
  EXPECT_EQ(nueva->getcolor(1, 5), kAzul);
  EXPECT_EQ(nueva->getcolor(2, 1), kVerde);
  EXPECT_EQ(nueva->getcolor(3, 1), clWhite);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(nueva->GetColorFila(k), clWhite) << k;
    EXPECT_TRUE(nueva->GetFilaSeleccionada(k)) << k;
  }
  EXPECT_EQ(nueva->Fcasosdesactivados, 0);

  EXPECT_EQ(nueva->Description, t.Description);
  EXPECT_EQ(nueva->FFont, t.FFont);
  GrillaQueAnota& grilla = principal.ventanas.back()->grilla;
  EXPECT_EQ(grilla.Font(), t.FFont);
  // The grid was hidden while it filled, and the widths were fitted: the hidden column has
  // none.
  EXPECT_EQ(grilla.anotado, (Textos{"Hide", "Show"}));
  EXPECT_TRUE(grilla.visible);
  EXPECT_EQ(grilla.ColWidths(3), -1);
  EXPECT_GT(grilla.ColWidths(1), 0);
  EXPECT_TRUE(nueva->FEditada);

  // The source is left as it was.
  EXPECT_EQ(t.Fcasosdesactivados, 2);
  EXPECT_EQ(t.LeerNroRegistros(), 6);
  const auto& p = ui.ui.progreso;
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarTitulo(Extrayendo datos activos ...)"), p.end());
}

struct CasoDeForma {
  const char* nombre;
  int columnas;
  std::string banderas;  // "T" active, "F" inactive, per row
  int filasNuevas;
};

class FormaDeLaNuevaTabla : public ExtraerCasosActivosTest,
                            public ::testing::WithParamInterface<CasoDeForma> {};

TEST_P(FormaDeLaNuevaTabla, TieneLasColumnasDelOrigenYUnaFilaPorCasoActivo) {
  const CasoDeForma& c = GetParam();
  prueba::TablaDePrueba t(c.columnas, static_cast<int>(c.banderas.size()));
  t->GrabarNroCampos(c.columnas);  // the fixture's grid starts with two columns
  prueba::LlenarConRotulos(*t);
  for (int i = 1; i <= t->LeerNroRegistros(); ++i)
    t->SetFilaSeleccionada(i, c.banderas[static_cast<std::size_t>(i - 1)] == 'T');
  TGrilla* nueva = ExtraerCasosActivos(*t);
  ASSERT_NE(nueva, nullptr);
  prueba::ComprobarForma(*nueva);
  EXPECT_EQ(nueva->LeerNroCampos(), c.columnas);
  EXPECT_EQ(prueba::Etiquetas(*nueva), prueba::Etiquetas(*t));
  ASSERT_EQ(nueva->LeerNroRegistros(), c.filasNuevas);
  // The first active row's cells, or one empty row when none is active.
  const std::size_t primera = c.banderas.find('T');
  for (int j = 1; j <= c.columnas; ++j)
    EXPECT_EQ(nueva->LeerCelda(Row{1}, Col{j}),
              primera == std::string::npos
                  ? std::string()
                  : t->LeerCelda(Row{static_cast<int>(primera) + 1}, Col{j}));
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, FormaDeLaNuevaTabla,
    ::testing::Values(CasoDeForma{"UnaColumna", 1, "TFT", 2},
                      CasoDeForma{"DosColumnas", 2, "FTT", 2},
                      CasoDeForma{"SieteColumnas", 7, "TTFTF", 3},
                      CasoDeForma{"NingunaFilaActiva", 3, "FFFF", 1},
                      CasoDeForma{"UnaColumnaSinFilasActivas", 1, "FF", 1}),
    [](const ::testing::TestParamInfo<CasoDeForma>& i) { return std::string(i.param.nombre); });

TEST(ExtraerCasosActivos, SinVentanaPrincipalNoHaceNada) {
  prueba::TablaDePrueba t(2, 2);
  t->SetFilaSeleccionada(1, false);
  EXPECT_EQ(ExtraerCasosActivos(*t), nullptr);
}

}  // namespace active_case_extraction_test
}  // namespace corvana
