// The canonical correlations through the analysis frame, against R's cancor() on
// LifeCycleSavings (canonical_correlation_reference.R): the matrix, the correlations with
// Bartlett's tests, the coefficients with either group the larger, the standardised variant,
// the saved variates (uncentred or standardised, empty only for the group with a missing
// value, overwritten or appended, in the locale's format) and the singular blocks.
#include "stats/multivariate/canonical_correlation_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/table/grilla.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/multivariate/canonical_correlation_reference.h"

namespace corvana {
namespace canonical_correlation_run_test {

using prueba::Filas;
using prueba::Numero;
using prueba::Textos;
namespace ref = prueba::referencia_canonicas;

const Textos kNombres = {"pop15", "pop75", "sr", "dpi", "ddpi"};

class CorridaCanonica : public prueba::CorridaDePrueba {
 protected:
  CorridaCanonica() : CorridaDePrueba(50) {
    algoritmo = [this](TOperGen& o) {
      if (!o.AlgoritmoEjecutado) o.Estado = 0;
      CorrelacionesCanonicas(o, opciones);
    };
    Datos('.');
    Grupos({"pop15", "pop75"}, {"sr", "dpi", "ddpi"});
  }

  // LifeCycleSavings in columns 1 to 5, written with the decimal separator.
  void Datos(char separador) {
    for (int j = 1; j <= 5; ++j) {
      Textos celdas;
      for (int i = 0; i < 50; ++i)
        celdas.push_back(RtlFormat::EscribirGeneral(
            ref::Datos[static_cast<std::size_t>(i * 5 + j - 1)], separador));
      Columna(j, kNombres[static_cast<std::size_t>(j - 1)], tdReal, celdas);
    }
  }

  void Grupos(const Textos& uno, const Textos& dos) {
    s.roles = {{TCajaDeRol::Y, uno}, {TCajaDeRol::Z, dos}};
  }
  Textos Bloques(const std::string& marca) const {
    Textos t;
    const std::vector<std::string>& l = op.Resultado->Lineas();
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
      if (l[i] == marca) t.push_back(l[i + 1]);
    return t;
  }
  int ColumnaDe(const std::string& etiqueta) const { return tabla.tabla->IndiceDe(etiqueta, 2); }
  std::string Texto(int fila, int columna) const {
    return tabla.tabla->LeerCelda(Row{fila}, Col{columna});
  }
  double Celda(int fila, int columna) const {
    const std::string c = Texto(fila, columna);
    return c.empty() ? std::nan("") : RtlFormat::TextoAReal(c, '.').value_or(std::nan(""));
  }

  TOpcionesCorrelacionCanonica opciones;
};

// The numbers of a table row from its second cell.
std::vector<double> Fila(const Filas& t, std::size_t i) {
  std::vector<double> v;
  for (std::size_t j = 1; j < t[i].size(); ++j) v.push_back(Numero(t[i][j]));
  return v;
}

void Cerca(const std::vector<double>& nuestros, const std::vector<double>& r, double relativo,
           const char* que) {
  ASSERT_EQ(nuestros.size(), r.size()) << que;
  for (std::size_t i = 0; i < r.size(); ++i)
    EXPECT_NEAR(nuestros[i], r[i], relativo * std::max(1.0, std::abs(r[i]))) << que << " " << i;
}

// Rows 1.. of the coefficient table against R's coefficients (by rows of `columnasR`
// columns), each column up to its sign, set by its first row.
void CoeficientesComoR(const Filas& t, std::size_t desde, int filas, const std::vector<double>& r,
                       int columnasR, int m) {
  for (int k = 0; k < m; ++k) {
    const double signo =
        Numero(t[desde][static_cast<std::size_t>(k + 1)]) * r[static_cast<std::size_t>(k)] < 0 ? -1
                                                                                               : 1;
    for (int i = 0; i < filas; ++i) {
      const double e = r[static_cast<std::size_t>(i * columnasR + k)];
      EXPECT_NEAR(
          signo * Numero(t[desde + static_cast<std::size_t>(i)][static_cast<std::size_t>(k + 1)]),
          e, 1e-9 * std::max(1.0, std::abs(e)))
          << "fila " << i << " par " << k + 1;
    }
  }
}

TEST_F(CorridaCanonica, CovarianzasCorrelacionesYPruebasComoR) {
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Bloques("<H2>"), (Textos{"", "", "Matriz de covarianzas", "", "Correlaciones canónicas",
                                     "Interpretar p-valor según manual de referencia", "",
                                     "Coeficientes de las combinaciones lineales"}));
  const auto tablas = prueba::TablasDe(*op.Resultado);
  ASSERT_EQ(tablas.size(), 3u);
  // cov() of the five variables in the groups' order.
  EXPECT_EQ(tablas[0][0], (Textos{"C", "Cpop15", "Cpop75", "Csr", "Cdpi", "Cddpi"}));
  std::vector<double> cov;
  for (std::size_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(tablas[0][i][0], "C" + kNombres[i - 1]);
    for (double x : Fila(tablas[0], i)) cov.push_back(x);
  }
  Cerca(cov, ref::Cov, 1e-10, "cov");
  const Filas& c = tablas[1];
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0], (Textos{"C", "CL(1)", "CL(2)"}));
  const Textos filas = {"CR", "CR²", "CLambda", "Cgl", "Cp-valor"};
  for (std::size_t i = 0; i < filas.size(); ++i) EXPECT_EQ(c[i + 1][0], filas[i]);
  Cerca(Fila(c, 1), ref::R, 1e-10, "R");
  Cerca(Fila(c, 2), {ref::R[0] * ref::R[0], ref::R[1] * ref::R[1]}, 1e-10, "R2");
  Cerca(Fila(c, 3), ref::Chi, 1e-9, "chi");
  Cerca(Fila(c, 4), ref::Gl, 0, "gl");
  EXPECT_EQ(c[4][1][0], 'R');
  EXPECT_EQ(c[5][1][0], 'R');
  Cerca(Fila(c, 5), ref::P, 1e-8, "p");
  // 2 + 1 + 3 rows: group I, a blank row, group II.
  const Filas& k = tablas[2];
  ASSERT_EQ(k.size(), 7u);
  EXPECT_EQ(k[0], (Textos{"C", "CL(1)", "CL(2)"}));
  EXPECT_EQ(k[3], (Textos{"C", "C", "C"}));
  EXPECT_EQ(k[6][0], "Cddpi");
  CoeficientesComoR(k, 1, 2, ref::CoefX, 2, 2);
  CoeficientesComoR(k, 4, 3, ref::CoefY, 3, 2);
}

// The correlation option lists cor() and gives the same correlations, with the coefficients
// of the standardised variables; with the groups swapped (p1 = 3 > p2 = 2) m is still 2 and
// the table has 3 + 1 + 2 rows.
TEST_F(CorridaCanonica, EstandarizadasYGruposInvertidos) {
  opciones.estandarizadas = true;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Bloques("<H2>")[2], "Matriz de correlación");
  auto tablas = prueba::TablasDe(*op.Resultado);
  std::vector<double> cor;
  for (std::size_t i = 1; i <= 5; ++i)
    for (double x : Fila(tablas[0], i)) cor.push_back(x);
  Cerca(cor, ref::Cor, 1e-12, "cor");
  Cerca(Fila(tablas[1], 1), ref::R, 1e-10, "R");
  CoeficientesComoR(tablas[2], 1, 2, ref::CoefXEstandarizado, 2, 2);
  CoeficientesComoR(tablas[2], 4, 3, ref::CoefYEstandarizado, 3, 2);

  opciones.estandarizadas = false;
  Grupos({"sr", "dpi", "ddpi"}, {"pop15", "pop75"});
  ASSERT_TRUE(Correr());
  tablas = prueba::TablasDe(*op.Resultado);
  Cerca(Fila(tablas[1], 1), ref::R, 1e-10, "R");
  Cerca(Fila(tablas[1], 4), {6, 2}, 0, "gl");
  ASSERT_EQ(tablas[2].size(), 7u);
  EXPECT_EQ(tablas[2][1][0], "Csr");
  EXPECT_EQ(tablas[2][4], (Textos{"C", "C", "C"}));
  CoeficientesComoR(tablas[2], 1, 3, ref::CoefXInvertido, 3, 2);
}

// With the covariances the variates are the raw values times the coefficients (x %*% xcoef,
// not centred): "Can1_k" up to p1 = 2 and "Can2_k" up to the 3 pairs asked. A second run
// overwrites them; without overwriting it appends columns the table names apart.
TEST_F(CorridaCanonica, VariablesGuardadasSinCentrar) {
  opciones.guardar = true;
  opciones.pares = 3;
  ASSERT_TRUE(Correr());
  const int can1 = ColumnaDe("Can1_1");
  ASSERT_EQ(can1, 7);
  EXPECT_EQ(ColumnaDe("Can1_2"), 8);
  EXPECT_EQ(ColumnaDe("Can1_3"), -1);
  ASSERT_EQ(ColumnaDe("Can2_1"), 9);
  EXPECT_EQ(ColumnaDe("Can2_3"), 11);
  for (int k = 0; k < 2; ++k) {
    // The sign of the column as the run chose it.
    double signo = 0;
    for (int r = 1; r <= 50; ++r) {
      double esperado = 0;
      for (int j = 0; j < 2; ++j)
        esperado += ref::Datos[static_cast<std::size_t>((r - 1) * 5 + j)] *
                    ref::CoefX[static_cast<std::size_t>(j * 2 + k)];
      if (signo == 0) signo = Celda(r, can1 + k) * esperado < 0 ? -1 : 1;
      EXPECT_NEAR(signo * Celda(r, can1 + k), esperado, 1e-9 * std::max(1.0, std::abs(esperado)));
    }
  }
  for (int k = 0; k < 3; ++k) {
    double signo = 0;
    for (int r = 1; r <= 50; ++r) {
      double esperado = 0;
      for (int j = 0; j < 3; ++j)
        esperado += ref::Datos[static_cast<std::size_t>((r - 1) * 5 + 2 + j)] *
                    ref::CoefY[static_cast<std::size_t>(j * 3 + k)];
      if (signo == 0) signo = Celda(r, 9 + k) * esperado < 0 ? -1 : 1;
      EXPECT_NEAR(signo * Celda(r, 9 + k), esperado, 1e-8 * std::max(1.0, std::abs(esperado)));
    }
  }
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), 11);
  opciones.sobrescribir = false;
  opciones.pares = 1;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(tabla->LeerNroCampos(), 13);
  EXPECT_NE(tabla->LeerEtiqueta(12), "Can1_1");
  EXPECT_EQ(tabla->LeerEtiqueta(12).substr(0, 6), "Can1_1");
  EXPECT_EQ(Texto(7, 12), Texto(7, can1));
}

// pop75 of record 3 missing, standardised: the analysis runs on the 49 complete records; each
// value is standardised by its variable's mean and deviation over all its valid values; only
// the group holding the missing value gets empty cells; numbers follow the locale.
TEST_F(CorridaCanonica, EstandarizadasConUnFaltante) {
  opciones.estandarizadas = true;
  opciones.guardar = true;
  opciones.pares = 2;
  // The table shows only the numbers of its locale, so the cells are read under it too.
  prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
  Datos(',');
  tabla->grabarceldadirecta(Row{3}, Col{2}, "");
  ASSERT_TRUE(Correr());
  const auto numero = [](std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return RtlFormat::TextoAReal(t, '.').value_or(std::nan(""));
  };
  const Filas correlaciones = prueba::TablasDe(*op.Resultado)[1];
  Cerca({numero(correlaciones[1][1].substr(1)), numero(correlaciones[1][2].substr(1))},
        ref::RFaltante, 1e-10, "R");
  const int can1 = ColumnaDe("Can1_1");
  ASSERT_EQ(can1, 7);
  EXPECT_EQ(Texto(3, can1), "");
  EXPECT_EQ(Texto(3, can1 + 1), "");
  EXPECT_NE(Texto(3, can1 + 2), "");
  EXPECT_NE(Texto(1, can1).find(','), std::string::npos) << Texto(1, can1);
  for (auto [columna, referencia] :
       {std::pair{can1, &ref::Can1Faltante}, std::pair{can1 + 2, &ref::Can2Faltante}})
    for (int k = 0; k < 2; ++k) {
      double signo = 0;
      for (int r = 1; r <= 50; ++r) {
        const double e = (*referencia)[static_cast<std::size_t>((r - 1) * 2 + k)];
        if (std::isnan(e)) continue;
        const double x = numero(Texto(r, columna + k));
        if (signo == 0) signo = x * e < 0 ? -1 : 1;
        EXPECT_NEAR(signo * x, e, 1e-9 * std::max(1.0, std::abs(e)))
            << "columna " << columna + k << " fila " << r;
      }
    }
}

// A group whose variables are collinear cannot be inverted: the run fails with the message of
// the last failed inversion, after the matrix has been written and before anything else.
TEST_F(CorridaCanonica, BloquesSingulares) {
  std::vector<double> doble;
  for (int i = 0; i < 50; ++i) doble.push_back(2 * ref::Datos[static_cast<std::size_t>(i * 5)]);
  Columna(6, "doble", tdReal, prueba::Celdas(doble));
  const struct {
    Textos uno, dos;
    const char* mensaje;
  } casos[] = {{{"pop15", "doble"}, {"sr", "dpi"}, "Sigma11 no es invertible"},
               {{"sr", "dpi"}, {"pop15", "doble"}, "Sigma22 no es invertible"},
               {{"pop15", "doble"}, {"sr", "ddpi"}, "Sigma22 no es invertible"}};
  for (const auto& c : casos) {
    if (c.dos[1] == "ddpi") {
      // ddpi becomes 3 sr, so that both groups are singular.
      std::vector<double> triple;
      for (int i = 0; i < 50; ++i)
        triple.push_back(3 * ref::Datos[static_cast<std::size_t>(i * 5 + 2)]);
      Columna(5, "ddpi", tdReal, prueba::Celdas(triple));
    }
    ui.ui.mensajes.clear();
    Grupos(c.uno, c.dos);
    EXPECT_FALSE(Correr()) << c.mensaje;
    ASSERT_FALSE(ui.ui.mensajes.empty());
    EXPECT_EQ(ui.ui.mensajes.back().texto, c.mensaje);
    EXPECT_EQ(Bloques("<H2>"), (Textos{"", "", "Matriz de covarianzas", ""}));
    EXPECT_EQ(prueba::TablasDe(*op.Resultado).size(), 1u);
  }
}

}  // namespace canonical_correlation_run_test
}  // namespace corvana
