# Writes cluster_sampling_reference.h: a cluster sample of 8 clusters (3 to 7 records, 5 on
# average) with two variables, and a second sample, the textbook one of 3 clusters of 4, 5
# and 6 records with totals 8, 10 and 12; then the estimates of the mean per cluster, the
# total, the proportion and the total of successes with their standard errors and normal
# limits. When the clusters' mean size in the population equals the sample's (5), the total
# is the survey package's svytotal(~y, svydesign(ids = ~cl, fpc = ~M)), the mean per
# cluster that total over M and the proportion that total over M times the mean size. The
# second variable has no value in one cluster, which leaves the sample's mean size at 40 / 7,
# so its rows, and those of the first with a mean size of 6, follow the ratio form by formula:
#   Y = N T / nn,  V = (M / r)^2 s2_t / K (N - nn) / N,  r = m / mean size.
# Run from this folder (needs r-cran-survey):
#   Rscript cluster_sampling_reference.R
suppressMessages(library(survey))
set.seed(20261217)
tamanios <- c(3, 4, 5, 6, 7, 5, 5, 5)
cl <- rep(sprintf("c%d", 1:8), tamanios)
y <- round(rnorm(40, 10, 4) + rep(rnorm(8, 0, 3), tamanios), 1)
y2 <- round(runif(40, 0, 20), 1)
y2[cl == "c3"] <- NA
y2[c(1, 17)] <- NA  # and two more values missing in other clusters
orden <- sample(40)
d <- data.frame(cl = cl[orden], y = y[orden], y2 = y2[orden])
M <- 40
umbral <- 9
nivel <- 95
z <- qnorm(1 - (1 - nivel / 100) / 2)

num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
filas <- character()
fila <- function(muestra, variable, Ntilde, caracteristica, N, nn, mbar, est, se) {
  filas <<- c(filas, sprintf("    {\"%s\", \"%s\", %s, %d, %s, %s, %s, %s, %s, %s, %s, %s, %s},",
    muestra, variable, num(Ntilde), caracteristica, num(N), num(nn), num(mbar), num(est),
    num(se), num(est - z * se), num(est + z * se), num(100 * se / abs(est)), num((se / est)^2)))
}

# The ratio form, by formula, from the cluster totals and counts.
porFormula <- function(muestra, variable, x, g, M, Ntilde) {
  for (caracteristica in 0:3) {
    v <- if (caracteristica >= 2) as.numeric(x > umbral) else x
    t <- tapply(v, g, sum)
    m <- tapply(v, g, length)
    K <- length(t)
    mbar <- sum(m) / K
    r <- mbar / Ntilde
    nn <- K * mbar
    N <- M * Ntilde
    Y <- N * sum(t) / nn
    V <- (M / r)^2 * var(t) / K * (N - nn) / N
    div <- switch(caracteristica + 1, M, 1, N, 1)
    fila(muestra, variable, Ntilde, caracteristica, N, nn, mbar, Y / div, sqrt(V) / div)
  }
}

# By the survey package, when the mean sizes agree.
porSurvey <- function(muestra, variable, s, M, Ntilde) {
  s$x <- s[[variable]]
  s$exito <- as.numeric(s$x > umbral)
  s$M <- M
  dis <- svydesign(ids = ~cl, fpc = ~M, data = s)
  N <- M * Ntilde
  mbar <- nrow(s) / length(unique(s$cl))
  stopifnot(mbar == Ntilde)
  for (caracteristica in 0:3) {
    tot <- svytotal(if (caracteristica >= 2) ~exito else ~x, dis)
    ci <- confint(tot, level = nivel / 100)
    stopifnot(abs(ci[1, 1] - (coef(tot) - z * SE(tot))) < 1e-9)
    div <- switch(caracteristica + 1, M, 1, N, 1)
    fila(muestra, variable, Ntilde, caracteristica, N, nrow(s), mbar, coef(tot)[[1]] / div,
         unname(SE(tot))[1] / div)
  }
}

porSurvey("muestra", "y", d, M, 5)
porFormula("muestra", "y", d$y, d$cl, M, 6)
ok <- !is.na(d$y2)
porFormula("muestra", "y2", d$y2[ok], d$cl[ok], M, 5)

ejemplo <- data.frame(cl = rep(c("a", "b", "c"), c(4, 5, 6)), y = 2)
porSurvey("ejemplo", "y", ejemplo, 30, 5)

lineas <- c(
  "// Made by cluster_sampling_reference.R from the survey package and R's own arithmetic;",
  "// do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_muestreo_conglomerados {",
  "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  sprintf("inline constexpr double Umbral = %s;", num(umbral)),
  sprintf("inline constexpr int M = %d;", M),
  "",
  "struct Registro {",
  "  const char* conglomerado;",
  "  double y, y2;",
  "};",
  "",
  "inline constexpr Registro Muestra[] = {",
  sprintf("    {\"%s\", %s, %s},", d$cl, num(d$y), num(d$y2)),
  "};",
  "",
  "// The textbook sample: M = 30, a mean size of 5, every value 2.",
  "inline constexpr Registro Ejemplo[] = {",
  sprintf("    {\"%s\", %s, NA},", ejemplo$cl, num(ejemplo$y)),
  "};",
  "",
  "// caracteristica: 0 mean per cluster, 1 total, 2 proportion of successes, 3 total of",
  "// successes; at 95 percent.",
  "struct Estimacion {",
  "  const char* muestra;",
  "  const char* variable;",
  "  double tamanioPromedio;",
  "  int caracteristica;",
  "  double N, nn, mbar;",
  "  double estimador, ee, li, ls, cv, vr;",
  "};",
  "",
  "inline constexpr Estimacion Esperadas[] = {",
  filas,
  "};",
  "",
  "}  // namespace corvana::prueba::referencia_muestreo_conglomerados")
writeLines(lineas, "cluster_sampling_reference.h")
