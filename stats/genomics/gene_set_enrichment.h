// The Gene Ontology enrichment report of ranked genes, run by R's support script
// SunFlowerAgilent4x4GO.r: the table goes to R, the script writes a PDF report and a
// workspace into the chosen folder and hands back result tables, which are copied into the
// operator's document. R names of the protocol: custID, custIndex, BPGo, CCGo, MFGo,
// SaveAnnotationFiles, templatepath, outputpath, pvaluethreshold, ReportFileName,
// ReportTitle, OrderingCriteriaFileName, myInclusionCriteriaThreshold,
// myInclusionCriteriaDataFrameLables, myCovariatesDataFrame, myInclusionCriteriaDataFrame and
// MyResults, plus the table's frame "R.data...".
#pragma once

#include <string>

namespace corvana {

class TOperGen;

// What the dialog collects. The two numbers are the texts as typed.
struct TOpcionesEnriquecimientoGO {
  std::string carpeta;  // the output folder, "/" separators
  std::string pvalor = "0.01";
  std::string umbral = "0.10";
  bool MF = true, CC = true, BP = true;
  bool guardarAnotaciones = false;
};

// A typed threshold read: the number used (the fallback when the text is no number in either
// decimal separator) and the text the field shows and the preference stores: the standard
// form for a number strictly between 0 and 1 and for the fallback, else the text with every
// "," turned into ".".
struct TUmbralGO {
  double valor;
  std::string texto;
};
TUmbralGO LeerUmbralGO(const std::string& texto, double siIlegible);

// The R frame of the active partition: "R.data" + the key's R name, or "R.data" + the
// operator's tag as two digits without partitions.
std::string NombreDeDatosGO(const TOperGen& op);

// One partition's run. The table is sent as `misdatos` when reenviar, when it was re-edited
// (the flag is then cleared) or when the partition's frame is not the one sent last; then the
// commands, and the result tables into the operator's document. `titulo` is the caption of
// the table's window. An R failure raises (the frame reports it).
void EnriquecimientoGO(TOperGen& op, const TOpcionesEnriquecimientoGO& o, double pvalor,
                       double umbral, const std::string& titulo, std::string& misdatos,
                       bool reenviar);

}  // namespace corvana
