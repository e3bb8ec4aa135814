# The reference values of the control-chart tests, by the textbook formulas in base R (k = 3),
# and the data they are computed on (esoph, warpbreaks, MASS::Insurance, a demerit fixture).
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

cat("\n}  // namespace corvana::prueba::referencia_diagramas_de_control\n")
