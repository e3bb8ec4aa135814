# Writes incomplete_gamma_reference.h: R's regularised incomplete gamma function pgamma(x, a)
# and its upper tail over a grid of shapes a from 0.5 to 1e7 and points x about the centre of
# each (a + k sqrt(a), k from -8 to 8, and both sides of x = a + 1 where the program turns
# from its series to its continued fraction), and qchisq's quantiles for large degrees of
# freedom. Run from this folder:
#   Rscript incomplete_gamma_reference.R
num <- function(v) sprintf("%.17g", v)
formas <- c(0.5, 1, 3.5, 10, 100, 1e3, 1e4, 1e5, 5e5, 1e6, 1e7)
filas <- c()
for (a in formas) {
  x <- c(a + c(-8, -3, -1, -0.2, 0, 0.2, 1, 3, 8) * sqrt(a), a + 0.999, a + 1)
  if (a < 10) x <- c(x, 0.01, 0.1, 1, 5, 20)
  x <- sort(unique(x[x > 0]))
  for (xi in x)
    filas <- c(filas, sprintf("    {%s, %s, %s, %s},", num(a), num(xi), num(pgamma(xi, a)),
                              num(pgamma(xi, a, lower.tail = FALSE))))
}
cuantiles <- c()
for (gl in c(1e4, 1e5, 999999, 1e7 - 1)) for (p in c(0.005, 0.025, 0.5, 0.975, 0.995))
  cuantiles <- c(cuantiles, sprintf("    {%d, %s, %s},", as.integer(gl), num(p), num(qchisq(p, gl))))
lineas <- c(
  "// Made by incomplete_gamma_reference.R from R's pgamma and qchisq; do not edit by hand.",
  "#pragma once", "", "#include <vector>", "",
  "namespace corvana::prueba::referencia_gamma_incompleta {", "",
  "struct ValorGamma {", "  double a, x, p, q;  // pgamma(x, a) and its upper tail", "};",
  "inline const std::vector<ValorGamma> Gamma = {", filas, "};", "",
  "struct CuantilChi {", "  int gl;", "  double p, q;  // qchisq(p, gl)", "};",
  "inline const std::vector<CuantilChi> Cuantiles = {", cuantiles, "};", "",
  "}  // namespace corvana::prueba::referencia_gamma_incompleta")
writeLines(lineas, "incomplete_gamma_reference.h")
