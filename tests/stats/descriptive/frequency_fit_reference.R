# Writes frequency_fit_reference.h: R's class probabilities, expected frequencies, chi-square
# and G statistics and p-values of distributions fitted to frequency tables, and R's
# maximum-likelihood estimates (MASS::fitdistr, optim for the Gumbel). Classes are those of
# the frequency tables: k classes of width D = (max - min) / k from min, one class per value
# (limits x - 0.5, x + 0.5) for counts. Run from this folder:
#   Rscript frequency_fit_reference.R
library(MASS)

num <- function(v) sprintf("%.17g", v)
lista <- function(v) paste(num(v), collapse = ", ")
arreglo <- function(nombre, v) sprintf("inline constexpr double %s[] = {%s};", nombre, lista(v))
lineas <- c(
  "// Made by frequency_fit_reference.R from R; do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_ajustes {",
  "")
agregar <- function(...) lineas <<- c(lineas, ...)

# Class probabilities with both tails closed (F(LS) - F(LI)) and open (the first class from
# minus infinity, the last to plus infinity).
probabilidades <- function(F, q) {
  k <- length(q) - 1
  cerradas <- diff(F(q))
  abiertas <- cerradas
  abiertas[1] <- F(q[2])
  abiertas[k] <- 1 - F(q[k])
  list(cerradas = cerradas, abiertas = abiertas)
}

gumbel <- function(q, a, b) exp(-exp(-(q - a) / b))
# name, code, pts[0], pts[1], class range (counts: NA, the values' range), k, F
casos <- list(
  list("Normal", 1, 10, 4, 6, 14, 4, function(q) pnorm(q, 10, sqrt(4))),
  list("ChiCuadrado", 2, 5.7, 0, 0, 12, 4, function(q) pchisq(q, trunc(5.7))),
  list("Uniforme", 3, 0, 10, 2, 8, 3, function(q) punif(q, 0, 10)),
  list("Gama", 4, 0.5, 2, 0, 10, 5, function(q) pgamma(q, shape = 2, rate = 0.5)),
  list("Beta", 5, 2, 3, 0, 1, 5, function(q) pbeta(q, 2, 3)),
  list("Weibull", 6, 1.5, 2, 0, 5, 5, function(q) pweibull(q, shape = 1.5, scale = 2)),
  list("Exponencial", 7, 0.5, 0, 0, 6, 3, function(q) pexp(q, 0.5)),
  list("Gumbel", 8, 1, 2, -2, 8, 5, function(q) gumbel(q, 1, 2)),
  # Counts: the values' range; the classes run from min - 0.5 to max + 0.5.
  list("Binomial", 9, 10.7, 0.3, 1, 6, 6, function(q) pbinom(q, trunc(10.7), 0.3)),
  list("Poisson", 10, 2.5, 0, 0, 6, 7, function(q) ppois(q, 2.5)),
  list("BinNeg", 11, 3, 2, 0, 8, 9, function(q) pnbinom(q, size = 2, mu = 3)))
agregar("// Class probabilities with given parameters: per distribution its code, parameters,",
        "// class range, number of classes, whether the classes are counts, and R's probabilities.",
        "struct ProbabilidadesDeClase {",
        "  const char* nombre;",
        "  int codigo;",
        "  double p0, p1, minimo, maximo;",
        "  int k;",
        "  bool conteos;",
        "  const double* cerradas;",
        "  const double* abiertas;",
        "};")
filas <- character(0)
for (c in casos) {
  conteos <- c[[2]] >= 9
  if (conteos) q <- seq(c[[5]] - 0.5, c[[6]] + 0.5, by = 1) else
    q <- c[[5]] + (c[[6]] - c[[5]]) / c[[7]] * (0:c[[7]])
  stopifnot(length(q) == c[[7]] + 1)
  p <- probabilidades(c[[8]], q)
  agregar(arreglo(paste0(c[[1]], "Cerradas"), p$cerradas),
          arreglo(paste0(c[[1]], "Abiertas"), p$abiertas))
  filas <- c(filas, sprintf("    {\"%s\", %d, %s, %s, %s, %s, %d, %s, %sCerradas, %sAbiertas},",
                            c[[1]], c[[2]], num(c[[3]]), num(c[[4]]), num(c[[5]]), num(c[[6]]),
                            c[[7]], if (conteos) "true" else "false", c[[1]], c[[1]]))
}
agregar("inline constexpr ProbabilidadesDeClase Probabilidades[] = {", filas, "};", "")

# The goodness of fit of a table: observed o, expected e, the statistics cumulated down the
# rows (a class with o = 0 adds e to X2 and 0 to G).
cuenta <- function(x, q) as.vector(table(cut(x, q, right = TRUE, include.lowest = TRUE)))
ajuste <- function(nombre, o, efr, gl_chi, gl_g) {
  e <- sum(o) * efr
  chi <- cumsum((o - e)^2 / e)
  g <- cumsum(ifelse(o > 0, 2 * o * log(o / e), 0))
  agregar(arreglo(paste0(nombre, "FA"), o), arreglo(paste0(nombre, "EFA"), e),
          arreglo(paste0(nombre, "CHI"), chi), arreglo(paste0(nombre, "G"), g),
          sprintf("inline constexpr double %sPChi = %s;", nombre,
                  num(pchisq(chi[length(o)], gl_chi, lower.tail = FALSE))),
          sprintf("inline constexpr double %sPG = %s;", nombre,
                  num(pchisq(g[length(o)], gl_g, lower.tail = FALSE))))
}
abiertas <- function(Fq) { k <- length(Fq) - 1; c(Fq[2], diff(Fq[2:k]), 1 - Fq[k]) }

# The sample of frequency_table_reference.R (its first draw) in 6 classes, the normal fitted
# with the sample mean and variance, both tails open: X2 on 6 - 1 - 2 = 3 and G on 5 degrees
# of freedom.
set.seed(20261216)
x <- round(rnorm(100, mean = 20, sd = 4), 3)
q <- min(x) + (max(x) - min(x)) / 6 * (0:6)
agregar("// The normal fitted to the 100 values of referencia_frecuencias::X in 6 classes.",
        sprintf("inline constexpr double NormalMedia = %s;", num(mean(x))),
        sprintf("inline constexpr double NormalVarianza = %s;", num(var(x))))
ajuste("Normal100", cuenta(x, q), abiertas(pnorm(q, mean(x), sd(x))), 3, 5)

# A class without data: N(5, 4) given on 0..10 in 5 classes, tails open.
vacia <- c(3, 4, 4.5, 5, 5.5, 6, 7, 9.5)
q <- seq(0, 10, by = 2)
agregar("", "// N(5, 4) given, classes of width 2 on 0..10; the first class is empty.",
        arreglo("ClaseVacia", vacia))
ajuste("Vacia", cuenta(vacia, q), abiertas(pnorm(q, 5, 2)), 4, 4)

# Two classes of U(0, 2), tails open: G with the half correction towards the expected count,
# the tie (o1 = e1) taking the half off the first class; X2 is not corrected.
dosclases <- function(nombre, x) {
  o <- cuenta(x, c(0, 1, 2))
  e <- sum(o) * c(0.5, 0.5)
  oc <- if (abs(o[1] + 0.5 - e[1]) < abs(o[1] - 0.5 - e[1])) o + c(0.5, -0.5) else o + c(-0.5, 0.5)
  g <- cumsum(2 * oc * log(oc / e))
  chi <- cumsum((o - e)^2 / e)
  agregar(arreglo(nombre, x), arreglo(paste0(nombre, "G"), g), arreglo(paste0(nombre, "CHI"), chi),
          sprintf("inline constexpr double %sPG = %s;", nombre, num(pchisq(g[2], 1, lower.tail = FALSE))))
}
agregar("", "// U(0, 2) given in two classes on 0..2.")
dosclases("Empate", c(0.2, 0.4, 1.2, 1.6))
dosclases("SinEmpate", c(0.2, 0.4, 0.6, 1.6))

# 200 draws of chi-square(10) in 7 classes, nu estimated as the rounded mean, tails open.
set.seed(96)
chi <- round(rchisq(200, 10), 3)
nu <- round(mean(chi))
q <- min(chi) + (max(chi) - min(chi)) / 7 * (0:7)
agregar("", "// 200 draws of chi-square(10), 7 classes, nu = round(mean).",
        arreglo("Chi200", chi), sprintf("inline constexpr int Chi200Nu = %d;", nu))
ajuste("Chi200", cuenta(chi, q), abiertas(pchisq(q, nu)), 5, 6)

# Maximum-likelihood estimates and the log-likelihood at them.
set.seed(20261217)
muestra <- function(nombre, x, est, ll) {
  agregar("", arreglo(paste0("Muestra", nombre), x),
          sprintf("inline constexpr double %sEstimados[] = {%s};", nombre, lista(est)),
          sprintf("inline constexpr double %sLogVerosimilitud = %s;", nombre, num(ll)))
}
agregar("", "// Samples and R's estimates in the order of pts: gamma (rate, shape), beta (a, b),",
        "// Weibull (shape, scale), Gumbel (location, scale), negative binomial (mean, size).")
g <- round(rgamma(60, shape = 3, rate = 0.5), 3)
f <- fitdistr(g, "gamma")
muestra("Gama", g, c(f$estimate["rate"], f$estimate["shape"]), f$loglik)
b <- round(rbeta(60, 2, 5), 3)
f <- suppressWarnings(fitdistr(b, "beta", start = list(shape1 = 1, shape2 = 1)))
muestra("Beta", b, f$estimate, f$loglik)
w <- round(rweibull(60, shape = 1.8, scale = 3), 3)
f <- fitdistr(w, "weibull")
muestra("Weibull", w, c(f$estimate["shape"], f$estimate["scale"]), f$loglik)
u <- round(2 + 1.5 * -log(-log(runif(60))), 3)
llg <- function(t, x) { z <- (x - t[1]) / t[2]; sum(-log(t[2]) - z - exp(-z)) }
o <- optim(c(1, 1), function(t) if (t[2] <= 0) Inf else -llg(t, u))
muestra("Gumbel", u, o$par, -o$value)
nb <- rnbinom(80, size = 2, mu = 4)
f <- fitdistr(nb, "negative binomial")
muestra("BinNeg", nb, c(f$estimate["mu"], f$estimate["size"]), f$loglik)

# The road through the program: Peso of tests/fixtures/frecuencias.cdb2 (16 values, 4
# classes), the normal with estimated mean and variance, both tails open, chi-square on
# 4 - 1 - 2 = 1 degree of freedom.
pesos <- c(2.1, 3.4, 3.9, 4.4, 5.0, 5.5, 6.2, 7.8, 1.0, 1.5, 2.5, 2.5, 3.0, 4.0, 6.0, 9.0)
q <- min(pesos) + (max(pesos) - min(pesos)) / 4 * (0:4)
agregar("", "// The road: Peso, 4 classes, N(mean, var) estimated, tails open.",
        sprintf("inline constexpr double PesoMedia = %s;", num(mean(pesos))),
        sprintf("inline constexpr double PesoVarianza = %s;", num(var(pesos))))
ajuste("Peso", cuenta(pesos, q), abiertas(pnorm(q, mean(pesos), sd(pesos))), 1, 3)

agregar("", "}  // namespace corvana::prueba::referencia_ajustes")
writeLines(lineas, "frequency_fit_reference.h")
