# R's time for bench/histogram_bench.cpp, which runs this script after its own timings, on
# the same 1,000,000 values: y_i = round(10 + 4 (u_i(7919) + u_i(15485863) - 1), 2) with
# u_i(p) = ((i p) mod 1000003 + 0.5) / 1000003. hist() with the 19 classes of the program
# over the data's range; density() is a kernel estimate, timed for scale only.
#   Rscript bench/histogram_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
medir <- function(nombre, veces, expr) {
  expr <- substitute(expr)
  t <- system.time(for (r in 1:veces) eval(expr, parent.frame()))
  cat(sprintf("R %-70s %9.1f ms cpu %9.1f ms real (mean of %d)\n", nombre,
              1000 * (t[["user.self"]] + t[["sys.self"]]) / veces,
              1000 * t[["elapsed"]] / veces, veces))
}
n <- 1e6
y <- round(10 + 4 * (u(n, 7919) + u(n, 15485863) - 1), 2)
k <- 19; d <- diff(range(y)) / k
medir("hist(y, breaks = min(y) + d * (0:19), plot = FALSE), 1,000,000 values", 10,
      hist(y, breaks = min(y) + d * (0:k), right = TRUE, include.lowest = TRUE, plot = FALSE))
medir("density(y), 1,000,000 values (a kernel estimate, for scale only)", 5, density(y))
