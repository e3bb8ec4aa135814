# R's time for bench/relieff_bench.cpp, which runs this script after its own timings, on the
# benchmark's data: case i, variable j, (class of i) * ((j mod 7) / 7) plus
# ((7919 i + 104729 j) mod 1000003) / 1000003 * 2. ReliefF with one nearest other case per
# class (weight -1 own class, P(c) / (1 - P(own)) the others), the squared range-scaled
# difference, vectorised over the variables and the cases of a class.
#   Rscript bench/relieff_bench.R
datos <- function(n, p, clase) {
  i <- as.numeric(1:n)
  sapply(1:p, function(j) clase * ((j %% 7) / 7) + ((i * 7919 + j * 104729) %% 1000003) / 1000003 * 2)
}
relieff <- function(x, clase) {
  n <- nrow(x)
  d <- as.matrix(dist(x))
  diag(d) <- Inf
  codigos <- sort(unique(clase))
  P <- tabulate(match(clase, codigos)) / n
  z <- sweep(x, 2, apply(x, 2, function(v) diff(range(v))), "/")
  W <- numeric(ncol(x))
  for (k in seq_along(codigos)) {
    de <- which(clase == codigos[k])
    vecino <- de[max.col(-d[, de, drop = FALSE], ties.method = "first")]
    ph <- P[match(clase, codigos)]
    w <- ifelse(clase == codigos[k], -1, ifelse(ph < 1, P[k] / (1 - ph), 1))
    W <- W + colSums(w * (z - z[vecino, , drop = FALSE])^2)
  }
  W
}
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("R %-62s %8.2f s elapsed %8.2f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
  flush(stdout())
}
clase <- ((1:50) - 1) %/% 5 %% 10
x <- datos(50, 20000, clase)
medir("ReliefF, 20,000 genes x 50 arrays in 10 groups", w <- relieff(x, clase))
clase <- (1:5000) %% 3
x <- datos(5000, 200, clase)
medir("ReliefF, 5,000 cases x 200 variables in 3 classes", w <- relieff(x, clase))
