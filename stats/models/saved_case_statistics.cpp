// The case statistics of a fitted linear model written back to the operator's table as
// real columns: each selected case's value goes to the row the case came from, rows outside
// the partition are not touched.
#include <cmath>
#include <functional>
#include <string>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "stats/models/linear_model.h"
#include "stats/models/saved_column.h"
#include "stats/models/studentized_colour.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Labels of the saved interval columns are built within this many characters.
constexpr int kAnchoDeEtiqueta = 35;

}  // namespace

// Shared writer for the saved statistics: `valor` is called with the model's 1-based case number,
// and its result goes to that case's own row. The column is found or created before the first
// value is computed, so it exists even when the values all turn out missing. Without an operator
// or a table the call returns and writes nothing.
void TLinearRegressionModel::GrabarColumna(const std::string& etiqueta, bool sobrescribir,
                                           const std::function<double(int)>& valor, bool colorear,
                                           bool ajustarVentana) {
  TGrilla* tabla = Metodo != nullptr ? Metodo->FuenteDatos() : nullptr;
  if (tabla == nullptr) return;
  const int j = ColumnaParaGuardar(*tabla, etiqueta, sobrescribir);
  const TVectorEntero& registros = Metodo->RegistrosDe;
  // The smaller count keeps i valid for both the record list and the rows of FX.
  const int n = std::min(registros.Count(), FX.GetRows());
  for (int i = 1; i <= n; ++i) {
    // Case number and table row differ when the partition is a subset: with records 4, 9 and 12,
    // case 2 is written to row 9.
    const Row fila{registros.Getvalue(i)};
    const double x = valor(i);
    GrabarCeldaGuardada(*tabla, fila, j, x);
    // White is set too, so rewriting a column clears an earlier mark: 1.2 turns the cell white,
    // 2.7 yellow and -3.1 red. A missing value sets no colour.
    if (colorear && EsValido(x)) tabla->Setcolor(fila, j, ColorDeResiduoEstudentizado(x));
  }
  tabla->AjustarAnchoColumna(j);
  if (ajustarVentana) tabla->AjustarAnchoVentana();
}

// A case without a positive weight gets an empty cell, although its row belongs to the partition.
void TLinearRegressionModel::GrabarResiduos(const std::string& etiqueta, bool sobrescribir) {
  GrabarColumna(
      etiqueta, sobrescribir,
      [this](int i) { return FW.Getvalue(i) > 0 ? GetResidual(i) : MissingValue; }, false);
}

void TLinearRegressionModel::GrabarAbsResiduos(const std::string& etiqueta, bool sobrescribir) {
  GrabarColumna(
      etiqueta, sobrescribir,
      [this](int i) {
        const double e = GetResidual(i);
        // The missing marker is passed on as it is, because taking its absolute value could turn
        // it into an ordinary number.
        return FW.Getvalue(i) > 0 && EsValido(e) ? std::fabs(e) : MissingValue;
      },
      false);
}

// The final `true` turns on the colour marks at 2.5 and 3, as in GrabarREXS.
void TLinearRegressionModel::GrabarREstudentizados(const std::string& etiqueta, bool sobrescribir) {
  GrabarColumna(
      etiqueta, sobrescribir,
      [this](int i) { return FW.Getvalue(i) > 0 ? Getrs(i) : MissingValue; }, true);
}

void TLinearRegressionModel::GrabarREXS(const std::string& etiqueta, bool sobrescribir) {
  GrabarColumna(
      etiqueta, sobrescribir,
      [this](int i) { return FW.Getvalue(i) > 0 ? Getrexs(i) : MissingValue; }, true);
}

void TLinearRegressionModel::GrabarDCook(const std::string& etiqueta, bool sobrescribir) {
  GrabarColumna(
      etiqueta, sobrescribir,
      [this](int i) { return FW.Getvalue(i) > 0 ? GetCook(i) : MissingValue; }, false);
}

void TLinearRegressionModel::GrabarLeverage(const std::string& etiqueta, bool sobrescribir) {
  GrabarColumna(
      etiqueta, sobrescribir,
      [this](int i) {
        const double h = GetLeverage(i);
        // The leverage itself decides here, not the weight: zero or less leaves the cell empty.
        return h > 0 ? h : MissingValue;
      },
      false);
}

void TLinearRegressionModel::GrabarPredicho(const std::string& etiqueta, bool sobrescribir) {
  GrabarColumna(
      etiqueta, sobrescribir,
      [this](int i) {
        const double y = GetYPredicho(i);
        // Ycentro is added only to a valid prediction, since adding it to the missing marker could
        // make it look like data. A prediction of 1.5 with Ycentro 20 is saved as 21.5.
        return EsValido(y) ? y + Ycentro : MissingValue;
      },
      false);
}

void TLinearRegressionModel::GrabarResiduosJackniffe(const std::string& etiqueta,
                                                     bool sobrescribir) {
  GrabarColumna(
      etiqueta, sobrescribir,
      [this](int i) {
        const double e = GetResidual(i);
        const double h = GetLeverage(i);
        // The leverage test comes before the division because 1 - h would be zero or nearly so.
        // With e = 2 and h = 0.2 the saved value is 2 / 0.8 = 2.5.
        if (!(FW.Getvalue(i) > 0) || !EsValido(e) || EsLeverageUno(h)) return MissingValue;
        return e / (1 - h);
      },
      false, false);
}

namespace {

// "ICON(LI)", ...: the prefix, then the limit in parentheses.
std::string PrefijoDeLimite(IdTexto intervalo, IdTexto limite) {
  return std::string(TextoDe(intervalo)) + "(" + std::string(TextoDe(limite)) + ")";
}

}  // namespace

void TLinearRegressionModel::GrabarLimites(const std::string& etiqueta, bool sobrescribir,
                                           int nivel, bool prediccion) {
  // `nivel` is a percentage: 95 asks for the quantile at 1 - 0.05 / 2 = 0.975, which leaves 2.5%
  // in each tail. Both limits share this one quantile.
  const double q = InverseTStudentDFunction(1 - (1 - nivel / 100.0) / 2, GetGLSCE());
  const IdTexto intervalo =
      prediccion ? Texto::GuardarIntervaloPrediccion : Texto::GuardarIntervaloConfianza;
  for (const bool superior : {false, true}) {
    // The prefix keeps the two labels apart; with equal labels and `sobrescribir`, the upper limit
    // would be written over the lower one.
    const std::string nombre =
        PrepararEtiqueta(etiqueta,
                         PrefijoDeLimite(intervalo, superior ? Texto::GuardarLimiteSuperior
                                                             : Texto::GuardarLimiteInferior),
                         1, kAnchoDeEtiqueta);
    GrabarColumna(
        nombre, sobrescribir,
        [&](int i) {
          const double l = LimiteDelIntervalo(i, q, prediccion, superior);
          return EsValido(l) ? l + Ycentro : MissingValue;
        },
        false);
  }
}

void TLinearRegressionModel::GrabarIntervaloDeConfianza(const std::string& etiqueta,
                                                        bool sobrescribir, int nivel) {
  GrabarLimites(etiqueta, sobrescribir, nivel, false);
}

void TLinearRegressionModel::GrabarIntervaloDePrediccion(const std::string& etiqueta,
                                                         bool sobrescribir, int nivel) {
  GrabarLimites(etiqueta, sobrescribir, nivel, true);
}

}  // namespace corvana
