# Writes linear_regression_road_reference.h: what R gives for the fits of the linear
# regression roads on tests/fixtures/regresion.cdb2.
# - Road 1: Rendimiento ~ Riego + Dosis + Dosis^2 weighted by Peso (the columns in the order
#   the regression lays them out: the linear entries, then the quadratic one). Summary: R^2
#   and adjusted R^2 of the weighted fit; ECMP = sum(w (e / (1 - h))^2) / error df; AIC and
#   BIC as the program defines them, L + 2(p + 1) and L + (p + 1) ln N with
#   L = N (ln(2 pi SCE / N) + 1), SCE the weighted residual sum of squares. Type I from
#   anova() with the powers as separate terms; type III from drop1(test = "F") with the
#   quadratic entry as one term. The hypothesis "0 1 -1 0" is b_Riego = b_Dosis:
#   SC = (Hb)'(H (X'WX)^-1 H')^-1 (Hb).
# - Road 2: all subsets of {Riego, Dosis}, weighted; the smallest residual mean square.
# Run from this folder:  Rscript linear_regression_road_reference.R
Rend <- c(2.3, 3.8, 5.1, 6.9, 7.0, 8.4, 2.9, 4.6, 4.8, 6.5, 8.3, 7.9)
Dosis <- c(1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6)
Riego <- c(10, 12, 11, 15, 14, 18, 13, 16, 12, 17, 19, 20)
Peso <- c(1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 1, 1)
num <- function(v) paste(sprintf("%.17g", v), collapse = ", ")
lines <- c("// Made by linear_regression_road_reference.R from R's lm and its summaries; do not",
           "// edit by hand.", "#pragma once", "", "#include <vector>", "",
           "namespace corvana::prueba::referencia_camino_regresion {", "")
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, num(v)))
val <- function(name, v) lines <<- c(lines, sprintf("inline constexpr double %s = %s;", name, sprintf("%.17g", v)))

fit <- lm(Rend ~ Riego + Dosis + I(Dosis^2), weights = Peso)
s <- summary(fit)
n <- length(Rend); p <- length(coef(fit)); sce <- deviance(fit)
e <- residuals(fit); h <- hatvalues(fit)
L <- n * (log(2 * pi * sce / n) + 1)
vec("Resumen", c(s$r.squared, s$adj.r.squared,
                 sum(Peso * (e / (1 - h))^2) / df.residual(fit),
                 L + 2 * (p + 1), L + (p + 1) * log(n)))
ci <- confint(fit)
for (j in 1:p)
  vec(sprintf("Coeficiente%d", j), c(coef(fit)[j], s$coefficients[j, 2], ci[j, 1], ci[j, 2],
                                     s$coefficients[j, 3], s$coefficients[j, 4]))
f <- s$fstatistic
scModelo <- sum(anova(fit)[1:3, "Sum Sq"])
vec("Modelo", c(scModelo, f[2], scModelo / f[2], f[1], pf(f[1], f[2], f[3], lower.tail = FALSE)))
a1 <- anova(fit)
for (j in 1:3)
  vec(sprintf("TipoI%d", j), c(a1[j, "Sum Sq"], a1[j, "Df"], a1[j, "Mean Sq"], a1[j, "F value"],
                               a1[j, "Pr(>F)"]))
cme <- sce / df.residual(fit)
vec("Error", c(sce, df.residual(fit), cme))
wm <- sum(Peso * Rend) / sum(Peso)
vec("Total", c(sum(Peso * (Rend - wm)^2), n - 1))
d3 <- drop1(lm(Rend ~ Riego + poly(Dosis, 2, raw = TRUE), weights = Peso), test = "F")
for (j in 2:3)
  vec(sprintf("TipoIII%d", j - 1), c(d3[j, "Sum of Sq"], d3[j, "Df"], d3[j, "Sum of Sq"] / d3[j, "Df"],
                                     d3[j, "F value"], d3[j, "Pr(>F)"]))
H <- matrix(c(0, 1, -1, 0), nrow = 1)
b <- coef(fit); A <- s$cov.unscaled
d <- H %*% b
sch <- as.numeric(t(d) %*% solve(H %*% A %*% t(H)) %*% d)
vec("Hipotesis", c(sch, 1, sch, sch / cme, pf(sch / cme, 1, df.residual(fit), lower.tail = FALSE)))

# Road 2.
ecm <- sapply(list(Rend ~ Riego, Rend ~ Dosis, Rend ~ Riego + Dosis), function(m) {
  g <- lm(m, weights = Peso); deviance(g) / df.residual(g)
})
val("MejorECM", min(ecm))
lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_camino_regresion")
writeLines(lines, "linear_regression_road_reference.h")
