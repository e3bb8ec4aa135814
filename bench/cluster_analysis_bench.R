# R's time for bench/cluster_analysis_bench.cpp, which runs this script after its own timings,
# on the benchmark's data: record i, column j, ((i mod 10) 37 + 11 j) mod 17 plus
# ((7919 i + 104729 j) mod 1000003) / 1000003 * 2. cutree(hclust(dist(scale(x)), "average"), 5)
# on 5,000 x 20; kmeans(scale(x), 10, nstart = 5) on 1,000,000 x 10; the data frame of the
# 1,999,000 pairs of 2,000 groups with their distances and cophenetic distances (the average
# linkage tree made outside the timing).
#   Rscript bench/cluster_analysis_bench.R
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

x <- datos(5000, 20)
medir("cutree(hclust(dist(scale(x)), \"average\"), 5), 5,000 x 20",
      g <- cutree(hclust(dist(scale(x)), "average"), 5))

x <- datos(1e6, 10)
set.seed(157)
medir("kmeans(scale(x), 10, nstart = 5), 1e6 x 10", k <- kmeans(scale(x), 10, nstart = 5))
cat(sprintf("R tot.withinss %.6f\n", k$tot.withinss))
rm(x)

x <- datos(2000, 10)
d <- dist(scale(x))
h <- hclust(d, "average")
medir("pairs of 2,000 groups: data frame of dist and cophenetic", {
  n <- attr(d, "Size")
  q <- rep(2:n, 1:(n - 1))
  p <- sequence(1:(n - 1))
  pares <- data.frame(Gi = p, Gj = q, d = as.matrix(d)[cbind(p, q)],
                      DCofenetica = as.matrix(cophenetic(h))[cbind(p, q)])
})
cat(sprintf("R pairs %d\n", nrow(pares)))
