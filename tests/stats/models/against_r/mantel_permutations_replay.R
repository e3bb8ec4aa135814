# Replays the Mantel test's relabellings in R: the program's uniform generator
# (seed := seed * 134775813 + 1 mod 2^32, an integer below n is floor(seed * n / 2^32)), two
# objects drawn per exchange (the first, then the second), 1000 accumulated exchanges of rows
# and columns of matrix j per pair i < j, the statistic summed over the pairs valid in both
# matrices. Prints the count of statistics at least as large as the observed one, per pair.
#   Rscript mantel_permutations_replay.R <stacked matrices, tab-separated, NA for blanks> <seed>
args <- commandArgs(TRUE)
datos <- as.matrix(read.table(args[1], sep = "\t", na.strings = "NA"))
semilla <- as.numeric(args[2])
datos <- datos[rowSums(!is.na(datos)) > 0, , drop = FALSE]
p <- ncol(datos)
k <- nrow(datos) %/% p
stopifnot(k * p == nrow(datos))

completar <- function(m) {
  for (a in 1:p) for (b in 1:p) if (!is.na(m[a, b])) m[b, a] <- m[a, b] else m[a, b] <- m[b, a]
  m
}
matrices <- lapply(1:k, function(w) completar(datos[((w - 1) * p + 1):(w * p), , drop = FALSE]))
momentos <- lapply(matrices, function(m) {
  x <- m[upper.tri(m)]
  c(mean(x, na.rm = TRUE), sd(x, na.rm = TRUE))
})
estadistico <- function(X, Y, mx, my) {
  x <- X[upper.tri(X)]
  y <- Y[upper.tri(Y)]
  ok <- !is.na(x) & !is.na(y)
  sum(((x[ok] - mx[1]) / mx[2]) * ((y[ok] - my[1]) / my[2])) / (sum(ok) - 1)
}
# seed * 134775813 split in 16-bit halves so that every product stays exact in a double.
avanzar <- function() {
  alto <- semilla %/% 65536
  bajo <- semilla %% 65536
  semilla <<- (((alto * 134775813) %% 65536) * 65536 + bajo * 134775813 + 1) %% 4294967296
}
entero <- function(n) {
  avanzar()
  floor(semilla * n / 4294967296)
}

cuentas <- c()
for (i in 1:(k - 1)) for (j in (i + 1):k) {
  X <- matrices[[j]]
  Y <- matrices[[i]]
  Z <- estadistico(X, Y, momentos[[j]], momentos[[i]])
  W <- X
  cuenta <- 0
  for (r in 1:1000) {
    a <- entero(p) + 1
    b <- entero(p) + 1
    W[c(a, b), ] <- W[c(b, a), ]
    W[, c(a, b)] <- W[, c(b, a)]
    if (estadistico(W, Y, momentos[[j]], momentos[[i]]) >= Z) cuenta <- cuenta + 1
  }
  cuentas <- c(cuentas, cuenta)
}
cat("counts", cuentas, "\n")
