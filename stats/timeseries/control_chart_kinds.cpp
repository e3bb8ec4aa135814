/*
 * Holds the fixed description of each chart kind and the rule for how many series a kind charts.
 * DescripcionDe indexes one static table by the enum value, while NroSeriesYDe decides with a
 * switch and does not read the table.
 */
#include "stats/timeseries/control_chart_kinds.h"

#include <array>

#include "texts/control_charts.h"

namespace corvana {

namespace {

const std::array<TDescripcionDeDiagrama, NumeroDeTiposDeDiagrama>& DescripcionesDeDiagrama() {
  using G = TGrupoDeDiagrama;
  using namespace Texto;
  // Rows must stay in the order of Tdiagrcontrolset, because the enum value is the index: dc_u is
  // 3 and reads the fourth row. The array size is fixed, so too many rows fail to compile, but a
  // forgotten one compiles and leaves the last description empty. Within a row the fields follow
  // TDescripcionDeDiagrama.
  static const std::array<TDescripcionDeDiagrama, NumeroDeTiposDeDiagrama> descripciones{{
      {DCtrlTituloP,
       DCtrlNroDefectuosos,
       DCtrlTotalSubgrupos,
       DCtrlTiempoOpcional,
       DCtrlFilaP,
       {},
       G::Ninguno,
       DCtrlOrdenCronologico},
      {DCtrlTituloNp,
       DCtrlNroDefectuosos,
       DCtrlTotalSubgrupos,
       DCtrlTiempoOpcional,
       DCtrlFilaNp,
       {},
       G::Ninguno,
       DCtrlOrdenCronologico},
      {DCtrlTituloC,
       DCtrlNroCasosPorUnidad,
       {},
       DCtrlTiempoOpcional,
       DCtrlFilaC,
       {},
       G::Ninguno,
       DCtrlOrdenCronologico},
      {DCtrlTituloU,
       DCtrlNroDefectuosos,
       DCtrlTamanoMuestral,
       DCtrlTiempoOpcional,
       DCtrlFilaU,
       {},
       G::Ninguno,
       DCtrlOrdenCronologico},
      {DCtrlTituloDemerito,
       DCtrlTituloDemerito,
       {},
       DCtrlTiempoOpcional,
       DCtrlFilaDemerito,
       {},
       G::Pesos,
       DCtrlOrdenCronologico},
      {DCtrlTituloRango,
       DCtrlObservacionesPorMuestra,
       {},
       DCtrlTiempoOpcional,
       DCtrlFilaXBarra,
       DCtrlFilaR,
       G::Ninguno,
       DCtrlNumeroDeMuestra},
      {DCtrlTituloDesvio,
       DCtrlObservacionesPorMuestra,
       {},
       DCtrlTiempoOpcional,
       DCtrlFilaXBarra,
       DCtrlFilaS,
       G::Ninguno,
       DCtrlNumeroDeMuestra},
      {DCtrlTituloIndividuales,
       DCtrlVariables,
       {},
       DCtrlIdentifUnidades,
       DCtrlFilaI,
       {},
       G::AmplitudMovil,
       DCtrlNumeroDeMuestra},
      {DCtrlTituloCusum,
       DCtrlObservacionesPorMuestra,
       {},
       DCtrlTiempoOpcional,
       {},
       {},
       G::Cusum,
       DCtrlNumeroDeMuestra},
      {DCtrlTituloSumaDeCorridas,
       DCtrlObservacionesPorMuestra,
       {},
       DCtrlTiempoOpcional,
       {},
       {},
       G::Ninguno,
       DCtrlNumeroDeMuestra},
      {DCtrlDiagramasDeControl, {}, {}, {}, {}, {}, G::Ninguno, DCtrlOrdenCronologico},
      {DCtrlDiagramasDeControl, {}, {}, {}, {}, {}, G::Ninguno, DCtrlOrdenCronologico},
      {DCtrlDiagramasDeControl,
       DCtrlVariables,
       {},
       {},
       {},
       {},
       G::Especificacion,
       DCtrlOrdenCronologico},
  }};
  return descripciones;
}

}  // namespace

const TDescripcionDeDiagrama& DescripcionDe(Tdiagrcontrolset tipo) {
  // A value past the last kind falls back to the row of dc_mv, which has the general title and
  // empty captions, so the index stays inside the array.
  return DescripcionesDeDiagrama()[tipo < NumeroDeTiposDeDiagrama ? tipo : dc_mv];
}

// The listed kinds give one series however many Y variables are chosen: three variables yield 1
// for dc_MyR but 3 for dc_p.
int NroSeriesYDe(Tdiagrcontrolset tipo, int variablesY) {
  switch (tipo) {
    case dc_Dem:
    case dc_MyR:
    case dc_MyS:
    case cp:
      return 1;
    default:
      return variablesY;
  }
}

}  // namespace corvana
