# Writes partial_least_squares_reference.h: partial least squares regressions of mtcars's mpg
# (and qsec) on disp, hp, drat and wt, with hp of the third car and qsec of the seventh
# missing, on the prepared matrices (the incomplete records dropped, every column
# standardised, or left as it is). The package pls is not a dependency of the tests: its two
# fitting routines, written out in base R, are in partial_least_squares_routines.R.
# Every column of W, P and T is turned so that its entry of largest magnitude is positive.
# Run from this folder:
#   Rscript partial_least_squares_reference.R
num <- function(v) ifelse(is.na(v), "NAN", sprintf("%.17g", v))
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
salida <- c("// Made by partial_least_squares_reference.R from base R; do not edit by hand.",
            "#pragma once", "", "#include <cmath>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_pls {", "")
add <- function(...) salida <<- c(salida, ...)

source("partial_least_squares_routines.R")
orientar <- function(u) {
  for (i in seq_len(ncol(u))) if (abs(min(u[, i])) > abs(max(u[, i]))) u[, i] <- -u[, i]
  u
}
unitarias <- function(u) sweep(u, 2, sqrt(colSums(u^2)), "/")

datos <- as.matrix(mtcars[, c("mpg", "qsec", "disp", "hp", "drat", "wt")])
datos[3, "hp"] <- NA
datos[7, "qsec"] <- NA
add("// mtcars's mpg, qsec, disp, hp, drat and wt, row by row; hp[3] and qsec[7] missing",
    vec("Datos", t(datos)), "")
preparar <- function(m, estandarizar = TRUE) {
  d <- datos[, c(if (m == 1) "mpg" else c("mpg", "qsec"), "disp", "hp", "drat", "wt")]
  d <- d[complete.cases(d), ]
  if (estandarizar) d <- scale(d)
  list(Y = d[, 1:m, drop = FALSE], X = d[, -(1:m), drop = FALSE])
}

for (m in 1:2) {
  pr <- preparar(m)
  add(sprintf("// coef() by oscorespls and kernelpls, %d response(s), ncomp = 1 .. 4, each p x m by rows", m))
  add(sprintf("inline const std::vector<std::vector<double>> OscoresM%d = {", m))
  for (k in 1:4) add(sprintf("    {%s},", paste(num(t(oscores(pr$X, pr$Y, k)$B)), collapse = ", ")))
  add("};", sprintf("inline const std::vector<std::vector<double>> KernelM%d = {", m))
  for (k in 1:4) add(sprintf("    {%s},", paste(num(t(kernel(pr$X, pr$Y, k)$B)), collapse = ", ")))
  add("};", "")
}

pr <- preparar(2)
o <- oscores(pr$X, pr$Y, 4)
k <- kernel(pr$X, pr$Y, 4)
add("// Two responses, ncomp = 4: oscorespls loading.weights, loadings, scores and the first",
    "// singular value of each deflated X'Y; kernelpls projection and scores scaled to unit",
    "// columns of the projection; by rows",
    vec("OscoresW", t(orientar(o$W))), vec("OscoresP", t(orientar(o$P))),
    vec("OscoresT", t(orientar(o$T))), vec("OscoresD", o$d),
    vec("KernelW", t(orientar(unitarias(k$projection)))),
    vec("KernelT", t(orientar(sweep(k$scores, 2, sqrt(colSums(k$projection^2)), "/")))), "")

pr <- preparar(2, estandarizar = FALSE)
add("// Neither block standardised (nor centred), two responses, ncomp = 2: coef() by both",
    vec("SinEstandarizarOscores", t(oscores(pr$X, pr$Y, 2)$B)),
    vec("SinEstandarizarKernel", t(kernel(pr$X, pr$Y, 2)$B)))

add("", "}  // namespace corvana::prueba::referencia_pls")
writeLines(salida, "partial_least_squares_reference.h")
