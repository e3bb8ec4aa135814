#include "stats/descriptive/frequency_tables_run.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/case_counts.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/number_conversion.h"
#include "core/services/text_helpers.h"
#include "data/table/category_list.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "stats/descriptive/frequency_fit.h"
#include "stats/descriptive/frequency_table.h"
#include "stats/descriptive/frequency_table_output.h"

namespace corvana {

namespace {

// A value as its general text form reads back: what the dialog shows of it.
double PorTexto(double x) {
  return RtlFormat::TextoAReal(RtlFormat::EscribirGeneral(x, '.', 15), '.').value_or(x);
}

// The values of one variable in the active partition.
struct DatosDeVariable {
  TvectorReal y;
  // Categorical and date variables: the distinct texts in the locale's order, and the day
  // number of each (dates).
  ListaDeCategorias lista;
  std::vector<double> dias;
};

// Categories and dates are held as the positions of their texts in a list of the
// partition's distinct texts; the distinct texts are collected first and sorted once.
void LeerTextos(const TOperGen& op, int j, int columna, DatosDeVariable& d) {
  const TGrilla& tabla = *op.FuenteDatos();
  const int n = op.RegistrosDe.Count();
  std::vector<int> distinto(static_cast<std::size_t>(n), -1);
  std::vector<std::string> textos;
  std::vector<double> primeros;
  std::unordered_map<std::string, int> vistos;
  for (int q = 1; q <= n; ++q) {
    const double v = op.LeerDatosY(q, j);
    if (!EsValido(v)) continue;
    std::string texto =
        SacarEspacio(tabla.LeerCelda(Row(op.RegistrosDe.Getvalue(q)), Col(columna)));
    auto [it, nuevo] = vistos.try_emplace(std::move(texto), static_cast<int>(textos.size()));
    if (nuevo) {
      textos.push_back(it->first);
      primeros.push_back(v);
    }
    distinto[static_cast<std::size_t>(q - 1)] = it->second;
  }
  const TColumnaGrilla* c = tabla.LeerColumnas(columna);
  d.lista.SetCaseSensitive(c && c->Atributos->getCaseSensitive());
  d.lista.Construir(std::vector<std::string_view>(textos.begin(), textos.end()));

  std::vector<int> posicion(textos.size());
  for (std::size_t k = 0; k < textos.size(); ++k) posicion[k] = d.lista.IndexOf(textos[k]);
  d.dias.assign(static_cast<std::size_t>(d.lista.Count()), 0);
  for (std::size_t k = textos.size(); k-- > 0;)
    if (posicion[k] >= 0) d.dias[static_cast<std::size_t>(posicion[k])] = primeros[k];
  // A cell of blanks trims to no text, which the list does not hold: no category.
  for (int q = 1; q <= n; ++q) {
    const int k = distinto[static_cast<std::size_t>(q - 1)];
    const int p = k < 0 ? -1 : posicion[static_cast<std::size_t>(k)];
    d.y.Setvalue(q, p < 0 ? MissingValue : p);
  }
}

void LeerVariable(const TOperGen& op, int j, int columna, TTipoDato tipo, DatosDeVariable& d) {
  const int n = op.RegistrosDe.Count();
  d.y.dim(n);
  TVectorEntero casos;
  casos.dim(n);
  casos.llenarconsecuencia(1);
  const std::vector<std::int32_t> f = FrecuenciasDeCasos(op, casos);
  for (int q = 1; q <= n; ++q) d.y.SetFreq(q, f[static_cast<std::size_t>(q - 1)]);
  switch (tipo) {
    case tdEntero:
    case tdReal:
      for (int q = 1; q <= n; ++q) d.y.Setvalue(q, op.LeerDatosY(q, j));
      break;
    case tdCategoria:
    case tdfecha:
      LeerTextos(op, j, columna, d);
      break;
    default:
      for (int q = 1; q <= n; ++q) d.y.Setvalue(q, MissingValue);
      break;
  }
}

// The number of classes and the class range of the chosen options.
struct Clases {
  int nclass = 1;
  double minimo = 0, maximo = 0;
  bool EnterosComoConteos = false;
};

Clases ClasesDe(const TOpcionesTablaDeFrecuencias& o, const TVariableDeFrecuencias& v,
                const TvectorReal& y) {
  Clases c;
  const double menor = y.minimo(), mayor = y.maximo();
  if (!o.automatico) {
    c.nclass = o.nclases;
    c.minimo = o.minimo;
    c.maximo = o.maximo;
  } else {
    c.nclass = NumeroAutomaticoDeClases(v.Yn);
    c.minimo = menor;
    c.maximo = mayor;
    c.EnterosComoConteos =
        o.enterosComoConteos && std::trunc(mayor - menor) < NumeroMaximodeClasesParaConteo;
    if (v.DatoTipo == tdCategoria || v.DatoTipo == tdfecha ||
        (v.DatoTipo == tdEntero && c.EnterosComoConteos))
      c.nclass = static_cast<int>(std::trunc(mayor - menor)) + 1;
  }
  if (mayor == menor || c.nclass < 1) c.nclass = 1;
  return c;
}

// The fit of one variable: the chosen distribution with the numbers of its parameter boxes,
// estimated from the values when asked; boxes that hold no number or a failed estimate drop
// the fit (code 0), silently. The title describes the choice also when it was dropped.
struct Ajuste {
  int distribucion = 0;
  std::array<double, 5> pts{};
  int cgl = 0;
  std::string titulo;
};

Ajuste RecogerAjuste(const TOpcionesTablaDeFrecuencias& o, const TvectorReal& y) {
  Ajuste a;
  a.distribucion = o.distribucion;
  if (o.parametrosNumericos)
    a.pts = o.pts;
  else
    a.distribucion = ninguna;
  if (o.estimar && a.distribucion != ninguna) {
    bool error = false;
    EstimarParametros(y, a.distribucion, a.pts, a.cgl, error);
    if (error) a.distribucion = ninguna;
  }
  a.titulo = TipodeAjuste(o.distribucion, a.pts, o.estimar, a.cgl);
  return a;
}

}  // namespace

void TablasDeFrecuencias(TOperGen& op, TDialogoDeFrecuencias& dialogo) {
  std::vector<std::string> porVariables;
  for (int b = 0; b < op.ListaB.Count(); ++b) porVariables.push_back(op.LeerListaByEtiqueta(b));

  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j - 1);
    TVariableDeFrecuencias v;
    const TGrilla* tabla = op.FuenteDatos();
    v.DatoTipo = tabla && columna >= 0 && (columna == 0 || tabla->LeerColumnas(columna))
                     ? tabla->LeerTipoDato(columna)
                     : tdIndefinido;
    v.NombreVariable = op.LeerListaYEtiqueta(j - 1);
    DatosDeVariable d;
    LeerVariable(op, j, columna, v.DatoTipo, d);
    v.Yn = d.y.NumeroDeObservaciones();
    if (v.Yn <= 0) continue;
    v.yMINIMO = PorTexto(d.y.minimo());
    v.yMAXIMO = PorTexto(d.y.maximo());

    dialogo.Proponer(v);
    if (!op.AlgoritmoEjecutado || !dialogo.Opciones().usarCalculoAutomaticoEnTodos) {
      const bool aceptado = dialogo.Mostrar();
      op.Estado = aceptado ? 0 : 1;
      if (!aceptado) continue;
    }
    const TOpcionesTablaDeFrecuencias o = dialogo.Opciones();
    const Clases c = ClasesDe(o, v, d.y);

    TStatMatrix frecuencias;
    frecuencias.dim(c.nclass, ColumnasDeFrecuencias);
    TTablaDeFrecuenciasAEscribir t;
    t.porVariables = porVariables;
    t.clave = op.ClaveActiva();
    t.variable = v.NombreVariable;
    t.tipo = v.DatoTipo;
    std::vector<int> orden;
    if (v.DatoTipo == tdCategoria || v.DatoTipo == tdfecha) {
      if (o.MC) orden = OrdenDeFilas(d.lista.Textos(), v.DatoTipo, d.dias);
      for (int i = 1; i <= d.lista.Count(); ++i)
        t.textos.push_back(d.lista.Strings(orden.empty() ? i - 1 : orden[i - 1] - 1));
    }
    const Ajuste ajuste = RecogerAjuste(o, d.y);
    int casos = 0;
    double min = 0, D = 0;
    TableOfFrecuencies(d.y, v.DatoTipo, c.EnterosComoConteos, c.nclass, casos, min, c.minimo,
                       c.maximo, D, frecuencias, ajuste.distribucion, ajuste.pts, ajuste.cgl, t.p,
                       o.LIAbierto, o.LSAbierto, o.cerradosPorDerecha, o.test, orden);
    t.ajuste = ajuste.titulo;
    const double varianza = d.y.Varianza();
    t.varianzaPositiva = EsValido(varianza) && varianza > 0;
    EscribirTablaDeFrecuencias(*op.Resultado, t, o, frecuencias);
    op.AlgoritmoEjecutado = true;
  }
  // A cancelled variable is skipped only: once a table is written the run goes on with the
  // next partition and its tables reach the output window.
  if (op.AlgoritmoEjecutado) op.Estado = 0;
}

}  // namespace corvana
