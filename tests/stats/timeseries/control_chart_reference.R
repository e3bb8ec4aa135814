# The reference values of the control-chart tests, by the textbook formulas in base R (k = 3),
# and the data they are computed on (esoph, warpbreaks, MASS::Insurance, a demerit fixture,
# morley in 20 subgroups of 5, Nile).
# Run from this folder: Rscript control_chart_reference.R > control_chart_reference.h
library(MASS)
k <- 3
num <- function(x) paste(trimws(formatC(x, digits = 17, format = "g")), collapse = ", ")
arr <- function(nombre, x) cat(sprintf("inline constexpr double %s[] = {%s};\n", nombre, num(x)))
val <- function(nombre, x) cat(sprintf("inline constexpr double %s = %s;\n", nombre, num(x)))

cat("// Made by control_chart_reference.R from R; do not edit by hand.\n#pragma once\n\n")
cat("namespace corvana::prueba::referencia_diagramas_de_control {\n\n")

# p chart on esoph: defectives ncases out of ncases + ncontrols; centre the plain mean of the p_i,
# sigma from the mean subgroup size.
y <- esoph$ncases; x <- esoph$ncases + esoph$ncontrols
p <- y / x; pbar <- mean(p); nbar <- mean(x)
sp <- sqrt(pbar * (1 - pbar) / nbar)
arr("kEsophCasos", y); arr("kEsophTotales", x)
val("kPCentro", pbar); val("kPSigma", sp); val("kPSuperior", pbar + k * sp); val("kPInferior", pbar - k * sp)
val("kPMancomunada", sum(y) / sum(x))
arr("kPProporciones", p)

# np chart on the same data: nw the size of the first subgroup.
npbar <- mean(y); nw <- x[1]
snp <- sqrt(npbar * (1 - npbar / nw))
val("kNpCentro", npbar); val("kNpTamano", nw); val("kNpSigma", snp)
val("kNpSuperior", npbar + k * snp); val("kNpInferior", npbar - k * snp)

# c chart on warpbreaks$breaks; the lower limit cut at 0.
b <- warpbreaks$breaks; cbar <- mean(b)
arr("kRoturas", b)
val("kCCentro", cbar); val("kCSuperior", cbar + k * sqrt(cbar)); val("kCInferior", max(0, cbar - k * sqrt(cbar)))

# u chart on MASS::Insurance: defects Claims over units Holders; per-point limits.
cl <- Insurance$Claims; h <- Insurance$Holders
ubar <- sum(cl) / sum(h); u <- cl / h
arr("kSiniestros", cl); arr("kAsegurados", h)
val("kUCentro", ubar)
arr("kUValores", u)
arr("kUSuperiores", ubar + k * sqrt(ubar / h)); arr("kUInferiores", ubar - k * sqrt(ubar / h))

# Demerit chart on a fixture of four class counts, weights 100, 50, 10, 1:
# D_i = sum of weight * count; sigma = sqrt(sum(w^2 * T/N) / N), T the class totals.
A <- c(0, 1, 0, 2, 0, 1); B <- c(1, 0, 2, 1, 0, 3); C <- c(3, 2, 5, 1, 4, 0); D <- c(7, 9, 4, 6, 10, 5)
w <- c(100, 50, 10, 1); N <- length(A)
Dm <- w[1] * A + w[2] * B + w[3] * C + w[4] * D
Tot <- c(sum(A), sum(B), sum(C), sum(D))
sd <- sqrt(sum(w^2 * Tot / N) / N)
arr("kDemeritoA", A); arr("kDemeritoB", B); arr("kDemeritoC", C); arr("kDemeritoD", D)
arr("kDemeritos", Dm)
val("kDemeritoCentro", mean(Dm)); val("kDemeritoSigma", sd)
val("kDemeritoSuperior", mean(Dm) + k * sd); val("kDemeritoInferior", max(0, mean(Dm) - k * sd))

# The control-chart constants for n = 2..25: c4 exactly, d2 = E[range] and d3 = sd(range) of n
# standard normals by numerical integration.
c4 <- function(n) sqrt(2 / (n - 1)) * exp(lgamma(n / 2) - lgamma((n - 1) / 2))
d2 <- function(n) integrate(function(x) 1 - (1 - pnorm(x))^n - pnorm(x)^n, -Inf, Inf)$value
er2 <- function(n) 2 * integrate(Vectorize(function(y) integrate(function(x)
  1 - pnorm(y)^n - (1 - pnorm(x))^n + (pnorm(y) - pnorm(x))^n, -Inf, y)$value), -Inf, Inf)$value
tam <- 2:25
arr("kD2DeR", sapply(tam, d2)); arr("kD3DeR", sapply(tam, function(n) sqrt(er2(n) - d2(n)^2)))
arr("kC4DeR", c4(tam))

# X-bar R and X-bar S on morley in 20 subgroups of 5, with the program's constants of n = 5
# (d2 2.326, d3 0.864, c4 0.9400); the lower limits of R and S cut at 0.
m <- matrix(morley$Speed, ncol = 5, byrow = TRUE)
xb <- rowMeans(m); r <- apply(m, 1, function(v) max(v) - min(v)); s <- apply(m, 1, sd)
arr("kMorley", morley$Speed)
arr("kMorleyMedias", xb); arr("kMorleyRangos", r); arr("kMorleyDesvios", s)
val("kXBarra", mean(xb)); val("kRBarra", mean(r)); val("kSBarra", mean(s))
val("kXRSuperior", mean(xb) + k * mean(r) / (2.326 * sqrt(5)))
val("kXRInferior", mean(xb) - k * mean(r) / (2.326 * sqrt(5)))
val("kRSuperior", mean(r) * (1 + k * 0.864 / 2.326)); val("kRInferior", max(0, mean(r) * (1 - k * 0.864 / 2.326)))
val("kXSSuperior", mean(xb) + k * mean(s) / (0.94 * sqrt(5)))
val("kXSInferior", mean(xb) - k * mean(s) / (0.94 * sqrt(5)))
val("kSSuperior", mean(s) * (1 + k * sqrt(1 - 0.94^2) / 0.94))
val("kSInferior", max(0, mean(s) * (1 - k * sqrt(1 - 0.94^2) / 0.94)))
# The whole-sample summary: the deviation pools the subgroups' corrected sums of squares.
ssc <- sum(apply(m, 1, function(v) sum((v - mean(v))^2)))
val("kMorleyMedia", mean(m)); val("kMorleyDE", sqrt(ssc / (length(m) - 1))); val("kMorleyRango", diff(range(m)))

# Individuals on Nile: span 2 (d2 1.128, d3 0.853), sigma of the values the mean moving range
# over d2(2); span 3 starts at |x3 - x1|.
x <- as.numeric(Nile); mr <- abs(diff(x))
arr("kNile", x)
val("kNileMR", mean(mr)); val("kNileMedia", mean(x))
val("kNileSuperior", mean(x) + k * mean(mr) / 1.128); val("kNileInferior", mean(x) - k * mean(mr) / 1.128)
val("kNileMRSuperior", mean(mr) * (1 + k * 0.853 / 1.128))
val("kNileMR3", mean(abs(x[3:100] - x[1:98])))

# CUSUM on the morley means, mu0 = 850, Delta = 1, K = 1: b = 2 sd(xb) tan(atan(Delta / (2K))).
b <- 2 * sd(xb) * tan(atan(1 / 2)); cp <- cm <- numeric(20); a <- 0; z <- 0
for (i in 1:20) { a <- max(0, a + xb[i] - (850 + b)); z <- max(0, z + (850 - b) - xb[i]); cp[i] <- a; cm[i] <- z }
val("kCusumB", b); arr("kCusumS", cumsum(xb - 850)); arr("kCusumMas", cp); arr("kCusumMenos", cm)
# Run sums: the lines at mean(xb) + w sd(xb), w = -4..4.
arr("kCorridasLineas", mean(xb) + (-4:4) * sd(xb))

cat("\n}  // namespace corvana::prueba::referencia_diagramas_de_control\n")
