#include "r/mixed/mixed_model_report.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "analysis/result_document.h"
#include "core/platform/file_system.h"
#include "core/platform/text_file.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "r/coefficient_labels.h"
#include "r/mixed/mixed_model_globals.h"
#include "r/mixed/mixed_session_cleanup.h"
#include "r/mixed/model_structure_report.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"
#include "r/r_object_display.h"
#include "texts/mixed.h"

namespace corvana {

namespace {

constexpr const char* kInformeCaptura = "miLMEOutput.txt";
// How summary() prints a structure the model does not have.
constexpr const char* kInformeEstructuraAusente = "     0   NULL   NULL ";

std::string InformeTexto(IdTexto id) { return std::string(TextoDe(id)); }

// The folder of the R support scripts, in R's form.
std::string InformeCarpetaDeScripts() { return WinPathToRPath(DefaultPath) + "RSources"; }

void InformeFuente(TRConnector& r, const std::string& script) {
  r.ENR("source(" + LiteralDeR(InformeCarpetaDeScripts() + "/" + script) + ")");
}

// A table of the R object with row names, titled.
void InformeTabla(const std::string& titulo, const std::string& objeto, TResultado& resultado) {
  mostrarUnDataFrame(titulo, objeto, resultado, true, false);
}

// The text without any occurrence of the piece.
std::string InformeSinTrozo(std::string texto, const std::string& trozo) {
  for (std::size_t k = texto.find(trozo); k != std::string::npos; k = texto.find(trozo, k))
    texto.erase(k, trozo.size());
  return texto;
}

// The title of a level without the one-level factor of crossed effects.
std::string InformeSinNivelUnico(const std::string& texto, const std::string& palabra) {
  return InformeSinTrozo(InformeSinTrozo(texto, palabra + " .U."), "|.U.");
}

std::string InformeNoventaYCinco(IdTexto plantilla) { return Formatear(plantilla, "95", "%"); }

void InformeCorrecciones(const OpcionesDelInforme& opciones) {
  if (opciones.Marcado(TextoDe(Texto::MixCorreccionesDePValores))) AgregarPValoresAjustadosPorBH();
}

// Whether the structure (corStruct or varStruct) of the model is present: its summary as
// captured in the file, and the component itself.
bool InformeEstructuraPresente(TRConnector& r, const std::string& mimodelo,
                               const std::string& componente, const std::string& captura) {
  const std::string objeto = mimodelo + "$modelStruct$" + componente;
  r.ENR("capture.output(summary(" + objeto + "),file=" + LiteralDeR(WinPathToRPath(captura)) + ")");
  const std::optional<ArchivoDeTexto> archivo = LeerArchivoDeTexto(captura);
  if (archivo && archivo->lineas.size() > 1 && archivo->lineas[1] == kInformeEstructuraAusente)
    return false;
  return !r.booleanEvaluate("is.null(" + objeto + ")");
}

// The intervals of a structure (steps of the correlation and variance functions): protected,
// the title and a subtitle saying they could not be estimated when they fail.
void InformeIntervalosDeEstructura(TRConnector& r, const std::string& mimodelo,
                                   const std::string& componente,
                                   const std::vector<std::string>& lectura,
                                   const std::string& titulo, bool pedido, TResultado& resultado) {
  try {
    if (pedido && r.booleanEvaluate("!is.null(intervals(" + mimodelo + ")$" + componente + ")")) {
      for (const std::string& orden : lectura) r.ENR(orden);
      InformeTabla(titulo, "tabla", resultado);
    }
  } catch (const std::exception&) {
    if (!pedido) return;
    resultado.Title(titulo);
    resultado.SubTitle(InformeTexto(Texto::MixIntervalosNoEstimados));
  }
}

void InformeMedidasDeAjuste(TRConnector& r, const std::string& mimodelo,
                            const std::string& miprocedimiento, TResultado& resultado) {
  const std::string& m = mimodelo;
  if (miprocedimiento == "lm") {
    r.ENR("N<-" + m + "$df.residual+" + m + "$rank");
    r.ENR("tabla<-as.data.frame(t(as.matrix(c(\"N\"=N,\"AIC\"=AIC(" + m + "),\"BIC\"=BIC(" + m +
          "),\"logLik\"=logLik(" + m + "),\"Sigma\"=s$sigma,RSquare(" + m + ")))))");
  } else {
    r.ENR("N<-" + m + "$dim$N");
    r.ENR(
        "tabla<-as.data.frame(t(as.matrix(c(\"N\"=N,\"AIC\"=s$AIC,\"BIC\"=s$BIC,"
        "\"logLik\"=s$logLik,\"Sigma\"=s$sigma,RSquare(" +
        m + ")))))");
  }
  r.ENR("for (i in (1:ncol(tabla))) tabla[,i]=as.numeric(tabla[,i])");
  r.ENR("tabla$N<-as.integer(tabla$N)");
  r.ENR("rm(N)");
  r.ENR("rm(i)");  // the loop's variable, which nothing later removes for lm and gls fits
  mostrarUnDataFrame(InformeTexto(Texto::MixMedidasDeAjuste), "tabla", resultado, false, false);
  resultado.footnote(InformeTexto(Texto::MixAICyBICMenores));
}

// The fixed-part sections after the tests: coefficients, their covariance and correlation
// matrices and their intervals.
void InformeParteFija(TRConnector& r, const std::string& m, const std::string& miprocedimiento,
                      TResultado& resultado, const OpcionesDelInforme& opciones) {
  if (opciones.Marcado(TextoDe(Texto::MixCoeficientesFijos))) {
    r.ENR(miprocedimiento == "lm" ? "tabla<-as.data.frame(s$coefficients)"
                                  : "tabla<-as.data.frame(s$tTable)");
    InformeCorrecciones(opciones);
    InformeTabla(InformeTexto(Texto::MixEfectosFijos), "tabla", resultado);
  }
  const std::string covarianzas = InformeTexto(Texto::MixMatrizDeCovarianzasFija);
  if (opciones.Marcado(covarianzas)) {
    if (miprocedimiento == "lme") {
      r.ENR("tabla<-as.data.frame(s$varFix)");
    } else if (miprocedimiento == "gls") {
      r.ENR("tabla<-as.data.frame(s$varBeta)");
    } else {
      // summary.lm keeps the unscaled matrix (s$cov reads s$cov.unscaled) and its
      // coefficients as a matrix, whose names() are empty: scaled by sigma squared and
      // named by the coefficients' row names.
      r.ENR("tabla<-as.data.frame(s$cov.unscaled*s$sigma^2)");
      r.ENR("colnames(tabla)=rownames(s$coefficients)");
      r.ENR("rownames(tabla)=rownames(s$coefficients)");
    }
    InformeTabla(covarianzas, "tabla", resultado);
  }
  const std::string correlaciones = InformeTexto(Texto::MixMatrizDeCorrelacionFija);
  if (opciones.Marcado(correlaciones)) {
    if (miprocedimiento == "lm") {
      r.ENR("tabla<-as.data.frame(diag(1/sqrt(diag(s$cov)))%*%s$cov%*%diag(1/sqrt(diag(s$cov))))");
      r.ENR("colnames(tabla)=colnames(s$cov)");
      r.ENR("rownames(tabla)=rownames(s$cov)");
    } else if (miprocedimiento == "gls") {
      r.ENR("tabla<-as.data.frame(s$corBeta)");
    } else {
      r.ENR("tabla<-as.data.frame(s$corFixed)");
    }
    InformeTabla(correlaciones, "tabla", resultado);
  }
  const std::string intervalos = InformeTexto(Texto::MixIntervalosParteFija);
  if (!opciones.Marcado(intervalos)) return;
  if (miprocedimiento == "lme") {
    r.ENR("tabla<-as.data.frame(intervals(" + m + ",which=\"fixed\")$fixed)");
    InformeTabla(intervalos, "tabla", resultado);
    return;
  }
  if (miprocedimiento == "gls") {
    r.ENR("tabla<-as.data.frame(intervals(" + m + ")$coef)");
  } else {
    r.ENR("tabla<-data.frame(cbind(s$coefficients[,1],s$coefficients[,1]-qt(0.975," + m +
          "$df)*s$coefficients[,2],s$coefficients[,1]+qt(0.975," + m + "$df)*s$coefficients[,2]))");
    r.ENR("colnames(tabla)=c(" + LiteralDeR(InformeTexto(Texto::MixEst)) + "," +
          LiteralDeR(InformeTexto(Texto::MixLI) + "(95%)") + "," +
          LiteralDeR(InformeTexto(Texto::MixLS) + "(95%)") + ")");
  }
  InformeTabla(InformeNoventaYCinco(Texto::MixIntervalosEfectosFijos), "tabla", resultado);
}

// Intervals of the random part, one table per grouping level; protected after its titles.
void InformeIntervalosAleatorios(TRConnector& r, const std::string& m, TResultado& resultado) {
  resultado.SubTitle("");
  resultado.Title(InformeNoventaYCinco(Texto::MixIntervalosEfectosAleatorios));
  resultado.SubTitle("");
  const std::string dentro = InformeTexto(Texto::MixDentro);
  try {
    std::vector<std::string> vistos;
    r.ENR("re<-" + m + "$modelStruct$reStruct");
    r.ENR("ri<-intervals(" + m + ")$reStruct");
    const int n = r.intEvaluate("length(ri)");
    for (int i = 1; i <= n; ++i) {
      r.ENR("tabla<-as.data.frame(ri[" + std::to_string(i) + "])");
      const std::string grupo = r.stringEvaluate("names(ri)[" + std::to_string(i) + "]");
      r.ENR("sa=colnames(tabla)");
      std::vector<std::string> sa = r.getStringVector("sa");
      for (std::string& nombre : sa) nombre.erase(0, grupo.size() + 1);
      r.setStringVector("sa", sa);
      r.ENR("colnames(tabla)=sa");
      r.ENR("rm(sa)");
      const std::string j = std::to_string(n - i + 1);
      const std::string formula = Leerformula("re[" + j + "]");
      std::string nivel = r.stringEvaluate("names(re[" + j + "])");
      r.ENR("sa=rownames(tabla)");
      try {
        limpliarlista("nr", "sa", formula);
        r.ENR("rownames(tabla)=nr");
      } catch (const std::exception&) {  // the rows keep R's names
      }
      r.ENR("colnames(tabla)=c(" + LiteralDeR(InformeTexto(Texto::MixLI) + "(95%)") + "," +
            LiteralDeR(InformeTexto(Texto::MixEst)) + "," +
            LiteralDeR(InformeTexto(Texto::MixLS) + "(95%)") + ")");
      r.ENR("rm(nr)");
      r.ENR("rm(sa)");
      nivel = EtiquetaDeNivelAnidado(vistos, nivel, dentro);
      const std::string titulo =
          InformeSinNivelUnico(Formatear(Texto::MixFormula, formula + "|" + nivel), dentro);
      mostrarUnDataFrame(titulo, "tabla", resultado, true, true);
    }
    r.ENR("rm(re)");
    r.ENR("rm(ri)");
  } catch (const std::exception&) {
    resultado.SubTitle(InformeTexto(Texto::MixIntervalosNoEstimados));
    // What the step made before it failed goes, as it would have at its end.
    r.ENR("rm(list=intersect(c(\"re\",\"ri\",\"sa\",\"nr\"),ls()))");
  }
}

// The BLUPs of every grouping level.
void InformeBLUPs(TRConnector& r, const std::string& m, TResultado& resultado) {
  r.ENR("r<-" + m + "$modelStruct$reStruct");
  r.ENR("re<-ranef(" + m + ")");
  const int niveles = r.intEvaluate("attributes(re)$level");
  std::vector<std::string> vistos;
  const auto renombrarIntercepto = [&r] {
    r.ENR("colnames(tabla)<-gsub(\"X.Intercept\",\".Intercept\",colnames(tabla))");
    r.ENR("colnames(tabla)<-gsub(\".Intercept.\",\"Intercept\",colnames(tabla))");
  };
  // Labels the columns by the terms of the level's formula; returns that formula.
  const auto etiquetarColumnas = [&r, &m](int j) {
    r.ENR("r<-" + m + "$modelStruct$reStruct");
    r.ENR("sa=colnames(tabla)");
    const std::string formula = Leerformula("r[" + std::to_string(j) + "]");
    limpliarlista("nr", "sa", formula);
    r.ENR("colnames(tabla)=nr");
    return formula;
  };
  const std::string transponer =
      "if (nrow(as.data.frame(tabla))<ncol(as.data.frame(tabla))) "
      "tabla<-as.data.frame(t(tabla))";
  const std::string titulo = InformeTexto(Texto::MixCoeficientesBLUP);
  if (niveles > 1) {
    for (int i = 1; i <= niveles; ++i) {
      const std::string k = std::to_string(i);
      r.ENR("mdf<-re[" + k + "]");
      r.ENR("p<-print(mdf)");
      r.ENR("tabla<-as.data.frame(p)");
      r.ENR("colnames(tabla)<-gsub(paste(names(p),\".\",sep=\"\"),\"\",colnames(tabla))");
      renombrarIntercepto();
      const std::string nivel =
          EtiquetaDeNivelAnidado(vistos, r.stringEvaluate("names(re[" + k + "])"), "in");
      const std::string formula = etiquetarColumnas(niveles - i + 1);
      const std::string texto = InformeSinNivelUnico(formula + "|" + nivel, "in");
      r.ENR(transponer);
      r.ENR("if (ncol(as.data.frame(tabla))==1) colnames(tabla)=c(\"BLUP\")");
      InformeTabla(Formatear(titulo, texto), "tabla", resultado);
    }
  } else {
    r.ENR("tabla<-re");
    renombrarIntercepto();
    const std::string nivel = r.stringEvaluate("attributes(re)$grpNames");
    const std::string formula = etiquetarColumnas(1);
    const std::string texto = InformeSinTrozo(formula + "|" + nivel, "|.U.");
    r.ENR(transponer);
    r.ENR("if (ncol(tabla)==1) colnames(tabla)=c(\"BLUP\")");
    InformeTabla(Formatear(titulo, texto), "tabla", resultado);
  }
  for (const char* objeto : {"sa", "nr", "r", "p", "r", "re", "mdf"})
    r.ENR(std::string("rm(") + objeto + ")");
}

void InformeIntervaloDeSigma(TRConnector& r, const std::string& m, TResultado& resultado) {
  const std::string titulo = InformeNoventaYCinco(Texto::MixIntervaloSigma);
  try {
    r.ENR("tabla<-as.data.frame(t(intervals(" + m + ")$sigma))");
    r.ENR("rownames(tabla)=c(\"sigma\")");
    InformeTabla(titulo, "tabla", resultado);
  } catch (const std::exception&) {
    resultado.Title(titulo);
    resultado.SubTitle(InformeTexto(Texto::MixIntervaloNoEstimado));
  }
}

}  // namespace

std::string EtiquetaDeNivelAnidado(std::vector<std::string>& vistos, const std::string& nivel,
                                   const std::string& palabra) {
  std::size_t q = 0;
  while (q < vistos.size() && vistos[q] != nivel) ++q;
  if (q == vistos.size()) vistos.push_back(nivel);
  std::string etiqueta = nivel;
  for (std::size_t k = q; k-- > 0;) etiqueta += " " + palabra + " " + vistos[k];
  return etiqueta;
}

void AgregarPValoresAjustadosPorBH() {
  if (!LibreriaBIOBASEYMULTTESTDisponible) return;
  TRConnector& r = ConectorDeR();
  r.ENR("p<-tabla[,ncol(tabla)]");
  if (r.intEvaluate("length(p)") > 1) {
    r.ENR(
        "pFWER= mt.rawp2adjp(p, proc=c(\"Bonferroni\",\"SidakSS\", \"BH\", \"BY\"),na.rm = "
        "TRUE)");
    r.ENR("pAjustados=as.data.frame(pFWER$adjp[order(pFWER$index),])");
    r.ENR("pAjustados=pAjustados[,2:ncol(pAjustados)]");
    r.ENR("colnames(pAjustados)=paste(" + LiteralDeR(InformeTexto(Texto::MixPValor)) +
          ",c(\"Bf\",\"Sk\",\"BH\",\"BY\"))");
    r.ENR("rm(pFWER)");
    r.ENR("tabla=cbind(tabla,pAjustados)");
    r.ENR("rm(pAjustados)");
  }
  r.ENR("rm(p)");
}

void MostrarEstructuraAleatoria(const std::string& mimodelo, TResultado& resultado,
                                bool cbDesviosEstandaresRelativos) {
  TRConnector& r = ConectorDeR();
  const std::string dentro = InformeTexto(Texto::MixDentro);
  const std::string escala = cbDesviosEstandaresRelativos ? "" : "*sigmadelmodelo";
  resultado.Title(InformeTexto(Texto::MixParametrosAleatorios));
  r.ENR("r<-" + mimodelo + "$modelStruct$reStruct");
  r.ENR("sigmadelmodelo<-" + mimodelo + "$sigma");
  const int n = r.intEvaluate("length(r)");
  std::vector<std::string> vistos;
  for (int i = n; i >= 1; --i) {
    const std::string k = std::to_string(i);
    const std::string terminos = Leerformula("r[" + k + "]");
    const std::string nivel =
        EtiquetaDeNivelAnidado(vistos, r.stringEvaluate("names(r[" + k + "])"), dentro);
    std::string formula = terminos + "|" + nivel;
    const std::string clase = r.stringEvaluate("attributes(r[[" + k + "]])$class[1]");
    r.ENR("m<-as.matrix(r[[" + k + "]])");
    if (r.booleanEvaluate("!((dim(m)[1]==1)&(dim(m)[2]==1))")) {
      r.ENR("b<-diag((1/sqrt(diag(m))))");
      r.ENR("rr<-b%*%m%*%b");
      r.ENR("for (j in (1:ncol(rr))) rr[j,j]<-rr[j,j]*sqrt(m[j,j])" + escala);
      r.ENR("rm(j)");
      r.ENR("dimnames(rr)=dimnames(m)");
      if (r.booleanEvaluate("(sum(rr-diag(diag(rr)))==0)")) {
        r.ENR("mynames=colnames(rr)");
        r.ENR("rr=diag(rr)");
        r.ENR("names(rr)=mynames");
        r.ENR("b<-as.data.frame(matrix(rr,ncol=1),row.names=names(rr))");
        r.ENR("colnames(b)<-c(" + LiteralDeR(InformeTexto(Texto::MixDE)) + ")");
        r.ENR("rm(mynames)");
      } else {
        r.ENR("b<-as.data.frame(rr)");
      }
    } else {
      r.ENR("b<-(1/sqrt(m[1,1]))");
      r.ENR("rr<-b*m*b");
      r.ENR("rr<-rr*sqrt(m[1,1])" + escala);
      r.ENR("dimnames(rr)=dimnames(m)");
      r.ENR("b<-as.data.frame(rr)");
    }
    r.ENR("sa=rownames(b)");
    try {
      limpliarlista("nr", "sa", terminos);
      r.ENR("rownames(b)=nr");
      r.ENR("colnames(b)=nr");
    } catch (const std::exception&) {  // a one-column table keeps its "D.E." header
    }
    r.ENR("rm(nr)");
    formula = InformeSinNivelUnico(formula, dentro);
    // The header of the level (encabezamiento).
    resultado.SubTitle("");
    resultado.SubTitle(Formatear(Texto::MixModeloDeCovarianzas, clase));
    resultado.SubTitle(Formatear(Texto::MixFormula, InformeSinTrozo(formula, "|.U.")));
    mostrarUnDataFrame(InformeTexto(cbDesviosEstandaresRelativos ? Texto::MixDesviosRelativos
                                                                 : Texto::MixDesviosEstandares),
                       "b", resultado, true, true);
    resultado.SubTitle("");
  }
  for (const char* objeto : {"sa", "r", "m", "i", "j", "b", "rr", "sigmadelmodelo"})
    r.ENR(std::string("rm(") + objeto + ")");
}

void MostrarResultadosDeR(const std::string& mimodelo, const std::string& miprocedimiento,
                          bool /*literal*/, TResultado& resultado,
                          const OpcionesDelInforme& opciones) {
  TRConnector& r = ConectorDeR();
  const std::string& m = mimodelo;
  const std::string captura = RUTATEMPORAL + kInformeCaptura;
  InformeFuente(r, "lsmeans.r");
  resultado.Title(Formatear(Texto::MixResultadosParaElModelo, m));
  r.ENR("s<-summary(" + m + ")");
  const std::string dependiente = r.stringEvaluate("as.character(formula(" + m + ")[[2]])");
  resultado.SubTitle("");
  resultado.SubTitle(Formatear("%s: %s", InformeTexto(Texto::MixVariableDependiente), dependiente));
  if (opciones.cbBackwardelimination.value_or(false))
    resultado.SubTitle(Formatear("%s = %s", InformeTexto(Texto::MixEliminacionBackward),
                                 InformeTexto(Texto::MixSi)));

  InformeMedidasDeAjuste(r, m, miprocedimiento, resultado);

  const std::string marginales = InformeTexto(Texto::MixPruebasMarginales);
  const bool pideMarginales = opciones.Marcado(marginales);
  if (pideMarginales && miprocedimiento != "lm") {
    std::string titulo = marginales + m;
    bool salir = false;
    if (r.booleanEvaluate("length(" + m + "$contrasts)>0") &&
        r.booleanEvaluate("sum(" + m + "$contrasts[[1]][,1])==0")) {
      titulo = Formatear("%s %s", marginales, InformeTexto(Texto::MixSCTipoIII));
      salir = true;
    }
    r.ENR("tabla<-anova(" + m + ",type=\"marginal\")");
    InformeCorrecciones(opciones);
    r.ENR("tablaAnovaIII<-tabla");
    InformeTabla(titulo, "tablaAnovaIII", resultado);
    r.ENR("TitulotablaAnovaIII=" + LiteralDeR(titulo));
    if (salir) {
      // Only the type III table and its title stay for the caller.
      r.ENR("rm(s)");
      r.ENR("rm(tabla)");
      return;
    }
  }
  if (opciones.Marcado(TextoDe(Texto::MixPruebasSecuenciales)) ||
      (pideMarginales && miprocedimiento == "lm")) {
    r.ENR("tabla<-anova(" + m + ")");
    InformeCorrecciones(opciones);
    InformeTabla(InformeTexto(Texto::MixPruebasSecuenciales), "tabla", resultado);
  }
  InformeFuente(r, "lsmeans.r");
  InformeFuente(r, "type3anova.r");
  r.ENR("tabla<-type3anova(" + m + "," + misdatos + ")");
  InformeCorrecciones(opciones);
  InformeTabla(InformeTexto(Texto::MixPruebasTipoIII), "tabla", resultado);

  InformeParteFija(r, m, miprocedimiento, resultado, opciones);

  const bool lme = miprocedimiento == "lme";
  if (lme) MostrarEstructuraAleatoria(m, resultado, opciones.cbDesviosEstandaresRelativos);
  if (lme && opciones.MarcadaLaPosicion(1)) InformeIntervalosAleatorios(r, m, resultado);

  if (InformeEstructuraPresente(r, m, "corStruct", captura))
    MostrarEstructuradeCorrelacion(m, resultado);
  InformeIntervalosDeEstructura(
      r, m, "corStruct", {"tabla<-intervals(" + m + ")$corStruct", "tabla<-as.data.frame(tabla)"},
      InformeNoventaYCinco(Texto::MixIntervalosCorrelacion), opciones.MarcadaLaPosicion(2),
      resultado);
  if (InformeEstructuraPresente(r, m, "varStruct", captura))
    MostrarFuncionDeVarianzas(m, resultado);
  InformeIntervalosDeEstructura(
      r, m, "varStruct", {"tabla<-as.data.frame(intervals(" + m + ")$varStruct)"},
      InformeNoventaYCinco(Texto::MixIntervalosVarianza), opciones.MarcadaLaPosicion(3), resultado);

  if (lme && opciones.MarcadaLaPosicion(0)) InformeBLUPs(r, m, resultado);
  if (opciones.MarcadaLaPosicion(4)) InformeIntervaloDeSigma(r, m, resultado);

  r.ENR("rm(s)");
  r.ENR("rm(tabla)");
  fs::EliminarArchivo(captura);
}

}  // namespace corvana
