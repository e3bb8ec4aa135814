# Writes linear_model_reference.h: small data sets and what R's lm, summary.lm, vcov, anova,
# AIC, BIC and emmeans give for them.
# - Multiple regression y ~ x1 + x2 + x3: coefficients, standard errors, vcov of the model on
#   standardized regressors (the scale the model's covariances are given on), VIF as
#   diag(solve(cor(X))), Mallows' Cp of dropping each regressor
#   (RSS_drop / sigma^2 - N + 2 (P - 1)), AIC, BIC, sigma, R², and the sum of squares of
#   equal standardized slopes (RSS of y ~ I(z1 + z2 + z3) less RSS of the full model).
# - The same with case weights (lm(weights =)); a model without constant.
# - Lack of fit: anova(lm(y ~ x), lm(y ~ factor(x))).
# - Two-way unbalanced design: anova(lm(y ~ A * B)), emmeans(fit, ~ A) with its standard errors.
# - A covariate near 2000: anova(lm(y ~ Z + A)).
# - A 4 x 3 design with two empty cells and 10000 cases: anova(lm(y ~ A * B)).
# Run from this folder (needs r-cran-emmeans):  Rscript linear_model_reference.R
suppressMessages(library(emmeans))
set.seed(20261215)
num <- function(v) paste(sprintf("%.17g", v), collapse = ", ")
# Data rounded to a few decimals read back exactly from 15 digits.
datos <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, paste(sprintf("%.15g", v), collapse = ", ")))
lines <- c("// Made by linear_model_reference.R from R's lm, anova, AIC, BIC and emmeans; do not",
           "// edit by hand.", "#pragma once", "", "#include <vector>", "",
           "namespace corvana::prueba::referencia_modelo_lineal {", "")
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, num(v)))
val <- function(name, v) lines <<- c(lines, sprintf("inline constexpr double %s = %s;", name, sprintf("%.17g", v)))
ival <- function(name, v) lines <<- c(lines, sprintf("inline constexpr int %s = %d;", name, as.integer(v)))

# Multiple regression.
n <- 30
x1 <- round(runif(n, 0, 10), 2); x2 <- round(x1 * 0.5 + rnorm(n), 2); x3 <- round(rnorm(n, 50, 5), 2)
y <- round(3 + 2 * x1 - x2 + 0.3 * x3 + rnorm(n, 0, 2), 2)
fit <- lm(y ~ x1 + x2 + x3)
datos("X1", x1); datos("X2", x2); datos("X3", x3); datos("Y", y)
vec("Beta", coef(fit)); vec("EE", sqrt(diag(vcov(fit))))
z <- lm(y ~ scale(x1) + scale(x2) + scale(x3))
vec("CovarEstandarizada", as.vector(vcov(z)))
vec("VIF", diag(solve(cor(cbind(x1, x2, x3)))))
s2 <- summary(fit)$sigma^2
P <- 4
cp <- sapply(c("x1", "x2", "x3"), function(v) deviance(update(fit, as.formula(paste(". ~ . -", v)))) / s2 - n + 2 * (P - 1))
vec("Cp", cp)
val("AICModelo", AIC(fit)); val("BICModelo", BIC(fit))
val("Sigma", summary(fit)$sigma); val("R2", summary(fit)$r.squared)
red <- lm(y ~ I(as.vector(scale(x1)) + as.vector(scale(x2)) + as.vector(scale(x3))))
val("SCPendientesIguales", deviance(red) - deviance(fit))

# Weights.
w <- round(runif(n, 0.5, 3), 2)
fw <- lm(y ~ x1 + x2, weights = w)
datos("Pesos", w); vec("BetaPonderado", coef(fw)); vec("EEPonderado", sqrt(diag(vcov(fw))))
val("SigmaPonderado", summary(fw)$sigma)

# Without constant.
f0 <- lm(y ~ 0 + x1 + x3)
vec("BetaSinConstante", coef(f0)); vec("EESinConstante", sqrt(diag(vcov(f0))))
val("R2SinConstante", summary(f0)$r.squared)

# Lack of fit.
xl <- rep(c(1, 2, 3, 4, 5, 6), c(3, 2, 4, 1, 3, 2))
yl <- round(1 + 0.8 * xl + 0.2 * xl^2 + rnorm(length(xl), 0, 0.7), 2)
a <- anova(lm(yl ~ xl), lm(yl ~ factor(xl)))
datos("XFalta", xl); datos("YFalta", yl)
val("SCErrorPuro", a$RSS[2]); ival("GLErrorPuro", a$Res.Df[2])
val("SCFaltaDeAjuste", a$`Sum of Sq`[2]); ival("GLFaltaDeAjuste", a$Df[2])

# Two-way unbalanced.
A <- rep(c("a1", "a2", "a3"), c(9, 7, 8))
B <- c(rep(c("b1", "b2"), c(4, 5)), rep(c("b1", "b2"), c(5, 2)), rep(c("b1", "b2"), c(3, 5)))
yab <- round(10 + (A == "a2") * 3 - (A == "a3") * 2 + (B == "b2") * 1.5 + (A == "a3" & B == "b2") * 2 + rnorm(24), 2)
d <- data.frame(A = factor(A), B = factor(B), y = yab)
fab <- lm(y ~ A * B, data = d)
t2 <- anova(fab)
lines <- c(lines, sprintf("inline const char* const FactorA[] = {%s};", paste0('"', A, '"', collapse = ", ")))
lines <- c(lines, sprintf("inline const char* const FactorB[] = {%s};", paste0('"', B, '"', collapse = ", ")))
datos("YDosVias", yab)
vec("SCDosVias", t2$`Sum Sq`[1:3]); vec("GLDosVias", t2$Df[1:3])
val("SCEDosVias", t2$`Sum Sq`[4]); ival("GLEDosVias", t2$Df[4])
em <- summary(emmeans(fab, ~ A))
vec("MediasA", em$emmean); vec("EEMediasA", em$SE)
# The same means with the interaction's mean square as the variance factor.
vec("EEMediasAConErrorAB", em$SE * sqrt(t2$`Mean Sq`[3] / t2$`Mean Sq`[4]))

# A covariate near 2000.
zc <- round(2000 + runif(24, -5, 5), 3)
yz <- round(5 + 0.7 * (zc - 2000) + (A == "a2") * 2 + rnorm(24), 2)
tz <- anova(lm(yz ~ zc + factor(A)))
datos("ZCovariable", zc); datos("YCovariable", yz)
vec("SCCovariable", tz$`Sum Sq`); vec("GLCovariable", tz$Df)

# 4 x 3 with two empty cells, 10000 cases.
N <- 10000
cel <- expand.grid(A = 1:4, B = 1:3)
cel <- cel[!((cel$A == 2 & cel$B == 3) | (cel$A == 4 & cel$B == 1)), ]
k <- sample(nrow(cel), N, replace = TRUE, prob = seq(1, 3, length.out = nrow(cel)))
Ag <- cel$A[k]; Bg <- cel$B[k]
yg <- round(Ag + 0.5 * Bg + 0.3 * Ag * Bg + rnorm(N), 2)
tg <- anova(lm(yg ~ factor(Ag) * factor(Bg)))
datos("AVacias", Ag); datos("BVacias", Bg); datos("YVacias", yg)
vec("GLVacias", tg$Df); vec("SCVacias", tg$`Sum Sq`)

lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_modelo_lineal")
writeLines(lines, "linear_model_reference.h")
