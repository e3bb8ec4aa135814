# Writes linear_combinations_reference.h: the Wald chi-squares of linear combinations of
# glm coefficients as car::linearHypothesis(fit, rbind(h), test = "Chisq") gives them, each
# line on its own and all lines together, and p-values adjusted by p.adjust and by Sidak's
# 1 - (1 - p)^m, for the fits that the combination tests repeat:
# - birthwt: low ~ race + lwt (race's levels A, B, C; the first dropped, as with "Parametrizar
#   como lo hace R"), logistic and probit;
# - InsectSprays: count ~ spray, Poisson, whose constant the program fits over an automatic
#   offset ln(max y) and prints with it added back.
# Run from this folder:  Rscript linear_combinations_reference.R
suppressMessages({ library(MASS); library(car) })
num <- function(v) paste(sprintf("%.17g", v), collapse = ", ")
lines <- c("// Made by linear_combinations_reference.R from car::linearHypothesis and p.adjust; do not",
           "// edit by hand.", "#pragma once", "", "#include <vector>", "",
           "namespace corvana::prueba::referencia_combinaciones {", "")
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, num(v)))
ctl <- glm.control(epsilon = 1e-14, maxit = 100)

# Each line's chi-square and p-value, then the joint ones, of the rows of H.
contrastes <- function(prefijo, fit, H) {
  uno <- t(apply(H, 1, function(h) {
    lh <- linearHypothesis(fit, rbind(h), test = "Chisq")
    c(lh$Chisq[2], lh$"Pr(>Chisq)"[2])
  }))
  todos <- linearHypothesis(fit, H, test = "Chisq")
  vec(paste0(prefijo, "Chi"), uno[, 1])
  vec(paste0(prefijo, "P"), uno[, 2])
  vec(paste0(prefijo, "Total"), c(todos$Chisq[2], todos$"Pr(>Chisq)"[2]))
  uno[, 2]
}

b <- birthwt
d <- data.frame(y = b$low, raza = factor(c("A", "B", "C")[b$race]), peso = b$lwt)
logit <- glm(y ~ raza + peso, binomial, d, control = ctl)
contrastes("Logit", logit, rbind(c(0, 1, -1, 0), c(0, 1, 0, 0), c(1, 0, 0, 120)))
# The menu road's line: raza_B and raza_C red against peso blue.
invisible(contrastes("LogitCamino", logit, rbind(c(0, 1, 1, -2))))
probit <- glm(y ~ raza + peso, binomial(link = "probit"), d, control = ctl)
contrastes("Probit", probit, rbind(c(0, 1, -1, 0), c(0, 0, 1, 0)))

is <- glm(count ~ spray, poisson, InsectSprays, control = ctl)
# B against A, F against B, D against E and C against E, whose p-values are worth adjusting;
# and the log mean of B, a line through the constant.
p <- contrastes("Poisson", is, rbind(c(0, 1, 0, 0, 0, 0), c(0, -1, 0, 0, 0, 1),
                                     c(0, 0, 0, 1, -1, 0), c(0, 0, 1, 0, -1, 0)))
invisible(contrastes("PoissonConstante", is, rbind(c(1, 1, 0, 0, 0, 0))))
vec("PoissonBonferroni", p.adjust(p, "bonferroni"))
vec("PoissonSidak", 1 - (1 - p)^length(p))
vec("PoissonBH", p.adjust(p, "BH"))
vec("PoissonBY", p.adjust(p, "BY"))

lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_combinaciones")
writeLines(lines, "linear_combinations_reference.h")
