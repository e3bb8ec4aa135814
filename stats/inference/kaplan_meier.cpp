#include "stats/inference/kaplan_meier.h"

#include <cmath>
#include <vector>

#include "core/numeric/chi_square_distribution.h"

namespace corvana {

namespace {

// The codes of the censoring variable, read by their integer part.
constexpr int Muerte = 1;
constexpr int Censura = 2;

int Codigo(double x) { return static_cast<int>(std::trunc(x)); }

// What one step (the records whose times share an integer part) does to a risk set.
struct Paso {
  double t = 0;
  int muertes = 0;
  // Censored at exactly t: they leave after the step's deaths are counted.
  int censurasEnT = 0;
  // Censored at a time inside the step but not at t: they leave before the deaths.
  int censurasPrevias = 0;

  void Anotar(double tiempo, double codigo) {
    switch (Codigo(codigo)) {
      case Muerte:
        ++muertes;
        break;
      case Censura:
        ++(tiempo == t ? censurasEnT : censurasPrevias);
        break;
      default:
        break;  // at risk to the end
    }
  }
};

}  // namespace

void TKaplanMeier::execute() {
  TablaCalculada = false;
  TablaActuarial.dim(0, ColumnasDeLaTabla);
  const auto fila = [this](double caso, double t, int n, int d, double s, double ee, int grupo) {
    TablaActuarial.AddRow();
    const int i = TablaActuarial.GetRows();
    const double valores[] = {caso, t,  static_cast<double>(n),    static_cast<double>(d),
                              s,    ee, static_cast<double>(grupo)};
    for (int j = kmCaso; j <= kmGrupo; ++j) TablaActuarial.Setvalue(i, j, valores[j - 1]);
  };
  // Greenwood's standard error S sqrt(sum d / (n (n - d))) over the group's steps so far;
  // undefined (missing) once the survival is 0.
  const auto error = [](double s, double suma) {
    return s > 0 ? s * std::sqrt(suma) : MissingValue;
  };
  TvectorReal tiempos, codigos;
  for (int g = 0; g < Grupos(); ++g) {
    datos.GetCol(2 * g + 1).CopiarEn(tiempos);
    datos.GetCol(2 * g + 2).CopiarEn(codigos);
    const int registros = tiempos.Count();
    tiempos.OrdenarArrastrando(codigos, 1, registros);
    int n = registros;
    const int inicio = TablaActuarial.GetRows() + 1;
    fila(MissingValue, 0, n, 0, 1, 0, g);
    double s = 1;
    double greenwood = 0;
    Paso paso;
    int j = 1;
    while (j <= registros) {
      paso = Paso{std::trunc(tiempos.Getvalue(j))};
      do {
        paso.Anotar(tiempos.Getvalue(j), codigos.Getvalue(j));
        ++j;
      } while (j <= registros && std::trunc(tiempos.Getvalue(j)) == paso.t);
      n -= paso.censurasPrevias;
      if (paso.muertes > 0) {
        s *= static_cast<double>(n - paso.muertes) / n;
        if (n > paso.muertes)
          greenwood +=
              static_cast<double>(paso.muertes) / (static_cast<double>(n) * (n - paso.muertes));
        fila(j - 1, paso.t, n, paso.muertes, s, error(s, greenwood), g);
      }
      n -= paso.muertes + paso.censurasEnT;
    }
    if (registros > 0 && paso.muertes == 0 && n > 0)
      fila(registros, paso.t, n, 0, s, error(s, greenwood), g);
    if (TablaActuarial.GetRows() > inicio && TablaActuarial.Getvalue(inicio + 1, kmTiempo) == 0)
      TablaActuarial.DeleteRow(inicio);
  }
  TablaCalculada = true;
}

void TKaplanMeier::LogRankTest() {
  chi = MissingValue;
  p = MissingValue;
  gl = 0;
  const int grupos = Grupos();
  // The records of every group pooled: group (1-based), time and code, by time.
  TStatMatrix todos;
  todos.dim(0, 3);
  std::vector<int> enRiesgo(static_cast<std::size_t>(grupos));
  for (int g = 1; g <= grupos; ++g) {
    const TvectorReal& t = datos.GetCol(2 * g - 1);
    const TvectorReal& c = datos.GetCol(2 * g);
    enRiesgo[static_cast<std::size_t>(g - 1)] = t.Count();
    for (int i = 1; i <= t.Count(); ++i) {
      const int k = todos.GetCol(1).Count() + 1;
      todos.GetCol(1).Setvalue(k, g);
      todos.GetCol(2).Setvalue(k, t.Getvalue(i));
      todos.GetCol(3).Setvalue(k, c.Getvalue(i));
    }
  }
  todos.ResetearFlags();
  const int total = todos.GetRows();
  todos.sortby(2);
  const TvectorReal& grupo = todos.GetCol(1);
  const TvectorReal& tiempo = todos.GetCol(2);
  const TvectorReal& codigo = todos.GetCol(3);

  // Per group, the observed and the expected deaths summed over the steps with deaths.
  std::vector<long double> observadas(static_cast<std::size_t>(grupos)),
      esperadas(static_cast<std::size_t>(grupos));
  std::vector<Paso> pasos(static_cast<std::size_t>(grupos));
  int j = 1;
  while (j <= total) {
    const double t = std::trunc(tiempo.Getvalue(j));
    for (Paso& paso : pasos) paso = Paso{t};
    int muertes = 0;
    do {
      Paso& paso = pasos[static_cast<std::size_t>(grupo.Getvalue(j)) - 1];
      const int antes = paso.muertes;
      paso.Anotar(tiempo.Getvalue(j), codigo.Getvalue(j));
      muertes += paso.muertes - antes;
      ++j;
    } while (j <= total && std::trunc(tiempo.Getvalue(j)) == t);
    long double expuestos = 0;
    for (std::size_t g = 0; g < pasos.size(); ++g) {
      enRiesgo[g] -= pasos[g].censurasPrevias;
      expuestos += enRiesgo[g];
    }
    for (std::size_t g = 0; g < pasos.size(); ++g) {
      if (muertes > 0) {
        observadas[g] += pasos[g].muertes;
        esperadas[g] += enRiesgo[g] * (muertes / expuestos);
      }
      enRiesgo[g] -= pasos[g].muertes + pasos[g].censurasEnT;
    }
  }

  Observadas.dim(grupos);
  Esperadas.dim(grupos);
  long double suma = 0;
  int conEsperadas = 0;
  for (std::size_t g = 0; g < esperadas.size(); ++g) {
    Observadas.Setvalue(static_cast<int>(g) + 1, static_cast<double>(observadas[g]));
    Esperadas.Setvalue(static_cast<int>(g) + 1, static_cast<double>(esperadas[g]));
    if (esperadas[g] <= 0) continue;
    const long double diferencia = observadas[g] - esperadas[g];
    suma += diferencia * diferencia / esperadas[g];
    ++conEsperadas;
  }
  if (conEsperadas < 2) return;
  chi = static_cast<double>(suma);
  gl = conEsperadas - 1;
  p = 1 - ChiSquareDFunction(chi, gl, 0);
}

}  // namespace corvana
