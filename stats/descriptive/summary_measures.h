// Summary measures: the catalogue of the measures the dialog offers, the options a run is
// made with, and the value of each measure for one group of one variable. The table layouts
// and the run over treatments and partitions are in summary_measures_table.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/resource_strings.h"

namespace corvana {

class TvectorReal;

// Every measure, in the order in which measures stand in every table. `OtroPercentil` stands
// for each further percentile typed by the user: they follow P95, in the order typed.
enum class TMedidaResumen {
  n,
  Media,
  DE,
  Varianza,
  Varianzan,
  EE,
  CV,
  Minimo,
  Maximo,
  Mediana,
  Q1,
  Q3,
  Suma,
  SumaCuad,
  SumaCC,
  Asimetria,
  Kurtosis,
  P5,
  P10,
  P25,
  P50,
  P75,
  P90,
  P95,
  OtroPercentil,
  MAD,
  Nmiss
};

// One check box of the dialog: its measure, its component name, caption and hint, whether
// it is checked at first, whether it belongs to the basic set of "Típico", and the argument
// of a fixed percentile (0 for the other measures).
struct TCasillaDeMedida {
  TMedidaResumen medida;
  const char* nombre;
  IdTexto rotulo;
  IdTexto ayuda;
  bool marcadaAlComienzo;
  bool tipica;
  double percentil;
};

inline constexpr int NumeroDeCasillas = 26;
// The check boxes in catalogue order.
const std::array<TCasillaDeMedida, NumeroDeCasillas>& CasillasDeMedidas();

// The items of "Percentiles...": the inverse of the empirical distribution function, or the
// interpolation between the (n + 1) plotting positions.
enum class TTipoDePercentil { Muestrales = 0, BasadosEnFDE = 1 };
// The items of "Presentación": one row per group and variable, or per group and measure.
enum class TPresentacion { Horizontal = 0, Vertical = 1 };

// What the dialog collects for a run.
struct TOpcionesMedidasResumen {
  // By check box, in catalogue order; the dialog's first state.
  std::array<bool, NumeroDeCasillas> marcadas = MarcadasAlComienzo();
  TTipoDePercentil tipoDePercentil = TTipoDePercentil::Muestrales;
  TPresentacion presentacion = TPresentacion::Horizontal;
  // The text of the further-percentiles edit.
  std::string otrosPercentiles;

  static std::array<bool, NumeroDeCasillas> MarcadasAlComienzo();
};

// The further percentile arguments of a text: tokens separated by runs of tabs, blanks and
// ";", each repaired for the other decimal separator and kept, in the order typed, when it
// then reads as a number in the current settings; other tokens are dropped silently.
std::vector<std::string> obtenerlistadepercentiles(const std::string& texto);

// One measure of a run: a column of the horizontal table, a row of the vertical one.
struct TMedidaElegida {
  TMedidaResumen medida;
  std::string rotuloHorizontal;
  std::string rotuloVertical;
  double percentil = 0;  // the argument, in percent, of a percentile measure
};

// The checked measures in catalogue order, one `OtroPercentil` per entry of LP after P95.
std::vector<TMedidaElegida> MedidasElegidas(const TOpcionesMedidasResumen& opciones,
                                            const std::vector<std::string>& LP);

// "n" and "Datos faltantes" are whole numbers; every other measure is a real.
bool EsMedidaEntera(TMedidaResumen m);

// The measure of a group's values (missing elements skipped, frequencies as weights);
// `faltantes` is the number of the group's records whose value is missing.
double ValorDeMedida(const TMedidaElegida& m, const TvectorReal& valores, int faltantes,
                     TTipoDePercentil tipo);

}  // namespace corvana
