/*
 * Smooths each response of a partition against each ordering variable and saves the result as a
 * table column, with optional graphs. SuavizadosYAjustes drives the work: CargarPares fills a
 * matrix with values and case tags, the chosen smoother runs on it, EscribirColumna sends column 3
 * back to the table rows, and the series builders draw from the same matrix. The case tags lead
 * each value back to its row whatever order the smoother leaves. AgregarSerieSuavizada must be the
 * last to use the matrix, because it moves it into the series.
 */
#include "stats/models/smoothing_run.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/variable_selector.h"
#include "charts/axis.h"
#include "charts/exponential_smoother.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/local_regression_smoother.h"
#include "charts/moving_smoother.h"
#include "charts/plot_frame.h"
#include "charts/polynomial_smoother.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "charts/smoothed_series.h"
#include "core/missing_value.h"
#include "core/numeric/list_index.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/models/saved_column.h"
#include "texts/models.h"

namespace corvana {

namespace {

constexpr double kFraccionPorDefecto = 0.25;
constexpr int kPeriodoMinimo = 3;
constexpr int kGradoMaximo = 5;

// TextoDelMetodo indexes this array with the method number, so the order must follow the
// TSuavizado constants, and a new method needs its text at the matching place.
constexpr std::array kTextosDeMetodos = {
    Texto::SuavMdiaMov,    Texto::SuavMdiaMovnNC, Texto::SuavManaMov,
    Texto::SuavManaMovnNC, Texto::SuavExp,        Texto::SuavDexp,
    Texto::SuavHolt,       Texto::SuavLOWESS,     Texto::SuavPoli};

// These range tests rely on the constants of each family being consecutive.
bool EsMovil(int metodo) { return metodo >= stMediaMovil && metodo <= stMedianaMovilNoCentrada; }
bool EsExponencial(int metodo) { return metodo >= stExponencial && metodo <= stHolt; }

std::string Real(double x) { return RtlFormat::EscribirGeneral(x, currentdecimalseparator); }

// The smoother of the method with the run's parameters, over the matrix.
std::unique_ptr<TSuavizador> SuavizadorDe(int metodo, const TParametrosSuavizado& p,
                                          TStatMatrix& datos) {
  std::unique_ptr<TSuavizador> s = CrearSuavizador(metodo);
  if (EsMovil(metodo)) {
    // The cast is unchecked: the class that CrearSuavizador builds for a method must be the one
    // its branch expects.
    auto& movil = static_cast<TMovilSmooth&>(*s);
    movil.periodo = p.periodo;
    movil.centrada = metodo == stMediaMovil || metodo == stMedianaMovil;
  } else if (EsExponencial(metodo)) {
    auto& exponencial = static_cast<TExponencialSmooth&>(*s);
    // The type counts from 1 within the family: stExponencial gives 1 and the constant after it
    // gives 2.
    exponencial.tipo = metodo - stExponencial + 1;
    exponencial.alfa = p.alfa;
    exponencial.gama = p.gama;
  } else if (metodo == stRegLocPonderada) {
    // For the local regression `alfa` carries the span, not an exponential weight.
    static_cast<TLocalWeightedRegressionSmooth&>(*s).f = p.alfa;
  } else {
    static_cast<TpolinomialSmooth&>(*s).grado = p.grado;
  }
  // The smoother holds only a pointer, so the matrix must outlive it.
  s->Data = &datos;
  return s;
}

// One response against one ordering variable over the partition: column 1 the response
// (each value carrying its case's place in the partition), column 2 the ordering values
// (each carrying its table row, from `filas`).
void CargarPares(const std::vector<int>& filas, const std::vector<double>& respuesta,
                 const std::vector<double>& orden, TStatMatrix& datos) {
  // The response sets the number of rows; `filas` and `orden` must be at least as long.
  const int n = static_cast<int>(respuesta.size());
  datos.dim(n, 2);
  // The values through the columns' arrays, with the matrix told once, and the cases
  // through the columns themselves.
  const std::span<double> y = datos.Valores(1);
  const std::span<double> x = datos.Valores(2);
  TvectorReal& lugares = datos.GetCol(1);
  TvectorReal& filasDeLosCasos = datos.GetCol(2);
  for (int i = 1; i <= n; ++i) {
    y[static_cast<std::size_t>(i - 1)] = respuesta[static_cast<std::size_t>(i - 1)];
    // This tag is the place in the partition, not the table row: EscribirColumna uses it as an
    // index and AgregarSerieOriginal uses it to read the label.
    lugares.SetCaso(i, i);
    x[static_cast<std::size_t>(i - 1)] = orden[static_cast<std::size_t>(i - 1)];
    filasDeLosCasos.SetCaso(i, filas[static_cast<std::size_t>(i - 1)]);
  }
  datos.ResetearFlags();
}

// The smoothed values into column c on every row of the partition (`filas`, the table rows of
// its cases): a row left out of the smoothing, or without a value, gets an empty cell. One
// write per row, as emptying the rows first and then writing the values would leave them.
void EscribirColumna(const std::vector<int>& filas, const TStatMatrix& datos, TGrilla& tabla,
                     int c) {
  std::vector<double> valores(filas.size(), MissingValue);
  // CargarPares creates only two columns; the third holds the smoother's result, so this function
  // must run after execute().
  const std::span<const double> suavizada = datos.Valores(3);
  const TvectorReal& lugares = datos.GetCol(1);
  // With five cases and places 3, 1, 5 in the matrix, the values land at indexes 2, 0 and 4, while
  // indexes 1 and 3 stay missing.
  for (int r = 1; r <= datos.GetRows(); ++r)
    valores[static_cast<std::size_t>(lugares.GetCaso(r) - 1)] =
        suavizada[static_cast<std::size_t>(r - 1)];
  GrabarColumnaGuardada(tabla, filas, c, valores);
}

// The original points of the response: one per usable row, in the order of the ordering
// variable, with the case's label.
void AgregarSerieOriginal(const TOperGen& op, const TStatMatrix& datos, const std::string& etiqueta,
                          TGrafico& g) {
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, &g);
  // The series is not in the graph yet, so Count() + 1 is the position it will take, and each
  // further series moves on to the next palette index.
  serie->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
  serie->SetEtiqueta(etiqueta);
  if (op.ListaL.Count() > 0) serie->FIdentificador.Tipo = idalfa;
  serie->PrepararParaCargarDatos(datos.GetRows());
  const std::span<const double> y = datos.Valores(1);
  const std::span<const double> x = datos.Valores(2);
  const TvectorReal& lugares = datos.GetCol(1);
  const TvectorReal& filas = datos.GetCol(2);
  for (int r = 1; r <= datos.GetRows(); ++r) {
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(serie.get());
    punto->setXX(x[static_cast<std::size_t>(r - 1)]);
    punto->FDatos.Setvalue(1, y[static_cast<std::size_t>(r - 1)]);
    // The point stores the table row, while the label on the next line is looked up by the place
    // in the partition; the two numbers must not be swapped.
    punto->FCasos.Setvalue(1, static_cast<double>(filas.GetCaso(r)));
    punto->SetRotulo(op.LeerDatosL(static_cast<int>(lugares.GetCaso(r))));
  }
  serie->Update();
  g.AddSerie(std::move(serie));
}

// The smoothed line: one point per row with a smoothed value; the series keeps the method,
// its parameters and the smoothed matrix, marked as up to date. The matrix moves into the
// series, leaving `datos` empty.
void AgregarSerieSuavizada(const TOpcionesSuavizado& o, const TParametrosSuavizado& p,
                           TStatMatrix& datos, const std::string& etiqueta, TGrafico& g) {
  std::unique_ptr<TSerie> nueva = CrearSerieGrafica(stSmootedScatterPlot, &g);
  // The unchecked cast depends on the factory returning a TSerieSuavizada for this series type.
  auto& serie = static_cast<TSerieSuavizada&>(*nueva);
  serie.Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
  serie.SetEtiqueta(etiqueta);
  // The option's single integer is stored, which is a period or a degree depending on the method.
  serie.FPE1 = o.periodo;
  serie.FPR1 = o.parametro;
  serie.FPR2 = p.gama;
  serie.Settiposuavizado(o.metodo);
  const std::span<const double> suavizada = datos.Valores(3);
  const std::span<const double> x = datos.Valores(2);
  const TvectorReal& filas = datos.GetCol(2);
  serie.PrepararParaCargarDatos(datos.GetRows());
  for (int r = 1; r <= datos.GetRows(); ++r) {
    const double y = suavizada[static_cast<std::size_t>(r - 1)];
    // A row without a smoothed value adds no point, so the series may hold fewer points than were
    // prepared for.
    if (!EsValido(y)) continue;
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(&serie);
    punto->setXX(x[static_cast<std::size_t>(r - 1)]);
    punto->FDatos.Setvalue(1, y);
    punto->FCasos.Setvalue(1, static_cast<double>(filas.GetCaso(r)));
  }
  // The spans and `filas` refer to this matrix, so it is moved only after the loop has finished
  // reading them.
  serie.datos = std::move(datos);
  serie.Fsuavizada = true;
  serie.Update();
  g.AddSerie(std::move(nueva));
}

}  // namespace

double FraccionValidada(const std::string& texto) {
  const auto v = RtlFormat::TextoAReal(convertirnumeromalescrito(texto), currentdecimalseparator);
  // Both bounds are excluded: "0.4" gives 0.4, while "0", "1" and text that is no number give
  // 0.25. The test of `v` comes first because an empty result must not be dereferenced.
  return v && *v > 0 && *v < 1 ? *v : kFraccionPorDefecto;
}

std::string FraccionPropuesta(int casos) {
  // 200 cases give 50 / 200 = 0.25; 80 cases would give 0.625 and are held at 0.5. A count of zero
  // skips the division.
  const double f = casos > 0 ? std::min(50.0 / casos, 0.5) : 0.5;
  return RtlFormat::EscribirFijo(f, 5, currentdecimalseparator);
}

TParametrosSuavizado ParametrosDe(const TOpcionesSuavizado& o) {
  TParametrosSuavizado p;
  // One option feeds both fields, each with its own limits: 7 gives period 7 and degree 5, while
  // -1 gives period 3 and degree 0.
  p.periodo = std::max(o.periodo, kPeriodoMinimo);
  p.grado = std::min(std::max(o.periodo, 0), kGradoMaximo);
  p.alfa = o.parametro;
  if (o.metodo == stDobleExponencial || o.metodo == stHolt) p.gama = StrToFloat(o.gama);
  return p;
}

std::string TextoDelMetodo(int metodo) {
  // The check precedes the array access, so a method number outside the table raises an index
  // error.
  if (metodo < 0 || metodo >= static_cast<int>(kTextosDeMetodos.size()))
    throw ErrorDeIndice(metodo);
  return std::string(TextoDe(kTextosDeMetodos[static_cast<std::size_t>(metodo)]));
}

// The parameters are part of the name, so runs with different settings get separate columns even
// when overwriting is on. A moving mean of period 3 for response Y ordered by X gives
// "MdiaMov_3_Y*X".
std::string NombreDeColumnaSuavizada(int metodo, const TParametrosSuavizado& p,
                                     const std::string& respuesta, const std::string& ordenadora) {
  std::string nombre = TextoDelMetodo(metodo);
  if (EsMovil(metodo))
    nombre += "_" + std::to_string(p.periodo);
  else if (metodo == stExponencial)
    nombre += "_" + Real(p.alfa);
  else if (metodo == stDobleExponencial)
    nombre += "_" + Real(p.alfa) + "_";
  else if (metodo == stHolt)
    nombre += "_" + Real(p.alfa) + "_" + Real(p.gama);
  else if (metodo == stRegLocPonderada)
    nombre += "_" + Real(p.alfa);
  else
    nombre += "_" + std::to_string(p.grado);
  return nombre + "_" + respuesta + "*" + ordenadora;
}

// The ordering variables form the outer loop and the responses the inner one, so the responses
// drawn against one ordering variable share a graph.
void SuavizadosYAjustes(TOperGen& op, const TOpcionesSuavizado& o, TGraficosDeLaCorrida& corrida,
                        TGraficos* coleccion, bool& columnasNuevas) {
  TGrilla* tabla = op.FuenteDatos();
  if (!tabla) return;
  const int casos = op.RegistrosDe.Count();
  const std::string& clave = op.ClaveActiva();
  // Without a collection the drawing is skipped, but the columns and subtitles are still written.
  const bool graficar = o.generarGrafico && coleccion != nullptr;
  const bool mismoGrafico = o.particionesEnElMismoGrafico;

  // Without an ordering variable the case number (column 0) orders the cases.
  std::vector<int> ordenadoras;
  for (int k = 0; k < op.ListaZ.Count(); ++k)
    ordenadoras.push_back(op.indice_en_fuente_datos_del_elemento_lista(op.ListaZ, k));
  if (ordenadoras.empty()) ordenadoras.push_back(0);

  // The table rows of the cases, for reading each column in one pass.
  std::vector<int> filas(static_cast<std::size_t>(casos));
  for (int i = 1; i <= casos; ++i)
    filas[static_cast<std::size_t>(i - 1)] = op.RegistrosDe.Getvalue(i);
  // Every response is read before any column is written, which may be one of them.
  std::vector<std::vector<double>> respuestas(static_cast<std::size_t>(op.ListaY.Count()));
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    std::vector<double>& valores = respuestas[static_cast<std::size_t>(j - 1)];
    valores.resize(static_cast<std::size_t>(casos));
    tabla->LeerValores(Col(op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j - 1)), filas,
                       valores);
  }
  std::vector<double> orden(static_cast<std::size_t>(casos));
  // One matrix serves every pair: CargarPares gives it its dimensions again each time, which also
  // makes it usable after a series has taken its contents.
  TStatMatrix datos;
  for (int k = 0; k < static_cast<int>(ordenadoras.size()); ++k) {
    const int columnaZ = ordenadoras[static_cast<std::size_t>(k)];
    const std::string etiquetaZ = tabla->LeerEtiqueta(columnaZ);
    tabla->LeerValores(Col(columnaZ), filas, orden);

    std::unique_ptr<TGrafico> nuevo;
    TGrafico* g = nullptr;
    if (graficar) {
      corrida.Empezar(*coleccion);
      // `nuevo` owns a graph that is not in the collection yet; g points to the graph to draw in,
      // whether new or existing.
      g = &corrida.GraficoDeLaRanura(op, k, mismoGrafico, nuevo);
    }
    for (int j = 1; j <= op.ListaY.Count(); ++j) {
      const int columnaY = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j - 1);
      const std::string etiquetaY = op.LeerListaYEtiqueta(j - 1);
      const TParametrosSuavizado p = ParametrosDe(o);
      CargarPares(filas, respuestas[static_cast<std::size_t>(j - 1)], orden, datos);
      // The smoother lives only for this statement; its result stays behind in `datos`.
      SuavizadorDe(o.metodo, p, datos)->execute();

      // Comparing the column count before and after tells whether ColumnaParaGuardar added a
      // column or reused one. A reused column keeps its decimals and does not set
      // `columnasNuevas`.
      const int antes = tabla->LeerNroCampos();
      const int c = ColumnaParaGuardar(
          *tabla, NombreDeColumnaSuavizada(o.metodo, p, etiquetaY, etiquetaZ), o.sobreescribir);
      EscribirColumna(filas, datos, *tabla, c);
      // After the cells: writing a real with decimals into a real column sets it to 2.
      if (tabla->LeerNroCampos() != antes) {
        tabla->GrabarDecimales(c, tabla->LeerDecimales(columnaY));
        columnasNuevas = true;
      }
      tabla->AjustarAnchoColumna(c);

      if (g) {
        if (o.incluirSerieOriginal) {
          // The partition key goes into the label only when partitions share a graph, where the
          // same response would otherwise appear several times under one name.
          AgregarSerieOriginal(op, datos,
                               mismoGrafico ? EtiquetaConClave(etiquetaY, clave) : etiquetaY, *g);
          if (clave.empty() || mismoGrafico) g->Titulo->SetText(TextoDelMetodo(o.metodo));
        }
        AgregarSerieSuavizada(
            o, p, datos, etiquetaY + clave + "_" + std::string(TextoDe(Texto::RegDlgPredichos)),
            *g);
        // A new graph enters the collection only once it has its series; g is then taken from the
        // returned pointer, and the remaining responses go to that same graph.
        if (nuevo) g = corrida.Agregar(*coleccion, k, std::move(nuevo));
        TEje& x = *g->coordenadas->EjeX;
        x.LaEscala->SetDecimales(tabla->LeerDecimales(columnaZ));
        x.etiqueta->SetText(etiquetaZ);
        TEje& y = g->coordenadas->PrimerEjeY();
        y.LaEscala->SetDecimales(tabla->LeerDecimales(columnaY));
        y.etiqueta->SetText(etiquetaY);
        // The first series can be without points when no smoothed value was valid, so the count is
        // checked before its first item is read.
        if (const TSerie* primera = g->getSerie(0); primera && primera->Count() > 0)
          g->coordenadas->FShiftLeft = primera->GetItem(0)->GetSize();
        op.GraphicMethod = true;
      }

      std::string subtitulo = op.GetEncabezamientoClaveActiva() + clave;
      if (!subtitulo.empty()) subtitulo += " ";
      op.Resultado->SubTitle(subtitulo +
                             Formatear(TextoDe(Texto::SuavValoresEsperados), etiquetaY, etiquetaZ));
    }
  }
  // The flag outlives this call so that a column added for an early partition still triggers the
  // reset after the last one. It is then cleared, with or without a selector.
  if (columnasNuevas && !op.SiguenParticionesConRegistros(clave)) {
    if (TSelvar* selector = op.Selector()) selector->BtnResetClick();
    columnasNuevas = false;
  }
}

}  // namespace corvana
