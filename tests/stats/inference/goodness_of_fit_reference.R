# Writes goodness_of_fit_reference.h: R's one-sample Kolmogorov statistic and asymptotic
# p-value (ks.test with exact = FALSE) against nine fully specified laws, the estimates of
# their parameters (mean and var; 1/mean; MASS::fitdistr), the asymptotic p of small lambdas,
# and the size, mean, standard deviation and modified Shapiro-Wilk W* of a partitioned table.
# Run from this folder:
#   Rscript goodness_of_fit_reference.R
suppressMessages(library(MASS))
num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
vec <- function(v) paste0("{", paste(num(v), collapse = ", "), "}")
out <- c("// Made by goodness_of_fit_reference.R from R's own functions; do not edit by hand.",
         "#pragma once", "", "#include <limits>", "#include <vector>", "",
         "namespace corvana::prueba::referencia_bondad {", "",
         "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();", "")

set.seed(123)
x <- round(rbeta(30, 2, 3), 4)
out <- c(out, "// 30 values in (0, 1).", paste0("inline const std::vector<double> X = ", vec(x), ";"), "")

# Each law with the parameter values typed in the dialog (the dialog's item and the values
# in its parameter order) and its distribution function in R.
gumbel <- function(q, a, b) exp(-exp(-(q - a) / b))
patnaik <- function(q, u, v, l) pf(q * u / (u + 2 * l), (u + 2 * l)^2 / (u + 4 * l), v)
leyes <- list(
  list(0, c(0.5, 0.08), function(q) pnorm(q, 0.5, sqrt(0.08))),
  list(1, c(3), function(q) pt(q, 3)),
  list(2, c(5, 7, 0), function(q) pf(q, 5, 7)),
  list(2, c(5, 7, 2), function(q) patnaik(q, 5, 7, 2)),
  list(3, c(2), function(q) pchisq(q, 2)),
  list(4, c(2, 1.5), function(q) pgamma(q, shape = 1.5, rate = 2)),
  list(5, c(2, 3), function(q) pbeta(q, 2, 3)),
  list(6, c(1.5, 0.6), function(q) pweibull(q, shape = 1.5, scale = 0.6)),
  list(7, c(2), function(q) pexp(q, rate = 2)),
  list(8, c(0.4, 0.2), function(q) gumbel(q, 0.4, 0.2)))
out <- c(out, "// ks.test(X, F, exact = FALSE): D and p for each law.",
         "struct Ley {", "  int item;", "  std::vector<const char*> valores;", "  double D, p;", "};",
         "inline const Ley Leyes[] = {")
for (l in leyes) {
  r <- ks.test(x, l[[3]], exact = FALSE)
  out <- c(out, sprintf("    {%d, {%s}, %s, %s},", l[[1]],
                        paste0('"', format(l[[2]]), '"', collapse = ", "),
                        num(r$statistic), num(r$p.value)))
}
out <- c(out, "};", "")

# Estimates from the same values.
g <- fitdistr(x, "gamma")$estimate
b <- suppressWarnings(fitdistr(x, "beta", start = list(shape1 = 1, shape2 = 1))$estimate)
w <- fitdistr(x, "weibull")$estimate
out <- c(out, "// Estimates in the laws' parameter order: Normal (media, varianza) mean and var;",
         "// Exponencial 1/mean; Gama (lambda = rate, r = shape), Beta (a, b), Weibull",
         "// (a = shape, b = scale) from MASS::fitdistr.",
         paste0("inline const std::vector<double> EstimacionNormal = ", vec(c(mean(x), var(x))), ";"),
         paste0("inline const double EstimacionExponencial = ", num(1 / mean(x)), ";"),
         paste0("inline const std::vector<double> EstimacionGama = ", vec(c(g["rate"], g["shape"])), ";"),
         paste0("inline const std::vector<double> EstimacionBeta = ", vec(c(b["shape1"], b["shape2"])), ";"),
         paste0("inline const std::vector<double> EstimacionWeibull = ", vec(c(w["shape"], w["scale"])), ";"),
         "")

# The asymptotic p-value of lambda = sqrt(m) D, by R's own series.
lambdas <- c(0.005, 0.01, 0.03, 0.2, 0.5, 0.8, 1, 1.36, 2, 3)
out <- c(out, "// 1 - K(lambda) as ks.test(exact = FALSE) computes it.",
         "struct PLambda {", "  double lambda, p;", "};", "inline const PLambda PsDeLambda[] = {")
for (l in lambdas) out <- c(out, sprintf("    {%s, %s},", num(l), num(1 - .Call(stats:::C_pKS2, l, 1e-10))))
out <- c(out, "};", "")

# Data at the plotting positions of the standard normal.
for (m in c(50, 10000)) {
  q <- qnorm(((1:m) - 0.5) / m)
  r <- ks.test(q, "pnorm", exact = FALSE)
  out <- c(out, sprintf("// Plotting positions, m = %d: D and ks.test(exact = FALSE)'s p.", m),
           sprintf("inline constexpr double DPosiciones%d = %s;", m, num(r$statistic)),
           sprintf("inline constexpr double PPosiciones%d = %s;", m, num(r$p.value)))
}
out <- c(out, "")

# The modified Shapiro-Wilk table: two partitions, two variables.
wstar <- function(v) {
  v <- sort(v[!is.na(v)]); n <- length(v)
  m <- qnorm((1:n) / (n + 1)); d <- dnorm(m); md <- c(0, m * d, 0)
  a <- -(n + 1) * (n + 2) * d * (md[1:n] - 2 * md[2:(n + 1)] + md[3:(n + 2)])
  a <- a / sqrt(sum(a^2))
  sum(a * v)^2 / sum((v - mean(v))^2)
}
sitio <- rep(c("A", "B"), each = 12)
y <- round(c(rnorm(12, 10, 2), rexp(12, 0.5)), 3)
z <- round(c(runif(12, 0, 5), rnorm(12, 50, 8)), 3)
z[c(3, 17)] <- NA
out <- c(out, "// The partitioned table of the modified Shapiro-Wilk test (NA a missing cell).",
         paste0("inline const std::vector<double> SWY = ", vec(y), ";"),
         paste0("inline const std::vector<double> SWZ = ", vec(z), ";"),
         "struct FilaSW {", "  const char* sitio;", "  const char* variable;", "  int n;",
         "  double media, de, W;", "};", "// length, mean, sd and W* by partition and variable.",
         "inline const FilaSW FilasSW[] = {")
for (s in c("A", "B")) for (nm in c("Y", "Z")) {
  v <- (if (nm == "Y") y else z)[sitio == s]; v <- v[!is.na(v)]
  out <- c(out, sprintf('    {"%s", "%s", %d, %s, %s, %s},', s, nm, length(v), num(mean(v)),
                        num(sd(v)), num(wstar(v))))
}
out <- c(out, "};", "", "}  // namespace corvana::prueba::referencia_bondad")
writeLines(out, "goodness_of_fit_reference.h")
