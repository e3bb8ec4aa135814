# Writes kmeans_reference.h: R's best k-means partition of iris[, 1:4] into three groups
# (kmeans with 100 starts), its criteria on Euclidean distances, and the silhouette widths of
# cluster::silhouette for it and for the same partition with object 1 made a group of its
# own. Base R and the cluster package. Run from this folder:
#   Rscript kmeans_reference.R
library(cluster)
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
ent <- function(nombre, v) sprintf("inline const std::vector<int> %s = {%s};", nombre,
                                   paste(as.integer(v), collapse = ", "))
salida <- c("// Made by kmeans_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_kmeans {", "")
add <- function(...) salida <<- c(salida, ...)

x <- as.matrix(iris[, 1:4])
add("// iris[, 1:4], row by row.", vec("Iris", as.vector(t(x))),
    sprintf("inline constexpr int IrisFilas = %d, IrisColumnas = %d;", nrow(x), ncol(x)))

set.seed(157)
k <- kmeans(x, 3, nstart = 100)
add("// kmeans(x, 3, nstart = 100): tot.withinss, the sorted withinss and sizes, the groups.",
    sprintf("inline constexpr double IrisTotal = %s;", num(k$tot.withinss)),
    vec("IrisWithinss", sort(k$withinss)), ent("IrisTamanios", sort(k$size)),
    ent("IrisGrupos", k$cluster))

d <- dist(x)
D <- as.matrix(d)
# The criterion of a group on Euclidean distances: its pair sum over its size.
criterio <- sapply(1:3, function(g) {
  m <- which(k$cluster == g)
  sum(D[m, m]) / 2 / length(m)
})
add("// The groups' pair sums of Euclidean distances over their sizes, by group number.",
    vec("IrisCriterioEuclideo", criterio))

s <- silhouette(k$cluster, d)
add("// cluster::silhouette(k$cluster, dist(x)): widths by object, means by group.",
    vec("IrisSiluetas", s[, "sil_width"]), vec("IrisSiluetasPorGrupo", summary(s)$clus.avg.widths))

solo <- k$cluster
solo[1] <- 4
s <- silhouette(solo, d)
add("// The same with object 1 alone in group 4 (cluster gives it width 0).",
    ent("IrisGruposConSolitario", solo), vec("IrisSiluetasConSolitario", s[, "sil_width"]),
    vec("IrisSiluetasPorGrupoConSolitario", summary(s)$clus.avg.widths[as.character(1:4)]))

add("", "}  // namespace corvana::prueba::referencia_kmeans")
writeLines(salida, "kmeans_reference.h")
