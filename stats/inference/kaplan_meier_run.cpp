#include "stats/inference/kaplan_meier_run.h"

#include <cmath>
#include <string>

#include "analysis/analysis_operator.h"
#include "charts/scale_number_format.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "stats/inference/kaplan_meier.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The records of the partition whose time and code are both valid, in their groups: the
// operator's treatments of the X variables (a record in none is skipped), or one group. A
// record whose code is neither 1 nor 2 is skipped too; returns how many were.
int CargarDatos(TOperGen& op, TKaplanMeier& km) {
  int ajenos = 0;
  op.IdentificarTratamientosyGenerarIndices();
  km.datos.dim(0, 2 * op.ListaTratamientos.Count());
  for (int i = 1; i <= op.RegistrosDe.Count(); ++i) {
    const int g = op.IndiceTrat.Getvalue(i);
    if (g < 0) continue;
    const double t = op.LeerDatosY(i, 1);
    const double c = op.LeerDatosZ(i, 1);
    if (!EsValido(t) || !EsValido(c)) continue;
    if (const double codigo = std::trunc(c); codigo != 1 && codigo != 2) {
      ++ajenos;
      continue;
    }
    TvectorReal& tiempos = km.datos.GetCol(2 * g + 1);
    TvectorReal& codigos = km.datos.GetCol(2 * g + 2);
    tiempos.Setvalue(tiempos.Count() + 1, t);
    codigos.Setvalue(codigos.Count() + 1, c);
  }
  km.datos.ResetearFlags();
  return ajenos;
}

// The labels of the X variables joined by "*".
std::string RotuloDeGrupos(const TOperGen& op) {
  std::string rotulo;
  for (int k = 0; k < op.ListaX.Count(); ++k) {
    if (k > 0) rotulo += '*';
    rotulo += op.LeerListaXEtiqueta(k);
  }
  return rotulo;
}

std::string Fijo(double x, int precision, int decimales) {
  return TextoDeEscala(x, ffFixed, precision, decimales, currentdecimalseparator);
}

void EscribirTabla(TOperGen& op, const TKaplanMeier& km, const std::string& rotuloDeGrupos) {
  TResultado& r = *op.Resultado;
  const bool conGrupos = km.Grupos() > 1;
  r.BeginTable();
  if (conGrupos) r.AddStr(rotuloDeGrupos);
  for (IdTexto t : {Texto::Caso, Texto::KMTiempo, Texto::KMExpuestos, Texto::KMMuertos,
                  Texto::KMSobrevida, Texto::MedResEE})
    r.AddStr(std::string(TextoDe(t)));
  const TStatMatrix& tabla = km.TablaActuarial;
  const auto entero = [&tabla](int i, int j) { return static_cast<int>(tabla.Getvalue(i, j)); };
  for (int i = 1; i <= tabla.GetRows(); ++i) {
    r.InsertNewTableRow();
    // A group's starting row stays empty and so separates the groups.
    if (!EsValido(tabla.Getvalue(i, TKaplanMeier::kmCaso))) continue;
    if (conGrupos) r.AddStr(op.ListaTratamientos.Strings(entero(i, TKaplanMeier::kmGrupo)));
    r.AddInt(entero(i, TKaplanMeier::kmCaso));
    r.AddInt(static_cast<int>(std::trunc(std::fabs(tabla.Getvalue(i, TKaplanMeier::kmTiempo)))));
    r.AddInt(entero(i, TKaplanMeier::kmExpuestos));
    r.AddInt(entero(i, TKaplanMeier::kmMuertos));
    r.AddFloat(tabla.Getvalue(i, TKaplanMeier::kmSobrevida));
    r.AddFloat(tabla.Getvalue(i, TKaplanMeier::kmErrorEstandar));
  }
  r.EndTable();
}

}  // namespace

void SobrevidaDeKaplanMeier(TOperGen& op, TGraficos* graficos) {
  if (!op.AlgoritmoEjecutado) op.Estado = 0;
  op.AlgoritmoEjecutado = true;
  if (op.Estado != 0) return;
  TKaplanMeier km;
  km.Graficos = graficos;
  km.Metodo = &op;
  const int ajenos = CargarDatos(op, km);
  km.execute();

  TResultado& r = *op.Resultado;
  r.SubTitle("");
  if (!op.ClaveActiva().empty()) r.SubTitle(op.EncabezamientoClaveActiva() + op.ClaveActiva());
  if (ajenos > 0) r.Warning(Formatear(Texto::KMCodigosAjenos, ajenos));
  const std::string rotuloDeGrupos = RotuloDeGrupos(op);
  if (km.Grupos() > 1) {
    km.LogRankTest();
    // Without two groups with expected deaths there is nothing to compare.
    if (km.gl > 0)
      r.SubTitle(rotuloDeGrupos + " " + std::string(TextoDe(Texto::KMChiCuadradoLogRank)) +
                 Fijo(km.chi, 5, 3) + std::string(TextoDe(Texto::KMPIgual)) + Fijo(km.p, 6, 6));
  }
  EscribirTabla(op, km, rotuloDeGrupos);
  km.show();
}

}  // namespace corvana
