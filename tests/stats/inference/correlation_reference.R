# Writes correlation_reference.h: R's correlation coefficients and p-values (cor, cor.test),
# partial correlations (residuals of lm, p-values by hand with pt) and path coefficients
# (solve of the correlation matrix) on the fixtures of the correlation tests. Base R only.
# Run from this folder:
#   Rscript correlation_reference.R
num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
esc <- function(nombre, v) sprintf("inline constexpr double %s = %s;", nombre, num(v))
salida <- c("// Made by correlation_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <limits>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_correlacion {", "",
            "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();", "")
add <- function(...) salida <<- c(salida, ...)

# Two variables: Pearson, Spearman without and with a tie, concordance.
x <- 1:8
y <- c(2, 1, 4, 3, 7, 8, 6, 5)
yt <- c(2, 1, 4, 4, 7, 8, 6, 5)
ccc <- function(a, b) {
  k <- length(a)
  2 * cov(a, b) / (var(a) + var(b) + (mean(a) - mean(b))^2)
}
rs <- cor(x, y, method = "spearman")
add(vec("X", x), vec("Y", y), vec("YEmpate", yt),
    esc("Pearson", cor(x, y)), esc("PearsonP", cor.test(x, y)$p.value),
    esc("Spearman", rs),
    # The normal approximation of the measure matrix, not R's exact test.
    esc("SpearmanPNormal", 2 * (1 - pnorm(sqrt(length(x) - 1) * abs(rs)))),
    esc("SpearmanEmpate", cor(x, yt, method = "spearman")),
    esc("SpearmanEmpateP", cor.test(rank(x), rank(yt))$p.value),
    esc("Concordancia", ccc(x, y)), "")
# A third variable unrelated to both, for the p-value threshold.
u <- c(5, 3, 8, 1, 4, 7, 2, 6)
add(vec("U", u), esc("PearsonXU", cor(x, u)), esc("PearsonPXU", cor.test(x, u)$p.value),
    esc("PearsonYU", cor(y, u)), esc("PearsonPYU", cor.test(y, u)$p.value),
    esc("ConcordanciaXU", ccc(x, u)), esc("ConcordanciaYU", ccc(y, u)), "")

# Three variables with missing values; the last record is the incomplete one of v1.
v1 <- c(3.1, 4.7, 2.2, 5.9, 6.3, 4.4, 7.8, 5.1, 6.6, NA)
v2 <- c(10.2, 12.9, NA, 15.1, 14.8, 11.7, 18.3, 13.0, 16.2, 12.4)
v3 <- c(1.5, 0.9, 2.4, 1.1, NA, 1.8, 0.4, 1.3, 0.7, 1.6)
V <- cbind(v1, v2, v3)
par <- cor(V, use = "pairwise.complete.obs")
npar <- crossprod(!is.na(V))
ppar <- outer(1:3, 1:3, Vectorize(function(i, j)
  if (i == j) 0 else cor.test(V[, i], V[, j])$p.value))
completos <- complete.cases(V)
com <- cor(V[completos, ])
pcom <- outer(1:3, 1:3, Vectorize(function(i, j)
  if (i == j) 0 else cor.test(V[completos, i], V[completos, j])$p.value))
sp <- cor(V, use = "pairwise.complete.obs", method = "spearman")
add(vec("V1", v1), vec("V2", v2), vec("V3", v3),
    vec("PearsonPares", as.vector(t(par))), vec("NPares", as.vector(t(npar))),
    vec("PPares", as.vector(t(ppar))),
    vec("PearsonCompletos", as.vector(t(com))), vec("PCompletos", as.vector(t(pcom))),
    sprintf("inline constexpr int NCompletos = %d;", sum(completos)),
    vec("SpearmanPares", as.vector(t(sp))), "")

# Partial correlations: four variables and two fixed ones, n = 10; a record with a missing
# fixed value is left out of every coefficient.
w1 <- c(12.1, 14.3, 11.8, 16.0, 15.2, 13.9, 17.4, 12.7, 15.8, 14.1, 13.3)
w2 <- c(30.5, 33.1, 29.0, 36.2, 35.5, 31.8, 38.0, 30.9, 35.1, 32.6, 31.4)
w3 <- c(5.2, 4.1, 6.0, 3.9, 4.4, 5.5, 3.1, 5.8, 4.0, 4.9, 5.0)
z1 <- c(7.0, 8.1, 6.5, 9.3, 8.8, 7.6, 9.9, 6.9, 8.7, 7.9, NA)
z2 <- c(2.2, 1.9, 2.8, 1.5, 2.0, 2.4, 1.2, 2.6, 1.8, 2.1, 2.3)
ok <- !is.na(z1)
n <- sum(ok)
parcial <- function(Y, Z) cor(resid(lm(Y ~ Z)))
pparcial <- function(r, gl) 2 * (1 - pt(abs(r) / sqrt((1 - r^2) / gl), gl))
Y3 <- cbind(w1, w2, w3)[ok, ]
r1 <- parcial(Y3, z1[ok])
r2 <- parcial(Y3, cbind(z1, z2)[ok, ])
# The formula of one fixed variable, for x = w1, y = w2.
rxy <- cor(w1[ok], w2[ok]); rxz <- cor(w1[ok], z1[ok]); ryz <- cor(w2[ok], z1[ok])
formula1 <- (rxy - rxz * ryz) / sqrt((1 - rxz^2) * (1 - ryz^2))
add(vec("W1", w1), vec("W2", w2), vec("W3", w3), vec("Z1", z1), vec("Z2", z2),
    sprintf("inline constexpr int NParcial = %d;", n),
    esc("FormulaUnaFija", formula1),
    vec("ParcialUnaFija", as.vector(t(r1))),
    vec("PParcialUnaFija", as.vector(t(pparcial(r1, n - 3)))),
    vec("ParcialDosFijas", as.vector(t(r2))),
    vec("PParcialDosFijas", as.vector(t(pparcial(r2, n - 4)))), "")

# Path analysis: three independent variables (w2, w3, z2) of w1, and of a second dependent
# variable (yb, one missing value, so its own n).
yb <- c(8.3, 9.9, NA, 11.2, 10.1, 9.0, 12.5, 8.1, 10.9, 9.7, 9.1)
Z <- cbind(w2, w3, z2)
sendero <- function(y) {
  ok <- complete.cases(cbind(y, Z))
  R <- cor(Z[ok, ])
  r <- cor(Z[ok, ], y[ok])
  directo <- solve(R, r)
  p <- sapply(1:3, function(i) cor.test(Z[ok, i], y[ok])$p.value)
  list(n = sum(ok), directo = as.vector(directo), R = R, total = as.vector(r), p = p)
}
a <- sendero(w1)
b <- sendero(yb)
add(vec("YB", yb),
    sprintf("inline constexpr int NSenderoA = %d, NSenderoB = %d;", a$n, b$n),
    vec("DirectosA", a$directo), vec("CorrZA", as.vector(t(a$R))), vec("TotalA", a$total),
    vec("PTotalA", a$p), vec("DirectosB", b$directo), vec("TotalB", b$total), "")

add("}  // namespace corvana::prueba::referencia_correlacion")
writeLines(salida, "correlation_reference.h")
