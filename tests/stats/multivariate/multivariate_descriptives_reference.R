# Writes multivariate_descriptives_reference.h: iris and R's multivariate descriptive
# statistics of its four measurements by Species: the group and total means, the matrices
# W (within-group), B = T - W (between-group) and T (total) of sums of squares and cross
# products (crossprod of the centred data), the covariances W/N, W/(N - G), B/G, B/(G - 1),
# T/N, T/(N - 1), the correlations cov2cor(W), cov2cor(B), cov2cor(T), and for each of the
# twelve matrices eigen()'s values and vectors (each vector turned so that its entry of
# largest magnitude is positive), the square-root factor V diag(sqrt(values)), MASS::ginv(),
# the trace and det(); and svd() of the data matrix.
# Run from this folder:
#   Rscript multivariate_descriptives_reference.R
library(MASS)
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
salida <- c("// Made by multivariate_descriptives_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_descriptiva {", "")
add <- function(...) salida <<- c(salida, ...)

x <- as.matrix(iris[, 1:4])
g <- iris$Species
N <- nrow(x)
G <- nlevels(g)
add("// The four measurements of iris, record by record (Species: 50 of each, in order).",
    vec("Iris", t(x)), "")
add("// Means by Species (by rows) and over all records.",
    vec("MediasPorGrupo", sapply(levels(g), function(l) colMeans(x[g == l, ]))),
    vec("MediaTotal", colMeans(x)), "")

centrada <- function(z) scale(z, scale = FALSE)
T <- crossprod(centrada(x))
W <- Reduce(`+`, lapply(levels(g), function(l) crossprod(centrada(x[g == l, ]))))
B <- T - W
matrices <- list(CovCN = W / N, CovCN1 = W / (N - G), CovBG = B / G, CovBG1 = B / (G - 1),
                 CovTN = T / N, CovTN1 = T / (N - 1), RC = cov2cor(W), RB = cov2cor(B),
                 RT = cov2cor(T), SCC = W, SCB = B, SCT = T)
add("// Each matrix by rows; its eigenvalues (descending); its eigenvectors by rows of",
    "// columns 1..4; the square-root factor by rows; ginv() by rows; the trace and det().")
for (nombre in names(matrices)) {
  m <- matrices[[nombre]]
  e <- eigen(m, symmetric = TRUE)
  for (j in 1:4) if (abs(min(e$vectors[, j])) > abs(max(e$vectors[, j])))
    e$vectors[, j] <- -e$vectors[, j]
  add(vec(nombre, t(m)), vec(paste0(nombre, "Autovalores"), e$values),
      vec(paste0(nombre, "Autovectores"), t(e$vectors)),
      vec(paste0(nombre, "Raiz"), t(e$vectors %*% diag(sqrt(pmax(e$values, 0))))),
      vec(paste0(nombre, "GInversa"), t(ginv(m))),
      sprintf("inline constexpr double %sTraza = %s;", nombre, num(sum(diag(m)))),
      sprintf("inline constexpr double %sDeterminante = %s;", nombre, num(det(m))))
}
add("")
s <- svd(x)
add("// svd(x)$d.", vec("ValoresSingulares", s$d), "")
add("}  // namespace corvana::prueba::referencia_descriptiva")
writeLines(salida, "multivariate_descriptives_reference.h")
