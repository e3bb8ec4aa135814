# Writes smoothers_reference.h: the data sets of the smoother tests and R's values for them.
# Every set is written in a shuffled row order (the smoothers sort by X themselves) and every
# reference in the order of increasing X. Run from this folder:
#   Rscript smoothers_reference.R
set.seed(20261216)

# --- Moving mean and median: distinct, equally spaced X -------------------------------------
n_movil <- 25
movil_x <- seq(2, by = 0.5, length.out = n_movil)
movil_y <- round(rnorm(n_movil, 10, 3), 3)

# The centred window of p points: R's filter and running median inside, and the p points
# nearest in X (the first or the last p rows) at the ends.
centrada <- function(y, p, f) {
  n <- length(y); h <- (p - 1) / 2
  r <- if (identical(f, mean)) as.numeric(stats::filter(y, rep(1 / p, p), sides = 2))
       else as.numeric(runmed(y, p, endrule = "keep"))
  for (i in seq_len(h)) r[i] <- f(y[1:p])
  for (i in (n - h + 1):n) r[i] <- f(y[(n - p + 1):n])
  r
}
trasera_media <- function(y, p) as.numeric(stats::filter(y, rep(1 / p, p), sides = 1))
trasera_mediana <- function(y, p)
  sapply(seq_along(y), function(i) if (i < p) NA else median(y[(i - p + 1):i]))

# Six rows tied at x = 5 among distinct ones; the centred median with window 5.
empate_x <- c(1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 6, 7, 8, 9, 10)
empate_y <- round(rnorm(length(empate_x), 0, 1), 3)
empate_mediana_seis <- median(empate_y[5:10])

# --- Exponential smoothing and Holt -----------------------------------------------------------
n_exp <- 30
exp_y <- round(50 + cumsum(rnorm(n_exp, 0.5, 2)), 3)
alfa <- 0.3
gama <- 0.6
simple <- as.numeric(stats::filter(alfa * exp_y, 1 - alfa, method = "recursive"))
doble <- as.numeric(stats::filter(alfa * simple, 1 - alfa, method = "recursive"))
hw <- HoltWinters(ts(exp_y), alpha = 1 - alfa, beta = 1 - gama, gamma = FALSE,
                  l.start = exp_y[2], b.start = exp_y[2] - exp_y[1])
holt_nivel <- c(NA, as.numeric(hw$fitted[, "level"]), hw$coefficients[["a"]])
holt_tendencia <- c(NA, as.numeric(hw$fitted[, "trend"]), hw$coefficients[["b"]])
# The recursion written out agrees with R's HoltWinters.
L <- rep(NA, n_exp); B <- rep(NA, n_exp)
L[2] <- exp_y[2]; B[2] <- exp_y[2] - exp_y[1]
for (t in 3:n_exp) {
  L[t] <- alfa * (L[t - 1] + B[t - 1]) + (1 - alfa) * exp_y[t]
  B[t] <- gama * B[t - 1] + (1 - gama) * (L[t] - L[t - 1])
}
stopifnot(max(abs(L - holt_nivel), na.rm = TRUE) < 1e-12,
          max(abs(B - holt_tendencia), na.rm = TRUE) < 1e-12)

# --- Local weighted regression: the rule, with a weighted least-squares fit -------------------
# b nearest among rows i - b .. i + b, tricube weights on the b-th distance, the weighted line
# evaluated at x_i. The design is centred at x_i: the same fit, better conditioned.
regla_lowess <- function(x, y, f) {
  n <- length(x)
  f <- min(max(f, 0), 1)
  b <- max(1, min(n, round(n * f) + 1))
  sapply(seq_len(n), function(i) {
    k <- max(i - b, 1):min(i + b, n)
    d <- abs(x[k] - x[i])
    o <- order(d)[1:b]
    vecinos <- k[o]; dist <- d[o]
    D <- dist[b]
    w <- if (D > 0) (1 - (dist / D)^3)^3 else rep(1, b)
    if (b == 1) return(y[i])
    ajuste <- lm.wfit(cbind(1, x[vecinos] - x[i]), y[vecinos], w)
    unname(ajuste$coefficients[1])
  })
}
n_lowess <- 200
lowess_x <- sort(runif(n_lowess, 0, 10))
lowess_y <- sin(lowess_x) + rnorm(n_lowess, 0, 0.3)
spans <- c(0.1, 0.3, 0.75, 1)
lowess_ref <- sapply(spans, function(f) regla_lowess(lowess_x, lowess_y, f))
# The same data with X crowded into a millionth: 51 neighbours at f = 0.25.
estrecho_x <- 1 + lowess_x * 2e-7
estrecho_ref <- regla_lowess(estrecho_x, lowess_y, 0.25)

# --- Polynomial ---------------------------------------------------------------------------------
n_pol <- 40
pol_x <- round(runif(n_pol, 0, 10), 4)
pol_y <- round(3 - 2 * pol_x + 0.4 * pol_x^2 - 0.02 * pol_x^3 + rnorm(n_pol, 0, 1), 4)
pol_ref <- sapply(0:5, function(g) {
  if (g == 0) fitted(lm(pol_y ~ 1)) else fitted(lm(pol_y ~ poly(pol_x, g, raw = TRUE)))
})
# Three distinct X and degree 4: the least-squares fit (the means at each X).
pocos_x <- c(1, 1, 2, 2, 2, 3, 3)
pocos_y <- c(2.5, 3.5, 1, 2, 6, 4, 5)
pocos_ref <- fitted(lm(pocos_y ~ poly(pocos_x, 4, raw = TRUE)))
# The certified polynomials of Wampler1 and Wampler2 at x = 0 .. 20, fitted exactly.
w_x <- 0:20
wampler1 <- 1 + w_x + w_x^2 + w_x^3 + w_x^4 + w_x^5
wampler2 <- 1 + 0.1 * w_x + 0.01 * w_x^2 + 0.001 * w_x^3 + 1e-4 * w_x^4 + 1e-5 * w_x^5

# --- Output -----------------------------------------------------------------------------------
num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
vector_cpp <- function(nombre, v) {
  c(sprintf("inline constexpr double %s[%d] = {", nombre, length(v)),
    paste0("    ", strwrap(paste(num(v), collapse = ", "), width = 90)),
    "};")
}
desorden <- function(n) sample.int(n)
o_movil <- desorden(n_movil)
o_empate <- desorden(length(empate_x))
o_exp <- desorden(n_exp)
o_lowess <- desorden(n_lowess)
o_pol <- desorden(n_pol)
lineas <- c(
  "// Made by smoothers_reference.R from R's own functions; do not edit by hand.",
  "#pragma once",
  "",
  "#include <limits>",
  "",
  "namespace corvana::prueba::referencia_suavizadores {",
  "",
  "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  "",
  "// Moving windows: equally spaced X, the rows shuffled.",
  vector_cpp("MovilX", movil_x[o_movil]),
  vector_cpp("MovilY", movil_y[o_movil]),
  "// In X order: centred windows of 3 and 5 points, trailing windows of 3 and 4.",
  vector_cpp("MediaCentrada3", centrada(movil_y, 3, mean)),
  vector_cpp("MediaCentrada5", centrada(movil_y, 5, mean)),
  vector_cpp("MedianaCentrada3", centrada(movil_y, 3, median)),
  vector_cpp("MedianaCentrada5", centrada(movil_y, 5, median)),
  vector_cpp("MediaTrasera3", trasera_media(movil_y, 3)),
  vector_cpp("MediaTrasera4", trasera_media(movil_y, 4)),
  vector_cpp("MedianaTrasera3", trasera_mediana(movil_y, 3)),
  vector_cpp("MedianaTrasera4", trasera_mediana(movil_y, 4)),
  "// Six rows tied at x = 5 (rows 5 to 10 in X order), in their given order.",
  vector_cpp("EmpateX", empate_x),
  vector_cpp("EmpateY", empate_y),
  sprintf("inline constexpr double EmpateMedianaDeLosSeis = %s;", num(empate_mediana_seis)),
  sprintf("inline constexpr double EmpateMedianaFilas5a9 = %s;", num(median(empate_y[5:9]))),
  sprintf("inline constexpr double EmpateMedianaFilas6a10 = %s;", num(median(empate_y[6:10]))),
  "",
  "// Exponential smoothing: a series in time order (X = 1 .. n), the rows shuffled.",
  sprintf("inline constexpr double Alfa = %s;", num(alfa)),
  sprintf("inline constexpr double Gama = %s;", num(gama)),
  vector_cpp("ExpX", (1:n_exp)[o_exp]),
  vector_cpp("ExpY", exp_y[o_exp]),
  vector_cpp("Simple", simple),
  vector_cpp("Doble", doble),
  "// HoltWinters(alpha = 1 - Alfa, beta = 1 - Gama): levels and trends from time 2.",
  vector_cpp("HoltNivel", holt_nivel),
  vector_cpp("HoltTendencia", holt_tendencia),
  "",
  "// Local weighted regression: a noisy sine at distinct, unequally spaced X, shuffled.",
  vector_cpp("LowessX", lowess_x[o_lowess]),
  vector_cpp("LowessY", lowess_y[o_lowess]),
  vector_cpp("LowessSpans", spans),
  vector_cpp("LowessSpan01", lowess_ref[, 1]),
  vector_cpp("LowessSpan03", lowess_ref[, 2]),
  vector_cpp("LowessSpan075", lowess_ref[, 3]),
  vector_cpp("LowessSpan1", lowess_ref[, 4]),
  "// The same Y with X = 1 + 2e-7 X, at f = 0.25 (51 neighbours over about 1e-6).",
  vector_cpp("EstrechoX", estrecho_x[o_lowess]),
  vector_cpp("EstrechoSpan025", estrecho_ref),
  "",
  "// Polynomial: fitted values of degrees 0 to 5, in X order.",
  vector_cpp("PolX", pol_x[o_pol]),
  vector_cpp("PolY", pol_y[o_pol]),
  sprintf("inline constexpr double PolAjustado[6][%d] = {", n_pol),
  unlist(lapply(1:6, function(g) {
    v <- pol_ref[order(pol_x), g]
    c("  {", paste0("    ", strwrap(paste(num(v), collapse = ", "), width = 90)), "  },")
  })),
  "};",
  vector_cpp("PocosX", pocos_x),
  vector_cpp("PocosY", pocos_y),
  vector_cpp("PocosGrado4", pocos_ref),
  vector_cpp("Wampler1", wampler1),
  vector_cpp("Wampler2", wampler2),
  "",
  "}  // namespace corvana::prueba::referencia_suavizadores")
writeLines(lineas, "smoothers_reference.h")
