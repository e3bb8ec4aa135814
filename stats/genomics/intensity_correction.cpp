/*
 * Corrects two-colour array intensities by subtracting a LOWESS curve. CalcularValoresMA derives M
 * and A and marks the usable spots, DibujarAjusteLowess has R fit and plot them, and
 * EscribirCorreccionMA stores A, M and the residual in the columns found by UbicarColumnasMA. The
 * validity flags tie the steps together: fitted values exist only for valid spots, in row order,
 * so the same TValoresMA must be given to both the fit and the writing.
 */
#include "stats/genomics/intensity_correction.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/constants.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/r_string_literal.h"
#include "data/table/grilla.h"
#include "r/r_bridge.h"
#include "stats/genomics/r_array_commands.h"
#include "stats/genomics/row_group_correlations.h"
#include "texts/genomics.h"

namespace corvana {

namespace {

constexpr double kFraccionPorDefectoMA = 0.1;

// Columns are numbered from 1 and the new one is the last, so the field count is its number.
int ColumnaNuevaMA(TGrilla& tabla) {
  tabla.AgregarColumna(tdReal);
  return tabla.LeerNroCampos();
}

// The fraction as R reads a number: the shortest text, decimal point.
std::string FraccionDeR(double f) {
  // std::to_chars ignores the locale, so the decimal separator is a point whatever the program
  // uses. The shortest form of a double fits easily in 32 characters.
  char texto[32];
  const auto fin = std::to_chars(texto, texto + sizeof texto, f).ptr;
  return std::string(texto, fin);
}

}  // namespace

int TValoresMA::NumeroDeValidos() const {
  int n = 0;
  for (const bool v : validos) n += v ? 1 : 0;
  return n;
}

// Both vectors are matched by index, and a spot beyond the end of verde counts as missing. With r
// = 2 and g = 8, M = log2(4) = 2 and A = log2(16) = 4.
TValoresMA CalcularValoresMA(const std::vector<double>& rojo, const std::vector<double>& verde) {
  TValoresMA v;
  const std::size_t n = rojo.size();
  v.m.assign(n, 0);
  v.a.assign(n, 0);
  v.validos.assign(n, false);
  const double ln2 = std::log(2.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double r = rojo[i], g = i < verde.size() ? verde[i] : MissingValue;
    // The channels must be positive because the logarithm is undefined otherwise. A skipped spot
    // keeps its 0 values, so only validos tells it from a real M of 0.
    if (!EsValido(r) || !EsValido(g) || !(r > 0) || !(g > 0)) continue;
    v.m[i] = std::log(g / r) / ln2;
    v.a[i] = std::log(g * r) / ln2;
    v.validos[i] = true;
  }
  return v;
}

double FraccionDeSuavizado(const std::string& texto) {
  const std::optional<double> f = RtlFormat::TextoAReal(texto, currentdecimalseparator);
  // Both bounds are excluded: "0" and "1" give the default, as unreadable text does.
  return f && *f > 0 && *f < 1 ? *f : kFraccionPorDefectoMA;
}

std::string TextoDeFraccion(double f) { return TextoExactoDeReal(f); }

TColumnasMA UbicarColumnasMA(TGrilla& tabla, bool sobrescribir) {
  TColumnasMA c;
  const int eg = sobrescribir ? tabla.IndiceDe(std::string(TextoDe(Texto::CIcDNAColumna)), 2) : -1;
  // The index must be at least 3 so that two columns can precede it. A match at column 7 reuses 5,
  // 6 and 7.
  if (eg >= 3 && tabla.LeerEtiqueta(eg - 2) == "A" && tabla.LeerEtiqueta(eg - 1) == "M") {
    c = {eg - 2, eg - 1, eg};
  } else {
    // The order of these calls matters: it puts A, M and the correction side by side, as the test
    // above expects when a later run overwrites them.
    c.a = ColumnaNuevaMA(tabla);
    c.m = ColumnaNuevaMA(tabla);
    c.correccion = ColumnaNuevaMA(tabla);
  }
  tabla.GrabarEtiqueta(c.a, "A");
  tabla.GrabarEtiqueta(c.m, "M");
  return c;
}

std::vector<double> DibujarAjusteLowess(const TValoresMA& v, double f, int corrimiento) {
  const std::string d = std::to_string(corrimiento);
  EnviarComandoR("windows(width =4, height =4,ypos=80+" + d + ",xpos=10+" + d + ", pointsize= 10)");
  // The missing spots go to R as NA, so that complete.cases leaves exactly them out.
  std::vector<std::int32_t> validos;
  for (const bool b : v.validos) validos.push_back(b ? 1 : 0);
  PasarRealesAR("a", v.a);
  PasarRealesAR("m", v.m);
  PasarEnterosAR("validos", validos);
  for (const char* codigo : {"a[validos==0]=NA", "m[validos==0]=NA", "rm(validos)", "d=cbind(a,m)",
                             "indices=complete.cases(d)"})
    EnviarComandoR(codigo);
  // drop=FALSE: with one valid spot the fit stays a fit of M on A, not of the pair as a series.
  EnviarComandoR("s=lowess(d[indices,,drop=FALSE],f=" + FraccionDeR(f) + ")");
  EnviarComandoR("rm(d)");
  LeerEnteroDeR("length(s$y)");
  char titulo[32];
  std::snprintf(titulo, sizeof titulo, "%.3f", f);
  EnviarComandoR(R"(plot(a[indices],m[indices],col=2,pch=19,cex=0.3,xlab="A",ylab="M",main=)" +
                 LiteralDeR(Formatear(Texto::CIcDNAGrafico, std::string(titulo))) + ")");
  // lowess returns its curve sorted by A, so the fitted values must be put back in spot order. For
  // A = 5, 3, 4 the sort index is 2, 3, 1 and its order is 3, 1, 2, which picks the fits of 5, 3
  // and 4 again.
  for (const char* codigo :
       {"rm(m)", "lines(s$x,s$y)", "bringToTop(stay=T)", "ind=sort(a[indices],index.return=TRUE)",
        "rm(a)", "rm(indices)", "sy=as.vector(s$y[order(ind$ix)])", "rm(s)", "rm(ind)"})
    EnviarComandoR(codigo);
  std::vector<double> sy = LeerRealesDeR("sy");
  BorrarObjetoDeR("sy");
  return sy;
}

void EscribirCorreccionMA(TGrilla& tabla, const TColumnasMA& columnas,
                          const std::vector<int>& registros, const TValoresMA& v,
                          const std::vector<double>& ajustados) {
  // Checked before any label or cell is written, so a short fit leaves the columns as they were.
  if (static_cast<int>(ajustados.size()) < v.NumeroDeValidos())
    throw ErrorCorvana("fewer fitted values than spots");
  tabla.GrabarEtiqueta(columnas.correccion, std::string(TextoDe(Texto::CIcDNAColumna)));
  tabla.GragarDescripcion(columnas.correccion, std::string(TextoDe(Texto::CIcDNADescripcion)));
  // k counts valid spots only, while i counts all of them. With flags true, false, true, the first
  // and third rows take ajustados[0] and ajustados[1].
  std::size_t k = 0;
  for (std::size_t i = 0; i < v.validos.size() && i < registros.size(); ++i) {
    if (!v.validos[i]) continue;
    const Row fila{registros[i]};
    tabla.GrabarCelda(fila, Col{columnas.a}, TextoExactoDeReal(v.a[i]));
    tabla.GrabarCelda(fila, Col{columnas.m}, TextoExactoDeReal(v.m[i]));
    tabla.GrabarCelda(fila, Col{columnas.correccion}, TextoExactoDeReal(v.m[i] - ajustados[k++]));
  }
  for (const int j : {columnas.a, columnas.m, columnas.correccion}) tabla.AjustarAnchoColumna(j);
  tabla.AjustarAnchoVentana();
}

}  // namespace corvana
