# R's times for bench/control_chart_bench.cpp on the same 1,000,000 subgroups: the p chart's
# centre (the plain mean of the proportions), sigma from the mean size, limits and per-record
# proportions, and the c chart's centre and limits; then each per-record table written with
# write.table, as the program writes its result document's table.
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
cat(sprintf("(medians of %d runs)\n", veces))
unlink(f)
