# Writes principal_coordinates_reference.h: R's principal coordinates of the standardised
# USArrests (cmdscale on Euclidean distances, the eigenvalues of the double-centred
# -0.5 D^2 of Manhattan distances and of 1/(1 + D) of Euclidean ones, the variables as points),
# of a small configuration whose third eigenvalue passes 98 %, and the generic biplot markers
# U diag(w^a), V diag(w^(1 - a)) of svd(scale(x)), also with one value missing counted as its
# column's mean. Every left (coordinate) vector is turned so that its entry of largest
# magnitude is positive; in the biplot each right vector, its left one following.
# Run from this folder:
#   Rscript principal_coordinates_reference.R
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
salida <- c("// Made by principal_coordinates_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_acoorp {", "")
add <- function(...) salida <<- c(salida, ...)

orientar <- function(u) {
  for (i in seq_len(ncol(u))) if (abs(min(u[, i])) > abs(max(u[, i]))) u[, i] <- -u[, i]
  u
}
centrar <- function(a) { n <- nrow(a); j <- diag(n) - 1 / n; j %*% a %*% j }
positivos <- function(e) e[e > 1e-12]
x <- scale(as.matrix(USArrests))

# Euclidean: cmdscale(d, k = 4, eig = TRUE); coordinates row by row, CRI over the four axes.
cm <- cmdscale(dist(x), k = 4, eig = TRUE)
q <- orientar(cm$points)
add("// cmdscale(dist(scale(USArrests)), k = 4, eig = TRUE)",
    vec("EuclideaLambda", cm$eig[1:4]), vec("EuclideaSuma", sum(positivos(cm$eig))),
    vec("EuclideaQ", t(q)), vec("EuclideaCRI", t(100 * q^2 / rowSums(q^2))), "")

# Manhattan: every positive eigenvalue of the double-centred -0.5 D^2.
e <- eigen(centrar(-0.5 * as.matrix(dist(x, "manhattan"))^2), symmetric = TRUE)
add("// eigen(B, symmetric = TRUE) of the Manhattan distances, values above 1e-12",
    vec("ManhattanLambda", positivos(e$values)),
    vec("ManhattanSingulares", sort(abs(e$values), decreasing = TRUE)[1:4]), "")

# Mij = 1 / (1 + Dij), double-centred.
e <- eigen(centrar(1 / (1 + as.matrix(dist(x)))), symmetric = TRUE)
add("// eigen of the double-centred 1 / (1 + D), Euclidean D", vec("InversaLambda", e$values[1:4]),
    vec("InversaSuma", sum(positivos(e$values))),
    vec("InversaQ", t(orientar(e$vectors[, 1:2]) %*% diag(sqrt(e$values[1:2])))), "")

# The variables as points: distances between the columns of the standardised matrix.
cm <- cmdscale(dist(t(x)), k = 2, eig = TRUE)
add("// cmdscale(dist(t(scale(USArrests))), k = 2, eig = TRUE)",
    vec("ColumnasLambda", cm$eig[1:3]), vec("ColumnasQ", t(orientar(cm$points))), "")

# Ten points whose third eigenvalue brings the cumulative share above 0.98.
z <- cbind(c(10, -8, 5, -6, 9, -7, 4, -3, 2, -6), c(0, 3, -4, 2, 1, -3, 3, -2, 4, -4),
           4 * c(0, 0, 1, -1, 0.5, 0.7, -0.9, 0.4, -0.6, 0.2),
           c(0.01, 0, 0, 0.02, 0, -0.01, 0, 0.03, 0, -0.02))
ez <- positivos(cmdscale(dist(z), k = 3, eig = TRUE)$eig)
add("// Ten points, row by row, and cumsum of their positive eigenvalues over their sum",
    vec("Diez", t(z)), vec("DiezAcumulada", cumsum(ez) / sum(ez)), "")

# Generic biplot: svd(scale(x)), right vectors turned, the left ones following.
marcadores <- function(s, prefijo) {
  for (j in seq_along(s$d)) if (abs(min(s$v[, j])) > abs(max(s$v[, j]))) {
    s$v[, j] <- -s$v[, j]; s$u[, j] <- -s$u[, j]
  }
  for (a in c(1, 0, 0.5)) {
    nombre <- paste0(prefijo, c("1" = "Uno", "0" = "Cero", "0.5" = "Medio")[as.character(a)])
    add(vec(paste0(nombre, "Filas"), t(s$u %*% diag(s$d^a))),
        vec(paste0(nombre, "Columnas"), t(s$v %*% diag(s$d^(1 - a)))))
  }
}
add("// svd(scale(USArrests)): row markers U diag(w^a) and column markers V diag(w^(1 - a)),",
    "// row by row, for a = 1, 0 and 0.5")
marcadores(svd(x), "Biplot")
faltante <- as.matrix(USArrests)
faltante[3, 1] <- NA
faltante <- scale(faltante)
faltante[is.na(faltante)] <- 0
add("// The same with Murder of the third row missing, taken as its column's mean (0)")
marcadores(svd(faltante), "BiplotFaltante")

add("", "}  // namespace corvana::prueba::referencia_acoorp")
writeLines(salida, "principal_coordinates_reference.h")
