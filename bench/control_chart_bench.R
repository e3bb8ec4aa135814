# R's times for bench/control_chart_bench.cpp on the same 1,000,000 subgroups: the p chart's
# centre (the plain mean of the proportions), sigma from the mean size, limits and per-record
# proportions, and the c chart's centre and limits; then each per-record table written with
# write.table, as the program writes its result document's table. Then the variables charts'
# and CUSUM's statistics on the same measurements: X-bar R (rowMeans, ranges by pmax/pmin)
# and X-bar S on 1,000,000 subgroups of 5, individuals (abs(diff(x))) and CUSUM (cumsum and
# the tabular sums by Reduce) on 1,000,000 values.
#   Rscript bench/control_chart_bench.R
i <- 1:1e6
y <- (i * 7919) %% 41
n <- 40 + i %% 20
k <- 3
medir <- function(expr) {
  t <- system.time(expr)
  1000 * c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
f <- tempfile(fileext = ".txt")
veces <- 5
informar <- function(nombre, tiempos)
  cat(sprintf("R %-52s %8.1f ms cpu %8.1f ms real\n", nombre, median(tiempos["cpu", ]),
              median(tiempos["real", ])))
informar("p chart: centre, sigma, limits, proportions", sapply(1:veces, function(r) medir({
  p <- y / n; pbar <- mean(p); s <- sqrt(pbar * (1 - pbar) / mean(n))
  limites <- pbar + c(k, 0, -k) * s
})))
p <- y / n
informar("p chart: write.table of the proportions", sapply(1:veces, function(r)
  medir(write.table(data.frame(p = p, v = " "), f, row.names = FALSE, quote = FALSE))))
informar("c chart: centre, limits", sapply(1:veces, function(r) medir({
  cbar <- mean(y); limites <- c(cbar + k * sqrt(cbar), cbar, max(0, cbar - k * sqrt(cbar)))
})))
informar("c chart: write.table of the counts", sapply(1:veces, function(r)
  medir(write.table(data.frame(c = y, v = " "), f, row.names = FALSE, quote = FALSE))))
m <- sapply(1:5, function(j) ((i * 7919 + j * 104729) %% 1000) / 10)
informar("X-bar R: means, ranges, centres, limits", sapply(1:veces, function(r) medir({
  xb <- rowMeans(m)
  rg <- do.call(pmax, as.data.frame(m)) - do.call(pmin, as.data.frame(m))
  limites <- c(mean(xb) + c(k, -k) * mean(rg) / (2.326 * sqrt(5)),
               mean(rg) * (1 + c(k, -k) * 0.864 / 2.326))
})))
informar("X-bar S: means, deviations, centres, limits", sapply(1:veces, function(r) medir({
  xb <- rowMeans(m); s <- sqrt(rowSums((m - xb)^2) / 4)
  limites <- c(mean(xb) + c(k, -k) * mean(s) / (0.94 * sqrt(5)),
               mean(s) * (1 + c(k, -k) * sqrt(1 - 0.94^2) / 0.94))
})))
x <- m[, 1]
informar("individuals: moving ranges, centres, limits", sapply(1:veces, function(r) medir({
  mr <- abs(diff(x)); mrb <- mean(mr)
  limites <- c(mrb * (1 + c(k, -k) * 0.853 / 1.128), mean(x) + c(k, -k) * mrb / 1.128)
})))
informar("CUSUM: cumulative sums (cumsum), centre, b", sapply(1:veces, function(r) medir({
  s <- cumsum(x - 50); b <- 2 * sd(x) * tan(atan(1 / 2)); centro <- mean(x)
})))
b <- 2 * sd(x) * tan(atan(1 / 2))
informar("CUSUM: the two tabular sums (Reduce)", sapply(1:veces, function(r) medir({
  mas <- Reduce(function(a, v) max(0, a + v - (50 + b)), x, 0, accumulate = TRUE)
  menos <- Reduce(function(a, v) max(0, a + (50 - b) - v), x, 0, accumulate = TRUE)
})))
cat(sprintf("(medians of %d runs)\n", veces))
unlink(f)
