# Writes cluster_analysis_reference.h: the USArrests records, R's partitions of their scaled
# values (cutree of hclust on dist(scale(x))), their distances and cophenetic distances, and
# R's optimal k-means criteria of a three-cloud fixture, for the cluster analysis run tests.
# Base R only. Run from this folder:
#   Rscript cluster_analysis_reference.R
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
ent <- function(nombre, v) sprintf("inline const std::vector<int> %s = {%s};", nombre,
                                   paste(as.integer(v), collapse = ", "))
txt <- function(nombre, v) sprintf("inline const std::vector<std::string> %s = {%s};", nombre,
                                   paste0('"', v, '"', collapse = ", "))
salida <- c("// Made by cluster_analysis_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <string>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_analisis_de_conglomerados {", "")
add <- function(...) salida <<- c(salida, ...)

x <- as.matrix(USArrests)
add("// USArrests: the states and their four columns, row by row.",
    txt("Estados", rownames(x)), vec("Arrestos", as.vector(t(x))))
d <- dist(scale(x))
ward <- hclust(d, "ward.D")
promedio <- hclust(d, "average")
add("// cutree(hclust(dist(scale(x)), \"ward.D\"), 4) and the average linkage cut at 2 and 3.",
    ent("Ward4", cutree(ward, 4)), ent("Promedio2", cutree(promedio, 2)),
    ent("Promedio3", cutree(promedio, 3)))
# R's dist order: (2,1), (3,1), ..., (n,1), (3,2), ...
add("// as.vector(dist(scale(x))) and as.vector(cophenetic(hclust(.., \"average\"))).",
    vec("Distancias", as.vector(d)), vec("Cofeneticas", as.vector(cophenetic(promedio))))

# Three clouds of four points each, far apart: every start of k-means finds the same partition.
nubes <- rbind(c(0, 0), c(1, 0), c(0, 1), c(1, 1.5), c(10, 10), c(11, 10), c(10, 12), c(12, 11),
               c(30, 0), c(31, 1), c(30, 2), c(29, 0.5))
set.seed(158)
k <- kmeans(nubes, 3, nstart = 25)
add("// Three clouds: kmeans(x, 3, nstart = 25), the groups' withinss in the order of the clouds.",
    vec("Nubes", as.vector(t(nubes))),
    vec("NubesWithinss", k$withinss[order(sapply(1:3, function(g) min(which(k$cluster == g))))]),
    vec("NubesTotal", k$tot.withinss))
add("", "}  // namespace corvana::prueba::referencia_analisis_de_conglomerados")
writeLines(salida, "cluster_analysis_reference.h")
