# Writes linear_discriminant_reference.h: MASS::lda on iris and on variants of it (two
# species, one variable, setosa's petal width made constant, records outside the groups),
# with the canonical coefficients under the program's sign rule (a function whose coefficient
# of largest magnitude is negative is negated), the eigenvalues of Inv(W)B, the scores and
# centroids, predict()'s classes with equal priors, Box's M written out on the group SSCP
# matrices, the univariate analyses of variance of aov, and the between-group and pooled
# matrices. MASS and base R. Run from this folder:
#   Rscript linear_discriminant_reference.R
library(MASS)
num <- function(v) sprintf("%.17g", v)
vec <- function(nombre, v) sprintf("inline const std::vector<double> %s = {%s};", nombre,
                                   paste(num(v), collapse = ", "))
ent <- function(nombre, v) sprintf("inline const std::vector<int> %s = {%s};", nombre,
                                   paste(as.integer(v), collapse = ", "))
salida <- c("// Made by linear_discriminant_reference.R from R's own functions; do not edit by hand.",
            "#pragma once", "", "#include <vector>", "",
            "namespace corvana::prueba::referencia_discriminante {", "")
add <- function(...) salida <<- c(salida, ...)

# The sign rule of the program on the columns of a coefficient matrix.
signo <- function(O) {
  for (j in seq_len(ncol(O))) {
    if (abs(min(O[, j])) > abs(max(O[, j])) && min(O[, j]) < 0) O[, j] <- -O[, j]
  }
  O
}
sscp <- function(x) crossprod(scale(x, scale = FALSE))

# Everything a run reports for complete data x (a matrix) in groups g (a factor): the fields
# of one case, named with the prefix.
caso <- function(prefijo, x, g) {
  x <- as.matrix(x)
  p <- ncol(x); N <- nrow(x); G <- nlevels(g)
  l <- lda(x, g)
  f <- min(G - 1, p)
  T <- sscp(x)
  W <- Reduce(`+`, lapply(levels(g), function(k) sscp(x[g == k, , drop = FALSE])))
  B <- T - W
  nu <- N - G
  # The f eigenvalues of Inv(W)B from lda's singular values, then p - f zeros.
  mu <- c(l$svd^2 * (G - 1) / (N - G), rep(0, p - f))
  O <- signo(l$scaling[, 1:f, drop = FALSE])
  m <- colMeans(x)
  constante <- -colSums(O * m)
  Q <- O * sqrt(diag(W) / nu)
  scores <- scale(x, center = m, scale = FALSE) %*% O
  centroides <- apply(scores, 2, function(s) tapply(s, g, mean))
  if (f == 1) centroides <- matrix(centroides, ncol = 1)
  clases <- predict(lda(x, g, prior = rep(1 / G, G)))$class
  add(sprintf("// %s: lda(x, g)$svd^2 (G - 1)/(N - G) and the zero values of Inv(W)B.", prefijo),
      vec(paste0(prefijo, "Mu"), mu),
      sprintf("// lda(x, g)$scaling under the sign rule, by rows (variables), %d functions.", f),
      vec(paste0(prefijo, "O"), t(O)),
      "// -colSums(O * colMeans(x)), and O times sqrt(diag(W)/(N - G)) by rows.",
      vec(paste0(prefijo, "Constante"), constante), vec(paste0(prefijo, "Q"), t(Q)),
      "// The scores (x - m) O by rows, and the group means of the scores by rows.",
      vec(paste0(prefijo, "Scores"), t(scores)), vec(paste0(prefijo, "Centroides"), t(centroides)),
      "// predict(lda(x, g, prior = rep(1/G, G)))$class as the group's number, and its table.",
      ent(paste0(prefijo, "Clases"), as.integer(clases)),
      ent(paste0(prefijo, "Confusion"), t(table(g, clases))))
  invisible(list(W = W, B = B, nu = nu, O = O, m = m))
}

x <- as.matrix(iris[, 1:4])
g <- iris$Species
add("// iris[, 1:4] by rows, and the species' numbers.", vec("Iris", t(x)),
    ent("IrisEspecie", as.integer(g)), "")
r <- caso("Iris", x, g)

# Box's M as written out: the group SSCP matrices, their degrees of freedom and the pooled one.
box <- function(x, g) {
  p <- ncol(x); G <- nlevels(g)
  A <- lapply(levels(g), function(k) sscp(x[g == k, , drop = FALSE]))
  nug <- as.numeric(table(g)) - 1
  W <- Reduce(`+`, A); nu <- sum(nug)
  S1 <- sum(nug / 2 * sapply(A, function(a) log(det(a)))) - nu / 2 * log(det(W))
  S2 <- sum(p * nug / 2 * log(nug))
  e <- 1 - (sum(1 / nug) - 1 / nu) * (2 * p^2 + 3 * p - 1) / (6 * (p + 1) * (G - 1))
  chi <- -2 * e * (p * nu / 2 * log(nu) + S1 - S2)
  gl <- round((G - 1) * 0.5 * p * (p + 1))
  c(chi, gl, pchisq(chi, gl, lower.tail = FALSE))
}
b <- box(x, g)
add("// Box's M chi-square, its degrees of freedom and pchisq(chi, gl, lower.tail = FALSE).",
    sprintf("inline constexpr double IrisBoxChi = %s, IrisBoxGl = %s, IrisBoxP = %s;",
            num(b[1]), num(b[2]), num(b[3])))

anava <- function(x, g) t(sapply(seq_len(ncol(x)), function(j) {
  s <- summary(aov(x[, j] ~ g))[[1]]
  c(s[1, "Sum Sq"], s[1, "Mean Sq"], s[2, "Mean Sq"], s[1, "F value"], s[1, "Pr(>F)"])
}))
add("// summary(aov(x[, j] ~ g)) by variable: SC, CM of the groups and of the error, F, p.",
    vec("IrisAnava", t(anava(x, g))))

G <- nlevels(g)
add("// By rows: B/(G - 1), B, W/(N - G), cov2cor(W), W.",
    vec("IrisCovEntre", r$B / (G - 1)), vec("IrisSCEntre", r$B), vec("IrisCovComun", r$W / r$nu),
    vec("IrisCorParcial", cov2cor(r$W)), vec("IrisSCComun", r$W), "")

# Three records without species and two with a missing value: the fit is iris's; R classifies
# the three with predict on new data.
fuera <- rbind(c(5.0, 3.0, 1.6, 0.3), c(6.1, 2.8, 4.9, 1.6), c(7.0, 3.1, 6.0, 2.2))
clases <- predict(lda(x, g, prior = rep(1 / 3, 3)), newdata = fuera)$class
scores <- scale(fuera, center = r$m, scale = FALSE) %*% r$O
add("// Three records outside the species: their values by rows, scores and predicted classes.",
    vec("Fuera", t(fuera)), vec("FueraScores", t(scores)), ent("FueraClases", as.integer(clases)), "")

v <- iris$Species != "setosa"
caso("DosGrupos", x[v, ], droplevels(g[v]))
# The sepals of the same two species: p-values far from 0.
b <- box(x[v, 1:2], droplevels(g[v]))
add("// The sepals of the two: Box's M (chi, gl, p) and the univariate analyses as above.",
    sprintf("inline constexpr double SepalosBoxChi = %s, SepalosBoxGl = %s, SepalosBoxP = %s;",
            num(b[1]), num(b[2]), num(b[3])),
    vec("SepalosAnava", t(anava(x[v, 1:2], droplevels(g[v])))), "")
caso("UnaVariable", x[, 1, drop = FALSE], g)
add("")

# Setosa's petal width made constant: its SSCP matrix is singular.
xs <- x
xs[g == "setosa", 4] <- 0.2
caso("Singular", xs, g)
A <- lapply(levels(g), function(k) sscp(xs[g == k, , drop = FALSE]))
add("// qr(A_g)$rank and log(det(A_g)) of each species (setosa's left out: its determinant is 0).",
    ent("SingularRango", sapply(A, function(a) qr(a)$rank)),
    vec("SingularLnDet", sapply(A[2:3], function(a) log(det(a)))))

add("", "}  // namespace corvana::prueba::referencia_discriminante")
writeLines(salida, "linear_discriminant_reference.h")
