#include "stats/inference/kruskal_wallis_run.h"

#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "stats/inference/kruskal_wallis.h"
#include "stats/inference/kruskal_wallis_table.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Why the variable failed: the records, the treatments there were before the test dropped
// those without data, and the spread of the values of the records that belong to one, in
// that order. Asked only on failure, so a run that succeeds never copies its values twice.
IdTexto Motivo(const TOperGen& op, const TvectorReal& y, int tratamientos) {
  if (op.RegistrosDe.Count() == 0) return Texto::NoHayDatosParaElConjuntoSeleccionado;
  if (tratamientos < 2) return Texto::KWNoHayDosOMasPoblaciones;
  TvectorReal enTratamientos;
  for (int i = 1; i <= y.Count(); ++i)
    if (i <= op.IndiceTrat.Count() && op.IndiceTrat.Getvalue(i) >= 0 && EsValido(y.Getvalue(i)))
      enTratamientos.Setvalue(enTratamientos.Count() + 1, y.Getvalue(i));
  if (enTratamientos.Count() > 0 && enTratamientos.rango() == 0)
    return Texto::LaVariableSeComportaComoUnaConstante;
  return Texto::KWNoHayDosTratamientosConDatos;
}

// Whether the gate lets the chosen comparisons of a test with this p through.
bool Comparar(const TOpcionesKruskalWallis& o, double p) {
  if (o.comparaciones == ComparacionesKW::Ninguna) return false;
  return !o.soloSiSignificativa || (EsValido(p) && o.nivelParaMostrar / 100.0 >= p);
}

void Comparaciones(TResultado& r, const TOpcionesKruskalWallis& o, const TKruskalWallis& kw,
                   const std::vector<std::string>& tratamientos) {
  if (o.comparaciones == ComparacionesKW::Contrastes) {
    ContrastesDeKW(r, o, CalcularContrastes(kw, o.contrastes));
  } else if (o.presentacion == PresentacionParesKW::Matricial) {
    MatrizDeParesKW(r, o, ComparacionesDeAPares(kw, o.inferior));
  } else {
    TStatMatrix a;
    generarpresentacionenlista(kw.Data, kw.Datay, a, o.mostrarEnLista, o.nivel, kw.nn);
    ListaDeParesKW(r, o, tratamientos, a);
  }
}

}  // namespace

void PruebaDeKruskalWallis(TOperGen& op, const TOpcionesKruskalWallis& o) {
  TResultado& r = *op.Resultado;
  const std::string clave = op.ClaveActiva();
  TRotulosKruskalWallis rotulos;
  for (int i = 0; i < op.ListaB.Count(); ++i)
    rotulos.porVariables.push_back(op.LeerListaByEtiqueta(i));
  for (int i = 0; i < op.ListaX.Count(); ++i)
    rotulos.clasificacion.push_back(op.LeerListaXEtiqueta(i));
  const int variables = op.ListaY.Count();
  TKruskalWallis kw;
  TvectorReal y;
  for (int j = 1; j <= variables; ++j) {
    op.IdentificarTratamientosyGenerarIndices();
    const int n = op.RegistrosDe.Count();
    y.dim(n);
    for (int i = 1; i <= n; ++i) y.Setvalue(i, op.LeerDatosY(i, j));
    const int tratamientos = op.ListaTratamientos.Count();
    op.Error = true;
    kw.y = &y;
    kw.Metodo = &op;
    kw.execute();
    // Two treatments with data but no spread to rank (a constant variable): no statistic,
    // and the run says why.
    if (!EsValido(kw.H)) op.Error = true;
    if (op.Error) op.ErrorMessage = TextoDe(Motivo(op, y, tratamientos));

    rotulos.tratamientos.clear();
    for (int t = 0; t < op.ListaTratamientos.Count(); ++t)
      rotulos.tratamientos.push_back(op.ListaTratamientos.Strings(t));
    const std::string variable = op.LeerListaYEtiqueta(j - 1);
    op.AlgoritmoEjecutado = true;
    r.SubTitle("");
    TablaDeTratamientosKW(r, o, rotulos, clave, variable, kw);
    if (!op.Error && Comparar(o, kw.p))
      Comparaciones(r, o, kw, rotulos.tratamientos);
    else
      r.Title("");

    if (op.Error && ShowErrorMessage) {
      std::string mensaje = clave;
      mensaje += ':';
      mensaje += variable;
      mensaje += ": ";
      mensaje += op.ErrorMessage;
      op.ErrorMessage = std::move(mensaje);
    }
    if (j < variables) r.InsertEmptyRow();
  }
  // Partitions without records are skipped, so the next partition's tables follow after an
  // empty row only when one with records comes.
  if (!op.Claves.empty() && op.SiguenParticionesConRegistros(clave)) r.InsertEmptyRow();
}

}  // namespace corvana
