# The reference values of the capability and operating-characteristic tests, in base R.
# Run from this folder: Rscript quality_tools_reference.R > quality_tools_reference.h
num <- function(x) paste(trimws(formatC(x, digits = 17, format = "g")), collapse = ", ")
arr <- function(nombre, x) cat(sprintf("inline constexpr double %s[] = {%s};\n", nombre, num(x)))
val <- function(nombre, x) cat(sprintf("inline constexpr double %s = %s;\n", nombre, num(x)))

cat("// Made by quality_tools_reference.R from R; do not edit by hand.\n#pragma once\n\n")
cat("namespace corvana::prueba::referencia_calidad {\n\n")

# Capability: mean, sigma, Zinf, Zsup, below, above, total, cp, cpk (textbook cpk,
# min(mu - LEI, LES - mu) / (3 sigma)).
capacidad <- function(nombre, mu, s, lei, les) {
  zi <- (lei - mu) / s; zs <- (les - mu) / s
  arr(nombre, c(mu, s, zi, zs, pnorm(zi), 1 - pnorm(zs), pnorm(zi) + 1 - pnorm(zs),
                (les - lei) / (6 * s), min(-zi, zs) / 3))
}
# morley in 20 subgroups of 5: sigma = mean of the rows' standard deviations / c4(5) = 0.94.
m <- matrix(morley$Speed, ncol = 5, byrow = TRUE)
mu <- mean(rowMeans(m)); s <- mean(apply(m, 1, sd)) / 0.94
capacidad("kCapacidadMorley", mu, s, 700, 1000)
capacidad("kCapacidadMorleyBajo", mu, s, 900, 1100)
# One Y variable over the 100 values: the sample standard deviation.
capacidad("kCapacidadUnaY", mean(morley$Speed), sd(morley$Speed), 700, 1000)
# 30 Y variables in 3 subgroups: c4 of 25 (0.9896).
m30 <- matrix(morley$Speed[1:90], ncol = 30, byrow = TRUE)
capacidad("kCapacidad30Y", mean(rowMeans(m30)), mean(apply(m30, 1, sd)) / 0.9896, 700, 1000)

# Operating-characteristic curves, 40 points; beta below 1e-12 set to 0.
limpiar <- function(b) ifelse(b < 1e-12, 0, b)
p <- (0:39) / 40
# p, n = 50, LIC 0, LSC 0.1: counts round(5) = 5 and round(0) = 0.
arr("kFcoP", limpiar(pbinom(5, 50, p) - pbinom(0, 50, p)))
# np, n = 40, LIC 0.5, LSC 4.5: the halves go to the even counts 0 and 4.
arr("kFcoNp", limpiar(pbinom(4, 40, p) - pbinom(0, 40, p)))
# c, c_max 50, LIC 2, LSC 10: lambda = 1.25 ... 50.
lambda <- (1:40) * 50 / 40
arr("kFcoC", limpiar(ppois(10, lambda) - ppois(2, lambda)))
# u, n = 20, LIC 0.05, LSC 0.3: u = i 2 LSC / 40, counts round(6) and round(1), mean n u.
u <- (1:40) * 2 * 0.3 / 40
arr("kFcoU", limpiar(ppois(6, 20 * u) - ppois(1, 20 * u)))
# p, n = 50, LIC -0.05 (count round(-2.5) = -2), LSC 0.1: beta(0) = 1.
arr("kFcoPNegativo", limpiar(pbinom(5, 50, p) - pbinom(-2, 50, p)))

cat("\n}  // namespace corvana::prueba::referencia_calidad\n")
