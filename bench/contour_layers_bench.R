# R's time for bench/contour_layers_bench.cpp, which runs this script after its own timings,
# on the same points: u_i = ((i p) mod 1000003 + 0.5) / 1000003, x = u_i (p = 7919) and
# y = u_i (p = 15485863) for 100,000 points; 10,000 points on the unit circle at 2 pi i / n.
# The layers: chull again on the points that the layers before left.
#   Rscript bench/contour_layers_bench.R
u <- function(n, p) ((as.numeric(1:n) * p) %% 1000003 + 0.5) / 1000003
medir <- function(nombre, veces, expr) {
  expr <- substitute(expr)
  t <- system.time(for (r in 1:veces) eval(expr, parent.frame()))
  cat(sprintf("R %-60s %9.1f ms cpu %9.1f ms real (mean of %d)\n", nombre,
              1000 * (t[["user.self"]] + t[["sys.self"]]) / veces,
              1000 * t[["elapsed"]] / veces, veces))
}
capas <- function(x, y, k) {
  quedan <- seq_along(x)
  for (capa in 1:k) {
    h <- chull(x[quedan], y[quedan])
    quedan <- quedan[-h]
  }
  length(quedan)
}
n <- 1e5
x <- u(n, 7919)
y <- u(n, 15485863)
medir("chull, 100,000 points", 20, chull(x, y))
medir("chull peeled 10 times, 100,000 points", 5, capas(x, y, 10))
m <- 1e4
a <- 2 * pi * (1:m) / m
medir("chull, 10,000 points on a circle", 50, chull(cos(a), sin(a)))
