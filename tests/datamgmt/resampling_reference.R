# Writes resampling_reference.h: two groups of values with missing ones, R's statistics of
# every leave-one-out sample of each group (the jackknife's samples, deterministic), and the
# first bootstrap samples that the run-time generator gives from the seed 2024. Run from
# this folder:
#   Rscript resampling_reference.R
uno <- c(2.5, NA, 3.1, 4.7, 1.2, 3.1, 8.9, 0.4, -1.5)
dos <- c(10, 12.5, NA, 11, 9.75, 14.2, NA, 10)

# The statistics of the check list, in its order, over the valid values; NA where one
# cannot be computed.
estadisticos <- function(x) {
  x <- x[!is.na(x)]
  n <- length(x)
  m <- mean(x)
  s <- sd(x)
  m2 <- mean((x - m)^2)
  m4 <- mean((x - m)^4)
  cuantiles <- quantile(x, c(0.01, 0.05, 0.10, 0.20, 0.25, 0.50, 0.75, 0.80, 0.90, 0.95, 0.99),
                        type = 1, names = FALSE)
  c(m, median(x), min(x), max(x), max(x) - min(x), var(x), s, s / sqrt(n),
    100 * s / abs(m), sum(x), sum(x^2), sum((x - m)^2), mad(x, constant = 1), cuantiles,
    m4 / m2^2 - 3, n / ((n - 1) * (n - 2)) * sum(((x - m) / s)^3))
}
jackknife <- function(x) t(sapply(seq_along(x), function(i) estadisticos(x[-i])))

# The run-time generator: s := s * 134775813 + 1 (mod 2^32), the product split in halves
# so that every step is exact in doubles; an index below n is floor(s * n / 2^32).
avanzar <- function(s) {
  alta <- s %/% 65536
  baja <- s %% 65536
  ((alta * 134775813) %% 65536 * 65536 + baja * 134775813 + 1) %% 2^32
}
semilla <- 2024
bootstrap <- function(x, muestras) {
  r <- matrix(NA_real_, muestras, length(x))
  for (a in seq_len(muestras)) for (k in seq_along(x)) {
    semilla <<- avanzar(semilla)
    r[a, k] <- x[floor(semilla * length(x) / 2^32) + 1]
  }
  r
}
muestras <- 3
bootUno <- bootstrap(uno, muestras)

numero <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
lista <- function(v) paste0("{", paste(numero(v), collapse = ", "), "}")
filas <- function(m) paste0("{", paste(apply(m, 1, lista), collapse = ",\n     "), "}")
salida <- c(
  "// Made by resampling_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_remuestreo {",
  "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  sprintf("inline constexpr double Uno[%d] = %s;", length(uno), lista(uno)),
  sprintf("inline constexpr double Dos[%d] = %s;", length(dos), lista(dos)),
  "// Per leave-one-out sample, the 26 statistics of the check list in its order.",
  sprintf("inline constexpr double JackknifeUno[%d][26] = %s;", length(uno), filas(jackknife(uno))),
  sprintf("inline constexpr double JackknifeDos[%d][26] = %s;", length(dos), filas(jackknife(dos))),
  "// The first bootstrap samples of Uno after seeding with 2024.",
  sprintf("inline constexpr double BootstrapUno[%d][%d] = %s;", muestras, length(uno), filas(bootUno)),
  "",
  "}  // namespace corvana::prueba::referencia_remuestreo")
writeLines(salida, "resampling_reference.h")
