# Writes distance_matrix_reference.h: R's distances, similarities, correlations and grouped
# cross products on the fixtures of the distance-matrix tests (missing values included).
# Needs the R packages proxy, vegan and cluster. Run from this folder:
#   Rscript distance_matrix_reference.R
suppressMessages({ library(proxy); library(vegan); library(cluster) })
num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
# A matrix row by row.
mat <- function(nombre, m) vec(nombre, as.vector(t(m)))
# The lower triangle with the diagonal, row by row ((1,1), (2,1), (2,2), (3,1), ...).
tri <- function(nombre, m) {
  m <- as.matrix(m)
  v <- c()
  for (i in seq_len(nrow(m))) for (j in seq_len(i)) v <- c(v, m[i, j])
  vec(nombre, v)
}
salida <- c("// Made by distance_matrix_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <limits>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_distancias {", "",
            "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();", "")
add <- function(...) salida <<- c(salida, ...)

# Quantitative data, non-negative, with missing values; no constant column.
set.seed(1)
X <- matrix(round(runif(7 * 5, 0, 10), 2), 7, 5)
X[2, 3] <- NA; X[5, 1] <- NA; X[5, 4] <- NA; X[7, 2] <- NA
p <- ncol(X)
k <- outer(1:nrow(X), 1:nrow(X), Vectorize(function(i, j) sum(!is.na(X[i, ]) & !is.na(X[j, ]))))
de <- as.matrix(dist(X)); dm <- as.matrix(dist(X, "manhattan"))
add("// Rows compared; NA marks a missing value.", mat("X", X), sprintf("inline constexpr int XFilas = %d, XColumnas = %d;", nrow(X), p))
add(tri("Euclidea", de * sqrt(k / p)), tri("EuclideaCuadrado", (de * sqrt(k / p))^2),
    tri("EuclideaPromedio", de / sqrt(p)), tri("ManhattanR", dm * k / p),
    tri("ManhattanPromedio", dm / p))
bc <- as.matrix(vegdist(X, "bray", na.rm = TRUE))
add(tri("BrayCurtisR", bc), tri("BrayCurtisPromedio", bc / k))
add(tri("GowerUnoMenosS", as.matrix(daisy(X, metric = "gower"))))

# Mahalanobis on complete rows with a given covariance.
set.seed(2)
M <- matrix(round(rnorm(5 * 3), 3), 5, 3)
S <- matrix(c(2, 0.5, 0.3, 0.5, 1.5, 0.2, 0.3, 0.2, 1), 3, 3)
maha <- outer(1:5, 1:5, Vectorize(function(i, j) sqrt(mahalanobis(M[i, ], M[j, ], S))))
add(mat("M", M), mat("InversaDeS", solve(S)), tri("MahalanobisR", maha))

# Counts for the chi-square kinds.
C <- matrix(c(12, 5, 8, 20, 3, 7, 9, 15, 4, 6, 10, 11, 2, 18, 5, 9), 4, 4, byrow = TRUE)
chi <- outer(1:4, 1:4, Vectorize(function(i, j)
  if (i == j) 0 else suppressWarnings(chisq.test(rbind(C[i, ], C[j, ]), correct = FALSE)$statistic)))
pchi <- outer(1:4, 1:4, Vectorize(function(i, j)
  if (i == j) 1 else suppressWarnings(chisq.test(rbind(C[i, ], C[j, ]), correct = FALSE)$p.value)))
add(mat("Conteos", C), tri("ChiCuadradoR", chi), tri("pChiCuadradoR", pchi))

# Binary data: the similarity coefficients.
set.seed(3)
B <- matrix(rbinom(8 * 12, 1, 0.5), 8, 12)
B[, 4] <- 1  # a constant column: threshold 0, present everywhere
add(mat("B", B), sprintf("inline constexpr int BFilas = %d, BColumnas = %d;", nrow(B), ncol(B)))
metodos <- c(SimpleMatch = "simple matching", PositiveMatch = "Russel", Jaccard = "Jaccard",
             RogersTanimoto = "Tanimoto", Ochiai = "Ochiai", Dice = "Dice",
             Kulczynski1 = "Kulczynski1", Kulczynski2 = "Kulczynski2",
             Braun_Blanquet = "Braun-Blanquet", Hamman = "Hamman", CoeficientePhi = "Phi",
             YuleKendall = "Yule")
for (nm in names(metodos)) {
  s <- as.matrix(simil(B, method = metodos[[nm]]))
  diag(s) <- NA  # the diagonal is not proxy's business
  add(tri(paste0("Bin", nm), s))
}
cuenta <- function(f) outer(1:nrow(B), 1:nrow(B), Vectorize(function(i, j) f(B[i, ], B[j, ])))
a <- cuenta(function(x, y) sum(x == 1 & y == 1)); b <- cuenta(function(x, y) sum(x == 1 & y == 0))
cc <- cuenta(function(x, y) sum(x == 0 & y == 1)); d <- cuenta(function(x, y) sum(x == 0 & y == 0))
add(tri("BinAnderberg", a / (a + 2 * (b + cc))), tri("BinSokalSneath1", (a + d) / (a + d + (b + cc) / 2)),
    tri("BinSokalSneath2", (a / (a + b) + a / (a + cc) + d / (b + d) + d / (cc + d)) / 4),
    tri("BinSokalSneath3", a * d / sqrt((a + b) * (a + cc) * (b + d) * (cc + d))),
    tri("BinExcoffier", as.matrix(dist(B, "manhattan"))))

# Correlations between rows: continuous rows, tied integer rows, missing values.
set.seed(4)
R <- rbind(round(rnorm(12, 5, 2), 3), round(rnorm(12, 3, 1), 3),
           c(1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 8), c(2, 1, 3, 3, 5, 4, 6, 6, 8, 7, 9, 9),
           round(rnorm(12, 0, 1), 3))
R[1, 3] <- NA; R[2, 7] <- NA; R[5, 11] <- NA
add(mat("Rx", R), sprintf("inline constexpr int RFilas = %d, RColumnas = %d;", nrow(R), ncol(R)))
pares <- function(f) outer(1:nrow(R), 1:nrow(R), Vectorize(function(i, j) {
  ok <- !is.na(R[i, ]) & !is.na(R[j, ]); f(R[i, ok], R[j, ok]) }))
add(tri("PearsonR", pares(function(x, y) cor.test(x, y)$estimate)),
    tri("PearsonP", pares(function(x, y) cor.test(x, y)$p.value)),
    tri("ParesN", pares(function(x, y) length(x))))
empates <- function(x, y) anyDuplicated(x) > 0 || anyDuplicated(y) > 0
add(tri("SpearmanR", pares(function(x, y) cor(x, y, method = "spearman"))),
    tri("SpearmanP", pares(function(x, y) {
      r <- cor(x, y, method = "spearman")
      if (empates(x, y)) cor.test(rank(x), rank(y))$p.value
      else 2 * (1 - pnorm(sqrt(length(x) - 1) * abs(r))) })),
    tri("KendallR", pares(function(x, y) cor(x, y, method = "kendall"))),
    tri("CovarianzaR", pares(function(x, y) cov(x, y))),
    tri("SumaDeCuadradosR", pares(function(x, y) cov(x, y) * (length(x) - 1))),
    tri("ConcordanciaR", pares(function(x, y)
      2 * cov(x, y) / (var(x) + var(y) + (mean(x) - mean(y))^2))))

# Centred sums against a large common offset.
e <- c(0.12, 0.57, 0.33, 0.91, 0.05, 0.48, 0.66, 0.29, 0.74, 0.18)
f <- c(0.03, -0.05, 0.02, 0.04, -0.01, 0, 0.05, -0.04, 0.01, -0.02)
add(vec("Desplazado6", c(1e6 + e, 1e6 + e + f)), vec("Desplazado7", c(1e7 + e, 1e7 + e + f)),
    sprintf("inline constexpr double PearsonDesplazado6 = %s;", num(cor(1e6 + e, 1e6 + e + f))),
    sprintf("inline constexpr double PearsonDesplazado7 = %s;", num(cor(1e7 + e, 1e7 + e + f))))
kx <- c(1, 2, 2, 3, 4, 4, 5, 6); ky <- c(1, 3, 2, 2, 5, 4, 6, 6)
add(vec("KendallX", kx), vec("KendallY", ky),
    sprintf("inline constexpr double KendallTauB = %s;", num(cor(kx, ky, method = "kendall"))))

# Double centring of a complete Euclidean distance matrix.
D <- as.matrix(dist(M))
add(tri("DobleCentrado", D - outer(rowMeans(D), colMeans(D), "+") + mean(D)))

# Grouped statistics: 12 rows, 3 variables, groups 1..3 (four rows each).
set.seed(5)
G <- matrix(round(rnorm(12 * 3, 10, 3), 2), 12, 3)
grupo <- rep(1:3, each = 4)
sct <- crossprod(scale(G, scale = FALSE))
scc <- Reduce(`+`, lapply(1:3, function(g) crossprod(scale(G[grupo == g, ], scale = FALSE))))
scb <- sct - scc
add(mat("G", G), mat("SCT", sct), mat("SCC", scc), mat("SCB", scb), mat("RT", cov2cor(sct)),
    mat("RC", cov2cor(scc)), mat("RB", cov2cor(scb)), vec("ValoresSingulares", rev(svd(G)$d)),
    mat("MediasPorGrupo", t(sapply(1:3, function(g) colMeans(G[grupo == g, ])))))

add("", "}  // namespace corvana::prueba::referencia_distancias")
writeLines(salida, "distance_matrix_reference.h")
