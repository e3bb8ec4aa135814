# Writes principal_components_reference.h: R's principal components of USArrests, standardised
# (prcomp(scale. = TRUE)) and centred (scale. = FALSE), with each eigenvector turned so that its
# entry of largest magnitude is positive and the scores turned with it: the eigenvalues
# (sdev^2), the eigenvectors, the scores, the shares, the correlation (covariance) matrix, the
# cor.test() p-value of every pair, the correlations cor(x, scores), the relative contributions
# 100 S^2 / rowSums(S^2) and the cophenetic correlation cor(dist(xs), dist(S[, 1:2])); and the
# components of the group means of USArrests in ten groups (rows 1, 11, 21, ... form group 1).
# Run from this folder:
#   Rscript principal_components_reference.R
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
salida <- c("// Made by principal_components_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_acp {", "")
add <- function(...) salida <<- c(salida, ...)

x <- as.matrix(USArrests)
add("// USArrests, row by row.", vec("Arrestos", t(x)), "")

orientar <- function(p) {
  for (j in seq_len(ncol(p$rotation))) {
    v <- p$rotation[, j]
    if (abs(min(v)) > abs(max(v))) {
      p$rotation[, j] <- -v
      p$x[, j] <- -p$x[, j]
    }
  }
  p
}

conjunto <- function(nombre, escalar) {
  p <- orientar(prcomp(x, scale. = escalar))
  lambda <- p$sdev^2
  S <- p$x
  xs <- scale(x, scale = escalar)
  C <- if (escalar) cor(x) else cov(x)
  prob <- c()
  for (a in 2:ncol(x)) for (b in 1:(a - 1)) prob <- c(prob, cor.test(x[, a], x[, b])$p.value)
  add(sprintf("// prcomp(USArrests, scale. = %s), eigenvectors and scores by rows.", escalar),
      vec(paste0(nombre, "Lambda"), lambda),
      vec(paste0(nombre, "Proporcion"), lambda / sum(lambda)),
      vec(paste0(nombre, "Acumulada"), cumsum(lambda) / sum(lambda)),
      vec(paste0(nombre, "V"), t(p$rotation)),
      vec(paste0(nombre, "S"), t(S)),
      vec(paste0(nombre, "C"), t(C)),
      "// cor.test() p-values of the pairs (a, b), b < a, by rows of the lower triangle.",
      vec(paste0(nombre, "P"), prob),
      vec(paste0(nombre, "CorrelacionesConVariables"), t(cor(x, S))),
      vec(paste0(nombre, "CRI"), t(100 * S^2 / rowSums(S^2))),
      sprintf("inline constexpr double %sCofenetica = %s;", nombre,
              num(cor(dist(xs), dist(S[, 1:2])))), "")
}
conjunto("Estandarizado", TRUE)
conjunto("Centrado", FALSE)

grupo <- rep(1:10, 5)
medias <- as.matrix(aggregate(x, list(grupo = grupo), mean)[, -1])
g <- orientar(prcomp(medias, scale. = TRUE))
add("// prcomp() of the means of the ten groups grupo = rep(1:10, 5), scores by rows.",
    vec("GruposLambda", g$sdev^2), vec("GruposS", t(g$x)), "")

add("}  // namespace corvana::prueba::referencia_acp")
writeLines(salida, "principal_components_reference.h")
