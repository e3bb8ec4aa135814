# R's time for bench/nearest_neighbours_bench.cpp, which runs this script after its own
# timings, on the benchmark's data: record i (from 1) in group i mod 3, column j (from 1)
# (i mod 3)(j mod 4) 0.4 plus ((7919 i + 104729 j) mod 1000003) / 1000003 * 2.
# class::knn.cv(scale(x), g, 5) on 10,000 x 10; MASS::lda(x, g) with predict() on
# 1,000,000 x 4.
#   Rscript bench/nearest_neighbours_bench.R
library(class)
library(MASS)
datos <- function(n, p) {
  i <- as.numeric(1:n)
  sapply(1:p, function(j) (i %% 3) * (j %% 4) * 0.4 + ((i * 7919 + j * 104729) %% 1000003) / 1000003 * 2)
}
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("R %-62s %8.2f s elapsed %8.2f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
  flush(stdout())
}

x <- datos(10000, 10)
g <- factor(1:10000 %% 3)
set.seed(1)
medir("knn.cv(scale(x), g, 5), 10,000 x 10", k <- knn.cv(scale(x), g, 5))
cat(sprintf("R knn errors %d\n", sum(k != g)))

x <- datos(1e6, 4)
g <- factor(1:1e6 %% 3)
medir("predict(lda(x, g)), 1e6 x 4", p <- predict(lda(x, g)))
cat(sprintf("R lda errors %d\n", sum(p$class != g)))
