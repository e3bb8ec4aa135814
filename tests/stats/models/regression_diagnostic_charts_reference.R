# Writes regression_diagnostic_charts_reference.h: what R gives for the values that the
# regression charts plot.
# - Two regressors, 30 rows, y ~ x1 + x2: rstandard, rstudent, hatvalues, cooks.distance,
#   fitted values, the partial residuals residuals(type = "partial") (R centres each term,
#   as the standardized design does), and qnorm(ppoints(30, a = 3/8)) with the sorted
#   rstandard (qqnorm would take a = 1/2 above 10 points; the chart keeps 3/8).
# - One regressor, 8 rows, y ~ x and y ~ x - 1: predict(interval = "confidence" /
#   "prediction") at 95 % and 80 %, fitted values and rstandard, and qnorm(ppoints(8)).
# Run from this folder:  Rscript regression_diagnostic_charts_reference.R
set.seed(77)
num <- function(v) paste(sprintf("%.17g", v), collapse = ", ")
lines <- c("// Made by regression_diagnostic_charts_reference.R from R's lm, rstandard, rstudent,",
           "// hatvalues, cooks.distance, residuals(type = \"partial\"), predict and ppoints;",
           "// do not edit by hand.", "#pragma once", "", "#include <vector>", "",
           "namespace corvana::prueba::referencia_graficos_regresion {", "")
datos <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, paste(sprintf("%.15g", v), collapse = ", ")))
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, num(unname(v))))

n <- 30
x1 <- round(runif(n, 0, 10), 2); x2 <- round(rnorm(n, 5, 2), 2)
y <- round(1 + 0.8 * x1 - 0.5 * x2 + rnorm(n), 2)
fit <- lm(y ~ x1 + x2)
datos("X1", x1); datos("X2", x2); datos("Y", y)
vec("Predicho", fitted(fit))
vec("RS", rstandard(fit)); vec("REXS", rstudent(fit))
vec("Leverage", hatvalues(fit)); vec("Cook", cooks.distance(fit))
p <- residuals(fit, type = "partial")
vec("ParcialX1", p[, "x1"]); vec("ParcialX2", p[, "x2"])
vec("QQTeoricos", qnorm(ppoints(n, a = 3/8))); vec("QQObservados", sort(rstandard(fit)))

x <- c(1.5, 2, 3.25, 4, 5.5, 6, 7.75, 9)
yy <- c(2.1, 2.9, 4.2, 4.1, 6.3, 6.1, 8.4, 9.6)
datos("XS", x); datos("YS", yy)
banda <- function(prefijo, f, nivel) suppressWarnings({
  ic <- predict(f, interval = "confidence", level = nivel)
  ip <- predict(f, interval = "prediction", level = nivel)
  vec(paste0(prefijo, "ICInf"), ic[, "lwr"]); vec(paste0(prefijo, "ICSup"), ic[, "upr"])
  vec(paste0(prefijo, "IPInf"), ip[, "lwr"]); vec(paste0(prefijo, "IPSup"), ip[, "upr"])
})
con <- lm(yy ~ x); sin <- lm(yy ~ x - 1)
vec("ConPredicho", fitted(con)); banda("Con95", con, 0.95); banda("Con80", con, 0.80)
vec("SinPredicho", fitted(sin)); banda("Sin95", sin, 0.95)
vec("QQTeoricos8", qnorm(ppoints(8, a = 3/8))); vec("QQObservados8", sort(rstandard(con)))

lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_graficos_regresion")
writeLines(lines, "regression_diagnostic_charts_reference.h")
