/*
 * Turns the options of a run into a sequence of R commands, sends them in order and puts the
 * result in a new table. The item lists and the small text functions give the R arguments, and the
 * same texts serve the table's name, its description and the report, so these name what R was told
 * to do. The data stay in objects of the R session (targets, rawimages, RG, MA, MA.avg, MA.Datos),
 * each step reading what the one before it left, so the order is binding. An old gene filter must
 * be cleared and a new one read before the processing starts.
 */
#include "stats/genomics/agilent_reading.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <optional>

#include "core/constants.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "data/table/column_attributes.h"
#include "data/table/grilla.h"
#include "r/data_from_r.h"
#include "r/r_bridge.h"
#include "stats/genomics/agilent_file_lists.h"
#include "stats/genomics/r_array_commands.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

// The quotes belong to the items, since each is pasted after "method=" as it stands. The last four
// bring a second argument with them. The options hold positions in this list, so index 6 is the
// "saddle" item, and reordering changes what a stored index means.
constexpr std::array<std::string_view, 10> kFondosAgilent = {R"("none")",
                                                             R"("subtract")",
                                                             R"("half")",
                                                             R"("minimum")",
                                                             R"("movingmin")",
                                                             R"("edwards")",
                                                             R"("normexp",normexp.method="saddle")",
                                                             R"("normexp",normexp.method="mle")",
                                                             R"("normexp",normexp.method="rma")",
                                                             R"("normexp",normexp.method="rma75")"};
// The order matters: a single-channel run is offered the first four only, and
// NormalizacionPorDefecto gives positions in this list.
constexpr std::array<std::string_view, 8> kNormalizacionesAgilent = {
    "none", "scale", "quantile", "cyclicloess", "Aquantile", "Gquantile", "Rquantile", "Tquantile"};
// ResumenDeReplicasAgilent switches on these same positions, so the two must change together.
constexpr std::array<std::string_view, 3> kResumenesAgilent = {"None", "Mean", "Median"};

// An index of a list, or the list's first item when the index is outside it.
std::string ItemAgilent(std::span<const std::string_view> items, int i) {
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  // The fallback needs a list with at least one item.
  return std::string(i >= 0 && static_cast<std::size_t>(i) < items.size()
                         ? items[static_cast<std::size_t>(i)]
                         : items.front());
}

std::string FondoAgilent(const TOpcionesAgilent4x& o) {
  return ItemAgilent(kFondosAgilent, o.fondo);
}
// The index is checked against the list of the mode: 5 is "Gquantile" with two channels, but in a
// single-channel run it lies outside the four items and gives "none".
std::string NormalizacionAgilent(const TOpcionesAgilent4x& o) {
  return ItemAgilent(MetodosDeNormalizacionEntreArreglos(o.modo), o.normalizacion);
}
std::string ResumenAgilent(const TOpcionesAgilent4x& o) {
  return ItemAgilent(kResumenesAgilent, o.resumen);
}
// Only for the description and the report. The loess step itself is fixed text in
// PasosDeNormalizacionAgilent, so a change there has to be repeated here.
std::string NormalizacionDentroAgilent(const TOpcionesAgilent4x& o) {
  return o.modo == 2 ? "loess" : "none";
}
std::string VerdadAgilent(bool v) { return v ? "True" : "False"; }

std::string NombreSinCarpetaAgilent(const std::string& ruta) {
  return std::filesystem::path(ruta).filename().string();
}

// For the report, where the background item is shown as text: "normexp",normexp.method="saddle"
// becomes normexp,normexp.method=saddle.
std::string SinComillasAgilent(std::string texto) {
  std::erase(texto, '"');
  return texto;
}

// The reading of the files, as the read command of the mode names the channels.
std::string LecturaDeArreglosAgilent(const TOpcionesAgilent4x& o) {
  // With one channel, R and Rb are filled from two further green columns; the table's values then
  // come from G alone.
  const char* canales =
      o.modo == 2
          ? R"(G="gMedianSignal",Gb="gBGMedianSignal",R="rMedianSignal",Rb="rBGMedianSignal")"
          : R"(G="gMedianSignal",Gb="gBGMedianSignal",R="gProcessedSignal",Rb="gIsPosAndSignif")";
  // The files are found by the names in targets. ControlType and ProbeName must stay among the
  // annotation columns, because the control filter, the gene filter and the replicate summary look
  // them up in genes.
  return std::string(
             R"(rawimages<-sapply_pb("Reading arrays",targets,read.maimages,verbose=F,columns=list()") +
         canales + R"(),annotation=c("Row","Col","FeatureNum","ControlType","ProbeName")))";
}

std::string CorreccionDeFondoAgilent(const TOpcionesAgilent4x& o) {
  // With fondo 6 and offset 16 the command ends in method="normexp",normexp.method="saddle",
  // offset=16).
  return R"(RG<-sapply_pb("Background correction",rawimages,backgroundCorrect,verbose=FALSE,method=)" +
         FondoAgilent(o) + ", offset=" + std::to_string(o.offset) + ")";
}

std::string ResumenDeReplicasAgilent(const TOpcionesAgilent4x& o) {
  // Each branch leaves its result in MA.avg, the object exported later. Without a summary it is
  // simply MA, and a probe spotted several times keeps several rows.
  switch (o.resumen) {
    case 0:
      return "MA.avg <- MA";
    case 2:
      return "MA.avg <- myMA.medianreps(MA)";
    default:
      return "MA.avg <- avereps(MA, ID=MA$genes$ProbeName)";
  }
}

// Steps 5 to 8 of the processing: each is sent (false) or run (true). A run command that
// fails ends the processing, since what follows would export data that did not go through
// the steps the table's description names.
struct PasoDeRAgilent {
  bool correr;
  std::string codigo;
};

// Background correction comes first, then normalisation, and only then do control spots and
// filtered genes leave, so they still count in the normalisation. Both modes end with an MA object
// whose M holds the values to export, which lets the last two steps be shared.
std::vector<PasoDeRAgilent> PasosDeNormalizacionAgilent(const TOpcionesAgilent4x& o) {
  std::vector<PasoDeRAgilent> pasos;
  if (o.modo == 2) {
    // The within-array loess works on the arrays one by one, so they are joined with cbind only
    // after it; the between-array step needs them all in one object.
    pasos = {
        {true, LecturaDeArreglosAgilent(o)},
        {true, CorreccionDeFondoAgilent(o)},
        {true,
         R"(RG <- sapply_pb("Whithin normalization: method loess",RG,normalizeWithinArrays,method="loess"))"},
        {true, R"(MA=do.call("cbind",RG))"},
        {true, "MA<-normalizeBetweenArrays(MA, method=\"" + NormalizacionAgilent(o) + "\")"}};
    if (o.eliminarControles) pasos.push_back({true, "MA<-MA[MA$genes$ControlType==0,]"});
    // Clean-up is merely sent, so its outcome does not decide whether the run goes on.
    pasos.push_back({false, "rm(rawimages)"});
  } else {
    // No within-array step here: the arrays are joined at once and G is normalised as a plain
    // matrix on its intensity scale.
    pasos = {{true, LecturaDeArreglosAgilent(o)},
             {true, CorreccionDeFondoAgilent(o)},
             {true, R"(RG=do.call("cbind",RG))"},
             {false, "rm(rawimages)"},
             {true,
              "RG$G <- normalizeBetweenArrays( RG$G, method=\"" + NormalizacionAgilent(o) + "\")"}};
    if (o.eliminarControles) pasos.push_back({true, "RG<-RG[RG$genes$ControlType==0,]"});
    // The logarithm follows the normalisation, which has worked on unlogged intensities up to
    // here.
    pasos.push_back({true, "RG$G <- log2(RG$G)"});
    // The log2 intensities take the place of M, so the gene filter, the summary and the export can
    // treat them like the log ratios of the two-channel mode.
    pasos.push_back(
        {true,
         R"(MA <- new("MAList", list(targets=RG$targets, genes=RG$genes, weights=RG$weights, source=RG$source, M=RG$G, A=RG$Gb)))"});
    pasos.push_back({false, "rm(RG)"});
  }
  // The filter exists only if a gene file was read. Its presence is tested first, since && stops
  // there; is.null on an absent object would be an R error and end the run.
  pasos.push_back(
      {true,
       R"(if (("MAgenesID" %in% ls()) && (!is.null(MAgenesID))) MA<-MA[MA$genes$ProbeName%in%MAgenesID,])"});
  pasos.push_back({true, ResumenDeReplicasAgilent(o)});
  return pasos;
}

// R's text of an exported value as a number; missing when it holds none (R's NA).
double ValorDeRAgilent(const std::string& texto) {
  // from_chars ignores the locale and expects a point as decimal mark. The whole text must be
  // consumed: "1.5e-05" is read, while "NA", an empty text or "12x" gives missing.
  double v = MissingValue;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  return error == std::errc() && fin == texto.data() + texto.size() ? v : MissingValue;
}

// The new table, active now, labelled and described (steps 14 and 15). The command that
// builds MA.Datos binds the values to the probe names, so R hands them over as texts in its
// own notation; they are written back as numbers, which then read as numbers whatever
// decimal separator the program uses.
void DescribirTablaAgilent(TGrilla& tabla, const TOpcionesAgilent4x& o) {
  // Column 1 holds the probe names, so column j belongs to file j - 2 of the list: column 2 to
  // archivos[0]. A column beyond the list gets an empty file name.
  for (int j = 2; j <= tabla.numerodecolumnasenlagrilla(); ++j) {
    const auto k = static_cast<std::size_t>(j - 2);
    tabla.GragarDescripcion(j, Formatear(Texto::AgilentDescripcionDeColumna,
                                         k < o.archivos.size() ? o.archivos[k] : ""));
    tabla.LeerColumnas(j)->Atributos->grupos.push_back("MEG");
    std::vector<int> filas;
    std::vector<double> valores;
    for (int i = 1; i <= tabla.LeerNroRegistros(); ++i) {
      filas.push_back(i);
      valores.push_back(ValorDeRAgilent(tabla.LeerCelda(Row{i}, Col{j})));
    }
    // The type changes only after the whole column has been read as text into valores.
    tabla.GrabarTipoDato(j, tdReal);
    tabla.GrabarNumeros(Col{j}, filas, valores);
  }
  tabla.AjustarAnchoColumnas();
  tabla.Description = DescripcionDeTablaAgilent(o);
}

// Steps 16 and 17: the report's parameters, then the report.
void EscribirReporteAgilent(const TOpcionesAgilent4x& o) {
  // The report shows the bare file name, or "none" when no file was read.
  const auto nombreOninguno = [](const std::string& ruta) {
    return LiteralDeR(ruta.empty() ? std::string("none") : NombreSinCarpetaAgilent(ruta));
  };
  CorrerComandoR("thetargetdirectory=" + RutaDeR(o.carpeta));
  // These R variables are the arguments of the report call below, so a name changed here must be
  // changed there too.
  for (const std::string& asignacion :
       {"templatepath=" + RutaDeR(ScriptDeRSources("")), "outputpath=" + RutaDeR(o.carpeta),
        "ReportTitle=" + LiteralDeR(o.titulo), std::string("ReportAuthors=NULL"),
        std::string(R"(ReportFileName="PreProcessingReport")"),
        "bgCoreccion=" + LiteralDeR(SinComillasAgilent(FondoAgilent(o))),
        "bgCoreccionOffset=" + std::to_string(o.offset),
        "withinNorm=" + LiteralDeR(NormalizacionDentroAgilent(o)),
        "betweenNorm=" + LiteralDeR(NormalizacionAgilent(o)),
        "summarization=" + LiteralDeR(ResumenAgilent(o)),
        "maIDsFileName=" + nombreOninguno(o.archivoDeNombres),
        "geneFilterFileName=" + nombreOninguno(o.archivoDeGenes),
        "controlsRemoved=" + LiteralDeR(VerdadAgilent(o.eliminarControles))})
    EnviarComandoR(asignacion);
  EnviarComandoR(
      "generarReportePreprocesamientoAgilent4x4(thetargetdirectory,templatepath,outputpath,"
      "ReportTitle,ReportAuthors,ReportFileName,bgCoreccion,bgCoreccionOffset,withinNorm,"
      "betweenNorm,summarization,maIDsFileName,geneFilterFileName,controlsRemoved)");
}

// Returning false before AbrirTabla leaves no new table; an error thrown later leaves the table
// open with what it has so far.
bool ProcesarAgilent(const TOpcionesAgilent4x& o) {
  if (!PaquetesDeRDisponibles({"limma", "affy", "Biobase"})) {
    Ui().Error(std::string(TextoDe(Texto::AgilentLibreriaNoCargada)));
    return false;
  }
  // The commands use functions that belong neither to limma nor to base R, such as sapply_pb, so
  // the scripts are loaded ahead of them.
  for (const char* script : {"progressbar.r", "MA_functions.r", "MA_reports.r"})
    CargarScriptDeR(script);
  // targets holds names without folder, which R resolves against its working directory.
  if (!CorrerComandoR("setwd(" + RutaDeR(o.carpeta) + ")")) return false;
  PasarTextosAR("targets", o.archivos);
  for (const PasoDeRAgilent& paso : PasosDeNormalizacionAgilent(o)) {
    if (!paso.correr)
      EnviarComandoR(paso.codigo);
    else if (!CorrerComandoR(paso.codigo))
      return false;
  }
  // The probe names come first and the arrays after them, the layout DescribirTablaAgilent counts
  // on. MA.avg can go only once MA.Datos is built.
  for (const char* codigo :
       {"rm(MA)", "MA.Datos=as.data.frame(cbind(ID=MA.avg$genes$ProbeName,MA.avg$M))",
        "rm(MA.avg)"})
    EnviarComandoR(codigo);

  // Sample names are used only when there is one for each file: three names for four files are not
  // sent, and the columns keep the names R gave them.
  const std::vector<std::string> nombres = NombresNoVacios(o.nombres);
  if (!nombres.empty() && nombres.size() == o.archivos.size()) PasarTextosAR("MAnames", nombres);

  ServiciosDeVentanaPrincipal* ventana = CorvaMainForm();
  if (!ventana) return false;
  // Whether a table was really opened is judged by lastdata having changed; without this test the
  // results could land in the table that was active before.
  TGrilla* anterior = lastdata;
  ventana->AbrirTabla(std::nullopt);
  if (!lastdata || lastdata == anterior) return false;
  TGrilla& tabla = *lastdata;
  // The renaming precedes the export so that the table is made from the renamed columns. The tests
  // in R cover a run in which no names were sent.
  EnviarComandoR(
      R"(if ("MAnames" %in% ls()) if (!is.null(MAnames)) if (length(MAnames)==length(targets)) colnames(MA.Datos)=c("ID",MAnames))");
  GenerarTablaCorvana("MA.Datos", NombreDeTablaAgilent(o), nullptr);
  DescribirTablaAgilent(tabla, o);
  EscribirReporteAgilent(o);
  return true;
}

}  // namespace

// The span points to a constant that lives as long as the program, so callers may keep it.
std::span<const std::string_view> MetodosDeCorreccionDeFondo() { return kFondosAgilent; }

// Any mode other than 2 counts as single channel.
std::span<const std::string_view> MetodosDeNormalizacionEntreArreglos(int modo) {
  return std::span<const std::string_view>(kNormalizacionesAgilent).first(modo == 2 ? 8 : 4);
}

// Position 4 is "Aquantile" and position 2 is "quantile"; both lie inside the list of their mode.
int NormalizacionPorDefecto(int modo) { return modo == 2 ? 4 : 2; }

std::span<const std::string_view> ResumenesDeReplicas() { return kResumenesAgilent; }

std::string NombreDeTablaAgilent(const TOpcionesAgilent4x& o) {
  return Formatear(Texto::AgilentNombreDeTabla, ResumenAgilent(o));
}

// The arguments follow the order of the placeholders in the text. Unlike the report, the
// description keeps the quotes of the background item and the full paths of the two files.
std::string DescripcionDeTablaAgilent(const TOpcionesAgilent4x& o) {
  const std::string cr = "\r";
  return Formatear(Texto::AgilentDescripcionDeTabla, FondoAgilent(o), cr,
                   NormalizacionDentroAgilent(o), cr, NormalizacionAgilent(o), cr,
                   ResumenAgilent(o), cr, o.archivoDeNombres, cr, o.archivoDeGenes, cr,
                   VerdadAgilent(o.eliminarControles));
}

// Intersecting with ls() keeps rm from naming an object that is not there. Call this before
// LeerFiltroDeGenes, or the list just read is lost.
void OlvidarListasDeLecturasAnteriores() {
  EnviarComandoR(R"(rm(list=intersect(c("MAgenesID","MAnames"),ls())))");
}

// Only the first column of the file is used. The count is the length of the list, so an ID given
// twice counts twice.
int LeerFiltroDeGenes(const std::string& ruta) {
  EnviarComandoR("MA.GeneNamesTable=read.table(file=" + RutaDeR(ruta) + ")");
  EnviarComandoR("MAgenesID=MA.GeneNamesTable[,1]");
  BorrarObjetoDeR("MA.GeneNamesTable");
  return LeerEnteroDeR("length(MAgenesID)");
}

// Only ErrorCorvana is turned into false; other exceptions pass on to the caller.
bool ProcesarArchivosAgilent4x(const TOpcionesAgilent4x& o) {
  try {
    return ProcesarAgilent(o);
  } catch (const ErrorCorvana&) {  // a failed send or read-back ends the run, as it stands
    return false;
  }
}

}  // namespace corvana
