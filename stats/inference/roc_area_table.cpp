/*
 * Writes the areas under the ROC curves as a table and as a graph subtitle. EncabezarTablaDeAreas
 * opens the table and leaves it open, FilaDeArea adds one row per call, and the caller has to
 * close it after the last. SubtituloDeArea only builds a text and is independent of that order.
 */
#include "stats/inference/roc_area_table.h"

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string Fijo(double x, int decimales) {
  if (!EsValido(x)) return std::string(TextoDe(Texto::SinDato));
  return RtlFormat::EscribirFijo(x, decimales, currentdecimalseparator);
}

}  // namespace

void EncabezarTablaDeAreas(TResultado& r, const std::string& tituloDelGrafico) {
  r.SetDecimals(4);
  r.SubTitle("");
  r.SubTitle(std::string(TextoDe(Texto::SensCurvasRoc)));
  r.SubTitle(tituloDelGrafico);
  r.SubTitle("");
  r.BeginTable();
  for (IdTexto t :
       {Texto::SensVariablesDeDiagnostico, Texto::SensArea, Texto::MedResEE, Texto::TextoPValor})
    r.AddStr(std::string(TextoDe(t)));
}

void FilaDeArea(TResultado& r, const std::string& etiqueta, double area, double errorestandar,
                double p) {
  // The cells follow the four headings written by EncabezarTablaDeAreas.
  r.InsertNewTableRow();
  r.AddStr(etiqueta);
  r.AddFloat(area);
  r.AddFloat(errorestandar);
  r.AddPvalue(p);
}

std::string SubtituloDeArea(double area, double errorestandar, double p) {
  // The smallest positive value four decimals can show; without this limit, p = 0.00003 would read
  // as 0.0000.
  constexpr double Minimo = 0.0001;
  const std::string areaTexto(TextoDe(Texto::SensArea));
  const std::string pTexto(TextoDe(Texto::TextoPValor));
  // A missing p takes the ordinary form below, where Fijo writes the missing-value text; exactly
  // 0.0001 does too.
  if (EsValido(p) && p < Minimo)
    return Formatear(Texto::SensSubtituloAreaMenor, areaTexto, Fijo(area, 3),
                     Fijo(errorestandar, 3), pTexto, Fijo(Minimo, 4));
  return Formatear(Texto::SensSubtituloArea, areaTexto, Fijo(area, 3), Fijo(errorestandar, 3),
                   pTexto, Fijo(p, 4));
}

}  // namespace corvana
