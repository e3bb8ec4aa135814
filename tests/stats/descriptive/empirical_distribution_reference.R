# Writes empirical_distribution_reference.h: the corners of the step line of R's empirical
# distribution function, ecdf(x)(knots(ecdf(x))) with the height before each knot, run one
# fifth of the type-1 interquartile range, (quantile(x, .75, type = 1) -
# quantile(x, .25, type = 1)) / 5, beyond both extremes. Run from this folder:
#   Rscript empirical_distribution_reference.R
num <- function(v) ifelse(is.na(v), "kFaltante", sprintf("%.17g", v))
lista <- function(v) paste(num(v), collapse = ", ")
lineas <- c(
  "// Made by empirical_distribution_reference.R from R; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_empirica {",
  "",
  "inline constexpr double kFaltante = std::numeric_limits<double>::quiet_NaN();",
  "",
  "// A data set (NaN a missing cell) and the X and Y of the corners in drawing order.",
  "struct CasoEmpirico {",
  "  const char* nombre;",
  "  int celdas;",
  "  const double* valores;",
  "  int puntos;",
  "  const double* x;",
  "  const double* y;",
  "};",
  "")
agregar <- function(...) lineas <<- c(lineas, ...)

conjuntos <- list(
  UnoDosDosCuatro = c(1, 2, 2, 4),
  ConFaltantes = c(3.5, NA, 1.25, 3.5, 7, 2, 3.5, 10, NA),
  UnValor = c(4.2),
  Iguales = c(6, 6, 6))
filas <- character(0)
for (nombre in names(conjuntos)) {
  x <- conjuntos[[nombre]]
  v <- x[!is.na(x)]
  F <- ecdf(v)
  k <- knots(F)
  f <- if (length(v) >= 2)
    (quantile(v, .75, type = 1, names = FALSE) - quantile(v, .25, type = 1, names = FALSE)) / 5
  else 0
  alto <- F(k)
  antes <- c(0, alto[-length(alto)])
  px <- c(min(v) - f, as.vector(rbind(k, k)), max(v) + f)
  py <- c(0, as.vector(rbind(antes, alto)), 1)
  agregar(sprintf("inline constexpr double %sValores[] = {%s};", nombre, lista(x)),
          sprintf("inline constexpr double %sX[] = {%s};", nombre, lista(px)),
          sprintf("inline constexpr double %sY[] = {%s};", nombre, lista(py)))
  filas <- c(filas, sprintf("    {\"%s\", %d, %sValores, %d, %sX, %sY},", nombre, length(x),
                            nombre, length(px), nombre, nombre))
}
agregar("", "inline constexpr CasoEmpirico Casos[] = {", filas, "};", "",
        "}  // namespace corvana::prueba::referencia_empirica")
writeLines(lineas, "empirical_distribution_reference.h")
