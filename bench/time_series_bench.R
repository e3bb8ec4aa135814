# R's time for bench/time_series_bench.cpp, which runs this script after its own timings, on
# the same series: x_t = 0.6 x_(t-1) + u_t - 0.5, u_t = ((t 7919) mod 1000003 + 0.5) / 1000003,
# 100,000 values; 10 missing at t = 9091 j for the ARMA(1,1) smoother.
#   Rscript bench/time_series_bench.R
medir <- function(nombre, veces, expr) {
  expr <- substitute(expr)
  t <- system.time(for (r in 1:veces) eval(expr, parent.frame()))
  cat(sprintf("R %-70s %9.1f ms cpu %9.1f ms real (mean of %d)\n", nombre,
              1000 * (t[["user.self"]] + t[["sys.self"]]) / veces,
              1000 * t[["elapsed"]] / veces, veces))
}
n <- 100000
u <- ((as.numeric(1:n) * 7919) %% 1000003 + 0.5) / 1000003
x <- as.numeric(stats::filter(u - 0.5, 0.6, method = "recursive"))
medir("acf(x, lag.max = 50000) + pacf(x, lag.max = 50000)", 1, {
  acf(x, lag.max = 50000, plot = FALSE)
  pacf(x, lag.max = 50000, plot = FALSE)
})
medir("spec.pgram(x, taper = 0, detrend = FALSE, demean = FALSE, fast = FALSE)", 5,
      spec.pgram(x, taper = 0, detrend = FALSE, demean = FALSE, fast = FALSE, plot = FALSE))
y <- x
y[9091 * (1:10)] <- NA
modelo <- makeARIMA(phi = 0.6, theta = 0.3, Delta = numeric())
medir("KalmanSmooth(y, ARMA(1,1) 0.6/0.3), 10 missing", 5, KalmanSmooth(y, modelo))
