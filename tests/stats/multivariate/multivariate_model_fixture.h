// A multivariate linear model filled from an operator's roles the way the multivariate
// analysis of variance fills it: the basic design, the coding and the terms of the model
// lines from the classification design of the linear model; then one row per record of the
// selection with its cell, its covariates and its responses. A record with a missing level,
// covariate or response is left out; the cells kept are those of the usable records, in
// order of first appearance; A is the identity.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "stats/models/linear_model.h"
#include "stats/multivariate/multivariate_linear_model.h"
#include "tests/stats/inference/test_run_fixture.h"

namespace corvana::prueba {

inline void LlenarModeloMultivariado(TMultivariateLinearModel& m, TOperGen& op,
                                     const std::vector<std::string>& lineas) {
  TLinearRegressionModel base(&op);
  base.CalcularMatrizdeDisenioBasica(lineas);
  op.IdentificarTratamientosyGenerarIndices();
  m.setConstant(true);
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
  struct Fila {
    std::vector<double> x, y;
    int celda = -1;
    bool conRespuestas = false;
  };
  std::vector<Fila> filas(static_cast<std::size_t>(n));
  TvectorReal ww;
  ww.dim(n);
  for (int i = 1; i <= n; ++i) {
    ww.Setvalue(i, 0);
    Fila& f = filas[static_cast<std::size_t>(i - 1)];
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

  int kept = 0;
  for (const Fila& f : filas) kept += f.conRespuestas ? 1 : 0;
  m.FX.dim(kept, p);
  m.FY.dim(kept, r);
  m.FW.dim(kept);
  m.FCeldaDeFila.clear();
  int fila = 0;
  for (int i = 1; i <= n; ++i) {
    const Fila& f = filas[static_cast<std::size_t>(i - 1)];
    if (!f.conRespuestas) continue;
    ++fila;
    for (int j = 1; j <= p; ++j) m.FX.Setvalue(fila, j, f.x[static_cast<std::size_t>(j - 1)]);
    for (int j = 1; j <= r; ++j) m.FY.Setvalue(fila, j, f.y[static_cast<std::size_t>(j - 1)]);
    m.FW.Setvalue(fila, 1);
    m.FW.SetCaso(fila, op.RegistrosDe.Getvalue(i));
    m.FCeldaDeFila.push_back(f.celda);
  }
  m.A.SetToIdentity(r);
}

// An operator run whose algorithm fills and fits a multivariate model from the test's roles.
class CorridaMultivariada : public CorridaDePrueba {
 protected:
  CorridaMultivariada() : CorridaDePrueba(240) {}

  // Fills the model from `lineas`, fits it and hands it to `ver` inside the run.
  void Ajustar(const std::vector<std::string>& lineas,
               const std::function<void(TMultivariateLinearModel&)>& ver) {
    algoritmo = [&](TOperGen& o) {
      TMultivariateLinearModel m(&o);
      LlenarModeloMultivariado(m, o, lineas);
      ASSERT_TRUE(m.EstimarMC());
      ver(m);
    };
    ASSERT_TRUE(Correr());
  }
};

}  // namespace corvana::prueba
