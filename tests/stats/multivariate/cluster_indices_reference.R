# Writes cluster_indices_reference.h: the number-of-clusters indices over cutree() of Ward's
# hierarchy of scaled USArrests on squared Euclidean distances, transcribed from their
# definitions (W, T, pseudo-F, Hartigan, the mean silhouette with alone-in-group objects at
# width 1), checked against cluster::silhouette where no group is a single object; and the gap
# and cubic clustering criterion of reference samples made from given uniform draws, which the
# header carries so the program can be fed the same ones. Base R and the cluster package. The
# data are the Arrestos set of hierarchical_clustering_reference.h. Run from this folder:
#   Rscript cluster_indices_reference.R
library(cluster)
num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
salida <- c("// Made by cluster_indices_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <limits>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_indices {", "",
            "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();", "")
add <- function(...) salida <<- c(salida, ...)

x <- scale(USArrests)
n <- nrow(x)
p <- ncol(x)
cuadrado <- function(m) as.matrix(dist(m))^2
D <- cuadrado(x)
h <- hclust(as.dist(D), method = "ward.D")

W <- function(D, g) sum(sapply(split(seq_along(g), g), function(m) sum(D[m, m]) / 2 / length(m)))
Tt <- sum(D) / 2 / n
silueta <- function(D, g) {
  s <- sapply(seq_along(g), function(i) {
    medias <- sapply(split(seq_along(g), g), function(m) {
      otros <- setdiff(m, i)
      if (length(otros) == 0) 0 else mean(D[i, otros])
    })
    propio <- as.character(g[i])
    a <- medias[[propio]]
    b <- min(medias[names(medias) != propio])
    if (max(a, b) == 0) NA else (b - a) / max(a, b)
  })
  mean(s, na.rm = TRUE)
}

MaxK <- 8
cortes <- lapply(1:MaxK, function(k) cutree(h, k))
Wk <- sapply(cortes, function(g) W(D, g))
CH <- c(sapply(2:MaxK, function(k) (n - k) * ((Tt - Wk[k]) / Wk[k]) / (k - 1)), NA)
H <- c(sapply(1:(MaxK - 1), function(k) (n - k - 1) * (Wk[k] / Wk[k + 1] - 1)), NA)
S <- c(sapply(2:MaxK, function(k) silueta(D, cortes[[k]])), NA)
for (k in 2:MaxK) {
  g <- cortes[[k]]
  if (all(table(g) > 1))
    stopifnot(isTRUE(all.equal(S[k - 1], mean(silhouette(g, as.dist(D))[, "sil_width"]),
                               tolerance = 1e-14)))
}
add(sprintf("// Positions 1..MaxK as THCluster fills them, MaxK = %d.", MaxK),
    sprintf("inline constexpr int MaxK = %d;", MaxK),
    vec("PseudoF", CH), vec("Hartigan", H), vec("Silueta", S), vec("W", Wk),
    sprintf("inline constexpr double T = %s;", num(Tt)))

# Reference samples: the centred data's principal axes (each column of V turned so that its
# entry of largest magnitude is positive), uniform scores over the scores' ranges, column by
# column, rotated back.
B <- 5
set.seed(157)
u <- runif(n * p * B)
xc <- scale(x, scale = FALSE)
V <- svd(xc)$v
for (j in 1:p) if (V[which.max(abs(V[, j])), j] < 0) V[, j] <- -V[, j]
z <- xc %*% V
mn <- apply(z, 2, min)
mx <- apply(z, 2, max)
WMuestras <- function(g) {
  pos <- 0
  sapply(1:B, function(l) {
    Z <- matrix(0, n, p)
    for (c in 1:p) {
      Z[, c] <- mn[c] + u[pos + 1:n] * (mx[c] - mn[c])
      pos <<- pos + n
    }
    W(cuadrado(Z %*% t(V)), g)
  })
}
gap <- function(k) {
  L <- log(WMuestras(cortes[[k]]))
  c(mean(L) - log(Wk[k]), sd(L) * sqrt(1 + 1 / B))
}
ccc <- function(k) {
  R2 <- (Tt - Wk[k]) / Tt
  E <- mean((Tt - WMuestras(cortes[[k]])) / Tt)
  log((1 - E) / (1 - R2)) * sqrt(n * (k - 1) / 2) / (E + 0.001)
}
add(sprintf("// B = %d samples from these draws, each index starting from the first.", B),
    sprintf("inline constexpr int B = %d;", B), vec("Uniformes", u),
    "// The gap and s at k = 1 and 3, the cubic clustering criterion at k = 3.",
    vec("GapK1", gap(1)), vec("GapK3", gap(3)),
    sprintf("inline constexpr double CCCK3 = %s;", num(ccc(3))))

add("", "}  // namespace corvana::prueba::referencia_indices")
writeLines(salida, "cluster_indices_reference.h")
