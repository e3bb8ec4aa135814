# Writes kruskal_wallis_reference.h: R's Kruskal-Wallis statistic and p-value for a tied
# sample of 21 values in three treatments, the exact probability of a small untied sample by
# enumerating every assignment of its ranks, and the pairwise chi-square tests of both.
# Run from this folder:
#   Rscript kruskal_wallis_reference.R
y_chico <- c(1, 2, 3, 4, 5, 6)
g_chico <- c(1, 1, 2, 2, 3, 3)
# Every assignment of the six ranks to three groups of two.
asignaciones <- function(rangos, tamanos) {
  if (length(tamanos) == 1) return(list(list(rangos)))
  out <- list()
  for (idx in combn(length(rangos), tamanos[1], simplify = FALSE))
    for (resto in asignaciones(rangos[-idx], tamanos[-1]))
      out[[length(out) + 1]] <- c(list(rangos[idx]), resto)
  out
}
h_de <- function(grupos) {
  N <- sum(lengths(grupos))
  12 / (N * (N + 1)) * sum(sapply(grupos, function(r) sum(r)^2 / length(r))) - 3 * (N + 1)
}
kt <- kruskal.test(y_chico, g_chico)
todas <- asignaciones(rank(y_chico), c(2, 2, 2))
hs <- sapply(todas, h_de)
exacta <- mean(hs >= kt$statistic - 1e-9)

# With ties the statistic of an assignment is corrected by the same factor; equal values of H
# summed in another order are counted as equal.
y_atado <- c(1, 2, 2, 3, 3, 3, 4, 5)
g_atado <- c(1, 1, 2, 2, 2, 3, 3, 3)
ka <- kruskal.test(y_atado, g_atado)
ta <- table(y_atado)
ca <- 1 - sum(ta^3 - ta) / (8^3 - 8)
ha <- sapply(asignaciones(rank(y_atado), c(2, 3, 3)), h_de) / ca
exacta_atado <- mean(ha >= ka$statistic * (1 - 1e-9))

set.seed(20261215)
y_empates <- c(round(rnorm(7, 10, 2)), round(rnorm(7, 13, 2)), round(rnorm(7, 15, 2)))
g_empates <- rep(1:3, each = 7)
ke <- kruskal.test(y_empates, g_empates)
t <- table(y_empates)
C <- 1 - sum(t^3 - t) / (21^3 - 21)

pares <- function(y, g) {
  N <- length(y); r <- rank(y); out <- character(0)
  for (i in 1:2) for (j in (i + 1):3) {
    K <- (mean(r[g == i]) - mean(r[g == j]))^2 / (N * (N + 1) / 12 * (1 / sum(g == i) + 1 / sum(g == j)))
    out <- c(out, sprintf("    {%d, %d, %.15g, %.15g},", i, j, K, 1 - pchisq(K, 1)))
  }
  out
}

# The yields of three varieties (the variedades table of the fixtures), 12 values with ties:
# 34650 assignments, enumerated; the contrast 1 1 -2 of mean ranks with the tie factor.
y_var <- c(4.5, 5, 5.5, 6, 3, 3.5, 4, 4.5, 6, 6.5, 7, 8.5)
g_var <- rep(1:3, each = 4)
kv <- kruskal.test(y_var, g_var)
tv <- table(y_var)
cv <- 1 - sum(tv^3 - tv) / (12^3 - 12)
hv <- sapply(asignaciones(rank(y_var), c(4, 4, 4)), h_de) / cv
exacta_var <- mean(hv >= kv$statistic * (1 - 1e-9))
mr <- tapply(rank(y_var), g_var, mean)
hc <- (mr[1] + mr[2] - 2 * mr[3])^2 / ((1 + 1 + 4) / 4 * 12 * 13 / 12 * cv)

writeLines(c(
  "// Made by kruskal_wallis_reference.R from R's kruskal.test, pchisq and qchisq; do not edit",
  "// by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_kruskal_wallis {",
  "",
  sprintf("inline constexpr double YEmpates[21] = {%s};", paste(y_empates, collapse = ", ")),
  "",
  sprintf("inline constexpr double HChico = %.15g;", kt$statistic),
  sprintf("inline constexpr int ConfiguracionesChico = %d;", length(todas)),
  sprintf("inline constexpr double PExactaChico = %.15g;", exacta),
  sprintf("inline constexpr double PChiCuadradoChico = %.15g;", kt$p.value),
  sprintf("inline constexpr double HAtado = %.15g;", ka$statistic),
  sprintf("inline constexpr double PExactaAtado = %.15g;", exacta_atado),
  sprintf("inline constexpr double HEmpates = %.15g;", ke$statistic),
  sprintf("inline constexpr double CEmpates = %.15g;", C),
  sprintf("inline constexpr double EkEmpates = %.15g;", ke$statistic * C),
  sprintf("inline constexpr double PEmpates = %.15g;", ke$p.value),
  sprintf("inline constexpr double Corte05 = %.15g;", qchisq(0.95, 1)),
  sprintf("inline constexpr double HVariedades = %.15g;", kv$statistic),
  sprintf("inline constexpr double CVariedades = %.15g;", cv),
  sprintf("inline constexpr double PExactaVariedades = %.15g;", exacta_var),
  sprintf("inline constexpr double HContrasteVariedades = %.15g;", hc),
  sprintf("inline constexpr double PContrasteVariedades = %.15g;", 1 - pchisq(hc, 1)),
  "",
  "struct Par {",
  "  int i, j;",
  "  double K, p;",
  "};",
  "inline constexpr Par ParesChico[3] = {", pares(y_chico, g_chico), "};",
  "inline constexpr Par ParesEmpates[3] = {", pares(y_empates, rep(1:3, each = 7)), "};",
  "inline constexpr Par ParesVariedades[3] = {", pares(y_var, g_var), "};",
  "",
  "}  // namespace corvana::prueba::referencia_kruskal_wallis"), "kruskal_wallis_reference.h")
