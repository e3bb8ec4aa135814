# Writes stratified_sampling_reference.h: a stratified sample of 37 records in three strata
# (listed in order of first appearance) with two variables, and the estimates of the mean,
# total, proportion and total of successes, per stratum and combined, with their standard
# errors and normal limits. Without post-stratification every number comes from the survey
# package: svydesign(ids = ~1, strata = ~h, fpc = ~Nh), svymean and svytotal for the
# combined row, svyby for the strata, confint for the limits. The post-stratified variance
# of the combined row is the textbook formula
#   V = (N - n) / (N n) sum W_h s2_h + 1 / n^2 sum (1 - W_h) s2_h   (times N^2 for totals).
# Run from this folder (needs r-cran-survey):
#   Rscript stratified_sampling_reference.R
suppressMessages(library(survey))
set.seed(20261216)
h <- rep(c("sur", "norte", "este"), c(12, 15, 10))
y <- c(round(rnorm(12, 30, 6), 1), round(rnorm(15, 12, 3), 1), round(rnorm(10, -4, 2), 1))
y2 <- round(runif(37, 0, 50), 1)
y2[c(2, 5, 14, 20, 33)] <- NA
# "sur" first, then the others mixed, so the order of first appearance is sur, norte, este
orden <- c(1, sample(2:37))
d <- data.frame(h = h[orden], y = y[orden], y2 = y2[orden])
tamanios <- c(sur = 120, norte = 200, este = 80)
estratos <- unique(d$h)
stopifnot(identical(estratos, c("sur", "norte", "este")))
umbral <- 25
nivel <- 95
z <- qnorm(1 - (1 - nivel / 100) / 2)

num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
filas <- character()
fila <- function(variable, estrato, caracteristica, post, Ncelda, n, est, se, li, ls) {
  filas <<- c(filas, sprintf("    {\"%s\", \"%s\", %d, %s, %s, %d, %s, %s, %s, %s, %s, %s},",
    variable, estrato, caracteristica, if (post) "true" else "false", num(Ncelda), n,
    num(est), num(se), num(li), num(ls), num(100 * se / abs(est)), num((se / est)^2)))
}

for (variable in c("y", "y2")) {
  s <- d[!is.na(d[[variable]]), ]
  s$x <- s[[variable]]
  s$exito <- as.numeric(s$x > umbral)
  s$Nh <- tamanios[s$h]
  dis <- svydesign(ids = ~1, strata = ~h, fpc = ~Nh, data = s)
  N <- sum(tamanios)
  n <- nrow(s)
  nh <- table(factor(s$h, levels = estratos))
  for (caracteristica in 0:3) {
    formula <- if (caracteristica %in% c(0, 1)) ~x else ~exito
    total <- caracteristica %in% c(1, 3)
    f <- if (total) svytotal else svymean
    por <- svyby(formula, ~h, dis, f)
    ci <- confint(por, level = nivel / 100)
    for (e in estratos) {
      fila(variable, e, caracteristica, FALSE, tamanios[[e]], nh[[e]], unname(coef(por))[match(e, por$h)],
           unname(SE(por))[match(e, por$h)], ci[match(e, por$h), 1], ci[match(e, por$h), 2])
    }
    todos <- f(formula, dis)
    ci <- confint(todos, level = nivel / 100)
    fila(variable, "Todos", caracteristica, FALSE, N, n, coef(todos)[[1]], SE(todos)[1],
         ci[1, 1], ci[1, 2])
    # post-stratified: the same estimate, the textbook variance
    W <- tamanios[estratos] / N
    s2 <- sapply(estratos, function(e) var(s[s$h == e, all.vars(formula)]))
    v <- (N - n) / (N * n) * sum(W * s2) + sum((1 - W) * s2) / n^2
    if (total) v <- v * N^2
    est <- coef(todos)[[1]]
    fila(variable, "Todos", caracteristica, TRUE, N, n, est, sqrt(v), est - z * sqrt(v),
         est + z * sqrt(v))
  }
}

lineas <- c(
  "// Made by stratified_sampling_reference.R from the survey package and R's own",
  "// arithmetic; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_estratificado {",
  "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  sprintf("inline constexpr double Umbral = %s;", num(umbral)),
  "// The sizes typed, one line per stratum in the order of the list.",
  sprintf("inline constexpr const char* Tamanios[] = {%s};",
          paste0("\"", tamanios[estratos], "\"", collapse = ", ")),
  "",
  "struct Registro {",
  "  const char* estrato;",
  "  double y, y2;",
  "};",
  "",
  "inline constexpr Registro Muestra[] = {",
  sprintf("    {\"%s\", %s, %s},", d$h, num(d$y), num(d$y2)),
  "};",
  "",
  "// caracteristica: 0 mean, 1 total, 2 proportion of successes, 3 total of successes; post:",
  "// the post-stratified variance (combined row only); at 95 percent.",
  "struct Estimacion {",
  "  const char* variable;",
  "  const char* estrato;",
  "  int caracteristica;",
  "  bool post;",
  "  double Ncelda;",
  "  int n;",
  "  double estimador, ee, li, ls, cv, vr;",
  "};",
  "",
  "inline constexpr Estimacion Esperadas[] = {",
  filas,
  "};",
  "",
  "}  // namespace corvana::prueba::referencia_estratificado")
writeLines(lineas, "stratified_sampling_reference.h")
