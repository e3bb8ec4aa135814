# Writes two_sample_location_reference.h: R's values for the two-sample Kolmogorov-Smirnov,
# van der Waerden, Bell-Doksum and median tests on the samples the tests use. Needs the coin
# package. Run from this folder:
#   Rscript two_sample_location_reference.R
suppressPackageStartupMessages(library(coin))
num <- function(v) sprintf("%.17g", v)
lista <- function(v) paste0("{", paste(num(v), collapse = ", "), "}")
grupos <- function(x, y) factor(rep(c("a", "b"), c(length(x), length(y))))

# Kolmogorov-Smirnov: D on tie-free samples, on tied samples and on a five-point scale.
ks <- function(x, y) unname(suppressWarnings(ks.test(x, y))$statistic)
escala1 <- rep(1:5, c(5, 10, 20, 10, 5))
escala2 <- rep(1:5, c(8, 12, 15, 10, 5))
mezcla1 <- c(1, 2, 2, 3, 5, 7)
mezcla2 <- c(2, 3, 3, 4, 6, 8, 9)

# van der Waerden: the asymptotic normal-scores test; with ties, the positions' scores
# averaged within each run of equal values, as the response of the scalar independence test.
vw <- function(x, y) {
  d <- data.frame(v = c(x, y), g = grupos(x, y))
  t <- normal_test(v ~ g, data = d, distribution = "asymptotic")
  c(statistic(t), pvalue(t))
}
vw_empates <- function(x, y) {
  v <- c(x, y)
  N <- length(v)
  q <- qnorm(seq_len(N) / (N + 1))
  orden <- sort(v)
  s <- sapply(v, function(w) mean(q[orden == w]))
  t <- independence_test(s ~ g, data = data.frame(s = s, g = grupos(x, y)), teststat = "scalar")
  c(statistic(t), pvalue(t))
}
vw12 <- vw(c(1, 2), c(3, 4))
puntuaciones12 <- qnorm((1:4) / 5)
vwx <- c(3.1, 4.7, 5.2, 6.8, 7.3)
vwy <- c(5.5, 7.9, 9.9)
vw53 <- vw(vwx, vwy)
vw_escala <- vw_empates(escala1, escala2)

# Bell-Doksum: the program-wide generator re-implemented (seed <- 134775813 seed + 1 mod 2^32,
# exact in doubles by halves), its draws through qnorm, sorted and given by rank; then the
# pooled t test on the scores.
siguiente <- function(s) {
  a <- 134775813
  alto <- s %/% 65536
  bajo <- s %% 65536
  ((a * alto) %% 65536 * 65536 + a * bajo + 1) %% 2^32
}
semilla <- 20260417
bdx <- c(3.1, 4.7, 5.2, 6.8, 7.3)
bdy <- c(5.5, 7.9, 9.9, 10.1)
u <- numeric(length(bdx) + length(bdy))
s <- semilla
for (i in seq_along(u)) { s <- siguiente(s); u[i] <- s / 2^32 }
z <- sort(qnorm(u))
rangos <- rank(c(bdx, bdy))
bd1 <- z[rangos[seq_along(bdx)]]
bd2 <- z[rangos[-seq_along(bdx)]]
bdt <- t.test(bd1, bd2, var.equal = TRUE)

# Median test: fisher.test on equal sizes, the unpooled normal approximation on large
# samples, the difference enumeration of the two-proportion test on unequal sizes.
fisher <- function(x1, n1, x2, n2) fisher.test(matrix(c(x1, n1 - x1, x2, n2 - x2), 2))$p.value
por_diferencia <- function(x1, n1, x2, n2) {
  t <- x1 + x2
  i <- max(0, t - n2):min(t, n1)
  d <- abs(i / n1 - (t - i) / n2)
  min(1, sum(dhyper(i, t, n1 + n2 - t, n1)[d >= abs(x1 / n1 - x2 / n2) - 1e-7]))
}
normal <- function(x1, n1, x2, n2) {
  p1 <- x1 / n1; p2 <- x2 / n2
  2 * pnorm(-abs((p1 - p2) / sqrt(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2)))
}
encima <- function(x, y) { m <- median(c(x, y)); c(m, sum(x > m), sum(y > m)) }
grande1 <- 1:101
grande2 <- (1:101) + 30
e101 <- encima(grande1, grande2)
e100 <- encima(grande1, grande2[1:100])

lineas <- c(
  "// Made by two_sample_location_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_posicion {",
  "",
  paste0("inline constexpr double KS123y456 = ", num(ks(1:3, 4:6)), ";"),
  paste0("inline constexpr double KS50y50 = ", num(ks(1:50, (1:50) + 16.5)), ";"),
  paste0("inline constexpr double KSEscala = ", num(ks(escala1, escala2)), ";"),
  paste0("inline constexpr double KSMezcla = ", num(ks(mezcla1, mezcla2)), ";"),
  paste0("inline constexpr double VWPuntuaciones12y34[4] = ", lista(puntuaciones12), ";"),
  paste0("inline constexpr double VWT12y34 = ", num(vw12[1]), ";"),
  paste0("inline constexpr double VWP12y34 = ", num(vw12[2]), ";"),
  "// Statistic of the first group (five values); the test standardises the smaller group's.",
  paste0("inline constexpr double VWT5y3 = ", num(vw53[1]), ";"),
  paste0("inline constexpr double VWP5y3 = ", num(vw53[2]), ";"),
  paste0("inline constexpr double VWTEscala = ", num(vw_escala[1]), ";"),
  paste0("inline constexpr double VWPEscala = ", num(vw_escala[2]), ";"),
  paste0("inline constexpr unsigned BDSemilla = ", semilla, "u;"),
  paste0("inline constexpr double BDPuntuaciones[9] = ", lista(z), ";"),
  paste0("inline constexpr double BDT = ", num(unname(bdt$statistic)), ";"),
  paste0("inline constexpr double BDP = ", num(bdt$p.value), ";"),
  paste0("inline constexpr double BDZs1 = ", num(sum(bd1)), ";"),
  paste0("inline constexpr double BDZs2 = ", num(sum(bd2)), ";"),
  paste0("inline constexpr double Mediana1234y5678 = ", num(fisher(0, 4, 4, 4)), ";"),
  paste0("inline constexpr double MedianaEmpatada = ", num(fisher(0, 4, 2, 4)), ";"),
  paste0("inline constexpr double Mediana101y101[4] = ",
         lista(c(e101, normal(e101[2], 101, e101[3], 101))), ";"),
  paste0("inline constexpr double Mediana101y100[4] = ",
         lista(c(e100, por_diferencia(e100[2], 101, e100[3], 100))), ";"),
  "",
  "}  // namespace corvana::prueba::referencia_posicion")
writeLines(lineas, "two_sample_location_reference.h")
