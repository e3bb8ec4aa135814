/*
 * Codes each chosen variable against its cut-off and writes one result row per variable. A single
 * pass over the valid values gathers the run count and class sizes, which go to the count form of
 * PruebadeRachas, so no coded vector is built. The table heading is written just before the first
 * row that exists; AlgoritmoEjecutado then keeps it from being repeated.
 */
#include "stats/inference/runs_test_run.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/services/number_text.h"
#include "stats/inference/runs_test.h"
#include "stats/inference/two_sample_pairs.h"
#include "texts/inference.h"

namespace corvana {

namespace {

// The checked columns in the order the table shows them.
std::vector<std::pair<bool, IdTexto>> Columnas(const TOpcionesRachas& o) {
  // Fila writes its cells in this same order, each under the same flag, so a change here needs the
  // matching change there.
  return {{o.cbN, Texto::RachasN},      {o.cbn1, Texto::Rachasn1},       {o.cbn2, Texto::Rachasn2},
          {o.cbr, Texto::RachasRachas}, {o.cbm, Texto::RachasEsperanza}, {o.cbZ, Texto::RachasZ},
          {o.cbp, Texto::PDosColas}};
}

void Encabezamiento(TOperGen& op, const TOpcionesRachas& o) {
  TResultado& r = *op.Resultado;
  op.AlgoritmoEjecutado = true;
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  r.AddStr(std::string(TextoDe(Texto::DosMuestrasVariable)));
  if (o.corte == TCorteDeRachas::Mediana) r.AddStr(std::string(TextoDe(Texto::RachasMediana)));
  if (o.corte == TCorteDeRachas::Umbral) r.AddStr(std::string(TextoDe(Texto::RachasValorDeCorte)));
  for (const auto& [marcada, texto] : Columnas(o))
    if (marcada) r.AddStr(std::string(TextoDe(texto)));
}

void Fila(TOperGen& op, const TOpcionesRachas& o, const std::string& etiqueta, double corte,
          const TRachas& t) {
  TResultado& r = *op.Resultado;
  r.InsertNewTableRow();
  if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
  r.AddStr(etiqueta);
  // A mean cut-off gets no column in Encabezamiento, so it gets no cell here.
  if (o.corte != TCorteDeRachas::Media) r.AddFloat(corte);
  if (o.cbN) r.AddInt(t.nn1 + t.nn2);
  if (o.cbn1) r.AddInt(t.nn1);
  if (o.cbn2) r.AddInt(t.nn2);
  if (o.cbr) r.AddInt(t.r);
  if (o.cbm) r.AddFloat(t.m);
  if (o.cbZ) r.AddFloat(t.z);
  if (o.cbp) r.AddPvalue(t.PDosColas());
}

}  // namespace

void PruebaDeRachasDeUnaMuestra(TOperGen& op, const TOpcionesRachas& o) {
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    const TvectorReal v = op.ColumnaY(j);
    // Cleared for each variable, so that a cut-off out of range in one does not stop the next.
    op.Error = false;
    double corte = MissingValue;
    switch (o.corte) {
      case TCorteDeRachas::Media:
        corte = v.Media();
        break;
      case TCorteDeRachas::Mediana:
        corte = v.Mediana();
        break;
      case TCorteDeRachas::Umbral:
        corte = StrToFloat(o.umbral);
        if (corte < v.minimo() || corte > v.maximo()) {
          op.ErrorMessage = TextoDe(Texto::RachasValorDeCorteFueraDeRango);
          op.Error = true;
        }
        break;
    }
    // The valid values coded 1 above the cut-off and 0 below, counted in one pass: the runs,
    // how many are coded 1 and the last code, which is all the test needs of the sequence.
    int rachas = 0, validos = 0, unos = 0, ultimo = -1;
    if (!op.Error) {
      // Decides where values equal to the cut-off go: below when the mean exceeds it, otherwise
      // above. For 1, 2, 2, 9 with median 2 the mean is 3.5, so the codes are 0, 0, 0, 1; for 1,
      // 8, 8, 9 with median 8 they are 0, 1, 1, 1. A cut-off at the minimum or maximum thus still
      // leaves two classes, unless the values are practically equal.
      const bool estricto = v.Media() - static_cast<double>(ErrorDeRepresentacion) > corte;
      v.ParaCadaValido([&](double x, std::int32_t) {
        const int codigo = (estricto ? x > corte : x >= corte) ? 1 : 0;
        // The initial -1 matches neither code, so the first valid value opens a run.
        rachas += codigo != ultimo;
        ultimo = codigo;
        unos += codigo;
        ++validos;
      });
    }
    const std::string etiqueta = op.LeerListaYEtiqueta(j - 1);
    // A variable with a single class, or with no valid values, gets no row.
    if (op.Error || unos == 0 || unos == validos) {
      op.ErrorMessage = op.ClaveActiva() + "-" + etiqueta + ": " + op.ErrorMessage;
      continue;
    }
    // The test expects the size of the last element's class first, whichever code that is.
    const int comoElUltimo = ultimo == 1 ? unos : validos - unos;
    const TRachas t = PruebadeRachas(rachas, comoElUltimo, validos - comoElUltimo);
    op.Error = t.error;
    op.ErrorMessage = t.errormessage;
    if (!op.AlgoritmoEjecutado) Encabezamiento(op, o);
    // Also reached when the test reports an error: the counts are filled in, while the
    // expectation, z and p stay missing.
    Fila(op, o, etiqueta, corte, t);
  }
  TerminarParticion(op);
}

}  // namespace corvana
