// Display texts of cells, the blanks that align them, the fitted column widths and the data
// window's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/services/globals.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "data/table/text_width.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace cell_formatting_test {

using prueba::ConfiguracionRegionalDePrueba;
using prueba::ConSeparadorDecimal;
using prueba::TablaDePrueba;

// Writes the texts from row 1 downwards; rows beyond the list keep what they had. Type and
// decimals are set before the texts.
void Llenar(TGrilla& t, int j, TTipoDato tipo, int decimales,
            const std::vector<std::string>& celdas) {
  TColumnaGrilla* c = t.LeerColumnas(j);
  c->setTipoDato(tipo);
  c->setDecimales(decimales);
  for (std::size_t k = 0; k < celdas.size(); ++k) c->SetString(static_cast<int>(k) + 1, celdas[k]);
  c->setcategoriasmodificadas(true);
}

// Measures with the table's own font, so the expected widths follow the fonts of the machine
// instead of fixed pixel counts.
int Ancho(const TGrilla& t, const std::string& texto) { return AnchoEnPixeles(t.FFont, texto); }

TEST(FormatearCelda, NumerosConLosDecimalesDeLaColumna) {
  for (const char separador : {'.', ','}) {
    ConfiguracionRegionalDePrueba regional(ConSeparadorDecimal(separador));
    // A number written with the other separator is not a number under these settings, so its cell
    // must be shown untouched and unrounded.
    const char otro = separador == '.' ? ',' : '.';
    const std::string s(1, separador);
    TablaDePrueba t(3, 4);
    Llenar(*t, 1, tdReal, 2, {"3" + s + "14159", "3" + std::string(1, otro) + "14159", "abc", ""});
    // An integer column with two decimals shows 7 as "7.00": the column's decimals decide, not its
    // type.
    Llenar(*t, 2, tdEntero, 2, {"7"});
    // With no decimals 7.6 shows as "8": it is rounded, not cut.
    Llenar(*t, 3, tdReal, 0, {"7" + s + "6"});
    EXPECT_EQ(t->FormatearCelda(Row{1}, Col{1}, false), "3" + s + "14");
    EXPECT_EQ(t->FormatearCelda(Row{2}, Col{1}, false), "3" + std::string(1, otro) + "14159");
    EXPECT_EQ(t->FormatearCelda(Row{3}, Col{1}, false), "abc");
    EXPECT_EQ(t->FormatearCelda(Row{4}, Col{1}, false), "");
    EXPECT_EQ(t->FormatearCelda(Row{1}, Col{2}, false), "7" + s + "00");
    EXPECT_EQ(t->FormatearCelda(Row{1}, Col{3}, false), "8");
  }
}

TEST(FormatearCelda, FechasYCabeceras) {
  TablaDePrueba t(4, 2);
  Llenar(*t, 1, tdfecha, 0, {"44000", "15/03/2024"});
  // format(as.Date(44000, origin = "1899-12-30"), "%d/%m/%Y") is "18/06/2020"
  EXPECT_EQ(t->FormatearCelda(Row{1}, Col{1}, false), "18/06/2020");
  // This cell holds a date text rather than a day number, and is shown as it stands.
  EXPECT_EQ(t->FormatearCelda(Row{2}, Col{1}, false), "15/03/2024");
  EXPECT_EQ(t->FormatearCelda(Row{0}, Col{4}, false), "Columna4");
  // With column 2 hidden, the header number counts visible columns only: 1, 3 and 4 remain, so
  // column 4 shows "(3)".
  t->SetVisible(2, false);
  t->Setmostrarnumerodecolumna(true);
  EXPECT_EQ(t->FormatearCelda(Row{0}, Col{4}, false), "(3)");
}

TEST(FormatearCelda, AlineadaConBlancosSegunLaColumna) {
  TablaDePrueba t(2, 1);
  Llenar(*t, 1, tdReal, 0, {"5"});
  t->GrabarAlineacion(1, taRightJustify);
  t->SetAnchoColumna(1, 200);
  t->SetAnchoColumna(0, 80);
  EXPECT_EQ(t->FormatearCelda(Row{1}, Col{1}, true), t->AlinearString("5", taRightJustify, 200));
  // The header is centred even though the cells of its column are right-aligned.
  EXPECT_EQ(t->FormatearCelda(Row{0}, Col{1}, true), t->AlinearString("Columna1", taCenter, 200));
  // Case numbers are right-aligned whatever the flag.
  EXPECT_EQ(t->FormatearCelda(Row{1}, Col{0}, false), t->AlinearString("1", taRightJustify, 80));
}

TEST(AlinearString, BlancosQueCabenDelanteDelTexto) {
  TablaDePrueba t(1, 1);
  // The expected counts keep one blank of margin beside the text. If a blank took 4 pixels and
  // "12" took 14, a would be 18: right-aligned (100 - 18) / 4 = 20 blanks, centred 41 / 4 = 10.
  const int s = Ancho(*t, " ");
  const int a = s + Ancho(*t, "12");
  const auto blancos = [](const std::string& r) {
    // The position of the first character that is not a blank equals the number of blanks before
    // the text.
    return static_cast<int>(r.find_first_not_of(' '));
  };
  EXPECT_EQ(blancos(t->AlinearString("12", taRightJustify, 100)), (100 - a) / s);
  EXPECT_EQ(blancos(t->AlinearString("12", taCenter, 100)), (100 - a) / 2 / s);
  EXPECT_EQ(t->AlinearString("12", taLeftJustify, 100), "12");
  EXPECT_EQ(t->AlinearString("texto más ancho que la columna", taRightJustify, 20),
            "texto más ancho que la columna");
  // The padding has a ceiling: however wide the column, no more than 107 blanks go in front of
  // this text.
  EXPECT_EQ(blancos(t->AlinearString("12", taRightJustify, 100000)), 107);
}

TEST(AjustarAnchoColumna, NumerosMuestreadosConLugarParaElSigno) {
  // Enough rows for the fit to look at a sample of them instead of each one.
  TablaDePrueba t(3, 10000);
  t->GrabarEtiqueta(1, "x");
  t->GrabarEtiqueta(2, "y");
  t->GrabarEtiqueta(3, "z");
  std::vector<std::string> unos(10000, "1");
  Llenar(*t, 1, tdReal, 2, unos);
  unos[776] = "123456789";  // row 777: not sampled
  Llenar(*t, 2, tdReal, 2, unos);
  // The long number in row 777 is still in the list, but column 2 shows that it is ignored, so
  // only row 800 can widen column 3.
  unos[799] = "123456789";  // row 800: a multiple of 50
  Llenar(*t, 3, tdReal, 2, unos);
  for (int j = 1; j <= 3; ++j) t->AjustarAnchoColumna(j);
  // Room for a minus sign is kept even when all the numbers are positive, and the width never
  // falls below three letters "A" plus 4 pixels.
  const auto esperado = [&](const std::string& numero) {
    return std::max(3 * Ancho(*t, "A"), Ancho(*t, " ") + Ancho(*t, "-" + numero)) + 4;
  };
  EXPECT_EQ(t->getAnchoColumna(1), esperado("1.00"));
  EXPECT_EQ(t->getAnchoColumna(2), t->getAnchoColumna(1));
  EXPECT_EQ(t->getAnchoColumna(3), esperado("123456789.00"));
  EXPECT_GT(t->getAnchoColumna(3), t->getAnchoColumna(1));
  // The fitted width must reach the grid too, not only the table's own record of it.
  EXPECT_EQ(t.grilla.ColWidths(3), t->getAnchoColumna(3));
}

TEST(AjustarAnchoColumna, EtiquetasCategoriasFechasYColumnasEspeciales) {
  prueba::UiDePrueba ui;
  TablaDePrueba t(5, 3);
  t->GrabarEtiqueta(1, "x");
  t->GrabarEtiqueta(2, "x2");
  t->GrabarEtiqueta(3, "fecha");
  Llenar(*t, 2, tdCategoria, 0, {"corto", "una categoría larga", ""});
  Llenar(*t, 3, tdfecha, 0, {"44000"});
  t->SetVisible(5, false);
  // Starts at 0 to include the column of case numbers, which has a rule of its own.
  for (int j = 0; j <= 5; ++j) t->AjustarAnchoColumna(j);
  const int minimo = 3 * Ancho(*t, "A") + 4;
  const auto con = [&](int w) { return std::max(minimo, Ancho(*t, " ") + w + 4); };
  EXPECT_EQ(t->getAnchoColumna(1), minimo);
  EXPECT_EQ(t->getAnchoColumna(2), con(Ancho(*t, "una categoría larga")));
  // A date column is measured by the pattern "dd/mm/yyyy", not by its cells, and competes with its
  // label plus 3 pixels.
  EXPECT_EQ(t->getAnchoColumna(3), con(std::max(Ancho(*t, "fecha") + 3, Ancho(*t, "dd/mm/yyyy"))));
  EXPECT_EQ(t->getAnchoColumna(4), con(Ancho(*t, "Columna4") + 3));
  // A hidden column keeps the grid width -1 after the fit, so fitting does not bring it back into
  // view.
  EXPECT_EQ(t.grilla.ColWidths(5), -1);
  // The case column takes the wider of its heading and the last row number, plus the width of one
  // "A".
  EXPECT_EQ(t.grilla.ColWidths(0), std::max(Ancho(*t, "Caso"), Ancho(*t, "3")) + Ancho(*t, "A"));
  // Each busy cursor that was switched on must have been switched off again.
  EXPECT_EQ(ui.ui.cursorOcupado, 0);
}

// Only the window size matters here: the limits checked below come from 800 by 600. The other
// services do nothing or return empty values.
class VentanaPrincipalDePrueba final : public ServiciosDeVentanaPrincipal {
 public:
  void FijarTitulo(const std::string&) override {}
  std::vector<std::string>& TablasAbiertas() override { return listas; }
  std::vector<std::string>& UltimosArchivosAbiertos() override { return listas; }
  QMenu* MenuArchivo() override { return nullptr; }
  void EscribirEnEdit1(const std::string&) override {}
  QSize TamanioDeVentana() const override { return {800, 600}; }
  void AbrirTabla(const std::optional<std::string>&) override {}
  void ActualizarListadeArchivosUsados() override {}
  void ActualizarLastMenu(QAction*) override {}
  void ApplicationEvents1Deactivate() override {}
  void abrirtablapordobleclic(const std::string&) override {}
  std::vector<std::string> listas;
};

// Installs the main window for the length of a test. The destructor uninstalls it even when an
// ASSERT leaves the test early, so no pointer to a dead object remains.
struct ConVentanaPrincipal {
  ConVentanaPrincipal() { InstalarCorvaMainForm(&ventana); }
  ~ConVentanaPrincipal() { InstalarCorvaMainForm(nullptr); }
  VentanaPrincipalDePrueba ventana;
};

TEST(AjustarAnchoVentana, SumaLasColumnasHastaElLimiteDeLaVentanaPrincipal) {
  ConVentanaPrincipal principal;
  TablaDePrueba t(3, 1);
  // The left edge 100 and the top 50 enter the results, because the limits count from the window's
  // position.
  t.grilla.ventana = QRect(100, 50, 900, 500);
  t->SetAnchoColumna(0, 50);
  for (int j = 1; j <= 3; ++j) t->SetAnchoColumna(j, 100);
  t->SetVisible(2, false);
  t->AjustarAnchoVentana();
  // 44 + (50 + 1) + (100 + 1) + 0 + (100 + 1); the height keeps 130 pixels free below.
  EXPECT_EQ(t.grilla.ventana->width(), 297);
  EXPECT_EQ(t.grilla.ventana->height(), 600 - 50 - 130);

  // Wide columns stop at 800 - 100 - 25.
  for (int j = 1; j <= 3; ++j) t->SetAnchoColumna(j, 300);
  // The columns now ask for at least 44 + 51 + 301 + 301 = 697 pixels, more than the 675
  // available.
  t->AjustarAnchoVentana();
  EXPECT_EQ(t.grilla.ventana->width(), 675);

  // A window that may not shrink keeps its larger width.
  for (int j = 1; j <= 3; ++j) t->SetAnchoColumna(j, 10);
  // The narrow columns need only 44 + 51 + 11 + 11 = 117 pixels, so without this setting the
  // window would shrink from 675.
  t->ContraerFormularioDisplay = false;
  t->AjustarAnchoVentana();
  EXPECT_EQ(t.grilla.ventana->width(), 675);
}

TEST(AjustarAnchoColumnas, TodasBajoLaVentanaDeProgreso) {
  prueba::UiDePrueba ui;
  ConVentanaPrincipal principal;
  TablaDePrueba t(2, 2);
  // Starts far too small, so the last check can only pass if fitting the columns also resizes the
  // window.
  t.grilla.ventana = QRect(0, 0, 10, 10);
  t->AjustarAnchoColumnas();
  const auto& p = ui.ui.progreso;
  EXPECT_NE(std::find(p.begin(), p.end(), "FijarTitulo(Ajustando ancho de columnas)"), p.end());
  // The cells are empty, so the width comes from the label plus 3 pixels or from the minimum of
  // three letters.
  EXPECT_EQ(t->getAnchoColumna(1),
            std::max(3 * Ancho(*t, "A"), Ancho(*t, " ") + Ancho(*t, "Columna1") + 3) + 4);
  EXPECT_GT(t.grilla.ventana->width(), 10);
}

}  // namespace cell_formatting_test
}  // namespace corvana
