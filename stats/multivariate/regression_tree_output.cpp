// The node table and the drawing of a grown tree.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/result_document.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/multivariate/regression_tree.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

// Takes the 1-based number of a response, while ListaY is read from 0. A negative result means
// that the response has no column in the data source, and the callers test for it.
int ColumnaDeRespuesta(const TOperGen& op, int respuesta) {
  return op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, respuesta - 1);
}

// Without a table or a column the type falls back to tdReal, so any other type returned here
// implies that the table exists. TextoDeCorte relies on this when it reads the categories without
// testing the pointer.
TTipoDato TipoDeColumna(const TOperGen& op, int columna) {
  const TGrilla* tabla = op.FuenteDatos();
  return tabla && columna >= 0 ? tabla->LeerTipoDato(columna) : tdReal;
}

// Integer, category and date responses are tabulated by their categories.
bool SeCuentaPorCategorias(TTipoDato tipo) {
  return tipo == tdEntero || tipo == tdCategoria || tipo == tdfecha;
}

std::string Texto_(IdTexto id) { return std::string(TextoDe(id)); }

// "(<=cut" or "(>cut" after the parent's regressor label, for a child of a split node.
std::string FormacionDe(const TNodoArboldeClasificacion& nodo) {
  // Needs a node with a parent, which both callers check first. The text describes the parent's
  // cut, so the two children of one split differ only in the comparison sign. The closing
  // parenthesis is left to the caller, because the drawing puts the record count before it while
  // the table closes at once.
  const TNodoArboldeClasificacion& padre = *nodo.mipadre;
  const TOperGen& op = *nodo.Metodo;
  return op.LeerListaZEtiqueta(padre.Variabledecorte - 1) +
         Texto_(nodo.posicionRelativa == 1 ? Texto::ArbolesCRMenorOIgual : Texto::ArbolesCRMayor) +
         TextoDeCorte(op, padre.Variabledecorte, padre.Valordecorte);
}

std::string ConN(int n) { return Texto_(Texto::ArbolesCRNIgual) + std::to_string(n); }

}  // namespace

std::string TextoDeCategoria(const TOperGen& op, int respuesta, double y) {
  const int columna = ColumnaDeRespuesta(op, respuesta);
  const TGrilla* tabla = op.FuenteDatos();
  if (!tabla || columna < 0) return RtlFormat::EscribirFijo(y, 0, currentdecimalseparator);
  if (tabla->LeerTipoDato(columna) == tdCategoria) {
    const ListaDeCategorias& categorias = tabla->LeerCategorias(columna);
    const auto k = static_cast<int>(y);
    // A code outside the list gives an empty text, which CategoriasDeRespuesta leaves out of the
    // category list. Such a record counts in n but in no category column.
    return k >= 0 && k < categorias.Count() ? categorias.Strings(k) : std::string();
  }
  // Values that agree at the column's decimals share one text and so one category: with one
  // decimal, 2.31 and 2.34 both count as "2.3".
  return RtlFormat::EscribirFijo(y, tabla->LeerDecimales(columna), currentdecimalseparator);
}

std::string TextoDeCorte(const TOperGen& op, int regresora, double corte) {
  const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaZ, regresora - 1);
  const TGrilla* tabla = op.FuenteDatos();
  const TTipoDato tipo = TipoDeColumna(op, columna);
  // For a category regressor the search returns the last value of the first half itself, not a
  // midpoint, so the cut can be looked up as a category code.
  if (tipo == tdCategoria) {
    const ListaDeCategorias& categorias = tabla->LeerCategorias(columna);
    const auto k = static_cast<int>(std::trunc(corte));
    return k >= 0 && k < categorias.Count() ? categorias.Strings(k) : std::string();
  }
  if (tipo == tdfecha) return RtlFormat::FechaATexto(corte, MisFormatingSettings);
  const int decimales = tabla && columna >= 0 ? tabla->LeerDecimales(columna) : 0;
  // A numeric cut lies halfway between two neighbouring values, hence the extra decimal: between 3
  // and 4 in a column without decimals the cut is 3.5, which would otherwise be rounded.
  return RtlFormat::EscribirFijo(corte, decimales + 1, currentdecimalseparator);
}

// --- The node table --------------------------------------------------------------------------

void TRegressionTree::generarresultados(int respuesta) {
  const TOperGen& op = *nodoinicial->Metodo;
  TResultado& r = *op.Resultado;
  const TTipoDato tipo = TipoDeColumna(op, ColumnaDeRespuesta(op, respuesta));
  // The rows written below look up their categories here, so the index must be rebuilt from the
  // current list before the first of them.
  indiceDeCategoria_.clear();
  for (std::size_t k = 0; k < listaCategorias.size(); ++k)
    indiceDeCategoria_.emplace(listaCategorias[k], static_cast<int>(k));
  r.BeginTable();
  // These five headings and the type's own after them must stay in step with the cells that
  // mostrarresultados adds, in the same order. A type that is neither real nor counted by
  // categories gets these five alone.
  for (IdTexto t : {Texto::ArbolesCRNodo, Texto::ArbolesCRFormacion, Texto::ArbolesCRH,
                    Texto::ArbolesCRPrediccion, Texto::ArbolesCRN})
    r.AddStr(Texto_(t));
  if (tipo == tdReal) {
    for (IdTexto t : {Texto::ArbolesCRMedia, Texto::ArbolesCRVarianza, Texto::ArbolesCRMinimo,
                      Texto::ArbolesCRMaximo})
      r.AddStr(Texto_(t));
  } else if (SeCuentaPorCategorias(tipo)) {
    for (const std::string& c : listaCategorias) r.AddStr(c);
    for (const std::string& c : listaCategorias)
      r.AddStr(Texto_(Texto::ArbolesCRProporcion) + SacarEspacio(c) + ")");
  }
  for (const TNodoArboldeClasificacion* nodo : EnPreorden(*nodoinicial))
    nodo->mostrarresultados(respuesta);
  r.EndTable();
}

// The root comes from no split, so its formation, heterogeneity and prediction cells hold a blank
// that keeps the later cells under their headings.
void TNodoArboldeClasificacion::mostrarresultados(int respuesta) const {
  const TOperGen& op = *Metodo;
  TResultado& r = *op.Resultado;
  const TTipoDato tipo = TipoDeColumna(op, ColumnaDeRespuesta(op, respuesta));
  const TvectorReal& y = datos.GetCol(1);
  const int n = datos.GetRows();
  r.InsertNewTableRow();
  r.AddStr(nombre());
  if (mipadre) {
    r.AddStr(FormacionDe(*this) + ")");
    // The heterogeneity of a child is kept by its parent, one value for each half of the split.
    r.AddFloat(posicionRelativa == 1 ? mipadre->OptD1 : mipadre->OptD2);
  } else {
    r.AddStr(" ");
    r.AddStr(" ");
  }
  std::vector<int> cuentas;
  const bool porCategorias = SeCuentaPorCategorias(tipo);
  if (porCategorias) {
    // Parallel to listaCategorias, so that the counts and proportions below come out in the order
    // of the headings.
    cuentas.assign(miarbol->listaCategorias.size(), 0);
    for (int i = 1; i <= n; ++i) {
      const auto k =
          miarbol->indiceDeCategoria_.find(TextoDeCategoria(op, respuesta, y.Getvalue(i)));
      if (k != miarbol->indiceDeCategoria_.end()) ++cuentas[static_cast<std::size_t>(k->second)];
    }
  }
  if (!mipadre) {
    r.AddStr(" ");
  } else if (porCategorias) {
    // The prediction is the most frequent category. The strict comparison lets the earlier one win
    // a tie: counts 4, 4 and 2 predict the first.
    std::size_t mayor = 0;
    for (std::size_t k = 1; k < cuentas.size(); ++k)
      if (cuentas[k] > cuentas[mayor]) mayor = k;
    r.AddStr(cuentas.empty() ? std::string(" ") : miarbol->listaCategorias[mayor]);
  } else {
    r.AddFloat(y.Media());
  }
  r.AddInt(n);
  if (tipo == tdReal) {
    r.AddFloat(y.Media());
    r.AddFloat(y.Varianza());
    r.AddFloat(y.minimo());
    r.AddFloat(y.maximo());
  } else if (porCategorias) {
    for (int c : cuentas) r.AddInt(c);
    // Proportions are taken over all the node's records, so counts 3 and 1 with n = 4 give 0.75
    // and 0.25. A node without records shows missing values instead of dividing by zero.
    for (int c : cuentas) r.AddFloat(n > 0 ? static_cast<double>(c) / n : MissingValue);
  }
}

// --- The drawing -----------------------------------------------------------------------------

void TRegressionTree::show(int respuesta, TGrafico& grafico) {
  const TOperGen& op = *nodoinicial->Metodo;
  int terminales = 0;
  // Numbering starts at 0 and leaves the number of terminal nodes in terminales, which sets the
  // width of the x axis below.
  nodoinicial->numerarlosnodosterminales(terminales);
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stTreePlot, &grafico);
  // The colour is chosen before the series joins the graph, hence the + 1 to the current count.
  serie->Fbrush.Color = TSerie::getpaleta(grafico.Count() + 1);
  serie->SetEtiqueta(op.LeerListaYEtiqueta(respuesta - 1));
  serie->FVectores.visible = true;
  serie->FIdentificador.Tipo = idalfa;
  serie->FSuavizable = false;
  nodoinicial->show(respuesta, *serie);
  serie->FIdentificador.SetVisible(true);
  serie->Update();
  grafico.AddSerie(std::move(serie));

  TEjeX& ejeX = *grafico.coordenadas->EjeX;
  // Terminal nodes stand at 0 to terminales - 1, so these limits leave one unit free on each side:
  // three terminal nodes give an axis from -1 to 3.
  ejeX.SetMin(-1);
  ejeX.SetMax(terminales);
  ejeX.SetMinimoEditado(true);
  ejeX.SetMaximoEditado(true);
  for (TEje* eje : std::initializer_list<TEje*>{&ejeX, &grafico.coordenadas->PrimerEjeY()}) {
    eje->SetVisible(false);
    eje->etiqueta->SetVisible(false);
    eje->LaEscala->SetVisible(false);
  }
  grafico.FTipo = gtMultivariado;
}

// Makes one item per node of the subtree, in pre-order, and links each to its parent by the item's
// vector. The nodes and x share their indices.
void TNodoArboldeClasificacion::show(int /*respuesta*/, TSerie& serie) const {
  const std::vector<const TNodoArboldeClasificacion*> nodos = EnPreorden(*this);
  const std::vector<double> x = PosicionesX(*this);
  // Gives each node's index, so that a child can find the x already worked out for its parent.
  std::unordered_map<const TNodoArboldeClasificacion*, std::size_t> lugar;
  for (std::size_t k = 0; k < nodos.size(); ++k) lugar.emplace(nodos[k], k);
  for (std::size_t k = 0; k < nodos.size(); ++k) {
    const TNodoArboldeClasificacion& nodo = *nodos[k];
    auto* item = TItemGrafico::Create<TScatterplotItem>(&serie);
    item->setXX(x[k]);
    item->FDatos.Setvalue(1, nodo.posiciony);
    const auto padre = nodo.mipadre ? lugar.find(nodo.mipadre) : lugar.end();
    // The starting node has no parent within the walked subtree, even when it is not the tree's
    // root. Its vector ends at its own position and its label shows only the record count.
    if (padre == lugar.end()) {
      item->vector.Direccion = {x[k], nodo.posiciony};
      item->SetRotulo("(" + ConN(nodo.datos.GetRows()) + ")");
    } else {
      item->vector.Direccion = {x[padre->second], nodo.mipadre->posiciony};
      // FormacionDe leaves its parenthesis open, so the count goes inside it and the last
      // character closes both.
      item->SetRotulo(FormacionDe(nodo) + "; " + ConN(nodo.datos.GetRows()) + ")");
      item->posicionrelativaEtiqueta = nodo.posicionRelativa == 1 ? 9 : 2;
    }
  }
}

}  // namespace corvana
