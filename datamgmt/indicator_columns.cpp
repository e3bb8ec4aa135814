#include "datamgmt/indicator_columns.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"

namespace corvana {

namespace {

// The operator's X list taken by one Y variable while its levels are identified, and given
// back when the object goes.
class XDeUnaVariable {
 public:
  XDeUnaVariable(TOperGen& op, int k) : op_(op) {
    CopiarListaDeRol(op.ListaX, guardada_);
    ListaDeRol sola;
    const TIndiceColumna* indice = op.ListaY.Objeto(k);
    auto copia = indice ? indice->Copia() : std::make_unique<TIndiceColumna>();
    copia->Setvalue(op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, k));
    sola.Add(std::string(op.ListaY.Strings(k)), std::move(copia));
    CopiarListaDeRol(sola, op.ListaX);
  }
  ~XDeUnaVariable() { CopiarListaDeRol(guardada_, op_.ListaX); }
  XDeUnaVariable(const XDeUnaVariable&) = delete;
  XDeUnaVariable& operator=(const XDeUnaVariable&) = delete;

 private:
  TOperGen& op_;
  ListaDeRol guardada_;
};

// The level (from 0) of each position of the partition for Y variable k, -1 for a position
// whose key is missing or not in the level list. Each row is keyed once, by the operator's
// grouping; each key of the partition is then looked up once in the list.
std::vector<int> NivelesDeLasPosiciones(TOperGen& op, int k, const ListaDeNiveles& lista) {
  XDeUnaVariable x(op, k);
  op.IdentificarTratamientosyGenerarIndices();
  std::unordered_map<std::string_view, int> indice;
  for (std::size_t i = 0; i < lista.niveles.size(); ++i)
    indice.emplace(lista.niveles[i], static_cast<int>(i));
  std::vector<int> nivelDeTratamiento(static_cast<std::size_t>(op.ListaTratamientos.Count()), -1);
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t)
    if (const auto lugar = indice.find(op.ListaTratamientos.Strings(t)); lugar != indice.end())
      nivelDeTratamiento[static_cast<std::size_t>(t)] = lugar->second;
  const int n = op.RegistrosDe.Count();
  std::vector<int> nivel(static_cast<std::size_t>(n), -1);
  for (int p = 1; p <= n && p <= op.IndiceTrat.Count(); ++p)
    if (const int t = op.IndiceTrat.Getvalue(p); t >= 0)
      nivel[static_cast<std::size_t>(p - 1)] = nivelDeTratamiento[static_cast<std::size_t>(t)];
  return nivel;
}

// The column labelled `nombre` when "Sobrescribir" is checked and there is one; otherwise a
// new last column of the type, labelled (made unique by the table). `nueva` tells which.
int ColumnaDeIndicador(TGrilla& tabla, const std::string& nombre, TTipoDato tipo, bool sobrescribir,
                       bool& nueva) {
  // The label as the table would store it, so that a long name finds its column again.
  const std::string etiqueta = PrimerosCaracteres(nombre, tabla.LongMaxNombreDeColumnas);
  if (sobrescribir) {
    const int existente = tabla.IndiceDe(etiqueta, 2);
    if (existente > 0) {
      nueva = false;
      return existente;
    }
  }
  tabla.AgregarColumna(tipo);
  const int j = tabla.LeerNroCampos();
  tabla.GrabarEtiqueta(j, etiqueta);
  nueva = true;
  return j;
}

}  // namespace

std::string EtiquetaDeNivel(const std::string& clave) { return SacarEspacio(clave); }

ListasDeNiveles armarlistasdetratamientos(TOperGen& operador) {
  ListasDeNiveles listas;
  for (int k = 0; k < operador.ListaY.Count(); ++k) {
    ListaDeNiveles UnaListaDeTratamientos;
    {
      XDeUnaVariable x(operador, k);
      operador.IdentificarTratamientos();
    }
    for (int t = 0; t < operador.ListaTratamientos.Count(); ++t)
      UnaListaDeTratamientos.niveles.push_back(operador.ListaTratamientos.Strings(t));
    listas.push_back(std::move(UnaListaDeTratamientos));
  }
  return listas;
}

void CrearVariablesDummy(TOperGen& operador, const ListasDeNiveles& listas,
                         const OpcionesDummy& opciones) {
  TGrilla* tabla = operador.FuenteDatos();
  if (!tabla) return;
  const int filaSuperior = tabla->GetTopRow();
  const int columnaIzquierda = tabla->GetLeftCol();
  const int n = operador.RegistrosDe.Count();
  std::vector<int> filas(static_cast<std::size_t>(n));
  for (int p = 1; p <= n; ++p)
    filas[static_cast<std::size_t>(p - 1)] = operador.RegistrosDe.Getvalue(p);
  std::vector<std::string_view> textos(static_cast<std::size_t>(n));
  std::vector<double> valores(static_cast<std::size_t>(n));
  std::vector<TvectorReal> covariables;
  for (int z = 1; z <= operador.ListaZ.Count(); ++z) covariables.push_back(operador.ColumnaZ(z));

  const int variables = std::min(operador.ListaY.Count(), static_cast<int>(listas.size()));
  for (int k = 0; k < variables; ++k) {
    const ListaDeNiveles& lista = listas[static_cast<std::size_t>(k)];
    const std::vector<int> nivel = NivelesDeLasPosiciones(operador, k, lista);
    const int referencia = opciones.cbNoReference ? -1 : lista.referencia.fvalor;
    const std::string etiqueta = operador.LeerListaYEtiqueta(k);
    for (int i = 0; i < static_cast<int>(lista.niveles.size()); ++i) {
      if (i == referencia) continue;
      const std::string nombre =
          etiqueta + "_" + EtiquetaDeNivel(lista.niveles[static_cast<std::size_t>(i)]);
      bool nueva = false;
      const int j = ColumnaDeIndicador(*tabla, nombre, tdEntero, opciones.cbsobreescribir, nueva);
      for (int p = 0; p < n; ++p) {
        const int l = nivel[static_cast<std::size_t>(p)];
        textos[static_cast<std::size_t>(p)] = l < 0 ? "" : l == i ? "1" : "0";
      }
      tabla->GrabarCeldas(Col{j}, filas, textos);
    }
    for (int z = 0; z < static_cast<int>(covariables.size()); ++z) {
      const TvectorReal& covariable = covariables[static_cast<std::size_t>(z)];
      const std::string etiquetaZ = operador.LeerListaZEtiqueta(z);
      const int decimales = tabla->LeerDecimales(
          operador.indice_en_fuente_datos_del_elemento_lista(operador.ListaZ, z));
      for (int i = 0; i < static_cast<int>(lista.niveles.size()); ++i) {
        if (i == referencia) continue;
        const std::string nombre = etiqueta + "_" +
                                   EtiquetaDeNivel(lista.niveles[static_cast<std::size_t>(i)]) +
                                   "_" + etiquetaZ;
        bool nueva = false;
        const int j = ColumnaDeIndicador(*tabla, nombre, tdReal, opciones.cbsobreescribir, nueva);
        for (int p = 0; p < n; ++p) {
          const int l = nivel[static_cast<std::size_t>(p)];
          valores[static_cast<std::size_t>(p)] = l < 0    ? MissingValue
                                                 : l == i ? covariable.Getvalue(p + 1)
                                                          : 0.0;
        }
        tabla->GrabarNumeros(Col{j}, filas, valores);
        // The numbers' write sets a real column's decimals by their texts; a new product
        // column shows the covariate's.
        if (nueva) tabla->GrabarDecimales(j, decimales);
      }
    }
  }
  tabla->AjustarAnchoColumnas();
  tabla->SetTopRow(filaSuperior);
  tabla->SetLeftCol(columnaIzquierda);
}

}  // namespace corvana
