# Writes formula_calculator_reference.h: a small table with missing values and R's value, in
# every row, of the three calculator commands the tests compare. Run from this folder:
#   Rscript formula_calculator_reference.R
peso <- c(70.5, 82.25, NA, 55.125, 93.75, 61.5, 77.0, 0.5, 68.25, 101.375)
altura <- c(1.75, 1.805, 1.6, NA, 1.92, 1.58, 0, 1.701, 1.66, 1.883)
a <- c(1.5, NA, 3.25, 4.125, NA, -2.5, 7.75, 0.125, 10.5, 3)
b <- c(2.75, 5.5, NA, 1.0625, NA, 4.5, -1.25, 9.375, 0.3, 6)
c <- c(NA, 3.5, 8.125, 2.5, NA, 0.75, 12.5, -3.125, 4.2, 1)

imc <- peso / altura^2
y <- log(peso) + sqrt(altura)
m <- rowMeans(cbind(a, b, c), na.rm = TRUE)
# Values R gives as Inf or NaN are no values for the calculator: empty cells.
limpio <- function(x) ifelse(is.finite(x), x, NA)

vector <- function(nombre, x) {
  textos <- ifelse(is.na(x), "NA", sprintf("%.17g", x))
  sprintf("inline constexpr double %s[Filas] = {%s};", nombre, paste(textos, collapse = ", "))
}
lineas <- c(
  "// Made by formula_calculator_reference.R from R's own arithmetic; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_calculadora {",
  "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  sprintf("inline constexpr int Filas = %d;", length(peso)),
  vector("Peso", peso), vector("Altura", altura),
  vector("A", a), vector("B", b), vector("C", c),
  "// peso/altura^2",
  vector("Imc", limpio(imc)),
  "// log(peso) + sqrt(altura)",
  vector("Y", limpio(y)),
  "// rowMeans(cbind(a, b, c), na.rm = TRUE)",
  vector("M", limpio(m)),
  "",
  "}  // namespace corvana::prueba::referencia_calculadora")
writeLines(lineas, "formula_calculator_reference.h")
