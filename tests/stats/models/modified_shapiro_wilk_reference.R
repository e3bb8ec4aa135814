# Writes modified_shapiro_wilk_reference.h: the modified Shapiro-Wilk W of a table of samples
# and, for three of them, the share of 100,000 simulated standard normal samples of the same
# size whose W is at or below it. Run from this folder:
#   Rscript modified_shapiro_wilk_reference.R
# The samples come from a small integer generator that the test repeats exactly, so that no
# sample has to be written out: u = k / (2^31 - 1) with k <- 48271 k mod (2^31 - 1); a
# "normal" value is the sum of 12 such uniforms minus 6, a "uniform" one is u, a "skewed"
# one is -log(u).
modulo <- 2147483647
muestra <- function(tipo, n, semilla) {
  k <- semilla
  siguiente <- function() { k <<- (48271 * k) %% modulo; k / modulo }
  x <- numeric(n)
  for (i in 1:n) {
    if (tipo == 0) {
      s <- 0
      for (j in 1:12) s <- s + siguiente()
      x[i] <- s - 6
    } else if (tipo == 1) {
      x[i] <- siguiente()
    } else {
      x[i] <- -log(siguiente())
    }
  }
  x
}

# The statistic: normal scores of i/(n + 1), their densities, the coefficient recurrence with
# m0 = m(n+1) = 0, coefficients of unit length, the sorted sample.
coeficientes <- function(n) {
  m <- qnorm((1:n) / (n + 1))
  d <- dnorm(m)
  md <- c(0, m * d, 0)
  a <- -(n + 1) * (n + 2) * d * (md[1:n] - 2 * md[2:(n + 1)] + md[3:(n + 2)])
  a / sqrt(sum(a^2))
}
estadistico <- function(x, a = coeficientes(length(x))) {
  x <- sort(x)
  sum(a * x)^2 / sum((x - mean(x))^2)
}

tipos <- c("normal", "uniforme", "asimetrica")
filas <- character(0)
for (n in c(3, 10, 50, 5000)) for (tipo in 0:2) {
  semilla <- 1000 * n + 7 * tipo + 1
  x <- muestra(tipo, n, semilla)
  w <- estadistico(x)
  # shapiro.test's W uses other coefficients: close, not equal.
  if (n >= 10) stopifnot(abs(w - shapiro.test(x)$statistic) < 0.05)
  filas <- c(filas, sprintf("    {%d, %d, %d, %.15g},  // %s", tipo, n, semilla, w, tipos[tipo + 1]))
}

set.seed(20261215)
simulados <- character(0)
for (caso in list(c(0, 20), c(1, 30), c(2, 50))) {
  tipo <- caso[1]; n <- caso[2]
  semilla <- 1000 * n + 7 * tipo + 1
  x <- muestra(tipo, n, semilla)
  a <- coeficientes(n)
  w <- estadistico(x, a)
  z <- matrix(rnorm(100000 * n), nrow = n)
  p <- mean(apply(z, 2, estadistico, a = a) <= w)
  simulados <- c(simulados, sprintf("    {%d, %d, %d, %.15g, %.5f},  // %s", tipo, n, semilla, w, p,
                                    tipos[tipo + 1]))
}

writeLines(c(
  "// Made by modified_shapiro_wilk_reference.R from R's qnorm, dnorm and rnorm; do not edit",
  "// by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_shapiro_wilk {",
  "",
  "// tipo: 0 normal (12 uniforms - 6), 1 uniform, 2 -log(uniform).",
  "struct Muestra {",
  "  int tipo, n, semilla;",
  "  double W;",
  "};",
  "",
  sprintf("inline constexpr Muestra Estadisticos[%d] = {", length(filas)), filas, "};",
  "",
  "// P: the share of 100,000 simulated standard normal samples with W at or below the sample's.",
  "struct MuestraSimulada {",
  "  int tipo, n, semilla;",
  "  double W, P;",
  "};",
  "",
  sprintf("inline constexpr MuestraSimulada ValoresP[%d] = {", length(simulados)), simulados, "};",
  "",
  "}  // namespace corvana::prueba::referencia_shapiro_wilk"), "modified_shapiro_wilk_reference.h")
