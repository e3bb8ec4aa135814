# R's time for bench/distance_matrix_bench.cpp on the same data: dist, cor(t(X)) and Gower
# (cluster::daisy) on 5,000 x 20, and crossprod per group on 1,000,000 x 10 with 10 groups.
#   Rscript bench/distance_matrix_bench.R
suppressMessages(library(cluster))
valor <- function(i, j) ((i * 7919 + j * 104729 + i * j * 31) %% 1000003) / 100
X <- outer(1:5000, 1:20, valor)
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("%-28s %8.3f s\n", nombre, t[["elapsed"]]))
}
medir("dist", d <- dist(X))
medir("cor(t(X))", r <- cor(t(X)))
medir("daisy gower", g <- daisy(X, metric = "gower"))
Y <- outer(1:1e6, 1:10, valor)
grupo <- (0:(1e6 - 1)) %% 10
medir("crossprod por grupo", {
  sct <- crossprod(scale(Y, scale = FALSE))
  scc <- Reduce(`+`, lapply(0:9, function(g) crossprod(scale(Y[grupo == g, ], scale = FALSE))))
})
