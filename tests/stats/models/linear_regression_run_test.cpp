// The linear regression run through the analysis frame, against R (linear_regression_run_
// reference.R): the summary, coefficient, sequential and marginal tables of a quadratic and a
// categorical regressor, the diagnostic summary and the covariance matrix; a model without
// constant; centred powers; lack of fit; the hypothesis tables; Atkinson's variable; weights
// with a case left out; saved and partial-residual columns; the coefficients-only table
// across partitions; simple regressions over several responses; the selection subtitles; and
// the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/missing_value.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "stats/models/linear_regression_run.h"
#include "stats/models/regression_charts.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/linear_regression_run_reference.h"
#include "tests/stats/models/model_selection_reference.h"
#include "tests/stats/models/result_reading.h"

namespace corvana {
namespace linear_regression_run_test {

namespace ref = prueba::referencia_regresion_lineal;
using prueba::Filas;
using prueba::Numero;
using prueba::Textos;

// Counts the chart calls.
class GraficosContados final : public TGraficosDeRegresion {
 public:
  void Diagnosticos(const TModeloGraficable&) override { ++diagnosticos; }
  void Ajuste(const TModeloGraficable&) override { ++ajustes; }
  int diagnosticos = 0;
  int ajustes = 0;
};

class CorridaRegresion : public prueba::CorridaDePrueba {
 protected:
  CorridaRegresion() { regresion.ConfigurarOperador(op); }

  // The trial: Dosis (1), Variedad (2), Rendimiento (3), Bloque (4), Peso (5).
  void Ensayo() {
    Columna(1, "Dosis", tdReal, prueba::Celdas(ref::Dosis));
    Columna(2, "Variedad", tdCategoria,
            {"A", "B", "C", "A", "B", "C", "A", "B", "C", "A", "B", "C"});
    Columna(3, "Rendimiento", tdReal, prueba::Celdas(ref::Rend));
    Columna(4, "Bloque", tdCategoria,
            {"I", "I", "I", "I", "I", "I", "II", "II", "II", "II", "II", "II"});
    std::vector<double> pesos = ref::Pesos;
    for (double& w : pesos)
      if (w < 0) w = std::nan("");
    Columna(5, "Peso", tdReal, prueba::Celdas(pesos));
  }
  // R's swiss: Fertility on its five regressors, in table columns 2 to 6.
  void Suiza() {
    namespace sel = prueba::referencia_seleccion;
    Columna(1, "Fertility", tdReal, prueba::Celdas(sel::Swiss_Fertility));
    const std::vector<const std::vector<double>*> x = {
        &sel::Swiss_Agriculture, &sel::Swiss_Examination, &sel::Swiss_Education,
        &sel::Swiss_Catholic, &sel::Swiss_Infant_Mortality};
    Textos regresoras;
    for (std::size_t k = 0; k < x.size(); ++k) {
      const int j = static_cast<int>(k) + 2;
      Columna(j, sel::Swiss_Regresoras[k], tdReal, prueba::Celdas(*x[k]));
      regresoras.push_back(sel::Swiss_Regresoras[k]);
      Entrada(j, static_cast<int>(k) + 1, tdReal, 1);
    }
    s.roles = {{TCajaDeRol::Y, {"Fertility"}}, {TCajaDeRol::X, regresoras}};
  }
  // Entry of the regressor in table column `columna`, k-th in ListaX.
  void Entrada(int columna, int k, TTipoDato tipo, int orden) {
    regresion.ListBoxZAmpliada.push_back(
        {tabla->LeerEtiqueta(columna), TIndice{columna, k, tipo, orden}});
  }

  std::vector<Filas> Tablas() const { return prueba::TablasDe(*op.Resultado); }
  std::vector<Filas> TablasTras(const std::string& titulo) const {
    return prueba::TablasTrasTitulo(*op.Resultado, titulo);
  }
  Filas TablaTras(const std::string& titulo) const {
    return prueba::TablaTrasTitulo(*op.Resultado, titulo);
  }
  // The tables whose header begins with these cells.
  std::vector<Filas> TablasCon(const Textos& cabecera) const {
    std::vector<Filas> elegidas;
    for (const Filas& t : Tablas())
      if (!t.empty() && t[0].size() >= cabecera.size() &&
          std::equal(cabecera.begin(), cabecera.end(), t[0].begin()))
        elegidas.push_back(t);
    return elegidas;
  }
  Textos Bloques(const std::string& abre) const { return prueba::BloquesDe(*op.Resultado, abre); }
  int ColumnaLlamada(const std::string& etiqueta) {
    for (int j = 1; j <= tabla->LeerNroCampos(); ++j)
      if (tabla->LeerEtiqueta(j) == etiqueta) return j;
    return -1;
  }

  TRegresionLineal regresion;
};

const char* const kTipoI = "Cuadro de Análisis de la Varianza (SC tipo I)";
const char* const kTipoIII = "Cuadro de Análisis de la Varianza (SC tipo III)";
const char* const kCoeficientes = "Coeficientes de regresión y estadísticos asociados";

void Cerca(const std::string& celda, double r, double tolerancia, const std::string& que) {
  EXPECT_NEAR(Numero(celda), r, tolerancia * std::max(1.0, std::fabs(r))) << que;
}

// Rows of an analysis-of-variance table: the source, then SC, gl, F and p against R.
struct FilaAnava {
  const char* fuente;
  double sc;
  int gl;
  double f;  // NaN: not compared
  double p;
};

void CompararAnava(const Filas& t, const std::vector<FilaAnava>& esperadas) {
  ASSERT_EQ(t.size(), esperadas.size() + 1);
  EXPECT_EQ(t[0], (Textos{"CF.V.", "CSC", "Cgl", "CCM", "CF", "Cp-valor"}));
  for (std::size_t i = 0; i < esperadas.size(); ++i) {
    const Textos& f = t[i + 1];
    const FilaAnava& e = esperadas[i];
    ASSERT_GE(f.size(), 3u);
    EXPECT_EQ(f[0], std::string("C") + e.fuente);
    Cerca(f[1], e.sc, 1e-9, e.fuente);
    EXPECT_EQ(f[2], "I" + std::to_string(e.gl)) << e.fuente;
    if (!std::isnan(e.f)) {
      ASSERT_EQ(f.size(), 6u);
      Cerca(f[3], e.sc / std::max(e.gl, 1), 1e-9, e.fuente);
      Cerca(f[4], e.f, 1e-9, e.fuente);
      Cerca(f[5], e.p, 1e-7, e.fuente);
    }
  }
}

// A quadratic dose and a variety with its last category as the reference: every table of the
// full report.
TEST_F(CorridaRegresion, AQuadraticAndACategoricalRegressorGiveRsTables) {
  Ensayo();
  s.roles = {{TCajaDeRol::Y, {"Rendimiento"}}, {TCajaDeRol::X, {"Dosis", "Variedad"}}};
  Entrada(1, 1, tdReal, 2);
  Entrada(2, 2, tdCategoria, 2);
  regresion.opciones.CbResumen = true;
  regresion.opciones.CbCovarianzas = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;

  const std::vector<Filas> resumen = TablasCon({"CVariable", "CN"});
  ASSERT_EQ(resumen.size(), 1u);
  const Filas& r = resumen[0];
  EXPECT_EQ(r[0], (Textos{"CVariable", "CN", "CR²", "CR² Aj", "CECMP", "CAIC", "CBIC"}));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1][0], "CRendimiento");
  EXPECT_EQ(r[1][1], "I12");
  Cerca(r[1][2], ref::EnsayoR2, 1e-12, "R2");
  Cerca(r[1][3], ref::EnsayoR2Aj, 1e-12, "R2 Aj");
  Cerca(r[1][4], ref::EnsayoECMP, 1e-10, "ECMP");
  Cerca(r[1][5], ref::EnsayoAIC, 1e-10, "AIC");
  Cerca(r[1][6], ref::EnsayoBIC, 1e-10, "BIC");

  const Filas c = TablaTras(kCoeficientes);
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0], (Textos{"CCoef", "CEst.", "CE.E.", "CLI(95%)", "CLS(95%)", "CT", "Cp-valor",
                          "CCpMallows", "CVIF"}));
  const Textos nombres{"Cconst", "CDosis", "CDosis^2", "CA", "CB"};
  for (std::size_t j = 0; j < 5; ++j) {
    const Textos& f = c[j + 1];
    ASSERT_EQ(f.size(), 9u);
    EXPECT_EQ(f[0], nombres[j]);
    const double ee = ref::EnsayoEE[j];
    Cerca(f[1], ref::EnsayoEst[j], 1e-10, "Est");
    Cerca(f[2], ee, 1e-10, "EE");
    // The t quantile is found by bisection to 1e-6.
    EXPECT_NEAR(Numero(f[3]), ref::EnsayoLI[j], 1e-6 * ee);
    EXPECT_NEAR(Numero(f[4]), ref::EnsayoLS[j], 1e-6 * ee);
    Cerca(f[5], ref::EnsayoT[j], 1e-9, "T");
    Cerca(f[6], ref::EnsayoP[j], 1e-7, "p");
    if (j == 0) {
      EXPECT_EQ(f[7], "C");
      EXPECT_EQ(f[8], "C");
    } else {
      Cerca(f[7], ref::EnsayoCp[j - 1], 1e-9, "Cp");
      Cerca(f[8], ref::EnsayoVIF[j - 1], 1e-9, "VIF");
    }
  }

  // The quadratic forces the sequential table, one row per power.
  const double sce = ref::EnsayoSCE;
  const double nan = std::nan("");
  const FilaAnava modelo{"Modelo", ref::EnsayoSCT - sce, 4, ref::EnsayoFModelo, ref::EnsayoPModelo};
  CompararAnava(TablaTras(kTipoI),
                {modelo,
                 {"Dosis", ref::EnsayoSCTipoI[0], 1, ref::EnsayoFTipoI[0], ref::EnsayoPTipoI[0]},
                 {"Dosis^2", ref::EnsayoSCTipoI[1], 1, ref::EnsayoFTipoI[1], ref::EnsayoPTipoI[1]},
                 {"Variedad", ref::EnsayoSCTipoI[2], 2, ref::EnsayoFTipoI[2], ref::EnsayoPTipoI[2]},
                 {"Error", sce, 7, nan, nan},
                 {"Total", ref::EnsayoSCT, 11, nan, nan}});
  const Filas iii = TablaTras(kTipoIII);
  CompararAnava(
      iii,
      {modelo,
       {"Dosis", ref::EnsayoSCTipoIII[0], 2, ref::EnsayoFTipoIII[0], ref::EnsayoPTipoIII[0]},
       {"Variedad", ref::EnsayoSCTipoIII[1], 2, ref::EnsayoFTipoIII[1], ref::EnsayoPTipoIII[1]},
       {"Error", sce, 7, nan, nan},
       {"Total", ref::EnsayoSCT, 11, nan, nan}});
  EXPECT_EQ(iii[4], (Textos{"CError", iii[4][1], "I7", iii[4][3], "C", "C"}));
  Cerca(iii[4][3], sce / 7, 1e-9, "CME");
  EXPECT_EQ(iii[5], (Textos{"CTotal", iii[5][1], "I11", "C", "C", "C"}));

  // Twelve cases give two rows of extremes, each with its table row.
  const Filas d = TablaTras("Tabla resumen criterios de diagnóstico");
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0], (Textos{"CCaso", "Crs(min)", "CCaso", "Crs(max)", "CCaso", "Cres(min)", "CCaso",
                          "Cres(max)", "CCaso", "Clev(max)", "CCaso", "CCook(max)"}));
  const struct {
    const std::vector<double>& valores;
    const std::vector<double>& casos;
  } columnas[] = {
      {ref::EnsayoRSMin, ref::EnsayoRSCasoMin},     {ref::EnsayoRSMax, ref::EnsayoRSCasoMax},
      {ref::EnsayoREXSMin, ref::EnsayoREXSCasoMin}, {ref::EnsayoREXSMax, ref::EnsayoREXSCasoMax},
      {ref::EnsayoLevMax, ref::EnsayoLevCasoMax},   {ref::EnsayoCookMax, ref::EnsayoCookCasoMax}};
  for (std::size_t fila = 0; fila < 2; ++fila) {
    ASSERT_EQ(d[fila + 1].size(), 12u);
    for (std::size_t k = 0; k < 6; ++k) {
      const double valor = columnas[k].valores[fila];
      Cerca(d[fila + 1][2 * k + 1], valor, 1e-9, "extreme");
      // Equal leverages may come in either order; the value then decides.
      if (k != 4) {
        const int caso = static_cast<int>(columnas[k].casos[fila]);
        EXPECT_EQ(d[fila + 1][2 * k], "I" + std::to_string(caso));
      }
    }
  }

  const Filas v = TablaTras("Matriz de covarianzas de los coef. de regresión");
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[0], (Textos{"C", "Cbeta[0]", "Cbeta[1]", "Cbeta[2]", "Cbeta[3]", "Cbeta[4]"}));
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(v[i + 1][0], "Cbeta[" + std::to_string(i) + "]");
    for (std::size_t j = 0; j < 5; ++j)
      EXPECT_NEAR(Numero(v[i + 1][j + 1]), ref::EnsayoVcov[i * 5 + j], 1e-10);
  }
}

// Without a constant: no "const", the model row tests both coefficients, glT = N and the total
// is the uncorrected sum of squares; the covariance labels start at 1.
TEST_F(CorridaRegresion, AModelWithoutConstant) {
  Ensayo();
  s.roles = {{TCajaDeRol::Y, {"Rendimiento"}}, {TCajaDeRol::X, {"Dosis"}}};
  Entrada(1, 1, tdReal, 2);
  regresion.opciones.cbConstante = false;
  regresion.opciones.CbCovarianzas = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas r = TablasCon({"CVariable", "CN"}).at(0);
  Cerca(r[1][2], ref::SinConstanteR2, 1e-12, "R2");
  Cerca(r[1][3], ref::SinConstanteR2Aj, 1e-12, "R2 Aj");
  const Filas c = TablaTras(kCoeficientes);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[1][0], "CDosis");
  EXPECT_EQ(c[2][0], "CDosis^2");
  for (std::size_t j = 0; j < 2; ++j) {
    Cerca(c[j + 1][1], ref::SinConstanteEst[j], 1e-10, "Est");
    Cerca(c[j + 1][2], ref::SinConstanteEE[j], 1e-10, "EE");
    Cerca(c[j + 1][6], ref::SinConstanteP[j], 1e-7, "p");
  }
  const double nan = std::nan("");
  const double sce = ref::SinConstanteSCE;
  CompararAnava(TablaTras(kTipoIII), {{"Modelo", ref::SinConstanteSCT - sce, 2,
                                       ref::SinConstanteFModelo, ref::SinConstantePModelo},
                                      {"Dosis", ref::SinConstanteSCT - sce, 2,
                                       ref::SinConstanteFModelo, ref::SinConstantePModelo},
                                      {"Error", sce, 10, nan, nan},
                                      {"Total", ref::SinConstanteSCT, 12, nan, nan}});
  const Filas v = TablaTras("Matriz de covarianzas de los coef. de regresión");
  EXPECT_EQ(v[0], (Textos{"C", "Cbeta[1]", "Cbeta[2]"}));
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_NEAR(Numero(v[k / 2 + 1][k % 2 + 1]), ref::SinConstanteVcov[k], 1e-12);
}

// "Regresoras centradas": the powers are those of the centred dose.
TEST_F(CorridaRegresion, CentredRegressorsArePoweredAfterCentring) {
  Ensayo();
  s.roles = {{TCajaDeRol::Y, {"Rendimiento"}}, {TCajaDeRol::X, {"Dosis"}}};
  Entrada(1, 1, tdReal, 2);
  regresion.opciones.cbRegresorasCentradas = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas c = TablaTras(kCoeficientes);
  ASSERT_EQ(c.size(), 4u);
  for (std::size_t j = 0; j < 3; ++j) {
    Cerca(c[j + 1][1], ref::CentradaEst[j], 1e-10, "Est");
    Cerca(c[j + 1][2], ref::CentradaEE[j], 1e-10, "EE");
  }
}

// Replicated doses: the lack of fit against the pure error, as anova(lm(y ~ x), lm(y ~
// factor(x))).
TEST_F(CorridaRegresion, LackOfFitAgainstPureError) {
  Columna(1, "x", tdReal, prueba::Celdas(ref::FaltaX));
  Columna(2, "y", tdReal, prueba::Celdas(ref::FaltaY));
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"x"}}};
  Entrada(1, 1, tdReal, 1);
  regresion.opciones.cbErrorPuro = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_TRUE(TablasTras(kTipoI).empty());
  const Filas t = TablaTras(kTipoIII);
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[3][0], "CError");
  const Textos& lof = t[4];
  ASSERT_EQ(lof.size(), 6u);
  EXPECT_EQ(lof[0], "CLack of Fit");
  Cerca(lof[1], ref::FaltaSC, 1e-10, "SC");
  EXPECT_EQ(lof[2], "I" + std::to_string(static_cast<int>(ref::FaltaGl)));
  Cerca(lof[4], ref::FaltaF, 1e-9, "F");
  Cerca(lof[5], ref::FaltaP, 1e-7, "p");
  const Textos& puro = t[5];
  EXPECT_EQ(puro[0], "CError Puro");
  Cerca(puro[1], ref::PuroSC, 1e-10, "SC");
  EXPECT_EQ(puro[2], "I" + std::to_string(static_cast<int>(ref::PuroGl)));
  EXPECT_EQ(puro[4], "C");
  EXPECT_EQ(t[6][0], "CTotal");
}

// Hb = h with two rows: its matrix, each row's test and the joint one; a single row gives the
// joint row alone.
TEST_F(CorridaRegresion, HypothesisTables) {
  Ensayo();
  s.roles = {{TCajaDeRol::Y, {"Rendimiento"}}, {TCajaDeRol::X, {"Dosis", "Variedad"}}};
  Entrada(1, 1, tdReal, 1);
  Entrada(2, 2, tdCategoria, 2);
  regresion.opciones.cbhipotesis = true;
  TMatrizdeHipotesis& H = regresion.MHHipotesis;
  H.dim(2, 4);
  H.SetToZero();
  H.Setvalue(1, 2, 1);
  H.Setvalue(2, 3, 1);
  H.Setvalue(2, 4, -1);
  H.rotulo[1] = "A=B";
  regresion.VHHipotesis.dim(1);  // the second element is omitted: 0
  regresion.VHHipotesis.Setvalue(1, 1);
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas m = TablaTras("Matriz H y vector h de coeficientes para la hipótesis general Hb=h");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], (Textos{"CF.V.", "Cconst", "CDosis", "CA", "CB", "Ch"}));
  EXPECT_EQ(m[1], (Textos{"CCoef.Comb.Lineal 1", "R0", "R1", "R0", "R0", "R1"}));
  EXPECT_EQ(m[2], (Textos{"CA=B", "R0", "R0", "R1", "R-1", "R0"}));
  const Filas t = TablaTras("Test para la hipótesis");
  ASSERT_EQ(t.size(), 4u);
  const Textos fuentes{"CCoef.Comb.Lineal 1", "CA=B", "CHipótesis"};
  const int gl[] = {1, 1, 2};
  for (std::size_t k = 0; k < 3; ++k) {
    const Textos& f = t[k + 1];
    ASSERT_EQ(f.size(), 6u);
    EXPECT_EQ(f[0], fuentes[k]);
    Cerca(f[1], ref::HipotesisSC[k], 1e-9, "SC");
    EXPECT_EQ(f[2], "I" + std::to_string(gl[k]));
    const double F = ref::HipotesisSC[k] / gl[k] / ref::HipotesisCME;
    Cerca(f[4], F, 1e-9, "F");
    Cerca(f[5], ref::HipotesisP[k], 1e-7, "p");
  }

  op.Resultado->Clear();
  H.dim(1, 4);
  H.SetToZero();
  H.Setvalue(1, 2, 1);
  regresion.VHHipotesis.dim(1);
  regresion.VHHipotesis.Setvalue(1, 1);
  ASSERT_TRUE(Correr());
  const Filas u = TablaTras("Test para la hipótesis");
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[1][0], "CHipótesis");
  Cerca(u[1][1], ref::HipotesisSC[0], 1e-9, "SC");
}

// Atkinson's variable uses the geometric mean of the response (R's cars: β 0.890, t 6.38),
// and has no row of its own in the variance tables; a response at zero fails the run.
TEST_F(CorridaRegresion, AtkinsonsVariable) {
  Columna(1, "speed", tdReal, prueba::Celdas(ref::CarsSpeed));
  Columna(2, "dist", tdReal, prueba::Celdas(ref::CarsDist));
  s.roles = {{TCajaDeRol::Y, {"dist"}}, {TCajaDeRol::X, {"speed"}}};
  Entrada(1, 1, tdReal, 1);
  regresion.opciones.cbAtkinsons = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas c = TablaTras(kCoeficientes);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[3][0], "CAtkinson");
  for (std::size_t j = 0; j < 3; ++j) {
    Cerca(c[j + 1][1], ref::AtkinsonEst[j], 1e-9, "Est");
    Cerca(c[j + 1][5], ref::AtkinsonT[j], 1e-9, "T");
  }
  const Filas t = TablaTras(kTipoIII);
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[1][0], "CModelo");
  EXPECT_EQ(t[1][2], "I2");
  EXPECT_EQ(t[2][0], "Cspeed");

  op.Resultado->Clear();
  std::vector<double> dist = ref::CarsDist;
  dist[3] = 0;
  Columna(2, "dist", tdReal, prueba::Celdas(dist));
  EXPECT_FALSE(Correr());
  EXPECT_EQ(op.ErrorMessage, "Ha ocurrido un error inespecífico");
}

// A case without weight stays in the table with weight 0: out of N and of the fit, its saved
// cells empty.
TEST_F(CorridaRegresion, ACaseWithoutWeightIsLeftOut) {
  Ensayo();
  s.roles = {
      {TCajaDeRol::Y, {"Rendimiento"}}, {TCajaDeRol::X, {"Dosis"}}, {TCajaDeRol::W, {"Peso"}}};
  Entrada(1, 1, tdReal, 1);
  TOpcionesRegresion& o = regresion.opciones;
  o.cbResiduos = o.cbResiduosJackknife = o.cbREstudentizado = o.cbREXS = o.cbpredicho = true;
  o.cbLeverage = o.cbDCook = o.cbIConfianza = o.CbIPrediccion = o.cbRParcial = true;
  o.seConfianza = 90;
  const int antes = tabla->LeerNroCampos();
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  Textos nuevas;
  for (int j = antes + 1; j <= tabla->LeerNroCampos(); ++j)
    nuevas.push_back(tabla->LeerEtiqueta(j));
  EXPECT_EQ(nuevas, (Textos{"RDUO Rendimiento", "RJack Rendimiento", "RE Rendimiento",
                            "RES Rendimiento", "PRED Rendimiento", "LEVE Rendimiento",
                            "COOK Rendimiento", "ICON(LI) Rendimiento", "ICON(LS) Rendimiento",
                            "IPRE(LI) Rendimiento", "IPRE(LS) Rendimiento", "Rendi RPAR_Dosis"}));
  const Textos subtitulos = Bloques("<H2>");
  EXPECT_NE(std::find(subtitulos.begin(), subtitulos.end(),
                      "Regresión por mínimos cuadrados ponderados. Variable de pesos: Peso"),
            subtitulos.end());
  EXPECT_EQ(TablasCon({"CVariable", "CN"}).at(0)[1][1], "I11");
  const Filas c = TablaTras(kCoeficientes);
  for (std::size_t j = 0; j < 2; ++j) {
    Cerca(c[j + 1][1], ref::PonderadoEst[j], 1e-10, "Est");
    Cerca(c[j + 1][2], ref::PonderadoEE[j], 1e-10, "EE");
  }
  const int residuos = ColumnaLlamada("RDUO Rendimiento");
  const int parcial = ColumnaLlamada("Rendi RPAR_Dosis");
  ASSERT_GT(residuos, 0);
  ASSERT_GT(parcial, 0);
  for (int fila = 1; fila <= 12; ++fila) {
    const bool fuera = fila == 8;
    EXPECT_EQ(tabla->LeerCelda(Row{fila}, Col{residuos}).empty(), fuera) << fila;
    EXPECT_EQ(tabla->LeerCelda(Row{fila}, Col{parcial}).empty(), fuera) << fila;
  }
}

// Partial residuals, as R's residuals(type = "partial"): a case without dose gets an empty
// cell; with "Sobrescribir" a second run reuses the column.
TEST_F(CorridaRegresion, PartialResidualsAsR) {
  Ensayo();
  std::vector<double> dosis = ref::Dosis;
  dosis[4] = std::nan("");
  Columna(1, "Dosis", tdReal, prueba::Celdas(dosis));
  s.roles = {{TCajaDeRol::Y, {"Rendimiento"}}, {TCajaDeRol::X, {"Dosis", "Variedad"}}};
  Entrada(1, 1, tdReal, 1);
  Entrada(2, 2, tdCategoria, 2);
  regresion.opciones.cbRParcial = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const int columnas = tabla->LeerNroCampos();
  const int j = ColumnaLlamada("Rendi RPAR_Dosis");
  ASSERT_GT(j, 0);
  EXPECT_GT(ColumnaLlamada("Rendi RPAR_A"), 0);
  EXPECT_GT(ColumnaLlamada("Rendi RPAR_B"), 0);
  for (int fila = 1; fila <= 12; ++fila) {
    const std::string celda = tabla->LeerCelda(Row{fila}, Col{j});
    const double r = ref::ParcialDosis[static_cast<std::size_t>(fila - 1)];
    if (r < -1e299) {
      EXPECT_TRUE(celda.empty()) << fila;
    } else {
      EXPECT_NEAR(std::stod(celda), r, 1e-10) << fila;
    }
  }
  const Filas c = TablaTras(kCoeficientes);
  for (std::size_t k = 0; k < 4; ++k) Cerca(c[k + 1][1], ref::ParcialEst[k], 1e-10, "Est");
  op.Resultado->Clear();
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);
}

// "Solo mostrar los coeficientes de regresión": one table for the request, one row per
// partition, closed after the last; the saved columns are still written.
TEST_F(CorridaRegresion, CoefficientsOnlyShareOneTableAcrossPartitions) {
  Ensayo();
  s.roles = {
      {TCajaDeRol::Y, {"Rendimiento"}}, {TCajaDeRol::X, {"Dosis"}}, {TCajaDeRol::By, {"Bloque"}}};
  Entrada(1, 1, tdReal, 1);
  regresion.opciones.cbSoloCoeficientes = true;
  regresion.opciones.cbpredicho = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const std::vector<Filas> tablas = Tablas();
  const Filas t = TablaTras(kCoeficientes);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], (Textos{"CBloque", "CVariable", "Cconst", "CDosis", "Cconst_p-valor",
                          "CDosis_p-valor", "CECM", "CECMP", "CR²"}));
  const struct {
    const char* bloque;
    const std::vector<double>& est;
    const std::vector<double>& p;
    double ecm, ecmp, r2;
  } bloques[] = {
      {"I", ref::BloqueIEst, ref::BloqueIP, ref::BloqueIECM, ref::BloqueIECMP, ref::BloqueIR2},
      {"II", ref::BloqueIIEst, ref::BloqueIIP, ref::BloqueIIECM, ref::BloqueIIECMP,
       ref::BloqueIIR2}};
  for (std::size_t b = 0; b < 2; ++b) {
    const Textos& f = t[b + 1];
    ASSERT_EQ(f.size(), 9u);
    EXPECT_EQ(f[0], std::string("C") + bloques[b].bloque);
    EXPECT_EQ(f[1], "CRendimiento");
    for (std::size_t k = 0; k < 2; ++k) {
      Cerca(f[2 + k], bloques[b].est[k], 1e-10, "Est");
      Cerca(f[4 + k], bloques[b].p[k], 1e-7, "p");
    }
    Cerca(f[6], bloques[b].ecm, 1e-10, "ECM");
    Cerca(f[7], bloques[b].ecmp, 1e-10, "ECMP");
    Cerca(f[8], bloques[b].r2, 1e-12, "R2");
  }
  EXPECT_FALSE(op.Resultado->TablaAbierta());
  EXPECT_GT(ColumnaLlamada("PRED Rendimiento"), 0);
}

// "Todas las reg. simples" with regressors A and B and responses Y1 and Y2: A-Y1, A-Y2, B-Y1,
// B-Y2, each report headed by its response between empty subtitles.
TEST_F(CorridaRegresion, AllSimpleRegressionsInTheirOrder) {
  Columna(1, "A", tdReal, {"1", "2", "3", "4", "5", "6"});
  Columna(2, "B", tdReal, {"2", "1", "4", "3", "6", "7"});
  Columna(3, "Y1", tdReal, {"1.1", "2.3", "2.8", "4.4", "4.9", "6.2"});
  Columna(4, "Y2", tdReal, {"3.1", "2.2", "5.8", "4.1", "7.3", "6.9"});
  s.roles = {{TCajaDeRol::Y, {"Y1", "Y2"}}, {TCajaDeRol::X, {"A", "B"}}};
  Entrada(1, 1, tdReal, 1);
  Entrada(2, 2, tdReal, 1);
  regresion.opciones.cbTodasLasRegresionesSimples = true;
  regresion.opciones.CbAnava = false;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const std::vector<Filas> coeficientes = TablasTras(kCoeficientes);
  ASSERT_EQ(coeficientes.size(), 4u);
  const char* regresoras[] = {"CA", "CA", "CB", "CB"};
  for (std::size_t k = 0; k < 4; ++k) {
    ASSERT_EQ(coeficientes[k].size(), 3u);
    EXPECT_EQ(coeficientes[k][2][0], regresoras[k]);
  }
  const std::vector<Filas> resumenes = TablasCon({"CVariable", "CN"});
  ASSERT_EQ(resumenes.size(), 4u);
  const char* respuestas[] = {"CY1", "CY2", "CY1", "CY2"};
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(resumenes[k][1][0], respuestas[k]);
  // Each response's heading: an empty subtitle, its label as a title, an empty subtitle.
  const std::vector<std::string>& l = op.Resultado->Lineas();
  int encabezados = 0;
  for (std::size_t i = 3; i + 4 < l.size(); ++i)
    if (l[i] == "<H1>" && (l[i + 1] == "Y1" || l[i + 1] == "Y2")) {
      EXPECT_EQ(l[i - 3], "<H2>");
      EXPECT_EQ(l[i - 2], "");
      EXPECT_EQ(l[i + 3], "<H2>");
      EXPECT_EQ(l[i + 4], "");
      ++encabezados;
    }
  EXPECT_EQ(encabezados, 4);
}

// The selection subtitles and footnote; each limit goes where its meaning says (forward
// selection takes the entry limit, backward the retention limit), typed with either
// separator.
TEST_F(CorridaRegresion, SelectionMethodsTakeTheirLimitsByMeaning) {
  namespace sel = prueba::referencia_seleccion;
  Suiza();
  const auto retenidas = [&] {
    Textos nombres;
    const Filas c = TablaTras(kCoeficientes);
    for (std::size_t f = 2; f < c.size(); ++f) nombres.push_back(c[f][0].substr(1));
    return nombres;
  };
  const auto subtitulos = [&] {
    Textos t = Bloques("<H2>");
    t.erase(std::remove(t.begin(), t.end(), ""), t.end());
    return t;
  };
  regresion.opciones.rgMetodoDeSeleccion = TMetodoDeSeleccion::Forward;
  // A limit taken for the other would let nothing in (or keep nothing).
  regresion.opciones.edPParaEntrar = "0,15";
  regresion.opciones.edPParaRetener = "0.0000000001";
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(retenidas(), sel::Swiss_Seleccion1[1]);
  const std::string n = std::to_string(sel::Swiss_Seleccion1[1].size());
  EXPECT_EQ(subtitulos(),
            (Textos{"Selección Forward. Máximo p-valor para entrar: 0.15",
                    "Número original de regresoras: 5,regresoras retenidas en el modelo " + n}));
  const Textos notas = Bloques("<FN>");
  ASSERT_EQ(notas.size(), 1u);
  EXPECT_EQ(notas[0].rfind("Error cuadrático medio: ", 0), 0u);
  EXPECT_EQ(notas[0].size() - notas[0].find('.') - 1, 6u);

  op.Resultado->Clear();
  regresion.opciones.rgMetodoDeSeleccion = TMetodoDeSeleccion::Backward;
  regresion.opciones.edPParaEntrar = "0.0000000001";
  regresion.opciones.edPParaRetener = "0.15";
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(retenidas(), sel::Swiss_Seleccion1[0]);
  EXPECT_EQ(subtitulos().at(0), "Eliminación backward. Máximo p-valor para retener: 0.15");

  op.Resultado->Clear();
  regresion.opciones.rgMetodoDeSeleccion = TMetodoDeSeleccion::Stepwise;
  regresion.opciones.edPParaEntrar = "0.15";
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(retenidas(), sel::Swiss_Seleccion1[2]);
  EXPECT_EQ(
      subtitulos().at(0),
      "Selección Stepwise.\rMáximo p-valor para entrar: 0.15\rMáximo p-valor para retener: 0.15");

  // All subsets: the search's report alone, for the response, without saving.
  op.Resultado->Clear();
  regresion.opciones.rgMetodoDeSeleccion = TMetodoDeSeleccion::TodosLosModelosPosibles;
  regresion.opciones.cbResiduos = true;
  const int columnas = tabla->LeerNroCampos();
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_TRUE(TablasTras(kCoeficientes).empty());
  EXPECT_TRUE(TablasCon({"CVariable", "CN", "CR²"}).empty());
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);
}

// A hypothesis written for the five regressors of swiss cannot be tested on the model from
// which backward elimination removed Examination: the result says so in a warning that names
// it (it was left out without a word); without selection it is tested.
TEST_F(CorridaRegresion, HypothesisOnARemovedRegressorIsReported) {
  Suiza();
  regresion.opciones.cbhipotesis = true;
  TMatrizdeHipotesis& H = regresion.MHHipotesis;
  H.dim(2, 6);
  H.SetToZero();
  H.Setvalue(1, 3, 1);
  H.Setvalue(2, 4, 1);
  H.rotulo[0] = "Examination=0";
  regresion.VHHipotesis.dim(2);
  regresion.opciones.rgMetodoDeSeleccion = TMetodoDeSeleccion::Backward;
  regresion.opciones.edPParaRetener = "0.15";
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_TRUE(TablasTras("Test para la hipótesis").empty());
  EXPECT_EQ(Bloques("<W1>"),
            (Textos{"La hipótesis (Examination=0, Coef.Comb.Lineal 2) no se probó: está escrita "
                    "para coeficientes que el modelo ajustado no tiene (el método de selección "
                    "eliminó regresoras)"}));

  op.Resultado->Clear();
  regresion.opciones.rgMetodoDeSeleccion = TMetodoDeSeleccion::Ninguno;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(TablasTras("Test para la hipótesis").size(), 1u);
  EXPECT_TRUE(Bloques("<W1>").empty());
}

// A singular design: the warning, with the entry's label in simple regressions and the
// prefix of ShowErrorMessage; a limit that is no number fails the run before anything is
// saved.
TEST_F(CorridaRegresion, Failures) {
  Columna(1, "A", tdReal, {"1", "2", "3", "4", "5", "6"});
  Columna(2, "B", tdReal, {"2", "2", "2", "2", "2", "2"});
  Columna(3, "Y", tdReal, {"1.1", "2.3", "2.8", "4.4", "4.9", "6.2"});
  s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"A", "B"}}};
  Entrada(1, 1, tdReal, 1);
  Entrada(2, 2, tdReal, 1);
  EXPECT_FALSE(Correr());
  EXPECT_EQ(Bloques("<W1>"), (Textos{"La matriz X`X es singular"}));
  EXPECT_EQ(op.ErrorMessage, "La matriz X`X es singular");

  op.Resultado->Clear();
  ShowErrorMessage = true;
  regresion.opciones.cbTodasLasRegresionesSimples = true;
  EXPECT_FALSE(Correr());
  EXPECT_EQ(Bloques("<W1>"), (Textos{"La matriz X`X es singular (B)"}));
  EXPECT_EQ(TablasTras(kCoeficientes).size(), 1u);
  EXPECT_EQ(op.ErrorMessage, "-B:Y: La matriz X`X es singular (B)");

  op.Resultado->Clear();
  ShowErrorMessage = false;
  regresion.opciones.cbTodasLasRegresionesSimples = false;
  regresion.ListBoxZAmpliada.pop_back();
  regresion.opciones.cbResiduos = true;
  regresion.opciones.edPParaRetener = "0.1x";
  const int columnas = tabla->LeerNroCampos();
  EXPECT_FALSE(Correr());
  EXPECT_EQ(op.ErrorMessage, "Ha ocurrido un error inespecífico");
  EXPECT_EQ(tabla->LeerNroCampos(), columnas);
}

// With no error degrees of freedom the tables are still written, R² is missing, and no
// diagnostic chart is drawn; the fitted line is, when asked. With error the charts follow.
TEST_F(CorridaRegresion, ChartsNeedAnErrorSumOfSquares) {
  Columna(1, "x", tdReal, {"1", "2", "4"});
  Columna(2, "y", tdReal, {"1.5", "2.1", "4.6"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"x"}}};
  Entrada(1, 1, tdReal, 2);
  GraficosContados graficos;
  regresion.Graficos = &graficos;
  regresion.opciones.cbMostrarAjuste = true;
  regresion.opciones.CbResumen = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(graficos.diagnosticos, 0);
  EXPECT_EQ(graficos.ajustes, 1);
  const Filas r = TablasCon({"CVariable", "CN"}).at(0);
  EXPECT_EQ(r[1][1], "I3");
  EXPECT_TRUE(std::isnan(Numero(r[1][2])));
  EXPECT_EQ(TablaTras(kCoeficientes).size(), 4u);
  EXPECT_EQ(TablaTras(kTipoI).size(), 6u);
  // Every case is fitted exactly, with leverage 1: the residual and Cook columns of the
  // diagnostic summary have no values to show.
  const Filas d = TablaTras("Tabla resumen criterios de diagnóstico");
  ASSERT_EQ(d.size(), 3u);
  for (std::size_t fila = 1; fila <= 2; ++fila) {
    ASSERT_EQ(d[fila].size(), 12u);
    for (std::size_t k : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 10u, 11u}) EXPECT_EQ(d[fila][k], "C");
    EXPECT_NEAR(Numero(d[fila][9]), 1, 1e-9);
  }

  Columna(1, "x", tdReal, {"1", "2", "4", "5"});
  Columna(2, "y", tdReal, {"1.5", "2.1", "4.6", "4.4"});
  op.Resultado->Clear();
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(graficos.diagnosticos, 1);
}

// Two cases with the same regressors have the same leverage, the largest: the summary lists
// them as a stable ascending order read from its top does, the later case first.
TEST_F(CorridaRegresion, EqualLeveragesListTheLaterCaseFirst) {
  Columna(1, "x", tdReal, {"20", "1", "2", "3", "4", "5", "6", "20", "7", "8"});
  Columna(2, "y", tdReal,
          {"41", "2.5", "3.9", "7.2", "8.1", "10.4", "12.2", "39.5", "13.8", "16.9"});
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::X, {"x"}}};
  Entrada(1, 1, tdReal, 1);
  regresion.opciones.CbResumen = true;
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  const Filas d = TablaTras("Tabla resumen criterios de diagnóstico");
  ASSERT_EQ(d.size(), 3u);
  ASSERT_EQ(d[1].size(), 12u);
  ASSERT_EQ(d[2].size(), 12u);
  EXPECT_EQ(d[1][8], "I8");
  EXPECT_EQ(d[2][8], "I1");
  EXPECT_EQ(d[1][9], d[2][9]);
}

// The form is shown on the first partition only; leaving it with anything but "Aceptar" ends
// the request without output.
TEST_F(CorridaRegresion, TheFormIsShownOncePerRequest) {
  Ensayo();
  s.roles = {
      {TCajaDeRol::Y, {"Rendimiento"}}, {TCajaDeRol::X, {"Dosis"}}, {TCajaDeRol::By, {"Bloque"}}};
  Entrada(1, 1, tdReal, 1);
  int veces = 0;
  regresion.MostrarDialogo = [&](TOperGen&) { return ++veces > 0; };
  ASSERT_TRUE(Correr()) << op.ErrorMessage;
  EXPECT_EQ(veces, 1);
  EXPECT_EQ(TablasTras(kCoeficientes).size(), 2u);

  regresion.MostrarDialogo = [&](TOperGen&) { return false; };
  EXPECT_FALSE(Correr());
  EXPECT_EQ(op.Estado, 1);
  EXPECT_TRUE(Tablas().empty());
}

}  // namespace linear_regression_run_test
}  // namespace corvana
