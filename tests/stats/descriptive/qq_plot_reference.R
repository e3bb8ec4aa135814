# Writes qq_plot_reference.h: R's plotting positions ppoints(n, a = 3/8), the quantiles of
# the six distributions fitted to small data sets at them, the fitted parameters
# (MASS::fitdistr for the Weibull and the beta, optim on the log-likelihood for the Gumbel)
# with their log-likelihoods, and the correlation of the sorted values with the quantiles.
# Run from this folder:
#   Rscript qq_plot_reference.R
library(MASS)

num <- function(v) ifelse(is.na(v), "kFaltante", sprintf("%.17g", v))
lista <- function(v) paste(num(v), collapse = ", ")
lineas <- c(
  "// Made by qq_plot_reference.R from R; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_qq {",
  "",
  "inline constexpr double kFaltante = std::numeric_limits<double>::quiet_NaN();",
  "",
  "// A data set (NaN a missing cell), its sorted valid values, the fitted law's parameters",
  "// and log-likelihood (NaN where R fits nothing), R's quantiles at the plotting positions",
  "// and the statistics line R's correlation gives.",
  "struct CasoQQ {",
  "  const char* datos;",
  "  int distribucion;  // the dialog's item: 0 normal ... 5 beta",
  "  int n;",
  "  const double* valores;",
  "  const double* ordenados;",
  "  const double* posiciones;",
  "  const double* cuantiles;",
  "  double a, b;",
  "  double logVerosimilitud;",
  "  const char* linea;",
  "};",
  "")
agregar <- function(...) lineas <<- c(lineas, ...)

gumbelq <- function(p, a, b) a - b * log(-log(p))
llg <- function(t, x) { z <- (x - t[1]) / t[2]; sum(-log(t[2]) - z - exp(-z)) }

conjuntos <- list(
  UnoACuatro = c(1, 2, 3, 4),
  Empates = c(2.5, 1, 4, 2.5, 6, 2.5, 3),
  Unico = c(5),
  Constante = c(3, 3, 3),
  Faltante = c(1.5, NA, 0.5, 4, 2),
  # Mean 3.6: the chi-square takes 4 degrees of freedom.
  Media36 = c(1, 2, 5, 6.4, 3.6),
  Proporciones = c(0.12, 0.35, 0.35, 0.5, 0.61, 0.8, NA, 0.27))
leyes <- c("Normal", "ChiCuadrado", "Exponencial", "Weibull", "Gumbel", "Beta")

filas <- character(0)
for (nombre in names(conjuntos)) {
  x <- conjuntos[[nombre]]
  agregar(sprintf("inline constexpr double %sValores[] = {%s};", nombre, lista(x)))
  v <- sort(x[!is.na(x)])
  n <- length(v)
  p <- ppoints(n, a = 3/8)
  agregar(sprintf("inline constexpr double %sOrdenados[] = {%s};", nombre, lista(v)),
          sprintf("inline constexpr double %sPosiciones[] = {%s};", nombre, lista(p)))
  degenerado <- n < 2 || var(v) == 0
  for (k in seq_along(leyes)) {
    ley <- leyes[k]
    a <- NA; b <- NA; ll <- NA; q <- NULL
    if (ley == "Normal") {
      a <- mean(v); b <- if (n > 1) var(v) else NA
      q <- if (!is.na(b) && b > 0) qnorm(p, a, sqrt(b)) else rep(NA, n)
    } else if (ley == "ChiCuadrado" && nombre != "Proporciones") {
      a <- round(mean(v)); q <- qchisq(p, a)
    } else if (ley == "Exponencial") {
      a <- 1 / mean(v); q <- qexp(p, a)
    } else if (degenerado) {
      next
    } else if (ley == "Weibull" && nombre != "Proporciones") {
      f <- fitdistr(v, "weibull")
      a <- f$estimate[["shape"]]; b <- f$estimate[["scale"]]; ll <- f$loglik
      q <- qweibull(p, shape = a, scale = b)
    } else if (ley == "Gumbel" && nombre != "Proporciones") {
      o <- optim(c(1, 1), function(t) if (t[2] <= 0) Inf else -llg(t, v),
                 control = list(reltol = 1e-12))
      a <- o$par[1]; b <- o$par[2]; ll <- -o$value
      q <- gumbelq(p, a, b)
    } else if (ley == "Beta" && nombre == "Proporciones") {
      f <- suppressWarnings(fitdistr(v, "beta", start = list(shape1 = 1, shape2 = 1)))
      a <- f$estimate[["shape1"]]; b <- f$estimate[["shape2"]]; ll <- f$loglik
      q <- qbeta(p, a, b)
    } else {
      next
    }
    r <- if (any(is.na(q)) || n < 2 || var(v) == 0) NA else cor(v, q)
    linea <- sprintf("n= %d r= %s (x)", n, if (is.na(r)) "sd" else sprintf("%.3f", r))
    id <- paste0(nombre, ley)
    agregar(sprintf("inline constexpr double %sCuantiles[] = {%s};", id, lista(q)))
    filas <- c(filas, sprintf("    {\"%s\", %d, %d, %sValores, %sOrdenados, %sPosiciones, %sCuantiles, %s, %s, %s, \"%s\"},",
                              nombre, k - 1, n, nombre, nombre, nombre, id, num(a), num(b),
                              num(ll), linea))
  }
  agregar(sprintf("inline constexpr int %sCeldas = %d;", nombre, length(x)), "")
}
agregar("inline constexpr CasoQQ Casos[] = {", filas, "};", "",
        "}  // namespace corvana::prueba::referencia_qq")
writeLines(lineas, "qq_plot_reference.h")
