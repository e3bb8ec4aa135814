/*
 * Splits a pair vector by case number into two samples, describes them and writes the chosen
 * statistics as table columns. SepararMuestras ends by calling Describir on the filled samples,
 * and MuestrasComparables takes such a result to tell whether the samples can be compared.
 * EncabezadosDescriptivos and CeldasDescriptivas test the same boxes in the same order, so a
 * column added to one needs its twin in the other, or the headings no longer stand over their
 * values.
 */
#include "stats/inference/two_sample_description.h"

#include <cstdint>
#include <utility>

#include "analysis/result_document.h"
#include "texts/inference.h"

namespace corvana {

TDosMuestras SepararMuestras(const TvectorReal& y) {
  TDosMuestras d;
  // The sample of element i, -1 for none; the samples are sized first, so that each element
  // is written once in place.
  const auto muestraDe = [&y](int i) {
    const std::intptr_t c = y.GetCaso(i);
    return (c == 0 || c == 1) && EsValido(y.Getvalue(i)) ? static_cast<int>(c) : -1;
  };
  int n[2] = {0, 0};
  // Cases 0, 1, 1 and 2 with valid values give n = {1, 2}: the element of case 2 is in neither
  // count.
  for (int i = 1; i <= y.Count(); ++i)
    if (const int c = muestraDe(i); c >= 0) ++n[c];
  d.muestra1.dim(n[0]);
  d.muestra2.dim(n[1]);
  int k[2] = {0, 0};
  for (int i = 1; i <= y.Count(); ++i) {
    const int c = muestraDe(i);
    if (c < 0) continue;
    TvectorReal& m = c == 0 ? d.muestra1 : d.muestra2;
    const int j = ++k[c];
    m.Setvalue(j, y.Getvalue(i));
    m.SetFreq(j, y.GetFreq(i));
    m.SetCaso(j, c);
  }
  // Sub-sequences of an ordered vector are ordered, which spares their medians a selection.
  d.muestra1.Setsorted(y.GetSorted());
  d.muestra2.Setsorted(y.GetSorted());
  d.d = Describir(d.muestra1, d.muestra2);
  return d;
}

TDescriptivosDeDosMuestras Describir(const TvectorReal& a, const TvectorReal& b) {
  return {.nn1 = a.NumeroDeObservaciones(),
          .nn2 = b.NumeroDeObservaciones(),
          .m1 = a.Media(),
          .m2 = b.Media(),
          .ds1 = a.Desvio(),
          .ds2 = b.Desvio(),
          .med1 = a.Mediana(),
          .med2 = b.Mediana()};
}

bool MuestrasComparables(const TDescriptivosDeDosMuestras& d, const TvectorReal& y,
                         std::string& errorMessage) {
  // The sizes are sums of frequencies, so one element of frequency 2 is enough here. Size is
  // tested before range, so its message wins when both fail, and errorMessage is left as it was on
  // success.
  if (d.nn1 < 2 || d.nn2 < 2)
    errorMessage = Formatear(Texto::NoHaySuficientesObservacionesEnAlgunaMuestra, 2);
  else if (y.rango() == 0)
    errorMessage = TextoDe(Texto::LaVariableSeComportaComoUnaConstante);
  else
    return true;
  return false;
}

void EncabezadosDescriptivos(const TCasillasDescriptivas& o, std::vector<std::string>& h) {
  const std::pair<bool, IdTexto> columnas[] = {
      {o.cbn1, Texto::Mannn1},         {o.cbn2, Texto::Mannn2},        {o.cbm1, Texto::MannMedia1},
      {o.cbm2, Texto::MannMedia2},     {o.cbDE1, Texto::MannDE1},      {o.cbde2, Texto::MannDE2},
      {o.cbmed1, Texto::MannMediana1}, {o.Cbmed2, Texto::MannMediana2}};
  for (const auto& [marcada, texto] : columnas)
    if (marcada) h.emplace_back(TextoDe(texto));
}

void CeldasDescriptivas(const TCasillasDescriptivas& o, const TDescriptivosDeDosMuestras& d,
                        TResultado& r) {
  if (o.cbn1) r.AddInt(d.nn1);
  if (o.cbn2) r.AddInt(d.nn2);
  // The reals follow the sizes as in the headings: with just cbn1 and cbmed1 checked, the cells
  // are nn1 and then med1.
  const std::pair<bool, double> reales[] = {{o.cbm1, d.m1},     {o.cbm2, d.m2},
                                            {o.cbDE1, d.ds1},   {o.cbde2, d.ds2},
                                            {o.cbmed1, d.med1}, {o.Cbmed2, d.med2}};
  for (const auto& [marcada, x] : reales)
    if (marcada) r.AddFloat(x);
}

}  // namespace corvana
