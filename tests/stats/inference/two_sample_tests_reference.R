# Writes two_sample_tests_reference.h: R's independent-samples t test (pooled variances, and
# the separate-variance statistic with p and limits on the integer degrees of freedom given
# by n + 1 and - 2), the homogeneity p and the F test for two variances, on small groups.
# Run from this folder:
#   Rscript two_sample_tests_reference.R
grupos <- list(
  parecidas = list(x = c(12.1, 14.3, 13.8, 15.2, 11.9, 13.4, 12.7),
                   y = c(10.2, 11.8, 12.5, 10.9, 11.1, 12.0)),
  distintas = list(x = c(3.1, 9.8, 15.2, 1.4, 22.7, 7.5, 12.9, 18.3),
                   y = c(8.1, 8.4, 7.9, 8.2, 8.0)),
  izquierda = list(x = c(5.2, 4.9, 5.8, 5.1, 4.4),
                   y = c(6.3, 5.9, 7.1, 6.6, 6.0, 6.8, 7.4)),
  un_valor = list(x = 10, y = 1:5),
  una_constante = list(x = c(4, 4, 4, 4), y = c(1.5, 2.5, 3.1, 2.2, 2.9)),
  gl_minimo = list(x = c(0, 10), y = c(5, 5.001, 5.002, 5.003)))
alternativas <- c("two.sided", "greater", "less")
niveles <- c(90, 95)

gl_separadas <- function(x, y) {
  a1 <- var(x) / length(x); a2 <- var(y) / length(y)
  max(trunc((a1 + a2)^2 / (a1^2 / (length(x) + 1) + a2^2 / (length(y) + 1)) - 2), 1)
}

num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
lineas <- c(
  "// Made by two_sample_tests_reference.R from R's own functions; do not edit by hand.",
  "#pragma once", "", "#include <limits>", "#include <vector>", "",
  "namespace corvana::prueba::referencia_dos_muestras {", "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();", "",
  "struct Datos {", "  const char* nombre;", "  std::vector<double> x, y;", "};", "",
  "// One test of one case: hypothesis 0 two-sided, 1 greater, 2 less; NA for a limit the",
  "// hypothesis does not give.",
  "struct PruebaT {", "  int caso, hipotesis, nivel;", "  bool separadas;",
  "  double T; int gl; double p, LI, LS, pHomVar;", "};", "",
  "struct PruebaF {", "  int caso, hipotesis;", "  double F, p;", "};", "")
lineas <- c(lineas, "inline const std::vector<Datos> Casos = {")
for (k in seq_along(grupos)) {
  g <- grupos[[k]]
  lineas <- c(lineas, sprintf("    {\"%s\", {%s}, {%s}},", names(grupos)[k],
                              paste(num(g$x), collapse = ", "), paste(num(g$y), collapse = ", ")))
}
lineas <- c(lineas, "};", "", "inline const std::vector<PruebaT> PruebasT = {")
for (k in seq_along(grupos)) {
  x <- grupos[[k]]$x; y <- grupos[[k]]$y
  validas <- length(x) >= 2 && length(y) >= 2
  ph <- if (validas) var.test(x, y)$p.value else NA
  separadas <- validas && ph <= 0.05
  for (h in seq_along(alternativas)) for (nivel in niveles) {
    alt <- alternativas[h]
    if (!separadas) {
      t <- t.test(x, y, var.equal = TRUE, alternative = alt, conf.level = nivel / 100)
      Tv <- t$statistic; gl <- t$parameter; p <- t$p.value; ci <- t$conf.int
    } else {
      Tv <- t.test(x, y, var.equal = FALSE)$statistic
      gl <- gl_separadas(x, y)
      se <- sqrt(var(x) / length(x) + var(y) / length(y))
      d <- mean(x) - mean(y)
      cc <- if (alt == "two.sided") 1 - (1 - nivel / 100) / 2 else nivel / 100
      hq <- se * qt(cc, gl)
      p <- switch(alt, two.sided = 2 * pt(-abs(Tv), gl), greater = pt(-Tv, gl), less = pt(Tv, gl))
      ci <- switch(alt, two.sided = c(d - hq, d + hq), greater = c(d - hq, Inf), less = c(-Inf, d + hq))
    }
    ci[!is.finite(ci)] <- NA
    lineas <- c(lineas, sprintf("    {%d, %d, %d, %s, %s, %d, %s, %s, %s, %s},", k - 1, h - 1, nivel,
                                tolower(separadas), num(Tv), as.integer(gl), num(p), num(ci[1]),
                                num(ci[2]), num(ph)))
  }
}
lineas <- c(lineas, "};", "", "inline const std::vector<PruebaF> PruebasF = {")
for (k in seq_along(grupos)) {
  x <- grupos[[k]]$x; y <- grupos[[k]]$y
  if (length(x) < 2 || length(y) < 2) next
  v1 <- var(x); v2 <- var(y)
  Fv <- var.test(x, y)$statistic
  # Two-sided: the larger variance over the smaller, twice its upper tail, at most 1.
  dos <- if (v2 > v1) 2 * pf(v2 / v1, length(y) - 1, length(x) - 1, lower.tail = FALSE) else
    2 * pf(v1 / v2, length(x) - 1, length(y) - 1, lower.tail = FALSE)
  ps <- c(min(1, dos), var.test(x, y, alternative = "greater")$p.value,
          var.test(x, y, alternative = "less")$p.value)
  for (h in 1:3)
    lineas <- c(lineas, sprintf("    {%d, %d, %s, %s},", k - 1, h - 1, num(Fv), num(ps[h])))
}
lineas <- c(lineas, "};", "",
  "// The one-value group by the only test defined for it, the pooled one.",
  sprintf("inline constexpr double UnValorT = %s, UnValorP = %s;",
          num(t.test(10, 1:5, var.equal = TRUE)$statistic), num(t.test(10, 1:5, var.equal = TRUE)$p.value)),
  "// Two-sided F p of v1 = 4, v2 = 1, n1 = n2 = 11.",
  sprintf("inline constexpr double FCuatroP = %s;", num(2 * pf(4, 10, 10, lower.tail = FALSE))),
  "", "}  // namespace corvana::prueba::referencia_dos_muestras")
writeLines(lineas, "two_sample_tests_reference.h")
