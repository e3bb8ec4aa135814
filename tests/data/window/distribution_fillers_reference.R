# Writes distribution_fillers_reference.h: for every filler of the distribution functions,
# their inverses and the densities, the parameter texts, the cell's text and R's value of
# what the filler must write. Run from this folder:
#   Rscript distribution_fillers_reference.R
#
# The program's noncentrality is half of R's ncp. Parameters read truncated or rounded get
# fractional texts, so that a wrong conversion gives another value. The noncentral F
# distribution function is the program's central approximation (Patnaik) with
# n0 = (v1 + 2L)^2 / (v1 + 4L), computed the same way here.
filas <- list()
fila <- function(clase, parametros, x, expresion, tolerancia) {
  valor <- eval(parse(text = expresion))
  filas[[length(filas) + 1]] <<- list(clase = clase, p = c(parametros, rep("", 4))[1:4],
                                      x = x, expresion = expresion, valor = valor,
                                      tolerancia = tolerancia)
}
patnaik <- function(f, v1, v2, L) {
  n0 <- (v1 + 2 * L)^2 / (v1 + 4 * L)
  pf(f * v1 / (v1 + 2 * L), n0, v2)
}

# Distribution functions.
fila("TFillUniformDF", c("1", "3"), "2.5", "punif(2.5, 1, 3)", 1e-12)
fila("TFillNormalDF", c("0", "1"), "1.96", "pnorm(1.96)", 1e-7)
fila("TFillNormalDF", c("1", "4"), "2.5", "pnorm(2.5, 1, sqrt(4))", 1e-7)
fila("TFillTStudentDF", c("3.7"), "1.5", "pt(1.5, 4)", 1e-9)
fila("TFillChiSquareDF", c("3.7", "1.5", "5"), "9", "pchisq(5, 3, ncp = 3)", 1e-7)
fila("TFillFSnedecorDF", c("3.9", "10.2", "0", "2.5"), "9", "pf(2.5, 3, 10)", 1e-8)
fila("TFillFSnedecorDF", c("4", "12", "2", "3"), "9", "patnaik(3, 4, 12, 2)", 1e-8)
fila("TFillExponentialDF", c("2"), "0.7", "pexp(0.7, 2)", 1e-12)
fila("TFillGammaDF", c("0.5", "2"), "3", "pgamma(3, shape = 2, rate = 0.5)", 1e-8)
fila("TFillBetaDF", c("2", "5"), "0.3", "pbeta(0.3, 2, 5)", 1e-8)
fila("TFillWeibullDF", c("1.5", "2"), "1.2", "pweibull(1.2, shape = 1.5, scale = 2)", 1e-12)
fila("TFillLogisticaDF", c("0.5", "2"), "1.2", "plogis(1.2, 0.5, 2)", 1e-12)
fila("TFillParetoDF", c("1", "3"), "2", "1 - (1 / 2)^3", 1e-12)
fila("TFillGumbelDF", c("1", "1.5"), "2", "exp(-exp(-(2 - 1) / 1.5))", 1e-12)
fila("TFillPoissonDF", c("2.5"), "3.7", "ppois(3, 2.5)", 1e-12)
fila("TFillBinomialDF", c("10", "0.3"), "4", "pbinom(4, 10, 0.3)", 1e-12)
fila("TFillGeometricaDF", c("0.3"), "2.6", "pgeom(3, 0.3)", 1e-12)
fila("TFillHipergeometricaDF", c("50", "10", "5"), "2", "phyper(2, 10, 40, 5)", 1e-12)
fila("TFillHipergeometricaDF", c("50", "10", "5"), "2.6", "phyper(3, 10, 40, 5)", 1e-12)
fila("TFillHipergeometricaDF", c("50", "3", "5"), "4", "phyper(4, 3, 47, 5)", 1e-12)
fila("TFillNegativeBinomialDF", c("3", "2"), "4", "pnbinom(4, size = 2, mu = 3)", 1e-10)

# Inverse distribution functions.
fila("TFillInverseUniformDF", c("1", "3"), "0.25", "qunif(0.25, 1, 3)", 1e-12)
fila("TFillInverseNormalDF", c("10", "4"), "0.975", "qnorm(0.975, 10, sqrt(4))", 1e-7)
fila("TFillInverseTStudentDF", c("9.6"), "0.975", "qt(0.975, 10)", 1e-5)
fila("TFillInverseChiSquareDF", c("4.9", "1", "0.9"), "9", "qchisq(0.9, 4, ncp = 2)", 1e-5)
fila("TFillInverseFSnedecorDF", c("3.9", "10", "0", "0.9"), "9", "qf(0.9, 3, 10)", 1e-6)
fila("TFillInverseExponentialDF", c("0.5"), "0.9", "qexp(0.9, 0.5)", 1e-5)
fila("TFillInverseGammaDF", c("0.5", "2"), "0.2", "qgamma(0.2, shape = 2, rate = 0.5)", 1e-5)
fila("TFillInverseBetaDF", c("2", "5"), "0.4", "qbeta(0.4, 2, 5)", 1e-5)
fila("TFillInverseWeibullDF", c("1.5", "2"), "0.5", "qweibull(0.5, shape = 1.5, scale = 2)",
     1e-4)
fila("TFillInverseLogisticaDF", c("3", "1.5"), "0.8", "qlogis(0.8, 3, 1.5)", 1e-5)
fila("TFillInverseParetoDF", c("1", "3"), "0.875", "1 * (1 - 0.875)^(-1 / 3)", 1e-4)
fila("TFillInverseGumbelDF", c("1", "1.5"), "0.9", "1 - 1.5 * log(-log(0.9))", 1e-5)
fila("TFillInversePoissonDF", c("2.5"), "0.8", "qpois(0.8, 2.5)", 0)
fila("TFillInverseBinomialDF", c("10", "0.3"), "0.5", "qbinom(0.5, 10, 0.3)", 0)
fila("TFillInverseGeometricaDF", c("0.3"), "0.7", "qgeom(0.7, 0.3)", 0)
fila("TFillInverseHipergeometricaDF", c("50", "10", "5"), "0.9", "qhyper(0.9, 10, 40, 5)", 0)
fila("TFillInverseNegativeBinomialDF", c("3", "2"), "0.6", "qnbinom(0.6, size = 2, mu = 3)", 0)

# Densities and probabilities.
fila("TFillUniformDensityF", c("1", "3"), "2", "dunif(2, 1, 3)", 1e-12)
fila("TFillUniformDensityF", c("1", "3"), "4", "dunif(4, 1, 3)", 0)
fila("TFillNormalDensityF", c("1", "4"), "2", "dnorm(2, 1, sqrt(4))", 1e-12)
fila("TFillTStudentDensityF", c("2.5"), "-2", "dt(-2, 2.5)", 1e-10)
fila("TFillChiSquareDensityF", c("2.6", "0"), "2", "dchisq(2, 3)", 1e-8)
fila("TFillChiSquareDensityF", c("2", "0.5"), "3", "dchisq(3, 2, ncp = 1)", 1e-9)
fila("TFillFSnedecorDensityF", c("4.6", "9.6", "0"), "1.5", "df(1.5, 5, 10)", 1e-10)
fila("TFillFSnedecorDensityF", c("4", "10", "1.5"), "2", "df(2, 4, 10, ncp = 3)", 1e-10)
fila("TFillExponentialDensityF", c("3"), "0.7", "dexp(0.7, 3)", 1e-12)
fila("TFillGammaDensityF", c("0.5", "2"), "3", "dgamma(3, shape = 2, rate = 0.5)", 1e-10)
fila("TFillBetaDensityF", c("2", "5"), "0.3", "dbeta(0.3, 2, 5)", 1e-9)
fila("TFillWeibullDensityF", c("1.5", "2"), "1.2", "dweibull(1.2, shape = 1.5, scale = 2)",
     1e-12)
fila("TFillLogisticaDensityF", c("0.5", "2"), "-1", "dlogis(-1, 0.5, 2)", 1e-12)
fila("TFillParetoDensityF", c("1", "3"), "2", "(3 / 1) * (1 / 2)^4", 1e-12)
fila("TFillGumbelDensityF", c("1", "1.5"), "2",
     "exp(-((2 - 1) / 1.5 + exp(-(2 - 1) / 1.5))) / 1.5", 1e-12)
fila("TFillPoissonDensityF", c("2.5"), "3", "dpois(3, 2.5)", 1e-12)
fila("TFillBinomialDensityF", c("9.6", "0.3"), "4", "dbinom(4, 10, 0.3)", 1e-12)
fila("TFillGeometricaDensityF", c("0.3"), "2", "dgeom(2, 0.3)", 1e-12)
fila("TFillHipergeometricaDensityF", c("49.6", "9.6", "4.6"), "2", "dhyper(2, 10, 40, 5)",
     1e-12)
fila("TFillNegativeBinomialDensityF", c("3", "2"), "4", "dnbinom(4, size = 2, mu = 3)", 1e-10)

texto <- function(s) paste0("\"", s, "\"")
num <- function(v) sprintf("%.17g", v)
lineas <- c(
  "// Made by distribution_fillers_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_rellenos {",
  "",
  "struct Fila {",
  "  const char* clase;",
  "  const char* parametros[4];  // P1 to P4",
  "  const char* celda;          // the cell's text before the fill",
  "  const char* expresionR;",
  "  double deR;",
  "  double tolerancia;  // absolute",
  "};",
  "",
  "inline constexpr Fila Tabla[] = {",
  sapply(filas, function(f)
    sprintf("    {%s, {%s}, %s, %s, %s, %s},", texto(f$clase),
            paste(texto(f$p), collapse = ", "), texto(f$x),
            texto(gsub("\"", "\\\\\"", f$expresion)), num(f$valor), num(f$tolerancia))),
  "};",
  "",
  "}  // namespace corvana::prueba::referencia_rellenos")
writeLines(lineas, "distribution_fillers_reference.h")
