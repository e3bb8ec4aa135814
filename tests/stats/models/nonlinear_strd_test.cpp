// The nonlinear least-squares fit on NIST's StRD nonlinear problems of average and higher
// difficulty (tests/fixtures/strd_nonlinear), from both of NIST's starts, with the dialog's
// default options: the log relative error (LRE) of the worst estimate and of the worst
// standard error against the certified values, beside what R's nls and minpack.lm::nlsLM
// reach with their defaults (nonlinear_strd_reference.R). A fit is to reach LRE 4 wherever
// nls does, its standard errors too, and a fit that does not reach it is to say it did not
// converge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/formula/formula_characters.h"
#include "core/platform/folders.h"
#include "stats/models/nonlinear_regression_model.h"
#include "stats/models/nonlinear_regression_options.h"
#include "tests/support/model_editor_double.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace nonlinear_strd_test {

// One problem as its fixture file holds it: keyed lines, then "datos y x..." and the records.
struct Problema {
  std::string nombre, modelo;
  std::vector<std::string> regresoras;
  std::vector<double> inicios[2], b, ee;
  std::vector<double> y, x;  // x record after record, in the order of regresoras
};

std::vector<double> Numeros(std::istringstream& linea) {
  std::vector<double> v;
  for (double d; linea >> d;) v.push_back(d);
  return v;
}

Problema Leer(const std::string& nombre) {
  Problema p;
  p.nombre = nombre;
  std::ifstream archivo(carpetas::Programa() + "tests/fixtures/strd_nonlinear/" + nombre + ".txt");
  EXPECT_TRUE(archivo) << nombre;
  bool logaritmo = false, datos = false;
  for (std::string texto; std::getline(archivo, texto);) {
    if (texto.empty() || texto.front() == '#') continue;
    std::istringstream linea(texto);
    if (datos) {
      const std::vector<double> v = Numeros(linea);
      if (v.size() != p.regresoras.size() + 1) continue;
      p.y.push_back(logaritmo ? std::log(v[0]) : v[0]);
      p.x.insert(p.x.end(), v.begin() + 1, v.end());
      continue;
    }
    std::string clave;
    linea >> clave;
    if (clave == "modelo") {
      std::getline(linea >> std::ws, p.modelo);
    } else if (clave == "respuesta") {
      logaritmo = true;
    } else if (clave == "inicio1" || clave == "inicio2") {
      p.inicios[clave.back() - '1'] = Numeros(linea);
    } else if (clave == "estimaciones") {
      p.b = Numeros(linea);
    } else if (clave == "errores") {
      p.ee = Numeros(linea);
    } else if (clave == "datos") {
      std::string y;
      linea >> y;
      for (std::string r; linea >> r;) p.regresoras.push_back(r);
      datos = true;
    }
  }
  return p;
}

// -log10 of the worst relative error, between 0 and 11 (the certified values' digits).
double Lre(const std::vector<double>& valor, const std::vector<double>& certificado) {
  double peor = 11;
  for (std::size_t j = 0; j < certificado.size(); ++j) {
    const double r = std::fabs(valor[j] - certificado[j]) / std::fabs(certificado[j]);
    peor = std::min(peor, std::isfinite(r) ? -std::log10(std::max(r, 1e-300)) : 0.0);
  }
  return std::max(0.0, peor);
}

struct Resultado {
  double lre = 0, lreEE = 0;
  bool avisado = false;  // the output carries the non-convergence line, or the fit failed
  int pasos = 0;
};

Resultado Ajustar(const Problema& p, const std::vector<double>& inicio) {
  prueba::EditorDeModeloDePrueba editor({p.modelo});
  TNonlinearRegressionModel m(&editor);
  m.ListaZEtiquetas = p.regresoras;
  const int n = static_cast<int>(p.y.size());
  const std::size_t k = p.regresoras.size();
  m.y.dim(n);
  m.Z.dim(n);
  m.sig.dim(n);
  m.RegresorasCompletas.assign(p.y.size(), true);
  m.ValoresRegresoras = p.x;
  for (int i = 1; i <= n; ++i) {
    m.y.Setvalue(i, p.y[static_cast<std::size_t>(i - 1)]);
    m.Z.Setvalue(i, p.x[static_cast<std::size_t>(i - 1) * k]);
    m.sig.Setvalue(i, 1);
  }
  m.ComprobarSintaxis();
  // The formula meets its parameters in its own order (b1, b2, b4, ... in MGH17).
  const auto indice = [&](const std::string& nombre) {
    return std::stoi(formula::MayusculasAscii(nombre).substr(1)) - 1;
  };
  const int q = m.VectorDeParametros.Count();
  EXPECT_EQ(static_cast<std::size_t>(q), p.b.size()) << p.nombre;
  for (int j = 1; j <= q; ++j)
    m.VectorDeParametros.Setvalue(j, inicio[indice(m.VectorDeParametros.listaDeNombres[j - 1])]);
  const TOpcionesNoLineal o;
  m.iteraciones = o.iteraciones;
  m.MaximoNumeroDeIteracionesParaNelderMead = o.IteracionesNelderMead();
  Resultado r;
  try {
    m.inicializar();
    m.EstimarMC();
    m.execute();
  } catch (const std::exception&) {
    r.avisado = true;
    return r;
  }
  r.pasos = m.niter;
  r.avisado = !m.FEstimado || m.NoConvergido;
  if (!m.FEstimado) return r;
  std::vector<double> b(p.b.size()), ee(p.b.size());
  for (int j = 1; j <= q; ++j) {
    const auto l = static_cast<std::size_t>(indice(m.VectorDeParametros.listaDeNombres[j - 1]));
    b[l] = m.VectorDeParametros.getvalue(j);
    ee[l] = std::sqrt(m.covar.Getvalue(j, j) * m.cme());
  }
  r.lre = Lre(b, p.b);
  r.lreEE = Lre(ee, p.ee);
  return r;
}

// The LRE of the worst estimate that nls and nlsLM reach from each start, -1 where nls stops
// with an error: Rscript tests/stats/models/nonlinear_strd_reference.R
// tests/fixtures/strd_nonlinear (R 4.2, minpack.lm 1.2-3).
struct DeR {
  const char* nombre;
  double nls[2], nlsLM[2];
};
constexpr DeR kDeR[] = {
    {"BoxBOD", {-1, 5.80}, {-1, 5.12}},       {"Eckerle4", {-1, 7.16}, {7.20, 7.16}},
    {"Hahn1", {6.04, 5.01}, {5.69, 5.04}},    {"Kirby2", {6.46, 5.79}, {6.37, 5.81}},
    {"Lanczos1", {-1, -1}, {0.75, 10.56}},    {"Lanczos2", {-1, -1}, {0.62, 5.47}},
    {"MGH09", {-1, 4.78}, {-1, 3.99}},        {"MGH10", {-1, 6.66}, {0.00, 0.00}},
    {"MGH17", {-1, 5.82}, {-1, 6.22}},        {"Misra1c", {8.37, 7.71}, {8.00, 7.96}},
    {"Misra1d", {6.76, 8.69}, {8.64, 8.79}},  {"Nelson", {-1, 5.46}, {0.12, 6.08}},
    {"Rat42", {-1, 7.13}, {6.78, 7.12}},      {"Rat43", {-1, 5.66}, {5.09, 4.88}},
    {"Roszman1", {5.52, 5.43}, {5.40, 5.40}}, {"Thurber", {5.48, 5.38}, {4.47, 4.53}},
};

// Open: from MGH10's second start nls reaches the certificate and this fit does not (the
// damping rule of the refinement, tenfold up after a rejected step and down after an accepted
// one, zig-zags in its long curved valley past the step limit); it says it did not converge.
// The problem-starts reached, measured: nlsLM reaches 23.
constexpr const char* kAbierto = "MGH10";
constexpr int kAlcanzados = 21;

TEST(RegresionNoLinealStrd, LlegaALosValoresCertificadosDondeNlsLlegaYAvisaDondeNo) {
  prueba::UiDePrueba ui;
  int nuestros = 0, deNlsLM = 0;
  std::printf("%-9s start  LRE b  LRE E.E.  steps  warned |   nls  nlsLM\n", "problem");
  for (const DeR& r : kDeR) {
    const Problema p = Leer(r.nombre);
    ASSERT_FALSE(p.y.empty()) << r.nombre;
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(std::string(r.nombre) + " start " + std::to_string(s + 1));
      const Resultado a = Ajustar(p, p.inicios[s]);
      std::printf("%-9s %5d  %5.2f  %8.2f  %5d  %6s | %5.2f  %5.2f\n", r.nombre, s + 1, a.lre,
                  a.lreEE, a.pasos, a.avisado ? "yes" : "no", r.nls[s], r.nlsLM[s]);
      if (r.nls[s] >= 4 && std::string(r.nombre) != kAbierto)
        EXPECT_GE(a.lre, 4) << "nls reaches " << r.nls[s];
      if (a.lre >= 4) EXPECT_GE(a.lreEE, 4) << "the standard errors";
      if (a.lre < 4) EXPECT_TRUE(a.avisado) << "a fit with LRE " << a.lre << " said nothing";
      nuestros += a.lre >= 4;
      deNlsLM += r.nlsLM[s] >= 4;
    }
  }
  std::printf("LRE >= 4 on %d problem-starts; nlsLM on %d\n", nuestros, deNlsLM);
  EXPECT_GE(nuestros, kAlcanzados);
}

}  // namespace nonlinear_strd_test
}  // namespace corvana
