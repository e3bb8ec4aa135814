# Writes regression_diagnostics_reference.h: what R's lm, hatvalues, rstandard, rstudent,
# cooks.distance and predict give for an ordinary and a weighted fit.
# - Ordinary: y ~ x1 + x2 on 20 rows, and a 21st row whose response is missing: R leaves it
#   out of the fit, and predict(newdata =) gives its fitted value and the standard error of
#   the mean there, whose square over sigma^2 is its leverage x0'(X'X)^-1 x0.
# - Weighted: y ~ x, weights w (lm(weights =)).
# - The deleted-residual mean square is sum((e / (1 - h))^2) / df.residual, e the weighted
#   residual sqrt(w) (y - fitted).
# Limits at 95 % (predict(interval = "confidence" / "prediction", level = 0.95)); for the
# weighted fit R takes the prediction variance of a training row as sigma^2 / w.
# Run from this folder:  Rscript regression_diagnostics_reference.R
set.seed(20261216)
num <- function(v) paste(sprintf("%.17g", v), collapse = ", ")
lines <- c("// Made by regression_diagnostics_reference.R from R's lm, hatvalues, rstandard,",
           "// rstudent, cooks.distance and predict; do not edit by hand.", "#pragma once", "",
           "#include <vector>", "", "namespace corvana::prueba::referencia_diagnosticos {", "")
datos <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, paste(sprintf("%.15g", v), collapse = ", ")))
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, num(v)))
val <- function(name, v) lines <<- c(lines, sprintf("inline constexpr double %s = %s;", name, sprintf("%.17g", v)))

todo <- function(prefijo, fit, w, nuevo = NULL) {
  e <- sqrt(w) * residuals(fit)
  h <- hatvalues(fit)
  vec(paste0(prefijo, "Predicho"), fitted(fit))
  vec(paste0(prefijo, "Residuo"), e)
  vec(paste0(prefijo, "Leverage"), h)
  vec(paste0(prefijo, "RS"), rstandard(fit))
  vec(paste0(prefijo, "REXS"), rstudent(fit))
  vec(paste0(prefijo, "Cook"), cooks.distance(fit))
  val(paste0(prefijo, "ECMP"), sum((e / (1 - h))^2) / df.residual(fit))
  ic <- suppressWarnings(predict(fit, interval = "confidence", level = 0.95))
  ip <- suppressWarnings(predict(fit, interval = "prediction", level = 0.95))
  vec(paste0(prefijo, "ICInferior"), ic[, "lwr"]); vec(paste0(prefijo, "ICSuperior"), ic[, "upr"])
  vec(paste0(prefijo, "IPInferior"), ip[, "lwr"]); vec(paste0(prefijo, "IPSuperior"), ip[, "upr"])
  vec(paste0(prefijo, "EEMedia"), predict(fit, se.fit = TRUE)$se.fit)
}

# Ordinary fit, and a row left out for its missing response.
n <- 20
x1 <- round(runif(n + 1, 0, 10), 2); x2 <- round(rnorm(n + 1, 5, 2), 2)
y <- round(1 + 0.8 * x1 - 0.5 * x2 + rnorm(n + 1), 2)
y[n + 1] <- NA
datos("X1", x1); datos("X2", x2); datos("Y", y[1:n])
fit <- lm(y ~ x1 + x2, subset = 1:n)
todo("", fit, rep(1, n))
p <- predict(fit, newdata = data.frame(x1 = x1[n + 1], x2 = x2[n + 1]), se.fit = TRUE)
val("PredichoExcluido", p$fit)
val("LeverageExcluido", (p$se.fit / summary(fit)$sigma)^2)
pc <- predict(fit, newdata = data.frame(x1 = x1[n + 1], x2 = x2[n + 1]), interval = "confidence")
val("ICSuperiorExcluido", pc[, "upr"])

# Weighted fit.
xw <- 1:8; yw <- c(1.2, 1.9, 3.4, 3.8, 5.3, 5.9, 7.4, 7.7); w <- c(1, 2, 1, 3, 1, 2, 4, 1)
datos("XPonderado", xw); datos("YPonderado", yw); datos("Pesos", w)
todo("Ponderado", lm(yw ~ xw, weights = w), w)

lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_diagnosticos")
writeLines(lines, "regression_diagnostics_reference.h")
