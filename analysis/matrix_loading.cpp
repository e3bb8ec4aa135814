// Loading the dependent variables of the active partition into a matrix: one summarised
// row per treatment, or one row per case with a column per variable.
#include <cstdlib>
#include <memory>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/matrix.h"
#include "core/services/progress_window.h"
#include "data/table/grilla.h"
#include "texts/analysis.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Releases the operator's progress window however the loading ends.
struct BarraDeCarga {
  explicit BarraDeCarga(std::unique_ptr<TBarradeProgreso>& barra, int maximo) : pb(barra) {
    pb = std::make_unique<TBarradeProgreso>();
    pb->setmin(0);
    pb->setmax(maximo);
    pb->setposicion(0);
    pb->setCaption(std::string(TextoDe(Texto::PreparandoDatos)));
    pb->Show();
  }
  ~BarraDeCarga() {
    if (pb) pb->Hide();
    pb.reset();
  }
  BarraDeCarga(const BarraDeCarga&) = delete;
  BarraDeCarga& operator=(const BarraDeCarga&) = delete;
  std::unique_ptr<TBarradeProgreso>& pb;
};

// The summary of a treatment's values of one variable; nothing for an unknown kind.
bool Resumir(const TvectorReal& valores, int ResumenTipo, double& resumen) {
  switch (ResumenTipo) {
    case 0:
      resumen = valores.Media();
      return true;
    case 1:
      resumen = valores.Mediana();
      return true;
    case 2:
      resumen = valores.minimo();
      return true;
    case 3:
      resumen = valores.maximo();
      return true;
    case 4:
      resumen = valores.Varianza();
      return true;
    case 5:
      resumen = valores.Desvio();
      return true;
    default:
      return false;
  }
}

int ValidosEnFila(const Tmatriz& m, int i) {
  int validos = 0;
  for (int j = 1; j <= m.GetColumns(); ++j)
    if (EsValido(m.Getvalue(i, j))) ++validos;
  return validos;
}

// Keeps the rows whose flag is set (one flag per row, in order), in one pass. The matrix is
// dimensioned afresh, so rows keep their values only: callers set case numbers afterwards.
void ConservarFilas(Tmatriz& m, const std::vector<bool>& conservar) {
  const int columnas = m.GetColumns();
  std::vector<int> filas;
  for (int i = 1; i <= m.GetRows(); ++i)
    if (conservar[static_cast<std::size_t>(i - 1)]) filas.push_back(i);
  std::vector<double> valores;
  valores.reserve(filas.size() * static_cast<std::size_t>(columnas));
  for (int j = 1; j <= columnas; ++j)
    for (const int i : filas) valores.push_back(m.Getvalue(i, j));
  const int k = static_cast<int>(filas.size());
  m.dim(k, columnas);
  std::size_t v = 0;
  for (int j = 1; j <= columnas; ++j)
    for (int i = 1; i <= k; ++i) m.Setvalue(i, j, valores[v++]);
}

int ValidosEnColumna(const Tmatriz& m, int j) {
  int validos = 0;
  for (int i = 1; i <= m.GetRows(); ++i)
    if (EsValido(m.Getvalue(i, j))) ++validos;
  return validos;
}

}  // namespace

void TOperGen::CargarDatosPorFila(Tmatriz& data, int ResumenTipo, bool Estandarizar,
                                  bool EliminarRegistrosIncompletos,
                                  bool ReIdentificarTratamientos) {
  casosomitidos = 0;
  if (ListaX.Count() == 0 && FDatos) {
    // Every case becomes a treatment of its own, through the case-number column.
    auto indice = std::make_unique<TIndiceColumna>(std::make_unique<std::vector<std::string>>());
    indice->Setvalue(0);
    ListaX.Add(FDatos->LeerNombre(0), std::move(indice));
  }
  if (ReIdentificarTratamientos) {
    IdentificarTratamientos();
    GenerarIndicesDeTratamientosyCasos();
  }
  const int T = ListaTratamientos.Count();
  const int m = ListaY.Count();
  data.dim(T, m);
  BarraDeCarga barra(pb, T);

  std::vector<TvectorReal> columnas(static_cast<std::size_t>(m));
  for (int t = 1; t <= T; ++t) {
    pb->next();
    const TVectorEntero* casos = ListaTratamientos.Objects(t - 1);
    const int k = casos ? casos->Count() : 0;
    for (TvectorReal& c : columnas) c.dim(k);
    for (int q = 1; q <= k; ++q) {
      const int p = casos->Getvalue(q);
      int validos = 0;
      for (int l = 1; l <= m; ++l) {
        const double y = LeerDatosY(p, l);
        if (EsValido(y)) ++validos;
        columnas[static_cast<std::size_t>(l - 1)].Setvalue(q, y);
      }
      if (EliminarRegistrosIncompletos && validos < m) ++casosomitidos;
    }
    for (int l = 1; l <= m; ++l) {
      double resumen = MissingValue;
      if (Resumir(columnas[static_cast<std::size_t>(l - 1)], ResumenTipo, resumen))
        data.Setvalue(t, l, resumen);
    }
  }

  pb->setCaption(std::string(TextoDe(Texto::PreparandoDatos)) +
                 std::string(TextoDe(Texto::ActualizandoIndicesI)));
  pb->setmin(0);
  pb->setmax(T);
  pb->setposicion(0);
  // Rows are dropped in one pass at the end: with a treatment per case, deleting them one
  // by one would move the rest of every column once per deleted row.
  std::vector<bool> conservar(static_cast<std::size_t>(T), true);
  bool eliminados = false;
  for (int t = T; t >= 1; --t) {
    const int validos = ValidosEnFila(data, t);
    if (validos == 0 || (EliminarRegistrosIncompletos && validos < m)) {
      conservar[static_cast<std::size_t>(t - 1)] = false;
      if (const TVectorEntero* casos = ListaTratamientos.Objects(t - 1))
        for (int q = 1; q <= casos->Count(); ++q) {
          const int p = casos->Getvalue(q);
          if (p >= 1 && p <= IndiceCaso.Count())
            IndiceCaso.Setvalue(p, -std::abs(IndiceCaso.Getvalue(p)));
        }
      eliminados = true;
    }
    pb->next();
  }
  if (eliminados) {
    ConservarFilas(data, conservar);
    ListaTratamientos.Conservar(conservar);
  }
  // The case number of each remaining row is its treatment's position before deletions.
  if (data.GetColumns() > 0)
    for (int t = 1, fila = 1; t <= T; ++t)
      if (conservar[static_cast<std::size_t>(t - 1)]) data.GetCol(1).SetCaso(fila++, t);
  pb->Hide();
  if (Estandarizar) {
    for (int c = 1; c <= data.GetColumns(); ++c) data.GetCol(c).Estandarizar();
    data.ResetearFlags();
  }
  if (eliminados) {
    pb->setCaption(std::string(TextoDe(Texto::PreparandoDatos)) +
                   std::string(TextoDe(Texto::ActualizandoIndicesII)));
    const int n = RegistrosDe.Count();
    IndiceTrat.dim(n);
    IndiceTrat.SetTo(-1);
    for (int t = 0; t < ListaTratamientos.Count(); ++t)
      if (const TVectorEntero* casos = ListaTratamientos.Objects(t))
        for (int q = 1; q <= casos->Count(); ++q) IndiceTrat.Setvalue(casos->Getvalue(q), t);
  }
}

void TOperGen::CargarDatosPorColumnas(Tmatriz& data, int /*ResumenTipo*/, bool Estandarizar,
                                      bool EliminarRegistrosIncompletos) {
  ListaTratamientos.clear();
  ListaTratamientos.SetSorted(false);
  const int n = RegistrosDe.Count();
  const int m = ListaY.Count();
  data.dim(n, m);
  std::vector<bool> incompletos(static_cast<std::size_t>(n) + 1, false);
  std::vector<bool> vacias(static_cast<std::size_t>(m) + 1, false);
  {
    BarraDeCarga barra(pb, n * m);
    IndiceTrat.dim(m);
    for (int c = 1; c <= m; ++c) {
      ListaTratamientos.Add(LeerListaYEtiqueta(c - 1));
      IndiceTrat.Setvalue(c, c - 1);
    }
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j) {
        data.Setvalue(i, j, LeerDatosY(i, j));
        pb->next();
      }
    // A variable without a single value is dropped below; its gaps make no case
    // incomplete, or deleting incomplete rows would empty the whole matrix.
    for (int j = 1; j <= m; ++j)
      vacias[static_cast<std::size_t>(j)] = ValidosEnColumna(data, j) == 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= m; ++j)
        if (!vacias[static_cast<std::size_t>(j)] && !EsValido(data.Getvalue(i, j)))
          incompletos[static_cast<std::size_t>(i)] = true;
  }
  int recordados = 0;
  std::vector<bool> conservar(static_cast<std::size_t>(n), true);
  for (int i = 1; i <= n; ++i) {
    if (!incompletos[static_cast<std::size_t>(i)]) continue;
    ++recordados;
    conservar[static_cast<std::size_t>(i - 1)] = !EliminarRegistrosIncompletos;
  }
  if (EliminarRegistrosIncompletos && recordados > 0) ConservarFilas(data, conservar);
  casosomitidos = recordados;
  for (int c = m; c >= 1; --c) {
    const int validos = ValidosEnColumna(data, c);
    if (validos == 0 || (EliminarRegistrosIncompletos && validos < data.GetRows())) {
      data.DeleteColumn(c);
      IndiceTrat.deleteitem(c);
      ListaY.Delete(c - 1);
    } else if (Estandarizar) {
      data.GetCol(c).Estandarizar();
    }
  }
  data.ResetearFlags();
}

}  // namespace corvana
