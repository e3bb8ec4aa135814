# Writes sample_size_reference.h: R's values for the four pages of the sample-size
# calculator. Run from this folder:
#   Rscript sample_size_reference.R
suppressPackageStartupMessages(library(pwr))

# The power of the analysis of variance F test of t means with n repetitions to detect a
# difference d with a common variance s2, as the calculator computes it: noncentrality
# L = n d^2 / (4 s2) (half of R's ncp) and the central-F approximation of the noncentral F
# with n0 = (u + 2L)^2 / (u + 4L) numerator degrees of freedom.
potencia_aproximada <- function(t, n, d, s2, alfa) {
  L <- n * d^2 / (4 * s2)
  u <- t - 1
  v <- t * (n - 1)
  critico <- qf(1 - alfa, u, v)
  n0 <- (u + 2 * L)^2 / (u + 4 * L)
  pbeta(v / (v + n0 * u * critico / (u + 2 * L)), v / 2, n0 / 2)
}
potencia_exacta <- function(t, n, d, s2, alfa)
  power.anova.test(groups = t, n = n, between.var = d^2 / (2 * (t - 1)), within.var = s2,
                   sig.level = alfa)$power

dms <- list(c(2, 3, 1, 1, 0.05), c(5, 10, 1.5, 2, 0.05), c(3, 32767, 0.01, 1, 0.01))
for (c in dms) {
  # pwr states the same exact power through Cohen's f.
  stopifnot(abs(potencia_exacta(c[1], c[2], c[3], c[4], c[5]) -
                pwr.anova.test(k = c[1], n = c[2], f = c[3] / sqrt(2 * c[1] * c[4]),
                               sig.level = c[5])$power) < 1e-6)
}
filas_dms <- vapply(dms, function(c)
  sprintf("    {%d, %d, %g, %g, %g, %.17g, %.17g},", c[1], c[2], c[3], c[4], c[5],
          potencia_aproximada(c[1], c[2], c[3], c[4], c[5]),
          potencia_exacta(c[1], c[2], c[3], c[4], c[5])), "")

# A mean: the width criterion (2z)^2 s2max / A^2 with the two-sided z of the confidence c,
# and the standard-error criterion s2max / E^2.
z <- function(c) qnorm(1 - (1 - c / 100) / 2)
media <- list(c(1, 1, 95), c(2.5, 0.5, 90), c(1e6, 0.001, 95))
filas_media <- vapply(media, function(m)
  sprintf("    {%g, %g, %g, %.17g},", m[1], m[2], m[3], (2 * z(m[3]))^2 * m[1] / m[2]^2), "")

# A proportion p: the width is a percent a of p itself.
proporcion <- list(c(50, 20, 95), c(30, 10, 90), c(99, 1, 99))
filas_proporcion <- vapply(proporcion, function(q) {
  p <- q[1] / 100; V <- p * (1 - p); W <- q[2] / 100 * p
  n <- (2 * z(q[3]))^2 * V / W^2
  sprintf("    {%g, %g, %g, %.17g, %.17g, %.17g},", q[1], q[2], q[3], W, n, sqrt(V / n))
}, "")

# Two proportions: the width is a percent a of their difference; the power of the one-sided
# test with the unpooled standard error sqrt(V / n). power.prop.test pools the variance
# under the null hypothesis (0.43516 for n = 100, 0.6 and 0.7) and is not the reference.
diferencia <- function(p1, p2, a, c, n = NA) {
  p1 <- p1 / 100; p2 <- p2 / 100
  V <- p1 * (1 - p1) + p2 * (1 - p2)
  W <- abs(p1 - p2) * a / 100
  if (is.na(n)) n <- if (W != 0) (2 * z(c))^2 * V / W^2 else 0
  ee <- if (n > 0 && V > 0) sqrt(V / n) else 0
  zd <- if (n > 0) (if (ee > 0) abs(p1 - p2) / ee else 1e30) else 0
  c(W, V, n, ee, 1 - pnorm(qnorm(c / 100) - zd))
}
dif <- list(list(60, 70, 20, 95, NA), list(60, 70, 20, 95, 100), list(40, 40, 20, 95, NA),
            list(30, 45, 50, 90, NA))
filas_dif <- vapply(dif, function(q) {
  r <- diferencia(q[[1]], q[[2]], q[[3]], q[[4]], q[[5]])
  sprintf("    {%g, %g, %g, %g, %s, %.17g, %.17g, %.17g, %.17g, %.17g},", q[[1]], q[[2]],
          q[[3]], q[[4]], if (is.na(q[[5]])) "kSinTamanio" else sprintf("%g", q[[5]]),
          r[1], r[2], r[3], r[4], r[5])
}, "")
stopifnot(abs(power.prop.test(n = 100, p1 = 0.6, p2 = 0.7, alternative = "one.sided")$power -
              0.43516) < 1e-5)

writeLines(c(
  "// Written by sample_size_reference.R: R's values for the pages of the sample-size",
  "// calculator.",
  "#pragma once",
  "",
  "namespace corvana::prueba {",
  "",
  "inline constexpr double kSinTamanio = -1;",
  "",
  "// t means, n repetitions, difference d, variance s2, level alfa: the power as the",
  "// calculator's approximation gives it, and the exact noncentral-F power.",
  "struct PotenciaDeR {",
  "  int t, n;",
  "  double d, varianza, alfa, aproximada, exacta;",
  "};",
  "inline constexpr PotenciaDeR PotenciasDeR[] = {",
  filas_dms,
  "};",
  "",
  "// Upper variance bound and interval width (or standard error) with confidence c: n.",
  "struct TamanioDeMediaDeR {",
  "  double varianza, amplitud, confianza, n;",
  "};",
  "inline constexpr TamanioDeMediaDeR TamaniosDeMediaDeR[] = {",
  filas_media,
  "};",
  "",
  "// Track-bar position, width percent a and confidence c: W, n and the standard error.",
  "struct TamanioDeProporcionDeR {",
  "  double posicion, a, c, W, n, ee;",
  "};",
  "inline constexpr TamanioDeProporcionDeR TamaniosDeProporcionDeR[] = {",
  filas_proporcion,
  "};",
  "",
  "// Positions of p1 and p2, a, c and the fixed size (kSinTamanio: computed): W, V, n, the",
  "// standard error and the power.",
  "struct DiferenciaDeProporcionesDeR {",
  "  double p1, p2, a, c, fijo, W, V, n, ee, potencia;",
  "};",
  "inline constexpr DiferenciaDeProporcionesDeR DiferenciasDeR[] = {",
  filas_dif,
  "};",
  "",
  "}  // namespace corvana::prueba"), "sample_size_reference.h")
