# Writes nearest_neighbours_reference.h: leave-one-out k-nearest-neighbour classification of
# MASS::Pima.tr on its standardised variables with class::knn.cv for k = 1, 3 and 5 (the set
# has no tied distances and, with two groups and odd k, no tied votes), the predicted classes
# and table(g, pred). MASS and class. Run from this folder:
#   Rscript nearest_neighbours_reference.R
library(MASS)
library(class)
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
ent <- function(nombre, v) sprintf("inline const std::vector<int> %s = {%s};", nombre,
                                   paste(as.integer(v), collapse = ", "))
x <- as.matrix(Pima.tr[, 1:7])
g <- Pima.tr$type
salida <- c("// Made by nearest_neighbours_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_vecinos {", "",
            "// MASS::Pima.tr[, 1:7] by rows, and the level of type (1 No, 2 Yes) of each row.",
            vec("Pima", t(x)), ent("PimaTipo", as.integer(g)))
for (k in c(1, 3, 5)) {
  set.seed(1)
  pred <- knn.cv(scale(x), g, k)
  salida <- c(salida,
              sprintf("// knn.cv(scale(x), g, %d) as levels, and table(g, pred) by rows.", k),
              ent(sprintf("Prediccion%d", k), as.integer(pred)),
              ent(sprintf("Tabla%d", k), t(table(g, pred))))
}
salida <- c(salida, "", "}  // namespace corvana::prueba::referencia_vecinos")
writeLines(salida, "nearest_neighbours_reference.h")
