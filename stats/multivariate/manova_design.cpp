#include "stats/multivariate/manova_design.h"

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "stats/models/linear_model.h"
#include "stats/multivariate/multivariate_linear_model.h"

namespace corvana {

namespace {

// One record of the selection on its way into the design.
struct FilaDeManova {
  std::vector<double> x, y;
  int celda = -1;  // its row of the cells kept (0-based)
  bool conRespuestas = false;
};

}  // namespace

void LlenarModeloManova(TMultivariateLinearModel& m, TOperGen& op,
                        const std::vector<std::string>& lineas) {
  // The basic design, the coding M = X0·P and the terms are those of the univariate
  // classification design; every cell of the full crossing has its row.
  TLinearRegressionModel base(&op);
  base.CalcularMatrizdeDisenioBasica(lineas);
  op.IdentificarTratamientosyGenerarIndices();
  m.setConstant(true);
  m.FEstimado = false;
  m.SCECalculada = false;
  m.FEfectos = base.FEfectos;
  const int variables = op.ListaX.Count();
  std::vector<int> niveles;
  for (int j = 1; j <= variables; ++j)
    niveles.push_back(static_cast<int>(op.LeerDatosXCategorias(j).size()));
  const int n = op.RegistrosDe.Count();
  const int p = base.FMInversa.GetColumns();
  const int r = op.ListaY.Count();

  std::vector<int> posicion(static_cast<std::size_t>(base.FMInversa.GetRows()), -1);
  std::vector<int> presentes;  // full cell numbers (0-based) of the cells kept, in order
  std::vector<FilaDeManova> filas(static_cast<std::size_t>(n));
  TvectorReal ww;
  ww.dim(n);
  for (int i = 1; i <= n; ++i) {
    ww.Setvalue(i, 0);
    FilaDeManova& f = filas[static_cast<std::size_t>(i - 1)];
    // The cell in mixed radix, the first classification variable slowest.
    int celda = 0;
    bool usable = true;
    for (int j = 1; j <= variables && usable; ++j) {
      const int indice = op.LeerDatosXcategoriaIndice(i, j);
      usable = indice >= 0;
      celda = celda * niveles[static_cast<std::size_t>(j - 1)] + indice;
    }
    if (!usable) continue;
    f.x.push_back(1);
    int c = 1;
    for (int t = 0; t < m.FEfectos.Count(); ++t)
      for (int l = 1; l <= m.FEfectos.getniveles(t); ++l) {
        ++c;
        if (m.FEfectos.getTipo(t) == tdCategoria) {
          f.x.push_back(base.FMInversa.Getvalue(celda + 1, c));
        } else {
          const double z = op.LeerDatosZ(i, m.FEfectos.getLookUp(t));
          usable = usable && EsValido(z);
          f.x.push_back(z);
        }
      }
    if (!usable) continue;
    int& lugar = posicion[static_cast<std::size_t>(celda)];
    if (lugar < 0) {
      lugar = static_cast<int>(presentes.size());
      presentes.push_back(celda);
    }
    f.celda = lugar;
    // The responses in order; the first missing one leaves the record out.
    f.conRespuestas = true;
    for (int j = 1; j <= r && f.conRespuestas; ++j) {
      const double y = op.LeerDatosY(i, j);
      f.conRespuestas = EsValido(y);
      f.y.push_back(y);
    }
    ww.Setvalue(i, f.conRespuestas ? 1 : 0);
  }
  m.FWW = ww;

  const int g = static_cast<int>(presentes.size());
  m.FXCero.dim(g, base.FXCero.GetColumns());
  m.FMInversa.dim(g, p);
  for (int k = 1; k <= g; ++k) {
    const int celda = presentes[static_cast<std::size_t>(k - 1)] + 1;
    for (int j = 1; j <= base.FXCero.GetColumns(); ++j)
      m.FXCero.Setvalue(k, j, base.FXCero.Getvalue(celda, j));
    for (int j = 1; j <= p; ++j) m.FMInversa.Setvalue(k, j, base.FMInversa.Getvalue(celda, j));
  }

  // The records of weight 0 go; each row keeps its table record as its case number.
  int kept = 0;
  for (const FilaDeManova& f : filas) kept += f.conRespuestas ? 1 : 0;
  m.FX.dim(kept, p);
  m.FY.dim(kept, r);
  m.FW.dim(kept);
  m.FCeldaDeFila.clear();
  int fila = 0;
  for (int i = 1; i <= n; ++i) {
    const FilaDeManova& f = filas[static_cast<std::size_t>(i - 1)];
    if (!f.conRespuestas) continue;
    ++fila;
    for (int j = 1; j <= p; ++j) m.FX.Setvalue(fila, j, f.x[static_cast<std::size_t>(j - 1)]);
    for (int j = 1; j <= r; ++j) m.FY.Setvalue(fila, j, f.y[static_cast<std::size_t>(j - 1)]);
    m.FW.Setvalue(fila, 1);
    m.FW.SetCaso(fila, op.RegistrosDe.Getvalue(i));
    m.FCeldaDeFila.push_back(f.celda);
  }
}

}  // namespace corvana
