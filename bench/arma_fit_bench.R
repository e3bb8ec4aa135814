# R's times for bench/arma_fit_bench.cpp: the conditional sum of squares fit of the same
# simulated series of 100,000 values, ARMA(2,1) and AR(1), both with a mean.
#   Rscript bench/arma_fit_bench.R
n <- 1e5
M <- 1000003
t <- as.numeric(1:n)
# Innovations in [-0.5, 0.5) from a quadratic sequence, as the benchmark makes them.
u <- ((((t * t) %% M) * 104729) %% M) / M - 0.5
e <- u + 0.4 * c(0, u[-n])
x <- as.numeric(stats::filter(10 + e, c(0.5, -0.2), method = "recursive"))
medir <- function(expr) {
  t <- system.time(expr)
  c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
for (orden in list(c(2, 0, 1), c(1, 0, 0))) {
  tiempos <- sapply(1:3, function(k) medir(f <<- arima(x, order = orden, method = "CSS")))
  b <- coef(f)
  phi <- b[seq_len(orden[1])]
  cat(sprintf("R arima(x, order = c(%s), method = \"CSS\"): %6.2f s cpu %6.2f s real\n",
              paste(orden, collapse = ", "), median(tiempos["cpu", ]),
              median(tiempos["real", ])))
  cat("  coefficients:", format(b, digits = 8), " constant:",
      format(b[["intercept"]] * (1 - sum(phi)), digits = 8), "\n")
}
