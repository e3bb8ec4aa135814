# The nine diversity indices of an abundance vector's valid elements, in table order: richness,
# Shannon and the two Simpson forms from vegan, the others from their formulas. Sourced by
# diversity_indices_reference.R and by the bootstrap check run in R.
suppressMessages(library(vegan))

# Round half to even, as R's round does.
chao <- function(x) {
  r <- length(x); k <- round(x)
  F1 <- sum(k == 1); F2 <- sum(k == 2)
  if (F2 > 0) r + F1^2 / (2 * F2) else NA
}
mcintosh <- function(x) {
  N <- sum(x); d <- N - sqrt(N)
  if (d > 0) (N - sqrt(sum(x^2))) / d else NA
}
kempton <- function(x) {
  if (length(x) == 0) return(NA)
  v <- sort(unique(x)); cuenta <- as.vector(table(factor(x, levels = v)))
  acumulada <- cumsum(cuenta); n <- length(x)
  q1 <- round(0.25 * n); q3 <- round(0.75 * n); k <- length(v)
  inf <- which(acumulada >= q1)[1]; if (is.na(inf)) inf <- k
  if (inf == k) return(NA)
  sup <- inf + which(acumulada[(inf + 1):k] >= q3)[1]; if (is.na(sup)) sup <- k
  R1 <- round(v[inf]); R2 <- round(v[sup])
  if (R1 <= 0 || log(R2 / R1) <= 0) return(NA)
  M <- if (sup - inf > 1) sum(cuenta[(inf + 1):(sup - 1)]) else 0
  (cuenta[inf] / 2 + M + cuenta[sup] / 2) / log(R2 / R1)
}
bulla <- function(x) {
  N <- sum(x); r <- length(x)
  if (!(N > 0) || r <= 1) return(NA)
  O <- sum(pmin(x / N, 1 / r))
  (O * r - 1) / (r - 1)
}
# x: the valid elements of the vector (a missing species is left out).
indices <- function(x) {
  N <- sum(x)
  c(riqueza = vegan::specnumber(x),
    chao = chao(x),
    shannon = if (N > 0) vegan::diversity(x, "shannon") else NA,
    # simpson.unb takes counts only; other abundances by the same sum.
    simpson = if (!(N * (N - 1) > 0)) NA else if (all(x == round(x)))
      1 - suppressWarnings(vegan::simpson.unb(x)) else sum(x * (x - 1)) / (N * (N - 1)),
    dominancia = if (N > 0) 1 - vegan::diversity(x, "simpson") else NA,
    mcintosh = mcintosh(x),
    berger = if (N > 0) max(x) / N else NA,
    kempton = kempton(x),
    bulla = bulla(x))
}
