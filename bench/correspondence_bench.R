# R's time for bench/correspondence_bench.cpp, which runs this script after its own timings,
# on the benchmark's data: record i, variable j of k_j = 10, 8, 6, 5, 4 categories, the text
# "c" followed by (h_1 + h_j) mod k_j with h_j = ((7919 i + 104729 j) mod 1000003) mod 3 +
# (i mod k_j). The simple analysis: table() of v1 and v2 and the svd of the standardised
# residuals; the multiple one: table() of every pair of the five assembled into the Burt
# table, and the svd of its standardised residuals.
#   Rscript bench/correspondence_bench.R
k <- c(10, 8, 6, 5, 4)
i <- as.numeric(1:1e6)
h <- function(v) ((7919 * i + 104729 * v) %% 1000003) %% 3 + i %% k[v]
datos <- as.data.frame(lapply(1:5, function(j) factor(paste0("c", (h(1) + h(j)) %% k[j]))))
names(datos) <- paste0("v", 1:5)
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("R %-62s %8.3f s elapsed %8.3f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
  flush(stdout())
}
ca <- function(x) {
  P <- x / sum(x)
  r <- rowSums(P)
  cc <- colSums(P)
  svd((P - r %o% cc) / sqrt(r %o% cc))
}
medir("table(v1, v2) and the svd, 1e6 records, 10 x 8",
      s <- ca(unclass(table(datos$v1, datos$v2))))
medir("table() of the 25 pairs of 5 variables into the Burt table and the svd",
      s <- ca(do.call(rbind, lapply(1:5, function(a)
        do.call(cbind, lapply(1:5, function(b) unclass(table(datos[[a]], datos[[b]]))))))))
cat(sprintf("R first singular value of the Burt table %.6f\n", s$d[1]))
