/*
 * Computes the relative expression ratio of each ordered pair of conditions, with a bootstrap
 * standard error and a p-value from random reallocation, and writes the results to the operator's
 * document. Loading groups the records by condition name, one biological replicate per record, and
 * the ratios then work on the means those conditions supply. Loading must come before show, and
 * show fills the matrix of p-values before the summary table and the charts read it. Results that
 * cannot be computed travel as NaN or as the missing code and become missing cells in the summary.
 */
#include "stats/genomics/rt_pcr_comparison.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/real_vector.h"
#include "core/platform/platform_random.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "texts/genomics.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Draws attempted for one standard error; those without a finite result are left out, so fewer may
// count.
constexpr int kSorteosDelError = 500;
// Set again at the start of each comparison, so that a pair's p-value does not depend on which
// pairs were compared before it.
constexpr std::uint32_t kSemillaDelPvalor = 3141592;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A result as a cell: a value that is no number (a negative efficiency, too few draws) or
// the missing code becomes the missing code.
double Celda(double x) { return std::isfinite(x) && EsValido(x) ? x : MissingValue; }

// Two marks have to be excluded: NaN or infinity from the arithmetic, and the missing code from
// the data.
bool Util(double x) { return std::isfinite(x) && EsValido(x); }

// The sample standard deviation, two passes with the mean's correction; NaN below two values.
double DesvioMuestral(const std::vector<double>& v) {
  const std::size_t n = v.size();
  if (n < 2) return kNaN;
  long double s = 0;
  for (const double x : v) s += x;
  double m = static_cast<double>(s / n);
  // In exact arithmetic this sum is 0. What it holds is the rounding error left in m, and adding c
  // / n removes most of it before the deviations are squared.
  long double c = 0;
  for (const double x : v) c += x - m;
  m += static_cast<double>(c / n);
  long double q = 0;
  for (const double x : v) q += (x - m) * static_cast<long double>(x - m);
  return std::sqrt(static_cast<double>(q / (n - 1)));
}

// The share of the kept reallocations strictly below the observed ratio, counting the
// observed one (q / (K + 1) with q its 1-based position), folded to the smaller tail.
// Missing without a kept reallocation or without an observed ratio.
double ColaDelPvalor(double observado, const std::vector<double>& remuestreos) {
  if (!Util(observado) || remuestreos.empty()) return MissingValue;
  const auto debajo = std::count_if(remuestreos.begin(), remuestreos.end(),
                                    [&](double r) { return r < observado; });
  // With 999 kept reallocations and 979 of them below, p = 980 / 1000 = 0.98, which folds to 0.02.
  // With none below it is 1 / 1000 and not 0.
  double p = static_cast<double>(debajo + 1) / static_cast<double>(remuestreos.size() + 1);
  if (p > 0.5) p = 1 - p;
  return p;
}

// The value of the record's column of a one-column role; missing without the column.
double ValorDeRol(const TOperGen& op, const ListaDeRol& lista, int caso) {
  // Only a role with exactly one column gives a value; with none or several the caller keeps the
  // efficiency it already has.
  if (lista.Count() != 1 || op.FuenteDatos() == nullptr) return MissingValue;
  const int columna = op.indice_en_fuente_datos_del_elemento_lista(lista, 0);
  if (columna < 1) return MissingValue;
  return op.FuenteDatos()->LeerValor(Row{op.RegistrosDe.Getvalue(caso)}, Col{columna});
}

}  // namespace

TListaCondicionesExperimentales::TListaCondicionesExperimentales(int ciclos, int tipo, int escala)
    : cliclosremuestreo(ciclos), tiporemuestreosubmuestras(tipo), scaletype(escala) {}

// The efficiencies and their labels stay as they are. The p-values must go with the conditions,
// since their positions are computed from the number of conditions.
void TListaCondicionesExperimentales::Limpliar() {
  nombres_.clear();
  condiciones_.clear();
  pvalores_.clear();
}

// Returns a position from 1, or 0 when the name is not there. Both names are put in capitals
// first, so "Control" and "CONTROL" are one condition, shown in the spelling that came first.
int TListaCondicionesExperimentales::Buscar(const std::string& nombre) const {
  const std::string clave = MayusculasLatinas(nombre);
  for (std::size_t i = 0; i < nombres_.size(); ++i)
    if (MayusculasLatinas(nombres_[i]) == clave) return static_cast<int>(i) + 1;
  return 0;
}

void TListaCondicionesExperimentales::AgregarCondicion(const std::string& nombre,
                                                       std::unique_ptr<TCondicionExperimental> c) {
  // A repeated name changes nothing, and the condition passed in is destroyed on return. Otherwise
  // both vectors grow together, which keeps a name and its condition at the same index.
  if (Buscar(nombre) > 0) return;
  nombres_.push_back(nombre);
  condiciones_.push_back(std::move(c));
}

TCondicionExperimental& TListaCondicionesExperimentales::GetCondicionExperimental(int i) const {
  // Positions count from 1; at() throws std::out_of_range for 0, because i - 1 wraps to a huge
  // index, and for a position past the end.
  return *condiciones_.at(static_cast<std::size_t>(i - 1));
}

// Conditions already in the list are kept and gain further replicates; Limpliar is what empties
// it.
void TListaCondicionesExperimentales::CargarCondiciones(TOperGen& op, double et, double er) {
  etarget = et;
  ERef = er;
  etiquetaW = op.ListaW.Count() == 1 ? op.LeerListaWEtiqueta(0) : std::string();
  etiquetaF = op.ListaF.Count() == 1 ? op.LeerListaFEtiqueta(0) : std::string();
  op.IdentificarTratamientos();
  const int ny = op.ListaY.Count(), nz = op.ListaZ.Count();
  for (int i = 1; i <= op.RegistrosDe.Count(); ++i) {
    std::vector<double> target, reference;
    for (int j = 1; j <= ny; ++j) target.push_back(op.LeerDatosY(i, j));
    for (int j = 1; j <= nz; ++j) reference.push_back(op.LeerDatosZ(i, j));
    // An efficiency carries over: a record without a valid one takes the last valid value met, or
    // at first the one passed in. With et = 2 and W holding missing, 1.9, missing, 1.8, the
    // records get 2, 1.9, 1.9, 1.8. This runs before the name is tested, so a record without a
    // name still passes its efficiency on.
    if (const double w = ValorDeRol(op, op.ListaW, i); EsValido(w)) etarget = w;
    if (const double f = ValorDeRol(op, op.ListaF, i); EsValido(f)) ERef = f;
    const std::string nombre = Compactar(op.Tratamiento(i));
    // A record without a condition name adds no replicate.
    if (nombre.empty()) continue;
    int k = Buscar(nombre);
    if (k == 0) {
      AgregarCondicion(nombre, std::make_unique<TCondicionExperimental>());
      k = Count();
    }
    GetCondicionExperimental(k).agregarreplicabiologica(std::move(target), std::move(reference),
                                                        etarget, ERef);
  }
}

double TListaCondicionesExperimentales::ratio(int control, int muestra, bool remuestrear) const {
  const TCondicionExperimental& c = GetCondicionExperimental(control);
  const TCondicionExperimental& s = GetCondicionExperimental(muestra);
  double tc, ts, rc, rs;
  // Only the four means are redrawn; the efficiencies below are the same in both cases.
  if (remuestrear) {
    tc = c.MediaTargetBootstrap();
    ts = s.MediaTargetBootstrap();
    rc = c.MediaReferenceBootstrap();
    rs = s.MediaReferenceBootstrap();
  } else {
    tc = c.MediaTarget();
    ts = s.MediaTarget();
    rc = c.MediaReference();
    rs = s.MediaReference();
  }
  // The control's efficiencies serve for both conditions, so swapping control and sample gives the
  // exact reciprocal only when the two conditions have equal efficiencies.
  const double et = c.MediaETarget(), er = c.MediaEReference();
  if (!EsValido(tc) || !EsValido(ts) || !EsValido(rc) || !EsValido(rs) || !EsValido(et) ||
      !EsValido(er))
    return MissingValue;
  // With both efficiencies 2, target means 25 (control) and 22 (sample) and reference means 20 and
  // 19, the result is 2^3 / 2^1 = 4: the sample expresses four times as much.
  const double b = std::pow(er, rc - rs);
  return std::pow(et, tc - ts) / b;
}

double TListaCondicionesExperimentales::ratiolog2(int control, int muestra,
                                                  bool remuestrear) const {
  const double r = ratio(control, muestra, remuestrear);
  // A ratio of 4 gives 2 and one of 0.25 gives -2. A zero or negative ratio gives minus infinity
  // or NaN, which Celda turns into a missing cell.
  return EsValido(r) ? std::log2(r) : MissingValue;
}

// Redraws the four means again and again, forms the ratio each time and takes the standard
// deviation of the ratios as the standard error.
double TListaCondicionesExperimentales::ErrorEstandar(int control, int muestra, bool log2) const {
  const TCondicionExperimental& c = GetCondicionExperimental(control);
  const TCondicionExperimental& s = GetCondicionExperimental(muestra);
  const double et = c.MediaETarget(), er = c.MediaEReference();
  std::vector<double> guardados;
  for (int k = 0; k < kSorteosDelError; ++k) {
    const double tc = c.MediaTargetBootstrap(), ts = s.MediaTargetBootstrap();
    const double rc = c.MediaReferenceBootstrap(), rs = s.MediaReferenceBootstrap();
    if (!EsValido(tc) || !EsValido(ts) || !EsValido(rc) || !EsValido(rs)) continue;
    const double a = std::pow(et, tc - ts), b = std::pow(er, rc - rs);
    // Dividing by a power that is infinite or practically zero would put a meaningless extreme
    // among the draws, and a few of those would dominate the deviation.
    if (!std::isfinite(b) || std::abs(b) <= ErrorDeRepresentacion) continue;
    const double v = log2 ? std::log2(a / b) : a / b;
    // Drops overflows and the logarithms of zero or negative ratios. If fewer than two values
    // remain, DesvioMuestral returns NaN.
    if (std::isfinite(v)) guardados.push_back(v);
  }
  return DesvioMuestral(guardados);
}

double TListaCondicionesExperimentales::errorestandar(int control, int muestra) const {
  return ErrorEstandar(control, muestra, false);
}

double TListaCondicionesExperimentales::errorestandarlog2(int control, int muestra) const {
  // The deviation of the log2 ratios themselves, not the logarithm of the other error, and it
  // comes from a separate set of draws.
  return ErrorEstandar(control, muestra, true);
}

// Produces one ratio as it would arise if the two conditions did not differ: the replicates of
// both are pooled and two new groups are drawn from the pool.
double TListaCondicionesExperimentales::resamplingRRT(int control, int muestra) const {
  const TCondicionExperimental& c = GetCondicionExperimental(control);
  const TCondicionExperimental& s = GetCondicionExperimental(muestra);
  // The pointers refer to replicates owned by the conditions, so nothing is copied and the
  // conditions must not change meanwhile.
  std::vector<const TReplicaBiologica*> fondo;
  for (int i = 0; i < c.getmuestrasbiologicas(); ++i) fondo.push_back(&c.Replica(i));
  for (int i = 0; i < s.getmuestrasbiologicas(); ++i) fondo.push_back(&s.Replica(i));
  const int n = s.getmuestrasbiologicas();
  std::vector<const TReplicaBiologica*> primera, segunda;
  // A drawn replicate stays in the pool, so it can appear several times in a group and in both
  // groups. The replicates are drawn whole, which keeps each one's target and reference together.
  for (int k = 0; k < n; ++k) primera.push_back(fondo[PosicionRedondeada(fondo.size())]);
  for (int k = 0; k < n; ++k) segunda.push_back(fondo[PosicionRedondeada(fondo.size())]);
  TMediasCondicion m1, m2;
  // NaN tells pvaloresyotros that this reallocation has no ratio.
  if (!unaMedia(primera, tiporemuestreosubmuestras, m1)) return kNaN;
  if (!unaMedia(segunda, tiporemuestreosubmuestras, m2)) return kNaN;
  return std::pow(m2.etarget, m1.target - m2.target) /
         std::pow(m2.eref, m1.reference - m2.reference);
}

void TListaCondicionesExperimentales::pvaloresyotros(int control, int muestra,
                                                     TResultadoResumuestreo& r) const {
  PlatformRandom::FijarSemilla(kSemillaDelPvalor);
  const double o1 = ratio(control, muestra, false), o2 = ratio(muestra, control, false);
  TBarradeProgreso progreso;
  progreso.setCaption(Formatear(Texto::RtpcrComparando, Nombre(control), Nombre(muestra)));
  progreso.setmin(0);
  // At least 1, so that the progress range is not empty when no cycles are asked for.
  progreso.setmax(std::max(cliclosremuestreo, 1));
  progreso.Show();
  // A reallocation that drew a replicate without an admissible technical value is no ratio:
  // it is left out of the ranking rather than counted as the smallest value.
  std::vector<double> R1, R2;
  for (int k = 1; k <= cliclosremuestreo; ++k) {
    if (const double a = resamplingRRT(control, muestra); Util(a)) R1.push_back(a);
    if (const double b = resamplingRRT(muestra, control); Util(b)) R2.push_back(b);
    progreso.next();
  }
  progreso.cerrar();
  // A copy of R1 made for the percentiles alone; this vector counts from 1, hence the + 1.
  TvectorReal v;
  v.dim(static_cast<int>(R1.size()));
  for (std::size_t k = 0; k < R1.size(); ++k) v.Setvalue(static_cast<int>(k) + 1, R1[k]);
  r.razon = o1;
  // The descriptive figures cover the control to sample direction only. The empty case is tested
  // each time because min_element and max_element would return an end iterator that must not be
  // dereferenced.
  r.media = R1.empty() ? MissingValue : MediaDeValidos(R1);
  r.desvio = DesvioMuestral(R1);
  r.RIQ = R1.empty() ? MissingValue : v.Percentil(75) - v.Percentil(25);
  r.min = R1.empty() ? MissingValue : *std::min_element(R1.begin(), R1.end());
  r.max = R1.empty() ? MissingValue : *std::max_element(R1.begin(), R1.end());
  // Each direction is ranked against its own reallocations and the two tails are averaged: 0.02
  // and 0.04 give 0.03. If either is missing, so is the result.
  const double p1 = ColaDelPvalor(o1, R1), p2 = ColaDelPvalor(o2, R2);
  r.pvalor = EsValido(p1) && EsValido(p2) ? (p1 + p2) / 2 : MissingValue;
}

double TListaCondicionesExperimentales::PvalorDe(int i, int j) const {
  // The matrix is stored row by row: with 3 conditions, pair (2, 3) is at 1 * 3 + 2 = 5. Before
  // show has filled it the vector is empty and at() throws.
  return pvalores_.at(static_cast<std::size_t>((i - 1) * Count() + (j - 1)));
}

void TListaCondicionesExperimentales::show(TOperGen& op, TGraficos* graficos) {
  TResultado& r = *op.Resultado;
  if (!op.ClaveActiva().empty()) {
    r.SubTitle("");
    r.Title(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
    r.SubTitle("");
  }
  r.SubTitle("");
  const IdTexto tipos[] = {Texto::RtpcrNoAleatorizada, Texto::RtpcrAleatorizada,
                           Texto::RtpcrApareadas};
  // A type outside 0 to 2 shows the nearest text instead of reading past the array.
  r.SubTitle(std::string(TextoDe(tipos[std::clamp(tiporemuestreosubmuestras, 0, 2)])));
  r.SubTitle("");
  r.SubTitle(Formatear(Texto::RtpcrCiclosIgual, cliclosremuestreo));
  r.SubTitle("");
  r.Title(std::string(TextoDe(Texto::RtpcrCqPromedios)));
  r.SubTitle("");
  r.BeginTable();
  for (const IdTexto t :
       {Texto::RtpcrTratamiento, Texto::RtpcrMuestras, Texto::RtpcrTarget, Texto::RtpcrReference})
    r.AddStr(std::string(TextoDe(t)));
  const int n = Count();
  for (int i = 1; i <= n; ++i) {
    const TCondicionExperimental& c = GetCondicionExperimental(i);
    r.InsertNewTableRow();
    r.AddStr(Nombre(i));
    r.AddInt(c.getmuestrasbiologicas());
    r.AddFloat(c.MediaTarget());
    r.AddFloat(c.MediaReference());
  }
  r.EndTable();

  // The cells start as missing and the diagonal stays so, since a condition is not compared with
  // itself.
  pvalores_.assign(static_cast<std::size_t>(n * n), MissingValue);
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      TResultadoResumuestreo rr;
      // Each pair is compared once, because the resampling is the slow part, and the p-value
      // already averages both directions, so it goes into both cells. The later condition acts as
      // control.
      pvaloresyotros(j, i, rr);
      pvalores_[static_cast<std::size_t>((i - 1) * n + (j - 1))] = rr.pvalor;
      pvalores_[static_cast<std::size_t>((j - 1) * n + (i - 1))] = rr.pvalor;
    }

  // When the efficiency comes from a column its label is shown, since the value can differ between
  // records; otherwise the number itself, with three decimals.
  const auto eficiencia = [](const std::string& etiqueta, double e) {
    return etiqueta.empty() ? RtlFormat::EscribirFijo(e, 3, currentdecimalseparator) : etiqueta;
  };
  r.SubTitle("");
  r.SubTitle(Formatear(Texto::RtpcrEficiencias, eficiencia(etiquetaW, etarget),
                       eficiencia(etiquetaF, ERef)));
  r.SubTitle("");
  r.Title(std::string(TextoDe(Texto::RtpcrResumen)));
  r.SubTitle("");
  r.SubTitle(std::string(TextoDe(Texto::RtpcrRazonDefinida)));
  r.SubTitle("");
  r.SubTitle(Formatear(Texto::RtpcrCiclosDosPuntos, cliclosremuestreo));
  r.SubTitle("");
  r.BeginTable();
  for (const IdTexto t :
       {Texto::RtpcrControl, Texto::RtpcrMuestra, Texto::RtpcrRazon, Texto::RtpcrEE,
        Texto::RtpcrLog2Razon, Texto::RtpcrEELog2, Texto::TextoPValor})
    r.AddStr(std::string(TextoDe(t)));
  // Both orders of a pair get a row: the ratios and errors depend on which condition is the
  // control, while the p-value is the same in both.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      r.InsertNewTableRow();
      r.AddStr(Nombre(i));
      r.AddStr(Nombre(j));
      r.AddFloat(Celda(ratio(i, j, false)));
      r.AddFloat(Celda(errorestandar(i, j)));
      r.AddFloat(Celda(ratiolog2(i, j, false)));
      r.AddFloat(Celda(errorestandarlog2(i, j)));
      r.AddPvalue(PvalorDe(i, j));
    }
  r.EndTable();
  // Comes last because the bars carry the p-values stored above; a null pointer means no charts.
  if (graficos != nullptr) MostrarGraficos(op, *graficos);
}

void CompararExpresionRelativaRTPCR(TOperGen& op, const TOpcionesRTPCR& o, TGraficos* graficos) {
  op.AlgoritmoEjecutado = true;
  // The list lives for this call only, so each call starts without conditions, and the charts have
  // to be built inside show while it still exists.
  TListaCondicionesExperimentales lista(o.ciclos, o.tiporemuestreosubmuestras, o.scaletype);
  lista.CargarCondiciones(op, o.etarget, o.ERef);
  lista.show(op, graficos);
}

}  // namespace corvana
