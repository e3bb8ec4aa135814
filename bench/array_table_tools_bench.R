# R's time for bench/array_table_tools_bench.cpp on the same data: 20,000 genes of 50 arrays,
# limma::normalizeQuantiles and scale; 40,000 spots (two per gene) averaged by
# limma::avereps; and cor(t(X), t(Y)) with the pt p-values of 1,000 x 1,000 row pairs over
# the 50 columns.
#   Rscript bench/array_table_tools_bench.R
suppressMessages(library(limma))
valor <- function(i, j) ((i * 7919 + j * 104729) %% 1000003) / 1000 + j
columnas <- function(filas) sapply(1:50, function(j) valor(1:filas, j))
veces <- 3
mediana <- function(g) 1000 * median(sapply(1:veces, function(r) system.time(g())[["elapsed"]]))
X <- columnas(20000)
cat(sprintf("R, normalizeQuantiles 20,000 x 50: %.0f ms\n", mediana(function() normalizeQuantiles(X))))
cat(sprintf("R, scale 20,000 x 50: %.0f ms\n", mediana(function() scale(X))))
S <- columnas(40000)
gen <- (1:40000 + 1) %/% 2
cat(sprintf("R, avereps 40,000 spots x 50: %.0f ms\n", mediana(function() avereps(S, ID = gen))))
F <- columnas(2000)
cat(sprintf("R, cor(t(X), t(Y)) + pt, 1,000 x 1,000 rows of 50: %.0f ms\n", mediana(function() {
  r <- cor(t(F[1:1000, ]), t(F[1001:2000, ]))
  n <- 50
  t <- abs(r) / sqrt((1 - r^2) / (n - 2))
  p <- 2 * pt(t, n - 2, lower.tail = FALSE)
})))
