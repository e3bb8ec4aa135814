# R's time for bench/hierarchical_clustering_bench.cpp on the same data: dist and hclust of
# 5,000 x 20 under every linkage (squared distances for median, centroid and ward.D), the
# cophenetic correlation of the average tree, and 10,000 trees of 50 one-column objects.
#   Rscript bench/hierarchical_clustering_bench.R
valor <- function(i, j) ((i * 7919 + j * 104729 + i * j * 31) %% 1000003) / 100
X <- outer(1:5000, 1:20, valor)
# Elapsed and processor time, as the benchmark library reports Time and CPU.
medir <- function(nombre, expr) {
  t <- system.time(expr)
  cat(sprintf("%-28s %8.3f s elapsed %8.3f s cpu\n", nombre, t[["elapsed"]],
              t[["user.self"]] + t[["sys.self"]]))
}
medir("dist", d <- dist(X))
d2 <- d^2
for (m in c("single", "complete", "average", "mcquitty"))
  medir(paste("hclust", m), h <- hclust(d, m))
for (m in c("median", "centroid", "ward.D"))
  medir(paste("hclust", m, "(squared)"), h <- hclust(d2, m))
h <- hclust(d, "average")
medir("cor(cophenetic(h), d)", r <- cor(cophenetic(h), d))
medias <- valor(1:(50 * 10000), 1)
medir("10000 trees of 50", for (t in 0:9999) {
  x <- medias[t * 50 + 1:50]
  raiz <- hclust(dist(x), "average")$height[49]
})
