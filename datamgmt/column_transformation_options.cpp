/*
 * Supplies the text tables of the transformations dialog and turns the typed coefficient lines
 * into numbers. The three tables are indexed by the integer value of the matching enumeration, so
 * table and enumeration must change together. Coefficient reading drops blank lines, checks the
 * count, then converts line by line, and hands over the result once every line has been accepted.
 */
#include "datamgmt/column_transformation_options.h"

#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "data/table/label_text.h"
#include "texts/datamgmt.h"

namespace corvana {

// Entry i is the text of the TTransformacion whose value is i; for example, Potencia is 13 and
// TransfPotencia stands at index 13. The array is built on the first call and lives until the
// program ends, so the reference can be kept.
const std::array<IdTexto, NumeroDeTransformaciones>& ItemsDeTransformacion() {
  using namespace Texto;
  // An extra entry would fail to compile, but two entries in the wrong order would not: the dialog
  // text would simply belong to another transformation.
  static const std::array<IdTexto, NumeroDeTransformaciones> items{TransfEstandarizar,
                                                                   TransfEstandarizarPorFila,
                                                                   TransfCentrar,
                                                                   TransfCentrarPorFila,
                                                                   TransfEliminarEfectos,
                                                                   TransfResiduosExtEstud,
                                                                   TransfRangos,
                                                                   TransfEscoresNormales,
                                                                   TransfLog10,
                                                                   TransfLog2,
                                                                   TransfLn,
                                                                   TransfRaizCuadrada,
                                                                   TransfReciproco,
                                                                   TransfPotencia,
                                                                   TransfArcoSeno,
                                                                   TransfProbit,
                                                                   TransfLogit,
                                                                   TransfComplementoLogLog,
                                                                   TransfIntervalo01,
                                                                   TransfDicotomizarMedia,
                                                                   TransfDicotomizarMediana,
                                                                   TransfAcumular,
                                                                   TransfMultiplicarPor,
                                                                   TransfEscalarPorMaximo,
                                                                   TransfDividirPorSuma,
                                                                   TransfSecuenciar,
                                                                   TransfRangoPercentil,
                                                                   TransfFoldChange};
  return items;
}

// Runs parallel to ItemsDeTransformacion, so a new transformation needs an entry at the same index
// in both tables and in the enumeration.
const std::array<IdTexto, NumeroDeTransformaciones>& ResultsHeading() {
  using namespace Texto;
  static const std::array<IdTexto, NumeroDeTransformaciones> codigos{
      TransfCodEST,    TransfCodFEST,  TransfCodCENc,  TransfCodCENf,  TransfCodEFC,
      TransfCodREXT,   TransfCodRANG,  TransfCodNSC,   TransfCodLOG10, TransfCodLOG2,
      TransfCodLN,     TransfCodRAIZ,  TransfCodINV,   TransfCodPOT,   TransfCodASEN,
      TransfCodPROBIT, TransfCodLOGIT, TransfCodCLLOG, TransfCod01,    TransfCodDicM,
      TransfCodDicMed, TransfCodACUM,  TransfCodPROD,  TransfCodSCMx,  TransfCodDPSx,
      TransfCodSec,    TransfCodRP,    TransfCodFCt};
  return codigos;
}

// Follows the order of TCombinacion in the same way: Minimo is 5, and CombMinimo stands at index
// 5.
const std::array<IdTexto, NumeroDeCombinaciones>& ItemsDeCombinacion() {
  using namespace Texto;
  static const std::array<IdTexto, NumeroDeCombinaciones> items{
      CombSuma,   CombMedia,  CombMediana, CombVarianza,
      CombDesvio, CombMinimo, CombMaximo,  CombCombinacionLineal};
  return items;
}

// An empty return means success; a value is the message for the failure. Coefficients are matched
// to variables by their order among the non-blank lines, so the lines "1", "" and "0,5" with two
// variables give 1 and 0.5.
std::optional<IdTexto> LeerCoeficientes(const std::vector<std::string>& lineas, int variables,
                                        std::vector<double>& coeficientes) {
  // Clearing first ensures that an early return leaves no coefficients from a previous reading.
  coeficientes.clear();
  std::vector<std::string> llenas;
  for (const std::string& l : lineas)
    if (!RecortarBlancos(l).empty()) llenas.push_back(RecortarBlancos(l));
  // The count is compared before any line is converted, so when the count is wrong and a line is
  // also no number, the count message is the one returned.
  if (static_cast<int>(llenas.size()) != variables) return Texto::TransfCoeficientesNoCoinciden;
  // Numbers gather in a local vector, so a bad third line does not leave the first two in the
  // caller's output.
  std::vector<double> valores;
  for (const std::string& l : llenas) {
    // The line as the locale reads it, or with the other decimal separator repaired, so
    // that "0,5" is 0.5 whichever separator the program uses.
    const std::optional<double> v =
        RtlFormat::TextoAReal(convertirnumeromalescrito(l), currentdecimalseparator);
    // The first unreadable line ends the reading, and the message does not say which line it was.
    if (!v) return Texto::TransfCoeficienteInvalido;
    valores.push_back(*v);
  }
  coeficientes = std::move(valores);
  return std::nullopt;
}

}  // namespace corvana
