// The report of a model fitted in R through the real connector: every table read back from
// the document and compared with what R itself computes for the same fit, the sections each
// option gives, the labels of nested and crossed levels, the protected interval sections,
// and the R session and temporary folder left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "analysis/result_document.h"
#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "r/mixed/mixed_model_globals.h"
#include "r/mixed/mixed_model_report.h"
#include "r/mixed/model_structure_report.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "tests/analysis/result_tables.h"
#include "tests/r/r_session_fixture.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace mixed_model_report_test {

using prueba::FilasDeTabla;
using Lineas = std::vector<std::string>;

const Lineas kItemsFijos = {"Pruebas de hipótesis secuenciales",
                            "Pruebas de hipótesis marginales",
                            "Mostrar correcciones de p-valores (Bonferroni, Sidak, BH, BY)",
                            "Coeficientes de los efectos fijos",
                            "Matriz de covarianzas de los parámetros estimados de la parte fija",
                            "Matriz de correlación entre los parámetros estimados de la parte fija",
                            "Intervalos de confianza para los parámetros de la parte fija"};

// Every item and position checked; the corrections item only when `correcciones`.
OpcionesDelInforme Todo(bool correcciones) {
  OpcionesDelInforme o;
  for (const std::string& item : kItemsFijos)
    if (correcciones || item.find("correcciones") == std::string::npos)
      o.clMostrar.push_back({item, true});
  o.clbOpcionesMostrarEfectosAleatorios.assign(5, true);
  return o;
}

// The `vez`-th table after the title or subtitle `titulo`; empty when there is none.
FilasDeTabla TablaTras(const TResultado& r, const std::string& titulo, int vez = 1) {
  const Lineas& l = r.Lineas();
  const std::vector<FilasDeTabla> tablas = prueba::TablasDe(r);
  std::size_t antes = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i] == "<TBL>") ++antes;
    if (i > 0 && (l[i - 1] == "<H1>" || l[i - 1] == "<H2>") && l[i] == titulo && --vez == 0)
      return antes < tablas.size() ? tablas[antes] : FilasDeTabla{};
  }
  return {};
}

bool Tiene(const TResultado& r, const std::string& linea) {
  return std::find(r.Lineas().begin(), r.Lineas().end(), linea) != r.Lineas().end();
}

// The number cells of the rows under the header, row after row, from column `desde`; a cell
// that holds no number is NaN.
std::vector<double> Numeros(const FilasDeTabla& t, std::size_t desde) {
  std::vector<double> x;
  for (std::size_t i = 1; i < t.size(); ++i)
    for (std::size_t j = desde; j < t[i].size(); ++j) {
      const std::string texto = t[i][j].substr(1);
      char* fin = nullptr;
      const double v = std::strtod(texto.c_str(), &fin);
      x.push_back(texto.empty() || *fin != '\0' ? NAN : v);
    }
  return x;
}

// The header cells without their type letter.
Lineas Cabecera(const FilasDeTabla& t) {
  Lineas h;
  if (!t.empty())
    for (const std::string& c : t[0]) h.push_back(c.substr(1));
  return h;
}

// Document against R: 1e-10 relative, or 1e-12 absolute (p-values, values near zero); R's
// missing value against a cell without a number.
void Iguales(const std::vector<double>& documento, const std::vector<double>& r,
             const std::string& que) {
  ASSERT_EQ(documento.size(), r.size()) << que;
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i] == MissingValue || std::isnan(r[i])) {
      EXPECT_TRUE(std::isnan(documento[i])) << que << " [" << i << "]";
      continue;
    }
    EXPECT_NEAR(documento[i], r[i], std::max(1e-10 * std::abs(r[i]), 1e-12))
        << que << " [" << i << "]";
  }
}

class MixedModelReport : public prueba::SesionDeR {
 protected:
  void SetUp() override {
    SesionDeR::SetUp();
    // The installed program's data folder, whose RSources/ ships the support scripts.
    DefaultPath = carpetas::Programa();
    InstalarConector(prueba::PuertoLibre());
    ASSERT_TRUE(ActivarR()) << Log();
    datos_ = misdatos;
    correcciones_ = LibreriaBIOBASEYMULTTESTDisponible;
    R().ENR("suppressMessages({library(nlme);library(multtest)})");
    LibreriaBIOBASEYMULTTESTDisponible = true;
    // R's own values of a test table with its four corrections over its p-values (NA kept),
    // and of the random part's deviations and correlations; hidden from ls().
    R().ENR(
        ".conCorrecciones<-function(t){p<-t[,ncol(t)];m<-sum(!is.na(p));"
        "cbind(as.matrix(t),p.adjust(p,\"bonferroni\"),1-(1-p)^m,p.adjust(p,\"BH\"),"
        "p.adjust(p,\"BY\"))}");
    R().ENR(
        ".desvios<-function(v,escala){v<-unclass(v);x<-cov2cor(v);"
        "diag(x)<-sqrt(diag(v))/escala;x}");
  }
  void TearDown() override {
    RCon.reset();
    misdatos = datos_;
    LibreriaBIOBASEYMULTTESTDisponible = correcciones_;
    SesionDeR::TearDown();
  }
  TRConnector& R() { return *RCon; }
  // The R object's cells, row after row.
  std::vector<double> DeR(const std::string& expresion) {
    return R().getDoubleVector("as.vector(t(as.matrix(" + expresion + ")))");
  }
  // The table after the title against the R object, from column `desde` of the document.
  void Comparar(const TResultado& d, const std::string& titulo, const std::string& expresion,
                std::size_t desde = 1, int vez = 1) {
    const FilasDeTabla t = TablaTras(d, titulo, vez);
    ASSERT_FALSE(t.empty()) << titulo;
    Iguales(Numeros(t, desde), DeR(expresion), titulo);
  }
  // The names of the R workspace, sorted here (R's order depends on the locale).
  // The type III table and its title, which a report with marginal tests leaves for its
  // caller, removed.
  void QuitarTablaTipoIII() {
    EXPECT_TRUE(R().booleanEvaluate("exists(\"tablaAnovaIII\")&&exists(\"TitulotablaAnovaIII\")"));
    R().ENR("rm(tablaAnovaIII,TitulotablaAnovaIII)");
  }
  Lineas ObjetosDeR() {
    Lineas nombres = R().getStringVector("ls()");
    std::sort(nombres.begin(), nombres.end());
    return nombres;
  }
  // None of the temporary files the printers write is left.
  void SinArchivosTemporales() {
    for (const char* archivo :
         {"miLMEOutput.txt", "mcoffunvar.txt", "ExtraerCorrelacioneDesestructurada.txt"})
      EXPECT_FALSE(fs::Existe(RUTATEMPORAL + archivo)) << archivo;
  }

  prueba::UiDePrueba ui;

 private:
  std::string datos_;
  bool correcciones_ = false;
};

TEST_F(MixedModelReport, LmeReportHoldsRsValuesAndTheMarginalTestsTakeTwoCalls) {
  R().ENR("R.data1<-as.data.frame(nlme::Orthodont)");
  R().ENR(
      "mlm.modelo1<-lme(distance~age+Sex,data=R.data1,random=list(Subject=pdSymm(~age)),"
      "method=\"REML\")");
  misdatos = "R.data1";
  const Lineas antes = ObjetosDeR();
  TResultado d;
  MostrarResultadosDeR("mlm.modelo1", "lme", false, d, Todo(true));

  EXPECT_TRUE(Tiene(d, "Resultados para el modelo: mlm.modelo1"));
  EXPECT_TRUE(Tiene(d, "Variable dependiente: distance"));
  EXPECT_TRUE(Tiene(d, "AIC y BIC menores implica mejor"));
  const FilasDeTabla ajuste = TablaTras(d, "Medidas de ajuste del modelo");
  EXPECT_EQ(Cabecera(ajuste), (Lineas{"N", "AIC", "BIC", "logLik", "Sigma", "R2_0", "R2_1"}));
  Iguales(Numeros(ajuste, 0),
          DeR("c(108,summary(mlm.modelo1)$AIC,summary(mlm.modelo1)$BIC,"
              "summary(mlm.modelo1)$logLik,summary(mlm.modelo1)$sigma,RSquare(mlm.modelo1))"),
          "ajuste");

  Comparar(d, "Pruebas de hipótesis marginales" + std::string("mlm.modelo1"),
           ".conCorrecciones(anova(mlm.modelo1,type=\"marginal\"))");
  Comparar(d, "Pruebas de hipótesis secuenciales", ".conCorrecciones(anova(mlm.modelo1))");
  Comparar(d, "Pruebas de hipótesis tipo III - prueba",
           ".conCorrecciones(type3anova(mlm.modelo1,R.data1))");
  Comparar(d, "Efectos fijos", ".conCorrecciones(summary(mlm.modelo1)$tTable)");
  EXPECT_EQ(Cabecera(TablaTras(d, "Efectos fijos")),
            (Lineas{"", "Value", "Std.Error", "DF", "t-value", "p-value", "p-valor Bf",
                    "p-valor Sk", "p-valor BH", "p-valor BY"}));
  Comparar(d, kItemsFijos[4], "mlm.modelo1$varFix");
  Comparar(d, kItemsFijos[5], "summary(mlm.modelo1)$corFixed");
  Comparar(d, kItemsFijos[6], "intervals(mlm.modelo1,which=\"fixed\")$fixed");

  // The random part: deviations on the diagonal, correlations off it.
  EXPECT_TRUE(Tiene(d, "Parámetros de los efectos aleatorios"));
  EXPECT_TRUE(Tiene(d, "Modelo de covarianzas de los efectos aleatorios: pdSymm"));
  EXPECT_TRUE(Tiene(d, "Formula: ~age|Subject"));
  Comparar(d, "Desvíos estándares y correlaciones", ".desvios(getVarCov(mlm.modelo1),1)");
  Comparar(d, "Coeficientes (BLUP) de los efectos aleatorios (~age|Subject)", "ranef(mlm.modelo1)");
  Comparar(d, "Formula: ~age|Subject", "intervals(mlm.modelo1)$reStruct$Subject", 1, 2);
  Comparar(d, "Intervalo de confianza (95%) para sigma", "t(intervals(mlm.modelo1)$sigma)");
  EXPECT_FALSE(Tiene(d, "Estructura de correlación"));
  EXPECT_FALSE(Tiene(d, "Estructura de varianzas"));
  QuitarTablaTipoIII();
  EXPECT_EQ(ObjetosDeR(), antes);
  SinArchivosTemporales();

  // Relative to the residual deviation.
  TResultado relativo;
  MostrarEstructuraAleatoria("mlm.modelo1", relativo, true);
  Comparar(relativo, "Desvíos estándares relativos al residual y correlaciones",
           ".desvios(getVarCov(mlm.modelo1),mlm.modelo1$sigma)");
  EXPECT_EQ(ObjetosDeR(), antes);

  // Without the corrections item, or with it unchecked, no adjusted columns anywhere.
  OpcionesDelInforme sinItem = Todo(false);
  OpcionesDelInforme desmarcado = Todo(true);
  desmarcado.clMostrar[2].marcado = false;
  for (const OpcionesDelInforme* o : {&sinItem, &desmarcado}) {
    TResultado sin;
    MostrarResultadosDeR("mlm.modelo1", "lme", false, sin, *o);
    EXPECT_FALSE(Tiene(sin, "Cp-valor Bf"));
    EXPECT_EQ(Cabecera(TablaTras(sin, "Efectos fijos")).size(), 6u);
  }
  QuitarTablaTipoIII();
  // A single p-value gets no adjusted columns.
  R().ENR("tabla<-data.frame(x=1,p=0.2)");
  AgregarPValoresAjustadosPorBH();
  EXPECT_EQ(R().intEvaluate("ncol(tabla)"), 2);
  R().ENR("rm(tabla)");

  // Nothing but the defaults: the fit measures and the type III table.
  TResultado minimo;
  MostrarResultadosDeR("mlm.modelo1", "lme", false, minimo, {});
  EXPECT_FALSE(TablaTras(minimo, "Pruebas de hipótesis tipo III - prueba").empty());
  EXPECT_EQ(prueba::TablasDe(minimo).size(), 3u);  // fit, type III, random part

  // Sum-to-zero contrasts: the type III title, and the report ends there leaving its table.
  R().ENR(
      "mlm.modelo2<-lme(distance~age+Sex,data=R.data1,random=list(Subject=pdSymm(~age)),"
      "contrasts=list(Sex=\"contr.sum\"))");
  const Lineas antes2 = ObjetosDeR();
  TResultado tipoIII;
  MostrarResultadosDeR("mlm.modelo2", "lme", false, tipoIII, Todo(false));
  Comparar(tipoIII, "Pruebas de hipótesis marginales (SC tipo III)",
           "anova(mlm.modelo2,type=\"marginal\")");
  EXPECT_EQ(prueba::TablasDe(tipoIII).size(), 2u);
  EXPECT_EQ(R().stringEvaluate("TitulotablaAnovaIII"),
            "Pruebas de hipótesis marginales (SC tipo III)");
  R().ENR("rm(TitulotablaAnovaIII,tablaAnovaIII)");
  EXPECT_EQ(ObjetosDeR(), antes2);

  // Without the support scripts the report ends with the connector's error.
  DefaultPath = c.Ruta("programa/");
  TResultado fallo;
  try {
    MostrarResultadosDeR("mlm.modelo1", "lme", false, fallo, Todo(false));
    ADD_FAILURE() << "the report ran without lsmeans.r";
  } catch (const ErrorCorvana& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Error (source(", 0), 0u) << e.what();
  }
}

TEST_F(MixedModelReport, CorrelationStructuresAndVarianceFunctionsHoldRsParameters) {
  R().ENR("R.data2<-as.data.frame(nlme::Ovary)");
  R().ENR(
      "mlm.modelo1<-gls(follicles~sin(2*pi*Time)+cos(2*pi*Time),R.data2,"
      "correlation=corAR1(form=~1|Mare))");
  misdatos = "R.data2";
  const Lineas antes = ObjetosDeR();
  TResultado ar1;
  MostrarResultadosDeR("mlm.modelo1", "gls", false, ar1, Todo(false));
  EXPECT_TRUE(Tiene(ar1, "Estructura de correlación"));
  EXPECT_TRUE(Tiene(ar1, "Modelo de correlación: AR(1)"));
  EXPECT_TRUE(Tiene(ar1, "Formula: ~ 1 | Mare"));
  const FilasDeTabla phi = TablaTras(ar1, "Parámetros del modelo");
  ASSERT_EQ(phi.size(), 2u);
  EXPECT_EQ(phi[1][0], "CPhi");
  EXPECT_NEAR(Numeros(phi, 1)[0],
              R().doubleEvaluate("coef(mlm.modelo1$modelStruct$corStruct,unconstrained=FALSE)"),
              1e-11);
  Comparar(ar1, "Intervalos de confianza(95%) para los parámetros de la función de correlación",
           "intervals(mlm.modelo1)$corStruct");
  Comparar(ar1, "Intervalos de confianza (95%) para los parámetros de los efectos fijos",
           "intervals(mlm.modelo1)$coef");
  EXPECT_FALSE(Tiene(ar1, "Parámetros de los efectos aleatorios"));
  EXPECT_FALSE(Tiene(ar1, "Estructura de varianzas"));
  QuitarTablaTipoIII();
  EXPECT_EQ(ObjetosDeR(), antes);
  SinArchivosTemporales();

  // A spatial structure adds its metric.
  R().ENR(
      "mlm.modelo2<-gls(yield~variety-1,as.data.frame(nlme::Wheat2),"
      "correlation=corExp(form=~latitude+longitude))");
  TResultado exponencial;
  MostrarEstructuradeCorrelacion("mlm.modelo2", exponencial);
  EXPECT_TRUE(Tiene(exponencial, "Metrica: euclidean"));
  const FilasDeTabla rango = TablaTras(exponencial, "Parámetros del modelo");
  ASSERT_EQ(rango.size(), 2u);
  EXPECT_EQ(rango[1][0], "Crange");
  Iguales(Numeros(rango, 1), DeR("coef(mlm.modelo2$modelStruct$corStruct,unconstrained=FALSE)"),
          "range");

  // An unstructured one: the matrix of one subject, its columns the covariate values.
  R().ENR(
      "mlm.modelo3<-gls(distance~age+Sex,as.data.frame(nlme::Orthodont),"
      "correlation=corSymm(form=~1|Subject))");
  TResultado simetrica;
  MostrarEstructuradeCorrelacion("mlm.modelo3", simetrica);
  const std::vector<FilasDeTabla> matrices = prueba::TablasDe(simetrica);
  ASSERT_EQ(matrices.size(), 1u);
  EXPECT_EQ(Cabecera(matrices[0]), (Lineas{"0", "1", "2", "3"}));
  Iguales(Numeros(matrices[0], 0), DeR("corMatrix(mlm.modelo3$modelStruct$corStruct)[[1]]"),
          "corSymm");

  // A varComb of a varIdent by groups and a varPower: two blocks in that order.
  R().ENR(
      "mlm.modelo4<-lme(weight~Time*Diet,as.data.frame(nlme::BodyWeight),random=~1|Rat,"
      "weights=varComb(varIdent(form=~1|Diet),varPower()))");
  TResultado varianzas;
  MostrarFuncionDeVarianzas("mlm.modelo4", varianzas);
  EXPECT_TRUE(Tiene(varianzas, "Modelo de varianzas: varIdent"));
  EXPECT_TRUE(Tiene(varianzas, "Formula: ~ 1 | Diet"));
  const FilasDeTabla ident = TablaTras(varianzas, "Parámetros de la función de varianza", 1);
  EXPECT_EQ(Cabecera(ident), (Lineas{"Parámetro", "Estim"}));
  EXPECT_EQ(R().getStringVector("attributes(mlm.modelo4$modelStruct$varStruct$A)$groupNames"),
            (Lineas{ident[1][0].substr(1), ident[2][0].substr(1), ident[3][0].substr(1)}));
  Iguales(Numeros(ident, 1),
          DeR("coef(mlm.modelo4$modelStruct$varStruct$A,unconstrained=FALSE,allCoef=TRUE)"),
          "varIdent");
  const FilasDeTabla potencia = TablaTras(varianzas, "Parámetros de la función de varianza", 2);
  EXPECT_TRUE(Tiene(varianzas, "Modelo de varianzas: varPower"));
  Iguales(Numeros(potencia, 1),
          DeR("coef(mlm.modelo4$modelStruct$varStruct$B,unconstrained=FALSE)"), "varPower");

  // varFixed has only its header; varConstPower gives exp(const) and the power.
  R().ENR(
      "set.seed(3);R.data5<-data.frame(x=runif(60,1,10));"
      "R.data5$y<-1+R.data5$x+rnorm(60,sd=2+0.3*R.data5$x^1.2);"
      "mlm.modelo5<-gls(y~x,R.data5,weights=varComb(varFixed(~x),varConstPower(form=~x)))");
  TResultado constantes;
  MostrarFuncionDeVarianzas("mlm.modelo5", constantes);
  EXPECT_TRUE(Tiene(constantes, "Modelo de varianzas: varFixed"));
  EXPECT_TRUE(Tiene(constantes, "Formula: ~ x"));
  const std::vector<FilasDeTabla> tablas = prueba::TablasDe(constantes);
  ASSERT_EQ(tablas.size(), 1u);
  EXPECT_EQ(Cabecera(tablas[0]), (Lineas{"Const", "Power"}));
  Iguales(Numeros(tablas[0], 0),
          DeR("c(exp(mlm.modelo5$modelStruct$varStruct$B$const),"
              "mlm.modelo5$modelStruct$varStruct$B$power)"),
          "varConstPower");
  EXPECT_EQ(ObjetosDeR(), (Lineas{"R.data2", "R.data5", "mlm.modelo1", "mlm.modelo2", "mlm.modelo3",
                                  "mlm.modelo4", "mlm.modelo5"}));
  SinArchivosTemporales();
}

TEST_F(MixedModelReport, LmFitsNestedAndCrossedLabelsAndIntervalsThatFail) {
  R().ENR("R.data3<-warpbreaks");
  R().ENR("mlm.modelo1<-lm(breaks~wool*tension,data=R.data3)");
  misdatos = "R.data3";
  const Lineas antes = ObjetosDeR();
  OpcionesDelInforme marginales = Todo(true);
  marginales.clMostrar[0].marcado = false;
  TResultado lineal;
  MostrarResultadosDeR("mlm.modelo1", "lm", false, lineal, marginales);
  Iguales(Numeros(TablaTras(lineal, "Medidas de ajuste del modelo"), 0),
          DeR("c(mlm.modelo1$df.residual+mlm.modelo1$rank,AIC(mlm.modelo1),BIC(mlm.modelo1),"
              "logLik(mlm.modelo1),summary(mlm.modelo1)$sigma,summary(mlm.modelo1)$r.squared)"),
          "ajuste lm");
  // Marginal tests asked of an lm fit print the sequential table.
  EXPECT_FALSE(Tiene(lineal, "Pruebas de hipótesis marginalesmlm.modelo1"));
  Comparar(lineal, "Pruebas de hipótesis secuenciales", ".conCorrecciones(anova(mlm.modelo1))");
  Comparar(lineal, "Efectos fijos", ".conCorrecciones(summary(mlm.modelo1)$coefficients)");
  Comparar(lineal, "Intervalos de confianza (95%) para los parámetros de los efectos fijos",
           "local({k<-summary(mlm.modelo1)$coefficients;q<-qt(0.975,mlm.modelo1$df.residual);"
           "cbind(k[,1],k[,1]-q*k[,2],k[,1]+q*k[,2])})");
  Comparar(lineal, kItemsFijos[4], "vcov(mlm.modelo1)");
  Comparar(lineal, kItemsFijos[5], "cov2cor(vcov(mlm.modelo1))");
  EXPECT_FALSE(Tiene(lineal, "Parámetros de los efectos aleatorios"));
  EXPECT_FALSE(Tiene(lineal, "Estructura de correlación"));
  EXPECT_FALSE(Tiene(lineal, "Estructura de varianzas"));
  EXPECT_TRUE(Tiene(lineal, "El intervalo no pudo estimarse"));
  EXPECT_EQ(ObjetosDeR(), antes);

  // Three nested levels with their own variances.
  R().ENR(
      "set.seed(7);R.data4<-expand.grid(rep=1:3,c=1:2,b=1:3,a=1:4);"
      "for (f in c(\"a\",\"b\",\"c\")) R.data4[[f]]<-factor(R.data4[[f]]);rm(f);"
      "ia<-as.integer(R.data4$a);ib<-(ia-1)*3+as.integer(R.data4$b);"
      "ic<-(ib-1)*2+as.integer(R.data4$c);"
      "R.data4$y<-10+rnorm(4,sd=3)[ia]+rnorm(12,sd=2)[ib]+rnorm(24,sd=1.5)[ic]+"
      "rnorm(nrow(R.data4),sd=0.5);rm(ia,ib,ic);R.data4$.U.<-factor(1)");
  R().ENR("mlm.modelo2<-lme(y~1,random=~1|a/b/c,data=R.data4)");
  misdatos = "R.data4";
  OpcionesDelInforme aleatorios;
  aleatorios.clbOpcionesMostrarEfectosAleatorios.assign(5, true);
  TResultado anidado;
  MostrarResultadosDeR("mlm.modelo2", "lme", false, anidado, aleatorios);
  for (const char* titulo :
       {"Formula: ~1|a", "Formula: ~1|b Dentro a", "Formula: ~1|c Dentro b Dentro a"})
    EXPECT_EQ(TablaTras(anidado, titulo, 2).size(), 2u) << titulo;  // the interval table
  Comparar(anidado, "Formula: ~1|c Dentro b Dentro a", "intervals(mlm.modelo2)$reStruct$c", 1, 2);
  Comparar(anidado, "Coeficientes (BLUP) de los efectos aleatorios (~1|b in a)",
           "ranef(mlm.modelo2)$b");
  Comparar(anidado, "Coeficientes (BLUP) de los efectos aleatorios (~1|c in b in a)",
           "ranef(mlm.modelo2)$c");
  Comparar(anidado, "Coeficientes (BLUP) de los efectos aleatorios (~1|a)", "ranef(mlm.modelo2)$a");
  EXPECT_EQ(Cabecera(TablaTras(anidado, "Coeficientes (BLUP) de los efectos aleatorios (~1|a)")),
            (Lineas{"", "BLUP"}));

  // A crossed model written with the one-level factor: no "|.U." anywhere.
  R().ENR("mlm.modelo3<-lme(y~1,random=list(.U.=pdIdent(~a-1)),data=R.data4)");
  TResultado cruzado;
  MostrarResultadosDeR("mlm.modelo3", "lme", false, cruzado, aleatorios);
  EXPECT_TRUE(Tiene(cruzado, "Formula: ~a - 1"));
  // Its one group's four BLUPs, transposed into a column.
  const std::string blups = "Coeficientes (BLUP) de los efectos aleatorios (~a - 1)";
  EXPECT_EQ(Cabecera(TablaTras(cruzado, blups)), (Lineas{"", "BLUP"}));
  Comparar(cruzado, blups, "t(ranef(mlm.modelo3))");
  for (const std::string& linea : cruzado.Lineas())
    EXPECT_EQ(linea.find(".U."), std::string::npos) << linea;

  // Intervals that cannot be had: their messages, and the report goes on to the BLUPs.
  R().ENR("mlm.modelo2$apVar<-\"Non-positive definite approximate variance-covariance\"");
  TResultado sinIntervalos;
  MostrarResultadosDeR("mlm.modelo2", "lme", false, sinIntervalos, aleatorios);
  EXPECT_TRUE(Tiene(sinIntervalos, "Los intervalos no pudieron estimarse"));
  EXPECT_TRUE(Tiene(sinIntervalos, "El intervalo no pudo estimarse"));
  EXPECT_FALSE(TablaTras(sinIntervalos, "Coeficientes (BLUP) de los efectos aleatorios (~1|b in a)")
                   .empty());
  EXPECT_EQ(ObjetosDeR(),
            (Lineas{"R.data3", "R.data4", "mlm.modelo1", "mlm.modelo2", "mlm.modelo3"}));
  SinArchivosTemporales();
}

}  // namespace mixed_model_report_test
}  // namespace corvana
