# Writes hierarchical_clustering_reference.h: R's hclust merges and heights, cutree
# partitions, cophenetic distances and cophenetic correlations on the fixtures of the
# hierarchical-clustering tests. Base R only. Run from this folder:
#   Rscript hierarchical_clustering_reference.R
num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
ent <- function(nombre, v) sprintf("inline const std::vector<int> %s = {%s};", nombre,
                                   paste(as.integer(v), collapse = ", "))
salida <- c("// Made by hierarchical_clustering_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <limits>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_conglomerados {", "",
            "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();", "")
add <- function(...) salida <<- c(salida, ...)

# Each merge as the two clusters' smallest members, the smaller first.
fusiones <- function(h) {
  m <- h$merge
  menor <- integer(nrow(m)); a <- b <- integer(nrow(m))
  for (k in seq_len(nrow(m))) {
    x <- ifelse(m[k, ] < 0, -m[k, ], menor[pmax(m[k, ], 1)])
    a[k] <- min(x); b[k] <- max(x); menor[k] <- a[k]
  }
  list(a = a, b = b)
}
metodos <- c(Single = "single", Complete = "complete", Average = "average",
             Mcquitty = "mcquitty", Median = "median", Centroid = "centroid", WardD = "ward.D")
monotonos <- c("Single", "Complete", "Average", "Mcquitty", "WardD")

# Merges and heights of every linkage on Euclidean and squared Euclidean distances;
# for the smaller set also every cut and the cophenetic distances (as R's dist vectors:
# (2,1), (3,1), ..., (n,1), (3,2), ...).
conjunto <- function(nombre, X, detalles) {
  add(sprintf("// %s: %d objects of %d columns, row by row.", nombre, nrow(X), ncol(X)),
      vec(nombre, as.vector(t(X))),
      sprintf("inline constexpr int %sFilas = %d, %sColumnas = %d;", nombre, nrow(X), nombre, ncol(X)))
  for (tipo in c("Euclidea", "Cuadrado")) {
    d <- dist(X)
    if (tipo == "Cuadrado") d <- d^2
    for (m in names(metodos)) {
      h <- hclust(d, method = metodos[[m]])
      f <- fusiones(h)
      base <- paste0(nombre, tipo, m)
      add(ent(paste0(base, "NA"), f$a), ent(paste0(base, "NB"), f$b),
          vec(paste0(base, "H"), h$height),
          sprintf("inline constexpr double %sCor = %s;", base, num(cor(cophenetic(h), d))))
      if (detalles) {
        cortes <- sapply(2:(nrow(X) - 1), function(k) cutree(h, k))
        add(ent(paste0(base, "Cortes"), as.vector(cortes)))
        if (m %in% monotonos || (tipo == "Cuadrado" && m == "Centroid"))
          add(vec(paste0(base, "Cofeneticas"), as.vector(cophenetic(h))))
      }
    }
  }
  # Ward's criterion on Euclidean distances, which R squares itself.
  h <- hclust(dist(X), method = "ward.D2")
  f <- fusiones(h)
  add(ent(paste0(nombre, "WardD2NA"), f$a), ent(paste0(nombre, "WardD2NB"), f$b),
      vec(paste0(nombre, "WardD2H"), h$height), "")
}
conjunto("Arrestos", scale(USArrests), TRUE)
set.seed(134)
conjunto("Azar", matrix(rnorm(200 * 5), 200, 5), FALSE)

# The hand fixture of centroid inversions: squared distances d12 = 1, d13 = d23 = 1.1 merge
# (1, 2) at 1 and then (1, 3) at 0.85; the larger-height rule gives the pairs 1, 0.85 and 1.
add(sprintf("inline constexpr double CorInversionesAMano = %s;",
            num(cor(c(1, 1.1, 1.1), c(1, 0.85, 1)))))
add("", "}  // namespace corvana::prueba::referencia_conglomerados")
writeLines(salida, "hierarchical_clustering_reference.h")
