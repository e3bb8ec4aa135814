# R's times for bench/multivariate_descriptives_bench.cpp, which runs this script after its own
# timings, on the benchmark's 1,000,000 records of 10 variables,
# x[i, j] = u(i, p_j) + (j mod 4) u(i, 7919) rounded to six decimals,
# u(i, p) = ((i p) mod 1000003) / 1000003, in the 10 groups i mod 10: cancor() of the first five
# variables with the last five, and cov() of every group with cov2cor() of each and of the total.
#   Rscript bench/multivariate_descriptives_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003) / 1000003
n <- 1e6
primos <- c(104729, 1299709, 15485863, 32452843, 49979687, 67867967, 86028121, 104395301,
            122949823, 141650939)
comun <- u(n, 7919)
x <- sapply(seq_along(primos), function(j) round(u(n, primos[j]) + (j %% 4) * comun, 6))
g <- (1:n) %% 10
informar <- function(que, t, extra) {
  cat(sprintf("R %s, %s x %d %12.1f ms elapsed %12.1f ms cpu  %s\n", que,
              format(n, big.mark = ",", scientific = FALSE), ncol(x), 1000 * t[["elapsed"]],
              1000 * (t[["user.self"]] + t[["sys.self"]]), extra))
}
t <- system.time(cc <- cancor(x[, 1:5], x[, 6:10]))
informar("cancor(x[, 1:5], x[, 6:10])", t, sprintf("r1=%.10g", cc$cor[1]))
t <- system.time({
  porGrupo <- lapply(split(seq_len(n), g), function(filas) {
    s <- cov(x[filas, ])
    list(s, cov2cor(s), colMeans(x[filas, ]))
  })
  total <- cov(x)
  r <- cov2cor(total)
  m <- colMeans(x)
})
informar("cov() and cov2cor() per group and in total", t, sprintf("r12=%.10g", r[1, 2]))
