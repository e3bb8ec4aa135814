# Reference values for interval_series_test.cpp. The program draws each value as the Normal
# quantile of a uniform from its generator, seed := seed * 134775813 + 1 (mod 2^32),
# u := seed / 2^32; this script draws the same uniforms and samples with qnorm, then
# computes each confidence interval with R's own functions.
# Run: Rscript tests/charts/interval_series_reference.R > tests/charts/interval_series_reference.h
options(digits = 17)
multiplicador <- 134775813
siguiente <- function(s) {
  alto <- s %/% 65536
  bajo <- s %% 65536
  (((multiplicador * alto) %% 65536) * 65536 + multiplicador * bajo + 1) %% 2^32
}
muestras <- function(semilla, n, k, media, varianza) {
  s <- semilla
  m <- matrix(0, k, n)
  for (i in 1:k) for (j in 1:n) {
    s <- siguiente(s)
    m[i, j] <- qnorm(s / 2^32, media, sqrt(varianza))
  }
  m
}
vector_c <- function(nombre, v) {
  cat(sprintf("inline constexpr double %s[] = {%s};\n", nombre,
              paste(sprintf("%.15g", v), collapse = ", ")))
}
enteros_c <- function(nombre, v) {
  cat(sprintf("inline constexpr int %s[] = {%s};\n", nombre, paste(v, collapse = ", ")))
}
semilla <- 12345
cat("// Written by interval_series_reference.R; do not edit.\n#pragma once\n\nnamespace corvana::prueba {\n\n")
cat(sprintf("inline constexpr unsigned kSemilla = %d;\n", semilla))

# Mean: n = 10, 100 intervals, 95 %, Normal(0, 1).
x <- muestras(semilla, 10, 100, 0, 1)
ic <- t(apply(x, 1, function(f) t.test(f, conf.level = 0.95)$conf.int))
vector_c("kMediaPrimeraMuestra", x[1, ])
vector_c("kMediaInferior", ic[, 1])
vector_c("kMediaSuperior", ic[, 2])
enteros_c("kMediaFallos", which(!(ic[, 1] <= 0 & 0 <= ic[, 2])))
cat(sprintf("inline constexpr int kMediaAciertos = %d;\n", sum(ic[, 1] <= 0 & 0 <= ic[, 2])))

# Variance: n = 10, 30 intervals, 90 %, Normal(5, 4).
x <- muestras(semilla, 10, 30, 5, 4)
c <- 0.90
lim <- t(apply(x, 1, function(f) (10 - 1) * var(f) / qchisq(c(1 - (1 - c) / 2, (1 - c) / 2), 10 - 1)))
vector_c("kVarianzaInferior", lim[, 1])
vector_c("kVarianzaSuperior", lim[, 2])
enteros_c("kVarianzaFallos", which(!(lim[, 1] <= 4 & 4 <= lim[, 2])))

# Coverage: n = 10, 500 intervals at 95 % and at 50 %, Normal(0, 1).
for (c in c(0.95, 0.50)) {
  x <- muestras(semilla, 10, 500, 0, 1)
  ic <- t(apply(x, 1, function(f) t.test(f, conf.level = c)$conf.int))
  sufijo <- sprintf("%02d", round(100 * c))
  cat(sprintf("inline constexpr int kAciertos%s = %d;\n", sufijo, sum(ic[, 1] <= 0 & 0 <= ic[, 2])))
  enteros_c(paste0("kRangoBinomial", sufijo), qbinom(c(0.0005, 0.9995), 500, c))
}
cat("\n}  // namespace corvana::prueba\n")
