# R's time for bench/kmeans_bench.cpp, which runs this script after its own timings, on the
# benchmark's data: object i, column j, ((i mod 10) 37 + 11 j) mod 17 plus
# ((7919 i + 104729 j) mod 1000003) / 1000003 * 2. kmeans(x, 10, nstart = 5) on 1,000,000
# objects; silhouettes of a ten-group partition of 5,000 objects; the average-linkage tree of
# 5,000 objects drawn into a 1600 x 1000 PNG; cluster::clusGap of 2,000 objects over the cuts
# of their tree (the cut's membership kept for the reference samples, as the program keeps
# it), K.max = 11, B = 50.
#   Rscript bench/kmeans_bench.R
suppressMessages(library(cluster))
datos <- function(n) {
  i <- as.numeric(1:n)
  sapply(1:10, function(j) ((i %% 10) * 37 + j * 11) %% 17 + ((i * 7919 + j * 104729) %% 1000003) / 1000003 * 2)
}
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("R %-58s %8.2f s elapsed %8.2f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
  flush(stdout())
}

x <- datos(1e6)
set.seed(157)
medir("kmeans(x, 10, nstart = 5), 1e6 x 10", k <- kmeans(x, 10, nstart = 5))
cat(sprintf("R tot.withinss %.6f\n", k$tot.withinss))
rm(x)

x <- datos(5000)
d <- dist(x)
set.seed(157)
grupos <- kmeans(x, 10, nstart = 5)$cluster
medir("silhouette(cluster, dist), 5,000 objects", s <- silhouette(grupos, d))
h <- hclust(d, "average")
f <- tempfile(fileext = ".png")
medir("plot(hclust(average)), 5,000 leaves, 1600 x 1000 PNG", {
  png(f, 1600, 1000, type = "cairo"); plot(h, labels = FALSE); dev.off()
})
unlink(f)

x <- datos(2000)
h <- hclust(dist(x), "average")
set.seed(157)
medir("clusGap(cuts of the tree), 2,000 objects, K.max 11, B 50",
      g <- clusGap(x, function(x, k) list(cluster = cutree(h, k)), K.max = 11, B = 50,
                   verbose = FALSE))
