# R's time for the summary measures of bench/summary_measures_bench.cpp on the same data:
# 1,000,000 rows, 10 groups, 4 variables with two decimals (every 997th value of the first
# missing), every measure of the dialog per group and variable, by tapply and by aggregate.
#   Rscript bench/summary_measures_bench.R
filas <- 1e6
i <- 1:filas
grupo <- i %% 10 + 1
primos <- c(7919, 104729, 15485863, 32452843)
x <- sapply(1:4, function(j) ((i * primos[j]) %% 1000003) / 100 + grupo)
x[i %% 997 == 0, 1] <- NA

medidas <- function(v) {
  v <- v[!is.na(v)]
  n <- length(v); m <- mean(v); s <- sd(v); d <- v - m
  med <- median(v)
  c(n, m, s, s^2, s^2 * (n - 1) / n, s / sqrt(n), 100 * s / abs(m), min(v), max(v), med,
    quantile(v, c(0.25, 0.75), type = 1), sum(v), sum(v^2), sum(d^2),
    n / ((n - 1) * (n - 2)) * sum((d / s)^3), mean(d^4) / mean(d^2)^2 - 3,
    quantile(v, c(5, 10, 25, 50, 75, 90, 95) / 100, type = 1), median(abs(v - med)))
}

# Medians of the processor time and of the elapsed time, as the benchmarks report both.
medir <- function(expr) {
  t <- system.time(expr)
  c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
veces <- 3
t_tapply <- sapply(1:veces, function(k)
  medir(r1 <- lapply(1:4, function(j) tapply(x[, j], grupo, medidas))))
datos <- data.frame(grupo = grupo, x)
t_aggregate <- sapply(1:veces, function(k)
  medir(r2 <- aggregate(. ~ grupo, data = datos, FUN = medidas, na.action = na.pass)))
cat(sprintf("tapply: %.3f s cpu, %.3f s elapsed   aggregate: %.3f s cpu, %.3f s elapsed\n",
            median(t_tapply["cpu", ]), median(t_tapply["real", ]),
            median(t_aggregate["cpu", ]), median(t_aggregate["real", ])))
cat(sprintf("(medians of %d runs)\n", veces))
