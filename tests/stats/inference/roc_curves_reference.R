# Writes roc_curves_reference.h: R's sensitivity, specificity and predictive values at the
# cut-offs (pROC::coords with direction "<", so a record at or above the cut-off is a
# positive test), the area under the ROC curve (pROC::auc, checked equal to the
# Mann-Whitney W / (a b) of wilcox.test), the Hanley-McNeil standard error
# sqrt((A(1-A) + (a-1)(Q1-A^2) + (b-1)(Q2-A^2)) / (a b)), Q1 = A/(2-A), Q2 = 2A^2/(1+A), and
# the one-sided p-value 1 - pnorm((A - 0.5) / SE).
# Run from this folder:
#   Rscript roc_curves_reference.R
suppressPackageStartupMessages(library(pROC))

out <- character()
emit <- function(...) out <<- c(out, paste0(...))
num <- function(x) trimws(formatC(x, digits = 15, format = "g"))
vec <- function(nombre, x)
  emit("inline constexpr double ", nombre, "[", length(x), "] = {", paste(num(x), collapse = ", "), "};")
escalar <- function(nombre, x) emit("inline constexpr double ", nombre, " = ", num(x), ";")

caso <- function(prefijo, resp, diag) {
  valores <- sort(unique(diag))
  cortes <- valores[-c(1, length(valores))]
  r <- roc(resp, diag, levels = c(0, 1), direction = "<", quiet = TRUE)
  k <- coords(r, x = cortes, input = "threshold",
              ret = c("sensitivity", "specificity", "ppv", "npv"), transpose = FALSE)
  # The same counts by hand, so that the reference does not rest on pROC alone.
  stopifnot(all.equal(k$sensitivity, sapply(cortes, function(c) mean(diag[resp == 1] >= c))))
  stopifnot(all.equal(k$specificity, sapply(cortes, function(c) mean(diag[resp == 0] < c))))
  a <- sum(resp == 1)
  b <- sum(resp == 0)
  w <- suppressWarnings(wilcox.test(diag[resp == 1], diag[resp == 0], exact = FALSE))$statistic
  A <- as.numeric(auc(r))
  stopifnot(all.equal(A, as.numeric(w) / (a * b)))
  Q1 <- A / (2 - A)
  Q2 <- 2 * A^2 / (1 + A)
  se <- sqrt((A * (1 - A) + (a - 1) * (Q1 - A^2) + (b - 1) * (Q2 - A^2)) / (a * b))
  vec(paste0(prefijo, "Respuesta"), resp)
  vec(paste0(prefijo, "Diagnostico"), diag)
  vec(paste0(prefijo, "Cortes"), cortes)
  vec(paste0(prefijo, "Sensibilidad"), k$sensitivity)
  vec(paste0(prefijo, "Especificidad"), k$specificity)
  vec(paste0(prefijo, "VPPositivo"), k$ppv)
  vec(paste0(prefijo, "VPNegativo"), k$npv)
  escalar(paste0(prefijo, "Area"), A)
  escalar(paste0(prefijo, "ErrorEstandar"), se)
  escalar(paste0(prefijo, "P"), 1 - pnorm((A - 0.5) / se))
}

emit("// Made by roc_curves_reference.R from R's pROC::roc, pROC::coords, pROC::auc and")
emit("// wilcox.test; do not edit by hand.")
emit("#pragma once")
emit("")
emit("namespace corvana::prueba::referencia_roc {")
emit("")
# The small case: ties at the cut-off 3 and at 2.
caso("Diez", c(0, 0, 0, 0, 1, 1, 1, 1, 0, 1), c(1, 2, 3, 3, 3, 4, 5, 6, 2, 2))
emit("")
# Twenty records with ties across the two groups.
caso("Veinte",
     c(1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1),
     c(5.2, 3.1, 4.8, 5.2, 2.0, 3.1, 6.7, 4.8, 3.9, 1.5, 2.0, 5.2, 7.1, 3.9, 4.4, 2.7, 3.1, 4.4, 6.0, 2.0))
emit("")
# A diagnostic that ranks the records the wrong way round, with one tie across the groups.
caso("Inversa", c(1, 1, 1, 0, 0, 0, 0), c(1, 2, 4, 4, 5, 6, 7))
emit("")
emit("}  // namespace corvana::prueba::referencia_roc")
writeLines(out, "roc_curves_reference.h")
