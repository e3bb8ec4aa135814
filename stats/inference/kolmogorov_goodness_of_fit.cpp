/*
 * Tests each dependent variable of a partition against a distribution and writes one table row for
 * each that succeeds. BondadDeAjusteKolmogorov calls execute, which leaves D, p and n in the
 * object, then show, which prints them beside the model's estimated parameters. The operator's
 * flags link the calls: AlgoritmoEjecutado tells whether the header is written, and Error blocks
 * further rows.
 */
#include "stats/inference/kolmogorov_goodness_of_fit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/analysis_operator.h"
#include "charts/density_model.h"
#include "stats/inference/two_sample_pairs.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int MaximoDeTerminos = 100;

// The distribution function of the model, read as `probabilidad` reads it for an event that
// is not complementary.
class FuncionDeDistribucion {
 public:
  // Keeps the model's Integral flag true while D is measured; the destructor puts the earlier
  // value back.
  explicit FuncionDeDistribucion(Tdensidad& d) : densidad_(d), integral_(d.Integral) {
    densidad_.Integral = true;
  }
  ~FuncionDeDistribucion() { densidad_.Integral = integral_; }
  // A copy's destructor would reset the flag while the original was still evaluating.
  FuncionDeDistribucion(const FuncionDeDistribucion&) = delete;
  FuncionDeDistribucion& operator=(const FuncionDeDistribucion&) = delete;
  double operator()(double x) const { return std::clamp(densidad_.evaluar(x), 0.0, 1.0); }

 private:
  Tdensidad& densidad_;
  bool integral_;
};

// Columns must keep the order in which show adds its cells; the table stays open for the rows.
void Encabezamiento(TOperGen& op, const Tdensidad& densidad) {
  TResultado& r = *op.Resultado;
  op.AlgoritmoEjecutado = true;
  r.SubTitle("");
  r.BeginTable();
  for (int i = 0; i < op.ListaB.Count(); ++i) r.AddStr(op.LeerListaByEtiqueta(i));
  r.AddStr(std::string(TextoDe(Texto::DosMuestrasVariable)));
  r.AddStr(std::string(TextoDe(Texto::RegDlgAjuste)));
  for (int i = 0; i < densidad.LosParametros.Count(); ++i)
    r.AddStr(densidad.LosParametros.GetNombre(i));
  r.AddStr(std::string(TextoDe(Texto::MedResN)));
  r.AddStr(std::string(TextoDe(Texto::BondadEstadisticoD)));
  r.AddStr(std::string(TextoDe(Texto::TextoPValor)));
}

}  // namespace

double EstadisticoDeKolmogorov(const TvectorReal& x, Tdensidad& densidad) {
  const FuncionDeDistribucion F(densidad);
  const int m = x.Count();
  double d = 0;
  for (int i = 1; i <= m; ++i) {
    const double f = F(x.Getvalue(i));
    // The empirical function jumps at each value, so both sides count: with i = 1, m = 5 and f =
    // 0.3 the distances are 0.1 and 0.3, and d becomes 0.3.
    d = std::max({d, std::fabs(static_cast<double>(i) / m - f),
                  std::fabs(static_cast<double>(i - 1) / m - f)});
  }
  return d;
}

double ProbabilidadDeKolmogorov(double lambda) {
  const double l2 = lambda * lambda;
  double p = 0;
  // For lambda = 1 the terms 0.2707, -0.0007 and 0.00000003 give about 0.27. At lambda = 0 they
  // alternate between 2 and -2 without settling, and the result is 1.
  for (int j = 1; j <= MaximoDeTerminos; ++j) {
    const double termino = (j % 2 == 1 ? 2.0 : -2.0) * std::exp(-2.0 * j * j * l2);
    p += termino;
    if (std::fabs(termino) <= static_cast<double>(ErrorDeRepresentacion))
      return std::clamp(p, 0.0, 1.0);
  }
  return 1;
}

bool TKolmogorov::execute(int variable) {
  TOperGen& op = *Fmetodo;
  const int filas = op.RegistrosDe.Count();
  data.dim(0);
  for (int i = 1; i <= filas; ++i) {
    const double x = op.LeerDatosY(i, variable);
    if (EsValido(x)) data.Setvalue(data.Count() + 1, x);
  }
  const std::string etiqueta = op.LeerListaYEtiqueta(variable - 1);
  if (data.Count() < 5) {
    op.Error = true;
    op.ErrorMessage = Formatear(Texto::BondadDatosInsuficientes, etiqueta);
  } else if (!(data.Varianza() > 0)) {
    op.Error = true;
    op.ErrorMessage = Formatear(Texto::BondadVariableConstante, etiqueta);
  }
  // An error left by an earlier variable skips this block too.
  if (!op.Error) {
    const int m = data.Count();
    data.ordenar(1, m);
    Estadistico = EstadisticoDeKolmogorov(data, *densidad);
    p = ProbabilidadDeKolmogorov(std::sqrt(static_cast<double>(m)) * Estadistico);
    n = data.NumeroDeObservaciones();
    // Runs after D and p, which rest on the parameter values set beforehand; a failure here still
    // drops the row.
    if (!densidad->EstimarParametrosPorMaximaVerosimilitud(data)) {
      op.Error = true;
      op.ErrorMessage = Formatear(Texto::BondadErrorDeEstimacion, densidad->GetNombre(), etiqueta);
    }
  }
  data.dim(0);
  return !op.Error;
}

void TKolmogorov::show(int variable) {
  TOperGen& op = *Fmetodo;
  if (!op.AlgoritmoEjecutado) Encabezamiento(op, *densidad);
  TResultado& r = *op.Resultado;
  r.InsertNewTableRow();
  if (!op.Claves.empty()) r.AddClaves(op.ClaveActiva());
  r.AddStr(op.LeerListaYEtiqueta(variable - 1));
  r.AddStr(densidad->GetNombre());
  for (int i = 0; i < densidad->LosParametros.Count(); ++i)
    r.AddFloat(densidad->LosParametros.GetEMV(i));
  r.AddInt(n);
  r.AddFloat(Estadistico);
  r.AddPvalue(p);
}

void BondadDeAjusteKolmogorov(TOperGen& op, Tdensidad& densidad) {
  TKolmogorov prueba(op);
  prueba.densidad = &densidad;
  for (int j = 1; j <= op.ListaY.Count(); ++j)
    if (prueba.execute(j)) prueba.show(j);
  // A failure ends the run, so no later partition continues the table.
  if (op.Error) {
    // The table is open only if show has written the header.
    if (op.AlgoritmoEjecutado) op.Resultado->EndTable();
  } else {
    TerminarParticion(op);
  }
}

}  // namespace corvana
