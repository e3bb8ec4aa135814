# R's time for bench/distance_outputs_bench.cpp, which runs this script after its own timings,
# on the benchmark's data: record i, column j, ((i mod 10) 37 + 11 j) mod 17 plus
# ((7919 i + 104729 j) mod 1000003) / 1000003 * 2. The data frame of the 1,999,000 pairs of
# 2,000 records with their Euclidean and Manhattan distances over 10 columns; vegan::mantel
# (999 permutations) for each pair of the three 500 x 500 matrices of Euclidean distances
# between the first 500 records over columns w .. w + 2.
#   Rscript bench/distance_outputs_bench.R
suppressMessages(library(vegan))
datos <- function(n, p) {
  i <- as.numeric(1:n)
  sapply(1:p, function(j) ((i %% 10) * 37 + j * 11) %% 17 + ((i * 7919 + j * 104729) %% 1000003) / 1000003 * 2)
}
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("R %-62s %8.2f s elapsed %8.2f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
  flush(stdout())
}

x <- datos(2000, 10)
medir("pairs of 2,000 records: dist twice and the data frame", {
  n <- nrow(x)
  # dist's order: column c of the lower triangle, rows c + 1 .. n.
  j <- rep(1:(n - 1), (n - 1):1)
  i <- j + sequence((n - 1):1)
  pares <- data.frame(i = j, j = i, euclidea = as.vector(dist(x)),
                      manhattan = as.vector(dist(x, "manhattan")))
})
cat(sprintf("R pairs %d\n", nrow(pares)))

y <- datos(500, 5)
m <- lapply(1:3, function(w) as.dist(as.matrix(dist(y[, w:(w + 2)]))))
set.seed(157)
medir("vegan::mantel, 999 permutations, three pairs of 500 x 500", {
  for (a in 1:2) for (b in (a + 1):3) r <- mantel(m[[a]], m[[b]], permutations = 999)
})
