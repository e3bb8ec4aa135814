# Writes relieff_reference.h: ReliefF weights by the rule of the feature and gene filters
# (one nearest other case per class, the first among equal distances; weight -1 for the own
# class and P(c) / (1 - P(own class)) for the others; the difference the squared
# range-scaled difference, 0/1 on a categorical column; no division by the number of cases),
# written here in plain R over a distance matrix. cluster is needed. Run from this folder:
#   Rscript relieff_reference.R
library(cluster)
relieff <- function(x, clase, d, categorica = rep(FALSE, ncol(x))) {
  x <- as.matrix(x)
  d <- as.matrix(d)
  n <- nrow(x)
  codigos <- sort(unique(clase))
  P <- sapply(codigos, function(k) mean(clase == k))
  rango <- apply(x, 2, function(v) diff(range(v)))
  W <- numeric(ncol(x))
  for (h in seq_len(n)) {
    ph <- P[codigos == clase[h]]
    for (k in seq_along(codigos)) {
      otros <- which(clase == codigos[k] & seq_len(n) != h)
      if (length(otros) == 0) next
      m <- otros[which.min(d[h, otros])]
      w <- if (codigos[k] == clase[h]) -1 else if (ph < 1) P[k] / (1 - ph) else 1
      dif <- ifelse(categorica, as.numeric(x[h, ] != x[m, ]),
                    ifelse(rango == 0, 0, ((x[h, ] - x[m, ]) / rango)^2))
      W <- W + w * dif
    }
  }
  W
}
# The Gower distance of the measure list, sqrt(1 - S) with S the mean over the variables of
# 1 - |x - y| / range, summed in column order as the program sums it: iris has many pairs at
# exactly equal distances, and only the same rounding keeps the first of them the nearest.
# It is the square root of cluster::daisy's Gower distance (checked below), so it orders the
# neighbours as daisy does wherever two distances differ by more than rounding.
gower <- function(x) {
  x <- as.matrix(x)
  r <- apply(x, 2, function(v) diff(range(v)))
  S <- Reduce(`+`, lapply(seq_len(ncol(x)), function(k) 1 - abs(outer(x[, k], x[, k], "-")) / r[k]))
  sqrt(1 - S / ncol(x))
}
stopifnot(isTRUE(all.equal(gower(iris[, 1:4])^2, as.matrix(daisy(iris[, 1:4], metric = "gower")),
                           check.attributes = FALSE)))
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
# Six cases, two classes; the third column holds category codes that look like numbers.
mano <- matrix(c(1.0, 2.5, 10,
                 2.0, 0.5, 20,
                 1.5, 3.0, 10,
                 4.0, 1.0, 30,
                 5.5, 2.0, 20,
                 4.5, 0.0, 10), ncol = 3, byrow = TRUE)
claseMano <- c(0, 0, 0, 1, 1, 1)
# The same cases in three classes, the last holding one case only.
claseSola <- c(0, 0, 0, 1, 1, 2)
euclidea <- dist(mano)
manoCat <- cbind(mano[, 1:2], c(0, 1, 0, 2, 1, 0))
z <- scale(iris[, 1:4])
genes <- round(matrix(sin(1:80) * 10, 20, 4), 2)
genes[19:20, ] <- 5
gen <- rep(1:10, each = 2)
m <- t(sapply(split(as.data.frame(genes), gen), colMeans))
a <- t(m)
salida <- c("// Made by relieff_reference.R from plain R over R's own distances; do not edit by hand.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_relieff {", "",
            "// iris[, 1:4] by rows, and as.integer(iris$Species) - 1.",
            vec("Iris", t(as.matrix(iris[, 1:4]))),
            sprintf("inline const std::vector<int> IrisEspecie = {%s};",
                    paste(as.integer(iris$Species) - 1, collapse = ", ")),
            "// relieff(mano, c(0,0,0,1,1,1), dist(mano), c(FALSE, FALSE, TRUE)), column order.",
            vec("ManoDosClases", relieff(mano, claseMano, euclidea, c(FALSE, FALSE, TRUE))),
            "// relieff(mano, c(0,0,0,1,1,2), dist(mano), c(FALSE, FALSE, TRUE)).",
            vec("ManoClaseSola", relieff(mano, claseSola, euclidea, c(FALSE, FALSE, TRUE))),
            "// The same with every column numeric: relieff(mano, c(0,0,0,1,1,1), dist(mano)).",
            vec("ManoNumerica", relieff(mano, claseMano, euclidea)),
            "// Read from a categorical column the codes are the category positions 0, 1, 2 (in",
            "// order of appearance and of value alike): manoCat <- cbind(mano[, 1:2], c(0, 1, 0, 2, 1, 0));",
            "// relieff(manoCat, c(0,0,0,1,1,1), dist(manoCat), c(FALSE, FALSE, TRUE)).",
            vec("ManoCategorias", relieff(manoCat, claseMano, dist(manoCat), c(FALSE, FALSE, TRUE))),
            "// relieff(iris[, 1:4], as.integer(iris$Species) - 1, gower(iris[, 1:4])).",
            vec("IrisGower", relieff(iris[, 1:4], as.integer(iris$Species) - 1, gower(iris[, 1:4]))),
            "// relieff(iris[, 1:4], as.integer(iris$Species) - 1, dist(iris[, 1:4])).",
            vec("IrisEuclidea", relieff(iris[, 1:4], as.integer(iris$Species) - 1, dist(iris[, 1:4]))),
            "// z <- scale(iris[, 1:4]); relieff(z, as.integer(iris$Species) - 1, dist(z)).",
            vec("IrisEuclideaEstandarizada", relieff(z, as.integer(iris$Species) - 1, dist(z))),
            "// Twenty records of ten genes (two each) on four arrays, by rows; gene 10 constant.",
            vec("Genes", t(genes)),
            "// m <- t(sapply(split(as.data.frame(genes), gen), colMeans)); a <- t(m);",
            "// relieff(a, c(0, 0, 2, 2), dist(a)): the weight of each gene in gene order.",
            vec("GenesPesos", relieff(a, c(0, 0, 2, 2), dist(a))),
            "", "}  // namespace corvana::prueba::referencia_relieff")
writeLines(salida, "relieff_reference.h")
