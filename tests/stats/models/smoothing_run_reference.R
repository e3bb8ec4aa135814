# Writes smoothing_run_reference.h: the table of the smoothing runs' tests (as cell texts, in
# table order) and R's smoothed values for it, one per table row (NaN where the row has no
# value). Run from this folder:
#   Rscript smoothing_run_reference.R
set.seed(20261217)
n <- 40
# Equally spaced days in a shuffled table order: the moving windows are then positional.
dias <- sample(seq(2, by = 2, length.out = n))
rend <- round(10 + 0.3 * dias + 3 * sin(dias / 5) + rnorm(n, 0, 1), 2)
rend[17] <- NA  # a missing response in the middle of the table
peso <- round(50 + 4 * cos(dias / 7) + rnorm(n, 0, 0.5), 1)

# The smoothed values of the valid pairs sorted by the days, put back at their table rows.
en_la_tabla <- function(x, y, suavizar) {
  ok <- !is.na(x) & !is.na(y)
  o <- order(x[ok])
  filas <- which(ok)[o]
  r <- rep(NaN, length(x))
  r[filas] <- suavizar(x[filas], y[filas])
  r
}
# The centred window of p points: R's filter (or running median) inside, the first or the
# last p points at the ends, which are the p nearest there.
centrada <- function(y, p, f) {
  m <- length(y); h <- (p - 1) / 2
  r <- if (identical(f, mean)) as.numeric(stats::filter(y, rep(1 / p, p), sides = 2))
       else as.numeric(runmed(y, p, endrule = "keep"))
  for (i in seq_len(h)) r[i] <- f(y[1:p])
  for (i in (m - h + 1):m) r[i] <- f(y[(m - p + 1):m])
  r
}
alfa <- 0.3
gama <- 0.6
media3 <- en_la_tabla(dias, peso, function(x, y) centrada(y, 3, mean))
# A period of 4 is a centred window of 5 points.
media4 <- en_la_tabla(dias, peso, function(x, y) centrada(y, 5, mean))
mediana3 <- en_la_tabla(dias, peso, function(x, y) centrada(y, 3, median))
trasera4 <- en_la_tabla(dias, peso, function(x, y) as.numeric(stats::filter(y, rep(1 / 4, 4), sides = 1)))
simple <- en_la_tabla(dias, rend, function(x, y)
  as.numeric(stats::filter(alfa * y, 1 - alfa, method = "recursive")))
doble <- en_la_tabla(dias, rend, function(x, y) {
  s <- as.numeric(stats::filter(alfa * y, 1 - alfa, method = "recursive"))
  as.numeric(stats::filter(alfa * s, 1 - alfa, method = "recursive"))
})
holt <- en_la_tabla(dias, rend, function(x, y) {
  hw <- HoltWinters(ts(y), alpha = 1 - alfa, beta = 1 - gama, gamma = FALSE,
                    l.start = y[2], b.start = y[2] - y[1])
  c(NA, as.numeric(hw$fitted[, "level"]), hw$coefficients[["a"]])
})
# The local regression with span f uses b = round(m f) + 1 neighbours of the m valid pairs;
# lowess takes floor(f' m) of them, so f' = b / m gives the same neighbourhood.
f_lowess <- 0.3
lowess_ref <- en_la_tabla(dias, rend, function(x, y) {
  m <- length(x); b <- round(m * f_lowess) + 1
  lowess(x, y, f = b / m, iter = 0, delta = 0)$y
})
poli2 <- en_la_tabla(dias, rend, function(x, y) as.numeric(fitted(lm(y ~ poly(x, 2)))))
# No ordering variable: the case number orders the cases.
poli1_caso <- en_la_tabla(seq_len(n), rend, function(x, y) as.numeric(fitted(lm(y ~ poly(x, 1)))))
# Two partitions, rows 1 to 20 and 21 to 40: each fitted on its own rows.
lote_a <- 1:20
poli1_lotes <- c(en_la_tabla(dias[lote_a], rend[lote_a], function(x, y) as.numeric(fitted(lm(y ~ x)))),
                 en_la_tabla(dias[-lote_a], rend[-lote_a], function(x, y) as.numeric(fitted(lm(y ~ x)))))

textos <- function(nombre, v, fmt) {
  s <- ifelse(is.na(v), "", sprintf(fmt, v))
  sprintf("inline const std::vector<std::string> %s = {%s};", nombre,
          paste0("\"", s, "\"", collapse = ", "))
}
numeros <- function(nombre, v) {
  s <- ifelse(is.na(v), "NAN", sprintf("%.17g", v))
  sprintf("inline const std::vector<double> %s = {%s};", nombre, paste(s, collapse = ", "))
}
lineas <- c(
  "// Made by smoothing_run_reference.R from R's filter, runmed, HoltWinters, lowess and lm;",
  "// do not edit by hand.",
  "#pragma once",
  "",
  "#include <cmath>",
  "#include <string>",
  "#include <vector>",
  "",
  "namespace corvana::prueba::referencia_suavizados {",
  "",
  textos("Dias", dias, "%d"),
  textos("Rendimiento", rend, "%.2f"),
  textos("Peso", peso, "%.1f"),
  sprintf("inline constexpr double Alfa = %s;", alfa),
  sprintf("inline constexpr double Gama = %s;", gama),
  sprintf("inline constexpr double FraccionLowess = %s;", f_lowess),
  numeros("MediaCentrada3", media3),
  numeros("MediaCentrada4", media4),
  numeros("MedianaCentrada3", mediana3),
  numeros("MediaTrasera4", trasera4),
  numeros("Simple", simple),
  numeros("Doble", doble),
  numeros("HoltNivel", holt),
  numeros("Lowess", lowess_ref),
  numeros("Polinomio2", poli2),
  numeros("Polinomio1PorCaso", poli1_caso),
  numeros("Polinomio1PorLote", poli1_lotes),
  "",
  "}  // namespace corvana::prueba::referencia_suavizados")
writeLines(lineas, "smoothing_run_reference.h")
