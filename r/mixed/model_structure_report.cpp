/*
 * Writes the correlation and variance structures of a fitted model into the result document. Both
 * public functions copy the structure into short-named R variables, read its class and formula,
 * and choose a layout by class. Parameters that R only prints are captured as text, parsed by a
 * generated R script into the data frame mdf, and displayed from there. The helpers communicate
 * through these R globals (a, c, s, p, msi, mdf), so the assignments must run before the helpers,
 * and the removals come last.
 */
#include "r/mixed/model_structure_report.h"

#include <exception>
#include <string>
#include <vector>

#include "analysis/result_document.h"
#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/whole_file.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/r_string_literal.h"
#include "r/r_bridge.h"
#include "r/r_commands.h"
#include "r/r_connector.h"
#include "r/r_object_display.h"
#include "texts/mixed.h"

namespace corvana {

namespace {

std::string EstructuraTexto(IdTexto id) { return std::string(TextoDe(id)); }

// Writes the lines as an R script of the temporary folder (R's working folder), sources it by
// its bare name and deletes it; the failure of the script raises unless it is to be ignored.
void EstructuraEjecutarScript(const std::string& nombre, const std::vector<std::string>& lineas,
                              bool ignorarFallo) {
  std::string texto;
  for (const std::string& linea : lineas) texto += linea + "\n";
  const std::string ruta = RUTATEMPORAL + nombre;
  // The guard is set up before the file is written, so the script is deleted after a failed write,
  // a failed source() and a normal return alike. It also outlives the source() call, which needs
  // the file in place.
  struct Borrado {
    std::string ruta;
    ~Borrado() { fs::EliminarArchivo(ruta); }
  } borrado{ruta};
  if (!EscribirArchivoAtomico(ruta, texto)) throw ErrorCorvana("Cannot write " + ruta);
  try {
    ConectorDeR().ENR("source(" + LiteralDeR(nombre) + ",encoding=\"UTF-8\")");
  } catch (const std::exception&) {
    // Only a failure of source() can be ignored; a script that could not be written has already
    // raised above, outside the try.
    if (!ignorarFallo) throw;
  }
}

// The lines that turn R's printout in `mdf` (a header line, then pairs of lines of names and
// values) into the vectors c1 (names) and c2 (values).
std::vector<std::string> EstructuraLecturaDePares() {
  // The first printed line is dropped, then lines are read two at a time, split at single spaces,
  // with the empty pieces left by padding discarded. A header followed by " Phi " and "0.5" gives
  // c1 = "Phi" and c2 = "0.5"; a printout wrapped over several pairs is appended pair by pair, so
  // names and values stay in step as long as no name contains a space.
  return {"mdf<-as.data.frame(mdf[2:nrow(mdf),])",
          "c1<-c();c2<-c()",
          "for (i in seq(1,nrow(mdf),2))",
          "{",
          "a<-as.character(mdf[i,])",
          "d=strsplit(a,split=\" \")[[1]];k=c()",
          "for (j in (1:length(d))){if (!(d[j]==\"\")) k<-c(k,d[j])}",
          "c1=c(c1,k)",
          "b<-as.character(mdf[i+1,])",
          "d=strsplit(b,split=\" \")[[1]];k=c()",
          "for (j in (1:length(d))){if (!(d[j]==\"\")) k<-c(k,d[j])}",
          "c2=c(c2,k)",
          "}"};
}

// The closing lines of that script: the types and names of the two columns, then clean-up.
void EstructuraCierreDePares(std::vector<std::string>& lineas) {
  // Expects mdf to have columns called c1 and c2 already. The values pass through as.character
  // first because as.numeric on a factor would return level codes, not the numbers. The loop
  // variables i and j are not removed here; the callers do that.
  lineas.insert(lineas.end(),
                {"mdf[,\"c1\"]=as.character(mdf[,\"c1\"])",
                 "mdf[,\"c2\"]=as.numeric(as.character(mdf[,\"c2\"]))",
                 "colnames(mdf)<-c(" + LiteralDeR(EstructuraTexto(Texto::MixParametro)) + "," +
                     LiteralDeR(EstructuraTexto(Texto::MixEstim)) + ")",
                 "rm(a);rm(d);rm(b);rm(b);rm(c1);rm(c2);rm(k)"});
}

// The flags of the correlation classes, as one list of R commands.
std::vector<std::string> EstructuraBanderas() {
  // Only the first, most specific class is compared, so at most one flag is true. The commands
  // need the structure in the R variable c.
  return {"corStructType<-class(c)[1]",
          "simetriacompuesta<-(corStructType==\"corCompSymm\")",
          "autoregresivo<-(corStructType==\"corAR1\")",
          "autoregresivoContinuo<-(corStructType==\"corCAR1\")",
          "desestructurada<-(corStructType==\"corSymm\")",
          "arma<-(corStructType==\"corARMA\")",
          "corexp<-(corStructType==\"corExp\")",
          "corGauss<-(corStructType==\"corGaus\")",
          "corLineal<-(corStructType==\"corLin\")",
          "corEsferica<-(corStructType==\"corSpher\")",
          "corRadio<-(corStructType==\"corRatio\")"};
}

// Reads the R variables a (attributes) and s (summary) that the caller has set from the structure.
void EstructuraEncabezamientoDeCorrelacion(TRConnector& r, TResultado& resultado) {
  resultado.Title(EstructuraTexto(Texto::MixEstructuraDeCorrelacion));
  resultado.SubTitle("");
  const std::string formula = r.stringEvaluate("paste(a$formula[1],a$formula[2])");
  const std::string nombre = r.stringEvaluate("attributes(s)$structName");
  resultado.SubTitle(Formatear(Texto::MixModeloDeCorrelacion, nombre));
  resultado.SubTitle(Formatear(Texto::MixFormula, formula));
}

// The printed parameters of the structure `c`, with all the digits that print(digits=12)
// gives (R's default print would keep only seven).
void MostrarParametrosCorrelacionSerial(TRConnector& r, TResultado& resultado) {
  r.ENR("mdf<-as.data.frame(capture.output(print(p,digits=12)))");
  std::vector<std::string> lineas = EstructuraLecturaDePares();
  lineas.push_back("mdf<-as.data.frame(cbind(c1,c2))");
  EstructuraCierreDePares(lineas);
  EstructuraEjecutarScript("mcoffunvar.txt", lineas, false);
  mostrarUnDataFrame(EstructuraTexto(Texto::MixParametrosDelModelo), "mdf", resultado, false, true);
  for (const char* objeto : {"mdf", "i", "j"}) r.ENR(std::string("rm(") + objeto + ")");
}

// Spatial structures also carry a distance metric among their attributes, shown above the same
// parameter table as the serial ones.
void MostrarParametrosCorrelacionEspacial(TRConnector& r, TResultado& resultado) {
  resultado.SubTitle(Formatear(Texto::MixMetrica, r.stringEvaluate("a$metric")));
  MostrarParametrosCorrelacionSerial(r, resultado);
}

// The distinct correlation matrices of an unstructured structure, one per group size, each
// named by the grouping factor and the first group that carries it.
void MostrarParametrosDeUnaMatrizDesestructurada(TRConnector& r, const std::string& mimodelo,
                                                 TResultado& resultado) {
  // Takes the distinct group matrices from smallest to largest and keeps one only if it shares a
  // single value with every larger one, which is the diagonal 1, and is bigger than 1 x 1. A 3 x 3
  // block of a 4 x 4 matrix shares its correlations too and is dropped; the largest is always
  // kept. Each kept matrix is represented by the first group whose values all occur in it, and
  // that group's covariate values become the column names.
  const std::vector<std::string> lineas = {
      "ExtraerCorrelacioneDesestructurada<-function(mimodelo)",
      "{",
      "matricesidenticas<-function(x0,x1)",
      "{",
      "(all(x0%in%x1))",
      "}",
      "matrixelements<-function(m) {sum(dim(m))}",
      "mycor<-mimodelo$modelStruct$corStruct",
      "m=unique(as.matrix(mycor))",
      "indices=sort(sapply(m,matrixelements), index.return = TRUE,decreasing=FALSE)$ix",
      "mm=c()",
      "if (length(indices)==1) ii=indices",
      "if (length(indices)>1)",
      "{",
      "for (i in (1:(length(indices)-1)))",
      "{",
      "mi=m[[indices[i]]]",
      "maxintercep=0",
      "for (j in ((i+1):length(indices)))",
      "{",
      "mj=m[[indices[j]]]",
      "maxintercep=max(maxintercep,length(intersect(mi,mj)))",
      "}",
      "if ((maxintercep==1)&&(matrixelements(mi)>2)) mm=c(mm,indices[i])",
      "}",
      "mm=c(mm,indices[length(indices)])",
      "ii=c()",
      "for (i in mm)",
      "{",
      "indices=sapply(as.matrix(mycor),matricesidenticas,m[[i]])",
      "ii=c(ii,seq(1,length(indices))[indices][1])",
      "}",
      "}",
      "results=as.matrix(mycor)[ii]",
      "for (i in (1:length(ii)))",
      "{",
      "colnames(results[[i]])=attributes(mycor)$covariate[[ii[i]]]",
      "}",
      "subject=strsplit(as.character(formula(mycor)[2]),\" | \")[[1]][3]",
      "subjectnames=paste(subject,names(results),sep=\":\")",
      "names(results)=subjectnames",
      "results",
      "}",
      "mdf=ExtraerCorrelacioneDesestructurada(" + mimodelo + ")",
      "if (length(names(mdf))==1) names(mdf)=c()"};
  // The label relies on " | " being a regular expression, a space or a space: "1 | Subject" splits
  // into "1", "|" and "Subject", and the third piece is the grouping factor. Joined to the group
  // name it gives, say, "Subject:M01". A single matrix loses its label.
  EstructuraEjecutarScript("ExtraerCorrelacioneDesestructurada.txt", lineas, false);
  MostrarListaDeMatricesoDataFrames("mdf", resultado);
  // The list and the function the script defined leave with the other objects.
  r.ENR("rm(mdf)");
  r.ENR("rm(ExtraerCorrelacioneDesestructurada)");
}

void EstructuraEncabezamientoDeVarianza(const std::string& formula, const std::string& clase,
                                        TResultado& resultado) {
  resultado.SubTitle("");
  resultado.SubTitle(Formatear(Texto::MixModeloDeVarianzas, clase));
  resultado.SubTitle(Formatear(Texto::MixFormula, formula));
}

}  // namespace

void MostrarEstructuradeCorrelacion(const std::string& mimodelo, TResultado& resultado) {
  TRConnector& r = ConectorDeR();
  // The data object c does not hide R's function c() in the later scripts, because R skips
  // non-functions when it looks up a call.
  r.ENR("c<-" + mimodelo + "$modelStruct$corStruct");
  r.ENR("a<-attributes(c)");
  r.ENR("s<-summary(c)");
  r.ENR("p<-print(c,digits=12)");
  std::vector<std::string> banderas = EstructuraBanderas();
  EjecutarComandosR(banderas, nullptr, nullptr, nullptr);
  // The branches differ in how parameters are shown: a name and value table, whole matrices, or a
  // table preceded by the metric. A class with no flag writes nothing, but the clean-up below
  // still runs.
  if (r.booleanEvaluate("simetriacompuesta") || r.booleanEvaluate("autoregresivo") ||
      r.booleanEvaluate("autoregresivoContinuo")) {
    EstructuraEncabezamientoDeCorrelacion(r, resultado);
    MostrarParametrosCorrelacionSerial(r, resultado);
  } else if (r.booleanEvaluate("desestructurada")) {
    EstructuraEncabezamientoDeCorrelacion(r, resultado);
    MostrarParametrosDeUnaMatrizDesestructurada(r, mimodelo, resultado);
  } else if (r.booleanEvaluate("arma")) {
    EstructuraEncabezamientoDeCorrelacion(r, resultado);
    MostrarParametrosCorrelacionSerial(r, resultado);
  } else if (r.booleanEvaluate("corexp") || r.booleanEvaluate("corGauss") ||
             r.booleanEvaluate("corLineal") || r.booleanEvaluate("corRadio") ||
             r.booleanEvaluate("corEsferica")) {
    EstructuraEncabezamientoDeCorrelacion(r, resultado);
    MostrarParametrosCorrelacionEspacial(r, resultado);
  }
  // The removals go behind whatever the vector still holds, so c must stay among them and not be
  // removed earlier: the flag commands read it.
  for (const char* objeto :
       {"corStructType", "simetriacompuesta", "autoregresivo", "autoregresivoContinuo",
        "desestructurada", "arma", "corexp", "corGauss", "corLineal", "corEsferica", "corRadio",
        "a", "c", "s", "p"})
    banderas.push_back(std::string("rm(") + objeto + ")");
  EjecutarComandosR(banderas, nullptr, nullptr, nullptr);
}

void MostrarFuncionDeVarianzas(const std::string& mimodelo, TResultado& resultado) {
  TRConnector& r = ConectorDeR();
  resultado.Title(EstructuraTexto(Texto::MixEstructuraDeVarianzas));
  r.ENR("ms<-" + mimodelo + "$modelStruct$varStruct");
  // A model without a variance structure gives NULL, whose length is 0, so only the title is
  // written.
  const int n = r.intEvaluate("length(ms)");
  bool nombresDeFila = false;
  const std::string titulo = EstructuraTexto(Texto::MixParametrosFuncionVarianza);
  for (int i = 1; i <= n; ++i) {
    // The components are reached by the letters that nlme's varComb gives them: i = 1 reads ms$A,
    // i = 2 reads ms$B. The structure must therefore be such a combination, with no more than 26
    // components.
    r.ENR("msi<-ms$" + std::string(1, static_cast<char>('A' + i - 1)));
    r.ENR("a<-attributes(msi)");
    const std::string clase = r.stringEvaluate("a$class[1]");
    const std::string formula = r.stringEvaluate("paste(a$formula[1],a$formula[2])");
    const bool grupos = r.booleanEvaluate("!is.null(attributes(msi)$groupNames)");
    if (clase == "varConstPower") {
      // nlme keeps the constant on a log scale, hence exp(); the power is stored as it is. With
      // groups there is one row for each, otherwise a single row.
      r.ENR("mdf=as.data.frame(cbind(exp(msi$const),msi$power))");
      r.ENR(grupos ? "rownames(mdf)=attributes(msi)$groupNames" : "rownames(mdf)=c()");
      r.ENR("colnames(mdf)=c(\"Const\",\"Power\")");
      nombresDeFila = grupos;
      EstructuraEncabezamientoDeVarianza(formula, clase, resultado);
      mostrarUnDataFrame(titulo, "mdf", resultado, nombresDeFila, true);
    } else if (clase == "varFixed") {
      // A fixed variance function has no estimated parameters, so the heading and formula are all
      // there is to show.
      EstructuraEncabezamientoDeVarianza(formula, clase, resultado);
    } else {
      r.ENR("p<-print(msi)");
      // All the digits of print(digits=12), as for the correlation parameters.
      r.ENR("mdf<-as.data.frame(capture.output(print(p,digits=12)))");
      std::vector<std::string> lineas = EstructuraLecturaDePares();
      if (grupos) {
        // With groups, the names come from the attribute and not from the printout, so a group
        // name containing spaces is not cut into pieces. The columns are renamed to c1 and c2
        // because the closing lines look for those names.
        lineas.push_back("mdf<-as.data.frame(cbind(attributes(msi)$groupNames,c2))");
        lineas.push_back("colnames(mdf)=c(\"c1\",\"c2\")");
      } else {
        lineas.push_back("mdf<-as.data.frame(cbind(c1,c2))");
      }
      EstructuraCierreDePares(lineas);
      EstructuraEjecutarScript("mcoffunvar.txt", lineas, true);
      EstructuraEncabezamientoDeVarianza(formula, clase, resultado);
      mostrarUnDataFrame(titulo, "mdf", resultado, nombresDeFila, true);
    }
    resultado.SubTitle("");
  }
  // Not every branch creates all of these: a lone varFixed makes no p, mdf, i or j. In R, rm() of
  // a missing name is a warning, not an error.
  for (const char* objeto : {"ms", "msi", "a", "i", "j", "p", "mdf"})
    r.ENR(std::string("rm(") + objeto + ")");
}

}  // namespace corvana
