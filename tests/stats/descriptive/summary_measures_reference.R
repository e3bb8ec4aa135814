# Writes summary_measures_reference.h: a random table (group, two variables with missing
# values, a frequency column with zero, negative and missing counts) and R's value of every
# summary measure for each group and variable. Run from this folder:
#   Rscript summary_measures_reference.R
set.seed(20261215)
filas <- 300
grupo <- sample(1:3, filas, replace = TRUE)
x1 <- rnorm(filas, mean = 50, sd = 10)
x2 <- rexp(filas, rate = 0.2) + 1000
x1[sample(filas, 15)] <- NA
x2[sample(filas, 10)] <- NA
frecuencia <- sample(c(-1, 0, 1, 1, 1, 1, 2, 3, NA), filas, replace = TRUE)

# A negative or missing frequency counts 0.
peso <- ifelse(is.na(frecuencia) | frecuencia < 0, 0, trunc(frecuencia))

# "Basados en FDE": the (N + 1) plotting positions of the weighted sorted values, extended
# by one extrapolated value at each end, interpolated linearly.
percentil_fde <- function(x, f, p) {
  o <- order(x); x <- x[o]; f <- f[o]
  x <- x[f > 0]; f <- f[f > 0]
  n <- length(x); N <- sum(f)
  Fx <- c(0, cumsum(f) / (N + 1), 1)
  ex <- c(2 * x[1] - x[2], x, 2 * x[n] - x[n - 1])
  approx(Fx, ex, xout = p / 100)$y
}

percentiles <- c(5, 10, 25, 50, 75, 90, 95, 97.5)

medidas <- function(x, f) {
  faltantes <- sum(is.na(x))
  validos <- !is.na(x)
  x <- x[validos]; f <- f[validos]
  e <- rep(x, f)
  N <- length(e); m <- mean(e); s <- sd(e)
  z <- (e - m) / s
  c(n = N, media = m, de = s, var = var(e), varn = var(e) * (N - 1) / N,
    ee = s / sqrt(N), cv = 100 * s / abs(m), min = min(x), max = max(x),
    mediana = median(e),
    q1 = unname(quantile(e, 0.25, type = 1)), q3 = unname(quantile(e, 0.75, type = 1)),
    suma = sum(e), sumacuad = sum(e^2), scc = sum((e - m)^2),
    asimetria = N / ((N - 1) * (N - 2)) * sum(z^3),
    kurtosis = (sum((e - m)^4) / N) / (sum((e - m)^2) / N)^2 - 3,
    mad = median(abs(x - median(e))), faltantes = faltantes,
    muestrales = unname(quantile(e, percentiles / 100, type = 1)),
    fde = sapply(percentiles, function(p) percentil_fde(x, f, p)))
}

num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
lineas <- c(
  "// Made by summary_measures_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_medidas {",
  "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  "",
  "struct Fila {",
  "  int grupo;",
  "  double x1, x2, frecuencia;",
  "};",
  "",
  sprintf("inline constexpr Fila Tabla[%d] = {", filas),
  sprintf("    {%d, %s, %s, %s},", grupo, num(x1), num(x2), num(frecuencia)),
  "};",
  "",
  "// Percentile arguments of the two percentile rows.",
  sprintf("inline constexpr double Percentiles[%d] = {%s};", length(percentiles),
          paste(num(percentiles), collapse = ", ")),
  "",
  "struct Medidas {",
  "  int grupo, variable;",
  "  double n, media, de, var, varn, ee, cv, min, max, mediana, q1, q3, suma, sumacuad, scc,",
  "      asimetria, kurtosis, mad, faltantes;",
  sprintf("  double muestrales[%d], fde[%d];", length(percentiles), length(percentiles)),
  "};",
  "",
  "inline constexpr Medidas Esperadas[] = {")
for (g in 1:3) {
  for (v in 1:2) {
    x <- if (v == 1) x1 else x2
    r <- medidas(x[grupo == g], peso[grupo == g])
    fijas <- r[1:19]
    lineas <- c(lineas,
      sprintf("    {%d, %d, %s,", g, v, paste(num(fijas), collapse = ", ")),
      sprintf("     {%s},", paste(num(r[grep("^muestrales", names(r))]), collapse = ", ")),
      sprintf("     {%s}},", paste(num(r[grep("^fde", names(r))]), collapse = ", ")))
  }
}
lineas <- c(lineas, "};", "", "}  // namespace corvana::prueba::referencia_medidas")
writeLines(lineas, "summary_measures_reference.h")
