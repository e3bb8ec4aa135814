# Writes anova_run_reference.h: small designs and what R's car::Anova, anova, aov, lm and
# emmeans give for them.
# - Two-way unbalanced without empty cells: car::Anova(type = 3) with contr.sum; anova(lm)
#   (type I); residuals, rstandard and fitted values; emmeans contrasts of A with the joint
#   test; R², adjusted R² and CV = 100 sigma / |mean|.
# - Nested A, A:B (B within A): car::Anova(lm(y ~ A + A:B), type = 3) with contr.sum.
# - A factor and a covariate whose name is part of the factor's: car::Anova type 3, coef.
# - A balanced split plot: summary(aov(y ~ A * B + Error(Bloque / A))) and the sums of
#   squares of the terms of lm(y ~ Bloque + A + Bloque:A + B + A:B).
# - Two-way with one empty cell: anova(lm(y ~ A * B)).
# - npk's yield ~ block + N*P*K, whose N:P:K is aliased with the blocks: anova(lm), and the
#   means of block and N with their standard errors sqrt(sigma(m)^2 / n).
# Run from this folder (needs r-cran-car and r-cran-emmeans):  Rscript anova_run_reference.R
suppressMessages({library(car); library(emmeans)})
set.seed(20261216)
num <- function(v) paste(sprintf("%.17g", v), collapse = ", ")
lines <- c("// Made by anova_run_reference.R from R's car::Anova, anova, aov, lm and emmeans; do",
           "// not edit by hand.", "#pragma once", "", "#include <string>", "#include <vector>", "",
           "namespace corvana::prueba::referencia_anava {", "")
datos <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, paste(sprintf("%.15g", v), collapse = ", ")))
textos <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<std::string> %s = {%s};", name, paste(sprintf("\"%s\"", v), collapse = ", ")))
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, num(v)))
ivec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<int> %s = {%s};", name, paste(as.integer(v), collapse = ", ")))
val <- function(name, v) lines <<- c(lines, sprintf("inline constexpr double %s = %s;", name, sprintf("%.17g", v)))
# Per term of a car::Anova table (intercept and residuals left out): SC, gl, F, p.
tipo3 <- function(prefijo, fit) {
  a <- Anova(fit, type = 3)
  a <- a[!(rownames(a) %in% c("(Intercept)", "Residuals")), ]
  vec(paste0(prefijo, "SC"), a[["Sum Sq"]]); ivec(paste0(prefijo, "GL"), a[["Df"]])
  vec(paste0(prefijo, "F"), a[["F value"]]); vec(paste0(prefijo, "P"), a[["Pr(>F)"]])
}
options(contrasts = c("contr.sum", "contr.poly"))

# Two-way unbalanced, every cell present; rows in level order.
nA <- c(3, 4, 2, 5, 3, 4)
A <- factor(rep(rep(c("a1", "a2", "a3"), each = 2), nA))
B <- factor(rep(rep(c("b1", "b2"), 3), nA))
y <- round(10 + as.integer(A) * 1.5 - as.integer(B) + rnorm(length(A), 0, 1.2), 2)
textos("A", as.character(A)); textos("B", as.character(B)); datos("Y", y)
fit <- lm(y ~ A * B)
tipo3("TipoIII", fit)
a1 <- anova(fit)
vec("TipoISC", a1[["Sum Sq"]][1:3]); vec("TipoIF", a1[["F value"]][1:3]); vec("TipoIP", a1[["Pr(>F)"]][1:3])
val("SCE", deviance(fit)); val("GLE", df.residual(fit)); val("CME", summary(fit)$sigma^2)
val("R2", summary(fit)$r.squared); val("R2Aj", summary(fit)$adj.r.squared)
val("CV", 100 * summary(fit)$sigma / abs(mean(y)))
vec("Residuos", residuals(fit)); vec("REstud", rstandard(fit)); vec("Predichos", fitted(fit))
em <- emmeans(fit, ~ A)
k <- list(c1 = c(1, -1, 0), c2 = c(1, 1, -2))
ct <- summary(contrast(em, k))
vec("ContrasteValor", ct$estimate); vec("ContrasteEE", ct$SE)
vec("ContrasteF", ct$t.ratio^2); vec("ContrasteP", ct$p.value)
vec("ContrasteSC", ct$t.ratio^2 * summary(fit)$sigma^2)
j <- test(contrast(em, k), joint = TRUE)
val("ContrasteTotalF", j$F.ratio); val("ContrasteTotalP", j$p.value)
vec("MediasA", summary(em)$emmean)

# Nested: B within A, labelled 1 and 2 within every level of A.
An <- factor(rep(c("a1", "a2", "a3"), c(7, 8, 6)))
Bn <- factor(c(rep(1:2, c(3, 4)), rep(1:2, c(5, 3)), rep(1:2, c(2, 4))))
yn <- round(5 + as.integer(An) + 0.7 * as.integer(Bn) * as.integer(An) + rnorm(21), 2)
textos("AAnidado", as.character(An)); textos("BAnidado", as.character(Bn)); datos("YAnidado", yn)
tipo3("Anidado", lm(yn ~ An + An:Bn))

# A factor "Dosis" and a covariate "Dos".
Dosis <- factor(rep(c("d1", "d2", "d3"), c(5, 6, 5)))
Dos <- round(runif(16, 100, 200), 1)
yc <- round(20 + 3 * as.integer(Dosis) + 0.05 * Dos + rnorm(16), 2)
textos("Dosis", as.character(Dosis)); datos("Dos", Dos); datos("YCovariable", yc)
fc <- lm(yc ~ Dosis + Dos)
tipo3("Covariable", fc)
val("CoefDos", coef(fc)[["Dos"]])

# Balanced split plot: whole plots A in blocks, subplots B.
sp <- expand.grid(B = c("b1", "b2", "b3"), A = c("a1", "a2"), Bloque = c("k1", "k2", "k3", "k4"))
sp <- sp[order(sp$Bloque, sp$A, sp$B), ]
ys <- round(30 + 2 * as.integer(sp$A) + as.integer(sp$B) + rnorm(24, 0, 1) +
            rep(rnorm(8, 0, 2), each = 3), 2)
textos("BloqueParcela", as.character(sp$Bloque)); textos("AParcela", as.character(sp$A))
textos("BParcela", as.character(sp$B)); datos("YParcela", ys)
s <- summary(aov(ys ~ A * B + Error(Bloque / A), data = sp))
whole <- s[["Error: Bloque:A"]][[1]]
val("ParcelaFA", whole[["F value"]][1]); val("ParcelaPA", whole[["Pr(>F)"]][1])
fs <- lm(ys ~ Bloque + A + Bloque:A + B + A:B, data = sp)
# In the order of the run's model lines: Bloque, A, Bloque:A, B, A:B.
as1 <- anova(fs)[c("Bloque", "A", "Bloque:A", "B", "A:B"), ]
vec("ParcelaSC", as1[["Sum Sq"]]); ivec("ParcelaGL", as1[["Df"]])
# A against the pool of Bloque and Bloque:A.
pool <- (as1[["Sum Sq"]][1] + as1[["Sum Sq"]][3]) / (as1[["Df"]][1] + as1[["Df"]][3])
fpool <- (as1[["Sum Sq"]][2] / as1[["Df"]][2]) / pool
val("ParcelaFAPool", fpool); val("ParcelaPAPool", pf(fpool, as1[["Df"]][2], as1[["Df"]][1] + as1[["Df"]][3], lower.tail = FALSE))

# Two-way with the cell (a2, b2) empty.
keep <- !(A == "a2" & B == "b2")
Av <- droplevels(A[keep]); Bv <- B[keep]; yv <- y[keep]
textos("AVacia", as.character(Av)); textos("BVacia", as.character(Bv)); datos("YVacia", yv)
av <- anova(lm(yv ~ Av * Bv))
vec("VaciaSC", av[["Sum Sq"]][1:3]); ivec("VaciaGL", av[["Df"]][1:3])

# npk: six blocks of half the 2 x 2 x 2 factorial each.
textos("NpkBloque", as.character(npk$block)); textos("NpkN", as.character(npk$N))
textos("NpkP", as.character(npk$P)); textos("NpkK", as.character(npk$K)); datos("NpkRendimiento", npk$yield)
fn <- lm(yield ~ block + N * P * K, npk)
an <- anova(fn)[c("block", "N", "P", "K", "N:P", "N:K", "P:K"), ]
vec("NpkSC", an[["Sum Sq"]]); ivec("NpkGL", an[["Df"]])
val("NpkCME", sigma(fn)^2); val("NpkGLE", df.residual(fn))
vec("NpkMediasBloque", tapply(npk$yield, npk$block, mean)); val("NpkEEBloque", sqrt(sigma(fn)^2 / 4))
vec("NpkMediasN", tapply(npk$yield, npk$N, mean)); val("NpkEEN", sqrt(sigma(fn)^2 / 12))

lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_anava")
writeLines(lines, "anova_run_reference.h")
