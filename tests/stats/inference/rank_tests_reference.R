# Writes rank_tests_reference.h: R's values for the runs test and the Wilcoxon-Mann-Whitney
# test on the samples the tests use. Exact distributions come from enumerating every
# arrangement with combn. Run from this folder:
#   Rscript rank_tests_reference.R
num <- function(v) sprintf("%.17g", v)
rachas <- function(s) 1 + sum(s[-1] != s[-length(s)])

# Runs of every arrangement of n1 elements of one kind and n2 of the other.
distribucion_rachas <- function(n1, n2) {
  n <- n1 + n2
  r <- apply(combn(n, n1), 2, function(pos) { s <- rep(0, n); s[pos] <- 1; rachas(s) })
  sapply(0:n, function(k) mean(r == k))
}
d54 <- distribucion_rachas(5, 4)
d55 <- distribucion_rachas(5, 5)
d44 <- distribucion_rachas(4, 4)
dos_colas <- function(d, r) min(1, 2 * min(sum(d[1:(r + 1)]), sum(d[(r + 1):length(d)])))

# P(R <= r) for classes of 30 and 30 from the counts of arrangements with k runs.
p_rachas <- function(n1, n2, r) {
  cuenta <- function(k) {
    if (k %% 2 == 0) { j <- k / 2; 2 * choose(n1 - 1, j - 1) * choose(n2 - 1, j - 1) }
    else { j <- (k - 1) / 2; choose(n1 - 1, j) * choose(n2 - 1, j - 1) + choose(n1 - 1, j - 1) * choose(n2 - 1, j) }
  }
  sum(sapply(2:r, cuenta)) / choose(n1 + n2, n1)
}
# Alternating 30 + 30 but for one block: 0 1 0 1 ... with the first 10 zeros together.
s3030 <- c(rep(0, 10), rep(c(1, 0), 20), rep(1, 10))
r3030 <- rachas(s3030)
p3030 <- p_rachas(30, 30, r3030)
# 31 ones and 5 zeros: the zeros at the end, so nn1 (the last value's class) is 5.
s315 <- c(rep(1, 31), rep(0, 5))
normal <- function(s) {
  n1 <- sum(s == s[length(s)]); n2 <- length(s) - n1; N <- n1 + n2
  m <- 2 * n1 * n2 / N + 1
  sd <- sqrt(2 * n1 * n2 * (2 * n1 * n2 - n1 - n2) / (N^2 * (N - 1)))
  z <- abs(rachas(s) - m) / sd
  c(m, z, 2 * (1 - pnorm(min(z, 10))))
}
n315 <- normal(s315)

# Wilcoxon-Mann-Whitney: R's two-sided p, exact and normal without continuity correction.
x1 <- c(1, 2, 3); y1 <- c(4, 5, 6)
p_exacta1 <- wilcox.test(x1, y1, exact = TRUE)$p.value
p_normal1 <- wilcox.test(x1, y1, exact = FALSE, correct = FALSE)$p.value
# Ties: the exact road enumerates the mid-ranks' assignments with 2 min(pL, pH, 0.5).
x2 <- c(1, 2, 2, 3); y2 <- c(2, 3, 4, 5, 5)
rangos <- rank(c(x2, y2))
W2 <- sum(rangos[seq_along(x2)])
W_todas <- apply(combn(length(rangos), length(x2)), 2, function(i) sum(rangos[i]))
p_exacta2 <- 2 * min(mean(W_todas <= W2), mean(W_todas >= W2), 0.5)
p_normal2 <- suppressWarnings(wilcox.test(x2, y2, exact = FALSE, correct = FALSE)$p.value)
# Sizes 10 and 10 (no ties), and 5 against 3: W of the smaller sample.
x3 <- c(3.1, 4.7, 5.2, 6.8, 7.3, 8.9, 9.4, 10.6, 11.2, 12.5)
y3 <- c(5.5, 7.9, 9.9, 10.1, 12.8, 13.3, 14.6, 15.0, 16.4, 17.7)
p_normal3 <- wilcox.test(x3, y3, exact = FALSE, correct = FALSE)$p.value
x4 <- c(2.5, 3.5, 8.5, 9.5, 10.5); y4 <- c(1.5, 4.5, 6.5)
w4 <- wilcox.test(y4, x4)$statistic + length(y4) * (length(y4) + 1) / 2
p_exacta4 <- wilcox.test(x4, y4, exact = TRUE)$p.value

lineas <- c(
  "// Made by rank_tests_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_rangos {",
  "",
  "// P(R = k), k = 0 .. 9, for 5 and 4 elements, by enumeration.",
  paste0("inline constexpr double Rachas54[10] = {", paste(num(d54), collapse = ", "), "};"),
  paste0("inline constexpr double PDosColas0000011111 = ", num(dos_colas(d55, 2)), ";"),
  paste0("inline constexpr double PDosColas0101010101 = ", num(dos_colas(d55, 10)), ";"),
  paste0("inline constexpr double PDosColas01010101 = ", num(dos_colas(d44, 8)), ";"),
  paste0("inline constexpr int R3030 = ", r3030, ";"),
  paste0("inline constexpr double S3030 = ", num(p3030), ";"),
  paste0("inline constexpr double M315 = ", num(n315[1]), ";"),
  paste0("inline constexpr double Z315 = ", num(n315[2]), ";"),
  paste0("inline constexpr double P315 = ", num(n315[3]), ";"),
  paste0("inline constexpr double PCapada = ", num(2 * (1 - pnorm(10))), ";"),
  paste0("inline constexpr double WilcoxonExacta123 = ", num(p_exacta1), ";"),
  paste0("inline constexpr double WilcoxonNormal123 = ", num(p_normal1), ";"),
  paste0("inline constexpr double WilcoxonExactaEmpates = ", num(p_exacta2), ";"),
  paste0("inline constexpr double WilcoxonNormalEmpates = ", num(p_normal2), ";"),
  paste0("inline constexpr double WilcoxonNormal10y10 = ", num(p_normal3), ";"),
  paste0("inline constexpr double W5y3 = ", num(w4), ";"),
  paste0("inline constexpr double WilcoxonExacta5y3 = ", num(p_exacta4), ";"),
  "",
  "}  // namespace corvana::prueba::referencia_rangos")
writeLines(lineas, "rank_tests_reference.h")
