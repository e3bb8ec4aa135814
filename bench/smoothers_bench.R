# R's time for bench/smoothers_bench.cpp, which runs this script after its own timings, on
# the same points: u_i = ((i p) mod 1000003 + 0.5) / 1000003; 10,000 points with x = 10 u_i
# (p = 7919) and y = sin(x) + u_i (p = 15485863) - 0.5 for lowess and loess; 1,000,000 points
# in X order (x = i, y = sin(10 i / n) + u_i - 0.5) for runmed and filter, and unordered
# (as the 10,000) for the cubic lm.
#   Rscript bench/smoothers_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
medir <- function(nombre, veces, expr) {
  expr <- substitute(expr)
  t <- system.time(for (r in 1:veces) eval(expr, parent.frame()))
  cat(sprintf("R %-70s %9.1f ms cpu %9.1f ms real (mean of %d)\n", nombre,
              1000 * (t[["user.self"]] + t[["sys.self"]]) / veces,
              1000 * t[["elapsed"]] / veces, veces))
}
x <- 10 * u(1e4, 7919)
y <- sin(x) + u(1e4, 15485863) - 0.5
for (f in c(0.005, 0.5)) {
  medir(sprintf("lowess(x, y, f = %g, iter = 0, delta = 0), 10,000 points", f), 5,
        lowess(x, y, f, iter = 0, delta = 0))
  medir(sprintf("loess(span = %g, degree = 1, gaussian, surface = \"direct\")", f), 3,
        loess(y ~ x, span = f, degree = 1, family = "gaussian",
              control = loess.control(surface = "direct")))
}
n <- 1e6
y <- sin(10 * (1:n) / n) + u(n, 15485863) - 0.5
medir("runmed(y, 5, endrule = \"keep\"), 1,000,000 points", 5, runmed(y, 5, endrule = "keep"))
medir("stats::filter(y, rep(1/5, 5), sides = 2), 1,000,000 points", 5,
      stats::filter(y, rep(1 / 5, 5), sides = 2))
x <- 10 * u(n, 7919)
y <- sin(x) + u(n, 15485863) - 0.5
medir("lm(y ~ poly(x, 3, raw = TRUE)), 1,000,000 points", 3, lm(y ~ poly(x, 3, raw = TRUE)))
