# Writes generalized_linear_model_reference.h: what R's glm gives, with
# glm.control(epsilon = 1e-14, maxit = 100), for the fits that the generalized-linear-model
# tests repeat, with the data of each fit.
# - Factors are coded as the program codes them: the levels sorted as texts, and the last
#   level dropped (contr.SAS) or, with the R parametrization, the first (contr.treatment).
#   Level texts are recoded to short sortable codes (esoph's "25-34" becomes "A1", ...), and
#   warpbreaks' tension takes its levels in sorted order (H, L, M).
# - Log-likelihoods are logLik(fit), the full ones (with ln C(n, y) of a binomial fit and
#   ln y! of a Poisson one).
# - Likelihood-ratio statistics of a term are deviance differences against refits on the
#   model matrix without the term's columns (glm.fit); the sequential ones are
#   anova(fit, test = "Chisq"); Wald statistics are car::linearHypothesis(..., test = "Chisq"),
#   on a term's columns or, for a main effect beside its interaction, on its averaged rows.
# - Confidence limits of the mean: linkinv(eta + qnorm(a) * se) from
#   predict(type = "link", se.fit = TRUE), a = 0.025 and 0.975.
# Run from this folder:  Rscript generalized_linear_model_reference.R
suppressMessages({ library(MASS); library(car) })
num <- function(v) paste(sprintf("%.17g", v), collapse = ", ")
lines <- c("// Made by generalized_linear_model_reference.R from R's glm, anova, predict and",
           "// car::linearHypothesis; do not edit by hand.", "#pragma once", "",
           "#include <string>", "#include <vector>", "",
           "namespace corvana::prueba::referencia_mlg {", "")
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, num(v)))
txt <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<std::string> %s = {%s};", name, paste0('"', v, '"', collapse = ", ")))
val <- function(name, v) lines <<- c(lines, sprintf("inline constexpr double %s = %s;", name, sprintf("%.17g", v)))
ctl <- glm.control(epsilon = 1e-14, maxit = 100)
codigos <- function(f, prefijo) paste0(prefijo, as.integer(f))

# Coefficients, standard errors, deviance and log-likelihood of a fit.
ajuste <- function(prefijo, fit) {
  vec(paste0(prefijo, "Beta"), coef(fit))
  vec(paste0(prefijo, "EE"), sqrt(diag(vcov(fit))))
  val(paste0(prefijo, "Deviance"), deviance(fit))
  val(paste0(prefijo, "LogLike"), as.numeric(logLik(fit)))
}
casos <- function(prefijo, fit) {
  vec(paste0(prefijo, "Predicho"), fitted(fit))
  vec(paste0(prefijo, "DResiduo"), residuals(fit, type = "deviance"))
  p <- predict(fit, type = "link", se.fit = TRUE)
  inv <- family(fit)$linkinv
  vec(paste0(prefijo, "ConfianzaInferior"), inv(p$fit + qnorm(0.025) * p$se.fit))
  vec(paste0(prefijo, "ConfianzaSuperior"), inv(p$fit + qnorm(0.975) * p$se.fit))
}
# Likelihood-ratio statistic of each term (columns given by the assign vector) against the
# full fit, refitting without its columns.
marginales <- function(prefijo, fit) {
  X <- model.matrix(fit); a <- attr(X, "assign")
  off <- if (is.null(fit$offset)) rep(0, nrow(X)) else fit$offset
  chi <- sapply(setdiff(unique(a), 0), function(t) {
    r <- glm.fit(X[, a != t, drop = FALSE], fit$y, weights = fit$prior.weights, offset = off,
                 family = family(fit), control = ctl)
    r$deviance - deviance(fit)
  })
  vec(paste0(prefijo, "RVMarginal"), chi)
}
wald <- function(prefijo, fit) {
  X <- model.matrix(fit); a <- attr(X, "assign")
  chi <- sapply(setdiff(unique(a), 0), function(t)
    linearHypothesis(fit, colnames(X)[a == t], test = "Chisq")$Chisq[2])
  vec(paste0(prefijo, "Wald"), chi)
}

# birthwt: low ~ age + lwt + race + smoke, race a factor (1, 2, 3).
b <- birthwt
vec("BwLow", b$low); vec("BwAge", b$age); vec("BwLwt", b$lwt); vec("BwRace", b$race); vec("BwSmoke", b$smoke)
b$race <- factor(b$race)
logit <- glm(low ~ age + lwt + race + smoke, binomial, b, contrasts = list(race = "contr.SAS"), control = ctl)
ajuste("Logit", logit); casos("Logit", logit); marginales("Logit", logit); wald("Logit", logit)
vec("LogitSecuencial", anova(logit, test = "Chisq")$Deviance[-1])
logitR <- glm(low ~ age + lwt + race + smoke, binomial, b, contrasts = list(race = "contr.treatment"), control = ctl)
ajuste("LogitR", logitR)
probit <- glm(low ~ age + lwt + race + smoke, binomial(link = "probit"), b, contrasts = list(race = "contr.SAS"), control = ctl)
ajuste("Probit", probit)

# esoph: proportions of cases with the numbers of subjects as frequencies.
e <- esoph
e$A <- factor(codigos(e$agegp, "A")); e$B <- factor(codigos(e$alcgp, "B")); e$T <- factor(codigos(e$tobgp, "T"))
txt("EsAge", e$A); txt("EsAlc", e$B); txt("EsTob", e$T); vec("EsCasos", e$ncases); vec("EsTotal", e$ncases + e$ncontrols)
es <- glm(cbind(ncases, ncontrols) ~ A + B + T, binomial, e,
          contrasts = list(A = "contr.SAS", B = "contr.SAS", T = "contr.SAS"), control = ctl)
ajuste("Es", es)

# Insurance: Poisson claims with offset log(Holders).
s <- Insurance
s$G <- factor(codigos(s$Group, "G")); s$E <- factor(codigos(s$Age, "E"))
vec("InDistrict", as.integer(s$District)); txt("InGroup", s$G); txt("InAge", s$E)
vec("InHolders", s$Holders); vec("InClaims", s$Claims)
s$District <- factor(as.integer(s$District))
ins <- glm(Claims ~ District + G + E + offset(log(Holders)), poisson, s,
           contrasts = list(District = "contr.SAS", G = "contr.SAS", E = "contr.SAS"), control = ctl)
ajuste("In", ins); casos("In", ins)

# InsectSprays: count ~ spray.
txt("IsSpray", as.character(InsectSprays$spray)); vec("IsCount", InsectSprays$count)
is <- glm(count ~ spray, poisson, InsectSprays, contrasts = list(spray = "contr.SAS"), control = ctl)
ajuste("Is", is); casos("Is", is); wald("Is", is)

# warpbreaks: breaks ~ wool * tension, tension's levels sorted (H, L, M).
w <- warpbreaks
w$tension <- factor(as.character(w$tension))
txt("WbWool", as.character(w$wool)); txt("WbTension", as.character(w$tension)); vec("WbBreaks", w$breaks)
wb <- glm(breaks ~ wool * tension, poisson, w, contrasts = list(wool = "contr.SAS", tension = "contr.SAS"), control = ctl)
ajuste("Wb", wb); marginales("Wb", wb)
vec("WbSecuencial", anova(wb, test = "Chisq")$Deviance[-1])
# Wald tests of the main effects in the presence of their interaction: each level's design
# row averaged over the levels of the other factor (coefficients in R's column order).
lh <- function(L) linearHypothesis(wb, L, test = "Chisq")$Chisq[2]
vec("WbWald", c(lh(rbind(c(0, 1, 0, 0, 1/3, 1/3))),
                lh(rbind(c(0, 0, 1, 0, 1/2, 0), c(0, 0, 0, 1, 0, 1/2))),
                lh(rbind(c(0, 0, 0, 0, 1, 0), c(0, 0, 0, 0, 0, 1)))))
wbR <- glm(breaks ~ wool * tension, poisson, w, contrasts = list(wool = "contr.treatment", tension = "contr.treatment"), control = ctl)
ajuste("WbR", wbR)
# The design matrices, column by column, in R's column order.
mm <- function(name, m) vec(name, as.vector(m))
mm("WbDisenio", model.matrix(wb)); txt("WbColumnas", colnames(model.matrix(wb)))
mm("WbDisenioR", model.matrix(wbR)); txt("WbColumnasR", colnames(model.matrix(wbR)))

lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_mlg")
writeLines(lines, "generalized_linear_model_reference.h")
