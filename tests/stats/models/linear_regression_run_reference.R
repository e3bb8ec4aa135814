# Writes linear_regression_run_reference.h: what R's lm, summary, confint, vcov, anova, drop1,
# AIC, BIC, rstandard, rstudent, hatvalues, cooks.distance and residuals(type = "partial")
# give for the fits the regression run reports.
# - Trial: Rend ~ Dosis + Dosis^2 + Variedad, the variety with its last level (C) as the
#   baseline, so that its indicators are A and B. Type I from anova() with the powers as
#   separate terms, type III from drop1(test = "F") with each entry as one term
#   (poly(Dosis, 2, raw = TRUE), the factor). Mallows' Cp of a coefficient is the residual sum
#   of squares without its column over sigma^2 less (n - 2(P - 1)); the VIF of a column is
#   1 / (1 - R^2) of that column on the others; ECMP is PRESS over the error df.
# - No constant: Rend ~ 0 + Dosis + Dosis^2; centred: the powers of Dosis - mean(Dosis).
# - Lack of fit: anova(lm(y ~ x), lm(y ~ factor(x))).
# - Hypothesis Hb = h on Rend ~ Dosis + Variedad: SC = (Hb - h)'(H (X'X)^-1 H')^-1 (Hb - h).
# - Atkinson: dist ~ speed + y(ln(y/g) - 1) on cars, g the geometric mean of dist.
# - A missing weight: Rend ~ Dosis with weights, the case left out; and partial residuals of
#   Rend ~ Dosis + Variedad with a missing dose (-1e300 marks its empty cell).
# - Coefficients by partition (Bloque I and II): Rend ~ Dosis on each.
# Run from this folder:  Rscript linear_regression_run_reference.R
num <- function(v) paste(sprintf("%.17g", v), collapse = ", ")
lines <- c("// Made by linear_regression_run_reference.R from R's lm and its summaries; do not",
           "// edit by hand.", "#pragma once", "", "#include <vector>", "",
           "namespace corvana::prueba::referencia_regresion_lineal {", "")
datos <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, paste(sprintf("%.15g", v), collapse = ", ")))
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, num(v)))
val <- function(name, v) lines <<- c(lines, sprintf("inline constexpr double %s = %s;", name, sprintf("%.17g", v)))

Dosis <- c(1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6)
Variedad <- rep(c("A", "B", "C"), 4)
Rend <- c(2.1, 3.9, 5.2, 6.8, 7.1, 8.6, 2.5, 4.4, 4.9, 6.1, 8.0, 7.7)
Bloque <- rep(c("I", "II"), each = 6)
datos("Dosis", Dosis); datos("Rend", Rend)
V <- factor(Variedad, levels = c("C", "A", "B"))

resumen <- function(prefijo, fit) {
  s <- summary(fit)
  e <- residuals(fit); h <- hatvalues(fit)
  val(paste0(prefijo, "R2"), s$r.squared)
  val(paste0(prefijo, "R2Aj"), s$adj.r.squared)
  val(paste0(prefijo, "ECMP"), sum((e / (1 - h))^2) / df.residual(fit))
  val(paste0(prefijo, "AIC"), AIC(fit)); val(paste0(prefijo, "BIC"), BIC(fit))
  vec(paste0(prefijo, "Est"), coef(fit)); vec(paste0(prefijo, "EE"), s$coefficients[, 2])
  ci <- confint(fit); vec(paste0(prefijo, "LI"), ci[, 1]); vec(paste0(prefijo, "LS"), ci[, 2])
  vec(paste0(prefijo, "T"), s$coefficients[, 3]); vec(paste0(prefijo, "P"), s$coefficients[, 4])
  f <- s$fstatistic
  val(paste0(prefijo, "FModelo"), f[1])
  val(paste0(prefijo, "PModelo"), pf(f[1], f[2], f[3], lower.tail = FALSE))
  val(paste0(prefijo, "SCE"), deviance(fit))
  vec(paste0(prefijo, "Vcov"), as.vector(t(vcov(fit))))
}

# Trial.
fit <- lm(Rend ~ Dosis + I(Dosis^2) + V)
resumen("Ensayo", fit)
X <- model.matrix(fit); n <- nrow(X); P <- ncol(X); s2 <- summary(fit)$sigma^2
cp <- sapply(2:P, function(j) sum(lm.fit(X[, -j], Rend)$residuals^2) / s2 - (n - 2 * (P - 1)))
vif <- sapply(2:P, function(j) 1 / (1 - summary(lm(X[, j] ~ X[, -c(1, j)]))$r.squared))
vec("EnsayoCp", cp); vec("EnsayoVIF", vif)
a1 <- anova(fit)
vec("EnsayoSCTipoI", a1[1:3, "Sum Sq"]); vec("EnsayoFTipoI", a1[1:3, "F value"])
vec("EnsayoPTipoI", a1[1:3, "Pr(>F)"])
d3 <- drop1(lm(Rend ~ poly(Dosis, 2, raw = TRUE) + V), test = "F")
vec("EnsayoSCTipoIII", d3[2:3, "Sum of Sq"]); vec("EnsayoFTipoIII", d3[2:3, "F value"])
vec("EnsayoPTipoIII", d3[2:3, "Pr(>F)"])
val("EnsayoSCT", sum((Rend - mean(Rend))^2))
rs <- rstandard(fit); rx <- rstudent(fit); hv <- hatvalues(fit); ck <- cooks.distance(fit)
# The two smallest and largest of each, with their rows.
ext <- function(name, v) {
  o <- order(v)
  vec(paste0(name, "Min"), v[o[1:2]]); vec(paste0(name, "CasoMin"), o[1:2])
  o <- order(v, decreasing = TRUE)
  vec(paste0(name, "Max"), v[o[1:2]]); vec(paste0(name, "CasoMax"), o[1:2])
}
ext("EnsayoRS", rs); ext("EnsayoREXS", rx); ext("EnsayoLev", hv); ext("EnsayoCook", ck)

# No constant.
fit0 <- lm(Rend ~ 0 + Dosis + I(Dosis^2))
resumen("SinConstante", fit0)
val("SinConstanteSCT", sum(Rend^2))

# Centred regressors.
m <- mean(Dosis)
fitc <- lm(Rend ~ I(Dosis - m) + I((Dosis - m)^2))
vec("CentradaEst", coef(fitc)); vec("CentradaEE", summary(fitc)$coefficients[, 2])

# Lack of fit.
xl <- c(1, 1, 2, 2, 3, 3, 4, 4, 5, 5)
yl <- c(1.2, 1.0, 2.3, 2.9, 3.1, 3.6, 3.8, 4.6, 4.9, 4.7)
datos("FaltaX", xl); datos("FaltaY", yl)
lof <- anova(lm(yl ~ xl), lm(yl ~ factor(xl)))
val("FaltaSC", lof[2, "Sum of Sq"]); val("FaltaGl", lof[2, "Df"])
val("FaltaF", lof[2, "F"]); val("FaltaP", lof[2, "Pr(>F)"])
val("PuroSC", lof[2, "RSS"]); val("PuroGl", lof[2, "Res.Df"])

# Hypothesis on Rend ~ Dosis + Variedad: b_Dosis = 1 and b_A = b_B, jointly and each.
fith <- lm(Rend ~ Dosis + V)
b <- coef(fith); A <- summary(fith)$cov.unscaled; s2h <- summary(fith)$sigma^2
H <- rbind(c(0, 1, 0, 0), c(0, 0, 1, -1)); h <- c(1, 0)
sc <- function(H, h) { d <- H %*% b - h; as.numeric(t(d) %*% solve(H %*% A %*% t(H)) %*% d) }
scs <- c(sc(H[1, , drop = FALSE], h[1]), sc(H[2, , drop = FALSE], h[2]), sc(H, h))
vec("HipotesisSC", scs)
vec("HipotesisP", pf(scs / c(1, 1, 2) / s2h, c(1, 1, 2), df.residual(fith), lower.tail = FALSE))
val("HipotesisCME", s2h); val("HipotesisGlE", df.residual(fith))

# Atkinson's constructed variable on cars.
datos("CarsSpeed", cars$speed); datos("CarsDist", cars$dist)
g <- exp(mean(log(cars$dist)))
fita <- lm(dist ~ speed + I(dist * (log(dist / g) - 1)), cars)
vec("AtkinsonEst", coef(fita)); vec("AtkinsonT", summary(fita)$coefficients[, 3])

# A case without weight, and partial residuals with a case without response.
w <- c(1, 2, 1, 1, 2, 1, 1, NA, 2, 1, 1, 2)
datos("Pesos", ifelse(is.na(w), -1, w))
fitw <- lm(Rend ~ Dosis, weights = w)
vec("PonderadoEst", coef(fitw)); vec("PonderadoEE", summary(fitw)$coefficients[, 2])
xp <- Dosis; xp[5] <- NA
fitp <- lm(Rend ~ xp + V, na.action = na.exclude)
rp <- residuals(fitp, type = "partial")
vec("ParcialDosis", ifelse(is.na(rp[, "xp"]), -1e300, rp[, "xp"]))
vec("ParcialEst", coef(fitp))

# Coefficients by partition.
for (k in c("I", "II")) {
  sel <- Bloque == k
  f <- lm(Rend[sel] ~ Dosis[sel]); s <- summary(f); e <- residuals(f); hh <- hatvalues(f)
  vec(paste0("Bloque", k, "Est"), coef(f)); vec(paste0("Bloque", k, "P"), s$coefficients[, 4])
  val(paste0("Bloque", k, "ECM"), s$sigma^2)
  val(paste0("Bloque", k, "ECMP"), sum((e / (1 - hh))^2) / df.residual(f))
  val(paste0("Bloque", k, "R2"), s$r.squared)
}

lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_regresion_lineal")
writeLines(lines, "linear_regression_run_reference.h")
