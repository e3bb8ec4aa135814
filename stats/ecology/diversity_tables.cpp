// The tables of the diversity tree in the result document: the indices with their bootstrap
// summaries and limits, and the pooled abundances and presence counts of every node. Each is
// written in pre-order over the tree, its header on the root.
#include <cmath>
#include <string>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/normal_distribution.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "stats/ecology/diversity_tree.h"
#include "texts/ecology.h"

namespace corvana {

namespace {

// Fills the two cells of an interval that is not reported, so that the columns after it stay under
// their titles.
void CeldasEnBlanco(TResultado& r) {
  r.AddStr(" ");
  r.AddStr(" ");
}

}  // namespace

// Must be called on the root, which opens the table before its own rows and closes it after the
// last descendant; the other nodes only append rows to it.
void TNodoArbolDiversidad::MostrarIndices2(TResultado& r) const {
  const TColecciondeIndices& cid = Arbol->CID;
  const bool raiz = Padre == nullptr;
  if (raiz) {
    r.SubTitle(Formatear(Texto::DivSubtitulo, std::to_string(cid.Fciclosbootstrap),
                         RtlFormat::EscribirGeneral(cid.confianza, currentdecimalseparator)));
    r.SubTitle("");
    r.BeginTable();
    for (IdTexto t : {Texto::DivGrupo, Texto::DivIndice, Texto::DivN, Texto::DivEST,
                      Texto::DivNBoot, Texto::DivDEBoot, Texto::DivEEBoot, Texto::DivLIE,
                      Texto::DivLSE, Texto::DivLIP, Texto::DivLSP, Texto::DivLIB, Texto::DivLSB})
      r.AddStr(std::string(TextoDe(t)));
  }
  const bool hoja = MisHijos.empty();
  // An inner node below the root that holds a single sampling unit is passed over, since the leaf
  // under it writes that unit's row.
  if (N > 1 || (N == 1 && (hoja || raiz))) {
    // The same condition by which NodosConBootstrap counts a node: several units, or one when
    // single cases are bootstrapped as well.
    const bool conValores = N > 1 || (N == 1 && cid.EstimacionPorBootstrapParaCasos);
    // A confidence of 0.95 leaves 0.025 in each tail, so the two normal quantiles are about -1.96
    // and 1.96. The lower one is already negative, which is why both limits below are sums.
    const double alfa = (1 - cid.confianza) / 2;
    const double zInferior = InverseNormalDFunction(alfa, 0, 1);
    const double zSuperior = InverseNormalDFunction(1 - alfa, 0, 1);
    // Stays true until a row with values is written. It puts the node's name on the first row only
    // and tells at the end whether a separating row is due.
    bool primera = true;
    for (int i = 0; i < TColecciondeIndices::NumeroDeIndices; ++i) {
      if (!cid.Marcado(i)) continue;
      r.InsertNewTableRow();
      if (!conValores) continue;
      // Columns of the estimates count from 1, indices from 0.
      const int c = i + 1;
      const auto E = [&](int fila) { return Estimaciones.Getvalue(fila, c); };
      r.AddStr(primera ? (MisHijos.size() == 1 ? MisHijos[0]->NombreCompuesto() : NombreCompuesto())
                       : " ");
      primera = false;
      r.AddStr(cid.Indice(i).Encabezado());
      r.AddInt(N);
      r.AddFloat(E(1));
      // The number of replicates behind the summary comes from the frequency of row 2, the row
      // that also centres the normal limits.
      r.AddInt(Estimaciones.GetCol(c).GetFreq(2));
      r.AddFloat(E(2));
      r.AddFloat(E(3));
      if (Arbol->IntervalosNormales) {
        // The test keeps the missing code out of the arithmetic, where it would pass for an
        // ordinary number.
        const bool hay = EsValido(E(3)) && EsValido(E(2));
        r.AddFloat(hay ? E(2) + zInferior * E(3) : MissingValue);
        r.AddFloat(hay ? E(2) + zSuperior * E(3) : MissingValue);
      } else {
        CeldasEnBlanco(r);
      }
      if (Arbol->IntervalosBootstrap) {
        r.AddFloat(E(4));
        r.AddFloat(E(5));
      } else {
        CeldasEnBlanco(r);
      }
      // A node with one unit gets blank cells here even when these limits are switched on.
      if (Arbol->IntervalosBootstrapBCA && N > 1) {
        r.AddFloat(E(6));
        r.AddFloat(E(7));
      } else {
        CeldasEnBlanco(r);
      }
    }
    if (conValores && !primera) r.InsertEmptyRow();
  }
  for (const auto& hijo : MisHijos) hijo->MostrarIndices2(r);
  if (raiz) r.EndTable();
}

// Every node prints its own totals, which sumax collects afresh from the leaves below, so an inner
// row equals the sum of its children's rows. Like the index table, it must start at the root.
void TNodoArbolDiversidad::MostrarAbundancias(TResultado& r, int especies) const {
  const bool raiz = Padre == nullptr;
  if (raiz) {
    r.SubTitle(std::string(TextoDe(Texto::DivAbundanciasAcumuladas)));
    r.BeginTable();
    r.AddStr(std::string(TextoDe(Texto::DivNodo)));
    for (int j = 1; j <= especies; ++j)
      r.AddStr(std::string(TextoDe(Texto::DivAbundancia)) + std::to_string(j));
  }
  r.InsertNewTableRow();
  r.AddStr(NombreCompuesto());
  for (int j = 1; j <= especies; ++j) r.AddFloat(sumax(j));
  r.InsertEmptyRow();
  for (const auto& hijo : MisHijos) hijo->MostrarAbundancias(r, especies);
  if (raiz) r.EndTable();
}

void TNodoArbolDiversidad::MostrarFrecuencias(TResultado& r, int especies) const {
  const bool raiz = Padre == nullptr;
  if (raiz) {
    r.SubTitle("");
    r.SubTitle(std::string(TextoDe(Texto::DivPresenciasAcumuladas)));
    r.BeginTable();
    r.AddStr(std::string(TextoDe(Texto::DivNodo)));
    for (int j = 1; j <= especies; ++j)
      r.AddStr(std::string(TextoDe(Texto::DivPresencia)) + std::to_string(j));
  }
  r.InsertNewTableRow();
  r.AddStr(NombreCompuesto());
  for (int j = 1; j <= especies; ++j) {
    const double f = sumaF(j);
    // A species without a valid record under this node has no count. It is left blank, because the
    // integer cell would print the missing code as a number.
    if (EsValido(f))
      r.AddInt(static_cast<int>(std::nearbyint(f)));
    else
      r.AddStr(" ");
  }
  r.InsertEmptyRow();
  for (const auto& hijo : MisHijos) hijo->MostrarFrecuencias(r, especies);
  if (raiz) r.EndTable();
}

}  // namespace corvana
