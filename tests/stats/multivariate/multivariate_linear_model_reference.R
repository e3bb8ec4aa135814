# Writes multivariate_linear_model_reference.h: what R gives for multivariate linear models in
# sum-to-zero (effect) coding, and Hotelling's two-sample statistics built on them.
# - iris, the four measurements by Species: coef(lm(cbind(...) ~ Species)), the residual
#   cross products, car::Anova(type = "III") SSP, the SSP of car::linearHypothesis with a
#   column combination P, the SSP of one coefficient, least-squares means from emmeans with
#   their variances, the squared generalized distances of the species' mean vectors on
#   S = E / (n - k), Hotelling's F of each pair and the F quantiles at 0.05 and at 0.05 / 3.
# - iris, Sepal.Length and Sepal.Width by Species with Petal.Width as covariate: emmeans at
#   the covariate's mean.
# - MASS::survey, Height and Wr.Hnd by Sex x Exer (unbalanced, incomplete records left out):
#   coefficients, residual cross products, type III SSP of each term, emmeans of Sex and Exer,
#   and the distance of the Sex means on the interaction's SSP over its degrees of freedom.
# Run from this folder (needs r-cran-car, r-cran-emmeans, r-cran-mass):
#   Rscript multivariate_linear_model_reference.R
suppressMessages({
  library(car)
  library(emmeans)
  library(MASS)
})
options(contrasts = c("contr.sum", "contr.poly"))
num <- function(v) ifelse(is.na(v), "NAN", sprintf("%.17g", v))
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(as.vector(v)), collapse = ", "))
txt <- function(nombre, v) sprintf("inline const std::vector<std::string> %s = {%s};", nombre,
                                   paste0('"', ifelse(is.na(v), "", as.character(v)), '"', collapse = ", "))
val <- function(nombre, v) sprintf("inline constexpr double %s = %s;", nombre, num(v))
salida <- c("// Made by multivariate_linear_model_reference.R from R's lm, car and emmeans; do not",
            "// edit by hand. Matrices are stored by columns.", "#pragma once", "",
            "#include <cmath>", "#include <string>", "#include <vector>", "",
            "namespace corvana::prueba::referencia_modelo_multivariado {", "")
add <- function(...) salida <<- c(salida, ...)
# emmeans of a model with a matrix response: means and SE^2 of every response, levels by
# rows, responses by columns.
medias <- function(fit, espec) {
  e <- summary(emmeans(fit, espec, mult.name = "rep"))
  matrix(e$emmean, ncol = ncol(fit$coefficients))
}
varianzas <- function(fit, espec) {
  e <- summary(emmeans(fit, espec, mult.name = "rep"))
  matrix(e$SE^2, ncol = ncol(fit$coefficients))
}

# iris, one way.
y <- as.matrix(iris[, 1:4])
fit <- lm(y ~ Species, data = iris)
E <- crossprod(residuals(fit))
add("// iris: the species and the four measurements.", txt("IrisEspecie", iris$Species))
for (j in 1:4) add(vec(c("IrisSL", "IrisSW", "IrisPL", "IrisPW")[j], iris[, j]))
add("// coef(fit) (3 x 4) and crossprod(residuals(fit)).", vec("IrisB", coef(fit)), vec("IrisE", E))
a3 <- Anova(fit, type = "III")
add("// car::Anova(fit, type = \"III\")$SSP$Species.", vec("IrisSSPEspecie", a3$SSP$Species))
P <- cbind(c(1, -1, 0, 0), c(0, 0, 1, -1), c(1, 1, 1, 1))
lh <- linearHypothesis(fit, c("Species1 = 0", "Species2 = 0"), P = P)
add("// linearHypothesis(fit, c(\"Species1 = 0\", \"Species2 = 0\"), P = A) with A below.",
    vec("IrisA", P), vec("IrisSSPEspecieConA", lh$SSPH))
l1 <- linearHypothesis(fit, "Species1 = 0")
add("// linearHypothesis(fit, \"Species1 = 0\")$SSPH.", vec("IrisSSPEspecie1", l1$SSPH))
add("// emmeans(fit, ~ Species) per response: means and SE^2 (levels by rows).",
    vec("IrisMedias", medias(fit, ~ Species | rep)), vec("IrisVarianzas", varianzas(fit, ~ Species | rep)))
S <- E / fit$df.residual
m <- rowsum(y, iris$Species) / as.vector(table(iris$Species))
d2 <- matrix(0, 3, 3)
for (i in 1:3) for (j in 1:3) d2[i, j] <- mahalanobis(m[i, ], m[j, ], S)
N <- 150; k <- 3; p <- 4; n <- 50
f <- (N - k - p + 1) / ((N - k) * p) * (n * n / (n + n)) * d2
add("// (m_i - m_j)' S^-1 (m_i - m_j), S = E / 147; Hotelling's F of each pair; qf at 0.95 and",
    "// at 1 - 0.05 / 3 with (4, 144) degrees of freedom.",
    vec("IrisD2", d2), vec("IrisF", f), val("IrisQF", qf(0.95, p, N - k - p + 1)),
    val("IrisQFBonferroni", qf(1 - 0.05 / 3, p, N - k - p + 1)))

# iris with a covariate.
fc <- lm(cbind(Sepal.Length, Sepal.Width) ~ Species + Petal.Width, data = iris)
add("// lm(cbind(Sepal.Length, Sepal.Width) ~ Species + Petal.Width): emmeans of Species",
    "// (at the mean of Petal.Width) and SE^2, and crossprod(residuals()).",
    vec("CovMedias", medias(fc, ~ Species | rep)), vec("CovVarianzas", varianzas(fc, ~ Species | rep)),
    vec("CovE", crossprod(residuals(fc))))

# MASS::survey, two ways, unbalanced.
s <- survey[, c("Sex", "Exer", "Height", "Wr.Hnd")]
add("// MASS::survey: Sex, Exer, Height, Wr.Hnd; empty texts and NaN for missing values.",
    txt("EncSexo", s$Sex), txt("EncEjercicio", s$Exer), vec("EncAltura", s$Height),
    vec("EncMano", s$Wr.Hnd))
sc <- s[complete.cases(s), ]
ys <- as.matrix(sc[, 3:4])
fs <- lm(ys ~ Sex * Exer, data = sc)
add("// lm(cbind(Height, Wr.Hnd) ~ Sex * Exer) on the complete records: coef (6 x 2) and",
    "// crossprod(residuals()).", vec("EncB", coef(fs)), vec("EncE", crossprod(residuals(fs))),
    sprintf("inline constexpr int EncN = %d;", nrow(sc)))
as3 <- Anova(fs, type = "III")
add("// car::Anova(type = \"III\")$SSP of Sex, Exer and Sex:Exer.",
    vec("EncSSPSexo", as3$SSP$Sex), vec("EncSSPEjercicio", as3$SSP$Exer),
    vec("EncSSPInteraccion", as3$SSP$`Sex:Exer`))
add("// emmeans of Sex and of Exer per response: means and SE^2; level counts.",
    vec("EncMediasSexo", medias(fs, ~ Sex | rep)), vec("EncVarianzasSexo", varianzas(fs, ~ Sex | rep)),
    vec("EncMediasEjercicio", medias(fs, ~ Exer | rep)),
    vec("EncVarianzasEjercicio", varianzas(fs, ~ Exer | rep)),
    vec("EncNSexo", table(sc$Sex)), vec("EncNEjercicio", table(sc$Exer)))
ms <- medias(fs, ~ Sex | rep)
Si <- as3$SSP$`Sex:Exer` / 2
add("// The Sex means' distance on S = SSP(Sex:Exer) / 2.",
    val("EncD2SexoConErrorInteraccion", mahalanobis(ms[1, ], ms[2, ], Si)))

add("", "}  // namespace corvana::prueba::referencia_modelo_multivariado")
writeLines(salida, "multivariate_linear_model_reference.h")
