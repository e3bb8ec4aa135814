/*
 * Carries a principal coordinates analysis from the operator's data to its tables, graphs and
 * saved columns. AnalisisDeCoordenadasPrincipales loads a matrix with one row per point, a point
 * being a group of records or a variable, and keeps names and colours in step with the rows. It
 * then calls CorridaACoorP::Medida for each chosen measure, which computes the distances,
 * transforms them in place, decomposes them and reports the result. The struct hands d, Q, suma
 * and listados from step to step, and each measure overwrites them.
 */
#include "stats/multivariate/principal_coordinates_run.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/movable_text.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "core/ui_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "r/r_connector.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/models/saved_column.h"
#include "stats/multivariate/biplot.h"
#include "stats/multivariate/cluster_distance_tables.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/principal_coordinates.h"
#include "stats/multivariate/spanning_tree_series.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string TextoACoorP(IdTexto id) { return std::string(TextoDe(id)); }

void RehusarCoordenadas(TOperGen& op, IdTexto mensaje) {
  op.Error = true;
  op.ErrorMessage = TextoACoorP(mensaje);
}

// Drops the rows of a supplied matrix that hold no valid value, keeping the others in order.
void QuitarFilasSinValores(TStatMatrix& m) {
  // Goes from the last row up, so that a deletion does not shift the rows still to be checked.
  for (int i = m.GetRows(); i >= 1; --i) {
    bool alguno = false;
    for (int j = 1; j <= m.GetColumns() && !alguno; ++j) alguno = EsValido(m.Getvalue(i, j));
    if (!alguno) m.DeleteRow(i);
  }
}

// The points of the run: their names and colour groups, and for a group of records the
// table rows it holds.
struct PuntosACoorP {
  // Entry c - 1 describes row c of the data, of the distances and of Q. The color list runs in
  // parallel, so both must lose an entry when a row is dropped.
  std::vector<std::string> nombres;
  // The 0-based colour group of each point.
  std::vector<int> color;
  // The key text and the colour of each colour group.
  std::vector<std::string> claves;
  // Filled just for variables; for groups of records it stays empty and the series take palette
  // colours.
  std::vector<TColor> colores;
};

// Colour groups of groups of records: that of each group's last record.
void ColoresDeFilas(TOperGen& op, PuntosACoorP& p) {
  op.IdentificarColores();
  p.claves = op.ListaColores;
  p.color.assign(p.nombres.size(), 0);
  // With ListaC empty every point stays in colour group 0.
  if (op.ListaC.Count() == 0) return;
  for (int i = 1; i <= op.RegistrosDe.Count() && i <= op.IndiceTrat.Count(); ++i) {
    const int g = op.IndiceTrat.Getvalue(i);
    if (g >= 0 && g < static_cast<int>(p.color.size()))
      p.color[static_cast<std::size_t>(g)] = op.GetColor(i);
  }
}

// Colour groups of variables: the distinct display colours of their table columns, in order
// of first appearance.
void ColoresDeColumnas(TOperGen& op, PuntosACoorP& p) {
  TGrilla* tabla = op.FuenteDatos();
  for (int v = 0; v < op.ListaY.Count(); ++v) {
    const int j = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, v);
    const TColumnaGrilla* columna = tabla && j >= 0 ? tabla->LeerColumnas(j) : nullptr;
    // A variable whose column is not found or has no attributes counts as white, so that color
    // still gets one entry per variable.
    const TColor c = columna && columna->Atributos ? columna->Atributos->color : clWhite;
    auto donde = std::find(p.colores.begin(), p.colores.end(), c);
    if (donde == p.colores.end()) {
      p.colores.push_back(c);
      p.claves.push_back(std::to_string(c));
      // The insertion may have moved the storage, so the iterator is taken anew. Columns coloured
      // white, red, white get groups 0, 1, 0.
      donde = p.colores.end() - 1;
    }
    p.color.push_back(static_cast<int>(donde - p.colores.begin()));
  }
}

// The loader gives a run without classification variables the case column as its only one,
// so that every record is a group; the run gives the list back empty however it ends.
class CasosComoGruposACoorP {
 public:
  // Records whether the list was empty, so the object has to be built before the data are loaded;
  // afterwards the case column would make the list look like the user's own.
  explicit CasosComoGruposACoorP(TOperGen& op) : op_(op), vacia_(op.ListaX.Count() == 0) {}
  ~CasosComoGruposACoorP() {
    if (vacia_) op_.ListaX.Clear();
  }
  // A copy would clear the list at its own end, possibly while the run still needs it.
  CasosComoGruposACoorP(const CasosComoGruposACoorP&) = delete;
  CasosComoGruposACoorP& operator=(const CasosComoGruposACoorP&) = delete;

 private:
  TOperGen& op_;
  bool vacia_;
};

// One object serves all the measures of a run. It refers to the operator, the options and the
// distances without owning them, and graficos may be null.
struct CorridaACoorP {
  TOperGen& op;
  const TOpcionesACoorP& o;
  TDistancia& distancias;
  TGraficos* graficos;
  PuntosACoorP puntos;
  TDescomposicionACoorP d;
  TStatMatrix Q;
  double suma = 0;  // the sum of the positive eigenvalues
  // Rows written to the eigenvalue table, by which Graficos decides whether there is a plane to
  // draw.
  int listados = 0;

  // The axes asked for, limited to those Q has: 5 asked with 3 columns in Q give 3.
  int Ejes() const { return std::min(o.numeroEjes, Q.GetColumns()); }
  // c counts from 1 like the rows of Q; a point without a name gives an empty string.
  std::string Nombre(int c) const {
    return c <= static_cast<int>(puntos.nombres.size())
               ? Compactar(puntos.nombres[static_cast<std::size_t>(c - 1)])
               : std::string();
  }

  // Has to run before EscalarDistancias, which overwrites the values printed here.
  void MostrarDistancias() {
    op.Resultado->Title(distancias.getname());
    std::vector<std::string> nombres;
    for (int c = 1; c <= distancias.GetRows(); ++c) nombres.push_back(Nombre(c));
    TablaTriangular(*op.Resultado, nombres,
                    [this](int i, int j) { return distancias.Getvalue(i, j); });
  }

  void Descomponer() {
    const int n = distancias.GetRows();
    TStatMatrix B;
    distancias.CopiarEn(B);
    B.ResetearFlags();
    const CursorOcupadoGuard reloj;
    // The spanning tree reads all the columns of Q. The local path gives it every positive axis,
    // while R would return no more than the k vectors asked for.
    if (R_present && RCon && !o.arbol) {
      // The R code picks columns 1:k, so k is kept within the matrix: 5 axes asked of 3 points
      // give k = 3.
      RSVD(B, std::clamp(o.numeroEjes, 1, std::max(n, 1)), d);
    } else {
      DescomponerLocalmente(B, d);
    }
    CoordenadasPrincipales(d, Q);
    suma = d.SumaPositivos();
  }

  void Autovalores(const std::string& medida) {
    TResultado& r = *op.Resultado;
    r.Title(Formatear(Texto::ConglomeradoDistancia, medida));
    r.Title(TextoACoorP(Texto::ACPAutovalores));
    r.BeginTable();
    for (IdTexto t :
         {Texto::ACPLambda, Texto::ACPValor, Texto::ACPProporcion, Texto::ACPProporcionAcumulada})
      r.AddStr(TextoACoorP(t));
    const int total = d.lambda.Count();
    long double acumulada = 0;
    listados = 0;
    // Stops at the first eigenvalue that gives no axis, or after the row that takes the
    // accumulated share above 0.98. With 6, 3, 0.9, 0.1 and -0.5 the positive sum is 10 and the
    // shares accumulate to 0.6, 0.9 and 0.99, so 3 rows are listed and the footnote counts 5 - 3 =
    // 2.
    for (int c = 1; c <= total; ++c) {
      const double l = d.lambda.Getvalue(c);
      if (!(l > kAutovalorNulo)) break;
      acumulada += l;
      ++listados;
      r.InsertNewTableRow();
      r.AddInt(c);
      r.AddFloat(l);
      r.AddFloat(l / suma);
      r.AddFloat(static_cast<double>(acumulada / suma));
      if (acumulada / suma > 0.98) break;
    }
    r.EndTable();
    if (listados < total)
      r.footnote(Formatear(Texto::ACoorPNoMostrados, total - listados,
                           TextoACoorP(Texto::ACPAutovalores),
                           TextoACoorP(Texto::ACoorPNoMostradosSufijo)));
  }

  std::string TituloDeEje(int eje) const {
    // The percentage is of the positive eigenvalues alone, as in the table: 6 out of a sum of 10
    // is shown as 60 with one decimal.
    return Formatear(Texto::BiplotEjeCPConPorcentaje, eje,
                     RtlFormat::EscribirFijo(100 * d.lambda.Getvalue(eje) / suma, 1,
                                             currentdecimalseparator)) +
           TextoACoorP(Texto::BiplotCierreDePorcentaje);
  }

  // The table rows of point c and its label, for its item and the tree's.
  void Identificar(TItemGrafico& item, int c) const {
    // A group's list holds positions in RegistrosDe, which are turned into table rows here. A
    // variable has no table row of its own and gets the single case 0.
    if (!o.columnas && c <= op.ListaTratamientos.Count()) {
      if (const TVectorEntero* casos = op.ListaTratamientos.Objects(c - 1))
        for (int q = 1; q <= casos->Count(); ++q)
          item.FCasos.Setvalue(q, op.RegistrosDe.Getvalue(casos->Getvalue(q)));
    } else {
      item.FCasos.Setvalue(1, 0);
    }
    item.SetRotulo(Nombre(c));
  }

  // Draws axis H across and axis J up, with one series per colour group. Each point's vector takes
  // the centroid of its colour group in that plane, so the centroids are computed before any item
  // is made.
  void Grafico(int H, int J, const std::string& medida, TBarradeProgreso& progreso) {
    auto nuevo = std::make_unique<TGrafico>();
    TGrafico& G = *nuevo;
    TEje& ejeX = *G.coordenadas->EjeX;
    TEje& ejeY = G.coordenadas->PrimerEjeY();
    const auto titularEjes = [&] {
      ejeX.etiqueta->SetText(TituloDeEje(H));
      ejeY.etiqueta->SetText(TituloDeEje(J));
      ejeX.etiqueta->setEditado(true);
      ejeY.etiqueta->setEditado(true);
    };
    if (!op.ClaveActiva().empty()) G.Titulo->SetText(TituloDeParticion(op));

    const int n = Q.GetRows();
    // At least one group, so that the points have a series even when there are no colour keys.
    const int grupos = std::max(1, static_cast<int>(puntos.claves.size()));
    const auto grupoDe = [&](int c) {
      const int g = c <= static_cast<int>(puntos.color.size())
                        ? puntos.color[static_cast<std::size_t>(c - 1)]
                        : 0;
      // An index outside the groups falls back to 0, which keeps the accesses to filasDelGrupo and
      // series within bounds.
      return g >= 0 && g < grupos ? g : 0;
    };
    std::vector<std::vector<int>> filasDelGrupo(static_cast<std::size_t>(grupos));
    for (int c = 1; c <= n; ++c) filasDelGrupo[static_cast<std::size_t>(grupoDe(c))].push_back(c);
    const std::vector<TDireccion> centroides = CentroidesDeGruposDeColor(Q, H, J, filasDelGrupo);

    const std::string etiqueta = Formatear(Texto::ACoorPSerie, H, J);
    std::vector<std::unique_ptr<TSerie>> series;
    for (int g = 0; g < grupos; ++g) {
      auto serie = std::make_unique<TSerie>(&G);
      serie->SetTipo(StScatterPlotVectores);
      serie->FVectores.Pen.Style = psDot;
      // Variables keep the colour of their table column; groups of records take palette colours,
      // starting at 1.
      serie->Fbrush.Color = o.columnas && g < static_cast<int>(puntos.colores.size())
                                ? puntos.colores[static_cast<std::size_t>(g)]
                                : TSerie::getpaleta(g + 1);
      // The key is read only when there are several groups, since puntos.claves may be empty when
      // there is one.
      serie->SetEtiqueta(grupos > 1 ? etiqueta + ":" +
                                          Compactar(puntos.claves[static_cast<std::size_t>(g)])
                                    : etiqueta);
      serie->FIdentificador.Tipo = idalfa;
      serie->PrepararParaCargarDatos(
          static_cast<int>(filasDelGrupo[static_cast<std::size_t>(g)].size()));
      series.push_back(std::move(serie));
    }
    for (int c = 1; c <= n; ++c) {
      const int g = grupoDe(c);
      TItemGrafico* punto =
          TItemGrafico::Create<TScatterplotItem>(series[static_cast<std::size_t>(g)].get());
      punto->setXX(Q.Getvalue(c, H));
      punto->FDatos.Setvalue(1, Q.Getvalue(c, J));
      Identificar(*punto, c);
      punto->vector.Direccion = centroides[grupos < 2 ? 0 : static_cast<std::size_t>(g)];
      progreso.next();
    }
    // The pointers are moved into the graph, so series cannot be used after this loop.
    for (std::unique_ptr<TSerie>& serie : series) {
      serie->Update();
      G.AddSerie(std::move(serie));
    }
    titularEjes();

    const std::string subtitulo = Formatear(Texto::ConglomeradoDistancia, medida);
    if (o.arbol) {
      auto arbol = std::make_unique<TMSpanningTree>(&G);
      // The tree borrows Q just while it is built. The pointer is cleared afterwards because the
      // graph can stay in the collection after the next measure overwrites Q or the run ends and
      // destroys it.
      arbol->Datos = &Q;
      TMSpanningTree& hecho = TMSpanningTree::execute(std::move(arbol), H, J);
      hecho.Datos = nullptr;
      hecho.Fbrush.Color = TSerie::getpaleta(G.Count());
      for (int r = 1; r <= hecho.Count(); ++r) {
        // Without an operator the tree numbers each item by its row of Q.
        TItemGrafico& item = *hecho.GetItem(r - 1);
        // The row number has to be read before the case list is emptied; Identificar then fills
        // the list with the point's table rows.
        const int c = static_cast<int>(item.FCasos.Getvalue(1));
        item.FCasos.dim(0);
        Identificar(item, c);
      }
      hecho.Update();
      // The titles are set again after the tree has run, so that they hold whatever it wrote on
      // the graph. The subtitle is extended instead, which keeps the text already there.
      titularEjes();
      if (!op.ClaveActiva().empty()) G.Titulo->SetText(TituloDeParticion(op));
      G.SubTitulo->SetText(G.SubTitulo->FText + TextoACoorP(Texto::ACoorPSeparadorDeSubtitulo) +
                           subtitulo);
    } else {
      G.SubTitulo->SetText(subtitulo);
    }
    // Without a collection the graph is destroyed when nuevo goes out of scope, yet GraphicMethod
    // is still set.
    if (graficos) graficos->AddGrafico(std::move(nuevo));
    op.GraphicMethod = true;
  }

  void Graficos(const std::string& medida) {
    // A plane needs two listed axes. A first eigenvalue with more than 98 % of the sum is listed
    // alone, so there is no graph then, even if other eigenvalues are positive.
    if (listados < 2) {
      Ui().Informacion(TextoACoorP(Texto::ACoorPSinGrafico));
      op.GraphicMethod = false;
      return;
    }
    const int k = o.numeroEjes;
    TBarradeProgreso progreso;
    progreso.setCaption(TextoACoorP(Texto::ACoorPGraficar));
    progreso.setmin(0);
    // One step per point and pair of axes: 30 points with k = 3 give 30 * 3 = 90. The floor of 1
    // covers k = 1, which has no pairs.
    progreso.setmax(std::max(1, Q.GetRows() * k * (k - 1) / 2));
    progreso.setposicion(0);
    progreso.Show();
    // Each pair is drawn once, with H below J: three axes give (1, 2), (1, 3) and (2, 3).
    for (int H = 1; H <= Ejes(); ++H)
      for (int J = H + 1; J <= Ejes(); ++J) Grafico(H, J, medida, progreso);
    progreso.cerrar();
  }

  // The point of each record of the partition (0 for none): its group's for groups of
  // records, the c-th variable's for the c-th record when the variables are the points.
  int PuntoDelRegistro(int i) const {
    if (o.columnas) return i <= Q.GetRows() ? i : 0;
    // IndiceTrat counts groups from 0 and Q its rows from 1, so group 0 is point 1. A record
    // without a group gives 0, which GrabarColumna turns into an empty cell.
    const int t = i <= op.IndiceTrat.Count() ? op.IndiceTrat.Getvalue(i) : -1;
    return t >= 0 && t < Q.GetRows() ? t + 1 : 0;
  }

  // Every record of the partition gets a value or an empty cell, so that a reused column
  // keeps nothing of an earlier run.
  void GrabarColumna(const std::string& etiqueta, const auto& valorDelPunto) const {
    TGrilla* tabla = op.FuenteDatos();
    if (!tabla) return;
    const int j = ColumnaParaGuardar(*tabla, etiqueta, o.sobrescribir);
    const int registros = op.RegistrosDe.Count();
    std::vector<int> filas(static_cast<std::size_t>(registros));
    std::vector<double> valores(static_cast<std::size_t>(registros));
    for (int i = 1; i <= registros; ++i) {
      const int c = PuntoDelRegistro(i);
      filas[static_cast<std::size_t>(i - 1)] = op.RegistrosDe.Getvalue(i);
      valores[static_cast<std::size_t>(i - 1)] = c > 0 ? valorDelPunto(c) : MissingValue;
    }
    GrabarColumnaGuardada(*tabla, filas, j, valores);
    tabla->AjustarAnchoColumna(j);
  }

  // For variables the share is of the axis, so one axis adds up to 100 over the points. For groups
  // it is of the point over the axes in Q: coordinates 3 and 4 give 36 and 64. A total of 0 has no
  // shares and gives a missing value.
  double Contribucion(int c, int v) const {
    const double q = Q.Getvalue(c, v);
    long double total = 0;
    if (o.columnas) {
      for (int i = 1; i <= Q.GetRows(); ++i) total += Q.Getvalue(i, v) * Q.Getvalue(i, v);
    } else {
      for (int h = 1; h <= Q.GetColumns(); ++h) total += Q.Getvalue(c, h) * Q.Getvalue(c, h);
    }
    return total > 0 ? static_cast<double>(100 * q * q / total) : MissingValue;
  }

  void Guardar() {
    for (int v = 1; v <= Ejes(); ++v) {
      if (o.guardarEjes)
        GrabarColumna(TextoACoorP(Texto::ACoorPPrefijoEje) + std::to_string(v),
                      [&](int c) { return Q.Getvalue(c, v); });
      if (o.cri)
        GrabarColumna(TextoACoorP(Texto::ACPPrefijoCRI) + std::to_string(v),
                      [&](int c) { return Contribucion(c, v); });
    }
  }

  // The order matters: the printed table needs the raw distances, scaling and centring then
  // overwrite them, and the eigenvalue table, graphs and saved columns read the d, Q and suma that
  // Descomponer leaves.
  void Medida(const TMiDistancia& medida) {
    distancias.Tipo = medida.Ftipo;
    distancias.MITransformacion = medida.Ftransformacion;
    distancias.Almacenar = true;
    distancias.ejecutarsilenciosamente = false;
    distancias.execute();
    const std::string nombre = distancias.getname();
    if (o.mostrarDistancias) MostrarDistancias();
    EscalarDistancias(distancias, o.inversa);
    distancias.CentrarPorFilasyColumnas();
    Descomponer();
    Autovalores(nombre);
    if (o.graficar) Graficos(nombre);
    Guardar();
  }
};

}  // namespace

void AnalisisDeCoordenadasPrincipales(TOperGen& op, const TOpcionesACoorP& o,
                                      TDistancia& distancias, TGraficos* graficos) {
  if (op.RegistrosDe.Count() == 0) {
    RehusarCoordenadas(op, Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }
  // Tests the flag as an earlier run left it, so this has to come before the flag is set below.
  if (!op.AlgoritmoEjecutado) op.GraphicMethod = false;
  op.Error = false;
  op.ErrorMessage.clear();
  op.ListaTratamientos.clear();
  op.AlgoritmoEjecutado = true;
  // Lives until the function returns, so the list is also given back when a matrix that is not
  // square ends the run early.
  const CasosComoGruposACoorP casos(op);
  TStatMatrix datos;
  CorridaACoorP corrida{op, o, distancias, graficos, {}, {}, {}};
  const bool provista = o.columnas && o.matrizProvista;
  if (!o.columnas) {
    op.ListaTratamientos.SetSorted(true);
    op.CargarDatosPorFila(datos, o.tipoResumen, o.estandarizar, o.eliminarIncompletos, true);
    // Names are read after the load, from the list it filled; index g stands for row g + 1 of
    // datos.
    for (int g = 0; g < op.ListaTratamientos.Count(); ++g)
      corrida.puntos.nombres.push_back(op.ListaTratamientos.Strings(g));
    ColoresDeFilas(op, corrida.puntos);
  } else {
    op.CargarDatosPorColumnas(datos, 0, o.estandarizar, false);
    if (provista) {
      // Records beyond the matrix leave empty rows: 4 variables in a table of 10 records, 4 of
      // them filled, become 4 x 4 and pass the test below.
      QuitarFilasSinValores(datos);
      if (datos.GetRows() != datos.GetColumns()) {
        RehusarCoordenadas(op, Texto::CluMatrizNoCuadrada);
        return;
      }
    } else {
      // From here on the points are rows, so the variables, loaded as columns, have to be turned.
      datos.transponer();
    }
    for (int v = 0; v < op.ListaY.Count(); ++v)
      corrida.puntos.nombres.push_back(op.LeerListaYEtiqueta(v));
    ColoresDeColumnas(op, corrida.puntos);
    // A variable dropped as incomplete leaves the points with its name and colour.
    if (o.eliminarIncompletos && !provista)
      for (int c = datos.GetRows(); c >= 1; --c) {
        // Runs from the last row up and erases names and colours at the same index, so that entry
        // c - 1 goes on describing row c.
        bool completa = true;
        for (int j = 1; j <= datos.GetColumns() && completa; ++j)
          completa = EsValido(datos.Getvalue(c, j));
        if (completa) continue;
        datos.DeleteRow(c);
        const auto u = static_cast<std::size_t>(c - 1);
        if (u < corrida.puntos.nombres.size())
          corrida.puntos.nombres.erase(corrida.puntos.nombres.begin() + c - 1);
        if (u < corrida.puntos.color.size())
          corrida.puntos.color.erase(corrida.puntos.color.begin() + c - 1);
      }
  }
  // The matrix is lent by address and is local to this function, so the pointer is cleared before
  // returning. Every measure reads these same data.
  distancias.data = &datos;
  for (const TMiDistancia& medida : o.medidas) corrida.Medida(medida);
  distancias.data = nullptr;
}

}  // namespace corvana
