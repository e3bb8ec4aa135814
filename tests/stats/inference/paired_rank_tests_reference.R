# Writes paired_rank_tests_reference.h: R's values for the sign test, the Wilcoxon signed-rank
# test and the Friedman test on the samples the tests use. The resampled Wilcoxon p-values come
# from a re-implementation of the program's procedure: the pooled columns drawn with replacement
# by the program-wide linear congruential generator seeded with 3141592. Run from this folder:
#   Rscript paired_rank_tests_reference.R
num <- function(v) sprintf("%.17g", v)

# seed <- 134775813 seed + 1 (mod 2^32) in exact double arithmetic: the product is split at
# 16 bits so that no intermediate value exceeds 2^53.
siguiente <- function(s) {
  a <- 134775813
  alto <- floor(s / 65536); bajo <- s %% 65536
  ((((a * alto) %% 65536) * 65536) + a * bajo + 1) %% 4294967296
}
signed_rank <- function(d) sum(rank(abs(d))[d > 0])
p_por_muestreo <- function(x, y, B = 5000) {
  n <- length(x)
  sr <- signed_rank(x - y)
  esr <- n * (n + 1) / 4
  pool <- c(x, y)
  semilla <- 3141592
  sumas <- numeric(B)
  for (b in 1:B) {
    u <- numeric(2 * n)
    for (i in 1:(2 * n)) { semilla <- siguiente(semilla); u[i] <- semilla / 4294967296 }
    draw <- pool[trunc(u * 2 * n) + 1]
    sumas[b] <- signed_rank(draw[1:n] - draw[(n + 1):(2 * n)])
  }
  sumas <- sort(sumas)
  i <- if (any(sumas >= sr)) which(sumas >= sr)[1] else B
  j <- if (any(sumas <= sr)) max(which(sumas <= sr)) else 1
  m <- (i + j) / 2
  p <- if (sr > esr) 1 - m / B else (m - 1) / B
  min(2 * p, 1)
}

# Sign test.
p_signo_5 <- binom.test(1, 4)$p.value
p_signo_60_40 <- 2 * pnorm(-2)
p_signo_40_59 <- binom.test(40, 99)$p.value
z_signo_41_59 <- (41 - 50) / 5
p_signo_41_59 <- 2 * pnorm(z_signo_41_59)

# Wilcoxon signed-rank.
x5 <- c(1, 2, 3, 4, 0); y5 <- c(0, 0, 0, 0, 5)
p_wil_5 <- p_por_muestreo(x5, y5)
x6 <- c(x5, 7); y6 <- c(y5, 7)
p_wil_6 <- p_por_muestreo(x6, y6)
# 41 pairs without zero differences, with tied absolute differences.
x41 <- c(1:41) + 0.0
y41 <- x41 - c(rep(c(1, -1, 2, 3, -2, 1.5, 4, -0.5), 5), 2)
w41 <- wilcox.test(x41, y41, paired = TRUE, exact = FALSE, correct = FALSE)
# The first 40 of them, on the resampling road.
x40 <- x41[1:40]; y40 <- y41[1:40]
p_wil_40 <- p_por_muestreo(x40, y40)
sr_40 <- signed_rank(x40 - y40)

# Friedman: blocks in rows, treatments in columns.
m4 <- rbind(c(1, 2, 3), c(1, 2, 3), c(1, 3, 2), c(2, 1, 3))
t1 <- unname(friedman.test(m4)$statistic)
b <- 4; k <- 3
t2 <- (b - 1) * t1 / (b * (k - 1) - t1)
p_f <- 1 - pf(t2, k - 1, (b - 1) * (k - 1))
A1 <- sum(m4^2); C1 <- b * k * (k + 1)^2 / 4
gl <- (b - 1) * (k - 1)
dms <- qt(1 - 0.05 / 2, gl) * sqrt(2 * b * (A1 - C1) / gl * (1 - t1 / (b * (k - 1))))
# Ties within blocks: values, not ranks.
mt <- rbind(c(5, 5, 7), c(1, 2, 3), c(4, 6, 6), c(2, 1, 3), c(8, 9, 9))
t1t <- unname(friedman.test(mt)$statistic)
bt <- 5
t2t <- (bt - 1) * t1t / (bt * (k - 1) - t1t)
p_ft <- 1 - pf(t2t, k - 1, (bt - 1) * (k - 1))

lineas <- c(
  "// Made by paired_rank_tests_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_apareadas {",
  "",
  paste0("inline constexpr double PSigno5 = ", num(p_signo_5), ";"),
  paste0("inline constexpr double PSigno60y40 = ", num(p_signo_60_40), ";"),
  paste0("inline constexpr double PSigno40y59 = ", num(p_signo_40_59), ";"),
  paste0("inline constexpr double ZSigno41y59 = ", num(z_signo_41_59), ";"),
  paste0("inline constexpr double PSigno41y59 = ", num(p_signo_41_59), ";"),
  "// Resampled by the re-implementation of the program's procedure.",
  paste0("inline constexpr double PWilcoxon5 = ", num(p_wil_5), ";"),
  paste0("inline constexpr double PWilcoxon6 = ", num(p_wil_6), ";"),
  paste0("inline constexpr double PWilcoxon40 = ", num(p_wil_40), ";"),
  paste0("inline constexpr double SRWilcoxon40 = ", num(sr_40), ";"),
  "// wilcox.test(paired = TRUE, exact = FALSE, correct = FALSE).",
  paste0("inline constexpr double VWilcoxon41 = ", num(unname(w41$statistic)), ";"),
  paste0("inline constexpr double PWilcoxon41 = ", num(w41$p.value), ";"),
  paste0("inline constexpr double FriedmanT1 = ", num(t1), ";"),
  paste0("inline constexpr double FriedmanT2 = ", num(t2), ";"),
  paste0("inline constexpr double FriedmanP = ", num(p_f), ";"),
  paste0("inline constexpr double FriedmanDMS = ", num(dms), ";"),
  paste0("inline constexpr double FriedmanEmpatesT1 = ", num(t1t), ";"),
  paste0("inline constexpr double FriedmanEmpatesT2 = ", num(t2t), ";"),
  paste0("inline constexpr double FriedmanEmpatesP = ", num(p_ft), ";"),
  "",
  "}  // namespace corvana::prueba::referencia_apareadas")
writeLines(lineas, "paired_rank_tests_reference.h")
