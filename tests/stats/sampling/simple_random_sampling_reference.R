# Writes simple_random_sampling_reference.h: a sample of 40 records (a subdomain, three
# variables) and the estimates of the population mean, total, proportion and total of
# successes with their standard errors and normal limits. The whole sample is computed
# with the survey package (svydesign with and without a finite population); a subdomain
# by the estimator's own formulas, whose correction factor is the sample's fraction of
# the population. Run from this folder (needs r-cran-survey):
#   Rscript simple_random_sampling_reference.R
suppressMessages(library(survey))
set.seed(20261215)
dom <- rep(c("A", "B", "C"), c(12, 15, 13))
y <- c(1:12, round(rnorm(15, 20, 4), 1), round(rnorm(13, 8, 3), 1))
y2 <- round(runif(40, -10, 2), 2)
y2[dom == "C"] <- NA  # the subdomain C has no value of y2
y3 <- round(rexp(40, 0.1), 1)
orden <- sample(40)
d <- data.frame(dom = dom[orden], y = y[orden], y2 = y2[orden], y3 = y3[orden])
N <- 60
umbral <- 3

num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
filas <- character()
fila <- function(variable, sub, caracteristica, infinito, nivel, Ncelda, n, est, se) {
  z <- qnorm(1 - (1 - nivel / 100) / 2)
  filas <<- c(filas, sprintf("    {\"%s\", \"%s\", %d, %s, %d, %s, %d, %s, %s, %s, %s, %s, %s},",
    variable, sub, caracteristica, if (infinito) "true" else "false", nivel, num(Ncelda), n,
    num(est), num(se), num(est - z * se), num(est + z * se), num(100 * se / est),
    num((se / est)^2)))
}

# The whole sample, by the survey package: the complete records of the variable, with the
# population size, and without it ("Infinito").
entera <- function(variable) {
  x <- d[[variable]]
  sub <- data.frame(x = x[!is.na(x)])
  sub$exito <- as.numeric(sub$x > umbral)
  sub$N <- N
  finita <- svydesign(ids = ~1, fpc = ~N, data = sub)
  infinita <- suppressWarnings(svydesign(ids = ~1, data = sub))
  n <- nrow(sub)
  for (nivel in c(95, 90)) {
    for (dis in list(list(finita, FALSE), list(infinita, TRUE))) {
      m <- svymean(~x, dis[[1]]); p <- svymean(~exito, dis[[1]])
      Ncelda <- if (dis[[2]]) NA else N
      fila(variable, "Todos", 0, dis[[2]], nivel, Ncelda, n, coef(m), SE(m))
      fila(variable, "Todos", 2, dis[[2]], nivel, Ncelda, n, coef(p), SE(p))
      if (!dis[[2]]) {
        t <- svytotal(~x, dis[[1]]); te <- svytotal(~exito, dis[[1]])
        # the limits as confint gives them
        stopifnot(abs(confint(t, level = nivel / 100)[1] - (coef(t) - qnorm(1 - (1 - nivel / 100) / 2) * SE(t))) < 1e-9)
        fila(variable, "Todos", 1, FALSE, nivel, N, n, coef(t), SE(t))
        fila(variable, "Todos", 3, FALSE, nivel, N, n, coef(te), SE(te))
      }
    }
  }
}
for (v in c("y", "y2", "y3")) entera(v)

# Subdomains by formula: FC = 1 - nT/N, the subdomain's size estimated as n_c N / nT.
subdominios <- function(variable, niveles) {
  x <- d[[variable]]
  nT <- sum(!is.na(x))
  fc <- 1 - nT / N
  for (s in niveles) {
    xs <- x[d$dom == s & !is.na(x)]
    n <- length(xs)
    ps <- mean(xs > umbral)
    Nc <- trunc(n * N / nT)
    fila(variable, s, 0, FALSE, 95, Nc, n, mean(xs), sqrt(var(xs) / n * fc))
    fila(variable, s, 1, FALSE, 95, Nc, n, sum(xs) * N / nT,
         sqrt(var(xs) / n * fc * (n * N / nT)^2))
    fila(variable, s, 2, FALSE, 95, Nc, n, ps, sqrt(ps * (1 - ps) / (n - 1) * fc))
    fila(variable, s, 3, FALSE, 95, Nc, n, sum(xs > umbral) * N / nT,
         sqrt(ps * (1 - ps) / (n - 1) * fc * (n * N / nT)^2))
  }
}
subdominios("y", c("A", "B", "C"))
subdominios("y2", c("A", "B"))
subdominios("y3", c("A", "B"))  # C left the list with y2

lineas <- c(
  "// Made by simple_random_sampling_reference.R from the survey package and R's own",
  "// arithmetic; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_mas {",
  "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  sprintf("inline constexpr double TamanioPoblacional = %s;", num(N)),
  sprintf("inline constexpr double Umbral = %s;", num(umbral)),
  "",
  "struct Registro {",
  "  const char* dominio;",
  "  double y, y2, y3;",
  "};",
  "",
  "inline constexpr Registro Muestra[] = {",
  sprintf("    {\"%s\", %s, %s, %s},", d$dom, num(d$y), num(d$y2), num(d$y3)),
  "};",
  "",
  "// caracteristica: 0 mean, 1 total, 2 proportion of successes, 3 total of successes;",
  "// Ncelda is NA for an infinite population.",
  "struct Estimacion {",
  "  const char* variable;",
  "  const char* subdominio;",
  "  int caracteristica;",
  "  bool infinito;",
  "  int confianza;",
  "  double Ncelda;",
  "  int n;",
  "  double estimador, ee, li, ls, cv, vr;",
  "};",
  "",
  "inline constexpr Estimacion Esperadas[] = {",
  filas,
  "};",
  "",
  "}  // namespace corvana::prueba::referencia_mas")
writeLines(lineas, "simple_random_sampling_reference.h")
