# Writes interval_categories_reference.h: 47 values with missing ones, and R's categories of
# them by intervals: fixed classes as cut() makes them between the minimum and the maximum,
# and classes bounded by the type-1 sample quantiles and the maximum (4 and 3 of them, and 10,
# which the program finds by sorting rather than by selections), with their counts.
# Run from this folder:
#   Rscript interval_categories_reference.R
i <- 1:47
x <- ((i * 41) %% 101) / 7 - 3
x[i %% 10 == 0] <- NA
v <- x[!is.na(x)]
minimo <- min(v)
maximo <- max(v)

fijos <- function(k) {
  # The last limit is the maximum itself: minimo + k * width can miss it by a rounding.
  limites <- c(minimo + (1:(k - 1)) * (maximo - minimo) / k, maximo)
  # Every value but the maximum lies clear of every limit, so that the sums of widths that
  # build the limits cannot move a value across one.
  d <- outer(v[v < maximo], limites, function(a, b) abs(a - b))
  stopifnot(min(d) > 1e-9)
  list(limites = limites,
       codigos = as.integer(cut(x, c(minimo, limites), right = TRUE, include.lowest = TRUE)))
}
cuantiles <- function(k) {
  ordenes <- (1:(k - 1)) * (100 %/% k) / 100
  limites <- c(quantile(v, ordenes, type = 1, names = FALSE), maximo)
  list(limites = limites,
       codigos = as.integer(cut(x, c(-Inf, limites), right = TRUE)))
}
casos <- list(Fijos5 = fijos(5), Fijos3 = fijos(3), Cuantiles4 = cuantiles(4),
              Cuantiles3 = cuantiles(3), Cuantiles10 = cuantiles(10))

numero <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
entero <- function(v) ifelse(is.na(v), "0", as.character(v))
lista <- function(v, f) paste0("{", paste(f(v), collapse = ", "), "}")
salida <- c(
  "// Made by interval_categories_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_intervalos {",
  "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  sprintf("inline constexpr double X[%d] = %s;", length(x), lista(x, numero)))
for (nombre in names(casos)) {
  caso <- casos[[nombre]]
  cuenta <- as.integer(table(factor(caso$codigos, levels = seq_along(caso$limites))))
  salida <- c(salida,
    sprintf("// %s: the upper limits, each value's class (0 for a missing value), the counts.",
            nombre),
    sprintf("inline constexpr double Limites%s[%d] = %s;", nombre, length(caso$limites),
            lista(caso$limites, numero)),
    sprintf("inline constexpr int Codigos%s[%d] = %s;", nombre, length(x),
            lista(caso$codigos, entero)),
    sprintf("inline constexpr int Cuentas%s[%d] = %s;", nombre, length(cuenta),
            lista(cuenta, entero)))
}
salida <- c(salida, "", "}  // namespace corvana::prueba::referencia_intervalos")
writeLines(salida, "interval_categories_reference.h")
