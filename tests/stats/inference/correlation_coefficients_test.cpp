// Correlation coefficients run through the analysis frame: Pearson, Spearman (with and
// without ties, with complete rows and pairwise) and concordance against R, the matrix and
// the list, records left out, and the kept pairs saved as a text file or a new table.
#include "stats/inference/correlation_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/platform/file_system.h"
#include "core/services/number_conversion.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"
#include "stats/multivariate/distance_matrix.h"
#include "tests/stats/inference/correlation_reference.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace correlation_coefficients_test {

namespace ref = prueba::referencia_correlacion;
using prueba::Celdas;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// Both missing, or within the tolerance.
::testing::AssertionResult Cerca(double actual, double esperado, double tolerancia) {
  // NaN needs its own case because comparisons with it are false. If just one side is NaN, the
  // tolerance test below is false as well and the check fails, as it should.
  if (std::isnan(esperado) && std::isnan(actual)) return ::testing::AssertionSuccess();
  if (std::abs(actual - esperado) <= tolerancia) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " instead of " << esperado;
}

// The fields of a line of the text file, split at the tab and blank.
Textos Campos(const std::string& linea) {
  Textos campos;
  std::size_t inicio = 0;
  // The separator is two characters long, so the next field starts at fin + 2: "x\t y\t 8" gives
  // x, y and 8. The last field has no separator after it and is added after the loop; a line
  // without separators is one field.
  for (std::size_t fin; (fin = linea.find("\t ", inicio)) != std::string::npos; inicio = fin + 2)
    campos.push_back(linea.substr(inicio, fin - inicio));
  campos.push_back(linea.substr(inicio));
  return campos;
}

std::vector<Textos> Lineas(const std::string& texto) {
  std::vector<Textos> lineas;
  std::size_t inicio = 0;
  for (std::size_t fin; (fin = texto.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
    lineas.push_back(Campos(texto.substr(inicio, fin - inicio)));
  // Text after the last CR LF is not returned as a line. It is reported here, because inicio then
  // stops short of the end.
  EXPECT_EQ(inicio, texto.size()) << "every line ends with CR LF";
  return lineas;
}

// Text that is not a number and the missing code both become NaN, so a missing value cannot pass
// for a very large or small number. The decimal separator is a point whatever the locale.
double Valor(const std::string& texto) {
  const double x = RtlFormat::TextoAReal(texto, '.').value_or(std::nan(""));
  return EsValido(x) ? x : std::nan("");
}

// The main window's new table: an empty two-column table made the active one.
class PrincipalConTablaNueva final : public ServiciosDeVentanaPrincipal {
 public:
  // A call without a file name stands for a new table. The run finds the table through the global
  // lastdata, so that pointer has to be set before returning.
  void AbrirTabla(const std::optional<std::string>& archivo) override {
    EXPECT_FALSE(archivo.has_value());
    nuevas.push_back(std::make_unique<prueba::TablaDePrueba>(2, 1));
    lastdata = nuevas.back()->tabla.get();
  }
  // From here to the end of the overrides the members do nothing or return fixed values; they are
  // there because the interface requires them.
  void FijarTitulo(const std::string&) override {}
  std::vector<std::string>& TablasAbiertas() override { return listas_; }
  std::vector<std::string>& UltimosArchivosAbiertos() override { return listas_; }
  QMenu* MenuArchivo() override { return nullptr; }
  void EscribirEnEdit1(const std::string&) override {}
  QSize TamanioDeVentana() const override { return {800, 600}; }
  void ActualizarListadeArchivosUsados() override {}
  void ActualizarLastMenu(QAction*) override {}
  void ApplicationEvents1Deactivate() override {}
  void abrirtablapordobleclic(const std::string&) override {}

  // Owns the tables while lastdata merely points at one. A test must aim lastdata elsewhere before
  // this object goes away.
  std::vector<std::unique_ptr<prueba::TablaDePrueba>> nuevas;

 private:
  std::vector<std::string> listas_;
};

class CorridaDeCorrelacion : public prueba::CorridaDePrueba {
 protected:
  // opciones is read when the lambda runs, so a test can alter it between two calls of Correr.
  CorridaDeCorrelacion() {
    algoritmo = [this](TOperGen& o) { CoeficientesDeCorrelacion(o, opciones); };
  }
  // Fills three columns but leaves the roles alone, so a test picks which of them enter. Another y
  // may be passed, such as the one with a tie.
  void XYU(const std::vector<double>& y = ref::Y) {
    Columna(1, "x", tdReal, Celdas(ref::X));
    Columna(2, "y", tdReal, Celdas(y));
    Columna(3, "u", tdReal, Celdas(ref::U));
  }
  // Three variables with missing values, for comparing pairwise records with complete ones.
  void V() {
    Columna(1, "v1", tdReal, Celdas(ref::V1));
    Columna(2, "v2", tdReal, Celdas(ref::V2));
    Columna(3, "v3", tdReal, Celdas(ref::V3));
    s.roles = {{TCajaDeRol::Y, {"v1", "v2", "v3"}}};
  }
  bool HayLinea(const std::string& linea) const {
    for (const std::string& l : op.Resultado->Lineas())
      if (l == linea) return true;
    return false;
  }
  TOpcionesCorrelacion opciones;
};

TEST_F(CorridaDeCorrelacion, TheThreeCoefficientsOfTwoVariablesAgainstR) {
  struct Caso {
    CoeficienteDeCorrelacion coeficiente;
    std::vector<double> y;
    const char* subtitulo;
    double r, p;
  };
  const Caso casos[] = {
      {CoeficienteDeCorrelacion::Pearson, ref::Y,
       "Correlación de Pearson: Coeficientes\\probabilidades", ref::Pearson, ref::PearsonP},
      // Without ties the normal approximation of the rank coefficient, not R's exact test.
      {CoeficienteDeCorrelacion::Spearman, ref::Y,
       "Correlación de Spearman: Coeficientes\\probabilidades", ref::Spearman,
       ref::SpearmanPNormal},
      // With a tie, Pearson's coefficient and test on the mid-ranks.
      {CoeficienteDeCorrelacion::Spearman, ref::YEmpate,
       "Correlación de Spearman: Coeficientes\\probabilidades", ref::SpearmanEmpate,
       ref::SpearmanEmpateP},
      // Concordance has no p-value short of perfect agreement.
      {CoeficienteDeCorrelacion::Concordancia, ref::Y, "Concordancia: Coeficientes\\probabilidades",
       ref::Concordancia, std::nan("")},
  };
  // Column y and the coefficient are set afresh for each case, so no case depends on the one
  // before.
  for (const Caso& c : casos) {
    XYU(c.y);
    s.roles = {{TCajaDeRol::Y, {"x", "y"}}};
    opciones.coeficiente = c.coeficiente;
    ASSERT_TRUE(Correr());
    EXPECT_TRUE(HayLinea(c.subtitulo)) << c.subtitulo;
    const Filas t = Tabla();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (Textos{"C", "Cx", "Cy"}));
    EXPECT_EQ(t[1][0], "Cx");
    // The matrix holds coefficients on and below the diagonal and p-values above it. With two
    // variables the p-value is at [1][2] and the coefficient at [2][1].
    EXPECT_EQ(Numero(t[1][1]), 1);
    // The program's t distribution holds 8 to 9 significant digits, its normal distribution
    // about 7 decimals.
    EXPECT_TRUE(Cerca(Numero(t[1][2]), c.p, 2e-7)) << c.subtitulo;
    EXPECT_EQ(t[2][0], "Cy");
    EXPECT_TRUE(Cerca(Numero(t[2][1]), c.r, 1e-13)) << c.subtitulo;
    EXPECT_EQ(Numero(t[2][2]), 1);
    // Coefficients and p-values are all real cells.
    for (std::size_t i = 1; i < t.size(); ++i)
      for (std::size_t j = 1; j < t[i].size(); ++j) EXPECT_EQ(t[i][j][0], 'R');
  }
  // Perfect agreement: p 0.
  Columna(2, "y", tdReal, Celdas(ref::X));
  // With y equal to x the concordance is exactly 1, the one case in which this coefficient has a
  // p-value.
  opciones.coeficiente = CoeficienteDeCorrelacion::Concordancia;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Numero(Tabla()[1][2]), 0);
}

TEST_F(CorridaDeCorrelacion, PairwiseRecordsOrTheCompleteOnesAgainstR) {
  V();
  struct Caso {
    CoeficienteDeCorrelacion coeficiente;
    bool eliminar;
    std::vector<double> r, p, n;
  };
  // One entry for each ordered pair, all the same: once incomplete records are dropped, every pair
  // rests on the same records.
  const std::vector<double> siete(9, ref::NCompletos);
  const Caso casos[] = {
      {CoeficienteDeCorrelacion::Pearson, false, ref::PearsonPares, ref::PPares, ref::NPares},
      // The incomplete last record is left out of every pair, not only of those with v1.
      {CoeficienteDeCorrelacion::Pearson, true, ref::PearsonCompletos, ref::PCompletos, siete},
      {CoeficienteDeCorrelacion::Spearman, false, ref::SpearmanPares, {}, ref::NPares},
  };
  opciones.presentacion = PresentacionDeCorrelacion::Lista;
  for (const Caso& c : casos) {
    opciones.coeficiente = c.coeficiente;
    opciones.eliminarRegistrosIncompletos = c.eliminar;
    ASSERT_TRUE(Correr());
    const Filas t = Tabla();
    // Nine ordered pairs and the two rows that separate the variables.
    ASSERT_EQ(t.size(), 1u + 9 + 2);
    EXPECT_EQ(t[0],
              (Textos{"CVariable(1)", "CVariable(2)", "Cn",
                      c.coeficiente == CoeficienteDeCorrelacion::Pearson ? "CPearson" : "CSpearman",
                      "Cp-valor"}));
    // Counts table rows and not pairs, as the separators shift them. Pair (1, 0) is reference 3
    // but row 5: rows 1 to 3 hold the pairs of v1 and row 4 is the separator.
    int fila = 1;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j, ++fila) {
        const Textos& f = t[static_cast<std::size_t>(fila)];
        const std::size_t ij = static_cast<std::size_t>(3 * i + j);
        EXPECT_EQ(f[0], "Cv" + std::to_string(i + 1));
        EXPECT_EQ(f[1], "Cv" + std::to_string(j + 1));
        EXPECT_EQ(f[2], "I" + std::to_string(static_cast<int>(c.n[ij])));
        EXPECT_TRUE(Cerca(Numero(f[3]), c.r[ij], 1e-13)) << i << "," << j;
        // In the list p-values have a cell type of their own, P, whereas the matrix writes them as
        // plain reals.
        EXPECT_EQ(f[4][0], 'P');
        if (!c.p.empty()) {
          // The tolerance is relative to the p-value, so small ones are held to the same number of
          // digits. The added 1e-15 leaves room where the expected value is 0 or close to it.
          EXPECT_TRUE(Cerca(Numero(f[4]), c.p[ij], 2e-9 * c.p[ij] + 1e-15)) << i << "," << j;
        }
      }
      if (i < 2) {
        EXPECT_EQ(t[static_cast<std::size_t>(fila++)], Textos(5, "C"));
      }
    }
  }
}

TEST_F(CorridaDeCorrelacion, TheCompactListAndPairsWithoutEnoughRecords) {
  XYU();
  s.roles = {{TCajaDeRol::Y, {"x", "y"}}};
  opciones.presentacion = PresentacionDeCorrelacion::Lista;
  opciones.formatoCompacto = true;
  ASSERT_TRUE(Correr());
  Filas t = Tabla();
  // Compact leaves out the diagonal and the mirrored pair: of the four ordered pairs of x and y a
  // single one remains, with no separator.
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ((Textos{t[1][0], t[1][1], t[1][2]}), (Textos{"Cx", "Cy", "I8"}));
  EXPECT_NEAR(Numero(t[1][3]), ref::Pearson, 1e-13);

  opciones.formatoCompacto = false;
  ASSERT_TRUE(Correr());
  t = Tabla();
  // Heading, four ordered pairs and one separator, which is row 3.
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ((Textos{t[1][0], t[1][1], t[2][1], t[4][0], t[4][1], t[5][1]}),
            (Textos{"Cx", "Cx", "Cy", "Cy", "Cx", "Cy"}));
  EXPECT_EQ(t[3], Textos(5, "C"));

  // One record in common: no coefficient and no p-value, and the run goes on.
  Columna(4, "a", tdReal, {"1", "2", "", ""});
  // Column a has records 1 and 2, and b has 2 to 4, so record 2 is the one they share. The count
  // must still be written as 1 beside the missing coefficient.
  Columna(5, "b", tdReal, {"", "5", "6", "7"});
  s.roles = {{TCajaDeRol::Y, {"a", "b"}}};
  opciones.formatoCompacto = true;
  ASSERT_TRUE(Correr());
  t = Tabla();
  EXPECT_EQ(t[1][2], "I1");
  EXPECT_TRUE(std::isnan(Numero(t[1][3])));
  EXPECT_TRUE(std::isnan(Numero(t[1][4])));
}

TEST_F(CorridaDeCorrelacion, APartitionWithoutRecordsSaysSo) {
  XYU();
  TOperGen vacio;
  vacio.setFuenteDatos(tabla.tabla.get());
  vacio.Resultado = std::make_unique<TResultado>();
  // Called directly on an operation with a table and a document but no roles or records, bypassing
  // Correr. The lack of data comes back through Error and ErrorMessage, not as an exception.
  CoeficientesDeCorrelacion(vacio, opciones);
  EXPECT_TRUE(vacio.Error);
  EXPECT_EQ(vacio.ErrorMessage, "No hay datos para el conjunto seleccionado");
}

// Sends the list of pairs to a table instead of the document. The threshold is set as text, and a
// pair with a larger p-value is not kept. Derived tests choose the destination.
class GuardadoDeCorrelaciones : public CorridaDeCorrelacion {
 protected:
  GuardadoDeCorrelaciones() {
    XYU();
    s.roles = {{TCajaDeRol::Y, {"x", "y", "u"}}};
    opciones.presentacion = PresentacionDeCorrelacion::Lista;
    opciones.resultadosComoTabla = true;
    opciones.umbral = "0.05";
  }
  prueba::CarpetasDePrueba carpetas;
};

TEST_F(GuardadoDeCorrelaciones, TheTextFileKeepsThePairsUpToTheThreshold) {
  opciones.tipoTabla = TablaDeCorrelaciones::ArchivoDeTexto;
  opciones.nombreDeLaTabla = carpetas.Ruta("pares.txt");
  ASSERT_TRUE(Correr());
  // Nothing goes into the result document.
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  EXPECT_EQ(ui.ui.Textos().back(), "Final de exportación de tabla como texto");
  const std::vector<Textos> l = Lineas(prueba::CarpetasDePrueba::Leer(opciones.nombreDeLaTabla));
  // Nine ordered pairs less the four that join u with x or y. The diagonal stays because its
  // p-value is 0.
  ASSERT_EQ(l.size(), 1u + 5);
  EXPECT_EQ(l[0], (Textos{"Variable(1)", "Variable(2)", "n", "Pearson", "p-valor"}));
  // Every pair with u is above 0.05: x-x, x-y, y-x, y-y and u-u stay, in that order.
  const Textos pares[] = {{"x", "x"}, {"x", "y"}, {"y", "x"}, {"y", "y"}, {"u", "u"}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ((Textos{l[i + 1][0], l[i + 1][1], l[i + 1][2]}),
              (Textos{pares[i][0], pares[i][1], "8"}));
    const bool diagonal = pares[i][0] == pares[i][1];
    // The coefficient is symmetric, so x-y and y-x share one reference value.
    EXPECT_NEAR(Valor(l[i + 1][3]), diagonal ? 1 : ref::Pearson, 1e-13);
    EXPECT_NEAR(Valor(l[i + 1][4]), diagonal ? 0 : ref::PearsonP, 1e-9);
  }

  // Concordance has no p-values: compact keeps every pair once (j before i), and the
  // missing p-value is written as the missing code itself.
  opciones.coeficiente = CoeficienteDeCorrelacion::Concordancia;
  opciones.formatoCompacto = true;
  ASSERT_TRUE(Correr());
  const std::vector<Textos> c = Lineas(prueba::CarpetasDePrueba::Leer(opciones.nombreDeLaTabla));
  // The second run writes to the same path. Finding four lines shows that the file was replaced
  // and not extended.
  ASSERT_EQ(c.size(), 1u + 3);
  EXPECT_EQ(c[0][3], "Concordancia");
  // In the file a compact pair names the later variable first, y before x, whereas the compact
  // list in the document puts x first.
  EXPECT_EQ((Textos{c[1][0], c[1][1], c[2][0], c[2][1], c[3][0], c[3][1]}),
            (Textos{"y", "x", "u", "x", "u", "y"}));
  EXPECT_NEAR(Valor(c[2][3]), ref::ConcordanciaXU, 1e-13);
  EXPECT_NEAR(Valor(c[3][3]), ref::ConcordanciaYU, 1e-13);
  EXPECT_EQ(c[1][4], RtlFormat::EscribirGeneral(MissingValue, '.'));
}

TEST_F(GuardadoDeCorrelaciones, AFileThatCannotBeWrittenEndsTheRunAndLeavesNothing) {
  opciones.tipoTabla = TablaDeCorrelaciones::ArchivoDeTexto;
  // The parent folders do not exist, so the file cannot be created.
  opciones.nombreDeLaTabla = carpetas.Ruta("no/existe/pares.txt");
  // The failure must reach the caller as a false result, and the closing message of the export
  // must not appear.
  EXPECT_FALSE(Correr());
  EXPECT_FALSE(fs::Existe(opciones.nombreDeLaTabla));
  for (const std::string& t : ui.ui.Textos())
    EXPECT_NE(t, "Final de exportación de tabla como texto");
}

TEST_F(GuardadoDeCorrelaciones, ANewTableGetsThreeColumnsAndARowPerKeptPair) {
  // Lives on the stack, so the globals that point to it or to its tables are reset before the test
  // ends.
  PrincipalConTablaNueva principal;
  InstalarCorvaMainForm(&principal);
  opciones.coeficiente = CoeficienteDeCorrelacion::Concordancia;
  opciones.formatoCompacto = true;
  // The result is kept and asserted later. A fatal assertion at this point would leave the test
  // with the main window still installed and lastdata pointing into a destroyed object.
  const bool corrida = Correr();
  InstalarCorvaMainForm(nullptr);
  lastdata = tabla.tabla.get();
  ASSERT_TRUE(corrida);
  EXPECT_TRUE(prueba::TablasDe(*op.Resultado).empty());
  ASSERT_EQ(principal.nuevas.size(), 1u);
  TGrilla& t = *principal.nuevas.front()->tabla;
  // The new table starts with two columns; three more are added to hold the five fields.
  ASSERT_EQ(t.LeerNroCampos(), 5);
  // Three variables in compact form give three pairs, and the table's single starting row is
  // reused.
  ASSERT_EQ(t.LeerNroRegistros(), 3);
  const Textos rotulos{"Variable(1)", "Variable(2)", "n", "Concordancia", "p-valor"};
  for (int j = 1; j <= 5; ++j)
    EXPECT_EQ(t.LeerEtiqueta(j), rotulos[static_cast<std::size_t>(j - 1)]);
  EXPECT_EQ(t.LeerTipoDato(3), tdEntero);
  EXPECT_EQ(t.LeerTipoDato(4), tdReal);
  EXPECT_EQ(t.LeerTipoDato(5), tdReal);
  EXPECT_EQ(t.LeerDecimales(5), 6);
  // Rows and columns count from 1, so row 2 is the second kept pair, u with x, in the same order
  // as in the text file.
  EXPECT_EQ(t.LeerCelda(Row{2}, Col{1}), "u");
  EXPECT_EQ(t.LeerCelda(Row{2}, Col{2}), "x");
  EXPECT_EQ(t.LeerValor(Row{2}, Col{3}), 8);
  EXPECT_NEAR(t.LeerValor(Row{2}, Col{4}), ref::ConcordanciaXU, 1e-13);
  // The missing code written as a number reads back as missing.
  EXPECT_FALSE(EsValido(t.LeerValor(Row{2}, Col{5})));
}

}  // namespace correlation_coefficients_test
}  // namespace corvana
