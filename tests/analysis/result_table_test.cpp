// The table formatter of result rendering: each cell type written with the decimals and
// notation of the moment, widths that grow and re-justify the earlier rows, and the
// decimals digit kept within 0..9. Run under a decimal point and a decimal comma.
#include "analysis/result_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/services/date_conversion.h"
#include "core/services/date_helpers.h"
#include "core/services/text_helpers.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"

namespace corvana {
namespace result_table_test {

class FormatoDeCeldas : public ::testing::TestWithParam<char> {
 protected:
  // A number text written with "." in the locale's separator.
  std::string L(std::string s) const {
    std::replace(s.begin(), s.end(), '.', GetParam());
    return s;
  }

  prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal(GetParam())};
};

// The formatted text of one data cell under a one-letter header, without its padding.
std::string Celda(char tipo, const std::string& valor, int decimales = 2, bool exponente = true) {
  TTabla t;
  t.SetNotacionExponencial(exponente);
  t.SetCelda(1, 1, "h");
  t.SetDecimals(1, decimales);
  t.SetCelType(1, tipo);
  t.SetCelda(2, 1, valor);
  return SacarEspacio(t.GetCelda(2, 1));
}

TEST_P(FormatoDeCeldas, NumerosSegunElTipoDeCelda) {
  const struct {
    char tipo;
    const char* valor;
    int decimales;
    bool exponente;
    const char* texto;
  } casos[] = {
      {'R', "0.0000001234", 6, true, "1.23E-07"},   // R: sprintf("%.2E", 1.234e-7)
      {'R', "0.0000001234", 6, false, "0.000000"},  // R: sprintf("%.6f", 1.234e-7)
      {'R', "0.000012345", 6, true, "0.000012"},    // R: sprintf("%.6f", 0.000012345)
      {'R', "0.000012345", 6, false, "0.000012"},
      {'R', "0", 2, true, "0.00"},  // R: sprintf("%.2f", 0)
      {'R', "0", 2, false, "0.00"},
      {'R', "0.001234", 2, true, "1E-03"},  // R: sprintf("%.0E", 0.001234)
      {'R', "2.5E-13", 2, true, "0.00"},    // at most 1E-12: no mantissa for noise
      {'R', "1.5", 2, true, "1.50"},        // R: sprintf("%.2f", 1.5)
      {'R', "-98765.4321", 9, true, "-98765.432100000"},
      {'F', "0", 2, true, "0E+00"},  // R: sprintf("%.0E", 0)
      {'F', "0", 2, false, "0"},
      {'F', "2.5E-13", 2, true, "2E-13"},  // R: sprintf("%.0E", 2.5e-13)
      {'F', "12.5", 2, true, "12"},        // R: sprintf("%.0f", 12.5)
      {'I', "3.6", 2, true, "4"},          // R: sprintf("%.0f", 3.6)
      {'I', "0.3", 2, true, "3E-01"},      // R: sprintf("%.0E", 0.3)
      {'P', "0.00001", 2, true, "<0.0001"},
      {'P', "0.99999", 2, true, ">0.9999"},
      {'P', "0.5", 2, true, "0.5000"},     // R: sprintf("%.4f", 0.5)
      {'P', "0.0123", 2, true, "0.0123"},  // R: sprintf("%.4f", 0.0123)
      // The column is as wide as "[1.50"; the bracket goes in front of that width.
      {'L', "1.5", 2, true, "[ 1.50"},
      {'N', "1.5", 2, true, "( 1.50"},
      {'M', "1.5", 2, true, "1.50 ]"},
      {'O', "1.5", 2, true, "1.50 )"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(1, c.tipo) + c.valor);
    EXPECT_EQ(Celda(c.tipo, L(c.valor), c.decimales, c.exponente), L(c.texto));
  }
}

TEST_P(FormatoDeCeldas, TextosQueNoSonNumeros) {
  const std::string faltante = TextoDeCelda(MissingValue);
  const struct {
    char tipo;
    std::string valor;
    const char* texto;
  } casos[] = {
      {'R', faltante, "sd"},      {'I', faltante, "sd"},
      {'P', faltante, "sd"},      {'L', faltante, "sd"},
      {'M', faltante, "sd"},      {'R', "NA", "sd"},
      {'P', "NA", "sd"},          {'R', "", ""},
      {'R', "   ", ""},           {'R', "#ref", "#ref"},
      {'F', " * nota", "* nota"}, {'L', "(abierto", "( abierto"},
      {'L', "xyz", "sd"},         {'N', "[x", "[ x"},
      {'M', "x)", "x)"},          {'O', "x", "sd"},
      {'C', "NA", "NA"},          {'X', "libre", "libre"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(1, c.tipo) + c.valor);
    EXPECT_EQ(Celda(c.tipo, c.valor), c.texto);
  }
}

TEST_P(FormatoDeCeldas, LaOtraComaDecimalSeRepara) {
  const std::string otra = GetParam() == '.' ? "1,5" : "1.5";
  EXPECT_EQ(Celda('R', otra), L("1.50"));
}

TEST_P(FormatoDeCeldas, FechasEmpaquetadasEnCeldasDeTexto) {
  const double dia = RtlFormat::CodificarFecha(2020, 4, 30);
  EXPECT_EQ(Celda('C', "Lote " + EmpaquetarFecha(dia)), "Lote 30/04/2020");
  // A packed part that is no day number stays as it is.
  const std::string roto = EmpaquetarFecha(std::string("abc"));
  EXPECT_EQ(Celda('C', roto), roto);
}

INSTANTIATE_TEST_SUITE_P(PuntoYComa, FormatoDeCeldas, ::testing::Values('.', ','));

TEST(AnchoDeColumnas, UnCorcheteQuedaDelanteDeLosBlancos) {
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  TTabla t;
  t.SetCelda(1, 1, "Inferior");
  t.SetDecimals(1, 2);
  t.SetCelType(1, 'L');
  t.SetCelda(2, 1, "1.5");
  EXPECT_EQ(t.GetCelda(2, 1), "[    1.50");
  EXPECT_EQ(t.GetColWidth(1), 8);
}

TEST(AnchoDeColumnas, LaColumnaSeEnsanchaYSeVuelveACentrarElEncabezado) {
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  TTabla t;
  const auto poner = [&t](int fila, const std::string& valor) {
    t.SetCelda(fila, 1, valor);
    t.SetValor(fila, 1, valor);
  };
  poner(1, "p");
  EXPECT_EQ(t.GetCelda(1, 1), "p ");
  t.SetCelType(1, 'P');
  poner(2, "0.0123");
  EXPECT_EQ(t.GetColWidth(1), 6);
  EXPECT_EQ(t.GetCelda(1, 1), "  p   ");
  EXPECT_EQ(t.GetCelda(2, 1), "0.0123");
  // A wider cell later re-justifies both earlier rows to 7 characters.
  poner(3, "0.00001");
  EXPECT_EQ(t.GetCelda(1, 1), "   p   ");
  EXPECT_EQ(t.GetCelda(2, 1), " 0.0123");
}

TEST(AnchoDeColumnas, LosAnchosCuentanCaracteresNoBytes) {
  TTabla t;
  t.SetCelda(1, 1, "Año");
  EXPECT_EQ(t.GetColWidth(1), 3);
  t.SetCelType(1, 'C');
  t.SetCelda(2, 1, "ñu");
  EXPECT_EQ(t.GetCelda(2, 1), "ñu ");
}

TEST(AnchoDeColumnas, AlEnsancharseCadaCeldaConservaSuTipo) {
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  TTabla t;
  for (const auto& [fila, tipo, valor] :
       {std::tuple{2, 'C', "Media"}, {3, 'P', "0.00001"}, {4, 'R', "12345678.5"}}) {
    t.SetCelType(1, tipo);
    t.SetCelda(fila, 1, valor);
    t.SetValor(fila, 1, valor);
  }
  // Neither the string cell nor the p-value bound turns into "sd" when the column widens.
  EXPECT_EQ(t.GetCelda(2, 1), "Media      ");
  EXPECT_EQ(t.GetCelda(3, 1), "    <0.0001");
  EXPECT_EQ(t.GetCelda(4, 1), "12345678.50");
}

TEST(AnchoDeColumnas, UnaColumnaNuevaTieneLasFilasDeLaTabla) {
  TTabla t;
  t.SetCelda(3, 1, "x");
  t.SetCelda(1, 2, "y");
  EXPECT_EQ(t.GetRows(), 3);
  EXPECT_EQ(t.GetColumns(), 2);
  EXPECT_EQ(t.GetCelda(3, 2), "");
  EXPECT_EQ(t.GetValor(3, 2), "");
}

TEST(Decimales, SeMantienenEntreCeroYNueve) {
  TTabla t;
  t.SetCelType(1, 'R');
  t.SetDecimals(1, 12);
  EXPECT_EQ(t.GetDecimals(1), 9);
  t.SetDecimals(1, -1);
  EXPECT_EQ(t.GetDecimals(1), 0);
  t.SetCelType(1, 'I');
  t.SetDecimals(1, 5);
  EXPECT_EQ(t.GetDecimals(1), 0);  // integers show no decimals

  prueba::UiDePrueba ui;
  TResultado r;
  r.SetDecimals(10);
  EXPECT_EQ(r.GetDecimals(), 9);
  r.SetDecimals(-3);
  EXPECT_EQ(r.GetDecimals(), 0);
}

}  // namespace result_table_test
}  // namespace corvana
