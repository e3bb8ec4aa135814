# Writes model_selection_reference.h: the regressors that backward elimination, forward
# selection and stepwise selection retain, from R loops that apply the same rules with
# drop1 / add1 (test = "F": a 1-df F test has the p-value of the coefficient's t test), and
# the best models of all subsets by each criterion from a brute force over combn.
# Data: swiss (Fertility on the other 5) and mtcars (mpg on the other 10), and small
# fixtures: a stepwise run in which an entry removes an earlier regressor in the same step,
# a design with a dependent candidate (x2 = x1 + x3), and noise that lets nothing enter.
# Run from this folder:  Rscript model_selection_reference.R
lines <- c("// Made by model_selection_reference.R from R loops over lm, drop1 and add1 and a brute",
           "// force over combn; do not edit by hand.", "#pragma once", "", "#include <string>",
           "#include <vector>", "", "namespace corvana::prueba::referencia_seleccion {", "")
datos <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, paste(sprintf("%.15g", v), collapse = ", ")))
vec <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<double> %s = {%s};", name, paste(sprintf("%.17g", v), collapse = ", ")))
textos <- function(v) sprintf("{%s}", paste(sprintf("\"%s\"", v), collapse = ", "))
nombres <- function(name, v) lines <<- c(lines, sprintf("inline const std::vector<std::string> %s = %s;", name, textos(v)))
tabla <- function(name, l) lines <<- c(lines, sprintf("inline const std::vector<std::vector<std::string>> %s = {%s};", name, paste(sapply(l, textos), collapse = ", ")))
conjunto <- function(prefijo, d, y) {
  lines <<- c(lines, sprintf("// %s", prefijo))
  for (v in names(d)) datos(paste0(prefijo, "_", gsub("[.]", "_", v)), d[[v]])
  nombres(paste0(prefijo, "_Regresoras"), setdiff(names(d), y))
}

pdrop <- function(fit) { a <- drop1(fit, test = "F"); p <- a[["Pr(>F)"]][-1]; names(p) <- rownames(a)[-1]; p }
ajustar <- function(d, y, m) lm(reformulate(if (length(m)) m else "1", y), d)
backward <- function(d, y, lim) {
  vars <- setdiff(names(d), y)
  while (length(vars)) {
    fit <- ajustar(d, y, vars)
    if (any(is.na(coef(fit)))) return(NULL)
    p <- pdrop(fit)[vars]
    k <- which.max(p)
    if (p[k] > lim) vars <- vars[-k] else break
  }
  vars
}
forward <- function(d, y, lim) {
  cand <- setdiff(names(d), y); m <- character(0)
  while (length(cand)) {
    a <- add1(ajustar(d, y, m), scope = reformulate(c(m, cand)), test = "F")
    p <- a[["Pr(>F)"]][-1]; names(p) <- rownames(a)[-1]
    p <- p[!is.na(p) & a$Df[-1] > 0]
    if (!length(p) || min(p) > lim) break
    mejor <- names(p)[which.min(p)]
    m <- c(m, mejor); cand <- setdiff(cand, mejor)
  }
  m
}
stepwise <- function(d, y, pin, pout, enpaso = TRUE) {
  cand <- setdiff(names(d), y)
  orden <- cand[order(-abs(sapply(cand, function(v) cor(d[[v]], d[[y]]))))]
  pv <- function(m) { fit <- ajustar(d, y, m); if (any(is.na(coef(fit)))) NULL else pdrop(fit)[m] }
  m <- character(0); completa <- TRUE
  for (i in seq_along(orden)) {
    m <- c(m, orden[i])
    p <- pv(m)
    if (is.null(p)) { m <- head(m, -1); next }
    if (p[length(p)] > pin) {
      if (i == 1) { completa <- FALSE; break }
      m <- head(m, -1); next
    }
    if (enpaso && length(m) > 1) { antes <- head(m, -1); m <- setdiff(m, antes[p[antes] > pout]) }
  }
  if (length(m)) { p <- pv(m); if (!is.null(p)) m <- m[!(p > pout)] }
  m
}
selecciones <- function(prefijo, d, y, limites) {
  for (k in seq_along(limites)) {
    lim <- limites[k]
    tabla(sprintf("%s_Seleccion%d", prefijo, k),
          list(backward(d, y, lim), forward(d, y, lim), stepwise(d, y, lim, lim)))
  }
}

conjunto("Swiss", swiss, "Fertility")
selecciones("Swiss", swiss, "Fertility", c(0.15, 0.05))
conjunto("Mtcars", mtcars, "mpg")
selecciones("Mtcars", mtcars, "mpg", c(0.15, 0.05))
lines <- c(lines, "inline constexpr double Limites[] = {0.15, 0.05};")

# A stepwise run whose entries remove earlier regressors: the first seed at which removing
# them in the step gives another model than removing them after the pass.
for (semilla in 1:5000) {
  set.seed(semilla)
  n <- 25
  a <- rnorm(n); b <- rnorm(n); c <- rnorm(n)
  d <- data.frame(x1 = round(a + b + rnorm(n, 0, 0.6), 2), x2 = round(a + rnorm(n, 0, 0.3), 2),
                  x3 = round(b + rnorm(n, 0, 0.3), 2), x4 = round(c + 0.5 * a, 2))
  d$y <- round(a + b + 0.4 * c + rnorm(n, 0, 0.7), 2)
  if (!identical(stepwise(d, "y", 0.15, 0.15), stepwise(d, "y", 0.15, 0.15, FALSE))) break
}
conjunto("EnElPaso", d, "y")
tabla("EnElPaso_Seleccion", list(stepwise(d, "y", 0.15, 0.15)))
tabla("EnElPaso_SinQuitarEnElPaso", list(stepwise(d, "y", 0.15, 0.15, FALSE)))

# A candidate that depends on the constant (xc holds one value) cannot be estimated in any
# step. (A candidate that becomes dependent on two that entered, x2 = x1 + x3, would do as
# well, but the choice between x2 and x3 after x1 is then a tie: both give the same model.)
set.seed(7)
n <- 20
x1 <- round(runif(n, 0, 5), 2); x3 <- round(runif(n, 0, 5), 2); x4 <- round(rnorm(n), 2)
d <- data.frame(x1 = x1, xc = rep(3, n), x3 = x3, x4 = x4)
d$y <- round(2 * x1 + 3 * x3 + rnorm(n), 2)
conjunto("Dependiente", d, "y")
suppressWarnings(tabla("Dependiente_Seleccion", list(forward(d, "y", 0.15), stepwise(d, "y", 0.15, 0.15))))

# Noise: no candidate enters at 0.05.
for (semilla in 1:100) {
  set.seed(semilla)
  d <- data.frame(x1 = round(rnorm(15), 2), x2 = round(rnorm(15), 2))
  d$y <- round(rnorm(15), 2)
  if (length(forward(d, "y", 0.05)) == 0) break
}
conjunto("Ruido", d, "y")
tabla("Ruido_Seleccion", list(forward(d, "y", 0.05)))

# All subsets of mtcars by each criterion: the 10 best (names in column order, values).
todos <- function(d, y, w = NULL) {
  vars <- setdiff(names(d), y)
  res <- list()
  for (k in seq_along(vars)) for (s in combn(vars, k, simplify = FALSE)) {
    fit <- if (is.null(w)) lm(reformulate(s, y), d) else lm(reformulate(s, y), d, weights = w)
    ww <- if (is.null(w)) rep(1, nrow(d)) else w
    e <- sqrt(ww) * residuals(fit); h <- hatvalues(fit); gl <- df.residual(fit)
    sce <- sum(e^2); sct <- sum(ww * (d[[y]] - weighted.mean(d[[y]], ww))^2)
    res[[length(res) + 1]] <- list(nombre = s, v = c(sce / gl, max(0, 1 - (sce / gl) / (sct / (nrow(d) - 1))),
      sum((e / (1 - h))^2) / gl, AIC(fit), BIC(fit)))
  }
  res
}
mejores <- function(prefijo, res, criterios) {
  for (c in criterios) {
    v <- sapply(res, function(r) r$v[c + 1])
    o <- order(if (c == 1) -v else v)[1:10]
    tabla(sprintf("%s_Mejores%d", prefijo, c), lapply(res[o], function(r) r$nombre))
    vec(sprintf("%s_Valores%d", prefijo, c), v[o])
  }
}
mejores("Mtcars", todos(mtcars, "mpg"), 0:4)
pesos <- c(1, 2, 3)[(seq_len(nrow(mtcars)) %% 3) + 1]
datos("Mtcars_Pesos", pesos)
mejores("MtcarsPonderado", todos(mtcars, "mpg", pesos), 2)

lines <- c(lines, "", "}  // namespace corvana::prueba::referencia_seleccion")
writeLines(lines, "model_selection_reference.h")
