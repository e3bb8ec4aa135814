# R's times for bench/pareto_capability_bench.cpp on the same data: the Pareto diagram's
# grand totals and the column sums of 10 error types by 20 treatments over 1,000,000 records
# (colSums, rowsum), with the shares and the order; then the capability of 1,000,000
# subgroups of 5 (rowMeans, the rows' standard deviations, sigma = mean / c4, Z, pnorm, cp
# and cpk).
#   Rscript bench/pareto_capability_bench.R
i <- 1:1e6
medir <- function(expr) {
  t <- system.time(expr)
  1000 * c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
veces <- 5
informar <- function(nombre, tiempos)
  cat(sprintf("R %-52s %8.1f ms cpu %8.1f ms real\n", nombre, median(tiempos["cpu", ]),
              median(tiempos["real", ])))
errores <- sapply(1:10, function(j) (i * 7919 + j * 104729) %% 7)
tratamiento <- 1 + i %% 20
informar("Pareto: totals, rowsum by treatment, shares", sapply(1:veces, function(r) medir({
  totales <- colSums(errores); divisor <- max(round(sum(totales)), 1)
  porTratamiento <- rowsum(errores, tratamiento) / divisor
  orden <- order(-totales)
  tabla <- porTratamiento[, orden]
})))
m <- sapply(1:5, function(j) ((i * 7919 + j * 104729) %% 1000) / 10)
informar("capability: rowMeans, row sd, Z, pnorm, cp, cpk", sapply(1:veces, function(r) medir({
  xb <- rowMeans(m); s <- sqrt(rowSums((m - xb)^2) / 4)
  mu <- mean(xb); sigma <- mean(s) / 0.94
  zi <- (10 - mu) / sigma; zs <- (90 - mu) / sigma
  p <- c(pnorm(zi), 1 - pnorm(zs)); cp <- 80 / (6 * sigma); cpk <- min(-zi, zs) / 3
})))
cat(sprintf("(medians of %d runs)\n", veces))
