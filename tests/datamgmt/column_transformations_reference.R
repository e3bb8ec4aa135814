# Writes column_transformations_reference.h: a table of two groups and two variables with
# missing values and ties, and R's value of every transformation of each variable within its
# group and of every combination of the two in each row. Run from this folder:
#   Rscript column_transformations_reference.R
set.seed(20261217)
filas <- 24
g <- rep(c(1, 2), length.out = filas)
a <- round(runif(filas, 0.02, 0.98), 3)
a[c(3, 9)] <- 0.5                  # ties within group 1
a[c(4, 10, 16)] <- 0.25            # ties within group 2
a[7] <- -0.3                       # outside the domains of logs, roots and probabilities
a[12] <- 1.7
b <- round(rexp(filas, rate = 0.05) + 0.5, 2)
b[c(5, 13)] <- b[1]                # ties
b[8] <- 0                          # undefined for logs, the reciprocal and the fold change
a[c(2, 11)] <- NA
b[c(11, 18, 21)] <- NA             # row 11 has no valid value

potencia <- 1.5
factor <- 2.5
coeficientes <- c(0.5, -2)

por_grupo <- function(x, f) {
  r <- rep(NA_real_, length(x))
  for (k in unique(g)) {
    i <- which(g == k)
    r[i] <- f(x[i])
  }
  r
}
validos <- function(x, f) {          # f on the valid values, NA elsewhere
  r <- rep(NA_real_, length(x)); v <- !is.na(x)
  if (any(v)) r[v] <- f(x[v])
  r
}
en <- function(x, dominio, f) {
  r <- rep(NA_real_, length(x)); v <- !is.na(x) & dominio(x)
  r[v] <- f(x[v]); r
}
fila_media <- rowMeans(cbind(a, b), na.rm = TRUE)
fila_media[is.nan(fila_media)] <- NA
fila_de <- apply(cbind(a, b), 1, function(v) { v <- v[!is.na(v)]; if (length(v) == 1) 0 else sd(v) })
media_de_filas <- mean(fila_media, na.rm = TRUE)

transformar <- function(x) {
  list(
    EST = por_grupo(x, function(v) { s <- sd(v, na.rm = TRUE); m <- mean(v, na.rm = TRUE)
      if (is.na(s) || s == 0) ifelse(is.na(v), NA, 0) else (v - m) / s }),
    FEST = ifelse(!is.na(fila_de) & fila_de > 0, (x - fila_media) / fila_de, NA),
    CENc = ave(x, g, FUN = function(v) v - mean(v, na.rm = TRUE)),
    CENf = x - fila_media,
    EFC = x - fila_media - ave(x, g, FUN = function(v) rep(mean(v, na.rm = TRUE), length(v))) +
      media_de_filas,
    REXT = por_grupo(x, function(v) { n <- sum(!is.na(v))
      if (n < 3) return(rep(NA, length(v)))
      rstudent(lm(v ~ 1, na.action = na.exclude)) * sqrt(n / (n - 1)) }),
    RANG = por_grupo(x, function(v) rank(v, ties.method = "average", na.last = "keep")),
    RANGdesc = por_grupo(x, function(v) rank(-v, ties.method = "average", na.last = "keep")),
    NSC = por_grupo(x, function(v) qnorm(rank(v, na.last = "keep") / (sum(!is.na(v)) + 1))),
    LOG10 = en(x, function(v) v > 0, log10),
    LOG2 = en(x, function(v) v > 0, log2),
    LN = en(x, function(v) v > 0, log),
    RAIZ = en(x, function(v) v >= 0, sqrt),
    INV = en(x, function(v) v != 0, function(v) 1 / v),
    POT = { r <- x^potencia; r[is.nan(r)] <- NA; r },
    ASEN = en(x, function(v) v >= 0 & v <= 1, function(v) asin(sqrt(v))),
    PROBIT = en(x, function(v) v > 0 & v < 1, qnorm),
    LOGIT = en(x, function(v) v > 0 & v < 1, qlogis),
    CLLOG = en(x, function(v) v > 0 & v < 1, function(v) log(-log(1 - v))),
    `[0-1]` = por_grupo(x, function(v) { lo <- min(v, na.rm = TRUE); hi <- max(v, na.rm = TRUE)
      if (hi > lo) (v - lo) / (hi - lo) else rep(NA, length(v)) }),
    DicM = por_grupo(x, function(v) as.numeric(v >= mean(v, na.rm = TRUE))),
    DicMed = por_grupo(x, function(v) as.numeric(v >= median(v, na.rm = TRUE))),
    ACUM = por_grupo(x, function(v) validos(v, cumsum)),
    PROD = x * factor,
    SCMx = por_grupo(x, function(v) { M <- max(v, na.rm = TRUE); if (M > 0) v / M else rep(NA, length(v)) }),
    DPSx = por_grupo(x, function(v) { S <- sum(v, na.rm = TRUE); if (S > 0) v / S else rep(NA, length(v)) }),
    Sec = por_grupo(x, function(v) validos(v, seq_along)),
    RP = por_grupo(x, function(v) { r <- rank(v, na.last = "keep"); r / max(r, na.rm = TRUE) }),
    FCt = en(x, function(v) v != 0, function(v) ifelse(v >= 1, v, -1 / v))
  )
}

X <- cbind(a, b)
fila <- function(f) apply(X, 1, function(v) { v <- v[!is.na(v)]; if (length(v) == 0) NA else f(v) })
combinaciones <- list(
  Suma = fila(sum), Media = fila(mean), Mediana = fila(median),
  Varianza = fila(function(v) if (length(v) == 1) 0 else var(v)),
  Desvio = fila(function(v) if (length(v) == 1) 0 else sd(v)),
  Minimo = fila(min), Maximo = fila(max),
  Lineal = as.vector(X %*% coeficientes))

# Far from 0: the residuals that raw sums of x and x^2 lose.
lejos <- 1e8 + c(0.1, 0.2, 0.4, 0.8, 1.6)
rext_lejos <- sapply(seq_along(lejos), function(i) (lejos[i] - mean(lejos[-i])) / sd(lejos[-i]))

num <- function(v) ifelse(is.na(v), "NA", sprintf("%.17g", v))
vector_c <- function(v) paste0("{", paste(num(v), collapse = ", "), "}")
out <- c(
  "// Made by column_transformations_reference.R from R's own functions; do not edit by hand.",
  "#pragma once", "", "#include <limits>", "", "namespace corvana::prueba::referencia_transformaciones {",
  "", "inline constexpr double NA = std::numeric_limits<double>::quiet_NaN();",
  sprintf("inline constexpr int Filas = %d;", filas),
  sprintf("inline constexpr double Potencia = %s;", num(potencia)),
  sprintf("inline constexpr double Factor = %s;", num(factor)),
  sprintf("inline constexpr double Coeficientes[2] = %s;", vector_c(coeficientes)),
  sprintf("inline constexpr double G[Filas] = %s;", vector_c(g)),
  sprintf("inline constexpr double A[Filas] = %s;", vector_c(a)),
  sprintf("inline constexpr double B[Filas] = %s;", vector_c(b)),
  "", "struct Esperada {", "  const char* codigo;", "  double a[Filas];", "  double b[Filas];", "};",
  "", "// The code of each item (\"RANGdesc\": \"Rangos\" with \"Descendente\") and its cells.",
  "inline constexpr Esperada Transformaciones[] = {")
ta <- transformar(a); tb <- transformar(b)
for (k in names(ta))
  out <- c(out, sprintf("    {\"%s\", %s, %s},", k, vector_c(ta[[k]]), vector_c(tb[[k]])))
out <- c(out, "};", "", "struct Combinada {", "  const char* nombre;", "  double valores[Filas];", "};",
  "", "inline constexpr Combinada Combinaciones[] = {")
for (k in names(combinaciones))
  out <- c(out, sprintf("    {\"%s\", %s},", k, vector_c(combinaciones[[k]])))
out <- c(out, "};", "",
  sprintf("inline constexpr double Lejos[5] = %s;", vector_c(lejos)),
  sprintf("inline constexpr double RextLejos[5] = %s;", vector_c(rext_lejos)),
  "", "}  // namespace corvana::prueba::referencia_transformaciones")
writeLines(out, "column_transformations_reference.h")
