/*
 * Runs the contingency-table analysis for the active partition and writes its results.
 * TablasDeContingencia looks up the chosen variables, then makes one pass with all of them
 * together or, through DeAPares, one pass per pair. Each pass builds the tables, computes
 * chi-square and 2 x 2 measures table by table, and hands them to the display functions before the
 * next table overwrites them. The strata list is copied before the work and put back after it.
 */
#include "stats/inference/contingency_tables_run.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/services/progress_window.h"
#include "data/table/grilla.h"
#include "stats/inference/contingency_chi_square.h"
#include "stats/inference/contingency_tables.h"
#include "stats/inference/contingency_tables_display.h"
#include "stats/inference/contingency_two_by_two.h"
#include "texts/inference.h"

namespace corvana {

namespace {

// The captions of the displays, in the order of TipoDeTabla.
constexpr IdTexto kTitulos[NumeroDeTiposDeTabla] = {Texto::TablasFrecuenciasAbsolutas,
                                                  Texto::TablasRelativasPorFilas,
                                                  Texto::TablasRelativasPorColumnas,
                                                  Texto::TablasRelativasAlTotal,
                                                  Texto::TablasEsperadas,
                                                  Texto::TablasDesvios,
                                                  Texto::TablasDesviosEstandarizados,
                                                  Texto::TablasResiduosAjustados};

// One set of variables of the run: their columns and their labels.
struct TConjunto {
  // The two vectors run in parallel: rotulos[i] labels columnas[i], so they must grow together.
  std::vector<int> columnas;
  std::vector<std::string> rotulos;
};

// Holds what stays the same through a run: the partition labels and key, and the strata taken from
// ListaX on construction. It keeps references to the operator and the options, so both must
// outlive it.
class TCorridaDeTablas {
 public:
  TCorridaDeTablas(TOperGen& op, const TOpcionesTablas& o) : op_(op), o_(o) {
    for (int i = 0; i < op.ListaB.Count(); ++i)
      rotulos_.porVariables.push_back(op.LeerListaByEtiqueta(i));
    rotulos_.clave = op.ClaveActiva();
    for (int k = 0; k < op.ListaX.Count(); ++k) {
      estratos_.columnas.push_back(op.indice_en_fuente_datos_del_elemento_lista(op.ListaX, k));
      estratos_.rotulos.push_back(op.LeerListaXEtiqueta(k));
    }
  }

  // The columns and labels of the listed variables, as the table names them.
  TConjunto Variables(const std::vector<std::string>& rotulos) const {
    TConjunto c;
    for (const std::string& rotulo : rotulos) {
      const int j = op_.FuenteDatos()->IndiceDe(rotulo, 2);
      // A label the data source does not find gives an index below 1 and is left out without a
      // message, so the set can be shorter than the list, or empty.
      if (j < 1) continue;
      c.columnas.push_back(j);
      c.rotulos.push_back(op_.FuenteDatos()->LeerEtiqueta(j));
    }
    return c;
  }

  void CalcularTablasyMostrarEstadisticos(const TConjunto& filas, const TConjunto& columnas) {
    TTablasDeContingencia t;
    calcular(op_, {filas.columnas, columnas.columnas, estratos_.columnas}, o_.ordenAlfabetico, t);
    // Empty levels go before the 2 x 2 check and before pointers to the tables are taken. A 3 x 2
    // table with one empty row is thus treated as 2 x 2.
    t.EliminarVacias();
    const bool tabla2x2 = t.Filas.Count() == 2 && t.Columnas.Count() == 2;
    TResultado& r = *op_.Resultado;
    r.SubTitle("");
    // AlgoritmoEjecutado is set only at the end of the run, so in a first run every pair repeats
    // this subtitle, and later runs omit it while the flag stays set.
    if (op_.ListaF.Count() > 0 && !op_.AlgoritmoEjecutado)
      r.SubTitle(Formatear(Texto::TablasFrecuencias, op_.LeerListaFEtiqueta(0)));
    if (t.ConEstratos())
      r.SubTitle(
          Formatear(Texto::TablasCriterioDeEstratificacion, UnidosPorDosPuntos(estratos_.rotulos)));

    TRotulosDeTablas rotulos = rotulos_;
    rotulos.filas = filas.rotulos;
    rotulos.columnas = columnas.rotulos;
    std::vector<const TStatMatrix*> lista;
    // These pointers refer to elements of t.tablas, which must not grow or shrink while lista is
    // in use.
    for (const TStatMatrix& m : t.tablas) lista.push_back(&m);
    TPruebaChiCuadrado chi;
    TIrwinFisherTest irwin;
    for (std::size_t k = 0; k < t.tablas.size(); ++k) {
      // The last table is the marginal one: with four tables, k = 0 to 2 are strata and k = 3 is
      // marginal. A single table counts as marginal too, so it is displayed whatever the options
      // for partial results say.
      const bool marginal = k + 1 == t.tablas.size();
      const TStatMatrix& tabla = t.tablas[k];
      const std::string nombre = NombreDeNivel(t.nombres[k]);
      // The parameterless execute receives its table only through this pointer, so it has to be
      // set first. MostrarTabla later reads the expected frequencies from the same object.
      chi.FrecuenciasAbsolutas = &tabla;
      if (marginal)
        chi.execute(lista);
      else
        chi.execute();
      if (tabla2x2) irwin.execute(tabla);
      if (marginal || o_.tablasParciales) {
        if (!marginal)
          r.Title(std::string(TextoDe(Texto::TablasParaElEstrato)) + nombre);
        else if (t.ConEstratos())
          r.Title(std::string(TextoDe(Texto::TablasTablaMarginal)));
        for (int tipo = 0; tipo < NumeroDeTiposDeTabla; ++tipo)
          if (o_.tablas[static_cast<std::size_t>(tipo)])
            MostrarTabla(r, o_, rotulos, t, tabla, chi.FrecuenciasEsperadas,
                         static_cast<TipoDeTabla>(tipo), std::string(TextoDe(kTitulos[tipo])));
      }
      if (marginal || o_.pruebasParciales)
        MostrarPruebas(r, o_, tabla2x2, marginal && t.ConEstratos(), chi, irwin, nombre);
    }
  }

  // Every row variable with every column variable, under a progress window; a side without
  // variables takes one pass without any.
  void DeAPares(const TConjunto& filas, const TConjunto& columnas) {
    const int nf = static_cast<int>(filas.columnas.size());
    const int nc = static_cast<int>(columnas.columnas.size());
    TBarradeProgreso barra;
    barra.setmin(1);
    // A side without variables still takes one pass, so the product alone is too small: 3 row
    // variables and no column variables give 0, but there are 3 passes.
    barra.setmax(std::max(nf * nc, std::max(nf, nc)));
    barra.setMostrarCadaTantoPorciento(10);
    barra.Show();
    const auto uno = [](const TConjunto& c, int i) {
      TConjunto u;
      // An index past the end gives an empty set, which is how a side without variables enters its
      // single pass.
      if (i < static_cast<int>(c.columnas.size())) {
        u.columnas.push_back(c.columnas[static_cast<std::size_t>(i)]);
        u.rotulos.push_back(c.rotulos[static_cast<std::size_t>(i)]);
      }
      return u;
    };
    for (int i = 0; i < std::max(nf, 1); ++i)
      for (int j = 0; j < std::max(nc, 1); ++j) {
        const TConjunto fila = uno(filas, i);
        const TConjunto columna = uno(columnas, j);
        std::string titulo(TextoDe(Texto::TablasDeAParesEnProgreso));
        if (nf > 0 && nc > 0)
          titulo += "(" + op_.FuenteDatos()->LeerNombre(fila.columnas[0]) + " - " +
                    op_.FuenteDatos()->LeerNombre(columna.columnas[0]) + ")";
        barra.setCaption(titulo);
        CalcularTablasyMostrarEstadisticos(fila, columna);
        barra.next();
      }
    barra.Hide();
  }

 private:
  TOperGen& op_;
  const TOpcionesTablas& o_;
  TRotulosDeTablas rotulos_;
  TConjunto estratos_;
};

}  // namespace

void TablasDeContingencia(TOperGen& op, const TOpcionesTablas& o) {
  ListaDeRol estratos;
  CopiarListaDeRol(op.ListaX, estratos);
  TResultado& r = *op.Resultado;
  if (!op.ClaveActiva().empty()) {
    r.SubTitle("");
    r.Title(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
  }
  {
    TCorridaDeTablas corrida(op, o);
    const TConjunto filas = corrida.Variables(o.filas);
    const TConjunto columnas = corrida.Variables(o.columnas);
    if (o.todosLosPares)
      corrida.DeAPares(filas, columnas);
    else
      corrida.CalcularTablasyMostrarEstadisticos(filas, columnas);
  }
  op.AlgoritmoEjecutado = true;
  CopiarListaDeRol(estratos, op.ListaX);
  // ListaX is restored first and emptied only if no partition with records follows; without
  // partition keys, this run is already the last.
  if (op.Claves.empty() || !op.SiguenParticionesConRegistros(op.ClaveActiva())) op.ListaX.Clear();
}

}  // namespace corvana
