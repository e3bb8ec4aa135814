#include "stats/multivariate/correspondence_analysis_run.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/column_index.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/series_factory.h"
#include "core/color.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/services/number_conversion.h"
#include "core/services/progress_window.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/multivariate/correspondence_analysis.h"
#include "texts/multivariate.h"

namespace corvana {

namespace {

constexpr TColor kCorteDeCorrespondencias = 0xDDDDDD;

std::string TextoDeCorrespondencias(IdTexto id) { return std::string(TextoDe(id)); }

// The categories of one classification variable over the partition, in the order of their
// first record, and each case's category (0-based; -1 for a case whose value is missing).
struct TCategoriasDeCorrespondencias {
  std::string nombre;
  std::vector<std::string> categorias;
  std::vector<int> deCaso;
};

// The run uses the operator's classification list to identify the categories of each
// variable; the dialog has no classification role, so the list goes back empty however the
// run ends.
class ClasificacionDeCorrespondencias {
 public:
  explicit ClasificacionDeCorrespondencias(TOperGen& op) : op_(op) {}
  ~ClasificacionDeCorrespondencias() { op_.ListaX.Clear(); }
  ClasificacionDeCorrespondencias(const ClasificacionDeCorrespondencias&) = delete;
  ClasificacionDeCorrespondencias& operator=(const ClasificacionDeCorrespondencias&) = delete;

 private:
  TOperGen& op_;
};

// A frequency as an integer cell, truncated; written through its text, so that no count is
// too large for the cell.
void EnteroTruncado(TResultado& r, double x) {
  r.AddInt(RtlFormat::EscribirFijo(std::trunc(x), 0, '.'));
}

class TCorridaDeCorrespondencias {
 public:
  TCorridaDeCorrespondencias(TOperGen& op, const TOpcionesCorrespondencias& opciones,
                             TGraficos* graficos)
      : op_(op), opciones_(opciones), graficos_(graficos) {}

  void Ejecutar() {
    const ClasificacionDeCorrespondencias clasificacion(op_);
    op_.ListaTratamientos.SetSorted(false);
    Frecuencias();
    AC.X = &Tabla;
    AC.simple = opciones_.simple;
    const std::vector<std::string> filas = Nombres(opciones_.filas);
    const std::vector<std::string> columnas = Nombres(opciones_.columnas);
    if (opciones_.simple) {
      XFilas = filas;
      XColumnas = columnas;
      Filas = Variable(XFilas.at(0)).categorias;
      Columnas = Variable(XColumnas.at(0)).categorias;
      CalcularTabladeFrecuencias(Tabla);
    } else {
      Filas = filas;
      CalcularTablaDeBURT();
    }
    AC.execute();
    Total = 0;
    for (int j = 1; j <= Tabla.GetColumns(); ++j)
      for (int i = 1; i <= Tabla.GetRows(); ++i) Total += Tabla.Getvalue(i, j);

    for (int tipo = 0; tipo < static_cast<int>(opciones_.tablas.size()); ++tipo)
      if (opciones_.tablas[static_cast<std::size_t>(tipo)]) MostrarTabla(tipo);
    // At least two axes are reported, even when the table supports only one.
    const double pedidos =
        std::min({static_cast<double>(opciones_.ejes), static_cast<double>(Tabla.GetRows() - 1),
                  static_cast<double>(Tabla.GetColumns() - 1)});
    dimensionalidad = static_cast<int>(std::max(2.0, pedidos));
    if (opciones_.valoresSingulares) ValoresSingulares();
    if (opciones_.coordenadasFila) Coordenadas(Texto::CorrespCoordenadasFila, Filas, AC.F);
    if (opciones_.coordenadasColumnas && opciones_.simple)
      Coordenadas(Texto::CorrespCoordenadasColumna, Columnas, AC.C);
    // Without association there is nothing to draw. The rounding of an independent table
    // leaves a chi-square of the order of 1e-30, while its singular values are 0: both must
    // be positive.
    if (opciones_.biplot && AC.chicuadrado > 0 && AC.getinerciatotal() > 0 && graficos_)
      Biplots();
    op_.AlgoritmoEjecutado = true;
  }

 private:
  // The names of the columns with these labels; a label no column has any more stops the run.
  std::vector<std::string> Nombres(const std::vector<std::string>& etiquetas) const {
    const TGrilla& tabla = *op_.FuenteDatos();
    std::vector<std::string> nombres;
    for (const std::string& etiqueta : etiquetas) {
      const int j = tabla.IndiceDe(etiqueta, 2);
      if (j < 1) throw ErrorCorvana("Column not found: " + etiqueta);
      nombres.push_back(tabla.LeerNombre(j));
    }
    return nombres;
  }

  std::string Etiqueta(const std::string& nombre) const {
    const TGrilla& tabla = *op_.FuenteDatos();
    return tabla.LeerEtiqueta(tabla.IndiceDe(nombre, 1));
  }

  // The labels of the variables joined by ":".
  std::string Etiquetas(const std::vector<std::string>& nombres) const {
    std::string texto;
    for (std::size_t k = 0; k < nombres.size(); ++k) {
      if (k > 0) texto += ':';
      texto += Etiqueta(nombres[k]);
    }
    return texto;
  }

  // Each case's frequency, read once.
  void Frecuencias() {
    const int n = op_.RegistrosDe.Count();
    frecuencias_.resize(static_cast<std::size_t>(n));
    for (int p = 1; p <= n; ++p)
      frecuencias_[static_cast<std::size_t>(p - 1)] = op_.LeerDatosF(p, 1);
  }

  // The categories of the variable, identified by the operator the first time it is asked
  // for, so that every table of the run finds each case's category without a look-up.
  const TCategoriasDeCorrespondencias& Variable(const std::string& nombre) {
    for (const auto& v : variables_)
      if (v->nombre == nombre) return *v;
    TGrilla& tabla = *op_.FuenteDatos();
    op_.ListaX.Clear();
    auto indice = std::make_unique<TIndiceColumna>();
    indice->Setvalue(tabla.IndiceDe(nombre, 1));
    op_.ListaX.Add(nombre, std::move(indice));
    op_.IdentificarTratamientos();
    auto v = std::make_unique<TCategoriasDeCorrespondencias>();
    v->nombre = nombre;
    v->deCaso.assign(static_cast<std::size_t>(op_.RegistrosDe.Count()), -1);
    for (int t = 0; t < op_.ListaTratamientos.Count(); ++t) {
      v->categorias.push_back(op_.ListaTratamientos.Strings(t));
      if (const TVectorEntero* casos = op_.ListaTratamientos.Objects(t))
        for (int k = 1; k <= casos->Count(); ++k)
          v->deCaso[static_cast<std::size_t>(casos->Getvalue(k) - 1)] = t;
    }
    variables_.push_back(std::move(v));
    return *variables_.back();
  }

  // M: the cross table of the row variable XFilas and the column variable XColumnas, each
  // case adding its frequency to the cell of its two categories; a case missing either is
  // left out.
  void CalcularTabladeFrecuencias(TStatMatrix& M) {
    const TCategoriasDeCorrespondencias& filas = Variable(XFilas.at(0));
    const TCategoriasDeCorrespondencias& columnas = Variable(XColumnas.at(0));
    const int r = std::max(static_cast<int>(filas.categorias.size()), 1);
    const int c = std::max(static_cast<int>(columnas.categorias.size()), 1);
    std::vector<double> celdas(static_cast<std::size_t>(r) * static_cast<std::size_t>(c), 0.0);
    for (std::size_t p = 0; p < frecuencias_.size(); ++p) {
      const int i = filas.deCaso[p];
      const int j = columnas.deCaso[p];
      if (i < 0 || j < 0) continue;
      celdas[static_cast<std::size_t>(j) * static_cast<std::size_t>(r) +
             static_cast<std::size_t>(i)] += frecuencias_[p];
    }
    M.dim(r, c);
    for (int j = 1; j <= c; ++j) {
      const auto columna = M.Valores(j);
      std::copy_n(celdas.begin() + static_cast<std::ptrdiff_t>(j - 1) * r, r, columna.begin());
    }
    M.ResetearFlags();
  }

  // Tabla: the Burt table of the variables in Filas, block (i, j) the cross table of
  // variables i and j; Filas and Columnas end as the categories of every variable in turn,
  // XFilas and XColumnas as the variables.
  void CalcularTablaDeBURT() {
    const std::vector<std::string> variables = Filas;
    const int K = static_cast<int>(variables.size());
    TBarradeProgreso progreso;
    progreso.setCaption(TextoDeCorrespondencias(Texto::CorrespConstruyendoBurt));
    progreso.setmin(1);
    progreso.setmax(K * K);
    progreso.setposicion(1);
    progreso.Show();
    // The offset of each variable's block; a variable without categories keeps the one
    // empty row and column of its cross tables.
    std::vector<int> desde(static_cast<std::size_t>(K) + 1, 0);
    for (int i = 0; i < K; ++i)
      desde[static_cast<std::size_t>(i) + 1] =
          desde[static_cast<std::size_t>(i)] +
          std::max(
              static_cast<int>(Variable(variables[static_cast<std::size_t>(i)]).categorias.size()),
              1);
    const int total = desde.back();
    Tabla.dim(total, total);
    Tabla.SetToZero();
    TStatMatrix bloque;
    std::vector<std::string> categorias;
    for (int i = 0; i < K; ++i) {
      for (int j = 0; j < K; ++j) {
        XFilas = {variables[static_cast<std::size_t>(i)]};
        XColumnas = {variables[static_cast<std::size_t>(j)]};
        CalcularTabladeFrecuencias(bloque);
        const int fila = desde[static_cast<std::size_t>(i)];
        const int columna = desde[static_cast<std::size_t>(j)];
        for (int b = 1; b <= bloque.GetColumns(); ++b)
          for (int a = 1; a <= bloque.GetRows(); ++a)
            Tabla.Setvalue(fila + a, columna + b, bloque.Getvalue(a, b));
        progreso.next();
      }
      const auto& propias = Variable(variables[static_cast<std::size_t>(i)]).categorias;
      categorias.insert(categorias.end(), propias.begin(), propias.end());
    }
    Filas = categorias;
    Columnas = categorias;
    XFilas = variables;
    XColumnas = variables;
    progreso.cerrar();
  }

  // Frequency table `tipo` (0 to 6) of Tabla with its row and column totals.
  void MostrarTabla(int tipo) {
    TResultado& r = *op_.Resultado;
    const double q = opciones_.comoPorcentajes ? 100 : 1;
    const IdTexto kTitulos[] = {
        Texto::CorrespFrecuenciasAbsolutas,  Texto::CorrespTituloPerfilesFila,
        Texto::CorrespTituloPerfilesColumna, Texto::CorrespRelativasAlTotal,
        Texto::CorrespTituloEsperadas,       Texto::CorrespTituloDesvios,
        Texto::CorrespTituloContribuciones};
    std::string titulo = TextoDeCorrespondencias(tipo == 0 && !opciones_.simple
                                                     ? Texto::CorrespMatrizDeBurt
                                                     : kTitulos[static_cast<std::size_t>(tipo)]);
    if (opciones_.comoPorcentajes && tipo >= 1 && tipo <= 3)
      titulo += TextoDeCorrespondencias(Texto::CorrespEnPorcentajes);
    r.SubTitle("");
    r.SubTitle(titulo);
    r.SubTitle(TextoDeCorrespondencias(Texto::CorrespEnColumnas) + Etiquetas(XColumnas));
    r.SubTitle(TextoDeCorrespondencias(Texto::CorrespEnFilas) + ": " + Etiquetas(XFilas));
    r.SubTitle("");
    if (!op_.ClaveActiva().empty())
      r.SubTitle(op_.GetEncabezamientoClaveActiva() + op_.ClaveActiva());

    const int filas = Tabla.GetRows();
    const int columnas = Tabla.GetColumns();
    const double n = Total;
    // The row and column sums of Tabla and of the engine's matrix the kind shows.
    const TStatMatrix* motor = tipo == 4   ? &AC.RC
                               : tipo == 5 ? &AC.E
                               : tipo == 6 ? &AC.chi
                                           : nullptr;
    const auto suma = [&](const Tmatriz& m, int i, int j) {
      double s = 0;
      for (int a = i == 0 ? 1 : i; a <= (i == 0 ? filas : i); ++a)
        for (int b = j == 0 ? 1 : j; b <= (j == 0 ? columnas : j); ++b) s += m.Getvalue(a, b);
      return s;
    };
    // Cell (i, j) of the kind; i or j 0 stands for the total over that index.
    const auto valor = [&](int i, int j) {
      const double x = suma(Tabla, i, j);
      switch (tipo) {
        case 1:
          return j == 0 ? q : i == 0 ? q * x / n : q * x / suma(Tabla, i, 0);
        case 2:
          return i == 0 ? q : j == 0 ? q * x / n : q * x / suma(Tabla, 0, j);
        case 3:
          return i == 0 && j == 0 ? q : q * x / n;
        case 4:
          return i == 0 && j == 0 ? n : n * suma(*motor, i, j);
        case 5:
          return n * suma(*motor, i, j);
        case 6:
          return i == 0 && j == 0 ? AC.chicuadrado : suma(*motor, i, j);
        default:
          return x;
      }
    };
    const auto celda = [&](int i, int j) {
      if (tipo == 0)
        EnteroTruncado(r, valor(i, j));
      else
        r.AddFloat(valor(i, j));
    };

    r.BeginTable();
    r.AddStr("");
    for (int j = 0; j < columnas; ++j)
      r.AddStr(j < static_cast<int>(Columnas.size())
                   ? Compactar(Columnas[static_cast<std::size_t>(j)])
                   : "");
    r.AddStr(TextoDeCorrespondencias(Texto::CorrespTotal));
    for (int i = 1; i <= filas; ++i) {
      r.InsertNewTableRow();
      r.AddStr(i <= static_cast<int>(Filas.size())
                   ? Compactar(Filas[static_cast<std::size_t>(i - 1)])
                   : "");
      for (int j = 1; j <= columnas; ++j) celda(i, j);
      celda(i, 0);
    }
    r.InsertNewTableRow();
    r.AddStr(TextoDeCorrespondencias(Texto::CorrespTotal));
    for (int j = 1; j <= columnas; ++j) celda(0, j);
    celda(0, 0);
    r.EndTable();
  }

  void ValoresSingulares() {
    TResultado& r = *op_.Resultado;
    r.SubTitle("");
    r.SubTitle(TextoDeCorrespondencias(Texto::CorrespContribucionAlChiCuadrado));
    r.BeginTable();
    r.AddStr("");
    for (IdTexto t : {Texto::CorrespAutovalor, Texto::CorrespInercias, Texto::CorrespChiCuadrado,
                      Texto::CorrespPorcentaje, Texto::CorrespPorcentajeAcumulado})
      r.AddStr(TextoDeCorrespondencias(t));
    const double total = AC.getinerciatotal();
    double acumulada = 0;
    for (int i = 1; i <= dimensionalidad; ++i) {
      r.InsertNewTableRow();
      r.AddInt(i);
      const bool existe = i <= AC.Ejes();
      const double d = existe ? AC.ValorSingular(i) : MissingValue;
      r.AddFloat(!existe ? MissingValue : opciones_.simple ? d : std::sqrt(d));
      const double inercia = AC.getinercia(i);
      r.AddFloat(inercia);
      r.AddFloat(AC.getContribucionalchicuadrado(i));
      if (total > 0 && existe) {
        acumulada += inercia;
        r.AddFloat(100 * inercia / total);
        r.AddFloat(acumulada * 100 / total);
      } else {
        r.AddFloat(MissingValue);
        r.AddFloat(MissingValue);
      }
    }
    r.EndTable();
  }

  // One row per row of the coordinates m: its category, then axes 1 to dimensionalidad
  // (MissingValue for an axis the engine does not have).
  void Coordenadas(IdTexto subtitulo, const std::vector<std::string>& categorias,
                   const TStatMatrix& m) {
    TResultado& r = *op_.Resultado;
    r.SubTitle("");
    r.SubTitle(TextoDeCorrespondencias(subtitulo));
    r.BeginTable();
    r.AddStr("");
    for (int k = 1; k <= dimensionalidad; ++k) r.AddStr(Formatear(Texto::CorrespEje, k));
    for (int i = 1; i <= m.GetRows(); ++i) {
      r.InsertNewTableRow();
      r.AddClaves(i <= static_cast<int>(categorias.size())
                      ? categorias[static_cast<std::size_t>(i - 1)]
                      : "");
      for (int k = 1; k <= dimensionalidad; ++k)
        r.AddFloat(k <= m.GetColumns() ? m.Getvalue(i, k) : MissingValue);
    }
    r.EndTable();
  }

  // A scatter series of the rows desde + 1 .. desde + categorias.size() of m on axes g and l.
  void Serie(TGrafico& G, const std::string& etiqueta, const std::vector<std::string>& categorias,
             std::size_t desde, const TStatMatrix& m, int g, int l) {
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, &G);
    serie->Fbrush.Color = TSerie::getpaleta(G.Count());
    serie->SetEtiqueta(EtiquetaConClave(etiqueta, op_.ClaveActiva()));
    serie->PrepararParaCargarDatos(static_cast<int>(categorias.size()));
    for (std::size_t i = 0; i < categorias.size(); ++i) {
      const int fila = static_cast<int>(desde + i) + 1;
      auto* punto = TItemGrafico::Create<TScatterplotItem>(serie.get());
      punto->setXX(m.Getvalue(fila, g));
      punto->FDatos.Setvalue(1, m.Getvalue(fila, l));
      punto->FCasos.Setvalue(1, 0);
      punto->SetRotulo(Compactar(categorias[i]));
    }
    serie->FIdentificador.Tipo = idalfa;
    serie->FIdentificador.SetVisible(true);
    serie->Update();
    G.AddSerie(std::move(serie));
  }

  // One graph per pair of axes (g, l), g < l: a series per row variable and, in a simple
  // analysis, one of the columns, with reference lines through 0 on both axes.
  void Biplots() {
    // Only axes that the engine has: a one-column table has a single one.
    const int ejes = std::min(dimensionalidad, AC.F.GetColumns());
    for (int g = 1; g < ejes; ++g)
      for (int l = g + 1; l <= ejes; ++l) {
        auto nuevo = std::make_unique<TGrafico>();
        TGrafico& G = *nuevo;
        std::size_t m = 0;
        for (std::size_t ix = 0; ix < XFilas.size(); ++ix) {
          const auto& categorias = Variable(XFilas[ix]).categorias;
          Serie(G, op_.LeerListaYEtiqueta(static_cast<int>(ix)), categorias, m, AC.F, g, l);
          m += categorias.size();
        }
        if (opciones_.simple) Serie(G, Etiqueta(XColumnas.at(0)), Columnas, 0, AC.C, g, l);
        if (!op_.ClaveActiva().empty()) G.Titulo->SetText(TituloDeParticion(op_));
        TCoordenadas& marco = *G.coordenadas;
        if (const TSerie* primera = G.getSerie(0); primera && primera->Count() > 0)
          marco.FShiftLeft = primera->GetItem(0)->GetSize();
        marco.EjeX->etiqueta->SetText(Formatear(Texto::CorrespEje, g));
        marco.EjeX->etiqueta->setEditado(true);
        marco.PrimerEjeY().etiqueta->SetText(Formatear(Texto::CorrespEje, l));
        marco.PrimerEjeY().etiqueta->setEditado(true);
        TGrafico* agregado = graficos_->AddGrafico(std::move(nuevo));
        if (!agregado || agregado->Count() == 0) continue;
        TSerie& ultima = *agregado->getSerie(agregado->Count() - 1);
        agregado->coordenadas->EjeX->AgregarPuntoDeCorte(1, kCorteDeCorrespondencias, 0);
        if (ultima.FEjeY) ultima.FEjeY->AgregarPuntoDeCorte(1, kCorteDeCorrespondencias, 0);
      }
  }

  TOperGen& op_;
  const TOpcionesCorrespondencias& opciones_;
  TGraficos* graficos_;
  TCorrespondenceAnalisys AC;
  // The row and column categories, and the names of the row and column variables.
  std::vector<std::string> Filas, Columnas, XFilas, XColumnas;
  TStatMatrix Tabla;
  int dimensionalidad = 2;
  double Total = 0;
  std::vector<std::unique_ptr<TCategoriasDeCorrespondencias>> variables_;
  std::vector<double> frecuencias_;
};

}  // namespace

void AnalisisDeCorrespondencias(TOperGen& op, const TOpcionesCorrespondencias& opciones,
                                TGraficos* graficos) {
  TCorridaDeCorrespondencias corrida(op, opciones, graficos);
  corrida.Ejecutar();
}

}  // namespace corvana
