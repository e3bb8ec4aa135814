#include "stats/inference/two_sample_pairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/real_vector.h"
#include "core/services/date_helpers.h"
#include "core/services/globals.h"
#include "core/services/text_helpers.h"
#include "texts/inference.h"

namespace corvana {

namespace {

// A category as a cell shows it: numbers without the padding of their key, packed dates as
// dates.
std::string NombreDeCategoria(const std::vector<std::string>& categorias, std::size_t k) {
  if (k >= categorias.size()) return {};
  return FechaEmpaquetada2Fecha(SacarEspacio(categorias[k]));
}

void Encabezamiento(TOperGen& op, TPruebaDeDosMuestras& prueba) {
  TResultado& r = *op.Resultado;
  op.AlgoritmoEjecutado = true;
  prueba.Subtitulos(r);
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  for (IdTexto t : {Texto::DosMuestrasClasific, Texto::DosMuestrasVariable, Texto::DosMuestrasGrupo1,
                  Texto::DosMuestrasGrupo2})
    r.AddStr(std::string(TextoDe(t)));
  for (const std::string& h : prueba.Encabezados()) r.AddStr(h);
}

// The group of each selected record under classification variable ix: 0, 1 or neither. It
// depends on the classification only, so a run reads it once for all dependent variables.
std::vector<int> GruposDeLosRegistros(TOperGen& op, int ix) {
  std::vector<int> grupos(static_cast<std::size_t>(op.RegistrosDe.Count()));
  for (std::size_t i = 0; i < grupos.size(); ++i)
    grupos[i] = op.LeerDatosXcategoriaIndice(static_cast<int>(i) + 1, ix);
  return grupos;
}

// The pair vector of the records' groups and dependent variable iy (1-based):
// one element per selected record of the partition that belongs to one of the two groups,
// in record order; value the dependent variable's (missing values kept), case number 0 for
// the first category in sorted order and 1 for the second, frequency 1 or, when asked, the
// record's frequency truncated. Records whose classification cell is empty take part in
// neither sample and are not in it.
TvectorReal VectorDeLosGrupos(TOperGen& op, const std::vector<int>& grupos, int iy,
                              bool conFrecuencias) {
  // Sized once: frequency 1 and case 0 until set, values all written below.
  const auto enLosGrupos =
      std::count_if(grupos.begin(), grupos.end(), [](int g) { return g == 0 || g == 1; });
  TvectorReal par;
  par.dim(static_cast<int>(enLosGrupos));
  int k = 0;
  // Every frequency is 1 until another is set, so frequencies are written only from the
  // first other one on.
  bool otraFrecuencia = false;
  for (std::size_t r = 0; r < grupos.size(); ++r) {
    const int grupo = grupos[r];
    if (grupo != 0 && grupo != 1) continue;
    const int i = static_cast<int>(r) + 1;
    ++k;
    par.Setvalue(k, op.LeerDatosY(i, iy));
    par.SetCaso(k, grupo);
    if (!conFrecuencias) continue;
    const auto f = static_cast<std::int32_t>(std::trunc(op.LeerDatosF(i, 1)));
    otraFrecuencia = otraFrecuencia || f != 1;
    if (otraFrecuencia) par.SetFreq(k, f);
  }
  return par;
}

}  // namespace

void CompararDosMuestras(TOperGen& op, TPruebaDeDosMuestras& prueba) {
  const std::string clave = op.ClaveActiva();
  const bool particiones = !op.Claves.empty();
  TResultado& r = *op.Resultado;
  const int xs = op.ListaX.Count();
  const int ys = op.ListaY.Count();
  for (int ix = 1; ix <= xs; ++ix) {
    prueba.NuevaClasificacion();
    const std::vector<std::string> categorias = op.LeerDatosXCategorias(ix);
    const std::vector<int> grupos =
        categorias.size() == 2 ? GruposDeLosRegistros(op, ix) : std::vector<int>();
    for (int iy = 1; iy <= ys; ++iy) {
      op.Error = true;
      op.ErrorMessage = TextoDe(Texto::NoHayDosPoblacionesParaComparar);
      prueba.SinDosPoblaciones();
      if (categorias.size() == 2) {
        op.Error = false;
        TvectorReal par = VectorDeLosGrupos(op, grupos, iy, prueba.ConFrecuencias());
        prueba.Calcular(op, par);
      }
      if (!op.AlgoritmoEjecutado) Encabezamiento(op, prueba);
      r.InsertNewTableRow();
      if (particiones) r.AddClaves(clave);
      r.AddStr(op.LeerListaXEtiqueta(ix - 1));
      r.AddStr(op.LeerListaYEtiqueta(iy - 1));
      r.AddStr(NombreDeCategoria(categorias, 0));
      r.AddStr(NombreDeCategoria(categorias, 1));
      prueba.Celdas(r);
      if (op.Error && ShowErrorMessage)
        op.ErrorMessage = clave + "-" + op.LeerListaXEtiqueta(ix - 1) + ":" +
                          op.LeerListaYEtiqueta(iy - 1) + ": " + op.ErrorMessage;
    }
    if (ix < xs) r.InsertEmptyRow();
  }
  TerminarParticion(op);
}

void TerminarParticion(TOperGen& op) {
  if (!op.AlgoritmoEjecutado) return;
  // Partitions without records are skipped, so the one table ends after the last partition
  // that has any.
  if (op.Claves.empty() || !op.SiguenParticionesConRegistros(op.ClaveActiva()))
    op.Resultado->EndTable();
  else
    op.Resultado->InsertEmptyRow();
}

}  // namespace corvana
