# R's time for bench/series_plot_bench.cpp, which runs this script after its own timings, on
# the benchmark's series: y(i) = y(i - 1) + u(i) - 0.49, u(i) = ((i 7919) mod 1000003 + 0.5)
# / 1000003, y(0) = 0, rounded to six decimals.
#   Rscript bench/series_plot_bench.R
i <- as.numeric(1:1e6)
y <- round(cumsum(((i * 7919) %% 1000003 + 0.5) / 1000003 - 0.49), 6)
n <- length(y)
f <- tempfile(fileext = ".png")
medir <- function(nombre, veces, trabajo) {
  t <- system.time(for (r in 1:veces) trabajo())[["elapsed"]] / veces
  cat(sprintf("R %-58s %9.2f ms (mean of %d runs)\n", nombre, 1000 * t, veces))
}
medir("png(1600 x 1000, cairo) + plot(y, type = \"l\") + dev.off", 3, function() {
  png(f, 1600, 1000, type = "cairo"); plot(y, type = "l"); dev.off()
})
t <- 2:n
medir("lm(diff(y) ~ t + y[-n])", 3, function() lm(diff(y) ~ t + y[-n]))
unlink(f)
