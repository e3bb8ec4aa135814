# Writes kaplan_meier_reference.h: R's survival tables (survfit) and log-rank counts
# (survdiff) for the Kaplan-Meier tests, on integer times with codes 1 (death) and 2
# (censored), among them survival's aml and lung recoded so. The log-rank statistic is
# sum((O - E)^2 / E), the form the program computes, beside survdiff's own variance-based
# chisq for the record. A standard error that R leaves undefined (NaN, where the survival
# reaches 0) is written as kNaN.
# Run from this folder:
#   Rscript kaplan_meier_reference.R
suppressPackageStartupMessages(library(survival))

out <- character()
emit <- function(...) out <<- c(out, paste0(...))
num <- function(x) ifelse(is.nan(x), "kNaN", trimws(formatC(x, digits = 15, format = "g")))
vec <- function(nombre, x, tipo = "double")
  emit("inline constexpr ", tipo, " ", nombre, "[", length(x), "] = {",
       paste(if (tipo == "int") as.integer(x) else num(x), collapse = ", "), "};")
escalar <- function(nombre, x) emit("inline constexpr double ", nombre, " = ", num(x), ";")

# The rows of the survival table at the death times, per group: the case (records with a
# time up to t), t, at risk, deaths, survival and survfit's standard error (Greenwood's).
tabla <- function(prefijo, t, codigo, g) {
  s <- summary(survfit(Surv(t, codigo == 1) ~ g))
  estrato <- if (is.null(s$strata)) rep(1, length(s$time)) else as.integer(s$strata)
  grupos <- sort(unique(g))
  caso <- mapply(function(tt, k) sum(t[g == grupos[k]] <= tt), s$time, estrato)
  vec(paste0(prefijo, "Grupo"), estrato - 1, "int")
  vec(paste0(prefijo, "Caso"), caso, "int")
  vec(paste0(prefijo, "Tiempo"), s$time, "int")
  vec(paste0(prefijo, "Expuestos"), s$n.risk, "int")
  vec(paste0(prefijo, "Muertos"), s$n.event, "int")
  vec(paste0(prefijo, "Sobrevida"), s$surv)
  vec(paste0(prefijo, "ErrorEstandar"), s$std.err)
}

logrank <- function(prefijo, t, codigo, g) {
  d <- survdiff(Surv(t, codigo == 1) ~ g)
  chi <- sum((d$obs - d$exp)^2 / d$exp)
  vec(paste0(prefijo, "Observadas"), d$obs)
  vec(paste0(prefijo, "Esperadas"), d$exp)
  escalar(paste0(prefijo, "Chi"), chi)
  escalar(paste0(prefijo, "P"), 1 - pchisq(chi, length(d$n) - 1))
  escalar(paste0(prefijo, "ChisqDeSurvdiff"), d$chisq)
}

emit("// Made by kaplan_meier_reference.R from R's survival::survfit and survival::survdiff; do")
emit("// not edit by hand.")
emit("#pragma once")
emit("")
emit("#include <limits>")
emit("")
emit("namespace corvana::prueba::referencia_kaplan_meier {")
emit("")
emit("inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();")
emit("")

# One group: times 1, 2, 2, 3 with codes 1, 1, 2, 1.
t1 <- c(1, 2, 2, 3); c1 <- c(1, 1, 2, 1)
tabla("Uno", t1, c1, rep(1, 4))
emit("")

# Two groups of ten.
t2 <- c(2, 3, 3, 5, 6, 7, 8, 9, 10, 12, 1, 2, 2, 3, 4, 4, 5, 6, 7, 8)
c2 <- c(1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1)
g2 <- rep(1:2, each = 10)
vec("DosTiempos", t2); vec("DosCodigos", c2); vec("DosGrupos", g2, "int")
tabla("Dos", t2, c2, g2)
logrank("Dos", t2, c2, g2)
emit("")

# Deaths and censorings at the same integer times in both groups.
t3 <- c(1, 1, 2, 2, 2, 3, 3, 4, 1, 1, 2, 2, 3, 3, 3, 4, 4)
c3 <- c(1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 1, 1, 2, 2, 1, 2)
g3 <- c(rep(1, 8), rep(2, 9))
vec("EmpatesTiempos", t3); vec("EmpatesCodigos", c3); vec("EmpatesGrupos", g3, "int")
tabla("Empates", t3, c3, g3)
logrank("Empates", t3, c3, g3)
emit("")

# Three groups of 40 with integer times and 70 % deaths.
set.seed(20261216)
t4 <- c(rpois(40, 8), rpois(40, 10), rpois(40, 13)) + 1
c4 <- ifelse(runif(120) < 0.7, 1, 2)
g4 <- rep(1:3, each = 40)
vec("TresTiempos", t4); vec("TresCodigos", c4); vec("TresGrupos", g4, "int")
tabla("Tres", t4, c4, g4)
logrank("Tres", t4, c4, g4)
emit("")
# survival's aml (status 1 death, 0 censored) by maintenance, and lung (status 2 death, 1
# censored) by sex, recoded to the program's codes 1 and 2.
aml_g <- as.integer(aml$x)
aml_c <- ifelse(aml$status == 1, 1, 2)
vec("AmlTiempos", aml$time); vec("AmlCodigos", aml_c); vec("AmlGrupos", aml_g, "int")
tabla("Aml", aml$time, aml_c, aml_g)
logrank("Aml", aml$time, aml_c, aml_g)
emit("")
lung_c <- ifelse(lung$status == 2, 1, 2)
vec("LungTiempos", lung$time); vec("LungCodigos", lung_c); vec("LungGrupos", lung$sex, "int")
tabla("Lung", lung$time, lung_c, lung$sex)
logrank("Lung", lung$time, lung_c, lung$sex)
emit("")
# aml with R's own codes 0 and 1: the program leaves out the records coded 0, so its curve is
# that of the deaths alone.
vec("AmlCodigosDeR", aml$status)
muertes <- aml$status == 1
escalar("AmlCodigosAjenos", sum(!muertes))
tabla("AmlSoloMuertes", aml$time[muertes], rep(1, sum(muertes)), aml_g[muertes])
emit("")
emit("}  // namespace corvana::prueba::referencia_kaplan_meier")
writeLines(out, "kaplan_meier_reference.h")
