// The tables of a series' correlations: the coefficients by lag with their standard errors, t
// values, p-values and significance marks (autocorrelations, partial autocorrelations), and
// the portmanteau tests by lag. One writer for every analysis that prints them; each names
// its own significance rule.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvana {

class TResultado;
class TSerieTiempo;

// The mark of a coefficient from its t value and p-value.
using TReglaDeSignificacion = std::function<std::string(double t, double p)>;

// "*" when |t| > 2, else " ".
std::string MarcaPorTMayorQueDos(double t, double p);
// "**" when p <= 0.01, "*" when p <= 0.05, else " ".
std::string MarcaPorPValor(double t, double p);

// The texts of a coefficient table: its title, then the headers "Lag", "Coef", standard
// error, "t-val", "p-valor", "Signif".
struct TEncabezadosDeCoeficientes {
  std::string titulo;
  std::vector<std::string> columnas;
};

// An empty subtitle, the title and the table of lags 1..retardos: k, coef(k), se(k),
// t = coef/se, p = 2 F(-|t|) with F Student's t with 60 degrees of freedom, and the mark.
void TablaDeCoeficientes(TResultado& r, const TEncabezadosDeCoeficientes& encabezados, int retardos,
                         const std::function<double(int)>& coef,
                         const std::function<double(int)>& se, const TReglaDeSignificacion& regla);

// An empty subtitle, the title and the rows of lags desde..hasta: k, Box-Pierce Q with k
// degrees of freedom and its chi-square p-value, "|", Ljung-Box Q likewise, "|", Z = (Q - k)
// / sqrt(2k) and its upper normal probability. A statistic the series does not reach (past
// its own bound) is missing, and so are the cells computed from it.
void TablaDePruebasDeCorrelacionSerial(TResultado& r, const TEncabezadosDeCoeficientes& encabezados,
                                       TSerieTiempo& serie, int desde, int hasta);

}  // namespace corvana
