# R's time for bench/pls_bench.cpp, which runs this script after its own timings, on the
# benchmark's data: record i (from 1), predictor j of 50 the value
# ((7919 i + 104729 j) mod 1000003) / 1000003 - 0.5, response k of 5 the sum over j of
# predictor j times ((j + k) mod 7 - 3) plus ((31 i + 17 k) mod 101) / 101, every column
# standardised; 10 latent variables, the blocks left uncentred.
# pls::plsr by "kernelpls" and "oscorespls" when the package is installed; otherwise the
# base-R transcriptions of the same two routines (tests/stats/ecology).
#   Rscript bench/pls_bench.R
n <- 1e5; p <- 50; m <- 5; ncomp <- 10
i <- as.numeric(1:n)
X <- sapply(1:p, function(j) ((7919 * i + 104729 * j) %% 1000003) / 1000003 - 0.5)
Y <- sapply(1:m, function(k) X %*% (((1:p + k) %% 7) - 3) + ((31 * i + 17 * k) %% 101) / 101)
X <- scale(X); Y <- scale(Y)
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("R %-62s %8.3f s elapsed %8.3f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
  flush(stdout())
}
if (requireNamespace("pls", quietly = TRUE)) {
  medir("pls::plsr kernelpls, 1e5 x 50, 5 responses, 10 latent",
        b1 <- coef(pls::plsr(Y ~ X, ncomp = ncomp, method = "kernelpls", center = FALSE)))
  medir("pls::plsr oscorespls, 1e5 x 50, 5 responses, 10 latent",
        b0 <- coef(pls::plsr(Y ~ X, ncomp = ncomp, method = "oscorespls", center = FALSE)))
} else {
  cat("R: the package pls is not installed; its two routines as written out in base R\n")
  archivo <- sub("^--file=", "", grep("^--file=", commandArgs(), value = TRUE))
  if (length(archivo) == 0) archivo <- commandArgs(trailingOnly = TRUE)[1]
  carpeta <- dirname(archivo)
  source(file.path(carpeta, "..", "tests", "stats", "ecology",
                   "partial_least_squares_routines.R"))
  medir("kernelpls in base R, 1e5 x 50, 5 responses, 10 latent", b1 <- kernel(X, Y, ncomp)$B)
  medir("oscorespls in base R, 1e5 x 50, 5 responses, 10 latent", b0 <- oscores(X, Y, ncomp)$B)
}
cat(sprintf("R B[1, 1] %.12g %.12g\n", b1[1], b0[1]))
