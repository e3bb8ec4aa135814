# R's time for bench/cross_spectrum_bench.cpp, which runs this script after its own timings,
# on the benchmark's series: x(t) = 0.6 x(t - 1) + u(t) - 0.5, y(t) = x(t - 3) + v(t) - 0.5
# (x(t - 3) = 0 for t <= 3), u(t) = ((t 7919) mod 1000003 + 0.5) / 1000003, v(t) = ((t 104729)
# mod 1000003 + 0.5) / 1000003, each rounded to six decimals.
#   Rscript bench/cross_spectrum_bench.R
n <- 1e5
t <- as.numeric(1:n)
u <- ((t * 7919) %% 1000003 + 0.5) / 1000003
v <- ((t * 104729) %% 1000003 + 0.5) / 1000003
x <- round(as.numeric(stats::filter(u - 0.5, 0.6, method = "recursive")), 6)
y <- round(c(0, 0, 0, x[1:(n - 3)]) + v - 0.5, 6)
f <- tempfile(fileext = ".txt")
medir <- function(nombre, veces, trabajo) {
  t <- system.time(for (r in 1:veces) trabajo())[["elapsed"]] / veces
  cat(sprintf("R %-70s %9.2f ms (mean of %d runs)\n", nombre, 1000 * t, veces))
}
medir("ccf(x, y, lag.max = 25001, plot = FALSE)", 1,
      function() ccf(x, y, lag.max = 25001, plot = FALSE))
medir("spec.pgram(x, taper = 0, detrend = FALSE, demean = FALSE, fast = FALSE) + write.table", 3,
      function() {
        s <- spec.pgram(x, taper = 0, detrend = FALSE, demean = FALSE, fast = FALSE, plot = FALSE)
        write.table(data.frame(s$freq, s$spec), f)
      })
unlink(f)
