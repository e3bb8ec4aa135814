# Writes manova_run_reference.h: R's multivariate tests for the analysis-of-variance run, in
# the order Wilks, Pillai, Hotelling-Lawley, Roy; each test as statistic, F, numerator and
# denominator df (unrounded) and the p-value of F at the df rounded half to even.
# - iris, the four measurements by Species: summary(manova(...), test = ...).
# - iris with the column combinations A of linearHypothesis (P = A): R's criteria (the
#   functions summary.manova uses) on the SSPH and SSPE of car::linearHypothesis.
# - MASS::survey, Height and Wr.Hnd by Sex x Exer (unbalanced, incomplete records left
#   out): R's criteria on car::Anova(type = "III")'s SSP of each term and its SSPE, and of
#   Sex against the SSP of Sex:Exer.
# Run from this folder (needs r-cran-car, r-cran-mass):
#   Rscript manova_run_reference.R
suppressMessages({
  library(car)
  library(MASS)
})
num <- function(v) ifelse(is.na(v), "NAN", sprintf("%.17g", v))
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(as.vector(v)), collapse = ", "))
salida <- c("// Made by manova_run_reference.R from R's summary.manova and car; do not edit by",
            "// hand. Each test: statistic, F, df1, df2 (unrounded), p at the rounded df.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_manova {", "")
add <- function(...) salida <<- c(salida, ...)
pruebas <- c("Wilks", "Pillai", "Hotelling-Lawley", "Roy")
conP <- function(fila) c(fila, pf(fila[2], round(fila[3]), round(fila[4]), lower.tail = FALSE))
# The four tests of H against E with q and ve degrees of freedom, as summary.manova makes them.
criterios <- function(H, E, q, ve) {
  eig <- Re(eigen(solve(E) %*% H, only.values = TRUE)$values)
  f <- list(stats:::Wilks, stats:::Pillai, stats:::HL, stats:::Roy)
  unlist(lapply(f, function(g) conP(g(eig, q, ve))))
}

fit <- manova(as.matrix(iris[, 1:4]) ~ Species, data = iris)
iris4 <- unlist(lapply(pruebas, function(t) conP(summary(fit, test = t)$stats["Species", 2:5])))
add("// summary(manova(cbind(...) ~ Species, iris), test = t) for the four tests.",
    vec("IrisPruebas", iris4))

options(contrasts = c("contr.sum", "contr.poly"))
lmi <- lm(as.matrix(iris[, 1:4]) ~ Species, data = iris)
P <- cbind(c(1, -1, 0, 0), c(0, 0, 1, -1), c(1, 1, 1, 1))
lh <- linearHypothesis(lmi, c("Species1 = 0", "Species2 = 0"), P = P)
add("// The criteria of linearHypothesis(lm(...), c(\"Species1 = 0\", \"Species2 = 0\"), P = A),",
    "// A = cbind(c(1, -1, 0, 0), c(0, 0, 1, -1), c(1, 1, 1, 1)).",
    vec("IrisConAPruebas", criterios(lh$SSPH, lh$SSPE, lh$df, lh$df.residual)))

s <- survey[, c("Sex", "Exer", "Height", "Wr.Hnd")]
sc <- s[complete.cases(s), ]
fs <- lm(as.matrix(sc[, 3:4]) ~ Sex * Exer, data = sc,
         contrasts = list(Sex = contr.sum, Exer = contr.sum))
a3 <- Anova(fs, type = "III")
for (t in c("Sex", "Exer", "Sex:Exer")) {
  nombre <- c(Sex = "EncSexoPruebas", Exer = "EncEjercicioPruebas",
              `Sex:Exer` = "EncInteraccionPruebas")[[t]]
  add(sprintf("// car::Anova(type = \"III\") of survey: the criteria of %s.", t),
      vec(nombre, criterios(a3$SSP[[t]], a3$SSPE, a3$df[t], a3$error.df)))
}
add("// The criteria of Sex tested against the SSP of Sex:Exer and its df.",
    vec("EncSexoContraInteraccionPruebas",
        criterios(a3$SSP$Sex, a3$SSP$`Sex:Exer`, a3$df["Sex"], a3$df["Sex:Exer"])))
add("", "}  // namespace corvana::prueba::referencia_manova")
writeLines(salida, "manova_run_reference.h")
