# Writes frequency_table_reference.h: samples and R's class counts of them, as the frequency
# tables count them: k classes of width D = (max - min) / k from the minimum, the first one
# closed at both ends, the others closed on the right (right = TRUE) or on the left. Run from
# this folder:
#   Rscript frequency_table_reference.R
set.seed(20261216)

conteos <- function(x, k, right) {
  D <- (max(x) - min(x)) / k
  cortes <- c(min(x) + D * (0:(k - 1)), max(x))
  as.vector(table(cut(x, breaks = cortes, right = right, include.lowest = TRUE)))
}
automaticas <- function(n) trunc(log2(n + 1))

num <- function(v) sprintf("%.17g", v)
lista <- function(v) paste(num(v), collapse = ", ")
enteros <- function(v) paste(sprintf("%d", as.integer(v)), collapse = ", ")

# A continuous sample, then frequencies with zero, negative and missing entries (they count
# 0); the extremes keep a positive frequency, so rep(x, f) has the same range.
n <- 100
x <- round(rnorm(n, mean = 20, sd = 4), 3)
f <- sample(c(-1, 0, 1, 1, 2, 3, NA), n, replace = TRUE)
f[which.min(x)] <- 1
f[which.max(x)] <- 2
peso <- ifelse(is.na(f) | f < 0, 0, trunc(f))
e <- rep(x, peso)

# A sample on a grid whose values fall on the inner limits of 5 classes of width 2.
rejilla <- c(0, 0.5, 2, 2, 3, 4, 4, 4, 5.5, 6, 7, 8, 8, 9.5, 10)

lineas <- c(
  "// Made by frequency_table_reference.R from R's table(cut(...)); do not edit by hand.",
  "#pragma once",
  "",
  "namespace corvana::prueba::referencia_frecuencias {",
  "",
  sprintf("inline constexpr double X[%d] = {%s};", n, lista(x)),
  sprintf("// The frequencies; -2 stands for a missing one."),
  sprintf("inline constexpr int F[%d] = {%s};", n, enteros(ifelse(is.na(f), -2, f))),
  sprintf("inline constexpr int Clases = %d;", automaticas(n)),
  sprintf("inline constexpr int PorDerecha[] = {%s};", enteros(conteos(x, automaticas(n), TRUE))),
  sprintf("inline constexpr int PorIzquierda[] = {%s};", enteros(conteos(x, automaticas(n), FALSE))),
  sprintf("inline constexpr int ClasesPonderadas = %d;", automaticas(length(e))),
  sprintf("inline constexpr int PonderadasPorDerecha[] = {%s};",
          enteros(conteos(e, automaticas(length(e)), TRUE))),
  sprintf("inline constexpr int PonderadasPorIzquierda[] = {%s};",
          enteros(conteos(e, automaticas(length(e)), FALSE))),
  "",
  sprintf("inline constexpr double Rejilla[%d] = {%s};", length(rejilla), lista(rejilla)),
  sprintf("inline constexpr int RejillaPorDerecha[] = {%s};", enteros(conteos(rejilla, 5, TRUE))),
  sprintf("inline constexpr int RejillaPorIzquierda[] = {%s};", enteros(conteos(rejilla, 5, FALSE))),
  "",
  "// Counts 2, 3, 3, 5 as one class per value from the minimum to the maximum.",
  sprintf("inline constexpr int Conteos[] = {%s};",
          enteros(table(factor(c(2, 3, 3, 5), levels = 2:5)))),
  "")

# The table of the road through the program: Peso and Color in two sites.
sitio <- rep(c("Norte", "Sur"), each = 8)
pesos <- c(2.1, 3.4, 3.9, 4.4, 5.0, 5.5, 6.2, 7.8, 1.0, 1.5, 2.5, 2.5, 3.0, 4.0, 6.0, 9.0)
color <- c("rojo", "azul", "rojo", "verde", "azul", "rojo", "rojo", "verde",
           "azul", "azul", "rojo", "azul", "verde", "verde", "azul", "rojo")
lineas <- c(lineas, "// The road's table: per site, Peso in automatic classes, Color by category.")
for (s in c("Norte", "Sur")) {
  p <- pesos[sitio == s]
  lineas <- c(lineas,
    sprintf("inline constexpr int Peso%s[] = {%s};", s, enteros(conteos(p, automaticas(length(p)), TRUE))),
    sprintf("inline constexpr int Color%s[] = {%s};  // azul, rojo, verde", s,
            enteros(table(factor(color[sitio == s], levels = c("azul", "rojo", "verde"))))))
}
lineas <- c(lineas, "", "}  // namespace corvana::prueba::referencia_frecuencias")
writeLines(lineas, "frequency_table_reference.h")
