# R's time for bench/smoothing_run_bench.cpp, which runs this script after its own timings, on
# the same points: u_i = ((i p) mod 1000003 + 0.5) / 1000003, x = 10 u_i (p = 7919), y = sin(x)
# + u_i (p = 15485863) - 0.5. The points are ordered by x, smoothed, and the values written
# as a text column of a data frame of the same length (the table keeps its cells as texts).
# as.character of doubles only defers its strings, so every element is then read to have
# them made, as the table really holds them.
#   Rscript bench/smoothing_run_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
medir <- function(nombre, veces, expr) {
  expr <- substitute(expr)
  t <- system.time(for (r in 1:veces) eval(expr, parent.frame()))
  cat(sprintf("R %-70s %9.1f ms cpu %9.1f ms real (mean of %d)\n", nombre,
              1000 * (t[["user.self"]] + t[["sys.self"]]) / veces,
              1000 * t[["elapsed"]] / veces, veces))
}
tabla <- function(n) {
  x <- 10 * u(n, 7919)
  data.frame(x = x, y = sin(x) + u(n, 15485863) - 0.5)
}
d <- tabla(1e6)
medir("order + stats::filter(y, rep(1/3, 3), sides = 2) + text column, 1,000,000", 3, {
  o <- order(d$x)
  s <- numeric(nrow(d))
  s[o] <- stats::filter(d$y[o], rep(1 / 3, 3), sides = 2)
  d$suavizada <- as.character(s)
  invisible(sum(nchar(d$suavizada)))
})
d <- tabla(1e5)
f <- min(50 / nrow(d), 0.5)
medir(sprintf("lowess(x, y, f = %g, iter = 0, delta = 0) + text column, 100,000", f), 3, {
  o <- order(d$x)
  s <- numeric(nrow(d))
  s[o] <- lowess(d$x, d$y, f = f, iter = 0, delta = 0)$y
  d$suavizada <- as.character(s)
  invisible(sum(nchar(d$suavizada)))
})
