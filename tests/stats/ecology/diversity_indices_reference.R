# Writes diversity_indices_reference.h: the nine diversity indices (diversity_index_functions.R)
# under each of the four transformations for the rows of vegan's dune table and for hand
# vectors with zeros and missing species (NA). Run from this folder:
#   Rscript diversity_indices_reference.R
source("diversity_index_functions.R")
data(dune)

transformar <- function(v, r) {
  fin <- function(y) ifelse(is.finite(y), y, NA)
  rbind(v, fin(ifelse(!is.na(v) & v > 0, 1 / v, NA)), fin(1 - v),
        fin(if (r > 0) v / log(r) else rep(NA, length(v))))
}

manuales <- list(
  c(1, 1, 2, 3, 3, 3),
  c(5, 0, 2.5, 1.5, NA, 1, 7, 0),
  c(4, NA, NA),
  c(1),
  c(1, 3, 4),
  c(0, 0, NA),
  c(NA, NA),
  c(12.4, 0.6, 2.2, 7, 7, 30.5, 1, 1, 2))
vectores <- c(lapply(seq_len(nrow(dune)), function(i) as.numeric(dune[i, ])), manuales)

num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
lineas <- c(
  "// Made by diversity_indices_reference.R from vegan and the indices' formulas; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "#include <vector>",
  "",
  "namespace corvana::prueba::referencia_diversidad {",
  "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  "",
  "// An abundance vector (NA a species without a valid value) and its nine indices in table",
  "// order under the transformations Identidad, 1/I, 1-I and I/ln(r).",
  "struct Caso {",
  "  std::vector<double> x;",
  "  double indices[4][9];",
  "};",
  "",
  sprintf("// The first %d are the rows of vegan's dune.", nrow(dune)),
  "inline const std::vector<Caso> Casos = {")
for (x in vectores) {
  validos <- x[!is.na(x)]
  t <- transformar(indices(validos), length(validos))
  lineas <- c(lineas, sprintf("    {{%s},", paste(num(x), collapse = ", ")),
              sprintf("     %s%s}%s", c("{{", "{", "{", "{"),
                      apply(t, 1, function(f) paste(num(f), collapse = ", ")),
                      c(",", ",", ",", "}},")))
}
lineas <- c(lineas, "};", "", "}  // namespace corvana::prueba::referencia_diversidad")
writeLines(lineas, "diversity_indices_reference.h")
