/*
 * Prepares a Gene Ontology enrichment run in R and copies its results into the operator's
 * document. EnriquecimientoGO sends the partition's data frame when needed, sets one R variable
 * for each setting, splits off the covariates and then calls the R function on those variables.
 * The assignments must therefore all come before that call. The R session keeps the frame between
 * runs, and misdatos carries its name from one call to the next.
 */
#include "stats/genomics/gene_set_enrichment.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/errors.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/r_names.h"
#include "core/services/r_number_literals.h"
#include "core/services/r_string_literal.h"
#include "data/table/grilla.h"
#include "r/data_to_r.h"
#include "r/r_bridge.h"
#include "r/r_commands.h"
#include "r/r_object_display.h"
#include "stats/genomics/r_array_commands.h"
#include "texts/genomics.h"

namespace corvana {

// The value is not limited to the range 0 to 1: a typed "5" is returned as 5 and shown as typed.
// Only unreadable text brings in siIlegible, for both the value and the text.
TUmbralGO LeerUmbralGO(const std::string& texto, double siIlegible) {
  const std::string reparado = convertirnumeromalescrito(texto);
  if (!EsUnNumero(reparado)) return {siIlegible, numtoRStr(siIlegible)};
  const double valor = StrToFloat(reparado);
  std::string mostrado = valor > 0 && valor < 1 ? numtoRStr(valor) : texto;
  std::replace(mostrado.begin(), mostrado.end(), ',', '.');
  return {valor, mostrado};
}

// The name identifies the partition, which is how EnriquecimientoGO notices a change of data.
// Without partitions, tag 7 gives "R.data07".
std::string NombreDeDatosGO(const TOperGen& op) {
  if (op.ListaB.Count() > 0) return "R.data" + Rname(op.ClaveActiva());
  char tag[16];
  std::snprintf(tag, sizeof tag, "%02d", op.tag());
  return std::string("R.data") + tag;
}

namespace {

std::string LogicoGO(bool v) { return v ? "TRUE" : "FALSE"; }

// R's error text of the analysis call, kept to end the run with it.
class MensajesDeRGO final : public LineasDeTexto {
 public:
  std::vector<std::string> Lineas() const override { return lineas_; }
  void FijarLineas(const std::vector<std::string>& lineas) override { lineas_ = lineas; }
  void Agregar(const std::string& linea) override { lineas_.push_back(linea); }
  void Limpiar() override { lineas_.clear(); }
  // The line break goes in only once some text has been gathered, so the result never starts with
  // one.
  std::string TextoUnido() const {
    std::string texto;
    for (const std::string& l : lineas_) texto += (texto.empty() ? "" : "\n") + l;
    return texto;
  }

 private:
  std::vector<std::string> lineas_;
};

}  // namespace

void EnriquecimientoGO(TOperGen& op, const TOpcionesEnriquecimientoGO& o, double pvalor,
                       double umbral, const std::string& titulo, std::string& misdatos,
                       bool reenviar) {
  const std::string nombre = NombreDeDatosGO(op);
  TGrilla* tabla = op.FuenteDatos();
  const bool reeditada = tabla != nullptr && tabla->FReEditada;
  // A frame already in R is reused only when none of the three conditions holds. Without the name
  // test, a second partition would be analysed with the data of the first.
  if (reenviar || reeditada || nombre != misdatos) {
    if (tabla != nullptr) tabla->SetReEditada(false);
    misdatos = nombre;
    PasarTablaDeDatosA_R(op, misdatos);
  }
  const std::string& d = misdatos;
  const std::string rsources = DefaultPath + "RSources";
  // The identifier is looked up by its R name, the same conversion used for the covariate labels
  // below, because the comparison is made against the frame's column names.
  EnviarComandoR("custID=" + LiteralDeR(Rname(op.LeerListaFEtiqueta(0))));
  EnviarComandoR("custIndex=which(colnames(" + d + ")==custID)");
  // Moves the identifier column to the front and keeps the others in order: with custIndex 3 of 4
  // columns the order becomes 3, 1, 2, 4. On a reused frame the column is already first, so
  // repeating the command changes nothing.
  EnviarComandoR(d + "=" + d + "[,c(custIndex,setdiff(seq(ncol(" + d + ")),custIndex))]");
  CargarScriptDeR("progressbar.r");
  CargarScriptDeR("SunFlowerAgilent4x4GO.r");
  EnviarComandoR("BPGo=" + LogicoGO(o.BP));
  EnviarComandoR("CCGo=" + LogicoGO(o.CC));
  EnviarComandoR("MFGo=" + LogicoGO(o.MF));
  EnviarComandoR("SaveAnnotationFiles=" + LogicoGO(o.guardarAnotaciones));
  // Paths and captions go through RutaDeR and LiteralDeR so that quotes or separators in them
  // cannot break the R command.
  EnviarComandoR("templatepath=" + RutaDeR(rsources));
  EnviarComandoR("outputpath=" + RutaDeR(o.carpeta));
  EnviarComandoR("pvaluethreshold=" + numtoRStr(pvalor));
  EnviarComandoR("ReportFileName=" + LiteralDeR(std::string(TextoDe(Texto::GoNombreDeInforme))));
  EnviarComandoR("ReportTitle=" + LiteralDeR(std::string(TextoDe(Texto::GoTituloDeInforme))));
  EnviarComandoR("OrderingCriteriaFileName=" + LiteralDeR(titulo));
  EnviarComandoR("myInclusionCriteriaThreshold=" + numtoRStr(umbral));

  // Inclusion criteria count only with one per ordering criterion. Covariates of another
  // count are still left out of the ranked frame, so that they are never taken for ordering
  // criteria.
  const int covariables = op.ListaZ.Count();
  if (covariables > 0) {
    std::vector<std::string> nombres;
    for (int j = 0; j < covariables; ++j) nombres.push_back(Rname(op.LeerListaZEtiqueta(j)));
    PasarTextosAR("myInclusionCriteriaDataFrameLables", nombres);
    // The split is by name, so it does not depend on where the covariates stand in the frame.
    EnviarComandoR("myCovariatesDataFrame=" + d + "[,setdiff(colnames(" + d +
                   "),myInclusionCriteriaDataFrameLables)]");
  }
  // Two Y columns with two covariates send the inclusion frame; two with one send NULL, though
  // that covariate has already been removed from the ranked frame.
  if (covariables > 0 && covariables == op.ListaY.Count())
    EnviarComandoR("myInclusionCriteriaDataFrame=" + d + "[,myInclusionCriteriaDataFrameLables]");
  else
    EnviarComandoR("myInclusionCriteriaDataFrame=NULL");
  // With no covariates the branch above defined no ranked frame, so the whole table takes that
  // role.
  if (covariables == 0) EnviarComandoR("myCovariatesDataFrame=" + d);

  // Run in R's error trap, so that the run ends with R's own text (a missing annotation file,
  // a wrong column) rather than only the failed call.
  MensajesDeRGO mensajes;
  // The arguments are the names of the R variables set above, so a renamed variable must be
  // changed in both places. mensajes collects the error text that the exception carries.
  if (!Ejecutar_ComandoR(
          "MyResults=GetDiferenciallyExpressedOntologies(myCovariatesDataFrame,"
          "myInclusionCriteriaDataFrame,myInclusionCriteriaThreshold,templatepath,outputpath,"
          "pvaluethreshold,BPGo,CCGo,MFGo,SaveAnnotationFiles,ReportFileName,ReportTitle,"
          "OrderingCriteriaFileName)",
          &mensajes, nullptr))
    throw ErrorCorvana(mensajes.TextoUnido());

  TResultado& r = *op.Resultado;
  // An empty answer from R becomes an empty string, so the titles below can still be written.
  const auto primero = [](const std::vector<std::string>& v) {
    return v.empty() ? std::string() : v.front();
  };
  r.Title(Formatear(Texto::GoInforme, primero(LeerTextosDeR("MyResults$reportname"))));
  r.Title(Formatear(Texto::GoEspacioDeTrabajo, primero(LeerTextosDeR("MyResults$outputfilename"))));
  r.SubTitle(Formatear(Texto::GoGuardadosEn, o.carpeta));
  MostrarListaDeMatricesoDataFrames2("MyResults$tables", op);
}

}  // namespace corvana
