# Writes two_proportions_reference.h: R's two-sided p-values for two proportions. Equal
# sizes: fisher.test. Unequal sizes: the sum of the hypergeometric probabilities of every
# table whose difference of proportions is at least the observed one (fisher.test orders
# tables by probability instead). Large samples: the unpooled normal approximation. Run
# from this folder:
#   Rscript two_proportions_reference.R
num <- function(v) sprintf("%.17g", v)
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
lineas <- c(
  "// Made by two_proportions_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_proporciones {",
  "",
  paste0("inline constexpr double Fisher0de4y4de4 = ", num(fisher(0, 4, 4, 4)), ";"),
  paste0("inline constexpr double Fisher3de10y8de10 = ", num(fisher(3, 10, 8, 10)), ";"),
  paste0("inline constexpr double Fisher0de3y3de3 = ", num(fisher(0, 3, 3, 3)), ";"),
  paste0("inline constexpr double Fisher0de3y2de7 = ", num(fisher(0, 3, 2, 7)), ";"),
  paste0("inline constexpr double Diferencia0de3y2de7 = ", num(por_diferencia(0, 3, 2, 7)), ";"),
  paste0("inline constexpr double Diferencia0de3y3de6 = ", num(por_diferencia(0, 3, 3, 6)), ";"),
  paste0("inline constexpr double Diferencia5000de10000y10150de20000 = ",
         num(por_diferencia(5000, 10000, 10150, 20000)), ";"),
  paste0("inline constexpr double Normal5001y5200de10001 = ", num(normal(5001, 10001, 5200, 10001)), ";"),
  "",
  "}  // namespace corvana::prueba::referencia_proporciones")
writeLines(lineas, "two_proportions_reference.h")
