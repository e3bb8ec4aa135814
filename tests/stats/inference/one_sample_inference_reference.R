# Writes one_sample_inference_reference.h: R's one-sample and paired t tests (t, p and the
# limits of the side) and the parametric confidence intervals for one sample (the mean from
# t.test, the median and the variance by their formulas, the proportion from binom.test
# below 100 values and by the normal limits from 100 on).
# Run from this folder:
#   Rscript one_sample_inference_reference.R
num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
vec <- function(v) paste0("{", paste(num(v), collapse = ", "), "}")
alternativas <- c("two.sided", "greater", "less")

# One-sample t tests: data, mu, hypothesis (0 two-sided, 1 greater, 2 less), level.
una <- list(
  list(x = c(1, 2, 3), mu = 0),
  list(x = c(4.1, 5.3, 2.8, 6.0, 5.5, 3.9, 4.7), mu = 4),
  list(x = c(10.2, 9.7, 10.4, 9.9, 10.1, 9.8), mu = 10.5))
filas_una <- c()
for (k in seq_along(una)) for (h in 1:3) for (nivel in c(90, 95)) {
  c0 <- una[[k]]
  r <- t.test(c0$x, mu = c0$mu, alternative = alternativas[h], conf.level = nivel / 100)
  li <- if (h == 3) NA else r$conf.int[1]
  ls <- if (h == 2) NA else r$conf.int[2]
  filas_una <- c(filas_una, sprintf("    {%d, %d, %d, %s, %s, %s, %s},", k - 1, h - 1, nivel,
                                    num(r$statistic), num(r$p.value), num(li), num(ls)))
}

# Paired t tests on complete pairs; NA marks a missing value inside a pair.
a <- c(12.1, 11.4, NA, 13.2, 12.8, 11.9, 12.5, 13.0)
b <- c(11.8, 11.6, 12.0, 12.1, 12.2, 11.5, 12.6, 12.1)
d <- c(10.9, 12.3, 11.1, 12.0, 13.5, 10.8, 11.7, 12.4)
pares <- list(c(1, 2), c(1, 3), c(2, 3))
vars <- list(a, b, d)
filas_par <- c()
for (k in seq_along(pares)) for (h in 1:3) for (nivel in c(90, 95)) {
  x <- vars[[pares[[k]][1]]]; y <- vars[[pares[[k]][2]]]
  ok <- !is.na(x) & !is.na(y)
  r <- t.test(x[ok], y[ok], paired = TRUE, alternative = alternativas[h], conf.level = nivel / 100)
  li <- if (h == 3) NA else r$conf.int[1]
  ls <- if (h == 2) NA else r$conf.int[2]
  dif <- x[ok] - y[ok]
  filas_par <- c(filas_par, sprintf("    {%d, %d, %d, %d, %s, %s, %s, %s, %s, %s, %s, %s},", k - 1,
                                    h - 1, nivel, sum(ok), num(mean(dif)), num(mean(x[ok])),
                                    num(mean(y[ok])), num(sd(dif)), num(li), num(ls),
                                    num(r$statistic), num(r$p.value)))
}

# Parametric intervals: side 0 two-sided, 1 the upper limit only ("less"), 2 the lower limit
# only ("greater"); the proportion of values > 0.
lados <- c("two.sided", "less", "greater")
muestras <- list(
  c(1, 2, 3),
  c(4.1, 5.3, 2.8, 6.0, 5.5, 3.9, 4.7, 5.1, 4.4),
  c(rep(1, 3), rep(0, 27)),
  rep(0, 30),
  rep(1, 30),
  c(rep(1, 12), rep(0, 87)),
  c(rep(1, 12), rep(0, 88)))
limites <- function(li, ls, lado) c(if (lado == 1) NA else li, if (lado == 2) NA else ls)
filas_int <- c()
for (k in seq_along(muestras)) for (lado in 0:2) for (nivel in c(90, 95)) {
  x <- muestras[[k]]; n <- length(x); alfa <- 1 - nivel / 100
  q <- if (lado == 0) qt(1 - alfa / 2, n - 1) else qt(1 - alfa, n - 1)
  # t.test refuses a constant sample, whose limits are the mean itself.
  ci <- if (sd(x) > 0) t.test(x, alternative = lados[lado + 1], conf.level = nivel / 100)$conf.int
        else c(mean(x), mean(x))
  media <- c(mean(x), sd(x) / sqrt(n), limites(ci[1], ci[2], lado))
  sem <- sqrt(pi / 2) * sd(x) / sqrt(n)
  mediana <- c(median(x), sem, limites(median(x) - q * sem, median(x) + q * sem, lado))
  v <- var(x)
  var_li <- if (lado == 0) (n - 1) * v / qchisq(1 - alfa / 2, n - 1) else (n - 1) * v / qchisq(1 - alfa, n - 1)
  var_ls <- if (lado == 0) (n - 1) * v / qchisq(alfa / 2, n - 1) else (n - 1) * v / qchisq(alfa, n - 1)
  varianza <- c(v, sqrt(2 * v^2 / (n - 1)), limites(var_li, var_ls, lado))
  exitos <- sum(x > 0); p <- exitos / n; se <- sqrt(p * (1 - p) / n)
  if (n < 100) {
    ci <- binom.test(exitos, n, alternative = lados[lado + 1], conf.level = nivel / 100)$conf.int
  } else {
    z <- if (lado == 0) qnorm(1 - alfa / 2) else qnorm(1 - alfa)
    ci <- c(p - z * se, p + z * se)
  }
  proporcion <- c(p, se, limites(ci[1], ci[2], lado))
  filas_int <- c(filas_int, sprintf("    {%d, %d, %d, %s, %s, %s, %s},", k - 1, lado, nivel,
                                    vec(media), vec(mediana), vec(varianza), vec(proporcion)))
}

# A million values, (i mod 1000) / 8 for i = 0, 1, ...: the variance with its two-sided 95 %
# limits, which need qchisq at 999999 degrees of freedom.
grande <- (0:999999 %% 1000) / 8
ng <- length(grande); vg <- var(grande)
lineas_grande <- c(
  "// A million values, (i mod 1000) / 8 for i = 0, 1, ...: the variance and its two-sided",
  "// 95 % limits.",
  sprintf("inline constexpr int GrandeN = %d;", ng),
  sprintf("inline constexpr double GrandeVarianza = %s;", num(vg)),
  sprintf("inline constexpr double GrandeLI = %s;", num((ng - 1) * vg / qchisq(0.975, ng - 1))),
  sprintf("inline constexpr double GrandeLS = %s;", num((ng - 1) * vg / qchisq(0.025, ng - 1))))

lineas <- c(
  "// Made by one_sample_inference_reference.R from R's own functions; do not edit by hand.",
  "#pragma once", "", "#include <array>", "#include <limits>", "#include <vector>", "",
  "namespace corvana::prueba::referencia_una_muestra {", "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();", "",
  "// One-sample t tests: hypothesis 0 two-sided, 1 greater, 2 less; NA for a limit the",
  "// hypothesis does not give.",
  "struct DatosUna {", "  std::vector<double> x;", "  const char* mu;", "};",
  "struct PruebaUna {", "  int caso, hipotesis, nivel;", "  double t, p, LI, LS;", "};", "",
  "inline const std::vector<DatosUna> CasosUna = {")
for (c0 in una) lineas <- c(lineas, sprintf("    {%s, \"%s\"},", vec(c0$x), format(c0$mu)))
lineas <- c(lineas, "};", "", "inline const std::vector<PruebaUna> PruebasUna = {", filas_una,
            "};", "",
            "// Paired t tests of the three variables (NA inside a pair), pairs (1,2), (1,3), (2,3).",
            sprintf("inline const std::vector<double> ParA = %s;", vec(a)),
            sprintf("inline const std::vector<double> ParB = %s;", vec(b)),
            sprintf("inline const std::vector<double> ParC = %s;", vec(d)),
            "struct PruebaPar {", "  int par, hipotesis, nivel, n;",
            "  double mdif, media1, media2, dedif, LI, LS, t, p;", "};",
            "inline const std::vector<PruebaPar> PruebasPar = {", filas_par, "};", "",
            "// Parametric intervals: side 0 two-sided, 1 upper limit only, 2 lower limit only;",
            "// each statistic is {estimate, se, LI, LS}; the proportion counts values > 0.",
            "using Fila = std::array<double, 4>;",
            "struct Intervalos {", "  int muestra, lado, nivel;",
            "  Fila media, mediana, varianza, proporcion;", "};",
            "inline const std::vector<std::vector<double>> Muestras = {")
for (x in muestras) lineas <- c(lineas, sprintf("    %s,", vec(x)))
lineas <- c(lineas, "};", "inline const std::vector<Intervalos> PruebasIntervalos = {", filas_int,
            "};", "", lineas_grande, "", "}  // namespace corvana::prueba::referencia_una_muestra")
writeLines(lineas, "one_sample_inference_reference.h")
