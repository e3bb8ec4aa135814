# Writes spanning_tree_reference.h: vegan's minimum spanning trees (spantree of dist) on the
# fixtures of the spanning-tree tests: each tree's links as unordered pairs of row numbers,
# their lengths in ascending order, the total length, and the sum of the squared link
# lengths in the plane of the two drawn columns with the subtitle that shows it in 3
# decimals. Every tree is checked to be the only minimum one (no link outside it ties with
# the longest link of the path it would close), so the links themselves can be compared. Needs the R package vegan. Run from this folder:
#   Rscript spanning_tree_reference.R
suppressMessages(library(vegan))
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
ent <- function(nombre, v) sprintf("inline const std::vector<int> %s = {%s};", nombre,
                                   paste(as.integer(v), collapse = ", "))
salida <- c("// Made by spanning_tree_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_arbol {", "")
add <- function(...) salida <<- c(salida, ...)

# The tree of the rows of `distancias` (rows numbered by `filas`), drawn on the columns of
# `plano`: links a[k] - b[k] with a[k] < b[k], sorted by (a, b).
arbol <- function(nombre, distancias, plano, filas = seq_len(nrow(plano))) {
  d <- dist(distancias)
  t <- spantree(d)
  n <- attr(d, "Size")
  hijo <- 2:n
  padre <- t$kid
  # Unique: every pair outside the tree is strictly longer than the minimax distance of its
  # ends (the single-linkage cophenetic distance, the longest link on the tree's path).
  D <- as.matrix(d)
  minimax <- as.matrix(cophenetic(hclust(d, "single")))
  enArbol <- matrix(FALSE, n, n)
  enArbol[cbind(hijo, padre)] <- TRUE
  enArbol[cbind(padre, hijo)] <- TRUE
  empates <- !enArbol & abs(D - minimax) <= 1e-9 * pmax(1, D) & upper.tri(D)
  if (any(empates)) stop(nombre, ": the minimum spanning tree is not unique")
  a <- pmin(filas[hijo], filas[padre])
  b <- pmax(filas[hijo], filas[padre])
  orden <- order(a, b)
  cuadrados <- rowSums((plano[hijo, , drop = FALSE] - plano[padre, , drop = FALSE])^2)
  add(ent(paste0(nombre, "A"), a[orden]), ent(paste0(nombre, "B"), b[orden]),
      vec(paste0(nombre, "Longitudes"), sort(t$dist)),
      sprintf("inline constexpr double %sTotal = %s;", nombre, num(sum(t$dist))),
      sprintf("inline constexpr double %sCuadrados = %s;", nombre, num(sum(cuadrados))),
      sprintf("inline constexpr const char* %sSubtitulo = \"SC(ARM)=%.3f\";", nombre,
              sum(cuadrados)), "")
}

# USArrests: Murder and UrbanPop, drawn and measured on both.
arrestos <- as.matrix(USArrests[, c("Murder", "UrbanPop")])
add("// USArrests' Murder and UrbanPop, row by row.", vec("Arrestos", as.vector(t(arrestos))), "")
arbol("Arrestos", arrestos, arrestos)

# 300 x 3 normal values: measured on the three columns, drawn on columns 1 and 3.
set.seed(159)
azar <- matrix(rnorm(300 * 3), 300, 3)
add("// 300 rows of 3 columns, row by row.", vec("Azar", as.vector(t(azar))), "")
arbol("Azar", azar, azar[, c(1, 3)])

# Drawn on columns 1 and 2 of the same rows, measured on another 300 x 2 matrix.
otra <- matrix(rnorm(300 * 2), 300, 2)
add("// The other matrix of the same rows, 300 x 2, row by row.", vec("Otra", as.vector(t(otra))), "")
arbol("Otra", otra, azar[, 1:2])

# The same with rows 5 and 17 missing in the other matrix and row 30 in the drawn columns:
# the tree of the 297 rows complete in both, links named by the original row numbers.
completas <- setdiff(1:300, c(5, 17, 30))
arbol("OtraSinFaltantes", otra[completas, ], azar[completas, 1:2], completas)

add("}  // namespace corvana::prueba::referencia_arbol")
writeLines(salida, "spanning_tree_reference.h")
