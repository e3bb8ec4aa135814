# Writes contingency_statistics_reference.h: R's values for the statistics of contingency
# tables. chisq.test without continuity correction, G2 = 2 sum O log(O/E) with pchisq, the
# coefficients, kappa, phi, odds ratio and relative risk by their formulas on R's expected
# frequencies, McNemar by mcnemar.test and binom.test, the two proportions by fisher.test and
# the stratified statistics by mantelhaen.test. Run from this folder:
#   Rscript contingency_statistics_reference.R
num <- function(v) sprintf("%.17g", v)
valor <- function(nombre, v) paste0("inline constexpr double ", nombre, " = ", num(v), ";")
lista <- function(nombre, v)
  paste0("inline constexpr double ", nombre, "[] = {", paste(num(v), collapse = ", "), "};")

# The 2 x 2 table a = 10, b = 20, c = 30, d = 40.
a <- 10; b <- 20; c <- 30; d <- 40
tab <- matrix(c(a, c, b, d), 2)
N <- sum(tab)
chi <- chisq.test(tab, correct = FALSE)
E <- chi$expected
G2 <- 2 * sum(tab * log(tab / E))
kappa <- {
  po <- sum(diag(tab)) / N; pe <- sum(diag(E)) / N
  (po - pe) / (1 - pe)
}
phi <- (a * d - b * c) / sqrt((a + c) * (b + d) * (a + b) * (c + d))
or <- a * d / (b * c)
ee_or <- sqrt(1 / (a + 0.5) + 1 / (b + 0.5) + 1 / (c + 0.5) + 1 / (d + 0.5))
r1 <- a + b; r2 <- c + d
rr <- (a / r1) / (c / r2)
var_rr <- (1 - a / r1) / a + (1 - c / r2) / c
centro_rr <- log((a + 0.5) / (r1 + 0.5)) - log((c + 0.5) / (r2 + 0.5))

# A 3 x 4 table, one row and one column.
t34 <- matrix(c(3, 1, 2, 5, 6, 2, 2, 4, 7, 1, 3, 8), 3)
chi34 <- suppressWarnings(chisq.test(t34, correct = FALSE))
fila <- chisq.test(c(10, 20, 30, 40))
columna <- chisq.test(c(7, 3, 12))

# McNemar on either side of 200 records.
m201 <- matrix(c(80, 25, 12, 84), 2)

# Two 2 x 2 strata, and a 3 x 3 x 2 array.
estratos <- array(c(10, 30, 20, 40, 15, 5, 10, 20), c(2, 2, 2))
mh <- mantelhaen.test(estratos, correct = FALSE)
estratos33 <- array(c(5, 3, 2, 4, 6, 1, 2, 3, 7,
                      8, 2, 4, 3, 5, 2, 1, 4, 9), c(3, 3, 2))
mh33 <- mantelhaen.test(estratos33)

lineas <- c(
  "// Made by contingency_statistics_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_contingencia {",
  "",
  "// The 2 x 2 table a = 10, b = 20, c = 30, d = 40; expected frequencies column by column.",
  lista("Esperadas2x2", as.vector(E)),
  valor("Chi2x2", chi$statistic),
  valor("PChi2x2", chi$p.value),
  valor("G2x2", G2),
  valor("PG2x2", pchisq(G2, 1, lower.tail = FALSE)),
  valor("Cramer2x2", sqrt(chi$statistic / (N * (min(dim(tab)) - 1)))),
  valor("Pearson2x2", sqrt(chi$statistic / (N + chi$statistic))),
  valor("Kappa2x2", kappa),
  valor("Phi2x2", phi),
  valor("OddsRatio2x2", or),
  valor("LIOR2x2", exp(log(or) - 1.96 * ee_or)),
  valor("LSOR2x2", exp(log(or) + 1.96 * ee_or)),
  valor("RR2x2", rr),
  valor("LIRR2x2", exp(centro_rr - 1.96 * sqrt(var_rr))),
  valor("LSRR2x2", exp(centro_rr + 1.96 * sqrt(var_rr))),
  valor("McNemar2x2", mcnemar.test(tab, correct = FALSE)$statistic),
  valor("PMcNemar2x2", binom.test(b, b + c)$p.value),
  valor("Fisher2x2", fisher.test(tab)$p.value),
  "",
  "// The 3 x 4 table 3 5 2 1 / 1 6 4 3 / 2 2 7 8, the row 10 20 30 40, the column 7 3 12.",
  valor("Chi3x4", chi34$statistic),
  valor("Gl3x4", chi34$parameter),
  valor("PChi3x4", chi34$p.value),
  valor("ChiFila", fila$statistic),
  valor("PChiFila", fila$p.value),
  valor("ChiColumna", columna$statistic),
  valor("PChiColumna", columna$p.value),
  "",
  "// McNemar for a = 80, b = 12, c = 25 and d = 83 (200 records) or 84 (201 records).",
  valor("PMcNemar200", binom.test(12, 37)$p.value),
  valor("McNemar201", mcnemar.test(m201, correct = FALSE)$statistic),
  valor("PMcNemar201", mcnemar.test(m201, correct = FALSE)$p.value),
  valor("PMcNemarBigualC1", binom.test(1, 2)$p.value),
  valor("PMcNemarBigualC10", binom.test(10, 20)$p.value),
  "",
  "// The strata (10, 20, 30, 40) and (15, 10, 5, 20), each a b c d.",
  valor("M2CMH2x2x2", mh$statistic),
  valor("GlCMH2x2x2", mh$parameter),
  valor("PCMH2x2x2", mh$p.value),
  valor("ORMH2x2x2", mh$estimate),
  valor("LIORMH2x2x2", mh$conf.int[1]),
  valor("LSORMH2x2x2", mh$conf.int[2]),
  "",
  "// The 3 x 3 strata 5 4 2 / 3 6 3 / 2 1 7 and 8 3 1 / 2 5 4 / 4 2 9.",
  valor("M2CMH3x3x2", mh33$statistic),
  valor("GlCMH3x3x2", mh33$parameter),
  valor("PCMH3x3x2", mh33$p.value),
  "",
  "}  // namespace corvana::prueba::referencia_contingencia")
writeLines(lineas, "contingency_statistics_reference.h")
