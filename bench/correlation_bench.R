# R's time for bench/correlation_bench.cpp on the same data: 1,000,000 records of 20
# variables, the pairwise Pearson matrix with missing values, the Spearman matrix of
# complete data, and the covariance matrix that the partial correlations start from.
#   Rscript bench/correlation_bench.R
registros <- 1e6
i <- 1:registros
X <- sapply(1:20, function(j) ((i * 7919) %% 1000003) / 1000 +
                                j * (((i * 104729 + j * 15485863) %% 1000003) / 1000) / 10)
Xf <- X
for (j in 1:20) Xf[(i + j) %% 997 == 0, j] <- NA
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("%-40s %8.3f s\n", nombre, t[["elapsed"]]))
}
medir("cor pairwise.complete.obs", r <- cor(Xf, use = "pairwise.complete.obs"))
medir("cor spearman", s <- cor(X, method = "spearman"))
medir("cov (partial correlations)", v <- cov(X))
