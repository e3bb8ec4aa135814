// What the estimators of population characteristics share, whatever the sampling design:
// the characteristic estimated, the dichotomizing of a response into successes, the normal
// interval with the coefficient of variation and relative variance of an estimate, and the
// cells those take in a result table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/resource_strings.h"
#include "stats/inference/success_criteria.h"

namespace corvana {

class TOperGen;
class TResultado;
class TvectorReal;

// The items of "Características poblacionales a estimar", in their order.
enum class TCaracteristica { Media = 0, Total = 1, ProporcionDeExitos = 2, TotalDeExitos = 3 };

// The two characteristics that count successes of a dichotomized response.
bool EsDeExitos(TCaracteristica c);
// The two characteristics that need the population's size.
bool EsTotal(TCaracteristica c);

// The items of "Se consideran éxito los valores :": the first twelve success criteria (a
// threshold, the column's mean, its median or a typed value, and a comparison with it).
inline constexpr int NumeroDeCriteriosDeMuestreo = 12;
// Items 8 to 11 compare with a typed value.
bool CriterioConUmbralTipeado(int criterio);

// The choices of the options panel that every sampling design's form shares.
struct TOpcionesDeEstimacion {
  TCaracteristica caracteristica = TCaracteristica::Media;
  int criterioDeExito = 0;
  std::string umbral;  // the threshold edit's text
  bool errorEstandar = true;
  bool intervalo = true;
  bool coeficienteDeVariacion = true;
  bool varianzaRelativa = true;
  int confianza = 95;  // in percent
};

// Makes every valid value 1 when it meets the chosen item's comparison and 0 otherwise;
// missing values stay missing. A mean or median threshold is that of the vector itself;
// a typed one is the text repaired for the other decimal separator, and a text that is no
// number raises ErrorDeConversion.
void Dicotomizar(TvectorReal& valores, int criterio, const std::string& umbral);

// The value, or the missing code when it is not finite (a division by zero upstream).
double ValorFinito(double x);

// An estimate and what follows from its variance. Every field is the missing code where
// it cannot be computed: a missing or non-finite variance, or, for the two ratios, an
// estimate of 0.
struct TEstimacion {
  double Estimador;
  double Varianza;
  double ErrorEstandar;
  double Semiamplitud;
  double LI;
  double LS;
  double CoeficienteVariacion;  // percent
  double rv;                    // relative variance
};

// The normal interval at `confianza` percent, the coefficient of variation
// 100 · E.E. / estimate and the relative variance (E.E. / estimate)². The coefficient keeps
// the estimate's sign unless `cvSobreValorAbsoluto`. A non-finite estimate or variance
// (a division by zero upstream) counts as missing.
TEstimacion Estimar(double estimador, double varianza, double confianza,
                    bool cvSobreValorAbsoluto = false);

// The column heading of the characteristic ("Media", "Total", "Prop. éxitos",
// "Total éxitos"), and the heading cells from it on: the characteristic, then E.E.,
// LI(c), LS(c), CV and VR as their boxes are checked.
std::string EncabezadoDeCaracteristica(TCaracteristica c);
void AgregarEncabezadoDeEstimacion(TResultado& r, const TOpcionesDeEstimacion& o);
// The cells of an estimate under that heading.
void AgregarCeldasDeEstimacion(TResultado& r, const TOpcionesDeEstimacion& o,
                               const TEstimacion& e);

// An integer cell of a size: the value truncated; a value that is not finite gives an
// empty cell instead of a converted infinity or not-a-number, and a value beyond the int
// range keeps its digits.
void AgregarTamanio(TResultado& r, double tamanio);

// The count of every record of the active partition (its frequency truncated toward zero).
std::vector<std::int32_t> FrecuenciasDeRegistros(const TOperGen& op);

// The valid values of variable j (from 1) of the partition's records, one column per
// treatment of the operator's list (by IndiceTrat), each with its record's count; records
// outside the list, or counting 0, are left out.
std::vector<TvectorReal> ColumnasPorTratamiento(const TOperGen& op, int j,
                                                const std::vector<std::int32_t>& frecuencias);

// A treatment's name as rows and lists show it: a packed date as a date, trimmed, without
// blanks around the ":" separators.
std::string EtiquetaDeTratamiento(const std::string& nombre);

// The end of a partition's rows: the run's one table closes after the last partition that
// has records (partitions without are skipped); before a later one an empty row follows
// when `separar`.
void TerminarParticion(TOperGen& op, bool separar);

}  // namespace corvana
